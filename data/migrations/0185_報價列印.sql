-- Quotation printing: the print rows keyed per session (work station and
-- account), so that two prints at once neither clear nor read each other's
-- rows; 序 a plain integer. The rows of the old shared table belonged to
-- earlier prints only and are not kept.
DROP TABLE IF EXISTS 報價單;
CREATE TABLE 報價單 (
    報價單號 VARCHAR(9) NOT NULL,
    序 INTEGER NOT NULL,
    代號 TEXT,
    內容 TEXT,
    規格 TEXT,
    數量 TEXT,
    單位 TEXT,
    單價 TEXT,
    金額 TEXT,
    備註 TEXT,
    工作階段 VARCHAR(255) NOT NULL,
    PRIMARY KEY (工作階段, 報價單號, 序)
);
CREATE INDEX 報價單_報價單號 ON 報價單 (報價單號);

-- One row per print row with its quotation, customer and salesperson, in the
-- column order the quotation layouts read by position (0 to 23: 2 is the
-- row's 序, 11 the customer code, 14 the line's 規格; 10 the salesperson's
-- e-mail beside his mobile); the session key comes last. Quotation, customer
-- and salesperson are left joined, so a quotation keeps its whole pages.
CREATE VIEW 報價單查詢 AS
SELECT t.報價單號 AS 報價單號,
       h.報價日期 AS 報價日期,
       t.序 AS 序,
       c.客戶全銜 AS 客戶全銜,
       h.聯絡電話 AS 聯絡電話,
       h.傳真電話 AS 傳真電話,
       h.行動電話 AS 行動電話,
       h.聯絡人 AS 聯絡人,
       h.業務員名稱 AS 業務員名稱,
       s.行動電話 AS 業務行動電話,
       s.EMAIL AS EMAIL,
       h.客戶代號 AS 客戶代號,
       t.代號 AS 代號,
       t.內容 AS 內容,
       t.規格 AS 規格,
       t.數量 AS 數量,
       t.單位 AS 單位,
       t.單價 AS 單價,
       t.金額 AS 金額,
       t.備註 AS 明細備註,
       h.備註 AS 備註,
       h.合計 AS 合計,
       h.稅額 AS 稅額,
       h.總計 AS 總計,
       t.工作階段 AS 工作階段
FROM 報價單 t
LEFT JOIN 報價作業 h ON h.報價單號 = t.報價單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號;

-- One row per quotation line with its quotation and the customer's short
-- name and the dealt flag; the customer left joined, so every line of the
-- criteria is listed and summed. Read by name (the detail report, the
-- customer history).
DROP VIEW IF EXISTS 報價明細表;
CREATE VIEW 報價明細表 AS
SELECT h.報價單號 AS 報價單號,
       d.序 AS 序,
       h.報價日期 AS 報價日期,
       h.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       h.成交 AS 成交,
       h.聯絡電話 AS 聯絡電話,
       d.代號 AS 代號,
       d.內容 AS 內容,
       d.數量 AS 數量,
       d.單位 AS 單位,
       d.單價 AS 單價,
       d.金額 AS 金額
FROM 報價作業 h
JOIN 報價明細 d ON d.報價單號 = h.報價單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號;

-- The standard quotation items.
CREATE TABLE IF NOT EXISTS 報價資料 (
    代號 VARCHAR(10) NOT NULL PRIMARY KEY,
    報價內容 VARCHAR(60),
    單價 VARCHAR(20),
    單位 VARCHAR(10),
    備註 VARCHAR(80)
);
