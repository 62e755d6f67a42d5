#pragma once
// Output of a layout's pages: PDF, the printer, the modal preview. Tests and
// form tests replace printing and preview with their own handlers so nothing
// waits for a printer or a modal window.

#include <QString>
#include <functional>

class QIODevice;
class QPrinter;
class QWidget;
class 報表版面;
class 報表文件;

namespace 報表輸出 {

// Writes the pages as PDF to a temporary file in the target folder and renames it
// over the target when complete (an old file stays as it was when anything fails).
bool 匯出PDF(報表版面& 版面, const QString& 路徑, QString* 錯誤 = nullptr);
// Writes the pages as PDF to a device.
bool 寫入PDF(報表版面& 版面, QIODevice* 裝置, QString* 錯誤 = nullptr);
// Draws pages 從頁..到頁 (1-based; 0 = all) on a printer that is set up already.
bool 繪製至印表機(報表版面& 版面, QPrinter& 印表機, int 從頁 = 0, int 到頁 = 0);

// Prints: with the print dialog first, or straight to the default printer.
bool 列印(報表版面& 版面, bool 顯示列印對話框, QWidget* 父視窗);
// Shows the modal preview.
void 預覽(報表版面& 版面, QWidget* 父視窗);

// Replacements for tests: when set, 列印 and 預覽 call them instead.
using 列印處理 = std::function<bool(報表版面&, bool 顯示列印對話框)>;
using 預覽處理 = std::function<void(報表版面&)>;
void 設定列印處理(列印處理 處理);
void 設定預覽處理(預覽處理 處理);

}  // namespace 報表輸出
