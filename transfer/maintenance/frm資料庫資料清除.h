#pragma once
// The database clearing form: all data but the kept tables (with or without
// the phrase lists and the chart), the vouchers up to a date, or every
// product's stock set to zero; after the questions, a backup and in one
// transaction (see 清除資料庫資料.h).

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frm資料庫資料清除 : public QDialog {
  public:
    explicit frm資料庫資料清除(QWidget* 父 = nullptr);

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 4> opt選擇{};
    QLabel* lbl = nullptr;  // beside option 1; a click selects it
    QLineEdit* txt會計日期 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lbl刪除時間1 = nullptr;
    QPushButton* cmd清除資料 = nullptr;
    QPushButton* cmd離開 = nullptr;

    int 選擇() const;

  private:
    void 補零();
    void 清除();
    void 清除資料庫資料(int 選項);
};
