#pragma once
// The delivery-note margins and half sheet (caption "邊界設定"): the top and
// left margins of the preprinted form in twips (digits only, at most 8; an
// empty box shows and is stored as "200") and the printer paper recorded as
// the half sheet, all in the one row of 送貨單設定. 確定 saves and closes,
// 取消 closes. "設定半張紙" opens the page set-up on the recorded paper and,
// when it is confirmed, records its paper in g半張紙 and the row; "清除半張紙"
// empties both. A failed save shows its message and changes nothing: the
// dialog stays open and g半張紙 keeps its value.

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The printer's page set-up: opened on a paper number (0: the printer's
// own), it answers the paper chosen, or nothing when cancelled. Tests answer
// it in place of the printer dialog.
class 半張紙設定介面 {
  public:
    virtual ~半張紙設定介面() = default;
    virtual std::optional<int> 設定紙張(QWidget* 父, int 紙張) = 0;
};

class frm送貨單_邊界設定 : public QDialog {
  public:
    explicit frm送貨單_邊界設定(QWidget* 父 = nullptr);

    QLineEdit *txt上, *txt左;
    QPushButton *scmd設定半張紙, *scmd清除, *scmd確定, *scmd取消;
    QLabel* Label1;
    QLabel* Image1;

    // False (after the message) when the row could not be read or written;
    // after a failed read nothing is written until a read succeeds.
    bool 取得資料();
    bool 儲存資料(const QString& 半張紙);

    void 設定半張紙();
    void 清除半張紙();
    void 確定();

    // The page set-up in use (default: the printer dialog).
    static inline std::function<半張紙設定介面&()> 頁面設定 = {};

  private:
    bool 已讀取_ = false;
};
