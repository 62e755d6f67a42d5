#pragma once
// Work that may crash, hang or grow without end (a library reading a file
// from outside) run in a child process of the program: whatever the child
// does, the program gets an answer or a failure, in time, and goes on.

#include <QByteArray>
#include <functional>
#include <optional>

// Runs 工作 in a child process, which hands its answer over in pieces
// through 送出 (false once the parent is no longer listening); in the
// parent, 收到 gets each piece as it arrives and returns false to stop the
// child early (停止: the child is killed). 失敗 when the child crashes,
// does not end well (工作 returned false or threw), leaves a piece cut short
// or sends nothing for 逾時毫秒 (it is then killed). What 收到 throws ends
// the child and passes on. The child has a memory ceiling.
using 送出函式 = std::function<bool(const QByteArray& 塊)>;
enum class 子程序結果 { 完成, 停止, 失敗 };
子程序結果 在子程序串流(const std::function<bool(const 送出函式& 送出)>& 工作,
                        const std::function<bool(const QByteArray& 塊)>& 收到, int 逾時毫秒);

// The same with one piece: what 工作 returns; nothing when the child
// crashes, exits without answering or gives no answer within 逾時毫秒.
std::optional<QByteArray> 在子程序執行(const std::function<QByteArray()>& 工作, int 逾時毫秒);
