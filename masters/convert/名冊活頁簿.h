#pragma once
// The roster workbooks of the staff and customer masters: page blocks of a
// fixed number of rows (four heading rows: company, title, print date and
// page number, captions), one text line per record under a thin edge, and
// "合　　計：" n " 件" after the last line. Every cell is text (codes keep
// their zeros), a null value leaves the cell empty.

#include <QString>
#include <QVector>

#include "platform/records/記錄定義.h"
#include "reports/common/分頁工作表.h"

class Excel活頁簿;
class 資料庫連線;
struct 工作階段;

namespace 名冊活頁簿 {

struct 名冊欄 {
    QString 欄位;  // the selection's column
    工作表欄 欄;
};

struct 名冊宣告 {
    QString 標題;
    int 頁列數 = 41;
    bool 橫向 = false;
    QVector<名冊欄> 欄 = {};
};

// 41 rows a block (36 lines), portrait.
名冊宣告 員工名冊();
// 28 rows a block (23 lines), landscape; the name columns by the choice
// ("客戶全銜", "客戶簡稱", anything else both).
名冊宣告 客戶名冊(const QString& 名稱選擇);

// The selections the masters' print pages built from the session's
// criteria before opening the export.
語法 員工名冊語法(const 工作階段& s);
語法 客戶名冊語法(const 工作階段& s);

// Writes the roster of the selection; the number of lines (0: nothing
// written).
int 填入名冊(資料庫連線& cn, const 語法& 選擇, const 名冊宣告& 宣告, const QString& 公司名稱,
             Excel活頁簿& 簿);

// "員工名冊資料表-1130305.xlsx", "客戶名冊資料表-1130305.xlsx".
QString 員工名冊檔名(const QString& 今日);
QString 客戶名冊檔名(const QString& 今日);

}  // namespace 名冊活頁簿
