-- The monthly billing and payment totals' rows before they are summed: one
-- per slip with its customer's (vendor's) columns. A grouped view sums
-- every month before a statement's months can choose any, so the totals'
-- statement sums only the rows of the months it lists; 每月請款 and
-- 每月付款 sum them as before for the statements that still read them.
-- The customer's (vendor's) columns are the party's, so grouping by them
-- splits no party's month.
DROP VIEW IF EXISTS 每月請款;
DROP VIEW IF EXISTS 每月請款列;
CREATE VIEW 每月請款列 AS
SELECT s.請款年月 AS 請款年月,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.電話1 AS 電話1,
       c.聯絡人 AS 聯絡人,
       val(s.應收合計) AS 合計,
       val(s.應收稅額) AS 稅額,
       c.稅率別 AS 稅率別
FROM 銷貨資料 s
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號;

-- One row per customer and billing month; 稅率別 is the customer's. Invoice
-- issuing takes it too.
CREATE VIEW 每月請款 AS
SELECT 請款年月, 客戶代號, 客戶簡稱, 電話1, 聯絡人,
       round(sum(合計), 4) AS 合計,
       round(sum(稅額), 4) AS 稅額,
       round(sum(合計) + sum(稅額), 4) AS 總計,
       稅率別
FROM 每月請款列
GROUP BY 請款年月, 客戶代號, 客戶簡稱, 電話1, 聯絡人, 稅率別;

-- A payable's month is its slip's month once received; a slip not received
-- is in none. The statement finds a month's slips by their own month
-- (進貨資料_請款年月) through 進貨單號.
DROP VIEW IF EXISTS 每月付款;
DROP VIEW IF EXISTS 每月付款列;
CREATE VIEW 每月付款列 AS
SELECT u.付款年月 AS 請款年月,
       p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱,
       v.電話1 AS 電話1,
       v.聯絡人 AS 聯絡人,
       val(p.合計) AS 合計,
       val(p.稅額) AS 稅額,
       p.進貨單號 AS 進貨單號
FROM 進貨資料 p
JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號
WHERE coalesce(u.付款年月, '') <> '';

-- One row per vendor and payment month (the column keeps the name 請款年月).
CREATE VIEW 每月付款 AS
SELECT 請款年月, 廠商代號, 廠商簡稱, 電話1, 聯絡人,
       round(sum(合計), 4) AS 合計,
       round(sum(稅額), 4) AS 稅額,
       round(sum(合計) + sum(稅額), 4) AS 總計
FROM 每月付款列
GROUP BY 請款年月, 廠商代號, 廠商簡稱, 電話1, 聯絡人;
