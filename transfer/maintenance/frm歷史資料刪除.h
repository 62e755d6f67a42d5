#pragma once
// The history deletion form: every document dated in the typed year-month
// or earlier goes for good, after two questions, a backup and in one
// transaction (see 歷史資料刪除.h for the run itself), with a window that
// shows how far the run is.

#include <QDialog>
#include <functional>

#include "transfer/maintenance/安全執行.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class frm歷史資料刪除 : public QDialog {
  public:
    explicit frm歷史資料刪除(QWidget* 父 = nullptr);

    QLineEdit* txt年月 = nullptr;  // yyyMM, digits only
    QPushButton* scmd開始 = nullptr;
    QPushButton* scmd離開 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // Told the run's timestamp once the deletion is committed (the
    // maintenance form shows it in its label).
    std::function<void(const QString&)> 刪除完成;

  private:
    void 開始();
    void 補零();
    bool 問(const QString& 內容);
    維護::安全執行結果 執行刪除(const QString& 年月, QString* 時間戳);
};
