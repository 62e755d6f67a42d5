#include "masters/customers/frm客戶管理系統.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/frm停用.h"
#include "core/frm複製資料.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/frm客戶明細.h"
#include "masters/customers/frm客戶歷史交易.h"
#include "masters/customers/frm客戶產品資料.h"
#include "masters/customers/frm客戶經驗傳承.h"
#include "masters/customers/frm客戶銀行.h"
#include "masters/customers/frm客戶銷貨備註.h"
#include "masters/customers/rpt客戶名冊資料表.h"
#include "masters/customers/客戶查詢.h"
#include "masters/customers/客戶資料.h"
#include "menu/功能表單登錄.h"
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

註冊功能表單類別(frm客戶管理系統);
註冊記錄表單類別(frm客戶管理系統);

namespace {

const QString 必填 = QStringLiteral("「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!");

}  // namespace

frm客戶管理系統::frm客戶管理系統(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm客戶管理系統"), QStringLiteral("客戶管理系統"),
                 QStringLiteral("客戶"));
    // A move that stops at either end puts the stored code back into the box;
    // every move reads the codes again, so customers added, renamed or
    // deleted elsewhere take part.
    邊界還原鍵 = true;
    移動重讀 = true;
    兩端解鎖 = true;
    開啟指定代號 = true;
    刪除權限 = [] { return 客戶資料::可刪除(!g().g管理者.isEmpty(), g().g基本資料細部); };
    重複檢查 = [](const QString& 連線字串, const 記錄& 畫面) {
        return 客戶資料::重複欄位(連線字串, 畫面);
    };
    資料表 = 客戶資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt客戶簡稱");

    建立卡片();
    建立附屬工具列();
    // The markers follow the notes, the invoice flags, the deactivation and
    // the customer's own prices.
    宣告標記({{{lne銷貨備註}, 有內容(txt銷貨備註), {txt銷貨備註}},
              {{lne經驗傳承},
               [this] {
                   return 有內容(txt經驗傳承)() || chk不開發票->isChecked() ||
                          chk月結發票->isChecked() || chk隨貨附發票->isChecked();
               },
               {chk不開發票, chk月結發票, chk隨貨附發票, txt經驗傳承}},
              {{lbl停用, lne停用}, 有內容(txt停用日期), {txt停用日期}},
              {{lne產品},
               [this] { return txt客戶產品->text().trimmed() == QStringLiteral("V"); },
               {txt客戶產品}}});
    建立速查();
    建立查詢頁();
    建立列印頁();
    resize(960, 680);
    畫面置中(this);
    清除畫面();
}

frm客戶管理系統::~frm客戶管理系統() = default;

bool frm客戶管理系統::限本人() const { return 客戶資料::限本人(g().g基本資料細部); }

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
    宣告片語下拉({{cbo收款方式, QStringLiteral("B-收款方式")}, {cbo等級, QStringLiteral("C-客戶等級")}});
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
    auto& s = g();
    if (鍵 == QStringLiteral("明細")) {
        s.g主檔代號 = 目前鍵();
        frm客戶明細 d(lne明細, this);
        d.exec();
    } else if (鍵 == QStringLiteral("銀行")) {
        s.g主檔代號 = 目前鍵();
        frm客戶銀行 d(lne銀行, this);
        d.exec();
    } else if (鍵 == QStringLiteral("經驗傳承")) {
        frm客戶經驗傳承 d(
            {txt經驗傳承, chk不開發票, chk月結發票, chk隨貨附發票, cbo稅率別, txt發票稅率}, this);
        d.exec();
    } else if (鍵 == QStringLiteral("發票明細")) {
        s.g主檔代號 = 目前鍵();
        顯示註冊表單(QStringLiteral("frm客戶發票明細"), QStringLiteral("發票明細"), this);
    } else if (鍵 == QStringLiteral("銷貨備註")) {
        frm客戶銷貨備註 d(txt銷貨備註, this);
        d.exec();
    } else if (鍵 == QStringLiteral("歷史交易") || 鍵 == QStringLiteral("近期交易") ||
               鍵 == QStringLiteral("查報價")) {
        s.g客戶廠商代號 = txt客戶代號->text().trimmed();
        s.g客戶廠商名稱 = txt客戶簡稱->text().trimmed();
        s.g視窗模式 = 鍵 == QStringLiteral("歷史交易")   ? QStringLiteral("全部")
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
        s.g轉銷貨客戶代號 = txt客戶代號->text().trimmed();
        const QScreen* 螢幕 = screen() ? screen() : QGuiApplication::primaryScreen();
        const bool 寬 = 螢幕 && 螢幕->geometry().width() >= 1024;
        s.g目前表單 = 開啟註冊表單(
            寬 ? QStringLiteral("frm銷貨作業系統1") : QStringLiteral("frm銷貨作業系統"),
            QStringLiteral("銷貨"), this);
        if (!s.g目前表單) s.g轉銷貨客戶代號.clear();
    } else if (鍵 == QStringLiteral("牌價")) {
        s.g主檔代號 = 目前鍵();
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
    auto& s = g();
    // The save's checks of the card, then the copy's own code.
    txt建檔日期->setText(補零民國日期(txt建檔日期->text()));
    if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
    const QString 代號 = 客戶資料::複製代號(s.g傳回單號);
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
            QStringLiteral("更新錯誤"), [&] { 客戶資料::複製(連線字串(), r, 代號, s.g傳回日期); },
            重複訊息))
        return;
    s.g傳回單號 = 代號;
    提示訊息(QStringLiteral("資料複製完畢!"), QStringLiteral("資料更新"), this);
    標準開啟(代號);
}

// ---- The quick search ----------------------------------------------------------------

void frm客戶管理系統::建立速查() {
    // No exact match: the query page searches the phone, then the name, as a pattern.
    SSFrame1 = 宣告速查({.框 = {.名稱標籤 = QStringLiteral("客戶:")},
                         .找 = [this](const QString& 名稱, const QString& 電話) {
                             return 客戶查詢::速查(連線字串(), 名稱, 電話, 限本人(), g().g業務員代號);
                         },
                         .改查詢 = {{客戶查詢::電話傳真, 1}, {客戶查詢::客戶簡稱, 0}},
                         .列 = 12,
                         .行 = 2,
                         .跨列 = 3,
                         .跨行 = 6});
    txt簡稱 = SSFrame1->txt簡稱;
    txt電話 = SSFrame1->txt電話;
    scmd簡稱查詢 = SSFrame1->scmd簡稱查詢;
    scmd電話查詢 = SSFrame1->scmd電話查詢;
}

// ---- The query page ---------------------------------------------------------------------

void frm客戶管理系統::建立查詢頁() {
    宣告查詢(客戶查詢::查詢());
    auto* p = pic查詢明細表;
    // The end code of the range keeps what is typed (the start code is in capitals).
    p->txt查詢內容[1]->setValidator(nullptr);
    chk停用不列 = 加入查詢篩選(QStringLiteral("chk停用不列"), QStringLiteral("停用不列"), true);
    lbl電話 = 加入條件提示(客戶查詢::電話傳真, QStringLiteral("lbl電話"),
                           QStringLiteral("(電話1、電話2、行動電話、傳真號碼查詢)"));
}

void frm客戶管理系統::查詢額外條件(查詢條件& w) {
    if (chk停用不列->isChecked()) 客戶查詢::加入停用條件(w);
    if (限本人()) 客戶查詢::加入本人條件(w, g().g業務員代號);
}

// ---- The print page ---------------------------------------------------------------------

namespace {
客戶查詢::名冊條件 名冊條件之(const 列印交付& x) {
    客戶查詢::名冊條件 c;
    c.客戶 = x.參數[4];
    c.業務 = x.參數[5];
    c.等級 = x.參數[0];
    c.地址 = x.參數[1];
    c.停用不印 = x.選項 == 1;
    c.限本人 = 客戶資料::限本人(g().g基本資料細部);
    c.業務員代號 = g().g業務員代號;
    return c;
}
}  // namespace

void frm客戶管理系統::建立列印頁() {
    列印宣告 宣告 = 篩選列印宣告(3);
    宣告.交付 = [this](列印交付&) { g().g單據種類 = 名冊_->名稱選擇(); };
    宣告.資料 = [this](const 列印交付& x) {
        return 客戶查詢::名冊語法(名冊條件之(x), 名冊_->報表選擇() == QStringLiteral("簡易報表4"));
    };
    宣告.輸出 = [this](const 列印交付& x) {
        if (x.方式 == QStringLiteral("轉Excel")) {
            顯示註冊表單(QStringLiteral("frm客戶轉Excel"), QStringLiteral("轉Excel檔"), this);
            return;
        }
        const QString 報表 = 名冊_->報表選擇();
        列印陣列 列;
        if (報表 == QStringLiteral("簡易報表4")) {
            const 語法 q = 客戶查詢::名冊語法(名冊條件之(x), true);
            資料庫連線 cn(連線字串());
            const 資料集 rs = cn.查詢(q.sql, q.參數);
            列 = 列印陣列::由列建立(rs.全部列());
        }
        客戶名冊::輸出(報表, 名冊_->名稱選擇(), 列, x.方式 == QStringLiteral("預覽列印"), this);
    };

    名冊列印設定 頁;
    頁.報表 = {QStringLiteral("簡易報表1"), QStringLiteral("簡易報表2"),
               QStringLiteral("簡易報表3"), QStringLiteral("詳細報表"),
               QStringLiteral("簡易報表4")};
    頁.篩選標籤 = {QStringLiteral("客　　戶:"), QStringLiteral("業務人員:"),
                   QStringLiteral("通訊地址:")};
    頁.篩選長度 = {20, 20, 100};
    頁.挑選按鈕 = QStringLiteral("scmd客戶");
    頁.挑選提示 = QStringLiteral("客戶視窗");
    頁.挑選按鈕2 = QStringLiteral("scmd業務");
    頁.挑選提示2 = QStringLiteral("業務視窗");
    頁.下拉名稱 = QStringLiteral("cbo等級列印");
    頁.下拉標籤 = QStringLiteral("等　　級:");
    頁.下拉位置 = 2;
    頁.名稱框 = QStringLiteral("pic客戶");
    頁.名稱選項名 = QStringLiteral("sopt客戶");
    頁.名稱值 = {QStringLiteral("客戶全銜"), QStringLiteral("客戶簡稱"), QStringLiteral("全部")};
    // g列印參數5 customer, 6 salesperson, 1 grade, 2 postcode or address.
    頁.篩選參數 = {4, 5, 1};
    頁.下拉參數 = 0;
    頁.挑選清單 = [this](const QString& 文字) { return 開啟客戶輔助視窗(文字, 限本人(), this); };
    頁.挑選清單2 = [this](const QString& 文字) {
        return 開啟業務輔助視窗(文字, false, 限本人(), this);
    };
    名冊_ = 宣告名冊列印(宣告, 頁);
    sopt選擇報表 = 名冊_->sopt選擇報表;
    pic客戶 = 名冊_->名稱框;
    sopt客戶 = 名冊_->名稱選項;
    chk停用不印 = 名冊_->chk停用不印;
    cbo等級列印 = 名冊_->下拉;
    scmd客戶 = 名冊_->挑選;
    scmd業務 = 名冊_->挑選2;
}

// ---- Record steps ------------------------------------------------------------------------

void frm客戶管理系統::首次載入() {
    // Enter in the short name fills the full name, in the address the first
    // delivery address; the focus still moves on.
    空白時帶入(txt客戶簡稱, txt客戶全銜,
               [this] { return txt客戶簡稱->text() + QStringLiteral("有限公司"); });
    空白時帶入(txt通訊地址, txt送貨地址1, [this] {
        return (txt郵遞區號->text() + QLatin1Char(' ') + txt通訊地址->text()).trimmed();
    });
    按Enter時(txt業務代號, [this] { 業務代號查詢(); });
    主檔表單::首次載入();
}

void frm客戶管理系統::清除畫面() {
    主檔表單::清除畫面();
    lbl業務名稱->clear();
}

void frm客戶管理系統::新增記錄() {
    主檔表單::新增記錄();
    for (QLineEdit* t : {txt最後交貨, txt未收金額, txt未兌金額}) 唯讀欄位(t);
    可編輯欄位(txt業務代號);
    scmd業務代號->setEnabled(true);
    if (限本人() && !g().g業務員代號.isEmpty()) {
        txt業務代號->setText(g().g業務員代號);
        // The salesperson's own name, as a roster filtered by it expects.
        QString 名稱;
        試行(QStringLiteral("取得業務資料錯誤"),
             [&] { 名稱 = 客戶資料::業務員名稱(連線字串(), g().g業務員代號); });
        lbl業務名稱->setText(名稱.isEmpty() ? g().g使用者 : 名稱);
    }
    更新標記();
}

QStringList frm客戶管理系統::讀取所有鍵() {
    return 客戶資料::所有代號(連線字串(), 限本人(), g().g業務員代號);
}

int frm客戶管理系統::顯示記錄(const QString& 鍵) {
    // The stored values are shown as stored: the flags' rules do not run.
    int r;
    {
        const QSignalBlocker 不開(chk不開發票), 月結(chk月結發票), 隨貨(chk隨貨附發票);
        r = 主檔表單::顯示記錄(鍵);
    }
    更新標記();
    return r;
}

std::optional<記錄> frm客戶管理系統::讀取記錄(const QString& 鍵) {
    const auto r = 客戶資料::讀取(連線字串(), 鍵);
    if (!r) return std::nullopt;
    記錄 資料 = r->資料;
    資料.insert(QStringLiteral("最後交貨"), r->最後交貨);
    資料.insert(QStringLiteral("未收金額"), r->未收金額);
    資料.insert(QStringLiteral("未兌金額"), r->未兌金額);
    資料.insert(QStringLiteral("有明細"), r->有明細);
    資料.insert(QStringLiteral("有銀行"), r->有銀行);
    資料.insert(QStringLiteral("有發票明細"), r->有發票明細);
    return 資料;
}

void frm客戶管理系統::記錄已顯示(const 記錄& r) {
    for (QLineEdit* t : {txt最後交貨, txt未收金額, txt未兌金額}) 唯讀欄位(t);
    txt最後交貨->setText(r.value(QStringLiteral("最後交貨")).toString());
    txt未收金額->setText(r.value(QStringLiteral("未收金額")).toString());
    txt未兌金額->setText(r.value(QStringLiteral("未兌金額")).toString());
    lbl業務名稱->setText(r.value(QStringLiteral("業務員名稱")).toString());
    if (限本人()) {
        唯讀欄位(txt業務代號);
        scmd業務代號->setEnabled(false);
    } else {
        scmd業務代號->setEnabled(true);
    }
    cbo收款方式->setEditText(r.value(QStringLiteral("收款方式")).toString());
    cbo等級->setEditText(r.value(QStringLiteral("等級")).toString());
    lne明細->setVisible(r.value(QStringLiteral("有明細")).toBool());
    lne銀行->setVisible(r.value(QStringLiteral("有銀行")).toBool());
    lne發票明細->setVisible(r.value(QStringLiteral("有發票明細")).toBool());
    更新標記();
}

記錄 frm客戶管理系統::組成記錄(const QString& 鍵) {
    記錄 r = 卡().讀入();
    r.insert(QStringLiteral("客戶代號"), 鍵);
    r.insert(QStringLiteral("業務員名稱"), lbl業務名稱->text());
    return 客戶資料::整理寫入值(r);
}

bool frm客戶管理系統::儲存前檢查() {
    if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
    if (!檢查日期欄位(QStringLiteral("txt建檔日期"), QStringLiteral("「建檔日期」日期輸入錯誤!")))
        return false;
    return true;
}

