-- The payment prints: the check list's work rows (each session its own, so
-- that two workstations printing at once neither clear nor read each other's
-- rows), one row per payment with its vendor's short name for the lists, and
-- the check list's rows with their payment.

CREATE TABLE 付款銷帳明細報表 (
    付款單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    請款年月 TEXT,
    進貨單號 TEXT,
    應付金額 TEXT,
    已付金額 TEXT,
    未付金額 TEXT,
    本次沖帳 TEXT,
    折讓金額 TEXT,
    備註 TEXT,
    工作階段 VARCHAR(255) NOT NULL,
    PRIMARY KEY (工作階段, 付款單號, 序)
);

-- One row per payment with its vendor's short name; amounts as text.
CREATE VIEW 付款銷帳明細表 AS
SELECT h.付款單號 AS 付款單號, h.日期 AS 日期, h.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱, h.支票號碼 AS 支票號碼, cstr(h.支票金額) AS 支票金額,
       cstr(h.現金) AS 現金, cstr(h.合計) AS 合計, h.到期日 AS 到期日,
       h.付款銀行 AS 付款銀行, h.匯款 AS 匯款, h.請款年月 AS 請款年月,
       cstr(h.付款未銷) AS 付款未銷, h.備註 AS 備註
FROM 付款銷帳資料 h
JOIN 廠商資料 v ON v.廠商代號 = h.廠商代號;

-- The check list's rows: the session's work rows with their payment header
-- and vendor, 21 columns by position (0-12 the header, 2 not printed, 13-20
-- the line), then 序 and the session key.
CREATE VIEW 付款銷帳核對單 AS
SELECT t.付款單號 AS 付款單號, h.日期 AS 日期, h.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱, h.支票號碼 AS 支票號碼, cstr(h.支票金額) AS 支票金額,
       h.到期日 AS 到期日, h.付款銀行 AS 付款銀行, cstr(h.現金) AS 現金, h.匯款 AS 匯款,
       h.請款年月 AS 表頭請款年月, cstr(h.合計) AS 合計, cstr(h.付款未銷) AS 付款未銷,
       t.請款年月 AS 請款年月, t.進貨單號 AS 進貨單號, t.應付金額 AS 應付金額,
       t.已付金額 AS 已付金額, t.未付金額 AS 未付金額, t.本次沖帳 AS 本次沖帳,
       t.折讓金額 AS 折讓金額, t.備註 AS 備註, t.序 AS 序, t.工作階段 AS 工作階段
FROM 付款銷帳明細報表 t
JOIN 付款銷帳資料 h ON h.付款單號 = t.付款單號
JOIN 廠商資料 v ON v.廠商代號 = h.廠商代號;

CREATE INDEX 付款銷帳資料_日期 ON 付款銷帳資料 (日期);
