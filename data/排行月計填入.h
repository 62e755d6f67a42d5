#pragma once
// The rankings' sums (migrations 0760 to 0762, and the history's per
// product of 0850) of a file upgraded to them, filled from its sales lines
// once while the upgrade runs (0810 and 0850 call it through the SQL
// function 排行月計填入, which exists only then).
//
// The lines are read once for all the tables, in slip order through the
// rankings' narrow indexes (0700, 0701), with each line's quantity and
// amount in ten-thousandths worked out by SQL as the view
// 銷貨排行月計_明細 works them out; their groups are summed here and each
// table is written in the order of its key, so every row goes in at the end
// of its index. SQLite's grouping sorts every line through its sorter, once
// per table; here one read and a sort of small integers take its place.
// The rows are those of the views *_重算 to the last bit: a group is its
// columns' values as stored (type and bytes, NULL and '' apart, trailing
// blanks kept), its sums whole ten-thousandths added exactly, an overflow
// an error as SQL's sum() makes it.

#include <QString>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace 資料模型 {

// The tables to fill (each asked for only when it is empty).
struct 排行月計待填 {
    bool 產品月 = false;
    bool 產品年 = false;
    bool 客戶業務 = false;
    bool 產品總計 = false;  // 銷貨排行總計_產品 (0850)
};

// How far the fill is: 預計(n) once with the rows it will count (the
// lines once for the read and once for each table written), 前進(n) as it
// goes.
struct 填入進度 {
    std::function<void(qint64)> 預計;
    std::function<void(qint64)> 前進;
};

// The history's sums (銷貨排行總計_產品) as one fill's read of the lines
// gives them, kept for a later fill of the same upgrade that asks for that
// table alone, so the lines are read once for all four tables. The caller
// asks for them (要留) and drops them (有效 = false) when a sales slip or
// line may have changed since (the groups are the table's rows in its key
// order: kind with sample mark and product with name as stored, as in
// 附加值, and the sums).
struct 總計留存 {
    struct 組 {
        std::string 別鍵, 維鍵;
        qint64 數量, 金額, 筆數;
    };
    bool 要留 = false;
    bool 有效 = false;
    std::vector<組> 組們;
};

// Fills the tables of 待填 on db inside the caller's transaction. Returns
// an empty text, or what failed (the tables then hold part of their rows:
// the caller rolls back). With 留存: a fill of the months or years keeps
// the history's groups in it when 留存->要留 and it does not write them
// itself; a fill of the history's table alone writes them from it while
// 留存->有效.
QString 填入排行月計(sqlite3* db, const 排行月計待填& 待填, const 填入進度& 進度,
                     總計留存* 留存 = nullptr);

}  // namespace 資料模型
