#pragma once
// The cheque lists' layouts, bound to the run's statement:
//  - rpt應收票據明細: per deposit bank, its heading on every page (bank line
//    with the account), pages numbered from 1 per bank, each bank on pages
//    of its own with its count "張" and total;
//  - rpt應收票據明細_1, _2, _3: landscape, the whole list one group, the
//    date range or the cheque number under the title, count and total;
//  - rpt應付票據明細: the bank's name on its first row, its subtotal on its
//    last row (from its own rows, read ahead in the rows handed over), the
//    count "件" and total at the end.
// Every list prints 兌現日期, else 兌現日期1.

#include <QString>

#include "platform/records/記錄定義.h"
#include "platform/reporting/報表版面.h"

struct 票據清單抬頭 {
    QString 公司名稱;
    QString 日期種類;  // "到期日" or "銷帳日" (receivable), "付款日" / "到期日" (payable)
    QString 日期起, 日期迄;
    QString 票號;  // the cheque number searched (may be empty)
    bool 依票號 = false;  // the cheque-number search: its line replaces the date range
};

class 應收票據明細版面 : public 報表版面 {
  public:
    // 名稱: rpt應收票據明細 or _1, _2, _3.
    應收票據明細版面(const QString& 名稱, QString 連線字串, 語法 語法, 票據清單抬頭 抬頭);

    報表欄位 *txt公司名稱, *txt銀行, *txt範圍, *txt頁次, *txt印表日期, *txt兌現日期, *txt張數, *txt合計;
    報表標籤* lbl標題;

  protected:
    void ActiveReport_Initialize() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    bool 分銀行_;
    QString 連線字串_;
    語法 語法_;
    票據清單抬頭 抬頭_;
    QVector<QPair<QString, 報表欄位*>> 欄們_;
    int 張數_ = 0;
    double 合計_ = 0;
};

class 應付票據明細版面 : public 報表版面 {
  public:
    應付票據明細版面(票據清單抬頭 抬頭);

    報表欄位 *txt公司名稱, *txt範圍, *txt頁次, *txt印表日期, *txt付款銀行, *txt支票號碼, *txt到期日,
        *txt支票金額, *txt廠商簡稱, *txt兌現日期, *txt小計, *txt件數, *txt合計;

  protected:
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    票據清單抬頭 抬頭_;
    int 列_ = 0;
    double 小計_ = 0, 合計_ = 0;
};
