/*
 * Keeps the overtime, leave and lateness slips in their tables: reading, checking, saving,
 * deleting, browsing and listing run through shared functions that take table, columns and
 * messages from one definition per kind. A save goes through 整理, then 檢查, then one transaction
 * that reads the stored slip again, refuses duplicates, settles the number, writes the row and
 * moves annual-leave days on 員工特休. Refusals inside the transaction leave it as exceptions, so the
 * order of the steps there decides which message the user sees. The balance helpers do not open a
 * transaction of their own and rely on the caller's.
 */
#include "payroll/attendance/出勤單據.h"

#include "core/通用工具.h"
#include "payroll/attendance/出勤計算.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/代號修剪.h"
#include "platform/records/查詢條件.h"
#include "slips/單據編號.h"

namespace {

// The column and table names are spliced into the SQL as text, so they must be real names and
// never typed input. 欄位 drives SELECT, INSERT, UPDATE and the image alike: a column left out here
// would be neither read, written nor compared.
const 出勤定義 加班定義{
    .種類 = 出勤種類::加班,
    .名稱 = QStringLiteral("加班"),
    .資料表 = QStringLiteral("加班資料"),
    .單號欄 = QStringLiteral("加班單號"),
    .日期欄 = QStringLiteral("加班日期"),
    .欄位 = QStringList{"加班單號", "員工代號", "員工姓名",  "加班日期",  "發薪月份",
                        "類別",     "開始時",   "開始分",    "結束時",    "結束分",
                        "加班工時", "加班時間", "類別2",     "開始時2",   "開始分2",
                        "結束時2",  "結束分2",  "加班工時2", "加班時間2", "備註"},
    .作業名稱 = QStringLiteral("加班作業系統"),
    .表單名稱 = QStringLiteral("frm加班作業系統"),
    .離開詢問 = QStringLiteral("確定離開加班作業系統嗎？"),
    .單號框 = QStringLiteral("txt加班單號"),
    .日期框 = QStringLiteral("txt加班日期"),
    .單號標籤 = QStringLiteral("加班單號:"),
    .日期標籤 = QStringLiteral("加班日期:"),
    .解鎖詢問 = QStringLiteral("確定修改加班單號?"),
    .顯示錯誤 = QStringLiteral("依加班單號顯示資料發生錯誤!"),
    .最新錯誤 = QStringLiteral("取得所有加班單號錯誤"),
    .單號重複 = QStringLiteral("加班單號重複!"),
    .用完訊息 = QStringLiteral("加班單號已用完, 無法新增!"),
    .異動訊息 = QStringLiteral("此筆加班單已被其他使用者異動, 請先還原再修改!"),
    .日期錯誤 = QStringLiteral("「加班日期」日期輸入錯誤!"),
    .單號空白 = QStringLiteral("「加班單號」欄位不可為空白!"),
    .員工日期空白 = QStringLiteral("「員工」、「加班日期」欄位不可為空白!"),
};
// 請假工時1 counts days and 請假工時2 hours, as 出勤計算::請假天數 adds them up: "1" and "4" are 1.5 days.
const 出勤定義 請假定義{
    .種類 = 出勤種類::請假,
    .名稱 = QStringLiteral("請假"),
    .資料表 = QStringLiteral("請假資料"),
    .單號欄 = QStringLiteral("請假單號"),
    .日期欄 = QStringLiteral("請假日期"),
    .欄位 =
        QStringList{"請假單號", "請假日期", "發薪月份", "員工代號", "員工姓名", "請假類別",
                    "請假原因", "開始時", "開始分", "結束時", "結束分", "請假工時1", "請假工時2"},
    .作業名稱 = QStringLiteral("請假作業系統"),
    .表單名稱 = QStringLiteral("frm請假作業系統"),
    .離開詢問 = QStringLiteral("確定離開請假作業系統嗎？"),
    .單號框 = QStringLiteral("txt請假單號"),
    .日期框 = QStringLiteral("txt請假日期"),
    .單號標籤 = QStringLiteral("請假單號:"),
    .日期標籤 = QStringLiteral("請假日期:"),
    .解鎖詢問 = QStringLiteral("確定修改請假單號?"),
    .顯示錯誤 = QStringLiteral("依請假單號顯示資料發生錯誤!"),
    .最新錯誤 = QStringLiteral("取得所有請假單號錯誤"),
    .單號重複 = QStringLiteral("請假單號重複!"),
    .用完訊息 = QStringLiteral("請假單號已用完, 無法新增!"),
    .異動訊息 = QStringLiteral("此筆請假單已被其他使用者異動, 請先還原再修改!"),
    .日期錯誤 = QStringLiteral("「請假日期」日期輸入錯誤!"),
    .單號空白 = QStringLiteral("「請假單號」欄位不可為空白!"),
    .員工日期空白 = QStringLiteral("「員工」、「請假日期」欄位不可為空白!"),
};
// There are no start and end boxes on this kind; 遲到時間 is entered directly, which is why 整理 stops
// early for it and 檢查 tests that one value.
const 出勤定義 遲到定義{
    .種類 = 出勤種類::遲到,
    .名稱 = QStringLiteral("遲到"),
    .資料表 = QStringLiteral("遲到資料"),
    .單號欄 = QStringLiteral("遲到單號"),
    .日期欄 = QStringLiteral("遲到日期"),
    .欄位 =
        QStringList{"遲到單號", "員工代號", "員工姓名", "遲到日期", "發薪月份", "遲到時間", "備註"},
    .作業名稱 = QStringLiteral("遲到扣款作業"),
    .表單名稱 = QStringLiteral("frm遲到扣款作業"),
    .離開詢問 = QStringLiteral("確定離開遲到扣款作業嗎？"),
    .單號框 = QStringLiteral("txt遲到單號"),
    .日期框 = QStringLiteral("txt遲到日期"),
    .單號標籤 = QStringLiteral("遲到單號:"),
    .日期標籤 = QStringLiteral("遲到日期:"),
    .解鎖詢問 = QStringLiteral("確定修改遲到單號?"),
    .顯示錯誤 = QStringLiteral("依遲到單號顯示資料發生錯誤!"),
    .最新錯誤 = QStringLiteral("取得所有遲到單號錯誤"),
    .單號重複 = QStringLiteral("遲到單號重複!"),
    .用完訊息 = QStringLiteral("遲到單號已用完, 無法新增!"),
    .異動訊息 = QStringLiteral("此筆遲到單已被其他使用者異動, 請先還原再修改!"),
    .日期錯誤 = QStringLiteral("「遲到日期」日期輸入錯誤!"),
    .單號空白 = QStringLiteral("「遲到單號」欄位不可為空白!"),
    .員工日期空白 = QStringLiteral("「員工」、「遲到日期」欄位不可為空白!"),
};

// An annual leave of a year without a balance row, not yet answered.
struct 待確認 {
    // Thrown inside the transaction of 儲存 and caught outside it, so the question is asked with no
    // transaction held open.
    QString 訊息;
};

// value() reads a column the slip lacks as an empty string and, unlike operator[], does not insert
// it.
QString 欄(const 出勤單& s, const char* 名) { return s.value(QString::fromUtf8(名)); }

// The columns of one part's times (a leave has the first part only).
struct 時段欄 {
    const char *開始時, *開始分, *結束時, *結束分, *加班時間, *加班工時;
};
const 時段欄 第一段{"開始時", "開始分", "結束時", "結束分", "加班時間", "加班工時"};
const 時段欄 第二段{"開始時2", "開始分2", "結束時2", "結束分2", "加班時間2", "加班工時2"};

// Hours and minutes are padded in place: "9" and "" become "09" and "00". An empty hour leaves an
// empty minute empty, so an unused part stays blank.
void 整理時間(出勤單& s, const 時段欄& c) {
    const QString 開始時 = QString::fromUtf8(c.開始時), 開始分 = QString::fromUtf8(c.開始分);
    const QString 結束時 = QString::fromUtf8(c.結束時), 結束分 = QString::fromUtf8(c.結束分);
    s[開始時] = 出勤計算::兩位(s.value(開始時));
    s[結束時] = 出勤計算::兩位(s.value(結束時));
    s[開始分] = 出勤計算::分鐘補零(s.value(開始分), s.value(開始時));
    s[結束分] = 出勤計算::分鐘補零(s.value(結束分), s.value(結束時));
}

出勤計算::時段 時段(const 出勤單& s, const 時段欄& c) {
    return 出勤計算::加班時段(欄(s, c.開始時), 欄(s, c.開始分), 欄(s, c.結束時), 欄(s, c.結束分));
}

// Books 天數 (negative: gives back) on the balance row of the employee and
// year; nothing when there is no row.
void 記帳(資料庫連線& cn, const QString& 員工, const QString& 年度, double 天數) {
    // Read, computed here and written back, so it has to run inside the caller's transaction;
    // otherwise two bookings could start from the same value and one would be lost.
    const 資料集 r = cn.查詢(QStringLiteral("SELECT 特休天數, 已休天數 FROM 員工特休 WHERE 員工代號 = ? AND 年度 = ?"),
                            {員工, 年度});
    if (r.空的()) return;
    // Three decimals hold an eighth of a day (one hour, 0.125) exactly and cut off binary residue
    // that would otherwise build up over many bookings.
    const double 已休 = 四捨五入(r.數值(QStringLiteral("已休天數")) + 天數, 3);
    // The rest is computed afresh from the days granted, not adjusted. With 10 granted and 2.5
    // taken, booking 1.5 gives 4 taken and 6 left.
    const double 剩餘 = 四捨五入(r.數值(QStringLiteral("特休天數")) - 已休, 3);
    cn.執行(QStringLiteral("UPDATE 員工特休 SET 已休天數 = ?, 剩餘天數 = ? WHERE 員工代號 = ? AND 年度 = ?"),
            {出勤計算::數字文字(已休, 3), 出勤計算::數字文字(剩餘, 3), 員工, 年度});
}

bool 有特休列(資料庫連線& cn, const QString& 員工, const QString& 年度) {
    // Needed because 記帳 passes over a missing row without a word; this is how 儲存 learns that a
    // booking would have no effect.
    return cn.單值(QStringLiteral("SELECT count(*) FROM 員工特休 WHERE 員工代號 = ? AND 年度 = ?"), {員工, 年度})
               .toInt() > 0;
}

// What a stored leave booked, given back.
void 退回(資料庫連線& cn, const 出勤單& 存) {
    // Other leave types never touch the balance, so there is nothing to return for them.
    if (!出勤計算::特休類別(欄(存, "請假類別"))) return;
    // Employee, year and days come from the stored slip, not from the edited one. The first three
    // digits of the date are the year: "1130503" books on "113".
    記帳(cn, 欄(存, "員工代號"), 欄(存, "請假日期").left(3),
         -出勤計算::請假天數(欄(存, "請假工時1"), 欄(存, "請假工時2")));
}

// The stored slip a change or delete works on, as it was shown.
出勤單 現存(資料庫連線& cn, 出勤種類 種類, const QString& 單號, const QString& 顯示影像,
            const QString& 標題) {
    // Reading again inside the transaction and comparing with what the form showed refuses a
    // change based on outdated values. A slip that is gone gets its own message, since there is
    // nothing left to compare.
    const auto s = 出勤單據::讀取(cn, 種類, 單號);
    if (!s) throw 單據失敗(出勤單據::已不存在訊息, 標題);
    if (出勤單據::影像(*s) != 顯示影像) throw 單據失敗(出勤(種類).異動訊息, 標題);
    return *s;
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// kind.
const 出勤定義& 出勤(出勤種類 種類) {
    switch (種類) {
        case 出勤種類::加班: return 加班定義;
        case 出勤種類::請假: return 請假定義;
        case 出勤種類::遲到: break;
    }
    return 遲到定義;
}

namespace 出勤單據 {

void 整理(出勤種類 種類, 出勤單& s) {
    const 出勤定義& d = 出勤(種類);
    // Assigning through operator[] also creates the columns the caller left out, so afterwards
    // every column of the kind is present in the slip.
    for (const QString& c : d.欄位) s[c] = s.value(c).trimmed();
    補零日期字串(s[d.日期欄]);
    補零日期字串(s[QStringLiteral("發薪月份")]);
    // A code without a name counts as not resolved to an employee. Emptying it makes 檢查 refuse the
    // slip for a blank employee.
    if (s.value(QStringLiteral("員工姓名")).isEmpty()) s[QStringLiteral("員工代號")].clear();
    if (種類 == 出勤種類::遲到) return;
    整理時間(s, 第一段);
    if (種類 == 出勤種類::請假) return;
    整理時間(s, 第二段);
    // Both parts' minutes and hours are derived from the times again, so whatever the caller put
    // into these columns is overwritten. This has to follow the padding above.
    for (const 時段欄* c : {&第一段, &第二段}) {
        const auto t = 時段(s, *c);
        s[QString::fromUtf8(c->加班時間)] = t.分鐘文字();
        s[QString::fromUtf8(c->加班工時)] = t.工時();
    }
}

// Returns the first failure, so the order of the tests is the order in which the user is told. It
// needs no database: the form can call it early, and 儲存 calls it again before opening its
// transaction.
檢查結果 檢查(出勤種類 種類, const 出勤儲存要求& q) {
    const 出勤定義& d = 出勤(種類);
    const 出勤單& s = q.資料;
    const QString 日期 = s.value(d.日期欄).trimmed();
    // Only a change needs a number here; a new slip may come without one and has it drawn in 儲存.
    if (q.種類 == 單據儲存種類::修改 && s.value(d.單號欄).trimmed().isEmpty())
        return {d.單號空白, false, d.單號框};
    if (s.value(QStringLiteral("員工代號")).trimmed().isEmpty() || 日期.isEmpty())
        return {d.員工日期空白, false, QStringLiteral("txt員工代號")};
    switch (種類) {
        case 出勤種類::加班: {
            const auto a = 時段(s, 第一段), b = 時段(s, 第二段);
            if (a.錯誤 || b.錯誤)
                return {QStringLiteral("「加班時間」輸入錯誤!"), false,
                        a.錯誤 ? QStringLiteral("txt開始時") : QStringLiteral("txt開始時2")};
            // One part with hours is enough. These are the columns 整理 fills, so it must have run
            // first or old lengths would be tested. A part that ends at the minute it starts has
            // no length and counts as empty here.
            if (資料庫::val(欄(s, "加班工時")) == 0 && 資料庫::val(欄(s, "加班工時2")) == 0)
                return {QStringLiteral("請填入「加班時間」!"), false, QStringLiteral("txt加班工時")};
            // Parts that merely touch, such as 18:00 to 20:00 and 20:00 to 21:00, pass.
            if (出勤計算::重疊(a, b))
                return {QStringLiteral("「加班時間」兩段時間重疊!"), false, QStringLiteral("txt開始時2")};
            break;
        }
        case 出勤種類::請假:
            // Days or hours will do: "1" and "" pass, "0" and "0" do not.
            if (資料庫::val(欄(s, "請假工時1")) == 0 && 資料庫::val(欄(s, "請假工時2")) == 0)
                return {QStringLiteral("請填入「請假工時」!"), false, QStringLiteral("txt請假工時1")};
            break;
        case 出勤種類::遲到:
            if (資料庫::val(欄(s, "遲到時間")) == 0)
                return {QStringLiteral("請填入「遲到時間」!"), false, QStringLiteral("txt遲到時間")};
            break;
    }
    if (檢查日期(日期) != 0) return {d.日期錯誤, true, d.日期框};
    // This tests only whether the pay date can be stored; the converted text is put into the slip
    // by 儲存.
    if (!出勤計算::發薪月份存值(欄(s, "發薪月份")))
        return {QStringLiteral("「發薪月份」日期輸入錯誤!"), true, QStringLiteral("txt發薪月份")};
    return {};
}

std::optional<出勤單> 讀取(資料庫連線& cn, 出勤種類 種類, const QString& 單號) {
    const 出勤定義& d = 出勤(種類);
    const 資料集 r = cn.查詢(QStringLiteral("SELECT ") + d.欄位.join(QStringLiteral(", ")) +
                                 QStringLiteral(" FROM ") + d.資料表 + QStringLiteral(" WHERE ") + d.單號欄 +
                                 QStringLiteral(" = ?"),
                             {單號.trimmed()});
    if (r.空的()) return std::nullopt;
    出勤單 s;
    // Values are trimmed on reading, so blanks around a stored text do not count as a change when
    // images are compared.
    for (const QString& c : d.欄位) s[c] = r.文字(c).trimmed();
    return s;
}

// QMap runs in key order, so equal slips give equal text however they were filled. The two control
// characters keep name from value and column from column; without them, text moved between
// neighbours could look the same.
QString 影像(const 出勤單& s) {
    QStringList l;
    for (auto it = s.cbegin(); it != s.cend(); ++it) l << it.key() + QChar(0x1f) + it.value();
    return l.join(QChar(0x1e));
}

// Prepares the slip and checks it without the database first, then does everything that depends on
// stored rows in one transaction. The result carries a success, a refusal with its box, or a
// question to answer before saving again.
出勤儲存結果 儲存(const QString& 連線字串, 出勤種類 種類, 出勤儲存要求 q) {
    const 出勤定義& d = 出勤(種類);
    const bool 新增 = q.種類 == 單據儲存種類::新增;
    const bool 複製 = q.種類 == 單據儲存種類::複製;
    出勤單 s = q.資料;
    整理(種類, s);
    // 整理 has already run on the source slip's date, so the new date is padded here separately. The
    // pay date follows the new date, and the emptied number makes the transaction draw a fresh
    // one.
    if (複製) {
        QString 日 = q.複製日期.trimmed();
        補零日期字串(日);
        s[d.日期欄] = 日;
        s[QStringLiteral("發薪月份")] = 出勤計算::計算發薪月份(日, q.設定.方式, q.設定.日期);
        s[d.單號欄].clear();
    }
    // A pay date that cannot be converted stays as typed, so that 檢查 below refuses it.
    if (const auto 存值 = 出勤計算::發薪月份存值(欄(s, "發薪月份"))) s[QStringLiteral("發薪月份")] = *存值;
    // The older name "特休" is written as "特休假" from here on, whichever one came in.
    if (種類 == 出勤種類::請假) s[QStringLiteral("請假類別")] = 出勤計算::儲存類別(欄(s, "請假類別"));
    // New and copied overtime gets these two categories whatever the caller passed; a change keeps
    // those in its data.
    if (種類 == 出勤種類::加班 && q.種類 != 單據儲存種類::修改) {
        s[QStringLiteral("類別")] = QStringLiteral("加班費1");
        s[QStringLiteral("類別2")] = QStringLiteral("加班費2");
    }
    const QString 日期 = s.value(d.日期欄);
    const QString 員工 = s.value(QStringLiteral("員工代號"));
    const QString 標題 = 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
    const QString 原單號 = q.目前單號.trimmed();

    出勤儲存結果 結果;
    // The form's checks hold for any caller: nothing blank, no hours, no
    // time or date that is none.
    出勤儲存要求 整理後 = q;
    整理後.資料 = s;
    if (const 檢查結果 c = 檢查(種類, 整理後); !c.通過()) {
        結果.訊息 = c.訊息;
        結果.標題 = QStringLiteral("錯誤");
        結果.焦點 = c.焦點;
        return 結果;
    }
    try {
    // The cast assigns just the base part of the result, so the 單號 set inside the lambda survives
    // the assignment.
    static_cast<單據交易::結果&>(結果) = 單據交易::執行(連線字串, {d.單號重複, 標題}, [&](資料庫連線& cn) {
        std::optional<出勤單> 原;
        // The stored slip is held in 原 for the rest of the transaction. Below, an empty 原 means
        // that a row is inserted.
        if (q.種類 == 單據儲存種類::修改) 原 = 現存(cn, 種類, 原單號, q.顯示影像, 標題);
        // The employee is in the file. Codes are compared trimmed: an older
        // file's "A1 " is the employee A1, and its slips are his.
        const QString 同員工 = 單據編號::同碼條件(QStringLiteral("員工代號"));
        // The condition and its parameters come from a matching pair of functions and must be used
        // together.
        if (cn.查詢(QStringLiteral("SELECT 1 FROM 員工資料 WHERE ") + 同員工, 單據編號::同碼參數(員工)).空的())
            throw 單據失敗(d.員工日期空白, QStringLiteral("錯誤"));

        // One slip per employee and date (and type, on leave).
        QString 條件 = QStringLiteral(" WHERE ") + 同員工 + QStringLiteral(" AND ") + d.日期欄 + QStringLiteral(" = ?");
        // Parameters follow the placeholders of 條件: employee, date and, on a change, the slip's
        // own number.
        QVariantList 參數 = 單據編號::同碼參數(員工);
        參數 << 日期;
        if (原) {
            // The slip being changed is left out; otherwise it would be its own duplicate or count
            // twice in the day's hours.
            條件 += QStringLiteral(" AND ") + d.單號欄 + QStringLiteral(" <> ?");
            參數 << 原單號;
        }
        if (種類 == 出勤種類::請假) {
            const QString 類別 = 欄(s, "請假類別");
            QVariantList 重複參數 = 參數;
            QString 類別條件 = QStringLiteral(" AND 請假類別 = ?");
            重複參數 << 類別;
            // Both stored names are one type, so a "特休" row blocks a new "特休假" on the same date.
            // The names stand in the SQL as constants, so the type's parameter is dropped to keep
            // the count of placeholders right.
            if (出勤計算::特休類別(類別)) {
                類別條件 = QStringLiteral(" AND 請假類別 IN ('特休假', '特休')");
                重複參數.removeLast();
            }
            if (cn.單值(QStringLiteral("SELECT count(*) FROM 請假資料") + 條件 + 類別條件, 重複參數).toInt() > 0)
                throw 單據失敗(重複訊息, QStringLiteral("錯誤"));
            // The employee's other leave of that date and this one: one day at most.
            const 資料集 其他 = cn.查詢(QStringLiteral("SELECT 請假工時1, 請假工時2 FROM 請假資料") + 條件, 參數);
            // The limit applies only when the date already holds another leave; a single slip may
            // span several days.
            if (!其他.空的()) {
                double 時 = 出勤計算::請假時數(欄(s, "請假工時1"), 欄(s, "請假工時2"));
                for (const auto& 列 : 其他.全部列())
                    時 += 出勤計算::請假時數(列[0].toString(), 列[1].toString());
                // With 4 hours stored, another 4 gives 8 and passes, while 4.5 gives 8.5 and is
                // refused. A full day counts as 8 hours, so nothing fits beside it.
                if (四捨五入(時, 4) > 8) throw 單據失敗(超過八小時訊息, QStringLiteral("錯誤"));
            }
            // Asked for new and copied slips, not for changes. After a Yes the save runs through
            // from the start, and 記帳 finds no row to book on.
            if (!原 && 出勤計算::特休類別(欄(s, "請假類別")) && !q.缺特休已確認 &&
                !有特休列(cn, 員工, 日期.left(3)))
                throw 待確認{QStringLiteral("「") + 欄(s, "員工姓名") + QStringLiteral("」在「") +
                             QString::number(日期.left(3).toInt()) +
                             QStringLiteral("」年度尚未建立特休天數,是否儲存?")};
        } else if (cn.單值(QStringLiteral("SELECT count(*) FROM ") + d.資料表 + 條件, 參數).toInt() > 0) {
            throw 單據失敗(重複訊息, QStringLiteral("錯誤"));
        }

        QString 單號 = s.value(d.單號欄);
        // Drawn inside the transaction, so that no other save can take the same number between
        // drawing and writing. A change does not get here without a number, as 檢查 has refused it.
        if (單號.isEmpty() && !原)
            單號 = 單據編號::下一單號(cn, {d.資料表, d.單號欄, d.用完訊息, 3}, 日期, true);
        // A number another slip holds, also with blanks around it (the key
        // tells only the same text).
        if (代號修剪::已用(cn, d.資料表, d.單號欄, 單號, 原 ? std::optional(原單號) : std::nullopt))
            throw 資料庫錯誤(錯誤種類::重複鍵, 0, d.單號重複);
        // The final number must be in the slip before the values are collected, since they are
        // taken from it in the order of 欄位.
        s[d.單號欄] = 單號;
        QVariantList 值;
        for (const QString& c : d.欄位) 值 << s.value(c);
        if (原) {
            // Giving back the old booking in full before booking the new one covers changed days,
            // employee, year or type alike. From 2 days to 3, with 5 taken: 5 goes to 3, then to
            // 6.
            if (種類 == 出勤種類::請假) 退回(cn, *原);
            QStringList 設;
            for (const QString& c : d.欄位) 設 << c + QStringLiteral(" = ?");
            // The row is found under its old number, because SET may write a new one. It is bound
            // last, as WHERE follows all the columns.
            值 << 原單號;
            cn.執行(QStringLiteral("UPDATE ") + d.資料表 + QStringLiteral(" SET ") + 設.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE ") + d.單號欄 + QStringLiteral(" = ?"),
                    值);
        } else {
            cn.執行(QStringLiteral("INSERT INTO ") + d.資料表 + QStringLiteral(" (") + d.欄位.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + QStringList(d.欄位.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                        QStringLiteral(")"),
                    值);
        }
        if (種類 == 出勤種類::請假 && 出勤計算::特休類別(欄(s, "請假類別")))
            記帳(cn, 員工, 日期.left(3), 出勤計算::請假天數(欄(s, "請假工時1"), 欄(s, "請假工時2")));
        結果.單號 = 單號;
    });
    } catch (const 待確認& e) {
        // Anything collected so far is discarded, so the caller sees just the question and no
        // number.
        結果 = {};
        結果.需確認 = true;
        結果.確認訊息 = e.訊息;
    }
    return 結果;
}

單據交易::結果 刪除(const QString& 連線字串, 出勤種類 種類, const QString& 單號, const QString& 顯示影像) {
    const 出勤定義& d = 出勤(種類);
    const QString 標題 = QStringLiteral("刪除錯誤");
    return 單據交易::執行(連線字串, {d.單號重複, 標題}, [&](資料庫連線& cn) {
        // The row has to be read before the DELETE: 退回 needs its type, employee, date and days
        // afterwards.
        const 出勤單 原 = 現存(cn, 種類, 單號.trimmed(), 顯示影像, 標題);
        cn.執行(QStringLiteral("DELETE FROM ") + d.資料表 + QStringLiteral(" WHERE ") + d.單號欄 + QStringLiteral(" = ?"),
                {單號.trimmed()});
        if (種類 == 出勤種類::請假) 退回(cn, 原);
    });
}

QString 最新單號(資料庫連線& cn, 出勤種類 種類) {
    const 出勤定義& d = 出勤(種類);
    // Dates are stored as text padded to seven digits, so text order is date order: "0991231"
    // comes before "1000101".
    return cn.單值(QStringLiteral("SELECT ") + d.單號欄 + QStringLiteral(" FROM ") + d.資料表 +
                   QStringLiteral(" ORDER BY ") + d.日期欄 + QStringLiteral(" DESC, ") + d.單號欄 +
                   QStringLiteral(" DESC LIMIT 1"))
        .toString()
        .trimmed();
}

QString 鄰近單號(資料庫連線& cn, 出勤種類 種類, const QString& 方向, const QString& 自日期,
                 const QString& 自單號) {
    const 出勤定義& d = 出勤(種類);
    const QString 選 = QStringLiteral("SELECT ") + d.單號欄 + QStringLiteral(" FROM ") + d.資料表;
    const QString 升 = QStringLiteral(" ORDER BY ") + d.日期欄 + QStringLiteral(", ") + d.單號欄 + QStringLiteral(" LIMIT 1");
    const QString 降 = QStringLiteral(" ORDER BY ") + d.日期欄 + QStringLiteral(" DESC, ") + d.單號欄 +
                      QStringLiteral(" DESC LIMIT 1");
    QVariant v;
    if (方向 == QStringLiteral("第一筆"))
        v = cn.單值(選 + 升);
    else if (方向 == QStringLiteral("最末筆"))
        v = cn.單值(選 + 降);
    else {
        // The same date first, then the dates beyond: each read stays on
        // the (date, number) index.
        const bool 上 = 方向 == QStringLiteral("上一筆");
        // The position is the pair of date and number, so the same comparison serves the number
        // within the date and then the date itself. A direction other than the four known ones
        // acts as "下一筆".
        const QString 比 = 上 ? QStringLiteral(" < ?") : QStringLiteral(" > ?");
        const QString 序 = 上 ? 降 : 升;
        v = cn.單值(選 + QStringLiteral(" WHERE ") + d.日期欄 + QStringLiteral(" = ? AND ") + d.單號欄 + 比 + 序,
                    {自日期, 自單號});
        // No further slip on this date: going back takes the highest number of the nearest earlier
        // date, going forward the lowest of the nearest later one.
        if (v.toString().trimmed().isEmpty())
            v = cn.單值(選 + QStringLiteral(" WHERE ") + d.日期欄 + 比 + 序, {自日期});
    }
    return v.toString().trimmed();
}

std::optional<員工> 查員工(資料庫連線& cn, const QString& 鍵) {
    const QString k = 鍵.trimmed();
    const 資料集 代 = cn.查詢(QStringLiteral("SELECT 員工代號, 員工姓名 FROM 員工資料 WHERE 員工代號 = ?"), {k});
    if (!代.空的()) return 員工{代.文字(0).trimmed(), 代.文字(1).trimmed()};
    // Two rows are enough to tell a unique name from a shared one; a shared name gives no employee
    // instead of an arbitrary one.
    const 資料集 名 = cn.查詢(QStringLiteral("SELECT 員工代號, 員工姓名 FROM 員工資料 WHERE 員工姓名 = ? LIMIT 2"), {k});
    if (名.RecordCount() == 1) return 員工{名.文字(0).trimmed(), 名.文字(1).trimmed()};
    return std::nullopt;
}

// Builds the statement without running it. The parameter 欄 hides the helper function of that name
// in here.
查詢語法 查詢(出勤種類 種類, int 欄, const QString& 值, const QString& 日起, const QString& 日末,
              const QString& 類別) {
    const 出勤定義& d = 出勤(種類);
    查詢條件 w;
    const QString v = 值.trimmed();
    switch (欄) {
        case 0: w.開頭為(d.單號欄, v); break;
        case 1: w.開頭為(QStringLiteral("員工代號"), v); break;
        case 2: w.開頭為(QStringLiteral("員工姓名"), v); break;
        default: w.開頭為(QStringLiteral("發薪月份"), v); break;
    }
    // A search by pay date ignores the slip dates, as a pay date often lies in a later month than
    // the slip.
    if (欄 != 3) w.介於(d.日期欄, 日起.trimmed(), 日末.trimmed());
    // In SQL, joining with NULL gives NULL, so without ifnull a missing name would blank out the
    // code as well.
    const QString 員 = QStringLiteral("ifnull(員工代號, '') || '  ' || ifnull(員工姓名, '') AS 員工");
    QString 選, 序 = QStringLiteral(" ORDER BY ") + d.日期欄 + QStringLiteral(" DESC, ") + d.單號欄 + QStringLiteral(" DESC");
    switch (種類) {
        case 出勤種類::加班:
            if (!類別.trimmed().isEmpty() && 類別.trimmed() != QStringLiteral("全部")) w.等於(QStringLiteral("類別"), 類別.trimmed());
            選 = QStringLiteral("SELECT 加班單號, ") + 員 +
                 QStringLiteral(", 加班日期, 發薪月份 AS 發薪日期, 類別, "
                                "ifnull(開始時, '') || '：' || ifnull(開始分, '') AS 開始, "
                                "ifnull(結束時, '') || '：' || ifnull(結束分, '') AS 結束, 加班工時, "
                                "加班單號 AS H加班單號 FROM 加班查詢");
            // Rows of one slip share date and number; the category gives them a fixed order.
            序 += QStringLiteral(", 類別");
            break;
        case 出勤種類::請假:
            選 = QStringLiteral("SELECT 請假單號, ") + 員 +
                 QStringLiteral(", 請假日期, 發薪月份 AS 發薪日期, 請假類別, 請假原因, 請假單號 AS H請假單號 FROM 請假資料");
            break;
        case 出勤種類::遲到:
            選 = QStringLiteral("SELECT 遲到單號, ") + 員 +
                 QStringLiteral(", 遲到日期, 發薪月份 AS 發薪日期, 遲到時間, 備註, 遲到單號 AS H遲到單號 FROM 遲到資料");
            break;
    }
    return {選 + w.子句() + 序, w.參數()};
}

}  // namespace 出勤單據
