#include "transfer/maintenance/歷史資料刪除.h"

#include <QList>
#include <algorithm>
#include <stdexcept>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "slips/傳票過帳.h"
#include "slips/單據編號.h"
#include "slips/庫存過帳.h"

namespace 維護 {

const QList<歷史單據表>& 歷史單據表清單() {
    static const QList<歷史單據表> 清單 = {
        {"銷貨資料", "異動日期", "銷貨明細", "銷貨單號"},
        {"進貨資料", "異動日期", "進貨明細", "進貨單號"},
        {"報價作業", "報價日期", "報價明細", "報價單號"},
        {"入庫作業", "日期", "入庫明細", "單號"},
        {"出庫作業", "日期", "出庫明細", "單號"},
        {"收款銷帳資料", "日期", "收款銷帳明細", "銷帳單號"},
        {"付款銷帳資料", "日期", "付款銷帳明細", "付款單號"},
        {"轉帳傳票作業", "DATE", "轉帳傳票作業明細", "ID"},
        {"現金收入資料", "異動日期", "現金收入明細", "傳票單號"},
        {"現金支出資料", "異動日期", "現金支出明細", "傳票單號"},
        {"發票列印作業", "建檔日期", "發票明細", "發票號碼", true},
        {"客戶發票登錄", "發票日期", "", ""},
        {"廠商發票登錄", "發票日期", "", ""},
        {"發薪資料", "薪資月份", "", ""},
        {"加班資料", "加班日期", "", ""},
        {"請假資料", "請假日期", "", ""},
        {"遲到資料", "遲到日期", "", ""},
    };
    return 清單;
}

namespace {

QString 名(const char* s) { return QString::fromUtf8(s); }

QString 日期截止(const QString& 年月) { return (年月 + QStringLiteral("31")).trimmed(); }
QString 發票截止(const QString& 年月) {
    const QString y = 年月.trimmed();
    return y.left(3) + QLatin1Char('-') + y.right(2) + QStringLiteral("-31");
}

// Rows of the header table whose date alone puts them in the run; a null
// date never does.
QString 日期條件(const 歷史單據表& t) {
    return QStringLiteral("trim(\"%1\") <> '' AND \"%1\" <= ?").arg(名(t.日期欄));
}

bool 有表(資料庫連線& cn, const 歷史單據表& t) {
    return cn.單值(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                  "name = ?"),
                   {名(t.表頭)})
               .toInt() > 0;
}

// A slip table and the receipts or payments that write its slips off.
struct 沖帳關係 {
    const char* 單據表;    // 銷貨資料
    const char* 單號;      // 銷貨單號, also the write-off line's column
    const char* 沖帳表頭;  // 收款銷帳資料, dated by 日期
    const char* 沖帳明細;  // 收款銷帳明細
    const char* 沖帳鍵;    // 銷帳單號
    // What its automatic voucher's 單號 starts with, over the slip row s:
    // the kind of a sales slip, "進" for a purchase.
    const char* 傳票前綴;
    // What a write-off's vouchers' 單號 start with (its own, the batch
    // cashing of its cheques), followed by its number.
    const char* 沖帳傳票字[2];
};
const 沖帳關係 沖帳關係們[] = {
    {"銷貨資料", "銷貨單號", "收款銷帳資料", "收款銷帳明細", "銷帳單號",
     "trim(coalesce(s.單別, ''))", {"收", "收兌"}},
    {"進貨資料", "進貨單號", "付款銷帳資料", "付款銷帳明細", "付款單號", "'進'", {"付", "付兌"}},
};

// The slips of r whose automatic voucher the run keeps (its DATE blank or
// after the cut-off), as a select of trimmed numbers; every ? the cut-off.
// A purchase's voucher is dated by its 帳款確認, which may fall long after
// the 異動日期 the run goes by: the slip stays with its voucher, so the
// books after the cut-off keep the posting and a late slip that would take
// the number again never finds a voucher under it.
QString 傳票留存單號(const 沖帳關係& r, const QString& 截止) {
    return QStringLiteral(
               "SELECT trim(s.%2) FROM %1 s JOIN 轉帳傳票作業 v ON v.單號 IN (%3 || s.%2, %3 || "
               "trim(s.%2)) WHERE s.%2 IS NOT NULL AND NOT (trim(coalesce(v.DATE, '')) <> '' AND "
               "v.DATE <= %4)")
        .arg(名(r.單據表), 名(r.單號), 名(r.傳票前綴), 截止);
}

// The write-offs of r (trimmed numbers) whose batch cashing voucher ("收兌"
// or "付兌" + number, dated by the cashing) the run keeps, as a select whose
// every ? is the cut-off: a receipt of the month whose cheque was cashed
// after it stays with that voucher, as a slip stays with a later voucher.
QString 批次傳票留存(const 沖帳關係& r, const QString& 截止) {
    return QStringLiteral(
               "SELECT trim(h.%2) FROM %1 h JOIN 轉帳傳票作業 v ON v.單號 IN ('%3' || h.%2, "
               "'%3' || trim(h.%2)) WHERE h.%2 IS NOT NULL AND NOT (trim(coalesce(v.DATE, '')) "
               "<> '' AND v.DATE <= %4)")
        .arg(名(r.沖帳表頭), 名(r.沖帳鍵), 名(r.沖帳傳票字[1]), 截止);
}

// Slip numbers (trimmed) that the run keeps, as a subquery whose every ? is
// the cut-off: the slips its date keeps, those whose voucher it keeps
// (傳票留存單號), those that a write-off line of a
// kept receipt names, and, over and over, every slip named by a receipt that
// writes off a kept slip (that receipt is kept whole, see 刪除條件). A line
// counts only under its header (the lines without one are purged). So no kept
// line names a deleted slip, whose number a late slip of the same day would
// take again, and be credited with the line at the next start-up; and no kept
// slip loses a line that paid it.
QString 留存單號(const 沖帳關係& r, const QString& 截止 = QStringLiteral("?")) {
    return QStringLiteral(
               "WITH RECURSIVE 留(號) AS ("
               "SELECT trim(%2) FROM %1 WHERE %2 IS NOT NULL AND NOT (trim(coalesce(異動日期, "
               "'')) <> '' AND 異動日期 <= %6) "
               "UNION %7 "
               "UNION SELECT trim(m.%2) FROM %4 m JOIN %3 h ON h.%5 = m.%5 WHERE m.%2 IS NOT "
               "NULL AND NOT (trim(coalesce(h.日期, '')) <> '' AND h.日期 <= %6) "
               "UNION SELECT trim(m.%2) FROM %4 m JOIN %3 h ON h.%5 = m.%5 WHERE m.%2 IS NOT "
               "NULL AND trim(h.%5) IN (%8) "
               "UNION SELECT trim(m2.%2) FROM 留 k JOIN %4 m1 ON trim(m1.%2) = k.號 JOIN %3 h ON "
               "h.%5 = m1.%5 JOIN %4 m2 ON m2.%5 = m1.%5 WHERE m2.%2 IS NOT NULL) "
               "SELECT 號 FROM 留")
        .arg(名(r.單據表), 名(r.單號), 名(r.沖帳表頭), 名(r.沖帳明細), 名(r.沖帳鍵), 截止,
             傳票留存單號(r, 截止), 批次傳票留存(r, 截止));
}

bool 有沖帳表(資料庫連線& cn, const 沖帳關係& r) {
    for (const char* t : {r.單據表, r.沖帳表頭, r.沖帳明細, "轉帳傳票作業"})
        if (!cn.資料表存在(名(t))) return false;
    return true;
}

QString 刪除條件(資料庫連線& cn, const 歷史單據表& t);

// The trimmed references of the automatic vouchers whose record the run
// keeps (a sales or purchase slip, a receipt or payment that 刪除條件 does
// not take, a cheque cashing line), as a select whose every ? is the
// cut-off; "" when no such table is there.
QString 留存傳票參考(資料庫連線& cn) {
    QStringList 選;
    // The rows of 表 (alias s) that 條件 leaves, a null date included.
    const auto 留下 = [](const QString& 參, const QString& 表, const QString& 條件) {
        return QStringLiteral("SELECT %1 FROM \"%2\" s WHERE CASE WHEN %3 THEN 0 ELSE 1 END = 1")
            .arg(參, 表, 條件);
    };
    // The cheque cashing slips, which the run never deletes: a line's
    // voucher is "收票兌" / "付票兌" + slip + "-" + line.
    for (const auto& [表, 字] : {std::pair{"應收票據兌現明細", "收票兌"}, std::pair{"應付票據兌現明細", "付票兌"}})
        if (cn.資料表存在(名(表)))
            選 << QStringLiteral("SELECT '%2' || trim(兌現單號) || '-' || CAST(序 AS INTEGER) FROM %1")
                      .arg(名(表), 名(字));
    for (const auto& r : 沖帳關係們) {
        if (!有沖帳表(cn, r)) continue;
        選 << 留下(QStringLiteral("%1 || trim(s.%2)").arg(名(r.傳票前綴), 名(r.單號)), 名(r.單據表),
                   刪除條件(cn, {r.單據表, "異動日期", "", ""}));
        const QString 沖 = 刪除條件(cn, {r.沖帳表頭, "日期", "", ""});
        for (const char* 字 : r.沖帳傳票字)
            選 << 留下(QStringLiteral("'%1' || trim(s.%2)").arg(名(字), 名(r.沖帳鍵)), 名(r.沖帳表頭),
                       沖);
    }
    return 選.join(QStringLiteral(" UNION "));
}

// Rows of the header table that the run deletes: 日期條件, less the slips
// that 留存單號 keeps, the receipts and payments with a line naming one, and
// the invoices of a slip kept for its write-offs alone (its date would delete
// it; dropping the invoice would let the kept sale be invoiced again). The
// invoice's ? is the invoice cut-off, yyy-MM-31, the slips' the same without
// the dashes. Quotations go by their date unless a kept slip names them.
QString 刪除條件(資料庫連線& cn, const 歷史單據表& t) {
    QString s = 日期條件(t);
    const QString 表 = 名(t.表頭);
    const 沖帳關係& 銷 = 沖帳關係們[0];
    if (t.發票 && 有沖帳表(cn, 銷)) {
        const QString 截止 = QStringLiteral("replace(?, '-', '')");
        s += QStringLiteral(
                 " AND coalesce(trim(銷貨單號), '') NOT IN (SELECT trim(銷貨單號) FROM 銷貨資料 "
                 "WHERE trim(異動日期) <> '' AND 異動日期 <= %1 AND trim(銷貨單號) IN (%2))")
                 .arg(截止, 留存單號(銷, 截止));
    }
    for (const auto& r : 沖帳關係們) {
        if ((表 != 名(r.單據表) && 表 != 名(r.沖帳表頭)) || !有沖帳表(cn, r)) continue;
        if (表 == 名(r.單據表))
            s += QStringLiteral(" AND coalesce(trim(%1), '') NOT IN (%2)")
                     .arg(名(r.單號), 留存單號(r));
        else
            s += QStringLiteral(
                     " AND coalesce(%1, '') NOT IN (SELECT m.%1 FROM %2 m WHERE m.%1 IS NOT NULL "
                     "AND trim(m.%3) IN (%4)) AND coalesce(trim(%1), '') NOT IN (%5)")
                     .arg(名(r.沖帳鍵), 名(r.沖帳明細), 名(r.單號), 留存單號(r),
                          批次傳票留存(r, QStringLiteral("?")));
    }
    // A kept record keeps its automatic voucher.
    if (表 == QStringLiteral("轉帳傳票作業")) {
        const QString 參 = 留存傳票參考(cn);
        if (!參.isEmpty())
            s += QStringLiteral(" AND coalesce(trim(單號), '') NOT IN (%1)").arg(參);
    }
    // A quotation that a kept sales or purchase slip was made from stays: the
    // slip keeps naming it, and a new quotation that took its number again
    // would be shown as made into that slip.
    if (表 == QStringLiteral("報價作業"))
        for (const auto& r : 沖帳關係們) {
            if (!有沖帳表(cn, r)) continue;
            s += QStringLiteral(
                     " AND coalesce(trim(報價單號), '') NOT IN (SELECT trim(q.報價單號) FROM %1 q "
                     "WHERE trim(coalesce(q.報價單號, '')) <> '' AND trim(q.%2) IN (%3))")
                     .arg(名(r.單據表), 名(r.單號), 留存單號(r));
        }
    return s;
}

// The cut-off once for every ? of the condition.
QVariantList 截止參數(const QString& 條件, const QString& 截止) {
    return QVariantList(條件.count(QLatin1Char('?')), 截止);
}

QString 年月文字(const QString& 年月) {
    const QString y = 年月.trimmed();
    return QStringLiteral("%1年%2月").arg(y.left(3).toInt()).arg(y.right(2).toInt());
}

// One account's sums over the postings the run deletes, in ten-thousandths,
// with the number of postings on each side; 前年 for those before 1 January
// of the cut-off's year.
struct 結轉列 {
    bool 前年;
    QString 科目, 名稱;
    qint64 借, 貸;
    int 借筆, 貸筆;
};

// The postings (科目餘額表) of the cash vouchers and of the transfer vouchers
// that the run deletes, summed per account and side, each posting rounded
// to the places the books keep as the monthly totals count it. The dates
// are bounded in a plain select of the view (one the engine can take apart
// into the voucher tables), the grouping done over what it gives.
QVector<結轉列> 結轉分錄(資料庫連線& cn, const QString& 年月) {
    QVector<結轉列> r;
    const 歷史單據表 轉帳{"轉帳傳票作業", "DATE", "", ""};
    if (!cn.資料表存在(QStringLiteral("科目餘額表")) || !有表(cn, 轉帳)) return r;
    const QString 截止 = 日期截止(年月);
    const QString 條件 = 刪除條件(cn, 轉帳);
    const 資料集 rs = cn.查詢(
        QStringLiteral(
            "SELECT b.日期 < ?, b.會計科目, coalesce((SELECT max(c.科目名稱) FROM 會計科目資料 c "
            "WHERE c.會計科目 = b.會計科目), max(b.科目名稱), ''), "
            "sum(CASE WHEN b.序1 = 1 THEN CAST(round(b.借方金額 * 10000) AS INTEGER) ELSE 0 END), "
            "sum(CASE WHEN b.序1 = 2 THEN CAST(round(b.貸方金額 * 10000) AS INTEGER) ELSE 0 END), "
            "sum(b.序1 = 1), sum(b.序1 = 2) FROM (SELECT * FROM 科目餘額表 WHERE 日期 <= ? AND "
            "trim(日期) <> '') b WHERE b.類別 <> '3.轉帳' OR "
            "b.傳票單號 IN (SELECT ID FROM 轉帳傳票作業 WHERE %1) "
            "GROUP BY 1, b.會計科目 ORDER BY 1 DESC, b.會計科目")
            .arg(條件),
        QVariantList{年月.trimmed().left(3) + QStringLiteral("0101"), 截止} +
            截止參數(條件, 截止));
    for (const auto& 列 : rs.全部列())
        r.append({列[0].toInt() != 0, 列[1].toString(), 列[2].toString().trimmed(),
                  列[3].toLongLong(), 列[4].toLongLong(), 列[5].toInt(), 列[6].toInt()});
    return r;
}

// The opening voucher's date of the earlier years' postings (前年) or of
// the cut-off's year.
QString 結轉日期(const QString& 年月, bool 前年) {
    const QString y = 年月.trimmed();
    if (前年) return QStringLiteral("%1").arg(y.left(3).toInt() - 1, 3, 10, QLatin1Char('0')) +
                     QStringLiteral("1231");
    return 月底日期(y + QStringLiteral("01"));
}

// Writes the opening vouchers of 列: per voucher the debit sides in account
// order beside the credit sides, a side for every account posted on it.
void 寫入結轉傳票(資料庫連線& cn, const QString& 年月, const QVector<結轉列>& 列) {
    const QString 說明 = QStringLiteral("期初結轉 (%1)").arg(年月.trimmed());
    for (const bool 前年 : {true, false}) {
        QVector<傳票分錄> 分錄;
        int 借 = 0, 貸 = 0;
        auto 第 = [&](int i) -> 傳票分錄& {
            while (分錄.size() <= i) {
                auto& e = 分錄.emplace_back();
                e.說明 = e.貸方說明 = 說明;
            }
            return 分錄[i];
        };
        for (const 結轉列& e : 列) {
            if (e.前年 != 前年) continue;
            if (e.借筆 > 0) {
                auto& l = 第(借++);
                l.借方代號 = e.科目;
                l.借方科目 = e.名稱;
                l.借方金額 = 傳票過帳::金額文字(e.借 / 10000.0);
            }
            if (e.貸筆 > 0) {
                auto& l = 第(貸++);
                l.貸方代號 = e.科目;
                l.貸方科目 = e.名稱;
                l.貸方金額 = 傳票過帳::金額文字(e.貸 / 10000.0);
            }
        }
        if (分錄.isEmpty()) continue;
        const QString 日期 = 結轉日期(年月, 前年);
        const QString ID = 單據編號::下一傳票ID(cn, 日期);
        傳票過帳::寫入原帳(cn, ID, 日期, 期初傳票參考, 分錄);
        cn.執行(QStringLiteral("UPDATE 轉帳傳票作業 SET 審單 = 'V' WHERE ID = ?"), {ID});
    }
}

}  // namespace

QStringList 期初傳票日期(資料庫連線& cn, const QString& 年月) {
    const QVector<結轉列> 列 = 結轉分錄(cn, 年月);
    QStringList r;
    for (const bool 前年 : {true, false})
        if (std::any_of(列.cbegin(), 列.cend(), [&](const 結轉列& e) { return e.前年 == 前年; }))
            r << 結轉日期(年月, 前年);
    return r;
}

歷史刪除筆數 計算歷史刪除筆數(資料庫連線& cn, const QString& 年月) {
    歷史刪除筆數 n;
    const QString 截止 = 日期截止(年月);
    for (const auto& t : 歷史單據表清單()) {
        if (!有表(cn, t)) continue;
        const QString 條件 = 刪除條件(cn, t);
        const QString 計數 = QStringLiteral("SELECT count(*) FROM \"%1\" WHERE ").arg(名(t.表頭));
        const QString c = t.發票 ? 發票截止(年月) : 截止;
        n.單據 += cn.單值(計數 + 條件, 截止參數(條件, c)).toInt();
        for (const auto& r : 沖帳關係們) {
            if (名(t.表頭) != 名(r.單據表)) continue;
            const int 保留 = cn.單值(計數 + 日期條件(t), {c}).toInt() -
                             cn.單值(計數 + 條件, 截止參數(條件, c)).toInt();
            int 傳票 = 0;
            if (有沖帳表(cn, r)) {
                const QString 留 = 日期條件(t) + QStringLiteral(" AND trim(%1) IN (%2)")
                                                     .arg(名(r.單號), 傳票留存單號(r, QStringLiteral("?")));
                傳票 = cn.單值(計數 + 留, 截止參數(留, c)).toInt();
            }
            n.傳票保留 += 傳票;
            n.沖帳保留 += 保留 - 傳票;
        }
    }
    // The open-item views and their slips: (view, amount still owed, slip
    // table, key).
    const char* const 未結[][4] = {{"銷貨未銷明細", "未收金額", "銷貨資料", "銷貨單號"},
                                   {"進貨未付明細", "未付金額", "進貨資料", "進貨單號"}};
    for (const auto& v : 未結) {
        if (!cn.資料表存在(名(v[0])) || !cn.資料表存在(名(v[2]))) continue;
        const QString 條件 = 刪除條件(cn, {v[2], "異動日期", "", ""});
        n.尚有帳款 += cn.單值(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" <> 0 AND "
                                             "\"%4\" IN (SELECT \"%4\" FROM \"%3\" WHERE ")
                                      .arg(名(v[0]), 名(v[1]), 名(v[2]), 名(v[3])) +
                                  條件 + QLatin1Char(')'),
                              截止參數(條件, 截止))
                          .toInt();
    }
    n.期初傳票 = 期初傳票日期(cn, 年月);
    return n;
}

QString 歷史刪除第一問(const QString& 年月, const 歷史刪除筆數& 筆數) {
    QString s = QStringLiteral("確定刪除") + 年月文字(年月) +
                QStringLiteral("之前的所有歷史資料?") +
                QStringLiteral("\n\n共 %1 張單據將被刪除。").arg(筆數.單據);
    if (筆數.尚有帳款 > 0)
        s += QStringLiteral("\n其中 %1 張單據尚有未收或未付帳款").arg(筆數.尚有帳款);
    if (!筆數.期初傳票.isEmpty())
        s += QStringLiteral("\n刪除之傳票的各科目借貸金額將結轉為期初傳票 (日期 %1), 之後各月的帳冊不變")
                 .arg(筆數.期初傳票.join(QStringLiteral("、")));
    if (筆數.沖帳保留 > 0)
        s += QStringLiteral("\n另有 %1 張銷貨或進貨單仍有日後的收款或付款沖帳, 將予保留")
                 .arg(筆數.沖帳保留);
    if (筆數.傳票保留 > 0)
        s += QStringLiteral("\n另有 %1 張銷貨或進貨單的傳票日期在此之後, 將予保留")
                 .arg(筆數.傳票保留);
    return s;
}

QString 歷史刪除第二問(const QString& 年月) {
    return QStringLiteral("您是否確定要刪除") + 年月文字(年月) +
           QStringLiteral("之前的所有歷史資料?");
}

QString 維護時間文字() {
    const QDateTime 現在 = 系統時鐘::現在();
    return QStringLiteral("[%1] %2  %3")
        .arg(取得電腦名稱(), 現在.toString(QStringLiteral("yyyy/MM/dd")),
             現在.toString(QStringLiteral("HH:mm:ss")));
}

QString 刪除時間文字(const QString& 年月) {
    return 維護時間文字() + QStringLiteral("  (") + 年月.trimmed() + QLatin1Char(')');
}

void 刪除單據與明細(資料庫連線& cn, const 歷史單據表& t, const QString& 截止) {
    if (!有表(cn, t)) return;
    const QString 條件 = 刪除條件(cn, t);
    cn.執行(QStringLiteral("DELETE FROM \"%1\" WHERE ").arg(名(t.表頭)) + 條件,
            截止參數(條件, 截止));
    if (*t.明細表 && cn.資料表存在(名(t.明細表)))
        cn.執行(QStringLiteral("DELETE FROM \"%1\" WHERE NOT EXISTS (SELECT 1 FROM \"%2\" h "
                               "WHERE h.\"%3\" = \"%1\".\"%3\")")
                    .arg(名(t.明細表), 名(t.表頭), 名(t.連結欄)));
}

namespace {

// The rows whose 欄 trims to the bound number, found through an index on 欄:
// the number and the number with blanks after it sort between it and it
// followed by "!"; a number with blanks before it sorts below "!". Each ?
// is the number.
QString 去空白等於(const QString& 欄) {
    return QStringLiteral(
               "((%1 >= ? AND %1 < ? || '!') OR (%1 >= ' ' AND %1 < '!')) AND "
               "trim(%1) = ?")
        .arg(欄);
}

bool 有發票與銷貨(資料庫連線& cn) {
    return cn.資料表存在(QStringLiteral("發票列印作業")) &&
           cn.資料表存在(QStringLiteral("銷貨資料"));
}

}  // namespace

QString 斷開已刪銷貨發票語句() {
    return QStringLiteral(
               "UPDATE 發票列印作業 SET 銷貨單號 = '' WHERE %1 AND NOT EXISTS (SELECT 1 "
               "FROM 銷貨資料 s WHERE %2)")
        .arg(去空白等於(QStringLiteral("銷貨單號")), 去空白等於(QStringLiteral("s.銷貨單號")));
}

QStringList 待刪銷貨單號(資料庫連線& cn, const QString& 截止) {
    QStringList r;
    if (!有發票與銷貨(cn)) return r;
    const 歷史單據表 t = 歷史單據表清單().first();
    const QString 條件 = 刪除條件(cn, t);
    for (auto rs =
             cn.查詢(QStringLiteral("SELECT DISTINCT trim(銷貨單號) FROM 銷貨資料 WHERE ") + 條件,
                     截止參數(條件, 截止));
         !rs.eof(); rs.MoveNext())
        if (!rs.文字(0).isEmpty()) r << rs.文字(0);
    return r;
}

void 斷開已刪銷貨發票(資料庫連線& cn, const QStringList& 已刪單號) {
    if (已刪單號.isEmpty() || !有發票與銷貨(cn)) return;
    // Compared trimmed both ways, as older files may pad either side: a link
    // that some slip still answers to is never cut.
    const QString sql = 斷開已刪銷貨發票語句();
    const int n = int(sql.count(QLatin1Char('?')));
    for (const QString& 號 : 已刪單號) cn.執行(sql, QVariantList(n, 號));
}

void 改連已刪轉單報價(資料庫連線& cn) {
    if (!cn.資料表存在(QStringLiteral("報價作業"))) return;
    for (const auto& r : 沖帳關係們) {
        if (!cn.資料表存在(名(r.單據表))) continue;
        cn.執行(QStringLiteral(
                    "UPDATE 報價作業 SET %2 = (SELECT trim(s.%2) FROM %1 s WHERE s.報價單號 = "
                    "報價作業.報價單號 ORDER BY s.異動日期 DESC, s.%2 DESC LIMIT 1) WHERE "
                    "trim(coalesce(%2, '')) <> '' AND NOT EXISTS (SELECT 1 FROM %1 s WHERE "
                    "s.%2 IN (報價作業.%2, trim(報價作業.%2)))")
                    .arg(名(r.單據表), 名(r.單號)));
    }
}

QString 刪除歷史資料(資料庫連線& cn, const QString& 年月) {
    // The cut-off is compared as text: anything but a year-month (an empty
    // text, "999", a 13th month) would reach other rows than it says.
    const QString y = 年月.trimmed();
    bool 數字 = y.size() == 5;
    for (QChar c : y) 數字 = 數字 && c >= u'0' && c <= u'9';
    if (!數字 || 檢查日期(y + QStringLiteral("01")) == 9)
        throw std::runtime_error(QStringLiteral("「年月」日期輸入錯誤!").toStdString());
    const QStringList 已刪銷貨 = 待刪銷貨單號(cn, 日期截止(年月));
    // The postings the vouchers take away are read once the slips, receipts
    // and payments the run deletes are gone (what it keeps keeps its
    // vouchers) and before the vouchers go; they come back as the opening
    // once nothing of the run's dates is left to delete.
    QVector<結轉列> 結轉;
    for (const auto& t : 歷史單據表清單()) {
        if (名(t.表頭) == QStringLiteral("轉帳傳票作業")) 結轉 = 結轉分錄(cn, 年月);
        刪除單據與明細(cn, t, t.發票 ? 發票截止(年月) : 日期截止(年月));
    }
    寫入結轉傳票(cn, 年月, 結轉);
    // What the deleted sales lines moved of their components goes with them:
    // a later slip that takes a number again must not find it.
    if (cn.資料表存在(QStringLiteral("銷貨明細元件"))) 庫存過帳::刪除無明細元件異動(cn);
    斷開已刪銷貨發票(cn, 已刪銷貨);
    改連已刪轉單報價(cn);
    const QDateTime 現在 = 系統時鐘::現在();
    cn.執行(QStringLiteral("UPDATE 公司基本資料 SET 歷史資料刪除 = ?"),
            {現在.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))});
    const QString 時間戳 = 刪除時間文字(年月);
    儲存維護時間(cn, {}, {}, 時間戳);
    return 時間戳;
}

void 儲存維護時間(資料庫連線& cn, const QString& 備份時間, const QString& 重整時間,
                  const QString& 刪除時間) {
    交易 t(cn);
    if (cn.單值(QStringLiteral("SELECT count(*) FROM 系統資料")).toInt() == 0)
        cn.執行(QStringLiteral("INSERT INTO 系統資料 DEFAULT VALUES"));
    const QString 第一列 = QStringLiteral(" WHERE rowid = (SELECT min(rowid) FROM 系統資料)");
    const std::pair<const char*, const QString*> 欄們[] = {
        {"備份時間", &備份時間}, {"重整時間", &重整時間}, {"刪除時間", &刪除時間}};
    for (const auto& [欄, 值] : 欄們)
        if (!值->isEmpty())
            cn.執行(QStringLiteral("UPDATE 系統資料 SET %1 = ?").arg(名(欄)) + 第一列,
                    {值->trimmed()});
    t.認可();
}

}  // namespace 維護
