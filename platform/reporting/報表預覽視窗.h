#pragma once
// The modal preview of a layout. It shows the first page as soon as it is made
// and lays out the rest in slices while the user looks at it, so a long report
// opens at once; pages are drawn from the document's spool when shown. The user
// prints from here (print dialog) or turns pages and zooms.

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;
class QTimer;
class 報表版面;

class 報表預覽視窗 : public QDialog {
  public:
    explicit 報表預覽視窗(報表版面& 版面, QWidget* 父 = nullptr);

    int 目前頁() const { return 目前頁_; }  // 1-based
    int 已產生頁數() const;
    bool 產生完畢() const;
    void 移至頁(int 頁碼);
    double 縮放() const { return 縮放_; }
    void 設定縮放(double 比例);

    // Pages laid out per slice while the preview is open.
    static constexpr int 每次產生頁數 = 25;

  protected:
    void keyPressEvent(QKeyEvent* 事件) override;

  private:
    // 900 x 700, or smaller when the screen's free area is smaller.
    QSize 開啟大小() const;
    void 產生至(int 頁數);
    void 產生一段();
    void 更新狀態();
    void 列印();

    報表版面& 版面_;
    QWidget* 畫布_;
    QScrollArea* 捲動區_;
    QLabel* lbl頁次_;
    QComboBox* cbo縮放_;
    QTimer* 計時器_;
    int 目前頁_ = 1;
    double 縮放_ = 1.0;
    bool 中斷_ = false;  // a handler failed: no more pages are made
};
