/*
 * Puts one customer's lines of a given kind on an editable grid and stores them again. The
 * customer code is copied from 交接區() on construction, so g主檔代號 must be set beforehand. 寫入 keeps
 * the stored line count, which 已儲存 then uses to show or hide the marker.
 */
#include "masters/customers/frm客戶明細.h"

#include <QFrame>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表單交接.h"

客戶清單視窗::客戶清單視窗(客戶明細::清單 種類, const QVector<欄設定>& 欄, 表格對話框宣告 宣告,
                           const QString& 超長訊息格式, bool 超長仍接受, QFrame* 標記, QWidget* 父)
    : 表格對話框(父), 種類_(種類), 標記_(標記), 客戶代號_(交接區().g主檔代號.trimmed()) {
    const QStringList& 標題 = 客戶明細::欄位(種類);
    // Titles are paired with widths and limits by position, so the derived class must list its
    // columns in the order of 客戶明細::欄位.
    for (int i = 0; i < 欄.size(); ++i)
        宣告.欄.append({.標題 = 標題.value(i),
                        .寬 = double(欄[i].寬),
                        .位元組 = 欄[i].位元組,
                        .超長訊息 = 超長訊息格式,
                        .超長 = 超長仍接受 ? 超長處理::截入 : 超長處理::截入不計});
    // Assigned after the caller's declaration arrives, so these settings override whatever a
    // derived class passed.
    宣告.字級 = 10;
    宣告.高 = 460;
    宣告.F2 = F2規則::前一列;
    宣告.外框 = true;
    建立(宣告);
    scmd確定 = 按鈕("scmd確定");
    scmd取消 = 按鈕("scmd取消");
    刪除鈕 = 按鈕(宣告.刪除.名稱);
}

QVector<QStringList> 客戶清單視窗::讀取() {
    return 客戶明細::讀取(g().g連線字串, 種類_, 客戶代號_);
}

void 客戶清單視窗::寫入(const QVector<QStringList>& 列) {
    筆數_ = 客戶明細::儲存(g().g連線字串, 種類_, 客戶代號_, 列);
}

void 客戶清單視窗::已儲存() {
    if (標記_) 標記_->setVisible(筆數_ > 0);
}

frm客戶明細::frm客戶明細(QFrame* 標記, QWidget* 父視窗)
    : 客戶清單視窗(客戶明細::清單::明細,
                   {{16, 20}, {50, 80}, {18, 20}, {18, 20}, {18, 20}, {40, 50}},
                   {.物件名稱 = "frm客戶明細",
                    .標題 = "明細",
                    .寬 = 980,
                    .確定 = {"scmd確定", " 確 定     "},
                    .取消 = {"scmd取消", " 取 消     "}},
                   QStringLiteral("最多只可輸入%1個字元!"), false, 標記, 父視窗) {
    scmd刪除 = 刪除鈕;
}
