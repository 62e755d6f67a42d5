-- A line's amount without tax as a real share, and one sign for a slip's
-- kind in the views the reports read.
--
-- val() answers an INTEGER for a whole number, and SQLite divides two
-- integers as integers: 應收小計 × 應收合計 / 應收總計 gave 95 for a line of
-- 100 on a slip of 857 before tax and 900 with it, where 95.2222 is its
-- share, so a tax-inclusive slip's lines no longer added up to its own
-- 應收合計 and every margin over them was off. The shares are divided as
-- reals here (and rounded to four decimals as before), so the lines of a
-- slip add up to its amount before tax.
--
-- A slip's kind is read trimmed: "退貨" is a return, whose cost counts
-- negative, and anything else (a "銷貨" stored with blanks, a blank or
-- missing kind from an older or converted file) is a sale, whose cost
-- counts positive. The line view, the slips' view and the rankings' narrow
-- view of the slips took the cost positive only when the kind was exactly
-- "銷貨", so a sale stored as "銷貨 " or "" had its cost added to its margin
-- (1,600 on a sale of 1,000 that cost 600), while the rankings' quantities
-- counted it as neither sold nor returned. The kept sums
-- of the rankings (0760, 0850) hold the slip's kind as stored and the
-- signed receivable figures, not a cost, so they need no refill: their
-- readers take the kind by the same rule.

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
             CASE WHEN trim(coalesce(h.單別, '')) = '退貨' THEN -val(d.成本) ELSE val(d.成本) END
                 AS 應收成本,
             CASE WHEN trim(coalesce(h.稅率別, '')) <> '內稅' THEN val(d.應收小計)
                  WHEN val(h.應收總計) <> 0
                      THEN round(CAST(val(d.應收小計) AS REAL) * val(h.應收合計) / val(h.應收總計), 4)
                  ELSE round(CAST(val(d.應收小計) AS REAL) * 100 / (100 + val(c.發票稅率)), 4) END
                 AS 應收未稅,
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

-- As 0610 made it, over the view made again above.
DROP VIEW IF EXISTS 銷售毛利分析;
CREATE VIEW 銷售毛利分析 AS
SELECT 銷貨單號 AS 銷貨單號, 序 AS 序, 異動日期 AS 異動日期,
       客戶代號 AS 客戶代號, 客戶簡稱 AS 客戶簡稱,
       業務員代號 AS 業務員代號, 業務員名稱 AS 業務員名稱,
       應收未稅 AS 金額, 應收成本 AS 成本, 利潤 AS 毛利
FROM 銷貨明細表
WHERE 備註 <> '樣品';

-- One row per slip, lines or not; positions 0 (銷貨單號), 3 (請款年月) and 4
-- (客戶代號) are read by position. 合計, 稅額 and 總計 are the slip's signed
-- amounts, 成本 negative on a return, 利潤 = 合計 - 成本.
DROP VIEW IF EXISTS 請款明細1;
CREATE VIEW 請款明細1 AS
SELECT h.銷貨單號 AS 銷貨單號,
       h.異動日期 AS 異動日期,
       h.單別 AS 單別,
       h.請款年月 AS 請款年月,
       h.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.客戶全銜 AS 客戶全銜,
       c.統一編號 AS 統一編號,
       c.聯絡人 AS 聯絡人,
       c.電話1 AS 電話1,
       c.傳真號碼 AS 傳真號碼,
       c.郵遞區號 AS 郵遞區號,
       c.通訊地址 AS 通訊地址,
       c.收款方式 AS 收款方式,
       c.發票稅率 AS 發票稅率,
       h.稅率別 AS 稅率別,
       h.業務員代號 AS 業務員代號,
       s.業務員名稱 AS 業務員名稱,
       h.下單號碼 AS 下單號碼,
       h.送貨地址 AS 送貨地址,
       h.發票號碼 AS 發票號碼,
       val(h.應收合計) AS 合計,
       val(h.應收稅額) AS 稅額,
       val(h.應收總計) AS 總計,
       CASE WHEN trim(coalesce(h.單別, '')) = '退貨' THEN -val(h.成本) ELSE val(h.成本) END AS 成本,
       val(h.應收合計) - CASE WHEN trim(coalesce(h.單別, '')) = '退貨' THEN -val(h.成本)
                              ELSE val(h.成本) END
           AS 利潤,
       h.請款 AS 請款,
       coalesce(h.備註, '') AS 備註
FROM 銷貨資料 h
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號 AND trim(coalesce(h.業務員代號, '')) <> '';

-- 請款明細1's sums over the rankings' narrow index of the slips (0840), by
-- the same rule.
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
       CASE WHEN trim(coalesce(h.單別, '')) = '退貨' THEN -val(h.成本) ELSE val(h.成本) END AS 成本,
       val(h.應收合計) - CASE WHEN trim(coalesce(h.單別, '')) = '退貨' THEN -val(h.成本)
                              ELSE val(h.成本) END
           AS 利潤
FROM 銷貨資料 h INDEXED BY 銷貨資料_業務員客戶金額
WHERE h.銷貨單號 = h.銷貨單號;
