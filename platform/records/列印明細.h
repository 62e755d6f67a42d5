#pragma once
// The padded print lines of slip printouts: a work table that a print run
// fills, under its own session key, with the lines of the slips it prints,
// each slip padded with blank lines to whole pages, so that a layout that
// prints a fixed number of rows a page starts every slip on a page of its own.
//
//   const 列印明細::定義 d{.暫存表 = "進貨明細暫存表", .單號欄 = "進貨單號",
//                          .表頭表 = "進貨資料", .明細表 = "進貨明細",
//                          .明細欄 = {"產品代號", ..., "備註"}};
//   QVariantList 參數;
//   const QString w = 列印明細::條件(選擇, "進貨單號", &參數);
//   列印明細::填入列印明細(cn, d, 階段, w, 參數, 8);   // one transaction

#include <QString>
#include <QStringList>
#include <QVariantList>

class 資料庫連線;

namespace 列印明細 {

enum class 範圍 { 單筆, 全部, 範圍 };

// The slips of a print: the one numbered 單號 (by equality), all, or the
// numbers from 起 to 迄 (trimmed, compared as text, both ends included).
struct 選擇 {
    範圍 種類 = 範圍::單筆;
    QString 單號;
    QString 起, 迄;

    static 選擇 單筆(const QString& 單號) { return {範圍::單筆, 單號, {}, {}}; }
    static 選擇 全部() { return {範圍::全部, {}, {}, {}}; }
    static 選擇 範圍內(const QString& 起, const QString& 迄) { return {範圍::範圍, {}, 起, 迄}; }
};

// The condition of a selection on the column 欄 (empty for all), its values
// appended to 參數.
QString 條件(const 選擇& s, const QString& 欄, QVariantList* 參數);

// The tables of a padded fill. The work table has the columns 單號欄, 序,
// the 明細欄 and 工作階段.
struct 定義 {
    QString 暫存表;
    QString 單號欄;
    QString 表頭表;
    QString 明細表;
    QStringList 明細欄;
};

// The line columns a slip printout copies: 產品代號, 產品名稱, 數量, 單位,
// 單價, 小計, 備註.
QStringList 標準明細欄();

// Rows of padding that bring 列數 lines up to whole pages of n rows: a
// slip without lines gets one page.
int 補足列數(int 列數, int n);

// In one transaction: deletes the session's rows of the work table, then
// writes for each slip of the header table that meets 條件 (values bound
// from 參數; empty: every slip), by number, its lines by 序 as 序 1, 2, ...
// (the line columns as text, "" where a line holds none), then blank rows
// (number and 序 only) up to the next multiple of n. Returns the number of
// rows written. Throws 資料庫錯誤 with nothing changed.
int 填入列印明細(資料庫連線& cn, const 定義& d, const QString& 工作階段, const QString& 條件,
                 const QVariantList& 參數, int n);

}  // namespace 列印明細
