-- Purchase slips: the payable views over the received slips, and the indexes
-- of every look-up the save, delete, moves, numbering and price proposal
-- make. 進貨資料 and 進貨明細 already stand with all their columns in order
-- (請款年月 is the payable month, empty while the goods are not received).

-- Every purchase slip with its open amount. Only a received slip (帳款確認
-- filled) is payable: an unreceived one owes nothing yet and has no month.
-- Amounts are numbers; the open amount is rounded to four decimals so that a
-- settled slip reads exactly 0.
DROP VIEW IF EXISTS 進貨未付明細;
CREATE VIEW 進貨未付明細 AS
SELECT 廠商代號 AS 廠商代號,
       CASE WHEN trim(coalesce(帳款確認, '')) <> '' THEN 請款年月 ELSE '' END AS 付款年月,
       進貨單號 AS 進貨單號,
       CASE WHEN trim(coalesce(帳款確認, '')) <> '' THEN val(總計) ELSE 0 END AS 應付金額,
       val(已付金額) AS 已付金額,
       round(CASE WHEN trim(coalesce(帳款確認, '')) <> '' THEN val(總計) ELSE 0 END
             - val(已付金額), 4) AS 未付金額
FROM 進貨資料;

-- One row per purchase line with its slip's and its vendor's columns: the
-- vendor history window reads the line and slip columns, the vendor payable
-- statement all of them (selected by 請款年月, blank while unreceived).
DROP VIEW IF EXISTS 廠商應付明細;
CREATE VIEW 廠商應付明細 AS
SELECT h.廠商代號 AS 廠商代號, h.進貨單號 AS 進貨單號, h.異動日期 AS 異動日期,
       d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱, d.數量 AS 數量,
       d.單位 AS 單位, d.單價 AS 單價, d.小計 AS 小計, d.序 AS 序,
       CASE WHEN trim(coalesce(h.帳款確認, '')) <> '' THEN h.請款年月 ELSE '' END AS 請款年月,
       h.發票號碼 AS 發票號碼, h.合計 AS 合計, h.稅額 AS 稅額, h.總計 AS 總計,
       v.廠商全銜 AS 廠商全銜, v.郵遞區號 AS 郵遞區號, v.通訊地址 AS 通訊地址,
       v.統一編號 AS 統一編號, v.聯絡人 AS 聯絡人, v.電話1 AS 電話1, v.傳真號碼 AS 傳真號碼
FROM 進貨資料 h
JOIN 進貨明細 d ON d.進貨單號 = h.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = h.廠商代號;

CREATE INDEX 進貨資料_日期單號 ON 進貨資料 (異動日期, 進貨單號);
CREATE INDEX 進貨資料_報價單號 ON 進貨資料 (報價單號);
CREATE INDEX 進貨資料_廠商代號 ON 進貨資料 (廠商代號);
CREATE INDEX 進貨明細_產品代號 ON 進貨明細 (產品代號);
CREATE INDEX IF NOT EXISTS 進貨查找_付款銷帳明細 ON 付款銷帳明細 (進貨單號);
CREATE INDEX IF NOT EXISTS 進貨查找_報價作業 ON 報價作業 (進貨單號);
