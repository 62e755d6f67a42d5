/*
 * Edits a customer's product price lines on a grid, and opens the picker that adds products to it.
 * A typed code that is found brings in its price lines, an unknown one opens the picker, and both
 * ways append through 依產品代號取得產品牌價資料. Saving records in 有產品_ whether lines exist, and 已儲存 then
 * marks the caller's field with it.
 */
#include "masters/customers/frm客戶產品資料.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "core/表單交接.h"

QStringList 開啟產品牌價視窗(const QString& 篩選, const QStringList& 已選, QWidget* 父視窗) {
    auto& s = g();
    交接區().gPickKey = 篩選;
    // The leading empty entry moves the listed codes to index 1 onwards.
    交接區().g已選代號 = QStringList{QString()} + 已選;
    // Cleared before the picker opens, so a confirmation left from an earlier pick cannot be taken
    // for this one.
    交接區().gPickConfirmed = false;
    QVector<QVector<QVariant>> 列;
    const QString 名稱 = QStringLiteral("frm產品輔助視窗_牌價");
    if (主選單::已註冊功能表單(名稱)) {
        auto* d = qobject_cast<QDialog*>(主選單::取得或建立功能表單(名稱));
        if (!d) return {};
        d->exec();
        if (!交接區().gPickConfirmed) return {};
        列 = 交接區().gPickRows;
    } else {
        // Until the product master offers its price-list picker: the
        // multi-select product pick-list (it does not leave listed codes out).
        const 多選結果 r = 開啟產品輔助視窗(篩選, QString(), QString(), 父視窗);
        if (!r.已確認) return {};
        列 = r.列;
    }
    QStringList 代號;
    for (const auto& r : 列) {
        const QString c = r.value(1).toString().trimmed();
        // The first blank code ends the list; rows after it are ignored.
        if (c.isEmpty()) break;
        代號 << c;
    }
    return 代號;
}

frm客戶產品資料::frm客戶產品資料(QLineEdit* 客戶產品, QWidget* 父視窗)
    : 表格對話框(父視窗), 客戶產品_(客戶產品), 客戶代號_(交接區().g主檔代號.trimmed()) {
    const auto 數字 = [](const char* 標題, const char* 格式) {
        return 表格欄{.標題 = QString::fromUtf8(標題),
                      .寬 = 11,
                      .格式 = QString::fromUtf8(格式),
                      .對齊 = Qt::AlignRight | Qt::AlignVCenter,
                      .按鍵 = 鍵規則::數字,
                      .位元組 = 10};
    };
    // clang-format off
    建立({.物件名稱 = "frm客戶產品資料", .標題 = "客戶牌價資料",
          .欄 = {{.標題 = "產品代號", .寬 = 18, .按鍵 = 鍵規則::空格大寫, .位元組 = 15,
                  .不可刪除 = true, .F9 = [this](int) { 開啟產品視窗(QString()); }},
                 {.標題 = "產品名稱", .寬 = 42.8, .按鍵 = 鍵規則::不可輸入, .鎖定 = true,
                  .不可刪除 = true},
                 數字("數量(起)", "0.000"), 數字("數量(迄)", "0.000"), 數字("售價", "0.0000"),
                 {.標題 = "建檔日期", .寬 = 11, .對齊 = Qt::AlignCenter, .按鍵 = 鍵規則::整數}},
          .字級 = 10, .寬 = 980,
          .確定 = {"scmd確定", " 確 定     "}, .取消 = {"scmd取消", " 取 消     "},
          .輔助 = {"scmd輔助", "輔助(F9)"}, .F2 = F2規則::不可});
    // clang-format on
    scmd確定 = 按鈕("scmd確定");
    scmd取消 = 按鈕("scmd取消");
    scmd刪除 = 按鈕("scmd刪除");
    scmd輔助 = 按鈕("scmd輔助");
}

// The order here must match the grid's columns, and 寫入 reads the same positions 0 to 5 back. Grid
// columns themselves count from 1, hence the c + 1 where lines are appended.
QVector<QStringList> frm客戶產品資料::讀取() {
    QVector<QStringList> 陣列;
    for (const auto& r : 客戶產品::讀取(g().g連線字串, 客戶代號_))
        陣列.append({r.產品代號, r.產品名稱, r.數量1, r.數量2, r.售價, r.建檔日期});
    return 陣列;
}

void frm客戶產品資料::依產品代號取得產品牌價資料(const QString& 代號) {
    QVector<客戶產品::價格列> 列;
    try {
        // Scoped to the try block, so it is gone before the error message opens.
        忙碌游標 忙碌;
        列 = 客戶產品::依產品代號取得產品牌價資料(g().g連線字串, 客戶代號_, 代號, 今日民國日期());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品牌價資料錯誤"), this);
        return;
    }
    for (const auto& r : 列) {
        const int n = 加一列();
        const QString 值[] = {r.產品代號, r.產品名稱, r.數量1, r.數量2, r.售價, r.建檔日期};
        for (int c = 0; c < 6; ++c) fml明細->設定文字(n, c + 1, 值[c]);
    }
}

bool frm客戶產品資料::開啟產品視窗(const QString& 篩選) {
    QStringList 已選;
    // Hands the codes already on the grid to the picker along with the filter.
    for (int r = 1; r <= 列數(); ++r) 已選 << fml明細->文字(r, 1).trimmed();
    const QStringList 代號 = 開啟產品牌價視窗(篩選, 已選, this);
    for (const QString& c : 代號) 依產品代號取得產品牌價資料(c);
    return !代號.isEmpty();
}

// Column 1 looks up a product, 3 to 5 are numbers and 6 is the date. Setting 取消 rejects the entry,
// while changing 文字 replaces what was typed.
void frm客戶產品資料::明細已輸入(編輯結束事件& e) {
    const QString 欄 = fml明細->欄標題(e.欄);
    if (e.欄 == 1) {
        if (e.文字.trimmed().isEmpty()) return;
        std::optional<QStringList> 產品;
        try {
            忙碌游標 忙碌;
            產品 = 客戶產品::依產品代號取得產品資料(g().g連線字串, e.文字);
        } catch (const 資料庫錯誤& x) {
            錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        }
        // The product's lines go after the list; the first takes the typed
        // row when that is the row just below the list.
        const int 起列 = 列數() + 1;
        bool 已加入;
        if (產品) {
            依產品代號取得產品牌價資料(產品->value(1));
            // A product that brought no lines leaves the list as long as before, and the entry is
            // then cancelled.
            已加入 = 列數() >= 起列;
        } else {
            已加入 = 開啟產品視窗(e.文字);
        }
        if (!已加入 || e.列 < 起列 || e.列 > 列數()) e.取消 = true;
    } else if (e.欄 >= 3 && e.欄 <= 5) {
        // The price keeps four decimals and the two quantities three, matching the column formats.
        e.文字 = 客戶產品::整理數字(e.文字, e.欄 == 5 ? 4 : 3);
    } else if (e.欄 == 6) {
        QString 日期 = e.文字;
        // Padding comes before the check, so the date is judged in its full seven-character form.
        補零日期字串(日期, 7);
        if (檢查日期(日期) != 0) {
            // An impossible date is refused: the cell keeps what it held.
            顯示訊息(QStringLiteral("建檔日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("日期輸入錯誤"), this);
            e.取消 = true;
        } else if (Big5::位元組數(日期) > 7) {
            // An overlong date is cut and accepted with a warning, unlike an impossible one, which
            // is refused.
            e.文字 = Big5::截取(日期, 7);
            警告訊息(QStringLiteral("最多只可輸入7個字元!"), QStringLiteral("訊息"), this);
        } else {
            e.文字 = 日期;
        }
    }
}

// The product name takes no part in the blank test, so a line holding nothing but a name is
// dropped too.
void frm客戶產品資料::寫入(const QVector<QStringList>& 列) {
    QVector<客戶產品::價格列> 價格;
    for (const QStringList& r : 列) {
        // A line left entirely blank at the end is not stored.
        if ((r[0] + r[2] + r[3] + r[4] + r[5]).trimmed().isEmpty()) continue;
        價格.append({r[0], r[1], r[2], r[3], r[4], r[5]});
    }
    有產品_ = 客戶產品::儲存(g().g連線字串, 客戶代號_, 價格);
}

void frm客戶產品資料::已儲存() {
    // The field is optional: without one, the save has nothing to mark.
    if (客戶產品_) 客戶產品_->setText(有產品_ ? QStringLiteral("V") : QString());
}
