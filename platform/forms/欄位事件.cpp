#include "platform/forms/欄位事件.h"

#include <QEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

class 大寫驗證 : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& 文字, int&) const override {
        文字 = 文字.toUpper();
        return Acceptable;
    }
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
