#pragma once
// An older Jet database (.mdb of Access 97, version 3, or Access 2000 and
// later, version 4) read through libmdb, never written. libmdb trusts the
// file it reads, so the reading runs in a child process of the program: a
// file that crashes it, or makes it hang or grow without end, ends in the
// damaged-file refusal and never takes the program down.
//
// Values: texts as text (version 4 from UCS-2; version 3 strictly as Big5,
// a row with undecodable text refused on its own), numbers as
// 資料庫::數字文字, dates "yyyy/MM/dd" with " HH:mm:ss" when they carry a
// time, yes/no "1"/"0", binary and long binary as bytes, null as null.
// 型別 by column: 'C' text, 'M' memo, 'N' number, 'D' date, 'L' yes/no,
// 'B' binary.

#include <functional>
#include <optional>

#include "masters/convert/舊檔讀取.h"
#include "platform/system/子程序.h"

namespace 舊檔 {

// The file begins with a Jet or ACE signature.
bool 是Jet檔(const QString& 路徑);

// The rows of the user table 表 (its name compared without case) in file
// order, handed over as they are read (舊檔讀取.h's 表頭回呼, 列回呼): the
// child sends them over in batches of at most 批次列數 rows, so neither
// process holds the table. The answer: the columns and kinds (列 empty), or
// the failure: 無法開啟, 損毀 (舊資料庫損毀; also when found after some rows
// were handed over: the caller drops what it took), 無此資料表. Stopped
// early by a callback: a success.
inline constexpr int 批次列數 = 256;
讀取結果 逐列讀取Jet資料表(const QString& 路徑, const QString& 表, const 表頭回呼& 表頭,
                           const 列回呼& 每列);

// The rows of the table ordered by the text of 排序欄 (nulls first, then
// file order), handed out one at a time: while the child reads, the rows
// go to a temporary file and only their keys and places stay in memory.
// Failures as above, 無此欄位 (排序欄), and 過大 (more than 筆數上限 rows
// or 檔案上限 bytes kept aside).
逐列來源 開啟排序Jet資料表(const QString& 路徑, const QString& 表, const QString& 排序欄);

// Every row of the table at once, in that order.
讀取結果 讀取Jet資料表(const QString& 路徑, const QString& 表, const QString& 排序欄);

// The names of the user tables, in catalogue order, in 欄位; 損毀 as above.
讀取結果 讀取Jet資料表名稱(const QString& 路徑);

// The pieces the child sends, as the parent reads them. The child is as
// untrusted as the file it reads: every count is bounded by the bytes of
// its piece before anything is reserved, a row holds as many values as the
// heading has columns, and a value is null, text or bytes, nothing else.
// (Public for the tests, which hand the parent pieces the child never
// sends.)
namespace Jet塊 {
QByteArray 表頭(const 讀取結果& 頭);
QByteArray 列批(const QVector<讀取列>& 列們);
QByteArray 結尾(失敗 種類, const QString& 說明);

// One reading's pieces in order: 收到 hands the heading to 表頭回呼 and each
// row to 列回呼, and answers false for a piece that is out of order, cut
// short or holds what the child never sends (the file's fault), or once a
// callback stopped the reading (呼叫者停止).
class 解讀 {
  public:
    解讀(const 表頭回呼& 表頭, const 列回呼& 每列) : 表頭_(表頭), 每列_(每列) {}
    bool 收到(const QByteArray& 塊);
    讀取結果 頭, 尾;
    bool 有頭 = false, 有尾 = false, 呼叫者停止 = false;

  private:
    const 表頭回呼& 表頭_;
    const 列回呼& 每列_;
};
}  // namespace Jet塊

}  // namespace 舊檔
