/*
 * Asks for a voucher-date range and prints the cash book for it. Both print buttons lead to 列印現金帳,
 * where one step computes the book into a local variable and the next prints it from there.
 */
#include "accounting/books/frm現金帳.h"

#include <QLineEdit>
#include <QPushButton>

#include "accounting/books/rpt現金帳.h"
#include "accounting/books/帳冊數字.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm現金帳);

frm現金帳::frm現金帳(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm現金帳"), QStringLiteral("現金帳"));
    // 起參數 5 and 末參數 6 correspond to g列印參數5 and g列印參數6, which 列印現金帳 reads in place of the boxes;
    // change the numbers and those reads together.
    const auto 日 = 加入日期範圍({.標籤 = QStringLiteral("傳票日期:"),
                                 .起名稱 = QStringLiteral("txt傳票日期(0)"),
                                 .末名稱 = QStringLiteral("txt傳票日期(1)"),
                                 .錯誤訊息 = QStringLiteral("「傳票日期」日期輸入錯誤!"),
                                 .起參數 = 5,
                                 .末參數 = 6,
                                 .開放末端 = QStringLiteral("9999999")});
    txt傳票日期[0] = 日.起;
    txt傳票日期[1] = 日.末;
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印現金帳(false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印現金帳(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm現金帳::列印現金帳(bool 預覽) {
    if (!檢查條件()) return;
    帳冊數字::現金帳資料 帳;
    執行報表({.存在 =
                  [&](資料庫連線& cn) {
                      const auto& s = g();
                      // A failed opening balance is said; the book runs on from 0.
                      帳 = 帳冊數字::現金帳(cn, s.g列印參數5, s.g列印參數6, [this](const QString& 訊息) {
                          錯誤訊息(訊息, QStringLiteral("查詢錯誤"), this);
                      });
                      // The book has to be computed before it can be judged empty, as the test is
                      // whether it has rows.
                      return !帳.列.isEmpty();
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      const auto& s = g();
                      列印版面(std::make_unique<rpt現金帳>(帳, s.g列印參數5, s.g列印參數6), rpt現金帳::列(帳),
                               預覽, this);
                  }});
}
