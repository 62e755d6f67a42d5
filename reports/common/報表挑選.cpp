/*
 * Wraps the pick-list windows as functions that a report dialog can keep and call with the typed
 * text, and builds the salesperson range on top of one. Each wrapper opens its window and passes
 * the result through 兩欄, so callers get the same two-item or empty list whichever window ran.
 */
#include "reports/common/報表挑選.h"

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗開啟.h"

namespace {

// A blank code counts as no choice even if a name came back, so a caller need only test for an
// empty list.
QStringList 兩欄(const 挑選結果& r) {
    const QString 代號 = r.value(0).toString().trimmed();
    if (代號.isEmpty()) return {};
    return {代號, r.value(1).toString().trimmed()};
}

QStringList 挑選業務員(const QString& 鍵, bool 限本人, QWidget* 父) {
    交接區().g限本人客戶 = 限本人;
    const 挑選結果 r = 開啟業務輔助視窗(鍵, false, 限本人, 父);
    // Set to false rather than to its earlier value, so a caller cannot count on its own setting
    // of the flag surviving this call.
    交接區().g限本人客戶 = false;
    return 兩欄(r);
}

}  // namespace

bool 限本人業務() { return 受限制(g(), g().g銷貨作業細部, 8); }

報表挑選 客戶挑選(QWidget* 父) {
    // The function holds the bare pointer 父, so it must not be called after that widget is gone.
    return [父](const QString& 鍵) { return 兩欄(開啟客戶輔助視窗(鍵, false, 父)); };
}

報表挑選 廠商挑選(QWidget* 父) {
    return [父](const QString& 鍵) { return 兩欄(開啟廠商輔助視窗(鍵, 父)); };
}

報表挑選 業務挑選(QWidget* 父, bool 限本人) {
    return [父, 限本人](const QString& 鍵) { return 挑選業務員(鍵, 限本人, 父); };
}

報表挑選 業務挑選(QWidget* 父) {
    // 限本人業務 runs inside the function, so a change of rights takes effect at the next opening; the
    // overload above fixes the choice when it is made.
    return [父](const QString& 鍵) { return 挑選業務員(鍵, 限本人業務(), 父); };
}

代號範圍宣告 業務代號範圍(報表挑選 挑選, bool 限本人, const QString& 本人代號) {
    代號範圍宣告 d{.標籤 = QStringLiteral("業  務  員:"),
                   .起名稱 = QStringLiteral("txt業務代號(0)"),
                   .末名稱 = QStringLiteral("txt業務代號(1)"),
                   .起簡稱名稱 = QStringLiteral("lbl業務名稱(0)"),
                   .末簡稱名稱 = QStringLiteral("lbl業務名稱(1)"),
                   .表 = QStringLiteral("業務資料"),
                   .代號欄 = QStringLiteral("業務員代號"),
                   .簡稱欄 = QStringLiteral("業務員名稱"),
                   .挑選 = std::move(挑選),
                   .名稱 = QStringLiteral("業務員"),
                   .清單名稱 = QStringLiteral("業務員資料")};
    if (限本人) {
        d.清單條件 = QStringLiteral("業務員代號 = ?");
        d.清單參數 = {本人代號};
        // The user is the salesperson: the labels show the user's name.
        d.預設簡稱 = g().g使用者;
    }
    return d;
}
