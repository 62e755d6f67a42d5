#pragma once
// A product's bill of materials (產品明細) and its assembly: the lines with
// their components' stock and cost, the look-up of a component by exact code
// or name, the save (lines without a component skipped, the product as its
// own component refused, 序 1..n and the BOM flag in one transaction), the
// line cost usage × cost price, the quantity the components allow and the
// assembly itself with its log (產品組合明細). No widgets.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace 產品明細 {

struct 明細列 {
    QString 子產品代號;
    QString 子產品名稱;
    QString 使用量;
    QString 備註;
    QString 庫存數量 = {};  // of the component; empty when it is not stored
    QString 成本價格 = {};
};

// The product's lines in 序 order, each with its component's stock and cost.
QVector<明細列> 讀取(const QString& 連線字串, const QString& 代號);

// The product whose code or name equals the text exactly (deactivated ones
// too): code, name, suggested price, stock, cost, trimmed.
std::optional<QStringList> 查詢產品(const QString& 連線字串, const QString& 文字);

// The first line (0-based) naming the product itself as its component, -1
// when none.
int 自身列(const QString& 代號, const QVector<明細列>& 列);
// Rewrites the lines (those without a component skipped, 使用量 as val) and
// the product's BOM flag in one transaction; returns the flag ("Y" or "N").
// A line naming the product itself is refused (std::invalid_argument) and
// nothing is written.
QString 儲存(const QString& 連線字串, const QString& 代號, const QVector<明細列>& 列);

// A line's cost: usage × cost price, rounded to a whole number (halves away
// from zero); and the sum over the lines.
double 行成本(const 明細列& 列);
double 單位成本(const QVector<明細列>& 列);

// The units the components on hand allow: over the components in stock (a
// component on several lines counts their usages together; lines of no
// usage or of a component not stored are left out) the smallest
// floor(stock ÷ usage); 99999999 when there is none.
qint64 可組成數量(const QString& 連線字串, const QString& 代號);

struct 組合記錄 {
    QString 人員;
    QString 時間;
    QString 數量;
};
// The assembly log, newest first.
QVector<組合記錄> 讀取組合記錄(const QString& 連線字串, const QString& 代號);
// Assembles N units in one transaction: the product's stock + N, each line's
// component − usage × N (rounded to 2 decimals, written as plain number
// text), a log row (序 = count + 1). N must be above 0. The possible quantity
// is counted again inside the transaction (another workstation may have used
// components since it was shown) and returned; when it is below N nothing is
// written.
qint64 組成(const QString& 連線字串, const QString& 代號, double 數量, const QString& 人員,
            const QString& 時間);

}  // namespace 產品明細
