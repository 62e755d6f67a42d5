-- The product ranking over every date and product reads the lines in
-- product order (銷貨明細_產品名稱單號金額) and, for each line, its slip's
-- date, kind, customer, salesperson and remark: two million look-ups of a
-- slip by its number. This index holds just those columns beside the
-- number, so a look-up reads one narrow index instead of the slips' key
-- and then the slip's row. As the lines' ranking indexes (0700) it holds
-- every slip but serves only a statement with the term 銷貨單號 = 銷貨單號,
-- here the view below, so every other statement on the slips keeps the
-- plan it had.
CREATE INDEX IF NOT EXISTS 銷貨資料_單號屬性
    ON 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註) WHERE 銷貨單號 = 銷貨單號;

-- 銷貨排行明細 with each line's slip found through 銷貨資料_單號屬性 (the
-- planner, without being told, takes the slips' key, which is unique). Only
-- that ranking reads it: a run bounded by a period or a customer must
-- reach the slips through their own indexes, so it reads 銷貨排行明細.
-- The view needs the index: a rebuild of the slips must make it again.
DROP VIEW IF EXISTS 銷貨全期排行明細;
CREATE VIEW 銷貨全期排行明細 AS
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
JOIN 銷貨資料 h INDEXED BY 銷貨資料_單號屬性 ON h.銷貨單號 = d.銷貨單號
WHERE h.銷貨單號 = h.銷貨單號;
