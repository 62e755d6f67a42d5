#pragma once
// What the three forms of this folder (accounts, classes, summary texts) do
// alike on the record-form kit: the first activation runs the edit entry
// (the highest code shown, no browse state); a save in 修改 whose code change
// was confirmed ends on the first record, another save in 修改 stays where it
// is; and the print panel of the accounts and the classes: the criteria boxes
// txt列印範圍(0) to (2) and the side list cbo科目借貸列印 under their labels,
// without scope options, editable on every entry into print mode.

#include "platform/forms/主檔表單.h"

class QComboBox;
class 報表版面;

class 科目主檔表單 : public 主檔表單 {
  public:
    using 主檔表單::主檔表單;

    QComboBox* cbo科目借貸列印 = nullptr;

  protected:
    void 首次載入() override { 修改記錄(); }
    void 儲存後(bool 新增, bool 改名, const QString& 鍵) override;
    // Declares the print panel of the accounts' criteria (its 交付, 資料 and
    // 輸出 taken from 宣告) and lays it out.
    void 宣告科目列印(列印宣告 宣告);
    void 準備列印面板() override;
    // The four criteria of the panel: code, name, class, side.
    QStringList 科目列印條件() const;
    // Loads the layout and previews it modally (方式 "預覽列印") or prints it
    // through the print dialog; a failure shows its text under "印表錯誤".
    void 輸出報表(報表版面& 報表, const QString& 方式);
};
