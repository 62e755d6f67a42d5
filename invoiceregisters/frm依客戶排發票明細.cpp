/*
 * Builds the condition dialog for two invoice detail lists and runs the chosen one. The flag 月報_
 * decides between them: it sets names, captions, the kind of date range and its opening values,
 * and it goes into the query conditions. 列印明細 checks the conditions, then gives 執行報表 one function
 * that queries and one that outputs. The query function also leaves the bound ranges in the
 * session for the report heading.
 */
#include "invoiceregisters/frm依客戶排發票明細.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "invoiceregisters/rpt依單號排發票明細.h"
#include "invoiceregisters/發票登錄資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/reporting/報表資料來源.h"

註冊功能表單類別(frm依客戶排發票明細);
註冊功能表單類別(frm依單號排發票明細);

// Both classes share this constructor, and the same two members hold either the invoice months or
// the creation dates; only their object names and limits differ. Nine characters fit a date such
// as 113-05-01.
frm依客戶排發票明細::frm依客戶排發票明細(bool 月報, QWidget* 父) : 發票清單對話框(父), 月報_(月報) {
    宣告對話框(月報 ? QStringLiteral("frm依單號排發票明細") : QStringLiteral("frm依客戶排發票明細"),
               月報 ? QStringLiteral("發票月報明細") : QStringLiteral("發票日報明細"));
    if (月報)
        std::tie(txt日期_起, txt日期_末) = 加入兩欄(QStringLiteral("發票月份:"), QStringLiteral("txt發票月份_起"),
                                                   QStringLiteral("txt發票月份_末"), 7, 1);
    else
        std::tie(txt日期_起, txt日期_末) = 加入兩欄(QStringLiteral("建檔日期:"), QStringLiteral("txt建檔日期_起"),
                                                   QStringLiteral("txt建檔日期_末"), 9);
    std::tie(txt發票號碼_起, txt發票號碼_末) = 加入兩欄(
        QStringLiteral("發票號碼:"), QStringLiteral("txt發票號碼_起"), QStringLiteral("txt發票號碼_末"), 10);
    for (QLineEdit* t : {txt發票號碼_起, txt發票號碼_末}) 鍵入轉大寫(t);
    txt客戶代號 = 加入客戶範圍();
    for (QLineEdit* t : {txt客戶代號.起, txt客戶代號.末}) 鍵入轉大寫(t);
    sopt排序 = 加入選項(QStringLiteral("排序方式:"), QStringLiteral("sopt排序"),
                        {QStringLiteral("發票號碼"), QStringLiteral("客戶")}, 0);
    chk作廢要列印 = 加入勾選(QStringLiteral("chk作廢要列印"), QStringLiteral("作廢要列印"));
    chk印備註 = 加入勾選(QStringLiteral("chk印備註"), QStringLiteral("列印備註"));
    chk印品名 = 加入勾選(QStringLiteral("chk印品名"), QStringLiteral("列印品名"));
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印明細(true); });
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印明細(false); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm依客戶排發票明細::條件已載入() {
    if (月報_) {
        txt日期_起->setText(目前發票期別());
        txt日期_末->setText(目前發票期別());
    } else {
        // The first five digits are year and month: 1130517 gives 11305, then 1130501, shown as
        // 113-05-01. This needs a seven-digit date.
        txt日期_起->setText(建檔日期格式(今日民國日期().left(5) + QStringLiteral("01")));
        txt日期_末->setText(建檔日期格式(本月最後一天()));
    }
    // Ten characters fill the field's whole length. As z follows the digits and the other letters,
    // an untouched range stays open at the top.
    txt發票號碼_末->setText(QString(10, QLatin1Char('z')));
    txt日期_起->setFocus();
    全選文字(txt日期_起);
}

void frm依客戶排發票明細::列印明細(bool 預覽) {
    if (!檢查條件()) return;
    // Read once, so the query and the layout choice below work from the same product-name setting.
    const bool 品名 = chk印品名->isChecked(), 備註 = chk印備註->isChecked();
    交接區().g傳遞參數 = 月報_ ? QStringLiteral("發票月報明細") : QStringLiteral("發票日報明細");
    // Both functions capture locals by reference, so 執行報表 has to call them before it returns.
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      auto& s = g();
                      發票登錄::明細條件 k;
                      k.月報 = 月報_;
                      k.起 = txt日期_起->text();
                      k.迄 = txt日期_末->text();
                      k.號碼起 = txt發票號碼_起->text();
                      k.號碼迄 = txt發票號碼_末->text();
                      // The customer range comes from the session, while dates and invoice numbers
                      // are read from the fields.
                      k.客戶起 = s.g列印參數1;
                      k.客戶迄 = s.g列印參數2;
                      // Button 1, 客戶, gives 2; button 0 or no choice gives 1.
                      k.排序 = 選擇索引(sopt排序) == 1 ? 2 : 1;
                      k.作廢要列印 = chk作廢要列印->isChecked();
                      k.列印品名 = 品名;
                      // The assignments below depend on the order of the statement's first four
                      // parameters: 0 and 1 go to slots 5 and 6, 2 and 3 to slots 3 and 4.
                      // Reordering them in 明細清單語法 would mix up the heading.
                      const 語法 q = 發票登錄::明細清單語法(k);
                      // The heading shows the range as bound.
                      s.g列印參數5 = q.參數.value(0).toString();
                      s.g列印參數6 = q.參數.value(1).toString();
                      s.g列印參數3 = q.參數.value(2).toString();
                      s.g列印參數4 = q.參數.value(3).toString();
                      s.g報表選擇 = static_cast<qint16>(k.排序);
                      const 資料集 rs = cn.查詢(q.sql, q.參數);
                      return 列印陣列::由列建立(rs.全部列(), rs.欄位名稱());
                  },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      std::unique_ptr<報表版面> v;
                      // Product name and remark together choose layout 3, the name alone 2, the
                      // remark alone 1, and neither the plain one.
                      if (品名)
                          v = 備註 ? std::unique_ptr<報表版面>(new rpt依單號排發票明細3)
                                   : std::unique_ptr<報表版面>(new rpt依單號排發票明細2);
                      else
                          v = 備註 ? std::unique_ptr<報表版面>(new rpt依單號排發票明細1)
                                   : std::unique_ptr<報表版面>(new rpt依單號排發票明細);
                      // Ownership of the layout passes on here; v is empty afterwards.
                      列印版面(std::move(v), 列, 預覽, this);
                  }});
}
