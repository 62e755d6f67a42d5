-- The books' work tables, one set of rows per session (工作階段): a print
-- replaces its own session's rows only, so two workstations never read or
-- clear each other's figures. Amounts are numbers.
CREATE TABLE IF NOT EXISTS 試算表_tmp (
    工作階段 TEXT NOT NULL,
    會計科目 TEXT,
    期初借方 REAL,
    期初貸方 REAL,
    本期借方 REAL,
    本期貸方 REAL
);
CREATE INDEX IF NOT EXISTS 試算表_tmp_工作階段 ON 試算表_tmp (工作階段, 會計科目);

CREATE TABLE IF NOT EXISTS 科目餘額表_tmp (
    工作階段 TEXT NOT NULL,
    會計科目 TEXT,
    期初餘額 REAL
);
CREATE INDEX IF NOT EXISTS 科目餘額表_tmp_工作階段 ON 科目餘額表_tmp (工作階段, 會計科目);
CREATE INDEX IF NOT EXISTS 科目餘額表_tmp_會計科目 ON 科目餘額表_tmp (會計科目);

CREATE TABLE IF NOT EXISTS 總分類帳_tmp (
    工作階段 TEXT NOT NULL,
    會計科目 TEXT,
    期初餘額 REAL,
    本期借方 REAL,
    本期貸方 REAL
);
CREATE INDEX IF NOT EXISTS 總分類帳_tmp_工作階段 ON 總分類帳_tmp (工作階段, 會計科目);

-- The monthly depreciation schedule of a fixed asset, the columns in this
-- order (the schedule window reads a row by position).
CREATE TABLE IF NOT EXISTS 財產目錄明細 (
    年月 TEXT,
    提列 TEXT,
    財產編號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (財產編號, 序)
);

-- The trial balance: per session and account, the opening and period sums
-- of both sides and the closing pair (opening plus period on each side), so
-- the columns add up to equal totals whenever every voucher balances.
CREATE VIEW IF NOT EXISTS 試算表 AS
SELECT t.工作階段 AS 工作階段, t.會計科目 AS 會計科目, coalesce(c.科目名稱, '') AS 科目名稱,
       sum(t.期初借方) AS 期初借方, sum(t.期初貸方) AS 期初貸方,
       sum(t.本期借方) AS 本期借方, sum(t.本期貸方) AS 本期貸方,
       sum(t.期初借方) + sum(t.本期借方) AS 期末借方,
       sum(t.期初貸方) + sum(t.本期貸方) AS 期末貸方
  FROM 試算表_tmp t LEFT JOIN 會計科目資料 c ON c.會計科目 = t.會計科目
 GROUP BY t.工作階段, t.會計科目, c.科目名稱;

-- Every posting with its account's opening balance of the session's
-- subsidiary ledger. The fill writes a row for every account posted up to
-- the last date, so the join is inner.
CREATE VIEW IF NOT EXISTS 科目餘額表A AS
SELECT b.日期 AS 日期, b.傳票單號 AS 傳票單號, b.類別 AS 類別, b.序 AS 序, b.序1 AS 序1,
       b.會計科目 AS 會計科目, b.科目名稱 AS 科目名稱, b.說明 AS 說明, b.貸方說明 AS 貸方說明,
       b.借方金額 AS 借方金額, b.貸方金額 AS 貸方金額,
       w.期初餘額 AS 期初餘額, w.工作階段 AS 工作階段
  FROM 科目餘額表_tmp w JOIN 科目餘額表 b ON b.會計科目 = w.會計科目;

-- The general ledger: per session and account, the opening and closing
-- balances on the account's normal side, the period sums, the opening as
-- debit - credit (期初餘額1) and the code as ID.
CREATE VIEW IF NOT EXISTS 總分類帳 AS
SELECT t.工作階段 AS 工作階段, t.會計科目 AS 會計科目, coalesce(c.科目名稱, '') AS 科目名稱,
       sum(t.期初餘額) AS 期初餘額,
       sum(t.本期借方) AS 借方金額, sum(t.本期貸方) AS 貸方金額,
       sum(t.期初餘額) + CASE WHEN c.借貸 = '借方' THEN sum(t.本期借方) - sum(t.本期貸方)
                              ELSE sum(t.本期貸方) - sum(t.本期借方) END AS 餘額,
       CASE WHEN c.借貸 = '借方' THEN sum(t.期初餘額) ELSE -sum(t.期初餘額) END AS 期初餘額1,
       t.會計科目 AS ID
  FROM 總分類帳_tmp t LEFT JOIN 會計科目資料 c ON c.會計科目 = t.會計科目
 GROUP BY t.工作階段, t.會計科目, c.科目名稱, c.借貸;
