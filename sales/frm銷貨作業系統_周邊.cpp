// The sales slip form's side steps: the history take-over, the masters, the
// buttons that follow the mode, the invoice hand-over with its poll and the
// delivery note's print hand-over.


#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "sales/frm速查_銷貨.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨周邊.h"

void frm銷貨作業系統::模式變更(const QString& 模式) {
    單據表單::模式變更(模式);
    if (模式 != 模式::新增 && 模式 != 模式::修改) return;
    // A new slip (and 修改 until a slip is shown) has nothing to approve,
    // copy, invoice or poll. Back in 新增 from the query or print panel the
    // order number is open again (a new slip's own start enables it as well).
    Timer1->stop();
    客戶審單複製鈕(false, false);
    scmd發票->setEnabled(false);
    scmdBOM->setEnabled(false);
    if (模式 == 模式::新增) 按鈕(QStringLiteral("下單號"))->setEnabled(true);
}

int frm銷貨作業系統::顯示記錄(const QString& 鍵) {
    Timer1->stop();
    const int r = 單據表單::顯示記錄(鍵);
    if (r == 0) {
        客戶審單複製鈕(true, false);
        scmd發票->setEnabled(true);
        更新毛利();
    }
    return r;
}

// ---- The side buttons' steps ------------------------------------------------------------

// The window's columns 2..8 into the same columns of new lines.
void frm銷貨作業系統::查歷史(const QString& 視窗模式) {
    fml明細->完成編輯();
    const 多選結果 r = 開啟歷史資料視窗(視窗模式, txt客戶代號->text().trimmed(),
                                        lbl客戶簡稱->text().trimmed(), this);
    if (r.已確認) 帶入歷史明細(*this, r.列, {.目標欄 = {2, 3, 4, 5, 6, 7, 8}});
}

// The slip's customer or the current line's product, as its master knows it
// (none found: the master opens on none).
void frm銷貨作業系統::開啟主檔(bool 客戶) {
    const QString 表單 = 客戶 ? QStringLiteral("frm客戶管理系統") : QStringLiteral("frm產品基本資料");
    const QString 功能 = 客戶 ? QStringLiteral("客戶管理系統") : QStringLiteral("產品基本資料");
    const QString 代號 = (客戶 ? txt客戶代號->text() : fml明細->文字(fml明細->目前列(), 2)).trimmed();
    開啟單據主檔({.允許 = 功能允許(客戶 ? g().g基本資料細部 : g().g產品管理細部, 1),
                  .錯誤標題 = 客戶 ? QStringLiteral("依客戶代號取得客戶資料錯誤")
                                   : QStringLiteral("依產品代號取得產品資料錯誤"),
                  .讀取 = [&](資料庫連線& cn) {
                      return 客戶 ? 銷貨輸入::客戶主檔代號(cn, 代號, 限定業務員())
                                  : 銷貨輸入::產品主檔代號(cn, 代號);
                  },
                  .開啟 = [&](const QString& 號) {
                      開啟主檔視窗(表單, 功能, 號, this);
                  }});
}

單據速查宣告 frm銷貨作業系統::速查宣告() {
    return {.種類 = QStringLiteral("銷貨"),
            .開啟 = [this] { frm速查_銷貨(this).exec(); },
            .找 = 銷貨周邊::速查單號,
            .顯示 = [this](const QString& 單號) { 依銷貨單號顯示資料(單號); }};
}

void frm銷貨作業系統::速查(const QString& 單號, const QString& 客戶) {
    速查結果(*this, 速查宣告(), 單號, 客戶);
}

// ---- The invoice hand-over ------------------------------------------------------------

void frm銷貨作業系統::轉發票() {
    if (!功能權限(功能允許(g().g電子發票細部, 1), this)) return;
    for (const QString& 問 :
         銷貨周邊::轉發票詢問(chk不開發票->isChecked(), chk月結發票->isChecked()))
        if (!詢問訊息(問, QStringLiteral("詢問"), this)) return;
    // The invoice is made from the stored slip: what was changed on the
    // screen since it was shown goes, after the user agreed.
    if (m已編輯 && !記錄訊息::確定還原(this)) return;
    if (!依銷貨單號顯示資料(m目前單號)) return;
    // More than four lines are split over several invoices first, unless the
    // slip has a valid invoice already.
    const auto 不分張 = m明細筆數 <= 4 ? std::optional(true)
                                       : 連線讀取(QStringLiteral("錯誤"), [this](資料庫連線& cn) {
                                             return 銷貨周邊::有有效發票(cn, m目前單號);
                                         });
    if (!不分張) return;
    if (!*不分張) {
        交接區().g傳回單號 = m目前單號;
        交接區().gPickConfirmed = false;
        if (!顯示註冊表單(QStringLiteral("frm多張發票號碼"), QStringLiteral("多張發票號碼"),
                          this) ||
            !交接區().gPickConfirmed)
            return;
        // The split dialog stored the last invoice number on the slip.
        載入([&] { txt發票號碼->setText(交接區().g主檔代號); });
        更新顯示影像({&銷貨表頭::發票號碼});
    }
    銷貨周邊::交給發票(交接區(), {txt銷貨單號->text(), cbo稅率別->currentText(), txt發票號碼->text(),
                                  txt合計->text(), txt稅額->text(), txt總計->text()});
    const QString 表單 = QStringLiteral("frm發票列印作業");
    if (QWidget* 開啟中 = 主選單::開啟中功能表單(表單); 開啟中 && 開啟中->isVisible())
        return 錯誤訊息(QStringLiteral("發票列印作業已開啟，請先關閉再執行此功能！"),
                        QStringLiteral("錯誤"), this);
    // The poll runs while the invoice form is open (not at all when it cannot
    // open); back from it, the slip as stored now, its invoice number included.
    Timer1->start(1000);
    if (顯示註冊表單(表單, QStringLiteral("發票列印作業"), this))
        依銷貨單號顯示資料(m目前單號);
    else
        Timer1->stop();
}

void frm銷貨作業系統::發票號碼輪詢() {
    if (m目前單號.isEmpty()) return;
    // None after a failed read (the next tick tries again) or for a slip no
    // more stored.
    const auto 號碼 =
        連線讀取({}, [&](資料庫連線& cn) { return 銷貨周邊::發票號碼(cn, m目前單號, m原單別); });
    if (!號碼 || !*號碼 || **號碼 == txt發票號碼->text()) return;
    // The box mirrors the stored slip; its change handler stops the poll.
    載入([&] { txt發票號碼->setText(**號碼); });
    更新顯示影像({&銷貨表頭::發票號碼});
}

void frm銷貨作業系統::更新顯示影像(const QVector<QString 銷貨表頭::*>& 欄) {
    側邊後更新影像([&](資料庫連線& cn, const QString& 單號) -> std::optional<QString> {
        const auto 存 = 銷貨周邊::側邊後存單(cn, 單號, m顯示單, m顯示影像, 欄);
        if (!存) return std::nullopt;
        m顯示單 = *存;
        return 銷貨資料::影像(*存);
    });
}

void frm銷貨作業系統::取得前次發票號碼() {
    const auto 號碼 = 連線讀取(QStringLiteral("取得前次發票號碼錯誤"), [](資料庫連線& cn) {
        忙碌游標 忙;
        return 銷貨周邊::前次發票號碼(cn);
    });
    if (!號碼) return;
    if (!號碼->isEmpty()) txt發票號碼->setText(*號碼);
    txt發票號碼->setFocus();
}

void frm銷貨作業系統::準備列印面板() {
    單據表單::準備列印面板();
    if (取得送貨單選項設定服務) 取得送貨單選項設定服務(*this);
}

void frm銷貨作業系統::列印(const QString& 列印方式) {
    if (!列印送貨單服務)
        return 提示訊息(QStringLiteral("「列印送貨單」功能尚未提供!"), QStringLiteral("訊息"), this);
    // 列印 prints; 預覽列印 previews; 轉Excel exports on the preview's way.
    列印送貨單服務(*this, 列印方式 != QStringLiteral("列印"),
                   列印方式 == QStringLiteral("轉Excel") ? 列印方式 : QString());
}
