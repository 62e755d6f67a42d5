#pragma once
// Picture measures shared by the forms that show a picture: the company logo
// and seal frames and the picture viewer. Sizes are in twips, the unit the
// forms are laid out in; one pixel is 15 twips on screen.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace 圖片尺寸 {

constexpr int 每像素點數 = 15;

inline int 點轉像素(double 點) { return static_cast<int>(點 / 每像素點數); }
inline int 像素轉點(int 像素) { return 像素 * 每像素點數; }

// Rounds to the nearest whole number, a half to the even one (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2).
double 偶數捨入(double 值);

// Where a picture of natural size (sw, sh) goes in a frame of (fw, fh): at
// its natural size, centred, when it is strictly smaller both ways; otherwise
// scaled by the smaller ratio to fit and centred. Int rounds down.
QRect 置中縮放(int sw, int sh, int fw, int fh);

// The natural size of an image in twips.
QSize 自然尺寸(const QImage& 圖片);

// Reads a picture file. On failure 錯誤代碼 is 53 (no such file) or 481 (not a
// picture this program can show, a metafile included) and 錯誤文字 says why.
struct 載入結果 {
    QImage 圖片;
    int 錯誤代碼 = 0;
    QString 錯誤文字;
    bool 成功() const { return 錯誤代碼 == 0; }
};
載入結果 載入圖片(const QString& 路徑);

// The name filters of the dialogs that choose a picture file (logo, seal,
// photo): first "所有圖檔" with every format 載入圖片 shows, then each format
// alone, then every file. No metafile: it cannot be shown.
QStringList 圖檔篩選();

}  // namespace 圖片尺寸

// The picture viewer's layout (frmPhotoView), in twips.
namespace 圖片檢視 {

// Where a picture of W by H twips lies in a frame of fw by fh, and which bars
// are enabled: a picture that fits is centred; one larger than the frame in
// a direction starts at its edge, and the bar of that direction is enabled.
struct 排列 {
    int 左 = 0, 上 = 0;
    bool 垂直捲軸 = false;  // fsbHorizontal, the bar at the right edge
    bool 水平捲軸 = false;  // fsbVertical, the bar under the frame
};
排列 排列圖片(int W, int H, int fw, int fh);

// The position of the picture's edge for a bar value of 0 to 100.
double 捲動位置(int 值, int 框, int 圖);

// The size at p per cent of a natural size, a half rounded to the even one.
int 縮放尺寸(int 原尺寸, int 百分比);

// The zoom typed into the custom zoom box: its leading number, rounded to a
// whole number (a half to the even one); nothing when it is outside 10 to 700
// (text that does not start with a number counts as 0).
std::optional<int> 解析倍率(const QString& 回答);

}  // namespace 圖片檢視
