#pragma once
// The quotation detail report's selection without widgets: the criteria as
// the dialog writes them (open ends "9999999" and ten "z"), the lines of
// 報價明細表 they select (dates and codes as text, both ends included; the
// dealt ones, 成交 "Y", or the others, "N", empty or null), by 報價單號, 序;
// and the customer a typed code or short name stands for among the stored
// customers (deactivated ones included).

#include <QString>
#include <optional>

#include "platform/records/記錄定義.h"

class 資料庫連線;

namespace 報價明細表資料 {

inline const QString 已成交 = QStringLiteral("已成交明細表");
inline const QString 未成交 = QStringLiteral("未成交明細表");

struct 條件 {
    QString 起日, 迄日, 起客戶, 迄客戶;
    bool 已成交 = false;
};

// The criteria of the texts typed (trimmed): an empty end date becomes
// "9999999", an empty last code ten "z"; 已成交 when 種類 is "已成交明細表".
條件 建立條件(const QString& 起日, const QString& 迄日, const QString& 起客戶,
              const QString& 迄客戶, const QString& 種類);

// All columns of 報價明細表 for the criteria, by 報價單號, 序.
語法 查詢語法(const 條件& c);

// A customer by its code or short name (trimmed, the first by code); none
// for an empty text or one that names nobody. Throws 資料庫錯誤.
struct 客戶 {
    QString 代號, 簡稱;
};
std::optional<客戶> 找客戶(資料庫連線& cn, const QString& 文字);

}  // namespace 報價明細表資料
