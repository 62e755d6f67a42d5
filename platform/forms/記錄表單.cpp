#include "platform/forms/記錄表單.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/formats/民國日期.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

namespace {

struct 工具鈕定義 {
    const char* 鍵;
    const char* 標題;
    const char* 提示;
    bool 分隔於後;
};

// The record toolbar in its order, separators after 列印, 刪除, 最末筆 and 儲存.
const 工具鈕定義 標準工具鈕[] = {
    {"add", "新增", "新增(F1)", false},
    {"edit", "修改", "修改", false},
    {"search", "查詢", "查詢(F2)", false},
    {"print", "列印", "列印(F4)", true},
    {"reload", "還原", "還原", false},
    {"del", "刪除", "刪除(F3)", true},
    {"first", "第一筆", "第一筆(Ctrl-Home)", false},
    {"previous", "上一筆", "上一筆(Page Up)", false},
    {"next", "下一筆", "下一筆(Page Down)", false},
    {"last", "最末筆", "最末筆(Ctrl-End)", true},
    {"save", "儲存", "儲存(F8)", true},
    {"exit", "離開", "離開(ESC)", false},
};

QString 模式按鈕鍵(const QString& 模式) {
    if (模式 == 模式::新增) return QStringLiteral("add");
    if (模式 == 模式::修改) return QStringLiteral("edit");
    if (模式 == 模式::查詢) return QStringLiteral("search");
    if (模式 == 模式::列印) return QStringLiteral("print");
    return {};
}

enum class 邊框 { 凸, 凹, 無 };

void 設定邊框(QLabel* l, 邊框 b) {
    switch (b) {
        case 邊框::凸:
            l->setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
        case 邊框::凹:
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
        case 邊框::無:
            l->setFrameStyle(QFrame::NoFrame);
            break;
    }
}

bool 是輸入事件(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

}  // namespace

記錄表單::記錄表單(QWidget* 父) : QMainWindow(父) {
    setAttribute(Qt::WA_DeleteOnClose);
    建立工具列();

    面板區 = new QStackedWidget(this);
    面板區->setObjectName(QStringLiteral("面板區"));
    pic基本資料 = new QWidget(面板區);
    pic基本資料->setObjectName(QStringLiteral("pic基本資料"));
    面板區->addWidget(pic基本資料);
    // On a screen smaller than the form the panels scroll rather than being
    // cut off at the window's edge.
    auto* 捲動區 = new QScrollArea(this);
    捲動區->setObjectName(QStringLiteral("捲動區"));
    捲動區->setFrameShape(QFrame::NoFrame);
    捲動區->setWidgetResizable(true);
    捲動區->setWidget(面板區);
    setCentralWidget(捲動區);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Each panel's frame is drawn a pixel outside it; without the size grip
    // nothing else keeps the last one off the window's right edge.
    StatusBar1->setContentsMargins(0, 0, 2, 0);
    for (int i = 0; i < 4; ++i) {
        狀態_[i] = new QLabel(StatusBar1);
        狀態_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        狀態_[i]->setMinimumWidth(i % 2 == 0 ? 80 : 100);
        狀態_[i]->setAlignment(Qt::AlignCenter);
        StatusBar1->addWidget(狀態_[i], i % 2 == 0 ? 0 : 1);
    }
    // Each panel takes the height of a framed one with text, framed or not:
    // a mode that frames and fills them (query mode on a slip) would make
    // the status bar taller after the page above it was laid out and drawn,
    // and the query list would be laid out and drawn again a little shorter.
    狀態_[0]->setText(QStringLiteral("查詢筆數"));
    設定邊框(狀態_[0], 邊框::凸);
    const int 面板高 = 狀態_[0]->sizeHint().height();
    設定邊框(狀態_[0], 邊框::無);
    狀態_[0]->clear();
    for (QLabel* l : 狀態_) l->setMinimumHeight(面板高);
    setStatusBar(StatusBar1);

    qApp->installEventFilter(this);
    首次啟動時(this, [this] { 啟動(); });
}

記錄表單::~記錄表單() { qApp->removeEventFilter(this); }

void 記錄表單::建立工具列() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    模式群組_ = new QActionGroup(this);
    模式群組_->setExclusive(true);
    for (const auto& d : 標準工具鈕) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(d.標題));
        a->setObjectName(QString::fromUtf8(d.鍵));
        a->setToolTip(QString::fromUtf8(d.提示));
        if (d.分隔於後) Toolbar1->addSeparator();
    }
    for (const char* k : {"add", "edit", "search", "print"}) {
        QAction* a = 按鈕(QString::fromUtf8(k));
        a->setCheckable(true);
        模式群組_->addAction(a);
    }
    記錄按鈕鍵_ = {QStringLiteral("reload"),   QStringLiteral("del"),  QStringLiteral("first"),
                   QStringLiteral("previous"), QStringLiteral("next"), QStringLiteral("last")};
    connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) { 工具鈕按下(a); });
}

QAction* 記錄表單::按鈕(const QString& 鍵) const {
    for (QAction* a : Toolbar1->actions())
        if (a->objectName() == 鍵) return a;
    return nullptr;
}

void 記錄表單::加寬工具鈕標題() {
    static const std::pair<const char*, const char*> 標題們[] = {
        {"add", "新增  "}, {"edit", "修改  "}, {"first", "  第一筆  "}};
    for (const auto& [鍵, 標題] : 標題們)
        if (QAction* a = 按鈕(QString::fromUtf8(鍵))) a->setText(QString::fromUtf8(標題));
}

QLabel* 記錄表單::狀態面板(int 第幾) const {
    if (第幾 >= 1 && 第幾 <= 4) return 狀態_[第幾 - 1];
    return 額外狀態_.value(第幾 - 5, nullptr);
}

QLabel* 記錄表單::加入狀態面板(const QString& 名稱, const QString& 文字, int 伸展) {
    auto* l = new QLabel(文字, StatusBar1);
    l->setObjectName(名稱);
    StatusBar1->addPermanentWidget(l, 伸展);
    額外狀態_.append(l);
    return l;
}

void 記錄表單::加入系統日期面板() {
    加入狀態面板(QStringLiteral("sta空白"), {}, 1);
    加入狀態面板(QStringLiteral("sta系統日期"), QStringLiteral("系統日期"));
    加入狀態面板(QStringLiteral("sta今日"), 民國斜線日期(系統時鐘::今天()));
}

QAction* 記錄表單::加入工具鈕(const QString& 鍵, const QString& 標題, const QString& 提示,
                              const QString& 之後, bool 記錄按鈕) {
    auto* a = new QAction(標題, Toolbar1);
    a->setObjectName(鍵);
    a->setToolTip(提示);
    QAction* 前 = 之後.isEmpty() ? nullptr : 按鈕(之後);
    QAction* 插入點 = nullptr;
    if (前) {
        const auto 全部 = Toolbar1->actions();
        int i = 全部.indexOf(前);
        if (i + 1 < 全部.size()) 插入點 = 全部.at(i + 1);
    }
    Toolbar1->insertAction(插入點, a);
    if (記錄按鈕) 記錄按鈕鍵_.append(鍵);
    return a;
}

void 記錄表單::設定查詢面板(查詢面板* 面板) {
    pic查詢明細表 = 面板;
    面板區->addWidget(面板);
    面板->條件已選 = [this](int i) { 設定查詢條件(i); };
    面板->確定 = [this] {
        // The grid takes the focus before its rows are first drawn, so the
        // list is drawn once (and again here, whatever the query did).
        pic查詢明細表->焦點至表格();
        開始查詢();
        pic查詢明細表->焦點至表格();
    };
    面板->開啟 = [this](const QString& 鍵) { 開啟查詢結果(鍵); };
    面板->回前畫面 = [this] { 回前畫面(); };
}

void 記錄表單::設定列印面板(列印面板* 面板) {
    pic列印 = 面板;
    面板區->addWidget(面板);
    面板->條件已選 = [this](int i) { 設定列印條件(i); };
    面板->列印 = [this](const QString& 方式) { 列印(方式); };
    面板->回前畫面 = [this] { 回前畫面(); };
}

// ---- Mode machinery -------------------------------------------------------

void 記錄表單::設定模式(const QString& 模式) {
    QWidget* 面板 = nullptr;
    if (模式 == 模式::新增 || 模式 == 模式::修改)
        面板 = pic基本資料;
    else if (模式 == 模式::查詢)
        面板 = pic查詢明細表;
    else if (模式 == 模式::列印)
        面板 = pic列印;
    else
        return;
    if (QAction* a = 按鈕(模式按鈕鍵(模式))) a->setChecked(true);
    if (面板) {
        // The panel area takes the size of the panel shown, not of the
        // largest one: a short query page on a small screen keeps its
        // buttons in sight instead of scrolling under a tall card's height.
        for (int i = 0; i < 面板區->count(); ++i) {
            QWidget* p = 面板區->widget(i);
            const bool 目前 = p == 面板;
            p->setSizePolicy(目前 ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                             目前 ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        }
        面板區->setCurrentWidget(面板);
        面板區->adjustSize();
    }
    顯示狀態列(模式);
    模式變更(模式);
}

void 記錄表單::顯示狀態列(const QString& 模式) {
    QString 文字[4];
    邊框 b[4] = {邊框::無, 邊框::無, 邊框::無, 邊框::無};
    if (模式 == 模式::新增 || 模式 == 模式::修改) {
        文字[0] = QStringLiteral("目前筆數");
        文字[2] = QStringLiteral("總筆數");
        b[0] = 邊框::凸, b[1] = 邊框::凹, b[2] = 邊框::凸, b[3] = 邊框::凹;
    } else if (模式 == 模式::查詢) {
        文字[0] = QStringLiteral("查詢筆數");
        b[0] = 邊框::凸, b[1] = 邊框::凹;
    }
    for (int i = 0; i < 4; ++i) {
        狀態_[i]->setText(文字[i]);
        設定邊框(狀態_[i], b[i]);
    }
}

void 記錄表單::顯示筆數() {
    狀態_[1]->setText(目前模式_ == 模式::新增 ? QStringLiteral("新增中...")
                                              : QString::number(游標_.位置()));
    狀態_[3]->setText(QString::number(游標_.筆數()));
}

void 記錄表單::設定記錄按鈕(bool 記錄鈕, bool 儲存鈕) {
    for (const QString& k : 記錄按鈕鍵_)
        if (QAction* a = 按鈕(k)) a->setEnabled(記錄鈕);
    if (QAction* a = 按鈕(QStringLiteral("save"))) a->setEnabled(儲存鈕);
}

void 記錄表單::焦點回前() {
    QWidget* w = 前一焦點.data();
    if (w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus) w->setFocus();
}

void 記錄表單::回前畫面() {
    目前模式_ = 前一模式_;
    if (目前模式_ == 模式::新增) {
        設定模式(模式::新增);
        焦點回前();
        if (QAction* a = 按鈕(QStringLiteral("save"))) a->setEnabled(true);
        顯示筆數();
    } else if (目前模式_ == 模式::修改) {
        設定模式(模式::修改);
        焦點回前();
        // With no stored record on the screen (an empty table) there is
        // nothing to reload, delete, save or move through.
        bool 有記錄 = 有目前記錄();
        設定記錄按鈕(有記錄, 有記錄);
        顯示筆數();
    } else if (目前模式_ == 模式::查詢) {
        前一模式_ = 模式::列印;
        前一焦點 = focusWidget();
        設定模式(模式::查詢);
    } else if (目前模式_ == 模式::列印) {
        前一模式_ = 模式::查詢;
        前一焦點 = focusWidget();
        設定模式(模式::列印);
    }
}

void 記錄表單::關閉表單() {
    關閉中_ = true;
    close();
}

void 記錄表單::按下離開() {
    if (離開一律詢問 || 有未存編輯())
        詢問後離開();
    else
        關閉表單();
}

void 記錄表單::詢問後離開() {
    if (離開詢問.isEmpty() || 確認離開(離開詢問)) 關閉表單();
}

bool 記錄表單::確認離開(const QString& 問句) {
    if (離開詢問標題.isEmpty()) return 記錄訊息::確定離開(問句, this, 有未存編輯());
    return 詢問訊息(問句, 離開詢問標題, this, 有未存編輯());
}

// ---- The shared steps -----------------------------------------------------

bool 記錄表單::顯示並檢查(const QString& 鍵) {
    const int r = 顯示記錄(鍵);
    if (r == 2 && 記錄已不存在(鍵)) return false;
    if (r != 0) {
        鎖定畫面();
        錯誤訊息(顯示錯誤文字, QStringLiteral("錯誤"), this);
        return false;
    }
    顯示筆數();
    記下畫面();
    return true;
}

void 記錄表單::開始卡片模式(const QString& 模式) {
    目前模式_ = 模式;
    重設查詢條件 = true;
    設定模式(模式);
    設定記錄按鈕(false, false);
    清除畫面();
    解除鎖定畫面();
}

void 記錄表單::標準修改() {
    開始卡片模式(模式::修改);
    QCoreApplication::processEvents();
    switch (載入游標()) {
        case 0:
            設定記錄按鈕(true, true);
            顯示並檢查(游標_.目前());
            break;
        case 1:
            鎖定畫面();
            記錄訊息::無任何資料(this);
            break;
        default:
            鎖定畫面();
            break;
    }
}

void 記錄表單::標準移動(移動方向 方向) {
    解除鎖定畫面();
    switch (游標_.移動(方向)) {
        case 移動結果::已在第一筆:
            到達邊界();
            記錄訊息::已在第一筆(this);
            顯示筆數();
            break;
        case 移動結果::已在最後一筆:
            到達邊界();
            記錄訊息::已在最後一筆(this);
            顯示筆數();
            break;
        case 移動結果::已移動:
            顯示並檢查(游標_.目前());
            break;
        case 移動結果::無資料:
            break;
    }
}

void 記錄表單::標準進入查詢() {
    if (!pic查詢明細表) return;
    pic查詢明細表->啟用按鈕(true);
    目前模式_ = 模式::查詢;
    pic查詢明細表->顯示條件框(false);
    設定模式(模式::查詢);
    設定記錄按鈕(false, false);
    if (重設查詢條件) {
        重設查詢條件 = false;
        pic查詢明細表->選擇條件(0);
        pic查詢明細表->保存條件();
    } else {
        pic查詢明細表->恢復條件();
    }
    開始查詢();
}

void 記錄表單::以條件進入查詢(const QVector<QPair<int, QString>>& 條件) {
    if (!pic查詢明細表) return;
    前一模式_ = 目前模式_;
    前一焦點 = focusWidget();
    pic查詢明細表->啟用按鈕(true);
    目前模式_ = 模式::查詢;
    pic查詢明細表->顯示條件框(false);
    設定模式(模式::查詢);
    設定記錄按鈕(false, false);
    重設查詢條件 = false;
    for (const auto& [選項, 文字] : 條件) {
        if (文字.isEmpty()) continue;
        pic查詢明細表->選擇條件(選項);
        pic查詢明細表->txt查詢內容[0]->setText(文字);
    }
    開始查詢();
}

void 記錄表單::標準進入列印() {
    目前模式_ = 模式::列印;
    設定模式(模式::列印);
    設定記錄按鈕(false, false);
    準備列印面板();
}

void 記錄表單::標準開啟(const QString& 鍵) {
    目前模式_ = 模式::修改;
    設定模式(模式::修改);
    // The list may show a record added after the codes were loaded: load
    // them again so that the moves go on from the record opened.
    if (!游標_.定位(鍵) && 載入游標() == 0) 游標_.定位(鍵);
    設定記錄按鈕(true, true);
    解除鎖定畫面();
    QCoreApplication::processEvents();
    顯示並檢查(鍵);
}

void 記錄表單::執行查詢(const std::function<資料集()>& 查詢, const QVector<int>& 欄寬) {
    if (!pic查詢明細表) return;
    忙碌游標 忙碌;
    pic查詢明細表->保存條件();
    try {
        const 資料集 結果 = 查詢();
        狀態_[1]->setText(QString::number(結果.RecordCount()));
        pic查詢明細表->載入結果(結果, 欄寬);
        QCoreApplication::processEvents();
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("開始查詢錯誤"), this);
    }
}

void 記錄表單::執行查詢(const QString& 連線字串, const 語法& 查詢, const QVector<int>& 欄寬) {
    if (!pic查詢明細表) return;
    忙碌游標 忙碌;
    pic查詢明細表->保存條件();
    try {
        auto q = 分批讀取(連線字串, 查詢);
        // A long list's count comes once its first rows are shown.
        QLabel* 筆數欄 = 狀態_[1];
        pic查詢明細表->載入結果(q, 欄寬, [筆數欄](int 筆數) {
            筆數欄->setText(筆數 < 0 ? QString() : QString::number(筆數));
        });
        QCoreApplication::processEvents();
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("開始查詢錯誤"), this);
    }
}

void 記錄表單::還原記錄() {
    if (顯示記錄(目前記錄鍵()) != 0) {
        鎖定畫面();
        錯誤訊息(顯示錯誤文字, QStringLiteral("錯誤"), this);
    }
}

void 記錄表單::清除畫面() { ::清除畫面(this); }
void 記錄表單::鎖定畫面() { ::鎖定畫面(this); }
void 記錄表單::解除鎖定畫面() { ::解除鎖定畫面(this); }

// ---- Toolbar and keys -----------------------------------------------------

bool 記錄表單::執行按鈕(const QString& 鍵) {
    QAction* a = 按鈕(鍵);
    if (!a || !a->isEnabled()) return false;
    工具鈕按下(a);
    return true;
}

void 記錄表單::工具鈕按下(QAction* a) {
    if (輸入暫停_) return;
    // One command at a time: a second click cannot start while one runs.
    Toolbar1->setEnabled(false);
    分派(a->objectName());
    if (!關閉中_) Toolbar1->setEnabled(true);
}

void 記錄表單::分派(const QString& 鍵) {
    // The back buttons return to the mode and the control of this moment.
    前一模式_ = 目前模式_;
    前一焦點 = focusWidget();
    if (鍵 == QLatin1String("add"))
        新增記錄();
    else if (鍵 == QLatin1String("edit"))
        修改記錄();
    else if (鍵 == QLatin1String("search"))
        進入查詢();
    else if (鍵 == QLatin1String("print"))
        進入列印();
    else if (鍵 == QLatin1String("reload")) {
        if (記錄訊息::確定還原(this)) 還原記錄();
    } else if (鍵 == QLatin1String("del"))
        刪除記錄();
    else if (鍵 == QLatin1String("first"))
        移動記錄(移動方向::第一筆);
    else if (鍵 == QLatin1String("previous"))
        移動記錄(移動方向::上一筆);
    else if (鍵 == QLatin1String("next"))
        移動記錄(移動方向::下一筆);
    else if (鍵 == QLatin1String("last"))
        移動記錄(移動方向::最末筆);
    else if (鍵 == QLatin1String("save"))
        儲存記錄();
    else if (鍵 == QLatin1String("exit"))
        按下離開();
    else
        其他工具鈕(鍵);
    if (鍵 == QLatin1String("add") && !關閉中_) 記下畫面();
    // A command that left the mode unchanged keeps its button pressed.
    if (!關閉中_)
        if (QAction* m = 按鈕(模式按鈕鍵(目前模式_))) m->setChecked(true);
}

bool 記錄表單::預覽按鍵(QKeyEvent* e) {
    auto 啟用 = [this](const char* k) {
        QAction* a = 按鈕(QString::fromUtf8(k));
        return a && a->isEnabled();
    };
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    const char* 鍵 = nullptr;
    switch (e->key()) {
        case Qt::Key_F1:
            鍵 = "add";
            break;
        case Qt::Key_F2:
            鍵 = "search";
            break;
        case Qt::Key_F4:
            鍵 = "print";
            break;
        case Qt::Key_F3:
            鍵 = 啟用("del") ? "del" : nullptr;
            break;
        case Qt::Key_F8:
            鍵 = 啟用("save") ? "save" : nullptr;
            break;
        case Qt::Key_PageUp:
            鍵 = 啟用("previous") ? "previous" : nullptr;
            break;
        case Qt::Key_PageDown:
            鍵 = 啟用("next") ? "next" : nullptr;
            break;
        case Qt::Key_Home:
            鍵 = mods == Qt::ControlModifier && 啟用("first") ? "first" : nullptr;
            break;
        case Qt::Key_End:
            鍵 = mods == Qt::ControlModifier && 啟用("last") ? "last" : nullptr;
            break;
        case Qt::Key_Escape:
            // Only a form that asks leaves on Esc.
            if (!離開詢問.isEmpty()) 詢問後離開();
            return true;
        default:
            return false;
    }
    if (!鍵) return false;
    // A function key is a command like a click: the back buttons return to
    // the mode it was pressed in.
    分派(QString::fromUtf8(鍵));
    return true;
}

bool 記錄表單::eventFilter(QObject* 物件, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(物件);
    if (!w || (w != this && !isAncestorOf(w))) return false;
    if (輸入暫停_ && 是輸入事件(e->type())) return true;
    if (e->type() != QEvent::KeyPress || 關閉中_) return false;
    // A key the control did not take travels up to its parents (no longer
    // spontaneous, the same event, one parent at a time): it is seen once.
    const bool 傳遞中 =
        !e->spontaneous() && e == 上次按鍵_ && 上次接收者_ && 上次接收者_->parentWidget() == w;
    上次按鍵_ = e;
    上次接收者_ = w;
    // Esc in an edited cell or an open list of a grid only ends that.
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape && 試算表格::由表格處理Esc(w)) return false;
    if (!傳遞中) 預覽按鍵(static_cast<QKeyEvent*>(e));
    // A record-move key is the form's, enabled or not: it never reaches a
    // box (Ctrl+End would choose a drop-down's last item, 退貨 on a new
    // sales slip). A grid or a list pages with it as ever. Other keys still
    // reach the control.
    return 是移動鍵(k) && !在清單內(w);
}

bool 記錄表單::是移動鍵(const QKeyEvent* k) {
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    switch (k->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            return mods == Qt::ControlModifier;
        default:
            return false;
    }
}

bool 記錄表單::在清單內(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w)) return true;
        if (w->isWindow()) break;
    }
    return false;
}

// ---- Activation and closing ----------------------------------------------

void 記錄表單::啟動() {
    if (!首次啟動_) return;
    首次啟動_ = false;
    // Enter moves on and text boxes select their text on entry, on every
    // field the form has built by now.
    安裝畫面Enter換欄(this);
    安裝畫面選取全文(this);
    // No input reaches a half-loaded form; the focus the load gives stays.
    輸入暫停_ = true;
    首次載入();
    輸入暫停_ = false;
}

void 記錄表單::setVisible(bool 顯示) {
    // The size a form asks for is kept to the screen it opens on, and the
    // window is placed inside it, title bar and toolbar included. This runs
    // before the window shows, while its frame is still only guessed.
    if (顯示 && !isVisible() && !已合螢幕_) {
        已合螢幕_ = true;
        調整視窗大小(this, size());
        移入可用範圍(this);
    }
    QMainWindow::setVisible(顯示);
}

void 記錄表單::closeEvent(QCloseEvent* e) {
    // The user's close box is a way of leaving like Esc; a close from the
    // program (the menu ending, a hand-over) asks nothing.
    const QString 問句 = !e->spontaneous() || !關閉鈕詢問 ? QString()
                         : !關閉詢問.isEmpty()        ? 關閉詢問
                                                      : 離開詢問;
    if (!關閉中_ && !問句.isEmpty() && !確認離開(問句)) {
        e->ignore();
        return;
    }
    關閉中_ = true;
    卸載();
    e->accept();
}

void 記錄表單::列印資料列(const std::function<資料集()>& 讀取,
                          const std::function<void(const 資料集&)>& 輸出) {
    const auto 印表錯誤 = [this](const QString& 文字) {
        錯誤訊息(文字, QStringLiteral("印表錯誤"), this);
    };
    try {
        資料集 列;
        {
            忙碌游標 忙碌;
            列 = 讀取();
        }
        if (列.空的()) {
            記錄訊息::查無任何資料(this);
            return;
        }
        輸出(列);
    } catch (const 資料庫錯誤& e) {
        印表錯誤(e.訊息());
    } catch (const std::exception& e) {
        印表錯誤(QString::fromUtf8(e.what()));
    }
}
