#pragma once
// The overtime, leave and lateness slips: one declaration per kind (table,
// number and date columns, messages) and one service for all three: the
// checks of a save, the save (new, changed, copied) and the delete in one
// IMMEDIATE transaction each, the number drawn inside it, the leave's
// annual-leave bookings on 員工特休, the browse order, the employee look-up
// and the query list.
//
//   出勤儲存要求 q;                              // a new overtime slip
//   q.資料 = {{"員工代號", "A01"}, {"員工姓名", "王大明"}, {"加班日期", "1130503"}, ...};
//   出勤單據::整理(出勤種類::加班, q.資料);        // pads, "00", lengths
//   if (auto c = 出勤單據::檢查(出勤種類::加班, q); !c.通過()) ...
//   auto r = 出勤單據::儲存(連線字串, 出勤種類::加班, q);   // r.單號

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "slips/單據作業.h"

class 資料庫連線;

enum class 出勤種類 { 加班, 請假, 遲到 };

// A slip as the form holds it: column name -> text.
using 出勤單 = QMap<QString, QString>;

struct 出勤定義 {
    出勤種類 種類;
    QString 名稱;    // "加班", "請假", "遲到"
    QString 資料表;  // 加班資料
    QString 單號欄;  // 加班單號
    QString 日期欄;  // 加班日期
    QStringList 欄位;  // every column, in the table's order
    QString 作業名稱;  // "加班作業系統", "請假作業系統", "遲到扣款作業"
    QString 表單名稱;  // "frm加班作業系統", "frm請假作業系統", "frm遲到扣款作業"
    QString 離開詢問;  // "確定離開加班作業系統嗎？"
    // The number's and the date's boxes and captions (the query's too).
    QString 單號框;    // "txt加班單號"
    QString 日期框;    // "txt加班日期"
    QString 單號標籤;  // "加班單號:"
    QString 日期標籤;  // "加班日期:"
    QString 解鎖詢問;  // "確定修改加班單號?"
    QString 顯示錯誤;  // "依加班單號顯示資料發生錯誤!"
    QString 最新錯誤;  // "取得所有加班單號錯誤"
    QString 單號重複;  // "加班單號重複!"
    QString 用完訊息;  // "加班單號已用完, 無法新增!"
    QString 異動訊息;  // "此筆加班單已被其他使用者異動, 請先還原再修改!"
    QString 日期錯誤;  // "「加班日期」日期輸入錯誤!"
    QString 單號空白;  // "「加班單號」欄位不可為空白!"
    QString 員工日期空白;  // "「員工」、「加班日期」欄位不可為空白!"
};
const 出勤定義& 出勤(出勤種類 種類);

namespace 出勤單據 {

inline const QString 已不存在訊息 = QStringLiteral("此筆單據已不存在, 可能已被其他使用者刪除!");
inline const QString 重複訊息 = QStringLiteral("資料重複!! 不可儲存!");
inline const QString 超過八小時訊息 = QStringLiteral("同日請假工時合計超過8小時, 不可儲存!");
inline const QStringList& 請假類別() {
    static const QStringList l{"事假", "病假", "婚假", "產假", "喪假", "公假", "特休假", "曠職", "無薪假"};
    return l;
}

// The pay-day settings a new slip's pay date follows.
struct 發薪設定 {
    QString 方式 = QStringLiteral("1");
    QString 日期 = QStringLiteral("05");
};

struct 出勤儲存要求 {
    單據儲存種類 種類 = 單據儲存種類::新增;
    QString 目前單號;  // 修改: the number the slip was shown under
    QString 顯示影像;  // 修改: what it held then (required: "" matches no slip)
    出勤單 資料;
    // 複製 (leave): the new date; the number is drawn for it and the pay
    // date follows it by 設定.
    QString 複製日期;
    發薪設定 設定;
    // A new or copied annual leave of a year without a balance row was
    // answered Yes: it is saved booking nothing.
    bool 缺特休已確認 = false;
};

struct 出勤儲存結果 : 單據交易::結果 {
    QString 單號;
    QString 焦點;  // the box a refusal points at
    // An annual leave of a year without a balance row: nothing written; ask
    // 確認訊息 and save again with 缺特休已確認 on Yes.
    bool 需確認 = false;
    QString 確認訊息;
};

// A refused check: message, title "錯誤", warning (else critical) icon, box.
struct 檢查結果 {
    QString 訊息;
    bool 警告 = false;
    QString 焦點;
    bool 通過() const { return 訊息.isEmpty(); }
};

// The boxes as leaving them leaves them: every value trimmed, the date and
// pay date padded, the times "00"; on overtime both parts' lengths again;
// a code without a name emptied.
void 整理(出勤種類 種類, 出勤單& s);
// The checks of a save in order (after 整理), before any question.
檢查結果 檢查(出勤種類 種類, const 出勤儲存要求& q);

// The slip stored under 單號 (trimmed), none when there is none.
std::optional<出勤單> 讀取(資料庫連線& cn, 出勤種類 種類, const QString& 單號);
// What a shown slip held, to compare at its save or delete.
QString 影像(const 出勤單& s);

// Writes the slip. The checks of 檢查 run here again (refused under "錯誤"
// with the box), and the ones needing the table (the employee in the file,
// duplicates, a day's hours): 新增 draws an empty number from the date, 修改 rewrites
// the row of 目前單號 (renamed to the number in 資料), 複製 writes a new
// slip on 複製日期. A leave of annual-leave type gives back what the stored
// slip booked and books its days on the balance row of its employee and
// year. Duplicates, a slip gone or changed elsewhere are refused.
出勤儲存結果 儲存(const QString& 連線字串, 出勤種類 種類, 出勤儲存要求 q);
// Deletes the slip (a leave gives back its booking); 顯示影像 as above.
單據交易::結果 刪除(const QString& 連線字串, 出勤種類 種類, const QString& 單號,
                    const QString& 顯示影像);

// The newest slip (date, number descending), "" when none.
QString 最新單號(資料庫連線& cn, 出勤種類 種類);
// The neighbour of the slip 自 (its date and number) in browse order (date,
// number ascending) by "第一筆", "上一筆", "下一筆", "最末筆"; "" at an end.
QString 鄰近單號(資料庫連線& cn, 出勤種類 種類, const QString& 方向, const QString& 自日期,
                 const QString& 自單號);

// The employee of a typed key: the exact code, else the one employee of
// that exact name (departed ones too). None: no such code and no name or
// several employees of it (the pick-list decides).
struct 員工 {
    QString 代號, 姓名;
};
std::optional<員工> 查員工(資料庫連線& cn, const QString& 鍵);

// The query panel's list. 欄 0 number, 1 employee code, 2 employee name
// (begin with 值, in the date range), 3 pay date (begins with 值, no
// range); 類別 on overtime filters the part's category ("" or "全部": all).
struct 查詢語法 {
    QString sql;
    QVariantList 參數;
};
查詢語法 查詢(出勤種類 種類, int 欄, const QString& 值, const QString& 日起, const QString& 日末,
              const QString& 類別 = {});

}  // namespace 出勤單據
