#pragma once
// The pay slip form: one slip per employee and pay date, filled from the
// employee's pay defaults and the attendance paid with that date, its figures
// kept live by 發薪計算::薪資單 (every box mirrors one column of it), saved,
// shown, moved through, listed, deleted and printed on the slip kit (a slip
// of header boxes alone, declared).

#include <QHash>
#include <QString>
#include <QVector>

#include "payroll/payslip/發薪計算.h"
#include "payroll/payslip/發薪資料庫.h"
#include "platform/forms/單據表單.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frm薪資發放系統 : public 單據表單 {
  public:
    explicit frm薪資發放系統(QWidget* 父 = nullptr);

    // Slip controls (objectName = member name).
    QLineEdit *txt薪資月份, *txt員工代號;
    QPushButton* scmd員工代號;
    QLabel *lbl員工姓名, *lbl前月金額;
    QComboBox *cbo日月薪, *cbo特休單位;
    QWidget *pic天數, *pic時數;
    QVector<QLabel*> lbl加項, lbl減項;  // 1..8 and 1..4 at index 0..
    QLabel *lbl加班1, *lbl加班2, *lbl事假單位, *lbl病假單位, *lbl遲到扣款3, *lbl曠職單位;
    QPushButton* scmd其他金額;
    // Query panel's employee box, print panel's boxes.
    QComboBox* cbo員工代號;
    QVector<QLineEdit*> txt薪資月份列印, txt員工代號_列印;
    QVector<QLabel*> lbl員工姓名_列印;
    QVector<QRadioButton*> sopt紙張大小;

    // The box of a column, or nullptr.
    QLineEdit* 方塊(const QString& 欄) const { return 方塊_.value(欄); }
    const QString& 目前單號() const { return m目前單號; }
    // The print run's range: the panel's ("") or the slip shown ("單筆").
    QString m列印條件;
    // The printed output is handed here when set (tests); else printed or
    // previewed.
    std::function<void(const QString& 版面, const 資料集& 資料)> 列印輸出;

    // The pay date's Enter and the employee code's Enter (also the tests').
    bool 發薪日期Enter();  // false: a bad date, said, the box keeps the focus
    void 員工代號Enter();
    void 開啟其他金額();

  protected:
    void 新單據() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 開啟查詢結果(const QString& 鍵) override;
    void 準備列印面板() override;
    void 列印(const QString& 列印方式) override;
    void 清除畫面() override;
    void 解除鎖定畫面() override;

  private:
    void 建立卡片();
    void 宣告單據步驟();
    void 建立查詢面板();
    void 建立列印面板();
    // Box changed by the clerk or the program: the slip follows, the boxes show it.
    void 方塊變更(const QString& 欄, const QString& 文字);
    void 刷新();
    void 取得加減項名稱();
    // The employee's defaults by code (its failure said), none when not found.
    std::optional<發薪計算::員工預設> 依員工代號取得員工資料(const QString& 鍵);
    void 載入員工(const 發薪計算::員工預設& 預設);
    void 讀取出勤(bool 加班遲到, bool 請假);
    void 依員工代號取得前月金額();
    // A print run: "列印" or "預覽列印", the panel's range ("") or the slip
    // shown on the default paper ("單筆").
    void 列印員工薪資表(const QString& 列印方式, const QString& 列印條件);
    void 選擇預設紙張();

    發薪計算::薪資單 單_;
    發薪計算::加減項名稱 名稱_;
    QHash<QString, QLineEdit*> 方塊_;
    // Every control that shows a column of the slip: the unit labels, the
    // header's boxes and lists.
    QVector<std::pair<QWidget*, QString>> 鏡像_;
    QString m上次薪資月份;
    // The days due last worked out for the slip: a new slip's, a shown
    // slip's (the month 30 days before its pay date), an entered pay date's.
    int m應到天數 = 0;
    發薪資料庫::列值 m原值;  // the slip as read, for the save's check
    // The attendance the quantities on screen were filled from, for the
    // save's check; none while they are a stored slip's or typed.
    std::optional<發薪資料庫::出勤依據> m出勤依據;
    bool 同步中_ = false;
};
