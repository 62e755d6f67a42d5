#pragma once
// The history work table 歷史資料_暫存: one row per product with that
// product's latest line, kept per session. Every filler (the history picker,
// the customer transaction history, the vendor and purchase histories) goes
// through 填入歷史資料暫存, which deletes and writes only the rows of its own
// session key, so two workstations filling at once never see, clear or mix
// each other's lines. The session key is the login key of the session (the
// computer and the account, core's 登入識別()).
//
//   auto 來源 = 歷史資料暫存::銷貨最末筆來源(客戶代號);
//   歷史資料暫存::填入歷史資料暫存(cn, 工作階段, 來源, 進度);
//   資料集 rs = 歷史資料暫存::讀取(cn, 工作階段, QStringLiteral("銷貨日期"));

#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/database/資料庫.h"

namespace 歷史資料暫存 {

// Where a fill reads: the products (one column, the product code, each once)
// and, per product, its lines latest first with the columns 單號, 異動日期,
// 產品名稱, 數量, 單位, 單價, 小計, 成本價格 in this order. The product code is
// bound after 明細參數, as the last value of 明細SQL.
struct 最末筆來源 {
    QString 產品SQL;
    QVariantList 產品參數;
    QString 明細SQL;
    QVariantList 明細參數;
};

// The customer's sold products (歷史資料查詢_A) and their latest sales lines
// (歷史資料查詢_B: latest date, then highest slip number). 篩選, when not
// empty, keeps the products whose code or name contains it.
最末筆來源 銷貨最末筆來源(const QString& 客戶代號, const QString& 篩選 = {});
// The customer's quoted products (歷史資料查詢1) and their latest quotation
// lines (歷史資料查詢2).
最末筆來源 報價最末筆來源(const QString& 客戶代號);

// The vendor's purchased products (廠商歷史資料A) and their latest purchase
// lines (廠商歷史資料B: latest date, then highest slip number); 篩選 as above.
最末筆來源 進貨最末筆來源(const QString& 廠商代號, const QString& 篩選 = {});

// Called after each product with the number done and the total.
using 進度回報 = std::function<void(int 已完成, int 總數)>;

// Finds the latest line of each product first, then, in one short
// transaction, deletes this session's rows and writes one row per product
// (a product without a line keeps empty columns). Values are trimmed, a
// missing one written as the empty text. Returns the number of products.
// Throws 資料庫錯誤; the session's old rows then stay as they were.
int 填入歷史資料暫存(資料庫連線& cn, const QString& 工作階段, const 最末筆來源& 來源,
                     const 進度回報& 進度 = {});

// Deletes this session's rows.
void 清除(資料庫連線& cn, const QString& 工作階段);

// This session's rows as the history list shows them: 選 (empty), the date
// under 日期欄名, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格; the
// newest date first (rows without a date last), then by product code.
資料集 讀取(資料庫連線& cn, const QString& 工作階段, const QString& 日期欄名);

// The status text while filling: the message, five blanks and the share done
// in whole percent; empty for 200 products or fewer, where no share is shown.
QString 進度文字(const QString& 訊息, int 已完成, int 總數);

}  // namespace 歷史資料暫存
