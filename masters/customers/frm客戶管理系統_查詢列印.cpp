// The customer screen's quick search, query page and print page.

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/frm客戶明細.h"
#include "masters/customers/frm客戶產品資料.h"
#include "masters/customers/frm客戶管理系統.h"
#include "masters/customers/rpt客戶名冊資料表.h"
#include "masters/customers/客戶查詢.h"
#include "masters/customers/客戶資料.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/名冊列印.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"
#include "core/表單交接.h"

// ---- The quick search ----------------------------------------------------------------

void frm客戶管理系統::建立速查() {
    // No exact match: the query page searches the phone, then the name, as a pattern.
    SSFrame1 =
        宣告速查({.框 = {.名稱標籤 = QStringLiteral("客戶:")},
                  .找 =
                      [this](const QString& 名稱, const QString& 電話) {
                          return 客戶查詢::速查(連線字串(), 名稱, 電話, 限本人(), g().g業務員代號);
                      },
                  .改查詢 = {{客戶查詢::電話傳真, 1}, {客戶查詢::客戶簡稱, 0}},
                  .列 = 12,
                  .行 = 2,
                  .跨列 = 3,
                  .跨行 = 6});
    txt簡稱 = SSFrame1->txt簡稱;
    txt電話 = SSFrame1->txt電話;
    scmd簡稱查詢 = SSFrame1->scmd簡稱查詢;
    scmd電話查詢 = SSFrame1->scmd電話查詢;
}

// ---- The query page ---------------------------------------------------------------------

void frm客戶管理系統::建立查詢頁() {
    宣告查詢(客戶查詢::查詢());
    auto* p = pic查詢明細表;
    // The end code of the range keeps what is typed (the start code is in capitals).
    p->txt查詢內容[1]->setValidator(nullptr);
    chk停用不列 = 加入查詢篩選(QStringLiteral("chk停用不列"), QStringLiteral("停用不列"), true);
    lbl電話 = 加入條件提示(客戶查詢::電話傳真, QStringLiteral("lbl電話"),
                           QStringLiteral("(電話1、電話2、行動電話、傳真號碼查詢)"));
}

void frm客戶管理系統::查詢額外條件(查詢條件& w) {
    if (chk停用不列->isChecked()) 客戶查詢::加入停用條件(w);
    if (限本人()) 客戶查詢::加入本人條件(w, g().g業務員代號);
}

// ---- The print page ---------------------------------------------------------------------

namespace {
客戶查詢::名冊條件 名冊條件之(const 列印交付& x) {
    客戶查詢::名冊條件 c;
    c.客戶 = x.參數[4];
    c.業務 = x.參數[5];
    c.等級 = x.參數[0];
    c.地址 = x.參數[1];
    c.停用不印 = x.選項 == 1;
    c.限本人 = 客戶資料::限本人(g().g基本資料細部);
    c.業務員代號 = g().g業務員代號;
    return c;
}
}  // namespace

void frm客戶管理系統::建立列印頁() {
    列印宣告 宣告 = 篩選列印宣告(3);
    宣告.交付 = [this](列印交付&) { 交接區().g單據種類 = 名冊_->名稱選擇(); };
    宣告.資料 = [this](const 列印交付& x) {
        return 客戶查詢::名冊語法(名冊條件之(x), 名冊_->報表選擇() == QStringLiteral("簡易報表4"));
    };
    宣告.輸出 = [this](const 列印交付& x) {
        if (x.方式 == QStringLiteral("轉Excel")) {
            顯示註冊表單(QStringLiteral("frm客戶轉Excel"), QStringLiteral("轉Excel檔"), this);
            return;
        }
        const QString 報表 = 名冊_->報表選擇();
        列印陣列 列;
        if (報表 == QStringLiteral("簡易報表4")) {
            const 語法 q = 客戶查詢::名冊語法(名冊條件之(x), true);
            資料庫連線 cn(連線字串());
            const 資料集 rs = cn.查詢(q.sql, q.參數);
            列 = 列印陣列::由列建立(rs.全部列());
        }
        客戶名冊::輸出(報表, 名冊_->名稱選擇(), 列, x.方式 == QStringLiteral("預覽列印"), this);
    };

    名冊列印設定 頁;
    頁.報表 = {QStringLiteral("簡易報表1"), QStringLiteral("簡易報表2"),
               QStringLiteral("簡易報表3"), QStringLiteral("詳細報表"),
               QStringLiteral("簡易報表4")};
    頁.篩選標籤 = {QStringLiteral("客　　戶:"), QStringLiteral("業務人員:"),
                   QStringLiteral("通訊地址:")};
    頁.篩選長度 = {20, 20, 100};
    頁.挑選按鈕 = QStringLiteral("scmd客戶");
    頁.挑選提示 = QStringLiteral("客戶視窗");
    頁.挑選按鈕2 = QStringLiteral("scmd業務");
    頁.挑選提示2 = QStringLiteral("業務視窗");
    頁.下拉名稱 = QStringLiteral("cbo等級列印");
    頁.下拉標籤 = QStringLiteral("等　　級:");
    頁.下拉位置 = 2;
    頁.名稱框 = QStringLiteral("pic客戶");
    頁.名稱選項名 = QStringLiteral("sopt客戶");
    頁.名稱值 = {QStringLiteral("客戶全銜"), QStringLiteral("客戶簡稱"), QStringLiteral("全部")};
    // g列印參數5 customer, 6 salesperson, 1 grade, 2 postcode or address.
    頁.篩選參數 = {4, 5, 1};
    頁.下拉參數 = 0;
    頁.挑選清單 = [this](const QString& 文字) { return 開啟客戶輔助視窗(文字, 限本人(), this); };
    頁.挑選清單2 = [this](const QString& 文字) {
        return 開啟業務輔助視窗(文字, false, 限本人(), this);
    };
    名冊_ = 宣告名冊列印(宣告, 頁);
    sopt選擇報表 = 名冊_->sopt選擇報表;
    pic客戶 = 名冊_->名稱框;
    sopt客戶 = 名冊_->名稱選項;
    chk停用不印 = 名冊_->chk停用不印;
    cbo等級列印 = 名冊_->下拉;
    scmd客戶 = 名冊_->挑選;
    scmd業務 = 名冊_->挑選2;
}
