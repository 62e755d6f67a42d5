#include "quotationprint/frm報價基本資料.h"

#include <QGridLayout>
#include <QLineEdit>

#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表輸出.h"
#include "quotationprint/rpt報價名冊資料表.h"
#include "quotationprint/報價基本資料.h"

註冊功能表單類別(frm報價基本資料);
註冊記錄表單類別(frm報價基本資料);

namespace {
// The key filter of a unit price: digits, "-", "." and "," (also pasted).
constexpr int 單價按鍵 = 10;
}  // namespace

frm報價基本資料::frm報價基本資料(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm報價基本資料"), QStringLiteral("報價基本資料"),
                 QStringLiteral("報價"));
    // Only Esc asks; the close box closes at once.
    關閉詢問.clear();
    重複訊息 = QStringLiteral("代號重複!");
    代號錯誤標題 = QStringLiteral("取得代號流水號錯誤");
    資料表 = 報價基本資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt報價內容");
    // clang-format off
    宣告卡片({
        {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代　　號:", .長度 = 4,
         .必填訊息 = "「代號」欄位不可為空白!", .解鎖詢問 = "確定修改代號?", .成員 = 綁定(txt代號)},
        {.名稱 = "txt報價內容", .欄 = "報價內容", .標籤 = "報價內容:", .長度 = 30,
         .成員 = 綁定(txt報價內容)},
        {.名稱 = "txt單價", .欄 = "單價", .標籤 = "單　　價:", .長度 = 8, .按鍵 = 單價按鍵,
         .成員 = 綁定(txt單價)},
        {.名稱 = "txt單位", .欄 = "單位", .標籤 = "單　　位:", .長度 = 4, .成員 = 綁定(txt單位)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 40, .成員 = 綁定(txt備註)},
    });
    // clang-format on
    txt單價->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    卡().版面()->setColumnStretch(1, 1);

    宣告查詢(報價基本資料::查詢());

    列印宣告 列印;
    列印.範圍長度 = 4;
    列印.資料 = [](const 列印交付& x) { return 報價基本資料::列印語法(x.參數[0], x.參數[1]); };
    列印.輸出 = [this](const 列印交付& x) {
        rpt報價名冊資料表 報表;
        報表.載入();
        if (x.方式 == QStringLiteral("預覽列印"))
            報表輸出::預覽(報表, this);
        else
            報表輸出::列印(報表, true, this);
        if (報表.文件() && !報表.文件()->錯誤().isEmpty())
            錯誤訊息(報表.文件()->錯誤(), QStringLiteral("印表錯誤"), this);
    };
    宣告列印(列印);
    // With no choice the print would have no selection: it starts on 列印全部.
    pic列印->選擇條件(1);

    resize(720, 420);
    畫面置中(this);
    清除畫面();
}

QString frm報價基本資料::取得下一代號() {
    QString 代號;
    試行(代號錯誤標題, [&] { 代號 = 報價基本資料::下一代號(連線字串(), 鍵欄長度()); });
    return 代號;
}

記錄 frm報價基本資料::組成記錄(const QString& 鍵) {
    記錄 r = 主檔表單::組成記錄(鍵);
    r.insert(QStringLiteral("單價"), 報價基本資料::單價文字(r.value(QStringLiteral("單價")).toString()));
    return r;
}

void frm報價基本資料::儲存後(bool 新增, bool 改名, const QString& 鍵) {
    if (新增 || !改名) {
        主檔表單::儲存後(新增, 改名, 鍵);
        return;
    }
    // A changed code: the keys read again, then the first item.
    載入游標();
    移動記錄(移動方向::第一筆);
}
