/*
 * Shows the accounts in a read-only grid and runs the add, edit and delete commands on the row
 * selected there. Each command passes the edit mode or the user name through the shared 交接區, does
 * its work and then reads the whole list again, so the grid is never patched in place. 目前列
 * remembers the highlighted row across these reloads. The first read is started through 首次啟動時, not
 * directly by the constructor, and it also decides whether the three changing commands are
 * enabled.
 */
#include "menu/frm系統權限設定.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表格工具.h"
#include "menu/frm使用者設定.h"
#include "menu/主畫面基底.h"
#include "menu/使用者帳號.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "core/表單交接.h"

註冊功能表單類別(frm系統權限設定);

frm系統權限設定::frm系統權限設定(QWidget* 父) : QMainWindow(父) {
    setObjectName(QStringLiteral("frm系統權限設定"));
    setWindowTitle(QStringLiteral("系統權限設定"));
    // The form deletes itself once closed, so it must be created with new, and a pointer to it
    // must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Toolbar1);
    const struct {
        const char* 鍵;
        const char* 標題;
        const char* 提示;
    } 按鈕表[] = {{"add", "新增", "新增"},
                  {"edit", "修改", "修改"},
                  {"del", "刪除", "刪除"},
                  {"exit", "離開", "離開(ESC)"}};
    // The key becomes the action's object name, which both the command handler below and 按鈕()
    // compare; renaming one means changing it there and in 首次載入 too.
    for (const auto& b : 按鈕表) {
        QAction* a = Toolbar1->addAction(QString::fromUtf8(b.標題));
        a->setObjectName(QString::fromUtf8(b.鍵));
        a->setToolTip(QString::fromUtf8(b.提示));
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
        // One command at a time; the editor is modal over the list.
        Toolbar1->setEnabled(false);
        const QString k = a->objectName();
        if (k == QLatin1String("add"))
            新增使用者();
        else if (k == QLatin1String("edit"))
            修改使用者();
        else if (k == QLatin1String("del"))
            刪除使用者();
        else if (k == QLatin1String("exit")) {
            // closeEvent accepts without asking, so the toolbar can stay disabled on this path.
            close();
            return;
        }
        Toolbar1->setEnabled(true);
    });

    auto* 中央 = new QWidget(this);
    auto* 版面 = new QVBoxLayout(中央);
    fml資料 = new 試算表格(中央);
    fml資料->setObjectName(QStringLiteral("fml資料"));
    QStringList 標題{QStringLiteral("管理者"), QStringLiteral("使用者名稱")};
    // Two fixed columns come first, then one for each module, so the first module stands in column
    // 3. The order must match the cells that 使用者帳號::清單儲存格 returns.
    for (const 模組定義& m : 全部模組()) 標題 << m.欄標題;
    fml資料->設定欄標題(標題);
    fml資料->設定可輸入(false);
    fml資料->設定欄寬字元(1, 6);
    fml資料->設定欄寬字元(2, 14);
    for (int c = 3; c <= 15; ++c) {
        fml資料->設定欄寬字元(c, 4.5);
        fml資料->設定欄對齊(c, Qt::AlignCenter);
    }
    fml資料->設定欄對齊(1, Qt::AlignCenter);
    // Both a changed selection and a click lead to the same highlighting; repeating it for one row
    // does no harm, since the row is simply remembered again.
    fml資料->選取變更.連接(this, [this] { 反白目前列(); });
    fml資料->點選.連接(this, [this](int, int) { 反白目前列(); });
    // Esc closes the list also while the grid has the focus.
    fml資料->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 != Qt::Key_Escape) return;
        e.按鍵 = 0;
        close();
    });
    版面->addWidget(fml資料, 1);
    lbl查詢名稱 =
        new QLabel(QStringLiteral("「Y」=有全部權限，「 *」=有部份權限，「  」=無任何權限"), 中央);
    lbl查詢名稱->setObjectName(QStringLiteral("lbl查詢名稱"));
    版面->addWidget(lbl查詢名稱);
    setCentralWidget(中央);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* 日期標題 = new QLabel(QStringLiteral("系統日期"), StatusBar1);
    日期標題->setObjectName(QStringLiteral("Panel1"));
    auto* 日期 = new QLabel(系統時鐘::今天().toString(QStringLiteral("yyyy/MM/dd")), StatusBar1);
    日期->setObjectName(QStringLiteral("Panel2"));
    StatusBar1->addWidget(日期標題);
    StatusBar1->addWidget(日期, 1);
    setStatusBar(StatusBar1);
    // No wider or higher than the screen: the grid scrolls instead.
    調整視窗大小(this, QSize(820, 460));

    清除畫面(this);
    畫面置中(this);
    移入可用範圍(this);
    安裝畫面Enter換欄(this);
    首次啟動時(this, [this] { 首次載入(); });
}

QAction* frm系統權限設定::按鈕(const QString& 鍵) const {
    for (QAction* a : Toolbar1->actions())
        if (a->objectName() == 鍵) return a;
    // Null for an unknown key; 首次載入 uses the result unchecked, so its keys must exist in the
    // toolbar.
    return nullptr;
}

void frm系統權限設定::首次載入() {
    清除表格(*fml資料);
    重新讀取();
    // Other users keep the exit button and the list itself; just the three changing commands are
    // switched off.
    if (!g().是管理者())
        for (const char* k : {"add", "edit", "del"}) 按鈕(QString::fromUtf8(k))->setEnabled(false);
    // Loading lets pending events run; the form counts as started only now.
    首次啟動_ = false;
}

int frm系統權限設定::取得所有使用者資料() {
    清除表格(*fml資料);
    設定表格格式(400, *fml資料);
    忙碌游標 忙碌;
    try {
        交接區().g使用者清單 = 使用者帳號::取得所有使用者資料(g().g連線字串);
        return 0;
    } catch (const 資料庫錯誤& e) {
        // Empties the shared list as well, so that accounts from an earlier read do not pass for
        // the current ones.
        交接區().g使用者清單.clear();
        錯誤訊息(e.訊息(), QStringLiteral("取得所有使用者資料錯誤"), this);
        return 9;
    }
}

void frm系統權限設定::顯示使用者清單() {
    const auto& 清單 = 交接區().g使用者清單;
    for (int r = 0; r < 清單.size(); ++r) {
        const QStringList 格 = 使用者帳號::清單儲存格(清單[r]);
        // The list and its cells count from 0, the grid from 1: account 0, cell 1 (the user name)
        // goes to row 1, column 2.
        for (int c = 0; c < 格.size(); ++c) fml資料->設定文字(r + 1, c + 1, 格[c]);
    }
    fml資料->設定列數(清單.size());
}

void frm系統權限設定::重新讀取() {
    if (取得所有使用者資料() != 0) {
        // After a failed read the grid shows no rows, and 反白目前列 then returns at once.
        fml資料->設定列數(0);
        return;
    }
    顯示使用者清單();
    if (!交接區().g使用者清單.isEmpty()) {
        // The remembered row is limited to the new length: with 目前列 at 5 and 4 accounts left, row
        // 4 is selected.
        fml資料->設定作用中儲存格(qMin(目前列, 交接區().g使用者清單.size()), 2);
        反白目前列();
    }
}

void frm系統權限設定::反白目前列() {
    if (fml資料->列數() == 0) return;
    // 設定權限表格 gets the row highlighted until now, and the new row is remembered afterwards. In the
    // other order the helper would no longer be told which row was left.
    設定權限表格(目前列, *fml資料);
    目前列 = fml資料->目前列();
}

QString frm系統權限設定::目前使用者() const {
    const int r = fml資料->目前列();
    // An empty name means that no valid row is selected; 刪除使用者 relies on this to do nothing.
    // Column 2 holds the user name.
    return r >= 1 && r <= fml資料->列數() ? fml資料->文字(r, 2).trimmed() : QString();
}

void frm系統權限設定::開啟編輯() {
    auto* 編輯 = new frm使用者設定(this);
    // exec() returns when the editor closes; the list is read again whether or not anything was
    // saved.
    編輯->exec();
    重新讀取();
}

void frm系統權限設定::新增使用者() {
    // The mode must be set before 開啟編輯 creates the editor.
    交接區().g編輯模式 = QStringLiteral("新增");
    開啟編輯();
}

void frm系統權限設定::修改使用者() {
    交接區().g編輯模式 = QStringLiteral("修改");
    交接區().g編輯使用者 = 目前使用者();
    開啟編輯();
}

void frm系統權限設定::刪除使用者() {
    if (!記錄訊息::確定刪除(this)) return;
    交接區().g編輯使用者 = 目前使用者();
    // The account named in g管理者 is refused before the database is touched.
    if (交接區().g編輯使用者 == g().g管理者) {
        提示訊息(QStringLiteral("此使用者是系統管理者, 所以無法刪除!"), QStringLiteral("刪除訊息"),
                 this);
    } else if (!交接區().g編輯使用者.isEmpty()) {
        try {
            忙碌游標 忙碌;
            使用者帳號::刪除使用者(g().g連線字串, 交接區().g編輯使用者);
            記錄訊息::刪除完畢(this);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("刪除錯誤"), this);
        }
    }
    // Runs after a success, a refusal and a database error alike, so the grid shows what the table
    // holds now.
    重新讀取();
}

void frm系統權限設定::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void frm系統權限設定::closeEvent(QCloseEvent* e) {
    // A user who renamed himself sees the new name in the main menu.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* 主 = dynamic_cast<主選單::主畫面基底*>(w))
            if (auto* 欄 = 主->StatusBar1
                               ? 主->StatusBar1->findChild<QLabel*>(QStringLiteral("Panel2"))
                               : nullptr)
                欄->setText(g().g使用者);
    e->accept();
}
