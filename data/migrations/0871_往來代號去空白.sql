-- Older and converted files hold the customer and vendor codes of slips,
-- write-offs and invoices with blanks before or after them ("A1 ", " C1").
-- The saves store and compare a partner's code trimmed, and the forms show
-- such a row by its trimmed code, but the lists and reports join it to its
-- partner by the stored text: a receipt of "A1 " was missing from the
-- receipt query's search list, the write-off lists and their check slips,
-- a sales slip of "C1 " from the unbilled list and the invoice register.
-- The codes are trimmed here once, as 0820 trimmed payroll's, so every
-- reader finds them by the code itself.
--
-- A trim never moves a row to another partner: a partner stored under the
-- padded code itself ("A1 " beside "A1", or alone) keeps every row that
-- names it exactly, as they name that record. The partners' own codes are
-- left as they are. The customer's invoice notes are keyed by code and
-- billing month: a padded row whose trimmed key is already held (by a row
-- stored trimmed, or by another padded row of that month, the first one
-- stored taking it) keeps its key. The rankings' kept sums by customer
-- follow the slips through their triggers (0760).

UPDATE 銷貨資料 SET 客戶代號 = trim(客戶代號)
 WHERE 客戶代號 <> trim(客戶代號)
   AND NOT EXISTS (SELECT 1 FROM 客戶資料 c WHERE c.客戶代號 = 銷貨資料.客戶代號);
UPDATE 報價作業 SET 客戶代號 = trim(客戶代號)
 WHERE 客戶代號 <> trim(客戶代號)
   AND NOT EXISTS (SELECT 1 FROM 客戶資料 c WHERE c.客戶代號 = 報價作業.客戶代號);
UPDATE 收款銷帳資料 SET 客戶代號 = trim(客戶代號)
 WHERE 客戶代號 <> trim(客戶代號)
   AND NOT EXISTS (SELECT 1 FROM 客戶資料 c WHERE c.客戶代號 = 收款銷帳資料.客戶代號);
UPDATE 發票列印作業 SET 客戶代號 = trim(客戶代號)
 WHERE 客戶代號 <> trim(客戶代號)
   AND NOT EXISTS (SELECT 1 FROM 客戶資料 c WHERE c.客戶代號 = 發票列印作業.客戶代號);
UPDATE 客戶發票登錄 SET 客戶代號 = trim(客戶代號)
 WHERE 客戶代號 <> trim(客戶代號)
   AND NOT EXISTS (SELECT 1 FROM 客戶資料 c WHERE c.客戶代號 = 客戶發票登錄.客戶代號);

UPDATE 進貨資料 SET 廠商代號 = trim(廠商代號)
 WHERE 廠商代號 <> trim(廠商代號)
   AND NOT EXISTS (SELECT 1 FROM 廠商資料 v WHERE v.廠商代號 = 進貨資料.廠商代號);
UPDATE 付款銷帳資料 SET 廠商代號 = trim(廠商代號)
 WHERE 廠商代號 <> trim(廠商代號)
   AND NOT EXISTS (SELECT 1 FROM 廠商資料 v WHERE v.廠商代號 = 付款銷帳資料.廠商代號);
UPDATE 廠商發票登錄 SET 廠商代號 = trim(廠商代號)
 WHERE 廠商代號 <> trim(廠商代號)
   AND NOT EXISTS (SELECT 1 FROM 廠商資料 v WHERE v.廠商代號 = 廠商發票登錄.廠商代號);

CREATE TEMP TABLE 去空白發票明細 AS
SELECT rowid AS 列, trim(客戶代號) AS 新, 請款年月 AS 月 FROM 客戶發票明細 t
 WHERE 客戶代號 <> trim(客戶代號)
   AND NOT EXISTS (SELECT 1 FROM 客戶資料 c WHERE c.客戶代號 = t.客戶代號);
UPDATE 客戶發票明細 SET 客戶代號 = trim(客戶代號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白發票明細 d
                  WHERE NOT EXISTS (SELECT 1 FROM 客戶發票明細 x WHERE x.客戶代號 = d.新 AND x.請款年月 = d.月)
                  GROUP BY d.新, d.月);
DROP TABLE 去空白發票明細;
