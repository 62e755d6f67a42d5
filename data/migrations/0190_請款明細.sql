-- Billing statements: the dialog's last options and the four statement
-- switches (one row each), the two default remarks, the invoice list of a
-- customer's billing month, and the saved queries of the statements.

CREATE TABLE 請款單設定 (
    選擇報表 TEXT,
    紙張大小 TEXT,
    列印欄位 TEXT,
    設定1 TEXT,
    設定2 TEXT,
    設定3 TEXT,
    設定4 TEXT,
    設定5 TEXT
);

CREATE TABLE 系統設定 (
    設定1 TEXT,
    設定2 TEXT,
    設定3 TEXT,
    設定4 TEXT
);

CREATE TABLE 請款備註預設 (
    備註 TEXT
);

CREATE TABLE 廠商應付明細備註預設 (
    備註 TEXT
);

ALTER TABLE 客戶發票明細 ADD COLUMN 發票明細 TEXT;

-- One row per line of a sales or return slip whose slip exists. Positions 0
-- (銷貨單號), 3 (請款年月) and 4 (客戶代號) are read by position; the slip's
-- 合計, 稅額 and 總計 are its signed amounts (negative for a return), and
-- 稅率別 and 發票稅率 are the customer's.
CREATE VIEW 請款明細 AS
SELECT d.銷貨單號 AS 銷貨單號,
       d.序 AS 序,
       h.異動日期 AS 異動日期,
       h.請款年月 AS 請款年月,
       h.客戶代號 AS 客戶代號,
       h.單別 AS 單別,
       h.請款 AS 請款,
       d.產品代號 AS 產品代號,
       d.產品名稱 AS 產品名稱,
       d.數量 AS 數量,
       d.單位 AS 單位,
       d.單價 AS 單價,
       d.小計 AS 小計,
       d.小計 AS 金額,
       d.備註 AS 明細備註,
       h.發票號碼 AS 發票號碼,
       val(h.應收合計) AS 合計,
       val(h.應收稅額) AS 稅額,
       val(h.應收總計) AS 總計,
       c.客戶全銜 AS 客戶全銜,
       c.郵遞區號 AS 郵遞區號,
       c.通訊地址 AS 通訊地址,
       c.電話1 AS 電話1,
       c.傳真號碼 AS 傳真號碼,
       c.聯絡人 AS 聯絡人,
       c.統一編號 AS 統一編號,
       c.收款方式 AS 收款方式,
       c.稅率別 AS 稅率別,
       c.發票稅率 AS 發票稅率
FROM 銷貨明細 d
JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號;

-- One row per sales or return slip, lines or not: its signed amounts, cost
-- and gross profit, the customer's heading columns and the salesperson's
-- name. 銷貨單號, 請款年月 and 客戶代號 stand at positions 0, 3 and 4 as in
-- 請款明細.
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
       CASE WHEN h.單別 = '退貨' THEN -val(h.成本) ELSE val(h.成本) END AS 成本,
       val(h.應收合計) - CASE WHEN h.單別 = '退貨' THEN -val(h.成本) ELSE val(h.成本) END
           AS 利潤,
       h.請款 AS 請款,
       coalesce(h.備註, '') AS 備註
FROM 銷貨資料 h
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號 AND trim(coalesce(h.業務員代號, '')) <> '';
