/*
 * Runs the depreciation of all assets up to one month typed by the user. The OK button calls 提列折舊,
 * and only its result 0 sets gPickConfirmed and closes the window. That flag lives in the shared
 * 交接區, so the constructor clears it: an opener that reads it after the window has closed sees this
 * run's outcome and not an earlier one's.
 */
#include "accounting/assets/frm提列折舊_整批.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounting/assets/財產折舊.h"
#include "core/工作階段.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

frm提列折舊_整批::frm提列折舊_整批(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm提列折舊_整批"));
    setWindowTitle(QStringLiteral("整批提列"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(QStringLiteral("年　月:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt年月 = new QLineEdit(Frame1);
    txt年月->setObjectName(QStringLiteral("txt年月"));
    txt年月->setMaxLength(5);
    安裝按鍵過濾(txt年月, 1);
    安裝選取全文(txt年月);
    離開欄位時(txt年月, [this] { 補零日期欄位(txt年月, 5); });
    auto* 版 = new QHBoxLayout(Frame1);
    版->addWidget(Label1);
    版->addWidget(txt年月);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (提列折舊() != 0) return;
        交接區().gPickConfirmed = true;
        確認結束();
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    adjustSize();
    畫面置中(this);
    交接區().gPickConfirmed = false;
    安裝按鍵預覽();
}

// Keeps the year and month of a seven-digit date: 1130415 gives 11304.
void frm提列折舊_整批::首次啟動() { txt年月->setText(今日民國日期().left(5)); }

int frm提列折舊_整批::提列折舊() {
    // Padded here too, since the run can be started without the box having lost the focus.
    補零日期欄位(txt年月, 5);
    const QString 月 = txt年月->text().trimmed();
    if (!財產折舊::年月有效(月)) {
        警告訊息(財產折舊::年月錯誤訊息, QStringLiteral("錯誤"), this);
        txt年月->setFocus();
        全選文字(txt年月);
        return 1;
    }
    if (!詢問訊息(QStringLiteral("確定整批提列折舊?"), QStringLiteral("詢問"), this)) return 1;
    // Declared outside the try block so that a thrown error and a refusal returned by 整批提列 end in
    // the same message. The 忙碌游標 and the connection end with the block, before any message waits
    // for an answer.
    財產折舊::整批結果 r;
    try {
        忙碌游標 忙碌;
        資料庫連線 cn(g().g連線字串);
        r = 財產折舊::整批提列(cn, 月);
    } catch (const 資料庫錯誤& e) {
        r.成功 = false;
        r.訊息 = e.訊息();
    }
    if (!r.成功) {
        錯誤訊息(r.訊息, QStringLiteral("提列折舊錯誤"), this);
        return 9;
    }
    提示訊息(QStringLiteral("整批提列折舊完畢, 共 %1 筆資料已折舊!").arg(r.筆數),
             QStringLiteral("資料儲存"), this);
    return 0;
}
