#pragma once
// Small steps a slip form's save and delete share around its posting
// service: the header checks in their order (the first that fails is said
// under "錯誤" and takes the focus) and the message of a failed save or
// delete (a refusal under "警告" with the exclamation icon, anything else
// with the critical icon under its own title).

#include <QString>
#include <QVector>

class QWidget;

struct 欄位檢查 {
    bool 失敗 = false;
    QString 訊息;
    bool 嚴重 = true;  // critical icon; false: exclamation
    QWidget* 焦點 = nullptr;
};

// True when no check fails; else the first failing one is shown and its
// field gets the focus.
bool 通過檢查(const QVector<欄位檢查>& 檢查表, QWidget* 父視窗);

// The message of a failed slip save or delete.
void 顯示單據失敗(const QString& 訊息, const QString& 標題, QWidget* 父視窗);
