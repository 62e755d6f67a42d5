-- The print lines of purchase slips: each print run writes the lines of the
-- slips it prints, padded with blank lines to whole pages, under its own
-- session key 工作階段 (the computer and the account), so that two
-- workstations printing at once neither clear nor read each other's rows.
CREATE TABLE 進貨明細暫存表 (
    進貨單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 TEXT,
    單位 TEXT,
    單價 TEXT,
    小計 TEXT,
    備註 TEXT,
    工作階段 VARCHAR(255) NOT NULL,
    PRIMARY KEY (工作階段, 進貨單號, 序)
);

-- One row per print line with its slip and vendor, in the column order the
-- three purchase slip layouts read by position (0 to 22); the session key
-- comes last. The vendor name is the full name, else the short name.
CREATE VIEW 進貨明細表 AS
SELECT t.進貨單號 AS 進貨單號,
       h.異動日期 AS 異動日期,
       h.廠商代號 AS 廠商代號,
       coalesce(nullif(trim(v.廠商全銜), ''), v.廠商簡稱) AS 廠商名稱,
       h.聯絡電話 AS 聯絡電話,
       h.傳真號碼 AS 傳真號碼,
       h.發票號碼 AS 發票號碼,
       h.帳款確認 AS 帳款確認,
       t.序 AS 序,
       t.產品代號 AS 產品代號,
       t.產品名稱 AS 產品名稱,
       t.數量 AS 數量,
       t.單位 AS 單位,
       t.單價 AS 單價,
       t.小計 AS 小計,
       t.備註 AS 明細備註,
       h.備註 AS 備註,
       h.申購人員 AS 申購人員,
       h.採購人員 AS 採購人員,
       h.合計 AS 合計,
       h.稅額 AS 稅額,
       h.總計 AS 總計,
       v.聯絡人 AS 聯絡人,
       t.工作階段 AS 工作階段
FROM 進貨明細暫存表 t
LEFT JOIN 進貨資料 h ON h.進貨單號 = t.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = h.廠商代號;
