/*
 * Sets up the class form in its constructor: texts first, then the card, the query panel and the
 * print panel, and last the clearing of the screen. Saving and moving between records are left to
 * the inherited kit, working on the table named in 資料表.
 */
#include "masters/accounts/frm科目分類資料.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "masters/accounts/科目分類資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"

註冊功能表單類別(frm科目分類資料);

frm科目分類資料::frm科目分類資料(QWidget* 父) : 科目主檔表單(父) {
    setObjectName(QStringLiteral("frm科目分類資料"));
    setWindowTitle(QStringLiteral("科目分類資料"));
    離開詢問 = QStringLiteral("確定離開科目分類資料嗎？");
    關閉詢問 = 離開詢問;
    顯示錯誤文字 = QStringLiteral("依分類代號顯示資料發生錯誤!");
    載入錯誤標題 = QStringLiteral("取得所有分類代號錯誤");
    重複訊息 = QStringLiteral("分類代號重複!");

    資料表 = 科目分類資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt分類說明");
    const QString 空白 = QStringLiteral("所有欄位皆不可為空白!");
    // clang-format off
    宣告卡片({
        {.名稱 = "txt分類代號", .欄 = "分類代號", .標籤 = "分類代號:", .長度 = 10, .按鍵 = 1,
         .必填訊息 = 空白, .解鎖詢問 = "確定修改分類代號?", .成員 = 綁定(txt分類代號)},
        {.名稱 = "txt分類說明", .欄 = "分類說明", .標籤 = "分類說明:", .長度 = 50,
         .必填訊息 = 空白, .成員 = 綁定(txt分類說明)},
    });
    // clang-format on
    卡().版面()->setColumnStretch(1, 1);

    宣告查詢(科目分類資料::查詢());

    宣告科目列印({});
    // No layout of account classes exists.
    pic列印->ssc列印->setEnabled(false);
    pic列印->ssc預覽列印->setEnabled(false);

    resize(640, 420);
    畫面置中(this);
    清除畫面();
}
