/*
 * Holds a pay slip as texts keyed by column name and reworks the dependent amounts when one of
 * them changes, beside the checks and conversions the form and the save share. A change enters
 * through 設定, which stores the text and hands the column to 反應; that may write further columns
 * through 設定 again, so a quantity leads to an amount and the amount to the totals. Totals are only
 * marked as due and are worked out when next read. The rates in 率 are plain fields whose change
 * sets nothing off, so an employee is applied before the attendance that is priced with them.
 */
#include "payroll/payslip/發薪計算.h"

#include <QDate>
#include <QSet>
#include <cmath>

#include "core/通用工具.h"
#include "payroll/attendance/出勤計算.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/formats/輸出格式.h"

namespace 發薪計算 {

namespace {

QStringList 建立欄位() {
    QStringList c{"薪資單號",  "薪資月份",  "員工代號",  "日月薪",   "應到天數",  "實到天數",
                  "工作時數",  "本薪",      "全勤獎金",  "職務加給", "加班費1時", "加班費1單",
                  "加班費1元", "加班費2時", "加班費2單", "加班費2元"};
    for (int i = 1; i <= 8; ++i)
        c << QStringLiteral("加項%1").arg(i) << QStringLiteral("加項%1元").arg(i);
    c << "其他加項"
      << "所得稅"
      << "勞保費"
      << "健保費"
      << "事假1"
      << "事假2"
      << "事假單位"
      << "病假1"
      << "病假2"
      << "病假單位"
      << "遲到扣款1"
      << "遲到扣款2"
      << "遲到扣款3"
      << "曠職1"
      << "曠職2"
      << "曠職單位"
      << "特休"
      << "特休單位";
    for (int i = 1; i <= 4; ++i)
        c << QStringLiteral("減項%1").arg(i) << QStringLiteral("減項%1元").arg(i);
    c << "借支"
      << "其他減項"
      << "加項合計"
      << "減項合計"
      << "實發金額"
      << "備註"
      << "備註2"
      << "備註3";
    return c;
}

// The leave kinds read, their quantity, deduction and unit columns.
struct 假別 {
    QString 數量, 扣款, 單位;
};
// The order is that of the arrays 請假日 and 請假時 in 出勤合計, which 套用請假 walks with the same index. 特休
// has no deduction column.
const std::array<假別, 4>& 四假() {
    static const std::array<假別, 4> k{
        {{QStringLiteral("事假1"), QStringLiteral("事假2"), QStringLiteral("事假單位")},
         {QStringLiteral("病假1"), QStringLiteral("病假2"), QStringLiteral("病假單位")},
         {QStringLiteral("曠職1"), QStringLiteral("曠職2"), QStringLiteral("曠職單位")},
         {QStringLiteral("特休"), QString(), QStringLiteral("特休單位")}}};
    return k;
}
// The quantities that cost a deduction and the bonus, with their rates.
struct 扣款項 {
    QString 數量, 扣款;
    double 費率::*率;
};
// A position here is the 序 that 反應於 stores for a deduction. The rate is a pointer to a member, so
// it is read from the slip's 率 at the time of the change, not fixed when the table is built.
const std::array<扣款項, 4>& 扣款清單() {
    static const std::array<扣款項, 4> k{
        {{QStringLiteral("事假1"), QStringLiteral("事假2"), &費率::事假},
         {QStringLiteral("病假1"), QStringLiteral("病假2"), &費率::病假},
         {QStringLiteral("遲到扣款1"), QStringLiteral("遲到扣款2"), &費率::遲到扣款},
         {QStringLiteral("曠職1"), QStringLiteral("曠職2"), &費率::曠職}}};
    return k;
}
// The numbered columns: the captions 加項1..8 and 減項1..4 and their amounts.
QStringList 編號欄(const char* 格式, int 個數) {
    QStringList r;
    for (int i = 1; i <= 個數; ++i) r << QString::fromUtf8(格式).arg(i);
    return r;
}
const QStringList& 加項金額欄() {
    static const QStringList c = 編號欄("加項%1元", 8);
    return c;
}
const QStringList& 減項金額欄() {
    static const QStringList c = 編號欄("減項%1元", 4);
    return c;
}

// What a change of a column sets off (薪資單::反應), looked up once.
enum class 反應種類 { 無, 實到天數, 工作時數, 日月薪, 加班, 扣款, 合計 };
struct 欄反應 {
    反應種類 種類 = 反應種類::無;
    int 序 = 0;  // which overtime (0, 1) or deduction (扣款清單)
};

double 取數(const QString& s) { return 資料庫::val(s); }

// The date a pay date stands for: its own day, a month its 5th.
QDate 參考日期(const QString& t) {
    if (t.size() == 7) return 民國日期轉日期(t);
    if (t.size() == 5) {
        const QDate d = 民國日期轉日期(t + QStringLiteral("01"));
        return d.isValid() ? d.addDays(4) : QDate();
    }
    return {};
}

}  // namespace

const QStringList& 欄位() {
    // The names lie in one text kept for the program's life: a copy of a
    // name (the key of every row) counts no references.
    static const QString 全文 = 建立欄位().join(QString());
    // fromRawData copies nothing: each name points into 全文, which is static and made first, so it
    // outlives this list. Both calls of 建立欄位 must give the same names in the same order, since the
    // offsets come from the lengths alone: the first name has 4 characters, so the second starts
    // at 4.
    static const QStringList c = [] {
        QStringList r;
        qsizetype 起 = 0;
        for (const QString& n : 建立欄位()) {
            r << QString::fromRawData(全文.constData() + 起, n.size());
            起 += n.size();
        }
        return r;
    }();
    return c;
}

bool 文字欄位(const QString& 欄) {
    static const QSet<QString> 文字{"薪資單號",  "薪資月份", "員工代號", "日月薪",    "加班費1單",
                                    "加班費2單", "事假單位", "病假單位", "遲到扣款3", "曠職單位",
                                    "特休單位",  "備註",     "備註2",    "備註3"};
    if (文字.contains(欄)) return true;
    // The captions 加項1..8 and 減項1..4 (their amounts end in 元).
    return (欄.startsWith(QStringLiteral("加項")) || 欄.startsWith(QStringLiteral("減項"))) &&
           欄.size() == 3;
}

// Overtime enters by its amounts (加班費1元, 加班費2元), not its quantities. 反應於 also reads this list, so
// a column added here both counts in the total and asks for it when it changes.
const QStringList& 加項欄位() {
    static const QStringList c = [] {
        QStringList r{"本薪", "全勤獎金", "職務加給", "加班費1元", "加班費2元"};
        r << 加項金額欄() << "其他加項";
        return r;
    }();
    return c;
}

// For leave, lateness and absence these are the amounts that the reaction 扣款 writes from the
// quantities beside them.
const QStringList& 減項欄位() {
    static const QStringList c = [] {
        QStringList r{"所得稅", "勞保費", "健保費", "事假2", "病假2", "遲到扣款2", "曠職2"};
        r << 減項金額欄() << "借支"
          << "其他減項";
        return r;
    }();
    return c;
}

namespace {
// The additions and the deductions, each summed and rounded to a whole
// number: whole numbers, which their plain texts read back exactly.
std::pair<double, double> 加減合計(const QHash<QString, QString>& 值) {
    // The sum is rounded, not each item: 100.4 and 0.3 give 101, where rounding first would give
    // 100. A column the slip does not hold counts as 0.
    double 加 = 0, 減 = 0;
    for (const QString& c : 加項欄位()) 加 += 取數(值.value(c));
    for (const QString& c : 減項欄位()) 減 += 取數(值.value(c));
    return {四捨五入(加, 0), 四捨五入(減, 0)};
}

// A text of at most 15 digits without a leading zero (or "0"), a minus
// before a non-zero one allowed: read and written plainly it is itself.
bool 純整數文字(const QString& t) {
    const qsizetype n = t.size();
    qsizetype i = n > 0 && t[0] == QLatin1Char('-') ? 1 : 0;
    // Fifteen digits stay below the range in which a double can no longer hold every whole number.
    // A lone minus leaves no digits and fails here.
    if (n - i < 1 || n - i > 15) return false;
    // "0" passes, while "007" and "-0" do not, as they would be written back differently.
    if (t[i] == QLatin1Char('0')) return n == 1;
    for (; i < n; ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return false;
    return true;
}
}  // namespace

三項合計 計算三項合計(const QHash<QString, QString>& 值) {
    const auto [加, 減] = 加減合計(值);
    return {數字(加), 數字(減), 數字(加 - 減)};
}

QString 合計不符訊息(const QHash<QString, QString>& 值) {
    const auto [加, 減] = 加減合計(值);
    // Compares to four decimals, so a tiny difference from floating point does not count as a
    // mismatch. A missing total reads as 0.
    auto 同 = [&](const QString& 欄, double 應) {
        return 四捨五入(取數(值.value(欄)) - 應, 4) == 0;
    };
    if (同(QStringLiteral("加項合計"), 加) && 同(QStringLiteral("減項合計"), 減) &&
        同(QStringLiteral("實發金額"), 加 - 減))
        return {};
    return QStringLiteral("「加項合計」、「減項合計」、「實發金額」必須等於各項金額的合計!");
}

// A plain whole number is handed back as it is, sparing the conversion to a double and back;
// anything else, such as blanks, decimals or leading zeros, is read and rewritten.
QString 數字(const QString& 文字) { return 純整數文字(文字) ? 文字 : 純數字文字(取數(文字)); }
QString 數字(double 值) { return 純數字文字(值); }
QString 整數(double 值) { return 純數字文字(四捨五入(值, 0)); }

bool 發薪日期有效(const QString& t) {
    if (t.size() == 7) return 檢查日期(t) == 0;
    if (t.size() == 5) return 檢查日期(t + QStringLiteral("01")) == 0;
    return false;
}

命名檢查 發薪日期輸入檢查(const QString& t) {
    return {.失敗 = (t.size() == 7 || t.size() == 5) && !發薪日期有效(t),
            .訊息 = QStringLiteral("「薪資日期」日期輸入錯誤!"),
            .嚴重 = false,
            .焦點 = QStringLiteral("txt薪資月份"),
            .全選 = true};
}

bool 薪資月份可存(const QString& t) {
    return 檢查日期(t.size() == 7 ? t : t + QStringLiteral("01")) == 0;
}

QString 薪資月份錯誤訊息() { return QStringLiteral("「薪資月份」日期輸入錯誤!"); }

QVector<命名檢查> 儲存檢查(const QString& 薪資月份, const QString& 員工代號,
                           const QString& 員工姓名) {
    const bool 空白 = 薪資月份.trimmed().isEmpty() || 員工姓名.trimmed().isEmpty() ||
                      員工代號.trimmed().isEmpty();
    return {
        {.失敗 = 空白, .訊息 = QStringLiteral("「薪資月份」、「員工」欄位不可為空白!")},
        // Seven characters a date, any other length a date once "01"
        // follows (a month yyyMM, or yyMM).
        {.失敗 = !薪資月份可存(薪資月份),
         .訊息 = 薪資月份錯誤訊息(),
         .嚴重 = false,
         .焦點 = QStringLiteral("txt薪資月份")}};
}

QString 列印日期錯誤(const QString& 日期) {
    if (日期.size() == 7)
        return 檢查日期(日期) == 0 ? QString() : QStringLiteral("「發薪月份」日期輸入錯誤!");
    return 檢查日期(日期 + QStringLiteral("01")) == 0 ? QString()
                                                      : QStringLiteral("「薪資月份」日期輸入錯誤!");
}

QVector<命名檢查> 列印檢查(const QStringList& 日期) {
    QVector<命名檢查> r;
    // Each box gets an entry, passed or failed, so the index in the focus name stays that of the
    // box.
    for (int i = 0; i < 日期.size(); ++i) {
        const QString 錯誤 = 列印日期錯誤(日期[i]);
        r.append({.失敗 = !錯誤.isEmpty(),
                  .訊息 = 錯誤,
                  .嚴重 = false,
                  .焦點 = QStringLiteral("txt薪資月份列印(%1)").arg(i)});
    }
    return r;
}

int 應到天數(const QString& 發薪方式, const QString& 薪資月份) {
    if (!發薪日期有效(薪資月份)) return 0;
    const QDate d = 參考日期(薪資月份);
    if (!d.isValid()) return 0;
    // With rule "1", the pay month 11303 counts as 5 March 2024; 30 days earlier is 4 February, so
    // 29 days are due, against 31 without the rule. Counting from the 1st would reach 31 January
    // and skip February, which is why a month stands for its 5th.
    return 發薪方式 == QStringLiteral("1") ? d.addDays(-30).daysInMonth() : d.daysInMonth();
}

// The remembered date is not checked here. If it is no valid date, 應到天數 gives 0 and 設定發薪日期 then
// leaves the day boxes alone.
QString 新單發薪日期(const QString& 上次, const QString& 發薪方式, const QString& 發薪日期) {
    if (!上次.trimmed().isEmpty()) return 上次.trimmed();
    return 出勤計算::本期發薪日(發薪方式, 發薪日期);
}

std::optional<員工預設> 挑選員工(const QVector<QVariant>& 列) {
    if (列.isEmpty() || 列.value(0).toString().trimmed().isEmpty()) return std::nullopt;
    員工預設 e;
    // A short row is filled up with empty texts, so the result has 35 entries and 套用員工 can go by
    // position.
    for (int i = 0; i < 35; ++i) e << 列.value(i).toString().trimmed();
    return e;
}

std::optional<std::pair<QString, QString>> 代號姓名(const std::optional<員工預設>& 員工) {
    if (!員工) return std::nullopt;
    return std::pair{員工->value(0).trimmed(), 員工->value(1).trimmed()};
}

QString 員工清單項目(const QString& 代號, const QString& 姓名) {
    return 代號.leftJustified(12, QLatin1Char(' ')) + 姓名;
}

// Undoes 員工清單項目 for codes of up to 10 characters: "A01" is padded to 12, and the first 10
// characters trimmed give "A01" again. A longer code would come back cut.
QString 員工清單代號(const QString& 文字) { return 文字.left(10).trimmed(); }

int 預設紙張(const QString& 設定) {
    return 設定 == QStringLiteral("1") ? 1 : 設定 == QStringLiteral("2") ? 2 : 0;
}

QString 薪資表版面(int 紙張) {
    // The order is that of the paper numbers 預設紙張 gives; a number other than 1 or 2 falls back to
    // the first, which keeps the index inside the array.
    static const char* const 版面[] = {"rpt員工薪資表_xp", "rpt員工薪資表_半張", "rpt員工薪資表"};
    return QString::fromUtf8(版面[紙張 == 1 || 紙張 == 2 ? 紙張 : 0]);
}

// The three words pass unchanged, so converting a value twice does no harm. A blank becomes 月薪.
QString 日月薪(const QString& 存入值) {
    const QString t = 存入值.trimmed();
    if (t == QStringLiteral("月薪") || t == QStringLiteral("日薪") || t == QStringLiteral("時薪"))
        return t;
    return t == QStringLiteral("2") ? QStringLiteral("日薪") : QStringLiteral("月薪");
}

// A day counts as 8 hours: 1 day and 3 hours make 1 + 0.375 = 1.375 days.
double 請假天數(double 日, double 時) { return 四捨五入(日, 3) + 四捨五入(時 / 8.0, 3); }

namespace {
bool 合計欄(const QString& 欄) {
    static const QString 加 = QStringLiteral("加項合計"), 減 = QStringLiteral("減項合計"),
                         實 = QStringLiteral("實發金額");
    return 欄 == 加 || 欄 == 減 || 欄 == 實;
}
}  // namespace

void 薪資單::設定(const QString& 欄, const QString& 文字) {
    // A total set over one asked for: the asked one first, as it stood.
    if (合計待算_ && 合計欄(欄)) 算合計();
    // Looked up after any pending totals are worked out, as their inserts could make an earlier
    // iterator invalid.
    const auto 處 = 值_.find(欄);
    if (處 != 值_.end()) {
        // An unchanged text ends here without a reaction, so a caller that needs the amounts
        // reworked at new rates must first write another value. A column not yet held counts as
        // changed even when the text is empty.
        if (*處 == 文字) return;
        *處 = 文字;
    } else {
        值_.insert(欄, 文字);
    }
    // A total written directly clears this too. It sets off no reaction, so it stands until
    // another change asks for the totals, which then replace it.
    合計已算_ = false;
    if (!載入中) 反應(欄);
}

namespace {
// Columns not entered, such as remarks, captions, unit words, 特休, 應到天數 and the totals themselves,
// get the default entry and set nothing off. A changed unit word therefore does not reprice its
// quantity.
欄反應 反應於(const QString& 欄) {
    static const QHash<QString, 欄反應> 表 = [] {
        QHash<QString, 欄反應> t;
        // In the order the reactions are tried: the first kind of a column holds.
        auto 加 = [&](const QString& c, 反應種類 k, int 序 = 0) {
            if (!t.contains(c)) t.insert(c, {k, 序});
        };
        加(QStringLiteral("實到天數"), 反應種類::實到天數);
        加(QStringLiteral("工作時數"), 反應種類::工作時數);
        加(QStringLiteral("日月薪"), 反應種類::日月薪);
        加(QStringLiteral("加班費1時"), 反應種類::加班, 0);
        加(QStringLiteral("加班費2時"), 反應種類::加班, 1);
        for (int i = 0; i < int(扣款清單().size()); ++i) 加(扣款清單()[i].數量, 反應種類::扣款, i);
        for (const QString& c : 加項欄位()) 加(c, 反應種類::合計);
        for (const QString& c : 減項欄位()) 加(c, 反應種類::合計);
        return t;
    }();
    return 表.value(欄);
}
}  // namespace

void 薪資單::反應(const QString& 欄) {
    const 欄反應 r = 反應於(欄);
    switch (r.種類) {
        case 反應種類::無:
            return;
        case 反應種類::實到天數:
            // The totals are not asked for here: if 本薪 really changes, its own reaction asks for
            // them.
            if (值(QStringLiteral("日月薪")).trimmed() == QStringLiteral("日薪")) 計算本薪();
            return;
        case 反應種類::工作時數:
            if (值(QStringLiteral("日月薪")).trimmed() == QStringLiteral("時薪")) 計算本薪();
            計算合計();
            return;
        case 反應種類::日月薪:
            // Hours mean nothing for a monthly or daily pay and are emptied. The new pay kind is
            // already stored, so the reaction to this does not work out an hourly pay.
            if (值(QStringLiteral("日月薪")).trimmed() != QStringLiteral("時薪"))
                設定(QStringLiteral("工作時數"), QString());
            計算本薪();
            計算合計();
            return;
        // The quantity is multiplied as it stands, whatever its unit word, so it must already be
        // in the unit of the rate: 2.5 at a rate of 150 gives 375.
        case 反應種類::加班: {
            const bool 一 = r.序 == 0;
            設定(一 ? QStringLiteral("加班費1元") : QStringLiteral("加班費2元"),
                 整數(取數(值(欄)) * (一 ? 率.加班費1 : 率.加班費2)));
            計算合計();
            return;
        }
        case 反應種類::扣款: {
            const 扣款項& k = 扣款清單()[r.序];
            設定(k.扣款, 整數(取數(值(欄)) * (率.*k.率)));
            // One non-zero quantity among the four of 扣款清單 costs the whole bonus, and all back at
            // zero restores it from the rate. 特休 is not in that list and costs nothing. A bonus
            // typed by hand is overwritten by the next change of such a quantity.
            bool 全勤 = true;
            for (const 扣款項& q : 扣款清單())
                if (取數(值(q.數量)) != 0) 全勤 = false;
            設定(QStringLiteral("全勤獎金"), 全勤 ? 數字(率.全勤獎金) : QStringLiteral("0"));
            計算合計();
            return;
        }
        case 反應種類::合計:
            計算合計();
            return;
    }
}

// A pay kind other than 時薪 and 日薪, a blank included, is paid monthly. Hourly and daily pay are
// rounded to whole numbers, while the monthly rate keeps its decimals.
void 薪資單::計算本薪() {
    const QString 種類 = 值(QStringLiteral("日月薪")).trimmed();
    if (種類 == QStringLiteral("時薪"))
        設定(QStringLiteral("本薪"), 整數(取數(值(QStringLiteral("工作時數"))) * 率.時薪));
    else if (種類 == QStringLiteral("日薪"))
        設定(QStringLiteral("本薪"), 整數(取數(值(QStringLiteral("實到天數"))) * 率.日薪));
    else
        設定(QStringLiteral("本薪"), 數字(率.月薪));
}

QString 薪資單::值(const QString& 欄) const {
    if (合計待算_ && 合計欄(欄)) 算合計();
    return 值_.value(欄);
}

// The reference is to the slip's own table. After a later change its totals may be out of date
// until this or 值 of a total is called again.
const QHash<QString, QString>& 薪資單::全部() const {
    if (合計待算_) 算合計();
    return 值_;
}

// Only marks the totals as due, so a fill that sets dozens of columns does not sum them each time.
void 薪資單::計算合計() { 合計待算_ = true; }

void 薪資單::算合計() const {
    合計待算_ = false;
    // The totals follow from the other values only: none changed since they
    // were last worked out, they stand.
    if (合計已算_) return;
    // Reads and writes 值_ directly: going through 設定 would clear 合計已算_ again and run the
    // reactions.
    const 三項合計 t = 計算三項合計(值_);
    值_.insert(QStringLiteral("加項合計"), t.加項合計);
    值_.insert(QStringLiteral("減項合計"), t.減項合計);
    值_.insert(QStringLiteral("實發金額"), t.實發金額);
    合計已算_ = true;
}

void 薪資單::清除() {
    值_.clear();
    合計已算_ = 合計待算_ = false;
    員工姓名.clear();
    率 = {};
}

// Writes past 設定, so no reaction runs and the stored amounts stay even where the current rates
// would give others. Every column gets an entry, empty if the row lacks it. 員工姓名 is left for the
// caller to set.
void 薪資單::載入(const QHash<QString, QString>& 列, const 費率& 費率值) {
    const bool 之前 = 載入中;
    載入中 = true;
    值_.clear();
    // With nothing pending, the saved totals are read back as stored until a change asks for new
    // ones.
    合計已算_ = 合計待算_ = false;
    for (const QString& c : 欄位()) 值_.insert(c, 列.value(c).trimmed());
    值_.insert(QStringLiteral("日月薪"), 日月薪(列.value(QStringLiteral("日月薪"))));
    率 = 費率值;
    載入中 = 之前;
}

void 薪資單::套用員工(const 員工預設& 預設, const 加減項名稱& 名稱) {
    // A position past the end of the list reads as empty, and so as 0 where a number is wanted.
    auto 欄 = [&](int i) { return i < 預設.size() ? 預設[i].trimmed() : QString(); };
    auto 數 = [&](int i) { return 取數(欄(i)); };
    設定(QStringLiteral("員工代號"), 欄(0));
    員工姓名 = 欄(1);
    設定(QStringLiteral("薪資單號"),
         值(QStringLiteral("薪資月份")) + 值(QStringLiteral("員工代號")));
    // The pay kind first, while the rates are still the previous employee's:
    // the base pay is set again below with the new ones.
    設定(QStringLiteral("日月薪"), 欄(2).isEmpty() ? QStringLiteral("月薪") : 欄(2));
    // From here the rates are replaced without any reaction. Overtime and deduction amounts
    // already on the slip keep their old prices until 套用加班遲到 and 套用請假 write the quantities anew.
    率.月薪 = 數(3);
    率.日薪 = 數(4);
    率.時薪 = 數(5);
    率.全勤獎金 = 數(6);
    率.加班費1 = 數(8);
    設定(QStringLiteral("加班費1單"), 欄(9));
    率.加班費2 = 數(10);
    設定(QStringLiteral("加班費2單"), 欄(11));
    // The additions lie in two stretches of the defaults: items 1 to 4 at positions 12 to 15,
    // items 5 to 8 at 31 to 34. For i = 5 the position is 31 + 5 - 4 = 32.
    for (int i = 0; i < 8; ++i)
        if (!名稱.加項.value(i).trimmed().isEmpty())
            設定(加項金額欄()[i], 數字(欄(i < 4 ? 12 + i : 31 + i - 4)));
    率.事假 = 數(19);
    設定(QStringLiteral("事假單位"), 欄(20));
    率.病假 = 數(21);
    設定(QStringLiteral("病假單位"), 欄(22));
    率.遲到扣款 = 數(23);
    設定(QStringLiteral("遲到扣款3"), 欄(24));
    率.曠職 = 數(25);
    設定(QStringLiteral("曠職單位"), 欄(26));
    for (int i = 0; i < 4; ++i)
        if (!名稱.減項.value(i).trimmed().isEmpty()) 設定(減項金額欄()[i], 數字(欄(27 + i)));
    // Puts the full bonus on the slip whatever quantities it holds; a non-zero quantity written
    // afterwards takes it away again.
    設定(QStringLiteral("全勤獎金"), 數字(率.全勤獎金));
    設定(QStringLiteral("職務加給"), 數字(欄(7)));
    設定(QStringLiteral("勞保費"), 數字(欄(16)));
    設定(QStringLiteral("健保費"), 數字(欄(17)));
    設定(QStringLiteral("所得稅"), 數字(欄(18)));
    計算本薪();
}

void 薪資單::套用加班遲到(const 出勤合計& 合計) {
    // The zeros come first so that the real quantities below count as changes even when they equal
    // the old ones, and are priced at the present rates.
    設定(QStringLiteral("加班費1時"), QStringLiteral("0"));
    設定(QStringLiteral("加班費2時"), QStringLiteral("0"));
    設定(QStringLiteral("遲到扣款1"), QStringLiteral("0"));
    auto 加班 = [&](const QString& 欄, const QString& 單位, double 分) {
        // The unit words must be on the slip by now. In 分, 100 minutes stay 100; with another unit
        // they become 1.67 hours.
        const bool 以分 = 值(單位).trimmed() == QStringLiteral("分");
        設定(欄, 以分 ? 整數(分) : 數字(四捨五入(分 / 60.0, 2)));
    };
    加班(QStringLiteral("加班費1時"), QStringLiteral("加班費1單"), 合計.加班1分);
    加班(QStringLiteral("加班費2時"), QStringLiteral("加班費2單"), 合計.加班2分);
    // Lateness counts either records or minutes: 3 records of 25 minutes in all give 3 under 次,
    // else 25.
    設定(QStringLiteral("遲到扣款1"),
         值(QStringLiteral("遲到扣款3")).trimmed() == QStringLiteral("次")
             ? 數字(double(合計.遲到筆數))
             : 整數(合計.遲到分));
}

void 薪資單::套用請假(const 出勤合計& 合計) {
    double 總日 = 0;
    // Zeroed first for the same reason as the overtime, and so that a kind with an unknown unit
    // word is left at 0.
    for (const 假別& k : 四假()) 設定(k.數量, QStringLiteral("0"));
    for (int i = 0; i < 4; ++i) {
        const 假別& k = 四假()[i];
        const double D = 請假天數(合計.請假日[i], 合計.請假時[i]);
        // Added before the unit is looked at, so the days worked fall by this leave even if its
        // quantity is not written.
        總日 += D;
        QString 單位 = 值(k.單位).trimmed();
        if (單位.isEmpty()) {
            單位 = QStringLiteral("天");
            設定(k.單位, 單位);
        }
        // Turns the days back into whole hours: 1.375 days are 11.
        if (單位 == QStringLiteral("時"))
            設定(k.數量, 整數(D * 8));
        else if (單位 == QStringLiteral("天"))
            設定(k.數量, 數字(D));
    }
    // With 30 days due and 1.375 days of leave, 28.625 remain. Under 日薪 this change also reworks
    // the base pay.
    設定(QStringLiteral("實到天數"),
         數字(四捨五入(取數(值(QStringLiteral("應到天數"))) - 總日, 3)));
}

void 薪資單::設定發薪日期(const QString& 薪資月份, int 應到) {
    設定(QStringLiteral("薪資月份"), 薪資月份);
    // While a slip is loading its stored number is kept; otherwise the number follows the date, as
    // the save demands that it be the pay date and the code joined.
    if (!載入中) 設定(QStringLiteral("薪資單號"), 薪資月份 + 值(QStringLiteral("員工代號")));
    // Resets the days worked to the full days due, so leave has to be applied after the date, not
    // before.
    if (應到 > 0) {
        設定(QStringLiteral("應到天數"), QString::number(應到));
        設定(QStringLiteral("實到天數"), QString::number(應到));
    }
}

// Writes its defaults over what the slip holds and empties nothing else; that is left to 清除.
void 薪資單::新單(const QString& 上次薪資月份, const QString& 發薪方式, const QString& 發薪日期) {
    const QString 日期 = 新單發薪日期(上次薪資月份, 發薪方式, 發薪日期);
    設定(QStringLiteral("日月薪"), QStringLiteral("月薪"));
    設定(QStringLiteral("特休單位"), QStringLiteral("時"));
    設定發薪日期(日期, 應到天數(發薪方式, 日期));
}

void 薪資單::輸入(const QString& 欄, const QString& 文字) {
    // Without a name 有員工 is false until the code has been looked up again. The slip number does
    // not follow a typed code here; 套用員工 or a new pay date sets it.
    if (欄 == QStringLiteral("員工代號")) 員工姓名.clear();
    if (欄 == QStringLiteral("薪資月份"))
        設定發薪日期(文字, 0);
    else
        設定(欄, 文字);
}

bool 薪資單::輸入發薪日期(const QString& 薪資月份, const QString& 發薪方式) {
    if (薪資月份.size() != 7 && 薪資月份.size() != 5) {
        設定(QStringLiteral("實到天數"), 值(QStringLiteral("應到天數")));
        return false;
    }
    if (!發薪日期有效(薪資月份)) return false;
    設定發薪日期(薪資月份, 應到天數(發薪方式, 薪資月份));
    return true;
}

bool 薪資單::有員工() const {
    return !員工姓名.isEmpty() && !值(QStringLiteral("員工代號")).trimmed().isEmpty();
}

}  // namespace 發薪計算
