/*
 * Opens windows by their registered form name, modally, modeless or on one record. All three ways
 * get the window through 取得, which tells the user when there is none, so callers only need to
 * handle the false or null answer.
 */
#include "menu/註冊表單開啟.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "core/表單交接.h"

namespace {
QWidget* 取得(const QString& 表單名稱, const QString& 功能, QWidget* 父視窗) {
    QWidget* w = 主選單::已註冊功能表單(表單名稱) ? 主選單::取得或建立功能表單(表單名稱) : nullptr;
    if (!w)
        提示訊息(QStringLiteral("「%1」功能尚未提供!").arg(功能), QStringLiteral("訊息"), 父視窗);
    return w;
}
}  // namespace

bool 顯示註冊表單(const QString& 表單名稱, const QString& 功能, QWidget* 父視窗) {
    QWidget* w = 取得(表單名稱, 功能, 父視窗);
    if (!w) return false;
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->exec();
        return true;
    }
    // A plain window: application-modal until it is closed.
    QPointer<QWidget> 視窗(w);
    // The window may be deleted when it closes; the guarded pointer then turns null, so the loop
    // below ends on hiding as well as on destruction and never touches a dead window.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop 迴圈;
    QObject::connect(w, &QObject::destroyed, &迴圈, &QEventLoop::quit);
    while (視窗 && 視窗->isVisible()) 迴圈.processEvents(QEventLoop::WaitForMoreEvents);
    return true;
}

QWidget* 開啟註冊表單(const QString& 表單名稱, const QString& 功能, QWidget* 父視窗) {
    QWidget* w = 取得(表單名稱, 功能, 父視窗);
    if (!w) return nullptr;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QWidget* 開啟主檔視窗(const QString& 表單名稱, const QString& 功能, const QString& 代號,
                      QWidget* 父視窗) {
    // Asked before the window is opened, since afterwards it would count as open in either case.
    const bool 已開啟 = 主選單::開啟中功能表單(表單名稱) != nullptr;
    // Set before the window is shown, because showing it can already bring the activation that
    // takes the code.
    交接區().g顯示代號 = 代號.trimmed();
    QWidget* w = 開啟註冊表單(表單名稱, 功能, 父視窗);
    if (!w || 已開啟) 交接區().g顯示代號.clear();
    return w;
}
