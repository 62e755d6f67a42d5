#pragma once
// The company profile form: the one row of 公司基本資料 with the firm's name,
// addresses, tax numbers, the credit line of the statements and the logo.
// The logo is kept in a work file of this form's own in the program folder
// and stored as the file's bytes.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/forms/設定表單.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class 圖片框;

class frm公司基本資料 : public 設定表單 {
  public:
    explicit frm公司基本資料(QWidget* parent = nullptr);

    // The steps behind the buttons, callable on their own.
    void 讀取公司基本資料();
    bool 儲存公司基本資料();
    // The logo from the picture source, scaled into the frame; false when it
    // cannot be shown.
    bool 顯示商標();
    // Takes a chosen picture file as the new logo. A file that cannot be
    // loaded or copied is reported under "無法載入圖檔" and changes nothing.
    bool 指定圖檔(const QString& 路徑);
    void 清除商標();
    void 詳細檢視();

    bool 有商標() const { return 有商標_; }
    QString 工作檔() const { return 工作檔_; }
    QString 圖片來源() const { return 圖片來源_; }

    // Where a logo file is chosen: the open-file dialog unless a chooser is
    // set (tests set one). An empty answer is a cancelled choice.
    static void 設定檔案選擇器(std::function<QString(QWidget*)> 選擇器);

    QLineEdit *txt公司名稱, *txt啟用日期, *txt請款名稱, *txt公司地址, *txt電話, *txt傳真,
        *txt統一編號, *txt稅藉編號, *txt公司簡稱, *txt系統設定;
    QCheckBox* schk判斷;
    QPushButton* scmd公司章;
    圖片框* picDst2;
    QLabel* imgView2;
    QLabel* picSrc2;
    QPushButton *cmdLoadPhoto, *cmdClear, *cmdDetail;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
    std::optional<記錄> 讀取資料(const QString& 連線字串) override;
    void 寫入資料(const QString& 連線字串, const 記錄& 資料) override;
    void 已載入(const std::optional<記錄>& r) override;
    void 組成記錄(記錄& r) override;

  private:
    void 選擇圖檔();

    QString 工作檔_;
    QString 圖片來源_;
    bool 有商標_ = false;
    // The stored logo when its work file could not be written at reading.
    std::optional<QByteArray> 未寫出商標_;
};
