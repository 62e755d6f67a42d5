// Rows of the form's own in a print panel's area: a caption and the controls
// after it (options, a pick button, a drop-down), and the printer kind's row.

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"

QWidget* 加入列印列(列印面板* 面板, const QString& 名稱, const QString& 標題,
                    const QList<QWidget*>& 控制項) {
    auto* 列 = new QWidget(面板);
    列->setObjectName(名稱);
    auto* 版 = new QHBoxLayout(列);
    版->setContentsMargins(0, 0, 0, 0);
    if (!標題.isEmpty()) 版->addWidget(new QLabel(標題, 列));
    for (QWidget* w : 控制項) 版->addWidget(w);
    面板->額外區()->addWidget(列);
    return 列;
}

QWidget* 加入印表機列(列印面板* 面板, QRadioButton* (&選項)[2], int 預設) {
    const char* 種[] = {"點陣", "噴墨、雷射"};
    for (int i = 0; i < 2; ++i) {
        選項[i] = new QRadioButton(QString::fromUtf8(種[i]));
        選項[i]->setObjectName(QStringLiteral("sopt印表機(%1)").arg(i));
    }
    QWidget* 列 = 加入列印列(面板, QStringLiteral("pic印表機"), QStringLiteral("印表機:"), {選項[0], 選項[1]});
    選項[預設 == 0 ? 0 : 1]->setChecked(true);
    return 列;
}
