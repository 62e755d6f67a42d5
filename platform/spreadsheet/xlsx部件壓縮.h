#pragma once
// How the workbook's parts are deflated into the .xlsx: at zlib's fastest
// level, and a long part on several threads as one standard deflate stream
// (xlsx部件壓縮.cpp). What is here are the size of a piece and the switches
// the tests turn; the exports never call them.

#include <cstddef>

namespace xlsx部件壓縮 {

// A part is deflated in pieces of this many bytes, each on a worker thread;
// a part no longer than one piece is deflated in one go on the saving thread.
inline constexpr std::size_t 區塊位元組 = std::size_t{1} << 20;

// Off: the parts go through minizip's own deflate (at the same level) on the
// saving thread, as one piece. On by default.
void 設定並行(bool 開);

// The threads that deflate a long part: 0 (the default) for the machine's
// cores but at most 8; 1 deflates every piece on the saving thread.
void 設定執行緒數(int 數);

// The 第幾次-th write of deflated data into a zip from now on (1 the next)
// fails as minizip's write error does; 0 clears it.
void 設定寫入失敗(int 第幾次);

}  // namespace xlsx部件壓縮
