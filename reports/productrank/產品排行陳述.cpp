#include "reports/productrank/產品排行陳述.h"

#include <algorithm>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "reports/common/排行月計.h"

namespace {

// A range that applies when either end is given, its open last end ten "z".
void 選用範圍(QString& 起, QString& 末, const QString& 輸入起, const QString& 輸入末, bool 套用) {
    起 = 輸入起.trimmed();
    末 = 輸入末.trimmed();
    if (套用 && 末.isEmpty() && !起.isEmpty()) 末 = 開放末代號;
}

}  // namespace

產品排行條件 建立產品排行條件(const 產品排行輸入& in, 產品排行表 表) {
    產品排行條件 c;
    c.起日 = in.起日.trimmed();
    c.末日 = 或開放(in.末日, 開放末日);
    c.起產品 = in.起產品.trimmed();
    c.末產品 = 末產品代號(in.末產品);
    c.產品名稱 = in.產品名稱.trimmed();
    選用範圍(c.起客戶, c.末客戶, in.起客戶, in.末客戶, 表 == 產品排行表::產品客戶);
    選用範圍(c.起業務, c.末業務, in.起業務, in.末業務, 表 == 產品排行表::產品業務);
    c.排序方式 = in.依代號 ? 2 : 1;
    return c;
}

void 寫入產品排行條件(const 產品排行條件& c, 產品排行表 表, 工作階段& s) {
    依序寫入列印參數(s,
                     {c.起產品, c.末產品, c.起客戶, c.末客戶, c.起日, c.末日, c.起業務, c.末業務});
    s.g排序方式 = c.排序方式;
    s.g列印選項 = static_cast<qint16>(表);
}

產品排行條件 讀取產品排行條件(const 工作階段& s, const QString& 產品名稱) {
    產品排行條件 c;
    讀取列印參數(s, {{5, &c.起日},
                     {6, &c.末日},
                     {1, &c.起產品},
                     {2, &c.末產品},
                     {3, &c.起客戶},
                     {4, &c.末客戶},
                     {7, &c.起業務},
                     {8, &c.末業務}});
    c.產品名稱 = 產品名稱.trimmed();
    c.排序方式 = s.g排序方式;
    c.本人 = 本人業務限制::讀取(s, s.g銷貨作業細部, 8);
    return c;
}

namespace {

// One run of a ranking read a run of products at a time: its first and
// last product code (both in the run), and the lowest and highest number of
// the period's slips (null over every date).
struct 一段鍵 {
    QVariant 首, 末, 低單號, 高單號;
};

彙總陳述 建立陳述(產品排行表 表, const 產品排行條件& c, bool 依明細, const 一段鍵* 一段);

// The lines a run of products is cut to: the first run is the first code's
// lines alone (the first page waits for that product only), each next run
// twice the lines of the one before, up to 段行上限 (a run's lines are
// summed and sorted at once: a popular product's lines with those of the
// codes around it, never a year's).
constexpr qint64 段行上限 = 32768;

// The next run of codes in 起..末 after the key before (empty before the
// first): from the first code after the run before, through the code of its
// 行數th line in code order, or the last code when fewer lines are left.
// The codes are those of the lines through their product index, every line
// whatever its date, so the runs cover every code the lines hold.
//
// The lines are read in product order whatever their date, each line's slip
// looked up for its date: over a few years of a long history most lines
// are of slips outside the period. A line of the period is of a slip
// numbered between the lowest and the highest number of the period's slips,
// so a run leaves every other line out by its number, before its slip is
// looked up (where slips are numbered by date, nearly every line outside
// the period). The key carries the two numbers from the first run on; a
// period without a slip has no run.
bool 下一段(資料庫連線& cn, QVector<QVariant>& 鍵, const QString& 起, const QString& 末,
            const 報表陳述::範圍項& 期間) {
    const bool 首段 = 鍵.isEmpty();
    QVariant 低單號 = 鍵.value(3), 高單號 = 鍵.value(4);
    if (首段 && !範圍開放(期間)) {
        // Walked from either end of the slips in number order: what is read
        // is the slips before the first and after the last of the period,
        // not every slip of a long period.
        const QString 最 = QStringLiteral(
            "SELECT 銷貨單號 FROM 銷貨資料 INDEXED BY 銷貨資料_單號屬性 WHERE 銷貨單號 = 銷貨單號 "
            "AND 異動日期 >= ? AND 異動日期 <= ? ORDER BY 銷貨單號 %1 LIMIT 1");
        const QVariantList 參數{期間.起.trimmed(), 期間.末.trimmed()};
        低單號 = cn.快取單值(最.arg(QString()), 參數);
        if (低單號.isNull()) return false;
        高單號 = cn.快取單值(最.arg(QStringLiteral("DESC")), 參數);
    }
    const QVariant 首 =
        首段 ? cn.快取單值(
                   QStringLiteral(
                       "SELECT min(產品代號) FROM 銷貨明細 WHERE 產品代號 >= ? AND 產品代號 <= ?"),
                   {起, 末})
             : cn.快取單值(
                   QStringLiteral(
                       "SELECT min(產品代號) FROM 銷貨明細 WHERE 產品代號 > ? AND 產品代號 <= ?"),
                   {鍵.value(1), 末});
    if (首.isNull()) return false;
    const qint64 行數 = 首段 ? 1 : std::min(鍵.value(2).toLongLong() * 2, 段行上限);
    const QVariant 止 = cn.快取單值(
        QStringLiteral("SELECT max(產品代號) FROM (SELECT 產品代號 FROM 銷貨明細 "
                       "WHERE 產品代號 >= ? AND 產品代號 <= ? ORDER BY 產品代號 LIMIT ?)"),
        {首, 末, 行數});
    鍵 = {首, 止, 行數, 低單號, 高單號};
    return true;
}

// The most slips of a period a workbook sorts at once: the cipher keeps
// SQLite's temporary data in memory, and a ten-year firm's year (30,000
// slips, 200,000 lines) raised the process's peak by about 58 MB.
constexpr qint64 整句單據上限 = 40000;

// Whether a workbook reads the period's lines whole: the runs read each of
// their products' lines of every date (those of other periods left out one
// by one), so over a period of at most a third of the slips the one
// statement, the period's slips through their date index and its lines
// summed and sorted at once, reads less (on a ten-year firm a month's
// workbook read ten years of lines a run at a time). The slips are counted
// by their highest row number (a seek; deleted slips leave theirs unused),
// the period's through the date index up to the bound.
bool 短期間(資料庫連線& cn, const 報表陳述::範圍項& 期間) {
    const qint64 上限 = std::min(
        cn.快取單值(QStringLiteral("SELECT max(rowid) FROM 銷貨資料")).toLongLong() / 3, 整句單據上限);
    const qint64 期內 =
        cn.快取單值(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM 銷貨資料 WHERE 異動日期 >= ? "
                                   "AND 異動日期 <= ? LIMIT ?)"),
                    {期間.起.trimmed(), 期間.末.trimmed(), 上限 + 1})
            .toLongLong();
    return 期內 <= 上限;
}

}  // namespace

彙總陳述 產品排行陳述(產品排行表 表, const 產品排行條件& c, bool 依明細) {
    return 建立陳述(表, c, 依明細, nullptr);
}

namespace {

彙總陳述 建立陳述(產品排行表 表, const 產品排行條件& c, bool 依明細, const 一段鍵* 一段) {
    彙總陳述 s(排行明細);
    // The member's range (customer or salesperson) counts only in its table,
    // and only when either end is given.
    const QString 成員 = 表 == 產品排行表::產品客戶   ? QStringLiteral("客戶代號")
                         : 表 == 產品排行表::產品業務 ? QStringLiteral("業務員代號")
                                                      : QString();
    const QString 起成員 = 表 == 產品排行表::產品客戶 ? c.起客戶 : c.起業務;
    const QString 末成員 = 表 == 產品排行表::產品客戶 ? c.末客戶 : c.末業務;
    QList<報表陳述::範圍項> 代號 = {產品範圍項(c.起產品, c.末產品)};
    if (!成員.isEmpty() && (!起成員.isEmpty() || !末成員.isEmpty()))
        代號.append(代號範圍項(成員, 起成員, 末成員));
    // The ranking per product without the own-salesperson restriction
    // (which the kept sums do not answer) reads the sums of its whole years
    // and months and the lines of its partial ones; the sums keep the name
    // each line carries, so a part of the name picks their rows as it picks
    // the lines. By customer or salesperson a product has nearly a row per
    // line, and those read the lines.
    const bool 月計 = !依明細 && 表 == 產品排行表::產品 && !c.本人.限制 && !一段;
    const QString 名來源 = 月計 ? 排行月計::別名 : 一段 ? 全期排行明細 : 排行明細;
    if (一段) {
        // One run's lines through the rankings' index (銷貨明細_產品名稱單號金額,
        // which holds the columns read) and each line's slip through
        // 銷貨資料_單號屬性: a popular product's tens of thousands of lines
        // without a read of each line's row.
        s.明細.來源 = 全期排行明細;
        經排行索引(s.明細);
        s.明細.加入(QStringLiteral("產品代號 >= ? AND 產品代號 <= ?"), {一段->首, 一段->末});
        // by the number, not its index: the run's codes bound what is read
        if (!一段->低單號.isNull())
            s.明細.加入(QStringLiteral("+銷貨單號 >= ? AND +銷貨單號 <= ?"),
                        {一段->低單號, 一段->高單號});
        s.明細.範圍(QStringLiteral("+異動日期"), c.起日, c.末日);
        for (const 報表陳述::範圍項& r : 代號) s.明細.範圍(QStringLiteral("+") + r.欄, r.起, r.末);
        if (!c.產品名稱.isEmpty())
            s.明細.加入(QStringLiteral("產品名稱 LIKE ?"),
                        {QStringLiteral("%") + c.產品名稱 + QStringLiteral("%")});
        s.明細.非樣品();
    } else if (月計) {
        排行月計::套用(s.明細, 排行月計::維度::產品, c.起日, c.末日);
        for (const 報表陳述::範圍項& r : 代號) 排行月計::代號範圍(s.明細, r.欄, r.起, r.末);
        if (!c.產品名稱.isEmpty())
            s.明細.加入(QStringLiteral("產品名稱 LIKE ?"),
                        {QStringLiteral("%") + c.產品名稱 + QStringLiteral("%")});
    } else {
        // Over every date and product the ranking per product reads the
        // lines in product order through 銷貨明細_產品名稱單號金額 (which
        // holds every column of the lines it reads) and each line's slip
        // through 銷貨資料_單號屬性 (銷貨全期排行明細), so the groups come
        // summed one after another and only the products are sorted by
        // their sums. Any other run reads as before.
        // The own salesperson's run reads that salesperson's slips first.
        const 報表陳述::範圍項 期間 = 期間範圍(c.起日, c.末日);
        const bool 全部 =
            表 == 產品排行表::產品 && 範圍開放(期間) && 範圍開放(代號.first()) && !c.本人.限制;
        s.明細.界定範圍(期間, 代號, {}, 全部 ? 0 : 報表陳述::不依序);
        if (全部) {
            經排行索引(s.明細);
            s.明細.來源 = 全期排行明細;
        }
        // "%" and "_" typed into the name keep their wildcard meaning.
        if (!c.產品名稱.isEmpty())
            s.明細.加入(QStringLiteral("產品名稱 LIKE ?"),
                        {QStringLiteral("%") + c.產品名稱 + QStringLiteral("%")});
        s.明細.非樣品();
        c.本人.套用(s.明細);
    }
    const 排行金額& 額 = 月計 ? 排行月計金額 : 排行明細金額;
    const QString 和 = 排行數量和欄(額);
    保留有量或額(s, 額);
    const bool 依金額 = c.排序方式 == 1;
    const QString 產品鍵 = QStringLiteral("coalesce(產品代號, '') || coalesce(產品名稱, '')");
    // The member's name is looked up once per group, as the lines' view
    // leaves the customers and salespeople out. Groups of one code and
    // amount keep the order of their names.
    auto 明細 = [&](const QString& 代號, const QString& 名稱, const QString& 名稱查詢) {
        const QString 群組 = QStringLiteral("產品代號, 產品名稱, ") + 代號;
        s.欄位 = 產品鍵 + QStringLiteral(" AS PKEY, ") + 群組 + QStringLiteral(", ") + 名稱查詢 +
                 QStringLiteral(" AS ") + 名稱 + QStringLiteral(", ") + 和;
        s.群組 = 群組;
        s.排序 = 依金額 ? QStringLiteral("產品代號, 產品名稱, 金額 DESC, ") + 代號
                        : QStringLiteral("產品代號, 產品名稱, ") + 代號;
    };
    // By customer or by salesperson over any period, without a bound of one
    // code or the own salesperson, every line of the period would be summed
    // and sorted before the first row (a year of a busy firm's lines took
    // seconds): the run is read a run of product codes at a time instead
    // (the groups come in code order), each run's lines through the lines'
    // product index, those of slips outside the period left out by their
    // numbers. The runs follow one another in code order over the code range
    // (下一段), so together they give the statement's rows in its order.
    const bool 單一代號 = [&] {
        for (const 報表陳述::範圍項& r : 代號)
            if (!r.起.trimmed().isEmpty() && r.起.trimmed() == r.末.trimmed()) return true;
        return false;
    }();
    if (!一段 && !依明細 && 表 != 產品排行表::產品 && !c.本人.限制 && !單一代號) {
        s.分段 = 彙總陳述::分段讀取{};
        s.分段->下一鍵 = [起 = c.起產品.trimmed(), 末 = c.末產品.trimmed(),
                          期間 = 期間範圍(c.起日, c.末日)](資料庫連線& cn, QVector<QVariant>& 鍵) {
            return 下一段(cn, 鍵, 起, 末, 期間);
        };
        if (const 報表陳述::範圍項 期間 = 期間範圍(c.起日, c.末日); !範圍開放(期間))
            s.分段->整句 = [期間](資料庫連線& cn) { return 短期間(cn, 期間); };
    }
    switch (表) {
        case 產品排行表::產品客戶:
            明細(QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱"),
                 客戶欄查詢(QStringLiteral("客戶簡稱"), 名來源));
            break;
        case 產品排行表::產品業務:
            明細(QStringLiteral("業務員代號"), QStringLiteral("業務員名稱"),
                 業務員名稱查詢(名來源));
            break;
        default:
            s.欄位 = QStringLiteral("產品代號, 產品名稱, ") + 和;
            s.群組 = QStringLiteral("產品代號, 產品名稱");
            s.排序 = 依金額 ? QStringLiteral("金額 DESC, 產品代號, 產品名稱")
                            : QStringLiteral("產品代號, 產品名稱");
            break;
    }
    if (s.分段) {
        // One run's part: the statement held to its codes.
        s.分段->分段 = [表, c](const QVector<QVariant>& 鍵列) {
            const 一段鍵 k{鍵列.value(0), 鍵列.value(1), 鍵列.value(3), 鍵列.value(4)};
            return 建立陳述(表, c, false, &k).查詢語法();
        };
    }
    return s;
}

}  // namespace
