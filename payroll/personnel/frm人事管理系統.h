#pragma once
// The employee master (caption "人事管理系統"): the employees of 員工資料
// with their pay defaults, declared on the record kit. The monthly pay
// proposes the daily and hourly pay as it is typed; the custom additions and
// deductions show only under a caption; six satellite buttons open the
// employee's lists, each with a marker while the list holds data. A save
// refuses a row changed elsewhere since it was shown and carries a new code
// into every table that keeps it.

#include <QVector>

#include "platform/forms/主檔表單.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

class frm人事管理系統 : public 主檔表單 {
  public:
    explicit frm人事管理系統(QWidget* 父 = nullptr);

    QLineEdit *txt員工代號, *txt員工姓名, *txt到職日期, *txt身份證號, *txt聯絡電話, *txt離職日期;
    QLineEdit *txt轉帳銀行, *txt轉帳帳號, *txt月薪, *txt日薪, *txt時薪, *txt行動電話, *txt出生日期;
    QLineEdit *txt特休天數, *txt已休天數, *txt加班費1, *txt全勤獎金, *txt職務加給, *txt加班費2;
    QLineEdit *txt扣勞保費, *txt扣健保費, *txt所得稅, *txt事假, *txt病假, *txt遲到扣款, *txt曠職;
    QLineEdit *txt通訊地址, *txt戶籍地址;
    QComboBox *cbo日月薪, *cbo加班1, *cbo加班2, *cbo事假單位, *cbo病假單位, *cbo遲到扣款2,
        *cbo曠職單位;
    QVector<QLineEdit*> txt加項, txt減項;  // [0] is txt加項1
    QVector<QLabel*> lbl加項, lbl減項;
    QPushButton* scmd員工代號 = nullptr;
    QPushButton* scmd銀行 = nullptr;
    QToolBar *Toolbar2 = nullptr, *Toolbar3 = nullptr;
    QWidget *lne學歷 = nullptr, *lne經歷 = nullptr, *lne特休 = nullptr, *lne家庭 = nullptr,
            *lne勞健保 = nullptr, *lne調薪 = nullptr;
    QVector<QRadioButton*> opt在職;
    QVector<QRadioButton*> sopt在職;
    QVector<QRadioButton*> sopt選擇報表;
    QLineEdit *txt出生月日_起 = nullptr, *txt出生月日_末 = nullptr;

    // Shows the custom pay items that have a caption (and keeps the captions
    // in the session); "取得加減項名稱錯誤" on a failure.
    void 取得加減項名稱();

  protected:
    void 首次載入() override;
    void 新增記錄() override;
    void 進入查詢() override;
    void 準備列印面板() override;
    std::optional<記錄> 讀取記錄(const QString& 鍵) override;
    void 記錄已顯示(const 記錄& r) override;
    bool 儲存前檢查() override;
    記錄 組成記錄(const QString& 鍵) override;
    void 寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) override;
    void 儲存後(bool 新增, bool 改名, const QString& 鍵) override;
    void 查詢額外條件(查詢條件& w) override;

  private:
    void 建立卡片();
    void 建立查詢列印();
    void 附屬工具鈕(const QString& 鍵);
    // Takes a salesperson over: the picked fields into the new employee.
    void 帶入業務資料();
    void 隱藏標記();
    // The six markers from the employee's lists and insurance columns; a
    // failed read hides them and says "依員工代號顯示資料發生錯誤!".
    void 顯示標記(const QString& 代號);

    // The record as it was shown: a save over a row changed since is refused.
    記錄 原值_;
};
