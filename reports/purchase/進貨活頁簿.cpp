/*
 * Writes the purchase detail list and the outstanding list into a workbook from the same
 * statements as the printed reports. Each function fetches the first row, declares the columns,
 * then goes through the rows once, writing cells, blanking repeated slip or vendor values and
 * counting. The totals line, a last merge of captions and 完成 follow, in that order. Groups are
 * found by comparing a row with the one before, so the result relies on the statement's sort
 * order.
 */
#include "reports/purchase/進貨活頁簿.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/formats/輸出格式.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"

namespace {

// A forward read of a statement: the current row's columns by name.
class 列讀取 {
  public:
    列讀取(資料庫連線& cn, const 語法& q) : rs_(cn, q.sql, q.參數, 陳述重用::否, 逐筆預讀::是) {}
    // Moves to the next row and must have returned true before 字 or 數 reads a column. The callers
    // therefore fetch one row ahead of their do loops.
    bool 下一筆() { return rs_.下一筆(); }
    QString 字(const QString& 欄) const { return rs_.值(rs_.欄位索引(欄)).toString().trimmed(); }
    double 數(const QString& 欄) const { return 資料庫::數值(rs_.值(rs_.欄位索引(欄))); }

  private:
    逐筆查詢 rs_;
};

// The quantity as its shortest number with the unit after it ("3.5箱").
QString 數量單位(const 列讀取& r) {
    return 純數字文字(r.數(QStringLiteral("數量"))) + r.字(QStringLiteral("單位"));
}

QString 月日(const QString& 日期) { return 民國日期遮罩(日期).right(5); }

QString 千分位(double v) { return 格式化輸出(QVariant(v), QStringLiteral("###,###,##0")); }

// The caption of E merged over E to 末 on the caption row of every page
// begun since the last call (*已合併 the pages done), as the pages open: a
// long sheet's rows are written out behind it.
void 合併品名標題(分頁工作表& 表, const QString& 末, int* 已合併) {
    const auto& d = 表.宣告();
    // With 頁列數 50 and 表頭列數 6, the caption row is 6 on page 1 and 106 on page 3. If no page has
    // begun since the last call the loop does nothing, so it can be called for every row.
    for (int 頁 = *已合併 + 1; 頁 <= 表.頁次(); ++頁) {
        const QString r = QString::number(d.頁列數 * (頁 - 1) + d.表頭列數);
        合併置中(表.表().範圍(QStringLiteral("E") + r + u':' + 末 + r));
    }
    *已合併 = 表.頁次();
}

分頁工作表宣告 進貨表宣告(const QString& 標題, const 進貨報表條件& c, const QString& 公司名稱) {
    分頁工作表宣告 sd;
    sd.公司名稱 = 公司名稱;
    sd.標題 = 標題;
    sd.頁次欄 = QStringLiteral("H");
    sd.印表日期欄 = QStringLiteral("H");
    sd.日期標籤 = QStringLiteral("採購日期：");
    sd.起日 = c.起日;
    sd.末日 = c.末日;
    return sd;
}

}  // namespace

進貨活頁簿結果 填入進貨明細活頁簿(資料庫連線& cn, const 進貨報表條件& c, const QString& 公司名稱,
                                  Excel活頁簿& 簿) {
    進貨活頁簿結果 結果;
    列讀取 r(cn, 進貨明細陳述(c).查詢語法());
    // With no rows it returns here, before the workbook is touched, and 有資料 isn't set.
    if (!r.下一筆()) return 結果;
    結果.有資料 = true;
    const bool 依廠商 = c.排序方式 != 1;

    分頁工作表宣告 sd = 進貨表宣告(QStringLiteral("採購明細表"), c, 公司名稱);
    // B and C trade widths with the order.
    if (依廠商)
        sd.欄 = {{"A", 10, QStringLiteral("廠 商")},
                 {"B", 10, QStringLiteral("採購單號"), true},
                 {"C", 6, QStringLiteral("日期"), true}};
    else
        sd.欄 = {{"A", 10, QStringLiteral("採購單號"), true},
                 {"B", 6, QStringLiteral("日期"), true},
                 {"C", 10, QStringLiteral("廠 商")}};
    // F has an empty caption because E's is merged across both, giving the product name two
    // columns of 12.
    sd.欄 += QVector<工作表欄>{{"D", 12, QStringLiteral("產 品 代 號")},
                               {"E", 12, QStringLiteral("產　品　名　稱")},
                               {"F", 12, QString()},
                               {"G", 9, QStringLiteral("數 量")},
                               {"H", 9, QStringLiteral("單 價")},
                               {"I", 9, QStringLiteral("小 計")}};
    分頁工作表 表(簿.工作表(), sd);
    int 已合併 = 0;

    double 數量 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
    QString 前單號, 前廠商;
    bool 首列 = true;
    int 組數 = 0;
    do {
        const QString 單號 = r.字(QStringLiteral("進貨單號"));
        const QString 廠商 = r.字(QStringLiteral("廠商代號"));
        const bool 新單 = 首列 || 單號 != 前單號;
        const bool 新廠商 = 首列 || 廠商 != 前廠商;
        // Taken before the merge, because a new row can begin a page and the merge goes by the
        // page count.
        const int 列 = 表.新行();
        合併品名標題(表, QStringLiteral("F"), &已合併);
        if (依廠商) {
            表.文字(列, QStringLiteral("A"), 新廠商 ? r.字(QStringLiteral("廠商簡稱")) : QString());
            表.文字(列, QStringLiteral("B"), 單號);
            表.文字(列, QStringLiteral("C"), 月日(r.字(QStringLiteral("異動日期"))));
        } else {
            表.文字(列, QStringLiteral("A"), 新單 ? 單號 : QString());
            表.文字(列, QStringLiteral("B"),
                    新單 ? 月日(r.字(QStringLiteral("異動日期"))) : QString());
            表.文字(列, QStringLiteral("C"), 新單 ? r.字(QStringLiteral("廠商簡稱")) : QString());
        }
        表.文字(列, QStringLiteral("D"), r.字(QStringLiteral("產品代號")));
        表.文字(列, QStringLiteral("E"), r.字(QStringLiteral("產品名稱")));
        // The unit makes this cell text, hence the explicit alignment to the right. The total
        // further down adds the column's number instead.
        表.文字(列, QStringLiteral("G"), 數量單位(r));
        靠右(表.表().範圍(QStringLiteral("G%1").arg(列)));
        表.數字(列, QStringLiteral("H"), r.數(QStringLiteral("單價")));
        表.數字(列, QStringLiteral("I"), r.數(QStringLiteral("小計")));
        數量 += r.數(QStringLiteral("數量"));
        // By vendor, a vendor with three slips counts as one; by date, the same rows count as
        // three.
        if (依廠商 ? 新廠商 : 新單) ++組數;
        // A slip's figures, repeated on its lines, count once.
        if (新單) {
            // Slips are told apart only by a change of number, so a slip's rows must follow each
            // other. The sort by date and slip, or by vendor, date and slip, keeps them together.
            合計 += r.數(QStringLiteral("合計"));
            稅額 += r.數(QStringLiteral("稅額"));
            總計 += r.數(QStringLiteral("總計"));
        }
        前單號 = 單號;
        前廠商 = 廠商;
        首列 = false;
    } while (r.下一筆());

    const int t = 表.合計列();
    表.文字(t, QStringLiteral("A"), QStringLiteral("合　　計：  %1 件").arg(組數));
    // A merged range shows its top left cell, so the totals go into D as one text. They are fixed
    // strings, not formulas over the rows.
    合併置中(表.表().範圍(QStringLiteral("D%1:I%1").arg(t)));
    const QString 空 = QString(8, u' ');
    表.表().寫入文字(QStringLiteral("D%1").arg(t),
                     QStringLiteral("數量：") + 數字格式化(資料庫::數字文字(數量)) + 空 +
                         QStringLiteral("合計：") + 千分位(合計) + 空 + QStringLiteral("稅額：") +
                         千分位(稅額) + 空 + QStringLiteral("總計：") + 千分位(總計));
    // Covers a page that the totals line may have begun after the last row's merge. It has to come
    // before 完成 closes the sheet.
    合併品名標題(表, QStringLiteral("F"), &已合併);
    表.完成();
    結果.筆數 = 組數;
    return 結果;
}

進貨活頁簿結果 填入未到料活頁簿(資料庫連線& cn, const 進貨報表條件& c, const QString& 公司名稱,
                                Excel活頁簿& 簿) {
    進貨活頁簿結果 結果;
    列讀取 r(cn, 未到料陳述(c).查詢語法());
    if (!r.下一筆()) return 結果;
    結果.有資料 = true;

    分頁工作表宣告 sd = 進貨表宣告(QStringLiteral("未到料明細表"), c, 公司名稱);
    // F, G and H have no captions: the name's caption in E is merged through H, four columns of 9.
    sd.欄 = {{"A", 10, QStringLiteral("採購單號"), true},
             {"B", 9, QStringLiteral("採購日期"), true},
             {"C", 10, QStringLiteral("廠 商")},
             {"D", 15, QStringLiteral("產 品 代 號")},
             {"E", 9, QStringLiteral("產　　品　　名　　稱")},
             {"F", 9, QString()},
             {"G", 9, QString()},
             {"H", 9, QString()},
             {"I", 9, QStringLiteral("數 量")}};
    分頁工作表 表(簿.工作表(), sd);
    int 已合併 = 0;

    QString 前單號;
    bool 首列 = true;
    int 筆數 = 0;
    do {
        const QString 單號 = r.字(QStringLiteral("進貨單號"));
        const bool 首行 = 首列 || 單號 != 前單號;
        const int 列 = 表.新行();
        合併品名標題(表, QStringLiteral("H"), &已合併);
        表.文字(列, QStringLiteral("A"), 首行 ? 單號 : QString());
        表.文字(列, QStringLiteral("B"),
                首行 ? 民國日期遮罩(r.字(QStringLiteral("異動日期"))) : QString());
        表.文字(列, QStringLiteral("C"), 首行 ? r.字(QStringLiteral("廠商簡稱")) : QString());
        表.文字(列, QStringLiteral("D"), r.字(QStringLiteral("產品代號")));
        表.文字(列, QStringLiteral("E"), r.字(QStringLiteral("產品名稱")));
        表.文字(列, QStringLiteral("I"), 數量單位(r));
        靠右(表.表().範圍(QStringLiteral("I%1").arg(列)));
        前單號 = 單號;
        首列 = false;
        // Counts rows, not slips, as the printed list does; a slip with four outstanding lines
        // adds 4.
        ++筆數;
    } while (r.下一筆());

    const int t = 表.合計列();
    表.文字(t, QStringLiteral("A"), QStringLiteral("合　　計：  %1 件").arg(筆數));
    合併品名標題(表, QStringLiteral("H"), &已合併);
    表.完成();
    結果.筆數 = 筆數;
    return 結果;
}
