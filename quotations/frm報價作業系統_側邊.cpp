// The quotation form's side buttons and its second toolbar: the deal flag,
// the copy, the two conversions with their dialogs, lines taken over from the
// customer's history, the customer and product masters, the change log and
// the quick find.

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/單據側邊步驟.h"
#include "core/frm記錄.h"
#include "core/工作階段.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據帶入.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "quotations/frm報價作業系統.h"
#include "quotations/frm轉進貨.h"
#include "quotations/報價資料.h"
#include "sales/frm轉銷貨.h"
#include "sales/銷貨查詢.h"
#include "core/表單交接.h"

namespace {

// A master's right: position 1 of its rights string, refused when the
// string is empty or starts with "0".
bool 有主檔權限(const QString& 細部) { return !細部.isEmpty() && 細部[0] != QLatin1Char('0'); }

}  // namespace

void frm報價作業系統::建立側邊() {
    auto 按鈕 = [this](const char* 名, const char* 標, const char* 提示, int 列, int 行) {
        auto* b = new QPushButton(QString::fromUtf8(標), pic表頭);
        b->setObjectName(QString::fromUtf8(名));
        if (*提示) b->setToolTip(QString::fromUtf8(提示));
        表頭_.版面()->addWidget(b, 列, 行);
        return b;
    };
    scmd成交 = 按鈕("scmd成交", "成交", "", 0, 6);
    scmd複製 = 按鈕("scmd複製", "複製", "複製", 0, 7);
    scmd轉銷貨 = 按鈕("scmd轉銷貨", "轉銷貨", "轉銷貨", 1, 6);
    scmd轉進貨 = 按鈕("scmd轉進貨", "轉採購", "轉採購", 1, 7);
    scmd查尾筆 = 按鈕("scmd查尾筆", "查尾筆", "查同產品銷貨尾筆資料", 2, 6);
    scmd查歷史 = 按鈕("scmd查歷史", "報價史", "查報價歷史資料", 2, 7);
    scmd客戶 = 按鈕("scmd客戶", "客戶", "客戶管理系統", 3, 6);
    scmd產品 = 按鈕("scmd產品", "產品", "產品基本資料", 3, 7);
    scmd記錄 = 按鈕("scmd記錄", "記錄", "記錄", 4, 6);
    scmd速查 = 按鈕("scmd速查", "速查", "速查", 4, 7);
    const std::pair<QPushButton*, const char*> 按鍵[] = {
        {scmd成交, "成交"},     {scmd複製, "複製"},     {scmd轉銷貨, "轉銷貨"},
        {scmd轉進貨, "轉進貨"}, {scmd查尾筆, "查尾筆"}, {scmd查歷史, "查歷史"},
        {scmd客戶, "客戶"},     {scmd產品, "產品"},     {scmd記錄, "記錄"},
        {scmd速查, "速查"}};
    for (const auto& [b, 鍵] : 按鍵) {
        const QString k = QString::fromUtf8(鍵);
        QObject::connect(b, &QPushButton::clicked, this, [this, k] { 側邊功能(k); });
    }
    Toolbar2 = new 附屬工具列組({{QStringLiteral("Toolbar2"),
                                  {{QStringLiteral("複製"), QStringLiteral("  複製  "),
                                    QStringLiteral("複製報價單")},
                                   {QStringLiteral("成交"), QStringLiteral("成交"),
                                    QStringLiteral("成交")},
                                   {QStringLiteral("轉銷貨"), QStringLiteral("轉銷貨"),
                                    QStringLiteral("轉銷貨")},
                                   {QStringLiteral("轉進貨"), QStringLiteral("轉採購"),
                                    QStringLiteral("轉採購")},
                                   {QStringLiteral("查尾筆"), QStringLiteral("查尾筆"),
                                    QStringLiteral("查尾筆")},
                                   {QStringLiteral("查歷史"), QStringLiteral("查歷史"),
                                    QStringLiteral("查歷史")},
                                   {QStringLiteral("客戶"), QStringLiteral("客戶"),
                                    QStringLiteral("客戶管理系統")}}}},
                                pic基本資料);
    Toolbar2->按下 = [this](const QString& 鍵) { 側邊功能(鍵); };
    if (auto* 版 = qobject_cast<QBoxLayout*>(pic基本資料->layout())) 版->insertWidget(0, Toolbar2);
}

QAction* frm報價作業系統::工具列2按鈕(const QString& 鍵) const { return Toolbar2->按鈕(鍵); }

void frm報價作業系統::啟用功能按鈕(bool 啟用) {
    for (QPushButton* b : {scmd複製, scmd成交, scmd轉銷貨, scmd轉進貨}) b->setEnabled(啟用);
    for (const char* 鍵 : {"複製", "成交", "轉銷貨", "轉進貨"})
        if (QAction* a = 工具列2按鈕(QString::fromUtf8(鍵))) a->setEnabled(啟用);
}

void frm報價作業系統::側邊功能(const QString& 鍵) {
    if (鍵 == QStringLiteral("成交"))
        成交按鈕();
    else if (鍵 == QStringLiteral("複製"))
        複製();
    else if (鍵 == QStringLiteral("轉銷貨"))
        轉單按鈕(true);
    else if (鍵 == QStringLiteral("轉進貨"))
        轉單按鈕(false);
    else if (鍵 == QStringLiteral("查尾筆"))
        查歷史(true);
    else if (鍵 == QStringLiteral("查歷史"))
        查歷史(false);
    else if (鍵 == QStringLiteral("客戶"))
        開啟主檔(true);
    else if (鍵 == QStringLiteral("產品"))
        開啟主檔(false);
    else if (鍵 == QStringLiteral("記錄")) {
        交接區().g單據種類 = QStringLiteral("報價");
        交接區().g單據號碼 = m目前單號;
        frm記錄(this).exec();
    } else if (鍵 == QStringLiteral("速查")) {
        速查單據(*this, 速查宣告());
    }
}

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

void frm報價作業系統::查歷史(bool 尾筆) {
    const 多選結果 r =
        開啟歷史資料視窗(尾筆 ? QStringLiteral("銷貨") : QStringLiteral("全部報價"),
                         txt客戶代號->text().trimmed(), lbl客戶簡稱->text().trimmed(), this);
    if (r.已確認) 帶入歷史明細(r.列);
}

void frm報價作業系統::帶入歷史明細(const QVector<QVector<QVariant>>& 列) {
    // Returned columns 2..8 (產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格)
    // into the grid's 產品代號, 產品名稱, 數量, 單位, 單價, 金額, 成本價格.
    歷史帶入設定 設定;
    設定.序欄 = 1;
    設定.目標欄 = {2, 3, 5, 6, 7, 8, 9};
    設定.數量欄 = 5;
    設定.成本價欄 = 9;
    設定.成本欄 = 10;
    設定.結束於 = 歷史帶入設定::結束::空白日期;
    ::帶入歷史明細(*this, 列, 設定);
}

void frm報價作業系統::開啟主檔(bool 客戶) {
    if (!有主檔權限(客戶 ? g().g基本資料細部 : g().g產品管理細部)) {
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
