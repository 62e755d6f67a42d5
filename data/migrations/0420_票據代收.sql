-- Cheque collection slips: the header table, the columns the lines still
-- lacked (the amount is a plain number text), the indexes the save, delete
-- and search look up by, and the readings of the uncollected cheques, of the
-- slips for printing and of the two cheque lists. 兌現日期1 is the cashing
-- date of the cashing-slip line that holds the cheque, blank when none.
CREATE TABLE 票據代收資料 (
    代收單號 TEXT NOT NULL PRIMARY KEY,
    代收日期 TEXT,
    銀行代號 TEXT,
    銀行名稱 TEXT,
    帳號 TEXT,
    會計科目代號 TEXT
);

ALTER TABLE 票據代收明細 ADD COLUMN 票面銀行 TEXT;
ALTER TABLE 票據代收明細 ADD COLUMN 支票金額 TEXT;
ALTER TABLE 票據代收明細 ADD COLUMN 支票號碼 TEXT;
ALTER TABLE 票據代收明細 ADD COLUMN 到期日 TEXT;
ALTER TABLE 票據代收明細 ADD COLUMN 入帳銀行 TEXT;
ALTER TABLE 票據代收明細 ADD COLUMN 種類 TEXT;

CREATE INDEX 收款銷帳資料_代收單號 ON 收款銷帳資料 (代收單號);
CREATE INDEX 票據代收資料_代收日期 ON 票據代收資料 (代收日期);

-- Every received cheque a slip can hold; the program writes cheques only on
-- receipts, so the kind is always "銷帳".
CREATE VIEW 票據代收查詢 AS
SELECT r.銷帳單號 AS 銷帳單號, '銷帳' AS 種類, r.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱, r.票面銀行 AS 票面銀行, val(r.支票金額) AS 支票金額,
       r.支票號碼 AS 支票號碼, r.到期日 AS 到期日, 距今天數(r.到期日) AS 天數,
       r.入帳銀行 AS 入帳銀行, r.代收單號 AS 代收單號, r.兌現日期 AS 兌現日期
  FROM 收款銷帳資料 r
  LEFT JOIN 客戶資料 c ON c.客戶代號 = r.客戶代號;

CREATE VIEW 票據代收明細表 AS
SELECT h.代收單號 AS 代收單號, h.代收日期 AS 代收日期, h.銀行名稱 AS 銀行名稱,
       h.帳號 AS 帳號, d.序 AS 序, d.支票號碼 AS 支票號碼, d.客戶簡稱 AS 客戶簡稱,
       d.到期日 AS 到期日, val(d.支票金額) AS 支票金額, d.票面銀行 AS 票面銀行,
       d.銷帳單號 AS 銷帳單號,
       coalesce(r.發票人帳號, '') AS 發票人帳號, coalesce(r.外埠, '') AS 外埠
  FROM 票據代收資料 h
  JOIN 票據代收明細 d ON d.代收單號 = h.代收單號
  LEFT JOIN 收款銷帳資料 r ON r.銷帳單號 = d.銷帳單號 AND coalesce(d.種類, '') <> '人工';

CREATE VIEW 應收票據明細 AS
SELECT r.銷帳單號 AS 銷帳單號, r.日期 AS 日期, r.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱, r.支票號碼 AS 支票號碼, r.到期日 AS 到期日,
       val(r.支票金額) AS 支票金額, r.票面銀行 AS 票面銀行, r.發票人帳號 AS 發票人帳號,
       r.入帳銀行 AS 入帳銀行, r.兌現日期 AS 兌現日期,
       coalesce((SELECT d.兌現日 FROM 應收票據兌現明細 d WHERE d.銷帳單號 = r.銷帳單號
                  ORDER BY d.兌現日 DESC LIMIT 1), '') AS 兌現日期1,
       coalesce((SELECT b.帳號 FROM 銀行資料 b WHERE b.銀行名稱 = r.入帳銀行
                  ORDER BY b.銀行代號 LIMIT 1), '') AS 帳號
  FROM 收款銷帳資料 r
  LEFT JOIN 客戶資料 c ON c.客戶代號 = r.客戶代號;

-- 付款銀行 stays the eighth column: the layout reads it by position.
CREATE VIEW 應付票據明細 AS
SELECT p.付款單號 AS 付款單號, p.日期 AS 日期, p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱, p.支票號碼 AS 支票號碼, p.到期日 AS 到期日,
       val(p.支票金額) AS 支票金額, p.付款銀行 AS 付款銀行, p.兌現日期 AS 兌現日期,
       coalesce((SELECT d.兌現日 FROM 應付票據兌現明細 d WHERE d.付款單號 = p.付款單號
                  ORDER BY d.兌現日 DESC LIMIT 1), '') AS 兌現日期1
  FROM 付款銷帳資料 p
  LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號;
