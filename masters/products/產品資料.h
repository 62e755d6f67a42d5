#pragma once
// The product table 產品資料 and its record procedures: one product with the
// documents that hold it and its price-list and price-log markers, the values
// a save writes, the save (insert, change with the rename and name cascade,
// copy) and the delete with its in-use checks, each in one transaction. The
// query page's list, the quick search and the print selections. No widgets.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/記錄定義.h"

class 查詢條件;
struct 查詢定義;

namespace 產品資料 {

// The 19 columns of 產品資料 in table (and screen) order.
const QStringList& 欄位();

// The table as the kit reads and deletes it: the keys in code order, the
// delete refused while 銷貨明細, 進貨明細, 入庫明細, 出庫明細 or another
// product's bill of materials hold the code (in this order), and taking the
// product's own BOM lines, list prices, price and cost logs, assembly log,
// customer prices, customer and vendor product rows and vendor enquiries with
// it. 報價明細 is neither checked nor touched.
const 資料表定義& 資料表();

// A stored number as the screen shows it: plain number text, 0 when empty.
QString 數字顯示(const QString& 文字);

struct 顯示內容 {
    記錄 資料;            // every column but IMAGE, trimmed (產品說明 as stored)
    QByteArray 圖片;      // IMAGE; null when the product has no picture
    QString 持有清單;     // "『銷貨作業系統』、『進貨作業系統』、" ...
    bool 有牌價 = false;  // rows in 產品牌價
    bool 有調價記錄 = false;
};
// The product of a code (trimmed); none when it is not stored.
std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號);
// The words of the slip-line tables that hold the code, in table order.
QString 持有清單(const QString& 連線字串, const QString& 代號);

enum class 儲存種類 { 新增, 修改, 複製 };

struct 儲存要求 {
    儲存種類 種類 = 儲存種類::新增;
    // The screen's values (column -> text), as read from the card.
    記錄 畫面;
    // The code the product is stored under (修改: the shown product's code).
    QString 原代號;
    // 修改: the user released the code box (the code may change).
    bool 代號已釋放 = false;
    // 修改: the name shown with the product, and whether documents hold it.
    QString 顯示名稱;
    bool 使用中 = false;
    // The real cost while the screen shows "********" (costs hidden).
    std::optional<QString> 隱藏成本;
    // 複製: the new code and date from the copy dialog.
    QString 新代號;
    QString 新日期;
    // The picture's exact bytes; null stores no picture.
    QByteArray 圖片;
    // 修改: the product as it was shown (讀取). The change is taken only while
    // the stored product still holds it in every column the form owns (and
    // the picture); the cost and the BOM flag, which purchases, the cost
    // roll-forward and the BOM editor write, are written only when the screen
    // changed them, and then only over the value shown. Nothing shown:
    // refused as changed.
    std::optional<顯示內容> 顯示;
};

// The values the save writes, from the screen: single-line texts trimmed,
// 產品說明 as typed, the numbers as the number at the start of their text in
// its shortest form, the cost kept when it is hidden.
記錄 整理寫入值(const 儲存要求& 要求);

// Stores the product and returns the code it is stored under. 新增 and 複製
// insert (庫存數量 "0"; a copy without deactivation date, with BOM "N" and no
// satellite rows); 修改 runs the cascade and rewrites the row of the original
// code as 儲存要求.顯示 says (a row deleted meanwhile fails with
// 記錄程序::原列不存在訊息, one changed since it was shown with
// 記錄程序::已被異動訊息). A code another product has throws 重複鍵; every
// table is then left as it was.
//
// The cascade finds the rows by the stored code, exact or padded with
// trailing blanks: with the code released, the new code goes into the BOM lines
// (as component and as parent), the satellite tables, the customer and vendor
// tables and all five slip-line tables; with the name changed (against the
// name shown) or the code released, the BOM lines naming the product as a
// component get its name; with the name changed of a product that documents
// held when shown, the slip lines get the name.
QString 儲存(const QString& 連線字串, const 儲存要求& 要求);

// Deletes the product as it was shown (顯示: 讀取's), in one transaction:
// refused with 記錄程序::刪除時原列不存在訊息 when it is gone and with
// 記錄程序::已被異動訊息 when a column the form owns changed since; then the
// table's in-use checks and dependent deletes (資料表), which find the rows
// naming the product by its code exact or padded.
記錄程序::刪除結果 刪除(const QString& 連線字串, const QString& 代號,
                         const std::optional<顯示內容>& 顯示);

// The query page: kinds 0 code, 1 name, 2 storage place, each "contains"; the
// eight columns (cost empty when hidden, the hidden key last), by code.
const 查詢定義& 查詢(bool 成本隱藏);
enum 查詢種類 { 產品代號 = 0, 產品名稱 = 1, 儲位 = 2 };
struct 查詢篩選 {
    bool 庫存大於零 = false;
    bool 庫存小於零 = false;
    bool 低於安全量 = false;
    bool 停用不列 = true;
};
void 加入篩選(const 查詢篩選& 篩選, 查詢條件& w);

// The quick search: the code of the product whose code and/or name equal the
// texts (trimmed; an empty text is not compared); empty when none.
QString 速查(const QString& 連線字串, const QString& 代號, const QString& 名稱);

// The criteria of the print page and the export.
struct 列印條件 {
    QString 起始代號;
    QString 結束代號;  // as typed; padded with "z" to 15 by 結束代號補足
    QString 名稱;
    bool 庫存大於零 = false;    // "零以下(含零)不印"
    bool 低於安全存量 = false;  // "印低於安全存量"
    bool 停用不印 = false;
};
// The typed last code followed by "z" up to 15 characters.
QString 結束代號補足(const QString& 代號);
// The product selection (every column of 產品資料) and the BOM selection.
語法 產品選擇(const 列印條件& 條件);
語法 BOM選擇(const 列印條件& 條件);

}  // namespace 產品資料

class 資料集;
class 資料庫連線;
namespace 產品資料 {

// The list of the multi-select price picker: the nine columns of the product
// pick-list (active products whose code or name contains the key, by code)
// without the codes already chosen (compared trimmed; element 0 of the
// hand-over is unused and may be anything); when the key finds nothing, every
// active product not chosen. The chosen codes are left out here rather than in
// the statement, so that any number of them stays within the engine's limits.
資料集 牌價挑選清單(資料庫連線& cn, const QString& 鍵, const QStringList& 已選代號);

// The list of the one-product pick-list (invoice lines, BOM components):
// 產品代號, 產品名稱, 建議售價, 庫存數量, 成本價格 of the active products whose
// code or name contains the key, by code; when that finds none, every
// product, deactivated ones included.
資料集 單選挑選清單(資料庫連線& cn, const QString& 鍵);

}  // namespace 產品資料
