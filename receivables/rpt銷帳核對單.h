#pragma once
// The write-off check slip, one design for receipts and payments set up by
// its style: for each write-off whole pages of n lines (the print run pads
// every write-off to them), each page with the company name, the title, the
// write-off's header, its lines and, under the n-th line, the count of the
// write-off's lines so far ("筆") and the boxes 主管 / 審核 / 經辦. The print
// rows are the columns of the side's check-slip query by position. Session
// value read: g公司名稱.

#include <QString>
#include <QVector>

#include "platform/reporting/補頁明細版面.h"

struct 核對單樣式 {
    struct 表頭項 {
        QString 標籤;
        int 標左;
        QString 名稱;
        int 欄;       // position in the print row
        int 左, 上, 寬, 字;
        水平對齊 對齊 = 水平對齊::靠左;
        QString 格式;  // "", "###/##/##", "###/##" or "#,##0"
        int 前欄 = -1;  // a column shown before it, two blanks apart
    };
    struct 明細項 {
        QString 標題;  // the column heading
        QString 名稱;
        int 欄;
        int 左, 寬;
        水平對齊 對齊;
        QString 格式;
    };
    QString 物件名稱, 標題;
    int 每頁列數 = 24;
    int 首高 = 4200;
    int 框上 = 1710, 框下 = 3690;  // the header box's rules
    QVector<表頭項> 表頭;
    int 匯款欄 = 9, 匯款左 = 9450, 匯款上 = 2340;  // the "V" of a remittance
    QVector<明細項> 明細;
};

// The two sides' slips, declared in one table: the receipt's (24 lines a
// slip, 25 print columns) and the payment's (25 lines a page, 21 columns).
enum class 核對單邊 { 收款, 付款 };
const 核對單樣式& 核對單樣式之(核對單邊 邊);

class 銷帳核對單版面 : public 補頁明細版面 {
  public:
    explicit 銷帳核對單版面(const 核對單樣式& 樣式);

    報表欄位* fld公司名稱 = nullptr;
    報表欄位* fld匯款 = nullptr;
    報表欄位* fld筆數 = nullptr;
    // The first line column: its text counts a line.
    報表欄位* fld年月 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    int 每頁列數() const override { return 樣式_.每頁列數; }
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int) override {}
    void 填入續頁(int) override {}
    void 單據結束() override { m筆數 = 0; }

  private:
    核對單樣式 樣式_;
    QVector<報表欄位*> 表頭欄位_, 明細欄位_;
    QVector<報表控制項*> 頁尾控制項_;
    QVector<報表線條*> 直線_;
    // The header field whose left end the "V" of a remittance stands at,
    // and its left edge as laid out.
    報表欄位* 匯款旁欄_ = nullptr;
    int 匯款旁左_ = 0;
    int m筆數 = 0;
};
