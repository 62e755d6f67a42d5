/*
 * Asks for a month range and prints the profit and loss statement for it. Both print buttons lead
 * to 列印損益表, which hands 執行報表 two steps: the first looks for figures and computes them, the second
 * lays them out.
 */
#include "accounting/books/frm損益表.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "accounting/books/rpt損益表.h"
#include "accounting/books/帳冊數字.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm損益表);

frm損益表::frm損益表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm損益表"), QStringLiteral("損益表"));
    const auto 月 = 加入日期範圍({.標籤 = QStringLiteral("年　　月:"),
                                 .起名稱 = QStringLiteral("txt年月"),
                                 .末名稱 = QStringLiteral("txt年月1"),
                                 .種類 = 日期種類::月份,
                                 .錯誤訊息 = QStringLiteral("「年月」輸入錯誤!")});
    txt年月 = 月.起;
    txt年月1 = 月.末;
    QWidget* 選項 = 開始面板(QStringLiteral("pic選項"));
    chk間距 = 加入勾選(QStringLiteral("chk間距"), QStringLiteral("縮小間距"));
    chk折讓 = 加入勾選(QStringLiteral("chk折讓"), QStringLiteral("退回及折讓要負數顯示"));
    結束面板();
    // The checkbox is given the panel it belongs to, so the panel has to be built and closed
    // first.
    chk選 = 加入勾選(QStringLiteral("chk選"), QStringLiteral("選項"), 選項);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印損益表(false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印損益表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm損益表::列印損益表(bool 預覽) {
    if (!檢查條件()) return;
    const QString 起 = txt年月->text().trimmed(), 迄 = txt年月1->text().trimmed();
    // Filled by the first step and read by the second. Both capture it by reference, so they may
    // run only until this method returns.
    帳冊數字::損益表資料 p;
    執行報表({.存在 =
                  [&](資料庫連線& cn) {
                      // Returning false here reports that the period holds no figures, and the
                      // statement is not computed.
                      if (!帳冊數字::有損益資料(cn, 起, 迄)) return false;
                      p = 帳冊數字::損益表(cn, 起, 迄, chk折讓->isChecked());
                      return true;
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      const bool 小 = chk間距->isChecked();
                      列印版面(std::make_unique<rpt損益表>(p, 起, 迄, 小), rpt損益表::列(p), 預覽, this);
                  }});
}
