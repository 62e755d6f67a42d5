/*
 * Keeps the layout factories by name and one workbook handler in function-local statics, built on
 * first use, so static initialisers elsewhere can register in any order.
 */
#include "statements/請款版面登錄.h"

#include <QHash>

#include "platform/reporting/報表版面.h"

namespace {

QHash<QString, 請款版面工廠>& 版面表() {
    static QHash<QString, 請款版面工廠> 表;
    return 表;
}

請款活頁簿處理& 活頁簿() {
    static 請款活頁簿處理 處理;
    return 處理;
}

}  // namespace

bool 註冊請款版面(const QString& 版面名稱, 請款版面工廠 工廠) {
    版面表().insert(版面名稱, std::move(工廠));
    return true;
}

void 取消註冊請款版面(const QString& 版面名稱) { 版面表().remove(版面名稱); }

請款版面工廠 請款版面(const QString& 版面名稱) { return 版面表().value(版面名稱); }

bool 註冊請款活頁簿(請款活頁簿處理 處理) {
    活頁簿() = std::move(處理);
    return true;
}

請款活頁簿處理 目前請款活頁簿() { return 活頁簿(); }
