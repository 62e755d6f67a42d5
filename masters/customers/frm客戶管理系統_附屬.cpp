// The customer screen's satellite toolbars: the windows they open, and the copy.

#include <QGuiApplication>
#include <QScreen>

#include "core/frm停用.h"
#include "core/frm複製資料.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/frm客戶明細.h"
#include "masters/customers/frm客戶歷史交易.h"
#include "masters/customers/frm客戶產品資料.h"
#include "masters/customers/frm客戶管理系統.h"
#include "masters/customers/frm客戶經驗傳承.h"
#include "masters/customers/frm客戶銀行.h"
#include "masters/customers/frm客戶銷貨備註.h"
#include "masters/customers/客戶查詢.h"
#include "masters/customers/客戶資料.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/名冊列印.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"
#include "core/表單交接.h"

// ---- The satellite toolbars ---------------------------------------------------------

void frm客戶管理系統::建立附屬工具列() {
    // clang-format off
    宣告附屬工具列({
        .工具列 = {
            {"Toolbar5", {{"明細", "明細", "明細", "lne明細", 綁定(lne明細)},
                          {"銀行", "銀行", "銀行", "lne銀行", 綁定(lne銀行)}}, 綁定(Toolbar5)},
            {"Toolbar2", {{"經驗傳承", "經驗傳承", "經驗傳承", "lne經驗傳承", 綁定(lne經驗傳承)},
                          {"發票明細", "發票明細", "發票明細", "lne發票明細", 綁定(lne發票明細)},
                          {"銷貨備註", "銷貨備註", "銷貨備註", "lne銷貨備註", 綁定(lne銷貨備註)},
                          {"歷史交易", "歷史交易", "查銷貨歷史資料"},
                          {"近期交易", "近期交易", "查同產品銷貨尾筆資料"},
                          {"查報價", "查報價", "查報價歷史資料"}}, 綁定(Toolbar2)},
            {"Toolbar3", {{"銷貨", "銷貨", "銷貨作業系統"},
                          {"牌價", "牌價", "客戶牌價資料", "lne產品", 綁定(lne產品)},
                          {"停用", "停用", "停用", "lne停用", 綁定(lne停用)},
                          {"複製", "複製", "複製"}}, 綁定(Toolbar3)},
            {"Toolbar4", {{"excel", "匯入excel", "匯入excel"}}, 綁定(Toolbar4)}},
        // Contacts, banks, invoice notes, prices and the copy need a stored customer.
        .需記錄 = {"明細", "銀行", "發票明細", "牌價", "複製"},
        .按下 = [this](const QString& 鍵) { 附屬工具鈕(鍵); },
        .列 = 16, .跨行 = 8});
    // clang-format on
}

void frm客戶管理系統::附屬工具鈕(const QString& 鍵) {
    if (鍵 == QStringLiteral("明細")) {
        交接區().g主檔代號 = 目前鍵();
        frm客戶明細 d(lne明細, this);
        d.exec();
    } else if (鍵 == QStringLiteral("銀行")) {
        交接區().g主檔代號 = 目前鍵();
        frm客戶銀行 d(lne銀行, this);
        d.exec();
    } else if (鍵 == QStringLiteral("經驗傳承")) {
        frm客戶經驗傳承 d(
            {txt經驗傳承, chk不開發票, chk月結發票, chk隨貨附發票, cbo稅率別, txt發票稅率}, this);
        d.exec();
    } else if (鍵 == QStringLiteral("發票明細")) {
        交接區().g主檔代號 = 目前鍵();
        顯示註冊表單(QStringLiteral("frm客戶發票明細"), QStringLiteral("發票明細"), this);
    } else if (鍵 == QStringLiteral("銷貨備註")) {
        frm客戶銷貨備註 d(txt銷貨備註, this);
        d.exec();
    } else if (鍵 == QStringLiteral("歷史交易") || 鍵 == QStringLiteral("近期交易") ||
               鍵 == QStringLiteral("查報價")) {
        交接區().g客戶廠商代號 = txt客戶代號->text().trimmed();
        交接區().g客戶廠商名稱 = txt客戶簡稱->text().trimmed();
        交接區().g視窗模式 = 鍵 == QStringLiteral("歷史交易")   ? QStringLiteral("全部")
                      : 鍵 == QStringLiteral("近期交易") ? QStringLiteral("末筆")
                                                         : QStringLiteral("報價");
        frm客戶歷史交易 d(this);
        d.exec();
    } else if (鍵 == QStringLiteral("銷貨")) {
        if (!txt停用日期->text().trimmed().isEmpty()) {
            錯誤訊息(QStringLiteral("此客戶已停用, 故不可轉銷貨作業!"), QStringLiteral("錯誤"),
                     this);
            return;
        }
        交接區().g轉銷貨客戶代號 = txt客戶代號->text().trimmed();
        const QScreen* 螢幕 = screen() ? screen() : QGuiApplication::primaryScreen();
        const bool 寬 = 螢幕 && 螢幕->geometry().width() >= 1024;
        交接區().g目前表單 = 開啟註冊表單(
            寬 ? QStringLiteral("frm銷貨作業系統1") : QStringLiteral("frm銷貨作業系統"),
            QStringLiteral("銷貨"), this);
        if (!交接區().g目前表單) 交接區().g轉銷貨客戶代號.clear();
    } else if (鍵 == QStringLiteral("牌價")) {
        交接區().g主檔代號 = 目前鍵();
        frm客戶產品資料 d(txt客戶產品, this);
        d.exec();
    } else if (鍵 == QStringLiteral("停用")) {
        編輯停用日期(txt停用日期, this);
    } else if (鍵 == QStringLiteral("複製")) {
        複製資料();
    } else if (鍵 == QStringLiteral("excel")) {
        if (顯示註冊表單(QStringLiteral("frm客戶資料匯入Excel"), QStringLiteral("匯入excel"),
                         this) &&
            目前模式() == 模式::修改)
            修改記錄();
    }
}

void frm客戶管理系統::複製資料() {
    if (目前鍵().isEmpty()) return;
    if (!詢問複製(QStringLiteral("客戶"), 取得下一代號(), this)) return;
    // The save's checks of the card, then the copy's own code.
    txt建檔日期->setText(補零民國日期(txt建檔日期->text()));
    if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
    const QString 代號 = 客戶資料::複製代號(交接區().g傳回單號);
    if (代號.isEmpty() || !卡().檢查必填(this)) {
        if (代號.isEmpty()) 錯誤訊息(必填, QStringLiteral("錯誤"), this);
        return;
    }
    if (檢查日期(txt建檔日期->text()) != 0) {
        顯示訊息(QStringLiteral("「建檔日期」日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("錯誤"), this);
        return;
    }
    記錄 r = 卡().讀入();
    r.insert(QStringLiteral("業務員名稱"), lbl業務名稱->text());
    if (!試行(
            QStringLiteral("更新錯誤"), [&] { 客戶資料::複製(連線字串(), r, 代號, 交接區().g傳回日期); },
            重複訊息))
        return;
    交接區().g傳回單號 = 代號;
    提示訊息(QStringLiteral("資料複製完畢!"), QStringLiteral("資料更新"), this);
    標準開啟(代號);
}
