-- The receipt prints: the check slip's work rows (each session its own, so
-- that two workstations printing at once neither clear nor read each other's
-- rows), the check slip's rows with their receipt, and the rows of the
-- receipt lists and of the deduction lists of receipts and payments.

CREATE TABLE 收款銷帳明細報表 (
    銷帳單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    請款年月 TEXT,
    銷貨單號 TEXT,
    應收金額 TEXT,
    已收金額 TEXT,
    未收金額 TEXT,
    本次沖帳 TEXT,
    折讓金額 TEXT,
    發票號碼 TEXT,
    備註 TEXT,
    工作階段 VARCHAR(255) NOT NULL,
    PRIMARY KEY (工作階段, 銷帳單號, 序)
);

-- One row per receipt with its customer's short name; amounts as text.
CREATE VIEW 收款銷帳明細表 AS
SELECT h.銷帳單號 AS 銷帳單號, h.日期 AS 日期, h.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱, h.支票號碼 AS 支票號碼, cstr(h.支票金額) AS 支票金額,
       cstr(h.現金) AS 現金, cstr(h.合計) AS 合計, h.到期日 AS 到期日,
       h.入帳銀行 AS 入帳銀行, h.匯款 AS 匯款, cstr(h.收款未銷) AS 收款未銷,
       h.備註 AS 備註
FROM 收款銷帳資料 h
JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號;

-- One row per receipt line with its receipt's date and customer.
CREATE VIEW 收款銷帳明細表_折讓查詢 AS
SELECT h.日期 AS 日期, d.銷帳單號 AS 銷帳單號, h.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱, d.請款年月 AS 請款年月, d.序 AS 序,
       d.銷貨單號 AS 銷貨單號, d.應收金額 AS 應收金額, d.折讓金額 AS 折讓金額,
       d.備註 AS 備註
FROM 收款銷帳明細 d
JOIN 收款銷帳資料 h ON h.銷帳單號 = d.銷帳單號
JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號;

-- The same over payment lines, for the payment deduction list.
CREATE VIEW 付款銷帳明細表_折讓查詢 AS
SELECT h.日期 AS 日期, d.付款單號 AS 付款單號, h.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱, d.請款年月 AS 請款年月, d.序 AS 序,
       d.進貨單號 AS 進貨單號, d.應付金額 AS 應付金額, d.折讓金額 AS 折讓金額,
       d.備註 AS 備註
FROM 付款銷帳明細 d
JOIN 付款銷帳資料 h ON h.付款單號 = d.付款單號
JOIN 廠商資料 v ON v.廠商代號 = h.廠商代號;

-- The check slip's rows: the session's work rows with their receipt header
-- and customer, 25 columns by position (0-13 and 23-24 the header, 14-22 the
-- line), then 序 and the session key.
CREATE VIEW 收款銷帳核對單 AS
SELECT t.銷帳單號 AS 銷帳單號, h.日期 AS 日期, h.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱, h.支票號碼 AS 支票號碼, cstr(h.支票金額) AS 支票金額,
       h.到期日 AS 到期日, h.入帳銀行 AS 入帳銀行, cstr(h.現金) AS 現金, h.匯款 AS 匯款,
       h.請款年月 AS 表頭請款年月, cstr(h.合計) AS 合計, cstr(h.收款未銷) AS 收款未銷,
       h.備註 AS 表頭備註, t.請款年月 AS 請款年月, t.銷貨單號 AS 銷貨單號,
       t.應收金額 AS 應收金額, t.已收金額 AS 已收金額, t.未收金額 AS 未收金額,
       t.本次沖帳 AS 本次沖帳, t.折讓金額 AS 折讓金額, t.發票號碼 AS 發票號碼,
       t.備註 AS 備註, h.票面銀行 AS 票面銀行, h.發票人帳號 AS 發票人帳號,
       t.序 AS 序, t.工作階段 AS 工作階段
FROM 收款銷帳明細報表 t
JOIN 收款銷帳資料 h ON h.銷帳單號 = t.銷帳單號
JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號;
