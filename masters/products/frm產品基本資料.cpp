/*
 * Carries one product through new, show, save and delete on top of the base form's own steps.
 * Showing a product keeps the whole read result in 顯示_; the holder list, the shown name, the
 * picture and the masked cost are taken from that load, and a later save hands them back beside
 * the card's text. The product code and name in 交接區() follow the shown record: they are emptied
 * before a load or a new record and set again once the load has succeeded. A save ends by opening
 * the stored code again, which refills all of this from the database.
 */
#include "masters/products/frm產品基本資料.h"

#include <QPlainTextEdit>

#include "core/使用者權限.h"
#include "core/圖片尺寸.h"
#include "core/圖片框.h"
#include "core/工作檔.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/products/frm產品明細資料.h"
#include "masters/products/產品權限.h"
#include "masters/products/產品視窗.h"
#include "masters/products/產品資料.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/註冊表單開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/查詢面板.h"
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

註冊功能表單類別(frm產品基本資料);
註冊記錄表單類別(frm產品基本資料);

namespace {

const QString 遮蔽 = QStringLiteral("********");

}  // namespace

const QString frm產品基本資料::必填 = QStringLiteral("「產品代號」、「產品名稱」欄位不可為空白!");

bool frm產品基本資料::成本隱藏() { return 受限制(g(), g().g產品管理細部, 8); }

frm產品基本資料::frm產品基本資料(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm產品基本資料"), QStringLiteral("產品基本資料"),
                 QStringLiteral("產品"));
    // Every move reads the codes again; a product deleted elsewhere moves to
    // its neighbour in code order.
    移動重讀 = true;
    資料表 = 產品資料::資料表();
    鍵欄位 = QStringLiteral("txt產品代號");
    顯示焦點欄位 = QStringLiteral("txt建檔日期");
    開啟指定代號 = true;

    // The card and the toolbars come first: the markers declared below take the pointers these two
    // steps bind, such as txtBOM and lne停用, and the query page later fills cbo單位.
    建立卡片();
    建立附屬工具列();
    // A bill of materials saved from here or from a sales slip reaches the card.
    frm產品明細資料::設定儲存通知(
        this, [this](const QString& 代號, const QString& 旗標) { BOM已儲存(代號, 旗標); });
    // The markers follow the deactivation, the bill of materials, the storage
    // place and the description.
    宣告標記(
        {{{lbl停用, lne停用}, 有內容(txt停用日期), {txt停用日期}},
         {{lbl說明, lneBOM},
          [this] { return txtBOM->text().trimmed() == QStringLiteral("Y"); },
          {txtBOM}},
         {{lne儲位}, 有內容(txt儲位), {txt儲位}},
         {{lne產品說明}, [this] { return !txt產品說明->toPlainText().isEmpty(); }, {txt產品說明}}});
    建立圖片();
    建立速查();
    建立查詢頁();
    建立列印頁();
    resize(900, 660);
    畫面置中(this);
    清除畫面();
}

frm產品基本資料::~frm產品基本資料() = default;

// ---- Record steps ------------------------------------------------------------------------

void frm產品基本資料::新增記錄() {
    重設查詢條件 = true;
    持有清單_.clear();
    顯示名稱_.clear();
    交接區().g產品代號.clear();
    交接區().g產品名稱.clear();
    lne牌價->hide();
    lne調價記錄->hide();
    主檔表單::新增記錄();
    清除圖片();
    cbo單位->setEditText({});
    txtBOM->setText(QStringLiteral("N"));
    if (成本隱藏()) {
        隱藏成本_ = QStringLiteral("0");
        txt成本價格->setText(遮蔽);
        唯讀欄位(txt成本價格);
    }
    更新標記();
}

void frm產品基本資料::修改記錄() {
    重設查詢條件 = true;
    主檔表單::修改記錄();
}

// The base class gets the field values only; the holders, the picture and the marker flags stay in
// 顯示_ for 顯示記錄, which takes an empty 顯示_ as a failed load.
std::optional<記錄> frm產品基本資料::讀取記錄(const QString& 鍵) {
    顯示_ = 產品資料::讀取(連線字串(), 鍵);
    if (!顯示_) return std::nullopt;
    return 顯示_->資料;
}

int frm產品基本資料::顯示記錄(const QString& 鍵) {
    持有清單_.clear();
    顯示名稱_.clear();
    交接區().g產品代號.clear();
    交接區().g產品名稱.clear();
    lne牌價->hide();
    lne調價記錄->hide();
    // Emptied before the base class loads, so that the product shown before cannot pass the check
    // below when nothing is read.
    顯示_.reset();
    const int 狀態 = 主檔表單::顯示記錄(鍵);
    if (狀態 != 0 || !顯示_) return 9;
    const auto* r = &*顯示_;
    cbo單位->setEditText(r->資料.value(QStringLiteral("單位")).toString());
    唯讀欄位(txt產品代號);
    唯讀欄位(txt庫存數量);
    持有清單_ = r->持有清單;
    // Both branches are needed, because the box still has the state the previous product left it
    // in.
    持有清單_.isEmpty() ? 可編輯欄位(txt產品名稱) : 唯讀欄位(txt產品名稱);
    if (成本隱藏()) {
        // The real cost is taken from the box before the mask overwrites it; 儲存資料 sends it as
        // 隱藏成本, since the card then reads only asterisks.
        隱藏成本_ = txt成本價格->text();
        txt成本價格->setText(遮蔽);
        唯讀欄位(txt成本價格);
    } else {
        可編輯欄位(txt成本價格);
    }
    圖片_ = r->圖片;
    顯示圖片();
    lne牌價->setVisible(r->有牌價);
    lne調價記錄->setVisible(r->有調價記錄);
    顯示名稱_ = txt產品名稱->text().trimmed();
    交接區().g產品代號 = 目前鍵();
    交接區().g產品名稱 = 顯示名稱_;
    更新標記();
    txt建檔日期->setFocus();
    全選文字(txt建檔日期);
    return 0;
}

void frm產品基本資料::儲存記錄() { 儲存資料(false); }

void frm產品基本資料::儲存資料(bool 複製) {
    if (產品僅可查詢(this)) return;
    txt建檔日期->setText(補零民國日期(txt建檔日期->text()));
    if (!卡().檢查必填(this, QStringLiteral("錯誤"))) return;
    if (!檢查日期欄位(QStringLiteral("txt建檔日期"), QStringLiteral("「建檔日期」日期輸入錯誤!")))
        return;
    const bool 新增 = 目前模式() == 模式::新增;
    if (!複製 && !新增 && !記錄訊息::確定更新(this)) return;
    產品資料::儲存要求 要求;
    要求.種類 = 複製 ? 產品資料::儲存種類::複製
                     : (新增 ? 產品資料::儲存種類::新增 : 產品資料::儲存種類::修改);
    要求.畫面 = 卡().讀入();
    要求.畫面[QStringLiteral("單位")] = cbo單位->currentText();
    要求.原代號 = 目前鍵();
    // 顯示記錄 locks the code box at each load, so an unlocked box outside a new record means the user
    // agreed to change the code.
    要求.代號已釋放 = !新增 && !已鎖定(txt產品代號);
    要求.顯示名稱 = 顯示名稱_;
    要求.使用中 = !持有清單_.isEmpty();
    if (成本隱藏()) 要求.隱藏成本 = 隱藏成本_;
    要求.新代號 = 交接區().g傳回單號;
    要求.新日期 = 交接區().g傳回日期;
    要求.圖片 = 圖片_;
    if (!新增 && !複製) 要求.顯示 = 顯示_;
    QString 代號;
    if (!試行(
            新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤"),
            [&] { 代號 = 產品資料::儲存(連線字串(), 要求); }, 重複訊息))
        return;
    if (複製)
        提示訊息(QStringLiteral("資料複製完畢!"), QStringLiteral("資料更新"), this);
    else
        新增 ? 記錄訊息::儲存完畢(this) : 記錄訊息::更新完畢(this);
    載入游標();
    // The code comes from the save and not from 目前鍵(), which after a copy or a changed code still
    // names the product shown before.
    標準開啟(代號);
}

void frm產品基本資料::刪除記錄() {
    if (產品僅可查詢(this)) return;
    主檔表單::刪除記錄();
}

記錄程序::刪除結果 frm產品基本資料::刪除資料(const QString& 鍵) {
    return 產品資料::刪除(連線字串(), 鍵, 顯示_);
}
