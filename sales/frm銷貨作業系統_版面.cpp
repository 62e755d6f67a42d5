// The narrow layout of the sales slip form: the same controls, placed for a
// screen narrower than 1024 pixels. The header's four columns of fields
// become three, the stamps stand beside the third, the cost panel under the
// totals; the side buttons ask only for their captions' room.

#include <QGridLayout>

#include "sales/frm銷貨作業系統.h"

void frm銷貨作業系統::窄版面() {
    // Grid cells: a field's box in column 2k+1 (its caption left of it).
    移動表頭項({
        {"cbo單別", 0, 1},
        {"txt銷貨單號", 0, 3},
        {"txt異動日期", 0, 5},
        {"lbl已請款", 0, 6},
        {"txt客戶代號", 1, 1},
        {"lbl客戶簡稱", 1, 2, 1, 3},
        {"cbo稅率別", 1, 5},
        {"txt聯絡人", 2, 1},
        {"txt聯絡電話", 2, 3},
        {"txt傳真號碼", 2, 5},
        {"lbl回簽", 2, 6},
        {"cbo送貨地址", 3, 1, 1, 5},
        {"txt業務代號", 4, 1},
        {"lbl業務名稱", 4, 2, 1, 2},
        {"txt司機代號", 4, 5},
        {"scmd司機代號", 4, 6},
        {"txt司機", 5, 1},
        {"txt請款年月", 5, 3},
        {"cbo請款", 5, 5},
        {"txt下單號碼", 6, 1},
        {"txt發票號碼", 6, 3},
        {"txt報價單號", 6, 5},
        {"txt審單", 7, 1},
        {"chk回簽", 7, 3},
        {"txt回簽日期", 7, 5},
        {"lbl審單", 7, 6},
        {"chk月結發票", 8, 1},
        {"chk不開發票", 8, 3},
        {"txt客戶產品", 8, 5},
        {"txt備註", 9, 1, 1, 3},
        {"txt傳票單號", 9, 5},
        {"txt合計", 10, 1},
        {"txt稅額", 10, 3},
        {"txt總計", 10, 5},
        {"pic成本", 11, 1, 1, 3},
        {"pic收款紀錄", 11, 4, 1, 3},
    });
    緊湊按鈕(pic基本資料);
    resize(800, 600);
}
