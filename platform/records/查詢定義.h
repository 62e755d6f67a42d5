#pragma once
// The query panel of a master, declared: the condition kinds (the options
// sopt查詢條件) with the columns each one matches and how, the list's columns
// with their headings and widths, the fixed conditions and the order. 組合
// builds the statement with every typed value a bound parameter; a typed "%"
// or "_" matches itself, and an empty criterion adds no condition. No widgets.
//
//   查詢定義 q;
//   q.來源 = "廠商資料";
//   q.欄 = {{"廠商代號", "廠商代號", 1300}, ..., {"廠商代號", "H廠商代號", 0}};
//   q.選項 = {
//       {"廠商代號", "廠商代號:", 10, {{"廠商代號", 比對::開頭為}, {"廠商簡稱", 比對::包含}}},
//       {"代號區間", "起始代號:", 10, {{"廠商代號", 比對::介於}}, "結束代號:", "zzzzzzzzzz"},
//   };
//   q.排序 = "廠商代號";

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/records/記錄定義.h"

class 查詢條件;

enum class 比對 {
    開頭為,    // LIKE 'text%'
    包含,      // LIKE '%text%'
    等於,      // = text
    介於,      // box 0 <= column <= box 1 (texts, as the column compares)
    數值介於,  // val(box 0) <= column <= val(box 1), numbers
};

struct 查詢比對 {
    QString 欄 = {};
    比對 種類 = 比對::包含;
};

// A list column: the select expression, its heading (the alias) and its width
// in twips (0 hides it). The last column is the key a listed row opens.
struct 查詢欄 {
    QString 運算式 = {};
    QString 標題 = {};
    int 寬度 = 0;
};

// A condition kind. Its matches are joined with Or on the text of box 0; a
// range kind (介於, 數值介於) reads box 0 and box 1 and shows box 1 with the
// label 標籤2, filled with 迄預設 (the open upper end such as "zzzzzzzzzz").
struct 查詢選項 {
    QString 標題 = {};
    QString 標籤 = {};
    int 長度 = 0;
    QVector<查詢比對> 比對 = {};
    QString 標籤2 = {};
    QString 迄預設 = {};
    // Whether choosing the option puts the focus in box 0.
    bool 取焦點 = true;
    bool 範圍() const;
};

// A range on boxes of their own (the memo book's dates): the boxes 起方塊 and
// 迄方塊 with their labels, refilled with the defaults whenever a kind is chosen.
struct 查詢區間 {
    QString 欄 = {};
    int 起方塊 = 1;
    int 迄方塊 = 2;
    QString 起標籤 = {};
    QString 迄標籤 = {};
    int 長度 = 7;
    std::function<QString()> 起預設 = {};
    std::function<QString()> 迄預設 = {};
};

struct 查詢定義 {
    // FROM clause (a table, or tables joined).
    QString 來源 = {};
    QVector<查詢欄> 欄 = {};
    QVector<查詢選項> 選項 = {};
    // Ranges that hold for every kind.
    QVector<查詢區間> 區間 = {};
    // ORDER BY clause ("廠商代號", "備忘錄.代號 DESC").
    QString 排序 = {};
    // The number of criteria boxes on the panel (at least 2 with a range kind).
    int 方塊數 = 2;
    // Typed letters in the criteria boxes become capitals.
    bool 轉大寫 = false;
    // The length of box 0 before an option is chosen (0: that of option 0).
    int 初始長度 = 0;

    // The list widths in twips.
    QVector<int> 欄寬() const;
};

// The select list of the columns ("a AS 標題, b, ...").
QString 選取清單(const QVector<查詢欄>& 欄);
// Adds the conditions of option 選項 and of the ranges from the criteria texts
// (box i = 文字[i], trimmed) to w.
void 加入查詢條件(const 查詢定義& 定義, int 選項, const QStringList& 文字, 查詢條件& w);
// The list statement of the option and criteria texts; 額外 adds the form's
// own conditions (a filter such as "停用不列").
語法 組合查詢(const 查詢定義& 定義, int 選項, const QStringList& 文字,
              const std::function<void(查詢條件&)>& 額外 = {});
