#pragma once
// The customer conversion from an older system's dBase III file (cust.dbf):
// the records sorted by the raw bytes of CUST, staged by the buffer widths
// of the conversion window and appended to 客戶資料 of the target, one
// transaction each. A customer without a code gets one from the target's
// own codes (客戶代號流水號).

#include <QString>
#include <QStringList>
#include <functional>

#include "masters/convert/轉檔執行.h"

class 資料庫連線;

namespace 客戶轉檔 {

inline const QString 路徑錯誤 = QStringLiteral("客戶檔路徑錯誤!");
inline const QString 格式錯誤 = QStringLiteral("客戶檔格式錯誤!");

// The code for a source customer without one, on the target's connection:
// "00001" into an empty table; refused (empty, 原因 set) when its 電話1 or
// 傳真號碼 is a target customer's ("電話或傳真已存在"), when it has neither
// code, telephone nor fax and its full name is a target customer's
// ("客戶全銜已存在"), or when no free code of at most 10 characters follows
// the target's codes ("無法產生客戶代號"). 代號們 are the target's codes
// (read once per run and kept up to date by the caller).
QString 客戶代號流水號(資料庫連線& 目標, const QStringList& 代號們, const QString& 電話1,
                      const QString& 傳真, bool 來源無電話傳真, const QString& 全銜, QString* 原因);

// Whether a customer of the target holds the value in the column (電話1,
// 傳真號碼, 客戶全銜): its statement, one bound value.
QString 已有值語法(const QString& 欄);

// The postcode of an address: the digits at the start of its first five
// characters (untrimmed); the rest trimmed.
struct 郵遞地址 {
    QString 郵遞區號, 地址;
};
郵遞地址 拆郵遞區號(const QString& 地址);

struct 轉檔設定 {
    QString 來源路徑;  // the dBase file
    QString 目標路徑;
    QString 密碼;
    std::function<void(const 轉檔::轉檔結果&)> 進度 = {};
    // Asked while an older database is read (false: stop, 已取消).
    std::function<bool()> 繼續 = {};
    // Asked before anything is written when records of a DBF or text file
    // read both as UTF-8 and as Big5 (轉檔::決定編碼); without it such a
    // file is refused.
    轉檔::編碼詢問 問編碼 = {};
};

轉檔::轉檔結果 匯入客戶DBF資料(const 轉檔設定& 設定);

// The customer conversion from a comma-separated text file: columns 1-32
// by position (the first line holds headings), in file order, codes as the
// file gives them. Dates: empty stays, 7 digits a valid ROC date, 6 padded,
// 8 digits a valid calendar date; flags 0-2 after rounding half to even.
轉檔::轉檔結果 匯入客戶TXT資料(const 轉檔設定& 設定);

// The customer conversion from an older database of this system: its
// 客戶資料 by code, the required columns named when missing, the optional
// ones empty when absent, dates as stored.
轉檔::轉檔結果 匯入客戶MDB資料(const 轉檔設定& 設定);

// The TXT dates: the ROC form, or refused (原因 "日期錯誤").
QString 文字檔日期(const QString& 值, QString* 原因);

}  // namespace 客戶轉檔
