/*
 * Edits one customer's invoice notes in a two-column grid of billing month and note. The base
 * dialog drives it through the overridden methods: 讀取 supplies the rows, 明細已輸入 checks a month as
 * it is entered, 可儲存 checks them again before saving, 寫入 stores them and 已儲存 updates the customer
 * master.
 */
#include "invoiceregisters/frm客戶發票明細.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "invoiceregisters/發票登錄資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/表格尺寸.h"
#include "platform/grid/試算表格.h"

註冊功能表單類別(frm客戶發票明細);

namespace {
const QString 月份欄 = QStringLiteral("請款年月");
const QString 月份錯誤 = QStringLiteral("請款年月輸入錯誤!");
const QString 月份錯誤標題 = QStringLiteral("日期輸入錯誤");
}  // namespace

// The customer code is copied at construction, so a later change to g主檔代號 does not redirect the
// save.
frm客戶發票明細::frm客戶發票明細(QWidget* 父視窗)
    : 表格對話框(父視窗), 客戶代號_(交接區().g主檔代號.trimmed()) {
    表格對話框宣告 d;
    d.物件名稱 = QStringLiteral("frm客戶發票明細");
    d.標題 = QStringLiteral("發票明細");
    // This column order is also the order of the row lists in 讀取 and 寫入: the month is item 0 there
    // but column 1 in the grid.
    d.欄 = {{.標題 = 月份欄, .寬 = 10, .按鍵 = 鍵規則::整數},
            {.標題 = QStringLiteral("發票明細"), .寬 = 94, .位元組 = 255, .續寫 = true}};
    d.確定 = {QStringLiteral("scmd確定"), QStringLiteral("確 定")};
    d.取消 = {QStringLiteral("scmd取消"), QStringLiteral("取 消")};
    d.刪除 = {QStringLiteral("cmd刪除"), QStringLiteral("明細刪除")};
    d.輔助 = {QStringLiteral("cmd輔助"), QStringLiteral("輔助(F9)")};
    d.寬 = 980;
    d.高 = 420;
    建立(d);
    // Placed after 建立, because the lowest position is worked out from the window's height.
    置於上緣(2750);
    fml明細->設定列高Twips(400);
    scmd確定 = 按鈕(QStringLiteral("scmd確定"));
    scmd取消 = 按鈕(QStringLiteral("scmd取消"));
    cmd刪除 = 按鈕(QStringLiteral("cmd刪除"));
    cmd輔助 = 按鈕(QStringLiteral("cmd輔助"));
}

void frm客戶發票明細::置於上緣(int 緹) {
    // Centred across, its top 緹 below the screen's top, and kept whole on
    // the screen (a low screen lifts it).
    QScreen* 螢幕 = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!螢幕) return;
    const QRect 可用 = 螢幕->availableGeometry();
    const int 上 = 螢幕->geometry().y() + twips轉像素(緹, this, Qt::Vertical);
    // The greatest top at which the whole window still fits. With 600 pixels available from 0 and
    // a frame of 460 this is 140, so a wanted top of 183 becomes 140.
    const int 最低 = 可用.y() + 可用.height() - frameGeometry().height();
    // The outer qMax wins for a window taller than the screen, keeping its top edge visible.
    move(x(), qMax(可用.y(), qMin(上, 最低)));
}

QVector<QStringList> frm客戶發票明細::讀取() {
    資料庫連線 cn(g().g連線字串);
    QVector<QStringList> 列;
    for (const auto& l : 發票登錄::讀取發票明細(cn, 客戶代號_))
        列.append({l.請款年月.trimmed(), l.發票明細.trimmed()});
    return 列;
}

void frm客戶發票明細::首次已載入() {
    // The next note goes under the last one.
    fml明細->設定作用中儲存格(列數() + 1, 1);
    更新按鈕();
}

void frm客戶發票明細::明細已輸入(編輯結束事件& e) {
    if (e.欄 != 1) return;
    // A month that is no month is refused; the cell keeps what it held.
    const auto 月 = 發票登錄::整理請款年月(e.文字);
    if (!月) {
        警告訊息(月份錯誤, 月份錯誤標題, this);
        e.取消 = true;
        return;
    }
    // The cell takes the normalised month, not the text as typed.
    e.文字 = *月;
}

// Covers rows that were loaded and never edited, which 明細已輸入 did not see. It stops at the first
// bad month and puts the cursor there.
bool frm客戶發票明細::可儲存() {
    for (int r = 1; r <= 列數(); ++r) {
        if (發票登錄::整理請款年月(fml明細->文字(r, 1))) continue;
        警告訊息(月份錯誤, 月份錯誤標題, this);
        fml明細->設定作用中儲存格(r, 1);
        fml明細->setFocus();
        return false;
    }
    return true;
}

void frm客戶發票明細::寫入(const QVector<QStringList>& 列) {
    QVector<發票登錄::發票明細列> 明細;
    for (const QStringList& l : 列) 明細.append({l.value(0).trimmed(), l.value(1).trimmed()});
    const auto r = 發票登錄::儲存發票明細(g().g連線字串, 客戶代號_, 明細);
    // The storage call reports failure in its result; throwing turns that into an error for the
    // caller, so a normal return means the notes were saved.
    if (!r.成功) throw 資料庫錯誤(錯誤種類::一般錯誤, 0, r.訊息);
}

// Nothing happens when the customer master is not open or has no such marker.
void frm客戶發票明細::已儲存() {
    // The open customer master shows its marker while the customer has notes.
    if (QWidget* 主檔 = 主選單::開啟中功能表單(QStringLiteral("frm客戶管理系統")))
        if (auto* 標記 = 主檔->findChild<QWidget*>(QStringLiteral("lne發票明細")))
            標記->setVisible(列數() > 0);
}
