#pragma once
// The picture buttons of the main menu's panels: a face of 220 by 40 pixels
// with a small icon (from the desktop theme when it has one, else a drawn
// glyph) and the function's name as text. The hover mark is a single-line
// border that the form sets on the button the mouse last passed over.

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <functional>

namespace 主選單 {

// A drawn icon: a rounded square in the colour with one character on it.
QIcon 繪製圖示(const QString& 字, const QColor& 底色, int 邊長 = 64);
// The theme icon of the name, else the drawn one.
QIcon 取得圖示(const QString& 主題名稱, const QString& 字, const QColor& 底色);

class 圖片按鈕 : public QLabel {
  public:
    圖片按鈕(const QString& 名稱, const QString& 標籤, const QIcon& 圖示, const QColor& 底色,
             QWidget* parent = nullptr);

    QString 標籤() const { return 標籤_; }
    // Border style 1 (single line) or 0 (none).
    int 框線樣式() const { return 框線_; }
    void 設定框線樣式(int 樣式);

    // What a click and the mouse passing over run.
    std::function<void()> 按下;
    std::function<void()> 滑鼠經過;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QString 標籤_;
    QIcon 圖示_;
    QColor 底色_;
    int 框線_ = 0;
};

}  // namespace 主選單
