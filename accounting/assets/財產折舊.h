#pragma once
// Straight-line depreciation of the fixed assets, month by month, and the
// writes of the schedule window and the batch run. Both compute an asset's
// totals with 計算 from its stored cost and months, so they agree:
//
//   const auto a = 財產折舊::計算(100000, 36, 10);   // 2778 a month
//   a->累積折舊 == 27780 && a->殘值 == 72220;
//   財產折舊::計算(100000, 36, 36)->殘值 == 0;       // the last month takes the remainder
//   !財產折舊::計算(5000, 0, 1);                     // no months: nothing to spread over
//
// No voucher is posted.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class 資料庫連線;

namespace 財產折舊 {

struct 折舊金額 {
    double 每月提列 = 0;  // round(cost ÷ months), halves away from zero
    int 已折期數 = 0;
    double 累積折舊 = 0;
    double 殘值 = 0;
};
// The totals after 已提列 marked months: min(monthly × k, cost), the whole
// cost from k = 應折期數 on, so 殘值 = cost − 累積折舊 is never negative. No
// month marked gives nothing depreciated. None when 應折期數 is 0, empty or
// negative: there is no monthly amount.
std::optional<折舊金額> 計算(double 取得成本, int 應折期數, int 已提列);
// Why a save over such months fails.
inline const QString 期數錯誤訊息 = QStringLiteral("「應折期數」為0或空白, 無法計算折舊金額!");
// Why a schedule saved from a stale window fails.
inline const QString 異動訊息 =
    QStringLiteral("此筆財產的折舊資料已被其他使用者異動, 請重新開啟提列折舊!");

// Whether a text is a ROC month yyyMM (its first day a real date).
bool 年月有效(const QString& 年月);
// The calendar month after a ROC month: 11212 → 11301; empty when the text
// is not a month.
QString 次月(const QString& 年月);
// The months of a schedule: 月數 consecutive months from that of the
// acquisition date (yyyMMdd); empty when the date is not a real date.
QStringList 排程年月(const QString& 取得日期, int 月數);

// One month of a schedule, in schedule order (its position is its 序).
struct 明細列 {
    QString 年月;
    QString 提列;  // "Y" depreciated, else "N"
    bool operator==(const 明細列&) const = default;
};

// An asset's schedule as the schedule window opens it: the stored rows, or
// when none, one built from the stored acquisition date and months, all "N";
// with the register row's figures the totals are worked out from (so that a
// save over another asset under the number, or the same one changed, is
// told from one over the asset the window read).
struct 排程 {
    bool 財產存在 = false;
    QString 取得日期;
    double 取得成本 = 0;
    int 應折期數 = 0;
    bool 日期有效 = true;  // false: no rows stored and no date to build them from
    QVector<明細列> 列;
    bool 已儲存 = false;  // the rows came from the table
    bool operator==(const 排程&) const = default;
};
排程 讀取排程(資料庫連線& cn, const QString& 財產編號);

// The schedule window's save, one transaction: the asset's rows replaced by
// 列 (none kept when no month is marked), its 已折期數, 累積折舊, 殘值 and
// 提列日期 (the last marked month) recomputed from the stored cost and
// months. 顯示 is the schedule as the window read it: when the stored one
// differs now (a batch run or another window saved since, the register
// row's date, cost or months changed, or the number freed and taken by
// another asset), nothing is written and 異動訊息 is said. Nothing is written either for an asset no
// longer stored, or one whose 應折期數 is 0 or empty (期數錯誤訊息).
struct 儲存結果 {
    bool 成功 = false;
    QString 訊息;  // when not 成功
    折舊金額 金額;
    QString 提列日期;
};
儲存結果 儲存排程(資料庫連線& cn, const QString& 財產編號, const QVector<明細列>& 列,
                  const 排程& 顯示);

// The batch run up to the month 年月, one transaction over the assets with
// months to go: an asset without a schedule gets one from its acquisition
// month (kept only when a month up to 年月 lies in it); an asset is
// processed when a scheduled month up to 年月 is still "N": every month up
// to 年月 is marked and its totals recomputed, 提列日期 the last marked
// month. An asset that needs a schedule but has no real acquisition date
// rolls the whole run back, and so does one that cannot be read by the key
// it is stored under (each named, trimmed); a 年月 that is no ROC month
// writes nothing (年月錯誤訊息).
inline const QString 年月錯誤訊息 = QStringLiteral("「年月」輸入錯誤!");
struct 整批結果 {
    bool 成功 = false;
    int 筆數 = 0;
    QString 訊息;  // when not 成功: "財產編號「n」取得日期錯誤!"
};
整批結果 整批提列(資料庫連線& cn, const QString& 年月);

// Plain digits of a whole amount ("0" for zero), as the register stores them.
QString 數字文字(double 值);

}  // namespace 財產折舊
