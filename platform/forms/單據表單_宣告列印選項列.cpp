// A slip's print options in rows of their own (a caption and its options on
// one line) and a check box of the print panel that shows a panel of them.

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/面板色彩.h"

QVector<QRadioButton*> 單據表單::加入選項鈕(QBoxLayout* 版, const QString& 名稱,
                                            const QStringList& 選項) {
    QVector<QRadioButton*> 組;
    for (int i = 0; i < 選項.size(); ++i) {
        auto* r = new QRadioButton(選項[i], 版->parentWidget());
        r->setObjectName(QStringLiteral("%1(%2)").arg(名稱).arg(i));
        版->addWidget(r);
        組 << r;
    }
    return 組;
}

void 單據表單::選項著色(const QVector<QRadioButton*>& 組) {
    for (QRadioButton* r : 組)
        QObject::connect(r, &QRadioButton::toggled, r, [組] {
            for (QRadioButton* o : 組)
                面板色彩::設定文字色(o, o->isChecked() ? 面板色彩::藍 : 面板色彩::灰);
        });
}

std::pair<QWidget*, QVector<QRadioButton*>> 單據表單::加入列印選項列(
    QWidget* 容器, const QString& 面板名, const QString& 名稱, const QString& 標題,
    const QStringList& 選項, int 預設, bool 著色) {
    auto* 列 = new QWidget(容器 ? 容器 : pic列印);
    列->setObjectName(面板名);
    auto* 版 = new QHBoxLayout(列);
    版->setContentsMargins(0, 0, 0, 0);
    版->addWidget(new QLabel(標題, 列));
    const QVector<QRadioButton*> 組 = 加入選項鈕(版, 名稱, 選項);
    版->addStretch();
    // A group of its own: Tab reaches every row's options, not only the first
    // row's chosen one.
    auto* 群 = new QButtonGroup(列);
    for (QRadioButton* r : 組) 群->addButton(r);
    if (著色) 選項著色(組);
    if (預設 >= 0 && 預設 < 組.size()) 組[預設]->setChecked(true);
    QLayout* 至 = 容器 ? 容器->layout() : pic列印->額外區();
    if (至) 至->addWidget(列);
    return {列, 組};
}

std::pair<QCheckBox*, QWidget*> 單據表單::加入列印勾選面板(const QString& 勾選名,
                                                           const QString& 標題,
                                                           const QString& 面板名) {
    QCheckBox* 勾 = 加入列印勾選(勾選名, 標題);
    auto* 面板 = new QWidget(pic列印);
    面板->setObjectName(面板名);
    new QVBoxLayout(面板);
    pic列印->額外區()->addWidget(面板);
    面板->setVisible(false);
    QObject::connect(勾, &QCheckBox::toggled, 面板, &QWidget::setVisible);
    return {勾, 面板};
}
