#pragma once
// The pick windows of cheques that 明細新增 opens on the cashing and the
// collection slips: the pick-list frame whose shown columns, once the list
// is read, are never narrower than their texts (a slip number of a day, a
// cheque's amount), the window widened by as much, its right edge kept where
// the frame placed it, within the screen.
//
//   票據挑選視窗 w(宣告, this);
//   w.exec();

#include <optional>

#include "cheques/兌現畫面.h"
#include "picklists/forms/挑選視窗.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/單據表單.h"

class 票據挑選視窗 : public 挑選視窗 {
  public:
    using 挑選視窗::挑選視窗;
    // Once other forms are loaded, beside the form that opened it (its
    // right edge 11850 twips from that form's left, its top 1150 below
    // that form's top) rather than at the fixed place.
    bool 靠呼叫表單 = false;

  protected:
    void 首次啟動() override;
};

// The pick window of 明細新增 on a cheque slip (caption "明細新增輔助視窗",
// 6675 twips high, the fixed narrow place once a form is loaded, or beside
// the caller with 靠呼叫表單, no choice by double-click) with its name,
// width, columns and list: the row chosen (gPickRow as the window left it).
挑選結果 挑選明細票據(const QString& 表單名稱, int 寬度twips, const QVector<int>& 欄寬,
                      std::function<資料集(資料庫連線&, const QString&)> 查詢, QWidget* 父,
                      bool 靠呼叫表單 = false);

// The bank chosen in the bank pick-list opened with 鍵 (trimmed code, name,
// account and ledger account; all empty when none was chosen).
兌現銀行 挑選銀行(const QString& 鍵, QWidget* 父);
// The bank of a typed name: its exact code or name, else the pick-list on
// it (a cancel gives the empty bank); none when the read failed (said under
// "依銀行代號取得銀行資料錯誤").
std::optional<兌現銀行> 查找銀行(const QString& 名稱, QWidget* 父);
// The bank box of a cheque slip for the slip kit's 宣告查找框: Enter in 框
// (the bank's name) looks it up (查找銀行: a cancelled pick-list gives the
// empty bank), 鈕 (銀行視窗) picks among every bank (挑選銀行; none chosen:
// nothing). The slip adds what the bank fills and where the focus goes.
查找框宣告<兌現銀行> 銀行查找框(QLineEdit* 框, QAbstractButton* 鈕, QWidget* 父);
