-- Table 2 of the salesperson rankings by product sums, a salesperson at a
-- time, each line's cost, its amount without tax and their difference as
-- 銷貨明細表 works them out. Through that view each line was read from the
-- lines' table (its whole row) with its customer and salesperson joined
-- and every figure of the view in reach: on a ten-year firm the first
-- salesperson's 125,000 lines took a second before the first page. The
-- index below holds, in the order of the lines' key, just the columns
-- those sums read, so a slip's lines are read from one narrow index in the
-- order the key gave them; the view reads the salesperson's slips first
-- (through the slips' salesperson index, as the wide view did) and looks
-- up a customer's invoice rate only for a tax-inclusive slip without a
-- total, the one case its figure needs it. The lines come in the same
-- order as through the wide view, so every sum is the same to the last
-- bit.
--
-- As the rankings' other narrow indexes (0700, 0701, 0840) it holds every
-- line but serves only a statement that states its term, here 序 = 序 (序
-- is NOT NULL), which only the view below states: the statements with the
-- term of the lines' other ranking indexes (銷貨單號 = 銷貨單號), and every
-- other statement on the lines, keep the plans they had. The view needs the
-- index: a rebuild of the lines must make it again.
CREATE INDEX IF NOT EXISTS 銷貨明細_單號序成本
    ON 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收小計, 成本) WHERE 序 = 序;

-- A line's 應收成本, 應收未稅 and 利潤 as 銷貨明細表 has them (a return's cost
-- negative by the trimmed kind; a tax-inclusive slip's line its share of
-- the slip's amount before tax, rounded to four decimals, or without a
-- slip total its amount less the customer's rate), beside the slip's date,
-- kind, customer, salesperson and remark, without the names, which the
-- ranking looks up once per group. The slips drive: the lines of each are
-- read through 銷貨明細_單號序成本.
DROP VIEW IF EXISTS 銷貨排行成本明細;
CREATE VIEW 銷貨排行成本明細 AS
SELECT 異動日期, 單別, 客戶代號, 業務員代號, 備註, 產品代號, 產品名稱, 應收成本, 應收未稅,
       應收未稅 - 應收成本 AS 利潤, 銷貨單號
FROM (SELECT h.異動日期 AS 異動日期,
             h.單別 AS 單別,
             h.客戶代號 AS 客戶代號,
             h.業務員代號 AS 業務員代號,
             coalesce(h.備註, '') AS 備註,
             d.產品代號 AS 產品代號,
             d.產品名稱 AS 產品名稱,
             CASE WHEN trim(coalesce(h.單別, '')) = '退貨' THEN -val(d.成本) ELSE val(d.成本) END
                 AS 應收成本,
             CASE WHEN trim(coalesce(h.稅率別, '')) <> '內稅' THEN val(d.應收小計)
                  WHEN val(h.應收總計) <> 0
                      THEN round(CAST(val(d.應收小計) AS REAL) * val(h.應收合計) / val(h.應收總計), 4)
                  ELSE round(CAST(val(d.應收小計) AS REAL) * 100 /
                             (100 + val((SELECT c.發票稅率 FROM 客戶資料 c
                                          WHERE c.客戶代號 = h.客戶代號))), 4) END
                 AS 應收未稅,
             d.銷貨單號 AS 銷貨單號
      FROM 銷貨資料 h
      CROSS JOIN 銷貨明細 d INDEXED BY 銷貨明細_單號序成本
      WHERE d.銷貨單號 = h.銷貨單號 AND d.序 = d.序);
