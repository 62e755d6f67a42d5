#pragma once
// What the copy-record dialog shows for each kind of record: the captions of
// its two boxes, the length of the key box, and whether the user may change
// the date.

#include <QString>

struct 工作階段;

namespace 複製資料 {

struct 種類設定 {
    QString 單號標籤;
    QString 日期標籤;
    int 單號長度 = 15;  // characters, and as many Big5 bytes
};

// By g複製種類: 銷貨, 進貨, 報價, 產品, 客戶, 傳票; any other text gets the
// captions of an order.
種類設定 依種類(const QString& 種類);

// True when the date box is locked for the user: a sales or purchase copy by
// a user who is no administrator and whose detail rights carry the
// restriction "不可改日期" (position 10 of the sales rights, position 9 of
// the purchase rights, "1").
bool 日期鎖定(const QString& 種類, const 工作階段& s);

}  // namespace 複製資料
