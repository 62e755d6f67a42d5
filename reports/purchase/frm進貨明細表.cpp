/*
 * Two criteria dialogs and the two Excel windows they open. Each run checks the boxes, builds one
 * criteria value, writes it to the session and makes the statement from it, then hands over
 * callbacks for the Excel window and for the layout. Unlike windows opened by registered name,
 * these Excel windows take the criteria and company name through their constructors and pass them
 * to the function that fills the workbook.
 */
#include "reports/purchase/frm進貨明細表.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/報表挑選.h"
#include "reports/purchase/rpt進貨明細表.h"
#include "reports/purchase/進貨活頁簿.h"

// Only the two dialogs are registered; the Excel windows need criteria to be constructed, so the
// dialogs create them directly.
註冊功能表單類別(frm進貨明細表);
註冊功能表單類別(frm未到料明細表);

// ---- The purchase detail dialog ------------------------------------------------------

frm進貨明細表::frm進貨明細表(QWidget* 父) : 列印按鈕對話框(父) {
    宣告對話框(QStringLiteral("frm進貨明細表"), QStringLiteral("採購明細表"));
    // One call adds the date, number, vendor and product boxes; the pointers it returns are kept
    // in members because 條件 reads the boxes through them.
    const auto r =
        加入單據範圍({.單據 = QStringLiteral("採購"),
                      .對象 = 對象代號範圍(QStringLiteral("廠商"), QStringLiteral("廠　　商:"),
                                           廠商挑選(this))});
    txt異動日期_起 = r.日期.起;
    txt異動日期_末 = r.日期.末;
    txt單號_起 = r.單號.起;
    txt單號_末 = r.單號.末;
    廠商 = r.對象;
    txt產品代號_起 = r.產品.起;
    txt產品代號_末 = r.產品.末;
    txt產品名稱 = r.產品.名稱;
    // The last argument, 0, is the position of the option 日期 in the list.
    sopt排序 = 加入選項(QStringLiteral("排　　序:"), QStringLiteral("sopt排序"),
                        {QStringLiteral("日期"), QStringLiteral("廠商")}, 0);
    chk金額 = 加入勾選(QStringLiteral("chk金額"), QStringLiteral("金額 = 0 不印"));
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印進貨明細表(預覽, 轉Excel); });
    完成宣告();
}

進貨報表條件 frm進貨明細表::條件() const {
    進貨報表輸入 in;
    in.起日 = txt異動日期_起->text();
    in.末日 = txt異動日期_末->text();
    in.起單號 = txt單號_起->text();
    in.末單號 = txt單號_末->text();
    in.起廠商 = 廠商.起->text();
    in.末廠商 = 廠商.末->text();
    in.起產品 = txt產品代號_起->text();
    in.末產品 = txt產品代號_末->text();
    in.產品名稱 = txt產品名稱->text();
    in.勾選 = chk金額->isChecked();
    in.排序 = 選擇索引(sopt排序);
    return 建立進貨明細條件(in);
}

void frm進貨明細表::列印進貨明細表(bool 預覽, bool 轉Excel) {
    // A failed check ends the run here, before the session or the handover area is changed, so the
    // previous criteria stay in place.
    if (!檢查條件()) return;
    const 進貨報表條件 c = 條件();
    寫入進貨明細(c, g());
    交接區().g產品名稱 = c.產品名稱;
    const 報表陳述 s = 進貨明細陳述(c);
    // The Excel window lives on the stack and exec() blocks until it closes, so c outlasts it.
    執行繫結報表(
        s, 預覽, 轉Excel, [&] { frm進貨明細表轉Excel(c, g().g公司名稱, this).exec(); },
        [&]() -> std::unique_ptr<報表頁首版面> {
            // 排序方式 is compared with 2 for the vendor order, while 條件 passes the radio button's
            // index, where 廠商 is 1. Keep the two numberings apart when adding an order: any value
            // other than 2 gets the layout by date.
            if (c.排序方式 == 2) return std::make_unique<rpt進貨明細表依廠商>(c, g().g公司名稱, g().g連線字串);
            return std::make_unique<rpt進貨明細表依日期>(c, g().g公司名稱, g().g連線字串);
        });
}

// ---- The outstanding purchases dialog -------------------------------------------------

frm未到料明細表::frm未到料明細表(QWidget* 父) : 列印按鈕對話框(父) {
    宣告對話框(QStringLiteral("frm未到料明細表"), QStringLiteral("未到料明細表"));
    const auto 日 = 加入日期範圍(單據日期範圍(QStringLiteral("採購")));
    txt日期_起 = 日.起;
    txt日期_末 = 日.末;
    // A code or short-name fragment; the pick-list puts the short name in.
    txt廠商代號 = 加入文字欄(QStringLiteral("廠商名稱:"), QStringLiteral("txt廠商代號"), 20, true,
                             廠商挑選(this), QStringLiteral("scmd廠商代號"));
    chk數量 = 加入勾選(QStringLiteral("chk數量"), QStringLiteral("數量 = 0 不列印"));
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印未到料明細表(預覽, 轉Excel); });
    完成宣告();
}

// Fills the dates before the base class's step, so that step already finds them in the boxes. On
// 15 March, 60 days back falls in mid-January, so the range runs from 1 January to 31 March.
void frm未到料明細表::條件已載入() {
    txt日期_起->setText(六十天前月初());
    txt日期_末->setText(本月最後一天());
    報表條件對話框::條件已載入();
}

進貨報表條件 frm未到料明細表::條件() const {
    進貨報表輸入 in;
    in.起日 = txt日期_起->text();
    in.末日 = txt日期_末->text();
    // A single text goes into 廠商文字 instead of a first and last code, so this report has no vendor
    // range.
    in.廠商文字 = txt廠商代號->text();
    in.勾選 = chk數量->isChecked();
    return 建立未到料條件(in);
}

void frm未到料明細表::列印未到料明細表(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    const 進貨報表條件 c = 條件();
    寫入未到料(c, g());
    const 報表陳述 s = 未到料陳述(c);
    // There is one layout whatever the criteria, so the callback needs no choice and returns its
    // own pointer type.
    執行繫結報表(
        s, 預覽, 轉Excel, [&] { frm未到料明細表轉Excel(c, g().g公司名稱, this).exec(); },
        [&] { return std::make_unique<rpt未到料明細表>(c, g().g公司名稱, g().g連線字串); });
}

// ---- The Excel windows ----------------------------------------------------------------

frm進貨明細表轉Excel::frm進貨明細表轉Excel(const 進貨報表條件& 條件, const QString& 公司名稱, QWidget* 父)
    : 活頁簿匯出視窗({QStringLiteral("frm進貨明細表轉Excel"), QStringLiteral("採購明細表轉Excel"),
                      QStringLiteral("將採購明細表轉成Excel檔格式"), QStringLiteral("採購明細表")},
                     [條件, 公司名稱](資料庫連線& cn, Excel活頁簿& 簿) {
                         // The lambda owns copies of 條件 and 公司名稱, since the constructor's
                         // parameters are references that may be gone when the workbook is filled.
                         // Only 有資料 is passed back, telling the window whether there were rows.
                         return 填入進貨明細活頁簿(cn, 條件, 公司名稱, 簿).有資料;
                     },
                     父) {}

frm未到料明細表轉Excel::frm未到料明細表轉Excel(const 進貨報表條件& 條件, const QString& 公司名稱,
                                               QWidget* 父)
    : 活頁簿匯出視窗({QStringLiteral("frm未到料明細表轉Excel"), QStringLiteral("未到料明細表轉Excel"),
                      QStringLiteral("將未到料明細表轉成Excel檔格式"), QStringLiteral("未到料明細表")},
                     [條件, 公司名稱](資料庫連線& cn, Excel活頁簿& 簿) {
                         // Follows the same pattern: the captured copies supply the criteria, and
                         // the connection and workbook come from the caller at the time of the
                         // export.
                         return 填入未到料活頁簿(cn, 條件, 公司名稱, 簿).有資料;
                     },
                     父) {}
