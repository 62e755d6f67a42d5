#include "platform/reporting/報表輸出.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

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

bool 寫入PDF(報表版面& 版面, QIODevice* 裝置, QString* 錯誤) {
    報表文件& 文件 = 版面.執行();
    if (文件.頁數() == 0) {
        設錯誤(錯誤, QStringLiteral("報表沒有任何頁面"));
        return false;
    }
    constexpr int 解析度 = 1200;
    QPdfWriter 寫入器(裝置);
    寫入器.setResolution(解析度);
    寫入器.setCreator(QStringLiteral("Tallyforge"));
    寫入器.setTitle(版面.文件標題);
    寫入器.setPageLayout(文件.頁(0).設定.轉為版面());
    QPainter 畫筆;
    if (!畫筆.begin(&寫入器)) {
        設錯誤(錯誤, QStringLiteral("無法建立 PDF"));
        return false;
    }
    for (int i = 0; i < 文件.頁數(); ++i) {
        const 報表頁 頁 = 文件.頁(i);
        if (i > 0) {
            寫入器.setPageLayout(頁.設定.轉為版面());
            寫入器.newPage();
        }
        繪製報表頁(畫筆, 頁, 文件, 解析度 / 1440.0);
        版面.ActiveReport_PrintProgress();
    }
    畫筆.end();
    return true;
}

bool 匯出PDF(報表版面& 版面, const QString& 路徑, QString* 錯誤) {
    QSaveFile 檔案(路徑);
    if (!檔案.open(QIODevice::WriteOnly)) {
        設錯誤(錯誤, 檔案.errorString());
        return false;
    }
    if (!寫入PDF(版面, &檔案, 錯誤)) {
        檔案.cancelWriting();
        return false;
    }
    if (!檔案.commit()) {
        設錯誤(錯誤, 檔案.errorString());
        return false;
    }
    return true;
}

bool 繪製至印表機(報表版面& 版面, QPrinter& 印表機, int 從頁, int 到頁) {
    報表文件& 文件 = 版面.執行();
    const int 首 = 從頁 > 0 ? 從頁 : 1;
    const int 末 = 到頁 > 0 ? qMin(到頁, 文件.頁數()) : 文件.頁數();
    if (首 > 末) return false;
    印表機.setFullPage(true);
    印表機.setPageLayout(文件.頁(首 - 1).設定.轉為版面());
    QPainter 畫筆;
    if (!畫筆.begin(&印表機)) return false;
    const double 比例 = 印表機.resolution() / 1440.0;
    for (int n = 首; n <= 末; ++n) {
        const 報表頁 頁 = 文件.頁(n - 1);
        if (n > 首) {
            印表機.setPageLayout(頁.設定.轉為版面());
            印表機.newPage();
        }
        繪製報表頁(畫筆, 頁, 文件, 比例);
        版面.ActiveReport_PrintProgress();
    }
    return 畫筆.end();
}

bool 列印(報表版面& 版面, bool 顯示列印對話框, QWidget* 父視窗) {
    if (列印替代()) return 列印替代()(版面, 顯示列印對話框);
    報表文件& 文件 = 版面.執行();
    QPrinter 印表機(QPrinter::HighResolution);
    印表機.setDocName(版面.文件標題);
    印表機.setFullPage(true);
    if (文件.頁數() > 0) 印表機.setPageLayout(文件.頁(0).設定.轉為版面());
    int 從頁 = 0, 到頁 = 0;
    if (顯示列印對話框) {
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
        文件.設定錯誤(QStringLiteral("找不到預設印表機"));
        return false;
    }
    if (!繪製至印表機(版面, 印表機, 從頁, 到頁)) {
        文件.設定錯誤(QStringLiteral("無法列印到印表機 %1").arg(印表機.printerName()));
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
