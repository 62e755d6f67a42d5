-- Delivery-note printing: the print lines keyed per session (work station and
-- account) so that two prints at once neither clear nor read each other's
-- rows, the print rows as the layouts read them by position, the panel's
-- remembered options and the margins / half-sheet paper of the preprinted form.

CREATE TABLE 送貨明細暫存表_新 (
    銷貨單號 VARCHAR(9) NOT NULL,
    序 INTEGER NOT NULL,
    產品代號 VARCHAR(20),
    產品名稱 VARCHAR(255),
    數量 TEXT,
    單位 VARCHAR(20),
    單價 TEXT,
    小計 TEXT,
    備註 TEXT,
    工作階段 VARCHAR(255) NOT NULL,
    PRIMARY KEY (工作階段, 銷貨單號, 序)
);
INSERT OR IGNORE INTO 送貨明細暫存表_新
    (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 備註, 工作階段)
SELECT 銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 備註, 工作階段
FROM 送貨明細暫存表;
DROP TABLE 送貨明細暫存表;
ALTER TABLE 送貨明細暫存表_新 RENAME TO 送貨明細暫存表;
CREATE INDEX 送貨明細暫存表_銷貨單號 ON 送貨明細暫存表 (銷貨單號);

-- One row per print line with its slip, customer and salesperson, in the
-- column order the delivery-note layouts read by position (0 to 27; 22 is the
-- line's row number); the session key comes last. Customer and salesperson
-- are left joined, so a slip keeps its whole pages.
CREATE VIEW 送貨明細表 AS
SELECT t.銷貨單號 AS 銷貨單號,
       h.單別 AS 單別,
       h.異動日期 AS 異動日期,
       h.客戶代號 AS 客戶代號,
       c.客戶全銜 AS 客戶全銜,
       c.統一編號 AS 統一編號,
       h.送貨地址 AS 送貨地址,
       h.聯絡電話 AS 聯絡電話,
       s.業務員名稱 AS 業務員名稱,
       h.聯絡人 AS 聯絡人,
       h.傳真號碼 AS 傳真號碼,
       h.發票號碼 AS 發票號碼,
       t.產品代號 AS 產品代號,
       t.產品名稱 AS 產品名稱,
       t.數量 AS 數量,
       t.單位 AS 單位,
       t.單價 AS 單價,
       t.小計 AS 小計,
       h.備註 AS 備註,
       h.合計 AS 合計,
       h.稅額 AS 稅額,
       h.總計 AS 總計,
       t.序 AS 序,
       c.收款方式 AS 收款方式,
       t.備註 AS 明細備註,
       h.司機 AS 司機,
       c.通訊地址 AS 通訊地址,
       h.下單號碼 AS 下單號碼,
       t.工作階段 AS 工作階段
FROM 送貨明細暫存表 t
LEFT JOIN 銷貨資料 h ON h.銷貨單號 = t.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號;

-- The print panel's last choices (codes "1"/"2"/"3"), at most one row.
CREATE TABLE IF NOT EXISTS 送貨單選項設定 (
    報表 VARCHAR(1),
    列印金額 VARCHAR(1),
    列印備註 VARCHAR(1),
    列印抬頭 VARCHAR(1),
    字體大小 VARCHAR(1),
    紙張大小 VARCHAR(1)
);

-- Margins of the preprinted form in twips and the half-sheet paper number.
CREATE TABLE IF NOT EXISTS 送貨單設定 (
    上邊界 VARCHAR(8),
    左邊界 VARCHAR(8),
    半張紙 VARCHAR(10)
);
