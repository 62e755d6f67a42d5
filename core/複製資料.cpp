/*
 * Looks up the copy dialog's captions and key length in a fixed table and decides the date lock
 * from the session's rights texts.
 */
#include "core/複製資料.h"

#include "core/工作階段.h"

namespace 複製資料 {

種類設定 依種類(const QString& 種類) {
    struct 列 {
        const char* 種類;
        const char* 單號;
        const char* 日期;
        int 長度;
    };
    static const 列 表[] = {
        {"銷貨", "新銷貨單號:", "新銷貨日期:", 9},  {"進貨", "新採購單號:", "新採購日期:", 9},
        {"報價", "新報價單號:", "新報價日期:", 9},  {"產品", "新產品代號:", "新建檔日期:", 15},
        {"客戶", "新客戶代號:", "新建檔日期:", 10}, {"傳票", "新傳票單號:", "新傳票日期:", 11},
    };
    // The kind must match exactly, blanks included; otherwise the order captions with length 15
    // apply.
    for (const 列& r : 表)
        if (種類 == QString::fromUtf8(r.種類))
            return {QString::fromUtf8(r.單號), QString::fromUtf8(r.日期), r.長度};
    return {QStringLiteral("新訂單單號:"), QStringLiteral("新訂單日期:"), 15};
}

bool 日期鎖定(const QString& 種類, const 工作階段& s) {
    if (!s.g管理者.isEmpty()) return false;
    // The restriction's position (1-based) in the kind's detail rights.
    const auto 限制 = [](const QString& 細部, int 位置) {
        // Position 10 is index 9. A rights text shorter than the position, an empty one included,
        // sets no restriction.
        return 細部.size() >= 位置 && 細部.at(位置 - 1) == QLatin1Char('1');
    };
    if (種類 == QStringLiteral("銷貨")) return 限制(s.g銷貨作業細部, 10);
    if (種類 == QStringLiteral("進貨")) return 限制(s.g進貨作業細部, 9);
    return false;
}

}  // namespace 複製資料
