#pragma once
// The frame of the book dialogs: a voucher-date range (this month when it
// opens; "「傳票日期」日期輸入錯誤!"), an account range (Enter takes the exact
// code as stored with its name beside it, else the account pick-list on the
// typed text; a typed code stays as typed, a partial code being a valid
// bound; an empty last box is ten "z"; the button beside a box lists every
// account, a choice putting its code and name in), print, preview and leave.
// The general journal has the dates alone.
//
// A print hands the criteria over, fills the session's work table (a failed
// fill said under "處理資料錯誤", the print going on with the table as the
// fill left it: emptied), then prints or previews the
// layout with the book's rows streamed from its statement ("查無任何資料!"
// when none; a failed read under "印表錯誤").

#include <functional>
#include <memory>

#include "platform/forms/報表條件對話框.h"

class 報表版面;
class 報表資料來源;
class 資料庫連線;

class 帳冊對話框 : public 報表條件對話框 {
  public:
    explicit 帳冊對話框(QWidget* 父 = nullptr);

    QLineEdit* txt傳票日期[2] = {};
    QLineEdit* txt科目代號[2] = {};
    QLabel* lbl科目[2] = {};
    QPushButton* scmd科目代號[2] = {};
    QPushButton *ssc列印 = nullptr, *ssc預覽列印 = nullptr, *ssc回前畫面_列印 = nullptr;

  protected:
    struct 帳冊 {
        // Fills the session's work table for the dates g列印參數5..6 (none:
        // the book reads the postings alone).
        std::function<void(資料庫連線&, const QString& 階段)> 填寫;
        // The book's rows (the statement and its values) for the criteria.
        std::function<QPair<QString, QVariantList>(const QString& 階段)> 查詢;
        // In place of 查詢, the rows' source (a book read an account at a time).
        std::function<std::unique_ptr<報表資料來源>(const QString& 階段)> 來源;
        std::function<std::unique_ptr<報表版面>()> 版面;
    };
    // Declares the dialog with its caption, the dates and (有科目) the
    // account pair; the derived constructor may add its own rows before
    // calling 完成帳冊宣告.
    void 宣告帳冊(const QString& 物件名稱, const QString& 標題, bool 有科目 = true);
    void 完成帳冊宣告();
    void 印表(bool 預覽);
    帳冊 帳冊_;
};
