-- Cash vouchers: one-sided vouchers whose lines name the counter accounts,
-- cash (1101) being the implied other side of the voucher total. The six
-- line columns come first and in this order: the voucher form fills its grid
-- from a stored line by position.
ALTER TABLE 現金支出資料 ADD COLUMN 合計 TEXT;
ALTER TABLE 現金收入資料 ADD COLUMN 合計 TEXT;

CREATE TABLE IF NOT EXISTS 現金支出明細 (
    會計科目 TEXT,
    科目名稱 TEXT,
    金額 TEXT,
    分類代號 TEXT,
    科目分類 TEXT,
    說明 TEXT,
    傳票單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (傳票單號, 序)
);
CREATE TABLE IF NOT EXISTS 現金收入明細 (
    會計科目 TEXT,
    科目名稱 TEXT,
    金額 TEXT,
    分類代號 TEXT,
    科目分類 TEXT,
    說明 TEXT,
    傳票單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (傳票單號, 序)
);

-- The books select by date, the chart's checks and the ledgers by account.
CREATE INDEX IF NOT EXISTS 現金支出資料_異動日期 ON 現金支出資料 (異動日期);
CREATE INDEX IF NOT EXISTS 現金收入資料_異動日期 ON 現金收入資料 (異動日期);
CREATE INDEX IF NOT EXISTS 現金支出明細_會計科目 ON 現金支出明細 (會計科目);
CREATE INDEX IF NOT EXISTS 現金收入明細_會計科目 ON 現金收入明細 (會計科目);
CREATE INDEX IF NOT EXISTS 轉帳傳票作業_DATE ON 轉帳傳票作業 (DATE);
CREATE INDEX IF NOT EXISTS 轉帳傳票作業明細_借方代號 ON 轉帳傳票作業明細 (借方代號);
CREATE INDEX IF NOT EXISTS 轉帳傳票作業明細_貸方代號 ON 轉帳傳票作業明細 (貸方代號);

-- A changed account carries its code, name and class into the cash lines;
-- an account that cash lines name cannot be deleted.
CREATE TRIGGER 會計科目資料_現金傳票連動 AFTER UPDATE ON 會計科目資料
BEGIN
    UPDATE 現金支出明細 SET 會計科目 = NEW.會計科目, 科目名稱 = NEW.科目名稱,
           分類代號 = NEW.分類代號, 科目分類 = NEW.科目分類
     WHERE 會計科目 = OLD.會計科目;
    UPDATE 現金收入明細 SET 會計科目 = NEW.會計科目, 科目名稱 = NEW.科目名稱,
           分類代號 = NEW.分類代號, 科目分類 = NEW.科目分類
     WHERE 會計科目 = OLD.會計科目;
END;
CREATE TRIGGER 會計科目資料_現金支出使用中 BEFORE DELETE ON 會計科目資料
WHEN EXISTS (SELECT 1 FROM 現金支出明細 WHERE 會計科目 = OLD.會計科目)
BEGIN
    SELECT RAISE(ABORT, '『現金支出傳票』中包含此筆相關資料, 故無法刪除資料!');
END;
CREATE TRIGGER 會計科目資料_現金收入使用中 BEFORE DELETE ON 會計科目資料
WHEN EXISTS (SELECT 1 FROM 現金收入明細 WHERE 會計科目 = OLD.會計科目)
BEGIN
    SELECT RAISE(ABORT, '『現金收入傳票』中包含此筆相關資料, 故無法刪除資料!');
END;

-- Every posting, one row per side of a voucher line: a cash line posts its
-- account on its side and cash on the other, a transfer side posts when it
-- names an account or carries an amount. 序1: 1 the debit side, 2 the
-- credit side. Amounts are numbers, 0 on the side a row does not carry.
-- 日期 is the header's own column, so a date filter reaches its index.
CREATE VIEW IF NOT EXISTS 科目餘額表 AS
SELECT h.異動日期 AS 日期, h.傳票單號 AS 傳票單號, '2.現支' AS 類別, d.序 AS 序,
       1 AS 序1, coalesce(d.會計科目, '') AS 會計科目, coalesce(d.科目名稱, '') AS 科目名稱,
       coalesce(d.說明, '') AS 說明, coalesce(d.說明, '') AS 貸方說明,
       val(d.金額) + 0.0 AS 借方金額, 0.0 AS 貸方金額
  FROM 現金支出資料 h JOIN 現金支出明細 d ON d.傳票單號 = h.傳票單號
UNION ALL
SELECT h.異動日期, h.傳票單號, '2.現支', d.序, 2, '1101', '現金',
       coalesce(d.說明, ''), coalesce(d.說明, ''), 0.0, val(d.金額) + 0.0
  FROM 現金支出資料 h JOIN 現金支出明細 d ON d.傳票單號 = h.傳票單號
UNION ALL
SELECT h.異動日期, h.傳票單號, '1.現收', d.序, 1, '1101', '現金',
       coalesce(d.說明, ''), coalesce(d.說明, ''), val(d.金額) + 0.0, 0.0
  FROM 現金收入資料 h JOIN 現金收入明細 d ON d.傳票單號 = h.傳票單號
UNION ALL
SELECT h.異動日期, h.傳票單號, '1.現收', d.序, 2, coalesce(d.會計科目, ''),
       coalesce(d.科目名稱, ''), coalesce(d.說明, ''), coalesce(d.說明, ''), 0.0, val(d.金額) + 0.0
  FROM 現金收入資料 h JOIN 現金收入明細 d ON d.傳票單號 = h.傳票單號
UNION ALL
SELECT h.DATE, h.ID, '3.轉帳', d.NO, 1, trim(coalesce(d.借方代號, '')),
       coalesce(d.借方科目, ''), coalesce(d.說明, ''), coalesce(d.貸方說明, ''),
       val(d.借方金額) + 0.0, 0.0
  FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID
 WHERE trim(coalesce(d.借方代號, '')) <> '' OR val(d.借方金額) <> 0
UNION ALL
SELECT h.DATE, h.ID, '3.轉帳', d.NO, 2, trim(coalesce(d.貸方代號, '')),
       coalesce(d.貸方科目, ''), coalesce(d.說明, ''), coalesce(d.貸方說明, ''),
       0.0, val(d.貸方金額) + 0.0
  FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID
 WHERE trim(coalesce(d.貸方代號, '')) <> '' OR val(d.貸方金額) <> 0;

-- The postings by account and month (yyyMM).
CREATE VIEW IF NOT EXISTS 各月餘額表 AS
SELECT 會計科目, substr(日期, 1, 5) AS 年月, sum(借方金額) AS 借方金額, sum(貸方金額) AS 貸方金額
  FROM 科目餘額表
 GROUP BY 會計科目, substr(日期, 1, 5);

-- The journal: every posting.
CREATE VIEW IF NOT EXISTS 日記帳 AS
SELECT 日期, 傳票單號, 類別, 序, 序1, 會計科目, 科目名稱, 說明, 貸方說明, 借方金額, 貸方金額
  FROM 科目餘額表;

-- The cash voucher lists: one row per line with its voucher's date.
CREATE VIEW IF NOT EXISTS 現金支出表 AS
SELECT h.傳票單號 AS 傳票單號, coalesce(h.異動日期, '') AS 異動日期, d.序 AS 序,
       coalesce(d.會計科目, '') AS 會計科目, coalesce(d.科目名稱, '') AS 科目名稱,
       coalesce(d.說明, '') AS 說明, coalesce(d.金額, '') AS 金額
  FROM 現金支出資料 h JOIN 現金支出明細 d ON d.傳票單號 = h.傳票單號;
CREATE VIEW IF NOT EXISTS 現金收入表 AS
SELECT h.傳票單號 AS 傳票單號, coalesce(h.異動日期, '') AS 異動日期, d.序 AS 序,
       coalesce(d.會計科目, '') AS 會計科目, coalesce(d.科目名稱, '') AS 科目名稱,
       coalesce(d.說明, '') AS 說明, coalesce(d.金額, '') AS 金額
  FROM 現金收入資料 h JOIN 現金收入明細 d ON d.傳票單號 = h.傳票單號;

-- The cash book: a row per cash line and per transfer side on cash, each
-- naming the counter account. 借方金額/貸方金額 are the counter account's
-- sides: cash in is 貸方金額, cash out 借方金額. Transfer sides on cash are
-- found through the code indexes (codes are stored trimmed).
CREATE VIEW IF NOT EXISTS 現金帳 AS
SELECT h.異動日期 AS 日期, '1.現收' AS 類別, h.傳票單號 AS 傳票單號, d.序 AS 序,
       coalesce(d.會計科目, '') AS 會計科目, coalesce(d.科目名稱, '') AS 科目名稱,
       coalesce(d.說明, '') AS 說明, 0.0 AS 借方金額, val(d.金額) + 0.0 AS 貸方金額
  FROM 現金收入資料 h JOIN 現金收入明細 d ON d.傳票單號 = h.傳票單號
UNION ALL
SELECT h.異動日期, '2.現支', h.傳票單號, d.序, coalesce(d.會計科目, ''),
       coalesce(d.科目名稱, ''), coalesce(d.說明, ''), val(d.金額) + 0.0, 0.0
  FROM 現金支出資料 h JOIN 現金支出明細 d ON d.傳票單號 = h.傳票單號
UNION ALL
SELECT h.DATE, '3.轉帳', h.ID, d.NO, trim(coalesce(d.貸方代號, '')),
       coalesce(d.貸方科目, ''), coalesce(d.說明, ''), 0.0, val(d.借方金額) + 0.0
  FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID
 WHERE d.借方代號 = '1101'
UNION ALL
SELECT h.DATE, '3.轉帳', h.ID, d.NO, trim(coalesce(d.借方代號, '')),
       coalesce(d.借方科目, ''), coalesce(d.貸方說明, ''), val(d.貸方金額) + 0.0, 0.0
  FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID
 WHERE d.貸方代號 = '1101';

-- The print rows of the cash vouchers by position, as the transfer
-- vouchers' (傳票查詢_轉帳), with the cash voucher's date.
CREATE VIEW IF NOT EXISTS 傳票查詢 AS
SELECT (SELECT coalesce(公司名稱, '') FROM 公司基本資料 LIMIT 1) AS 公司名稱,
       '' AS 欄1, '' AS 欄2, '' AS 欄3,
       r.傳票號碼 AS 傳票號碼,
       coalesce(h.異動日期, '') AS 異動日期,
       coalesce(r.會計科目, '') AS 會計科目,
       coalesce(r.科目名稱, '') AS 科目名稱,
       coalesce(r.摘要, '') AS 摘要,
       coalesce(r.借方金額, '') AS 借方金額,
       coalesce(r.貸方金額, '') AS 貸方金額,
       (SELECT sum(val(t.借方金額)) FROM 傳票報表 t
         WHERE t.工作階段 = r.工作階段 AND t.傳票號碼 = r.傳票號碼) AS 借方合計,
       (SELECT sum(val(t.貸方金額)) FROM 傳票報表 t
         WHERE t.工作階段 = r.工作階段 AND t.傳票號碼 = r.傳票號碼) AS 貸方合計,
       r.傳票號碼 AS 傳票單號,
       r.序 AS 序,
       r.工作階段 AS 工作階段
  FROM 傳票報表 r
  JOIN 現金支出資料 h ON h.傳票單號 = r.傳票號碼;
CREATE VIEW IF NOT EXISTS 傳票查詢_收入 AS
SELECT (SELECT coalesce(公司名稱, '') FROM 公司基本資料 LIMIT 1) AS 公司名稱,
       '' AS 欄1, '' AS 欄2, '' AS 欄3,
       r.傳票號碼 AS 傳票號碼,
       coalesce(h.異動日期, '') AS 異動日期,
       coalesce(r.會計科目, '') AS 會計科目,
       coalesce(r.科目名稱, '') AS 科目名稱,
       coalesce(r.摘要, '') AS 摘要,
       coalesce(r.借方金額, '') AS 借方金額,
       coalesce(r.貸方金額, '') AS 貸方金額,
       (SELECT sum(val(t.借方金額)) FROM 傳票報表 t
         WHERE t.工作階段 = r.工作階段 AND t.傳票號碼 = r.傳票號碼) AS 借方合計,
       (SELECT sum(val(t.貸方金額)) FROM 傳票報表 t
         WHERE t.工作階段 = r.工作階段 AND t.傳票號碼 = r.傳票號碼) AS 貸方合計,
       r.傳票號碼 AS 傳票單號,
       r.序 AS 序,
       r.工作階段 AS 工作階段
  FROM 傳票報表 r
  JOIN 現金收入資料 h ON h.傳票單號 = r.傳票號碼;
