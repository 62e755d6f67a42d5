#pragma once
// The quotation print run behind the quotation form's print panel and its
// toolbar preview, registered with 報價列印::註冊 when this library is
// linked. It reads only the request: in one transaction the session's print
// rows are filled (whole pages of 10 or 13 rows a quotation), the heading,
// logo, seal and promotion text are read into the session, the print rows
// read back; then the chosen layout is printed at once on the default printer
// or previewed modally, or the selection goes to the workbook export. The
// logo and seal files are deleted on every path; errors show under "印表錯誤".

#include <QString>
#include <functional>

#include "quotationprint/報價單列印.h"

class QWidget;
class rpt報價單;

namespace 報價單列印 {

void 列印報價單(const 報價列印要求& 要求, QWidget* 父視窗);

// The outputs, replaceable in tests: the layout printed (no printer dialog) or
// previewed modally, and the export window shown modally.
inline std::function<void(rpt報價單& 版面, bool 預覽, QWidget* 父視窗)> 輸出版面 = {};
inline std::function<void(const 選取& 選取, QWidget* 父視窗)> 開啟轉Excel = {};

}  // namespace 報價單列印
