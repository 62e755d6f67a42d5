/*
 * Builds a modal grid window, lists rows on its first activation and hands the chosen one back.
 * Key and row travel through the shared g(): the key must be in gPickKey before the window runs.
 * The constructor resets gPickRow to blanks and 選擇目前列 alone fills it here, so closing with Esc
 * returns blanks.
 */
#include "masters/accounts/frm輔助視窗基底.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "core/表格工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/表格尺寸.h"

namespace {
constexpr int 右移Twips = 1150;
constexpr int 底邊Twips = 11858;
constexpr int 欄位上限 = 51;
}  // namespace

輔助視窗基底::輔助視窗基底(const 設定值& 設定, QWidget* 父視窗) : 核心對話框(父視窗), 設定_(設定) {
    setObjectName(設定.名稱);
    setWindowTitle(設定.標題);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::StyledPanel);
    MSHFlexGrid1 = new 清單表格(SSPanel1);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    auto* 框版面 = new QVBoxLayout(SSPanel1);
    框版面->setContentsMargins(4, 4, 4, 4);
    框版面->addWidget(MSHFlexGrid1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto* 版面 = new QVBoxLayout(this);
    版面->setContentsMargins(0, 0, 0, 0);
    版面->setSpacing(0);
    版面->addWidget(SSPanel1, 1);
    版面->addWidget(StatusBar1);

    設定清單表格(*MSHFlexGrid1);
    // Ignored while the window is disabled, that is, while 首次啟動 is still listing.
    MSHFlexGrid1->開啟列.連接(this, [this](int, TfListGrid::開啟來源) {
        if (isEnabled()) 選擇目前列();
    });

    int 寬 = 0;
    for (int w : 設定_.欄寬) 寬 += w;
    // Column widths plus 900 twips: columns of 1500 and 3000 give a window 5400 wide.
    resize(twips轉像素(寬 + 900, this), twips轉像素(5400, this, Qt::Vertical));
    g().gPickRow = QVector<QVariant>(欄位上限);
    畫面置中(this);
    放置();
    安裝按鍵預覽();
}

void 輔助視窗基底::放置() {
    // Beside other open windows it stands low at the left, clear of the caller.
    int 其他 = 0;
    // Counts visible top-level windows apart from this one and popups; with none, the centred
    // position stays.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isWindow() && !(w->windowType() == Qt::Popup)) ++其他;
    if (其他 < 1) return;
    const int 左 = twips轉像素(右移Twips, this);
    const int 底 = twips轉像素(底邊Twips, this, Qt::Vertical);
    move(左, 底 - frameGeometry().height());
}

void 輔助視窗基底::首次啟動() {
    setEnabled(false);
    列出資料(g().gPickKey);
    setEnabled(true);
    // Comes after enabling, since a disabled widget does not take the focus.
    MSHFlexGrid1->setFocus();
}

void 輔助視窗基底::列出資料(const QString& 鍵) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const 資料集 rs = 設定_.列出(g().g連線字串, 鍵);
        MSHFlexGrid1->設定資料(rs);
        // Data rows count from 1, so a lower current row means none; the first is then selected
        // and Enter can choose at once.
        if (MSHFlexGrid1->列數() > 0 && MSHFlexGrid1->目前列() < 1) MSHFlexGrid1->設定目前列(1);
        MSHFlexGrid1->設定欄寬(設定_.欄寬);
        QApplication::restoreOverrideCursor();
    } catch (const 資料庫錯誤& e) {
        // Override cursors stack, so each path restores its own, here before the message opens.
        QApplication::restoreOverrideCursor();
        錯誤訊息(e.訊息(), 設定_.錯誤標題, this);
    }
}

void 輔助視窗基底::選擇目前列() {
    const int 列 = MSHFlexGrid1->目前列();
    if (列 < 1) return;
    // The result has 51 elements whatever the list holds: a row of five columns fills 0 to 4, the
    // rest stay invalid, and columns past 51 are dropped. Null becomes empty text.
    QVector<QVariant> 結果(欄位上限);
    const QVector<QVariant> 值 = MSHFlexGrid1->列資料(列);
    for (int i = 0; i < 值.size() && i < 欄位上限; ++i)
        結果[i] = 值[i].isNull() ? QString() : 值[i].toString();
    g().gPickRow = 結果;
    accept();
}

bool 輔助視窗基底::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (k->key() == Qt::Key_Escape) {
        if (isEnabled()) reject();
        // Esc is consumed even while disabled, so it cannot close the window during a listing.
        return true;
    }
    // Enter on the list is the list's own choice.
    if (控制項 == MSHFlexGrid1 && 是Enter(k)) return false;
    return 核心對話框::預覽按鍵(控制項, k);
}

void 輔助視窗基底::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (isEnabled()) reject();
        return;
    }
    核心對話框::keyPressEvent(e);
}

QVector<QVariant> 顯示輔助視窗(輔助視窗基底& 視窗, const QString& 鍵) {
    g().gPickKey = 鍵;
    視窗.exec();
    return g().gPickRow;
}
