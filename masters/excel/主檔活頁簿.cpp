/*
 * Fills a workbook supplied by the caller with the vendor roster or with the product stock list or
 * count sheet, one sheet row per record. Both fill functions fetch the first record before they
 * touch the sheet, so an empty selection returns 0 and leaves the workbook as it was. They then
 * declare the page layout, wrap the sheet in 主檔工作表, and loop over the records taking a new row for
 * each. The totals row comes after the last record and 完成 after that, so nothing may be written to
 * the sheet later.
 */
#include "masters/excel/主檔活頁簿.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/formats/十進位.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"

namespace 主檔活頁簿 {

namespace {

const QString 地址標題 = QStringLiteral("通　訊　地　址");

// Pairs a database field with its sheet column, so one list drives the captions, the widths and
// the cells written.
struct 名冊欄 {
    QString 欄位;
    工作表欄 欄;
};

// The two single-name layouts spend the freed width on the remaining name and the phone columns;
// an unknown choice falls through to the layout with both names.
QVector<名冊欄> 名冊欄們(const QString& 選擇) {
    // An omitted caption falls back to the field name; 電話1 passes its own and is headed 聯絡電話.
    auto 欄 = [](const char* 欄位, const char* 字母, double 寬, const QString& 標題 = {}) {
        const QString f = QString::fromUtf8(欄位);
        return 名冊欄{f, {QString::fromUtf8(字母), 寬, 標題.isEmpty() ? f : 標題}};
    };
    const QString 電話 = QStringLiteral("聯絡電話");
    if (選擇 == QStringLiteral("廠商全銜"))
        return {欄("廠商代號", "A", 8),     欄("廠商全銜", "B", 28),
                欄("電話1", "C", 13, 電話), 欄("傳真號碼", "D", 13),
                欄("行動電話", "E", 13),    欄("統一編號", "F", 8),
                欄("聯絡人", "G", 13),      欄("通訊地址", "H", 38, 地址標題)};
    if (選擇 == QStringLiteral("廠商簡稱"))
        return {欄("廠商代號", "A", 10),    欄("廠商簡稱", "B", 18),
                欄("電話1", "C", 15, 電話), 欄("傳真號碼", "D", 15),
                欄("行動電話", "E", 15),    欄("統一編號", "F", 8),
                欄("聯絡人", "G", 15),      欄("通訊地址", "H", 38, 地址標題)};
    return {欄("廠商代號", "A", 10),    欄("廠商簡稱", "B", 12),          欄("廠商全銜", "C", 21),
            欄("電話1", "D", 15, 電話), 欄("傳真號碼", "E", 15),          欄("統一編號", "F", 8),
            欄("聯絡人", "G", 15),      欄("通訊地址", "H", 38, 地址標題)};
}

// The paged sheet with the masters' third heading row: "印表日期：" and
// today over A:B (left), and the page number where the layout puts it.
class 主檔工作表 {
  public:
    // 頁次在GH: "頁次：" n over G:H (else the kit's in its column); 備註跨欄:
    // the caption of F spans F:H.
    主檔工作表(Excel工作表& 表, 分頁工作表宣告 宣告, bool 頁次在GH, bool 備註跨欄 = false)
        : 頁(表, std::move(宣告)), 頁次在GH_(頁次在GH), 備註跨欄_(備註跨欄) {
        // The opening page needs its third row now, since 新行 adds one only after the page number
        // has changed.
        補表頭();
    }
    int 新行() {
        // Taking the row may start the next page, so the page number is compared afterwards, not
        // before.
        const int r = 頁.新行();
        if (頁.頁次() != 已補_) 補表頭();
        return r;
    }
    // A text cell, nothing for an empty or null text.
    void 文字(int 列, const QString& 欄, const QVariant& 值) {
        const QString t = 值.toString().trimmed();
        if (!t.isEmpty()) 頁.文字(列, 欄, t);
    }
    // Public because the fill functions write numbers, the totals and the finish directly through
    // it.
    分頁工作表 頁;

  private:
    void 補表頭() {
        已補_ = 頁.頁次();
        // The third row of the current page block: with 28 rows a page, page 2 gives 28 * 1 + 3 =
        // 31.
        const QString r = QString::number(頁.宣告().頁列數 * (已補_ - 1) + 3);
        auto& 表 = 頁.表();
        合併靠左(表.範圍(QStringLiteral("A") + r + QStringLiteral(":B") + r));
        表.寫入文字(QStringLiteral("A") + r, QStringLiteral("印表日期：") + 今日日期斜線());
        if (頁次在GH_) {
            合併靠左(表.範圍(QStringLiteral("G") + r + QStringLiteral(":H") + r));
            表.寫入文字(QStringLiteral("G") + r, QStringLiteral("頁次：") + QString::number(已補_));
        }
        if (備註跨欄_) {
            // The captions stand one row below the print date, hence r + 1.
            const QString c = QString::number(r.toInt() + 1);
            合併置中(表.範圍(QStringLiteral("F") + c + QStringLiteral(":H") + c));
        }
    }

    bool 頁次在GH_, 備註跨欄_;
    // The page whose third row was last written; 新行 compares against it so that each page gets the
    // row once.
    int 已補_ = 0;
};

}  // namespace

int 填入廠商名冊(資料庫連線& cn, const 語法& 選擇, const QString& 名稱選擇, const QString& 公司名稱,
                 Excel活頁簿& 簿) {
    逐筆查詢 q(cn, 選擇.sql, 選擇.參數);
    // The first record is already fetched here, which is why the loop below is a do-while; a plain
    // while would lose it.
    if (!q.下一筆()) return 0;
    const QVector<名冊欄> 欄們 = 名冊欄們(名稱選擇);
    分頁工作表宣告 d;
    d.頁列數 = 名冊頁列數;
    d.表頭列數 = 4;
    for (const 名冊欄& c : 欄們) d.欄 << c.欄;
    d.公司名稱 = 公司名稱;
    d.標題 = QStringLiteral("廠商名冊資料表");
    d.頁次欄 = QStringLiteral("H");
    d.字型大小 = 10;
    d.橫向 = true;
    // With 頁次在GH false the page number is left to 頁次欄, set to H above.
    主檔工作表 表(簿.工作表(), d, false);
    int 筆數 = 0;
    do {
        const int r = 表.新行();
        ++筆數;
        for (const 名冊欄& c : 欄們) 表.文字(r, c.欄.欄, q.值(c.欄位));
    } while (q.下一筆());
    const int t = 表.頁.合計列();
    const QString 列 = QString::number(t);
    合併靠左(表.頁.表().範圍(QStringLiteral("A") + 列 + QStringLiteral(":B") + 列));
    表.頁.表().寫入文字(QStringLiteral("A") + 列, QStringLiteral("合　　計：%1 件").arg(筆數));
    表.頁.完成();
    return 筆數;
}

int 填入產品庫存(資料庫連線& cn, const 庫存條件& 條件, const QString& 公司名稱, Excel活頁簿& 簿) {
    const 語法 選擇 = 產品資料::產品選擇(條件.篩選);
    逐筆查詢 q(cn, 選擇.sql, 選擇.參數);
    if (!q.下一筆()) return 0;
    const bool 盤點 = 條件.盤點表;
    auto 欄 = [](const char* 字母, double 寬, const char* 標題) {
        return 工作表欄{QString::fromUtf8(字母), 寬, QString::fromUtf8(標題)};
    };
    分頁工作表宣告 d;
    d.頁列數 = 庫存頁列數;
    d.表頭列數 = 4;
    // G and H have no caption because that of F is merged across F:H; the loop leaves E to H empty
    // on every line of the count sheet.
    if (盤點)
        d.欄 = {欄("A", 14, "產品代號"),  欄("B", 27.5, "產品名稱"), 欄("C", 4, "單位"),
                欄("D", 8.5, "帳面庫存"), 欄("E", 8.5, "盤點庫存"),  欄("F", 8.5, "備　　註"),
                欄("G", 8.5, ""),         欄("H", 9.5, "")};
    else
        d.欄 = {欄("A", 14, "產品代號"),  欄("B", 27.5, "產品名稱"),
                欄("C", 8.5, "成本價格"), 欄("D", 8.5, "建議售價"),
                欄("E", 8.5, "庫存數量"), 欄("F", 8.5, "安全存量"),
                欄("G", 4, "單位"),       欄("H", 9.5, 條件.列印儲位 ? "儲位" : "庫存價值")};
    d.公司名稱 = 公司名稱;
    d.標題 = 盤點 ? QStringLiteral("產品盤點表") : QStringLiteral("產品庫存表");
    主檔工作表 表(簿.工作表(), d, true, 盤點);
    // A null field counts as 0, so it neither stops the line nor disturbs the totals.
    auto 數 = [&](const char* 欄位) {
        const QVariant v = q.值(QString::fromUtf8(欄位));
        return v.isNull() ? 0.0 : 資料庫::val(v.toString());
    };
    int 筆數 = 0;
    double 總庫存 = 0, 總價值 = 0;
    do {
        const int r = 表.新行();
        ++筆數;
        表.文字(r, QStringLiteral("A"), q.值(QStringLiteral("產品代號")));
        表.文字(r, QStringLiteral("B"), q.值(QStringLiteral("產品名稱")));
        const double 庫存 = 數("庫存數量");
        // Rounded per line so that the total equals the sum of the values shown: two lines of 3 *
        // 1.15 = 3.45 show 3 each and total 6, not 7.
        const double 價值 = 四捨五入(庫存 * 數("成本價格"), 0);
        總庫存 += 庫存;
        總價值 += 價值;
        if (盤點) {
            表.文字(r, QStringLiteral("C"), q.值(QStringLiteral("單位")));
            表.頁.數字(r, QStringLiteral("D"), 庫存);
            // The count sheet ends its line here, so no cost, price or value reaches it.
            continue;
        }
        if (!條件.成本隱藏) 表.頁.數字(r, QStringLiteral("C"), 數("成本價格"));
        表.頁.數字(r, QStringLiteral("D"), 數("建議售價"));
        表.頁.數字(r, QStringLiteral("E"), 庫存);
        表.頁.數字(r, QStringLiteral("F"), 數("安全存量"));
        表.文字(r, QStringLiteral("G"), q.值(QStringLiteral("單位")));
        // The storage place takes precedence in H. A hidden cost hides the value too, since value
        // divided by quantity would give the cost back.
        if (條件.列印儲位)
            表.文字(r, QStringLiteral("H"), q.值(QStringLiteral("儲位")));
        else if (!條件.成本隱藏)
            表.頁.數字(r, QStringLiteral("H"), 價值);
    } while (q.下一筆());
    const int t = 表.頁.合計列();
    表.頁.文字(t, QStringLiteral("A"), QStringLiteral("合　　計：%1 件").arg(筆數));
    表.頁.數字(t, 盤點 ? QStringLiteral("D") : QStringLiteral("E"), 總庫存);
    // Written only when H really held values; under storage places or hidden costs a sum would
    // have no column to belong to.
    if (!盤點 && !條件.列印儲位 && !條件.成本隱藏) 表.頁.數字(t, QStringLiteral("H"), 總價值);
    表.頁.完成();
    return 筆數;
}

QString 名冊檔名(const QString& 今日) {
    return QStringLiteral("廠商名冊資料表-") + 今日 + QStringLiteral(".xlsx");
}

QString 庫存檔名(bool 盤點表, const QString& 今日) {
    return (盤點表 ? QStringLiteral("產品盤點表-") : QStringLiteral("產品庫存表-")) + 今日 +
           QStringLiteral(".xlsx");
}

}  // namespace 主檔活頁簿
