#pragma once
// How the workbook's parts are deflated into the .xlsx: at zlib's fastest
// level, and a long part on several threads as one standard deflate stream
// (xlsx部件壓縮.cpp). What is here are the size of a piece, the sheets whose
// rows are deflated while they are written (the workbook kit's), and the
// switches the tests turn; the exports never call them.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A sheet written out row by row can have its rows deflated as they come,
// on worker threads beside the filling, into an unnamed temporary file of
// the workbook's folder: the save then copies those bytes into the sheet's
// part between the writer's "<sheetData>" and "</sheetData>", in place of
// copying the rows' XML from file to file and deflating it there.
class 預壓資料;

struct 預壓檔 {
    FILE* 檔 = nullptr;  // takes the sheet's rows; its close ends them
    std::shared_ptr<預壓資料> 資料;
};

// The stream for a sheet's rows, its temporary file in 資料夾; no stream
// (檔 nullptr) when the folder takes no temporary file or the switches
// below are off. Reads from it find nothing and seeks go nowhere.
預壓檔 開啟預壓(const char* 資料夾);

// Whether the stream of 資料 was closed (by the writer, or by whoever gave
// the workbook up).
bool 已關閉(const 預壓資料& 資料);

// While it lives, a part opened on this thread under one of the names (a
// sheet's "xl/worksheets/sheetN.xml") takes that sheet's deflated rows. A
// part whose rows cannot be found between its tags, or whose rows failed to
// be stored, fails the save.
class 預壓登記 {
  public:
    explicit 預壓登記(std::vector<std::pair<std::string, std::shared_ptr<預壓資料>>> 們);
    ~預壓登記();
    預壓登記(const 預壓登記&) = delete;
    預壓登記& operator=(const 預壓登記&) = delete;

  private:
    std::vector<std::pair<std::string, std::shared_ptr<預壓資料>>> 們_;
    std::vector<std::pair<std::string, std::shared_ptr<預壓資料>>>* 前_;
};

// Off: no sheet's rows are deflated beforehand (the writer's own temporary
// file takes them, as without the parallel deflate). On by default.
void 設定預壓(bool 開);

// The 第幾次-th store of a sheet's deflated rows into its temporary file
// from now on fails as a full disk does; 0 clears it.
void 設定暫存寫入失敗(int 第幾次);

}  // namespace xlsx部件壓縮
