#include "platform/forms/卡片欄位.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "platform/formats/半形數字.h"
#include "platform/formats/輸出格式.h"
#include "platform/forms/Big5輸入限制.h"
#include "platform/forms/全文顯示.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

namespace {

QList<QRadioButton*> 選項鈕(QWidget* 群) {
    return 群->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

QString 核取值(const 卡片欄位& f, bool 勾選) {
    const int i = 勾選 ? 0 : 1;
    if (i < f.值.size()) return f.值.at(i);
    return 勾選 ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

QString 補零民國日期(const QString& 日期) {
    if (日期.size() != 6) return 日期;
    for (QChar c : 日期)
        if (c < u'0' || c > u'9') return 日期;
    return QLatin1Char('0') + 日期;
}

void 卡片::建立(QWidget* 容器, const QVector<卡片欄位>& 欄位) {
    容器_ = 容器;
    加入(欄位);
}

QWidget* 卡片::建立控制項(卡片欄位& f) {
    QWidget* w = f.控制項;
    if (!w) {
        switch (f.種類) {
            case 欄位種類::下拉: {
                auto* c = new QComboBox(容器_);
                c->setEditable(f.可輸入);
                c->addItems(f.項目);
                c->setCurrentIndex(-1);
                w = c;
                break;
            }
            case 欄位種類::核取:
                w = new QCheckBox(f.項目.value(0), 容器_);
                break;
            case 欄位種類::選項群: {
                w = new QWidget(容器_);
                auto* h = new QHBoxLayout(w);
                h->setContentsMargins(0, 0, 0, 0);
                for (int i = 0; i < f.項目.size(); ++i) {
                    auto* r = new QRadioButton(f.項目.at(i), w);
                    r->setObjectName(f.名稱 + QStringLiteral("(%1)").arg(i));
                    h->addWidget(r);
                }
                h->addStretch(1);
                break;
            }
            case 欄位種類::多行文字:
                w = new QPlainTextEdit(容器_);
                break;
            default:
                w = new QLineEdit(容器_);
                break;
        }
        if (!版面_) {
            版面_ = new QGridLayout(容器_);
            下一列_ = 0;
        }
        const int 列 = f.列 >= 0 ? f.列 : 下一列_;
        下一列_ = qMax(下一列_, 列 + 1);
        if (!f.標籤.isEmpty()) {
            auto* l = new QLabel(f.標籤, 容器_);
            l->setObjectName(QStringLiteral("lbl") + f.名稱);
            版面_->addWidget(l, 列, f.行 * 2,
                             f.種類 == 欄位種類::多行文字 ? Qt::AlignTop : Qt::Alignment());
            if (f.隱藏) l->hide();
        }
        版面_->addWidget(w, 列, f.行 * 2 + 1, 1, f.跨行);
        if (f.種類 == 欄位種類::多行文字) 版面_->setRowStretch(列, 1);
    }
    // A control the form laid out keeps the name the form gave it.
    if (!f.控制項 || w->objectName().isEmpty()) w->setObjectName(f.名稱);
    if (f.隱藏) w->hide();
    if (f.保留) 設定標記(w, QStringLiteral("-1"));

    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        int 長度 = f.長度;
        if (f.種類 == 欄位種類::民國日期 && 長度 == 0) 長度 = 7;
        if (長度 > 0) t->setMaxLength(長度);
        // A short box (a date, a code, an amount) never narrows below its
        // longest entry, however many columns share the row.
        if (長度 > 0 && 長度 <= 12)
            t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QString(長度, QLatin1Char('0'))) +
                               16);
        if (f.位元組 && 長度 > 0) 安裝Big5輸入限制(t, 長度);
        int 過濾 = f.按鍵;
        if (過濾 == 0 && f.種類 == 欄位種類::民國日期) 過濾 = 1;
        if (過濾 == 0 && f.種類 == 欄位種類::數字) 過濾 = 6;
        if (過濾) 安裝按鍵過濾(t, 過濾);
        if (f.大寫 || f.種類 == 欄位種類::代號) 安裝轉大寫(t);
        if (f.種類 == 欄位種類::數字) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (f.種類 == 欄位種類::民國日期)
            離開欄位時(t, [t] {
                const QString s = 補零民國日期(t->text());
                if (s != t->text()) t->setText(s);
            });
        if (f.Enter == Enter動作::無) 停用Enter換欄(t);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setTabChangesFocus(true);
        if (f.Enter == Enter動作::下一欄) 安裝Enter換欄(p);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->lineEdit() && f.長度 > 0) c->lineEdit()->setMaxLength(f.長度);
    }
    if (f.成員) f.成員(w);
    return w;
}

void 卡片::加入(const QVector<卡片欄位>& 欄位) {
    for (卡片欄位 f : 欄位) {
        const bool 自己的 = f.控制項 != nullptr;
        f.控制項 = 建立控制項(f);
        // A form that laid its controls out set their tab order too.
        if (自己的 && f.跳位 < 0) f.跳位 = -2;
        if (f.唯讀) 唯讀欄位(f.控制項);
        欄位_.append(f);
    }
    套用排列();
    // The tab order: declared places first in their order, then the rest as declared.
    QVector<int> 次序;
    for (int i = 0; i < 欄位_.size(); ++i) 次序.append(i);
    std::stable_sort(次序.begin(), 次序.end(), [this](int a, int b) {
        const int x = 欄位_[a].跳位 < 0 ? 100000 + a : 欄位_[a].跳位;
        const int y = 欄位_[b].跳位 < 0 ? 100000 + b : 欄位_[b].跳位;
        return x < y;
    });
    QWidget* 前 = nullptr;
    for (int i : 次序) {
        if (欄位_[i].跳位 == -2) continue;
        QWidget* w = 欄位_[i].控制項;
        if (欄位_[i].種類 == 欄位種類::選項群) {
            const auto r = 選項鈕(w);
            if (r.isEmpty()) continue;
            w = r.first();
        }
        if (前) QWidget::setTabOrder(前, w);
        前 = w;
    }
}

void 卡片::旁加(const QString& 名稱, QWidget* 旁, bool 標籤同高) {
    QWidget* w = 控制項(名稱);
    const int 索引 = w && 版面_ ? 版面_->indexOf(w) : -1;
    if (索引 < 0) return;
    if (標籤同高) {
        QList<QLabel*> 標籤 = 旁->findChildren<QLabel*>();
        if (auto* l = qobject_cast<QLabel*>(旁)) 標籤.prepend(l);
        // A label would otherwise take the row's spare height.
        for (QLabel* l : 標籤) {
            l->setSizePolicy(l->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            l->setFixedHeight(w->sizeHint().height());
        }
    }
    int 列 = 0, 行 = 0, 跨列 = 1, 跨行 = 1;
    版面_->getItemPosition(索引, &列, &行, &跨列, &跨行);
    版面_->removeWidget(w);
    auto* 列版 = new QHBoxLayout;
    列版->addWidget(w, 1);
    列版->addWidget(旁);
    版面_->addLayout(列版, 列, 行, 跨列, 跨行);
}

void 卡片::排列(const 卡片排列& r) {
    排列_ = r;
    套用排列();
}

void 卡片::套用排列() {
    if (!版面_) return;
    if (排列_.伸展行 >= 0) 版面_->setColumnStretch(排列_.伸展行 * 2 + 1, 1);
    // The row under the last one the fields or the form took (the stretch
    // row itself counts as taken once set).
    const int 列 = 餘高列_ >= 0 ? 下一列_ : qMax(下一列_, 版面_->rowCount());
    if (餘高列_ >= 0) 版面_->setRowStretch(餘高列_, 0);
    餘高列_ = -1;
    if (排列_.餘高在下) {
        餘高列_ = 列;
        版面_->setRowStretch(餘高列_, 1);
    }
}

QWidget* 卡片::控制項(const QString& 名稱) const {
    const 卡片欄位* f = 宣告(名稱);
    return f ? f->控制項 : nullptr;
}

const 卡片欄位* 卡片::宣告(const QString& 名稱) const {
    for (const auto& f : 欄位_)
        if (f.名稱 == 名稱) return &f;
    return nullptr;
}

const 卡片欄位* 卡片::欄位之(const QString& 欄) const {
    for (const auto& f : 欄位_)
        if (!欄.isEmpty() && f.欄 == 欄) return &f;
    return nullptr;
}

void 卡片::清除() {
    for (const auto& f : 欄位_) {
        QWidget* w = f.控制項;
        if (auto* t = qobject_cast<QLineEdit*>(w))
            顯示全文(t, QString());  // the box's own limit again
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->clear();
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (!f.項目.isEmpty() && c->count() != f.項目.size()) {
                c->clear();
                c->addItems(f.項目);
            }
            c->setCurrentIndex(-1);
            if (c->isEditable()) c->setEditText(QString());
        } else if (auto* k = qobject_cast<QCheckBox*>(w))
            k->setChecked(false);
        else if (f.種類 == 欄位種類::選項群)
            for (QRadioButton* r : 選項鈕(w)) {
                r->setAutoExclusive(false);
                r->setChecked(false);
                r->setAutoExclusive(true);
            }
    }
}

void 卡片::套用預設() {
    for (const auto& f : 欄位_)
        if (f.預設) 設定值(f.名稱, f.預設());
}

void 卡片::設定可編輯(const 卡片欄位& f, bool 可) {
    QWidget* w = f.控制項;
    if (f.種類 == 欄位種類::核取 || f.種類 == 欄位種類::選項群) {
        w->setEnabled(可);
        return;
    }
    if (f.解鎖詢問.isEmpty()) {
        可 ? 欄位可編輯(w) : 設定鎖定(w, true);
        return;
    }
    // The key fields show whether they may be typed in.
    可 ? 可編輯欄位(w) : 唯讀欄位(w);
}

void 卡片::鎖定() {
    for (const auto& f : 欄位_) 設定可編輯(f, false);
}

void 卡片::解除鎖定(bool 可改鍵) {
    if (可改鍵) 已解鎖_.clear();
    for (const auto& f : 欄位_) {
        if (f.唯讀) {
            唯讀欄位(f.控制項);
            continue;
        }
        設定可編輯(f, f.解鎖詢問.isEmpty() || 可改鍵 || 已解鎖_.contains(f.名稱));
    }
}

void 卡片::鎖定鍵欄() {
    已解鎖_.clear();
    for (const auto& f : 欄位_)
        if (!f.解鎖詢問.isEmpty()) 唯讀欄位(f.控制項);
}

bool 卡片::要求解鎖(const QString& 名稱, QWidget* 父) {
    const 卡片欄位* f = 宣告(名稱);
    if (!f || f->解鎖詢問.isEmpty()) return false;
    if (已解鎖_.contains(名稱)) return true;
    if (!詢問訊息(f->解鎖詢問, QStringLiteral("詢問"), 父)) return false;
    已解鎖_.append(名稱);
    可編輯欄位(f->控制項);
    f->控制項->setFocus();
    return true;
}

QVariant 卡片::值(const QString& 名稱) const {
    const 卡片欄位* f = 宣告(名稱);
    if (!f) return {};
    QWidget* w = f->控制項;
    if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* k = qobject_cast<QCheckBox*>(w)) return 核取值(*f, k->isChecked());
    if (f->種類 == 欄位種類::選項群) {
        const auto r = 選項鈕(w);
        for (int i = 0; i < r.size(); ++i)
            if (r.at(i)->isChecked()) return i < f->值.size() ? f->值.at(i) : r.at(i)->text();
        return QString();
    }
    return {};
}

void 卡片::設定值(const QString& 名稱, const QVariant& v) {
    const 卡片欄位* f = 宣告(名稱);
    if (!f) return;
    QWidget* w = f->控制項;
    const QString s = v.toString();
    // A stored value longer than the box's limit is shown, and saved, whole.
    if (auto* t = qobject_cast<QLineEdit*>(w))
        顯示全文(t, s);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(s);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        int i = c->findText(s);
        if (i < 0 && f->保留外值 && !c->isEditable() && !s.isEmpty()) {
            c->addItem(s);
            i = c->count() - 1;
        }
        if (c->isEditable() && c->lineEdit()) 容納全文(c->lineEdit(), s.size());
        if (c->isEditable())
            c->setEditText(s);
        else
            c->setCurrentIndex(i);
        if (i >= 0) c->setCurrentIndex(i);
    } else if (auto* k = qobject_cast<QCheckBox*>(w))
        k->setChecked(s == 核取值(*f, true));
    else if (f->種類 == 欄位種類::選項群) {
        const auto r = 選項鈕(w);
        for (int i = 0; i < r.size(); ++i) {
            const QString 此值 = i < f->值.size() ? f->值.at(i) : r.at(i)->text();
            if (此值 == s) r.at(i)->setChecked(true);
        }
    }
}

記錄 卡片::讀入() const {
    記錄 r;
    for (const auto& f : 欄位_)
        if (!f.欄.isEmpty()) r.insert(f.欄, 值(f.名稱));
    return r;
}

void 卡片::寫出(const 記錄& r) {
    for (const auto& f : 欄位_)
        if (!f.欄.isEmpty() && r.contains(f.欄)) 設定值(f.名稱, r.value(f.欄));
}

bool 卡片::檢查必填(QWidget* 父, const QString& 標題) const {
    for (const auto& f : 欄位_) {
        if (f.必填訊息.isEmpty() || !值(f.名稱).toString().trimmed().isEmpty()) continue;
        錯誤訊息(f.必填訊息, 標題, 父);
        if (f.控制項->isEnabled() && f.控制項->isVisible()) f.控制項->setFocus();
        return false;
    }
    return true;
}

bool 卡片::數字欄位(const 卡片欄位& f) {
    return f.種類 == 欄位種類::數字 ||
           ((f.種類 == 欄位種類::文字 || f.種類 == 欄位種類::代號) && f.按鍵 == 3);
}

bool 卡片::檢查數字(QWidget* 父, const QString& 標題) const {
    for (const auto& f : 欄位_) {
        auto* t = qobject_cast<QLineEdit*>(f.控制項);
        if (!t || !數字欄位(f) || !t->isEnabled() || t->isReadOnly()) continue;
        const QString 文字 = 半形數字(t->text()).trimmed();
        double v = 0;
        if (文字.isEmpty() || 解析數字文字(文字, &v)) continue;
        QString 名 = f.標籤;
        名.remove(QRegularExpression(QStringLiteral("[\\s\u3000:：]")));
        警告訊息((名.isEmpty() ? QStringLiteral("此欄位") : QStringLiteral("「%1」欄位").arg(名)) +
                     QStringLiteral("必須輸入數字!"),
                 標題, 父);
        if (t->isVisible()) {
            t->setFocus();
            t->selectAll();
        }
        return false;
    }
    return true;
}
