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

#include "core/圖片尺寸.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;

// The layout arithmetic of the viewer (圖片檢視) is in core/圖片尺寸.h.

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
