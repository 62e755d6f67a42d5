#pragma once
// A generated trading firm for the scale benchmarks, built through the
// program's own migrations and filled with set-based inserts. At size 1 it is
// a firm ten years old: 300,000 sales slips with about 2 million lines,
// 50,000 purchase slips, their receipts and payments (one write-off per
// partner and month, about 150,000 receipts with 270,000 lines), a transfer
// voucher for every slip and write-off, as the posting services write them
// (the voucher tables' triggers keep their monthly totals as the lines go
// in), a change-log row for every slip, 19,394 products and 2,000 customers.
// Every count is scaled by the size (with a small floor), so a size of 0.001
// gives a nearly empty file of the same shape.
//
// The shapes are those the forms store: every line carries its product's
// name; products, customers, vendors and salespeople have Traditional-Chinese
// names of their usual length (a product 4 to 16 characters, a customer's
// short name 6 to 13, its full name 7 to 13), each its own and unrelated to
// its neighbour's; every voucher posts on the accounts of the chart a new
// file starts with; stock is the opening (期初庫存) moved by the lines.
//
// Slips are spread over 120 months of ROC years 105 to 114, many on the same
// day (ties in date); customer C00001 is a busy one (every tenth slip) and
// product P00001 a popular one (the first line of every fifth slip). The
// write-off of a partner's month is dated in the next month; the newest two
// months are open, and every year keeps some slips open and some half paid
// (about 7% of them), and some settled less an allowance.
//
// Payroll: 30 employees (M001 ...) paid on the 5th of every one of the 120
// months, a pay slip each (3,600), with the attendance booked to those pay
// dates: two overtime records a month, a late arrival every third month and
// a day of personal leave every fifth.

#include <QString>

struct 十年資料規模 {
    int 產品 = 19394, 客戶 = 2000, 廠商 = 300, 銷貨單 = 300000, 進貨單 = 50000, 員工 = 30;
    // One sales slip in 10,000 keeps a received amount that its receipt
    // lines do not give, so the start-up corrections have work.
    bool 留錯已收 = true;
    static 十年資料規模 依比例(double 比例);
    // A product's stock before the first slip (its 庫存數量 is that plus what
    // the generated slips moved).
    double 期初庫存(const QString& 產品代號) const;
};

// Builds the file (which must not exist) under 密碼.
void 產生十年資料(const QString& 檔案, const QString& 密碼, const 十年資料規模& 規模);

// The size the environment asks for: TALLYFORGE_SCALE (a fraction of the
// ten-year firm; default 0.02, CI-sized).
double 環境比例();

// The pay date of a generated month (0 = 1050105 ... 119 = 1141205).
QString 十年發薪日(int 月);
