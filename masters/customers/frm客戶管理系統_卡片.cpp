// The customer screen's card: its fields and the salesperson look-up.

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/frm客戶管理系統.h"
#include "masters/customers/frm客戶經驗傳承.h"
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

// ---- The card ---------------------------------------------------------------------

void frm客戶管理系統::建立卡片() {
    const QStringList 旗標值 = {QStringLiteral("1"), QStringLiteral("0")};
    // clang-format off
    宣告卡片({
        {.名稱 = "txt客戶代號", .種類 = 欄位種類::代號, .欄 = "客戶代號", .標籤 = "客戶代號:", .長度 = 10,
         .必填訊息 = 必填, .解鎖詢問 = "確定修改客戶代號?", .列 = 0, .行 = 0, .成員 = 綁定(txt客戶代號)},
        {.名稱 = "txt客戶簡稱", .欄 = "客戶簡稱", .標籤 = "客戶簡稱:", .長度 = 20, .必填訊息 = 必填,
         .列 = 0, .行 = 1, .成員 = 綁定(txt客戶簡稱)},
        {.名稱 = "txt建檔日期", .種類 = 欄位種類::民國日期, .欄 = "建檔日期", .標籤 = "建檔日期:",
         .預設 = 今日民國日期, .列 = 0, .行 = 2, .成員 = 綁定(txt建檔日期)},
        {.名稱 = "txt客戶全銜", .欄 = "客戶全銜", .標籤 = "客戶全銜:", .長度 = 50, .必填訊息 = 必填,
         .列 = 1, .行 = 0, .跨行 = 3, .成員 = 綁定(txt客戶全銜)},
        {.名稱 = "cbo收款方式", .種類 = 欄位種類::下拉, .欄 = "收款方式", .標籤 = "收款方式:",
         .保留 = true, .列 = 1, .行 = 2, .成員 = 綁定(cbo收款方式)},
        {.名稱 = "txt負責人", .欄 = "負責人", .標籤 = "負  責  人:", .長度 = 20, .列 = 2, .行 = 0,
         .成員 = 綁定(txt負責人)},
        {.名稱 = "txt聯絡人", .欄 = "聯絡人", .標籤 = "聯  絡  人:", .長度 = 20, .列 = 2, .行 = 1,
         .成員 = 綁定(txt聯絡人)},
        {.名稱 = "txt發票稅率", .欄 = "發票稅率", .標籤 = "發票稅率:", .長度 = 4, .按鍵 = 1,
         .預設 = 預設值("5"), .列 = 2, .行 = 2, .成員 = 綁定(txt發票稅率)},
        {.名稱 = "cbo稅率別", .種類 = 欄位種類::下拉, .欄 = "稅率別", .標籤 = "%",
         .預設 = 預設值("外稅"), .保留 = true, .項目 = {"外稅", "內稅", "零稅"}, .可輸入 = false,
         .保留外值 = true, .列 = 2, .行 = 3, .成員 = 綁定(cbo稅率別)},
        {.名稱 = "chk月結發票", .種類 = 欄位種類::核取, .欄 = "月結發票", .項目 = {"月結發票"},
         .值 = 旗標值, .列 = 3, .行 = 3, .成員 = 綁定(chk月結發票)},
        {.名稱 = "chk不開發票", .種類 = 欄位種類::核取, .欄 = "不開發票", .項目 = {"不開發票"},
         .值 = 旗標值, .列 = 4, .行 = 3, .成員 = 綁定(chk不開發票)},
        {.名稱 = "txt電話1", .欄 = "電話1", .標籤 = "電話 (一):", .長度 = 20, .列 = 3, .行 = 0,
         .成員 = 綁定(txt電話1)},
        {.名稱 = "txt電話2", .欄 = "電話2", .標籤 = "電話 (二):", .長度 = 20, .列 = 3, .行 = 1,
         .成員 = 綁定(txt電話2)},
        {.名稱 = "txt結帳日", .欄 = "結帳日", .標籤 = "結  帳  日:", .長度 = 2, .按鍵 = 1,
         .預設 = 預設值("31"), .列 = 3, .行 = 2, .成員 = 綁定(txt結帳日)},
        {.名稱 = "txt行動電話", .欄 = "行動電話", .標籤 = "行動電話:", .長度 = 20, .列 = 4, .行 = 0,
         .成員 = 綁定(txt行動電話)},
        {.名稱 = "txt傳真號碼", .欄 = "傳真號碼", .標籤 = "傳真號碼:", .長度 = 20, .列 = 4, .行 = 1,
         .成員 = 綁定(txt傳真號碼)},
        {.名稱 = "txt統一編號", .欄 = "統一編號", .標籤 = "統一編號:", .長度 = 15, .列 = 4, .行 = 2,
         .成員 = 綁定(txt統一編號)},
        {.名稱 = "txt業務代號", .種類 = 欄位種類::代號, .欄 = "業務員代號", .標籤 = "業務人員:",
         .長度 = 10, .列 = 5, .行 = 0, .成員 = 綁定(txt業務代號)},
        {.名稱 = "cbo等級", .種類 = 欄位種類::下拉, .欄 = "等級", .標籤 = "等　　級:", .保留 = true,
         .列 = 5, .行 = 2, .成員 = 綁定(cbo等級)},
        {.名稱 = "chk隨貨附發票", .種類 = 欄位種類::核取, .欄 = "隨貨附發票", .項目 = {"隨貨附發票"},
         .值 = 旗標值, .列 = 5, .行 = 3, .成員 = 綁定(chk隨貨附發票)},
        {.名稱 = "txt郵遞區號", .欄 = "郵遞區號", .標籤 = "通訊地址:", .長度 = 10, .列 = 6, .行 = 0,
         .成員 = 綁定(txt郵遞區號)},
        {.名稱 = "txt通訊地址", .欄 = "通訊地址", .長度 = 80, .列 = 6, .行 = 1, .跨行 = 5,
         .成員 = 綁定(txt通訊地址)},
        {.名稱 = "txt送貨地址1", .欄 = "送貨地址1", .標籤 = "送貨地址:", .長度 = 80, .列 = 7, .行 = 0,
         .跨行 = 7, .成員 = 綁定(txt送貨地址1)},
        {.名稱 = "txt送貨地址2", .欄 = "送貨地址2", .長度 = 80, .列 = 8, .行 = 0, .跨行 = 7,
         .成員 = 綁定(txt送貨地址2)},
        {.名稱 = "txt送貨地址3", .欄 = "送貨地址3", .長度 = 80, .列 = 9, .行 = 0, .跨行 = 7,
         .成員 = 綁定(txt送貨地址3)},
        {.名稱 = "txtEMAIL", .欄 = "EMAIL", .標籤 = "E-MAIL  :", .長度 = 80, .列 = 10, .行 = 0,
         .跨行 = 7, .成員 = 綁定(txtEMAIL)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 255, .列 = 11, .行 = 0,
         .跨行 = 7, .成員 = 綁定(txt備註)},
        {.名稱 = "txt最後交貨", .標籤 = "最後交貨:", .長度 = 7, .按鍵 = 1, .唯讀 = true, .列 = 12,
         .行 = 0, .成員 = 綁定(txt最後交貨)},
        {.名稱 = "txt未收金額", .標籤 = "未收金額:", .按鍵 = 1, .唯讀 = true, .列 = 13, .行 = 0,
         .成員 = 綁定(txt未收金額)},
        {.名稱 = "txt未兌金額", .標籤 = "未兌金額:", .唯讀 = true, .列 = 14, .行 = 0,
         .成員 = 綁定(txt未兌金額)},
        {.名稱 = "txt銷貨備註", .欄 = "銷貨備註", .長度 = 80, .隱藏 = true, .列 = 15,
         .成員 = 綁定(txt銷貨備註)},
        {.名稱 = "txt客戶產品", .欄 = "客戶產品", .長度 = 1, .隱藏 = true, .列 = 15, .行 = 1,
         .成員 = 綁定(txt客戶產品)},
        {.名稱 = "txt停用日期", .欄 = "停用日期", .長度 = 7, .隱藏 = true, .列 = 15, .行 = 2,
         .成員 = 綁定(txt停用日期)},
        {.名稱 = "txt經驗傳承", .種類 = 欄位種類::多行文字, .欄 = "經驗傳承", .Enter = Enter動作::無,
         .隱藏 = true, .列 = 15, .行 = 3, .成員 = 綁定(txt經驗傳承)},
    });
    // clang-format on
    宣告片語下拉(
        {{cbo收款方式, QStringLiteral("B-收款方式")}, {cbo等級, QStringLiteral("C-客戶等級")}});
    // " 停用" right of the code box while a deactivation date is set.
    lbl停用 = 加入停用標示();
    // The salesperson: its code, the pick-list button and the name.
    scmd業務代號 = new QToolButton(pic基本資料);
    scmd業務代號->setObjectName(QStringLiteral("scmd業務代號"));
    scmd業務代號->setText(QStringLiteral("…"));
    lbl業務名稱 = new QLabel(pic基本資料);
    lbl業務名稱->setObjectName(QStringLiteral("lbl業務名稱"));
    auto* 業務列 = new QHBoxLayout;
    卡().版面()->removeWidget(txt業務代號);
    業務列->addWidget(txt業務代號);
    業務列->addWidget(scmd業務代號);
    業務列->addWidget(lbl業務名稱, 1);
    卡().版面()->addLayout(業務列, 5, 1, 1, 3);
    卡().版面()->setRowStretch(15, 0);
    卡().版面()->setRowStretch(17, 1);
    卡().版面()->setColumnStretch(3, 1);

    // The record fields select their whole text when they get the focus.
    for (QLineEdit* t :
         {txt客戶代號,  txt客戶簡稱, txt客戶全銜, txt建檔日期, txt負責人,    txt結帳日,
          txt聯絡人,    txt發票稅率, txt電話1,    txt電話2,    txt行動電話,  txt傳真號碼,
          txt統一編號,  txt業務代號, txt郵遞區號, txt通訊地址, txt送貨地址1, txt送貨地址2,
          txt送貨地址3, txt備註,     txtEMAIL,    txt最後交貨, txt未收金額})
        安裝選取全文(t);
    connect(txt業務代號, &QLineEdit::textChanged, this, [this] { lbl業務名稱->clear(); });
    connect(scmd業務代號, &QToolButton::clicked, this, [this] { 挑選業務員(false); });
    // The invoice flags exclude one another as the user ticks them; a record
    // shown keeps its stored ticks and tax settings.
    連結發票旗標(chk不開發票, chk月結發票, chk隨貨附發票, [this] {
        cbo稅率別->setCurrentText(QStringLiteral("零稅"));
        txt發票稅率->setText(QStringLiteral("0"));
    });
}

void frm客戶管理系統::業務代號查詢() {
    const QString 文字 = txt業務代號->text();
    if (文字.isEmpty()) return;
    std::optional<客戶資料::業務員> 業務;
    try {
        忙碌游標 忙碌;
        業務 = 客戶資料::依業務代號取得業務資料(g().g連線字串, 文字, 限本人(), g().g業務員代號);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依業務代號取得業務資料錯誤"), this);
    }
    if (業務) {
        txt業務代號->setText(業務->代號);
        lbl業務名稱->setText(業務->名稱);
        return;
    }
    // Not found: the staff pick-list on the text; nothing chosen empties the code.
    const 挑選結果 r = 開啟業務輔助視窗(文字.trimmed(), false, 限本人(), this);
    txt業務代號->setText(r.value(0).toString().trimmed());
    lbl業務名稱->setText(r.value(1).toString().trimmed());
}

void frm客戶管理系統::挑選業務員(bool) {
    const 挑選結果 r = 開啟業務輔助視窗(QString(), false, 限本人(), this);
    const QString 代號 = r.value(0).toString().trimmed();
    if (代號.isEmpty()) return;
    txt業務代號->setText(代號);
    lbl業務名稱->setText(r.value(1).toString().trimmed());
    cbo等級->setFocus();
}
