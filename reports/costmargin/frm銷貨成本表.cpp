/*
 * Collects the criteria of the sales cost list and runs it as a print, a preview or an Excel
 * export. The boxes are read once per run into a criteria object, which is written to the session
 * and then used for the statement, the layout and the workbook alike. Unlike a window opened by
 * name, the Excel window here receives its criteria directly.
 */
#include "reports/costmargin/frm銷貨成本表.h"

#include <QCheckBox>
#include <QLineEdit>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/報表挑選.h"
#include "reports/costmargin/rpt銷貨成本表.h"
#include "reports/costmargin/銷貨成本活頁簿.h"

註冊功能表單類別(frm銷貨成本表);

frm銷貨成本表::frm銷貨成本表(QWidget* 父) : 列印按鈕對話框(父) {
    宣告對話框(QStringLiteral("frm銷貨成本表"), QStringLiteral("銷貨成本表"));
    const auto 日 = 加入日期範圍(單據日期範圍(QStringLiteral("銷貨")));
    txt日期_起 = 日.起;
    txt日期_末 = 日.末;
    txt產品名稱 = 加入文字欄(QStringLiteral("產品名稱:"), QStringLiteral("txt產品名稱"), 50);
    txt客戶代號 =
        加入文字欄(QStringLiteral("客戶名稱:"), QStringLiteral("txt客戶代號"), 20, true,
                   客戶挑選(this), QStringLiteral("scmd客戶代號"), QStringLiteral("客戶視窗"));
    txt業務員代號 =
        加入文字欄(QStringLiteral("業 務 員 :"), QStringLiteral("txt業務員代號"), 20, true,
                   業務挑選(this), QStringLiteral("scmd業務員代號"), QStringLiteral("業務視窗"));
    chk業務 = 加入勾選(QStringLiteral("chk業務"), QStringLiteral("依業務印表"));
    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印銷貨成本表(預覽, 轉Excel); });
    完成宣告();
}

void frm銷貨成本表::條件已載入() {
    // Typed over or not, this text does not decide what the user may see; 條件() adds the
    // own-salesperson restriction separately.
    if (限本人業務()) txt業務員代號->setText(g().g使用者);
    報表條件對話框::條件已載入();
}

銷貨成本條件 frm銷貨成本表::條件() const {
    銷貨成本輸入 in;
    in.起日 = txt日期_起->text();
    in.末日 = txt日期_末->text();
    in.產品 = txt產品名稱->text();
    in.客戶 = txt客戶代號->text();
    in.業務 = txt業務員代號->text();
    in.依業務 = chk業務->isChecked();
    銷貨成本條件 c = 建立銷貨成本條件(in);
    c.本人 = 銷貨本人限制(g());
    return c;
}

void frm銷貨成本表::列印銷貨成本表(bool 預覽, bool 轉Excel) {
    // A failed check returns before the session's print parameters are touched.
    if (!檢查條件()) return;
    const 銷貨成本條件 c = 條件();
    寫入銷貨成本(c, g());
    const 報表陳述 s = 銷貨成本陳述(c);
    執行繫結報表(
        s, 預覽, 轉Excel, [&] { frm銷貨成本表轉Excel(c, g().g公司名稱, this).exec(); },
        [&]() -> std::unique_ptr<報表頁首版面> {
            // 排序方式 is 2 when "依業務印表" is ticked, else 1. Each layout sets the same value again for
            // itself, so its statement matches the one checked here.
            if (c.排序方式 == 2) return std::make_unique<rpt銷貨成本表_業務>(c, g().g公司名稱, g().g連線字串);
            return std::make_unique<rpt銷貨成本表>(c, g().g公司名稱, g().g連線字串);
        });
}

// The callback captures criteria and company name by value, so it does not depend on the caller's
// objects when the export runs. Its result tells the window whether the workbook received any
// data.
frm銷貨成本表轉Excel::frm銷貨成本表轉Excel(const 銷貨成本條件& 條件, const QString& 公司名稱, QWidget* 父)
    : 活頁簿匯出視窗({QStringLiteral("frm銷貨成本表轉Excel"), QStringLiteral("銷貨成本表轉Excel"),
                      QStringLiteral("將銷貨成本表轉成Excel檔格式"), QStringLiteral("銷貨成本表")},
                     [條件, 公司名稱](資料庫連線& cn, Excel活頁簿& 簿) {
                         return 填入銷貨成本活頁簿(cn, 條件, 公司名稱, 簿).有資料;
                     },
                     父) {}
