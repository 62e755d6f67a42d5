-- Table 2 of the salesperson rankings by product sums, a salesperson at a
-- time, each line's cost, its amount without tax and their difference as
-- 銷貨明細表 works them out. Through that view each slip of the salesperson
-- was read from the slips' table and each line from the lines' table
-- (their whole rows), with the customer and the salesperson joined to
-- every line: on a ten-year firm the first salesperson's 125,000 lines
-- took a second before the first page. The two indexes below hold just the
-- columns those sums read: the salesperson's slips, in salesperson and
-- date order, from one narrow run of entries, and each slip's lines by its
-- number in the order of the lines' key. A customer's invoice rate is
-- looked up only for a tax-inclusive slip without a total, the one case
-- its figure needs it.
--
-- The lines come in the order the wide view read them (the salesperson's
-- slips by date through 銷貨資料_業務員日期, each slip's lines by 序); slips
-- of one salesperson and date follow each other by number here, there in
-- the order they were written, which is the order of their numbers where
-- each number was drawn as its slip was first saved. So every sum is added
-- in the same order and is the same to the last bit.
--
-- As the rankings' other narrow indexes (0700, 0701, 0840) they serve only
-- a statement that states their terms, here 異動日期 = 異動日期 (every dated
-- slip; no period reaches an undated one) and 序 = 序 (序 is NOT NULL: every
-- line), which only the view below states: every other statement on the
-- slips and lines, those with the other ranking indexes' term
-- (銷貨單號 = 銷貨單號) too, keeps the plan it had. The view needs the
-- indexes: a rebuild of the slips or lines must make them again.
CREATE INDEX IF NOT EXISTS 銷貨資料_業務員日期成本
    ON 銷貨資料 (業務員代號, 異動日期, 銷貨單號, 單別, 備註, 稅率別, 應收合計, 應收總計, 客戶代號)
    WHERE 異動日期 = 異動日期;
CREATE INDEX IF NOT EXISTS 銷貨明細_單號序成本
    ON 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 應收小計, 成本) WHERE 序 = 序;

-- A line's 應收成本, 應收未稅 and 利潤 as 銷貨明細表 has them (a return's cost
-- negative by the trimmed kind; a tax-inclusive slip's line its share of
-- the slip's amount before tax, rounded to four decimals, or without a
-- slip total its amount less the customer's rate), beside the slip's date,
-- kind, customer, salesperson and remark, without the names, which the
-- ranking looks up once per group. The slips drive, each one's lines read
-- after it.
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
      FROM 銷貨資料 h INDEXED BY 銷貨資料_業務員日期成本
      CROSS JOIN 銷貨明細 d INDEXED BY 銷貨明細_單號序成本
      WHERE h.異動日期 = h.異動日期 AND d.銷貨單號 = h.銷貨單號 AND d.序 = d.序);
