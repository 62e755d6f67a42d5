#pragma once
// The list queries of the pick-list windows. Each returns the rows with the
// column names the window shows as headings, in the column order that the
// callers read back by position. Keys are bound as values: an apostrophe is an
// ordinary character, and "%" and "_" typed into a key match themselves.
// A database error comes out as 資料庫錯誤.

#include <QString>
#include <memory>

#include "platform/database/資料庫.h"

class 分批查詢;

namespace 挑選清單 {

// LIKE patterns (with ESCAPE '\') for a text that begins with, or contains, the key.
QString 開頭樣式(const QString& 鍵);
QString 包含樣式(const QString& 鍵);

// A list read with a key condition and, when that finds nothing, without it.
struct 清單查詢 {
    QString 選取;      // "SELECT ... FROM ..."
    QString 固定條件;  // always applied; may be empty
    QVariantList 固定參數;
    QString 鍵條件;  // applied in the first read; may be empty
    QVariantList 鍵參數;
    QString 排序;      // "ORDER BY ..."
    bool 備用 = true;  // read again without 鍵條件 when the first read is empty
    QString 備用選取;  // the second read's "SELECT ... FROM ...", when not 選取
};
// 是備用 (when given) tells whether the rows came from the second read.
資料集 執行(資料庫連線& cn, const 清單查詢& q, bool* 是備用 = nullptr);
// The same list read in batches as a grid shows it (the same rows in the same
// order): the reader with the key, whose first batch of 首批 rows is read
// here; when that batch is empty, the reader without the key instead (not
// read yet). Throws 資料庫錯誤.
std::shared_ptr<分批查詢> 分批執行(const QString& 連線字串, const 清單查詢& q, int 首批,
                                   bool* 是備用 = nullptr);

// Each list below is also given as its 清單查詢 (the functions named ...查詢
// with the same arguments but the connection), for reading it in batches.

// ---- Single-select lists ----------------------------------------------------------
// Active vendors by code or short-name prefix, else all active vendors (12 columns).
資料集 廠商清單(資料庫連線& cn, const QString& 鍵);
清單查詢 廠商清單查詢(const QString& 鍵);
// Active customers by prefix, else all; with 限本人客戶 only those whose
// 業務員代號 equals 業務員代號, in both reads (22 columns).
資料集 客戶清單(資料庫連線& cn, const QString& 鍵, bool 限本人客戶, const QString& 業務員代號);
清單查詢 客戶清單查詢(const QString& 鍵, bool 限本人客戶, const QString& 業務員代號);
// Customers (3 columns) and vendors (4) with an open amount other than 0,
// deactivated ones included, each once.
資料集 客戶帳款清單(資料庫連線& cn, const QString& 鍵);
資料集 廠商帳款清單(資料庫連線& cn, const QString& 鍵);
清單查詢 客戶帳款清單查詢(const QString& 鍵);
清單查詢 廠商帳款清單查詢(const QString& 鍵);
// Staff still employed (2 columns): drivers only with 限司機 (which wins),
// the user's own record only with 限本人 (key unused, no fallback), else by
// prefix. The second heading is "員工姓名" for a fallback list, else "業務姓名".
資料集 業務清單(資料庫連線& cn, const QString& 鍵, bool 限司機, bool 限本人,
                const QString& 業務員代號);
清單查詢 業務清單查詢(const QString& 鍵, bool 限司機, bool 限本人, const QString& 業務員代號);
// Banks by code prefix or a name containing the key, else all (4 columns).
資料集 銀行清單(資料庫連線& cn, const QString& 鍵);
清單查詢 銀行清單查詢(const QString& 鍵);
// Account classes by the trimmed key as code prefix, else all (2 columns).
資料集 分類清單(資料庫連線& cn, const QString& 鍵);
清單查詢 分類清單查詢(const QString& 鍵);
// Phrases whose category begins with the key; no fallback (3 columns).
資料集 片語清單(資料庫連線& cn, const QString& 鍵);
清單查詢 片語清單查詢(const QString& 鍵);
// The contact lines (5 columns, by 序) and bank accounts (2 columns, by bank
// and account) of exactly this customer code; no fallback.
資料集 客戶明細清單(資料庫連線& cn, const QString& 客戶代號);
資料集 客戶銀行清單(資料庫連線& cn, const QString& 客戶代號);
清單查詢 客戶明細清單查詢(const QString& 客戶代號);
清單查詢 客戶銀行清單查詢(const QString& 客戶代號);

// ---- The multi-select product list ------------------------------------------------
enum class 產品範圍 { 全部, 廠商, 客戶 };
enum class 產品搜尋 { 包含, 代號開頭 };
// 產品視窗範圍 "-8" offers the vendor's products, "-9" the customer's, else none.
產品範圍 產品範圍自文字(const QString& 產品視窗範圍);
// The nine columns 選 (empty), 產品代號, 產品名稱, 成本, 售價, 庫存, 安全量,
// 單位, BOM ("V" for a product with a bill of materials); active products only.
資料集 產品清單(資料庫連線& cn, const QString& 鍵, 產品搜尋 搜尋, 產品範圍 範圍,
                const QString& 客戶廠商代號);
清單查詢 產品清單查詢(const QString& 鍵, 產品搜尋 搜尋, 產品範圍 範圍,
                      const QString& 客戶廠商代號);
// Whether the user's rights hide the cost column: position 8 of the product
// rights or position 12 of the sales rights is "1".
bool 隱藏成本(const QString& 產品管理細部, const QString& 銷貨作業細部);

// ---- The lists with a filter box ---------------------------------------------------
enum class 收件來源 { 客戶, 廠商, 員工 };
// 13 columns: code prefix or short name containing the key; deactivated listed.
資料集 客戶篩選清單(資料庫連線& cn, const QString& 鍵);
清單查詢 客戶篩選清單查詢(const QString& 鍵);
// 10 columns: code or short-name prefix; deactivated listed.
資料集 廠商篩選清單(資料庫連線& cn, const QString& 鍵);
清單查詢 廠商篩選清單查詢(const QString& 鍵);
// 4 columns (code, name, mobile, e-mail) of the people with a mobile number.
資料集 收件人篩選清單(資料庫連線& cn, const QString& 鍵, 收件來源 來源);
清單查詢 收件人篩選清單查詢(const QString& 鍵, 收件來源 來源);

// ---- The price history --------------------------------------------------------------
// The customer's earlier lines of the product (code and name equal), of slips
// whose customer exists, newest first.
資料集 單價歷史清單(資料庫連線& cn, const QString& 客戶代號, const QString& 產品代號,
                    const QString& 產品名稱);
清單查詢 單價歷史清單查詢(const QString& 客戶代號, const QString& 產品代號,
                          const QString& 產品名稱);

// ---- The history picker's all-lines lists ---------------------------------------------
// The nine columns 選 (empty), 銷貨日期 / 報價日期, 產品代號, 產品名稱, 數量,
// 單位, 單價, 小計, 成本價格 (the product's, empty when it is gone), newest
// first, then by line number. Sales lines show the receivable quantity and
// amount (negative on a return slip).
資料集 銷貨歷史清單(資料庫連線& cn, const QString& 客戶代號);
資料集 報價歷史清單(資料庫連線& cn, const QString& 客戶代號);
清單查詢 銷貨歷史清單查詢(const QString& 客戶代號);
清單查詢 報價歷史清單查詢(const QString& 客戶代號);

}  // namespace 挑選清單
