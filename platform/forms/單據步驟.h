#pragma once
// Small steps a slip form's save and delete share around its posting
// service: the header checks in their order (the first that fails is said
// under "錯誤", or its own title, and takes the focus) and the message of a failed save or
// delete (a refusal under "警告" with the exclamation icon, anything else
// with the critical icon under its own title).
//
// The header between the screen and the slip's header struct, declared once
// and used by the display and the save:
//
//   static const QVector<表頭對應<進貨表頭>> 對應{
//       {"cbo單別", &進貨表頭::單別, true},  // trimmed when shown
//       {"txt進貨單號", &進貨表頭::進貨單號},
//       {"txt合計", &進貨表頭::合計},        // a number
//   };
//   表頭顯示(this, h, 對應);   // the display, in the declared order
//   表頭讀出(this, 對應, &h);  // the save
//
// A look-up that reports its own failure (one connection, the title of the
// step):
//
//   連線試行(連線字串, "依客戶代號取得客戶資料錯誤", this,
//            [&](資料庫連線& cn) { 有 = 銷貨查詢::客戶(cn, 鍵, ..., &c); });

#include <QString>
#include <QVector>
#include <QWidget>
#include <utility>

#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "platform/records/單據作業形狀.h"

// The posting services' environment from the session (g()): its connection,
// the numbering, amount and voucher settings (設定1, 設定4, 設定8, 設定11 "1"), the user and
// the program clock's time of the save.
template <class 工作階段>
單據作業環境 單據環境(const 工作階段& s) {
    單據作業環境 e;
    e.連線字串 = s.g連線字串;
    e.依日編號 = s.g設定1 == QLatin1String("1");
    e.不產生傳票 = s.g設定8 == QLatin1String("1");
    e.元件扣庫存 = s.g設定11 == QLatin1String("1");
    e.固定金額 = s.g設定4 == QLatin1String("1");
    e.使用者 = s.g使用者;
    e.時刻 = 系統時鐘::現在();
    return e;
}

struct 欄位檢查 {
    bool 失敗 = false;
    QString 訊息;
    bool 嚴重 = true;  // critical icon; false: exclamation
    QWidget* 焦點 = nullptr;
    bool 全選 = false;  // the focused box's text selected
    QString 標題 = {};   // "" : "錯誤"
};

// True when no check fails; else the first failing one is shown and its
// field gets the focus.
bool 通過檢查(const QVector<欄位檢查>& 檢查表, QWidget* 父視窗);

// The message of a failed slip save or delete.
void 顯示單據失敗(const QString& 訊息, const QString& 標題, QWidget* 父視窗);

// Runs 步驟 with a connection to 連線字串. A database failure is said with
// the critical icon (以警告: the exclamation icon) under 標題 and false comes
// back; other exceptions pass.
template <class F>
bool 連線試行(const QString& 連線字串, const QString& 標題, QWidget* 父視窗, F&& 步驟, bool 以警告 = false) {
    try {
        資料庫連線 cn(連線字串);
        std::forward<F>(步驟)(cn);
        return true;
    } catch (const 資料庫錯誤& e) {
        以警告 ? 警告訊息(e.訊息(), 標題, 父視窗) : 錯誤訊息(e.訊息(), 標題, 父視窗);
        return false;
    }
}

// The text a header control holds: a line box's or memo box's text, a
// drop-down's current text, a check box's "1" or "0", a label's text.
QString 控制項文字(const QWidget* w);
// Puts text into a header control: a line or memo box, a drop-down's current
// text (a fixed list keeps its choice when no item has the text), a check box
// checked on "1", a label.
void 設定控制項文字(QWidget* w, const QString& 文字);

// One header control (by objectName) bound to a text or number member of
// the slip's header struct. A number is shown as the database writes it
// (資料庫::數字文字) and read as val() reads it; 修剪 trims a text before it
// is shown.
template <class H>
struct 表頭對應 {
    表頭對應(const char* 名稱, QString H::*成員, bool 修剪文字 = false)
        : 欄位(QString::fromUtf8(名稱)), 文字(成員), 修剪顯示(修剪文字) {}
    表頭對應(const char* 名稱, double H::*成員) : 欄位(QString::fromUtf8(名稱)), 數值(成員) {}
    QString 欄位;
    QString H::*文字 = nullptr;
    double H::*數值 = nullptr;
    bool 修剪顯示 = false;
};

// The header struct into the controls, one by one in the declared order (a
// control's own change handlers run as if typed in that order).
template <class H>
void 表頭顯示(QWidget* 表單, const H& h, const QVector<表頭對應<H>>& 對應) {
    for (const auto& c : 對應) {
        QWidget* w = 表單->findChild<QWidget*>(c.欄位);
        if (!w) continue;
        if (c.數值)
            設定控制項文字(w, 資料庫::數字文字(h.*(c.數值)));
        else
            設定控制項文字(w, c.修剪顯示 ? (h.*(c.文字)).trimmed() : h.*(c.文字));
    }
}

// The controls into the header struct (the save's values).
template <class H>
void 表頭讀出(const QWidget* 表單, const QVector<表頭對應<H>>& 對應, H* h) {
    for (const auto& c : 對應) {
        const QWidget* w = 表單->findChild<QWidget*>(c.欄位);
        if (!w) continue;
        const QString s = 控制項文字(w);
        if (c.數值)
            h->*(c.數值) = 資料庫::val(s);
        else
            h->*(c.文字) = s;
    }
}

// ---- The header read trimmed (the cashing and invoice forms' saves) --------
// 表頭讀出 with every text member trimmed; numbers as read.
template <class H>
void 表頭修剪讀出(const QWidget* 表單, const QVector<表頭對應<H>>& 對應, H* h) {
    表頭讀出(表單, 對應, h);
    for (const auto& c : 對應)
        if (c.文字) h->*(c.文字) = (h->*(c.文字)).trimmed();
}
