#pragma once
// The single-select members of the pick-list frame. Each is only its
// declaration: caption, width, list, column widths (0 = hidden, still
// returned), heading colours and placement. The callers read gPickRow by
// position, so each list's column order is a contract:
//   frm廠商輔助視窗         12 columns  active vendors
//   frm客戶輔助視窗         22          active customers (g限本人客戶: own only)
//   frm客戶輔助視窗_帳款     3          customers with open receivables
//   frm廠商輔助視窗_帳款     4          vendors with open payables
//   frm業務輔助視窗          2          staff (g限司機: drivers; g限本人客戶: own)
//   frm銀行輔助視窗          4          banks
//   frm分類輔助視窗          2          account classes
//   frm片語輔助視窗          3          phrases of the category gPickKey
//   frm客戶明細輔助視窗      5          contact lines of the customer gPickKey
//   frm銀行輔助視窗_客戶     2          bank accounts of the customer gPickKey

#include "picklists/forms/挑選視窗.h"

#define TF_挑選清單成員(名稱)                     \
    class 名稱 : public 挑選視窗 {                \
      public:                                     \
        explicit 名稱(QWidget* 父視窗 = nullptr); \
    };

TF_挑選清單成員(frm廠商輔助視窗)
TF_挑選清單成員(frm客戶輔助視窗)
TF_挑選清單成員(frm客戶輔助視窗_帳款)
TF_挑選清單成員(frm廠商輔助視窗_帳款)
TF_挑選清單成員(frm業務輔助視窗)
TF_挑選清單成員(frm銀行輔助視窗)
TF_挑選清單成員(frm分類輔助視窗)
TF_挑選清單成員(frm片語輔助視窗)
TF_挑選清單成員(frm客戶明細輔助視窗)
TF_挑選清單成員(frm銀行輔助視窗_客戶)

#undef TF_挑選清單成員
