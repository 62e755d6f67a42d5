#pragma once
// The write-off lists: one design bound to its own query (the rows of a
// list selection of 收款列印), set up per list by its columns, title, range
// captions, count word and sums. A heading band on every page (company
// name, title, page number, the range, the print date, column headings), a
// line per row with a rule under it, the count and the sums after the last
// line.

#include <QString>
#include <QVector>

#include "platform/reporting/報表版面.h"
#include "receivables/收款列印.h"

struct 清單欄 {
    QString 標題;
    QString 欄名;
    int 左, 寬;
    QString 格式;  // "", "###/##/##", "###/##" or "#,##0"
    水平對齊 對齊 = 水平對齊::靠左;
    bool 合計 = false;
};

struct 清單樣式 {
    QString 物件名稱;
    QString 標題;
    QString 日期標題, 單號標題;  // the range captions
    QVector<清單欄> 欄們;
    QString 計數字;  // "件" / "筆"
    int 首高 = 2085, 尾高 = 510;
    double 字大小 = 11;
    bool 匯款標記 = false;  // the "V" of a remittance at the left of 現金
};

class 收款清單版面 : public 報表版面 {
  public:
    收款清單版面(const 清單樣式& 樣式, QString 連線字串, 語法 語法, 收款列印::條件 條件,
                 QString 公司名稱);

    報表欄位 *txt公司名稱, *txt頁次, *txt範圍起, *txt範圍迄, *txt印表日期, *txt筆數;
    報表標籤* lbl標題;

  protected:
    void ActiveReport_Initialize() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    清單樣式 樣式_;
    QString 連線字串_;
    語法 語法_;
    收款列印::條件 條件_;
    QString 公司名稱_;
    QVector<報表欄位*> 欄位_;
    QVector<報表欄位*> 合計欄位_;
    QVector<double> 合計_;
    報表欄位* txt匯款 = nullptr;
    報表欄位* 匯款旁欄_ = nullptr;  // the cash, at whose left end the "V" stands
    int 匯款旁左_ = 0;
    int m頁次 = 0;
    int m筆數 = 0;
};

// The lists by name. Each reads the report criteria it is given.
收款清單版面* 建立收款清單(收款列印::報表 r, const QString& 連線字串, const 收款列印::條件& c,
                          const QString& 公司名稱);
// The payment deduction list, over payment lines.
收款清單版面* 建立付款扣款折讓清單(const QString& 連線字串, const 收款列印::條件& c,
                                  const QString& 公司名稱);
// The payment detail list: one line per payment, the count "件" and the sums
// of cheque, cash and total.
收款清單版面* 建立付款明細清單(const QString& 連線字串, const 收款列印::條件& c, const QString& 公司名稱);
