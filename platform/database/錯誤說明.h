#pragma once
// What the database layer's errors mean, in words a user can act on. The
// engine's own text (English) stays after it, for support.

#include <QString>

enum class 錯誤情形 {
    無,        // no explanation: the engine's text is shown as it is
    檔案損壞,  // a damaged page, a cut-off file
    金鑰不符,  // the key does not open the file (or its first page is damaged)
    唯讀,      // the file or its folder may not be written
    磁碟已滿,
    忙碌,      // another workstation keeps the file locked
    無法開啟,  // missing, or cannot be reached
    讀寫錯誤,  // the disk or the network share failed
};

namespace 錯誤說明 {
// The case of an engine error code (extended or primary) and the operating
// system's error number of the failed call (0 when none).
錯誤情形 判斷(int 引擎錯誤碼, int 系統錯誤碼 = 0);
// The Traditional-Chinese explanation of a case ("" for 無).
QString 說明(錯誤情形 情形);
// The text a user sees: the explanation, then the engine's text in
// parentheses; the engine's text alone when there is no explanation.
QString 加上說明(const QString& 引擎文字, int 引擎錯誤碼, int 系統錯誤碼 = 0);
// A file operation's failure (settings file, work file) by errno: what went
// wrong with which file, in words, with the system's text after it.
QString 檔案錯誤(const QString& 動作, const QString& 檔案, int 系統錯誤碼);
}  // namespace 錯誤說明
