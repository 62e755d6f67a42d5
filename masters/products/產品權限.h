#pragma once
// The product screens' refusal of a user whose product rights allow queries
// only (position 9 of g產品管理細部): "您的權限僅可以查詢！" (title "警告").

class QWidget;

// True, after the message, when the user may only query.
bool 產品僅可查詢(QWidget* 父);
