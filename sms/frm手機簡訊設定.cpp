/*
 * Edits the one row with the gateway account and password. The two boxes are tied to their columns
 * through 卡片_, and loading and saving each run a fresh 單列設定 built by the same helper. The first
 * start clears the form before it loads.
 */
#include "sms/frm手機簡訊設定.h"

#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單列設定.h"
#include "platform/forms/欄位工具.h"
#include "sms/手機簡訊資料表.h"

註冊功能表單類別(frm手機簡訊設定);

namespace {

// Keeps the table and both error titles in one place, so loading and saving cannot drift apart.
// The card is passed by reference and belongs to the dialog.
單列設定 設定程序(QWidget* 視窗, 卡片& 卡) {
    單列設定 p(視窗, 卡);
    p.資料表 = 手機簡訊資料表::帳號設定();
    p.讀取錯誤標題 = QStringLiteral("取得資料錯誤");
    p.儲存錯誤標題 = QStringLiteral("儲存資料錯誤");
    return p;
}

}  // namespace

frm手機簡訊設定::frm手機簡訊設定(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm手機簡訊設定"));
    setWindowTitle(QStringLiteral("手機簡訊設定"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 框 = new QFrame(this);
    auto* 版 = new QFormLayout(框);
    auto 文字框 = [&](const char* 名稱) {
        auto* e = new QLineEdit(框);
        e->setObjectName(QString::fromUtf8(名稱));
        e->setMaxLength(8);
        安裝選取全文(e);
        return e;
    };
    txt帳號 = 文字框("txt帳號");
    txt密碼 = 文字框("txt密碼");
    txt密碼->setEchoMode(QLineEdit::Password);
    版->addRow(QStringLiteral("帳　　號:"), txt帳號);
    版->addRow(QStringLiteral("密　　碼:"), txt密碼);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    卡片_.建立(框, {{.名稱 = "txt帳號", .欄 = "帳號", .控制項 = txt帳號},
                     {.名稱 = "txt密碼", .欄 = "密碼", .控制項 = txt密碼}});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 儲存資料(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
    畫面置中(this);
}

void frm手機簡訊設定::首次啟動() {
    清除畫面(this);
    取得資料();
}

bool frm手機簡訊設定::取得資料() { return 設定程序(this, 卡片_).載入(); }

bool frm手機簡訊設定::儲存資料() {
    // A failed save returns before 確認結束, so the dialog closes only once the row is stored.
    if (!設定程序(this, 卡片_).儲存()) return false;
    確認結束();
    return true;
}
