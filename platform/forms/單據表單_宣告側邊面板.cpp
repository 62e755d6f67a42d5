// The slip form's side panel with its satellite toolbars on a row of their
// own, the print panel's option groups and check boxes, a party's pick button
// with its name, and the declared query list.

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/附屬工具列區.h"
#include "platform/forms/面板色彩.h"

QPushButton* 單據表單::建立側邊鈕(const 單據側邊鈕& k, QWidget* 父, QGridLayout* 版) {
    const QString 鍵 = QString::fromUtf8(k.鍵);
    auto* b = new QPushButton(QString::fromUtf8(k.標題), 父);
    b->setObjectName(QStringLiteral("scmd") + 鍵);
    if (*k.提示) b->setToolTip(QString::fromUtf8(k.提示));
    版->addWidget(b, k.列, k.行);
    QObject::connect(b, &QPushButton::clicked, this, [this, 鍵] { 執行側邊(鍵); });
    if (k.成員) *k.成員 = b;
    return b;
}

附屬工具列組* 單據表單::宣告側邊面板(const 側邊面板宣告& d) {
    側邊_ += d.按鈕;
    需單據_ += d.需單據;
    auto* 基本 = static_cast<QBoxLayout*>(pic基本資料->layout());
    if (d.明細下 && !d.工具列.isEmpty()) {
        側邊工具列_ = new 附屬工具列組(d.工具列, pic基本資料);
        側邊工具列_->按下 = [this](const QString& 鍵) { 執行側邊(鍵); };
        基本->insertWidget(0, 側邊工具列_);
    }
    auto* 面板 = new QWidget(d.明細下 ? pic基本資料 : pic表頭);
    面板->setObjectName(QString::fromUtf8(d.面板));
    auto* 版 = new QGridLayout(面板);
    版->setContentsMargins(0, 0, 0, 0);
    for (const 單據側邊鈕& k : d.按鈕) {
        QPushButton* b = 建立側邊鈕(k, 面板, 版);
        b->setFocusPolicy(d.明細下 ? Qt::StrongFocus : Qt::NoFocus);
    }
    緊湊按鈕(面板);
    if (d.明細下)
        基本->addWidget(面板);
    else
        表頭_.版面()->addWidget(面板, d.列, d.行, d.跨列, 1);
    if (!d.明細下 && !d.工具列.isEmpty()) {
        側邊工具列_ = new 附屬工具列組(d.工具列, this);
        側邊工具列_->按下 = [this](const QString& 鍵) { 執行側邊(鍵); };
        // A row of their own, so that Toolbar1's keys keep their room on a
        // narrow screen.
        放在工具列下一列(this, 側邊工具列_);
    }
    單據功能可用(false);
    return 側邊工具列_;
}

QVector<QRadioButton*> 單據表單::加入列印選項(const QString& 名稱, const QString& 標題,
                                              const QStringList& 選項, int 預設, bool 橫排) {
    auto* 框 = new QGroupBox(標題, pic列印);
    框->setObjectName(QStringLiteral("fra") + 標題);
    QBoxLayout* 版 = 橫排 ? static_cast<QBoxLayout*>(new QHBoxLayout(框)) : new QVBoxLayout(框);
    pic列印->額外區()->addWidget(框);
    const QVector<QRadioButton*> 組 = 加入選項鈕(版, 名稱, 選項);
    選項成組(組, 框);
    選項著色(組);
    if (預設 >= 0 && 預設 < 組.size()) 組[預設]->setChecked(true);
    選項跳位至選中(組);
    return 組;
}

int 單據表單::選中選項(const QVector<QRadioButton*>& 組) {
    for (int i = 0; i < 組.size(); ++i)
        if (組[i]->isChecked()) return i;
    return -1;
}

QCheckBox* 單據表單::加入列印勾選(const QString& 名稱, const QString& 標題) {
    auto* c = new QCheckBox(標題, pic列印);
    c->setObjectName(名稱);
    pic列印->額外區()->addWidget(c);
    return c;
}

std::pair<QToolButton*, QLabel*> 單據表單::加入對象挑選鈕(const QString& 鈕名, const QString& 提示,
                                                          const QString& 標籤名, int 列, int 行,
                                                          int 跨行) {
    auto* 名 = new QLabel(pic表頭);
    名->setObjectName(標籤名);
    return {加入挑選鈕(鈕名, 提示, 名, 列, 行, 跨行), 名};
}

void 單據表單::宣告單據查詢(單據查詢* 查詢, std::function<QString()> 排序,
                            std::function<void(查詢條件&)> 額外) {
    宣告查詢_ = 查詢;
    查詢排序_ = std::move(排序);
    查詢額外_ = std::move(額外);
    設定查詢面板(查詢->面板());
    查詢->重新查詢 = [this] { 開始查詢(); };
}

void 單據表單::設定查詢條件(int 索引) {
    if (宣告查詢_) 宣告查詢_->設定條件(索引);
}

void 單據表單::開始查詢() {
    if (宣告查詢_) 執行單據查詢(*宣告查詢_, 查詢排序_ ? 查詢排序_() : QString(), 查詢額外_);
}
