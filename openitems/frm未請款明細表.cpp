/*
 * Builds the dialog for unbilled sales slip lines and prints or previews its report. The
 * constructor declares the date and customer ranges and the buttons; both print buttons lead to
 * 列印, which checks the input, reads the conditions once and hands the query and the output to
 * 執行報表.
 */
#include "openitems/frm未請款明細表.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "openitems/未結列印.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表資料來源.h"

using namespace 未結報表;

frm未請款明細表::frm未請款明細表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm未請款明細表"), QStringLiteral("未請款明細表"));
    const auto r = 加入日期範圍({.標籤 = QStringLiteral("銷貨日期:"),
                                .起名稱 = QStringLiteral("txt異動日期_起"),
                                .末名稱 = QStringLiteral("txt異動日期_末"),
                                .錯誤訊息 = QStringLiteral("「銷貨日期」日期輸入錯誤!")});
    txt異動日期_起 = r.起;
    txt異動日期_末 = r.末;
    客戶 = 加入代號範圍({.標籤 = QStringLiteral("客　　戶:"),
                         .起名稱 = QStringLiteral("txt客戶代號(0)"),
                         .末名稱 = QStringLiteral("txt客戶代號(1)"),
                         .起簡稱名稱 = QStringLiteral("lbl客戶簡稱(0)"),
                         .末簡稱名稱 = QStringLiteral("lbl客戶簡稱(1)"),
                         .對象 = QStringLiteral("客戶"),
                         .挑選 = [this](const QString& 鍵) { return 未結列印::挑選客戶(鍵, this); }});
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印(true); });
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印(false); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

// Takes the fields as they stand, without checking them; 列印 calls 檢查條件 first.
未請款條件 frm未請款明細表::條件() const {
    return 補齊(未請款條件{.日起 = txt異動日期_起->text(),
                           .日末 = txt異動日期_末->text(),
                           .代號起 = 客戶.起->text(),
                           .代號末 = 客戶.末->text()});
}

void frm未請款明細表::列印(bool 預覽) {
    if (!檢查條件()) return;
    // One copy of the conditions serves the session's print parameters, the query and the report's
    // date range, so the three agree.
    const 未請款條件 c = 條件();
    auto& s = g();
    s.g列印參數5 = c.日起;
    s.g列印參數6 = c.日末;
    s.g列印參數1 = c.代號起;
    s.g列印參數2 = c.代號末;
    // Both callbacks hold c and 預覽 by reference, so they may run only while this call lasts.
    執行報表({.查詢 = [&](資料庫連線& cn) { return 未結列印::讀取(cn, 未請款語法(c)); },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      未結列印::列印(QStringLiteral("rpt未請款明細表"),
                                     未結列印::目前參數(false, c.日起, c.日末), 列, 預覽, this);
                  }});
}
