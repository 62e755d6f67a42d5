/*
 * Sets up the memo card by declaration and leaves browsing, saving and deleting to 主檔表單. The
 * constructor declares the fields, the list query and the print panel in turn and clears the
 * screen last. The overrides add what is special to memos: the opening state, the proposed code
 * and the position after a save. Statements and new codes come from 備忘錄資料.
 */
#include "menu/frm備忘錄.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/通用工具.h"
#include "menu/rpt備忘錄資料表.h"
#include "menu/備忘錄資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/記錄訊息.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm備忘錄);
註冊記錄表單類別(frm備忘錄);

frm備忘錄::frm備忘錄(QWidget* 父) : 主檔表單(父) {
    setObjectName(QStringLiteral("frm備忘錄"));
    setWindowTitle(QStringLiteral("備忘錄"));
    離開詢問 = QStringLiteral("確定離開備忘錄嗎？");
    離開詢問標題 = 記錄訊息::應用程式標題();
    關閉鈕詢問 = false;
    // The memo book's own captions.
    按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
    按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
    按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));

    資料表 = 備忘錄資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt日期");
    邊界還原鍵 = true;
    // clang-format off
    宣告卡片({
        {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代　　號:", .長度 = 9,
         .必填訊息 = "「代號」欄位不可為空白!", .解鎖詢問 = "確定修改代號?", .成員 = 綁定(txt代號)},
        {.名稱 = "txt日期", .種類 = 欄位種類::民國日期, .欄 = "日期", .標籤 = "日　　期:",
         .預設 = 今日民國日期, .成員 = 綁定(txt日期)},
        {.名稱 = "txt對象", .欄 = "對象", .標籤 = "對　　象:", .長度 = 50, .跨行 = 3,
         .成員 = 綁定(txt對象)},
        {.名稱 = "txt摘要", .種類 = 欄位種類::多行文字, .欄 = "摘要", .標籤 = "摘　　要:",
         .Enter = Enter動作::無, .跨行 = 3, .成員 = 綁定(txt摘要)},
    });
    // clang-format on
    卡().版面()->setColumnStretch(3, 1);

    查詢面板設定 查詢面板;
    查詢面板.條件框名稱 = QStringLiteral("frame查詢條件");
    宣告查詢(組合查詢語法(), 查詢面板);

    列印宣告 列印;
    列印.面板.範圍方塊數 = 3;
    列印.面板.單筆方塊 = 2;
    列印.範圍長度 = 9;
    列印.資料 = [](const 列印交付& x) { return 備忘錄資料::列印語法(x.參數[0], x.參數[1]); };
    // The report is handed no criteria here: it builds its own statement from g列印參數1 and g列印參數2,
    // which must hold them by now.
    列印.輸出 = [this](const 列印交付& x) { rpt備忘錄資料表::輸出(x.方式 == "預覽列印", this); };
    宣告列印(列印);

    resize(760, 520);
    畫面置中(this);
    清除畫面();
}

void frm備忘錄::儲存備忘錄() { 主檔表單::儲存記錄(); }

void frm備忘錄::刪除備忘錄() { 主檔表單::刪除記錄(); }

查詢定義 frm備忘錄::組合查詢語法() { return 備忘錄資料::查詢(); }

void frm備忘錄::首次載入() {
    // The form opens on a new memo; result 9 from 載入游標 locks it instead.
    if (載入游標() == 9)
        鎖定畫面();
    else
        新增記錄();
}

QString frm備忘錄::取得下一代號() {
    QString 代號;
    // A failed read also returns an empty code, but leaves before the message below, which would
    // wrongly blame used-up serials.
    if (!試行(代號錯誤標題, [&] { 代號 = 備忘錄資料::下一代號(連線字串(), 系統時鐘::今天()); }))
        return {};
    // Serial 99 is the last one a day's code has room for; the user types one.
    if (代號.isEmpty())
        提示訊息(QStringLiteral("今日的備忘錄代號已用完, 請自行輸入代號!"), QStringLiteral("訊息"),
                 this);
    return 代號;
}

void frm備忘錄::儲存後(bool 新增, bool, const QString& 鍵) {
    // A memo whose code was released goes back to the first memo.
    if (!新增 && 卡().已解鎖(QStringLiteral("txt代號"))) {
        // Reload before moving, so that the first memo is taken from the list as it stands after
        // the save.
        載入游標();
        移動記錄(移動方向::第一筆);
        return;
    }
    // Passes false whatever the second argument was; a new memo comes this way even when its code
    // was released.
    主檔表單::儲存後(新增, false, 鍵);
}
