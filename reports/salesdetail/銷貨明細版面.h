#pragma once
// The sales detail layouts. Each binds the statement of its criteria itself
// and is a declaration over one shape: the heading band on every page, the
// groups of its order (a group's first line prints the group's code and
// name, later lines leave them blank), footers with the group's sums (a
// slip's figures counted once), and "共：" n at the end.
//
//   rpt銷貨明細表依日期 版面(條件, 公司名稱, 連線字串);
//   報表文件& 文件 = 版面.執行();

#include <QString>
#include <QVector>

#include "reports/common/報表頁首版面.h"
#include "reports/salesdetail/銷貨明細條件.h"

struct 銷貨版面欄 {
    QString 名稱;
    QString 標題;
    QString 資料欄;
    int 左 = 0;
    int 寬 = 0;
    水平對齊 對齊 = 水平對齊::靠左;
    // 0: every line; k: only on the first line of group k of the layout's
    // own groups (1 = outermost).
    int 首行層 = 0;
    enum 種類 { 文字, 日期, 金額, 數量, 請款 } 種 = 文字;
    bool 成本 = false;  // hidden for a user barred from costs
};

struct 銷貨版面群組 {
    QString 欄;
    // The footer: "" none; else its caption ("小計：", "業務小計：", " ":
    // none printed).
    QString 尾標籤 = {};
    bool 電話傳真 = false;  // TEL and FAX of the group's customer
    // The footer's rule (and a summary's caption) starts at this column's
    // left ("": the content's left).
    QString 線欄 = {};
};

struct 銷貨版面宣告 {
    QString 名稱;
    QString 標題;
    bool 橫向 = false;
    // The layout's own heading (unset: the family's).
    std::optional<表頭配置> 表頭 = std::nullopt;
    // The footers' figures: the width of each (detail lists).
    int 合計寬 = 1350;
    銷貨明細依 依 = 銷貨明細依::日期;
    bool 明細 = true;  // lines of 銷貨明細表, else slips of 請款明細1
    QVector<銷貨版面群組> 群組;
    QVector<銷貨版面欄> 欄;
    // "共：" n: the level whose groups are counted (0: slips) and the unit.
    int 計數層 = 0;
    QString 計數單位 = QStringLiteral("件");
    bool 隱藏成本 = false;  // the layout never shows cost and margin
    // A rule under every line from the left of this column to the right end
    // of the content, the line 450 high ("": none).
    QString 明細線欄 = {};
    double 字級 = 10;  // the lines' and footers' type
};

class 銷貨明細版面 : public 報表頁首版面 {
  public:
    銷貨明細版面(銷貨版面宣告 宣告, 銷貨明細條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位* txt筆數 = nullptr;  // the report footer's count, between "共：" and its unit
    // The sums fields of a footer level (0: the report footer).
    QVector<報表欄位*> 合計欄(int 層) const { return 合計欄_.value(層); }

  protected:
    void Detail_Format() override;
    void GroupFooter1_Format() override;
    void GroupFooter2_Format() override { 寫群組尾(2); }
    void GroupFooter3_Format() override { 寫群組尾(3); }
    void GroupFooter4_Format() override { 寫群組尾(4); }
    void GroupFooter5_Format() override { 寫群組尾(5); }

  private:
    struct 金額組 {
        double 合計 = 0, 稅額 = 0, 總計 = 0, 成本 = 0, 利潤 = 0, 數量 = 0;
        void 加(const 金額組& o) {
            數量 += o.數量;
            合計 += o.合計;
            稅額 += o.稅額;
            總計 += o.總計;
            成本 += o.成本;
            利潤 += o.利潤;
        }
    };
    void 寫群組尾(int 引擎層);
    // A footer of level 層 (0: the report's): its caption, count, figures
    // and rule, through the kit's footer.
    void 加入頁尾(報表區段* 區段, int 層, const QString& 標籤, const QString& 線欄, bool 電話傳真);
    int 欄左(const QString& 名稱) const;
    void 寫合計(int 層, const 金額組& t);

    銷貨版面宣告 宣告_;
    銷貨明細條件 條件_;
    QVector<報表欄位*> 明細欄_;
    QVector<QVector<報表欄位*>> 合計欄_;
    QVector<金額組> 累計_;      // per own group level, [0] the whole report
    QStringList 前值_;        // the previous line's group values
    QVector<int> 群組數_;     // groups met per level
    QString 前單號_;
    int 單據數_ = 0;
    bool 首列_ = true;
};

// The eight layouts.
class rpt銷貨明細表依日期 : public 銷貨明細版面 {
  public:
    rpt銷貨明細表依日期(const 銷貨明細條件& c, const QString& 公司, const QString& 連線);
};
class rpt銷貨明細表依業務 : public 銷貨明細版面 {
  public:
    rpt銷貨明細表依業務(const 銷貨明細條件& c, const QString& 公司, const QString& 連線);
};
class rpt銷貨明細表依日期_總表 : public 銷貨明細版面 {
  public:
    rpt銷貨明細表依日期_總表(const 銷貨明細條件& c, const QString& 公司, const QString& 連線);
};
class rpt銷貨明細表依業務_總表 : public 銷貨明細版面 {
  public:
    rpt銷貨明細表依業務_總表(const 銷貨明細條件& c, const QString& 公司, const QString& 連線);
};
class rpt銷貨明細表依客戶 : public 銷貨明細版面 {
  public:
    rpt銷貨明細表依客戶(const 銷貨明細條件& c, const QString& 公司, const QString& 連線,
                        bool 橫印 = false);
};
class rpt銷貨明細表依客戶_橫印 : public rpt銷貨明細表依客戶 {
  public:
    rpt銷貨明細表依客戶_橫印(const 銷貨明細條件& c, const QString& 公司, const QString& 連線)
        : rpt銷貨明細表依客戶(c, 公司, 連線, true) {}
};
class rpt銷貨明細表依客戶_總表 : public 銷貨明細版面 {
  public:
    rpt銷貨明細表依客戶_總表(const 銷貨明細條件& c, const QString& 公司, const QString& 連線,
                             bool 隱藏成本 = false);
};
class rpt銷貨明細表依客戶_總表1 : public rpt銷貨明細表依客戶_總表 {
  public:
    rpt銷貨明細表依客戶_總表1(const 銷貨明細條件& c, const QString& 公司, const QString& 連線)
        : rpt銷貨明細表依客戶_總表(c, 公司, 連線, true) {}
};

// The layout a dialog prints for its criteria (by customer: 橫印 the
// landscape detail list; 總表1 the summary without cost, also taken for a
// user barred from costs).
std::unique_ptr<銷貨明細版面> 建立銷貨明細版面(銷貨明細依 依, const 銷貨明細條件& c,
                                               const QString& 公司, const QString& 連線,
                                               bool 橫印 = false, bool 不印成本 = false);
