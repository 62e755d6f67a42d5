#pragma once
// The turnover rankings of customers and of vendors, one layout family, each
// binding its own statement: one line per customer or vendor (對象) with its
// code, short name, full name, amount and dense rank (blank in code order),
// a rule under each line, then the count and the total in 14 pt. A layout
// declares its words and where its columns start:
//
//   rpt例(c, 公司, 連線)
//       : 對象排行版面(對象排行表頭(排行方::客戶, false, ...), 對象排行版式之(排行方::客戶),
//                      查詢, 連線, 名次) {}
//
// The family's two parties, customers by turnover and vendors by purchases,
// are declared side by side (對象排行版式之, 對象產品排行版式之).

#include <QString>
#include <QVector>

#include "platform/records/記錄定義.h"
#include "reports/common/報表頁首版面.h"
#include "reports/common/排行名次.h"
#include "reports/common/排行數量.h"

// The party a ranking reports on: its statement columns and the names and
// captions of its fields, each written out whole (客戶排行對象(), 廠商排行對象()).
struct 排行對象名 {
    QString 代號欄, 簡稱欄, 全銜欄;        // 客戶代號, 客戶簡稱, 客戶全銜
    QString 代號框, 簡稱框, 全銜框;        // txt客戶代號, txt客戶簡稱, txt客戶全銜
    QString 代號標籤, 簡稱標籤, 全銜標籤;  // lbl客戶代號, lbl客戶簡稱, lbl客戶全銜
    QString 全銜標題;                      // 客　　　戶　　　全　　　銜
    QString 線名, 小計框;                  // lin客戶, txt客戶小計
};
const 排行對象名& 客戶排行對象();
const 排行對象名& 廠商排行對象();

struct 對象排行版式 {
    QString 物件名稱 = {};
    排行對象名 對象 = {};
    QString 金額標題 = {};   // "營　業　額", "採　購　額"
    int 左 = 0;              // where the first column starts; the others follow it
    int 字型大小 = 0;        // the layout's default size (0: the report's)
    QVector<int> 邊界 = {};  // 上, 下, 左, 右 after the heading (empty: the heading's)
    int 尾高 = 495;
    QString 合計標籤 = {}, 件標籤 = {};  // the names of "合　　計：" and "件"
    bool 合計置中 = false;
};

enum class 排行方 { 客戶, 廠商 };
// The heading of the product rankings, of sales and purchases, and of the
// parties' rankings broken down by product: 11 points, the captions at 1770
// under a rule at 1710; 單品 places the title for the plain product ranking.
表頭配置 產品排行表頭(bool 單品 = false);
// The heading of a party's ranking (產品: broken down by product).
版面表頭宣告 對象排行表頭(排行方 方, bool 產品, QString 起日, QString 末日, QString 公司名稱);
// rpt營業額排行榜 and rpt營業額排行榜_進貨.
對象排行版式 對象排行版式之(排行方 方);

class 對象排行版面 : public 報表頁首版面 {
  public:
    // 顯示名次: the lines show their rank (false in code order).
    對象排行版面(版面表頭宣告 表頭, const 對象排行版式& 版式, 語法 查詢, QString 連線字串,
                 bool 顯示名次);

    報表欄位 *txt金額 = nullptr, *txt名次 = nullptr, *txt筆數 = nullptr, *Field1 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    bool 顯示名次_;
    排行名次 名次_;
    int 筆數_ = 0;
    double 合計_ = 0;
};

// The customers or vendors broken down by product, the same family: the
// short name on a party's first line (also over a page break), the product
// code, the name (over 34 Big5 bytes split after 17 characters), the
// quantities in, returned and net from the statement's own sums, the
// amount, a rule between parties, and the totals.
struct 對象產品排行版式 {
    QString 物件名稱 = {};
    排行對象名 對象 = {};  // grouped by its code, its short name shown
    QString 對象標籤 = {}, 對象標題 = {};  // the short name's caption: name and text
    QString 入欄 = {}, 入標題 = {};        // "銷貨數量" / "進貨數量" and its caption
    QString 入標籤名 = {}, 入框 = {}, 入合計框 = {};  // lbl銷貨數量, txt銷貨數量, txt銷貨數量1
    QString 額標題 = {};
    int 左 = 0;             // where the first column starts
    int 字型大小 = 0;       // the layout's default size (0: the report's)
    bool 對象小計 = false;  // the hidden party subtotal of the design (對象.小計框)
    int 尾高 = 495;
    QString 合計標籤 = {};
};

// rpt營業額排行榜_產品 and rpt營業額排行榜_進貨產品.
對象產品排行版式 對象產品排行版式之(排行方 方);

class 對象產品排行版面 : public 報表頁首版面 {
  public:
    對象產品排行版面(版面表頭宣告 表頭, const 對象產品排行版式& 版式, 語法 查詢, QString 連線字串);

    報表欄位 *txt簡稱 = nullptr, *txt產品名稱 = nullptr, *txt入數量 = nullptr,
             *txt退貨數量 = nullptr, *txt數量 = nullptr, *txt金額 = nullptr;
    報表欄位 *txt入數量1 = nullptr, *txt退貨數量1 = nullptr, *txt數量1 = nullptr, *Field1 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QString 對象代號_, 對象簡稱_;
    QString 前對象_;
    bool 首列_ = true;
    排行數量 合計_;
};
