#pragma once
// The bank master (caption "銀行基本資料"): the firm's own bank accounts in
// 銀行資料, each with its ledger account, declared on the record kit. Enter
// in the account box looks the typed code up, or opens the account pick-list
// filtered by it; the button beside it lists every account. No two banks may
// share a name, on add and on change.

#include <QStringList>
#include <functional>
#include <optional>

#include "masters/staff/基本資料表單.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm銀行基本資料 : public 基本資料表單 {
  public:
    explicit frm銀行基本資料(QWidget* 父 = nullptr);

    QLineEdit* txt銀行代號;
    QLineEdit* txt銀行名稱;
    QLineEdit* txt帳號;
    QLineEdit* txt會計科目代號;
    QPushButton* scmd會計科目;
    QLabel* lbl會計科目;

    // The account pick-list: shown modally with the filter text; the chosen
    // account's 會計科目, 科目名稱, 分類代號, 科目分類 and 借貸, or nothing when
    // it was closed without a choice. Replaceable (tests, another list).
    using 科目挑選 = std::function<std::optional<QStringList>(const QString& 篩選, QWidget* 父)>;
    static void 設定科目挑選(科目挑選 挑選);

  protected:
    void 首次載入() override;
    void 記錄已顯示(const 記錄& r) override;
    bool 儲存前檢查() override;
    void 寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) override;

  private:
    // Looks the account up (依會計科目取得科目名稱); the name, or nothing.
    std::optional<QStringList> 取得科目(const QString& 代號);
    void 科目輸入();
    void 挑選科目(const QString& 篩選);
};
