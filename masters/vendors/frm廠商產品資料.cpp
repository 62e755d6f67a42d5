/*
 * Fills a four-column grid with a vendor's products and stores it back as a whole list. Rows
 * arrive from 讀取, from a typed code or from the pick-list, and the last two both go through 填入列,
 * which proposes the cost and today's date. On saving, 寫入 keeps whether the vendor has products
 * and 已儲存 then shows it on the vendor screen, so 寫入 has to run first.
 */
#include "masters/vendors/frm廠商產品資料.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/vendors/廠商產品.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "core/表單交接.h"

// The vendor code is copied here once, so g主檔代號 must be set before construction and later changes
// to it do not redirect the save. The button pointers are looked up by name and need 建立 to have
// run.
frm廠商產品資料::frm廠商產品資料(QLineEdit* 廠商產品, QWidget* 父視窗)
    : 表格對話框(父視窗), 廠商產品_(廠商產品), 廠商代號_(交接區().g主檔代號.trimmed()) {
    // clang-format off
    建立({.物件名稱 = "frm廠商產品資料", .標題 = "廠商牌價資料",
          .欄 = {{.標題 = "產品代號", .寬 = 18, .按鍵 = 鍵規則::空格大寫, .位元組 = 15,
                  .不可刪除 = true, .F9 = [this](int) { 開啟產品輔助視窗(QString()); }},
                 {.標題 = "產品名稱", .寬 = 40, .按鍵 = 鍵規則::不可輸入, .鎖定 = true,
                  .不可刪除 = true},
                 {.標題 = "成本價", .寬 = 10.6, .格式 = "0.0000",
                  .對齊 = Qt::AlignRight | Qt::AlignVCenter, .按鍵 = 鍵規則::數字, .位元組 = 10},
                 {.標題 = "建檔日期", .寬 = 10, .對齊 = Qt::AlignCenter, .按鍵 = 鍵規則::整數}},
          .字級 = 12,
          .輔助 = {"scmd輔助", "輔助(F9)"}, .F2 = F2規則::不可});
    // clang-format on
    scmd確定 = 按鈕("scmd確定");
    scmd取消 = 按鈕("scmd取消");
    scmd刪除 = 按鈕("scmd刪除");
    scmd輔助 = 按鈕("scmd輔助");
}

QVector<QStringList> frm廠商產品資料::讀取() {
    QVector<QStringList> 陣列;
    for (const auto& r : 廠商產品::讀取(g().g連線字串, 廠商代號_))
        陣列.append({r.產品代號, r.產品名稱, r.成本價, r.建檔日期});
    return 陣列;
}

void frm廠商產品資料::填入列(int 列, const QString& 代號, const QString& 名稱,
                             const QString& 產品成本) {
    // -1 stands until a price is read and remains when the lookup throws; the row is still filled,
    // with 建議成本 given this value and the product's own cost.
    double 單價 = -1;
    try {
        單價 = 廠商產品::依廠商代號與產品代號取得成本價格(g().g連線字串, 廠商代號_, 代號);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依廠商代號與產品代號取得成本價格錯誤"), this);
    }
    交接區().g查詢單價 = 單價;
    fml明細->設定文字(列, 1, 代號);
    fml明細->設定文字(列, 2, 名稱);
    fml明細->設定文字(列, 3, 廠商產品::建議成本(單價, 產品成本));
    fml明細->設定文字(列, 4, 今日民國日期());
}

bool frm廠商產品資料::開啟產品輔助視窗(const QString& 篩選) {
    // No one-vendor restriction here: any active product may be listed.
    const 多選結果 r = ::開啟產品輔助視窗(篩選, QString(), QString(), this);
    if (!r.已確認) return false;
    for (const auto& 列 : r.列) {
        const QString 代號 = 列.value(1).toString().trimmed();
        // A blank code ends the list: rows after it are not added, yet the result is still true.
        if (代號.isEmpty()) break;
        填入列(加一列(), 代號, 列.value(2).toString().trimmed(), 列.value(3).toString());
    }
    return true;
}

void frm廠商產品資料::明細已輸入(編輯結束事件& e) {
    if (e.欄 == 1) {
        if (e.文字.trimmed().isEmpty()) return;
        std::optional<QStringList> 產品;
        try {
            忙碌游標 忙碌;
            產品 = 廠商產品::依產品代號取得產品資料(g().g連線字串, e.文字);
        } catch (const 資料庫錯誤& x) {
            錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        }
        if (產品) {
            填入列(e.列, (*產品)[1].trimmed(), (*產品)[2].trimmed(), (*產品)[3]);
        } else {
            // The typed text goes unless a chosen product landed in its cell.
            const int 起列 = 列數() + 1;
            const bool 已選 = 開啟產品輔助視窗(e.文字);
            // When 列數() grows from 3 to 5, rows 4 and 5 are the new ones: an edit in row 4 keeps
            // the chosen code, one in row 2 is cancelled.
            if (!已選 || e.列 < 起列 || e.列 > 列數()) e.取消 = true;
        }
    } else if (e.欄 == 3) {
        e.文字 = 廠商產品::整理成本價(e.文字);
    } else if (e.欄 == 4) {
        QString 日期 = e.文字;
        補零日期字串(日期, 7);
        if (檢查日期(日期) != 0) {
            顯示訊息(QStringLiteral("建檔日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("日期輸入錯誤"), this);
        } else if (Big5::位元組數(日期) > 7) {
            e.文字 = Big5::截取(日期, 7);
            警告訊息(QStringLiteral("最多只可輸入7個字元!"), QStringLiteral("訊息"), this);
        } else {
            e.文字 = 日期;
        }
    }
}

void frm廠商產品資料::寫入(const QVector<QStringList>& 列) {
    QVector<廠商產品::產品列> 產品;
    // The lists count columns from 0 (code, name, cost, date), whereas the grid calls above count
    // the same columns from 1.
    for (const QStringList& r : 列) 產品.append({r[0], r[1], r[2], r[3]});
    有產品_ = 廠商產品::儲存(g().g連線字串, 廠商代號_, 產品);
}

QString frm廠商產品資料::儲存錯誤文字(const 資料庫錯誤& e) const {
    return e.種類() == 錯誤種類::重複鍵 ? QStringLiteral("產品代號重複!") : e.訊息();
}

void frm廠商產品資料::已儲存() {
    if (廠商產品_) 廠商產品_->setText(有產品_ ? QStringLiteral("V") : QString());
}
