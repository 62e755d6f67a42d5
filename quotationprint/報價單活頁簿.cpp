/*
 * Goes through the rows once and lays them out as page blocks on one sheet, then saves the
 * workbook. 寫入報價單活頁簿 holds the running state (page number, current row, lines on the page, texts
 * of the current quotation) and decides where pages break; 寫入器 draws a head, a line or a foot at
 * the row it is told. A change of 單號 ends a quotation, so the rows must arrive grouped by number.
 * A page is written as head, lines, foot, and the foot of a page must be written before the next
 * head moves the current row.
 */
#include "quotationprint/報價單活頁簿.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/輸出格式.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel頁區塊.h"

namespace {

// The head texts of one quotation (from its first row).
struct 表頭文字 {
    // 備註 and the three totals belong to the foot but are also taken from the first row, so later
    // rows of the same quotation do not change them.
    QString 單號, 日期, 客戶, 電話, 傳真, 聯絡人, 業務員, EMAIL, 備註, 合計, 稅額, 總計;
};

// Keeps references to the sheet and the settings, so both must outlive it. It remembers no
// position: the caller passes the row to every method that writes cells.
class 寫入器 {
  public:
    寫入器(Excel工作表& 表, const 報價單活頁簿設定& 設定) : 表_(表), 設定_(設定) {}

    void 設定工作表格式() {
        表_.設定欄寬(1, 10);
        表_.設定欄寬(2, 9);
        for (int c = 3; c <= 9; ++c) 表_.設定欄寬(c, 10);
        表_.設定預設列高(20);
        表_.預設格式().垂直 = Excel垂直::置中;
    }

    // Fills the eight rows h1 to h1 + 7; with h1 = 1 the number is in row 4, the three customer
    // rows are 5 to 7 and the column headings are in row 8.
    void 寫入表頭(int h1, const 表頭文字& v) {
        合併置中(表_.範圍(h1, 1, h1, 9));
        表_.設定列高(h1, 23);
        // A merged range shows its top-left cell, so the font and the text go to column 1 alone.
        表_.範圍(h1, 1, h1, 1).字型(QStringLiteral("標楷體"), 20, true);
        表_.寫入文字(h1, 1, 設定_.公司名稱);
        const int h2 = h1 + 1, h3 = h1 + 2, h4 = h1 + 3, h8 = h1 + 7;
        合併置中(表_.範圍(h2, 1, h2, 9));
        表_.設定列高(h2, 16.5);
        表_.範圍(h2, 1, h2, 1).字型(QStringLiteral("新細明體"), 10);
        表_.寫入文字(h2, 1,
                     設定_.公司地址 + QStringLiteral("  TEL：") + 設定_.公司電話 +
                         QStringLiteral("  FAX：") + 設定_.公司傳真);
        合併置中(表_.範圍(h3, 1, h3, 9));
        表_.設定列高(h3, 21);
        表_.範圍(h3, 1, h3, 1).字型(QStringLiteral("標楷體"), 18, true);
        表_.寫入文字(h3, 1, QStringLiteral("報  價  單"));

        合併靠左(表_.範圍(h4, 2, h4, 7));
        置中(表_.範圍(h4, 1, h4, 1));
        表_.寫入文字(h4, 1, QStringLiteral("報價單號："));
        表_.寫入文字(h4, 2, 設定_.促銷資訊.isEmpty()
                                 ? v.單號
                                 : v.單號 + QStringLiteral("   促銷資訊: ") + 設定_.促銷資訊);
        表_.寫入文字(h4, 8, QStringLiteral("報價日期："));
        // An empty date is left as an empty cell; passed on, it would be formatted as the number
        // 0.
        表_.寫入文字(h4, 9,
                     v.日期.isEmpty() ? QString()
                                      : 格式化輸出(qlonglong(資料庫::val(v.日期)),
                                                   QStringLiteral("###/##/##")));
        const QString 左標[] = {QStringLiteral("客戶名稱："), QStringLiteral("聯絡電話："),
                                QStringLiteral("業  務  員：")};
        const QString 右標[] = {QStringLiteral("聯  絡  人："), QStringLiteral("傳真電話："),
                                QStringLiteral("E - MAIL：")};
        const QString 左值[] = {v.客戶, v.電話, v.業務員};
        const QString 右值[] = {v.聯絡人, v.傳真, v.EMAIL};
        for (int i = 0; i < 3; ++i) {
            const int r = h4 + 1 + i;
            合併靠左(表_.範圍(r, 2, r, 5));
            置中(表_.範圍(r, 1, r, 1));
            合併靠左(表_.範圍(r, 7, r, 9));
            置中(表_.範圍(r, 6, r, 6));
            表_.寫入文字(r, 1, 左標[i]);
            表_.寫入文字(r, 2, 左值[i]);
            表_.寫入文字(r, 6, 右標[i]);
            表_.寫入文字(r, 7, 右值[i]);
        }
        合併置中(表_.範圍(h8, 1, h8, 2));
        合併置中(表_.範圍(h8, 3, h8, 5));
        置中(表_.範圍(h8, 1, h8, 9));
        表_.寫入文字(h8, 1, QStringLiteral("產品代號"));
        表_.寫入文字(h8, 3, QStringLiteral("產　　品　　名　　稱"));
        表_.寫入文字(h8, 6, QStringLiteral("數　量"));
        // The same flag picks the columns in 寫入明細; change both together or the headings no longer
        // match the figures below them.
        if (設定_.印備註) {
            表_.寫入文字(h8, 7, QStringLiteral("單　價"));
            表_.寫入文字(h8, 8, QStringLiteral("金　額"));
            表_.寫入文字(h8, 9, QStringLiteral("備　註"));
        } else {
            表_.寫入文字(h8, 7, QStringLiteral("單　位"));
            表_.寫入文字(h8, 8, QStringLiteral("單　價"));
            表_.寫入文字(h8, 9, QStringLiteral("金　額"));
        }
        // Comes after the loop above, which centres these same label cells.
        表_.範圍(h4 + 1, 6, h4 + 3, 6)
            .水平對齊(Excel水平::靠左)
            .垂直對齊(Excel垂直::置中)
            .邊框(Excel邊::左, Excel框線::細);
        表_.範圍(h4, 1, h4, 9).邊框(Excel邊::下, Excel框線::中);
        for (int r = h4 + 1; r <= h8; ++r)
            表_.範圍(r, 1, r, 9)
                .邊框(Excel邊::下, Excel框線::細)
                .邊框(Excel邊::左, Excel框線::中)
                .邊框(Excel邊::右, Excel框線::中);
    }

    void 寫入明細(int r, const QString& 代號, const QString& 內容, const QString& 數量,
                  const QString& 單位, const QString& 單價, const QString& 金額,
                  const QString& 明細備註) {
        // Needed for the quantity joined with its unit: that is a text cell, which Excel would
        // otherwise align left.
        靠右(表_.範圍(r, 6, r, 6));
        表_.寫入文字(r, 1, 代號);
        // Columns 2, 4 and 5 stay empty, which lets a long code or name run on into them, as the
        // lines are not merged like their headings.
        表_.寫入文字(r, 3, 內容);
        if (設定_.印備註) {
            const QString 數 = 數字格式化(數量);
            // Without a unit the quantity can stay a number cell; with one it has to become text.
            if (單位.isEmpty())
                寫入顯示數字(表_, r, 6, 數);
            else
                表_.寫入文字(r, 6, 數 + 單位);
            寫入顯示數字(表_, r, 7, 數字格式化(單價));
            寫入顯示數字(表_, r, 8, 數字格式化(金額));
            表_.寫入文字(r, 9, 明細備註);
        } else {
            寫入顯示數字(表_, r, 6, 數字格式化(數量));
            表_.寫入文字(r, 7, 單位);
            寫入顯示數字(表_, r, 8, 數字格式化(單價));
            寫入顯示數字(表_, r, 9, 數字格式化(金額));
        }
        表_.範圍(r, 1, r, 9)
            .邊框(Excel邊::下, Excel框線::細)
            .邊框(Excel邊::左, Excel框線::中)
            .邊框(Excel邊::右, Excel框線::中);
    }

    // Takes 13 rows from f1: nine for the remark, two for the totals or the continuation note, an
    // empty one and the signatures. On a full page that makes 8 + 13 + 13 = 34 rows, within the 38
    // of a block, so raising the lines a page by more than four would run into the next block.
    void 寫入表尾(int f1, const 表頭文字& v, bool 續頁) {
        const int f9 = f1 + 8, f10 = f1 + 9, f11 = f1 + 10, f12 = f1 + 11, f13 = f1 + 12;
        表_.範圍(f1, 2, f9, 9).合併().水平對齊(Excel水平::靠左).垂直對齊(Excel垂直::靠上);
        表_.範圍(f1, 2, f9, 9).自動換行(false).文字方向(0).縮排(0).縮小字型(false);
        表_.寫入文字(f1, 1, QStringLiteral("備　　註："));
        表_.寫入文字(f1, 2, v.備註);
        if (續頁) {
            合併置中(表_.範圍(f10, 1, f11, 9));
            表_.範圍(f10, 1, f10, 1).字型(QStringLiteral("新細明體"), 20);
            表_.寫入文字(f10, 1, QStringLiteral("接　下　頁"));
        } else {
            const QString 標[] = {QStringLiteral("金額："), QStringLiteral("稅額："),
                                  QStringLiteral("總金額：")};
            // Each label column is followed by two merged columns for its value: 1 with 2 to 3, 4
            // with 5 to 6, 7 with 8 to 9.
            const int 標欄[] = {1, 4, 7};
            for (int i = 0; i < 3; ++i) {
                const int c = 標欄[i];
                合併靠左(表_.範圍(f10, c, f11, c));
                表_.範圍(f10, c, f11, c).邊框(Excel邊::左, Excel框線::細);
                置中(表_.範圍(f10, c, f10, c));
                表_.寫入文字(f10, c, 標[i]);
                合併靠左(表_.範圍(f10, c + 1, f11, c + 2));
            }
            const QString NT = QStringLiteral("NT$ ");
            寫入顯示數字(表_, f10, 2, 數字格式化(v.合計), NT);
            寫入顯示數字(表_, f10, 5, 數字格式化(v.稅額), NT);
            // The suffix makes the grand total a text cell, unlike the two amounts before it.
            表_.寫入文字(f10, 8, NT + 數字格式化(v.總計) + QStringLiteral(" 元整"));
        }
        表_.範圍(f9, 1, f9, 9)
            .邊框(Excel邊::下, Excel框線::細)
            .邊框(Excel邊::左, Excel框線::中)
            .邊框(Excel邊::右, Excel框線::中);
        表_.範圍(f10, 1, f10, 3).邊框(Excel邊::下, Excel框線::細);
        表_.範圍(f10, 1, f10, 9).邊框(Excel邊::左, Excel框線::中).邊框(Excel邊::右, Excel框線::中);
        // The top edge of the empty row f12 closes the box under the merged rows f10 and f11.
        表_.範圍(f12, 1, f12, 9).邊框(Excel邊::上, Excel框線::中);
        置中(表_.範圍(f13, 1, f13, 1));
        表_.寫入文字(f13, 1, QStringLiteral("公司簽章："));
        置中(表_.範圍(f13, 5, f13, 5));
        表_.寫入文字(f13, 5, QStringLiteral("客戶簽章："));
    }

  private:
    Excel工作表& 表_;
    const 報價單活頁簿設定& 設定_;
};

}  // namespace

bool 寫入報價單活頁簿(const 資料集& 列, const 報價單活頁簿設定& 設定, const QString& 路徑,
                      QString* 錯誤) {
    Excel活頁簿 簿;
    Excel工作表& 表 = 簿.工作表();
    寫入器 w(表, 設定);
    w.設定工作表格式();

    auto 索引 = [&](const char* 名) { return 列.欄位索引(QString::fromUtf8(名)); };
    auto 取 = [&](const QVector<QVariant>& r, const char* 名) {
        // A column the result does not have reads as empty text instead of failing.
        const int i = 索引(名);
        return i < 0 ? QString() : r.value(i).toString().trimmed();
    };
    auto 讀 = [&](const QVector<QVariant>& r) {
        表頭文字 v;
        v.單號 = 取(r, "報價單號");
        v.日期 = 取(r, "報價日期");
        v.客戶 = 取(r, "客戶全銜");
        v.電話 = 取(r, "聯絡電話");
        v.傳真 = 取(r, "傳真電話");
        // The outer trim removes the two joining spaces when either the name or the mobile number
        // is empty.
        v.聯絡人 = (取(r, "聯絡人") + QStringLiteral("  ") + 取(r, "行動電話")).trimmed();
        v.業務員 = (取(r, "業務員名稱") + QStringLiteral("  ") + 取(r, "業務行動電話")).trimmed();
        v.EMAIL = 取(r, "EMAIL");
        // Read without 取, which would trim the remark and lose its leading spaces and blank lines.
        const int i備註 = 索引("備註");
        v.備註 = i備註 < 0 ? QString() : r.value(i備註).toString();
        v.合計 = 取(r, "合計");
        v.稅額 = 取(r, "稅額");
        v.總計 = 取(r, "總計");
        return v;
    };

    int 頁次 = 0, 現列 = 0, 頁內 = 0;
    表頭文字 目前;
    // Draws the head from 目前, so a new quotation must be read into it first. 現列 is left on the
    // heading row and is raised before each line, so the first line lands at 首列 + 8.
    auto 開新頁 = [&] {
        const int 首列 = 頁區塊首列(++頁次, 報價單頁區塊列數);
        w.寫入表頭(首列, 目前);
        現列 = 首列 + 7;
        頁內 = 0;
    };
    // A flag rather than a comparison with 目前.單號: a first row with an empty number would equal the
    // empty start value and get no head.
    bool 首筆 = true;
    for (const auto& r : 列.全部列()) {
        const QString 單號 = 取(r, "報價單號");
        if (首筆) {
            目前 = 讀(r);
            開新頁();
            首筆 = false;
        } else if (單號 != 目前.單號) {
            // The quotation ends: its own totals, then the next one's head.
            w.寫入表尾(現列 + 1, 目前, false);
            目前 = 讀(r);
            開新頁();
        } else if (頁內 == 報價單每頁明細) {
            // Reached when a further row of the same quotation arrives, not when the page fills:
            // 13 rows give one page with totals, 14 give a continued page and a second one with a
            // single line.
            w.寫入表尾(現列 + 1, 目前, true);
            開新頁();
        }
        ++現列;
        ++頁內;
        w.寫入明細(現列, 取(r, "代號"), 取(r, "內容"), 取(r, "數量"), 取(r, "單位"), 取(r, "單價"),
                   取(r, "金額"), 取(r, "明細備註"));
    }
    // Closes the last quotation, which no following row ends. Without rows there is no page to
    // close, and an empty sheet is saved.
    if (!首筆) w.寫入表尾(現列 + 1, 目前, false);

    設定頁區塊版面(表);
    return 簿.儲存(路徑, 錯誤);
}
