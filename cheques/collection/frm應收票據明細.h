#pragma once
// The cheque-list dialogs on the report-dialog kit. Receivable: the kind
// (到期日 first, 收款日, 票號), the dates of the current month, the deposit
// bank and the customer (looked for anywhere in the text), the cheque
// number on its own panel, the order, the cashed state and 分銀行印表,
// which hides the orders; 票號 hides and clears it and the cashed state.
// Payable: the kind (付款日, 到期日 first, 票號), dates, paying bank,
// vendor, cheque number (票號 shows it beside the rest) and the cashed
// state. The dates are checked before every run, 票號 too.

#include <optional>

#include "cheques/collection/票據清單.h"
#include "platform/forms/報表條件對話框.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What both lists share: the kind options over the date range, the bank
// and the party (with their pick buttons), the cheque number on its own
// panel shown for 票號, the cashed state and the buttons.
class 票據清單對話框 : public 報表條件對話框 {
  public:
    QVector<QRadioButton*> sopt條件設定, opt兌現;
    QLineEdit *txt日期_起 = nullptr, *txt日期_末 = nullptr, *txt支票號碼 = nullptr;
    QWidget *pic條件 = nullptr, *pic票號 = nullptr, *pic兌現 = nullptr;
    QPushButton *ssc列印 = nullptr, *ssc預覽列印 = nullptr;

    virtual void 印表(bool 預覽) = 0;

  protected:
    struct 條件宣告 {
        QString 物件名稱, 標題;
        QStringList 種類;
        int 預設種類;
        QString 日期標籤, 日期標籤名稱, 銀行標籤, 銀行名稱, 對象標籤, 對象名稱;
        int 對象長度 = 10;
        // The party's pick-list on a key, its look-up by exact code or short
        // name (the short name; none when no party has it) and the look-up's
        // error title.
        std::function<QStringList(const QString&)> 對象挑選;
        std::function<std::optional<QString>(資料庫連線&, const QString&)> 對象查找;
        QString 對象錯誤標題;
        // 票號 hides the dates, bank, party and cashed state (else only shows
        // the cheque number beside them, with the focus in it).
        bool 票號隱藏條件 = true;
    };
    using 報表條件對話框::報表條件對話框;
    // Returns the bank and party boxes.
    QPair<QLineEdit*, QLineEdit*> 建立條件(const 條件宣告& d);
    // Between them a list adds its own rows.
    void 建立兌現與按鈕();
    // 票號 shows the cheque number alone.
    virtual void 選擇種類(int i);

    QPushButton* scmd銀行 = nullptr;
    QLabel* lbl日期 = nullptr;  // the date range's label
    bool 銀行已挑選_ = false;   // the bank button's last pick chose one

  private:
    // Enter in the bank and party boxes: the exact code or name, else the
    // pick-list on the text; the box takes the name found (empty when none).
    void 查找銀行(QLineEdit* 框);
    void 查找對象(QLineEdit* 框, const 條件宣告& d);
    bool 票號隱藏條件_ = true;
    std::function<void()> 查找_;
};

class frm應收票據明細 : public 票據清單對話框 {
  public:
    explicit frm應收票據明細(QWidget* 父 = nullptr);

    QVector<QRadioButton*> opt排序;
    QLineEdit *txt入帳銀行 = nullptr, *txt客戶代號 = nullptr;
    QCheckBox* chk分銀行印表 = nullptr;
    QWidget* pic排序 = nullptr;

    票據清單::應收條件 條件() const;
    void 印表(bool 預覽) override;

    // The date label of the range (lbl銷帳日(0)), following the kind.
    QLabel* lbl銷帳日 = nullptr;

  protected:
    void 選擇種類(int i) override;
};

class frm應付票據明細 : public 票據清單對話框 {
  public:
    explicit frm應付票據明細(QWidget* 父 = nullptr);

    QLineEdit *txt付款銀行 = nullptr, *txt廠商代號 = nullptr;

    票據清單::應付條件 條件() const;
    void 印表(bool 預覽) override;

  protected:
    // The date label: "付 款 日:" for payment dates, "到 期 日:" otherwise.
    void 選擇種類(int i) override;
};
