/*
 * Moves the switches between the database row, a list of eleven texts and the session, list index
 * 0 being 設定1. Reading and saving leave the session as it is; 套用 is the separate step that puts a
 * list into it.
 */
#include "core/系統設定.h"

#include "platform/database/資料庫.h"

namespace 系統設定 {

namespace {
QString 欄名(int i) { return QStringLiteral("設定%1").arg(i); }
}  // namespace

QString& 工作階段值(工作階段& s, int 編號) {
    QString* 欄[] = {&s.g設定1, &s.g設定2, &s.g設定3, &s.g設定4,  &s.g設定5, &s.g設定6,
                     &s.g設定7, &s.g設定8, &s.g設定9, &s.g設定10, &s.g設定11};
    // Numbers outside 1-11 are clamped: 0 gives g設定1 and 12 gives g設定11.
    return *欄[qBound(1, 編號, 11) - 1];
}

std::optional<QStringList> 讀取(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    return 讀取(cn);
}

const 單列定義& 資料表() {
    static const 單列定義 d = [] {
        單列定義 x;
        x.表 = QStringLiteral("設定");
        for (int i = 1; i <= 11; ++i) x.欄位 << 欄名(i);
        return x;
    }();
    return d;
}

std::optional<QStringList> 讀取(資料庫連線& cn) {
    const auto r = 讀取單列(cn, 資料表());
    if (!r) return std::nullopt;
    QStringList 值;
    for (int i = 1; i <= 11; ++i) 值 << r->value(欄名(i)).toString();
    return 值;
}

void 儲存(const QString& 連線字串, const QStringList& 值) {
    記錄 r;
    // A list that is too short still fills all eleven columns, the missing ones with empty text.
    for (int i = 1; i <= 11; ++i) r.insert(欄名(i), 值.value(i - 1));
    儲存單列(連線字串, 資料表(), r);
}

void 套用(工作階段& s, const QStringList& 值) {
    for (int i = 1; i <= 11; ++i) 工作階段值(s, i) = 值.value(i - 1).trimmed();
}

}  // namespace 系統設定
