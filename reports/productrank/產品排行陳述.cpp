#include "reports/productrank/產品排行陳述.h"

#include "core/工作階段.h"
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
    讀取列印參數(s, {{5, &c.起日}, {6, &c.末日}, {1, &c.起產品}, {2, &c.末產品}, {3, &c.起客戶},
                     {4, &c.末客戶}, {7, &c.起業務}, {8, &c.末業務}});
    c.產品名稱 = 產品名稱.trimmed();
    c.排序方式 = s.g排序方式;
    c.本人 = 本人業務限制::讀取(s, s.g銷貨作業細部, 8);
    return c;
}

namespace {

// One product of a run read a product at a time: its code and name.
struct 一產品鍵 {
    QVariant 代號, 名稱;
};

彙總陳述 建立陳述(產品排行表 表, const 產品排行條件& c, bool 依明細, const 一產品鍵* 一產品);

}  // namespace

彙總陳述 產品排行陳述(產品排行表 表, const 產品排行條件& c, bool 依明細) {
    return 建立陳述(表, c, 依明細, nullptr);
}

namespace {

彙總陳述 建立陳述(產品排行表 表, const 產品排行條件& c, bool 依明細, const 一產品鍵* 一產品) {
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
    const bool 月計 = !依明細 && 表 == 產品排行表::產品 && !c.本人.限制 && !一產品;
    const QString 名來源 = 月計 ? 排行月計::別名 : 一產品 ? 全期排行明細 : 排行明細;
    if (一產品) {
        // One product's lines through the rankings' index (銷貨明細_產品名稱單號金額,
        // which holds the columns read) and each line's slip through
        // 銷貨資料_單號屬性: a popular product's tens of thousands of lines
        // without a read of each line's row.
        s.明細.來源 = 全期排行明細;
        經排行索引(s.明細);
        s.明細.加入(QStringLiteral("產品代號 IS ? AND 產品名稱 IS ?"), {一產品->代號, 一產品->名稱});
        s.明細.範圍(QStringLiteral("+異動日期"), c.起日, c.末日);
        for (const 報表陳述::範圍項& r : 代號)
            s.明細.範圍(QStringLiteral("+") + r.欄, r.起, r.末);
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
        const bool 全部 = 表 == 產品排行表::產品 && 範圍開放(期間) && 範圍開放(代號.first()) &&
                          !c.本人.限制;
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
    // By customer or salesperson over more than a year, without a bound of
    // one code or the own salesperson, every line of the period would be
    // summed and sorted before the first row: the run is read a product at
    // a time instead (its products come in code order), each product's
    // lines through the lines' product index; the products are those the
    // lines hold in the code range (and the name part), in the order of the
    // rankings' index.
    const QString 起年 = c.起日.trimmed().left(3), 末年 = c.末日.trimmed().left(3);
    const bool 單一代號 = [&] {
        for (const 報表陳述::範圍項& r : 代號)
            if (!r.起.trimmed().isEmpty() && r.起.trimmed() == r.末.trimmed()) return true;
        return false;
    }();
    if (!一產品 && !依明細 && 表 != 產品排行表::產品 && !c.本人.限制 && !單一代號 &&
        (起年.isEmpty() || 起年 != 末年)) {
        QString 鍵 = QStringLiteral(
            "SELECT 產品代號, 產品名稱 FROM 銷貨明細 WHERE 銷貨單號 = 銷貨單號 AND 產品代號 >= ? "
            "AND 產品代號 <= ?");
        QVariantList 鍵參數{c.起產品.trimmed(), c.末產品.trimmed()};
        if (!c.產品名稱.isEmpty()) {
            鍵 += QStringLiteral(" AND 產品名稱 LIKE ?");
            鍵參數 << QStringLiteral("%") + c.產品名稱 + QStringLiteral("%");
        }
        鍵 += QStringLiteral(" GROUP BY 產品代號, 產品名稱 ORDER BY 產品代號, 產品名稱");
        s.分段 = 彙總陳述::分段讀取{{鍵, 鍵參數}, {}};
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
        // One product's part: the run held to its code and name.
        s.分段->分段 = [表, c](const QVector<QVariant>& 鍵列) {
            const 一產品鍵 k{鍵列.value(0), 鍵列.value(1)};
            return 建立陳述(表, c, false, &k).查詢語法();
        };
    }
    return s;
}

}  // namespace
