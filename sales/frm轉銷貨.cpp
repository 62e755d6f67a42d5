/*
 * Asks for the number and date of a new sales slip and hands them to the opener. The first
 * activation fills in a proposal read from the database; 確定 checks what stands in the boxes and
 * puts it into the hand-over area, with g轉單確定 as the sign that the values count. The proposed
 * number is not reserved here.
 */
#include "sales/frm轉銷貨.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sales/銷貨資料.h"
#include "slips/單據交易.h"
#include "slips/單據編號.h"
#include "core/表單交接.h"

frm轉銷貨::frm轉銷貨(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm轉銷貨"));
    setWindowTitle(QStringLiteral("轉銷貨"));
    auto* 框 = new QFrame(this);
    框->setFrameShape(QFrame::StyledPanel);
    auto* 版 = new QGridLayout(框);
    auto 欄 = [&](const char* 名, const char* 標, int 列, int 長度) {
        auto* e = new QLineEdit(框);
        e->setObjectName(QString::fromUtf8(名));
        e->setMaxLength(長度);
        版->addWidget(new QLabel(QString::fromUtf8(標), 框), 列, 0, Qt::AlignRight);
        版->addWidget(e, 列, 1);
        return e;
    };
    // Nine characters hold either numbering: "yyyMM" with four digits or "yyyMMdd" with two.
    txt銷貨單號 = 欄("txt銷貨單號", "新銷貨單號:", 0, 9);
    txt銷貨日期 = 欄("txt銷貨日期", "新銷貨日期:", 1, 7);
    安裝轉大寫(txt銷貨單號);
    安裝選取全文(txt銷貨單號);
    設為日期欄位(txt銷貨日期);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    setTabOrder(txt銷貨單號, txt銷貨日期);
    setTabOrder(txt銷貨日期, scmd確定);
    setTabOrder(scmd確定, scmd取消);
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] {
        交接區().g轉單確定 = false;
        取消結束();
    });
    清除畫面(this);
    畫面置中(this);
    安裝按鍵預覽();
}

void frm轉銷貨::首次啟動() {
    建議單號 = 取得銷貨單號流水號();
    txt銷貨單號->setText(建議單號);
    txt銷貨日期->setText(今日民國日期());
    txt銷貨單號->setFocus();
    全選文字(txt銷貨單號);
}

QString frm轉銷貨::取得銷貨單號流水號() {
    忙碌游標 忙;
    const bool 依日 = g().g設定1 == QLatin1String("1");
    try {
        資料庫連線 cn(g().g連線字串);
        // The same 依日 goes into the prefix and the search, so both follow one numbering.
        return 銷貨資料::下一單號(cn, 單據編號::前置({}, false, 依日, 系統時鐘::今天()), 依日);
    } catch (const 單據失敗& e) {
        警告訊息(e.訊息(), QStringLiteral("訊息"), this);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得銷貨單號流水號錯誤"), this);
    }
    // Reached after either message; the dialog then opens with an empty number box, to be filled
    // by hand.
    return {};
}

bool frm轉銷貨::確定() {
    if (txt銷貨單號->text().trimmed().isEmpty() || txt銷貨日期->text().trimmed().isEmpty()) {
        錯誤訊息(QStringLiteral("「單號」、「日期」欄位不可為空白!"), QStringLiteral("錯誤"), this);
        (txt銷貨單號->text().trimmed().isEmpty() ? txt銷貨單號 : txt銷貨日期)->setFocus();
        return false;
    }
    if (!檢查日期欄位(txt銷貨日期, QStringLiteral("「日期」輸入錯誤!"))) return false;
    // The date must fill the whole yyyMMdd form: "0990512" passes, while "990512" standing here is
    // refused.
    if (txt銷貨日期->text().trimmed().size() != 7) {
        錯誤訊息(QStringLiteral("「日期」輸入錯誤!"), QStringLiteral("錯誤"), this);
        txt銷貨日期->setFocus();
        return false;
    }
    // Nothing is handed over until the checks have passed, so a refused entry leaves the earlier
    // hand-over values untouched. The opener reads them once the dialog has closed, hence the
    // writes before 確認結束.
    交接區().g傳回單號 = txt銷貨單號->text().trimmed();
    交接區().g傳回日期 = txt銷貨日期->text().trimmed();
    交接區().g轉單確定 = true;
    確認結束();
    return true;
}
