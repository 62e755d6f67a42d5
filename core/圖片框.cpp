/*
 * Shows a picture fitted into a fixed frame and keeps a hidden full-size copy. A file, once
 * loaded, takes the same path as an image already in memory. Placement is computed in twips and
 * turned into pixels last.
 */
#include "core/圖片框.h"

#include <QLabel>
#include <QPixmap>

#include "core/frmPhotoView.h"
#include "core/圖片尺寸.h"

namespace {
constexpr int 框寬 = 2880;
constexpr int 框高 = 2220;
}  // namespace

圖片框::圖片框(const QString& 框名稱, const QString& 檢視名稱, const QString& 來源名稱, QWidget* 父)
    : QFrame(父) {
    setObjectName(框名稱);
    setFrameShape(QFrame::Box);
    setFixedSize(圖片尺寸::點轉像素(框寬), 圖片尺寸::點轉像素(框高));
    檢視 = new QLabel(this);
    檢視->setObjectName(檢視名稱);
    檢視->setScaledContents(true);
    檢視->hide();
    // A child of 父 rather than of this frame, so 父 deletes it.
    來源 = new QLabel(父);
    來源->setObjectName(來源名稱);
    來源->hide();
}

void 圖片框::隱藏() { 檢視->hide(); }

bool 圖片框::顯示(const QString& 路徑) {
    // Hidden first, so a failed load leaves no earlier picture on view; 來源 keeps its old one.
    檢視->hide();
    圖片尺寸::載入結果 圖 = 圖片尺寸::載入圖片(路徑);
    if (!圖.成功()) return false;
    顯示圖片(圖.圖片);
    return true;
}

void 圖片框::顯示圖片(const QImage& 圖) {
    const QPixmap 像 = QPixmap::fromImage(圖);
    來源->setPixmap(像);
    來源->resize(像.size());
    const QSize n = 圖片尺寸::自然尺寸(圖);
    const QRect 位置 = 圖片尺寸::置中縮放(n.width(), n.height(), 框寬, 框高);
    檢視->setGeometry(圖片尺寸::點轉像素(位置.x()), 圖片尺寸::點轉像素(位置.y()),
                      圖片尺寸::點轉像素(位置.width()), 圖片尺寸::點轉像素(位置.height()));
    檢視->setPixmap(像);
    檢視->show();
}

void 詳細檢視圖片(const QString& 檔案, QWidget* 父) {
    frmPhotoView v(父);
    v.mstrPictureName = 檔案;
    v.exec();
}
