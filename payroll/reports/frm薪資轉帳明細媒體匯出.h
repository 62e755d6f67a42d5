#pragma once
// The bank media window (caption "薪資轉帳明細媒體匯出"), modal, handed the
// pay date and account mode by value. The path box is read-only: the
// documents folder + "MEDIA8.DAT" at first, a folder chosen with the button
// (the name stays MEDIA8.DAT; cancelling keeps the path). "開始匯出" writes
// the file: both buttons off and "轉檔中請稍候!!" meanwhile; "資料匯出完畢！"
// when written, "查無任何資料!" when no slip matches (no file touched), the
// values that do not fit or the failure under "匯出錯誤" (the old file kept).

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class frm薪資轉帳明細媒體匯出 : public QDialog {
  public:
    frm薪資轉帳明細媒體匯出(const QString& 發薪日期, const QString& 帳號模式,
                            QWidget* 父 = nullptr);

    QLabel* Label1;
    QLineEdit* txt存放DAT檔路徑;
    QPushButton* cmd開啟舊資料庫檔案;
    QPushButton* scmd開始;
    QPushButton* scmd離開;
    QStatusBar* StatusBar1;

    void 選擇資料夾();
    void 開始();

    // The folder chooser (title, start folder) -> the folder, "" when
    // cancelled. Tests put their own in.
    using 資料夾選擇器 = std::function<QString(QWidget*, const QString&, const QString&)>;
    static void 設定資料夾選擇器(資料夾選擇器 選擇器);

  private:
    void 匯出媒體檔();
    QString 發薪日期_, 帳號模式_;
};
