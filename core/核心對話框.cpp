#include "core/核心對話框.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/日期欄位.h"
#include "core/通用工具.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/全文顯示.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"

核心對話框::核心對話框(QWidget* 父視窗) : QDialog(父視窗) {
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

bool 核心對話框::是Enter(const QKeyEvent* k) {
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           !(k->modifiers() & ~Qt::KeypadModifier);
}

void 核心對話框::放入傳入值(QLineEdit* 欄位, const QString& 值) {
    顯示全文(欄位, 值);
}

void 核心對話框::安裝按鍵預覽() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool 核心對話框::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (!是Enter(k)) return false;
    // A push button takes Enter as a press; every other control passes the
    // focus on.
    if (qobject_cast<QPushButton*>(控制項)) return false;
    focusNextChild();
    return true;
}

bool 核心對話框::eventFilter(QObject* 物件, QEvent* e) {
    if (e->type() == QEvent::KeyPress && 物件->isWidgetType()) {
        auto* w = static_cast<QWidget*>(物件);
        auto* k = static_cast<QKeyEvent*>(e);
        // Esc in an edited cell or an open list of a grid only ends that.
        if (k->key() == Qt::Key_Escape && 試算表格::由表格處理Esc(w)) return false;
        if (w->window() == this && 預覽按鍵(w, k)) return true;
    }
    return QDialog::eventFilter(物件, e);
}

void 核心對話框::keyPressEvent(QKeyEvent* e) {
    // Esc does not close these dialogs; Enter presses no default button.
    if (e->key() == Qt::Key_Escape || 是Enter(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void 核心對話框::showEvent(QShowEvent* e) {
    if (未啟動_) {
        未啟動_ = false;
        首次啟動();
    }
    QDialog::showEvent(e);
}

QPushButton* 核心對話框::建立按鈕(const QString& 名稱, const QString& 標題) {
    auto* b = new QPushButton(標題, this);
    b->setObjectName(名稱);
    return b;
}

void 核心對話框::框與按鈕版面(QWidget* 框, std::initializer_list<QPushButton*> 按鈕) {
    auto* 按鈕列 = new QHBoxLayout;
    按鈕列->addStretch();
    for (QPushButton* b : 按鈕) 按鈕列->addWidget(b);
    auto* 版面 = new QVBoxLayout(this);
    版面->addWidget(框);
    版面->addLayout(按鈕列);
}

void 核心對話框::確認結束() {
    結果_ = 對話結果::確定;
    accept();
}

void 核心對話框::取消結束() {
    結果_ = 對話結果::取消;
    reject();
}

void 核心對話框::設為日期欄位(QLineEdit* 欄位) {
    欄位->setMaxLength(7);
    安裝按鍵過濾(欄位, 1);
    安裝選取全文(欄位);
    離開欄位時(欄位, [欄位] { 補零日期欄位(欄位); });
}

bool 核心對話框::檢查日期欄位(QLineEdit* 欄位, const QString& 錯誤文字) {
    補零日期欄位(欄位);
    if (檢查日期(欄位->text()) == 0) return true;
    顯示訊息(錯誤文字, 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("錯誤"), this);
    欄位->setFocus();
    全選文字(欄位);
    return false;
}
