#pragma once
// The pick-lists of the report dialogs as the criteria kit takes them: the
// window opened with the typed text, {code, short name} of the choice
// (trimmed), empty when nothing was chosen; and the salesperson range of the
// sales reports.
//
//   客戶 = 加入代號範圍(對象代號範圍("客戶", "客　　戶:", 客戶挑選(this)));
//   業務 = 加入代號範圍(業務代號範圍(業務挑選(this, 限本人), 限本人, g().g業務員代號));

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/forms/報表條件對話框.h"

class QWidget;

using 報表挑選 = std::function<QStringList(const QString& 鍵)>;

// The user sees his own salesperson only (銷貨作業 position 8).
bool 限本人業務();

// The customer pick-list, every customer.
報表挑選 客戶挑選(QWidget* 父);
// The vendor pick-list.
報表挑選 廠商挑選(QWidget* 父);
// The salesperson pick-list, the user's own salesperson only when 限本人 (the
// flag g限本人客戶 set while it is open).
報表挑選 業務挑選(QWidget* 父, bool 限本人);
// The same, the restriction (限本人業務) read at each opening.
報表挑選 業務挑選(QWidget* 父);

// The salesperson range "業  務  員:": txt業務代號(0) / (1), lbl業務名稱(0) /
// (1), the list of 業務資料 (業務員代號, 業務員名稱; only 本人代號 when 限本人,
// its labels then showing the user's name g使用者),
// "「業務員」輸入錯誤!" and "請先新增「業務員資料」!".
代號範圍宣告 業務代號範圍(報表挑選 挑選, bool 限本人, const QString& 本人代號);
