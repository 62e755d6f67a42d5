#pragma once
// The key of the first record some conditions find (a master's quick search
// by an exact code, name or phone).

#include <QString>

class 查詢條件;

// The key (trimmed) of a record of 表 that meets 條件: the lowest key when
// 依鍵排序, else the first the database meets; empty when none does or when
// there is no condition at all. Throws 資料庫錯誤.
QString 首筆鍵(const QString& 連線字串, const QString& 表, const QString& 鍵欄, const 查詢條件& 條件,
               bool 依鍵排序 = false);
