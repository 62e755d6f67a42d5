// The real message boxes of the message service: buttons, default button,
// the answer of the button pressed, and the pointer while a message is shown.

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/forms/訊息.h"

namespace {

// Runs `動作` on the message box once it is shown.
void 等訊息框(std::function<void(QMessageBox*)> 動作) {
    // The message call blocks in its own event loop, so this must be called before it; the zero
    // timer fires once that loop runs. 動作 is copied into the lambda because this function has
    // returned by then.
    QTimer::singleShot(0, [動作] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                // The action has to close the box, or the message call under test does not return.
                動作(box);
                return;
            }
        }
        QFAIL("no message box shown");
    });
}

// Compares the full text including the & of the shortcut, and returns null if no button has it.
QPushButton* 按鈕(QMessageBox* box, const QString& 文字) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == 文字) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

}  // namespace

// Each test queues its action first and then shows the message. The action copies what it needs
// into locals, because the box is read only while it is open.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsTitleAndAnswer() {
        QStringList 鈕;
        QString 標題;
        QString 預設;
        等訊息框([&](QMessageBox* box) {
            標題 = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) 鈕 << b->text();
            if (box->defaultButton()) 預設 = box->defaultButton()->text();
            按鈕(box, QStringLiteral("否(&N)"))->click();
        });
        // The last argument is the index of the default button: 1 makes 否 the default, where 0
        // would be 是.
        const 訊息回答 答 = 顯示訊息(QStringLiteral("確定刪除嗎?"), 訊息按鈕::是否,
                                      訊息圖示::詢問, QStringLiteral("刪除"), nullptr, 1);
        QCOMPARE(答, 訊息回答::否);
        QCOMPARE(標題, QStringLiteral("刪除"));
        // The order of the button list is not part of the test, so both lists are sorted.
        鈕.sort();
        QStringList 應有{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")};
        應有.sort();
        QCOMPARE(鈕, 應有);
        QCOMPARE(預設, QStringLiteral("否(&N)"));
    }

    void boxIsWideEnoughForItsTitle() {
        int 寬 = 0, 標題寬 = 0;
        等訊息框([&](QMessageBox* box) {
            寬 = box->width();
            標題寬 = box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->accept();
        });
        提示訊息(QStringLiteral("好"), QStringLiteral("取得所有使用者資料錯誤"));
        QVERIFY2(寬 > 標題寬 + 100, qPrintable(QStringLiteral("%1 <= %2").arg(寬).arg(標題寬)));
    }

    // A line with no space to break at (a foreign reply's bytes, a one-line
    // JSON) wraps inside the box: the box stays on the screen and shows
    // every character.
    void lineWithoutSpacesWrapsInsideTheScreen() {
        // Five repeats of 49 characters make a run of 245 without a space.
        const QString 細 = QStringLiteral("詳細：") +
                           QStringLiteral(R"({"error":"bad_request","message":"expected_json"})")
                               .repeated(5);
        const QString 內容 = QStringLiteral("簡訊主機回應無法辨識：127.0.0.1 埠 8000 回應的不是簡訊閘道的資料!\n") + 細;
        QRect 框, 螢幕;
        QString 顯示;
        int 文字寬 = 0, 標籤寬 = 0;
        等訊息框([&](QMessageBox* box) {
            框 = box->frameGeometry();
            螢幕 = box->screen()->availableGeometry();
            顯示 = box->text();
            // The lines as the label breaks them, in the width it has.
            if (auto* 標籤 = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                標籤寬 = 標籤->contentsRect().width();
                // Measures the text as wrapped at the label's real width. A run that cannot be
                // broken comes out wider than the rectangle, which the compare below catches; the
                // height is just large enough not to matter.
                文字寬 = 標籤->fontMetrics()
                             .boundingRect(QRect(0, 0, 標籤寬, 100000), Qt::TextWordWrap,
                                           標籤->text())
                             .width();
            }
            box->accept();
        });
        錯誤訊息(內容, QStringLiteral("錯誤"));
        QVERIFY2(框.width() <= 螢幕.width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(框.width()).arg(螢幕.width())));
        // Stays 0 if the label was not found, so the width check cannot pass on nothing.
        QVERIFY(標籤寬 > 0);
        QVERIFY2(文字寬 <= 標籤寬, qPrintable(QStringLiteral("%1 > %2").arg(文字寬).arg(標籤寬)));
        // The box may add zero-width spaces as break points; with them taken out, the text must be
        // the original to the last character.
        QCOMPARE(顯示.remove(QChar(0x200B)), 內容);
    }

    void closedWithoutButtonGivesCancellingAnswer() {
        // Rejecting the box presses no button, so the answer must come from the button set: 取消 for
        // 確定取消.
        等訊息框([](QMessageBox* box) { box->reject(); });
        QCOMPARE(顯示訊息(QStringLiteral("x"), 訊息按鈕::確定取消), 訊息回答::取消);
    }

    void normalPointerWhileBusyWorkShowsAMessage() {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Starts as the busy shape, so the compare fails if the action never ran.
        Qt::CursorShape 顯示時 = Qt::WaitCursor;
        等訊息框([&](QMessageBox* box) {
            顯示時 = QGuiApplication::overrideCursor()->shape();
            box->accept();
        });
        提示訊息(QStringLiteral("處理中發生錯誤"));
        QCOMPARE(顯示時, Qt::ArrowCursor);
        // The work goes on under its busy pointer after the answer.
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        // The message must take off only the pointer it put on, leaving the caller's on top.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Matches the set at the start; the null check after it shows that no pointer is left on
        // the stack for the next test.
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void noPointerChangeOutsideBusyWork() {
        等訊息框([](QMessageBox* box) {
            // With no busy pointer set, the message must not add an arrow of its own.
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
            box->accept();
        });
        提示訊息(QStringLiteral("完成"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "訊息方塊測試.moc"
