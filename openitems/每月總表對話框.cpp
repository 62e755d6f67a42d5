/*
 * Runs the dialog for the monthly billing totals and, with payables wording, the monthly payment
 * totals; the account kind given to the constructor picks between them. The print, preview and
 * Excel buttons all lead to 列印, which checks the input, takes one set of conditions from 條件, puts
 * it in the session globals and runs the query. The rows then go to a print layout, or the Excel
 * form opens instead.
 */
#include "core/表單交接.h"
#include "openitems/每月總表對話框.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "openitems/frm每月請款總表轉Excel.h"
#include "openitems/未結列印.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表資料來源.h"
#include "platform/forms/報表選擇框.h"

using namespace 未結報表;

每月總表對話框::每月總表對話框(帳別 帳, QWidget* 父) : 報表條件對話框(父), 帳_(帳) {
    const bool 收 = 帳 == 帳別::應收;
    宣告對話框(收 ? QStringLiteral("frm每月請款總表") : QStringLiteral("frm每月付款總表"),
               收 ? QStringLiteral("每月請款總表") : QStringLiteral("每月付款總表"));
    const QString 月 = 收 ? QStringLiteral("請款年月") : QStringLiteral("付款年月");
    // The control names are built from the account kind: receivables give txt請款年月_起, payables
    // txt付款年月_起.
    const auto r = 加入日期範圍({.標籤 = 月 + QLatin1Char(':'),
                                .起名稱 = QStringLiteral("txt%1_起").arg(月),
                                .末名稱 = QStringLiteral("txt%1_末").arg(月),
                                .種類 = 日期種類::月份,
                                .錯誤訊息 = QStringLiteral("「%1」日期輸入錯誤!").arg(月)});
    txt年月_起 = r.起;
    txt年月_末 = r.末;
    const QString 對 = 收 ? QStringLiteral("客戶") : QStringLiteral("廠商");
    對象 = 加入代號範圍({.標籤 = 收 ? QStringLiteral("客　　戶:") : QStringLiteral("廠　　商:"),
                         .起名稱 = QStringLiteral("txt%1代號(0)").arg(對),
                         .末名稱 = QStringLiteral("txt%1代號(1)").arg(對),
                         .起簡稱名稱 = QStringLiteral("lbl%1簡稱(0)").arg(對),
                         .末簡稱名稱 = QStringLiteral("lbl%1簡稱(1)").arg(對),
                         .對象 = 對,
                         .挑選 = [this, 收](const QString& 鍵) {
                             return 收 ? 未結列印::挑選客戶(鍵, this) : 未結列印::挑選廠商(鍵, this);
                         }});
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印(false, false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印(true, false); });
    ssc轉Excel檔 = 加入按鈕(QStringLiteral("ssc轉Excel檔"), QStringLiteral("轉Excel檔"),
                            [this] { 列印(true, true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    // Only receivables have two layouts, so 選擇 is created in this branch alone; code that uses it
    // must check the account kind first.
    if (收) {
        選擇 = new 報表選擇框({QStringLiteral("表 1 "), QStringLiteral("表 2 ")}, 2, this);
        選擇->setObjectName(QStringLiteral("Label22"));
        選項版面()->addWidget(選擇);
        選擇->選擇報表(0);
        // Excel output goes with the first layout only: picking 表 2 gives i = 1 and disables the
        // button, going back to 表 1 enables it.
        選擇->選擇時 = [this](int i) { ssc轉Excel檔->setEnabled(i == 0); };
    }
    完成宣告();
}

每月條件 每月總表對話框::條件() const {
    return 補齊(每月條件{.帳 = 帳_,
                         .月起 = txt年月_起->text(),
                         .月末 = txt年月_末->text(),
                         .代號起 = 對象.起->text(),
                         .代號末 = 對象.末->text()});
}

void 每月總表對話框::列印(bool 預覽, bool 匯出) {
    if (!檢查條件()) return;
    const 每月條件 c = 條件();
    auto& s = g();
    // The globals, the query and the page heading all take their values from c, so they describe
    // the same range.
    s.g列印參數5 = c.月起;
    s.g列印參數6 = c.月末;
    s.g列印參數1 = c.代號起;
    s.g列印參數2 = c.代號末;
    const bool 收 = 帳_ == 帳別::應收;
    執行報表({.查詢 = [&](資料庫連線& cn) { return 未結列印::讀取(cn, 每月語法(c)); },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      if (匯出) {
                          // The Excel form is passed only the parent window, so the mode must be
                          // set before it opens. Neither 列 nor 預覽 is used on this path.
                          交接區().g視窗模式 = 收 ? QStringLiteral("每月請款總表")
                                           : QStringLiteral("每月付款總表");
                          開啟每月總表轉Excel(this);
                          return;
                      }
                      // Testing !收 first keeps payables from reaching 選擇.
                      const QString 版面 = !收 ? QStringLiteral("rpt每月付款總表")
                                           : 選擇->選擇() == 0 ? QStringLiteral("rpt每月請款總表")
                                                               : QStringLiteral("rpt每月請款總表1");
                      未結列印::列印(版面, 未結列印::目前參數(true, c.月起, c.月末), 列, 預覽, this);
                  }});
}
