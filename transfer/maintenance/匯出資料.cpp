/*
 * Exports one database table to a Big5 text file and reports the outcome in a 匯出結果. The table is
 * looked up first, then its rows are read one at a time; each value goes through 匯出欄值, and the
 * finished line is encoded and written before the next row is read. The QSaveFile replaces the
 * target only at its commit, so an early return leaves an existing file untouched. Database errors
 * are caught here and come back as text in 錯誤.
 */
#include "transfer/maintenance/匯出資料.h"

#include <QSaveFile>

#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/system/系統.h"

namespace 維護 {

const QList<匯出項目>& 匯出項目清單() {
    static const QList<匯出項目> 清單 = {
        {QStringLiteral("客戶資料"), QStringLiteral("客戶資料"), QStringLiteral("匯出「客戶資料」至"),
         QStringLiteral("客戶.TXT")},
        {QStringLiteral("廠商資料"), QStringLiteral("廠商資料"), QStringLiteral("匯出「廠商資料」至"),
         QStringLiteral("廠商.TXT")},
        {QStringLiteral("業務員資料"), QStringLiteral("業務資料"),
         QStringLiteral("匯出「業務員資料」至"), QStringLiteral("業務員.TXT")},
        {QStringLiteral("產品資料"), QStringLiteral("產品資料"), QStringLiteral("匯出「產品資料」至"),
         QStringLiteral("產品.TXT")},
    };
    return 清單;
}

QString 匯出結果::完畢訊息() const {
    QString 訊息 = QStringLiteral("資料匯出至檔案完畢!");
    if (含替換字元.isEmpty()) return 訊息;
    QStringList 列;
    for (const auto& r : 含替換字元)
        列 << QStringLiteral("第 %1 行（%2）").arg(r.行號).arg(r.鍵值);
    return 訊息 + QStringLiteral("\n\n下列資料含有無法以 Big5 寫出的字元，已寫成「?」：\n") +
           列.join(QLatin1Char('\n'));
}

namespace {

// Leading and trailing blanks only; tabs and line breaks stay.
QString 去除空白(const QString& s) {
    qsizetype 起 = 0, 迄 = s.size();
    while (起 < 迄 && s[起] == QLatin1Char(' ')) ++起;
    while (迄 > 起 && s[迄 - 1] == QLatin1Char(' ')) --迄;
    return s.mid(起, 迄 - 起);
}

bool 需要引號(const QString& s) {
    for (QChar c : s)
        if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"') ||
            c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return false;
}

QString 錯誤文字(const QString& 路徑, const QString& 原因) {
    return QStringLiteral("無法寫入檔案「%1」：%2").arg(路徑, 原因);
}

}  // namespace

// Null is tested before the type, so it gives ";" in a binary column too, while a stored binary
// value gives empty text. Blanks are trimmed before the quote test: the text a"b with a blank on
// either side becomes "a""b".
QString 匯出欄值(const QVariant& 值) {
    if (!值.isValid() || 值.isNull()) return QStringLiteral(";");
    QString s;
    switch (值.typeId()) {
        case QMetaType::QByteArray: return QString();
        case QMetaType::Double: s = 資料庫::數字文字(值.toDouble()); break;
        default: s = 值.toString(); break;
    }
    s = 去除空白(s);
    if (需要引號(s))
        s = QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
            QLatin1Char('"');
    return s;
}

匯出結果 匯出資料(const QString& 連線字串, const QString& 資料表, const QString& 路徑) {
    匯出結果 結果;
    std::unique_ptr<資料庫連線> cn;
    try {
        cn = std::make_unique<資料庫連線>(連線字串);
        // Checked before the file is opened, so a wrong database or table name never touches the
        // target path.
        if (!cn->資料表存在(資料表)) {
            結果.錯誤 = QStringLiteral("業務檔路徑錯誤!");
            return 結果;
        }
    } catch (const 資料庫錯誤& e) {
        // An error of the kind 一般錯誤 is shown as a wrong database path; other kinds keep their own
        // message.
        結果.錯誤 = e.種類() == 錯誤種類::一般錯誤 ? QStringLiteral("資料庫路徑錯誤!") : e.訊息();
        return 結果;
    }

    QSaveFile 檔案(路徑);
    if (!檔案.open(QIODevice::WriteOnly)) {
        結果.錯誤 = 錯誤文字(路徑, 檔案.errorString());
        return 結果;
    }
    try {
        QString 表名 = 資料表;
        // A table name cannot be bound as a parameter, so its quotes are doubled to keep it one
        // quoted identifier.
        表名.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        逐筆查詢 q(*cn, QStringLiteral("SELECT * FROM \"%1\"").arg(表名));
        const int 欄數 = q.欄位名稱().size();
        while (q.下一筆()) {
            ++結果.列數;
            QString 行;
            // A row of 1, null and x grows as "1,", then ";", then "x", giving 1,;x before the
            // line end.
            for (int i = 0; i < 欄數; ++i) {
                const QVariant v = q.值(i);
                const QString 值文字 = 匯出欄值(v);
                行 += 值文字;
                // A null's ";" stands alone (a text ";" is quoted); a value
                // is followed by "," except in the last column.
                if (值文字 != QLatin1String(";") && i + 1 < 欄數) 行 += QLatin1Char(',');
            }
            行 += QStringLiteral("\r\n");
            // Encoded a whole line at a time, so the counts below compare the same text. Trail
            // bytes in Big5 start at 0x40, so a "?" byte (0x3F) is never half of a character.
            const QByteArray 位元組 = Big5::編碼(行);
            // Big5::編碼 writes "?" for a character it lacks: more "?" out than in.
            if (位元組.count('?') > 行.count(QLatin1Char('?')))
                結果.含替換字元.append({結果.列數, q.值(0).toString().trimmed()});
            // A short write counts as a failure, and the rows already written are discarded with
            // it.
            if (檔案.write(位元組) != 位元組.size()) {
                結果.錯誤 = 錯誤文字(路徑, 檔案.errorString());
                檔案.cancelWriting();
                return 結果;
            }
        }
    } catch (const 資料庫錯誤& e) {
        檔案.cancelWriting();
        結果.錯誤 = e.訊息();
        return 結果;
    }
    // The commit can still fail, so 成功 is set only after it.
    if (!檔案.commit()) {
        結果.錯誤 = 錯誤文字(路徑, 檔案.errorString());
        return 結果;
    }
    結果.成功 = true;
    return 結果;
}

}  // namespace 維護
