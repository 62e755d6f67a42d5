/*
 * Builds the main menu window from tables and opens the program's forms from it. The constructor
 * creates the module panels, the menu bar and the status bar; picture buttons and menu items carry
 * just a name and both end in 執行功能, which checks the rights, fills 交接區 and goes on to 開啟表單. While
 * a form is opened or start-up work runs, a nesting counter keeps the window disabled. The first
 * activation starts the timer, corrects data and applies the module rights. Leaving goes through
 * 結束, whose flag lets closeEvent pass without a second question.
 */
#include "menu/主畫面基底.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "core/圖片尺寸.h"
#include "core/工作階段.h"
#include "core/核心表單登錄.h"
#include "core/登入人數.h"
#include "core/通用工具.h"
#include "menu/主選單.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/啟動資料校正.h"
#include "menu/圖片按鈕.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/字型對應.h"
#include "platform/system/系統.h"
#include "版本.h"
#include "core/表單交接.h"

namespace 主選單 {

namespace {

using 圖片尺寸::點轉像素;

// Layout positions and sizes are given in the layout's own units and converted to pixels here,
// each value by itself.
QRect 像素矩形(int 左, int 上, int 寬, int 高) {
    return QRect(點轉像素(左), 點轉像素(上), 點轉像素(寬), 點轉像素(高));
}

struct 模組外觀 {
    const char* 主題;
    const char* 字;
    QColor 色;
};

// Gives each module with a panel its theme icon name, character and colour; another module gets
// empty texts and grey.
模組外觀 外觀(模組 m) {
    switch (m) {
        case 模組::銷貨作業:
            return {"document-send", "銷", QColor(36, 112, 196)};
        case 模組::生產管理:
            return {"office-chart-bar", "統", QColor(118, 78, 176)};
        case 模組::應收帳款:
            return {"go-down", "收", QColor(38, 142, 86)};
        case 模組::基本資料:
            return {"x-office-address-book", "基", QColor(196, 118, 28)};
        case 模組::進貨作業:
            return {"document-import", "採", QColor(28, 140, 156)};
        case 模組::報價作業:
            return {"x-office-document", "報", QColor(186, 58, 90)};
        case 模組::應付帳款:
            return {"go-up", "付", QColor(86, 104, 128)};
        case 模組::產品管理:
            return {"package-x-generic", "產", QColor(146, 106, 56)};
        default:
            return {"", "", QColor(80, 80, 80)};
    }
}

QPixmap 畫背景(QSize 尺寸) {
    QPixmap pm(尺寸);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 尺寸.width(), 尺寸.height());
    g.setColorAt(0, QColor(18, 42, 84));
    g.setColorAt(1, QColor(10, 88, 120));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(255, 255, 255, 18));
    // Diagonal hatching: the start lies one height to the left of the picture so that the upper
    // left corner is covered too. At height 480 the first line runs from (-480, 480) to (0, 0).
    for (int x = -尺寸.height(); x < 尺寸.width(); x += 24)
        p.drawLine(x, 尺寸.height(), x + 尺寸.height(), 0);
    return pm;
}

QPixmap 畫主圖(QSize 尺寸) {
    QPixmap pm(尺寸);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 尺寸.height());
    g.setColorAt(0, QColor(236, 244, 252));
    g.setColorAt(1, QColor(190, 214, 236));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(24, 60, 110));
    p.setFont(對應字型(QStringLiteral("新細明體"), 30, true));
    // The title ends 20 pixels below the middle and the subtitle starts 30 below it, which keeps
    // 10 pixels between them at any picture height.
    p.drawText(QRect(0, 0, 尺寸.width(), 尺寸.height() / 2 + 20),
               Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Tallyforge"));
    p.setFont(對應字型(QStringLiteral("標楷體"), 16));
    p.drawText(QRect(0, 尺寸.height() / 2 + 30, 尺寸.width(), 40), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("進銷存‧帳務‧薪資管理系統"));
    return pm;
}

void 設定面板背景(QWidget* w, const QColor& 色) {
    QPalette pal = w->palette();
    QLinearGradient g(0, 0, 0, 1);
    // In object mode the coordinates run from 0 to 1 over the widget, so the gradient fills the
    // panel whatever its size.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, QColor(246, 248, 252));
    g.setColorAt(1, 色.lighter(170));
    pal.setBrush(QPalette::Window, QBrush(g));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Waits until a widget shown application-modal is hidden or gone.
void 等候關閉(QWidget* w) {
    // The widget may delete itself while the loop runs; the guarded pointer then turns null.
    QPointer<QWidget> guard = w;
    QEventLoop loop;
    struct 監看 : QObject {
        QEventLoop* l;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) l->quit();
            // Only watches: the event still reaches the widget.
            return false;
        }
    } 監看器;
    監看器.l = &loop;
    w->installEventFilter(&監看器);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A widget already hidden sends no further Hide event, so entering the loop for it would wait
    // without end.
    if (w->isVisible()) loop.exec();
    // w itself must not be used here, as it may be gone.
    if (guard) guard->removeEventFilter(&監看器);
}

}  // namespace

void 狀態列欄::mouseDoubleClickEvent(QMouseEvent* e) {
    // The callback is optional; 建立狀態列 sets it for the login count panel alone.
    if (雙擊) 雙擊();
    QLabel::mouseDoubleClickEvent(e);
}

主畫面基底::主畫面基底(const QString& 名稱, const 主畫面版面& 版面, QWidget* parent)
    : QMainWindow(parent) {
    註冊核心表單();
    setObjectName(名稱);
    setWindowTitle(QStringLiteral("Tallyforge"));
    setWindowIcon(繪製圖示(QStringLiteral("T"), QColor(24, 80, 150)));
    setAttribute(Qt::WA_QuitOnClose, true);

    auto* 中央 = new QWidget(this);
    中央->setObjectName(QStringLiteral("中央區"));
    const QSize 背景像素(點轉像素(版面.背景.width()), 點轉像素(版面.背景.height()));
    中央->setFixedSize(背景像素);
    setCentralWidget(中央);

    Picture2 = new QLabel(中央);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(QRect(QPoint(0, 0), 背景像素));
    Picture2->setPixmap(畫背景(背景像素));
    Picture1 = new QLabel(中央);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The translucent frame reaches 60 units beyond the main panel on each side, hence 120 more in
    // width and height.
    Picture1->setGeometry(像素矩形(版面.主面板.x() - 60, 版面.主面板.y() - 60,
                                   版面.主面板.width() + 120, 版面.主面板.height() + 120));
    Picture1->setStyleSheet(
        QStringLiteral("background: rgba(255,255,255,40); border-radius: 6px;"));

    // Siblings created later lie on top, so the panels must follow the two background pictures.
    // The status bar must exist before its seventh panel is given the version text below.
    建立面板(版面, 中央);
    建立選單();
    建立狀態列(版面);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &主畫面基底::更新登入人數);

    // Load: centre, show the home panel, the version line.
    adjustSize();
    畫面置中(this);
    顯示功能面板(Pic主畫面);
    狀態列欄_[6]->setText(QStringLiteral("Tallyforge3_W  v") +
                          QStringLiteral(TALLYFORGE_VERSION_TEXT) + QStringLiteral("  "));
}

主畫面基底::~主畫面基底() {
    // Keeps the shared pointer from outliving the window it points to.
    if (交接區().g目前表單 == this) 交接區().g目前表單 = nullptr;
}

void 主畫面基底::建立面板(const 主畫面版面& 版面, QWidget* 背景) {
    const QRect 面板區 =
        像素矩形(版面.主面板.x(), 版面.主面板.y(), 版面.主面板.width(), 版面.主面板.height());
    Pic主畫面 = new QWidget(背景);
    Pic主畫面->setObjectName(QStringLiteral("Pic主畫面"));
    Pic主畫面->setGeometry(面板區);
    Image2 = new QLabel(Pic主畫面);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setProperty("tag", QStringLiteral("-1"));
    Image2->setGeometry(QRect(QPoint(0, 0), 面板區.size()));
    Image2->setPixmap(畫主圖(面板區.size()));
    面板_.insert(Pic主畫面->objectName(), Pic主畫面);

    // Slot i takes the button of entry i in 全部模組面板, so both must keep the same order and the table
    // must not hold more than these eight entries.
    QToolButton** 按鈕欄位[] = {&cmd銷貨作業, &cmd生產管理, &cmd應收帳款, &cmd基本資料,
                                &cmd進貨作業, &cmd報價作業, &cmd應付帳款, &cmd產品管理};
    const auto& 面板表 = 全部模組面板();
    for (int i = 0; i < 面板表.size(); ++i) {
        const 模組面板& mp = 面板表[i];
        const 模組外觀 a = 外觀(mp.權限模組);

        // The module panel with its picture buttons.
        auto* 面板 = new QWidget(背景);
        面板->setObjectName(mp.面板);
        面板->setGeometry(面板區);
        設定面板背景(面板, a.色);
        // Without tracking, mouse moves would arrive only while a button is held down, and
        // eventFilter would miss plain hovering.
        面板->setMouseTracking(true);
        if (mp.面板 != QStringLiteral("Pic進貨作業")) 面板->installEventFilter(this);
        面板_.insert(mp.面板, 面板);
        // Counts visible buttons only, so a hidden item leaves no gap: visible, hidden, visible
        // take rows 0 and 1.
        int 列 = 0;
        for (const 功能項目& e : 全部功能項目()) {
            if (e.所在 != mp.面板) continue;
            auto* b = new 圖片按鈕(e.名稱, e.標籤, 繪製圖示(e.標籤.left(1), a.色.darker(110), 48),
                                   a.色, 面板);
            if (e.隱藏) {
                // Lies beside the column, hidden; nothing shows it.
                b->move(點轉像素(版面.按鈕左) + 230, 點轉像素(版面.按鈕頂));
                b->hide();
            } else {
                b->move(點轉像素(版面.按鈕左), 點轉像素(版面.按鈕頂 + 列 * 版面.按鈕間距));
                ++列;
            }
            const QString 名 = e.名稱;
            // Captures a copy of the name; the function is looked up again at each press, so the
            // rights are checked at that time.
            b->按下 = [this, 名] { 執行功能(名); };
            b->滑鼠經過 = [this, b] { 標示圖示(b); };
            圖片按鈕_.insert(名, b);
        }
        auto* 離開 = new 圖片按鈕(mp.離開按鈕, QStringLiteral("離開"),
                                  繪製圖示(QStringLiteral("↩"), QColor(120, 40, 40), 48),
                                  QColor(200, 200, 210), 面板);
        離開->move(點轉像素(版面.按鈕左), 點轉像素(版面.離開頂));
        離開->按下 = [this] { 回主畫面(); };
        離開->滑鼠經過 = [this, 離開] { 標示圖示(離開); };
        圖片按鈕_.insert(mp.離開按鈕, 離開);

        // The module button and its caption.
        auto* 按鈕 = new QToolButton(背景);
        按鈕->setObjectName(mp.按鈕);
        按鈕->setIcon(取得圖示(QString::fromUtf8(a.主題), QString::fromUtf8(a.字), a.色));
        // The icon is a square fitted to the shorter side of the button, less 15 pixels.
        const int 圖示邊長 = 點轉像素(std::min(版面.模組鈕寬, 版面.模組鈕高)) - 15;
        按鈕->setIconSize(QSize(圖示邊長, 圖示邊長));
        按鈕->setToolTip(mp.標題);
        按鈕->setAutoRaise(false);
        const int 左 = mp.欄 == 0 ? 版面.左欄 : 版面.右欄;
        // A layout may place the product button apart from its row; 0 or less in 產品管理頂 means the
        // normal row position.
        const int 頂 = (mp.按鈕 == QStringLiteral("cmd產品管理") && 版面.產品管理頂 > 0)
                           ? 版面.產品管理頂
                           : 版面.列頂[mp.列];
        按鈕->setGeometry(像素矩形(左, 頂, 版面.模組鈕寬, 版面.模組鈕高));
        *按鈕欄位[i] = 按鈕;
        模組按鈕_.insert(mp.按鈕, 按鈕);
        QWidget* 目標 = 面板;
        connect(按鈕, &QToolButton::clicked, this, [this, 目標] { 顯示功能面板(目標); });

        auto* 標題 = new QLabel(mp.標題, 背景);
        標題->setObjectName(mp.標籤控制項);
        標題->setAlignment(Qt::AlignCenter);
        // The font grows with the caption height but stays at 10 or more: height 315 gives 11, 630
        // gives 22, and 240 would give about 8.4 and so becomes 10.
        標題->setFont(
            對應字型(QStringLiteral("標楷體"), std::max(10.0, 11.0 * 版面.標題高 / 315), true));
        標題->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        // Centred under the button and wider than it, so that four characters fit.
        const int 延伸 = 版面.模組鈕寬 / 3;
        // With a button 900 wide 延伸 is 300: the caption starts 300 to the left of it and is 1500
        // wide.
        標題->setGeometry(
            像素矩形(左 - 延伸, 頂 + 版面.標題距, 版面.模組鈕寬 + 2 * 延伸, 版面.標題高));
    }
}

// Returns the menu of that name and creates it on first use, parents first through recursion.
// Later calls get the stored menu, so the order of calls decides just the position. An unknown
// name gives null; a parent named in the table must therefore be in the table itself.
QMenu* 主畫面基底::取得選單(const QString& 名稱) {
    if (QMenu* m = 選單_.value(名稱)) return m;
    for (const 選單& s : 全部選單()) {
        if (s.名稱 != 名稱) continue;
        QMenu* m = nullptr;
        if (s.上層.isEmpty()) {
            m = menuBar()->addMenu(s.標題);
        } else {
            m = 取得選單(s.上層)->addMenu(s.標題);
        }
        m->setObjectName(s.名稱);
        m->menuAction()->setObjectName(s.名稱);
        選單_.insert(s.名稱, m);
        return m;
    }
    return nullptr;
}

void 主畫面基底::建立選單() {
    QAction* 離開 = menuBar()->addAction(QStringLiteral("離開"));
    離開->setObjectName(QStringLiteral("m離開"));
    connect(離開, &QAction::triggered, this, &主畫面基底::離開系統);
    選單項目_.insert(QStringLiteral("m離開"), 離開);

    // The menus of the bar in their order; the items in table order create
    // their submenus where the first of them stands.
    for (const 選單& s : 全部選單())
        if (s.上層.isEmpty()) 取得選單(s.名稱);
    for (const 功能項目& e : 全部功能項目()) {
        // Items whose place begins with a small m belong to a menu; the others name a panel and
        // were handled in 建立面板.
        if (!e.所在.startsWith(QLatin1Char('m'))) continue;
        QMenu* m = 取得選單(e.所在);
        if (e.分隔線在前) m->addSeparator()->setObjectName(QStringLiteral("m1"));
        QAction* a = m->addAction(e.標籤);
        a->setObjectName(e.名稱);
        // A hidden item is still created and registered, so it can be shown later, as 啟用處理 does
        // with m促銷資訊.
        a->setVisible(!e.隱藏);
        const QString 名 = e.名稱;
        connect(a, &QAction::triggered, this, [this, 名] { 執行功能(名); });
        選單項目_.insert(名, a);
    }
    // Added after the table's items, so it stands last in the help menu, which must be defined in
    // 全部選單.
    QAction* 關於 = 取得選單(QStringLiteral("m說明"))->addAction(QStringLiteral("關於系統"));
    關於->setObjectName(QStringLiteral("m關於系統"));
    connect(關於, &QAction::triggered, this, &主畫面基底::關於系統);
    選單項目_.insert(QStringLiteral("m關於系統"), 關於);
}

void 主畫面基底::建立狀態列(const 主畫面版面& 版面) {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    const int 寬[9] = {1764, 2470, 1764, 1940, 1764, 2469, 版面.狀態列欄7寬, 1764, 1587};
    // The panels' widths add up to more than the window is wide; they keep
    // their proportions and the status bar fits the window.
    int 總寬 = 0;
    for (int w : 寬) 總寬 += w;
    // With widths adding up to 16000 and a background of 12600 the scale is 12000 / 16000 = 0.75.
    // The limit of 1.0 keeps a wide window from stretching the panels.
    const double 比例 = std::min(1.0, (版面.背景.width() - 600.0) / 總寬);
    const char* 標題[9] = {"使用者名稱", "", "登入人數", "", "電腦名稱", "", "", "系統日期", ""};
    for (int i = 0; i < 9; ++i) {
        auto* 欄 = new 狀態列欄(StatusBar1);
        欄->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        欄->setFrameShape(QFrame::Panel);
        欄->setFrameShadow(QFrame::Sunken);
        const QString t = QString::fromUtf8(標題[i]);
        if (!t.isEmpty()) {
            欄->setText(t);
            欄->setToolTip(t);
            欄->setAlignment(Qt::AlignCenter);
        }
        if (i == 6) {
            // The seventh panel takes the spare room; half its scaled width is enough as a
            // minimum, so it gives way first.
            欄->setMinimumWidth(static_cast<int>(點轉像素(寬[i]) * 比例 / 2));
            StatusBar1->addPermanentWidget(欄, 1);
        } else {
            // The last panel is still empty here and gets a date later, so a sample date measures
            // it; the captions measure themselves. The 12 pixels leave room at the edges.
            const QString 樣本 = i == 8 ? QStringLiteral("0000/00/00") : t;
            欄->setFixedWidth(std::max(static_cast<int>(點轉像素(寬[i]) * 比例),
                                       欄->fontMetrics().horizontalAdvance(樣本) + 12));
            StatusBar1->addPermanentWidget(欄, 0);
        }
        狀態列欄_.append(欄);
    }
    狀態列欄_[3]->雙擊 = [this] { 開啟登入人數(); };
    狀態列欄_[8]->setText(系統時鐘::今天().toString(QStringLiteral("yyyy/MM/dd")));
}

// Counts from 1 like the names Panel1 to Panel9, so 4 reads the login count held at index 3. A
// number out of range gives an empty text.
QString 主畫面基底::狀態列文字(int 欄) const {
    if (欄 < 1 || 欄 > 狀態列欄_.size()) return {};
    return 狀態列欄_[欄 - 1]->text();
}

bool 主畫面基底::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // The base class handles the activation first; 啟用處理 then runs at every activation, not
        // just the first.
        const bool r = QMainWindow::event(e);
        啟用處理();
        return r;
    }
    return QMainWindow::event(e);
}

void 主畫面基底::暫停使用() {
    // Calls nest: only the first one disables the window and only the matching last 恢復使用 enables
    // it. If an activation arrives while a form is being opened, the depth goes 1, 2, 1, 0 and the
    // window stays disabled until 0.
    if (停用層數_++ == 0) setEnabled(false);
}

void 主畫面基底::恢復使用() {
    // A call without a matching 暫停使用 does nothing, so the count cannot fall below zero.
    if (停用層數_ > 0 && --停用層數_ == 0) setEnabled(true);
}

void 主畫面基底::啟用處理() {
    // Refreshed at each activation, so a changed user name appears on return to the menu.
    狀態列欄_[1]->setText(g().g使用者);
    狀態列欄_[5]->setText(取得電腦名稱());
    暫停使用();
    if (首次啟用_) {
        // Cleared before the work starts: 校正資料 lets events run, and another activation among them
        // must not start it all again.
        首次啟用_ = false;
        Timer1->setInterval(10000);
        Timer1->start();
        // The timer first fires after ten seconds; this call fills in the count at once.
        更新登入人數();
        校正資料();
        設定模組權限();
        if (!g().g促銷資訊.isEmpty())
            選單項目_.value(QStringLiteral("m促銷資訊"))->setVisible(true);
    }
    恢復使用();
}

void 主畫面基底::校正資料() {
    // The first start after an upgrade may work through a long queue: a
    // progress window shows that it moves (a short queue shows nothing).
    std::unique_ptr<QProgressDialog> 進度窗;
    // The window is created at the first progress call, so without such a call none appears. It is
    // destroyed when this method returns.
    檢核銷貨資料(this, [&](qint64 已完成, qint64 總數) {
        if (!進度窗) {
            進度窗 = std::make_unique<QProgressDialog>(QStringLiteral("校正收付款資料中，請稍候!"),
                                                       QString(), 0, 1000, this);
            進度窗->setObjectName(QStringLiteral("進度校正資料"));
            進度窗->setWindowTitle(QStringLiteral("檢核銷貨資料"));
            進度窗->setWindowModality(Qt::ApplicationModal);
            進度窗->setMinimumDuration(0);
            // Reaching the maximum neither closes nor resets the window; it stays until the whole
            // correction is over.
            進度窗->setAutoClose(false);
            進度窗->setAutoReset(false);
        }
        // Progress is scaled to 0 to 1000 and multiplied in 64 bits before dividing: 30 of 120
        // gives 250. A total of 0 shows 0 instead of dividing by it.
        進度窗->setValue(總數 > 0 ? int(已完成 * 1000 / 總數) : 0);
        // Lets the window repaint while holding back keys and clicks until the work is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void 主畫面基底::更新登入人數() {
    const int n = 取得登入人數();
    // On -1 the last known number stays on display.
    if (n != -1) 狀態列欄_[3]->setText(QString::number(n));
    // Set on each tick, so the date also changes when the program runs past midnight.
    狀態列欄_[8]->setText(系統時鐘::今天().toString(QStringLiteral("yyyy/MM/dd")));
}

void 主畫面基底::設定模組權限() {
    for (const 模組面板& mp : 全部模組面板())
        模組按鈕_.value(mp.按鈕)->setEnabled(模組權限(mp.權限模組) != QLatin1String("0"));
    for (const 選單& s : 全部選單()) {
        // Menus without a module of their own stay as they are. For the rest only the right \"0\"
        // disables; partial rights leave the menu usable and 執行功能 checks each item.
        if (s.權限模組 == 模組::無) continue;
        // The menu itself, not only its action: re-enabling the window would
        // enable the menu's action again.
        選單_.value(s.名稱)->setEnabled(模組權限(s.權限模組) != QLatin1String("0"));
    }
}

void 主畫面基底::顯示功能面板(QWidget* 面板) {
    static const char* 順序[] = {"Pic主畫面",   "Pic銷貨作業", "Pic生產管理",
                                 "Pic應收帳款", "pic基本資料", "Pic進貨作業",
                                 "Pic應付帳款", "Pic報價作業", "Pic產品管理"};
    // Hides every listed panel, the home panel included, before one is shown. The names must match
    // the registered ones exactly, capitals too; a panel not listed here would stay visible under
    // the next one.
    for (const char* n : 順序)
        if (QWidget* w = 面板_.value(QString::fromUtf8(n))) w->hide();
    // Null just hides the panels and shows none.
    if (!面板) return;
    面板->show();
    面板->raise();
}

void 主畫面基底::回主畫面() { 顯示功能面板(Pic主畫面); }

void 主畫面基底::標示圖示(QLabel* 圖示) {
    const QString 名稱 = 圖示 ? 圖示->objectName() : QString();
    // Frames the button with the given name and clears the others; null gives an empty name, which
    // clears the frames of all named buttons.
    for (圖片按鈕* b : std::as_const(圖片按鈕_)) b->設定框線樣式(b->objectName() == 名稱 ? 1 : 0);
}

void 主畫面基底::還原圖示(QLabel* 圖示) {
    // The image controls are the picture buttons and the home picture; the
    // background pictures and status bar panels are not.
    QVector<QLabel*> 圖示表{Image2};
    for (圖片按鈕* b : std::as_const(圖片按鈕_)) 圖示表.append(b);
    for (QLabel* l : 圖示表) {
        // The home picture carries the tag -1 and is passed over; its name Image2 would otherwise
        // match the test below and hide it.
        if (l->property("tag").toString() == QLatin1String("-1")) continue;
        if (l->objectName().endsWith(QLatin1Char('2'))) l->hide();
    }
    // Shown last, so the given picture appears even if the loop has just hidden it.
    if (圖示) 圖示->show();
}

bool 主畫面基底::eventFilter(QObject* o, QEvent* e) {
    // Comparing the pointer as well as the name limits this to the registered panels. The event is
    // passed on, not consumed.
    if (e->type() == QEvent::MouseMove && 面板_.value(o->objectName()) == o) 還原圖示(nullptr);
    return QMainWindow::eventFilter(o, e);
}

主畫面基底::執行結果 主畫面基底::執行功能(const QString& 項目名稱) {
    // The checks go from cheap to final: known name, rights, registered form, then the cost
    // question. A command stopped at one of them leaves 交接區 unchanged.
    const 功能項目* e = 尋找功能項目(項目名稱);
    if (!e) return 執行結果::尚未提供;
    if (!功能允許(*e)) {
        顯示訊息(權限不足訊息(), 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("訊息"), this);
        return 執行結果::已拒絕;
    }
    const QString 表單名稱 = 選擇表單(*e, 螢幕寬度());
    if (!已註冊功能表單(表單名稱)) {
        顯示訊息(尚未提供訊息(), 訊息按鈕::確定, 訊息圖示::資訊, QStringLiteral("訊息"), this);
        return 執行結果::尚未提供;
    }
    if (e->成本結轉詢問 && 顯示訊息(成本結轉詢問文字(), 訊息按鈕::是否, 訊息圖示::詢問,
                                    QStringLiteral("詢問"), this) != 訊息回答::是)
        return 執行結果::已取消;
    // Each entry names a member of 交接區 and its value. They are written before the form is created,
    // so that the form finds them while it is being built.
    for (const 交接值& v : e->交接) 交接區().*(v.欄位) = v.值;
    const bool 版面 = e->版面選擇();
    QWidget* 表單 = 開啟表單(
        [&]() -> QWidget* {
            QWidget* f = 取得或建立功能表單(表單名稱);
            // Set inside the callback, so g目前表單 is in place before the form is shown.
            if (f && 版面) 交接區().g目前表單 = f;
            return f;
        },
        false);
    // Null here means that the form could not be created, whether the lookup returned nothing or
    // threw.
    return 表單 ? 執行結果::已開啟 : 執行結果::尚未提供;
}

void 主畫面基底::開啟表單(QWidget* 表單, bool 模態) {
    // Wraps a form that already exists, so that both variants share the same disabling and cursor
    // handling.
    開啟表單([表單] { return 表單; }, 模態);
}

QWidget* 主畫面基底::開啟表單(const std::function<QWidget*()>& 取得表單, bool 模態) {
    暫停使用();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the disabled window and the wait cursor take effect before the form is created, which
    // may take a while.
    QCoreApplication::processEvents();
    // A modal form may delete itself on closing; the caller then gets null and not a dangling
    // pointer.
    QPointer<QWidget> f;
    try {
        // The form is created (or found) while the menu is disabled.
        f = 取得表單();
        if (f && 模態) {
            // The wait cursor is lifted while the user works in the modal form and set again
            // afterwards, so that the restore at the end has its counterpart.
            QApplication::restoreOverrideCursor();
            if (auto* d = qobject_cast<QDialog*>(f.data())) {
                d->exec();
            } else {
                // A plain window has no exec(); it is made application-modal and 等候關閉 waits for it
                // to be hidden or destroyed.
                f->setWindowModality(Qt::ApplicationModal);
                f->show();
                等候關閉(f);
            }
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (f) {
            if (f->isMinimized())
                f->showNormal();
            else
                f->show();
            f->raise();
            f->activateWindow();
        }
    } catch (...) {
        // A form that fails to load or show leaves the menu usable.
    }
    // Reached after an exception too, since the handler above swallows it; otherwise the cursor
    // and the disabled state would remain.
    QApplication::restoreOverrideCursor();
    恢復使用();
    return f;
}

void 主畫面基底::關於系統() {
    const QString 名稱 = QStringLiteral("frm關於系統");
    // Without a form of that name a message box shows the version instead.
    if (QWidget* f = 取得或建立功能表單(名稱)) {
        開啟表單(f, true);
        return;
    }
    顯示訊息(QStringLiteral("Tallyforge3_W\n版本: ") + QStringLiteral(TALLYFORGE_VERSION_TEXT),
             訊息按鈕::確定, 訊息圖示::資訊, QStringLiteral("關於本系統"), this);
}

void 主畫面基底::開啟登入人數() {
    // Shown directly, not through 開啟表單: the menu stays enabled.
    QWidget* f = 取得或建立功能表單(QStringLiteral("frm登入人數"));
    if (!f) {
        顯示訊息(尚未提供訊息(), 訊息按鈕::確定, 訊息圖示::資訊, QStringLiteral("訊息"), this);
        return;
    }
    f->show();
    f->raise();
    f->activateWindow();
}

void 主畫面基底::離開系統() {
    if (顯示訊息(QStringLiteral("確定離開系統嗎？"), 訊息按鈕::是否, 訊息圖示::詢問,
                 QStringLiteral("Tallyforge"), this) != 訊息回答::是)
        return;
    // Must come before close(): it sets the flag that lets closeEvent accept without asking again.
    結束();
    close();
    結束程式();
}

void 主畫面基底::結束() {
    // closeEvent reads this flag; the timer is stopped so that no count refresh follows the final
    // 處理登入人數.
    正在結束_ = true;
    Timer1->stop();
    處理登入人數(false);
}

void 主畫面基底::closeEvent(QCloseEvent* e) {
    // The question was already answered in 離開系統, or 結束 has run for another close.
    if (正在結束_) {
        e->accept();
        return;
    }
    // A spontaneous close comes from the window system, for example from the title bar; only that
    // kind goes on to the question.
    if (!e->spontaneous()) {
        // Closed by the program itself: at once, without the question.
        Timer1->stop();
        e->accept();
        return;
    }
    if (顯示訊息(QStringLiteral("確定離開系統嗎？"), 訊息按鈕::是否, 訊息圖示::詢問,
                 QStringLiteral("Tallyforge"), this) != 訊息回答::是) {
        e->ignore();
        return;
    }
    結束();
    e->accept();
    // Runs from the event loop after this handler has returned. The lambda captures nothing, so it
    // does not depend on the window still existing.
    QTimer::singleShot(0, [] { 結束程式(); });
}

}  // namespace 主選單
