/*
 * Supplies the save ending, print panel and report output that the forms of this folder inherit. A
 * form calls 宣告科目列印 once while it is built; after that 準備列印面板 resets the panel and 科目列印條件 reads
 * it. The pointer cbo科目借貸列印 tells whether that declaration was made.
 */
#include "masters/accounts/frm科目主檔表單.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表版面.h"

// The unlocked key box decides here, not 改名. Any other change of an existing record passes both
// tests and leaves the card as it is.
void 科目主檔表單::儲存後(bool 新增, bool 改名, const QString& 鍵) {
    if (!新增 && 卡().已解鎖(鍵欄位)) {
        載入游標();
        移動記錄(移動方向::第一筆);
        return;
    }
    if (新增) 主檔表單::儲存後(新增, 改名, 鍵);
}

// 宣告 is taken by value: the caller's own parts stay, while the scope options are overwritten
// before the kit sees them.
void 科目主檔表單::宣告科目列印(列印宣告 宣告) {
    宣告.面板.條件選項 = {};
    宣告.面板.單筆選項 = -1;
    宣告.面板.範圍方塊數 = 3;
    宣告.全部選項 = -1;
    宣告.範圍選項 = -1;
    宣告.範圍轉大寫 = false;
    宣告列印(宣告);
    auto* p = pic列印;
    p->lbl列印單筆->hide();
    p->Label2->hide();
    cbo科目借貸列印 = new QComboBox(p);
    cbo科目借貸列印->setObjectName(QStringLiteral("cbo科目借貸列印"));
    // In the order code, name, class, the same order as the labels below and as 科目列印條件.
    const int 長度[] = {20, 15, 15};
    for (int i = 0; i < 3; ++i) p->txt列印範圍[i]->setMaxLength(長度[i]);
    列印範圍格({{.標題 = "會計科目:", .起 = 0, .單格 = true},
                {.標題 = "科目名稱:", .起 = 1, .單格 = true},
                {.標題 = "科目分類:", .起 = 2, .單格 = true},
                {.標題 = "借 ／ 貸 :", .起 = -1, .控制項 = cbo科目借貸列印, .單格 = true}})
        ->setColumnStretch(2, 1);
}

void 科目主檔表單::準備列印面板() {
    if (!cbo科目借貸列印) {
        主檔表單::準備列印面板();
        return;
    }
    // The boxes keep their text, which showing a record or a new one clears.
    for (QLineEdit* t : pic列印->txt列印範圍) 欄位可編輯(t);
    cbo科目借貸列印->clear();
    cbo科目借貸列印->addItems({QStringLiteral("借方"), QStringLiteral("貸方")});
    // Filling an empty combo box selects its first entry; -1 takes that back, so an untouched side
    // gives an empty criterion.
    cbo科目借貸列印->setCurrentIndex(-1);
    pic列印->txt列印範圍[0]->setFocus();
}

QStringList 科目主檔表單::科目列印條件() const {
    QStringList r;
    for (int i = 0; i < 3; ++i) r << pic列印->txt列印範圍[i]->text().trimmed();
    r << (cbo科目借貸列印 ? cbo科目借貸列印->currentText().trimmed() : QString());
    return r;
}

void 科目主檔表單::輸出報表(報表版面& 報表, const QString& 方式) {
    報表.載入();
    if (方式 == QStringLiteral("預覽列印"))
        報表.預覽(this);
    else
        報表.列印(true, this);
    if (報表.文件() && !報表.文件()->錯誤().isEmpty())
        錯誤訊息(報表.文件()->錯誤(), QStringLiteral("印表錯誤"), this);
}
