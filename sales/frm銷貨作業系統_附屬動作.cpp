// The sales slip form's side actions: the toolbar keys "下單號" and
// "發簡訊", and the actions of Toolbar2, Toolbar3 and the side buttons by key
// (history pick-lists, unit prices, the log, approval, copy, the customer
// and product windows, quick find).

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "core/單據側邊步驟.h"
#include "core/frm記錄.h"
#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據帶入.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sales/frm下單號碼.h"
#include "sales/frm審單.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨周邊.h"
#include "sales/銷貨審單.h"
#include "sales/銷貨查詢.h"
#include "slips/單據交易.h"
#include "core/表單交接.h"

// Tests position 1 of the rights string it is given and shows the refusal itself, so a caller only
// has to return on false.
bool frm銷貨作業系統::權限允許(const QString& 細部) {
    if (功能允許(細部, 1)) return true;
    顯示訊息(QStringLiteral("你的權限無法使用該項功能!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
             QStringLiteral("訊息"), this);
    return false;
}

// The memo picture is hidden whichever key comes, even when the SMS key is then refused; a key
// that matches neither branch does nothing more.
void frm銷貨作業系統::周邊工具鈕(const QString& 鍵) {
    picMEMO->hide();
    if (鍵 == QStringLiteral("下單號")) {
        frm下單號碼(txt下單號碼, cbo請款, this).exec();
    } else if (鍵 == QStringLiteral("發簡訊")) {
        // Refused when the basic-data rights are empty or position 6 is "0";
        // a string too short to hold position 6 allows.
        if (!g().是管理者() && !功能允許(g().g基本資料細部, 6)) {
            顯示訊息(QStringLiteral("您的權限無法使用此功能！"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("警告"), this);
            return;
        }
        // An edit still open in a cell is finished first, because the product list below is built
        // from the grid's cells.
        fml明細->完成編輯();
        交接區().g簡訊資料 = {QStringLiteral("送貨"), txt客戶代號->text().trimmed(),
                         銷貨周邊::簡訊產品名稱(表格轉陣列(m明細筆數))};
        顯示註冊表單(QStringLiteral("frm手機簡訊作業1"), QStringLiteral("發簡訊"), this);
    }
}

// Keys are matched by their exact text and an unknown one is ignored. The first three differ only
// in the window mode they pass to 歷史挑選.
void frm銷貨作業系統::附屬動作(const QString& 鍵) {
    if (鍵 == QStringLiteral("查歷史")) {
        歷史挑選(QStringLiteral("全部"));
    } else if (鍵 == QStringLiteral("查尾筆")) {
        歷史挑選(QStringLiteral("銷貨"));
    } else if (鍵 == QStringLiteral("查報價")) {
        歷史挑選(QStringLiteral("報價"));
    } else if (鍵 == QStringLiteral("查單價")) {
        // Column 2 of the current line holds the product code, the same cell the 產品 key looks up.
        const int 列 = fml明細->目前列();
        開啟單價輔助視窗(txt客戶代號->text().trimmed(), lbl客戶簡稱->text().trimmed(),
                         fml明細->文字(列, 2), fml明細->文字(列, 3), this);
    } else if (鍵 == QStringLiteral("記錄")) {
        交接區().g單據種類 = QStringLiteral("銷貨");
        交接區().g單據號碼 = m目前單號;
        frm記錄(this).exec();
    } else if (鍵 == QStringLiteral("審單")) {
        // An empty text means allowed; a refusal returns before the slip number is handed over or
        // the dialog opens.
        const QString 拒絕 = 銷貨審單::權限訊息(g().是管理者(), g().g銷貨作業細部);
        if (!拒絕.isEmpty()) {
            警告訊息(拒絕, QStringLiteral("警告"), this);
            return;
        }
        交接區().g單據號碼 = m目前單號;
        bool 已儲存 = false;
        // The dialog writes the stored flag: the box mirrors it, the slip on
        // the screen is no more edited than it was.
        載入([&] { 已儲存 = frm審單(txt審單, this).exec() == QDialog::Accepted; });
        if (已儲存) 更新顯示影像();
    } else if (鍵 == QStringLiteral("複製")) {
        複製單據(*this, {.種類 = QStringLiteral("銷貨"),
                         .錯誤標題 = QStringLiteral("取得銷貨單號流水號錯誤"),
                         .提案 = [](資料庫連線& cn) {
                             // The copy's proposed number counts by day when g設定1 is "1",
                             // otherwise by month.
                             return 銷貨周邊::今日下一單號(cn, 系統時鐘::今天(),
                                                          g().g設定1 == QStringLiteral("1"));
                         }});
    } else if (鍵 == QStringLiteral("客戶")) {
        if (!權限允許(g().g基本資料細部)) return;
        銷貨客戶 c;
        連線試行(g().g連線字串, QStringLiteral("依客戶代號取得客戶資料錯誤"), this,
                 [&](資料庫連線& cn) {
                     // Stopped customers are included, but a salesperson limit still applies. When
                     // nothing is found c stays empty, and the window opens with an empty code.
                     銷貨查詢::客戶(cn, txt客戶代號->text().trimmed(), true, 限定業務員(), &c);
                 });
        開啟主檔視窗(QStringLiteral("frm客戶管理系統"), QStringLiteral("客戶管理系統"), c.客戶代號,
                     this);
    } else if (鍵 == QStringLiteral("產品")) {
        if (!權限允許(g().g產品管理細部)) return;
        銷貨產品 p;
        連線試行(g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this,
                 [&](資料庫連線& cn) {
                     // Stopped products are found too, so an old line's product can still be
                     // opened.
                     銷貨查詢::產品(cn, fml明細->文字(fml明細->目前列(), 2).trimmed(), true, &p);
                 });
        開啟主檔視窗(QStringLiteral("frm產品基本資料"), QStringLiteral("產品基本資料"), p.產品代號,
                     this);
    } else if (鍵 == QStringLiteral("速查")) {
        速查單據(*this, 速查宣告());
    }
}

// Shared by the three history keys: hands over mode and customer, lets the user pick lines, then
// brings them into the slip.
void frm銷貨作業系統::歷史挑選(const QString& 視窗模式) {
    交接區().g視窗模式 = 視窗模式;
    交接區().g客戶廠商代號 = txt客戶代號->text().trimmed();
    交接區().g客戶廠商名稱 = lbl客戶簡稱->text().trimmed();
    fml明細->完成編輯();
    const 多選結果 r = 開啟歷史資料視窗(視窗模式, 交接區().g客戶廠商代號, 交接區().g客戶廠商名稱, this);
    // Cancelling leaves the slip's lines as they were, though the hand-over values set above
    // remain.
    if (!r.已確認) return;
    歷史帶入設定 設定;
    // The picked values go into grid columns 2 to 8, starting with the product code.
    設定.目標欄 = {2, 3, 4, 5, 6, 7, 8};
    帶入歷史明細(*this, r.列, 設定);
}
