#pragma once
// dBase III files the conversion tests write through shapelib: fields of
// type C (width as given) or D, rows of raw bytes (Big5 as it stands).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>
#include <shapefil.h>

struct DBF測試欄 {
    const char* 名;
    int 寬 = 20;
    char 型 = 'C';
};

inline bool 寫DBF檔(const QString& 路徑, const QVector<DBF測試欄>& 欄,
                    const QVector<QVector<QByteArray>>& 列) {
    DBFHandle h = DBFCreateEx(QFile::encodeName(路徑).constData(), "");
    if (!h) return false;
    for (const DBF測試欄& f : 欄) DBFAddNativeFieldType(h, f.名, f.型, f.型 == 'D' ? 8 : f.寬, 0);
    for (int r = 0; r < 列.size(); ++r)
        for (int c = 0; c < 欄.size(); ++c) {
            QByteArray v = 列[r].value(c);
            if (欄[c].型 == 'D') v = v.leftJustified(8, ' ', true);
            if (欄[c].型 == 'D' || !v.isEmpty())
                DBFWriteAttributeDirectly(h, r, c, v.data());
            else
                DBFWriteStringAttribute(h, r, c, "");
        }
    DBFClose(h);
    return true;
}
