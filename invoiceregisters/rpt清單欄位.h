#pragma once
// What the invoice list layouts share: the heading repeated on every page
// (發票清單版面, declared in one table), a column's underlined caption in
// the heading over its field in the detail line, a report-wide sum under a
// column, and the count "合　　計：" n "件" at the left of the closing footer.

#include "platform/reporting/報表版面.h"

struct 清單欄 {
    const char* 標題;
    const char* 欄名;  // the print array's column; the field is "txt" + 欄名
    int 左, 寬;
    水平對齊 對齊;
    const char* 格式;  // nullptr: as text
};

// The caption at 標題上 (underlined at 線上) in 首 and the field in 明細.
報表欄位* 加入清單欄(報表區段* 首, 報表區段* 明細, const 清單欄& 欄, int 標題上, int 線上);
// "txt" + 欄 + "1": the sum of the column over the whole report, "#,##0".
報表欄位* 加入合計欄(報表區段* 尾, const QString& 欄, int 左, int 寬, int 高);
// The count's field txt筆數 between "合　　計：" and "件".
報表欄位* 加入件數(報表區段* 尾, int 高);

// The heading of an invoice list, declared: the layout's name and title, its
// font size and width, the heading group's height; the company name (from
// 公司左 to the width), the title box, the range's caption and fields, the
// page and print date, each row 列高 high, and the rule under them.
struct 發票清單抬頭 {
    QString 名稱, 標題;
    int 字級, 列印寬度, 首高;
    int 公司左, 標題左, 標題寬, 列高;
    QString 日期標籤;          // "發票日期："
    QString 日期起名, 日期迄名;  // the range's fields: txt日期1, txt日期2
    int 日期上, 頁次上, 印表上, 印表寬;
    bool 頁次在前;  // the page and print date added before the range
    int 線上;
};

// The lists of the family, and their headings in one table.
enum class 發票清單 { 客戶發票, 廠商發票, 已開發票, 未開發票 };
const 發票清單抬頭& 發票清單抬頭之(發票清單 k);

// An invoice list: the declared heading repeated on every page, filled from
// the session (g公司名稱, the range g列印參數5 to g列印參數6, today, the page
// counted by the layout), portrait; the count of the lines for 加入件數.
class 發票清單版面 : public 報表版面 {
  public:
    報表欄位* txt公司名稱;
    報表欄位* txt頁次;
    報表欄位* txt印表日期;
    報表欄位* txt筆數 = nullptr;

  protected:
    // Adds the heading group; the layout adds its columns to 首 and the
    // detail, and its footer.
    explicit 發票清單版面(發票清單 k);
    報表區段* 首;
    報表標籤* 日期標籤;
    報表欄位* 日期起;
    報表標籤* 日期至;
    報表欄位* 日期迄;

    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    int m頁次 = 0;
    int m筆數 = 0;
};
