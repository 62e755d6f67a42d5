// The narrow layout of the quotation form: the same controls, placed for a
// screen narrower than 1024 pixels. The cost panel and the current line's
// price window go under the remark, so that the side buttons keep a narrow
// column; the buttons ask only for their captions' room.

#include "quotations/frm報價作業系統.h"

void frm報價作業系統::窄版面() {
    移動表頭項({
        {"pic成本", 9, 1, 1, 5},
        {"pic價格視窗", 10, 1, 1, 5},
    });
    緊湊按鈕(pic表頭);
    resize(800, 600);
}
