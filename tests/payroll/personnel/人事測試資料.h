#pragma once
// What the personnel form tests put into and read from their database.

#include <QString>

#include "payroll/personnel/員工資料.h"
#include "platform/database/資料庫.h"

namespace 人事測試 {

// A new employee with these columns besides code and name, as the form stores it.
inline void 加入員工(const QString& cs, const QString& 代號, const QString& 姓名,
                     const 記錄& 其他 = {}) {
    記錄 r{{"員工代號", 代號}, {"員工姓名", 姓名}};
    for (auto it = 其他.begin(); it != 其他.end(); ++it) r.insert(it.key(), it.value());
    員工資料::寫入(cs, true, {}, {}, 員工資料::整理(r));
}

inline void 執行(const QString& cs, const QString& sql) {
    資料庫連線 cn(cs);
    cn.執行(sql);
}

inline QString 單值(const QString& cs, const QString& sql) {
    資料庫連線 cn(cs);
    return cn.單值(sql).toString();
}

}  // namespace 人事測試
