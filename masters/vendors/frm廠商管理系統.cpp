/*
 * Builds the vendor screen by declaring it to the base form: card fields, toolbars, markers, quick
 * search, query page and print page, each with the callbacks the base needs. Records travel from
 * 讀取記錄 through the card to 記錄已顯示, and back through 組成記錄 on a save. Sub-windows that work on one
 * vendor get it through 交接區(), which must be filled before they open; the notes and product
 * dialogs return their results by writing into hidden card fields, which the markers follow.
 */
#include "platform/forms/記錄表單登錄.h"
#include "masters/vendors/frm廠商管理系統.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QValidator>

#include "core/frm停用.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/vendors/frm廠商歷史交易.h"
#include "masters/vendors/frm廠商特別注意.h"
#include "masters/vendors/frm廠商產品資料.h"
#include "masters/vendors/rpt廠商名冊資料表.h"
#include "menu/註冊表單開啟.h"
#include "masters/vendors/廠商查詢.h"
#include "masters/vendors/廠商資料.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/名冊列印.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"
#include "core/表單交接.h"

註冊功能表單類別(frm廠商管理系統);
註冊記錄表單類別(frm廠商管理系統);

namespace {

// Shared by the code, short name and full name fields, so whichever of them is blank, the message
// names all three.
const QString 必填 = QStringLiteral("「廠商代號」、「廠商簡稱」、「廠商全銜」欄位不可為空白!");

}  // namespace

// The order of the steps matters: the card creates the fields and lbl停用, the toolbars create the
// lne markers, and 宣告標記 takes pointers to both. 清除畫面 comes last, when the controls of all pages
// exist.
frm廠商管理系統::frm廠商管理系統(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm廠商管理系統"), QStringLiteral("廠商管理系統"),
                 QStringLiteral("廠商"));
    // Every move reads the codes again, so vendors added, renamed or deleted
    // elsewhere take part.
    移動重讀 = true;
    兩端解鎖 = true;
    開啟指定代號 = true;
    // A function rather than a value, so the manager name and the permission are read from the
    // session each time it is asked.
    刪除權限 = [] { return 廠商資料::可刪除(!g().g管理者.isEmpty(), g().g基本資料細部); };
    重複檢查 = [](const QString& 連線字串, const 記錄& 畫面) {
        return 廠商資料::重複欄位(連線字串, 畫面);
    };
    資料表 = 廠商資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt廠商簡稱");

    建立卡片();
    建立附屬工具列();
    // The markers follow the special notes, the deactivation and the vendor's
    // own products.
    宣告標記({{{lne特別注意}, 有內容(txt特別注意), {txt特別注意}},
              {{lbl停用, lne停用}, 有內容(txt停用日期), {txt停用日期}},
              {{lne產品},
               [this] { return txt廠商產品->text().trimmed() == QStringLiteral("V"); },
               {txt廠商產品}}});
    建立速查();
    建立查詢頁();
    建立列印頁();
    resize(900, 640);
    畫面置中(this);
    清除畫面();
}

frm廠商管理系統::~frm廠商管理系統() = default;

// ---- The card ---------------------------------------------------------------------

void frm廠商管理系統::建立卡片() {
    // clang-format off
    宣告卡片({
        {.名稱 = "txt廠商代號", .種類 = 欄位種類::代號, .欄 = "廠商代號", .標籤 = "廠商代號:", .長度 = 10,
         .必填訊息 = 必填, .解鎖詢問 = "確定修改廠商代號?", .列 = 0, .行 = 0, .成員 = 綁定(txt廠商代號)},
        {.名稱 = "txt廠商簡稱", .欄 = "廠商簡稱", .標籤 = "廠商簡稱:", .長度 = 20, .必填訊息 = 必填,
         .列 = 0, .行 = 1, .成員 = 綁定(txt廠商簡稱)},
        {.名稱 = "txt建檔日期", .種類 = 欄位種類::民國日期, .欄 = "建檔日期", .標籤 = "建檔日期:",
         .預設 = 今日民國日期, .列 = 0, .行 = 2, .成員 = 綁定(txt建檔日期)},
        {.名稱 = "txt廠商全銜", .欄 = "廠商全銜", .標籤 = "廠商全銜:", .長度 = 50, .必填訊息 = 必填,
         .列 = 1, .行 = 0, .跨行 = 3, .成員 = 綁定(txt廠商全銜)},
        {.名稱 = "cbo付款方式", .種類 = 欄位種類::下拉, .欄 = "付款方式", .標籤 = "付款方式:",
         .保留 = true, .列 = 1, .行 = 2, .成員 = 綁定(cbo付款方式)},
        {.名稱 = "txt負責人", .欄 = "負責人", .標籤 = "負  責  人:", .長度 = 20, .列 = 2, .行 = 0,
         .成員 = 綁定(txt負責人)},
        {.名稱 = "txt聯絡人", .欄 = "聯絡人", .標籤 = "聯  絡  人:", .長度 = 20, .列 = 2, .行 = 1,
         .成員 = 綁定(txt聯絡人)},
        {.名稱 = "txt發票稅率", .種類 = 欄位種類::數字, .欄 = "發票稅率", .標籤 = "發票稅率:", .長度 = 4,
         .按鍵 = 1, .預設 = 預設值("5"), .列 = 2, .行 = 2, .成員 = 綁定(txt發票稅率)},
        {.名稱 = "cbo稅率別", .種類 = 欄位種類::下拉, .欄 = "稅率別", .標籤 = "%",
         .預設 = 預設值("外稅"), .保留 = true, .項目 = {"外稅", "內稅", "零稅"}, .可輸入 = false,
         .保留外值 = true, .列 = 2, .行 = 3, .成員 = 綁定(cbo稅率別)},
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
        {.名稱 = "txt郵遞區號", .欄 = "郵遞區號", .標籤 = "通訊地址:", .長度 = 10, .列 = 5, .行 = 0,
         .成員 = 綁定(txt郵遞區號)},
        {.名稱 = "txt通訊地址", .欄 = "通訊地址", .長度 = 80, .列 = 5, .行 = 1, .跨行 = 5,
         .成員 = 綁定(txt通訊地址)},
        {.名稱 = "txt送貨地址1", .欄 = "送貨地址1", .標籤 = "送貨地址:", .長度 = 80, .列 = 6, .行 = 0,
         .跨行 = 7, .成員 = 綁定(txt送貨地址1)},
        {.名稱 = "txt送貨地址2", .欄 = "送貨地址2", .長度 = 80, .列 = 7, .行 = 0, .跨行 = 7,
         .成員 = 綁定(txt送貨地址2)},
        {.名稱 = "txt送貨地址3", .欄 = "送貨地址3", .長度 = 80, .列 = 8, .行 = 0, .跨行 = 7,
         .成員 = 綁定(txt送貨地址3)},
        {.名稱 = "txtEMAIL", .欄 = "EMAIL", .標籤 = "E-MAIL  :", .長度 = 80, .列 = 9, .行 = 0,
         .跨行 = 7, .成員 = 綁定(txtEMAIL)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 255, .列 = 10, .行 = 0,
         .跨行 = 7, .成員 = 綁定(txt備註)},
        {.名稱 = "txt最後交易", .欄 = "最後交易", .標籤 = "最後交易:", .長度 = 7, .唯讀 = true,
         .列 = 11, .行 = 0, .成員 = 綁定(txt最後交易)},
        {.名稱 = "txt廠商產品", .欄 = "廠商產品", .長度 = 1, .隱藏 = true, .列 = 12,
         .成員 = 綁定(txt廠商產品)},
        {.名稱 = "txt停用日期", .欄 = "停用日期", .長度 = 7, .隱藏 = true, .列 = 12, .行 = 1,
         .成員 = 綁定(txt停用日期)},
        {.名稱 = "txt特別注意", .種類 = 欄位種類::多行文字, .欄 = "特別注意", .Enter = Enter動作::無,
         .隱藏 = true, .列 = 12, .行 = 2, .成員 = 綁定(txt特別注意)},
    });
    // clang-format on
    宣告片語下拉({{cbo付款方式, QStringLiteral("B-收款方式")}});
    // " 停用" right of the code box while a deactivation date is set.
    lbl停用 = 加入停用標示();
    // The hidden notes take no room; the page's free space is below the toolbars.
    卡().版面()->setRowStretch(12, 0);
    // Rows 12 to 14 go together: hidden fields in 12, the toolbars placed in 13 by 建立附屬工具列, free
    // space in 14. Another card row means moving all of these numbers.
    卡().版面()->setRowStretch(14, 1);
    卡().版面()->setColumnStretch(3, 1);
}

// ---- The satellite toolbars ---------------------------------------------------------

void frm廠商管理系統::建立附屬工具列() {
    // clang-format off
    宣告附屬工具列({
        .工具列 = {
            {"Toolbar2", {{"特別注意", "特別注意", "特別注意", "lne特別注意", 綁定(lne特別注意)},
                          {"歷史交易", "歷史交易", "查採購歷史資料"},
                          {"近期交易", "近期交易", "查同產品採購尾筆資料"},
                          {"詢價記錄", "詢價記錄", "詢價記錄", "lne詢價記錄", 綁定(lne詢價記錄)}},
             綁定(Toolbar2)},
            {"Toolbar3", {{"牌價", "牌價", "廠商牌價資料", "lne產品", 綁定(lne產品)},
                          {"停用", "停用", "停用", "lne停用", 綁定(lne停用)}}, 綁定(Toolbar3)},
            {"Toolbar4", {{"excel", "匯入excel", "匯入excel"}}, 綁定(Toolbar4)}},
        // The enquiries and the product list belong to a stored vendor.
        .需記錄 = {"詢價記錄", "牌價"},
        .按下 = [this](const QString& 鍵) { 附屬工具鈕(鍵); },
        .列 = 13, .跨行 = 8});
    // clang-format on
}

// 鍵 is the button key declared in 建立附屬工具列, compared as exact text, so renaming a key there without
// changing it here leaves the button without effect. The dialogs opened here as locals are modal:
// exec() returns only once they are closed.
void frm廠商管理系統::附屬工具鈕(const QString& 鍵) {
    auto& s = g();
    if (鍵 == QStringLiteral("特別注意")) {
        frm廠商特別注意 d(txt特別注意, this);
        d.exec();
    } else if (鍵 == QStringLiteral("歷史交易") || 鍵 == QStringLiteral("近期交易")) {
        // The history goes by the code and name on the card as they stand, while the enquiries and
        // products below use 目前鍵() and are declared to need a stored record.
        交接區().g客戶廠商代號 = txt廠商代號->text().trimmed();
        交接區().g客戶廠商名稱 = txt廠商簡稱->text().trimmed();
        // frm廠商歷史交易 compares only with 全部; 末筆, like any other text, gives each product's latest
        // line.
        交接區().g視窗模式 =
            鍵 == QStringLiteral("歷史交易") ? QStringLiteral("全部") : QStringLiteral("末筆");
        frm廠商歷史交易 d(this);
        d.exec();
    } else if (鍵 == QStringLiteral("詢價記錄")) {
        交接區().g主檔代號 = 目前鍵();
        顯示註冊表單(QStringLiteral("frm廠商詢價記錄"), QStringLiteral("廠商詢價記錄"), this);
    } else if (鍵 == QStringLiteral("牌價")) {
        交接區().g主檔代號 = 目前鍵();
        // The list is stored by the dialog itself, not by the card. It also updates txt廠商產品, since
        // the card carries that column too and a later save would otherwise bring the old flag
        // back.
        frm廠商產品資料 d(txt廠商產品, this);
        d.exec();
    } else if (鍵 == QStringLiteral("停用")) {
        編輯停用日期(txt停用日期, this);
    } else if (鍵 == QStringLiteral("excel")) {
        // 修改記錄 runs again after the import only when the call returned true and the mode is 修改, so
        // a new vendor being typed is left alone.
        if (顯示註冊表單(QStringLiteral("frm廠商資料匯入Excel"),
                         QStringLiteral("廠商資料匯入Excel"), this) &&
            目前模式() == 模式::修改)
            修改記錄();
    }
}

// ---- The quick search ----------------------------------------------------------------

void frm廠商管理系統::建立速查() {
    // No exact match: the query page searches the phone, then the name, as a pattern.
    SSFrame1 = 宣告速查({.找 = [this](const QString& 名稱, const QString& 電話) {
                             return 廠商查詢::速查(連線字串(), 名稱, 電話);
                         },
                         .改查詢 = {{廠商查詢::電話傳真, 1}, {廠商查詢::廠商簡稱, 0}},
                         .列 = 11,
                         .行 = 2,
                         .跨行 = 6});
    txt簡稱 = SSFrame1->txt簡稱;
    txt電話 = SSFrame1->txt電話;
    scmd簡稱查詢 = SSFrame1->scmd簡稱查詢;
    scmd電話查詢 = SSFrame1->scmd電話查詢;
}

// ---- The query page ---------------------------------------------------------------------

void frm廠商管理系統::建立查詢頁() {
    宣告查詢(廠商查詢::查詢());
    chk停用不列 = 加入查詢篩選(QStringLiteral("chk停用不列"), QStringLiteral("停用不列"), true);
    lbl電話 = 加入條件提示(廠商查詢::電話傳真, QStringLiteral("lbl電話"),
                           QStringLiteral("(電話1、電話2、行動電話、傳真號碼查詢)"));
}

// The tick box is added beside the declared conditions, so its own condition has to be joined to w
// here; unticked, nothing is added.
void frm廠商管理系統::查詢額外條件(查詢條件& w) {
    if (chk停用不列->isChecked()) 廠商查詢::加入停用條件(w);
}

// ---- The print page ---------------------------------------------------------------------

void frm廠商管理系統::建立列印頁() {
    // g列印參數5 vendor, 6 postcode or address.
    列印宣告 宣告 = 篩選列印宣告(2);
    // The callbacks capture this and read 名冊_ when they run; at this point it is still null and
    // gets its value only from 宣告名冊列印 below.
    宣告.交付 = [this](列印交付&) { 交接區().g單據種類 = 名冊_->名稱選擇(); };
    // 參數 counts from 0, so 參數[4] and 參數[5] are g列印參數5 and g列印參數6. 設定名冊來源 in the roster builds its
    // selection from the same three values, so a change to one needs the same change in the other.
    宣告.資料 = [](const 列印交付& x) {
        return 廠商查詢::名冊語法(x.參數[4], x.參數[5], x.選項 == 1);
    };
    宣告.輸出 = [this](const 列印交付& x) {
        if (x.方式 == QStringLiteral("轉Excel"))
            顯示註冊表單(QStringLiteral("frm廠商轉Excel"), QStringLiteral("廠商轉Excel"), this);
        else
            廠商名冊::輸出(名冊_->報表選擇(), 名冊_->名稱選擇(),
                           x.方式 == QStringLiteral("預覽列印"), this);
    };

    名冊列印設定 頁;
    頁.篩選標籤 = {QStringLiteral("廠　　商:"), QStringLiteral("通訊地址:")};
    頁.篩選長度 = {20, 100};
    頁.挑選按鈕 = QStringLiteral("scmd廠商");
    頁.挑選提示 = QStringLiteral("廠商視窗");
    頁.名稱框 = QStringLiteral("pic廠商");
    頁.名稱選項名 = QStringLiteral("sopt廠商");
    頁.名稱值 = {QStringLiteral("廠商全銜"), QStringLiteral("廠商簡稱"), QStringLiteral("全部")};
    頁.挑選清單 = [this](const QString& 文字) { return 開啟廠商輔助視窗(文字, this); };
    名冊_ = 宣告名冊列印(宣告, 頁);
    sopt選擇報表 = 名冊_->sopt選擇報表;
    pic廠商 = 名冊_->名稱框;
    sopt廠商 = 名冊_->名稱選項;
    chk停用不印 = 名冊_->chk停用不印;
    scmd廠商 = 名冊_->挑選;
}

// ---- Record steps ------------------------------------------------------------------------

void frm廠商管理系統::首次載入() {
    // Enter in the short name fills the full name, in the address the first
    // delivery address; the focus still moves on.
    空白時帶入(txt廠商簡稱, txt廠商全銜,
               [this] { return txt廠商簡稱->text() + QStringLiteral("有限公司"); });
    // Postcode 104 and address 中山路1號 give "104 中山路1號"; the trim removes the blank left over when
    // there is no postcode.
    空白時帶入(txt通訊地址, txt送貨地址1, [this] {
        return (txt郵遞區號->text() + QLatin1Char(' ') + txt通訊地址->text()).trimmed();
    });
    主檔表單::首次載入();
}

// The enquiry marker is not among those of 宣告標記, so it has to be hidden by hand, or it would stay
// from the vendor shown before. The last purchase date is made read-only after the base has
// prepared the card.
void frm廠商管理系統::新增記錄() {
    lne詢價記錄->hide();
    主檔表單::新增記錄();
    唯讀欄位(txt最後交易);
}

// Adds two values to the stored columns: 最後交易 for its card field and 有詢價記錄, which has no field and
// is used by 記錄已顯示. An unknown key gives nullopt.
std::optional<記錄> frm廠商管理系統::讀取記錄(const QString& 鍵) {
    const auto r = 廠商資料::讀取(連線字串(), 鍵);
    if (!r) return std::nullopt;
    記錄 資料 = r->資料;
    資料.insert(QStringLiteral("最後交易"), r->最後交易);
    資料.insert(QStringLiteral("有詢價記錄"), r->有詢價記錄);
    return 資料;
}

void frm廠商管理系統::記錄已顯示(const 記錄& r) {
    唯讀欄位(txt最後交易);
    // A record without 有詢價記錄 yields an empty QVariant, which reads as false and hides the marker.
    lne詢價記錄->setVisible(r.value(QStringLiteral("有詢價記錄")).toBool());
    // The combo box takes the stored payment terms as its text.
    cbo付款方式->setEditText(r.value(QStringLiteral("付款方式")).toString());
    更新標記();
    txt廠商簡稱->setFocus();
    全選文字(txt廠商簡稱);
}

// The key handed in replaces whatever the code box holds, so the record is composed under 鍵; 整理寫入值
// comes last and works with the final code in place.
記錄 frm廠商管理系統::組成記錄(const QString& 鍵) {
    記錄 r = 卡().讀入();
    r.insert(QStringLiteral("廠商代號"), 鍵);
    return 廠商資料::整理寫入值(r);
}

void frm廠商管理系統::儲存前整理() {
    // The date padded before the required fields are checked.
    txt建檔日期->setText(補零民國日期(txt建檔日期->text()));
}

// Only the date is checked here; the required fields are declared on the card and duplicates go
// through 重複檢查.
bool frm廠商管理系統::儲存前檢查() {
    if (!檢查日期欄位(QStringLiteral("txt建檔日期"), QStringLiteral("「建檔日期」日期輸入錯誤!")))
        return false;
    return true;
}

