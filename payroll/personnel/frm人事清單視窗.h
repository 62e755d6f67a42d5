#pragma once
// The employee's five list windows, one line window declared five times:
// frm人事學歷 ("學歷"), frm人事經歷 ("經歷"), frm人事特休 ("特休"),
// frm人事家庭 ("家庭") and frm人事調薪 ("調薪"). Each opens for the employee
// in g單據號碼 (trimmed), shows the rows in a spreadsheet grid, applies its
// columns' entry rules as an edit ends, and on OK replaces the employee's
// rows in one transaction, shows or hides the master's marker line and
// closes. OK refuses an invalid year of the annual leave ("年度輸入錯誤!")
// and an invalid adjustment date ("日期輸入錯誤!"), the cursor on the cell,
// and a list changed elsewhere since the window was opened. A failed save
// ("更新錯誤"; a repeated year: "年度重複!") keeps the window as edited.

#include "payroll/personnel/員工清單.h"
#include "platform/forms/表格對話框.h"

class 人事清單視窗 : public 表格對話框 {
  public:
    QPushButton *scmd確定, *scmd取消, *scmd刪除;

  protected:
    人事清單視窗(員工清單::種類 k, 表格對話框宣告 d, QWidget* 標記, QWidget* 父);

    QVector<QStringList> 讀取() override;
    void 寫入(const QVector<QStringList>& 列) override;
    bool 可儲存() override;
    void 已儲存() override;
    QString 儲存錯誤文字(const 資料庫錯誤& e) const override;
    void 明細已輸入(編輯結束事件& e) override;
    void 首次已載入() override;

  private:
    // The cell's text, with the entry being ended in place of the stored one.
    QString 格(const 編輯結束事件& e, int 欄) const;
    // The first listed row whose 年度 column (the date of an adjustment) is
    // refused, with its message; 0 when none.
    int 無效年度列(QString& 訊息, QString& 標題) const;

    員工清單::種類 種類_;
    QWidget* 標記_;
    QString 代號_;
    QVector<QStringList> 原列_;
    int 筆數_ = 0;
};

#define TF_人事清單視窗(名稱)                                              \
    class 名稱 : public 人事清單視窗 {                                     \
      public:                                                              \
        explicit 名稱(QWidget* 標記 = nullptr, QWidget* 父視窗 = nullptr); \
    };

TF_人事清單視窗(frm人事學歷)
TF_人事清單視窗(frm人事經歷)
TF_人事清單視窗(frm人事特休)
TF_人事清單視窗(frm人事家庭)
TF_人事清單視窗(frm人事調薪)

#undef TF_人事清單視窗
