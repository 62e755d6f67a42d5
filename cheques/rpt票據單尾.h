#pragma once
// The footer that ends each slip of the cheque slips' printouts (collection
// and cashing): "合　　計：" with the slip's line count and "筆", the total
// of its face values, a rule, and the signature lines of 主管, 審核 and 經辦;
// the page breaks after it. It keeps the count and the total of the slip's
// rows itself.
//
//   尾_ = std::make_unique<票據單尾>(群組尾(1), 票據單尾::設定{"Field1", 6300, 3150, 10800});
//   void Detail_Format() override { txt序->設定文字(QString::number(尾_->加入(金額))); }
//   void GroupFooter1_Format() override { 尾_->填入(); }

#include <QString>

#include "platform/reporting/報表控制項.h"

class 報表區段;

class 票據單尾 {
  public:
    struct 設定 {
        QString 金額名稱;  // the total's field ("txt支票金額1", "Field1")
        int 金額左 = 0, 金額寬 = 0;
        int 右界 = 0;                     // where the rule under the total ends
        int 簽名左 = 180;                 // 主管's caption; the others follow 3960 apart
        報表字型 金額字型 = {};
    };
    票據單尾(報表區段* 尾, const 設定& s);

    報表欄位* txt筆數;
    報表欄位* 金額;

    // A row of the slip with its face value: the slip's count after it.
    int 加入(const QString& 支票金額);
    // The slip's footer: its count and total shown, both start again.
    void 填入();

  private:
    int 筆數_ = 0;
    double 合計_ = 0;
};
