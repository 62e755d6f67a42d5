-- Cheque cashing slips: the headers of both sides, the columns the received
-- side's lines still lacked, the indexes the save and delete look up by, and
-- the readings of the registers and of the lines. 天數 counts from the
-- program's today through 距今天數, blank for a blank due date.
CREATE TABLE 應付票據兌現資料 (
    兌現單號 TEXT NOT NULL PRIMARY KEY,
    日期 TEXT,
    銀行代號 TEXT,
    銀行名稱 TEXT,
    帳號 TEXT,
    合計 REAL
);
CREATE TABLE 應收票據兌現資料 (
    兌現單號 TEXT NOT NULL PRIMARY KEY,
    日期 TEXT,
    銀行代號 TEXT,
    銀行名稱 TEXT,
    帳號 TEXT,
    合計 REAL
);

ALTER TABLE 應收票據兌現明細 ADD COLUMN 入帳銀行 TEXT;
ALTER TABLE 應收票據兌現明細 ADD COLUMN 區域 TEXT;
ALTER TABLE 應收票據兌現明細 ADD COLUMN 支票金額 TEXT;
ALTER TABLE 應收票據兌現明細 ADD COLUMN 支票號碼 TEXT;
ALTER TABLE 應收票據兌現明細 ADD COLUMN 到期日 TEXT;
ALTER TABLE 應收票據兌現明細 ADD COLUMN 兌現日 TEXT;
ALTER TABLE 應收票據兌現明細 ADD COLUMN 會計科目 TEXT;

CREATE INDEX 付款銷帳資料_兌現單號 ON 付款銷帳資料 (兌現單號);
CREATE INDEX 收款銷帳資料_兌現單號 ON 收款銷帳資料 (兌現單號);
CREATE INDEX 應付票據兌現明細_付款單號 ON 應付票據兌現明細 (付款單號);
CREATE INDEX 付款銷帳資料_到期日 ON 付款銷帳資料 (到期日);
CREATE INDEX 收款銷帳資料_到期日 ON 收款銷帳資料 (到期日);

CREATE VIEW 應付票據兌現查詢 AS
SELECT p.付款單號 AS 付款單號, p.付款銀行 AS 付款銀行, p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱, val(p.支票金額) AS 支票金額, p.支票號碼 AS 支票號碼,
       p.到期日 AS 到期日, p.兌現日期 AS 兌現日期, 距今天數(p.到期日) AS 天數,
       coalesce((SELECT b.帳號 FROM 銀行資料 b WHERE b.銀行名稱 = p.付款銀行
                  ORDER BY b.銀行代號 LIMIT 1), '') AS 帳號,
       p.會計科目代號 AS 會計科目代號
  FROM 付款銷帳資料 p
  LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號;

CREATE VIEW 應收票據兌現查詢 AS
SELECT r.銷帳單號 AS 銷帳單號, r.入帳銀行 AS 入帳銀行, r.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱, r.外埠 AS 外埠, val(r.支票金額) AS 支票金額,
       r.支票號碼 AS 支票號碼, r.到期日 AS 到期日, r.兌現日期 AS 兌現日期,
       距今天數(r.到期日) AS 天數,
       coalesce((SELECT b.帳號 FROM 銀行資料 b WHERE b.銀行名稱 = r.入帳銀行
                  ORDER BY b.銀行代號 LIMIT 1), '') AS 帳號,
       r.會計科目代號 AS 會計科目代號
  FROM 收款銷帳資料 r
  LEFT JOIN 客戶資料 c ON c.客戶代號 = r.客戶代號;

CREATE VIEW 應付票據兌現明細表 AS
SELECT d.兌現單號 AS 兌現單號, d.序 AS 序, d.兌現日 AS 兌現日, d.付款銀行 AS 付款銀行,
       d.廠商簡稱 AS 廠商簡稱, val(d.支票金額) AS 支票金額, d.支票號碼 AS 支票號碼,
       d.到期日 AS 到期日,
       coalesce((SELECT b.帳號 FROM 銀行資料 b WHERE b.銀行名稱 = d.付款銀行
                  ORDER BY b.銀行代號 LIMIT 1), '') AS 帳號1
  FROM 應付票據兌現明細 d;

CREATE VIEW 應收票據兌現明細表 AS
SELECT d.兌現單號 AS 兌現單號, d.序 AS 序, d.兌現日 AS 兌現日, d.入帳銀行 AS 入帳銀行,
       d.客戶簡稱 AS 客戶簡稱, d.區域 AS 區域, val(d.支票金額) AS 支票金額,
       d.支票號碼 AS 支票號碼, d.到期日 AS 到期日,
       coalesce((SELECT b.帳號 FROM 銀行資料 b WHERE b.銀行名稱 = d.入帳銀行
                  ORDER BY b.銀行代號 LIMIT 1), '') AS 帳號1
  FROM 應收票據兌現明細 d;
