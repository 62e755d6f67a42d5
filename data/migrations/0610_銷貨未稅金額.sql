-- A line's receivable amount without its tax, and the margins over it.
--
-- On a tax-inclusive slip (稅率別 內稅) a line's 小計 holds the tax: 525 on
-- a slip of 合計 500, 稅額 25, 總計 525. 應收未稅 is the line's share of the
-- slip's 應收合計: 應收小計 × 應收合計 / 應收總計, so the lines of a slip add
-- up to the slip's own amount before tax; a slip whose total is 0 falls back
-- to the customer's invoice rate. On any other slip the line's 應收小計 is
-- already without tax. 利潤 and the margin analysis's 金額 and 毛利 are
-- counted over it, as the slip reports count theirs over 應收合計.
DROP VIEW IF EXISTS 銷貨明細表;
CREATE VIEW 銷貨明細表 AS
SELECT 異動日期, 銷貨單號, 序, 單別, 客戶代號, 客戶簡稱, 客戶全銜, 電話1, 傳真號碼, 業務員代號,
       業務員名稱, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本, 應收數量, 應收小計, 應收成本,
       應收未稅 - 應收成本 AS 利潤,
       合計, 稅額, 總計, 應收合計, 應收稅額, 應收總計, 稅率別, 發票號碼, 請款, 備註, 應收未稅
FROM (SELECT h.異動日期 AS 異動日期,
             d.銷貨單號 AS 銷貨單號,
             CAST(d.序 AS INTEGER) AS 序,
             h.單別 AS 單別,
             h.客戶代號 AS 客戶代號,
             c.客戶簡稱 AS 客戶簡稱,
             c.客戶全銜 AS 客戶全銜,
             c.電話1 AS 電話1,
             c.傳真號碼 AS 傳真號碼,
             h.業務員代號 AS 業務員代號,
             s.業務員名稱 AS 業務員名稱,
             d.產品代號 AS 產品代號,
             d.產品名稱 AS 產品名稱,
             d.數量 AS 數量,
             d.單位 AS 單位,
             d.單價 AS 單價,
             d.小計 AS 小計,
             val(d.成本) AS 成本,
             val(d.應收數量) AS 應收數量,
             val(d.應收小計) AS 應收小計,
             CASE WHEN h.單別 = '銷貨' THEN val(d.成本) ELSE -val(d.成本) END AS 應收成本,
             CASE WHEN trim(coalesce(h.稅率別, '')) <> '內稅' THEN val(d.應收小計)
                  WHEN val(h.應收總計) <> 0
                      THEN round(val(d.應收小計) * val(h.應收合計) / val(h.應收總計), 4)
                  ELSE round(val(d.應收小計) * 100 / (100 + val(c.發票稅率)), 4) END AS 應收未稅,
             val(h.合計) AS 合計,
             val(h.稅額) AS 稅額,
             val(h.總計) AS 總計,
             val(h.應收合計) AS 應收合計,
             val(h.應收稅額) AS 應收稅額,
             val(h.應收總計) AS 應收總計,
             h.稅率別 AS 稅率別,
             h.發票號碼 AS 發票號碼,
             h.請款 AS 請款,
             coalesce(h.備註, '') AS 備註
      FROM 銷貨明細 d
      JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號
      LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
      LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號
                          AND trim(coalesce(h.業務員代號, '')) <> '');

-- 銷售毛利分析: one row per sales line of 銷貨明細表 that is not a sample,
-- signed as the slip save stores them (a return negative): 金額 the line's
-- receivable amount without tax, 成本 its receivable cost, 毛利 their
-- difference.
DROP VIEW IF EXISTS 銷售毛利分析;
CREATE VIEW 銷售毛利分析 AS
SELECT 銷貨單號 AS 銷貨單號, 序 AS 序, 異動日期 AS 異動日期,
       客戶代號 AS 客戶代號, 客戶簡稱 AS 客戶簡稱,
       業務員代號 AS 業務員代號, 業務員名稱 AS 業務員名稱,
       應收未稅 AS 金額, 應收成本 AS 成本, 利潤 AS 毛利
FROM 銷貨明細表
WHERE 備註 <> '樣品';
