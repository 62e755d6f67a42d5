#pragma once
// The login's pictures, drawn by the program itself: the background that
// fills the form and the two button pictures that appear over their hot areas.

#include <QPixmap>
#include <QRect>
#include <QSize>

namespace 登入圖片 {

// Where the parts of the picture stand in the wide layout (1018 x 691); the
// narrow layout scales every place by its factor.
struct 版面 {
    double 比例 = 1.0;
    QSize 大小;
    QRect 卡片() const;  // the white card that holds the fields
    QRect 名稱標籤() const;
    QRect 名稱欄() const;
    QRect 密碼標籤() const;
    QRect 密碼欄() const;
    QRect 確認鈕() const;
    QRect 離開鈕() const;
    QRect 版本() const;
    QRect 橫幅() const;
    int 字級(int 寬版字級) const;
};

QPixmap 背景(const 版面& v);
// The pressed-looking pictures shown when the mouse is over a hot area.
QPixmap 確認按鈕(QSize 大小);
QPixmap 離開按鈕(QSize 大小);

}  // namespace 登入圖片
