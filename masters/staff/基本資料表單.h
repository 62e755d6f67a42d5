#pragma once
// What the staff, bank and phrase masters do alike beyond the record kit:
// the toolbar captions, the leave question on Esc and on the close box, the
// first activation in 修改 on the highest code, "0001" as the first code of
// an empty table, function keys that do not move the back buttons' return
// point (only a toolbar click does), an empty list criterion that still
// matches only rows holding a value, a save after the code was released that
// goes on to the first record, the print panel starting on "列印全部" with
// as many "z" as the code box takes as the open end of the range, and the
// roster made, printed or previewed by the print panel, and a change refused
// when its record is no longer there.

#include <QString>
#include <functional>
#include <memory>

#include "platform/forms/主檔表單.h"

class 報表版面;

class 基本資料表單 : public 主檔表單 {
  public:
    // 名稱 the form's name, 標題 its caption (also in the leave question).
    基本資料表單(const QString& 名稱, const QString& 標題, QWidget* 父 = nullptr);

  protected:
    // The print panel of a master: the range boxes take 代號長度 characters
    // (方塊長度 when given: the bank's take one more than its code), the
    // open end is 代號長度 "z"; 報表 makes the roster of the criteria
    // (nothing: the form handled the output itself).
    void 宣告名冊列印(列印宣告 宣告, int 代號長度,
                      std::function<std::unique_ptr<報表版面>(const 列印交付&)> 報表, int 方塊長度 = 0);

    void 首次載入() override { 修改記錄(); }
    QString 取得下一代號() override;
    // A change whose record another workstation deleted meanwhile is refused
    // under "更新錯誤" (the forms' own checks run after this one).
    bool 儲存前檢查() override;
    void 儲存後(bool 新增, bool 改名, const QString& 鍵) override;
    void 查詢額外條件(查詢條件& w) override;
    bool eventFilter(QObject* 物件, QEvent* e) override;
};
