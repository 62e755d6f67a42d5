/*
 * Assembles a quantity of one product from its components and lists the past assemblies. The first
 * showEvent loads the limit and the log through 顯示資料. 執行組成產品 tests the quantity twice: against the
 * limit on screen before it asks, and against the count that 產品明細::組成 returns. Only a written
 * assembly sets gPickConfirmed and closes with accept(); a refusal or an error leaves the window
 * open for a new try.
 */
#include "masters/products/frm產品組合明細.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "masters/products/產品明細.h"
#include "masters/products/產品權限.h"
#include "platform/database/資料庫.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/表格對話框.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "core/表單交接.h"

namespace {
QString 記錄時間() {
    return 今日民國日期() + QLatin1Char('-') +
           系統時鐘::現在().toString(QStringLiteral("HH:mm:ss"));
}
}  // namespace

frm產品組合明細::frm產品組合明細(QWidget* 父視窗) : QDialog(父視窗), 代號_(交接區().g產品代號) {
    setObjectName(QStringLiteral("frm產品組合明細"));
    setWindowTitle(QStringLiteral("組成產品"));
    交接區().gPickConfirmed = false;
    txt可組成數量 = new QLineEdit(this);
    txt可組成數量->setObjectName(QStringLiteral("txt可組成數量"));
    txt組成數量 = new QLineEdit(this);
    txt組成數量->setObjectName(QStringLiteral("txt組成數量"));
    for (QLineEdit* t : {txt可組成數量, txt組成數量}) {
        t->setMaxLength(10);
        t->setAlignment(Qt::AlignRight);
    }
    // Read-only because 執行組成產品 reads the limit back from this field.
    唯讀欄位(txt可組成數量);
    安裝按鍵過濾(txt組成數量, 1);
    安裝選取全文(txt組成數量);
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->設定欄標題({QStringLiteral("人員"), QStringLiteral("時間(年月日-時:分:秒)"),
                         QStringLiteral("組成數量")});
    fml明細->設定欄寬字元(1, 15);
    fml明細->設定欄寬字元(2, 18);
    fml明細->設定欄寬字元(3, 12);
    for (int c = 1; c <= 3; ++c) fml明細->設定欄鎖定(c, true);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    scmd組成產品 = 對話按鈕(QStringLiteral("scmd組成產品"), QStringLiteral("執行組成產品"), this);
    scmd取消 = 對話按鈕(QStringLiteral("scmd取消"), QStringLiteral("離 開"), this);
    auto* 版面 = new QGridLayout(this);
    版面->addWidget(new QLabel(QStringLiteral("可組成數量:"), this), 0, 0);
    版面->addWidget(txt可組成數量, 0, 1);
    版面->addWidget(new QLabel(QStringLiteral("欲組成數量:"), this), 0, 2);
    版面->addWidget(txt組成數量, 0, 3);
    版面->addWidget(fml明細, 1, 0, 1, 4);
    版面->addWidget(scmd組成產品, 2, 2);
    版面->addWidget(scmd取消, 2, 3);
    resize(560, 400);
    畫面置中(this);
    connect(scmd組成產品, &QPushButton::clicked, this, [this] {
        if (執行組成產品()) {
            // Set before accept(), so that the opener finds it as soon as exec() returns.
            交接區().gPickConfirmed = true;
            accept();
        }
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
}

void frm產品組合明細::keyPressEvent(QKeyEvent* e) {
    // An Enter used to move the focus must not reach QDialog, which would click the default button
    // with it.
    if (!Enter移往下一欄(this, e)) QDialog::keyPressEvent(e);
}

void frm產品組合明細::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Later show events must not reload, since 顯示資料 would overwrite a quantity already typed.
    if (!首次_) return;
    首次_ = false;
    顯示資料();
}

void frm產品組合明細::顯示資料() {
    try {
        忙碌游標 忙碌;
        const QString P = QString::number(產品明細::可組成數量(g().g連線字串, 代號_));
        txt可組成數量->setText(P);
        // The quantity starts at the maximum, so making all that is possible needs no typing.
        txt組成數量->setText(P);
        表格陣列 陣列;
        for (const auto& r : 產品明細::讀取組合記錄(g().g連線字串, 代號_))
            陣列.append({r.人員, r.時間, r.數量});
        if (!陣列.isEmpty()) {
            int n = 陣列.size();
            陣列填入表格(*fml明細, 陣列);
            更新列數(n, *fml明細);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
    }
    txt組成數量->setFocus();
}

bool frm產品組合明細::執行組成產品() {
    if (產品僅可查詢(this)) return false;
    // The limit is as old as the last load of the window, so this test only spares the user a
    // pointless question; the count made during the write decides.
    const double P = 資料庫::val(txt可組成數量->text());
    const double N = 資料庫::val(txt組成數量->text());
    if (N <= 0) {
        顯示訊息(QStringLiteral("組成數量必須大於「0」!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("錯誤"), this);
        txt組成數量->setFocus();
        return false;
    }
    // With a limit of 8, a quantity of 8 passes and 9 is refused.
    if (P < N) {
        顯示訊息(QStringLiteral("組成數量不可大於「%1」!").arg(資料庫::數字文字(P)), 訊息按鈕::確定,
                 訊息圖示::驚嘆, QStringLiteral("錯誤"), this);
        txt組成數量->setFocus();
        return false;
    }
    if (!詢問訊息(QStringLiteral("確定執行組成產品?"), QStringLiteral("詢問"), this)) return false;
    qint64 現可 = 0;
    try {
        // The busy cursor ends with the try block, before a message box opens.
        忙碌游標 忙碌;
        現可 = 產品明細::組成(g().g連線字串, 代號_, N, g().g使用者, 記錄時間());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存錯誤"), this);
        return false;
    }
    // A count below N means that nothing was written. If the window showed 10, the user asked for
    // 8 and the components now allow 5, the limit field changes to 5, the message names 5 and the
    // window stays open.
    if (現可 < N) {
        // The components were used elsewhere since the window counted them.
        txt可組成數量->setText(QString::number(現可));
        顯示訊息(QStringLiteral("組成數量不可大於「%1」!").arg(現可), 訊息按鈕::確定,
                 訊息圖示::驚嘆, QStringLiteral("錯誤"), this);
        txt組成數量->setFocus();
        return false;
    }
    顯示訊息(QStringLiteral("總共組成 %1 個產品!").arg(資料庫::數字文字(N)), 訊息按鈕::確定,
             訊息圖示::資訊, QStringLiteral("組成完畢"), this);
    // The caller closes the window on true, so this is reached only after the write.
    return true;
}
