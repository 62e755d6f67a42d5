/*
 * Builds the window from a declaration and leaves the reading to the derived class. Each load goes
 * through 載入清單, which passes the filter text and 排序() first to 分批讀取 and, when that gives no
 * statement, to 讀取. showEvent runs the first load; 查詢, the filter box and the sort options run the
 * later ones. Errors of a load are caught there, those of a later batch arrive through the grid's
 * 讀取失敗, and both end in the same titled message.
 */
#include "platform/forms/歷史交易視窗.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"

// Nothing is read here: 對象文字 and 讀取 are pure virtual and cannot reach the derived class while its
// base is still being built.
歷史交易視窗::歷史交易視窗(const 歷史交易宣告& d, QWidget* 父視窗)
    : QDialog(父視窗), 讀取錯誤標題_(d.讀取錯誤標題), 完成訊息_(d.完成訊息) {
    setObjectName(d.物件名稱);
    setWindowTitle(d.標題);
    對象 = new QLabel(this);
    對象->setObjectName(d.對象欄位);
    txt篩選 = new QLineEdit(this);
    txt篩選->setObjectName(QStringLiteral("txt篩選"));
    安裝選取全文(txt篩選);
    auto* 排序列 = new QHBoxLayout;
    排序列->addWidget(new QLabel(QStringLiteral("排序:"), this));
    auto* 群組 = new QButtonGroup(this);
    群組->setExclusive(true);
    const QStringList 選項 = {QStringLiteral("日期"), QStringLiteral("品名"),
                              QStringLiteral("數量"), QStringLiteral("單價")};
    for (int i = 0; i < 選項.size(); ++i) {
        auto* o = new QRadioButton(選項[i], this);
        o->setObjectName(QStringLiteral("sopt排序(%1)").arg(i));
        群組->addButton(o);
        sopt排序 << o;
        排序列->addWidget(o);
        選項點選時(o, [this] { 載入清單(); });
    }
    // Must lie between -1 and 3, as it indexes the four buttons just made; with -1 none is checked
    // and 排序() gives -1.
    if (d.預設排序 >= 0) sopt排序[d.預設排序]->setChecked(true);
    scmd查詢 = 對話按鈕(QStringLiteral("scmd查詢"), QStringLiteral("查詢"), this);
    scmd離開 = 對話按鈕(QStringLiteral("scmd離開"), QStringLiteral("離開"), this);
    MSHFlexGrid1 = new 清單表格(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->設定開啟方式(清單表格::開啟方式(清單表格::Enter鍵 | 清單表格::右鍵));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* 版面 = new QGridLayout(this);
    版面->addWidget(new QLabel(d.對象標籤, this), 0, 0);
    版面->addWidget(對象, 0, 1);
    版面->addWidget(new QLabel(QStringLiteral("篩選品名:"), this), 0, 2);
    版面->addWidget(txt篩選, 0, 3);
    版面->addLayout(排序列, 0, 4);
    版面->addWidget(scmd查詢, 0, 5);
    版面->addWidget(scmd離開, 0, 6);
    版面->addWidget(MSHFlexGrid1, 1, 0, 1, 7);
    版面->addWidget(StatusBar1, 2, 0, 1, 7);
    版面->setColumnStretch(3, 1);
    resize(820, 480);
    畫面置中(this);

    connect(scmd查詢, &QPushButton::clicked, this, [this] { 載入清單(); });
    connect(scmd離開, &QPushButton::clicked, this, &QDialog::reject);
    connect(txt篩選, &QLineEdit::returnPressed, this, [this] { 載入清單(); });
    MSHFlexGrid1->開啟列.連接(this, [this](int 列, 清單表格::開啟來源) {
        if (列 >= 1) 開啟列(列);
    });
    MSHFlexGrid1->讀取失敗.連接(
        this, [this](const QString& 訊息) { 錯誤訊息(訊息, 讀取錯誤標題_, this); });
}

int 歷史交易視窗::排序() const {
    for (int i = 0; i < sopt排序.size(); ++i)
        if (sopt排序[i]->isChecked()) return i;
    return -1;
}

void 歷史交易視窗::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    // Only the first show reads, so a window hidden and shown again keeps its list.
    首次_ = false;
    對象->setText(對象文字());
    StatusBar1->showMessage(QStringLiteral("篩選資料中，請稍候!"));
    載入清單();
    StatusBar1->showMessage(完成訊息_);
}

// QLineEdit emits returnPressed before the key reaches the dialog, so Enter in the filter box
// still loads. QDialog itself would go on to click its default button.
void 歷史交易視窗::keyPressEvent(QKeyEvent* e) {
    // Esc closes; Enter presses no button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void 歷史交易視窗::載入清單() {
    try {
        // Lives inside the try, so it is destroyed before the handler below opens its message.
        忙碌游標 忙碌;
        QString 連線字串;
        if (const auto s = 分批讀取(txt篩選->text(), 排序(), 連線字串))
            MSHFlexGrid1->設定來源(std::make_shared<分批查詢>(連線字串, s->sql, s->參數));
        else
            MSHFlexGrid1->設定資料(讀取(txt篩選->text(), 排序()));
        MSHFlexGrid1->設定欄寬({1000, 900, 1150, 2800, 700, 0, 700, 700});
        for (int c : {4, 6, 7}) MSHFlexGrid1->設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), 讀取錯誤標題_, this);
    }
}
