-- The open-item and ageing lists read these views. Amounts are numbers. Every
-- slip is listed, settled ones included: the readers pick the open ones. A
-- slip's receivable, received and open amounts come from 銷貨未銷明細 and a
-- purchase slip's payable, paid and open amounts and its payment month from
-- 進貨未付明細, so the lists always agree with the write-offs. Only received
-- purchase slips (a payment month) are payable. The allowance of a slip is the
-- sum of 折讓金額 of its write-off lines (found through the index on the lines'
-- trimmed slip number). Customers and vendors are left joined: a slip whose
-- party is gone still counts. Monthly sums are rounded to four decimals so that
-- a settled month reads exactly 0.

-- One row per sales slip. The layouts read 客戶代號 at index 3.
CREATE VIEW 未收款明細表 AS
SELECT s.銷貨單號 AS 銷貨單號,
       s.異動日期 AS 異動日期,
       s.請款年月 AS 請款年月,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.客戶全銜 AS 客戶全銜,
       u.應收金額 AS 應收金額,
       u.已收金額 AS 已收金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 收款銷帳明細 w
        WHERE trim(w.銷貨單號) = s.銷貨單號) AS 折讓
FROM 銷貨資料 s
JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號;

-- One row per received purchase slip; 請款年月 holds its payment month. The
-- layouts read 廠商代號 at index 3.
CREATE VIEW 未付款明細表 AS
SELECT p.進貨單號 AS 進貨單號,
       p.異動日期 AS 異動日期,
       u.付款年月 AS 請款年月,
       p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱,
       v.廠商全銜 AS 廠商全銜,
       u.應付金額 AS 應付金額,
       u.已付金額 AS 已付金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 付款銷帳明細 w
        WHERE trim(w.進貨單號) = p.進貨單號) AS 折讓
FROM 進貨資料 p
JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號
WHERE coalesce(u.付款年月, '') <> '';

-- One row per sales slip line with its slip's amounts. 客戶代號 at index 3.
CREATE VIEW 未收款明細表_印明細 AS
SELECT s.銷貨單號 AS 銷貨單號,
       d.序 AS 序,
       s.異動日期 AS 異動日期,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       s.請款年月 AS 請款年月,
       s.單別 AS 單別,
       d.產品代號 AS 產品代號,
       d.產品名稱 AS 產品名稱,
       val(d.應收數量) AS 應收數量,
       val(d.單價) AS 單價,
       val(d.應收小計) AS 應收小計,
       s.下單號碼 AS 下單號碼,
       s.發票號碼 AS 發票號碼,
       val(s.應收稅額) AS 應收稅額,
       u.應收金額 AS 應收總計,
       u.已收金額 AS 已收金額,
       u.未收金額 AS 未收金額
FROM 銷貨資料 s
JOIN 銷貨明細 d ON d.銷貨單號 = s.銷貨單號
JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號;

-- One row per customer and billing month; 稅率別 is the customer's. Invoice
-- issuing takes it too.
CREATE VIEW 每月請款 AS
SELECT s.請款年月 AS 請款年月,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.電話1 AS 電話1,
       c.聯絡人 AS 聯絡人,
       round(sum(val(s.應收合計)), 4) AS 合計,
       round(sum(val(s.應收稅額)), 4) AS 稅額,
       round(sum(val(s.應收合計)) + sum(val(s.應收稅額)), 4) AS 總計,
       c.稅率別 AS 稅率別
FROM 銷貨資料 s
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號
GROUP BY s.請款年月, s.客戶代號, c.客戶簡稱, c.電話1, c.聯絡人, c.稅率別;

-- One row per vendor and payment month (the column keeps the name 請款年月).
CREATE VIEW 每月付款 AS
SELECT u.付款年月 AS 請款年月,
       p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱,
       v.電話1 AS 電話1,
       v.聯絡人 AS 聯絡人,
       round(sum(val(p.合計)), 4) AS 合計,
       round(sum(val(p.稅額)), 4) AS 稅額,
       round(sum(val(p.合計)) + sum(val(p.稅額)), 4) AS 總計
FROM 進貨資料 p
JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號
WHERE coalesce(u.付款年月, '') <> ''
GROUP BY u.付款年月, p.廠商代號, v.廠商簡稱, v.電話1, v.聯絡人;

-- One row per customer and billing month, with the customer's salesperson.
-- The ageing layouts read 請款年月 at index 0, 客戶代號 at 1, 業務員代號 at 11.
CREATE VIEW 收款明細表 AS
SELECT s.請款年月 AS 請款年月,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.電話1 AS 電話1,
       round(sum(val(s.應收合計)), 4) AS 合計,
       round(sum(val(s.應收稅額)), 4) AS 稅額,
       round(sum(u.應收金額), 4) AS 應收金額,
       round(sum(u.已收金額), 4) AS 已收金額,
       round(sum((SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 收款銷帳明細 w
                  WHERE trim(w.銷貨單號) = s.銷貨單號)), 4) AS 折讓金額,
       round(sum(u.未收金額), 4) AS 未收金額,
       coalesce(b.業務員名稱, c.業務員名稱) AS 業務員名稱,
       c.業務員代號 AS 業務員代號
FROM 銷貨資料 s
JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號
LEFT JOIN 業務資料 b ON b.業務員代號 = c.業務員代號
GROUP BY s.請款年月, s.客戶代號, c.客戶簡稱, c.電話1, c.業務員代號, b.業務員名稱, c.業務員名稱;

-- One row per vendor and payment month. 付款年月 at index 0, 廠商代號 at 1.
CREATE VIEW 付款明細表 AS
SELECT u.付款年月 AS 付款年月,
       p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱,
       v.電話1 AS 電話1,
       round(sum(u.應付金額), 4) AS 應付金額,
       round(sum(u.已付金額), 4) AS 已付金額,
       round(sum((SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 付款銷帳明細 w
                  WHERE trim(w.進貨單號) = p.進貨單號)), 4) AS 折讓金額,
       round(sum(u.未付金額), 4) AS 未付金額
FROM 進貨資料 p
JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號
WHERE coalesce(u.付款年月, '') <> ''
GROUP BY u.付款年月, p.廠商代號, v.廠商簡稱, v.電話1;
