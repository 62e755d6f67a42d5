-- The sales detail reports' saved queries. 銷貨明細表: one row per line whose
-- slip exists, the slip's customer and salesperson left joined, 客戶代號 in
-- the fifth place; 數量, 單價 and 小計 as stored, the figures a report sums
-- as numbers, the 應收 ones signed. A cost is signed by the slip save's rule:
-- negated whenever 單別 is not "銷貨".
DROP VIEW IF EXISTS 銷貨明細表;
CREATE VIEW 銷貨明細表 AS
SELECT h.異動日期 AS 異動日期,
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
       val(d.應收小計) - CASE WHEN h.單別 = '銷貨' THEN val(d.成本) ELSE -val(d.成本) END
           AS 利潤,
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
LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號 AND trim(coalesce(h.業務員代號, '')) <> '';

-- One row per slip, lines or not; positions 0 (銷貨單號), 3 (請款年月) and 4
-- (客戶代號) are read by position. 合計, 稅額 and 總計 are the slip's signed
-- amounts, 成本 signed by the slip save's rule, 利潤 = 合計 - 成本.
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
       CASE WHEN h.單別 = '銷貨' THEN val(h.成本) ELSE -val(h.成本) END AS 成本,
       val(h.應收合計) - CASE WHEN h.單別 = '銷貨' THEN val(h.成本) ELSE -val(h.成本) END
           AS 利潤,
       h.請款 AS 請款,
       coalesce(h.備註, '') AS 備註
FROM 銷貨資料 h
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號 AND trim(coalesce(h.業務員代號, '')) <> '';

CREATE INDEX IF NOT EXISTS 銷貨資料_業務員日期 ON 銷貨資料 (業務員代號, 異動日期);
