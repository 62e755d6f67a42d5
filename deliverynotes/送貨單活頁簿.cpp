/*
 * Lays delivery-note rows out on one worksheet as a sequence of page blocks. 寫入送貨單活頁簿 walks the
 * rows in order, detects where a slip or a page ends, and tells 寫入器 to write the heading, detail
 * line or footer at a given row. The writer keeps no position of its own; the current row, page
 * and item count live in the main function. Heading values are taken from the first row of a slip
 * and held until its last footer is written.
 */
#include "deliverynotes/送貨單活頁簿.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/輸出格式.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel頁區塊.h"

namespace {

// A full page uses 20 rows: 8 of heading, 8 of details and 4 of footer. Starting at row 1, details
// fill rows 9 to 16 and the footer rows 17 to 20. A shorter page has its footer straight after the
// last line.
constexpr int 每頁明細 = 8;

// The values of one slip (from its first row), trimmed.
struct 單據值 {
    QString 單號, 日期, 統一編號, 聯絡人, 聯絡電話, 傳真號碼, 通訊地址, 發票號碼, 業務員,
        收款方式, 備註, 客戶, 合計, 稅額, 總計;
};

class 寫入器 {
  public:
    寫入器(Excel工作表& 表, const 送貨單活頁簿設定& 設定) : 表_(表), 設定_(設定) {}

    void 設定欄寬() {
        const double 寬[] = {3, 15, 12, 12, 12, 10, 5, 10, 10};
        // The array counts from 0 and sheet columns from 1, so 寬[1], 15, goes to column 2.
        for (int c = 0; c < 9; ++c) 表_.設定欄寬(c + 1, 寬[c]);
        表_.設定預設列高(20);
        表_.預設格式().垂直 = Excel垂直::置中;
    }

    // A number text shown as 數字格式化 shows it: a number cell with the
    // decimals the text has; a text that is no number stays text.
    void 數字(int 列, int 欄, const QString& 值) { 寫入顯示數字(表_, 列, 欄, 數字格式化(值)); }

    // Fills rows r1 to r1 + 7. For r1 = 1, rows 1 to 3 hold company, address and title, rows 4 to
    // 7 the slip's data, and row 8 the column names. The caller relies on this height when it sets
    // 現列 to r1 + 7.
    void 寫入表頭(int r1, const 單據值& v) {
        合併置中(表_.範圍(r1, 1, r1, 9));
        表_.設定列高(r1, 23);
        // Font and text go to the first cell because a merged range shows its top-left cell.
        表_.範圍(r1, 1, r1, 1).字型(QStringLiteral("標楷體"), 20, true);
        表_.寫入文字(r1, 1, 設定_.公司名稱);
        合併置中(表_.範圍(r1 + 1, 1, r1 + 1, 9));
        表_.設定列高(r1 + 1, 16.5);
        表_.範圍(r1 + 1, 1, r1 + 1, 1).字型(QStringLiteral("新細明體"), 10);
        表_.寫入文字(r1 + 1, 1,
                     設定_.公司地址 + QStringLiteral("　TEL：") + 設定_.公司電話 +
                         QStringLiteral("　FAX：") + 設定_.公司傳真);
        合併置中(表_.範圍(r1 + 2, 1, r1 + 2, 9));
        表_.設定列高(r1 + 2, 21);
        表_.範圍(r1 + 2, 1, r1 + 2, 1).字型(QStringLiteral("標楷體"), 18, true);
        表_.寫入文字(r1 + 2, 1, QStringLiteral("送貨明細表"));
        auto 格 = [&](int 列, int 首, int 末, const QString& 字) {
            合併靠左(表_.範圍(列, 首, 列, 末));
            表_.寫入文字(列, 首, 字);
        };
        const int r4 = r1 + 3;
        // Five rows, not four: the column-name row r1 + 7 gets the same height as the data rows.
        for (int r = r4; r <= r4 + 4; ++r) 表_.設定列高(r, 20);
        格(r4, 1, 3, QStringLiteral("送貨日期：") + 格式化輸出(v.日期, QStringLiteral("###/##/##")));
        格(r4, 4, 6, QStringLiteral("發票號碼：") + v.發票號碼);
        格(r4, 7, 9, QStringLiteral("送貨單號：") + v.單號);
        格(r4 + 1, 1, 6, QStringLiteral("客戶名稱：") + v.客戶);
        格(r4 + 1, 7, 9, QStringLiteral("統一編號：") + v.統一編號);
        格(r4 + 2, 1, 6, QStringLiteral("送貨地址：") + v.通訊地址);
        格(r4 + 2, 7, 9, QStringLiteral("聯絡電話：") + v.聯絡電話);
        格(r4 + 3, 1, 3, QStringLiteral("業  務  員：") + v.業務員);
        格(r4 + 3, 4, 6, QStringLiteral("聯  絡  人：") + v.聯絡人);
        格(r4 + 3, 7, 9, QStringLiteral("傳真號碼：") + v.傳真號碼);
        const int r8 = r1 + 7;
        // The code heading covers columns 1 and 2 and the name heading 3 to 5. Detail rows are not
        // merged but start their texts in columns 1 and 3, so changes to these spans must be
        // matched in 寫入明細.
        合併置中(表_.範圍(r8, 1, r8, 2));
        合併置中(表_.範圍(r8, 3, r8, 5));
        置中(表_.範圍(r8, 1, r8, 9));
        for (int c : {3, 6, 7, 8, 9}) 表_.範圍(r8, c, r8, c).邊框(Excel邊::左, Excel框線::細);
        表_.寫入文字(r8, 1, QStringLiteral("產 品 代 號"));
        表_.寫入文字(r8, 3, QStringLiteral("產 品 名 稱"));
        表_.寫入文字(r8, 6, QStringLiteral("數　量"));
        表_.寫入文字(r8, 7, QStringLiteral("單位"));
        表_.寫入文字(r8, 8, QStringLiteral("單　價"));
        表_.寫入文字(r8, 9, QStringLiteral("金　額"));
        // The medium line under the first data row is the top of the frame; that row itself stays
        // outside, and the side borders begin one row lower.
        表_.範圍(r4, 1, r4, 9).邊框(Excel邊::下, Excel框線::中);
        for (int r : {r4 + 1, r4 + 2})
            表_.範圍(r, 1, r, 9).邊框(Excel邊::左, Excel框線::中).邊框(Excel邊::右, Excel框線::中);
        for (int r : {r4 + 3, r8})
            表_.範圍(r, 1, r, 9)
                .邊框(Excel邊::下, Excel框線::細)
                .邊框(Excel邊::左, Excel框線::中)
                .邊框(Excel邊::右, Excel框線::中);
    }

    // 欄 holds the positions of code, name, quantity, unit, price and subtotal, in that order. A
    // negative position means the column is absent and gives an empty text.
    void 寫入明細(int r, const QVector<QVariant>& 列, const int 欄[6], bool 頁末) {
        auto 文 = [&](int i) { return 欄[i] < 0 ? QString() : 列.value(欄[i]).toString().trimmed(); };
        表_.寫入文字(r, 1, 文(0));
        表_.寫入文字(r, 3, 文(1));
        數字(r, 6, 文(2));
        表_.寫入文字(r, 7, 文(3));
        置中(表_.範圍(r, 7, r, 7));
        if (!設定_.不印金額) {
            數字(r, 8, 文(4));
            數字(r, 9, 文(5));
        }
        if (頁末) 表_.範圍(r, 1, r, 9).邊框(Excel邊::下, Excel框線::細);
        表_.範圍(r, 1, r, 9).邊框(Excel邊::左, Excel框線::中).邊框(Excel邊::右, Excel框線::中);
        for (int c : {3, 6, 7, 8, 9}) 表_.範圍(r, c, r, c).邊框(Excel邊::左, Excel框線::細);
    }

    // Writes four rows from f1. With 續頁 the slip goes on to another page, so totals, item count
    // and payment terms are held back for its last footer.
    void 寫入表尾(int f1, const 單據值& v, bool 續頁, int 品項) {
        const int f2 = f1 + 1, f3 = f1 + 2, f4 = f1 + 3;
        表_.寫入文字(f1, 1, QStringLiteral("備"));
        表_.範圍(f1, 2, f2, 5).合併().水平對齊(Excel水平::靠左).垂直對齊(Excel垂直::靠上);
        表_.範圍(f1, 2, f2, 5).自動換行(false).文字方向(0).縮排(0).縮小字型(false);
        表_.寫入文字(f1, 2, v.備註);
        合併置中(表_.範圍(f1, 6, f1, 7));
        表_.寫入文字(f1, 6, QStringLiteral("客戶簽收"));
        const QString 標[] = {QStringLiteral("合　　計"), QStringLiteral("營  業  稅"),
                              QStringLiteral("總　　計")};
        for (int i = 0; i < 3; ++i) {
            表_.寫入文字(f1 + i, 8, 標[i]);
            置中(表_.範圍(f1 + i, 8, f1 + i, 8));
        }
        表_.寫入文字(f3, 1, QStringLiteral("註"));
        // The continuation marks share column 9 with the totals, so hiding the amounts leaves out
        // the marks too.
        if (!設定_.不印金額) {
            if (續頁) {
                const QString 字[] = {QStringLiteral("續"), QStringLiteral("下"), QStringLiteral("頁")};
                for (int i = 0; i < 3; ++i) {
                    表_.寫入文字(f1 + i, 9, 字[i]);
                    置中(表_.範圍(f1 + i, 9, f1 + i, 9));
                }
            } else {
                const QString 值[] = {v.合計, v.稅額, v.總計};
                for (int i = 0; i < 3; ++i) {
                    數字(f1 + i, 9, 值[i]);
                    靠右(表_.範圍(f1 + i, 9, f1 + i, 9));
                }
            }
        }
        // A continued page shows the bare labels, since the count is not final yet. A slip of 11
        // counted lines prints no number on its first page and 11 on its second.
        if (!設定_.不印項次) {
            表_.寫入文字(f3, 2, 續頁 ? QStringLiteral("產品項次：")
                                     : QStringLiteral("產品項次：") + QString::number(品項));
            表_.寫入文字(f3, 3, 續頁 ? QStringLiteral("收款方式：")
                                     : QStringLiteral("收款方式：") + v.收款方式);
        }
        合併靠左(表_.範圍(f4, 1, f4, 9));
        表_.範圍(f4, 1, f4, 1).字型(QStringLiteral("新細明體"), 10);
        表_.寫入文字(f4, 1, 設定_.附註);
        表_.範圍(f1, 1, f3, 1).邊框(Excel邊::左, Excel框線::中).邊框(Excel邊::右, Excel框線::細);
        表_.範圍(f1, 6, f3, 7).邊框(Excel邊::左, Excel框線::細);
        for (int r : {f1, f2, f3})
            for (int c : {8, 9}) 表_.範圍(r, c, r, c).邊框(Excel邊::左, Excel框線::細);
        表_.範圍(f1, 6, f1, 9).邊框(Excel邊::下, Excel框線::細).邊框(Excel邊::右, Excel框線::中);
        表_.範圍(f2, 8, f2, 9).邊框(Excel邊::下, Excel框線::細).邊框(Excel邊::右, Excel框線::中);
        表_.範圍(f3, 8, f3, 9).邊框(Excel邊::下, Excel框線::細);
        // The frame closes under f3, leaving the footnote in f4 outside it.
        表_.範圍(f3, 1, f3, 9)
            .邊框(Excel邊::下, Excel框線::中)
            .邊框(Excel邊::左, Excel框線::中)
            .邊框(Excel邊::右, Excel框線::中);
    }

  private:
    // Held by reference, so the sheet and the settings must outlive the writer.
    Excel工作表& 表_;
    const 送貨單活頁簿設定& 設定_;
};

}  // namespace

// Rows of one slip must be adjacent, because a change of slip number is what ends a slip; a number
// that came back later would start a new heading. An empty set writes no page but the workbook is
// still saved.
bool 寫入送貨單活頁簿(const 資料集& 列, const 送貨單活頁簿設定& 設定, const QString& 路徑,
                      QString* 錯誤) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    寫入器 w(表, 設定);
    w.設定欄寬();

    auto 索引 = [&](const char* 名) { return 列.欄位索引(QString::fromUtf8(名)); };
    // The order is fixed: 寫入明細 and the item count below address these columns by place, 0 for the
    // code up to 5 for the subtotal.
    const int 線欄[6] = {索引("產品代號"), 索引("產品名稱"), 索引("數量"),
                         索引("單位"),     索引("單價"),     索引("小計")};
    // Without this column every row compares as an empty number, and all rows form one slip.
    const int i單號 = 索引("銷貨單號");
    auto 讀 = [&](const QVector<QVariant>& r) {
        auto 文 = [&](const char* 名) {
            const int i = 索引(名);
            return i < 0 ? QString() : r.value(i).toString().trimmed();
        };
        單據值 v;
        v.單號 = 文("銷貨單號");
        v.日期 = 文("異動日期");
        v.統一編號 = 文("統一編號");
        v.聯絡人 = 文("聯絡人");
        v.聯絡電話 = 文("聯絡電話");
        v.傳真號碼 = 文("傳真號碼");
        v.通訊地址 = 文("通訊地址");
        v.發票號碼 = 文("發票號碼");
        v.業務員 = 文("業務員名稱");
        v.收款方式 = 文("收款方式");
        v.備註 = 文("備註");
        // The outer trim removes the two spaces when one part is empty: code A01 without a name
        // gives just A01.
        v.客戶 = (文("客戶代號") + QStringLiteral("  ") + 文("客戶全銜")).trimmed();
        v.合計 = 文("合計");
        v.稅額 = 文("稅額");
        v.總計 = 文("總計");
        return v;
    };

    // 現列 is the last row written, 頁內 the lines on this page, and 品項 the counted lines of the slip
    // across its pages.
    int 頁次 = 0, 現列 = 0, 頁內 = 0, 品項 = 0;
    單據值 目前;
    // 目前 must already hold the slip to print, as the heading is written from it. 品項 is left alone
    // because a slip may continue here; the caller resets it for a new slip.
    auto 開新頁 = [&] {
        const int 首列 = 頁區塊首列(++頁次);
        w.寫入表頭(首列, 目前);
        現列 = 首列 + 7;
        頁內 = 0;
    };
    // A separate flag marks the first row, since an empty slip number is a possible value and
    // could not serve as the sign.
    bool 首筆 = true;
    for (const auto& r : 列.全部列()) {
        const QString 單號 = i單號 < 0 ? QString() : r.value(i單號).toString().trimmed();
        if (首筆) {
            目前 = 讀(r);
            開新頁();
            首筆 = false;
        } else if (單號 != 目前.單號) {
            // The slip ends: its own totals, then the next slip's heading.
            w.寫入表尾(現列 + 1, 目前, false, 品項);
            目前 = 讀(r);
            品項 = 0;
            開新頁();
        } else if (頁內 == 每頁明細) {
            // Reached only when a further line of the same slip arrives on a full page. A slip of
            // exactly 8 lines therefore gets its totals on that page, and one of 9 continues.
            w.寫入表尾(現列 + 1, 目前, true, 品項);
            開新頁();
        }
        // Advanced before writing: after a heading, 現列 is its last row, so the first detail lands
        // just below it.
        ++現列;
        ++頁內;
        w.寫入明細(現列, r, 線欄, 頁內 == 每頁明細);
        auto 文 = [&](int i) { return 線欄[i] < 0 ? QString() : r.value(線欄[i]).toString().trimmed(); };
        // A line counts when it has a code or name, or a quantity or subtotal other than zero. One
        // with only a unit or a price is printed but not counted.
        if (!文(0).isEmpty() || !文(1).isEmpty() || 資料庫::val(文(2)) != 0 ||
            資料庫::val(文(5)) != 0)
            ++品項;
    }
    // The loop writes a footer only when a later row arrives, so the last slip is closed here;
    // with no rows there is none to close.
    if (!首筆) w.寫入表尾(現列 + 1, 目前, false, 品項);

    設定頁區塊版面(表);
    return 簿.儲存(路徑, 錯誤);
}
