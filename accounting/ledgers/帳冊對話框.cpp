#include "accounting/ledgers/帳冊對話框.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounting/ledgers/帳冊工作表.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表版面.h"
#include "reports/common/報表頁首版面.h"
#include "reports/common/逐筆資料來源.h"

namespace {

// The account pick-list on the text: {code, name} of the choice, empty when
// nothing is chosen.
QStringList 科目清單(const QString& 鍵, QWidget* 父) {
    const 挑選結果 r = 開啟會計科目輔助視窗(鍵, 父);
    if (r.value(0).toString().trimmed().isEmpty()) return {};
    return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
}

// The account of exactly the typed code, as stored, with its name; else the
// pick-list's choice. A failed read is shown and the pick-list opens.
QStringList 科目挑選(const QString& 鍵, QWidget* 父) {
    if (!鍵.isEmpty()) {
        try {
            資料庫連線 cn(g().g連線字串);
            const 資料集 rs =
                cn.查詢(QStringLiteral("SELECT 會計科目, coalesce(科目名稱, '') FROM 會計科目資料 "
                                       "WHERE 會計科目 = ?"),
                        {鍵});
            if (!rs.空的()) return {rs.文字(0).trimmed(), rs.文字(1).trimmed()};
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("依會計科目取得科目名稱錯誤"), 父);
        }
    }
    return 科目清單(鍵, 父);
}

}  // namespace

帳冊對話框::帳冊對話框(QWidget* 父) : 報表條件對話框(父) {}

void 帳冊對話框::宣告帳冊(const QString& 物件名稱, const QString& 標題, bool 有科目) {
    宣告對話框(物件名稱, 標題);
    const auto 日 = 加入日期範圍({.標籤 = QStringLiteral("傳票日期:"),
                                  .起名稱 = QStringLiteral("txt傳票日期(0)"),
                                  .末名稱 = QStringLiteral("txt傳票日期(1)"),
                                  .錯誤訊息 = QStringLiteral("「傳票日期」日期輸入錯誤!"),
                                  .起參數 = 5,
                                  .末參數 = 6,
                                  .開放末端 = 帳冊工作表::末日期});
    txt傳票日期[0] = 日.起;
    txt傳票日期[1] = 日.末;
    if (!有科目) return;
    const auto 科 = 加入代號範圍({.標籤 = QStringLiteral("科目代號:"),
                                  .起名稱 = QStringLiteral("txt科目代號(0)"),
                                  .末名稱 = QStringLiteral("txt科目代號(1)"),
                                  .起簡稱名稱 = QStringLiteral("lbl科目(0)"),
                                  .末簡稱名稱 = QStringLiteral("lbl科目(1)"),
                                  .長度 = 10,
                                  .挑選 = [this](const QString& 鍵) { return 科目清單(鍵, this); },
                                  .起參數 = 1,
                                  .末參數 = 2,
                                  .開放末端 = 帳冊工作表::末科目,
                                  .起按鈕名稱 = QStringLiteral("scmd科目代號(0)"),
                                  .末按鈕名稱 = QStringLiteral("scmd科目代號(1)")});
    txt科目代號[0] = 科.起;
    txt科目代號[1] = 科.末;
    lbl科目[0] = 科.起簡稱;
    lbl科目[1] = 科.末簡稱;
    scmd科目代號[0] = 科.起按鈕;
    scmd科目代號[1] = 科.末按鈕;
    for (QPushButton* b : scmd科目代號) b->setToolTip(QStringLiteral("科目視窗"));
}

void 帳冊對話框::完成帳冊宣告() {
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 印表(false); });
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 印表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
    // Tab order: the dates, the accounts, preview, print, leave, then the
    // pick buttons, so Enter in the last box goes to the preview.
    QVector<QWidget*> 順序 = {txt傳票日期[0], txt傳票日期[1]};
    if (txt科目代號[0]) 順序 << txt科目代號[0] << txt科目代號[1];
    順序 << ssc預覽列印 << ssc列印 << ssc回前畫面_列印;
    if (scmd科目代號[0]) 順序 << scmd科目代號[0] << scmd科目代號[1];
    跳位順序(順序);
    if (!txt科目代號[0]) return;
    // Enter on an account box: the exact code as stored with its name, else
    // the pick-list on the typed text; no choice empties code and name.
    for (int i = 0; i < 2; ++i)
        按Enter時(txt科目代號[i], [this, i] {
            const QStringList r = 科目挑選(txt科目代號[i]->text().trimmed(), this);
            txt科目代號[i]->setText(r.value(0));
            lbl科目[i]->setText(r.value(1));
        });
}

void 帳冊對話框::印表(bool 預覽) {
    if (!檢查條件()) return;
    交付條件();
    const QString 階段 = 登入識別();
    bool 填好 = true;
    try {
        資料庫連線 cn(g().g連線字串);
        if (帳冊_.填寫) 帳冊_.填寫(cn, 階段);
    } catch (const 資料庫錯誤& e) {
        // Said, and the print goes on as over an empty work table: what it
        // still holds may be an earlier fill's (its emptying can be the step
        // that failed), which never prints under these dates.
        錯誤訊息(e.訊息(), QStringLiteral("處理資料錯誤"), this);
        填好 = false;
    }
    // The rows stream from the book's statement into the layout, a row at a
    // time: the first row read ahead is the existence check, so a long
    // selection runs once and a year's lines are never held whole.
    執行報表({.存在 = [填好](資料庫連線&) { return 填好; },
              .輸出 =
                  [&](const 列印陣列&) {
                      auto 版面 = 帳冊_.版面();
                      if (帳冊_.來源) {
                          版面->設定資料來源(帳冊_.來源(階段));
                      } else {
                          const auto q = 帳冊_.查詢(階段);
                          版面->設定資料來源(std::make_unique<逐筆資料來源>(
                              g().g連線字串, 語法{q.first, q.second}));
                      }
                      輸出繫結版面(*版面, 預覽, this);
                  }});
}
