/*
 * Collects the conditions of the turnover summary and prints it in two stages: the session's work
 * rows are rebuilt from the dates and the merge choice, then a query over them applies the order
 * and the period split. The conditions also go into the shared session values, so a run overwrites
 * what an earlier report left there.
 */
#include "invoiceregisters/frm發票營業額總表.h"

#include <QCheckBox>
#include <QLineEdit>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/通用工具.h"
#include "invoiceregisters/rpt發票營業額總表.h"
#include "invoiceregisters/發票登錄資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表資料來源.h"
#include "slips/單據交易.h"

註冊功能表單類別(frm發票營業額總表);


frm發票營業額總表::frm發票營業額總表(QWidget* 父) : 發票清單對話框(父) {
    宣告對話框(QStringLiteral("frm發票營業額總表"), QStringLiteral("發票營業額總表"));
    std::tie(txt建檔日期_起, txt建檔日期_末) = 加入兩欄(
        QStringLiteral("建檔日期:"), QStringLiteral("txt建檔日期_起"), QStringLiteral("txt建檔日期_末"), 9);
    opt排序方式 = 加入選項(QStringLiteral("排序方式:"), QStringLiteral("opt排序方式"),
                           {QStringLiteral("客戶"), QStringLiteral("金額")}, 0);
    chk客戶合併 = 加入勾選(QStringLiteral("chk客戶合併"), QStringLiteral("客戶合併"));
    chk依發票月份印表 = 加入勾選(QStringLiteral("chk依發票月份印表"), QStringLiteral("依發票月份印表"));
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印發票營業額總表(false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印發票營業額總表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm發票營業額總表::條件已載入() {
    // The first five digits of a yyyMMdd date are its year and month: 1130517 becomes 1130501 and
    // shows as 113-05-01, which just fills the box's length of 9.
    txt建檔日期_起->setText(建檔日期格式(今日民國日期().left(5) + QStringLiteral("01")));
    txt建檔日期_末->setText(建檔日期格式(本月最後一天()));
    txt建檔日期_起->setFocus();
    全選文字(txt建檔日期_起);
}

void frm發票營業額總表::列印發票營業額總表(bool 預覽) {
    auto& s = g();
    s.g列印參數5 = txt建檔日期_起->text().trimmed();
    s.g列印參數6 = txt建檔日期_末->text().trimmed();
    // Index 1 (金額) becomes 2; 客戶, or no selection at all, becomes 1.
    s.g報表選擇 = 選擇索引(opt排序方式) == 1 ? 2 : 1;
    const bool 依期別 = chk依發票月份印表->isChecked();
    // Filling and query must be given the same identity, or the query would miss the rows just
    // built.
    const QString 階段 = 登入識別();
    try {
        // Has to succeed before the query runs; on failure nothing is printed.
        發票登錄::建立營業額(s.g連線字串, 階段, s.g列印參數5, s.g列印參數6, chk客戶合併->isChecked());
    } catch (const 單據失敗& e) {
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
        return;
    }
    const QString 起 = s.g列印參數5, 末 = s.g列印參數6;
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      const 語法 q = 發票登錄::營業額語法(階段, s.g報表選擇, 依期別);
                      const 資料集 rs = cn.查詢(q.sql, q.參數);
                      return 列印陣列::由列建立(rs.全部列(), rs.欄位名稱());
                  },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      // The same flag shaped the query, so the rows and the layout stay matched.
                      if (依期別)
                          列印版面(std::make_unique<rpt發票營業額總表1>(起, 末), 列, 預覽, this);
                      else
                          列印版面(std::make_unique<rpt發票營業額總表>(起, 末), 列, 預覽, this);
                  }});
}
