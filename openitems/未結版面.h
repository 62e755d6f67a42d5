#pragma once
// The open-item layouts. Each prints the rows its dialog read (one read: the
// lines and the look-ahead come from the same array) with a heading repeated
// on every page. The designs:
//   未結明細版面  the open receivables (payables) list, four layouts
//   未收明細版面  the open receivables with the slips' lines
//   每月總表版面  the monthly billing (payment) totals, three layouts
//   未請款版面    the unbilled sales slip lines
//   帳齡版面      receivables and payables ageing, six layouts

#include "openitems/未結列印.h"
#include "platform/reporting/報表版面.h"

class 未結版面 : public 報表版面 {
  public:
    未結版面(const 未結列印::版面參數& 參數, const QString& 標題);

    // "###/##" or "###/##/##": the digits placed from the right; empty stays empty.
    static QString 遮罩(const QString& 值, bool 日期);

  protected:
    struct 欄頭 {
        QString 名稱;
        QString 標題;
        int 左, 寬;
        bool 靠右 = false;
    };
    // The page heading in GroupHeader1 (repeated on every page): company,
    // title, page and print date, the range, a rule and the column headings.
    // Without 範圍 only the range's label is laid; the layout fills in its value.
    void 建立頁首(int 寬, const QString& 範圍標題, const QVector<欄頭>& 欄, int 頁碼群組 = 0,
                  bool 範圍 = true);
    報表欄位* 加欄位(報表區段* 區, const QString& 名稱, int 左, int 寬, const QString& 欄 = {},
                     const QString& 格式 = {}, int 上 = 30, int 高 = 300);
    報表線條* 加橫線(報表區段* 區, const QString& 名稱, int y);
    // The key at column 欄 of the row after the current one; "*" past the end.
    QString 下一鍵(int 欄) const;
    QString 本列鍵(int 欄) const;
    double 數(const QString& 欄) const;

    void GroupHeader1_Format() override;

    未結列印::版面參數 參數_;
    QString 標題_;
    int 列_ = 0;  // the array row of the detail being formatted
    int 寬_ = 10710;
    int 頁首層_ = 1;  // the group whose header is the page heading
    報表欄位* txt公司名稱 = nullptr;
    報表標籤* Label1 = nullptr;
    報表欄位* txt頁次 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    報表標籤* lbl日期 = nullptr;
    報表欄位* txt日期_起 = nullptr;
    報表欄位* txt日期_末 = nullptr;
    報表線條* Line1 = nullptr;  // the heading's rule above the column headings
};

std::unique_ptr<報表版面> 建立未結版面(const QString& 名稱, const 未結列印::版面參數& 參數);
