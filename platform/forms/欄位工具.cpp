/*
 * Works on single fields and on whole forms, using Qt's own widget state plus a few dynamic
 * properties and named child objects kept on each widget. The form-wide functions take a snapshot
 * of the form's own widgets and apply a per-field step to them. Key, Enter and select-all
 * behaviour comes from event filters that are children of the field and are found again by object
 * name, which prevents double installation and lets a plain object of the same name block one.
 * Typed, pasted, dropped and input-method text all pass through the same character filter before
 * reaching the field.
 */
#include "platform/forms/欄位工具.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>

#include "platform/formats/半形數字.h"
#include "platform/forms/卡片欄位.h"
#include "platform/forms/欄位事件.h"
#include "platform/system/系統.h"

namespace {

// Dynamic properties on the widget itself: the first holds a combo box's locked state, the second
// the focus policy to restore when the tab stop comes back.
const char* const 鎖定屬性 = "_欄位鎖定";
const char* const 原焦點屬性 = "_欄位原焦點";

// Twips are 1/1440 inch.
int 縲米轉像素(int 縲米, const QWidget* w) { return qRound(縲米 * w->logicalDpiY() / 1440.0); }

// A dialog or window of its own, though a child of the form: another form.
// A floating tool window (a toolbar torn off) still belongs to the form.
bool 是另一視窗(const QWidget* w) { return w->isWindow() && w->windowType() != Qt::Tool; }

// The line edit inside a combo box or spin box and the editors of item views
// belong to their owner; the fields of a dialog parented to the form belong
// to that dialog.
bool 屬於其他元件(const QWidget* w, const QWidget* 表單) {
    if (是另一視窗(w)) return true;
    // Climbs from the parent up to the form. A box in a group frame meets only the frame and
    // counts as the form's; the line edit of a combo box meets the combo box and does not.
    for (const QWidget* p = w->parentWidget(); p && p != 表單; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || 是另一視窗(p))
            return true;
    return false;
}

bool 是文字方塊(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

bool 是輸入元件(const QWidget* w) {
    return 是文字方塊(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

bool 標記為略過(const QWidget* w) { return 取得標記(w) == QLatin1String("-1"); }

// The form's own widgets in the order they were made, as guarded pointers:
// the event loop runs between them and may close a window.
QList<QPointer<QWidget>> 表單元件(QWidget* 表單) {
    // This is a snapshot: widgets created while a caller walks the list are not visited, and
    // destroyed ones turn null.
    QList<QPointer<QWidget>> out;
    if (!表單) return out;
    const auto 全部 = 表單->findChildren<QWidget*>();
    for (QWidget* w : 全部)
        if (!屬於其他元件(w, 表單)) out.append(w);
    return out;
}

// User input stays queued, so no key or click can land in a form that is only half cleared or half
// locked.
void 讓事件迴圈執行() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Text boxes and combo boxes of a form, with the event loop running after each
// visited widget.
template <typename F>
void 逐一欄位(QWidget* 表單, F&& 處理) {
    for (const QPointer<QWidget>& w : 表單元件(表單)) {
        if (!w) continue;
        處理(w.data());
        讓事件迴圈執行();
    }
}

QLineEdit* 編輯列(QWidget* w) {
    if (auto* le = qobject_cast<QLineEdit*>(w)) return le;
    if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->lineEdit();
    // The spin box keeps its line edit accessor protected, so the child is searched for instead.
    if (qobject_cast<QAbstractSpinBox*>(w)) return w->findChild<QLineEdit*>();
    return nullptr;
}

void 插入文字(QWidget* 欄位, const QString& 文字) {
    // Inserting an empty text into a line edit would still delete the selection, so a paste whose
    // characters were all refused must stop here.
    if (文字.isEmpty()) return;
    if (QLineEdit* le = 編輯列(欄位))
        le->insert(文字);
    else if (auto* te = qobject_cast<QTextEdit*>(欄位))
        te->insertPlainText(文字);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(欄位))
        pe->insertPlainText(文字);
}

// Moves the cursor of a field to a point of the widget that received the click.
void 游標移到(QWidget* 欄位, QObject* 收件者, const QPoint& 位置) {
    // The position is in the coordinates of the widget that got the event. For a combo box that is
    // its inner line edit; for the multi-line boxes it is the viewport, which is what
    // cursorForPosition expects.
    if (auto* le = qobject_cast<QLineEdit*>(收件者)) {
        le->setCursorPosition(le->cursorPositionAt(位置));
    } else if (auto* te = qobject_cast<QTextEdit*>(欄位)) {
        te->setTextCursor(te->cursorForPosition(位置));
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(欄位)) {
        pe->setTextCursor(pe->cursorForPosition(位置));
    }
}

// Each call builds a new menu that the caller must delete. Null means the field has no text menu,
// as with a combo box that is not editable.
QMenu* 標準選單(QWidget* 欄位) {
    if (auto* le = qobject_cast<QLineEdit*>(欄位)) return le->createStandardContextMenu();
    if (auto* cb = qobject_cast<QComboBox*>(欄位))
        return cb->lineEdit() ? cb->lineEdit()->createStandardContextMenu() : nullptr;
    if (auto* te = qobject_cast<QTextEdit*>(欄位)) return te->createStandardContextMenu();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(欄位)) return pe->createStandardContextMenu();
    return nullptr;
}

bool 是貼上動作(const QAction* a) {
    return a->objectName() == QLatin1String("edit-paste") ||
           a->text().startsWith(QLatin1String("&Paste"));
}

// Keeps a combo box from being changed by the user while it is locked.
class 鎖定過濾器 : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* 物件, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(物件);
        // The property is read at every event, so unlocking only has to clear it and the filter
        // can stay installed.
        if (!w || !w->property(鎖定屬性).toBool()) return false;
        switch (e->type()) {
            case QEvent::KeyPress: {
                const int k = static_cast<QKeyEvent*>(e)->key();
                // The keys that leave the field or reach the form's buttons still pass; every
                // other key is swallowed, since arrows and letters would change the selection.
                return !(k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return ||
                         k == Qt::Key_Enter || k == Qt::Key_Escape);
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                return true;
            default:
                return false;
        }
    }
};

const QString 鎖定過濾器名稱 = QStringLiteral("_鎖定過濾器");
const QString 按鍵過濾器名稱 = QStringLiteral("_按鍵過濾器");
const QString Enter換欄名稱 = QStringLiteral("_Enter換欄");
const QString 選取全文名稱 = QStringLiteral("_選取全文");

// The cast is unchecked: ask for a specific type only under a name that no other class uses, and
// for QObject where a plain marker may carry the name. Only direct children count, so a filter on
// an inner line edit is not taken for its owner's.
template <typename T>
T* 找過濾器(QWidget* 欄位, const QString& 名稱) {
    return static_cast<T*>(欄位->findChild<QObject*>(名稱, Qt::FindDirectChildrenOnly));
}

bool 是控制字元(QChar c) { return c.unicode() < 32 || c.unicode() == 127; }

// Filters what reaches a field: keys typed, pastes (keyboard and context
// menu), drops, middle-button pastes and input-method text.
class 按鍵過濾器 : public QObject {
  public:
    按鍵過濾器(QWidget* 欄位, int 種類) : QObject(欄位), 欄位(欄位), 種類(種類) {
        setObjectName(按鍵過濾器名稱);
        監看(欄位);
        // Mouse, drop and menu events go to the inner line edit or the viewport rather than to the
        // field, so these are watched too. A line edit given to the combo box after this point is
        // not.
        if (auto* cb = qobject_cast<QComboBox*>(欄位); cb && cb->lineEdit()) 監看(cb->lineEdit());
        if (auto* te = qobject_cast<QTextEdit*>(欄位)) 監看(te->viewport());
        if (auto* pe = qobject_cast<QPlainTextEdit*>(欄位)) 監看(pe->viewport());
    }
    void 設定種類(int k) { 種類 = k; }

    bool eventFilter(QObject* 物件, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
                return 按鍵(物件, static_cast<QKeyEvent*>(e));
            case QEvent::InputMethod:
                return 輸入法(物件, static_cast<QInputMethodEvent*>(e));
            case QEvent::ContextMenu:
                return 右鍵選單(static_cast<QContextMenuEvent*>(e));
            case QEvent::Drop:
                return 放下(物件, static_cast<QDropEvent*>(e));
            case QEvent::MouseButtonRelease:
                return 中鍵貼上(物件, static_cast<QMouseEvent*>(e));
            default:
                return false;
        }
    }

  private:
    void 監看(QWidget* w) { w->installEventFilter(this); }

    void 貼上(QClipboard::Mode 模式 = QClipboard::Clipboard) {
        // Inserting from code ignores the read-only state, so the lock has to be checked here.
        if (已鎖定(欄位)) return;
        插入文字(欄位, 過濾文字(QGuiApplication::clipboard()->text(模式), 種類));
    }

    bool 按鍵(QObject* 物件, QKeyEvent* k) {
        // Tested before the modifier check below, which would let Ctrl+V through to the field's
        // own unfiltered paste.
        if (k->matches(QKeySequence::Paste)) {
            貼上();
            return true;
        }
        const QString 原文 = k->text();
        // Shortcuts, Tab, Backspace, Enter, Delete, Esc: not characters to filter.
        if (原文.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        for (QChar c : 原文)
            if (是控制字元(c)) return false;
        const QString 結果 = 過濾文字(原文, 種類);
        if (結果 == 原文) return false;
        if (!結果.isEmpty()) {
            // The replacement passes through this same filter again. That ends after one round
            // because filtered text filters to itself: under kind 2 an "a" is resent as "A", which
            // comes back unchanged and goes on to the field.
            QKeyEvent 替代(k->type(), k->key(), k->modifiers(), 結果, k->isAutoRepeat(),
                           static_cast<quint16>(k->count()));
            QCoreApplication::sendEvent(物件, &替代);
        }
        return true;
    }

    bool 輸入法(QObject* 物件, QInputMethodEvent* e) {
        const QString 原文 = e->commitString();
        // No committed text means the user is still composing; the field must see these events to
        // show the composition.
        if (原文.isEmpty()) return false;
        const QString 結果 = 過濾文字(原文, 種類);
        if (結果 == 原文) return false;
        // Sent even when every character was refused: the empty composition text clears what the
        // field was showing. The replacement range is carried over so that the same part of the
        // text is replaced.
        QInputMethodEvent 替代(QString(), {});
        替代.setCommitString(結果, e->replacementStart(), e->replacementLength());
        QCoreApplication::sendEvent(物件, &替代);
        return true;
    }

    bool 右鍵選單(QContextMenuEvent* e) {
        QMenu* 選單 = 標準選單(欄位);
        if (!選單) return false;
        for (QAction* a : 選單->actions()) {
            if (!是貼上動作(a)) continue;
            // The standard paste action is wired to the unfiltered paste, so a lookalike takes its
            // place in the menu and calls the filtered one. Its enabled state is copied, which
            // keeps it grey where the original was.
            auto* 過濾貼上 = new QAction(a->icon(), a->text(), 選單);
            過濾貼上->setObjectName(QStringLiteral("edit-paste"));
            過濾貼上->setEnabled(a->isEnabled());
            connect(過濾貼上, &QAction::triggered, this, [this] { 貼上(); });
            選單->insertAction(a, 過濾貼上);
            選單->removeAction(a);
            break;
        }
        // popup returns at once, so the menu has to delete itself when it closes.
        選單->setAttribute(Qt::WA_DeleteOnClose);
        選單->popup(e->globalPos());
        return true;
    }

    bool 放下(QObject* 物件, QDropEvent* e) {
        // Drops without text, and drops on a locked field, are left to the widget's own handling.
        if (!e->mimeData()->hasText() || 已鎖定(欄位)) return false;
        // The filtered text goes in as plain text at the drop point, copied.
        游標移到(欄位, 物件, e->position().toPoint());
        插入文字(欄位, 過濾文字(e->mimeData()->text(), 種類));
        // Reported as a copy, so that a source offering a move does not remove its own text after
        // some characters were filtered out.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // Lets the field put away its drop caret.
        QDragLeaveEvent 離開;
        QCoreApplication::sendEvent(物件, &離開);
        return true;
    }

    bool 中鍵貼上(QObject* 物件, QMouseEvent* e) {
        // Only platforms with a separate selection clipboard, such as X11, paste with the middle
        // button; elsewhere the release goes on to the field.
        if (e->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (!已鎖定(欄位)) {
            游標移到(欄位, 物件, e->position().toPoint());
            貼上(QClipboard::Selection);
        }
        return true;
    }

    QWidget* 欄位;
    int 種類;
};

class Enter換欄過濾器 : public QObject {
  public:
    explicit Enter換欄過濾器(QWidget* 欄位) : QObject(欄位) {
        setObjectName(Enter換欄名稱);
        欄位->installEventFilter(this);
    }
    bool eventFilter(QObject* 物件, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // The Enter key of the number pad carries the keypad modifier, which is therefore ignored;
        // with Ctrl, Alt or Shift the key stays with the field.
        if (k->modifiers() & ~Qt::KeypadModifier) return false;
        // As Tab pressed on the window: the next widget of the tab order.
        QWidget* 視窗 = static_cast<QWidget*>(物件)->window();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Sent to the window rather than the field, so a field that has its own use for Tab cannot
        // take it.
        QCoreApplication::sendEvent(視窗, &tab);
        return true;
    }
};

class 選取全文過濾器 : public QObject {
  public:
    explicit 選取全文過濾器(QWidget* 欄位) : QObject(欄位) {
        setObjectName(選取全文名稱);
        欄位->installEventFilter(this);
    }
    bool eventFilter(QObject* 物件, QEvent* e) override {
        auto* w = static_cast<QWidget*>(物件);
        switch (e->type()) {
            case QEvent::FocusIn:
                全選文字(w);
                // A click that brought the focus puts the caret where it
                // landed: the text is selected again when the button comes
                // up, unless the click dragged a selection of its own.
                滑鼠聚焦_ = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
                break;
            case QEvent::MouseButtonRelease:
                if (滑鼠聚焦_) {
                    滑鼠聚焦_ = false;
                    QLineEdit* le = 編輯列(w);
                    // A combo box that is not editable has no line edit, and there is nothing to
                    // select in it.
                    if (le && !le->hasSelectedText()) le->selectAll();
                }
                break;
            case QEvent::FocusOut:
                滑鼠聚焦_ = false;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    bool 滑鼠聚焦_ = false;
};

}  // namespace

// ---- The tag ----
QString 取得標記(const QObject* 控制項) {
    return 控制項 ? 控制項->property(標記屬性).toString() : QString();
}

void 設定標記(QObject* 控制項, const QString& 標記) {
    if (控制項) 控制項->setProperty(標記屬性, 標記);
}

// ---- Whole forms ----
void 清除畫面(QWidget* 表單) {
    const bool 是Vista = 系統資訊::作業系統名稱() == QLatin1String("Windows Vista");
    逐一欄位(表單, [&](QWidget* w) {
        if (標記為略過(w)) return;
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            le->clear();
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
            te->clear();
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            pe->clear();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->clear();
            if (cb->isEditable()) cb->clearEditText();
        } else if (auto* tb = qobject_cast<QToolBar*>(w)) {
            // A free-standing toolbar sat 60 twips too low on Vista; its tag
            // keeps the first position so that it moves only once.
            const bool 停靠 = qobject_cast<QMainWindow*>(tb->parentWidget()) != nullptr;
            // An empty tag means not moved yet. At 96 dpi 60 twips are 4 pixels: a toolbar at y 40
            // gets the tag "40" and moves to 36, and the next clearing finds the tag and leaves
            // it. Toolbars inside a main window are placed by its layout and are skipped.
            if (是Vista && !停靠 && 取得標記(tb).isEmpty()) {
                設定標記(tb, QString::number(tb->y()));
                tb->move(tb->x(), tb->y() - 縲米轉像素(60, tb));
            }
        }
    });
}

void 鎖定畫面(QWidget* 表單) {
    逐一欄位(表單, [](QWidget* w) {
        // Spin boxes are not touched by the form-wide lock and unlock, though 設定鎖定 can handle them
        // one at a time.
        if (是文字方塊(w) || qobject_cast<QComboBox*>(w)) 設定鎖定(w, true);
    });
}

void 解除鎖定畫面(QWidget* 表單) {
    逐一欄位(表單, [](QWidget* w) {
        if (標記為略過(w)) return;
        if (是文字方塊(w) || qobject_cast<QComboBox*>(w)) 設定鎖定(w, false);
    });
}

void 畫面置中(QWidget* 表單) {
    if (!表單) return;
    QScreen* 螢幕 = 表單->screen() ? 表單->screen() : QGuiApplication::primaryScreen();
    if (!螢幕) return;
    const QRect 範圍 = 螢幕->geometry();
    const QSize 大小 = 表單->frameGeometry().size();
    const int 左 = 範圍.x() + (範圍.width() - 大小.width()) / 2;
    // Example at 96 dpi, where 420 twips are 28 pixels: an 800 by 600 window on a 1920 by 1080
    // screen at the origin goes to x 560 and y (1080 - 600 - 28) / 2 = 226.
    const int 上 = 範圍.y() + (範圍.height() - 大小.height() - 縲米轉像素(420, 表單)) / 2;
    表單->move(左, 上);
}

// ---- Locked and tab stop ----
void 設定鎖定(QWidget* 欄位, bool 鎖定) {
    if (auto* le = qobject_cast<QLineEdit*>(欄位)) {
        le->setReadOnly(鎖定);
    } else if (auto* te = qobject_cast<QTextEdit*>(欄位)) {
        te->setReadOnly(鎖定);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(欄位)) {
        pe->setReadOnly(鎖定);
    } else if (auto* sb = qobject_cast<QAbstractSpinBox*>(欄位)) {
        sb->setReadOnly(鎖定);
    } else if (auto* cb = qobject_cast<QComboBox*>(欄位)) {
        // A combo box has no read-only state of its own, so a filter and a property stand in for
        // it. The filter is installed once; later calls only switch the property and the inner
        // line edit.
        if (!找過濾器<QObject>(cb, 鎖定過濾器名稱)) {
            auto* 過濾器 = new 鎖定過濾器(cb);
            過濾器->setObjectName(鎖定過濾器名稱);
            cb->installEventFilter(過濾器);
        }
        cb->setProperty(鎖定屬性, 鎖定);
        if (cb->lineEdit()) cb->lineEdit()->setReadOnly(鎖定);
    }
}

bool 已鎖定(const QWidget* 欄位) {
    if (auto* le = qobject_cast<const QLineEdit*>(欄位)) return le->isReadOnly();
    if (auto* te = qobject_cast<const QTextEdit*>(欄位)) return te->isReadOnly();
    if (auto* pe = qobject_cast<const QPlainTextEdit*>(欄位)) return pe->isReadOnly();
    if (auto* sb = qobject_cast<const QAbstractSpinBox*>(欄位)) return sb->isReadOnly();
    if (qobject_cast<const QComboBox*>(欄位)) return 欄位->property(鎖定屬性).toBool();
    return false;
}

void 設定跳位(QWidget* 欄位, bool 跳位) {
    if (!欄位) return;
    const Qt::FocusPolicy 目前 = 欄位->focusPolicy();
    if (!跳位) {
        // Returning here when the tab stop is already off protects the saved policy: a second call
        // would otherwise store ClickFocus over the original, and Tab could not be given back.
        if (!(目前 & Qt::TabFocus)) return;
        欄位->setProperty(原焦點屬性, static_cast<int>(目前));
        欄位->setFocusPolicy(Qt::ClickFocus);
    } else {
        if (目前 & Qt::TabFocus) return;
        const QVariant 原本 = 欄位->property(原焦點屬性);
        // Without a saved policy the widget was never changed here, so a click-only field gets the
        // usual policy for both Tab and click.
        if (原本.isValid())
            欄位->setFocusPolicy(static_cast<Qt::FocusPolicy>(原本.toInt()));
        else if (目前 != Qt::NoFocus)  // a label or frame never takes the focus
            欄位->setFocusPolicy(Qt::StrongFocus);
    }
}

bool 可跳位(const QWidget* 欄位) { return 欄位 && (欄位->focusPolicy() & Qt::TabFocus); }

// ---- Field looks ----
QColor 唯讀背景色() { return QColor(255, 255, 192); }

// Taken from the application palette, because the field's own may already hold the read-only
// colour.
QColor 可編輯背景色() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Base); }

void 設定背景色(QWidget* 欄位, const QColor& 顏色) {
    if (!欄位) return;
    QPalette p = 欄位->palette();
    p.setColor(QPalette::Base, 顏色);
    // A combo box that is not editable is drawn like a button, so the Base colour alone may not
    // show.
    if (auto* cb = qobject_cast<QComboBox*>(欄位); cb && !cb->isEditable())
        p.setColor(QPalette::Button, 顏色);
    // Labels, frames and the like show the Window colour, and only when they fill their
    // background. 取得背景色 makes the same distinction when reading.
    if (!是輸入元件(欄位)) {
        p.setColor(QPalette::Window, 顏色);
        欄位->setAutoFillBackground(true);
    }
    欄位->setPalette(p);
}

QColor 取得背景色(const QWidget* 欄位) {
    if (!欄位) return {};
    return 欄位->palette().color(是輸入元件(欄位) ? QPalette::Base : QPalette::Window);
}

void 欄位唯讀(QWidget* 欄位) {
    設定鎖定(欄位, true);
    設定跳位(欄位, false);
}

void 欄位可編輯(QWidget* 欄位) {
    if (!欄位) return;
    // Of the functions that make a field editable, this one also enables it; 可編輯欄位 leaves a
    // disabled field disabled.
    欄位->setEnabled(true);
    設定鎖定(欄位, false);
    設定跳位(欄位, true);
}

void 欄位反白(QWidget* 欄位) { 設定背景色(欄位, 唯讀背景色()); }

void 唯讀欄位(QWidget* 欄位) {
    設定鎖定(欄位, true);
    設定跳位(欄位, false);
    設定背景色(欄位, 唯讀背景色());
}

void 可編輯欄位(QWidget* 欄位) {
    設定鎖定(欄位, false);
    設定跳位(欄位, true);
    設定背景色(欄位, 可編輯背景色());
}

void 全選文字(QWidget* 欄位) {
    if (QLineEdit* le = 編輯列(欄位))
        le->selectAll();
    else if (auto* te = qobject_cast<QTextEdit*>(欄位))
        te->selectAll();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(欄位))
        pe->selectAll();
}

// ---- Keys ----
int 按鍵過濾(int 按鍵碼, int 種類) {
    // Other kinds mean no filtering, so even codes that are not characters come back as given.
    if (種類 < 1 || 種類 > 10) return 按鍵碼;
    if (按鍵碼 == 8 || 按鍵碼 == 13) return 按鍵碼;
    // A full-width digit, sign or point from the input method is the ASCII one.
    按鍵碼 = 半形數字字元(按鍵碼);
    const auto 是 = [&](const char* 字元) {
        for (const char* c = 字元; *c; ++c)
            if (按鍵碼 == *c) return true;
        return false;
    };
    const bool 數字 = 按鍵碼 >= '0' && 按鍵碼 <= '9';
    bool 接受 = false;
    switch (種類) {
        case 1:
            接受 = 數字;
            break;
        case 2:
            // Only kind 2 raises letters: "a" (97) becomes "A" (65). Under kind 8 a small "y" is
            // refused, not raised.
            if (按鍵碼 >= 'a' && 按鍵碼 <= 'z') 按鍵碼 = 轉大寫(按鍵碼);
            接受 = 按鍵碼 >= 'A' && 按鍵碼 <= 'Z';
            break;
        case 3:
            接受 = 數字 || 是(".");
            break;
        case 4:
            接受 = 數字 || 是(".*");
            break;
        case 5:
            接受 = 數字 || 是(".+");
            break;
        case 6:
            接受 = 數字 || 是(".-+");
            break;
        case 7:
            接受 = 數字 || 是("-");
            break;
        case 8:
            接受 = 是("YN.*");
            break;
        case 9:
            接受 = 是("V.*");
            break;
        case 10:
            接受 = 數字 || 是(".-,");
            break;
    }
    // 0 is the refusal mark that 過濾文字 tests for.
    return 接受 ? 按鍵碼 : 0;
}

int 轉大寫(int 按鍵碼) {
    if (按鍵碼 < 0 || 按鍵碼 > 0xFFFF) return 按鍵碼;
    const QString 大寫 = QString(QChar(static_cast<char16_t>(按鍵碼))).toUpper();
    // Some characters have a longer upper-case form, such as "ß" with "SS"; one code cannot hold
    // it, so the character stays as it is.
    return 大寫.size() == 1 ? 大寫.at(0).unicode() : 按鍵碼;
}

QString 過濾文字(const QString& 文字, int 種類) {
    QString out;
    for (QChar c : 文字) {
        // Dropped before 按鍵過濾, which would let 8 and 13 through. A pasted "12\r\n34" under kind 1
        // becomes "1234", and line breaks go under kind 0 as well.
        if (是控制字元(c)) continue;
        const int 碼 = 按鍵過濾(c.unicode(), 種類);
        if (碼 != 0) out += QChar(static_cast<char16_t>(碼));
    }
    return out;
}

void 安裝按鍵過濾(QWidget* 欄位, int 種類) {
    if (!欄位) return;
    auto* 既有 = 找過濾器<按鍵過濾器>(欄位, 按鍵過濾器名稱);
    if (種類 < 1 || 種類 > 10) {
        // Deleting the filter also takes it off every widget it watched, as Qt does for any
        // destroyed filter object.
        delete 既有;
        return;
    }
    if (既有)
        既有->設定種類(種類);
    else
        new 按鍵過濾器(欄位, 種類);
}

void 安裝Enter換欄(QWidget* 欄位) {
    // The name also matches the marker left by 停用Enter換欄, so a form-wide installation passes over
    // such a field in whichever order the two are called.
    if (!欄位 || 找過濾器<QObject>(欄位, Enter換欄名稱)) return;
    new Enter換欄過濾器(欄位);
    // The field's own Enter steps (按Enter時) see the key before it moves
    // on: a filter installed later runs first, so they are installed again.
    for (QObject* c : 欄位->children())
        if (c->objectName() == QStringLiteral("_Enter步驟")) {
            // Filters run last installed first. Reinstalling the steps in child order puts them
            // ahead of the Enter filter and keeps the later child running before the earlier one.
            欄位->removeEventFilter(c);
            欄位->installEventFilter(c);
        }
}

void 停用Enter換欄(QWidget* 欄位) {
    if (!欄位) return;
    // Removes the filter or an earlier marker, so repeated calls do not pile up objects.
    delete 找過濾器<QObject>(欄位, Enter換欄名稱);
    // A marker of the same name: 安裝Enter換欄 finds it and installs nothing.
    (new QObject(欄位))->setObjectName(Enter換欄名稱);
}

void 安裝畫面Enter換欄(QWidget* 表單) {
    for (const QPointer<QWidget>& w : 表單元件(表單)) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QRadioButton*>(w))
            安裝Enter換欄(w);
    }
}

void 安裝選取全文(QWidget* 欄位) {
    if (欄位 && !找過濾器<QObject>(欄位, 選取全文名稱)) new 選取全文過濾器(欄位);
}

void 停用選取全文(QWidget* 欄位) {
    if (!欄位) return;
    delete 找過濾器<QObject>(欄位, 選取全文名稱);
    // A marker of the same name: 安裝選取全文 finds it and installs nothing.
    (new QObject(欄位))->setObjectName(選取全文名稱);
}

void 安裝日期方塊(QLineEdit* t, bool 只收數字) {
    t->setMaxLength(7);
    if (只收數字) 安裝按鍵過濾(t, 1);
    離開欄位時(t, [t] {
        // Looked up at the moment of leaving: a form that later gives the box another length, for
        // a different kind of value, switches the padding off.
        if (t->maxLength() != 7) return;
        const QString s = 補零民國日期(t->text());
        // A 6-digit "990101" becomes "0990101". An unchanged text is not set again, since that
        // would reset the cursor and the undo history.
        if (s != t->text()) t->setText(s);
    });
}

void 安裝畫面選取全文(QWidget* 表單) {
    for (const QPointer<QWidget>& w : 表單元件(表單)) {
        auto* cb = qobject_cast<QComboBox*>(w);
        // Multi-line boxes and spin boxes are not included; a form that wants them selected on
        // focus has to install it on each.
        if (qobject_cast<QLineEdit*>(w) || (cb && cb->isEditable())) 安裝選取全文(w);
    }
}
