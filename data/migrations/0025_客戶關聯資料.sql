-- Tables of other subsystems that hold a customer's code, with the columns the
-- customer master reads and writes (a rename carries the code into them; a
-- delete consults or clears them), and the saved queries its history and
-- display read. Their owners extend them with further columns.

-- Receipts from customers. The cheque amount is a number; 已兌現 is "N",
-- empty or null while the cheque is not cashed.
CREATE TABLE 收款銷帳資料 (
    銷帳單號 TEXT NOT NULL PRIMARY KEY,
    客戶代號 TEXT,
    日期 TEXT,
    支票金額 REAL,
    已兌現 TEXT
);
CREATE INDEX 收款銷帳資料_客戶代號 ON 收款銷帳資料 (客戶代號);

-- Issued uniform invoices.
CREATE TABLE 發票列印作業 (
    發票號碼 TEXT NOT NULL PRIMARY KEY,
    客戶代號 TEXT
);

-- A customer's invoice notes by billing month.
CREATE TABLE 客戶發票明細 (
    客戶代號 TEXT NOT NULL,
    請款年月 TEXT NOT NULL,
    PRIMARY KEY (客戶代號, 請款年月)
);

-- The customer invoice register.
CREATE TABLE 客戶發票登錄 (
    發票號碼 TEXT NOT NULL PRIMARY KEY,
    客戶代號 TEXT,
    客戶簡稱 TEXT
);

-- Lines of the cheque collection slips.
CREATE TABLE 票據代收明細 (
    代收單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    客戶代號 TEXT,
    客戶簡稱 TEXT,
    PRIMARY KEY (代收單號, 序)
);

-- Lines of the received-cheque cashing slips.
CREATE TABLE 應收票據兌現明細 (
    兌現單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    客戶代號 TEXT,
    客戶簡稱 TEXT,
    PRIMARY KEY (兌現單號, 序)
);

-- One row per sales slip line with its slip.
CREATE VIEW 銷貨明細表 AS
SELECT s.客戶代號 AS 客戶代號, s.銷貨單號 AS 銷貨單號, s.異動日期 AS 異動日期,
       d.序 AS 序, d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱, d.數量 AS 數量,
       d.應收數量 AS 應收數量, d.單位 AS 單位, d.單價 AS 單價, d.小計 AS 小計,
       d.應收小計 AS 應收小計
FROM 銷貨資料 s
JOIN 銷貨明細 d ON d.銷貨單號 = s.銷貨單號;

-- One row per quotation line with its quotation.
CREATE VIEW 報價明細表 AS
SELECT h.客戶代號 AS 客戶代號, h.報價單號 AS 報價單號, h.報價日期 AS 報價日期,
       d.序 AS 序, d.代號 AS 代號, d.內容 AS 內容, d.數量 AS 數量, d.單位 AS 單位,
       d.單價 AS 單價, d.金額 AS 金額
FROM 報價作業 h
JOIN 報價明細 d ON d.報價單號 = h.報價單號;
