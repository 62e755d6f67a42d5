// A slip form's names in one declaration: what each form set one by one in
// its constructor.

#include "platform/forms/單據表單.h"

void 單據表單::宣告單據名稱(const 單據名稱宣告& d) {
    setObjectName(d.物件名稱);
    setWindowTitle(d.標題);
    setAttribute(Qt::WA_DeleteOnClose);
    if (!d.離開詢問.isEmpty()) 離開詢問 = 關閉詢問 = d.離開詢問;
    if (!d.關閉詢問.isEmpty()) 關閉詢問 = d.關閉詢問;
    if (!d.顯示錯誤文字.isEmpty()) 顯示錯誤文字 = d.顯示錯誤文字;
    if (!d.單據名稱.isEmpty()) 單據名稱 = d.單據名稱;
    if (d.離開一律詢問) 離開一律詢問 = true;
}
