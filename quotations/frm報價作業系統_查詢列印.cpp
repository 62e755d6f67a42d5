// The quotation form's query list and the hand-off of printing to the
// registered quotation-print run.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/查詢面板.h"
#include "platform/records/查詢條件.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/訊息.h"
#include "quotations/frm報價作業系統.h"
#include "quotations/報價列印.h"
#include "core/表單交接.h"

namespace {

// The list: one row per quotation line (a quotation without lines gives one
// row with empty line columns), the key in the hidden last column.
單據查詢定義 報價查詢定義() {
    const QString 產品標籤 = QStringLiteral("產品名稱:");
    const QVector<查詢比對> 產品{{QStringLiteral("報價明細.代號"), 比對::開頭為},
                                {QStringLiteral("報價明細.內容"), 比對::包含}};
    單據查詢定義 q;
    q.來源 = QStringLiteral(
        "客戶資料 INNER JOIN 報價作業 ON 客戶資料.客戶代號 = 報價作業.客戶代號 "
        "LEFT JOIN 報價明細 ON 報價作業.報價單號 = 報價明細.報價單號");
    q.欄 = {{"報價作業.報價單號", "報價單號", 1000},
            {"報價作業.報價日期", "報價日期", 900},
            {"客戶資料.客戶簡稱", "客戶", 1000},
            {"報價明細.代號", "產品代號", 1400},
            {"報價明細.內容", "產品名稱", 2750},
            {"報價明細.數量", "數量", 800},
            {"報價明細.單價", "單價", 800},
            {"報價明細.金額", "金額", 800},
            {"CASE WHEN 報價作業.成交 = 'Y' THEN 'Y' ELSE '' END", "成交", 500},
            {"報價作業.報價單號", "H報價單號", 0}};
    q.靠右欄 = {5, 6, 7};
    q.置中欄 = {8};
    q.區間欄 = QStringLiteral("報價作業.報價日期");
    q.起預設 = [] { return 六十天前日期().left(5) + QStringLiteral("01"); };
    q.迄預設 = [] { return 本月最後一天(); };
    q.轉大寫 = false;
    q.選項 = {
        {"報價單號", "報價單號:", 9, {{"報價作業.報價單號", 比對::開頭為}}},
        {"客戶名稱", "客戶名稱:", 20,
         {{"報價作業.客戶代號", 比對::開頭為}, {"客戶資料.客戶簡稱", 比對::包含}}, 產品標籤, 50,
         產品, true},
        {"業  務  員", "業  務  員:", 20,
         {{"報價作業.業務員代號", 比對::開頭為}, {"報價作業.業務員名稱", 比對::包含}}, 產品標籤,
         50, 產品, true},
        {"產品代號", "產品代號:", 15, {{"報價明細.代號", 比對::包含}}},
        {"產品名稱", "產品名稱:", 50, {{"報價明細.內容", 比對::包含}}},
    };
    q.選項[1].挑選 = q.選項[2].挑選 = true;
    return q;
}

}  // namespace

void frm報價作業系統::建立查詢() {
    查詢_ = new 單據查詢(報價查詢定義(), this);
    設定查詢面板(查詢_->面板());
    查詢_->重新查詢 = [this] { 開始查詢(); };
    chk已成交 = 查詢_->加入篩選(QStringLiteral("chk已成交"), QStringLiteral("已成交"));
    chk未成交 = 查詢_->加入篩選(QStringLiteral("chk未成交"), QStringLiteral("未成交"));
    單據查詢::互斥(chk已成交, chk未成交);
    查詢_->挑選 = [this](const QString& 鍵) {
        const 挑選結果 r = 查詢_->選擇() == 2 ? 開啟業務輔助視窗(鍵, false, false, this)
                                               : 開啟客戶輔助視窗(鍵, false, this);
        return r.value(1).toString();
    };
}

void frm報價作業系統::列印(const QString& 方式) {
    if (方式 == QStringLiteral("轉Excel"))
        印表(true, {}, QStringLiteral("轉Excel"));
    else
        印表(方式 == QStringLiteral("預覽列印"), {}, {});
}

void frm報價作業系統::其他工具鈕(const QString& 鍵) {
    if (鍵 != QLatin1String("preview")) return;
    sopt選擇報表[0]->setChecked(true);
    印表(true, m目前單號, {});
}

void frm報價作業系統::印表(bool 預覽, const QString& 單號, const QString& 種類) {
    const auto& 執行 = 報價列印::目前();
    if (!執行) {
        const QString 功能 = !單號.isEmpty()         ? QStringLiteral("預覽")
                             : !種類.isEmpty()       ? QStringLiteral("轉Excel檔")
                             : 預覽                  ? QStringLiteral("預覽列印")
                                                     : QStringLiteral("列印");
        提示訊息(QStringLiteral("「%1」功能尚未提供!").arg(功能), QStringLiteral("訊息"), this);
        return;
    }
    報價列印要求 q;
    q.預覽 = 預覽;
    q.單號 = 單號;
    q.種類 = 種類;
    q.範圍選項 = std::max(0, pic列印->選擇());
    q.單筆單號 = pic列印->lbl列印單筆->text();
    q.起始單號 = pic列印->txt列印範圍[0]->text().trimmed();
    q.結束單號 = pic列印->txt列印範圍[1]->text().trimmed();
    q.不印備註 = chk不印備註->isChecked();
    q.報表 = sopt選擇報表[1]->isChecked() ? 1 : 0;
    交接區().g目前表單 = this;
    執行(q, this);
}

void frm報價作業系統::設定查詢條件(int 索引) { 查詢_->設定條件(索引); }

void frm報價作業系統::開始查詢() {
    const 語法 s = 查詢_->組合(
        [this](查詢條件& w) {
            if (chk未成交->isChecked())
                w.加入(QStringLiteral("(報價作業.成交 = 'N' OR 報價作業.成交 = '' OR "
                                      "報價作業.成交 IS NULL)"));
            if (chk已成交->isChecked()) w.加入(QStringLiteral("報價作業.成交 = 'Y'"));
        },
        QStringLiteral("報價作業.報價單號 DESC, 報價明細.序"));
    執行查詢(g().g連線字串, s, 查詢_->欄寬());
    查詢_->對齊欄位();
    pic查詢明細表->焦點至表格();
}

