#pragma once
// The record forms declared on the kit, registered by their subsystems with
// one line in the form's own source file:
//
//   註冊記錄表單類別(frm廠商管理系統);
//
// The kit's shared form test opens every registered form on a fixture
// database and checks what every record form does alike (toolbar, keys,
// modes, status bar, query, save, duplicate and delete messages); a form
// joins it by this line, without a test of its own for those.

#include <QString>
#include <QStringList>
#include <functional>

class 主檔表單;

using 記錄表單工廠 = std::function<主檔表單*()>;

// Registers (or replaces) the factory of a form; answers true so that the
// call can initialise a static.
bool 註冊記錄表單(const QString& 名稱, 記錄表單工廠 工廠);
// The registered names, sorted.
QStringList 已註冊記錄表單();
// A new instance, or nullptr when the name is not registered.
主檔表單* 建立記錄表單(const QString& 名稱);

#ifndef Q_MOC_RUN
#define 註冊記錄表單類別(類別)                                   \
    [[maybe_unused]] static const bool 類別##_已註冊為記錄表單 = \
        ::註冊記錄表單(QString::fromUtf8(#類別), [] { return static_cast<主檔表單*>(new 類別); })
#endif
