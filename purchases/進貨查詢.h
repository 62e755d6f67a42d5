#pragma once
// The look-ups of the purchase slip form, without widgets: a vendor by code
// or short name with what the slip takes from it, a product by code or name,
// and a staff member by code or name.

#include <QString>
#include <QStringList>

class 資料庫連線;

struct 進貨廠商 {
    QString 廠商代號, 廠商簡稱, 聯絡電話, 傳真號碼, 稅率別, 結帳日, 聯絡人, 廠商產品, 特別注意;
    double 發票稅率 = 0;
};

struct 進貨產品 {
    QString 產品代號, 產品名稱, 單位, 產品說明;
    double 成本價格 = 0, 庫存數量 = 0;
};

namespace 進貨查詢 {

// The vendor a clerk's text (trimmed) names: the one whose code equals it,
// else the first (by code) whose short name does; deactivated ones only
// with 含停用.
bool 廠商(資料庫連線& cn, const QString& 代號或簡稱, bool 含停用, 進貨廠商* 結果);
// The vendor of a stored code (trimmed), by its code alone, deactivated ones
// too: what a stored slip names, never another vendor whose short name
// happens to be that code.
bool 廠商依代號(資料庫連線& cn, const QString& 代號, 進貨廠商* 結果);
// The product whose code equals the text (trimmed), else the first (by
// code) whose name does.
bool 產品(資料庫連線& cn, const QString& 代號或名稱, bool 含停用, 進貨產品* 結果);
// A staff member whose code or name equals the text: true with the code and
// the name.
bool 人員(資料庫連線& cn, const QString& 代號或名稱, QString* 代號, QString* 名稱);
}  // namespace 進貨查詢
