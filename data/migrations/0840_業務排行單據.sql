-- Table 2 of the salesperson rankings over many slips (per salesperson, and
-- by customer a salesperson at a time) sums every slip of the period before
-- its first row: through 請款明細1 each slip's row is read from the table
-- and its customer and salesperson joined, and the groups sorted with every
-- slip. This index holds, in salesperson and customer order, just the
-- columns those sums read (and the number, which the view's term reads),
-- so the slips are read from one narrow index in the order of the groups:
-- nothing is fetched from the table and nothing but the groups is sorted.
-- As the rankings' other narrow indexes (0700,
-- 0701) it holds every slip (銷貨單號 is NOT NULL) but serves only a
-- statement with the term 銷貨單號 = 銷貨單號, here the view below, so every
-- other statement on the slips keeps the plan it had.
CREATE INDEX IF NOT EXISTS 銷貨資料_業務員客戶金額
    ON 銷貨資料 (業務員代號, 客戶代號, 異動日期, 單別, 備註, 應收合計, 應收稅額, 應收總計, 成本, 銷貨單號)
    WHERE 銷貨單號 = 銷貨單號;

-- The slips as 請款明細1 sums them (合計, 稅額 and 總計 the slip's, 成本 signed
-- by the slip's kind, 利潤 = 合計 - 成本), without the customer's and the
-- salesperson's names, which a ranking looks up once per group, read through
-- 銷貨資料_業務員客戶金額. The view needs the index: a rebuild of the slips
-- must make it again.
DROP VIEW IF EXISTS 銷貨排行單據;
CREATE VIEW 銷貨排行單據 AS
SELECT h.業務員代號 AS 業務員代號,
       h.客戶代號 AS 客戶代號,
       h.異動日期 AS 異動日期,
       h.單別 AS 單別,
       coalesce(h.備註, '') AS 備註,
       val(h.應收合計) AS 合計,
       val(h.應收稅額) AS 稅額,
       val(h.應收總計) AS 總計,
       CASE WHEN h.單別 = '銷貨' THEN val(h.成本) ELSE -val(h.成本) END AS 成本,
       val(h.應收合計) - CASE WHEN h.單別 = '銷貨' THEN val(h.成本) ELSE -val(h.成本) END
           AS 利潤
FROM 銷貨資料 h INDEXED BY 銷貨資料_業務員客戶金額
WHERE h.銷貨單號 = h.銷貨單號;
