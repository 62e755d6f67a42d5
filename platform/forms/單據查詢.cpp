/*
 * Builds a slip's query panel from its declaration and turns what the clerk enters there into the
 * list statement. The constructor makes the panel and pick button, then the form adds its filters
 * and sort options and sets the callbacks 重新查詢 and 挑選. Choosing a kind goes through 設定條件, which
 * lays out the boxes that 條件文字 later reads and 組合 passes on with the ticked filters. 對齊欄位 comes
 * after the list is filled.
 */
#include "platform/forms/單據查詢.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/卡片欄位.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/formats/半形數字.h"
#include "platform/forms/欄位工具.h"
#include "platform/grid/清單表格.h"
#include "platform/records/查詢條件.h"

單據查詢::單據查詢(const 單據查詢定義& 定義, QWidget* 表單, const QString& 條件框名稱)
    : 定義_(定義) {
    查詢面板設定 設定;
    設定.條件框名稱 = 條件框名稱;
    for (const auto& o : 定義_.選項) 設定.條件選項.append(o.標題);
    設定.條件方塊數 = 4;
    設定.選取全文 = true;
    設定.首框轉大寫 = 定義_.轉大寫;
    if (!定義_.區間任意鍵) 設定.日期方塊 = {2, 3};
    面板_ = new 查詢面板(設定, 表單);
    auto* p = 面板_;
    if (!定義_.選項.isEmpty()) p->txt查詢內容[0]->setMaxLength(定義_.選項[0].長度);
    scmd客戶查詢 = new QPushButton(QStringLiteral("…"), p->條件框);
    scmd客戶查詢->setObjectName(QStringLiteral("scmd客戶查詢"));
    scmd客戶查詢->setAutoDefault(false);
    scmd客戶查詢->hide();
    // Beside box 0, in the boxes' grid.
    QGridLayout* 方塊格 = nullptr;
    // The grid is found by searching the frame's layouts for the one that holds box 0; when none
    // does, the button goes to the frame's extra area instead.
    for (QLayout* l : p->條件框->findChildren<QLayout*>())
        if (auto* g = qobject_cast<QGridLayout*>(l); g && g->indexOf(p->txt查詢內容[0]) >= 0)
            方塊格 = g;
    if (方塊格)
        方塊格->addWidget(scmd客戶查詢, 0, 2);
    else
        p->條件框額外區()->addWidget(scmd客戶查詢);
    // The callback is read at the click, so the form may set 挑選 after construction; until then the
    // button does nothing.
    QObject::connect(scmd客戶查詢, &QPushButton::clicked, p, [this] {
        if (!挑選) return;
        QLineEdit* t0 = 面板_->txt查詢內容[0];
        const QString 名稱 = 挑選(t0->text()).trimmed();
        if (名稱.isEmpty()) return;
        t0->setText(名稱);
        t0->setFocus();
    });
}

QCheckBox* 單據查詢::加入篩選(const QString& 名稱, const QString& 標題) {
    auto* c = new QCheckBox(標題, 面板_);
    c->setObjectName(名稱);
    面板_->額外區()->addWidget(c);
    // clicked, not toggled: a box cleared by setChecked, as 互斥 does, must not run the list a
    // second time.
    QObject::connect(c, &QCheckBox::clicked, 面板_, [this] {
        if (重新查詢) 重新查詢();
    });
    return c;
}

QCheckBox* 單據查詢::加入篩選(const QString& 名稱, const QString& 標題, const QString& 條件) {
    QCheckBox* c = 加入篩選(名稱, 標題);
    // Kept as a pair so that 組合 can test the box each time; a filter added without a condition is
    // not listed here, and the form has to add its condition through 額外.
    篩選條件_.append({c, 條件});
    return c;
}

void 單據查詢::互斥(QCheckBox* a, QCheckBox* b) {
    // Connected before the form's own click, so the list runs with the other
    // box already cleared.
    QObject::connect(a, &QCheckBox::toggled, b, [b](bool 勾) {
        // Clearing the other box emits toggled(false), which does nothing in its handler, so the
        // two do not call each other endlessly.
        if (勾) b->setChecked(false);
    });
    QObject::connect(b, &QCheckBox::toggled, a, [a](bool 勾) {
        if (勾) a->setChecked(false);
    });
}

QVector<QRadioButton*> 單據查詢::加入排序(const QString& 名稱, const QString& 框標題,
                                          const QStringList& 標題, bool 如確定) {
    auto* 框 = new QGroupBox(框標題, 面板_);
    框->setObjectName(名稱 + QStringLiteral("框"));
    auto* 版面 = new QHBoxLayout(框);
    排序_.clear();
    for (int i = 0; i < 標題.size(); ++i) {
        auto* r = new QRadioButton(標題.at(i), 框);
        r->setObjectName(QStringLiteral("%1(%2)").arg(名稱).arg(i));
        版面->addWidget(r);
        排序_.append(r);
        選項點選時(r, [this, 如確定] {
            if (如確定)
                面板_->確定查詢();
            else if (重新查詢)
                重新查詢();
        });
    }
    // One option is chosen from the start, so 排序 returns an index into 標題 in the order given.
    if (!排序_.isEmpty()) 排序_[0]->setChecked(true);
    面板_->額外區()->addWidget(框);
    return 排序_;
}

int 單據查詢::排序() const {
    for (int i = 0; i < 排序_.size(); ++i)
        if (排序_[i]->isChecked()) return i;
    return 0;
}

void 單據查詢::設定條件(int 索引) {
    // An index outside the declared kinds, such as the -1 of no choice, leaves the boxes as they
    // are.
    if (索引 < 0 || 索引 >= 定義_.選項.size()) return;
    auto* p = 面板_;
    const 單據查詢選項& o = 定義_.選項.at(索引);
    p->lbl查詢名稱[2]->setText(o.起標籤);
    p->lbl查詢名稱[3]->setText(o.迄標籤);
    for (int i : {2, 3}) {
        p->lbl查詢名稱[i]->show();
        p->txt查詢內容[i]->show();
        // The limit is set before the default text below, because setText cuts to the limit in
        // force: a 7-character date put in under an earlier kind's limit of 5 would lose its last
        // two characters.
        p->txt查詢內容[i]->setMaxLength(o.區間長度);
        // Only a ROC date box takes digits alone (none of a list whose range
        // boxes take every key).
        安裝按鍵過濾(p->txt查詢內容[i], o.區間長度 == 7 && !定義_.區間任意鍵 ? 1 : 0);
    }
    p->txt查詢內容[2]->setText(定義_.起始(索引));
    p->txt查詢內容[3]->setText(定義_.結束(索引));
    for (int i : {2, 3}) {
        // A kind without a range hides these boxes after they were filled, so 條件文字 still returns
        // their defaults.
        p->lbl查詢名稱[i]->setVisible(!o.無區間);
        p->txt查詢內容[i]->setVisible(!o.無區間);
    }
    const bool 有列1 = !o.標籤1.isEmpty();
    p->lbl查詢名稱[1]->setVisible(有列1);
    p->txt查詢內容[1]->setVisible(有列1);
    if (有列1) {
        p->lbl查詢名稱[1]->setText(o.標籤1);
        p->txt查詢內容[1]->clear();
        p->txt查詢內容[1]->setMaxLength(o.長度1);
    }
    scmd客戶查詢->setVisible(o.挑選);
    p->lbl查詢名稱[0]->setText(o.標籤);
    p->txt查詢內容[0]->clear();
    // A length of 0 means none is declared, and the box keeps the limit it had.
    if (o.長度 > 0) p->txt查詢內容[0]->setMaxLength(o.長度);
    p->txt查詢內容[0]->setFocus();
}

int 單據查詢::選擇() const { return 面板_->選擇(); }

QStringList 單據查詢::條件文字() const {
    QStringList r;
    // The range boxes hold dates, months, numbers and codes, all stored in
    // ASCII: an input method's full-width digits ("１１３０１０１") are read
    // as theirs, also in a list whose range boxes take every key as typed.
    for (int i = 0; i < 面板_->txt查詢內容.size(); ++i)
        r.append(i >= 2 ? 半形數字(面板_->條件(i)) : 面板_->條件(i));
    return r;
}

語法 單據查詢::組合(const std::function<void(查詢條件&)>& 額外, const QString& 排序子句) const {
    return 組合單據查詢(
        定義_, 選擇(), 條件文字(),
        [&](查詢條件& w) {
            // The form's own conditions go in first, then those of the ticked filters in the order
            // they were added.
            if (額外) 額外(w);
            for (const auto& [c, 條件] : 篩選條件_)
                if (c->isChecked()) w.加入(條件);
        },
        排序子句);
}

void 單據查詢::對齊欄位() {
    for (int c : 定義_.靠右欄)
        面板_->MSHFlexGrid1->設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
    for (int c : 定義_.置中欄)
        面板_->MSHFlexGrid1->設定欄對齊(c, Qt::AlignHCenter | Qt::AlignVCenter);
}
