/*
 * Runs small statements on the connection passed in, so their effects belong to whatever
 * transaction the caller holds. Log rows and header deletes both read first and write second: the
 * highest 序 decides the next one, and the collected header keys decide which lines go. The
 * write-off test takes its tables and columns from a 沖帳關聯, so one query serves both receipts and
 * payments.
 */
#include "slips/單據記錄.h"

#include "platform/database/可更新列.h"
#include "platform/database/資料庫.h"
#include "slips/單據編號.h"

namespace 單據記錄 {

namespace {
QString q(const QString& 名稱) { return 可更新列::引用名稱(名稱); }
}  // namespace

// Seven date digits, the dash and eight time characters make the 16; the fixed width lets text
// order follow time order.
QString 記錄時間(const QDateTime& 時刻) {
    return 單據編號::民國日期(時刻.date()) + QLatin1Char('-') +
           時刻.time().toString(QStringLiteral("HH:mm:ss"));
}

int 下一序(資料庫連線& cn, const QString& 資料表, const QString& 鍵欄位, const QString& 鍵值) {
    // max over no rows still answers one row, holding null, hence the isNull test. With 1 and 3
    // left, the next is 4.
    const QVariant 最高 = cn.單值(
        QStringLiteral("SELECT max(序) FROM %1 WHERE %2 = ?").arg(q(資料表), q(鍵欄位)), {鍵值});
    return 最高.isNull() ? 1 : 最高.toInt() + 1;
}

int 附加(資料庫連線& cn, const QString& 記錄表, const QString& 單號欄位, const QString& 單號,
         const QString& 人員, const QDateTime& 時刻) {
    // Another writer between this read and the insert could take the same 序, so both belong in one
    // transaction.
    const int 序 = 下一序(cn, 記錄表, 單號欄位, 單號);
    cn.執行(QStringLiteral("INSERT INTO %1 (%2, 序, 人員, 時間) VALUES (?, ?, ?, ?)")
                .arg(q(記錄表), q(單號欄位)),
            {單號, 序, 人員, 記錄時間(時刻)});
    return 序;
}

int 改連結(資料庫連線& cn, const QString& 資料表, const QString& 欄位, const QString& 舊值,
           const QVariant& 新值) {
    return cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(q(資料表), q(欄位)),
                   {新值, 舊值});
}

const 沖帳關聯& 收款沖帳() {
    static const 沖帳關聯 r{QStringLiteral("收款銷帳明細"), QStringLiteral("銷貨單號"),
                            QStringLiteral("收款銷帳資料"), QStringLiteral("銷帳單號"),
                            QStringLiteral("客戶代號")};
    return r;
}

const 沖帳關聯& 付款沖帳() {
    static const 沖帳關聯 r{QStringLiteral("付款銷帳明細"), QStringLiteral("進貨單號"),
                            QStringLiteral("付款銷帳資料"), QStringLiteral("付款單號"),
                            QStringLiteral("廠商代號")};
    return r;
}

QString 本方條件(const 沖帳關聯& r, const QString& 別名) {
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM %1 h WHERE h.%2 = %3.%2 AND "
               "trim(coalesce(h.%4, '')) = trim(?))")
        .arg(q(r.表頭表), q(r.表頭鍵), 別名, q(r.對象欄));
}

// The text of 本方條件 follows the number's ?, so the number is bound first and the partner second.
bool 有銷帳(資料庫連線& cn, const 沖帳關聯& r, const QString& 單號, const QString& 對象) {
    return cn
        .單值(QStringLiteral("SELECT 1 FROM %1 w WHERE trim(w.%2) = ? AND "
                             "(val(w.本次沖帳) <> 0 OR val(w.折讓金額) <> 0) AND %3 LIMIT 1")
                  .arg(q(r.明細表), q(r.單據欄), 本方條件(r, QStringLiteral("w"))),
              {單號.trimmed(), 對象})
        .isValid();
}

QStringList 刪除連同明細語句(const QString& 主表, const QString& 主鍵, const QString& 篩選欄,
                             const QString& 明細表, const QString& 明細鍵) {
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(q(主鍵), q(主表), q(篩選欄)),
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q(主表), q(篩選欄)),
            // A key that another header still holds keeps its lines.
            QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND NOT EXISTS "
                           "(SELECT 1 FROM %3 WHERE %4 = ?)")
                .arg(q(明細表), q(明細鍵), q(主表), q(主鍵))};
}

int 刪除連同明細(資料庫連線& cn, const QString& 主表, const QString& 主鍵, const QString& 篩選欄,
                 const QVariant& 值, const QString& 明細表, const QString& 明細鍵) {
    const QStringList 句 = 刪除連同明細語句(主表, 主鍵, 篩選欄, 明細表, 明細鍵);
    QVariantList 鍵;
    // The keys are collected before the headers go, since only the headers tie the value of 篩選欄 to
    // the lines.
    for (auto rs = cn.查詢(句[0], {值}); !rs.eof(); rs.MoveNext()) 鍵.append(rs.值(0));
    const int 筆數 = cn.執行(句[1], {值});
    // Must follow the header delete: NOT EXISTS would otherwise find the very header being removed
    // and keep its lines.
    for (const QVariant& k : 鍵) cn.執行(句[2], {k, k});
    return 筆數;
}

}  // namespace 單據記錄
