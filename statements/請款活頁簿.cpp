/*
 * Turns the rows of a statement run into one formatted worksheet. The walk over the rows starts a
 * new statement whenever customer or month changes, and the band layout object hands out the line
 * numbers and calls back for headings. Heading and footer both read the statement held in the
 * members, so the old footer must be written before those members are replaced, and they must be
 * filled before the next band opens. Balances and invoice lines are fetched once for the whole run
 * and looked up by key in each footer.
 */
#include "statements/請款活頁簿.h"

#include "data/銷貨單別.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/formats/輸出格式.h"
#include "platform/spreadsheet/Excel頁區塊.h"
#include "statements/請款合計.h"
#include "statements/請款版面登錄.h"

namespace 請款活頁簿 {

namespace {

const QString 楷體 = QStringLiteral("標楷體");
const QString 明體 = QStringLiteral("新細明體");

QString 整數(double v) { return 整數文字(v); }

// One statement's heading values, from its first row.
struct 表頭值 {
    // 請款年月 stays as read because it is part of the look-up key in the footer; 年月文字 is the form
    // printed in the heading.
    QString 客戶代號, 客戶全銜, 通訊地址, 聯絡人, 電話, 傳真號碼, 統一編號, 請款年月, 年月文字,
        稅率別;
    double 發票稅率 = 0;
};

class 寫表 {
  public:
    寫表(Excel工作表& 表, const 請款明細交付& x, 資料庫連線& cn, const QString& 印表日期)
        : 表_(表), x_(x), cn_(cn), 印表日期_(印表日期) {}

    // Finds the column by name on each call; a column that the rows do not have reads as empty
    // text, and as 0 in 數.
    QString 欄(const char* 名, int 列) const {
        const int i = x_.列印陣列資料.欄名().indexOf(QString::fromUtf8(名));
        return i < 0 ? QString() : x_.列印陣列資料.文字(i, 列);
    }
    QVariant 原值(const char* 名, int 列) const {
        const int i = x_.列印陣列資料.欄名().indexOf(QString::fromUtf8(名));
        return i < 0 ? QVariant() : x_.列印陣列資料.值(i, 列);
    }
    double 數(const char* 名, int 列) const {
        const int i = x_.列印陣列資料.欄名().indexOf(QString::fromUtf8(名));
        return i < 0 ? 0 : 資料庫::val(x_.列印陣列資料.值(i, 列).toString());
    }

    void 執行() {
        static const double 寬[] = {5, 10, 10, 8, 8, 8, 8, 5, 8, 8, 10};
        // The array counts from 0 and the sheet from 1, so 寬[0] = 5 is the width of column 1. The
        // eleven widths belong to the eleven columns used throughout.
        for (int c = 0; c < 11; ++c) 表_.設定欄寬(c + 1, 寬[c]);
        表_.設定預設列高(20);
        表_.預設格式().垂直 = Excel垂直::置中;
        表_.預設格式().字型大小 = 11;

        // Without product codes the name moves to column 3 and is merged over 3 to 6; with them it
        // takes 4 to 6. 表頭 makes the same choice, so that titles and lines stay aligned.
        const bool 無代號 = x_.選項.不印產品代號;
        const bool 備註 = x_.選項.欄位 == 請款明細::列印欄位::備註;
        Excel區塊排版 排(7, 40, [this](int 首列, int 頁次) { 表頭(首列, 頁次); });
        const int n = x_.列印陣列資料.列數();
        // The footers' look-ups of every statement at once.
        QVector<請款合計::帳單> 帳單們;
        for (int i = 0; i < n; ++i) 帳單們.append({欄("客戶代號", i), 欄("請款年月", i)});
        // The last argument is true under the same two switches that make 表尾 read the balances, so
        // the two conditions must change together.
        查詢_ = 請款合計::讀取帳單查詢(cn_, 帳單們,
                                       x_.開關.列印前期未收 == u"1" || x_.開關.列印本期已收 == u"1");
        QString 區塊鍵, 前單號;
        for (int i = 0; i < n; ++i) {
            // The control character keeps the two parts apart: without it customer 12 with month
            // 10308 and customer 121 with month 0308 would both give 1210308. Rows of one
            // statement must be adjacent, since only a change from the previous key is noticed.
            const QString 鍵 = 欄("客戶代號", i) + QChar(1) + 欄("請款年月", i);
            if (i == 0 || 鍵 != 區塊鍵) {
                // Closes the previous statement while 目前_, 累計_ and 收款方式_ still hold its values.
                // The first row has nothing to close.
                if (i > 0) 表尾(排.表尾(4));
                目前_ = 取表頭(i);
                累計_ = {};
                區塊鍵 = 鍵;
                // Cleared so that the first slip of a statement is counted even if its number
                // equals the last one of the statement before.
                前單號 = QString();
                排.新區塊();
            }
            const int r = 排.下一行();
            置中(表_.範圍(r, 1, r, 2));
            合併靠左(表_.範圍(r, 無代號 ? 3 : 4, r, 6));
            const QString 單號 = 欄("銷貨單號", i);
            const QString 單別 = 欄("單別", i);
            // A positive 號 marks a sale; otherwise quantity and amount are negated, here and in
            // the running subtotal. A line of 5 at 20 is then written as -5, 20 and -100: the unit
            // price keeps its sign.
            const int 號 = 銷貨單別::號(單別, 原值("號", i));
            const bool 銷 = 號 > 0;
            // Only month and day are kept: 1030805 becomes 103/08/05, and its last five characters
            // are 08/05.
            表_.寫入文字(r, 1, 格式化輸出(欄("異動日期", i), QStringLiteral("###/##/##")).right(5));
            表_.寫入文字(r, 2, 單號 + 單別.left(1));
            if (!無代號) 表_.寫入文字(r, 3, 欄("產品代號", i));
            表_.寫入文字(r, 無代號 ? 3 : 4, 欄("產品名稱", i));
            表_.寫入數字(r, 7, 銷 ? 數("數量", i) : -數("數量", i));
            表_.寫入文字(r, 8, x_.列印陣列資料.值(x_.列印陣列資料.欄名().indexOf("單位"), i).toString());
            表_.寫入數字(r, 9, 數("單價", i));
            表_.寫入數字(r, 10, 銷 ? 數("小計", i) : -數("小計", i));
            表_.寫入文字(r, 11, 備註 ? 欄("明細備註", i) : 欄("發票號碼", i));
            // A slip's own amounts once; a slip without a number adds none.
            if (!單號.isEmpty() && 單號 != 前單號)
                累計_.加入單據(單號, 數("合計", i), 數("稅額", i), 數("總計", i));
            // The subtotal grows with every line, unlike the slip amounts above, which repeat on
            // each line of a slip. A slip of three lines adds three subtotals but its 合計, 稅額 and
            // 總計 once.
            累計_.小計 += 銷 ? 數("小計", i) : -數("小計", i);
            前單號 = 單號;
            表_.範圍(r, 1, r, 11).邊框(Excel邊::下, Excel框線::細);
            // Overwritten by each row, so the footer prints the payment method of the statement's
            // last row. The tax number is renewed likewise, and a heading repeated further down
            // shows the one from the row written before it.
            收款方式_ = 欄("收款方式", i);
            目前_.統一編號 = 欄("統一編號", i);
        }
        // The loop closes a statement only when the next one begins, so the last is closed here. A
        // run without rows gets no footer.
        if (n > 0) 表尾(排.表尾(4));
        設定頁區塊版面(表_);
    }

  private:
    表頭值 取表頭(int i) const {
        表頭值 v;
        v.客戶代號 = 欄("客戶代號", i);
        v.客戶全銜 = 欄("客戶全銜", i);
        v.稅率別 = 欄("稅率別", i);
        v.聯絡人 = 欄("聯絡人", i);
        v.電話 = 欄("電話1", i);
        v.傳真號碼 = 欄("傳真號碼", i);
        v.請款年月 = 欄("請款年月", i);
        v.統一編號 = 欄("統一編號", i);
        // Trimming removes the joining space when either the postcode or the address is empty.
        v.通訊地址 = (欄("郵遞區號", i) + u' ' + 欄("通訊地址", i)).trimmed();
        v.發票稅率 = 數("發票稅率", i);
        v.年月文字 = 年月文字(v.請款年月);
        return v;
    }

    // Fills the seven rows h to h + 6: three title rows, the three of 寫入對象列 and the column titles.
    // It takes the party from 目前_, not from a row.
    void 表頭(int h, int 頁次) {
        auto 標題列 = [&](int r, double 高, const QString& 字型, double 大小, bool 粗,
                          const QString& 文字) {
            合併置中(表_.範圍(r, 1, r, 11));
            表_.設定列高(r, 高);
            表_.範圍(r, 1, r, 11).字型(字型, 大小, 粗);
            表_.寫入文字(r, 1, 文字);
        };
        標題列(h, 23, 楷體, 20, true, x_.公司名稱);
        標題列(h + 1, 16.5, 明體, 10, false,
               x_.公司地址 + QStringLiteral("　TEL：") + x_.公司電話 + QStringLiteral("　FAX：") +
                   x_.公司傳真);
        標題列(h + 2, 21, 楷體, 18, true, QStringLiteral("請款明細表"));
        寫入對象列(表_, h + 3,
                   {QStringLiteral("客戶名稱: "), 目前_.客戶代號, 目前_.客戶全銜, 目前_.通訊地址,
                    目前_.統一編號, 目前_.聯絡人, 目前_.電話, 目前_.傳真號碼,
                    QStringLiteral("請款年月: "), 目前_.年月文字},
                   頁次, 印表日期_);
        const int r = h + 6;
        置中(表_.範圍(r, 1, r, 11));
        const bool 無代號 = x_.選項.不印產品代號;
        合併置中(表_.範圍(r, 無代號 ? 3 : 4, r, 6));
        表_.寫入文字(r, 1, QStringLiteral("日期"));
        表_.寫入文字(r, 2, QStringLiteral("銷貨單號"));
        if (無代號) {
            表_.寫入文字(r, 3, QStringLiteral("產品名稱"));
        } else {
            表_.寫入文字(r, 3, QStringLiteral("產品代號"));
            表_.寫入文字(r, 4, QStringLiteral("產品名稱"));
        }
        表_.寫入文字(r, 7, QStringLiteral("數量"));
        表_.寫入文字(r, 8, QStringLiteral("單位"));
        表_.寫入文字(r, 9, QStringLiteral("單價"));
        表_.寫入文字(r, 10, QStringLiteral("金額"));
        表_.寫入文字(r, 11, x_.選項.欄位 == 請款明細::列印欄位::備註 ? QStringLiteral("備　註")
                                                                    : QStringLiteral("發票號碼"));
        表_.範圍(r, 1, r, 11).邊框(Excel邊::下, Excel框線::細);
    }

    // Uses the four rows from f: amounts, payment or balances, then up to two rows of notes. The
    // count must agree with the 4 that 執行 passes to 排.表尾.
    void 表尾(int f) {
        for (int r : {f, f + 1}) {
            合併靠左(表_.範圍(r, 1, r, 3));
            合併靠左(表_.範圍(r, 4, r, 7));
            合併靠左(表_.範圍(r, 8, r, 9));
            合併靠右(表_.範圍(r, 10, r, 11));
            表_.範圍(r, 10, r, 11).字型(明體, 12, true).數字格式(QStringLiteral("#,##0"));
        }
        const auto& 開 = x_.開關;
        const 請款合計::稅額結果 t =
            請款合計::計算稅額(累計_, 目前_.稅率別, 目前_.發票稅率, 開.稅額分開計算 == u"1");
        表_.寫入文字(f, 1, QStringLiteral("未稅合計: ") + 整數(t.未稅));
        表_.寫入文字(f, 4, QStringLiteral("稅　　額: ") + 整數(t.稅額));
        表_.寫入文字(f, 8, QStringLiteral("總　　計:"));
        表_.寫入數字(f, 10, 四捨五入(t.總計, 0));
        // Stays when no balance or just one is shown, as a single balance goes to column 4. With
        // both, 前期未收 is written to this same cell.
        表_.寫入文字(f + 1, 1, QStringLiteral("收款方式:") + 收款方式_);
        const bool 前期 = 開.列印前期未收 == u"1", 本期 = 開.列印本期已收 == u"1";
        if (前期 || 本期) {
            // A key not found yields a default-constructed entry and adds nothing to the hash.
            const 請款合計::前期本期 b = 查詢_.value(請款合計::帳單鍵(目前_.客戶代號, 目前_.請款年月)).餘額;
            const 請款合計::總計列 總 = 請款合計::本期總計(t, b, 前期, 本期, true);
            if (前期 && 本期) {
                表_.寫入文字(f + 1, 1, QStringLiteral("前期未收: ") + 整數(b.前期未收));
                表_.寫入文字(f + 1, 4, QStringLiteral("本期已收: ") + 整數(b.本期已收));
            } else if (前期) {
                表_.寫入文字(f + 1, 4, QStringLiteral("前期未收: ") + 整數(b.前期未收));
            } else {
                表_.寫入文字(f + 1, 4, QStringLiteral("本期已收: ") + 整數(b.本期已收));
            }
            表_.寫入文字(f + 1, 8, 總.標籤);
            表_.寫入數字(f + 1, 10, 四捨五入(總.金額, 0));
        }
        if (開.不印系統設定 != u"1") {
            合併靠左(表_.範圍(f + 2, 9, f + 2, 11));
            表_.範圍(f + 2, 9, f + 2, 11).字型(明體, 10);
            表_.寫入文字(f + 2, 9, x_.系統設定文字);
        }
        const QString 發票 = 查詢_.value(請款合計::帳單鍵(目前_.客戶代號, 目前_.請款年月)).發票明細;
        QStringList 列;
        if (!發票.isEmpty()) 列 << 發票;
        if (!x_.備註預設值.isEmpty()) 列 << x_.備註預設值;
        // The notes close up: the invoice line takes f + 2 and the remark f + 3, but without an
        // invoice line the remark moves up to f + 2. They end at column 8 because the system note
        // occupies 9 to 11.
        for (int k = 0; k < 列.size(); ++k) {
            合併靠左(表_.範圍(f + 2 + k, 1, f + 2 + k, 8));
            表_.寫入文字(f + 2 + k, 1, 列[k]);
        }
        表_.範圍(f, 1, f, 11).邊框(Excel邊::上, Excel框線::中);
        表_.範圍(f + 1, 1, f + 1, 11).邊框(Excel邊::下, Excel框線::中);
    }

    // The sheet, the rows and the connection are only referenced and must outlive this object; 產生
    // uses it within a single statement.
    Excel工作表& 表_;
    const 請款明細交付& x_;
    資料庫連線& cn_;
    QString 印表日期_;
    表頭值 目前_;
    請款合計::累計 累計_;
    QHash<QString, 請款合計::帳單查詢> 查詢_;  // by 請款合計::帳單鍵
    QString 收款方式_;
};

}  // namespace

QString 整數文字(double 值) { return 格式化輸出(四捨五入(值, 0), QStringLiteral("#,##0")); }

QString 年月文字(const QString& 年月) {
    // The conversion to numbers drops leading zeros, and text that is not a number, or is empty,
    // counts as 0.
    return QStringLiteral("%1年%2月").arg(年月.left(3).toInt()).arg(年月.mid(3, 2).toInt());
}

void 寫入對象列(Excel工作表& 表, int h, const 對象表頭& v, int 頁次, const QString& 印表日期) {
    auto 左 = [&](int r, int 首, int 末, const QString& 文字) {
        合併靠左(表.範圍(r, 首, r, 末));
        表.寫入文字(r, 首, 文字);
    };
    左(h, 1, 2, v.名稱標籤 + v.代號);
    合併靠左(表.範圍(h, 3, h, 9));
    表.範圍(h, 3, h, 9).字型(QStringLiteral("新細明體"), 14);
    表.寫入文字(h, 3, v.全銜);
    左(h, 10, 11, QStringLiteral("頁　　次: ") + QString::number(頁次));
    左(h + 1, 1, 6, QStringLiteral("通訊地址: ") + v.通訊地址);
    左(h + 1, 7, 9, QStringLiteral("統一編號: ") + v.統一編號);
    左(h + 1, 10, 11, QStringLiteral("印表日期: ") + 印表日期);
    左(h + 2, 1, 3, QStringLiteral("聯  絡  人: ") + v.聯絡人);
    左(h + 2, 4, 6, QStringLiteral("聯絡電話: ") + v.電話);
    左(h + 2, 7, 9, QStringLiteral("傳真號碼: ") + v.傳真號碼);
    左(h + 2, 10, 11, v.年月標籤 + v.年月文字);
    表.範圍(h + 2, 1, h + 2, 11).邊框(Excel邊::下, Excel框線::中);
}

void 產生(Excel活頁簿& 簿, const 請款明細交付& x, 資料庫連線& cn, const QString& 印表日期) {
    // Writes to the sheet at index 0, which the caller's workbook must already have.
    寫表(簿.工作表(0), x, cn, 印表日期).執行();
}

}  // namespace 請款活頁簿
