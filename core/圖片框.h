#pragma once
// The picture box of the company data and company seal forms: a frame of
// 2880 by 2220 twips with the picture shown centred in it, scaled down to fit
// and never up (imgView), and the hidden full-size copy (picSrc); the
// viewer opened on the picture's file.
//
//   picDst1 = new 圖片框("picDst1", "imgView1", "picSrc1", this);
//   picDst1->顯示(路徑);      // false, the frame empty, when it cannot be shown

#include <QFrame>
#include <QString>

class QImage;
class QLabel;

class 圖片框 : public QFrame {
  public:
    圖片框(const QString& 框名稱, const QString& 檢視名稱, const QString& 來源名稱, QWidget* 父);

    QLabel* 檢視;  // imgView: the picture in the frame
    QLabel* 來源;  // picSrc: the picture at its own size, hidden

    // Shows the picture file; false (nothing shown) when it cannot be loaded.
    bool 顯示(const QString& 路徑);
    // Shows a picture already read (a stored one).
    void 顯示圖片(const QImage& 圖);
    void 隱藏();
};

// The picture viewer on a file, modal.
void 詳細檢視圖片(const QString& 檔案, QWidget* 父);
