#pragma once
// The product ranking layouts of sales and purchases, one family, each
// binding its own statement: one line per product with the quantities in
// and returned, the net quantity, the amount and the dense rank (blank in
// code order), a rule under each line and the count of lines; or, broken
// down by a member (customer, salesperson, vendor), the code and name on a
// product's first line only (also over a page break; a product is its code
// and name, PKEY), a rule after each product and the count of products. The
// quantities come with the statement's own rows (排行數量), so a read error
// ends the run instead of printing 0. A layout declares where its columns
// stand and what they are called:
//
//   產品銷售排行版面(...) : 產品排行版面基底(表頭, 版式, 陳述.查詢語法(), 連線, 依代號) {}

#include <QString>

#include "platform/records/記錄定義.h"
#include "reports/common/報表頁首版面.h"
#include "reports/common/排行名次.h"
#include "reports/common/排行數量.h"

struct 產品排行版式 {
    struct 欄 {
        int 左 = 0, 寬 = 0;
    };
    QString 物件名稱 = {};
    bool 分組 = false;      // broken down by a member: one group per product
    int 字型大小 = 0;       // the layout's default size; 0: the report's
    QString 入欄 = {};      // "銷貨數量" / "進貨數量"
    QString 入標題 = {}, 額標題 = {};  // their captions
    QString 入標籤名 = {}, 入框 = {}, 入合計框 = {};  // lbl銷貨數量, txt銷貨數量, txt銷貨數量1
    欄 代 = {}, 名 = {}, 入 = {}, 退 = {}, 總 = {}, 額 = {};
    // The member's column (分組): its field 成員框 bound to 成員欄, the
    // caption's label name and text.
    QString 成員欄 = {}, 成員標籤 = {}, 成員標題 = {}, 成員框 = {};
    欄 成員 = {};
    欄 名次 = {};           // the rank (not 分組)
    bool 產品小計 = false;  // 分組: the hidden product subtotal of the design
    // The totals line: the caption "合　　計：", the count and "件" at 尾左
    // (名稱 合計標籤 and 件標籤), the quantity in and the amount where given.
    int 尾左 = 0;
    QString 合計標籤 = {}, 件標籤 = {};
    欄 入合計 = {}, 額合計 = {};
};

class 產品排行版面基底 : public 報表頁首版面 {
  public:
    產品排行版面基底(版面表頭宣告 表頭, 產品排行版式 版式, 語法 查詢, QString 連線字串, bool 依代號);
    // Bound to a grouped statement, read a key at a time when it says so.
    產品排行版面基底(版面表頭宣告 表頭, 產品排行版式 版式, 彙總陳述 陳述, QString 連線字串,
                     bool 依代號);

    報表欄位 *txt產品代號 = nullptr, *txt產品名稱 = nullptr, *txt入數量 = nullptr,
             *txt退貨數量 = nullptr, *txt數量 = nullptr, *txt金額 = nullptr, *txt名次 = nullptr,
             *txt產品小計 = nullptr;
    報表欄位 *txt筆數 = nullptr, *txt入數量1 = nullptr, *txt退貨數量1 = nullptr,
             *txt數量1 = nullptr, *txt金額合計 = nullptr;  // txt金額1 or Field1

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    bool 分組_;
    bool 依代號_;
    排行名次 名次_;
    QString 前鍵_;
    bool 首列_ = true;
    int 筆數_ = 0;
    排行數量 合計_;
};
