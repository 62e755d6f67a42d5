// Tool buttons show their action's caption as written. A tool button shows the
// action's icon text, which Qt makes from the text with the blanks at both
// ends cut off, so "   離開   " or "  第一筆  " would show as "離開" and
// "第一筆". Every program linking the form kit gets this file (see
// platform/forms/CMakeLists.txt): one filter on the application sets the icon
// text of each action put on a toolbar or a tool button to its text, blanks
// kept, and keeps it in step when the text changes. No form does anything.
// (An action's text() falls back to its icon text when the text is empty, so
// a spaced caption is replaced by another caption, never cleared to nothing.)

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

namespace {

// The icon text this file set on an action; a form that sets its own later
// (a different icon text) keeps it.
constexpr char 照寫標題[] = "tf照寫標題";

bool 兩端空白(const QString& s) {
    return !s.isEmpty() && (s.front().isSpace() || s.back().isSpace());
}

void 跟上標題(QAction* a) {
    const QString 文字 = a->text();
    const QVariant 設過 = a->property(照寫標題);
    const bool 本檔設的 = 設過.isValid() && a->iconText() == 設過.toString();
    if (設過.isValid() && !本檔設的) {
        a->setProperty(照寫標題, QVariant());
        return;
    }
    // Qt's own icon text also drops "&" and "..."; such a caption stays Qt's.
    if (!本檔設的 && (文字.contains(u'&') || 文字.contains(QStringLiteral("...")) ||
                      a->iconText() != 文字.trimmed()))
        return;
    if (兩端空白(文字)) {
        if (a->iconText() == 文字) return;
        a->setProperty(照寫標題, 文字);
        a->setIconText(文字);
    } else if (本檔設的) {
        a->setProperty(照寫標題, QVariant());
        a->setIconText(QString());  // back to Qt's, the text as it is
    }
}

class CaptionFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Runs before the toolbar makes the button (added) and before the
        // button reads the action again (changed), so both show it.
        if ((e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionChanged) &&
            (qobject_cast<QToolBar*>(o) || qobject_cast<QToolButton*>(o)))
            if (QAction* a = static_cast<QActionEvent*>(e)->action()) 跟上標題(a);
        return false;
    }
};

void 安裝標題過濾() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new CaptionFilter(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(安裝標題過濾)
