-- The product rankings' lines: one row per sales line whose slip exists,
-- with only what a ranking groups, filters and sums. Without the customer
-- and salesperson joins of 銷貨明細表 a year's lines are read in about
-- half the time; the rankings look the names up once per group.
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
       val(d.應收小計) AS 應收小計
FROM 銷貨明細 d
JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號;
