#include "transfer/maintenance/歷史資料刪除.h"

#include <QList>
#include <algorithm>
#include <stdexcept>
#include <utility>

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
// date never does. Over the column 欄 of alias 別 ("" for none).
QString 日期條件(const QString& 欄, const QString& 別 = {}) {
    const QString c = (別.isEmpty() ? QString() : 別 + QLatin1Char('.')) + QLatin1Char('"') + 欄 +
                      QLatin1Char('"');
    return QStringLiteral("(trim(%1) <> '' AND %1 <= ?)").arg(c);
}
QString 日期條件(const 歷史單據表& t) { return 日期條件(名(t.日期欄)); }
// The rows the date leaves, a null date included.
QString 日期留下(const QString& 欄, const QString& 別 = {}) {
    return QStringLiteral("NOT coalesce(%1, 0)").arg(日期條件(欄, 別));
}

bool 有表(資料庫連線& cn, const 歷史單據表& t) { return cn.資料表存在(名(t.表頭)); }

// A slip table and the receipts or payments that write its slips off.
struct 沖帳關係 {
    const char* 單據表;    // 銷貨資料
    const char* 單號;      // 銷貨單號, also the write-off line's column
    const char* 沖帳表頭;  // 收款銷帳資料, dated by 日期
    const char* 沖帳明細;  // 收款銷帳明細
    const char* 沖帳鍵;    // 銷帳單號, also the cashing line's column
    // What its automatic voucher's 單號 starts with, over the slip row s:
    // the kind of a sales slip, "進" for a purchase.
    const char* 傳票前綴;
    // What a write-off's vouchers' 單號 start with (its own, the batch
    // cashing of its cheques), followed by its number.
    const char* 沖帳傳票字[2];
    // The cheque cashing lines naming its write-offs, and their vouchers'
    // word ("收票兌" + slip + "-" + line).
    const char* 兌現明細;
    const char* 兌現傳票字;
    // The open-item view and its amount still owed.
    const char* 未結檢視;
    const char* 未結欄;
};
const 沖帳關係 沖帳關係們[] = {
    {"銷貨資料", "銷貨單號", "收款銷帳資料", "收款銷帳明細", "銷帳單號",
     "trim(coalesce(s.單別, ''))", {"收", "收兌"}, "應收票據兌現明細", "收票兌", "銷貨未銷明細",
     "未收金額"},
    {"進貨資料", "進貨單號", "付款銷帳資料", "付款銷帳明細", "付款單號", "'進'", {"付", "付兌"},
     "應付票據兌現明細", "付票兌", "進貨未付明細", "未付金額"},
};

bool 有沖帳表(資料庫連線& cn, const 沖帳關係& r) {
    for (const char* t : {r.單據表, r.沖帳表頭, r.沖帳明細, "轉帳傳票作業"})
        if (!cn.資料表存在(名(t))) return false;
    return true;
}

// The join of a voucher whose 單號 is 前綴 and the number 號 as stored or
// trimmed, as two joins (each ending in "WHERE ", the second only for the
// numbers that trimming changes): one look-up a record, not two.
QStringList 以號或去空白號(const QString& 前綴, const QString& 號) {
    return {QStringLiteral("v.單號 = %1 || %2 WHERE ").arg(前綴, 號),
            QStringLiteral("v.單號 = %1 || trim(%2) WHERE %2 <> trim(%2) AND ").arg(前綴, 號)};
}

// The reasons a kept row is kept, in the order they are looked at: its date,
// what it owes or its cheque, its voucher, the write-off chain.
enum 留存原因 { 依日期 = 0, 依帳款或票據 = 1, 依傳票 = 2, 依沖帳 = 3 };

// The temporary tables: the kept slips and write-offs per side (方, the index
// into 沖帳關係們) with their reason, the write-off lines (trimmed numbers)
// under their headers, the kept voucher references and the transfer vouchers
// the run deletes.
const char* const 暫存表[] = {"歷史留存單", "歷史留存沖帳", "歷史沖帳線", "歷史次單", "歷史次沖",
                              "歷史留存傳票", "歷史待刪傳票", "歷史刪除分錄"};

void 丟棄暫存表(資料庫連線& cn) {
    for (const char* t : 暫存表)
        cn.執行(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(名(t)));
}

// Runs sql with the cut-off for every ?.
int 執行截止(資料庫連線& cn, const QString& sql, const QString& 截止) {
    return cn.執行(sql, QVariantList(sql.count(QLatin1Char('?')), 截止));
}
int 計數截止(資料庫連線& cn, const QString& sql, const QString& 截止) {
    return cn.單值(sql, QVariantList(sql.count(QLatin1Char('?')), 截止)).toInt();
}

// A transfer voucher line's side that posts (科目餘額表: an account, or an
// amount without one) on no account.
QString 無科目分錄(const QString& d) {
    return QStringLiteral(
               "((trim(coalesce(%1.借方代號, '')) = '' AND val(%1.借方金額) <> 0) OR "
               "(trim(coalesce(%1.貸方代號, '')) = '' AND val(%1.貸方金額) <> 0))")
        .arg(d);
}
// The same, read through the indexes on the codes: a code that trims to
// nothing is null or sorts below "!" (blanks only), so the lines are found by
// four index ranges instead of a read of every line.
QString 無科目分錄經索引(const QString& d) {
    return QStringLiteral("(%1.借方代號 IS NULL OR %1.借方代號 < '!' OR %1.貸方代號 IS NULL OR "
                          "%1.貸方代號 < '!') AND ")
               .arg(d) +
           無科目分錄(d);
}

// Triggers set aside while one statement runs and put back as they were,
// both inside the run's transaction (a failure rolls both back with it).
// Only the books' own per-row sums are set aside, where the run does their
// work once for the whole statement or where they do nothing at all.
class 暫停觸發 {
  public:
    暫停觸發(資料庫連線& cn, const QStringList& 名們) : cn_(cn) {
        for (const QString& 名 : 名們) {
            const QVariant sql = cn.單值(
                QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                {名});
            if (!sql.isValid() || sql.isNull()) continue;
            cn.執行(QStringLiteral("DROP TRIGGER \"%1\"").arg(名));
            定義_ << sql.toString();
        }
    }
    // Puts them back; on the way out of a failed statement the destructor
    // tries, and the run's rollback has them back in any case.
    void 恢復() {
        const QStringList 定義 = std::exchange(定義_, {});
        for (const QString& sql : 定義) cn_.執行(sql);
    }
    ~暫停觸發() {
        try {
            恢復();
        } catch (const 資料庫錯誤&) {
        }
    }
    暫停觸發(const 暫停觸發&) = delete;
    暫停觸發& operator=(const 暫停觸發&) = delete;

  private:
    資料庫連線& cn_;
    QStringList 定義_;
};

// The per-row triggers of a line table that go through its header (the
// rankings' and the monthly totals' views join the header): for a line
// whose header is gone they do nothing, so the purge of such lines runs
// without them.
QStringList 經表頭明細觸發(const char* 明細表) {
    const QString t = 名(明細表);
    if (t == QStringLiteral("銷貨明細"))
        return {QStringLiteral("銷貨明細_排行月計_刪除"), QStringLiteral("銷貨明細_排行月計_未辨刪除前"),
                QStringLiteral("銷貨明細_排行月計_未辨刪除後")};
    if (t == QStringLiteral("轉帳傳票作業明細") || t == QStringLiteral("現金收入明細") ||
        t == QStringLiteral("現金支出明細"))
        return {t + QStringLiteral("_科目月計_刪除"), t + QStringLiteral("_科目名稱月計_刪除")};
    return {};
}
// A voucher header's triggers that take its postings off the monthly
// totals, one posting at a time; the run takes them off summed (月計減去).
QStringList 傳票月計觸發(const char* 表頭) {
    const QString t = 名(表頭);
    return {t + QStringLiteral("_科目月計_刪除"), t + QStringLiteral("_科目名稱月計_刪除")};
}

// The cash voucher tables: (header, lines).
const std::pair<const char*, const char*> 現金傳票表[] = {{"現金收入資料", "現金收入明細"},
                                                       {"現金支出資料", "現金支出明細"}};

}  // namespace

QString 歷史留存集::截止(const 歷史單據表& t) const {
    return t.發票 ? 發票截止(年月_) : 截止_;
}

歷史留存集::歷史留存集(資料庫連線& cn, const QString& 年月, const std::function<void()>& 進度)
    : cn_(cn), 年月_(年月.trimmed()), 截止_(日期截止(年月_)) {
    建立(進度);
}

歷史留存集::歷史留存集(資料庫連線& cn, const 至日& 截止日)
    : cn_(cn), 年月_(截止日.日期.trimmed().left(5)), 截止_(截止日.日期.trimmed()), 結轉_(false) {
    建立({});
}

// The handle's page caches (the file's and the temporary tables') held to
// 留存頁快取KB while the sets live (through the whole run), then as they
// were: the run deletes half a big file's rows from tables with several
// indexes each, and reads and writes sets of hundreds of thousands of
// numbers; with the default caches their pages are read, decrypted and
// written again over and over.
constexpr int 留存頁快取KB = 256 * 1024;

void 歷史留存集::建立(const std::function<void()>& 進度) {
    資料庫連線& cn = cn_;
    原快取_ = cn.單值(QStringLiteral("PRAGMA cache_size")).toLongLong();
    原暫存快取_ = cn.單值(QStringLiteral("PRAGMA temp.cache_size")).toLongLong();
    cn.執行(QStringLiteral("PRAGMA cache_size = -%1").arg(留存頁快取KB));
    cn.執行(QStringLiteral("PRAGMA temp.cache_size = -%1").arg(留存頁快取KB / 2));
    const auto 步 = [&] {
        if (進度) 進度();
    };
    const QString& 截 = 截止_;
    丟棄暫存表(cn);
    cn.執行(QStringLiteral("CREATE TEMP TABLE 歷史留存單 (方 INTEGER, 號 TEXT, 因 INTEGER, "
                           "PRIMARY KEY (方, 號))"));
    cn.執行(QStringLiteral("CREATE TEMP TABLE 歷史留存沖帳 (方 INTEGER, 號 TEXT, 因 INTEGER, "
                           "PRIMARY KEY (方, 號))"));
    cn.執行(QStringLiteral("CREATE TEMP TABLE 歷史沖帳線 (方 INTEGER, 收 TEXT, 單 TEXT)"));
    for (const char* t : {"歷史次單", "歷史次沖"})
        cn.執行(QStringLiteral("CREATE TEMP TABLE %1 (方 INTEGER, 號 TEXT, PRIMARY KEY (方, 號))")
                    .arg(名(t)));
    cn.執行(QStringLiteral("CREATE TEMP TABLE 歷史留存傳票 (參 TEXT PRIMARY KEY)"));
    cn.執行(QStringLiteral("CREATE TEMP TABLE 歷史待刪傳票 (ID TEXT PRIMARY KEY)"));

    // The seeds of each side: the slips and write-offs that stay for their
    // own sake, each under its first reason; and the write-off lines.
    QList<int> 方們;
    for (int i = 0; i < 2; ++i)
        if (有沖帳表(cn, 沖帳關係們[i])) 方們 << i;
    for (int i : 方們) {
        const 沖帳關係& r = 沖帳關係們[i];
        const QString 單 = QStringLiteral("INSERT OR IGNORE INTO 歷史留存單 SELECT %1, trim(s.%2), "
                                          "%3 FROM %4 s ")
                               .arg(i)
                               .arg(名(r.單號), QStringLiteral("%1"), 名(r.單據表));
        const QString 非空 = QStringLiteral(" AND s.%1 IS NOT NULL").arg(名(r.單號));
        執行截止(cn, 單.arg(依日期) + QStringLiteral("WHERE ") + 日期留下("異動日期", "s") + 非空, 截);
        // Still owing: a seek of its own row in the open list a slip, not a
        // read of the whole list.
        if (cn.資料表存在(名(r.未結檢視)))
            執行截止(cn,
                     單.arg(依帳款或票據) + QStringLiteral("WHERE ") + 日期條件("異動日期", "s") +
                         QStringLiteral(" AND EXISTS (SELECT 1 FROM %2 v WHERE v.%1 = s.%1 AND v.%3 <> 0)")
                             .arg(名(r.單號), 名(r.未結檢視), 名(r.未結欄)),
                     截);
        // A purchase's voucher is dated by its 帳款確認, which may fall long
        // after the 異動日期 the run goes by: the slip stays with its voucher,
        // so a late slip that would take the number again never finds one.
        for (const QString& 接 : 以號或去空白號(名(r.傳票前綴), QStringLiteral("s.") + 名(r.單號)))
            執行截止(cn,
                     單.arg(依傳票) + QStringLiteral("JOIN 轉帳傳票作業 v ON ") + 接 +
                         日期條件("異動日期", "s") + QStringLiteral(" AND ") + 日期留下("DATE", "v") +
                         非空,
                     截);
    }
    步();
    for (int i : 方們) {
        const 沖帳關係& r = 沖帳關係們[i];
        const QString 沖 = QStringLiteral("INSERT OR IGNORE INTO 歷史留存沖帳 SELECT %1, trim(h.%2), "
                                          "%3 FROM %4 h ")
                               .arg(i)
                               .arg(名(r.沖帳鍵), QStringLiteral("%1"), 名(r.沖帳表頭));
        const QString 非空 = QStringLiteral(" AND h.%1 IS NOT NULL").arg(名(r.沖帳鍵));
        執行截止(cn, 沖.arg(依日期) + QStringLiteral("WHERE ") + 日期留下("日期", "h") + 非空, 截);
        // A cheque still in play: not cashed, or named by a cashing line.
        QString 票據 = QStringLiteral(
            "(val(h.支票金額) <> 0 AND (trim(coalesce(h.兌現日期, '')) = '' OR "
            "trim(coalesce(h.已兌現, '')) <> 'Y'))");
        if (cn.資料表存在(名(r.兌現明細)))
            票據 += QStringLiteral(" OR trim(h.%1) IN (SELECT trim(k.%1) FROM %2 k WHERE k.%1 IS NOT "
                                   "NULL)")
                        .arg(名(r.沖帳鍵), 名(r.兌現明細));
        執行截止(cn,
                 沖.arg(依帳款或票據) + QStringLiteral("WHERE ") + 日期條件("日期", "h") +
                     QStringLiteral(" AND (%1)").arg(票據) + 非空,
                 截);
        // Its cheques' batch cashing voucher dated after the cut-off.
        for (const QString& 接 : 以號或去空白號(QStringLiteral("'%1'").arg(名(r.沖帳傳票字[1])),
                                                QStringLiteral("h.") + 名(r.沖帳鍵)))
            執行截止(cn,
                     沖.arg(依傳票) + QStringLiteral("JOIN 轉帳傳票作業 v ON ") + 接 +
                         日期條件("日期", "h") + QStringLiteral(" AND ") + 日期留下("DATE", "v") + 非空,
                     截);
        cn.執行(QStringLiteral("INSERT INTO 歷史沖帳線 SELECT %1, trim(m.%2), trim(m.%3) FROM %4 m "
                               "JOIN %5 h ON h.%2 = m.%2 WHERE m.%3 IS NOT NULL")
                    .arg(i)
                    .arg(名(r.沖帳鍵), 名(r.單號), 名(r.沖帳明細), 名(r.沖帳表頭)));
    }
    cn.執行(QStringLiteral("CREATE INDEX temp.歷史沖帳線_單 ON 歷史沖帳線 (方, 單)"));
    cn.執行(QStringLiteral("CREATE INDEX temp.歷史沖帳線_收 ON 歷史沖帳線 (方, 收)"));
    步();

    // The chain, a round at a time from what the last round added: the
    // write-offs with a line naming a slip added, then the slips named by a
    // line of a write-off added. The first round goes from the seeds
    // themselves: the write-offs it goes from are the seeds and those its
    // first half added, which is all the kept ones by then.
    // Into 次 (emptied first) the ends 至 of the lines whose end 由 is in 從
    // and that 留 does not hold yet; then into 留 under the chain's reason.
    // Returns how many.
    const auto 延伸 = [&](const char* 次, const char* 從, const char* 由, const char* 至,
                          const char* 留) {
        cn.執行(QStringLiteral("DELETE FROM %1").arg(名(次)));
        // CROSS JOIN: read from the last round's few rows, never the lines.
        const int n = cn.執行(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT l.方, l.%4 FROM %2 d "
                                             "CROSS JOIN 歷史沖帳線 l ON l.方 = d.方 AND l.%3 = d.號 WHERE "
                                             "NOT EXISTS (SELECT 1 FROM %5 k WHERE k.方 = l.方 AND "
                                             "k.號 = l.%4)")
                                  .arg(名(次), 名(從), 名(由), 名(至), 名(留)));
        cn.執行(QStringLiteral("INSERT INTO %1 SELECT 方, 號, %2 FROM %3").arg(名(留)).arg(依沖帳).arg(名(次)));
        return n;
    };
    const char* 從單 = "歷史留存單";
    const char* 從沖 = "歷史留存沖帳";
    for (;;) {
        延伸("歷史次沖", 從單, "單", "收", "歷史留存沖帳");
        if (延伸("歷史次單", 從沖, "收", "單", "歷史留存單") == 0) break;
        從單 = "歷史次單";
        從沖 = "歷史次沖";
    }
    步();

    // The automatic vouchers of what stays, and the cashing lines'.
    if (cn.資料表存在(QStringLiteral("轉帳傳票作業"))) {
        for (int i : 方們) {
            const 沖帳關係& r = 沖帳關係們[i];
            cn.執行(QStringLiteral("INSERT OR IGNORE INTO 歷史留存傳票 SELECT %1 || trim(s.%2) FROM "
                                   "%3 s CROSS JOIN 歷史留存單 k ON k.方 = %4 AND k.號 = trim(s.%2)")
                        .arg(名(r.傳票前綴), 名(r.單號), 名(r.單據表))
                        .arg(i));
            for (const char* 字 : r.沖帳傳票字)
                cn.執行(QStringLiteral("INSERT OR IGNORE INTO 歷史留存傳票 SELECT '%1' || k.號 FROM "
                                       "歷史留存沖帳 k WHERE k.方 = %2")
                            .arg(名(字))
                            .arg(i));
        }
        for (const auto& r : 沖帳關係們)
            if (cn.資料表存在(名(r.兌現明細)))
                cn.執行(QStringLiteral("INSERT OR IGNORE INTO 歷史留存傳票 SELECT '%1' || "
                                       "trim(兌現單號) || '-' || CAST(序 AS INTEGER) FROM %2")
                            .arg(名(r.兌現傳票字), 名(r.兌現明細)));
        // The vouchers read in their order (+: not through the date index),
        // since most of those the date would take are taken.
        執行截止(cn,
                 QStringLiteral("INSERT INTO 歷史待刪傳票 SELECT h.ID FROM 轉帳傳票作業 h WHERE +") +
                     日期條件("DATE", "h") +
                     QStringLiteral(" AND coalesce(trim(h.單號), '') NOT IN (SELECT 參 FROM "
                                    "歷史留存傳票)"),
                 截);
        // One read of the lines finds those on no account.
        if (結轉_)
            cn.執行(QStringLiteral("DELETE FROM 歷史待刪傳票 WHERE ID IN (SELECT d.ID FROM "
                                   "轉帳傳票作業明細 d WHERE %1)")
                        .arg(無科目分錄經索引(QStringLiteral("d"))));
    }
    步();
}

歷史留存集::~歷史留存集() {
    try {
        丟棄暫存表(cn_);
        cn_.執行(QStringLiteral("PRAGMA temp.cache_size = %1").arg(原暫存快取_));
        cn_.執行(QStringLiteral("PRAGMA cache_size = %1").arg(原快取_));
    } catch (const 資料庫錯誤&) {
        // A handle left unfit is closed, its temporary tables with it.
    }
}

// Rows of the header table that the run deletes: 日期條件, less what the
// kept sets keep, and the invoices of a slip its date would delete but that
// is kept (dropping the invoice would let the kept sale be invoiced again).
// Quotations go by their date unless a kept slip names them.
QString 歷史留存集::刪除條件(const 歷史單據表& t) const {
    QString s = 日期條件(t);
    const QString 表 = 名(t.表頭);
    if (t.發票)
        s += QStringLiteral(
            " AND coalesce(trim(銷貨單號), '') NOT IN (SELECT trim(q.銷貨單號) FROM 銷貨資料 q JOIN "
            "歷史留存單 k ON k.方 = 0 AND k.號 = trim(q.銷貨單號) WHERE k.因 <> 0)");
    for (int i = 0; i < 2; ++i) {
        const 沖帳關係& r = 沖帳關係們[i];
        if (表 == 名(r.單據表))
            s += QStringLiteral(" AND coalesce(trim(%1), '') NOT IN (SELECT 號 FROM 歷史留存單 WHERE "
                                "方 = %2)")
                     .arg(名(r.單號))
                     .arg(i);
        else if (表 == 名(r.沖帳表頭))
            s += QStringLiteral(" AND coalesce(trim(%1), '') NOT IN (SELECT 號 FROM 歷史留存沖帳 "
                                "WHERE 方 = %2)")
                     .arg(名(r.沖帳鍵))
                     .arg(i);
        else if (表 == QStringLiteral("報價作業") && cn_.資料表存在(名(r.單據表)))
            // The slip keeps naming it, and a new quotation that took its
            // number again would be shown as made into that slip.
            s += QStringLiteral(
                     " AND coalesce(trim(報價單號), '') NOT IN (SELECT trim(q.報價單號) FROM %1 q "
                     "CROSS JOIN 歷史留存單 k ON k.方 = %2 AND k.號 = trim(q.%3) WHERE "
                     "trim(coalesce(q.報價單號, '')) <> '')")
                     .arg(名(r.單據表))
                     .arg(i)
                     .arg(名(r.單號));
    }
    if (表 == QStringLiteral("轉帳傳票作業"))
        s += QStringLiteral(" AND ID IN (SELECT ID FROM 歷史待刪傳票)");
    for (const auto& [頭, 明細] : 現金傳票表)
        if (結轉_ && 表 == 名(頭))
            s += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 d WHERE d.傳票單號 = %2.傳票單號 "
                                "AND trim(coalesce(d.會計科目, '')) = '')")
                     .arg(名(明細), 名(頭));
    return s;
}

namespace {

QString 年月文字(const QString& 年月) {
    const QString y = 年月.trimmed();
    return QStringLiteral("%1年%2月").arg(y.left(3).toInt()).arg(y.right(2).toInt());
}

// One account's sums under one name and on one side over the postings the
// run deletes, in ten-thousandths, with the number of postings; 前年 for
// those before 1 January of the cut-off's year.
struct 結轉列 {
    bool 前年;
    QString 科目, 名稱;
    bool 借方;
    qint64 金額;
    int 筆數;
};

// The postings (as 科目餘額表 gives them) of the cash and transfer vouchers
// the run deletes, each rounded to the places the books keep as the monthly
// totals count it: a select of (date, account, name, side 1 or 2, amount in
// ten-thousandths); the ? are the cut-off.
QString 刪除分錄(資料庫連線& cn, const 歷史留存集& 集) {
    QStringList 選;
    const QString 萬 = QStringLiteral("CAST(round((val(%1) + 0.0) * 10000) AS INTEGER)");
    if (cn.資料表存在(QStringLiteral("轉帳傳票作業")))
        for (const auto& [邊, 側] : {std::pair{1, "借方"}, std::pair{2, "貸方"}})
            選 << QStringLiteral(
                      "SELECT h.DATE AS c0, trim(coalesce(d.%1代號, '')) AS c1, coalesce(d.%1科目, "
                      "'') AS c2, %2 AS c3, %3 AS c4 FROM 歷史待刪傳票 t JOIN 轉帳傳票作業 h ON h.ID = t.ID JOIN "
                      "轉帳傳票作業明細 d ON d.ID = h.ID WHERE trim(coalesce(d.%1代號, '')) <> '' "
                      "OR val(d.%1金額) <> 0")
                      .arg(名(側))
                      .arg(邊)
                      .arg(萬.arg(QStringLiteral("d.%1金額").arg(名(側))));
    for (const auto& [頭, 明細] : 現金傳票表) {
        const 歷史單據表 t{頭, "異動日期", 明細, "傳票單號"};
        if (!cn.資料表存在(名(頭)) || !cn.資料表存在(名(明細))) continue;
        // A receipt debits cash and credits the line's account; a payment
        // the other way round.
        const bool 收入 = QString::fromUtf8(頭) == QStringLiteral("現金收入資料");
        const QString 科目 =
            QStringLiteral("trim(coalesce(d.會計科目, '')) AS c1, coalesce(d.科目名稱, '') AS c2");
        const QString 現金 = QStringLiteral("'1101' AS c1, '現金' AS c2");
        const QString 從 = QStringLiteral(" FROM %1 d JOIN %2 ON %2.傳票單號 = d.傳票單號 WHERE ")
                               .arg(名(明細), 名(頭)) +
                           集.刪除條件(t);
        選 << QStringLiteral("SELECT %1.異動日期 AS c0, %2, 1 AS c3, %3 AS c4").arg(名(頭), 收入 ? 現金 : 科目,
                                                                 萬.arg(QStringLiteral("d.金額"))) +
                  從;
        選 << QStringLiteral("SELECT %1.異動日期 AS c0, %2, 2 AS c3, %3 AS c4").arg(名(頭), 收入 ? 科目 : 現金,
                                                                 萬.arg(QStringLiteral("d.金額"))) +
                  從;
    }
    return 選.join(QStringLiteral(" UNION ALL "));
}

// The postings the run deletes, read once into 歷史刪除分錄 for the opening
// voucher and the monthly totals (before the first voucher goes).
const QString 已讀分錄 = QStringLiteral("SELECT c0, c1, c2, c3, c4 FROM 歷史刪除分錄");
void 讀入刪除分錄(資料庫連線& cn, const 歷史留存集& 集) {
    const QString 分錄 = 刪除分錄(cn, 集);
    cn.執行(QStringLiteral("CREATE TEMP TABLE 歷史刪除分錄 (c0 TEXT, c1 TEXT, c2 TEXT, c3 INTEGER, c4 "
                           "INTEGER)"));
    if (!分錄.isEmpty())
        執行截止(cn, QStringLiteral("INSERT INTO 歷史刪除分錄 ") + 分錄, 日期截止(集.年月()));
}

// 分錄: the postings' select (刪除分錄, or 已讀分錄 once read).
QVector<結轉列> 結轉分錄(資料庫連線& cn, const 歷史留存集& 集, const QString& 分錄) {
    QVector<結轉列> r;
    if (分錄.isEmpty()) return r;
    const QString 年初 = 集.年月().left(3) + QStringLiteral("0101");
    // The columns are named by their place (c0 ... c4, 刪除分錄).
    const QString 查 =
        QStringLiteral("SELECT p.c0 < ?, p.c1, p.c2, p.c3, sum(p.c4), count(*) FROM (%1) p GROUP BY "
                       "1, 2, 3, 4 ORDER BY 1 DESC, 2, 3, 4")
            .arg(分錄);
    QVariantList 參數{年初};
    參數 += QVariantList(分錄.count(QLatin1Char('?')), 日期截止(集.年月()));
    const 資料集 rs = cn.查詢(查, 參數);
    for (const auto& 列 : rs.全部列())
        r.append({列[0].toInt() != 0, 列[1].toString(), 列[2].toString(), 列[3].toInt() == 1,
                  列[4].toLongLong(), 列[5].toInt()});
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
// and name order beside the credit sides, a side for every account and name
// posted on it; a side left empty on a line carries no description either.
void 寫入結轉傳票(資料庫連線& cn, const QString& 年月, const QVector<結轉列>& 列) {
    const QString 說明 = QStringLiteral("期初結轉 (%1)").arg(年月.trimmed());
    for (const bool 前年 : {true, false}) {
        QVector<傳票分錄> 分錄;
        int 借 = 0, 貸 = 0;
        auto 第 = [&](int i) -> 傳票分錄& {
            while (分錄.size() <= i) 分錄.emplace_back();
            return 分錄[i];
        };
        for (const 結轉列& e : 列) {
            if (e.前年 != 前年) continue;
            auto& l = 第(e.借方 ? 借++ : 貸++);
            const QString 金額 = 傳票過帳::金額文字(e.金額 / 10000.0);
            if (e.借方) {
                l.借方代號 = e.科目;
                l.借方科目 = e.名稱;
                l.借方金額 = 金額;
                l.說明 = 說明;
            } else {
                l.貸方代號 = e.科目;
                l.貸方科目 = e.名稱;
                l.貸方金額 = 金額;
                l.貸方說明 = 說明;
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

namespace {

// The deletion of the run: as 刪除單據與明細, with 表頭觸發 set aside while
// the headers go, and the line triggers that go through the header while the
// lines left without one go.
void 刪除單據與明細(資料庫連線& cn, const 歷史留存集& 集, const 歷史單據表& t,
                    const QStringList& 表頭觸發) {
    if (!有表(cn, t)) return;
    {
        暫停觸發 停(cn, 表頭觸發);
        執行截止(cn, QStringLiteral("DELETE FROM \"%1\" WHERE ").arg(名(t.表頭)) + 集.刪除條件(t),
                 集.截止(t));
        停.恢復();
    }
    if (*t.明細表 && cn.資料表存在(名(t.明細表))) {
        暫停觸發 停(cn, 經表頭明細觸發(t.明細表));
        cn.執行(明細清除語句(t));
        停.恢復();
    }
}

// Takes the postings of the vouchers the run deletes off the monthly totals
// (科目月計 and its split by name, 科目名稱月計) summed per account, name and
// month, through their own change views, as the voucher tables' triggers
// take them off one at a time: the rows are the same after it.
void 月計減去(資料庫連線& cn, const 歷史留存集& 集) {
    const QString& 分錄 = 已讀分錄;
    const QString 截 = 日期截止(集.年月());
    const QString 額 = QStringLiteral(
        "-sum(CASE p.c3 WHEN 1 THEN p.c4 ELSE 0 END), -sum(CASE p.c3 WHEN 2 THEN p.c4 ELSE 0 END), "
        "-count(*)");
    if (cn.資料表存在(QStringLiteral("科目月計_異動")))
        執行截止(cn,
                 QStringLiteral("INSERT INTO 科目月計_異動 (會計科目, 年月, 借方, 貸方, 筆數) SELECT p.c1, "
                                "substr(p.c0, 1, 5), %1 FROM (%2) p GROUP BY p.c1, substr(p.c0, 1, 5)")
                     .arg(額, 分錄),
                 截);
    if (cn.資料表存在(QStringLiteral("科目名稱月計_異動")))
        執行截止(cn,
                 QStringLiteral("INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數) "
                                "SELECT p.c1, trim(p.c2), substr(p.c0, 1, 5), %1 FROM (%2) p GROUP BY "
                                "p.c1, trim(p.c2), substr(p.c0, 1, 5)")
                     .arg(額, 分錄),
                 截);
}

// The rankings' kept sums (per month, per year, over the whole history,
// kept by the sales tables' triggers one line at a time) when the run's
// sales slips go: the slips' delete trigger is set aside and the months and
// years the run reaches (年月 up to its month, 年 up to its year) are filled
// again from the lines left there, as the sums' own refill views (*_重算)
// count them; the later ones hold no deleted line and stay as they are. The
// history's sums are those of the years, added up. The rows are those the
// triggers would leave, at a small part of the cost: the run's months hold
// few kept lines, and the triggers take every deleted line out of four
// tables one at a time.
const char* const 排行月計表[] = {"銷貨排行月計_產品", "銷貨排行年計_產品", "銷貨排行月計_客戶業務",
                                  "銷貨排行總計_產品"};
const QString 銷貨排行刪除觸發 = QStringLiteral("銷貨資料_排行月計_刪除");

bool 有排行月計(資料庫連線& cn) {
    if (!cn.資料表存在(QStringLiteral("銷貨排行月計_明細"))) return false;
    for (const char* t : 排行月計表)
        if (!cn.資料表存在(名(t))) return false;
    return true;
}

// The text just above every text that starts with p (p's last character
// one up): a date below it has a month (year) at most p.
QString 之後(const QString& p) {
    QString r = p;
    r[r.size() - 1] = QChar(r.at(r.size() - 1).unicode() + 1);
    return r;
}

void 重算排行月計(資料庫連線& cn, const QString& 年月) {
    const QString 年 = 年月.left(3);
    struct 期表 {
        const char* 表;
        const char* 期;
        const char* 維;
        QString 至;
    };
    const 期表 表們[] = {{"銷貨排行月計_產品", "年月", "產品代號, 產品名稱", 年月},
                         {"銷貨排行年計_產品", "年", "產品代號, 產品名稱", 年},
                         {"銷貨排行月計_客戶業務", "年月", "客戶代號, 業務員代號", 年月}};
    for (const 期表& t : 表們) {
        cn.執行(QStringLiteral("DELETE FROM %1 WHERE %2 <= ?").arg(名(t.表), 名(t.期)), {t.至});
        // The slips by their date first (an index range), then the period
        // as the view gives it.
        cn.執行(QStringLiteral("INSERT INTO %1 (%2, 單別, 樣品, %3, 數量, 金額, 筆數) SELECT %2, 單別, "
                               "樣品, %3, sum(數量), sum(金額), count(*) FROM 銷貨排行月計_明細 WHERE %2 "
                               "<= ? AND 銷貨單號 IN (SELECT 銷貨單號 FROM 銷貨資料 WHERE 異動日期 < ?) "
                               "GROUP BY %3, %2, 單別, 樣品")
                    .arg(名(t.表), 名(t.期), 名(t.維)),
                {t.至, 之後(t.至)});
    }
    cn.執行(QStringLiteral("DELETE FROM 銷貨排行總計_產品"));
    cn.執行(QStringLiteral("INSERT INTO 銷貨排行總計_產品 (單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數) "
                           "SELECT 單別, 樣品, 產品代號, 產品名稱, sum(數量), sum(金額), sum(筆數) FROM "
                           "銷貨排行年計_產品 GROUP BY 產品代號, 產品名稱, 單別, 樣品"));
}

}  // namespace

void 刪除單據與明細(資料庫連線& cn, const 歷史留存集& 集, const 歷史單據表& t) {
    刪除單據與明細(cn, 集, t, {});
}

void 刪除單據與明細(資料庫連線& cn, const 歷史單據表& t, const QString& 截止) {
    if (!有表(cn, t)) return;
    const 歷史留存集 集(cn, 歷史留存集::至日{截止});
    刪除單據與明細(cn, 集, t);
}

QStringList 期初傳票日期(資料庫連線& cn, const 歷史留存集& 集) {
    QStringList r;
    const QString 分錄 = 刪除分錄(cn, 集);
    if (分錄.isEmpty()) return r;
    const QString 截 = 日期截止(集.年月());
    const QString 年初 = 集.年月().left(3) + QStringLiteral("0101");
    for (const bool 前年 : {true, false}) {
        const QString 查 = QStringLiteral("SELECT EXISTS (SELECT 1 FROM (%1) p WHERE p.c0 %2 ?)")
                               .arg(分錄, 前年 ? QStringLiteral("<") : QStringLiteral(">="));
        QVariantList 參數(分錄.count(QLatin1Char('?')), 截);
        參數 << 年初;
        if (cn.單值(查, 參數).toInt()) r << 結轉日期(集.年月(), 前年);
    }
    return r;
}

QStringList 期初傳票日期(資料庫連線& cn, const QString& 年月) {
    const 歷史留存集 集(cn, 年月);
    return 期初傳票日期(cn, 集);
}

歷史刪除筆數 計算歷史刪除筆數(資料庫連線& cn, const 歷史留存集& 集) {
    歷史刪除筆數 n;
    for (const auto& t : 歷史單據表清單()) {
        if (!有表(cn, t)) continue;
        // The transfer vouchers the run deletes are the set's rows (its key
        // is theirs, and it holds only vouchers its date would delete).
        if (名(t.表頭) == QStringLiteral("轉帳傳票作業")) {
            n.單據 += cn.單值(QStringLiteral("SELECT count(*) FROM 歷史待刪傳票")).toInt();
            continue;
        }
        n.單據 += 計數截止(
            cn, QStringLiteral("SELECT count(*) FROM \"%1\" WHERE ").arg(名(t.表頭)) + 集.刪除條件(t),
            集.截止(t));
    }
    // The slips and write-offs its dates would delete that stay, by their
    // first reason.
    const QString 截 = 日期截止(集.年月());
    for (int i = 0; i < 2; ++i) {
        const 沖帳關係& r = 沖帳關係們[i];
        if (!有沖帳表(cn, r)) continue;
        const 資料集 單 = cn.查詢(
            QStringLiteral("SELECT k.因, count(*) FROM %1 s CROSS JOIN 歷史留存單 k ON k.方 = %2 AND k.號 = "
                           "trim(s.%3) WHERE ")
                    .arg(名(r.單據表))
                    .arg(i)
                    .arg(名(r.單號)) +
                日期條件("異動日期", "s") + QStringLiteral(" GROUP BY k.因"),
            {截});
        for (const auto& 列 : 單.全部列()) {
            const int c = 列[1].toInt();
            switch (列[0].toInt()) {
                case 依帳款或票據: n.尚有帳款 += c; break;
                case 依傳票: n.傳票保留 += c; break;
                case 依沖帳: n.沖帳保留 += c; break;
                default: break;
            }
        }
        n.票據保留 += cn.單值(QStringLiteral("SELECT count(*) FROM 歷史留存沖帳 WHERE 方 = ? AND "
                                             "因 = ?"),
                              {i, int(依帳款或票據)})
                          .toInt();
    }
    n.期初傳票 = 期初傳票日期(cn, 集);
    return n;
}

歷史刪除筆數 計算歷史刪除筆數(資料庫連線& cn, const QString& 年月) {
    const 歷史留存集 集(cn, 年月);
    return 計算歷史刪除筆數(cn, 集);
}

QString 歷史刪除第一問(const QString& 年月, const 歷史刪除筆數& 筆數) {
    QString s = QStringLiteral("確定刪除") + 年月文字(年月) +
                QStringLiteral("之前的所有歷史資料?") +
                QStringLiteral("\n\n共 %1 張單據將被刪除。").arg(筆數.單據);
    if (筆數.尚有帳款 > 0)
        s += QStringLiteral("\n其中 %1 張單據尚有未收或未付帳款, 將予保留").arg(筆數.尚有帳款);
    if (!筆數.期初傳票.isEmpty())
        s += QStringLiteral("\n刪除之傳票的各科目借貸金額將結轉為期初傳票 (日期 %1), 之後各月的帳冊不變")
                 .arg(筆數.期初傳票.join(QStringLiteral("、")));
    if (筆數.沖帳保留 > 0)
        s += QStringLiteral("\n另有 %1 張銷貨或進貨單仍有日後的收款或付款沖帳, 將予保留")
                 .arg(筆數.沖帳保留);
    if (筆數.傳票保留 > 0)
        s += QStringLiteral("\n另有 %1 張銷貨或進貨單的傳票日期在此之後, 將予保留")
                 .arg(筆數.傳票保留);
    if (筆數.票據保留 > 0)
        s += QStringLiteral("\n另有 %1 張收款或付款單的支票尚未兌現或列於兌現單, 將予保留")
                 .arg(筆數.票據保留);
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

QString 明細清除語句(const 歷史單據表& t) {
    // The lines' rows found from their key's index alone (it holds the
    // rowid), then deleted by rowid.
    return QStringLiteral("DELETE FROM \"%1\" WHERE rowid IN (SELECT l.rowid FROM \"%1\" l WHERE "
                          "NOT EXISTS (SELECT 1 FROM \"%2\" h WHERE h.\"%3\" = l.\"%3\"))")
        .arg(名(t.明細表), 名(t.表頭), 名(t.連結欄));
}

QString 斷開已刪銷貨發票語句() {
    return QStringLiteral(
               "UPDATE 發票列印作業 SET 銷貨單號 = '' WHERE %1 AND NOT EXISTS (SELECT 1 "
               "FROM 銷貨資料 s WHERE %2)")
        .arg(去空白等於(QStringLiteral("銷貨單號")), 去空白等於(QStringLiteral("s.銷貨單號")));
}

QStringList 待刪銷貨單號(資料庫連線& cn, const 歷史留存集& 集) {
    QStringList r;
    if (!有發票與銷貨(cn)) return r;
    const 歷史單據表 t = 歷史單據表清單().first();
    // Only the numbers an invoice names: the others have no link to cut.
    const 資料集 rs = cn.查詢(
        QStringLiteral("SELECT DISTINCT trim(銷貨單號) FROM 銷貨資料 WHERE ") + 集.刪除條件(t) +
            QStringLiteral(" AND trim(銷貨單號) IN (SELECT trim(銷貨單號) FROM 發票列印作業 WHERE "
                           "trim(coalesce(銷貨單號, '')) <> '')"),
        QVariantList(集.刪除條件(t).count(QLatin1Char('?')), 集.截止(t)));
    for (const auto& 列 : rs.全部列())
        if (!列[0].toString().isEmpty()) r << 列[0].toString();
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


int 刪除步數() { return 歷史留存集::步數 + int(歷史單據表清單().size()) + 3; }

QString 刪除歷史資料(資料庫連線& cn, const QString& 年月, const 刪除進度& 進度) {
    // The cut-off is compared as text: anything but a year-month (an empty
    // text, "999", a 13th month) would reach other rows than it says.
    const QString y = 年月.trimmed();
    bool 數字 = y.size() == 5;
    for (QChar c : y) 數字 = 數字 && c >= u'0' && c <= u'9';
    if (!數字 || 檢查日期(y + QStringLiteral("01")) == 9)
        throw std::runtime_error(QStringLiteral("「年月」日期輸入錯誤!").toStdString());
    const int 總數 = 刪除步數();
    int 已完成 = 0;
    const auto 步 = [&] {
        if (進度) 進度(std::min(++已完成, 總數), 總數);
    };
    if (進度) 進度(0, 總數);
    const 歷史留存集 集(cn, y, 步);
    const QStringList 已刪銷貨 = 待刪銷貨單號(cn, 集);
    步();
    // The postings the vouchers take away are read before the vouchers go;
    // they come back as the opening once nothing of the run's dates is left
    // to delete.
    // The vouchers' postings come off the monthly totals summed, once, and
    // their headers go without the per-posting triggers.
    QVector<結轉列> 結轉;
    bool 已減月計 = false;
    for (const auto& t : 歷史單據表清單()) {
        const bool 傳票 = std::any_of(std::begin(現金傳票表), std::end(現金傳票表),
                                      [&](const auto& c) { return 名(c.first) == 名(t.表頭); }) ||
                          名(t.表頭) == QStringLiteral("轉帳傳票作業");
        if (傳票 && !已減月計) {
            讀入刪除分錄(cn, 集);
            結轉 = 結轉分錄(cn, 集, 已讀分錄);
            月計減去(cn, 集);
            已減月計 = true;
        }
        const bool 排行 = 名(t.表頭) == QStringLiteral("銷貨資料") && 有排行月計(cn);
        刪除單據與明細(cn, 集, t,
                       傳票 ? 傳票月計觸發(t.表頭)
                            : 排行 ? QStringList{銷貨排行刪除觸發} : QStringList());
        if (排行) 重算排行月計(cn, y);
        步();
    }
    寫入結轉傳票(cn, y, 結轉);
    步();
    // What the deleted sales lines moved of their components goes with them:
    // a later slip that takes a number again must not find it.
    if (cn.資料表存在(QStringLiteral("銷貨明細元件"))) 庫存過帳::刪除無明細元件異動(cn);
    斷開已刪銷貨發票(cn, 已刪銷貨);
    改連已刪轉單報價(cn);
    const QDateTime 現在 = 系統時鐘::現在();
    cn.執行(QStringLiteral("UPDATE 公司基本資料 SET 歷史資料刪除 = ?"),
            {現在.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))});
    const QString 時間戳 = 刪除時間文字(y);
    儲存維護時間(cn, {}, {}, 時間戳);
    步();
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
