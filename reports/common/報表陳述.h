#pragma once
// The statement of one report run: its saved query, its conditions and its
// order. A report builds it once from its criteria; the dialog's existence
// check, the layout and the workbook writer all run the same statement.
//
//   報表陳述 s(QStringLiteral("銷貨明細表"));
//   s.範圍("異動日期", c.起日, c.末日);
//   s.包含({"產品名稱"}, c.產品名稱);
//   s.非樣品();
//   s.單別(c.報表選擇);
//   s.排序 = QStringLiteral("異動日期, 銷貨單號, 序");
//   資料集 rs = cn.查詢(s.語法().sql, s.語法().參數);
//
// Every value is a bound parameter.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "platform/records/查詢條件.h"
#include "platform/records/記錄定義.h"

class 資料庫連線;
struct 工作階段;

// Whether a slip's kind 欄 makes it a return, as SQL: the trimmed kind is
// "退貨", any other a sale; a return's cost counts negative, a sale's
// positive, and a sale's quantities are the sold, a return's the returned
// ones. 欄 is the kind the slip counts under (data/銷貨單別.h): the sources
// the reports read give it so (銷貨明細表, 銷貨排行明細, 銷貨全期排行明細,
// 銷貨排行單據, 銷貨排行成本明細 and the rankings' kept sums: a kind that
// tells neither 銷貨 nor 退貨 comes as the one its stored signs read), and
// they sign the cost by the same rule.
QString 退貨條件(const QString& 欄 = QStringLiteral("單別"));

class 報表陳述 {
  public:
    explicit 報表陳述(QString 來源 = {}) : 來源(std::move(來源)) {}

    QString 來源;           // the saved query or table, or a derived table with its alias
    QVariantList 來源參數;  // the "?" parameters of 來源, bound before the conditions'
    QString 欄位 = QStringLiteral("*");
    QString 排序;  // without "ORDER BY"; empty: none

    // 起 <= 欄 <= 末, both texts trimmed, compared as text.
    void 範圍(const QString& 欄, const QString& 起, const QString& 末);
    // The ranges of a run, the one that bounds it first. On a firm's history
    // the planner, without statistics, takes any range on an indexed column
    // as narrow: the lines' product index over '' to fifteen "z", or the
    // customer index over every code, read the whole history before the
    // month the clerk asked for. So only the bounding range keeps its
    // column's index; every other range filters with a unary "+". The
    // bounding range is, in this order: a code range of one code (written
    // as 欄 = 起, which an index leads with, the period's range kept beside
    // it); the period when given (a period reads its own slips however
    // many codes a prefix holds); a code range of one code prefix ("P001"
    // to "P001" + "z"s); the first code range given; else the period (its
    // index walks the history in date order). A range is open when its
    // first end is empty and its last empty or 開放末 (the end an empty box
    // gets).
    //
    // A source of lines (a slip's lines joined to it) names its slips: when
    // the period bounds the run, the lines are those of the period's slip
    // numbers (單號欄 IN (SELECT 單號欄 FROM 表 WHERE period)), found
    // through the slips' date index. Without statistics every table looks
    // alike in size to the planner, which then walks every line and looks
    // up its slip rather than the period's slips and their lines.
    struct 範圍項 {
        QString 欄, 起, 末, 開放末;
    };
    struct 單據來源 {
        單據來源() = default;
        單據來源(QString 號, QString 表名, QString 期間 = {})
            : 單號欄(std::move(號)), 表(std::move(表名)), 期間欄(std::move(期間)) {}
        QString 單號欄, 表;
        QString 期間欄;  // the period's column in 表 when not named as in the source
    };
    //
    // A report that prints its rows in the order of an index names the range
    // of that index in 順序 (依期間: the period's date index; k: the index of
    // 代號範圍[k]). Its rows are then read in the printed order through that
    // index, so the first page never waits for a sort of the whole selection
    // (ten years of lines): the ordering range bounds the run, the period
    // filters with a unary "+" and the lines are those of the slips read
    // (no list of the period's slip numbers, which comes in number order).
    // A range of one code still bounds the run (its rows are few), and so
    // does a product prefix over an open period (a rare product's lines).
    static constexpr int 不依序 = -2, 依期間 = -1;
    void 界定範圍(const 範圍項& 期間, const QList<範圍項>& 代號範圍, const 單據來源& 單據 = {},
                  int 順序 = 不依序);
    // One or two columns (OR-ed) contain the text; "%" and "_" match
    // themselves. An empty text adds nothing, or, where the text is looked
    // for as a LIKE of '%' on each side would look for it, 空字串配非空
    // keeps the rows whose column (one of them) is not null: a null column
    // never contains anything.
    enum class 空字串 { 不加條件, 配非空 };
    void 包含(const QStringList& 欄, const QString& 文字, 空字串 空 = 空字串::不加條件);
    // 備註 <> '樣品': sample slips are never reported.
    void 非樣品(const QString& 欄 = QStringLiteral("備註"));
    // The slip kind of g報表選擇: 1 the sales, 2 the returns, else both
    // (a slip is a return by 退貨條件, else a sale).
    void 單別(int 選擇, const QString& 欄 = QStringLiteral("單別"));
    // The billing state of g列印選項2: 1 settled ('Y'), 2 open ('N', '' or
    // null), else both.
    void 請款(int 選項, const QString& 欄 = QStringLiteral("請款"));
    // val(欄) <> 0.
    void 非零(const QString& 欄);
    // 欄 = 值, the value untrimmed.
    void 等於(const QString& 欄, const QVariant& 值);
    // A condition of the report's own with its "?" parameters.
    void 加入(const QString& 條件, const QVariantList& 參數 = {});

    const 查詢條件& 條件() const { return 條件_; }
    // SELECT 欄位 FROM 來源 WHERE ... ORDER BY ...
    語法 查詢語法() const;
    // SELECT EXISTS(SELECT 1 FROM 來源 WHERE ...): 1 when a row matches.
    語法 存在語法() const;
    // Runs the existence check (throws 資料庫錯誤).
    bool 有資料(資料庫連線& cn) const;

  private:
    查詢條件 條件_;
};

// The slips of the saved queries of sales lines (銷貨明細表, 銷售毛利分析)
// and purchase lines (廠商應付明細).
inline const 報表陳述::單據來源 銷貨單據{QStringLiteral("銷貨單號"), QStringLiteral("銷貨資料")};
inline const 報表陳述::單據來源 進貨單據{QStringLiteral("進貨單號"), QStringLiteral("進貨資料")};

// The open ends of the report criteria: what an empty last box means.
inline const QString 開放末日 = QStringLiteral("9999999");
inline const QString 開放末代號 = QString(10, u'z');  // codes and slip numbers
inline const QString 開放末產品 = QString(15, u'z');
// The text trimmed, or 空 when that is empty.
QString 或開放(const QString& 文字, const QString& 空);
// The last product code as given, cut to 15 and padded with "z" to 15, so
// every code that begins with it lies in the range.
QString 末產品代號(const QString& 輸入);
// The ranges of a run as 界定範圍 takes them: the period over 異動日期, a
// code range (ten "z" its open end), the product codes (fifteen "z").
報表陳述::範圍項 期間範圍(const QString& 起日, const QString& 末日);
報表陳述::範圍項 代號範圍項(const QString& 欄, const QString& 起, const QString& 末);
報表陳述::範圍項 產品範圍項(const QString& 起, const QString& 末);

// True when the range holds every value its boxes allow: the first end
// empty and the last empty or 開放末 (every date, every code).
bool 範圍開放(const 報表陳述::範圍項& r);

// The sales lines as the rankings read them (銷貨排行明細: the slip's date,
// kind, customer, salesperson and remark beside the line's product and
// receivable quantity and amount), and the names looked up once per group
// for a group column of that source: a customer's column 欄 (客戶簡稱,
// 客戶全銜) or the salesperson's name (none for a blank code). Each name is
// a function of its code, so grouping by the code alone makes the same
// groups as grouping by the code and its name.
inline const QString 排行明細 = QStringLiteral("銷貨排行明細");
// The same lines, each line's slip found through 銷貨資料_單號屬性 (its
// columns beside its number): for a run that reads the lines first and
// looks up each one's slip (the product ranking over every date).
inline const QString 全期排行明細 = QStringLiteral("銷貨全期排行明細");
// Over every date and every code a ranking reads the lines of 排行明細
// through the rankings' own indexes (銷貨明細_產品名稱單號金額,
// 銷貨明細_單號金額產品), which only a statement with the term
// 銷貨單號 = 銷貨單號 may use (every line meets it); 經排行索引 adds it.
void 經排行索引(報表陳述& s);
// The slips as the salesperson rankings of table 2 sum them (請款明細1's
// 合計, 稅額, 總計, 成本 and 利潤 beside the salesperson, customer, date, kind
// and remark, without the names), read in salesperson and customer order
// through the slips' narrow index 銷貨資料_業務員客戶金額.
inline const QString 排行單據 = QStringLiteral("銷貨排行單據");
// The lines as table 2 of the salesperson rankings by product sums them
// (銷貨明細表's 應收成本, 應收未稅 and 利潤 beside the slip's salesperson,
// customer, date, kind and remark and the line's product, without the
// names): the slips in salesperson and date order through the narrow index
// 銷貨資料_業務員日期成本, each slip's lines after it through the narrow
// index 銷貨明細_單號序成本 in the order of the lines' key.
inline const QString 排行成本明細 = QStringLiteral("銷貨排行成本明細");
QString 客戶欄查詢(const QString& 欄, const QString& 來源 = 排行明細);
QString 業務員名稱查詢(const QString& 來源 = 排行明細);

// The criteria a run hands to the session: g列印參數<n> (1 to 8) of each
// pair given, the others as they were.
void 寫入列印參數(工作階段& s, std::initializer_list<std::pair<int, QString>> 參數);
// The same for g列印參數1, 2, ... in order.
void 依序寫入列印參數(工作階段& s, const QStringList& 參數);
// The criteria a dialog handed over: g列印參數<n> trimmed into each field.
void 讀取列印參數(const 工作階段& s, std::initializer_list<std::pair<int, QString*>> 欄們);

// The own-salesperson restriction of a module (受限制 at the position of
// its detail-rights string): the salesperson code every query keeps, or
// none when the user is not restricted.
struct 本人業務限制 {
    bool 限制 = false;
    QString 業務員代號;  // compared untrimmed

    static 本人業務限制 讀取(const 工作階段& s, const QString& 細部, int 位置);
    // 業務員代號 = the user's code, when restricted.
    void 套用(報表陳述& s, const QString& 欄 = QStringLiteral("業務員代號")) const;
};
