/*
 * Runs one modal list window from a declaration and leaves the outcome in the shared hand-over
 * area 交接區(). The constructor builds the panel, grid and status bar and empties gPickRow; the
 * first show event puts the key filter on the controls, places the window and reads the list while
 * the window is disabled. After that the event filter turns Enter and mouse presses into a choice,
 * which writes gPickRow, or in tick mode gPickRows and gPickConfirmed, before accept() ends the
 * dialog. Leaving with Esc or the close box writes nothing, so the caller finds the emptied row.
 */
#include "picklists/forms/挑選視窗.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "core/表單交接.h"

namespace {
std::function<int()>& 螢幕寬度來源() {
    static std::function<int()> f;
    return f;
}
std::function<int()>& 表單數來源() {
    static std::function<int()> f;
    return f;
}
std::function<void(挑選視窗*)>& 載入中觀察() {
    static std::function<void(挑選視窗*)> f;
    return f;
}
// Rounds to the nearest pixel for sizes of zero or more: at 15 twips a pixel, 100 gives 107 / 15 =
// 7 where plain division would give 6.
int 像素(int twips) { return (twips + 每像素twips / 2) / 每像素twips; }
}  // namespace

QString 勾選記號() { return QString(QChar(0x2164)); }

挑選視窗::挑選視窗(宣告 d, QWidget* 父視窗) : QDialog(父視窗), 宣告_(std::move(d)) {
    setObjectName(宣告_.表單名稱);
    setWindowTitle(宣告_.標題);
    setModal(true);
    setProperty("已啟動", false);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    MSHFlexGrid1 = new 清單表格(SSPanel1);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    auto* 面板版面 = new QVBoxLayout(SSPanel1);
    面板版面->setContentsMargins(像素(120), 像素(120), 像素(120), 像素(120));
    面板版面->addWidget(MSHFlexGrid1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(像素(360));
    狀態面板_ = new QLabel(QStringLiteral("選取時請按[ENTER]或滑鼠右鍵一下!!"), StatusBar1);
    狀態面板_->setObjectName(QStringLiteral("Panel1"));
    StatusBar1->addWidget(狀態面板_, 1);

    auto* 版面 = new QVBoxLayout(this);
    版面->setContentsMargins(0, 0, 0, 0);
    版面->setSpacing(0);
    版面->addWidget(SSPanel1, 1);
    版面->addWidget(StatusBar1);
    resize(像素(宣告_.寬度twips), 像素(宣告_.高度twips));

    MSHFlexGrid1->設定欄寬(宣告_.欄寬);
    MSHFlexGrid1->設定標題隨欄對齊(!宣告_.欄對齊.isEmpty());
    for (auto it = 宣告_.欄對齊.cbegin(); it != 宣告_.欄對齊.cend(); ++it)
        MSHFlexGrid1->設定欄對齊(it.key(), it.value());
    // Enter and the right button are the window's own (they act on an empty
    // list too, and the right button takes the current row wherever it is
    // pressed); the grid opens a row only by a double click.
    MSHFlexGrid1->設定開啟方式(宣告_.雙擊選取 && !宣告_.勾選模式
                                   ? 清單表格::開啟方式(清單表格::雙擊)
                                   : 清單表格::開啟方式());
    // Rows count from 1 and row 0 is the heading, so opening the heading chooses nothing.
    MSHFlexGrid1->開啟列.連接(this, [this](int 列, 清單表格::開啟來源) {
        if (isEnabled() && 列 > 0) 選擇(列);
    });
    if (宣告_.批量 > 0) MSHFlexGrid1->設定批量(宣告_.批量);
    // Serves batches that fail after 載入清單 has returned, so it takes the title from 錯誤標題_, which
    // that call stored.
    MSHFlexGrid1->讀取失敗.連接(this, [this](const QString& 訊息) {
        顯示訊息(訊息, 訊息按鈕::確定, 訊息圖示::錯誤, 錯誤標題_, this);
    });
    MSHFlexGrid1->installEventFilter(this);
    // Needed beside the grid's own filter because a scroll area gets its mouse presses on the
    // viewport.
    MSHFlexGrid1->viewport()->installEventFilter(this);
    套用顏色();

    清除畫面(this);
    交接區().gPickRow = QVector<QVariant>(51);
}

QString 挑選視窗::狀態文字() const { return 狀態面板_->text(); }

void 挑選視窗::設定狀態文字(const QString& 文字) {
    狀態面板_->setText(文字);
    狀態面板_->repaint();
}

QHBoxLayout* 挑選視窗::上方列() {
    if (!上方列_) {
        上方列_ = new QHBoxLayout;
        static_cast<QVBoxLayout*>(SSPanel1->layout())->insertLayout(0, 上方列_);
    }
    return 上方列_;
}

QHBoxLayout* 挑選視窗::下方列() {
    if (!下方列_) {
        下方列_ = new QHBoxLayout;
        static_cast<QVBoxLayout*>(SSPanel1->layout())->addLayout(下方列_);
    }
    return 下方列_;
}

void 挑選視窗::套用顏色() {
    const QString* 設定[7] = {&g().g表格顏色1, &g().g表格顏色2, &g().g表格顏色3, &g().g表格顏色4,
                              &g().g表格顏色5, &g().g表格顏色6, &g().g表格顏色7};
    for (int n = 1; n <= 7; ++n) {
        // Colours 3 and 4 belong to the heading row and need 標題列著色; a text that gives no valid
        // colour leaves the grid's own.
        if ((n == 3 || n == 4) && !宣告_.標題列著色) continue;
        const QColor c = 清單表格::顏色自文字(*設定[n - 1]);
        if (c.isValid()) MSHFlexGrid1->設定表格顏色(n, c);
    }
}

// --- Environment -----------------------------------------------------------------------

void 挑選視窗::設定螢幕寬度來源(std::function<int()> 來源) { 螢幕寬度來源() = std::move(來源); }
void 挑選視窗::設定表單數來源(std::function<int()> 來源) { 表單數來源() = std::move(來源); }
void 挑選視窗::設定載入中觀察(std::function<void(挑選視窗*)> 觀察) {
    載入中觀察() = std::move(觀察);
}

int 挑選視窗::螢幕寬度() {
    if (螢幕寬度來源()) return 螢幕寬度來源()();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int 挑選視窗::開啟表單數() {
    if (表單數來源()) return 表單數來源()();
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) ++n;
    return n;
}

// Centres first, so the window stays centred whenever the rule gives no fixed place. The width
// goes to the rule in twips and the place comes back in twips, while the screen width is in
// pixels.
void 挑選視窗::放置() {
    畫面置中(this);
    const int 寬度 = frameGeometry().width() * 每像素twips;
    if (auto 位置 = 挑選視窗固定位置(宣告_.規則, 螢幕寬度(), 開啟表單數(), 宣告_.門檻, 寬度))
        move(位置->x() / 每像素twips, 位置->y() / 每像素twips);
}

// --- Loading ---------------------------------------------------------------------------------

void 挑選視窗::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (已啟動_) return;
    已啟動_ = true;
    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    放置();
    // Disabled during the read because 載入 runs the event loop: a key or click handled there must
    // not choose from a half-read list or close the window. The focus waits until afterwards,
    // since a disabled grid cannot take it.
    setEnabled(false);
    首次啟動();
    setEnabled(true);
    MSHFlexGrid1->setFocus();
    setProperty("已啟動", true);
}

// Reached from showEvent and not from the constructor, so an override in a derived window is
// called and its controls exist.
void 挑選視窗::首次啟動() {
    const QString 標題 = 宣告_.查詢名稱 + QStringLiteral("錯誤");
    if (宣告_.分批清單)
        載入清單(宣告_.分批清單(交接區().gPickKey), 標題);
    else if (宣告_.查詢)
        載入清單([this](資料庫連線& cn) { return 宣告_.查詢(cn, 交接區().gPickKey); }, 標題);
}

bool 挑選視窗::載入清單(const 清單讀取& 讀取, const QString& 錯誤標題) {
    return 載入(
        [&] {
            資料庫連線 cn(g().g連線字串);
            // 讀取 runs before 設定資料 is entered, so a query that throws leaves the old list bound.
            MSHFlexGrid1->設定資料(讀取(cn));
        },
        錯誤標題);
}

bool 挑選視窗::載入清單(const 挑選清單::清單查詢& 清單, const QString& 錯誤標題) {
    錯誤標題_ = 錯誤標題;
    return 載入(
        [&] {
            MSHFlexGrid1->設定來源(
                挑選清單::分批執行(g().g連線字串, 清單, MSHFlexGrid1->每批列數()));
        },
        錯誤標題);
}

// Common frame of both loads. Only 資料庫錯誤 is caught here; its text is kept until the block has
// ended, so that the busy pointer is gone before the message waits for the user.
bool 挑選視窗::載入(const std::function<void()>& 填入, const QString& 錯誤標題) {
    QString 錯誤;
    {
        忙碌游標 游標;
        if (載入中觀察()) 載入中觀察()(this);
        QCoreApplication::processEvents();
        try {
            填入();
            MSHFlexGrid1->設定欄寬(宣告_.欄寬);
            MSHFlexGrid1->viewport()->update();
            QCoreApplication::processEvents();
        } catch (const 資料庫錯誤& e) {
            錯誤 = e.訊息();
        }
    }
    if (錯誤.isNull()) return true;
    顯示訊息(錯誤, 訊息按鈕::確定, 訊息圖示::錯誤, 錯誤標題, this);
    return false;
}

// --- Choosing ------------------------------------------------------------------------------------

void 挑選視窗::選擇(int 列) {
    QVector<QVariant> r(51);
    // A 12-column list fills elements 0 to 11 and leaves 12 to 50 invalid; columns past 51 are
    // dropped. For row 0 the columns become empty texts, which callers read as nothing chosen.
    const int 欄數 = qMin(MSHFlexGrid1->欄數(), 51);
    for (int i = 0; i < 欄數; ++i)
        r[i] = 列 > 0 ? MSHFlexGrid1->文字(列, i) : QString(QLatin1String(""));
    交接區().gPickRow = r;
    accept();
}

void 挑選視窗::按Enter() {
    if (宣告_.勾選模式)
        切換勾選(MSHFlexGrid1->目前列());
    else
        選擇(MSHFlexGrid1->目前列());
}

void 挑選視窗::按右鍵() {
    if (宣告_.勾選模式)
        傳回勾選列();
    else
        選擇(MSHFlexGrid1->目前列());
}

void 挑選視窗::切換勾選(int 列) {
    // Enter passes the current row unchecked, so an empty list has to be stopped here.
    if (列 < 1 || 列 > MSHFlexGrid1->列數()) return;
    // 已勾 is the state to be set, true when the cell is empty now.
    const bool 已勾 = MSHFlexGrid1->文字(列, 0).isEmpty();
    MSHFlexGrid1->設定值(列, 0, 已勾 ? 勾選記號() : QString(QLatin1String("")));
}

QVector<int> 挑選視窗::已勾選列() const {
    QVector<int> r;
    for (int 列 = 1; 列 <= MSHFlexGrid1->列數(); ++列)
        if (MSHFlexGrid1->文字(列, 0) == 勾選記號()) r.append(列);
    return r;
}

bool 挑選視窗::傳回勾選列() {
    const QVector<int> 列 = 已勾選列();
    if (列.isEmpty()) {
        顯示訊息(QStringLiteral("至少要點選一筆產品！"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("警告"), this);
        return false;
    }
    auto& 結果 = 交接區().gPickRows;
    // Made afresh on each call, before the limit is tested, because the test takes the limit from
    // its size: 1001 rows pass, 1002 are refused. Rows not filled stay invalid, and 多選 stops at
    // the first of them.
    結果 = QVector<QVector<QVariant>>(1001, QVector<QVariant>(31));
    if (列.size() > 結果.size()) {
        顯示訊息(QStringLiteral("最多只可點選%1筆，目前點選了%2筆，請減少點選後再確定！")
                     .arg(結果.size())
                     .arg(列.size()),
                 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("警告"), this);
        return false;
    }
    const int 欄數 = qMin(MSHFlexGrid1->欄數(), 31);
    for (int i = 0; i < 列.size(); ++i)
        for (int k = 0; k < 欄數; ++k) 結果[i][k] = MSHFlexGrid1->文字(列[i], k);
    交接區().gPickConfirmed = true;
    accept();
    return true;
}

// --- Keys and mouse ------------------------------------------------------------------------------

void 挑選視窗::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (isEnabled()) reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void 挑選視窗::closeEvent(QCloseEvent* e) {
    if (!isEnabled()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

bool 挑選視窗::eventFilter(QObject* 物件, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            if (isEnabled()) reject();
            return true;
        }
        // Taken from the grid alone, so Enter in another control keeps its own meaning. Returning
        // true keeps the key from the grid and from a default button.
        if (物件 == MSHFlexGrid1 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (isEnabled()) 按Enter();
            return true;
        }
    } else if (物件 == MSHFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            if (isEnabled()) 按右鍵();
            return true;
        }
        if (m->button() == Qt::LeftButton && 宣告_.勾選模式) {
            // The press never reaches the grid, so focus and current row are set by hand. Model
            // rows count from 0 and grid rows from 1: a click on the first line has i.row() 0 and
            // ticks row 1.
            const QModelIndex i = MSHFlexGrid1->indexAt(m->position().toPoint());
            if (i.isValid() && isEnabled()) {
                MSHFlexGrid1->setFocus(Qt::MouseFocusReason);
                MSHFlexGrid1->設定目前列(i.row() + 1);
                切換勾選(i.row() + 1);
            }
            return true;
        }
    }
    return QDialog::eventFilter(物件, e);
}
