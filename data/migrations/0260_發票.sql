-- Uniform invoices: the header's remaining columns, the invoice lines, the
-- number ranges of each two-month period, the print settings, the print and
-- usage work tables (rows of one session each), the print query and the
-- indexes of the numbering, the newest-invoice order and the customer look-up.

ALTER TABLE 發票列印作業 ADD COLUMN 建檔日期 VARCHAR(10);
ALTER TABLE 發票列印作業 ADD COLUMN 建檔時間 VARCHAR(5);
ALTER TABLE 發票列印作業 ADD COLUMN 發票月份 VARCHAR(7);
ALTER TABLE 發票列印作業 ADD COLUMN 統一編號 VARCHAR(15);
ALTER TABLE 發票列印作業 ADD COLUMN 課稅別 VARCHAR(10);
ALTER TABLE 發票列印作業 ADD COLUMN 內稅 VARCHAR(1);
ALTER TABLE 發票列印作業 ADD COLUMN 合計 REAL;
ALTER TABLE 發票列印作業 ADD COLUMN 稅額 REAL;
ALTER TABLE 發票列印作業 ADD COLUMN 總計 REAL;
ALTER TABLE 發票列印作業 ADD COLUMN 備註1 VARCHAR(50);
ALTER TABLE 發票列印作業 ADD COLUMN 備註2 VARCHAR(50);
ALTER TABLE 發票列印作業 ADD COLUMN 備註3 VARCHAR(50);
ALTER TABLE 發票列印作業 ADD COLUMN 請款年月 VARCHAR(5);
ALTER TABLE 發票列印作業 ADD COLUMN 篩選銷貨單號 VARCHAR(9);
ALTER TABLE 發票列印作業 ADD COLUMN 列印 VARCHAR(1);

CREATE TABLE 發票明細 (
    品名代號 VARCHAR(20),
    發票品名 VARCHAR(50),
    數量 REAL,
    單價 REAL,
    金額 REAL,
    序 INTEGER NOT NULL,
    發票號碼 VARCHAR(10) NOT NULL,
    PRIMARY KEY (發票號碼, 序)
);

CREATE TABLE 發票月份資料 (
    發票月份 VARCHAR(7) NOT NULL,
    發票號碼 VARCHAR(10) NOT NULL,
    PRIMARY KEY (發票月份, 發票號碼)
);

-- One row at most: the top and left print margins in twips and the layout
-- family ("1" or "2").
CREATE TABLE 發票設定 (
    上邊界 VARCHAR(8),
    左邊界 VARCHAR(8),
    作業系統 VARCHAR(1)
);

CREATE TABLE 發票明細報表 (
    工作階段 VARCHAR(255) NOT NULL,
    發票號碼 VARCHAR(10) NOT NULL,
    序 INTEGER NOT NULL,
    品名代號 TEXT,
    發票品名 TEXT,
    數量 TEXT,
    單價 TEXT,
    金額 TEXT,
    PRIMARY KEY (工作階段, 發票號碼, 序)
);

CREATE TABLE 發票列印作業報表 (
    工作階段 VARCHAR(255) NOT NULL,
    列序 INTEGER NOT NULL,
    發票號碼 VARCHAR(11),
    建檔日期 VARCHAR(10),
    建檔時間 VARCHAR(5),
    發票月份 VARCHAR(7),
    客戶代號 TEXT,
    作廢 VARCHAR(1),
    課稅別 VARCHAR(10),
    合計 REAL,
    稅額 REAL,
    總計 REAL,
    PRIMARY KEY (工作階段, 列序)
);

CREATE TABLE 發票明細表 (
    工作階段 VARCHAR(255) NOT NULL PRIMARY KEY,
    年 VARCHAR(3),
    月份 VARCHAR(5)
);

CREATE VIEW 發票列印作業查詢 AS
SELECT t.發票號碼 AS 發票號碼,
       h.建檔日期 AS 建檔日期,
       h.建檔時間 AS 建檔時間,
       h.客戶代號 AS 客戶代號,
       c.客戶全銜 AS 客戶全銜,
       h.統一編號 AS 統一編號,
       h.課稅別 AS 課稅別,
       t.發票品名 AS 發票品名,
       t.數量 AS 數量,
       t.單價 AS 單價,
       t.金額 AS 金額,
       h.備註1 AS 備註1,
       h.備註2 AS 備註2,
       h.備註3 AS 備註3,
       h.合計 AS 合計,
       h.稅額 AS 稅額,
       h.總計 AS 總計,
       t.序 AS 序,
       t.工作階段 AS 工作階段
FROM 發票明細報表 t
JOIN 發票列印作業 h ON h.發票號碼 = t.發票號碼
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號;

CREATE INDEX 發票列印作業_月份號碼 ON 發票列印作業 (發票月份, 發票號碼);
CREATE INDEX 發票列印作業_建檔順序 ON 發票列印作業 (建檔日期, 建檔時間, 發票月份, 發票號碼);
CREATE INDEX 發票列印作業_客戶代號 ON 發票列印作業 (客戶代號);
