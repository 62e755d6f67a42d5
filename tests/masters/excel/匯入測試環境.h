#pragma once
// A fresh database and a folder for the workbooks one import test writes and
// reads back through the real reader.

#include <QDate>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

#include "core/通用工具.h"
#include "masters/excel/資料匯入.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/system/系統.h"
#include "support/測試庫.h"

// A sheet row from column A on; an invalid QVariant leaves the cell empty.
using 試算列 = QVector<QVariant>;

class 匯入測試庫 : public 測試庫 {
  public:
    匯入測試庫() { 系統時鐘::固定(QDateTime(QDate(2024, 3, 5), QTime(9, 0))); }
    ~匯入測試庫() { 系統時鐘::解除固定(); }

    // A workbook whose first sheet holds a heading row and then 列們 from
    // row 2 (or from 首列).
    QString 活頁簿(const QVector<試算列>& 列們, int 首列 = 2, bool 標題 = true) {
        Excel活頁簿 簿;
        auto& 表 = 簿.工作表();
        if (標題) 表.寫入文字(1, 1, QStringLiteral("代號"));
        for (int i = 0; i < 列們.size(); ++i)
            for (int c = 0; c < 列們[i].size(); ++c)
                if (列們[i][c].isValid()) 表.寫入值(首列 + i, c + 1, 列們[i][c]);
        const QString 路徑 = 目錄.filePath(QStringLiteral("匯入%1.xlsx").arg(++序));
        簿.儲存(路徑);
        return 路徑;
    }
    資料匯入::匯入結果 匯入(資料匯入::匯入種類 種類, const QString& 路徑, bool 限本人 = false,
                            const QString& 本人 = {}) {
        return 資料匯入::匯入檔案(種類, 路徑, {連線字串(), 今日民國日期(), 限本人, 本人});
    }
    QString 欄(const QString& 表, const QString& 欄位, const QString& 鍵欄, const QString& 鍵) {
        const QVariant v = 單值(QStringLiteral("SELECT ") + 欄位 + QStringLiteral(" FROM ") + 表 +
                                    QStringLiteral(" WHERE ") + 鍵欄 + QStringLiteral(" = ?"),
                                {鍵});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    QTemporaryDir 目錄;

  private:
    int 序 = 0;
};

// The list as "row:column:reason" entries, for comparing.
inline QStringList 清單文字(const 資料匯入::匯入結果& r) {
    QStringList l;
    for (const auto& e : r.清單) l << QStringLiteral("%1:%2:%3").arg(e.列).arg(e.欄, e.原因);
    return l;
}
