// The quotation form's side steps: the deal flag, the copy, the two
// conversions with their dialogs, lines taken over from the customer's
// history, the customer and product masters and the quick find.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據帶入.h"
#include "platform/system/系統.h"
#include "quotations/frm報價作業系統.h"
#include "quotations/frm轉進貨.h"
#include "sales/frm轉銷貨.h"
#include "sales/銷貨查詢.h"

void frm報價作業系統::成交按鈕() {
    if (!txt銷貨單號->text().trimmed().isEmpty() || !txt進貨單號->text().trimmed().isEmpty()) {
        提示訊息(報價資料::已轉單訊息, QStringLiteral("訊息"), this);
        return;
    }
    const bool 是 = txt成交->text() != QLatin1String("Y");
    if (詢問訊息(是 ? QStringLiteral("確定此筆報價單已成交?")
                    : QStringLiteral("確定此筆報價單取消成交?"),
                 QStringLiteral("詢問"), this))
        成交(是);
}

void frm報價作業系統::成交(bool 是) {
    QString 現在;
    const auto r = 報價資料::設定成交(單據環境(g()), m目前單號, m顯示影像, 是, &現在);
    if (!r.成功) 錯誤訊息(r.訊息, r.標題, this);
    txt成交->setText(現在);
    txt客戶代號->setReadOnly(現在 == QLatin1String("Y"));
    scmd客戶代號->setEnabled(現在 != QLatin1String("Y"));
    try {
        資料庫連線 cn(g().g連線字串);
        m顯示影像 = 報價資料::影像(cn, m目前單號);
    } catch (const 資料庫錯誤&) {
    }
}

void frm報價作業系統::複製() {
    // This month's serials used up: nothing to propose, no copy.
    複製單據(*this, {.種類 = QStringLiteral("報價"),
                     .錯誤標題 = QStringLiteral("取得報價單號流水號錯誤"),
                     .提案 = [](資料庫連線& cn) {
                         return 報價資料::下一單號(cn, 報價資料::前置({}, 系統時鐘::今天()));
                     },
                     .用完標題 = QStringLiteral("訊息"),
                     .用完停止 = true});
}

void frm報價作業系統::轉單按鈕(bool 銷貨) {
    if (!報價資料::可轉單(g().是管理者(), 銷貨 ? g().g銷貨作業細部 : g().g進貨作業細部, 銷貨)) {
        警告訊息(報價資料::權限不足, QStringLiteral("訊息"), this);
        return;
    }
    const QString& 已轉 = (銷貨 ? txt銷貨單號 : txt進貨單號)->text();
    if (!已轉.trimmed().isEmpty() &&
        !詢問訊息(QStringLiteral("此筆報價單已執行過轉單!確定再次執行轉單?"),
                  QStringLiteral("詢問"), this))
        return;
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

轉單要求 frm報價作業系統::轉單內容(const QString& 建議單號, const QString& 細部) {
    fml明細->完成編輯();
    轉單要求 q;
    表頭讀出(pic表頭, 表頭對應表(), &q.表頭);
    q.明細 = 表格轉明細(報價明細欄(), m明細筆數);
    q.單號 = 交接區().g傳回單號;
    q.日期 = 交接區().g傳回日期;
    q.建議單號 = 建議單號;
    q.管理者 = g().是管理者();
    q.細部 = 細部;
    return q;
}

void frm報價作業系統::轉單完成(const 轉單結果& r) {
    if (!r.成功) {
        錯誤訊息(r.訊息, r.標題, this);
        return;
    }
    提示訊息(QStringLiteral("資料轉單完畢!"), QStringLiteral("轉單"), this);
    開啟報價單(txt報價單號->text().trimmed());
}

void frm報價作業系統::轉銷貨(const QString& 建議單號) {
    轉單完成(報價資料::轉銷貨(單據環境(g()), 轉單內容(建議單號, g().g銷貨作業細部)));
}

void frm報價作業系統::轉進貨(const QString& 建議單號) {
    轉單要求 q = 轉單內容(建議單號, g().g進貨作業細部);
    q.廠商代號 = 交接區().g主檔代號;
    轉單完成(報價資料::轉進貨(單據環境(g()), q));
}

void frm報價作業系統::查歷史(bool 尾筆) {
    const 多選結果 r =
        開啟歷史資料視窗(尾筆 ? QStringLiteral("銷貨") : QStringLiteral("全部報價"),
                         txt客戶代號->text().trimmed(), lbl客戶簡稱->text().trimmed(), this);
    if (!r.已確認) return;
    // Returned columns 2..8 (產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格)
    // into the grid's 產品代號, 產品名稱, 數量, 單位, 單價, 金額, 成本價格.
    歷史帶入設定 設定;
    設定.序欄 = 1;
    設定.目標欄 = {2, 3, 5, 6, 7, 8, 9};
    設定.數量欄 = 5;
    設定.成本價欄 = 9;
    設定.成本欄 = 10;
    設定.結束於 = 歷史帶入設定::結束::空白日期;
    帶入歷史明細(*this, r.列, 設定);
}

void frm報價作業系統::開啟主檔(bool 客戶) {
    // A master's right: position 1 of its rights string, refused when the
    // string is empty or starts with "0".
    const QString& 細部 = 客戶 ? g().g基本資料細部 : g().g產品管理細部;
    if (細部.isEmpty() || 細部[0] == QLatin1Char('0')) {
        警告訊息(報價資料::權限不足, QStringLiteral("訊息"), this);
        return;
    }
    QString 代號;
    連線試行(g().g連線字串,
             客戶 ? QStringLiteral("依客戶代號取得客戶資料錯誤")
                  : QStringLiteral("依產品代號取得產品資料錯誤"),
             this, [&](資料庫連線& cn) {
                 if (客戶) {
                     銷貨客戶 c;
                     if (銷貨查詢::客戶(cn, txt客戶代號->text().trimmed(), true, {}, &c))
                         代號 = c.客戶代號;
                 } else {
                     銷貨產品 p;
                     const int 列 = fml明細->目前列();
                     if (列 >= 1 && 銷貨查詢::產品(cn, fml明細->文字(列, 2).trimmed(), true, &p))
                         代號 = p.產品代號;
                 }
             });
    // An open master only comes to the front and keeps its record.
    if (客戶)
        開啟主檔視窗(QStringLiteral("frm客戶管理系統"), QStringLiteral("客戶管理系統"), 代號, this);
    else
        開啟主檔視窗(QStringLiteral("frm產品基本資料"), QStringLiteral("產品基本資料"), 代號, this);
}

單據速查宣告 frm報價作業系統::速查宣告() {
    return {.種類 = QStringLiteral("報價"),
            .開啟 = [this] { 顯示註冊表單(QStringLiteral("frm速查_銷貨"), QStringLiteral("速查"), this); },
            .找 = [](資料庫連線& cn, const QString& 單號, const QString& 客戶) {
                return 報價資料::速查(cn, 單號, 客戶);
            },
            .顯示 = [this](const QString& 單號) { 開啟報價單(單號); }};
}
