/*
 * Runs the vendor statement from a criteria dialog. The three output buttons share 列印廠商應付明細, told
 * apart by a preview flag and a mode string. That method hands 執行報表 separate steps for selecting
 * the rows, loading the company name and default remark, and producing the output. The criteria
 * travel through the session object g(): parameters 5 and 6 hold the months, 1 and 2 the vendors.
 * Export goes through a handler stored here at registration, so this dialog does not depend on the
 * workbook window.
 */
#include "statements/frm廠商應付明細.h"

#include <QLineEdit>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表資料來源.h"
#include "statements/rpt廠商應付明細.h"
#include "statements/廠商應付明細.h"

註冊功能表單類別(frm廠商應付明細);

namespace {

// A function-local static is built on first use, so another source file can register its handler
// during static initialization, whatever order the files start in.
std::function<void(const 廠商應付明細交付&, QWidget*)>& 活頁簿() {
    static std::function<void(const 廠商應付明細交付&, QWidget*)> 處理;
    return 處理;
}

}  // namespace

// The constant true lets a namespace-scope variable be initialized by this call, which is how
// registration runs before any dialog opens. A later call replaces the earlier handler.
bool 註冊廠商應付明細活頁簿(std::function<void(const 廠商應付明細交付&, QWidget*)> 處理) {
    活頁簿() = std::move(處理);
    return true;
}

frm廠商應付明細::frm廠商應付明細(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm廠商應付明細"), QStringLiteral("廠商應付明細"));
    // Slots 5 and 6 must match the session parameters that the query below reads as its month
    // range.
    const auto 月 = 加入日期範圍({.標籤 = QStringLiteral("付款年月:"),
                                 .起名稱 = QStringLiteral("txt付款年月_起"),
                                 .末名稱 = QStringLiteral("txt付款年月_末"),
                                 .種類 = 日期種類::月份,
                                 .錯誤訊息 = QStringLiteral("「付款年月」日期輸入錯誤!"),
                                 .起參數 = 5,
                                 .末參數 = 6});
    txt付款年月_起 = 月.起;
    txt付款年月_末 = 月.末;
    txt廠商代號 = 加入代號範圍(對象代號範圍(
        QStringLiteral("廠商"), QStringLiteral("廠　　商:"),
        [this](const QString& 鍵) {
            const 挑選結果 r = 開啟廠商輔助視窗(鍵, this);
            return QStringList{r.value(0).toString(), r.value(1).toString()};
        },
        1, 2));
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印廠商應付明細(false, {}); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印廠商應付明細(true, {}); });
    ssc轉Excel檔 = 加入按鈕(QStringLiteral("ssc轉Excel檔"), QStringLiteral("轉Excel檔"),
                            [this] { 列印廠商應付明細(true, QStringLiteral("轉Excel")); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm廠商應付明細::列印廠商應付明細(bool 預覽, const QString& 模式) {
    if (!檢查條件()) return;
    auto& s = g();
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      // The criteria were handed to the session by the kit.
                      const 語法 q = 廠商應付明細::查詢語法(s.g列印參數5, s.g列印參數6,
                                                             s.g列印參數1, s.g列印參數2);
                      return 轉為列印陣列(cn.查詢(q.sql, q.參數));
                  },
              .準備 =
                  [&](資料庫連線& cn) {
                      const auto 公司 = 公司資料::讀取(s.g連線字串);
                      // The statement heading needs the company name, so a missing company record
                      // ends the run with an exception instead of an unnamed printout.
                      if (!公司)
                          throw 資料庫錯誤(錯誤種類::一般錯誤, 0,
                                           QStringLiteral("「公司基本資料」沒有資料!"));
                      s.g公司名稱 = 公司->公司名稱.trimmed();
                      s.g備註預設值 =
                          備註預設::讀取(cn, QStringLiteral("廠商應付明細備註預設"));
                  },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      // An export passes on the criteria and texts but not 列; the receiver selects
                      // the rows itself.
                      if (!模式.isEmpty()) {
                          if (活頁簿())
                              活頁簿()
                              ({s.g連線字串, s.g列印參數5, s.g列印參數6, s.g列印參數1, s.g列印參數2,
                                s.g公司名稱, s.g備註預設值},
                               this);
                          else
                              提示訊息(QStringLiteral("「轉Excel檔」功能尚未提供!"),
                                       QStringLiteral("訊息"), this);
                          return;
                      }
                      列印版面(std::make_unique<rpt廠商應付明細>(s.g公司名稱, s.g備註預設值), 列,
                               預覽, this);
                  },
              .讀取公司抬頭 = false});
}
