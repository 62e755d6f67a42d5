-- The indexes and row views that keep the report statements on a firm's
-- history to the rows a run asks for.

-- One customer's billing months: the statement of one customer, its
-- earlier open amounts and the ageing's groups of one month and customer.
CREATE INDEX IF NOT EXISTS 銷貨資料_客戶請款年月 ON 銷貨資料 (客戶代號, 請款年月);

-- The slips that may still be open: every slip whose open amount
-- round(val(應收總計) - val(已收金額), 4) is not 0 has two different texts
-- (equal texts read as equal amounts), so the index holds them all and, as
-- nearly every older slip is settled, few others. A statement reaches it
-- with the term 應收總計 IS NOT 已收金額 and then tests the amount itself.
-- No function in the condition: a file without the program's functions
-- still takes its writes.
CREATE INDEX IF NOT EXISTS 銷貨資料_未收 ON 銷貨資料 (請款年月, 客戶代號)
    WHERE 應收總計 IS NOT 已收金額;

-- The receivables ageing's rows before they are summed: one per sales
-- slip, with its customer's salesperson. 收款明細表 sums them per customer
-- and billing month; the ageing statement sums only the groups it lists.
-- The salesperson's name and code and the customer's columns are the
-- customer's, so grouping by them splits no customer's month.
DROP VIEW IF EXISTS 收款明細表;
DROP VIEW IF EXISTS 收款明細列;
CREATE VIEW 收款明細列 AS
SELECT s.請款年月 AS 請款年月,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.電話1 AS 電話1,
       val(s.應收合計) AS 合計,
       val(s.應收稅額) AS 稅額,
       u.應收金額 AS 應收金額,
       u.已收金額 AS 已收金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 收款銷帳明細 w
        WHERE trim(w.銷貨單號) = s.銷貨單號) AS 折讓金額,
       u.未收金額 AS 未收金額,
       coalesce(b.業務員名稱, c.業務員名稱) AS 業務員名稱,
       c.業務員代號 AS 業務員代號,
       s.應收總計 AS 應收總計文字,
       s.已收金額 AS 已收金額文字
FROM 銷貨資料 s
JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號
LEFT JOIN 業務資料 b ON b.業務員代號 = c.業務員代號;

-- One row per customer and billing month, with the customer's salesperson.
-- The ageing layouts read 請款年月 at index 0, 客戶代號 at 1, 業務員代號 at 11.
CREATE VIEW 收款明細表 AS
SELECT 請款年月, 客戶代號, 客戶簡稱, 電話1,
       round(sum(合計), 4) AS 合計,
       round(sum(稅額), 4) AS 稅額,
       round(sum(應收金額), 4) AS 應收金額,
       round(sum(已收金額), 4) AS 已收金額,
       round(sum(折讓金額), 4) AS 折讓金額,
       round(sum(未收金額), 4) AS 未收金額,
       業務員名稱, 業務員代號
FROM 收款明細列
GROUP BY 請款年月, 客戶代號, 客戶簡稱, 電話1, 業務員代號, 業務員名稱;

-- A purchase slip's month: the vendor payable statement of a month range.
CREATE INDEX IF NOT EXISTS 進貨資料_請款年月 ON 進貨資料 (請款年月);

-- The payables ageing's rows before they are summed, one per received
-- purchase slip, and 付款明細表 summing them as before: the ageing sums
-- only the months it lists. A payable's month is its slip's month once
-- received; a slip not received is in none of them.
DROP VIEW IF EXISTS 付款明細表;
DROP VIEW IF EXISTS 付款明細列;
CREATE VIEW 付款明細列 AS
SELECT u.付款年月 AS 付款年月,
       p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱,
       v.電話1 AS 電話1,
       u.應付金額 AS 應付金額,
       u.已付金額 AS 已付金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 付款銷帳明細 w
        WHERE trim(w.進貨單號) = p.進貨單號) AS 折讓金額,
       u.未付金額 AS 未付金額,
       p.進貨單號 AS 進貨單號
FROM 進貨資料 p
JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號
WHERE coalesce(u.付款年月, '') <> '';

-- One row per vendor and payment month. 付款年月 at index 0, 廠商代號 at 1.
CREATE VIEW 付款明細表 AS
SELECT 付款年月, 廠商代號, 廠商簡稱, 電話1,
       round(sum(應付金額), 4) AS 應付金額,
       round(sum(已付金額), 4) AS 已付金額,
       round(sum(折讓金額), 4) AS 折讓金額,
       round(sum(未付金額), 4) AS 未付金額
FROM 付款明細列
GROUP BY 付款年月, 廠商代號, 廠商簡稱, 電話1;

-- The product rankings' lines with their slip's number last, so that a
-- period's lines can be chosen as its slips' lines.
DROP VIEW IF EXISTS 銷貨排行明細;
CREATE VIEW 銷貨排行明細 AS
SELECT h.異動日期 AS 異動日期,
       h.單別 AS 單別,
       h.客戶代號 AS 客戶代號,
       h.業務員代號 AS 業務員代號,
       coalesce(h.備註, '') AS 備註,
       d.產品代號 AS 產品代號,
       d.產品名稱 AS 產品名稱,
       val(d.應收數量) AS 應收數量,
       val(d.應收小計) AS 應收小計,
       d.銷貨單號 AS 銷貨單號
FROM 銷貨明細 d
JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號;
