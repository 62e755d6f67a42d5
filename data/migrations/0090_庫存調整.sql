-- Stock adjustment slips: the stock-out and stock-in headers (the line tables
-- 出庫明細 and 入庫明細 already hold every column the slips need), the lists'
-- saved queries, the stock movement query and the purchase-sales analysis
-- work table. Quantities are numbers kept as text and read through val().

-- One row per slip (出庫作業 may stand already: the sales slips' migration
-- makes it for their linked slips). The origin (銷貨單號 / 進貨單號) is the
-- sales or purchase slip that made this one; null for a slip entered on its
-- own form.
CREATE TABLE IF NOT EXISTS 出庫作業 (
    單號 VARCHAR(9) NOT NULL PRIMARY KEY,
    日期 VARCHAR(7),
    備註 VARCHAR(40),
    銷貨單號 VARCHAR(9)
);

CREATE TABLE 入庫作業 (
    單號 VARCHAR(9) NOT NULL PRIMARY KEY,
    日期 VARCHAR(7),
    備註 VARCHAR(40),
    進貨單號 VARCHAR(9)
);

CREATE INDEX IF NOT EXISTS 出庫作業_銷貨單號 ON 出庫作業 (銷貨單號);
CREATE INDEX 入庫作業_進貨單號 ON 入庫作業 (進貨單號);
CREATE INDEX 出庫明細_產品代號 ON 出庫明細 (產品代號);
CREATE INDEX 入庫明細_產品代號 ON 入庫明細 (產品代號);

-- The lines of the slips with their headers; 數量 as a number for the totals.
CREATE VIEW 產品出庫明細表 AS
SELECT h.單號 AS 單號, d.序 AS 序, h.日期 AS 日期, h.備註 AS 備註,
       d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱, val(d.數量) AS 數量,
       h.銷貨單號 AS 銷貨單號
FROM 出庫作業 h
JOIN 出庫明細 d ON d.單號 = h.單號;

CREATE VIEW 產品入庫明細表 AS
SELECT h.單號 AS 單號, d.序 AS 序, h.日期 AS 日期, h.備註 AS 備註,
       d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱, val(d.數量) AS 數量,
       h.進貨單號 AS 進貨單號
FROM 入庫作業 h
JOIN 入庫明細 d ON d.單號 = h.單號;

-- Every slip line that moved the stock of a product in 產品資料, its
-- quantity signed by its effect on 庫存數量: a sale takes away and a return
-- brings back (the line's receivable quantity negated); a sales line whose
-- stock was taken from its bill of materials (BOM扣庫存 "2") moves each
-- component by its usage times the line's quantity and not the product
-- itself; a purchase adds once its goods were received (帳款確認 not blank);
-- stock-in lines add, stock-out lines take away, linked slips included.
-- The sum of a product's rows dated before a day is its stock at the start
-- of that day.
CREATE VIEW 產品異動表 AS
SELECT p.產品代號 AS 產品代號, p.產品名稱 AS 產品名稱, p.庫存數量 AS 庫存數量,
       m.日期 AS 日期, m.單別 AS 單別, m.單號 AS 單號, m.數量 AS 數量
FROM (
    SELECT trim(d.產品代號) AS 產品代號, s.異動日期 AS 日期, trim(s.單別) AS 單別,
           s.銷貨單號 AS 單號, -val(d.應收數量) AS 數量
    FROM 銷貨明細 d
    JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
    WHERE trim(coalesce(d.BOM扣庫存, '')) <> '2'
    UNION ALL
    SELECT trim(b.子產品代號), s.異動日期, trim(s.單別), s.銷貨單號,
           -val(d.應收數量) * coalesce(b.使用量, 0)
    FROM 銷貨明細 d
    JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
    JOIN 產品明細 b ON b.產品代號 = trim(d.產品代號)
    WHERE trim(coalesce(d.BOM扣庫存, '')) = '2'
    UNION ALL
    SELECT trim(d.產品代號), h.異動日期, '採購', h.進貨單號, val(d.數量)
    FROM 進貨明細 d
    JOIN 進貨資料 h ON h.進貨單號 = d.進貨單號
    WHERE trim(coalesce(h.帳款確認, '')) <> ''
    UNION ALL
    SELECT trim(d.產品代號), h.日期, '入庫', h.單號, val(d.數量)
    FROM 入庫明細 d
    JOIN 入庫作業 h ON h.單號 = d.單號
    UNION ALL
    SELECT trim(d.產品代號), h.日期, '出庫', h.單號, -val(d.數量)
    FROM 出庫明細 d
    JOIN 出庫作業 h ON h.單號 = d.單號
) m
JOIN 產品資料 p ON p.產品代號 = m.產品代號;

-- The purchase-sales analysis of one product, kept per session: every
-- session (the computer and the account) fills, reads and clears only the
-- rows under its own key 工作階段. Every column but the key is text.
CREATE TABLE 產品進銷分析_暫存 (
    單別 VARCHAR(10),
    日期 VARCHAR(7),
    單號 VARCHAR(20),
    代號 VARCHAR(20),
    客戶廠商 VARCHAR(255),
    進貨數量 VARCHAR(20),
    銷貨數量 VARCHAR(20),
    單位 VARCHAR(20),
    單價 VARCHAR(20),
    金額 VARCHAR(20),
    工作階段 VARCHAR(255) NOT NULL
);
CREATE INDEX 產品進銷分析_暫存_工作階段 ON 產品進銷分析_暫存 (工作階段);
