/*
 * Holds one row back, filled on opening, so each row leaves with its successor's key appended.
 */
#include "reports/salesrank/前瞻資料來源.h"

前瞻資料來源::前瞻資料來源(QString 連線字串, 語法 查詢, QString 鍵欄)
    : 逐筆資料來源(std::move(連線字串), std::move(查詢)), 鍵欄_(std::move(鍵欄)) {}

bool 前瞻資料來源::開啟(QString* 錯誤) {
    if (!逐筆資料來源::開啟(錯誤)) return false;
    欄名_ = 逐筆資料來源::欄名();
    鍵_ = 欄名_.indexOf(鍵欄_);
    // Added last, matching the place where each read appends its value.
    欄名_ << QStringLiteral("下筆") + 鍵欄_;
    有下筆_ = 逐筆資料來源::讀取下一筆(&下筆_);
    return true;
}

bool 前瞻資料來源::讀取下一筆(QVector<QVariant>* 列) {
    if (!有下筆_) return false;
    *列 = 下筆_;
    有下筆_ = 逐筆資料來源::讀取下一筆(&下筆_);
    列->append(有下筆_ ? 下筆_.value(鍵_) : QVariant(QStringLiteral("*")));
    return true;
}
