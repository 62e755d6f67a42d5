#pragma once
// The maintenance form, opened modeless from the menu (one instance): the
// system settings, the dated backup copy, the compaction (or repair), and the
// conversion, import, export, history deletion and clearing forms, each
// modal, and the list of renamed codes in its preview; the three labels show
// the last backup, compaction and deletion.

#include <QWidget>
#include <functional>

class QDialog;
class QLabel;
class QPushButton;

class frm系統維護作業 : public QWidget {
  public:
    explicit frm系統維護作業(QWidget* 父 = nullptr);

    QPushButton* scmd系統設定 = nullptr;
    QPushButton* scmd資料備份 = nullptr;
    QPushButton* scmd資料重整 = nullptr;
    QPushButton* scmd資料轉檔 = nullptr;
    QPushButton* scmd資料匯入 = nullptr;
    QPushButton* scmd資料匯出 = nullptr;
    QPushButton* scmd歷史資料刪除 = nullptr;
    QPushButton* scmd清除資料 = nullptr;
    // The list of the codes renamed for differing from another only by
    // blanks (rpt代號改號清單), in its preview with its print button.
    QPushButton* scmd代號改號清單 = nullptr;
    QPushButton* scmd離開 = nullptr;
    QLabel* lbl備份時間 = nullptr;
    QLabel* lbl重整時間 = nullptr;
    QLabel* lbl刪除時間 = nullptr;

    // The backup folder chosen in the folder dialog (the program folder
    // proposed); empty when the user cancels. A test puts its own here.
    std::function<QString()> 取得備份資料夾;
    // Shows a modal form of the maintenance (exec by default); a test puts
    // its own here.
    std::function<void(QDialog&)> 顯示對話框;
    // Shows a registered window modally by its form name (顯示註冊表單).
    std::function<void(const QString& 表單, const QString& 功能)> 顯示註冊;
    // Shows (預覽) or prints the list of renamed codes; a test puts its own here.
    std::function<void(bool 預覽, QWidget* 父)> 輸出改號清單;

    // Reads the three timestamps of 系統資料 into the labels.
    void 顯示維護時間();

  private:
    void 資料備份();
    void 資料重整();
    template <class 表單> void 開啟(const std::function<void(表單&)>& 準備 = {});
};
