#pragma once
// The bulk-mail list's criteria dialog ("查詢"): customer and vendor code
// ranges with their short names, salesperson and grade. It takes the list's
// criteria by value, looks codes up among the active customers and vendors
// (Enter: by code or short name, else the pick-list), and on 確定 settles
// every code box (an unknown code empties it), hands the criteria back and
// sets gPickConfirmed. 取消 leaves them as they were.

#include <QVector>

#include "core/核心對話框.h"
#include "sms/大宗郵件資料.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct 大宗郵件篩選 {
    QString 客戶代號[2], 客戶簡稱[2], 廠商代號[2], 廠商簡稱[2];
    QString 業務, 等級;
};

class frm大宗郵件明細_篩選 : public 核心對話框 {
  public:
    explicit frm大宗郵件明細_篩選(const 大宗郵件篩選& 條件, QWidget* 父 = nullptr);

    QLineEdit *txt客戶代號[2], *txt廠商代號[2], *txt業務代號;
    QLabel *lbl客戶簡稱[2], *lbl廠商簡稱[2];
    QComboBox* cbo等級;
    QPushButton *scmd業務代號, *scmd確定, *scmd取消;

    // The criteria as confirmed.
    const 大宗郵件篩選& 條件() const { return 條件_; }
    // Enter in a code box: the look-up, else the pick-list.
    void 查找代號(QLineEdit* 框);

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    void 確定();
    大宗郵件篩選 條件_;
    QVector<大宗郵件資料::郵件列> 客戶名單_, 廠商名單_;
};
