// The invoice entry form's print panel (one invoice, all, or a range of
// numbers) and printing on the invoice form: the valid invoices selected,
// this session's work rows padded to whole forms, the layout of the family
// and the company name, and the invoices marked printed once the printer
// dialog is accepted or the preview opens.

#include <QLabel>
#include <QLineEdit>

#include "invoices/frm發票列印作業.h"
#include "invoices/rpt發票列印作業.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

// The panel opens on the stored invoice shown, the range from it to
// "zzzzzzzzzz"; with none shown (a new invoice, its number only proposed)
// both stay empty. The range boxes stay editable.
void frm發票列印作業::建立列印面板() {
    宣告單據列印({.範圍 = {{10, false, true}, {10, false, true}}, .開啟時 = [this] {
                      const QString& 號碼 = m目前單號;
                      pic列印->lbl列印單筆->setText(號碼);
                      放入原文(pic列印->txt列印範圍[0], 號碼);
                      放入原文(pic列印->txt列印範圍[1], QStringLiteral("zzzzzzzzzz"));
                      if (pic列印->選擇() < 0) pic列印->選擇條件(0);
                  }});
}

void frm發票列印作業::發票列印(bool 預覽, const QString& 號碼) {
    const auto* p = pic列印;
    const 發票資料::列印選擇 選 =
        號碼.trimmed().isEmpty()
            ? 發票資料::面板選擇(p->選擇(), p->lbl列印單筆->text(), p->txt列印範圍[0]->text(),
                                 p->txt列印範圍[1]->text())
            : 發票資料::面板選擇(0, 號碼, {}, {});
    const auto 環境 = 發票資料::目前環境();
    發票資料::列印內容 內容;
    if (!資料庫試行(QStringLiteral("印表錯誤"), this, [&] {
            忙碌游標 忙;
            內容 = 發票資料::讀取列印(環境, 選);
        }))
        return;
    if (const QString 無 = 發票資料::無資料訊息(內容); !無.isEmpty())
        return 提示訊息(無, QStringLiteral("訊息"), this);
    const std::unique_ptr<發票版面> v = 建立發票版面(內容);
    v->載入();
    v->取得欲列印陣列資料(列印陣列::由列建立(內容.列));
    // Marked once the paper is really asked for: the printer dialog accepted
    // or the preview about to open.
    if (!預覽 && !v->列印(true, this)) return;
    if (const auto r = 發票資料::標記已列印(環境, 內容.號碼, 內容.戳記); !r.成功)
        return 錯誤訊息(r.訊息, r.標題, this);
    if (預覽) v->預覽(this);
    設定表頭可編輯(false);
    唯讀欄位(txt發票號碼);
}
