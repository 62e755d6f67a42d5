/*
 * Opens the customer and product conversion windows by form name, and reloads the chart of
 * accounts itself through 執行維護作業. Windows and the password question go through two function
 * members that the constructor fills with defaults; the click handlers look them up at each click,
 * so one replaced after construction takes effect. The password answer comes back through the
 * shared flag gPickConfirmed in 交接區(), so 資料轉檔 must clear it, ask, and only then read it.
 */
#include "transfer/maintenance/frm資料匯入.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "transfer/maintenance/frm通關密碼1.h"
#include "transfer/maintenance/系統維護.h"
#include "transfer/maintenance/維護執行.h"

frm資料匯入::frm資料匯入(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm資料匯入"));
    setWindowTitle(QStringLiteral("資料匯入"));
    setModal(true);
    auto 鈕 = [this](const QString& 名, const QString& 文字) {
        auto* b = new QPushButton(文字, this);
        b->setObjectName(名);
        // With autoDefault off, Enter does not press whichever button happens to have the focus or
        // come first in the dialog.
        b->setAutoDefault(false);
        return b;
    };
    scmd客戶資料 = 鈕(QStringLiteral("scmd客戶資料"), QStringLiteral("客戶資料"));
    scmd產品資料 = 鈕(QStringLiteral("scmd產品資料"), QStringLiteral("產品資料"));
    scmd會計科目 = 鈕(QStringLiteral("scmd會計科目"), QStringLiteral("會計科目"));
    scmd離開 = 鈕(QStringLiteral("scmd離開"), QStringLiteral("回前畫面"));
    lbl轉檔 = new QLabel(QStringLiteral("."), this);
    lbl轉檔->setObjectName(QStringLiteral("lbl轉檔"));
    // The service's way in is not to be seen: its dot in the window's own colour.
    {
        QPalette p = lbl轉檔->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Window));
        lbl轉檔->setPalette(p);
    }

    auto* 排 = new QVBoxLayout(this);
    for (auto* b : {scmd客戶資料, scmd產品資料, scmd會計科目}) 排->addWidget(b);
    auto* 底 = new QHBoxLayout;
    底->addWidget(lbl轉檔);
    底->addStretch();
    底->addWidget(scmd離開);
    排->addLayout(底);

    顯示表單 = [](const QString& 表單, const QString& 功能, QWidget* 父) {
        顯示註冊表單(表單, 功能, 父);
    };
    詢問通關密碼 = [this] {
        frm通關密碼1 d(this);
        d.exec();
    };
    connect(scmd客戶資料, &QPushButton::clicked, this,
            [this] { 顯示表單(QStringLiteral("frm客戶基本資料_轉檔"), QStringLiteral("客戶資料"), this); });
    connect(scmd產品資料, &QPushButton::clicked, this,
            [this] { 顯示表單(QStringLiteral("frm產品基本資料_轉檔"), QStringLiteral("產品資料"), this); });
    connect(scmd會計科目, &QPushButton::clicked, this, [this] { 載入預設科目(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    按下滑鼠時(lbl轉檔, [this] { 資料轉檔(); });
    畫面置中(this);
}

void frm資料匯入::載入預設科目() {
    if (顯示訊息(QStringLiteral("確定要以預設科目取代目前的會計科目資料嗎？"), 訊息按鈕::是否,
                 訊息圖示::詢問, QStringLiteral("詢問"), this, 1) != 訊息回答::是)
        return;
    // The work receives its connection from 執行維護作業; a false result ends here, so the completion
    // message appears only after a successful load.
    if (!執行維護作業(this, QStringLiteral("科目"), QStringLiteral("資料匯入錯誤"),
                      [](資料庫連線& cn) { 維護::載入預設科目(cn); }))
        return;
    提示訊息(QStringLiteral("預設會計科目載入完畢！"), QStringLiteral("訊息"), this);
}

void frm資料匯入::資料轉檔() {
    // The password dialog sets this flag to true but never to false, so a true left by an earlier
    // user of 交接區() would otherwise count as a right password.
    交接區().gPickConfirmed = false;
    詢問通關密碼();
    if (!交接區().gPickConfirmed) return;
    // The import form closes first; the conversion opens over its parent.
    reject();
    // parentWidget() is passed because this form has just been hidden by reject().
    顯示表單(QStringLiteral("frm資料轉檔"), QStringLiteral("資料轉檔"), parentWidget());
}
