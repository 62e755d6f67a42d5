#pragma once
// What the program asks of the operating system: today's date and time, the
// user and computer names, the OS name, and Big5 text. Tests fix each of them.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The one clock of the program. Tests fix "today" through 系統時鐘::固定.
namespace 系統時鐘 {
QDateTime 現在();
QDate 今天();
void 固定(const QDateTime& 時刻);
void 解除固定();
}  // namespace 系統時鐘

// User and computer names as the program sees them; tests may set them.
namespace 系統資訊 {
QString 使用者名稱();       // the logged-in OS user
QString 電腦名稱();         // the host name
QString 環境使用者名稱();   // the environment's "username": USERNAME, else USER
QString 作業系統名稱();     // the Windows version name (Windows版本名稱); "Failed" elsewhere
// The name of a Windows version: platform 1 (the Windows 95 family) or 2 (the
// NT family) with its major and minor version, "" for a version of a known
// platform without a name, "Failed" for any other platform.
QString Windows版本名稱(int 平台, int 主版本, int 次版本);
void 設定使用者名稱(std::optional<QString> 名稱);
void 設定電腦名稱(std::optional<QString> 名稱);
void 設定環境使用者名稱(std::optional<QString> 名稱);
void 設定作業系統名稱(std::optional<QString> 名稱);
}  // namespace 系統資訊

// Big5 (code page 950) text. A character Big5 cannot encode becomes "?".
namespace Big5 {
QByteArray 編碼(const QString& 文字);
QString 解碼(const QByteArray& 位元組);
// Length of the text in Big5 bytes (an unencodable character counts one byte).
int 位元組數(const QString& 文字);
// The longest prefix of the text whose Big5 form has at most 最多位元組 bytes;
// a double-byte character is never split.
QString 截取(const QString& 文字, int 最多位元組);

// Strict decoding, for reading files whose text must not be guessed at:
// 完整 false (and no text) when any byte sequence is not Big5, so nothing
// becomes "?".
struct 嚴格結果 {
    QString 文字;
    bool 完整 = true;  // every byte decoded
};
嚴格結果 嚴格解碼(const QByteArray& 位元組);
}  // namespace Big5
