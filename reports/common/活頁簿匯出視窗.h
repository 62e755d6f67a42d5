#pragma once
// The Excel window of a report whose workbook one writer fills: at 開始轉檔
// the writer runs the report's statement on a connection of its own and
// fills the workbook; a writer that finds no row gives
// "資料庫中沒有符合條件的資料!" and no file, else the workbook is saved (a
// temporary file renamed over the target). The report's window states its
// names and its writer only:
//
//   frm例轉Excel(條件 c, QString 公司, QWidget* 父)
//       : 活頁簿匯出視窗({"frm例轉Excel", "例轉Excel", "將例轉成Excel檔格式", "例"},
//                        [c, 公司](資料庫連線& cn, Excel活頁簿& 簿) {
//                            return 填入例活頁簿(cn, c, 公司, 簿).有資料; }, 父) {}
//
// Header only: a report library that uses it links platform_spreadsheet.

#include <functional>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Excel匯出視窗.h"
#include "platform/spreadsheet/Excel活頁簿.h"

struct 活頁簿視窗名稱 {
    QString 物件名稱;  // "frm進貨明細表轉Excel"
    QString 標題;      // "採購明細表轉Excel"
    QString 說明;      // "將採購明細表轉成Excel檔格式"
    QString 檔名;      // "採購明細表": the proposal adds "-" and today's ROC date
};

class 活頁簿匯出視窗 : public Excel匯出視窗 {
  public:
    // The writer fills the workbook; false when its statement found no row.
    using 寫入器 = std::function<bool(資料庫連線& cn, Excel活頁簿& 簿)>;

    活頁簿匯出視窗(const 活頁簿視窗名稱& 名稱, 寫入器 寫入, QWidget* 父 = nullptr)
        : Excel匯出視窗(名稱.物件名稱, 名稱.標題, 名稱.說明,
                        名稱.檔名 + QStringLiteral("-") + 今日民國日期() + QStringLiteral(".xlsx"), 父),
          寫入_(std::move(寫入)) {}

  protected:
    void 產生Excel報表(const QString& 路徑) override {
        匯出活頁簿(路徑, QString(), [&](QString* 錯誤) {
            資料庫連線 cn(g().g連線字串);
            Excel活頁簿 簿;
            if (!寫入_(cn, 簿)) return 匯出結果::無資料;
            return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
        });
    }

  private:
    寫入器 寫入_;
};
