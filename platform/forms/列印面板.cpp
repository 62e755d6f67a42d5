/*
 * Builds the whole print panel from one settings object and passes the user's actions to the form
 * through callbacks; it prints nothing itself. An option click runs through 選擇條件, which checks the
 * button, recolours the captions and then calls 條件已選. The print buttons meet in 發出列印, which passes
 * on a word for the kind of output. An unset callback is skipped, so the panel also works before
 * the form has set them.
 */
#include "platform/forms/列印面板.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/面板色彩.h"

列印面板::列印面板(const 列印面板設定& 設定, QWidget* 父) : QWidget(父), 設定_(設定) {
    setObjectName(QStringLiteral("pic列印"));
    auto* 外 = new QHBoxLayout(this);
    auto* 左 = new QVBoxLayout;
    外->addLayout(左, 1);

    Label21 = new QLabel(QStringLiteral("條件設定"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    左->addWidget(Label21);

    auto* 條件 = new QGridLayout;
    左->addLayout(條件);
    for (int i = 0; i < 設定_.條件選項.size(); ++i) {
        auto* r = new QRadioButton(設定_.條件選項.at(i), this);
        r->setObjectName(QStringLiteral("sopt條件設定(%1)").arg(i));
        sopt條件設定.append(r);
        條件->addWidget(r, i, 0);
        選項點選時(r, [this, i] { 選擇條件(i); });
    }
    lbl列印單筆 = new QLabel(this);
    lbl列印單筆->setObjectName(QStringLiteral("lbl列印單筆"));
    lbl列印單筆->setAutoFillBackground(true);
    lbl列印單筆->setMinimumWidth(120);
    // 單筆選項 may be -1, which is no valid grid row; the label then stands in row 0.
    條件->addWidget(lbl列印單筆, qMax(0, 設定_.單筆選項), 1);

    for (int i = 0; i < 設定_.範圍方塊數; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txt列印範圍(%1)").arg(i));
        txt列印範圍.append(t);
        // An unset optional equals neither true nor false, so neither branch runs and the box
        // keeps the form's general behaviour.
        if (設定_.選取全文 == true)
            安裝選取全文(t);
        else if (設定_.選取全文 == false)
            停用選取全文(t);
    }
    // value() gives null for an index without a box, so such entries in the settings are skipped.
    for (int i : 設定_.轉大寫方塊)
        if (QLineEdit* t = txt列印範圍.value(i)) 安裝轉大寫(t);
    for (int i : 設定_.日期方塊)
        if (QLineEdit* t = txt列印範圍.value(i)) 安裝日期方塊(t);
    Label2 = new QLabel(QStringLiteral("～"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Between two range boxes only: a panel of the form's own rows has none.
    Label2->setVisible(設定_.範圍方塊數 >= 2);
    // A box with a caption stands on a row with its label in front.
    auto 標籤 = [this](int i, QBoxLayout* 列) {
        const QString t = 設定_.方塊標籤.value(i);
        if (t.isEmpty()) return;
        auto* l = new QLabel(t, this);
        l->setObjectName(QStringLiteral("lbl列印範圍(%1)").arg(i));
        列->addWidget(l);
    };
    auto* 範圍 = new QHBoxLayout;
    標籤(0, 範圍);
    if (txt列印範圍.size() > 0) 範圍->addWidget(txt列印範圍[0]);
    範圍->addWidget(Label2);
    if (txt列印範圍.size() > 1) 範圍->addWidget(txt列印範圍[1]);
    範圍->addStretch();
    左->addLayout(範圍);
    // One entry per box: boxes 0 and 1 share the range row, a captioned box gets its own row
    // below, and the others stay nullptr.
    方塊列_.fill(nullptr, txt列印範圍.size());
    for (int i = 0; i < qMin(2, int(txt列印範圍.size())); ++i) 方塊列_[i] = 範圍;
    // The single record's box stands beside its label; other boxes beyond
    // the range (an address) stand below it.
    QVector<int> 次序 = 設定_.方塊次序;
    // With four boxes the default order is 2, 3. A given order is used as it stands.
    if (次序.isEmpty())
        for (int i = 2; i < txt列印範圍.size(); ++i) 次序.append(i);
    for (int i : 次序) {
        // Boxes 0 and 1 already stand in the range row, and an index past the end has no box.
        if (i < 2 || i >= txt列印範圍.size()) continue;
        if (i == 設定_.單筆方塊) {
            // Same row as the label, one column further right, so the code sits beside its
            // caption.
            條件->addWidget(txt列印範圍[i], qMax(0, 設定_.單筆選項), 2);
        } else if (設定_.方塊標籤.value(i).isEmpty()) {
            左->addWidget(txt列印範圍[i]);
        } else {
            auto* 列 = new QHBoxLayout;
            標籤(i, 列);
            列->addWidget(txt列印範圍[i], 1);
            左->addLayout(列);
            方塊列_[i] = 列;
        }
    }

    // Added before the stretch, so the form's own controls follow the boxes directly instead of
    // sinking to the bottom.
    額外區_ = new QVBoxLayout;
    左->addLayout(額外區_);
    左->addStretch();

    auto* 右 = new QVBoxLayout;
    外->addLayout(右);
    ssc列印 = new QPushButton(QStringLiteral("列印"), this);
    ssc列印->setObjectName(QStringLiteral("ssc列印"));
    ssc預覽列印 = new QPushButton(QStringLiteral("預覽列印"), this);
    ssc預覽列印->setObjectName(QStringLiteral("ssc預覽列印"));
    右->addWidget(ssc列印);
    右->addWidget(ssc預覽列印);
    // Without this setting ssc轉Excel檔 stays nullptr; test it before use.
    if (設定_.轉Excel) {
        ssc轉Excel檔 = new QPushButton(QStringLiteral("轉Excel檔"), this);
        ssc轉Excel檔->setObjectName(QStringLiteral("ssc轉Excel檔"));
        右->addWidget(ssc轉Excel檔);
        connect(ssc轉Excel檔, &QPushButton::clicked, this,
                [this] { 發出列印(QStringLiteral("轉Excel")); });
    }
    ssc回前畫面_列印 = new QPushButton(QStringLiteral("回前畫面"), this);
    ssc回前畫面_列印->setObjectName(QStringLiteral("ssc回前畫面_列印"));
    右->addWidget(ssc回前畫面_列印);
    右->addStretch();
    // In a dialog, Enter would otherwise press an auto-default button while the clerk is still in
    // a range box.
    for (QPushButton* b : {ssc列印, ssc預覽列印, ssc回前畫面_列印}) b->setAutoDefault(false);

    connect(ssc列印, &QPushButton::clicked, this, [this] { 發出列印(QStringLiteral("列印")); });
    connect(ssc預覽列印, &QPushButton::clicked, this,
            [this] { 發出列印(QStringLiteral("預覽列印")); });
    connect(ssc回前畫面_列印, &QPushButton::clicked, this, [this] {
        if (回前畫面) 回前畫面();
    });

    // At design time the first option is the chosen one.
    if (!sopt條件設定.isEmpty()) {
        // The callbacks cannot be set yet, so the form is not told of this first choice and must
        // bring its boxes in line with option 0 itself.
        sopt條件設定[0]->setChecked(true);
        著色(0);
    }
}

// Asks the buttons themselves, so no separate index can drift from what is shown. A panel without
// options gives -1.
int 列印面板::選擇() const {
    for (int i = 0; i < sopt條件設定.size(); ++i)
        if (sopt條件設定[i]->isChecked()) return i;
    return -1;
}

void 列印面板::選擇條件(int 索引) {
    // An index out of range changes nothing and does not call 條件已選.
    if (索引 < 0 || 索引 >= sopt條件設定.size()) return;
    sopt條件設定[索引]->setChecked(true);
    著色(索引);
    if (條件已選) 條件已選(索引);
}

void 列印面板::發出列印(const QString& 方式) {
    if (列印) 列印(方式);
}

void 列印面板::著色(int 索引) {
    for (int i = 0; i < sopt條件設定.size(); ++i)
        面板色彩::設定文字色(sopt條件設定[i], i == 索引 ? 面板色彩::藍 : 面板色彩::灰);
    // Callers pass 0 or more, so with 單筆選項 at -1 the label stays grey on silver. A panel without
    // options is not coloured at all.
    if (索引 == 設定_.單筆選項) {
        面板色彩::設定文字色(lbl列印單筆, 面板色彩::紅);
        面板色彩::設定底色(lbl列印單筆, palette().color(QPalette::Button));
    } else {
        面板色彩::設定文字色(lbl列印單筆, 面板色彩::灰);
        面板色彩::設定底色(lbl列印單筆, 面板色彩::銀);
    }
}
