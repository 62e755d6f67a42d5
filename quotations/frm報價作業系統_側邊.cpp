// The quotation form's side steps: the deal flag, the copy, the two
// conversions with their dialogs, lines taken over from the customer's
// history, the customer and product masters and the quick find; its query
// list (報價清單) and the hand-off of printing to the registered
// quotation-print run.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據帶入.h"
#include "platform/forms/單據查詢.h"
#include "platform/system/系統.h"
#include "quotations/frm報價作業系統.h"
#include "quotations/frm轉進貨.h"
#include "quotations/報價列印.h"
#include "quotations/報價清單.h"
#include "sales/frm轉銷貨.h"

void frm報價作業系統::成交按鈕() {
    const auto r = 報價輸入規則::成交按鈕(txt銷貨單號->text(), txt進貨單號->text(), txt成交->text());
    if (!r.提示.isEmpty())
        提示訊息(r.提示, QStringLiteral("訊息"), this);
    else if (詢問訊息(r.詢問, QStringLiteral("詢問"), this))
        成交(r.成交);
}

void frm報價作業系統::成交(bool 是) {
    QString 現在, 影像;
    const auto r = 報價資料::設定成交(單據環境(g()), m目前單號, m顯示影像, 是, &現在, &影像);
    if (!r.成功) 錯誤訊息(r.訊息, r.標題, this);
    txt成交->setText(現在);
    txt客戶代號->setReadOnly(現在 == QLatin1String("Y"));
    scmd客戶代號->setEnabled(現在 != QLatin1String("Y"));
    // Only the flag this step wrote is taken as seen: a refusal (another
    // station changed the quotation) keeps the image shown, so that the save
    // that follows is refused too.
    if (r.成功) m顯示影像 = 影像;
}

void frm報價作業系統::複製() {
    // This month's serials used up: nothing to propose, no copy.
    複製單據(*this, {.種類 = QStringLiteral("報價"), .錯誤標題 = QStringLiteral("取得報價單號流水號錯誤"),
                     .提案 = [](資料庫連線& cn) { return 報價資料::下一單號(cn, 報價資料::前置({}, 系統時鐘::今天())); },
                     .用完標題 = QStringLiteral("訊息"), .用完停止 = true});
}

void frm報價作業系統::轉單按鈕(bool 銷貨) {
    const auto r = 報價輸入規則::轉單按鈕(g().是管理者(), 銷貨 ? g().g銷貨作業細部 : g().g進貨作業細部, 銷貨,
                                         (銷貨 ? txt銷貨單號 : txt進貨單號)->text());
    if (!r.拒絕.isEmpty()) return 警告訊息(r.拒絕, QStringLiteral("訊息"), this);
    if (!r.詢問.isEmpty() && !詢問訊息(r.詢問, QStringLiteral("詢問"), this)) return;
    交接區().g轉單確定 = false;
    if (銷貨) {
        frm轉銷貨 d(this);
        d.exec();
        if (交接區().g轉單確定) 轉銷貨(d.建議單號);
        return;
    }
    frm轉進貨 d(this);
    d.exec();
    if (交接區().g轉單確定) 轉進貨(d.建議單號);
}

// The quotation as the screen shows it, saved or not, into a sales slip or
// an unconfirmed purchase slip; the quotation is shown again after it.
void frm報價作業系統::轉單(bool 銷貨, const QString& 建議單號) {
    fml明細->完成編輯();
    轉單要求 q{.單號 = 交接區().g傳回單號, .日期 = 交接區().g傳回日期, .建議單號 = 建議單號,
               .廠商代號 = 銷貨 ? QString() : 交接區().g主檔代號, .管理者 = g().是管理者(),
               .細部 = 銷貨 ? g().g銷貨作業細部 : g().g進貨作業細部, .顯示影像 = m顯示影像};
    表頭讀出(pic表頭, 表頭對應_, &q.表頭);
    q.明細 = 表格轉明細(報價明細欄(), m明細筆數);
    const 轉單結果 r =
        銷貨 ? 報價資料::轉銷貨(單據環境(g()), q) : 報價資料::轉進貨(單據環境(g()), q);
    if (!r.成功) return 錯誤訊息(r.訊息, r.標題, this);
    提示訊息(QStringLiteral("資料轉單完畢!"), QStringLiteral("轉單"), this);
    開啟報價單(txt報價單號->text().trimmed());
}

void frm報價作業系統::查歷史(bool 尾筆) {
    const 多選結果 r =
        開啟歷史資料視窗(尾筆 ? QStringLiteral("銷貨") : QStringLiteral("全部報價"),
                         txt客戶代號->text().trimmed(), lbl客戶簡稱->text().trimmed(), this);
    if (!r.已確認) return;
    // Returned columns 2..8 (產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格)
    // into the grid's 產品代號, 產品名稱, 數量, 單位, 單價, 金額, 成本價格.
    帶入歷史明細(*this, r.列,
                 {.序欄 = 1, .目標欄 = {2, 3, 5, 6, 7, 8, 9}, .數量欄 = 5, .成本價欄 = 9, .成本欄 = 10});
}

void frm報價作業系統::開啟主檔(bool 客戶) {
    // A master's right: position 1 of its rights string. An open master only
    // comes to the front and keeps its record.
    const int 列 = fml明細->目前列();
    const QString 代號 = 客戶 ? txt客戶代號->text().trimmed()
                              : (列 >= 1 ? fml明細->文字(列, 2).trimmed() : QString());
    const auto 視窗 = 報價輸入規則::主檔(客戶);
    開啟單據主檔({.允許 = 功能允許(客戶 ? g().g基本資料細部 : g().g產品管理細部, 1),
                  .錯誤標題 = 視窗.錯誤標題,
                  .讀取 = [&](資料庫連線& cn) {
                      return 客戶 || 列 >= 1 ? 報價輸入規則::主檔代號(cn, 客戶, 代號) : QString();
                  },
                  .開啟 = [this, 視窗](const QString& 號) {
                      開啟主檔視窗(視窗.表單, 視窗.功能, 號, this);
                  }});
}

單據速查宣告 frm報價作業系統::速查宣告() {
    return {.種類 = QStringLiteral("報價"),
            .開啟 = [this] { 顯示註冊表單(QStringLiteral("frm速查_銷貨"), QStringLiteral("速查"), this); },
            .找 = 報價資料::速查,
            .顯示 = [this](const QString& 單號) { 開啟報價單(單號); }};
}

void frm報價作業系統::建立查詢() {
    auto* 查詢 = new 單據查詢(報價輸入規則::清單定義(), this);
    宣告單據查詢(查詢, [] { return 報價清單::排序子句; });
    chk已成交 = 查詢->加入篩選(QStringLiteral("chk已成交"), QStringLiteral("已成交"), 報價清單::已成交條件);
    chk未成交 = 查詢->加入篩選(QStringLiteral("chk未成交"), QStringLiteral("未成交"), 報價清單::未成交條件);
    單據查詢::互斥(chk已成交, chk未成交);
    查詢->挑選 = [this, 查詢](const QString& 鍵) {
        const 挑選結果 r = 查詢->選擇() == 2 ? 開啟業務輔助視窗(鍵, false, false, this)
                                              : 開啟客戶輔助視窗(鍵, false, this);
        return r.value(1).toString();
    };
}

void frm報價作業系統::列印(const QString& 方式) {
    // 列印 prints; 預覽列印 previews; 轉Excel exports (on the preview's way).
    印表(方式 != QStringLiteral("列印"), {}, 方式 == QStringLiteral("轉Excel") ? 方式 : QString());
}

void frm報價作業系統::印表(bool 預覽, const QString& 單號, const QString& 種類) {
    const auto& 執行 = 報價列印::目前();
    if (!執行)
        return 提示訊息(QStringLiteral("「%1」功能尚未提供!").arg(報價輸入規則::列印功能(預覽, 單號, 種類)),
                        QStringLiteral("訊息"), this);
    交接區().g目前表單 = this;
    執行({.預覽 = 預覽, .單號 = 單號, .種類 = 種類, .範圍選項 = std::max(0, pic列印->選擇()),
          .單筆單號 = pic列印->lbl列印單筆->text(),
          .起始單號 = pic列印->txt列印範圍[0]->text().trimmed(),
          .結束單號 = pic列印->txt列印範圍[1]->text().trimmed(),
          .不印備註 = chk不印備註->isChecked(), .報表 = sopt選擇報表[1]->isChecked() ? 1 : 0},
         this);
}
