#pragma once
// The turnover summary's work table 營業額總表_暫存: one row per ROC year
// with the twelve monthly turnovers (P01-P12, Σ合計) and profits (Q01-Q12,
// Σ利潤) of the slips of 請款明細1, by billing month or by sales date, for
// all customers or one. Rows belong to a session (登入識別()): a build
// replaces only its own session's rows and the layout and the workbook read
// only them, so two workstations never print each other's years.

#include <QString>
#include <QStringList>

#include "platform/records/記錄定義.h"

class 資料庫連線;
struct 工作階段;

struct 營業額總表條件 {
    bool 依請款年月 = true;  // g列印選項 1; else by 異動日期 (2)
    QString 起年度 = {}, 末年度 = {};  // g列印參數5, 6: three digits
    QString 客戶代號 = {};             // g列印參數1: empty = all customers
    QString 客戶簡稱 = {};             // g列印參數2: as the label shows it
};

// The years as the boxes leave them: digits padded to three ("5" → "005"),
// an empty box stays empty.
QString 年度文字(const QString& 輸入);
// The default first year: that of the day 1460 days before 今天 (ROC).
QString 預設起年度(const class QDate& 今天);

void 寫入營業額總表(const 營業額總表條件& c, 工作階段& s);
營業額總表條件 讀取營業額總表(const 工作階段& s);

// Rebuilds the session's rows in one transaction: its old rows deleted, one
// row per year with slips in the range (for the customer when given), each
// month's Σ合計 and Σ利潤 (a month whose turnover nets to 0 keeps its
// profit). Throws 資料庫錯誤 after rolling back: the old rows stay.
// The build's INSERT … SELECT: one row per year of the slips selected.
語法 營業額總表建立語法(const 營業額總表條件& c, const QString& 階段);
void 建立營業額總表資料(資料庫連線& cn, const 營業額總表條件& c, const QString& 階段);

// The session's rows by 年度: 年度, P01-P12, Q01-Q12.
QString 營業額總表查詢();

// The customer whose code or short name equals the key, deactivated ones
// too: {客戶代號, 客戶簡稱}, or empty. Throws 資料庫錯誤.
QStringList 依客戶代號取得客戶資料(資料庫連線& cn, const QString& 鍵);
// Whether the session's work table holds a row.
bool 營業額總表有資料(資料庫連線& cn, const QString& 階段);
