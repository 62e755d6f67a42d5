#pragma once
// What the attendance print panels print: the layouts of each kind in the
// panel's order and the statement a layout reads, built from the criteria
// the panel hands over (dates, employee text, category).

#include <QString>
#include <QStringList>
#include <QVector>

#include "payroll/attendance/出勤單據.h"
#include "platform/records/記錄定義.h"

struct 出勤列印條件 {
    int 版面 = 0;   // index into 出勤版面名稱(種類)
    QString 日起, 日末;  // an empty end: "9999999"
    QString 員工;  // code or name: begins with (overtime), contains (the others)
    QString 類別;  // "" every category or type
    bool 點陣 = false;  // the leave slip on the dot-matrix printer
};

namespace 出勤報表陳述 {

enum class 版面 { 明細表, 確認單, 總表, 請假單 };

// One layout of a kind: what it is, its caption in the panel's list and the
// layout's own name (its objectName).
struct 版面項 {
    版面 種類;
    QString 標題;
    QString 名稱;
};
// The layouts of a kind in the panel's order.
const QVector<版面項>& 版面表(出勤種類 種類);
// The captions of the panel's layout list, and the layout of an index (the
// kind's detail list when the index is outside the list).
QStringList 版面名稱(出勤種類 種類);
版面 版面種類(出勤種類 種類, int 索引);
// The layout's own name, "" when the kind has no such layout.
QString 版面物件名稱(出勤種類 種類, 版面 v);

// The rows of the layout (one statement; every value bound).
語法 查詢(出勤種類 種類, const 出勤列印條件& c);

}  // namespace 出勤報表陳述
