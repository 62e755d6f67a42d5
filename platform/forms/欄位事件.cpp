/*
 * Ties small actions to widget events through objects that are children of the widget, so they go
 * when it goes. The event filters run the action and return false, so the widget still handles the
 * event itself. Upper-casing works through a line edit's validator instead, which the raw-text
 * setter lifts for a moment.
 */
#include "platform/forms/欄位事件.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>
#include <QWidget>

#include "platform/forms/功能表單登錄.h"

namespace {

class 大寫驗證 : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& 文字, int&) const override {
        文字 = 文字.toUpper();
        return Acceptable;
    }
};

class 首次啟動監看 : public QObject {
  public:
    首次啟動監看(QWidget* 視窗, std::function<void()> 動作)
        : QObject(視窗), 視窗_(視窗), 動作_(std::move(動作)) {
        視窗->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate)
            執行();
        else if (e->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                if (視窗_->isVisible()) 執行();
            });
        return false;
    }

  private:
    void 執行() {
        if (已執行_) return;
        // Set before the action runs: a dialog opened by the action can activate the window again,
        // and that must not start a second run.
        已執行_ = true;
        視窗_->removeEventFilter(this);
        主選單::開啟步驟 步驟(視窗_);
        動作_();
    }

    QWidget* 視窗_;
    std::function<void()> 動作_;
    bool 已執行_ = false;
};

}  // namespace

欄位事件監看::欄位事件監看(QObject* 欄位, int 事件種類, std::function<void()> 動作)
    : QObject(欄位), 種類_(事件種類), 動作_(std::move(動作)) {
    欄位->installEventFilter(this);
}

bool 欄位事件監看::eventFilter(QObject*, QEvent* e) {
    if (e->type() == 種類_ && 動作_) 動作_();
    return false;
}

void 離開欄位時(QWidget* 欄位, std::function<void()> 動作) {
    new 欄位事件監看(欄位, QEvent::FocusOut, std::move(動作));
}

void 按下滑鼠時(QWidget* 欄位, std::function<void()> 動作) {
    new 欄位事件監看(欄位, QEvent::MouseButtonPress, std::move(動作));
}

void 安裝轉大寫(QLineEdit* 欄位) { 欄位->setValidator(new 大寫驗證(欄位)); }

void 放入原文(QLineEdit* 欄位, const QString& 文字) {
    const QValidator* v = 欄位->validator();
    // Setting a text runs the validator, so it is detached first. Once back, it raises the whole
    // text at the next edit.
    欄位->setValidator(nullptr);
    欄位->setText(文字);
    欄位->setValidator(v);
}

void 首次啟動時(QWidget* 視窗, std::function<void()> 動作) {
    new 首次啟動監看(視窗, std::move(動作));
}

void 選項點選時(QAbstractButton* 選項, std::function<void()> 動作) {
    QObject::connect(選項, &QAbstractButton::clicked, 選項, [選項, 動作] {
        // An arrow key clicks while the option left still has the focus;
        // only a focus that 動作 itself moved is kept.
        QWidget* 之前 = QApplication::focusWidget();
        動作();
        QPointer<QWidget> 焦點 = QApplication::focusWidget();
        // Queued so that it comes after the arrow key has focused the option; the pointer is
        // tested again because the control may be gone by then.
        if (焦點 && 焦點 != 之前 && 焦點 != 選項)
            QTimer::singleShot(0, 焦點, [焦點] {
                if (焦點 && 焦點->isVisible() && 焦點->isEnabled()) 焦點->setFocus();
            });
    });
}
