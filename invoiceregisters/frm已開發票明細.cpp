/*
 * Provides one dialog for two sales-slip lists, with or without an invoice, told apart by 已開_. The
 * flag chooses names and captions, the query condition and the report layout. The range fields
 * reach the query through numbered session slots, which 檢查條件 must have filled before 執行報表 runs.
 */
#include "invoiceregisters/frm已開發票明細.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "invoiceregisters/rpt已開發票明細表.h"
#include "invoiceregisters/發票登錄資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/reporting/報表資料來源.h"

註冊功能表單類別(frm已開發票明細);
註冊功能表單類別(frm未開發票明細);

frm已開發票明細::frm已開發票明細(bool 已開, QWidget* 父) : 發票清單對話框(父), 已開_(已開) {
    宣告對話框(已開 ? QStringLiteral("frm已開發票明細") : QStringLiteral("frm未開發票明細"),
               已開 ? QStringLiteral("已開發票明細") : QStringLiteral("未開發票明細"));
    const auto 日 = 加入日期範圍({.標籤 = QStringLiteral("銷貨日期:"),
                                 .起名稱 = QStringLiteral("txt異動日期_起"),
                                 .末名稱 = QStringLiteral("txt異動日期_末"),
                                 .錯誤訊息 = QStringLiteral("「銷貨日期」日期輸入錯誤!"),
                                 .起參數 = 5,
                                 .末參數 = 6});
    txt異動日期_起 = 日.起;
    txt異動日期_末 = 日.末;
    txt客戶代號 = 加入客戶範圍();
    // Only the list of invoiced slips attaches the upper-case handling to its customer fields.
    if (已開)
        for (QLineEdit* t : {txt客戶代號.起, txt客戶代號.末}) 鍵入轉大寫(t);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印明細表(false); });
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印明細表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm已開發票明細::列印明細表(bool 預覽) {
    // A failed check ends the run before a query is made or a layout created.
    if (!檢查條件()) return;
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      // The criteria are in the session by now.
                      const auto& s = g();
                      // Slots 5 and 6 are the date range declared in the constructor, and 1 and 2
                      // the customer range from 加入客戶範圍. Changing a slot number there means
                      // changing it here.
                      const 語法 q = 發票登錄::銷貨清單語法(已開_, s.g列印參數5, s.g列印參數6,
                                                           s.g列印參數1, s.g列印參數2);
                      const 資料集 rs = cn.查詢(q.sql, q.參數);
                      return 列印陣列::由列建立(rs.全部列(), rs.欄位名稱());
                  },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      // Both layouts receive the same kind of row array; only the flag decides
                      // which is created, and it is handed over as a temporary.
                      if (已開_)
                          列印版面(std::make_unique<rpt已開發票明細表>(), 列, 預覽, this);
                      else
                          列印版面(std::make_unique<rpt未開發票明細表>(), 列, 預覽, this);
                  }});
}
