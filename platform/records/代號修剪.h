#pragma once
// The one rule for the codes and numbers a service is handed (a partner's,
// a product's, an account's, an employee's code; a slip's, a voucher's, a
// pay slip's number): trimmed before they are looked up, checked or stored,
// and a new one refused when another row already holds its trimmed form, as
// it is or with blanks around it. A stored code has no blanks around it, so
// every reader's look-up of the trimmed code finds the record's own row.
//
//   代號修剪::修剪({&h.單號, &h.客戶代號, &h.業務員代號});
//   if (新號) 代號修剪::檢查未用(cn, "銷貨資料", "銷貨單號", h.單號);

#include <QString>
#include <initializer_list>
#include <optional>

class 資料庫連線;

namespace 代號修剪 {

// Each text trimmed in place.
void 修剪(std::initializer_list<QString*> 欄);

// Whether a row of 表 holds 代號 (trimmed) in 欄, as it is or with blanks
// around it (代號相符, through the column's index); the row stored under
// 除外 in that column (the record being changed) does not count.
bool 已用(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 代號,
          const std::optional<QString>& 除外 = std::nullopt);

// Throws 資料庫錯誤 (重複鍵, "<欄>「<代號>」重複!") when 已用: a save turns it
// into the duplicate message of its record.
void 檢查未用(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 代號,
              const std::optional<QString>& 除外 = std::nullopt);

}  // namespace 代號修剪
