#pragma once
// The account-class choice of the chart of accounts: the class pick-list
// opened on the typed code (the classes whose code begins with it, every
// class when none does); the class chosen, none when the window was left
// without a choice. The one place the chart of accounts opens it from.

#include <QString>
#include <optional>

#include "masters/accounts/會計科目資料.h"

class QWidget;

std::optional<會計科目資料::科目分類> 選擇科目分類(const QString& 鍵, QWidget* 父視窗);
