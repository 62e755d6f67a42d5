#pragma once
// The overtime, leave and lateness forms: one slip shell (number, employee,
// date and pay date over the kind's own boxes, no line grid) declared once
// per kind around the attendance service; the leave form adds the copy on
// Toolbar2. The print panel with its layouts is in frm出勤作業_列印.cpp.

#include "payroll/attendance/出勤單據.h"
#include "platform/forms/單據表單.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class 附屬工具列組;
class 報表選擇框;

class 出勤表單 : public 單據表單 {
  public:
    出勤表單(出勤種類 種類, QWidget* 父);

    出勤種類 種類() const { return 種類_; }
    const 出勤定義& 定義() const { return 出勤(種類_); }

    QLineEdit* txt單號 = nullptr;  // txt加班單號, txt請假單號, txt遲到單號
    QLineEdit* txt員工代號 = nullptr;
    QLabel* lbl員工姓名 = nullptr;
    QToolButton* scmd員工代號 = nullptr;
    QLineEdit* txt日期 = nullptr;  // txt加班日期, ...
    QLineEdit* txt發薪月份 = nullptr;
    QComboBox* cbo請假類別 = nullptr;  // leave
    QComboBox* cbo類別查詢 = nullptr;  // overtime's query list
    附屬工具列組* Toolbar2 = nullptr;  // leave: 複製

    // The slip as the boxes hold it (column -> text), and shown into them.
    出勤單 畫面資料() const;
    void 填入畫面(const 出勤單& s);
    // The box of a column (txt…, lbl…, cbo…), nullptr when the kind has none.
    QWidget* 欄位控制項(const QString& 欄) const;
    // Enter in the date box: padded, checked, the pay date derived.
    void 輸入日期();
    // The leave's copy to a date asked in frm複製請假.
    void 複製請假();

  protected:
    void 首次載入() override;
    void 新增記錄() override;
    void 新單據() override;
    void 模式變更(const QString& 模式) override;
    void 鎖定畫面() override;
    void 進入查詢() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;
    void 設定列印條件(int 索引) override;
    void 列印(const QString& 方式) override;

  private:
    void 建立畫面();
    void 建立員工查找();
    // A box of hours or minutes (two digits) in 父, or made for a row that
    // takes it in.
    QLineEdit* 時間框(const QString& 名稱, QWidget* 父 = nullptr);
    // The names of one overtime part's row and boxes.
    struct 加班時段名 {
        const char *面板, *類別, *開始時, *開始分, *結束時, *結束分, *加班時間, *加班工時;
    };
    // The row of an overtime part at 列; its minutes and hours follow its
    // times as they are typed.
    void 建立加班時段(int 列, const 加班時段名& 名);
    void 建立查詢面板();
    void 建立列印面板();
    // The print panel's category items (the first activation's).
    void 填入列印類別();
    // The index of the layout to print.
    int 列印版面() const;
    void 宣告單據步驟();
    出勤單據::出勤儲存要求 畫面要求(單據儲存種類 種類) const;
    void 設定複製鈕(bool 可);
    QString 發薪月份(const QString& 日期) const;

    出勤種類 種類_;
    QString 顯示日期_;     // the shown slip's date, where the moves start
    QString 推算發薪_;     // the pay date last derived from the date
    bool 已查詢_ = false;  // the list ran once (the leave form keeps its criteria)
    QComboBox* cbo類別列印 = nullptr;
    QLabel* lbl類別列印 = nullptr;
    報表選擇框* sopt選擇報表 = nullptr;
    QPushButton* scmd員工 = nullptr;                   // "人事視窗"
    QRadioButton* sopt印表機[2] = {nullptr, nullptr};  // the leave slip's printer kind
};

class frm加班作業系統 : public 出勤表單 {
  public:
    explicit frm加班作業系統(QWidget* 父 = nullptr) : 出勤表單(出勤種類::加班, 父) {}
};
class frm請假作業系統 : public 出勤表單 {
  public:
    explicit frm請假作業系統(QWidget* 父 = nullptr) : 出勤表單(出勤種類::請假, 父) {}
};
class frm遲到扣款作業 : public 出勤表單 {
  public:
    explicit frm遲到扣款作業(QWidget* 父 = nullptr) : 出勤表單(出勤種類::遲到, 父) {}
};
