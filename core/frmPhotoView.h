#pragma once
// The picture viewer: shows one picture file in a window of its own at a zoom
// of 10 to 700 per cent, with scroll bars for a picture larger than the
// window. The caller sets mstrPictureName and shows the viewer modally; it
// returns nothing. A picture that cannot be loaded is reported and only the
// viewer closes.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QVector>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;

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

class frmPhotoView : public QDialog {
  public:
    explicit frmPhotoView(QWidget* parent = nullptr);

    // The full path of the picture to show; set before the viewer is shown.
    QString mstrPictureName;

    // Loads mstrPictureName; on failure beeps and shows the error under
    // "錯誤代碼:" and its number, and answers false.
    bool 載入圖片();
    // Loads the picture first; a picture that cannot be loaded ends only the
    // viewer, which is then never shown.
    int exec() override;

    void 縮放圖片(int 百分比);
    // The answer of the custom zoom box (an empty text for Cancel).
    void 自訂倍率(const QString& 回答);
    void 排列圖片();

    QSize 目前尺寸() const { return QSize(W_, H_); }  // twips
    QSize 原始尺寸() const { return QSize(W0_, H0_); }
    QPoint 圖片位置() const;  // twips, inside the frame

    QFrame* picBack = nullptr;
    QLabel* imgShow = nullptr;
    QLabel* picSrc = nullptr;
    QScrollBar* fsbHorizontal = nullptr;  // the vertical bar at the right edge
    QScrollBar* fsbVertical = nullptr;    // the horizontal bar under the frame
    QToolButton* picZoom = nullptr;
    QMenu* Pop = nullptr;
    QVector<QAction*> mmuZoom;
    QAction* mmuCustom = nullptr;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void 捲動();
    void 排列控制項();
    int 框寬() const;
    int 框高() const;

    QImage 圖片_;
    bool 已載入_ = false;
    int W0_ = 0, H0_ = 0, W_ = 0, H_ = 0;
    double 左_ = 0, 上_ = 0;  // twips
};
