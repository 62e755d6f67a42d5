#pragma once
// The start-up corrections that the main menu runs once per run, at its first
// activation: the received amounts of the sales slips and the paid amounts of
// the purchase slips are brought back in line with their write-off lines, the
// company name is loaded, and, for three firms and only while no history was
// deleted, no stock zeroed, no bill of materials exists and every sales line
// that moved its components kept what it moved, the stock of every product is
// brought in line with its recorded movements (rounded to the postings' two
// decimals). First of all, a look at the master tables (they are small): when
// one holds a code with blanks around it, every key is made sound
// (資料模型::代號去空白改號, data/代號改號.h) in one transaction, each twin
// given a code of its own; the main menu's procedure then tells the firm the
// renames not told yet, once.
//
// The mismatches are read first, without a write transaction, from the saved
// queries 銷貨收款金額不符合, 進貨付款金額不符合 and 產品庫存數量不符合. The
// first two are asked only about the slips queued in 收付款待校正 since the
// last start (triggers queue a slip whenever its amount or one of its
// write-off lines changes), one search by key each, so the start costs the
// same on a firm with ten years of history as on a new one. Then one short
// transaction writes only the rows that change and clears the queue up to
// what was read: a slip's amount is summed again by its key inside it, so a
// receipt or payment that another workstation saved meanwhile is counted, not
// undone; a product whose stock changed since the read is left for the next
// start. A long queue (the first start after the upgrade that brought it
// queues every slip with a write-off line) is worked through a part at a
// time, each part read and then written and cleared in a short transaction
// of its own, with its progress told to the caller; the last part is written
// with the stock.

#include <QString>
#include <functional>

class QWidget;
class 資料庫連線;

namespace 主選單 {

struct 校正結果 {
    int 銷貨筆數 = 0;       // sales slips whose received amount was set
    int 進貨筆數 = 0;       // purchase slips whose paid amount was set
    int 產品筆數 = 0;       // products whose stock was set
    bool 校正庫存 = false;  // whether the stock correction ran
    int 改號筆數 = 0;       // padded twins given a code of their own
};

// True when the company name begins, character for character, with one of
// the firm prefixes of the stock correction.
bool 適用庫存校正(const QString& 公司名稱);
// Whether a sales line flagged "2" kept nothing of what it moved: the lines
// read in one pass, each one's kept movements sought by their key.
QString 未記元件行語句();

// The read of one saved query (銷貨收款金額不符合 with 銷貨單號, or
// 進貨付款金額不符合 with 進貨單號) limited to the queued slips of a kind (the
// first parameter) up to a queue row (the last); with 自 only those after a
// queue row (the second): for plan checks.
QString 待校正語句(const QString& 查詢, const QString& 鍵, bool 自 = false);

struct 校正選項 {
    // Told before each part of a long queue and once after the last but
    // one: the queue rows worked through and all of them (a queue of one
    // part tells nothing).
    std::function<void(qint64 已完成, qint64 總數)> 進度 = {};
    // The queue rows of a part.
    qint64 批量 = 20000;
};

// Runs the corrections on the database; 公司名稱 is set from the first row
// of 公司基本資料 when the table has one and keeps its value otherwise.
// Throws 資料庫錯誤; nothing of the failing part is written then (the parts
// of a long queue before it stay written, each whole), and 公司名稱 is set
// only when the failure came after it was read (in the stock step). With no
// slip queued and no stock to correct no write transaction is begun.
校正結果 執行啟動校正(const QString& 連線字串, QString& 公司名稱, const 校正選項& 選項 = {});
// The same on the caller's connection: inside a transaction of the caller the
// writes nest in it and are kept or undone with it.
校正結果 執行啟動校正(資料庫連線& cn, QString& 公司名稱);
校正結果 執行啟動校正(資料庫連線& cn, QString& 公司名稱, const 校正選項& 選項);

// The main menu's procedure: runs the corrections on g連線字串 and loads
// g公司名稱; an error is shown under "檢核銷貨資料錯誤" and the failing part's
// corrections are not kept (the company name stays loaded when it was read
// before the error). 進度 is told the progress of a long queue (the main
// menu shows it in a progress window). Answers false after an error. Then
// the codes renamed and not yet told are shown in one message (改號告知訊息,
// title 改號告知標題) and marked as told: the next start shows them no more,
// the maintenance form prints them all.
inline const QString 改號告知標題 = QStringLiteral("代號改號通知");
// The message of the renames 訊息們 (at most 20 of them written out, the rest
// counted).
QString 改號告知訊息(const QStringList& 訊息們);
bool 檢核銷貨資料(QWidget* 父視窗 = nullptr,
                  const std::function<void(qint64 已完成, qint64 總數)>& 進度 = {});

}  // namespace 主選單
