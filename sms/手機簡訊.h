#pragma once
// SMS sending without widgets: the split of a text into gateway parts, the
// digit filter, the checks before a run, the sending run over the gateway
// client with each number's own outcome, and the account row and the canned
// texts the two SMS forms read. The password read here is handed to the
// gateway only; nothing here logs or shows it.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/components/元件.h"
#include "smsclient/IDrusilSMS.h"

class 資料庫連線;

namespace 手機簡訊 {

// The parts a message may take: more cannot be sent.
inline constexpr int 最多則數 = 6;
inline constexpr const char* 預設埠 = "8000";

// Removes leading and trailing blanks only; line breaks and tabs stay.
QString 修剪空白(const QString& 文字);

// The decimal digits of the text in their order; a "+" before the first digit
// (an international number) is kept in front.
QString 取出數字(const QString& 文字);

// A text box's text with every line break as CR LF, as the count, the split
// and the bytes sent take it.
QString 換行為CRLF(const QString& 文字);

// The parts of a message: 70 characters while the rest of the text holds a
// character of two Big5 bytes, else 159; the test is made again on each rest.
// More than 最多則數 parts may come back: the caller refuses such a text.
QStringList 分割簡訊內容(const QString& 內容);

// "輸入 n 個字元，需要 k 則簡訊發送。"
QString 字元說明(const QString& 內容, int 則數);

// A scheduled minute as the form's combo boxes hold it.
struct 預約時刻 {
    int 民國年 = 0, 月 = 0, 日 = 0, 時 = 0, 分 = 0;
};
// The gateway's scheduled time: YYMMDDhhmm and "00" (12 digits). Empty for an
// impossible day.
QString 預約時間字串(const 預約時刻& t);

// The gateway host setting, "host" or "host:port" (port 8000 when not given).
struct 閘道位址 {
    QString 主機;
    QString 埠;
};
閘道位址 解析閘道主機(const QString& 設定值);

// The numbers of the number box: full-width digits and separators read as
// ASCII, split at ",", trimmed, pieces of blanks alone skipped.
QStringList 拆分號碼(const QString& 號碼框);
// What is wrong with the numbers of the number box, before anything is
// sent: no digit in any of them ("", ",", "--", "()": "請輸入「手機號碼」！"),
// or one that is not digits with a leading "+" and blanks, "-" and brackets
// among them, named ("0912345678、0922333444" is one number: only "," parts),
// or one of more than 最多位數 digits, named (two numbers with a blank between).
inline constexpr int 最多位數 = 15;
std::optional<QString> 號碼錯誤(const QString& 號碼框);

// The first character of the text that Big5, the gateway's code page, lacks
// (an emoji, a simplified form); empty when there is none.
QString 無法傳送的字(const QString& 內容);

// Checks before a run, in the form's order; nothing when the run may go.
struct 提示 {
    QString 訊息;
    QString 標題;
};
std::optional<提示> 檢查傳送(const QString& 內容, const QString& 號碼框, int 則數,
                             const std::optional<預約時刻>& 預約, const QDateTime& 現在);

// The text shown for a StartCon status, and the reason of a failed part; the
// gateway's own text, where shown, as its 回應摘要.
QString 連線訊息(short 狀態, const QString& 閘道文字);
QString 失敗原因(short 狀態, const QString& 閘道文字);
// A reply that is not the gateway's (corvane::kStatusForeignReply): says so,
// naming the host and port, with the bytes that came on a detail line of
// their own (可讀摘要).
QString 回應無法辨識(const QString& 主機, const QString& 埠, const QString& 收到);
// The bytes a foreign host sent, as the client escaped them (\r, \n, \t,
// \xHH, \\), made a readable line: line breaks, tabs and markup tags as
// blanks, other control and non-ASCII bytes left out, blanks run together,
// cut to 長度 characters with "…".
QString 可讀摘要(const QString& 收到, int 長度 = 80);
// A reply's text made one readable line the same way (line breaks, tabs,
// other control characters and markup tags as blanks, blanks run together,
// cut to 長度 characters with "…"), its Chinese kept: every text of the
// gateway the clerk reads goes through it.
QString 回應摘要(const QString& 文字, int 長度 = 80);

struct 傳送要求 {
    QString 主機;
    QString 埠 = QString::fromLatin1(預設埠);
    QString 帳號;
    QString 密碼;
    QString 號碼框;     // numbers separated by ","
    QStringList 則;      // the parts, as the split left them
    QString 預約時間;   // empty: at once; else 12 digits
};

struct 號碼結果 {
    QString 號碼;
    bool 成功 = false;
    int 失敗則 = -1;  // index of the first failing part
    short 狀態 = 0;
    QString 原因;
};

struct 傳送結果 {
    bool 已連線 = false;  // StartCon answered 0
    bool 已停止 = false;  // stopped before every number was sent
    bool 成功 = false;    // every part of every number was accepted
    QVector<號碼結果> 號碼們;
    QString 訊息;  // what to show, under 標題
    QString 標題;
};

// What a run started from a form may be asked and tells while it runs
// (from the run's thread): 已停止 is asked before each number (a number
// begun is sent whole); 進度 is told before each number (its index, the
// count).
struct 傳送控制 {
    std::function<bool()> 已停止;
    std::function<void(int 第, int 共)> 進度;
};
// "未傳送 [已停止傳送!]" reason of a number a stop left unsent.
QString 停止原因();

// One run on a client: nothing at all when there is no number or no text to
// send (the message of 檢查傳送, under "警告"); else StartCon once, every
// part of every number, EndCon always. After a transfer failure (-4) nothing
// more is sent: that number and every later one fail with it. A stop leaves
// the numbers not yet begun unsent, each listed with 停止原因().
傳送結果 傳送簡訊(corvane::IDrusilSMS& 用戶端, const 傳送要求& 要求, const 傳送控制& 控制 = {});

// How a run gets its client: by default created by its ProgID in the program
// folder; the text of a failed creation in *錯誤.
using 用戶端工廠 = std::function<元件::指標<corvane::IDrusilSMS>(QString* 錯誤)>;
用戶端工廠 程式資料夾用戶端(const QString& 程式資料夾);

// The whole run as the forms start it: an empty host is refused before
// anything is created, a client that cannot be created gives its text.
傳送結果 傳送簡訊(const 用戶端工廠& 工廠, const 傳送要求& 要求, const 傳送控制& 控制 = {});

// ---- What the forms read ------------------------------------------------------
struct 帳號資料 {
    QString 帳號;
    QString 密碼;
};
// The first row of 手機簡訊設定, trimmed; empty texts when there is none.
// Throws 資料庫錯誤.
帳號資料 讀取帳號(資料庫連線& cn);
// The trimmed 內容 of the phrases of one category, ordered by 代號.
QStringList 讀取片語(資料庫連線& cn, const QString& 類別);
// The company's signature: the trimmed short name, or the first 4
// characters of the full name when the short name is blank.
QString 公司簡稱(const QString& 簡稱, const QString& 名稱);

// A customer's mobile number (its digits, a leading "+" kept) and e-mail
// address; empty texts when there is no such customer.
struct 客戶聯絡 {
    QString 手機號碼;
    QString EMAIL;
};
客戶聯絡 讀取客戶聯絡(資料庫連線& cn, const QString& 客戶代號);

// The slip notice: "您好，我是" + company + "，您的訂購商品【" + products +
// "】於" + M月D日 + 上午/下午 + HH:mm + " " + what happened (kind "送貨":
// "已經送出！") + "若有問題可來電查詢" + telephone + "。".
QString 通知內容(const QString& 種類, const QString& 公司, const QString& 產品,
                 const QDateTime& 現在, const QString& 電話);

}  // namespace 手機簡訊
