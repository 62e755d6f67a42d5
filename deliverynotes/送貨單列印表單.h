#pragma once
// The delivery-note print run of the sales slip form's print panel, and the
// panel's remembered options: the form's hooks 列印送貨單服務 and
// 取得送貨單選項設定服務 are these (set when this library is linked). The
// panel is read once into a value; the run saves the options, fills the
// session's print lines in one transaction, reads the print rows, takes the
// company heading and logo (the logo file is deleted on every path) and the
// margins, then prints or previews the chosen layout, or hands the
// selection to the Excel export.

#include <QString>
#include <functional>
#include <memory>

#include "deliverynotes/送貨單列印.h"

class QWidget;
class frm銷貨作業系統;
class rpt送貨明細表基底;
struct 送貨單選取;

namespace 送貨單列印 {

// The panel's choices as they stand.
選項 讀取面板(const frm銷貨作業系統& 表單);

// Loads the stored choices into the panel (報表 by a click, so the form's own
// option event runs, then the rest); nothing when none are stored.
void 取得送貨單選項設定(frm銷貨作業系統& 表單);
// Stores the choices in one transaction; false after the message.
bool 儲存送貨單選項設定(const 選項& o, QWidget* 父視窗);

// The run; any non-empty 方式 is the Excel route.
void 列印送貨單(frm銷貨作業系統& 表單, bool 預覽, const QString& 方式);

// A layout by its name (nullptr for an unknown name).
std::unique_ptr<rpt送貨明細表基底> 建立版面(const QString& 名稱);

// The outputs, replaceable in tests: the layout printed (after the printer
// dialog) or previewed modally, and the export window shown modally.
inline std::function<void(rpt送貨明細表基底& 版面, bool 預覽, QWidget* 父視窗)> 輸出版面 = {};
inline std::function<void(const 送貨單選取& 選取, QWidget* 父視窗)> 開啟轉Excel = {};

}  // namespace 送貨單列印
