#include "core/frm備註預設值.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>

#include "core/備註預設值.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

frm備註預設值::frm備註預設值(QWidget* 父視窗) : QMainWindow(父視窗) {
    setObjectName(QStringLiteral("frm備註預設值"));
    setWindowTitle(QStringLiteral("備註預設值"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    離開鈕 = Toolbar1->addAction(QStringLiteral("離開"));
    離開鈕->setObjectName(QStringLiteral("exit"));
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));
    Toolbar1->addSeparator();
    儲存鈕 = Toolbar1->addAction(QStringLiteral("儲存"));
    儲存鈕->setObjectName(QStringLiteral("save"));
    儲存鈕->setToolTip(QStringLiteral("儲存(F8)"));
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    pic基本資料 = new QFrame(this);
    pic基本資料->setObjectName(QStringLiteral("pic基本資料"));
    pic基本資料->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(QStringLiteral("備　　註:"), pic基本資料);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    txt備註 = new QPlainTextEdit(pic基本資料);
    txt備註->setObjectName(QStringLiteral("txt備註"));
    txt備註->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt備註->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt備註->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt備註->setTabChangesFocus(true);
    auto* 版面 = new QHBoxLayout(pic基本資料);
    版面->addWidget(Label1);
    版面->addWidget(txt備註, 1);
    setCentralWidget(pic基本資料);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    connect(離開鈕, &QAction::triggered, this, [this] { close(); });
    connect(儲存鈕, &QAction::triggered, this, [this] { 儲存備註預設值(); });

    // The form sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    resize(560, 320);
    畫面置中(this);
    清除畫面(this);
}

bool frm備註預設值::event(QEvent* e) {
    // The stored text is read on the first activation (or the first show,
    // whichever comes first).
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && 首次啟動_) {
        const bool r = QMainWindow::event(e);
        首次啟動_ = false;
        取得備註預設值();
        return r;
    }
    return QMainWindow::event(e);
}

bool frm備註預設值::eventFilter(QObject* 物件, QEvent* e) {
    if (e->type() == QEvent::KeyPress && 物件->isWidgetType() &&
        static_cast<QWidget*>(物件)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F8 && !(k->modifiers() & ~Qt::KeypadModifier)) {
            儲存備註預設值();
            return true;
        }
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
    }
    return QMainWindow::eventFilter(物件, e);
}

void frm備註預設值::取得備註預設值() {
    清除畫面(this);
    std::optional<QString> 備註;
    try {
        忙碌游標 游標;
        備註 = 備註預設值::讀取(g().g連線字串);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得備註預設值錯誤"), this);
        return;
    }
    if (備註) txt備註->setPlainText(*備註);
    txt備註->setFocus();
}

bool frm備註預設值::儲存備註預設值() {
    try {
        忙碌游標 游標;
        備註預設值::儲存(g().g連線字串, txt備註->toPlainText());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存錯誤"), this);
        return false;
    }
    提示訊息(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"), this);
    return true;
}
