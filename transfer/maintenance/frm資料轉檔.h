#pragma once
// The conversion form: the user names an older database of this system and
// starts the conversion (資料轉檔.h), which replaces the data of the current
// database. The source is checked first, the user asked, the other computers
// still in the program named; the progress shows the tables and rows done.
// After the run the form closes; what was refused or changed is listed.

#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>

#include "transfer/maintenance/資料轉檔.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

class frm資料轉檔 : public QDialog {
  public:
    explicit frm資料轉檔(QWidget* 父 = nullptr);

    QWidget* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txt舊資料庫路徑 = nullptr;
    QPushButton* cmd開啟舊資料庫檔案 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lbl總進度 = nullptr;
    QPushButton* scmd開始 = nullptr;
    QPushButton* scmd離開 = nullptr;
    // Enabled only while the run goes on: stops it, the database unchanged.
    QPushButton* cmd取消 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 3> 狀態欄{};  // panels 1 to 3 of StatusBar1

    // The file-open dialog: the chosen path, or empty text on cancel. A test
    // puts its own answer here.
    std::function<QString()> 取得來源檔;
    // How often the progress was drawn during the last run.
    int 進度更新次數() const { return 更新次數_; }

    // The click of "開始轉檔".
    void 開始();

  protected:
    void reject() override;

  private:
    void 設執行中(bool 是);
    void 顯示進度(const 維護::轉檔進度& p, bool 立即);
    void 顯示結果(const 維護::轉檔結果& r);

    bool 執行中_ = false;
    bool 取消_ = false;
    QElapsedTimer 上次更新_;
    int 更新次數_ = 0;
};
