#pragma once
// Work files of the forms that edit a picture (company logo, company seal,
// product photo). The workstations of a firm share one program folder, so a
// work file's name carries the computer's name: a picture chosen on one
// workstation never becomes the picture that another one saves.

#include <QString>

// The path of the work file named 名稱 (e.g. "公司章_電子章") of this computer
// in the program folder (the temporary folder when none is set).
QString 工作站工作檔路徑(const QString& 程式資料夾, const QString& 名稱);
