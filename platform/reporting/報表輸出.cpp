#include "platform/reporting/報表輸出.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <functional>

#include "platform/reporting/PDF文字對照.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表預覽視窗.h"

namespace 報表輸出 {

namespace {

列印處理& 列印替代() {
    static 列印處理 處理;
    return 處理;
}

預覽處理& 預覽替代() {
    static 預覽處理 處理;
    return 處理;
}

void 設錯誤(QString* 錯誤, const QString& 內容) {
    if (錯誤) *錯誤 = 內容;
}

}  // namespace

void 設定列印處理(列印處理 處理) { 列印替代() = std::move(處理); }

void 設定預覽處理(預覽處理 處理) { 預覽替代() = std::move(處理); }

namespace {

// A page that shows the page count of the report or of its group can be drawn
// only once the run is complete.
bool 待總頁數(const 報表頁& 頁) {
    for (const 繪製項& 項 : 頁.項目)
        if (項.佔位種類 != 繪製項::佔位::無) return true;
    return false;
}

// Draws the pages of a run on a paged device, in order. Pages the layout has made
// already are read back; the rest are drawn as the layout completes them, so a
// long report is neither held in memory nor read back from the document's spool.
// A page that waits for the page count, and every page after it, is drawn from
// the document when the run is complete. The layout's print-progress event fires
// for every drawn page after the run, as it always has (handlers may change the
// page set-up, which must not reach the pages still being laid out).
class 逐頁輸出 {
  public:
    // 首, 末: 1-based page numbers to draw (末 0: through the last page).
    逐頁輸出(報表版面& 版面, QPagedPaintDevice& 裝置, int 首 = 1, int 末 = 0)
        : 版面_(版面), 裝置_(裝置), 首_(qMax(1, 首)), 末_(末) {}

    // Before the first page: the device's set-up once its first page is known.
    std::function<void(const 報表頁&)> 準備裝置;
    // Device units per twip, asked once the painter is open.
    std::function<double()> 比例;
    // Told each page once it is drawn.
    std::function<void(const 報表頁&)> 已畫頁;

    // Runs the layout (when it has not run) and draws the pages. False when the
    // painter could not be opened or no page was drawn.
    bool 執行() {
        if (!版面_.文件()) 版面_.開始執行();
        報表文件& 文件 = *版面_.文件();
        if (!版面_.已執行完畢()) {
            // Pages made before (a preview that has shown some) are drawn first.
            while (下一頁_ < 文件.頁數() && 可畫_) 畫(文件.頁(下一頁_));
            struct 解除 {
                報表文件& 文件;
                ~解除() { 文件.設定接收({}); }
            } 解除接收{文件};
            文件.設定接收([this](int 索引, const 報表頁& 頁) {
                if (索引 == 下一頁_ && 可畫_ && !待總頁數(頁)) 畫(頁);
            });
            版面_.執行();
        }
        // The progress of the pages drawn while the layout ran.
        for (int i = 0; i < 已畫_; ++i) 版面_.ActiveReport_PrintProgress();
        while (下一頁_ < 文件.頁數() && 可畫_)
            if (畫(文件.頁(下一頁_))) 版面_.ActiveReport_PrintProgress();
        return 畫筆_.isActive() && 畫筆_.end();
    }

    bool 已開始() const { return 開始_; }

  private:
    // Takes the next page: draws it when it is in the range; true when drawn.
    bool 畫(const 報表頁& 頁) {
        const int 頁號 = ++下一頁_;
        if (頁號 < 首_) return false;
        if (末_ > 0 && 頁號 > 末_) {
            可畫_ = false;
            return false;
        }
        if (!開始_) {
            開始_ = true;
            if (準備裝置) 準備裝置(頁);
            裝置_.setPageLayout(頁.設定.轉為版面());
            if (!畫筆_.begin(&裝置_)) {
                可畫_ = false;
                return false;
            }
            每緹_ = 比例();
        } else {
            裝置_.setPageLayout(頁.設定.轉為版面());
            裝置_.newPage();
        }
        繪製報表頁(畫筆_, 頁, *版面_.文件(), 每緹_);
        if (已畫頁) 已畫頁(頁);
        ++已畫_;
        return true;
    }

    報表版面& 版面_;
    QPagedPaintDevice& 裝置_;
    const int 首_;
    const int 末_;
    QPainter 畫筆_;
    double 每緹_ = 1;
    int 下一頁_ = 0;
    int 已畫_ = 0;
    bool 開始_ = false;
    bool 可畫_ = true;
};

// The pages 首 to 末 (末 0: to the last) as PDF on the device.
bool 寫入PDF頁(報表版面& 版面, QIODevice* 裝置, int 首, int 末, QString* 錯誤) {
    constexpr int 解析度 = 1200;
    const bool 自行開啟 = !裝置->isOpen();
    if (自行開啟 && !裝置->open(QIODevice::WriteOnly)) {
        設錯誤(錯誤, 裝置->errorString());
        return false;
    }
    // The writer's text map gives, for a glyph several characters share,
    // the character the pages drew with it (PDF文字對照.h).
    文字對照收集 收集;
    文字對照修正 修正(裝置, [&] { return 收集.替換表(); });
    修正.open(QIODevice::WriteOnly);
    bool 成功 = false, 已開始 = false;
    {
        QPdfWriter 寫入器(&修正);
        寫入器.setResolution(解析度);
        寫入器.setCreator(QStringLiteral("Tallyforge"));
        寫入器.setTitle(版面.報表標題());
        逐頁輸出 輸出(版面, 寫入器, 首, 末);
        輸出.比例 = [] { return 解析度 / 1440.0; };
        輸出.已畫頁 = [&](const 報表頁& 頁) { 收集.加入(頁, *版面.文件()); };
        成功 = 輸出.執行();
        已開始 = 輸出.已開始();
    }
    成功 = 修正.完成() && 成功;
    if (自行開啟) 裝置->close();
    if (!已開始) {
        設錯誤(錯誤, QStringLiteral("報表沒有任何頁面"));
        return false;
    }
    if (!成功) {
        設錯誤(錯誤, QStringLiteral("無法建立 PDF"));
        return false;
    }
    return true;
}

// The pages 首 to 末 as a PDF file, renamed over 路徑 only when complete.
bool 存成PDF檔(報表版面& 版面, const QString& 路徑, int 首, int 末, QString* 錯誤) {
    QSaveFile 檔案(路徑);
    if (!檔案.open(QIODevice::WriteOnly)) {
        設錯誤(錯誤, 檔案.errorString());
        return false;
    }
    if (!寫入PDF頁(版面, &檔案, 首, 末, 錯誤)) {
        檔案.cancelWriting();
        return false;
    }
    if (!檔案.commit()) {
        設錯誤(錯誤, 檔案.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool 寫入PDF(報表版面& 版面, QIODevice* 裝置, QString* 錯誤) {
    return 寫入PDF頁(版面, 裝置, 1, 0, 錯誤);
}

bool 匯出PDF(報表版面& 版面, const QString& 路徑, QString* 錯誤) {
    return 存成PDF檔(版面, 路徑, 1, 0, 錯誤);
}

bool 繪製至印表機(報表版面& 版面, QPrinter& 印表機, int 從頁, int 到頁) {
    逐頁輸出 輸出(版面, 印表機, 從頁, 到頁);
    輸出.準備裝置 = [&](const 報表頁&) { 印表機.setFullPage(true); };
    輸出.比例 = [&] { return 印表機.resolution() / 1440.0; };
    return 輸出.執行();
}

bool 列印(報表版面& 版面, bool 顯示列印對話框, QWidget* 父視窗) {
    if (列印替代()) return 列印替代()(版面, 顯示列印對話框);
    QPrinter 印表機(QPrinter::HighResolution);
    印表機.setDocName(版面.報表標題());
    印表機.setFullPage(true);
    int 從頁 = 0, 到頁 = 0;
    if (顯示列印對話框) {
        // The dialog offers the page range: the pages are made first.
        報表文件& 文件 = 版面.執行();
        if (文件.頁數() > 0) 印表機.setPageLayout(文件.頁(0).設定.轉為版面());
        QPrintDialog 對話框(&印表機, 父視窗);
        對話框.setMinMax(1, qMax(1, 文件.頁數()));
        if (對話框.exec() != QDialog::Accepted) return false;  // the user's own choice
        if (印表機.printRange() == QPrinter::PageRange) {
            從頁 = 印表機.fromPage();
            到頁 = 印表機.toPage();
        }
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        // Nothing printed is no success: the reason stays with the pages for the
        // caller to show.
        版面.執行().設定錯誤(QStringLiteral("找不到預設印表機"));
        return false;
    }
    // "Print to file" as PDF: the report's own PDF, whose text map gives the
    // characters drawn (the printer's PDF maps them by glyph alone).
    if (印表機.outputFormat() == QPrinter::PdfFormat && !印表機.outputFileName().isEmpty()) {
        QString 原因;
        if (存成PDF檔(版面, 印表機.outputFileName(), 從頁, 到頁, &原因)) return true;
        版面.執行().設定錯誤(
            QStringLiteral("無法寫入 PDF 檔 %1: %2").arg(印表機.outputFileName(), 原因));
        return false;
    }
    if (!繪製至印表機(版面, 印表機, 從頁, 到頁)) {
        版面.文件()->設定錯誤(QStringLiteral("無法列印到印表機 %1").arg(印表機.printerName()));
        return false;
    }
    return true;
}

void 預覽(報表版面& 版面, QWidget* 父視窗) {
    if (預覽替代()) {
        預覽替代()(版面);
        return;
    }
    報表預覽視窗 視窗(版面, 父視窗);
    視窗.exec();
}

}  // namespace 報表輸出
