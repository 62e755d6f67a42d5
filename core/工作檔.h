#pragma once
// Work files of the forms that edit a picture (company logo, company seal,
// product photo) and of later exports and prints. The workstations of a firm
// share one program folder, and several accounts may use one computer, so a
// work file's name carries the computer's and the account's names: a picture
// chosen by one account on one workstation never becomes the picture that
// another saves, and no account meets a work file another one owns.

#include <QByteArray>
#include <QString>
#include <optional>

// The path of the work file named 名稱 (e.g. "公司章_電子章") of this account
// on this computer in the program folder (the temporary folder when none is
// set): 名稱_<computer>_<account>.tmp.
QString 工作站工作檔路徑(const QString& 程式資料夾, const QString& 名稱);

// A name for use in a file name: letters, digits, "-" and "_" only.
QString 檔名用文字(const QString& 名稱);

// Copies a chosen file into a work file as a file this program makes: with
// the rights a new file gets (never the source file's, which may let others
// read it), so that in a folder shared by a group it is the group's alone.
bool 複製為工作檔(const QString& 來源, const QString& 工作檔);

// What a save of a picture stores from its work file: the file's bytes when
// 有圖 is set and the file holds at least one byte; nothing (Null) when the
// flag is cleared or there is no such file or it is empty. A file that is
// there but cannot be read whole throws 資料庫錯誤 (其他, "無法讀取圖檔: "
// and the path): never a Null that would quietly remove the stored picture.
std::optional<QByteArray> 工作檔圖片(bool 有圖, const QString& 工作檔);
