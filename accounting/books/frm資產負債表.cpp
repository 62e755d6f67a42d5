/*
 * Asks for a month range and a layout and prints the balance sheet. When the conditions have
 * loaded, the start is moved to January; both print buttons then lead to 列印資產負債表, which records
 * the period in the session, computes the figures in one step and lays them out in the next.
 */
#include "accounting/books/frm資產負債表.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "accounting/books/rpt資產負債表.h"
#include "accounting/books/帳冊數字.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm資產負債表);

frm資產負債表::frm資產負債表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm資產負債表"), QStringLiteral("資產負債表"));
    const auto 月 = 加入日期範圍({.標籤 = QStringLiteral("年　　月:"),
                                 .起名稱 = QStringLiteral("txt年月"),
                                 .末名稱 = QStringLiteral("txt年月1"),
                                 .種類 = 日期種類::月份,
                                 .錯誤訊息 = QStringLiteral("「年月」輸入錯誤!")});
    txt年月 = 月.起;
    txt年月1 = 月.末;
    sopt報表格式 = 加入選項(QStringLiteral("報表格式:"), QStringLiteral("sopt報表格式"),
                            {QStringLiteral("報告式"), QStringLiteral("帳戶式")}, 0);
    sopt選擇報表 = 加入選項(QStringLiteral("選擇報表"), QStringLiteral("sopt選擇報表"),
                            {QStringLiteral("資產負債表"), QStringLiteral("單月")}, 0);
    QWidget* 選項 = 開始面板(QStringLiteral("pic選項"));
    chk間距 = 加入勾選(QStringLiteral("chk間距"), QStringLiteral("縮小間距"));
    結束面板();
    chk選 = 加入勾選(QStringLiteral("chk選"), QStringLiteral("選項"), 選項);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印資產負債表(false); });
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印資產負債表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

// The first three characters of the end month are its year, so 11305 gives a start of 11301. This
// relies on the five-digit yyyMM form. The base handler runs last, with the new start already in
// its box.
void frm資產負債表::條件已載入() {
    // The year so far: January of this year to this month.
    txt年月->setText(txt年月1->text().left(3) + QStringLiteral("01"));
    報表條件對話框::條件已載入();
}

void frm資產負債表::列印資產負債表(bool 預覽) {
    if (!檢查條件()) return;
    const QString 起 = txt年月->text().trimmed(), 迄 = txt年月1->text().trimmed();
    // The period stays in the session for the statement's sections, also
    // when the books hold nothing in it.
    g().g起始年月 = 起;
    g().g結束年月 = 迄;
    // Shared by reference between the two steps below, so it must outlive both.
    帳冊數字::資產負債表資料 b;
    執行報表({.存在 =
                  [&](資料庫連線& cn) {
                      // Tested first so that an empty period ends the run before the statement is
                      // computed.
                      if (!帳冊數字::有資產負債資料(cn, 起, 迄)) return false;
                      b = 帳冊數字::資產負債表(cn, 起, 迄);
                      return true;
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      // Index 1 is the second choice given to sopt報表格式 in the constructor, so
                      // reordering those choices changes the layout printed. The same flag goes to
                      // the report and to its rows, which must agree.
                      const bool 帳戶式 = 選擇索引(sopt報表格式) == 1;
                      列印版面(std::make_unique<rpt資產負債表>(b, 起, 迄, 帳戶式, chk間距->isChecked()),
                               rpt資產負債表::列(b, 帳戶式), 預覽, this);
                  }});
}
