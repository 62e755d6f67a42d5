#pragma once
// The customer rosters. The data-bound ones run the roster selection
// themselves from the session's criteria (g列印參數5 customer, g列印參數6
// salesperson, g列印參數1 grade, g列印參數2 postcode or address, g列印選項 1:
// active only, and the user's own customers under the restriction), under
// g公司名稱 and the print date:
//   rpt客戶名冊資料表          "詳細報表": one card per customer
//   rpt客戶名冊資料表_簡表1    "簡易報表1" with the full name (landscape)
//   rpt客戶名冊資料表_簡表4    "簡易報表1" with the short name
//   rpt客戶名冊資料表_簡表5    "簡易報表1" with both names
//   rpt客戶名冊資料表_簡表2    "簡易報表2": code, short name, phone, mobile, fax
//   rpt客戶名冊資料表_簡表3    "簡易報表3": with contact and e-mail
// and rpt客戶名冊資料表_簡表6 ("簡易報表4"), two customers a line, fed the
// rows (客戶代號, 客戶簡稱, 電話1, 行動電話) through 取得欲列印陣列資料.

#include <QString>
#include <memory>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/對象名冊.h"

class QWidget;
struct 工作階段;

// The customers' rosters of the family, declared in one table.
const 對象名冊表& 客戶名冊表();
using rpt客戶名冊資料表 = 對象名冊卡片<客戶名冊表>;
using rpt客戶名冊資料表_簡表1 = 對象名冊簡表<客戶名冊表, 名冊版::全銜>;
using rpt客戶名冊資料表_簡表4 = 對象名冊簡表<客戶名冊表, 名冊版::簡稱>;
using rpt客戶名冊資料表_簡表5 = 對象名冊簡表<客戶名冊表, 名冊版::全部>;
using rpt客戶名冊資料表_簡表2 = 對象名冊簡表<客戶名冊表, 名冊版::電話>;
using rpt客戶名冊資料表_簡表3 = 對象名冊簡表<客戶名冊表, 名冊版::聯絡>;

class rpt客戶名冊資料表_簡表6 : public 報表版面 {
  public:
    rpt客戶名冊資料表_簡表6();
    // The rows, fields by rows (code, short name, phone, mobile): printed
    // two a line in their order, the last line's right half empty for an odd
    // count.
    void 取得欲列印陣列資料(const 列印陣列& 陣列) override;

    報表欄位* txt公司名稱;
    報表欄位* txt列表日期;
    報表欄位* txt頁次;
    報表欄位* txt合計;

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void GroupFooter1_Format() override;

  private:
    int 頁數_ = 0;
    int 筆數_ = 0;
};

namespace 客戶名冊 {
// The layout of a choice: 報表 "簡易報表1" to "簡易報表4" or "詳細報表";
// 名稱 (for 簡易報表1) "客戶全銜", "客戶簡稱" or "全部".
std::unique_ptr<報表版面> 建立(const QString& 報表, const QString& 名稱);
// Makes the layout (handing 簡表6 the rows), previews it modally or prints it
// through the print dialog, and unloads it; a failure shows its text under
// "印表錯誤".
void 輸出(const QString& 報表, const QString& 名稱, const 列印陣列& 列, bool 預覽, QWidget* 父);
}  // namespace 客戶名冊
