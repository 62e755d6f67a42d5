#include "platform/forms/記錄表單登錄.h"

#include <QMap>

#include "platform/forms/主檔表單.h"

namespace {
QMap<QString, 記錄表單工廠>& 登錄() {
    static QMap<QString, 記錄表單工廠> m;
    return m;
}
}  // namespace

bool 註冊記錄表單(const QString& 名稱, 記錄表單工廠 工廠) {
    登錄().insert(名稱, std::move(工廠));
    return true;
}

QStringList 已註冊記錄表單() { return 登錄().keys(); }

主檔表單* 建立記錄表單(const QString& 名稱) {
    const auto it = 登錄().constFind(名稱);
    return it == 登錄().constEnd() ? nullptr : (*it)();
}
