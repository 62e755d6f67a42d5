// The narrow layout of the purchase slip form: the same controls, placed for
// a screen narrower than 1024 pixels. The header's four columns of fields
// become three beside the side buttons.

#include "purchases/frm進貨作業系統1.h"

void frm進貨作業系統1::窄版面() {
    // Grid cells: a field's box in column 2k+1 (its caption left of it).
    移動表頭項({
        {"txt進貨單號", 0, 1},
        {"txt異動日期", 0, 3},
        {"txt帳款確認", 0, 5},
        {"txt廠商代號", 1, 1},
        {"scmd廠商代號", 1, 2, 1, 2},
        {"cbo稅率別", 1, 5},
        {"txt聯絡電話", 2, 1},
        {"txt傳真號碼", 2, 3},
        {"txt廠商產品", 2, 5},
        {"txt申購人員代號", 3, 1},
        {"scmd申購人員", 3, 2, 1, 2},
        {"txt報價單號", 3, 5},
        {"txt採購人員代號", 4, 1},
        {"scmd採購人員", 4, 2, 1, 2},
        {"txt傳票單號", 4, 5},
        {"txt發票號碼", 5, 1},
        {"pic付款紀錄", 5, 2, 1, 2},
        {"picMEMO", 5, 4, 1, 2},
        {"txt備註", 6, 1, 1, 5},
        {"txt合計", 7, 1},
        {"txt稅額", 7, 3},
        {"txt總計", 7, 5},
        {"pic成本", 8, 0, 1, 2},
        {"pic側邊", 0, 6, 7, 1},
    });
    resize(800, 600);
}
