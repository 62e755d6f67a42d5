#pragma once
// The frame of the slip printouts that print a fixed number of rows a page
// from print rows padded to whole pages per slip (purchase slips, delivery
// notes, quotations): one detail band per print row; the band of every row r
// for which r + 1 is a multiple of the rows a page is tall (the height of
// lbl_PF, else lbl_D) and carries the page-foot block, and a page break
// follows it, but none follows the last row. Every page's header shows the
// slip of its own rows.
//
// The foot of a band, taking the first case that applies:
//   the last row, or the slip ends at this row  -> 填入單據值, and at a slip
//                                                  end then 單據結束 (counters
//                                                  restart for the next slip);
//   the page ends while the slip goes on        -> 填入續頁;
//   otherwise                                   -> 填入單據值 (not printed).
//
//   class rpt例 : public 補頁明細版面 {
//       int 每頁列數() const override { return 8; }
//       void 填入明細(int r) override { fld代號->設定文字(值(12, r)); }
//       void 填入單據值(int r) override { lbl合計->設定文字(值(19, r)); }
//       void 填入續頁(int) override { lbl合計->設定文字("續"); }
//   };

#include "platform/reporting/報表版面.h"

class 補頁明細版面 : public 報表版面 {
  public:
    void 取得欲列印陣列資料(const 列印陣列& 陣列) override;

    報表標籤* lbl_D = nullptr;   // marker: the height of an ordinary band
    報表標籤* lbl_PF = nullptr;  // marker: the height of a page's last band

  protected:
    // 單號欄: the column of the slip number in the print rows.
    explicit 補頁明細版面(int 單號欄 = 0) : 單號欄_(單號欄) {}

    // Adds the two invisible markers to the detail section.
    void 建立高度標記(int 一般高度, int 頁末高度);

    virtual int 每頁列數() const = 0;
    // Before every band, whether or not a row follows: settings that do not
    // depend on the row; 頁末 tells whether the band ends a page.
    virtual void 套用設定(bool 頁末) { (void)頁末; }
    // The band of row r.
    virtual void 填入明細(int r) = 0;
    virtual void 填入單據值(int r) = 0;
    virtual void 填入續頁(int r) = 0;
    virtual void 單據結束() {}

    // Starts the walk over the rows (in ActiveReport_ReportStart).
    void 重設走訪();
    QString 值(int 欄, int 列) const { return 列印資料.文字(欄, 列); }
    int 最後列() const { return m最後列; }
    bool 頁末列() const { return m頁末列; }

    void Detail_Format() override;
    void Detail_BeforePrint() override;

  private:
    int 單號欄_;
    int m最後列 = -1;
    int m目前列 = 0;
    bool m頁末列 = false;
    QString m目前單號;
};

// The half sheet (8.5 x 5.5 inches, custom paper 256) of the slip printouts,
// set the same way by every layout that prints on it: at the report's start
// and at every print progress the custom half sheet, and at its end the
// printer's own paper number recorded for the half sheet (半張紙, decimal
// digits; empty: none), when there is one. A number the printer settings do
// not know keeps the half sheet's size. Nothing is set unless 使用 is true.
enum class 半張紙時機 { 開始, 列印中, 結束 };
void 設定半張紙(頁面設定& 頁, 半張紙時機 時機, bool 使用, const QString& 半張紙);
