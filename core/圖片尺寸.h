#pragma once
// Picture measures shared by the forms that show a picture: the company logo
// and seal frames and the picture viewer. Sizes are in twips, the unit the
// forms are laid out in; one pixel is 15 twips on screen.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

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
