// The quotation form's query and print panels: the print panel with its
// range preset to the quotation on screen, and the hand-off of printing to
// the registered quotation-print run.

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/工作階段.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/面板色彩.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "quotations/frm報價作業系統.h"
#include "quotations/報價列印.h"

void frm報價作業系統::建立查詢列印() {
    列印面板設定 印;
    印.轉Excel = true;
    auto* p = new 列印面板(印, this);
    chk不印備註 = new QCheckBox(QStringLiteral("不印備註"), p);
    chk不印備註->setObjectName(QStringLiteral("chk不印備註"));
    p->額外區()->addWidget(chk不印備註);
    // The layouts are a group of their own, apart from the range options.
    auto* 報表框 = new QGroupBox(QStringLiteral("選擇報表"), p);
    報表框->setObjectName(QStringLiteral("fra選擇報表"));
    auto* 報表版 = new QVBoxLayout(報表框);
    p->額外區()->addWidget(報表框);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(i == 0 ? QStringLiteral("報價單(13行)")
                                          : QStringLiteral("報價單(10行)"),
                                   報表框);
        r->setObjectName(QStringLiteral("sopt選擇報表(%1)").arg(i));
        sopt選擇報表 << r;
        報表版->addWidget(r);
        QObject::connect(r, &QRadioButton::toggled, this, [this] {
            for (QRadioButton* o : sopt選擇報表)
                面板色彩::設定文字色(o, o->isChecked() ? 面板色彩::藍 : 面板色彩::灰);
        });
    }
    sopt選擇報表[0]->setChecked(true);
    設定列印面板(p);
}

void frm報價作業系統::準備列印面板() {
    for (QLineEdit* t : pic列印->txt列印範圍) 欄位可編輯(t);
    pic列印->lbl列印單筆->setText(m目前單號);
    pic列印->txt列印範圍[0]->setText(m目前單號);
    pic列印->txt列印範圍[1]->setText(QString(txt報價單號->maxLength(), QLatin1Char('z')));
}

void frm報價作業系統::設定列印條件(int 索引) {
    const bool 範圍 = 索引 == pic列印->sopt條件設定.size() - 1;
    for (QLineEdit* t : pic列印->txt列印範圍) 範圍 ? 欄位可編輯(t) : 欄位唯讀(t);
    if (範圍) pic列印->txt列印範圍[0]->setFocus();
}

void frm報價作業系統::列印(const QString& 方式) {
    if (方式 == QStringLiteral("轉Excel"))
        印表(true, {}, QStringLiteral("轉Excel"));
    else
        印表(方式 == QStringLiteral("預覽列印"), {}, {});
}

void frm報價作業系統::其他工具鈕(const QString& 鍵) {
    if (鍵 != QLatin1String("preview")) return;
    sopt選擇報表[0]->setChecked(true);
    印表(true, m目前單號, {});
}

void frm報價作業系統::印表(bool 預覽, const QString& 單號, const QString& 種類) {
    const auto& 執行 = 報價列印::目前();
    if (!執行) {
        const QString 功能 = !單號.isEmpty()         ? QStringLiteral("預覽")
                             : !種類.isEmpty()       ? QStringLiteral("轉Excel檔")
                             : 預覽                  ? QStringLiteral("預覽列印")
                                                     : QStringLiteral("列印");
        提示訊息(QStringLiteral("「%1」功能尚未提供!").arg(功能), QStringLiteral("訊息"), this);
        return;
    }
    報價列印要求 q;
    q.預覽 = 預覽;
    q.單號 = 單號;
    q.種類 = 種類;
    q.範圍選項 = std::max(0, pic列印->選擇());
    q.單筆單號 = pic列印->lbl列印單筆->text();
    q.起始單號 = pic列印->txt列印範圍[0]->text().trimmed();
    q.結束單號 = pic列印->txt列印範圍[1]->text().trimmed();
    q.不印備註 = chk不印備註->isChecked();
    q.報表 = sopt選擇報表[1]->isChecked() ? 1 : 0;
    g().g目前表單 = this;
    執行(q, this);
}

void frm報價作業系統::速查改查詢(const QString&, const QString&) {}

void frm報價作業系統::帶入歷史明細(const QVector<QVector<QVariant>>&) {}
