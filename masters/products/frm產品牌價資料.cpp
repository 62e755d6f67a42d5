/*
 * Edits the price bands of one product in a grid on top of 表格對話框. 讀取 keeps the bands as loaded in
 * 顯示_, and 寫入 hands them to 產品牌價::儲存 beside the new list. After a write 顯示_ has to match the
 * database again, or a second save from the same window would work from outdated bands.
 */
#include "masters/products/frm產品牌價資料.h"

#include <QFrame>
#include <QPushButton>

#include "core/工作階段.h"
#include "masters/products/產品權限.h"
#include "masters/products/產品牌價.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/grid/試算表格.h"
#include "core/表單交接.h"

註冊功能表單類別(frm產品牌價資料);

frm產品牌價資料::frm產品牌價資料(QFrame* 牌價標記, QWidget* 父視窗)
    : 表格對話框(父視窗), 牌價標記_(牌價標記), 代號_(交接區().g產品代號) {
    const auto 數字 = [](const char* 標題, const char* 格式) {
        return 表格欄{.標題 = QString::fromUtf8(標題),
                      .格式 = QString::fromUtf8(格式),
                      .對齊 = Qt::AlignRight | Qt::AlignVCenter,
                      .按鍵 = 鍵規則::數字,
                      .位元組 = 10};
    };
    建立({.物件名稱 = "frm產品牌價資料",
          .標題 = "牌價",
          .欄 = {數字("數量(起)", "0.000"),
                 數字("數量(迄)", "0.000"),
                 數字("售價", "0.0000"),
                 {.標題 = "備註", .寬 = 20, .位元組 = 50, .續寫 = true}},
          .寬 = 560,
          .高 = 420,
          .刪除 = {"cmd刪除", "明細刪除"}});
    scmd確定 = 按鈕("scmd確定");
    scmd取消 = 按鈕("scmd取消");
    cmd刪除 = 按鈕("cmd刪除");
}

QVector<QStringList> frm產品牌價資料::讀取() {
    QVector<QStringList> 陣列;
    顯示_ = 產品牌價::讀取(g().g連線字串, 代號_);
    for (const auto& r : 顯示_) 陣列.append({r.數量1, r.數量2, r.售價, r.備註});
    return 陣列;
}

void frm產品牌價資料::明細已輸入(編輯結束事件& e) {
    // Quantities are brought to 3 decimals and the price to 4, as their column formats show them;
    // the note passes unchanged.
    if (e.欄 <= 3) e.文字 = 產品牌價::整理數字(e.文字, e.欄 == 3 ? 4 : 3);
}

bool frm產品牌價資料::可儲存() { return !產品僅可查詢(this); }

void frm產品牌價資料::寫入(const QVector<QStringList>& 列) {
    QVector<產品牌價::列> 列表;
    for (const QStringList& r : 列) 列表.append({r[0], r[1], r[2], r[3]});
    產品牌價::儲存(g().g連線字串, 代號_, 列表, 顯示_);
    // What is stored now is what a next save takes out.
    try {
        // The write has already succeeded here, so a failed read is not reported as a failed save.
        顯示_ = 產品牌價::讀取(g().g連線字串, 代號_);
    } catch (const 資料庫錯誤&) {
        // As the save stored them.
        顯示_.clear();
        for (const auto& r : 列表)
            顯示_.append({資料庫::數字文字(資料庫::val(r.數量1)), 資料庫::數字文字(資料庫::val(r.數量2)),
                          資料庫::數字文字(資料庫::val(r.售價)), r.備註.trimmed()});
    }
}

void frm產品牌價資料::已儲存() {
    if (牌價標記_) 牌價標記_->setVisible(列數() >= 1);
}
