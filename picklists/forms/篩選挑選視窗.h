#pragma once
// The pick-lists with a filter box of the SMS forms: they ignore gPickKey and
// open on the whole list; the user filters with txt篩選 (as typed, blanks
// kept) and scmd篩選 or Enter; a filter that matches nothing shows the whole
// list again. Deactivated customers and vendors are listed.
//   frm客戶輔助視窗1   13 columns  code begins with / short name contains the text
//   frm廠商輔助視窗1   10 columns  code or short name begins with the text
//   frm業務輔助視窗1    4 columns  people with a mobile number, by opt來源
//                                  (客戶, 廠商, 員工; "員工" at every opening)

#include "picklists/forms/挑選視窗.h"
#include "picklists/挑選清單查詢.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class 篩選挑選視窗 : public 挑選視窗 {
  public:
    篩選挑選視窗(宣告 d, const QString& 標籤, QWidget* 父視窗);

    QLabel* Label1;
    QLineEdit* txt篩選;
    QPushButton* scmd篩選;

    // Loads the list with the filter box's text, then gives the grid the focus.
    void 篩選();

  protected:
    void 首次啟動() override { 篩選(); }
    bool eventFilter(QObject* 物件, QEvent* e) override;
};

class frm客戶輔助視窗1 : public 篩選挑選視窗 {
  public:
    explicit frm客戶輔助視窗1(QWidget* 父視窗 = nullptr);
};

class frm廠商輔助視窗1 : public 篩選挑選視窗 {
  public:
    explicit frm廠商輔助視窗1(QWidget* 父視窗 = nullptr);
};

class frm業務輔助視窗1 : public 篩選挑選視窗 {
  public:
    explicit frm業務輔助視窗1(QWidget* 父視窗 = nullptr);

    // opt來源(0) 客戶, (1) 廠商, (2) 員工.
    QRadioButton* opt來源[3];
    挑選清單::收件來源 來源() const;
};
