#pragma once
// The customer statement layouts: one class, rpt請款明細表, runs every member of
// the family (表1 in its twelve forms, 表2, 月結總表, 表3); each member is a
// declaration (請款版面宣告) of its columns, section geometry and footer
// positions, registered under its name in the statement registry:
//
//   註冊請款明細表版面();  // all fifteen (the program does this at start-up)
//   auto v = 請款版面("rpt請款明細表小1_1_xp")(交付);
//
// What a statement prints: a heading per customer and billing month, repeated
// on every page of it with the page numbered within the statement; a line per
// sales line (表2: per slip; 月結總表: none); a footer with the totals and tax
// of 請款合計, the balance lines, the invoice list, the remark and the note.
// The layout prints the rows it is handed, read once; it looks one row ahead
// (positions 0, 3 and 4) to know where a slip and a statement end. The
// invoice lists and balances of every statement are read when the rows are
// handed over, so a failed read ends the run before anything is printed.

#include <QHash>
#include <QString>
#include <QVector>

#include "platform/reporting/報表版面.h"
#include "statements/請款合計.h"
#include "statements/請款版面登錄.h"

// One column: its heading and underline in the statement heading, its field in
// the detail. A column without a heading (標題名 empty) shares the one before it.
struct 請款欄宣告 {
    QString 標題名;
    QString 標題;
    int 標題左 = 0, 標題寬 = 0;
    QString 線名;
    int 線起 = 0, 線迄 = 0;
    QString 欄位名;
    QString 資料欄;
    int 欄位左 = 0, 欄位寬 = 0;
    水平對齊 對齊 = 水平對齊::靠左;
    QString 格式;
};

// The statement heading: the 10800 geometry moved and widened to the layout's
// right edge (10890: 90/45/90, 11070: 270/180/270).
struct 請款表頭宣告 {
    int 位移 = 0;      // controls right of the customer column move right
    int 標題位移 = 0;  // the centred title
    int 加寬 = 0;      // company lines, customer and contact boxes widen
    int 地址加寬 = 0;  // the delivery address
    int 高 = 2985;
    bool 有欄標題 = true;
    int 欄標題上 = 2685;
    int 欄標題高 = 270;
    int 標題線上 = 2970;
    double 欄標題字型 = 11;
};

struct 請款明細區宣告 {
    int 高 = 270;
    int 欄上 = 0;
    int 欄高 = 270;
    int 線上 = -1;  // the rule under every line; -1: none
    double 字型 = 11;
    bool 可見 = true;  // 月結總表: a hidden detail of height 0 that still adds up
};

struct 請款頁尾宣告 {
    int 高 = 1440;
    int 右緣 = 10800;
    QString 頂線名 = QStringLiteral("Line37");  // empty: no rule at the top
    QString 合計標題 = QStringLiteral("未稅合計:");
    int 合計標題寬 = 1080, 合計左 = 1170;
    int 金額上 = 105, 金額高 = 270;
    double 金額字型 = 11;
    int 總計寬 = 1710;
    double 總計字型 = 12;
    int 總計高 = 315;  // txt總計 and txt本期總計
    int 餘額值上 = 450, 餘額值高 = 270;
    double 餘額字型 = 11;
    int 發票上 = 900, 備註上 = 1170, 備註上移 = 900;
    int 發票寬 = 7650, 系統設定左 = 7740;
    int 加寬 = 10710;  // the invoice and remark lines without the company note
    // 月結總表: "備　　註:", "內附單據", "張" under the balance rows, a rule
    // above the invoice line, and a height that does not change.
    bool 附單據 = false;
};

enum class 請款明細種類 : quint8 {
    逐行,  // one line per sales line, signed by the slip kind
    逐單,  // one line per slip, every field as read
};

enum class 請款額外欄 : quint8 {
    無,
    擇一,  // 備註 or 發票號碼 by the dialog's column option
    皆印,  // both: the invoice number on a slip's first line, the remark on every line
};

struct 請款版面宣告 {
    QString 名稱;
    請款明細種類 明細 = 請款明細種類::逐行;
    請款額外欄 額外 = 請款額外欄::無;
    bool 日期截短 = true;  // MM/dd; else the whole date
    int 列印寬度 = 10845;
    請款表頭宣告 表頭;
    QVector<請款欄宣告> 欄;
    請款明細區宣告 明細區;
    請款頁尾宣告 頁尾;
};

// The declaration of a name (nullptr when the family has no such member).
const 請款版面宣告* 請款版面宣告表(const QString& 名稱);
QStringList 請款版面名稱();
// Registers the fifteen factories in the statement registry (once is enough;
// again does no harm).
bool 註冊請款明細表版面();

class rpt請款明細表 : public 報表版面 {
  public:
    rpt請款明細表(const 請款版面宣告& 宣告, 請款明細交付 交付);

    // Keeps the rows, remembers the first row's customer, month and slip, and
    // reads each statement's invoice list and balances. Throws 資料庫錯誤.
    void 取得欲列印陣列資料(const 列印陣列& 陣列) override;

    const 請款版面宣告& 宣告() const { return 宣告_; }

    報表區段* GroupHeader1;
    報表區段* GroupHeader2;
    報表區段* GroupFooter2;
    報表區段* GroupFooter1;

  protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_PrintProgress() override;
    void ActiveReport_ReportEnd() override;
    void GroupHeader2_Format() override;
    void Detail_Format() override;
    void GroupFooter2_Format() override;

  private:
    void 建立表頭();
    void 建立欄();
    void 建立明細暫存();
    void 建立頁尾();
    報表文字* 文字控制項(const QString& 名稱) const;
    void 顯示(const QString& 名稱, bool 可見);
    void 逐行明細(const QString& 單號, bool 單據末行);
    void 逐單明細(const QString& 單號);
    bool 列印(const QString& 開關) const { return 開關 == u"1"; }
    bool 統編下移() const;

    const 請款版面宣告& 宣告_;
    請款明細交付 交付_;
    QHash<QString, 報表控制項*> 控制項_;
    QHash<QString, 請款合計::帳單查詢> 查詢_;  // by 請款合計::帳單鍵

    int 最後列_ = -1;
    int 列_ = 0;
    QString 上次客戶_, 上次年月_, 上次單號_;
    int 頁數_ = 0;
    int 單據行數_ = 0;
    bool 帳單結束_ = false;
    請款合計::累計 累計_;
};
