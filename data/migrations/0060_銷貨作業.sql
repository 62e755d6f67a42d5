-- Sales slips: the tables the sales save and delete relink or clear that
-- their own subsystems have not brought yet (created only when absent, with
-- the columns the sales slip uses), the invoice's link to its slip, and the
-- indexes of every look-up the save, delete, moves and numbering make.
-- 銷貨資料 and 銷貨明細 already stand with all their columns in order;
-- 客戶產品成本價 comes with the customer master.

-- Stock-issue slips; 銷貨單號 names the sales slip one was made for.
CREATE TABLE IF NOT EXISTS 出庫作業 (
    單號 VARCHAR(20) NOT NULL PRIMARY KEY,
    日期 VARCHAR(7),
    備註 TEXT,
    銷貨單號 VARCHAR(9)
);

-- Issued invoices: the slip an invoice was issued for and its voiding mark
-- ("N" = valid).
ALTER TABLE 發票列印作業 ADD COLUMN 銷貨單號 VARCHAR(9);
ALTER TABLE 發票列印作業 ADD COLUMN 作廢 VARCHAR(1);

-- Delivery-note print lines, per session.
CREATE TABLE IF NOT EXISTS 送貨明細暫存表 (
    銷貨單號 VARCHAR(9) NOT NULL,
    序 INTEGER NOT NULL,
    產品代號 VARCHAR(20),
    產品名稱 VARCHAR(255),
    數量 TEXT,
    單位 VARCHAR(20),
    單價 TEXT,
    小計 TEXT,
    備註 TEXT,
    工作階段 VARCHAR(255) NOT NULL
);

CREATE INDEX 銷貨資料_日期單號 ON 銷貨資料 (異動日期, 銷貨單號);
CREATE INDEX 銷貨資料_報價單號 ON 銷貨資料 (報價單號);
CREATE INDEX 銷貨明細_產品代號 ON 銷貨明細 (產品代號);
CREATE INDEX 收款銷帳明細_銷貨單號 ON 收款銷帳明細 (銷貨單號);
CREATE INDEX 報價作業_銷貨單號 ON 報價作業 (銷貨單號);
CREATE INDEX 發票列印作業_銷貨單號 ON 發票列印作業 (銷貨單號);
CREATE INDEX 出庫作業_銷貨單號 ON 出庫作業 (銷貨單號);
CREATE INDEX 送貨明細暫存表_銷貨單號 ON 送貨明細暫存表 (銷貨單號);
CREATE INDEX 轉帳傳票作業_單號 ON 轉帳傳票作業 (單號);
CREATE INDEX 客戶產品成本價_產品代號 ON 客戶產品成本價 (產品代號);
CREATE INDEX IF NOT EXISTS 銷貨查找_產品名稱 ON 產品資料 (產品名稱);
CREATE INDEX IF NOT EXISTS 銷貨查找_客戶簡稱 ON 客戶資料 (客戶簡稱);
