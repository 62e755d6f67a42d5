/*
 * Edits the promotion text and its type size on a card whose fields are bound to one table row.
 * The base form drives loading and saving and calls the three overrides: one settles the option
 * after a load, one builds the record to store, one copies the stored values into the session.
 */
#include "quotationprint/frm促銷資訊.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"

frm促銷資訊::frm促銷資訊(QWidget* 父視窗) : 設定表單(父視窗) {
    setObjectName(QStringLiteral("frm促銷資訊"));
    setWindowTitle(QStringLiteral("促銷資訊"));
    資料表 = {.表 = QStringLiteral("促銷資訊"),
              .欄位 = {QStringLiteral("促銷資訊"), QStringLiteral("促銷資訊字體大小")}};
    讀取錯誤標題 = QStringLiteral("取得資料錯誤");
    儲存錯誤標題 = QStringLiteral("儲存錯誤");
    // clang-format off
    宣告卡片({
        {.名稱 = "txt促銷資訊", .欄 = "促銷資訊", .標籤 = "促銷資訊:", .長度 = 255,
         .成員 = 綁定(txt促銷資訊)},
        {.名稱 = "sopt促銷資訊字體大小", .種類 = 欄位種類::選項群, .欄 = "促銷資訊字體大小",
         .標籤 = "促銷資訊字體大小:", .預設 = 預設值("1"),
         .項目 = {"大(11)", "中(10)", "小(9)"}, .值 = {"1", "2", "3"}},
    });
    // clang-format on
    for (int i = 0; i < 3; ++i)
        sopt促銷資訊字體大小 << findChild<QRadioButton*>(QStringLiteral("sopt促銷資訊字體大小(%1)").arg(i));
    // The buttons are found by the names the card gives them, so 宣告卡片 has to run first; otherwise
    // this would dereference null.
    sopt促銷資訊字體大小[0]->setChecked(true);
    Label1 = new QLabel(QStringLiteral("(列印於送貨單、報價單)"), pic基本資料);
    Label1->setObjectName(QStringLiteral("Label1"));
    卡().版面()->addWidget(Label1, 卡().版面()->rowCount(), 1);
    設定離開標題(QStringLiteral("   離開   "));
    顯示系統日期();
    resize(720, 220);
    畫面置中(this);
    清除畫面(this);
}

void frm促銷資訊::已載入(const std::optional<記錄>&) {
    // A code of another kind (or none) shows as the first option.
    for (QRadioButton* b : sopt促銷資訊字體大小)
        if (b->isChecked()) return;
    sopt促銷資訊字體大小[0]->setChecked(true);
}

void frm促銷資訊::組成記錄(記錄& r) {
    r.insert(QStringLiteral("促銷資訊"), txt促銷資訊->text().trimmed());
    // List order carries the meaning: index 0 is "1", index 1 is "2", and anything else, even no
    // choice, becomes "3".
    const QString 大小 = sopt促銷資訊字體大小[0]->isChecked()   ? QStringLiteral("1")
                         : sopt促銷資訊字體大小[1]->isChecked() ? QStringLiteral("2")
                                                                : QStringLiteral("3");
    r.insert(QStringLiteral("促銷資訊字體大小"), 大小);
}

void frm促銷資訊::已儲存(const 記錄& r) {
    // Taken from the saved record rather than the boxes, so the session matches what was stored.
    g().g促銷資訊 = r.value(QStringLiteral("促銷資訊")).toString().trimmed();
    g().g促銷資訊字體大小 = r.value(QStringLiteral("促銷資訊字體大小")).toString();
}

註冊功能表單類別(frm促銷資訊);
