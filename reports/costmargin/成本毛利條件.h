#pragma once
// The criteria of the sales cost list and of the gross-margin analyses, and
// the statements they run. The sales cost list reads 銷貨明細表 (samples
// included); the analyses read 銷售毛利分析 (samples left out) and sum it
// per customer or per salesperson.

#include <QString>

#include "reports/common/報表陳述.h"
#include "reports/common/彙總陳述.h"

struct 工作階段;

struct 銷貨成本輸入 {
    QString 起日 = {}, 末日 = {}, 產品 = {}, 客戶 = {}, 業務 = {};
    bool 依業務 = false;  // chk業務
};

struct 銷貨成本條件 {
    QString 起日 = {}, 末日 = {};   // g列印參數5, 6
    QString 產品 = {};          // g列印參數1: in 產品代號 or 產品名稱
    QString 客戶 = {};          // g列印參數2: in 客戶代號 or 客戶簡稱
    QString 業務 = {};          // g列印參數3: in 業務員代號 or 業務員名稱
    qint16 排序方式 = 1;   // 1 by slip, 2 by salesperson
    本人業務限制 本人;
};

// An empty last date becomes "9999999"; the rest trimmed.
銷貨成本條件 建立銷貨成本條件(const 銷貨成本輸入& 輸入);
void 寫入銷貨成本(const 銷貨成本條件& c, 工作階段& s);
// The own-salesperson restriction of both reports (銷貨作業 position 8).
本人業務限制 銷貨本人限制(const 工作階段& s);
// The lines: by slip (銷貨單號, 序) or by salesperson first.
報表陳述 銷貨成本陳述(const 銷貨成本條件& c);
// Those lines of one salesperson (業務員代號 as stored; null for the slips
// without one), found through the salesperson's slips of the period
// (銷貨資料_業務員日期): a part of the run by salesperson.
報表陳述 銷貨成本陳述(const 銷貨成本條件& c, const QVariant& 業務員代號);
// Those lines of one slip (銷貨單號 as stored), in line order: a part of the
// run by slip.
報表陳述 銷貨成本單據陳述(const 銷貨成本條件& c, const QVariant& 銷貨單號);

enum class 毛利分析依 { 客戶, 業務 };

struct 毛利分析輸入 {
    QString 起日 = {}, 末日 = {}, 文字 = {}, 下限 = {}, 上限 = {}, 名次 = {};
    int 排序 = 0;  // option index: 0 rate, 1 amount, 2 code
    int 選項 = 0;  // option index: 0 all, 1 negative only, 2 zero and above
};

struct 毛利分析條件 {
    毛利分析依 依 = 毛利分析依::客戶;
    QString 起日 = {}, 末日 = {};   // g列印參數5, 6
    QString 文字 = {};          // g列印參數1: in the code or the name
    QString 下限 = {}, 上限 = {};    // g列印參數3, 4: both empty, or both filled
    QString 名次 = {};          // g列印參數2
    QString 排序 = QStringLiteral("1");  // g單據號碼: "1" rate, "2" amount, "3" code
    QString 符號 = QStringLiteral("1");  // g主檔代號: "1" all, "2" < 0, "3" >= 0
    本人業務限制 本人;

    bool 有範圍() const { return !下限.isEmpty() || !上限.isEmpty(); }
    // The numeric rank count; 0 refuses the run ("名次不可為零!").
    int 名次數() const;
};

// A lone bound gets the other end: "-9999999999" below, "9999999999" above;
// an empty last date becomes "9999999".
毛利分析條件 建立毛利分析條件(毛利分析依 依, const 毛利分析輸入& 輸入);
// The report criteria; the order and the sign filter travel in the form
// hand-over values g單據號碼 and g主檔代號, the dialog's to set.
void 寫入毛利分析(const 毛利分析條件& c, 工作階段& s);
// Read back what a dialog handed over (the exports and the layouts), with
// the own-salesperson restriction of the session.
毛利分析條件 讀取毛利分析(毛利分析依 依, const 工作階段& s, const QString& 排序,
                          const QString& 符號);

// One row per customer (客戶代號, 客戶簡稱) or salesperson (業務員代號,
// 業務員名稱) with 總金額, 總成本, 毛利 and
// 毛利率; groups with every sum 0 left out, then the sign filter and the
// rate bounds (two typed negative bounds trade places unless only rates of
// 0 and above are asked for; a lone upper bound keeps every rate at or below
// it, whatever its sign); in the chosen order.
彙總陳述 毛利分析陳述(const 毛利分析條件& c);
