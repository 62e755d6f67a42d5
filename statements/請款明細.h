#pragma once
// The customer billing statement without widgets: the dialog's options and
// their one-row table, the four statement switches, the statement selection,
// the choice of the layout, and what a run reads besides the rows.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/單列資料.h"
#include "platform/records/記錄定義.h"

class 資料庫連線;

namespace 請款明細 {

enum class 報表種類 { 表1 = 1, 表2 = 2, 月結總表 = 3, 表3 = 4 };
enum class 列印欄位 { 備註 = 1, 發票號碼 = 2, 皆不印 = 3, 皆印 = 4 };

// The options of the dialog, as 請款單設定 stores them.
struct 選項 {
    報表種類 種類 = 報表種類::表1;
    bool A4 = true;  // else "中一刀"
    列印欄位 欄位 = 列印欄位::備註;
    bool 不印產品代號 = false;  // 設定1
    bool 金額 = false;          // 設定2: lines (表2: slips) of amount 0 left out
    bool 請款 = false;          // 設定3: settled slips printed too
    bool 統編 = false;          // 設定4: 統編下移
    bool 間距縮小 = false;      // 設定5

    bool operator==(const 選項&) const = default;
};

const 單列定義& 選項資料表();
// The stored options over the given ones: a kind, paper or column option
// other than the stored codes picks the last choice (表3, 中一刀, 皆印); a box
// is ticked by "1" and otherwise left as given. Nothing stored: as given.
選項 套用選項(const std::optional<記錄>& 列, 選項 目前);
記錄 選項記錄(const 選項& o);
// Throws 資料庫錯誤.
std::optional<記錄> 讀取選項(const QString& 連線字串);
// One transaction: a failure keeps the stored row. Throws 資料庫錯誤.
void 儲存選項(const QString& 連線字串, const 選項& o);

// The four statement switches of 系統設定 (trimmed texts, "1" = on; empty
// when there is no row).
struct 系統開關 {
    QString 稅額分開計算;  // 設定1
    QString 列印前期未收;  // 設定2
    QString 不印系統設定;  // 設定3
    QString 列印本期已收;  // 設定4
};
const 單列定義& 系統設定資料表();
系統開關 讀取系統開關(資料庫連線& cn);
// While the statements print the previous balance or the amount received,
// 統編下移 is neither offered nor applied.
bool 隱藏統編(bool 列印前期未收, bool 列印本期已收);
bool 隱藏統編(const 系統開關& s);

// The selection of a run: 請款明細1 for 表2, else 請款明細; months and
// customers between their ends (text, both included).
語法 查詢語法(const 選項& o, const QString& 年月起, const QString& 年月末, const QString& 客戶起,
              const QString& 客戶末);

// The layout of the options (one of the 15 names).
QString 版面名稱(const 選項& o);
// The 15 names, each once.
QStringList 全部版面名稱();

// 備註 of the default statement remark, trimmed ("" when there is no row).
QString 讀取備註預設(資料庫連線& cn);

}  // namespace 請款明細
