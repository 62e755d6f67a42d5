#pragma once
// The chart of accounts (caption "會計科目資料"), declared on the record-form
// kit: the card with code, name, class (looked up by Enter or chosen in the
// class pick-list, its description beside it) and side; the query panel by
// code, name, class or side; the print panel with its four criteria handed
// to the chart of accounts list. It departs from the kit where the accounts
// do: the fixed accounts, the class description stored with the account, and
// the save of a change that carries the code and name into the transfer-voucher
// lines.

#include "masters/accounts/frm科目主檔表單.h"
#include "masters/accounts/會計科目資料.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm會計科目資料 : public 科目主檔表單 {
  public:
    explicit frm會計科目資料(QWidget* 父 = nullptr);

    QLineEdit* txt會計科目;
    QLineEdit* txt科目名稱;
    QLineEdit* txt分類代號;
    QLabel* lbl科目分類;
    QPushButton* scmd分類視窗;
    QComboBox* cbo借貸;
    QComboBox* cbo科目借貸查詢;

    // Enter in the class code box: the class of the exact code, else the
    // class pick-list on the typed text.
    void 依分類代號取得科目分類();
    // The class button: the pick-list on every class.
    void 開啟分類視窗();

  protected:
    void 首次載入() override;
    void 清除畫面() override;
    // An account that can no longer be shown is reported by nothing more.
    void 還原記錄() override { 顯示記錄(目前記錄鍵()); }
    QString 取得下一代號() override;
    void 記錄已顯示(const 記錄& r) override;
    記錄 組成記錄(const QString& 鍵) override;
    bool 儲存前檢查() override;
    bool 可刪除() override;
    // The chart's own save and delete, with the account as it was shown.
    void 寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) override;
    記錄程序::刪除結果 刪除資料(const QString& 鍵) override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;

  private:
    void 套用分類(const 會計科目資料::科目分類& c);
};
