/*
 * Works out in twips where and how large a picture is drawn, and reads picture files. Fitting,
 * zooming and the typed zoom share one half-to-even rounding. No state is kept between calls.
 */
#include "core/圖片尺寸.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "platform/database/資料庫.h"

namespace 圖片尺寸 {

double 偶數捨入(double 值) {
    double 下 = std::floor(值);
    double 差 = 值 - 下;
    if (差 < 0.5) return 下;
    if (差 > 0.5) return 下 + 1;
    // Floor keeps the half exact below zero too: -2.5 gives 下 = -3, which is odd, so the result is
    // -2.
    return std::fmod(下, 2.0) == 0 ? 下 : 下 + 1;
}

QRect 置中縮放(int sw, int sh, int fw, int fh) {
    if (sw <= 0 || sh <= 0) return QRect(0, 0, 0, 0);
    if (sw < fw && sh < fh)
        return QRect(static_cast<int>(std::floor((fw - sw) / 2.0)),
                     static_cast<int>(std::floor((fh - sh) / 2.0)), sw, sh);
    // The smaller ratio keeps both sides inside: 5760 by 2220 in a 2880 by 2220 frame gives 0.5,
    // so 2880 by 1110 placed at (0, 555).
    double r = std::min(static_cast<double>(fw) / sw, static_cast<double>(fh) / sh);
    int w = static_cast<int>(偶數捨入(sw * r));
    int h = static_cast<int>(偶數捨入(sh * r));
    return QRect(static_cast<int>(std::floor((fw - w) / 2.0)),
                 static_cast<int>(std::floor((fh - h) / 2.0)), w, h);
}

QSize 自然尺寸(const QImage& 圖片) {
    return QSize(像素轉點(圖片.width()), 像素轉點(圖片.height()));
}

載入結果 載入圖片(const QString& 路徑) {
    載入結果 r;
    if (路徑.isEmpty() || !QFileInfo(路徑).isFile()) {
        r.錯誤代碼 = 53;
        r.錯誤文字 = QStringLiteral("找不到檔案: ") + 路徑;
        return r;
    }
    QImageReader reader(路徑);
    // The bytes decide the format, so a picture with the wrong extension can still load.
    reader.setDecideFormatFromContent(true);
    r.圖片 = reader.read();
    if (r.圖片.isNull()) {
        r.錯誤代碼 = 481;
        r.錯誤文字 = QStringLiteral("無效的圖片: ") + 路徑;
    }
    return r;
}

QStringList 圖檔篩選() {
    return {QStringLiteral("所有圖檔 (*.bmp *.ico *.jpg *.jpeg *.gif *.png)"),
            QStringLiteral("點陣圖 (*.bmp)"),
            QStringLiteral("圖示檔 (*.ico)"),
            QStringLiteral("Jpeg檔 (*.jpg *.jpeg)"),
            QStringLiteral("Gif檔 (*.gif)"),
            QStringLiteral("Png檔 (*.png)"),
            QStringLiteral("所有檔案 (*)")};
}

}  // namespace 圖片尺寸

namespace 圖片檢視 {

排列 排列圖片(int W, int H, int fw, int fh) {
    排列 r;
    r.水平捲軸 = W > fw;
    r.垂直捲軸 = H > fh;
    r.左 = r.水平捲軸 ? 0 : static_cast<int>(std::floor((fw - W) / 2.0));
    r.上 = r.垂直捲軸 ? 0 : static_cast<int>(std::floor((fh - H) / 2.0));
    return r;
}

// Runs from 0 to the negative overhang: value 50, frame 3000, picture 5000 gives -1000.
double 捲動位置(int 值, int 框, int 圖) { return 值 / 100.0 * (框 - 圖); }

int 縮放尺寸(int 原尺寸, int 百分比) {
    return static_cast<int>(圖片尺寸::偶數捨入(static_cast<double>(百分比) * 原尺寸 / 100.0));
}

std::optional<int> 解析倍率(const QString& 回答) {
    // Rounded before the range check, so 9.5 becomes 10 and passes.
    const double v = 圖片尺寸::偶數捨入(資料庫::val(回答));
    if (!std::isfinite(v) || v < 10 || v > 700) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace 圖片檢視
