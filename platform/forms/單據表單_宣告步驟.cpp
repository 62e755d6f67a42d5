// The slip form's declared steps beside its record steps: the header's
// short-form fields, labels, panels and pick buttons, buttons switched by
// name, the save's date padding and message, and the grid's declared key
// rules.

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

// Builds header field records, places labels, row panels, pick buttons and unit captions on the
// header's grid, and runs small steps over what is there. The controls made here belong to pic表頭
// or a panel in it and carry object names, which is how 設定具名按鈕 reaches them later. The key rules
// answer through the event itself: a key they take is set to 0, and one they leave alone keeps its
// value.
卡片欄位 表頭欄(const char* 名稱, 欄位種類 種類, const char* 標籤, int 列, int 行,
                std::function<void(QWidget*)> 成員) {
    卡片欄位 f;
    f.名稱 = QString::fromUtf8(名稱);
    f.種類 = 種類;
    f.標籤 = QString::fromUtf8(標籤);
    f.列 = 列;
    f.行 = 行;
    f.成員 = std::move(成員);
    return f;
}

卡片欄位 定長表頭欄(const char* 名稱, 欄位種類 種類, const char* 標籤, int 列, int 行,
                    std::function<void(QWidget*)> 成員, int 長度, bool 唯讀) {
    卡片欄位 f = 表頭欄(名稱, 種類, 標籤, 列, 行, std::move(成員));
    f.長度 = 長度;
    f.唯讀 = 唯讀;
    return f;
}

QLabel* 單據表單::加入表頭標籤(const QString& 名稱, int 列, int 行) {
    auto* l = new QLabel(pic表頭);
    l->setObjectName(名稱);
    表頭_.版面()->addWidget(l, 列, 行);
    return l;
}

QWidget* 單據表單::加入表頭面板(const QString& 名稱, int 列, int 行, int 跨行) {
    auto* w = new QWidget(pic表頭);
    w->setObjectName(名稱);
    auto* 版 = new QHBoxLayout(w);
    版->setContentsMargins(0, 0, 0, 0);
    表頭_.版面()->addWidget(w, 列, 行, 1, 跨行);
    return w;
}

QToolButton* 單據表單::加入挑選鈕(const QString& 名稱, const QString& 提示, QWidget* 旁, int 列,
                                  int 行, int 跨行) {
    auto* b = new QToolButton(pic表頭);
    b->setObjectName(名稱);
    b->setText(QStringLiteral("..."));
    b->setToolTip(提示);
    b->setFocusPolicy(Qt::NoFocus);
    auto* 格 = new QWidget(pic表頭);
    auto* 版 = new QHBoxLayout(格);
    版->setContentsMargins(0, 0, 0, 0);
    版->addWidget(b);
    if (旁) 版->addWidget(旁, 1);
    表頭_.版面()->addWidget(格, 列, 行, 1, 跨行);
    return b;
}

// 欄位 must already sit directly in the header's grid; otherwise, or when it is null, nothing
// changes and null comes back. A second call for the same field also gives null, since the field
// then lies in the wrapper.
QLabel* 單據表單::加入單位標籤(QWidget* 欄位, const QString& 名稱, const QString& 單位) {
    QGridLayout* 版 = 表頭_.版面();
    const int i = 欄位 && 版 ? 版->indexOf(欄位) : -1;
    if (i < 0) return nullptr;
    int 列 = 0, 行 = 0, 跨列 = 1, 跨行 = 1;
    // The cell is read before removeWidget, because the index means nothing once the item is gone.
    版->getItemPosition(i, &列, &行, &跨列, &跨行);
    版->removeWidget(欄位);
    auto* 格 = new QWidget(pic表頭);
    auto* 列版 = new QHBoxLayout(格);
    列版->setContentsMargins(0, 0, 0, 0);
    列版->addWidget(欄位, 1);
    auto* l = new QLabel(單位, 格);
    l->setObjectName(名稱);
    列版->addWidget(l);
    版->addWidget(格, 列, 行, 跨列, 跨行);
    return l;
}

// The mode is read here, so call this before a saved new slip leaves 新增, or it is reported as an
// update.
void 單據表單::儲存完畢訊息(bool 複製) {
    提示訊息(複製 ? QStringLiteral("資料複製完畢!")
                  : (目前模式() == 模式::新增 ? QStringLiteral("資料儲存完畢!")
                                              : QStringLiteral("資料更新完畢!")),
             !複製 && 目前模式() == 模式::新增 ? 新增完畢標題 : QStringLiteral("資料更新"), this);
}

void 單據表單::補零表頭日期() {
    for (const auto& f : 表頭_.欄位())
        if (f.種類 == 欄位種類::民國日期)
            if (auto* t = qobject_cast<QLineEdit*>(f.控制項)) t->setText(補零民國日期(t->text()));
}

void 單據表單::設定具名按鈕(const QStringList& 名稱, bool 可) {
    for (const QString& n : 名稱) {
        for (QWidget* w : findChildren<QWidget*>(n)) w->setEnabled(可);
        // An action parented to Toolbar1 keeps its state even when it shares a listed name.
        for (QAction* a : findChildren<QAction*>(n))
            if (a->parent() != Toolbar1) a->setEnabled(可);
    }
}

void 單據表單::明細按鍵規則(按下鍵事件& e) {
    const int 列 = 表格_->目前列(), 欄 = 表格_->目前欄();
    // Grid columns count from 1, so column 3 reads 明細欄_[2]; column 0 or one past the declared
    // columns gives null.
    const 明細欄位* c = 欄 >= 1 && 欄 <= 明細欄_.size() ? &明細欄_[欄 - 1] : nullptr;
    if (e.按鍵 == Qt::Key_Return || e.按鍵 == Qt::Key_Enter) {
        if (!空白Enter停留 || !表格_->作用中文字().trimmed().isEmpty()) return;
        e.按鍵 = 0;
        if (c && c->空白Enter && 表格_->可輸入()) {
            // The edit is cancelled before the callback, which may then change the cell without an
            // open editor.
            表格_->取消編輯();
            c->空白Enter(列);
        }
    } else if (e.按鍵 == Qt::Key_Delete && !表格_->編輯中()) {
        if (c && c->可清除 && !c->可清除(列)) {
            e.按鍵 = 0;
        } else if (c && !c->連同清除.isEmpty()) {
            // Only the columns listed are emptied, so the current one must be listed to be cleared
            // too.
            for (int k : c->連同清除) 表格_->設定文字(列, k, QString());
            e.按鍵 = 0;
            明細已變更(列, 欄);
        }
    } else if (e.按鍵 == Qt::Key_F2 && 停用F2) {
        e.按鍵 = 0;
    }
}
