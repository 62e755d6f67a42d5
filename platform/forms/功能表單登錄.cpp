#include "platform/forms/功能表單登錄.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"

namespace 主選單 {

namespace {

struct 登錄表 {
    QHash<QString, 表單工廠> 工廠;
    QHash<QString, QPointer<QWidget>> 實例;
    QSet<QString> 預設;  // registered as defaults, replaced by any other
};

登錄表& 表() {
    static 登錄表 t;
    return t;
}

}  // namespace

// An opening of a form made here whose first activation has not run yet:
// what the clerk has been told while the form was made.
struct 開啟中 {
    QPointer<QWidget> 視窗;
    QSet<QString> 已顯示;
};

namespace {
QVector<std::shared_ptr<開啟中>> g開啟中;
}  // namespace

開啟步驟::開啟步驟(QWidget* 視窗, bool 結束) {
    if (g開啟中.isEmpty()) return;
    g開啟中.removeIf([](const auto& o) { return o->視窗.isNull(); });
    for (const auto& o : g開啟中)
        if (o->視窗 == 視窗) 開啟_ = o;
    if (!開啟_) return;
    if (結束) g開啟中.removeOne(開啟_);
    範圍_.emplace(開啟_->已顯示);
}

開啟步驟::~開啟步驟() = default;

bool 註冊功能表單(const QString& 表單名稱, 表單工廠 工廠) {
    表().預設.remove(表單名稱);
    表().工廠.insert(表單名稱, std::move(工廠));
    return true;
}

bool 註冊預設功能表單(const QString& 表單名稱, 表單工廠 工廠) {
    if (表().工廠.contains(表單名稱) && !表().預設.contains(表單名稱)) return true;
    表().預設.insert(表單名稱);
    表().工廠.insert(表單名稱, std::move(工廠));
    return true;
}

void 取消註冊功能表單(const QString& 表單名稱) {
    表().預設.remove(表單名稱);
    表().工廠.remove(表單名稱);
}

bool 已註冊功能表單(const QString& 表單名稱) { return 表().工廠.contains(表單名稱); }

QStringList 已註冊功能表單清單() {
    QStringList 名稱 = 表().工廠.keys();
    std::sort(名稱.begin(), 名稱.end());
    return 名稱;
}

QWidget* 開啟中功能表單(const QString& 表單名稱) {
    auto it = 表().實例.constFind(表單名稱);
    return it == 表().實例.constEnd() ? nullptr : it->data();
}

QWidget* 取得或建立功能表單(const QString& 表單名稱) {
    if (QWidget* w = 開啟中功能表單(表單名稱)) return w;
    auto it = 表().工廠.constFind(表單名稱);
    if (it == 表().工廠.constEnd() || !*it) return nullptr;
    QWidget* w = nullptr;
    auto 這次 = std::make_shared<開啟中>();
    // A form that reads as it is made fails to open when the read fails:
    // the clerk is told why (another workstation holding the file past the
    // busy time-out, say) and the menu goes on.
    try {
        訊息合併範圍 合併(這次->已顯示);
        w = (*it)();
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("錯誤"));
        w = nullptr;
    } catch (const std::exception& e) {
        錯誤訊息(QString::fromUtf8(e.what()), QStringLiteral("錯誤"));
        w = nullptr;
    }
    if (!w) return nullptr;
    // The first activation that follows the making goes on with what the
    // making told.
    這次->視窗 = w;
    g開啟中 << 這次;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(表單名稱);
    表().實例.insert(表單名稱, w);
    return w;
}

}  // namespace 主選單
