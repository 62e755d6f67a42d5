#include "platform/forms/名冊列印.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "platform/forms/主檔表單.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/面板色彩.h"

名冊列印::名冊列印(列印面板* p, const 名冊列印設定& 設定) : 面板_(p), 設定_(設定) {
    p->lbl列印單筆->hide();
    p->Label2->hide();
    報表框_ = new 報表選擇框(設定.報表, 2, p);
    報表框_->選擇時 = [this](int i) { 名稱框->setVisible(i == 設定_.名稱報表); };
    sopt選擇報表 = 報表框_->選項;
    // The filters, each with its label, in place of a range.
    auto* 條件 = new QGridLayout;
    const bool 有下拉 = !設定.下拉名稱.isEmpty();
    auto 列之 = [&](int i) { return 有下拉 && i >= 設定.下拉位置 ? i + 1 : i; };
    auto 挑選鈕 = [&](const QString& 名稱, const QString& 提示, int 列) {
        auto* b = new QToolButton(p);
        b->setObjectName(名稱);
        b->setText(QStringLiteral("…"));
        b->setToolTip(提示);
        條件->addWidget(b, 列, 2);
        return b;
    };
    for (int i = 0; i < p->txt列印範圍.size() && i < 設定.篩選標籤.size(); ++i) {
        const bool 有鈕 = i == 0 || (i == 1 && !設定.挑選按鈕2.isEmpty());
        條件->addWidget(new QLabel(設定.篩選標籤[i], p), 列之(i), 0);
        條件->addWidget(p->txt列印範圍[i], 列之(i), 1, 1, 有鈕 ? 1 : 2);
        if (i < 設定.篩選長度.size()) p->txt列印範圍[i]->setMaxLength(設定.篩選長度[i]);
    }
    挑選 = 挑選鈕(設定.挑選按鈕, 設定.挑選提示, 0);
    if (!設定.挑選按鈕2.isEmpty()) 挑選2 = 挑選鈕(設定.挑選按鈕2, 設定.挑選提示2, 列之(1));
    // A row picked puts its name into the box beside the button.
    auto 接上 = [p](QToolButton* b, int 方塊, const auto& 清單) {
        if (!b || !清單 || 方塊 >= p->txt列印範圍.size()) return;
        QObject::connect(b, &QToolButton::clicked, b, [p, 方塊, 清單] {
            QLineEdit* t = p->txt列印範圍[方塊];
            const QVector<QVariant> r = 清單(t->text().trimmed());
            if (r.value(0).toString().trimmed().isEmpty()) return;
            t->setText(r.value(1).toString());
            t->setFocus();
        });
    };
    接上(挑選, 0, 設定.挑選清單);
    接上(挑選2, 1, 設定.挑選清單2);
    int 列數 = static_cast<int>(設定.篩選標籤.size());
    if (有下拉) {
        下拉 = new QComboBox(p);
        下拉->setObjectName(設定.下拉名稱);
        下拉->setEditable(true);
        條件->addWidget(new QLabel(設定.下拉標籤, p), 設定.下拉位置, 0);
        條件->addWidget(下拉, 設定.下拉位置, 1, 1, 2);
        ++列數;
    }
    chk停用不印 = new QCheckBox(QStringLiteral("停用不印"), p);
    chk停用不印->setObjectName(QStringLiteral("chk停用不印"));
    chk停用不印->setChecked(true);
    條件->addWidget(chk停用不印, 列數, 1);

    名稱框 = new QGroupBox(p);
    名稱框->setObjectName(設定.名稱框);
    auto* 名稱版 = new QHBoxLayout(名稱框);
    for (int i = 0; i < 設定.名稱選項.size(); ++i) {
        auto* o = new QRadioButton(設定.名稱選項[i], 名稱框);
        o->setObjectName(設定.名稱選項名 + QStringLiteral("(%1)").arg(i));
        名稱選項 << o;
        名稱版->addWidget(o);
    }
    if (!名稱選項.isEmpty()) 名稱選項[0]->setChecked(true);
    p->額外區()->addWidget(報表框_);
    p->額外區()->addLayout(條件);
    p->額外區()->addWidget(名稱框);
    if (!sopt選擇報表.isEmpty()) 選擇報表(0);
}

void 名冊列印::選擇報表(int 索引) {
    報表框_->選擇報表(索引);
    名稱框->setVisible(索引 == 設定_.名稱報表);
}

QString 名冊列印::報表選擇() const {
    for (QRadioButton* o : sopt選擇報表)
        if (o->isChecked()) return o->text();
    return 設定_.報表.value(0);
}

QString 名冊列印::名稱選擇() const {
    for (int i = 0; i < 名稱選項.size(); ++i)
        if (名稱選項[i]->isChecked()) return 設定_.名稱值.value(i);
    return 設定_.名稱值.value(0);
}

QString 名冊列印::篩選(int 索引) const {
    return 索引 >= 0 && 索引 < 面板_->txt列印範圍.size()
               ? 面板_->txt列印範圍[索引]->text().trimmed()
               : QString();
}

QString 名冊列印::下拉篩選() const { return 下拉 ? 下拉->currentText().trimmed() : QString(); }

bool 名冊列印::停用不印() const { return chk停用不印->isChecked(); }

void 名冊列印::交付(列印交付& x) const {
    for (int i = 0; i < 設定_.篩選參數.size(); ++i)
        if (設定_.篩選參數[i] >= 0 && 設定_.篩選參數[i] < x.參數.size())
            x.參數[設定_.篩選參數[i]] = 篩選(i);
    if (設定_.下拉參數 >= 0 && 設定_.下拉參數 < x.參數.size()) x.參數[設定_.下拉參數] = 下拉篩選();
    x.選項 = 停用不印() ? 1 : 0;
}
