#pragma once
// The function forms that the main menu opens, registered by their subsystems
// under the form's name. A subsystem adds its form with one line in its own
// source file:
//
//   註冊功能表單類別(frm客戶管理系統);
//
// or, when the form needs arguments,
//
//   [[maybe_unused]] static const bool 已註冊 =
//       註冊功能表單("frm客戶管理系統", [] { return new frm客戶管理系統; });
//
// A form that a later subsystem may replace (the core's simple versions)
// registers as a default: a registration of the same name replaces it,
// whichever runs first.
//
// Each function form exists at most once: the menu creates it when it is not
// open, and shows the open one again otherwise. A form closes for good (it
// is deleted on close), so the next click creates and loads it anew.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/訊息.h"

namespace 主選單 {

using 表單工廠 = std::function<QWidget*()>;

// Registers (or replaces) the factory of a form; answers true so that the
// call can initialise a static.
bool 註冊功能表單(const QString& 表單名稱, 表單工廠 工廠);
// Registers the factory only while no other is registered under the name.
bool 註冊預設功能表單(const QString& 表單名稱, 表單工廠 工廠);
void 取消註冊功能表單(const QString& 表單名稱);
bool 已註冊功能表單(const QString& 表單名稱);
// Every registered name, sorted.
QStringList 已註冊功能表單清單();

// The open instance of a form, or nullptr.
QWidget* 開啟中功能表單(const QString& 表單名稱);
// The open instance, or a new one from the factory; nullptr when the form is
// not registered or its factory failed. A new form's opening lasts through
// its making and its first activation (開啟步驟): a message its reads show
// at each step of it (a busy file's) is shown once.
QWidget* 取得或建立功能表單(const QString& 表單名稱);

struct 開啟中;

// A step of a form's opening (its show, its first activation and the reads
// they make): it goes on with the opening of a form made by
// 取得或建立功能表單; the first activation (結束) ends the opening.
class 開啟步驟 {
  public:
    explicit 開啟步驟(QWidget* 視窗, bool 結束 = true);
    ~開啟步驟();
    開啟步驟(const 開啟步驟&) = delete;
    開啟步驟& operator=(const 開啟步驟&) = delete;

  private:
    std::shared_ptr<開啟中> 開啟_;
    std::optional<訊息合併範圍> 範圍_;
};

}  // namespace 主選單

// One-line registration of a form class whose constructor takes no arguments
// (or only a defaulted parent), under the class's own name. (Hidden from moc,
// whose preprocessor does not read non-ASCII macro names.)
#ifndef Q_MOC_RUN
#define 註冊功能表單類別(類別)                                                           \
    [[maybe_unused]] static const bool 類別##_已註冊為功能表單 = ::主選單::註冊功能表單( \
        QString::fromUtf8(#類別), [] { return static_cast<QWidget*>(new 類別); })
#endif
