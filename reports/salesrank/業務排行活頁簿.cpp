/*
 * Runs the statement of the chosen ranking and writes its rows to the workbook's sheet, page by
 * page, with subtotals, ranks and totals. 填入業務排行活頁簿 picks one of four writers, opens the cursor
 * and steps it to the first row before handing it over. Each writer therefore uses the current row
 * first and advances at the bottom of its loop, so it must not be called on an empty result. 業務明細
 * and 業務區段 detect a new salesperson by comparing neighbouring rows, which needs the statement to
 * keep a salesperson's rows together.
 */
#include "reports/salesrank/業務排行活頁簿.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/彙總陳述.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"
#include "reports/common/排行名次.h"

namespace {

using 寫入函式 = 排行活頁簿結果 (*)(彙總游標&, const 業務排行條件&, const QString&, Excel活頁簿&);

分頁工作表宣告 表頭(const 業務排行條件& c, const QString& 公司, const QString& 標題,
                    QVector<工作表欄> 欄, const QString& 頁次欄) {
    return 排行表頭(c.起日, c.末日, 公司, 標題, std::move(欄), 頁次欄);
}

// 1: salespeople by amount.
排行活頁簿結果 業務(彙總游標& q, const 業務排行條件& c, const QString& 公司, Excel活頁簿& 簿) {
    分頁工作表 表(簿.工作表(), 表頭(c, 公司, QStringLiteral("業務員排行榜"),
                                    {{"A", 20, QStringLiteral("業務代號")},
                                     {"B", 20, QStringLiteral("業務姓名")},
                                     {"C", 20, QStringLiteral("營 業 額")},
                                     {"D", 20, QStringLiteral("名    次"), true}},
                                    QStringLiteral("D")));
    return 寫入金額排行(表, q, {.文字欄 = {{"A", "業務員代號"}, {"B", "業務員名稱"}},
                                  .金額欄 = "C",
                                  .名次欄 = "D"});
}

// 2, 3: salespeople by customer or product, the subtotal on the last line.
排行活頁簿結果 業務明細(彙總游標& q, const 業務排行條件& c, const QString& 公司, Excel活頁簿& 簿) {
    const bool 客戶 = c.排行 == 業務排行::業務客戶;
    // Both lists need six entries, since 寬[0] to 寬[5] are indexed for the columns A to F.
    const QVector<double> 寬 = 客戶 ? QVector<double>{12, 12, 12, 30, 12, 12}
                                   : QVector<double>{10, 10, 14, 36, 10, 10};
    分頁工作表 表(簿.工作表(),
                  表頭(c, 公司, 客戶 ? QStringLiteral("業務客戶排行榜") : QStringLiteral("業務產品排行榜"),
                       {{"A", 寬[0], QStringLiteral("業務代號")},
                        {"B", 寬[1], QStringLiteral("業務姓名")},
                        {"C", 寬[2], 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("產品代號")},
                        {"D", 寬[3], 客戶 ? QStringLiteral("客戶名稱") : QStringLiteral("產品名稱")},
                        {"E", 寬[4], QStringLiteral("營 業 額")},
                        {"F", 寬[5], QStringLiteral("合    計")}},
                       QStringLiteral("E")));
    // These are column names of the statement, not headings: the column headed 客戶名稱 is filled from
    // 客戶簡稱.
    const QString 代號 = 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("產品代號");
    const QString 名稱 = 客戶 ? QStringLiteral("客戶簡稱") : QStringLiteral("產品名稱");
    排行活頁簿結果 r{true, 0};
    double 合計 = 0, 小計 = 0;
    // Seeded from the first row, so the first pass sees no change of salesperson and 前列 is not
    // used while it is still 0.
    QString 目前 = 文字值(q, QStringLiteral("業務員代號"));
    int 前列 = 0;
    do {
        const QString 業務 = 文字值(q, QStringLiteral("業務員代號"));
        // The subtotal belongs on the line before the change, already written, hence 前列. With
        // lines of 300 and 200 for one salesperson and then 50 for the next, reading the 50 puts
        // 500 in F of the second line and restarts 小計 at 0.
        if (業務 != 目前) {
            金額格(表, 前列, "F", 小計);
            小計 = 0;
            目前 = 業務;
        }
        const int 列 = 表.新行();
        const double 金額 = 數值(q, QStringLiteral("金額"));
        表.文字(列, "A", 業務);
        表.文字(列, "B", 文字值(q, QStringLiteral("業務員名稱")));
        表.文字(列, "C", 文字值(q, 代號));
        表.文字(列, "D", 文字值(q, 名稱));
        金額格(表, 列, "E", 金額);
        小計 += 金額;
        合計 += 金額;
        ++r.筆數;
        前列 = 列;
    } while (q.下一筆());
    // No later row announces the end of the last salesperson, so his subtotal is written after the
    // loop. 前列 is set by then, because the loop body runs at least once.
    金額格(表, 前列, "F", 小計);
    const int t = 表.合計列();
    表.文字(t, "A", 合計件數(r.筆數));
    金額格(表, t, "F", 合計);
    表.完成();
    return r;
}

// Serves both as the figures of a single row (a fresh instance given one 加) and as a running sum
// over many rows. All five columns are read in either case, even where 寫入 later leaves two of them
// out.
struct 五和 {
    double 合計 = 0, 稅額 = 0, 總計 = 0, 成本 = 0, 利潤 = 0;
    void 加(const 彙總游標& q) {
        合計 += 數值(q, QStringLiteral("合計"));
        稅額 += 數值(q, QStringLiteral("稅額"));
        總計 += 數值(q, QStringLiteral("總計"));
        成本 += 數值(q, QStringLiteral("成本"));
        利潤 += 數值(q, QStringLiteral("利潤"));
    }
    // The amounts from column C on: all five, or (a product's) the amount,
    // cost and profit.
    void 寫入(分頁工作表& 表, int 列, bool 五項 = true) const {
        const QVector<double> 值 = 五項 ? QVector<double>{合計, 稅額, 總計, 成本, 利潤}
                                        : QVector<double>{合計, 成本, 利潤};
        // The letter is counted up from C: five values end in G, three end in E. The order of the
        // list must therefore match the headings in 業務成本 and 業務區段; moving one without the other
        // puts figures under the wrong heading.
        for (int i = 0; i < 值.size(); ++i) 金額格(表, 列, QString(QChar(u'C' + i)), 值[i]);
    }
};

// 4: salespeople with cost and profit, margin and rank.
排行活頁簿結果 業務成本(彙總游標& q, const 業務排行條件& c, const QString& 公司, Excel活頁簿& 簿) {
    分頁工作表 表(簿.工作表(), 表頭(c, 公司, QStringLiteral("業務員排行榜"),
                                    {{"A", 10, QStringLiteral("業務代號")},
                                     {"B", 12, QStringLiteral("業務姓名")},
                                     {"C", 10, QStringLiteral("出貨金額")},
                                     {"D", 10, QStringLiteral("稅  金")},
                                     {"E", 10, QStringLiteral("總金額")},
                                     {"F", 10, QStringLiteral("總成本")},
                                     {"G", 10, QStringLiteral("利  潤")},
                                     {"H", 10, QStringLiteral("毛 利 率")},
                                     {"I", 8, QStringLiteral("名次"), true}},
                                    QStringLiteral("H")));
    // One instance for the whole list, handed each row's 合計 in the order of the statement.
    排行名次 名次;
    排行活頁簿結果 r{true, 0};
    五和 和;
    do {
        const int 列 = 表.新行();
        五和 此;
        此.加(q);
        表.文字(列, "A", 文字值(q, QStringLiteral("業務員代號")));
        表.文字(列, "B", 文字值(q, QStringLiteral("業務員名稱")));
        此.寫入(表, 列);
        表.文字(列, "H", 業務毛利率文字(此.利潤, 此.合計) + u'%');
        表.數字(列, "I", double(名次.名次(此.合計)));
        和.加(q);
        ++r.筆數;
    } while (q.下一筆());
    const int t = 表.合計列();
    表.文字(t, "A", 合計件數(r.筆數));
    和.寫入(表, t);
    // The overall margin comes from the summed profit and amount, not from the margins of the
    // lines. Profits of 10 on 100 and 90 on 300 give 100 / 400 = 25, where averaging the lines' 10
    // and 30 would give 20.
    表.文字(t, "H", 業務毛利率文字(和.利潤, 和.合計) + QStringLiteral(" ％"));
    表.完成();
    return r;
}

// 5, 6: a section per salesperson, each from a new page.
排行活頁簿結果 業務區段(彙總游標& q, const 業務排行條件& c, const QString& 公司, Excel活頁簿& 簿) {
    const bool 客戶 = c.排行 == 業務排行::客戶成本;
    // A product has no tax and total columns, so its rank stands in F instead of H. 名次欄 below and
    // the 客戶 flag passed to 寫入 must agree with this choice.
    const QVector<工作表欄> 欄 =
        客戶 ? QVector<工作表欄>{{"A", 12, QStringLiteral("客戶代號")},
                                  {"B", 20, QStringLiteral("客戶名稱")},
                                  {"C", 10, QStringLiteral("出貨金額")},
                                  {"D", 10, QStringLiteral("稅金")},
                                  {"E", 10, QStringLiteral("總金額")},
                                  {"F", 10, QStringLiteral("總成本")},
                                  {"G", 10, QStringLiteral("利潤")},
                                  {"H", 8, QStringLiteral("名次"), true}}
             : QVector<工作表欄>{{"A", 15, QStringLiteral("產品代號")},
                                  {"B", 39, QStringLiteral("產品名稱")},
                                  {"C", 10, QStringLiteral("出貨金額")},
                                  {"D", 10, QStringLiteral("總 成 本")},
                                  {"E", 10, QStringLiteral("利潤")},
                                  {"F", 8, QStringLiteral("名次"), true}};
    const QString 頁次欄 = 客戶 ? QStringLiteral("G") : QStringLiteral("E");
    const QString 名次欄 = 客戶 ? QStringLiteral("H") : QStringLiteral("F");
    // 改寫 captures these two by reference and prints whatever they hold at that moment, so they
    // need the first row's values before the first heading is written.
    QString 業務 = 文字值(q, QStringLiteral("業務員代號"));
    QString 姓名 = 文字值(q, QStringLiteral("業務員名稱"));
    分頁工作表 表(簿.工作表(), 表頭(c, 公司, 客戶 ? QStringLiteral("業務客戶排行榜")
                                                   : QStringLiteral("業務產品排行榜"),
                                    欄, 頁次欄));
    // Rows 3 and 4: the dates beside the page number, the salesperson
    // beside the print date.
    auto 改寫 = [&](int 首) {
        // 首 is the first row of a page: for 首 = 1 the dates go to A3 and the salesperson to A4.
        表.文字(首 + 2, "A", 日期範圍文字(QStringLiteral("銷貨日期："), c.起日, c.末日));
        表.文字(首 + 3, "A", QStringLiteral("業務人員：") + 業務 + QStringLiteral("  ") + 姓名);
    };
    // The first page is handled here directly; for later pages 改寫 is passed to 新行並改寫表頭 with each
    // new line.
    改寫(1);
    排行活頁簿結果 r{true, 0};
    排行名次 名次;
    五和 和;
    int 筆數 = 0;
    auto 小計 = [&] {
        // Reads 筆數 and 和 as they stand, so it has to run before they are reset for the next
        // section.
        const int t = 表.合計列();
        表.文字(t, "A", 合計件數(筆數));
        和.寫入(表, t, 客戶);
    };
    do {
        const QString 此業務 = 文字值(q, QStringLiteral("業務員代號"));
        if (此業務 != 業務) {
            // The order matters: the old section is closed with its own count and sums, then the
            // name changes, and only then does the new page begin, so that its heading carries the
            // new salesperson. Resetting 名次, 和 and 筆數 last makes rank, sums and count start afresh
            // in each section.
            小計();
            業務 = 此業務;
            姓名 = 文字值(q, QStringLiteral("業務員名稱"));
            另起一頁(表);
            名次 = 排行名次();
            和 = 五和();
            筆數 = 0;
        }
        const int 列 = 新行並改寫表頭(表, 改寫);
        五和 此;
        此.加(q);
        表.文字(列, "A", 文字值(q, 客戶 ? QStringLiteral("客戶代號") : QStringLiteral("產品代號")));
        表.文字(列, "B", 文字值(q, 客戶 ? QStringLiteral("客戶全銜") : QStringLiteral("產品名稱")));
        此.寫入(表, 列, 客戶);
        表.數字(列, 名次欄, double(名次.名次(此.合計)));
        和.加(q);
        ++筆數;
        ++r.筆數;
    } while (q.下一筆());
    // Closes the last section, which no change of salesperson ends. There is no grand total after
    // it; r.筆數 alone runs across all the sections.
    小計();
    表.完成();
    return r;
}

}  // namespace

// Rankings that share a caption and file name can differ in the third text: 業務產品 leaves it empty
// where 產品成本 gives "表六". The two customer rankings get identical texts.
業務排行活頁簿說明 業務排行說明(業務排行 排行) {
    switch (排行) {
        case 業務排行::業務客戶:
        case 業務排行::客戶成本:
            return {QStringLiteral("將業務客戶排行榜轉成Excel檔格式"), QStringLiteral("業務客戶排行榜"), {}};
        case 業務排行::業務產品:
        case 業務排行::產品成本:
            return {QStringLiteral("將業務產品排行榜轉成Excel檔格式"), QStringLiteral("業務產品排行榜"),
                    排行 == 業務排行::產品成本 ? QStringLiteral("表六") : QString()};
        default:
            return {QStringLiteral("將業務員排行榜轉成Excel檔格式"), QStringLiteral("業務員排行榜"),
                    排行 == 業務排行::業務成本 ? QStringLiteral("表四") : QString()};
    }
}

排行活頁簿結果 填入業務排行活頁簿(資料庫連線& cn, const 業務排行條件& c, const QString& 公司名稱,
                                 Excel活頁簿& 簿) {
    寫入函式 寫;
    switch (c.排行) {
        case 業務排行::業務: 寫 = 業務; break;
        case 業務排行::業務客戶:
        case 業務排行::業務產品: 寫 = 業務明細; break;
        case 業務排行::業務成本: 寫 = 業務成本; break;
        case 業務排行::客戶成本:
        case 業務排行::產品成本: 寫 = 業務區段; break;
        // The enum can hold numbers other than its six names; such a value ends here, before a
        // statement is run and while 寫 is still unset.
        default: return {};
    }
    彙總游標 q(cn, 業務排行陳述(c));
    // Steps onto the first row, which the writers expect to be current. Without a row the sheet
    // stays untouched, with no heading either.
    if (!q.下一筆()) return {};
    return 寫(q, c, 公司名稱, 簿);
}
