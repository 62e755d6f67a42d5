-- Quotations: header and lines. The line columns stand in the order of the
-- quotation form's detail grid, which loads them by position.
CREATE TABLE 報價作業 (
    報價單號 VARCHAR(9) NOT NULL PRIMARY KEY,
    報價日期 VARCHAR(7),
    成交 VARCHAR(1),
    銷貨單號 VARCHAR(9),
    進貨單號 VARCHAR(9),
    客戶代號 VARCHAR(10),
    聯絡電話 VARCHAR(19),
    傳真電話 VARCHAR(19),
    行動電話 VARCHAR(19),
    聯絡人 VARCHAR(20),
    印件名稱 VARCHAR(50),
    成品規格 VARCHAR(20),
    數量 TEXT,
    成交單價 TEXT,
    成交總價 TEXT,
    稅率別 VARCHAR(4),
    成本 TEXT,
    合計 TEXT,
    稅額 TEXT,
    總計 TEXT,
    備註 TEXT,
    業務員代號 VARCHAR(10),
    業務員名稱 VARCHAR(50)
);
CREATE INDEX 報價作業_客戶代號 ON 報價作業 (客戶代號);

CREATE TABLE 報價明細 (
    序 NUMERIC NOT NULL,
    代號 TEXT,
    內容 TEXT,
    規格 TEXT,
    數量 TEXT,
    單位 TEXT,
    單價 TEXT,
    金額 TEXT,
    成本價格 NUMERIC,
    成本 NUMERIC,
    備註 TEXT,
    報價單號 VARCHAR(9) NOT NULL,
    PRIMARY KEY (報價單號, 序)
);

CREATE INDEX 銷貨資料_客戶代號 ON 銷貨資料 (客戶代號);

-- The payable month of a purchase slip: empty until its goods are received.
ALTER TABLE 進貨資料 ADD COLUMN 請款年月 TEXT;

-- The history work table: one row per product of one history fill. Every
-- session keeps its own rows under its key 工作階段 (the computer and the
-- account), so that two workstations filling at once neither see nor clear
-- each other's lines.
CREATE TABLE 歷史資料_暫存 (
    單號 VARCHAR(20),
    異動日期 VARCHAR(7),
    產品代號 VARCHAR(20),
    產品名稱 VARCHAR(255),
    數量 VARCHAR(20),
    單位 VARCHAR(20),
    單價 VARCHAR(20),
    小計 VARCHAR(20),
    成本價格 VARCHAR(20),
    工作階段 VARCHAR(255) NOT NULL
);
CREATE INDEX 歷史資料_暫存_工作階段 ON 歷史資料_暫存 (工作階段);

-- Sales lines with their slips, product codes trimmed; lines without a product
-- code are left out. 成本價格 is the product's present cost.
CREATE VIEW 歷史資料查詢_B AS
SELECT s.客戶代號 AS 客戶代號,
       trim(d.產品代號) AS 產品代號,
       s.銷貨單號 AS 銷貨單號,
       s.異動日期 AS 異動日期,
       d.產品名稱 AS 產品名稱,
       d.數量 AS 數量,
       d.單位 AS 單位,
       d.單價 AS 單價,
       d.小計 AS 小計,
       p.成本價格 AS 成本價格,
       d.序 AS 序
FROM 銷貨資料 s
JOIN 銷貨明細 d ON d.銷貨單號 = s.銷貨單號
LEFT JOIN 產品資料 p ON p.產品代號 = trim(d.產品代號)
WHERE trim(coalesce(d.產品代號, '')) <> '';

-- Each product sold to a customer once, over the very lines of 歷史資料查詢_B,
-- so that every product listed has a dated line there. 產品名稱 is the
-- product master's name, or the name on its latest-sorting line when the
-- product is no longer in the master.
CREATE VIEW 歷史資料查詢_A AS
SELECT b.客戶代號 AS 客戶代號,
       b.產品代號 AS 產品代號,
       coalesce(max(p.產品名稱), max(b.產品名稱)) AS 產品名稱
FROM 歷史資料查詢_B b
LEFT JOIN 產品資料 p ON p.產品代號 = b.產品代號
GROUP BY b.客戶代號, b.產品代號;

-- Quotation lines with their quotations, the same way.
CREATE VIEW 歷史資料查詢2 AS
SELECT h.客戶代號 AS 客戶代號,
       trim(d.代號) AS 代號,
       h.報價單號 AS 報價單號,
       h.報價日期 AS 報價日期,
       d.內容 AS 內容,
       d.數量 AS 數量,
       d.單位 AS 單位,
       d.單價 AS 單價,
       d.金額 AS 金額,
       p.成本價格 AS 成本價格,
       d.序 AS 序
FROM 報價作業 h
JOIN 報價明細 d ON d.報價單號 = h.報價單號
LEFT JOIN 產品資料 p ON p.產品代號 = trim(d.代號)
WHERE trim(coalesce(d.代號, '')) <> '';

CREATE VIEW 歷史資料查詢1 AS
SELECT q.客戶代號 AS 客戶代號,
       q.代號 AS 代號,
       coalesce(max(p.產品名稱), max(q.內容)) AS 內容
FROM 歷史資料查詢2 q
LEFT JOIN 產品資料 p ON p.產品代號 = q.代號
GROUP BY q.客戶代號, q.代號;

-- Every sales and return slip with its open amount (settled slips too: the
-- readers select 未收金額 <> 0 themselves). Amounts are numbers; the open
-- amount is rounded to four decimals so that a settled slip reads exactly 0.
CREATE VIEW 銷貨未銷明細 AS
SELECT 客戶代號 AS 客戶代號,
       請款年月 AS 請款年月,
       銷貨單號 AS 銷貨單號,
       val(應收總計) AS 應收金額,
       val(已收金額) AS 已收金額,
       round(val(應收總計) - val(已收金額), 4) AS 未收金額,
       發票號碼 AS 發票號碼
FROM 銷貨資料;

-- Every purchase slip with its open amount: the slip's total is payable in
-- its payable month.
CREATE VIEW 進貨未付明細 AS
SELECT 廠商代號 AS 廠商代號,
       請款年月 AS 付款年月,
       進貨單號 AS 進貨單號,
       val(總計) AS 應付金額,
       val(已付金額) AS 已付金額,
       round(val(總計) - val(已付金額), 4) AS 未付金額
FROM 進貨資料;
