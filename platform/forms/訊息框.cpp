// The message boxes of the program: the service shown when no other is
// installed, and the end of a grid cell edit before an error. Every program
// linking the form kit gets this file (see platform/forms/CMakeLists.txt), so
// its registration below runs before main.

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"

namespace {

// Room for the title bar's icon and its buttons beside the title.
constexpr int 標題列按鈕寬 = 140;

class 對話框訊息服務 : public 訊息服務 {
public:
    訊息回答 顯示(const 訊息& m, QWidget* 父視窗) override {
        QMessageBox box(父視窗 ? 父視窗 : QApplication::activeWindow());
        box.setWindowTitle(m.標題);
        box.setText(m.內容);
        switch (m.圖示) {
            case 訊息圖示::資訊: box.setIcon(QMessageBox::Information); break;
            case 訊息圖示::驚嘆: box.setIcon(QMessageBox::Warning); break;
            case 訊息圖示::錯誤: box.setIcon(QMessageBox::Critical); break;
            case 訊息圖示::詢問: box.setIcon(QMessageBox::Question); break;
            case 訊息圖示::無: box.setIcon(QMessageBox::NoIcon); break;
        }
        struct 鈕 { QString 文字; QMessageBox::ButtonRole 角色; 訊息回答 回答; };
        QVector<鈕> 鈕列;
        switch (m.按鈕) {
            case 訊息按鈕::確定: 鈕列 = {{"確定", QMessageBox::AcceptRole, 訊息回答::確定}}; break;
            case 訊息按鈕::確定取消:
                鈕列 = {{"確定", QMessageBox::AcceptRole, 訊息回答::確定},
                        {"取消", QMessageBox::RejectRole, 訊息回答::取消}};
                break;
            case 訊息按鈕::是否:
                鈕列 = {{"是(&Y)", QMessageBox::YesRole, 訊息回答::是},
                        {"否(&N)", QMessageBox::NoRole, 訊息回答::否}};
                break;
            case 訊息按鈕::是否取消:
                鈕列 = {{"是(&Y)", QMessageBox::YesRole, 訊息回答::是},
                        {"否(&N)", QMessageBox::NoRole, 訊息回答::否},
                        {"取消", QMessageBox::RejectRole, 訊息回答::取消}};
                break;
            case 訊息按鈕::重試取消:
                鈕列 = {{"重試(&R)", QMessageBox::AcceptRole, 訊息回答::重試},
                        {"取消", QMessageBox::RejectRole, 訊息回答::取消}};
                break;
        }
        QVector<QPushButton*> 按鈕;
        for (const auto& b : 鈕列) 按鈕.append(box.addButton(b.文字, b.角色));
        if (m.預設按鈕 >= 0 && m.預設按鈕 < 按鈕.size()) box.setDefaultButton(按鈕[m.預設按鈕]);
        // The box (its layout made, after the icon and buttons) is at least as wide as its title and the title bar's
        // buttons, so a short message does not cut its title to "...".
        if (auto* 格 = qobject_cast<QGridLayout*>(box.layout())) {
            const int 寬 = box.fontMetrics().horizontalAdvance(m.標題) + 標題列按鈕寬;
            格->addItem(new QSpacerItem(寬, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        格->rowCount(), 0, 1, 格->columnCount());
        }
        // A message is read and answered with the normal pointer, also when it
        // comes in the middle of work that shows the busy pointer; the busy
        // pointer comes back with the work after the answer.
        const bool 忙碌中 = QGuiApplication::overrideCursor() != nullptr;
        if (忙碌中) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        box.exec();
        if (忙碌中) QGuiApplication::restoreOverrideCursor();
        for (int i = 0; i < 按鈕.size(); ++i)
            if (box.clickedButton() == 按鈕[i]) return 鈕列[i].回答;
        // Closed without a button: the cancelling answer of the set.
        return 鈕列.size() > 1 ? 鈕列.last().回答 : 鈕列.first().回答;
    }
};

// An error ends the grid cell edit the user is in: after the box the keys go
// to the grid and the form (Esc asks to leave), not into the old entry.
void 結束表格編輯() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* 表格 = dynamic_cast<試算表格*>(w)) {
            if (表格->編輯中()) 表格->完成編輯();
            return;
        }
}

[[maybe_unused]] const bool 已登錄 = [] {
    static 對話框訊息服務 服務;
    設定預設訊息服務(&服務, 結束表格編輯);
    return true;
}();

}  // namespace
