#pragma once
// Stock of products and of their bill-of-materials components, moved by the
// slip saves and moved back by their undo, on the caller's connection inside
// its transaction. A line records what it moved in its flag: "1" (or empty,
// as older rows have it) the product itself, "2" its components.
//
// Stock quantities are stored as text: rounded to two decimals and written
// without trailing zeros (12.5, 7, -2.25).

#include <QString>
#include <QVariant>
#include <QVector>

class 資料庫連線;

namespace 庫存過帳 {

// The stored text of a stock quantity.
QString 庫存文字(double 數量);

// Adds 變動 to the product's stock; false (nothing moved) when there is no
// such product.
bool 調整產品(資料庫連線& cn, const QString& 產品代號, double 變動);
// What one component's stock was moved by, at 使用量 a kit.
struct 元件異動 {
    QString 代號;
    double 變動;
    double 使用量 = 0;
};
// Adds 使用量 × 變動 to the stock of every component of the product in its
// list as it stands; missing components are passed over. Returns what moved,
// in the list's order.
QVector<元件異動> 調整元件(資料庫連線& cn, const QString& 產品代號, double 變動);

// Whether the components can be posted for a line of 數量: the product has
// component rows and each of them names an existing product whose stock
// covers 使用量 × 數量. The save's test for a "2" line (決定扣庫存).
bool 元件足夠(資料庫連線& cn, const QString& 產品代號, double 數量);

// Whether no component is short for a line of 數量, the sales grid's stock
// warning: a component is short when 使用量 × 數量 is more than its stock
// (a component with no product row has stock 0). A product without
// component rows has none short.
bool 元件不缺(資料庫連線& cn, const QString& 產品代號, double 數量);

// The flag of a line being posted: "1" unless 元件扣庫存 (setting 設定11 on),
// the line goes out of stock (出貨), the product exists but does not cover it and the
// components do, then "2". The stock seen includes what earlier lines moved.
QString 決定扣庫存(資料庫連線& cn, const QString& 產品代號, double 數量, bool 出貨,
                   bool 元件扣庫存);

// Moves the stock of one line by its flag: 變動 is the signed quantity (a
// sale posts −數量, its undo +數量). "2" moves the components, "1" or empty
// the product.
void 移動(資料庫連線& cn, const QString& 產品代號, const QString& 旗標, double 變動);

// A sales line: what its save moved is kept under the slip's number and the
// line's 序 (銷貨明細's key) in 銷貨明細元件, so that its undo takes back
// exactly that, whatever the product's list says by then. Each kept row
// names the line's product and the component, and holds the movement and
// the 使用量 it was posted at.
struct 銷貨行 {
    QString 單號;
    QVariant 序;
    QString 產品代號;
    QString 旗標;  // BOM扣庫存
};

// Posts a sales line being saved, as 移動 does; a "2" line's component
// movements are kept with it.
void 過帳銷貨行(資料庫連線& cn, const 銷貨行& 行, double 變動);
// Takes back what a stored sales line moved: a "2" line's kept movements,
// each component by what it was moved (a component gone is passed over);
// one saved before they were kept (nothing kept) through the product's list
// as it stands, 變動 being the quantity it returns (+數量 for a sale's line);
// any other line its product by 變動. The kept rows go with it.
void 還原銷貨行(資料庫連線& cn, const 銷貨行& 行, double 變動);
// Removes the kept movements of every line of the slip 單號.
void 刪除元件異動(資料庫連線& cn, const QString& 單號);
// Removes the kept movements whose line is gone (a history deletion takes
// the lines with their slips). Returns the rows removed. One pass over the
// kept movements, each line sought by its key (無明細元件異動刪除語句).
int 刪除無明細元件異動(資料庫連線& cn);
QString 無明細元件異動刪除語句();

// Stock adjustment slips a sales (purchase) slip made: the stock-out slips
// (出庫作業 / 出庫明細) whose 銷貨單號, or the stock-in slips (入庫作業 /
// 入庫明細) whose 進貨單號, is 單號. Each of their lines moved its product by
// its 數量 when it was saved (out, in); deleting them takes that back, so
// the stock keeps matching the lines stored.
enum class 調整單 { 出庫, 入庫 };
// Takes every line of those slips back (a stock-out line's quantity returns
// to stock, a stock-in line's leaves it; unknown products are passed over)
// and deletes the slips with their lines. Returns the slips deleted.
int 刪除連結調整單(資料庫連線& cn, 調整單 種類, const QString& 單號);

}  // namespace 庫存過帳
