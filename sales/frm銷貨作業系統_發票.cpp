// The sales slip form's invoice hand-over with its invoice-number poll, the
// last invoice number used, and the quick find.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/註冊表單開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/frm速查_銷貨.h"
#include "sales/銷貨周邊.h"
#include "core/表單交接.h"

void frm銷貨作業系統::轉發票() {
    if (!權限允許(g().g電子發票細部)) return;
    if (chk不開發票->isChecked() &&
        !詢問訊息(QStringLiteral("此客戶不開發票,是否繼續轉發票列印作業?"), QStringLiteral("詢問"),
                  this))
        return;
    if (chk月結發票->isChecked() &&
        !詢問訊息(QStringLiteral("此客戶發票是月結方式,是否繼續轉發票列印作業?"),
                  QStringLiteral("詢問"), this))
        return;
    // The invoice is made from the stored slip: what was changed on the
    // screen since it was shown goes, after the user agreed.
    if (m已編輯 && !記錄訊息::確定還原(this)) return;
    if (!依銷貨單號顯示資料(m目前單號)) return;
    if (m明細筆數 > 4) {
        bool 有發票 = false;
        try {
            資料庫連線 cn(g().g連線字串);
            有發票 = 銷貨周邊::有有效發票(cn, m目前單號);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("錯誤"), this);
            return;
        }
        if (!有發票) {
            交接區().g傳回單號 = m目前單號;
            交接區().gPickConfirmed = false;
            if (!顯示註冊表單(QStringLiteral("frm多張發票號碼"), QStringLiteral("多張發票號碼"),
                              this) ||
                !交接區().gPickConfirmed)
                return;
            // The split dialog stored the last invoice number on the slip.
            const QString 號碼 = 交接區().g主檔代號;
            載入([&] { txt發票號碼->setText(號碼); });
            更新顯示影像();
        }
    }
    交接區().g銷貨單號 = txt銷貨單號->text().trimmed();
    交接區().g稅率別 = cbo稅率別->currentText().trimmed();
    交接區().g發票號碼 = txt發票號碼->text().trimmed();
    交接區().g合計 = 資料庫::val(txt合計->text());
    交接區().g稅額 = 資料庫::val(txt稅額->text());
    交接區().g總計 = 資料庫::val(txt總計->text());
    const QString 表單 = QStringLiteral("frm發票列印作業");
    if (QWidget* 開啟中 = 主選單::開啟中功能表單(表單); 開啟中 && 開啟中->isVisible()) {
        錯誤訊息(QStringLiteral("發票列印作業已開啟，請先關閉再執行此功能！"),
                 QStringLiteral("錯誤"), this);
        return;
    }
    Timer1->start(1000);
    if (!顯示註冊表單(表單, QStringLiteral("發票列印作業"), this)) {
        Timer1->stop();
        return;
    }
    // Back from the invoice form: the slip as stored now, its invoice number
    // included.
    if (!m目前單號.isEmpty()) 依銷貨單號顯示資料(m目前單號);
}

void frm銷貨作業系統::發票號碼輪詢() {
    if (m目前單號.isEmpty()) return;
    std::optional<QString> 號碼;
    try {
        資料庫連線 cn(g().g連線字串);
        號碼 = 銷貨周邊::發票號碼(cn, m目前單號, m原單別);
    } catch (const 資料庫錯誤&) {
        return;  // the next tick tries again
    }
    if (!號碼 || *號碼 == txt發票號碼->text()) return;
    // The box mirrors the stored slip; its change handler stops the poll.
    const bool 已編輯 = m已編輯;
    載入([&] { txt發票號碼->setText(*號碼); });
    m已編輯 = 已編輯;
    更新顯示影像();
}

void frm銷貨作業系統::取得前次發票號碼() {
    QString 號碼;
    try {
        忙碌游標 忙;
        資料庫連線 cn(g().g連線字串);
        號碼 = 銷貨周邊::前次發票號碼(cn);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得前次發票號碼錯誤"), this);
        return;
    }
    if (!號碼.isEmpty()) txt發票號碼->setText(號碼);
    txt發票號碼->setFocus();
}

單據速查宣告 frm銷貨作業系統::速查宣告() {
    return {.種類 = QStringLiteral("銷貨"),
            .開啟 = [this] { frm速查_銷貨(this).exec(); },
            .找 = [](資料庫連線& cn, const QString& 單號, const QString& 客戶) {
                return 銷貨周邊::速查單號(cn, 單號, 客戶);
            },
            .顯示 = [this](const QString& 單號) { 依銷貨單號顯示資料(單號); }};
}

void frm銷貨作業系統::速查(const QString& 單號, const QString& 客戶) {
    速查結果(*this, 速查宣告(), 單號, 客戶);
}
