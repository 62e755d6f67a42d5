#pragma once
// The company seal form (caption "電子章"): choose the seal's picture file
// (at most 500 KB), view it large, remove it, and store it in 公司章 with
// 確 定, or leave with 取 消 or the close box without storing. The company
// data form opens it modally. The current seal is kept in a work file of this
// form's own in the program folder, which outlives the form.

#include <QString>

#include "core/核心對話框.h"

class QFileDialog;
class QLabel;
class QPushButton;
class 圖片框;

class frm公司章 : public 核心對話框 {
  public:
    explicit frm公司章(QWidget* 父視窗 = nullptr);

    // The steps behind the buttons, callable on their own.
    void 讀取公司章();
    // The seal from the picture source, scaled into the frame; false when
    // there is none to show or it cannot be shown.
    bool 顯示公司章();
    // Takes a chosen file as the seal. A file over 500 KB, one that is not a
    // picture, or one that cannot be copied is reported and changes nothing.
    bool 指定圖檔(const QString& 路徑);
    void 清除內容();
    void 詳細檢視();
    // Stores the seal; on success the form closes. After a read that failed
    // (the database, or the work file not written) the stored seal is kept
    // unless a new one was chosen or the seal removed.
    bool 儲存公司章();

    bool 有章() const { return 有章_; }
    QString 工作檔() const { return 工作檔_; }
    QString 圖片來源() const { return 圖片來源_; }

    圖片框* picDst1;
    QLabel* imgView1;
    QLabel* picSrc1;
    QPushButton* cmdLoadPhoto;
    QPushButton* cmdClear;
    QPushButton* cmdDetail;
    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QFileDialog* dlgOpen;

  protected:
    void 首次啟動() override;
    // Enter moves on everywhere, from a button too.
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    void 選擇圖檔();

    QString 工作檔_;
    QString 圖片來源_;
    bool 有章_ = false;
    bool 讀取失敗_ = false;  // the stored seal is not what the form holds
    bool 已變更_ = false;    // a seal chosen or removed since the read
};
