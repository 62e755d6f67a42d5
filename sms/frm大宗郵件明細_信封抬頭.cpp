/*
 * Edits the heading lines through a card that ties each text box to a database column. Loading and
 * saving both go through 設定程序, which binds that card to the table, so the two work on the same
 * columns. Importing the company record only fills the boxes; storing them takes 確定.
 */
#include "sms/frm大宗郵件明細_信封抬頭.h"

#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單列設定.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "sms/大宗郵件資料.h"

註冊功能表單類別(frm大宗郵件明細_信封抬頭);

namespace {

// Built anew for each call from the window and its card; the card's fields must therefore be set
// up before the first load or save.
單列設定 設定程序(QWidget* 視窗, 卡片& 卡) {
    單列設定 p(視窗, 卡);
    p.資料表 = 大宗郵件資料::信封抬頭設定();
    p.讀取錯誤標題 = QStringLiteral("取得資料錯誤");
    p.儲存錯誤標題 = QStringLiteral("儲存資料錯誤");
    return p;
}

}  // namespace

frm大宗郵件明細_信封抬頭::frm大宗郵件明細_信封抬頭(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm大宗郵件明細_信封抬頭"));
    setWindowTitle(QStringLiteral("橫式信封抬頭設定"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 框 = new QFrame(this);
    auto* 版 = new QFormLayout(框);
    QVector<卡片欄位> 欄位;
    // Names and labels count from 1 but the list from 0, so txt備註1 is txt備註[0].
    for (int i = 1; i <= 4; ++i) {
        auto* e = new QLineEdit(框);
        e->setObjectName(QStringLiteral("txt備註%1").arg(i));
        e->setMaxLength(100);
        e->setMinimumWidth(360);
        安裝選取全文(e);
        版->addRow(QStringLiteral("抬頭%1:").arg(i), e);
        txt備註 << e;
    }
    scmd匯入公司資料 = 建立按鈕(QStringLiteral("scmd匯入公司資料"), QStringLiteral("匯入公司資料"));
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消"));
    框與按鈕版面(框, {scmd匯入公司資料, scmd確定, scmd取消});
    卡片_.建立(框, {{.名稱 = "txt備註1", .欄 = "備註1", .控制項 = txt備註[0]},
                     {.名稱 = "txt備註2", .欄 = "備註2", .控制項 = txt備註[1]},
                     {.名稱 = "txt備註3", .欄 = "備註3", .控制項 = txt備註[2]},
                     {.名稱 = "txt備註4", .欄 = "備註4", .控制項 = txt備註[3]}});
    connect(scmd匯入公司資料, &QPushButton::clicked, this, [this] { 取得公司基本資料(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        // The dialog ends only after a successful save, so the typed lines survive an error.
        if (儲存資料()) 確認結束();
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
    畫面置中(this);
}

void frm大宗郵件明細_信封抬頭::首次啟動() {
    // Cleared before loading, so the boxes are empty when there is nothing to load.
    清除畫面(this);
    取得資料();
}

bool frm大宗郵件明細_信封抬頭::取得資料() { return 設定程序(this, 卡片_).載入(); }

bool frm大宗郵件明細_信封抬頭::儲存資料() { return 設定程序(this, 卡片_).儲存(); }

void frm大宗郵件明細_信封抬頭::取得公司基本資料() {
    std::optional<公司資料::記錄> 公司;
    {
        忙碌游標 忙碌;
        try {
            公司 = 公司資料::讀取(g().g連線字串);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("取得公司基本資料錯誤"), this);
            return;
        }
    }
    if (公司) {
        // Replaces all four lines, whatever was typed. The prefixes are added even to an empty
        // number, which then leaves just "TEL：" or "FAX：".
        txt備註[0]->setText(公司->公司名稱.trimmed());
        txt備註[1]->setText(公司->公司地址.trimmed());
        txt備註[2]->setText(QStringLiteral("TEL：") + 公司->電話.trimmed());
        txt備註[3]->setText(QStringLiteral("FAX：") + 公司->傳真.trimmed());
    }
    顯示訊息(QStringLiteral("資料匯入完畢!"), 訊息按鈕::確定, 訊息圖示::資訊, QStringLiteral("訊息"),
             this);
}
