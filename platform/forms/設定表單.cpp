#include "platform/forms/設定表單.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <utility>

#include "platform/formats/民國日期.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

設定表單::設定表單(QWidget* 父, bool 分隔) : QMainWindow(父) {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    離開鈕 = Toolbar1->addAction(QStringLiteral("離開"));
    離開鈕->setObjectName(QStringLiteral("exit"));
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));
    if (分隔) Toolbar1->addSeparator();
    儲存鈕 = Toolbar1->addAction(QStringLiteral("儲存"));
    儲存鈕->setObjectName(QStringLiteral("save"));
    儲存鈕->setToolTip(QStringLiteral("儲存(F8)"));
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    pic基本資料 = new QFrame(this);
    pic基本資料->setObjectName(QStringLiteral("pic基本資料"));
    pic基本資料->setFrameShape(QFrame::StyledPanel);
    setCentralWidget(pic基本資料);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    connect(離開鈕, &QAction::triggered, this, [this] { 按下離開(); });
    connect(儲存鈕, &QAction::triggered, this, [this] { 儲存(); });
}

void 設定表單::宣告卡片(const QVector<卡片欄位>& 欄位) {
    if (卡片_.欄位().isEmpty())
        卡片_.建立(pic基本資料, 欄位);
    else
        卡片_.加入(欄位);
}

void 設定表單::設定離開標題(const QString& 標題) { 離開鈕->setText(標題); }

void 設定表單::顯示系統日期() {
    auto* l = new QLabel(民國斜線日期(系統時鐘::今天()), StatusBar1);
    l->setObjectName(QStringLiteral("sta今日"));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    StatusBar1->addPermanentWidget(l);
}

std::optional<記錄> 設定表單::讀取資料(const QString& 連線字串) {
    return 讀取單列(連線字串, 資料表);
}

void 設定表單::寫入資料(const QString& 連線字串, const 記錄& 資料) {
    儲存單列(連線字串, 資料表, 資料);
}

bool 設定表單::載入() {
    清除畫面(this);
    const bool 讀到 = 程序().載入();
    基準_ = 卡片_.讀入();
    if (!讀到) return false;
    QWidget* w = 焦點欄位.isEmpty() ? nullptr : 卡片_.控制項(焦點欄位);
    if (!w && !卡片_.欄位().isEmpty()) w = 卡片_.欄位().first().控制項;
    if (w) w->setFocus();
    return true;
}

bool 設定表單::儲存() {
    if (!程序().儲存()) return false;
    基準_ = 卡片_.讀入();
    return true;
}

bool 設定表單::有未存編輯() const { return 卡片_.讀入() != 基準_; }

單列設定 設定表單::程序() {
    單列設定 p(this, 卡片_);
    p.讀取錯誤標題 = 讀取錯誤標題;
    p.儲存錯誤標題 = 儲存錯誤標題;
    p.完畢訊息 = 完畢訊息;
    p.讀取 = [this](const QString& cs) { return 讀取資料(cs); };
    p.寫入 = [this](const QString& cs, const 記錄& r) { 寫入資料(cs, r); };
    p.已載入 = [this](const std::optional<記錄>& r) { 已載入(r); };
    p.組成 = [this](記錄& r) { 組成記錄(r); };
    p.已儲存 = [this](const 記錄& r) { 已儲存(r); };
    return p;
}

bool 設定表單::預覽按鍵(QWidget* w, QKeyEvent* k) {
    if (k->key() == Qt::Key_F8 && !(k->modifiers() & ~Qt::KeypadModifier)) {
        儲存();
        return true;
    }
    if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier &&
        !試算表格::由表格處理Esc(w)) {
        詢問後離開();
        return true;
    }
    return false;
}

bool 設定表單::event(QEvent* e) {
    // The row is read on the first activation (or the first show, whichever
    // comes first); the keys are seen before the controls from then on.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && 首次啟動_) {
        const bool r = QMainWindow::event(e);
        首次啟動_ = false;
        // Enter moves on in the one-line fields; the form's own key preview,
        // installed after, sees the keys first.
        安裝畫面Enter換欄(this);
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
        // The form takes no input while its first read runs (a failed read
        // is said while it is still disabled).
        setEnabled(false);
        {
            主選單::開啟步驟 步驟(this);
            載入();
        }
        setEnabled(true);
        return r;
    }
    return QMainWindow::event(e);
}

bool 設定表單::eventFilter(QObject* 物件, QEvent* e) {
    if (e->type() == QEvent::KeyPress && 物件->isWidgetType() &&
        static_cast<QWidget*>(物件)->window() == this &&
        預覽按鍵(static_cast<QWidget*>(物件), static_cast<QKeyEvent*>(e)))
        return true;
    return QMainWindow::eventFilter(物件, e);
}

void 設定表單::關閉表單() {
    關閉中_ = true;
    close();
}

void 設定表單::按下離開() {
    if (有未存編輯())
        詢問後離開();
    else
        關閉表單();
}

void 設定表單::詢問後離開() {
    if (離開詢問.isEmpty() || 確定離開()) 關閉表單();
}

bool 設定表單::確定離開() {
    // Over an unsaved edit Enter answers No.
    const QString 標題 = 離開詢問標題.isEmpty() ? 記錄訊息::詢問標題(this) : 離開詢問標題;
    return 詢問訊息(離開詢問, 標題, this, 有未存編輯());
}

void 設定表單::closeEvent(QCloseEvent* e) {
    // The user's close box asks as Esc does; a close by the program asks
    // nothing.
    // (A form kept after its close asks again when shown again.)
    const bool 已答 = std::exchange(關閉中_, false);
    if (!已答 && e->spontaneous() && !離開詢問.isEmpty() && !確定離開()) {
        e->ignore();
        return;
    }
    e->accept();
}
