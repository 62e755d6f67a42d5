#pragma once
// The five lists that hang on an employee (education, former jobs, annual
// leave per year, family, salary adjustments), each kept whole: a save
// replaces the employee's rows in one transaction, numbered 1..n in list order
// (the annual leave is keyed by its year instead). The annual leave's year is
// the 3-digit ROC year its leave slips look up, its balance 特休 − 已休.
// No widgets.

#include <QString>
#include <QStringList>
#include <QVector>

namespace 員工清單 {

enum class 種類 { 學歷, 經歷, 特休, 家庭, 調薪 };

struct 定義 {
    QString 表;
    QStringList 欄;      // the listed columns in table order (without 員工代號, 序)
    QStringList 數值欄;  // written as the text of their value ("" -> "0")
    QString 排序;        // of the load
    bool 有序 = true;    // a 序 column numbered 1..n
};
const 定義& 清單定義(種類 k);

// The rows of the employee (trimmed code), each column as trimmed text.
// Throws 資料庫錯誤.
QVector<QStringList> 讀取(const QString& 連線字串, 種類 k, const QString& 代號);

// Replaces the employee's rows by 列 in one transaction, provided the stored
// rows are still 原列 (what the window loaded) and the employee still exists;
// otherwise nothing is written and 已被異動訊息() / the missing-row message is
// thrown. A repeated year of the annual leave throws the duplicate-key error.
// Returns the number of rows written.
int 儲存(const QString& 連線字串, 種類 k, const QString& 代號, const QVector<QStringList>& 原列,
         const QVector<QStringList>& 列);

QString 已被異動訊息();
QString 不存在訊息();

// ---- Cell rules ---------------------------------------------------------------
// A year as typed: two characters get a leading "0"; otherwise unchanged.
QString 補零年度(const QString& 文字);
// A 3-digit ROC year whose 1 January is a date (empty and other lengths are not).
bool 年度有效(const QString& 文字);
// A number of days: the value rounded to 3 decimals, written plainly
// ("7.50" -> "7.5", "10.1234" -> "10.123", "" -> "0").
QString 天數文字(const QString& 文字);
// 特休 − 已休 as a number of days.
QString 剩餘天數(const QString& 特休, const QString& 已休);
// A whole amount: a number rounded to a whole one ("30000.6" -> "30001",
// "-500" -> "-500"); a text that is no number stays as it is.
QString 整數文字(const QString& 文字);
// 薪資 + 調整金額 as a whole amount.
QString 調整後薪資(const QString& 薪資, const QString& 調整);

}  // namespace 員工清單
