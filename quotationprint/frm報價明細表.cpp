/*
 * Declares the criteria boxes and buttons on the base dialog, then turns their contents into one
 * set of conditions when a print button is pressed. Both buttons end in 列印報價明細表, which checks the
 * input, probes for a row and hands a fresh layout to the output step. The layout is not given
 * those conditions: it rebuilds them from the session's print parameters, so the numbers declared
 * here (5 and 6, 1 and 2) must stay the ones it reads.
 */
#include "core/表單交接.h"
#include "quotationprint/frm報價明細表.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/reporting/報表查詢來源.h"
#include "quotationprint/rpt報價明細表.h"
#include "quotationprint/報價明細表資料.h"

註冊功能表單類別(frm報價明細表);

frm報價明細表::frm報價明細表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm報價明細表"), 交接區().g報價明細表種類);
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));  // this dialog names the Esc key
    const auto 日 = 加入日期範圍({.標籤 = QStringLiteral("報價日期:"),
                                 .起名稱 = QStringLiteral("txt報價日期_起"),
                                 .末名稱 = QStringLiteral("txt報價日期_末"),
                                 .錯誤訊息 = QStringLiteral("「報價日期」日期輸入錯誤!"),
                                 .起參數 = 5,
                                 .末參數 = 6,
                                 .開放末端 = QStringLiteral("9999999")});
    txt報價日期_起 = 日.起;
    txt報價日期_末 = 日.末;
    客戶 = 加入代號範圍({.標籤 = QStringLiteral("客　　戶:"),
                         .起名稱 = QStringLiteral("txt客戶代號(0)"),
                         .末名稱 = QStringLiteral("txt客戶代號(1)"),
                         .起簡稱名稱 = QStringLiteral("lbl客戶簡稱(0)"),
                         .末簡稱名稱 = QStringLiteral("lbl客戶簡稱(1)"),
                         .對象 = QStringLiteral("客戶"),
                         .挑選 =
                             [this](const QString& 鍵) {
                                 // Elements 0 and 1 of the picked row are used as code and short
                                 // name; a blank code gives an empty list instead of a pair of
                                 // blanks.
                                 const 挑選結果 r = 開啟客戶輔助視窗(鍵, false, this);
                                 if (r.value(0).toString().trimmed().isEmpty()) return QStringList();
                                 return QStringList{r.value(0).toString().trimmed(),
                                                    r.value(1).toString().trimmed()};
                             },
                         .起參數 = 1,
                         .末參數 = 2});
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印報價明細表(false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印報價明細表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

bool frm報價明細表::event(QEvent* e) {
    // Opened again by the other menu item: the title is the kind asked for now.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        setWindowTitle(交接區().g報價明細表種類);
    // Passed on in every case, so the base dialog still handles activation and showing itself.
    return 報表條件對話框::event(e);
}

void frm報價明細表::列印報價明細表(bool 預覽) {
    if (!檢查條件()) return;
    const 報價明細表資料::條件 c = 報價明細表資料::建立條件(
        txt報價日期_起->text(), txt報價日期_末->text(), 客戶.起->text(), 客戶.末->text(),
        交接區().g報價明細表種類);
    // Both lambdas capture by reference, c included, so they must run before this method returns.
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      // The layout reads its own rows: one is enough to know there are any.
                      const 語法 q = 報價明細表資料::查詢語法(c);
                      // LIMIT is appended to the finished text, so 查詢語法 must return SQL that can
                      // still take it at the end.
                      return 轉為列印陣列(cn.查詢(q.sql + QStringLiteral(" LIMIT 1"), q.參數));
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      rpt報價明細表 版面;
                      輸出版面(版面, 預覽, this);
                  }});
}
