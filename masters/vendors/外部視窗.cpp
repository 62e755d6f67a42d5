/*
 * Turns a registered form name into a modal window: a dialog runs its own loop, any other widget
 * is shown and waited for here.
 */
#include "masters/vendors/外部視窗.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "menu/功能表單登錄.h"
#include "platform/forms/訊息.h"

bool 顯示外部視窗(const QString& 表單名稱, const QString& 功能, QWidget* 父視窗) {
    QWidget* w = 主選單::已註冊功能表單(表單名稱) ? 主選單::取得或建立功能表單(表單名稱) : nullptr;
    if (!w) {
        提示訊息(QStringLiteral("「%1」功能尚未提供!").arg(功能), QStringLiteral("訊息"), 父視窗);
        return false;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->exec();
        return true;
    }
    // A plain window: application-modal until it is closed.
    QPointer<QWidget> 視窗(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop 迴圈;
    // A window that deletes itself on closing turns the guarded pointer null, which ends the wait
    // without touching the freed widget.
    QObject::connect(w, &QObject::destroyed, &迴圈, &QEventLoop::quit);
    while (視窗 && 視窗->isVisible()) 迴圈.processEvents(QEventLoop::WaitForMoreEvents);
    return true;
}
