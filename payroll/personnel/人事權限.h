#pragma once
// The personal data of the personnel records is open only to users with the
// payroll detail right at its position: 5 for the employee master and
// everything opened from it (lists, rosters, workbook, windows), 6 for the
// birthday list. Others are told "你的權限無法使用該項功能!" and nothing opens.

class QWidget;

// Whether the session's user has payroll right 位置 (no message).
bool 人事權限(int 位置 = 5);
// The same; when refused, the message (title "訊息") over 父視窗.
bool 人事權限允許(QWidget* 父視窗, int 位置 = 5);
