/*
 * Passes print requests to the procedure set through 設定輸出; while none is set, 輸出 just tells the
 * user the list is unavailable.
 */
#include "masters/products/產品視窗.h"

#include "platform/forms/訊息.h"

namespace 產品報表 {

namespace {
輸出程序& 程序() {
    static 輸出程序 p;
    return p;
}
}  // namespace

void 設定輸出(輸出程序 p) { 程序() = std::move(p); }

void 輸出(const 條件& c, bool 預覽, QWidget* 父) {
    if (程序()) {
        程序()(c, 預覽, 父);
        return;
    }
    static const char* const 名稱[] = {"庫存表", "盤點表", "BOM明細表", "產品圖"};
    // qBound keeps the index inside 名稱: 7 would name 產品圖.
    提示訊息(
        QStringLiteral("「%1」功能尚未提供!").arg(QString::fromUtf8(名稱[qBound(0, c.報表, 3)])),
        QStringLiteral("訊息"), 父);
}

}  // namespace 產品報表
