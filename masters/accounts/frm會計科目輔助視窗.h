#pragma once
// The account and summary-text pick-lists on the pick-list frame:
//   frm會計科目輔助視窗 ("會計科目輔助視窗"): the accounts whose code contains
//     the key, by code, code and name shown; gPickRow 0 會計科目, 1 科目名稱,
//     2 分類代號, 3 科目分類, 4 借貸.
//   frm摘要輔助視窗 ("摘要輔助視窗"): the texts whose 摘要說明 begins with the
//     key, by 摘要說明, code and text shown; gPickRow 0 代號, 1 摘要說明, 2 備註.
// Both list every row for an empty key or one that matches nothing. Beside
// other open windows they stand low at the left: left edge 1150 twips, bottom
// edge 11858 twips.

#include "picklists/forms/挑選視窗.h"
#include "picklists/forms/挑選視窗開啟.h"

class 科目輔助視窗 : public 挑選視窗 {
  public:
    using 挑選視窗::挑選視窗;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    bool 已放置_ = false;
};

class frm會計科目輔助視窗 : public 科目輔助視窗 {
  public:
    explicit frm會計科目輔助視窗(QWidget* 父視窗 = nullptr);
};

class frm摘要輔助視窗 : public 科目輔助視窗 {
  public:
    explicit frm摘要輔助視窗(QWidget* 父視窗 = nullptr);
};

// What the voucher, bank, cheque and ledger forms call: shows the account
// pick-list modally on the typed key (an empty key lists every account) and
// answers gPickRow, whose element 0 is empty when nothing was chosen.
挑選結果 開啟會計科目輔助視窗(const QString& 鍵, QWidget* 父視窗 = nullptr);
// The same for the summary texts.
挑選結果 開啟摘要輔助視窗(const QString& 鍵, QWidget* 父視窗 = nullptr);
