/*
 * Sets up the summary-text form by declaration: the constructor hands the card's boxes, the query
 * and the printing to the base form, which runs them. The data work is delegated to 摘要資料, and the
 * two overrides supply the proposed code and the print panel's starting state.
 */
#include "masters/accounts/frm摘要基本資料.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolBar>

#include "masters/accounts/rpt摘要說明資料表.h"
#include "masters/accounts/摘要資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm摘要基本資料);
註冊記錄表單類別(frm摘要基本資料);

frm摘要基本資料::frm摘要基本資料(QWidget* 父) : 科目主檔表單(父) {
    setObjectName(QStringLiteral("frm摘要基本資料"));
    setWindowTitle(QStringLiteral("摘要說明管理"));
    離開詢問 = QStringLiteral("確定離開摘要基本資料嗎？");
    關閉詢問 = 離開詢問;
    顯示錯誤文字 = QStringLiteral("依代號顯示資料發生錯誤!");
    // Each button's tooltip is its caption.
    for (QAction* a : Toolbar1->actions())
        if (!a->isSeparator()) a->setToolTip(a->text());

    資料表 = 摘要資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt摘要說明");
    const QString 空白 = QStringLiteral("「代號」、「摘要說明」欄位不可為空白!");
    // clang-format off
    宣告卡片({
        {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代　　號:", .長度 = 5,
         .必填訊息 = 空白, .解鎖詢問 = "確定修改代號?", .成員 = 綁定(txt代號)},
        {.名稱 = "txt摘要說明", .欄 = "摘要說明", .標籤 = "摘要說明:", .長度 = 50,
         .必填訊息 = 空白, .成員 = 綁定(txt摘要說明)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 50, .成員 = 綁定(txt備註)},
    });
    // clang-format on
    卡().版面()->setColumnStretch(1, 1);

    宣告查詢(摘要資料::查詢());

    列印宣告 列印;
    列印.範圍長度 = 5;
    // Five characters, as long as 範圍長度 allows, so that an untouched upper bound lies behind
    // ordinary codes. Bounds are not upper-cased and reach 列印語法 in the case typed.
    列印.範圍迄預設 = QStringLiteral("zzzzz");
    列印.範圍轉大寫 = false;
    列印.資料 = [](const 列印交付& x) { return 摘要資料::列印語法(x.參數[0], x.參數[1]); };
    列印.輸出 = [this](const 列印交付& x) {
        rpt摘要說明資料表 報表;
        輸出報表(報表, x.方式);
    };
    宣告列印(列印);
    // The panel starts on 列印全部.
    pic列印->選擇條件(1);

    resize(720, 420);
    畫面置中(this);
    清除畫面();
}

QString frm摘要基本資料::取得下一代號() {
    QString 代號;
    // 代號 is assigned only once 下一代號 has returned; a failure absorbed by 試行 therefore leaves it
    // empty.
    試行(代號錯誤標題, [&] { 代號 = 摘要資料::下一代號(連線字串(), 鍵欄長度()); });
    return 代號;
}

// The base prepares the panel first, so the read-only state set afterwards is the one that
// remains.
void frm摘要基本資料::準備列印面板() {
    主檔表單::準備列印面板();
    // Both range boxes start read-only whatever the last choice; a click on
    // 列印範圍 opens them.
    for (int i = 0; i < 2; ++i) 欄位唯讀(pic列印->txt列印範圍[i]);
}
