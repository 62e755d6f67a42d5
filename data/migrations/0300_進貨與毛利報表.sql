-- The purchase reports and the gross-margin analyses.
--
-- 廠商應付明細: one row per purchase line with its slip's and its vendor's
-- columns, as before, and the vendor's short name 廠商簡稱 (null when the
-- vendor record is missing). 請款年月 stays blank while the goods are not
-- received; a return's lines are stored negative.
DROP VIEW IF EXISTS 廠商應付明細;
CREATE VIEW 廠商應付明細 AS
SELECT h.廠商代號 AS 廠商代號, h.進貨單號 AS 進貨單號, h.異動日期 AS 異動日期,
       d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱, d.數量 AS 數量,
       d.單位 AS 單位, d.單價 AS 單價, d.小計 AS 小計, d.序 AS 序,
       CASE WHEN trim(coalesce(h.帳款確認, '')) <> '' THEN h.請款年月 ELSE '' END AS 請款年月,
       h.發票號碼 AS 發票號碼, h.合計 AS 合計, h.稅額 AS 稅額, h.總計 AS 總計,
       v.廠商全銜 AS 廠商全銜, v.郵遞區號 AS 郵遞區號, v.通訊地址 AS 通訊地址,
       v.統一編號 AS 統一編號, v.聯絡人 AS 聯絡人, v.電話1 AS 電話1, v.傳真號碼 AS 傳真號碼,
       v.廠商簡稱 AS 廠商簡稱
FROM 進貨資料 h
JOIN 進貨明細 d ON d.進貨單號 = h.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = h.廠商代號;

-- 銷售毛利分析: one row per sales line of 銷貨明細表 that is not a sample,
-- the three figures signed as the slip save stores them (a return negative):
-- 金額 the line's receivable amount, 成本 its receivable cost, 毛利 their
-- difference.
DROP VIEW IF EXISTS 銷售毛利分析;
CREATE VIEW 銷售毛利分析 AS
SELECT 銷貨單號 AS 銷貨單號, 序 AS 序, 異動日期 AS 異動日期,
       客戶代號 AS 客戶代號, 客戶簡稱 AS 客戶簡稱,
       業務員代號 AS 業務員代號, 業務員名稱 AS 業務員名稱,
       應收小計 AS 金額, 應收成本 AS 成本, 利潤 AS 毛利
FROM 銷貨明細表
WHERE 備註 <> '樣品';
