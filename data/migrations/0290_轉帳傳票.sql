-- Transfer voucher printing: the print rows of each login apart, so two
-- workstations printing at once never read each other's rows; 序 keeps the
-- debit rows, then the credit rows, then the filler rows in order at any size.
CREATE TABLE IF NOT EXISTS 傳票報表 (
    工作階段 TEXT NOT NULL,
    傳票號碼 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    會計科目 TEXT,
    科目名稱 TEXT,
    借方金額 TEXT,
    貸方金額 TEXT,
    摘要 TEXT,
    PRIMARY KEY (工作階段, 傳票號碼, 序)
);

-- The print rows by position: 0 the company, 4 the voucher, 5 its date,
-- 6 account, 7 its name, 8 text, 9 debit, 10 credit, 11/12 the voucher's
-- totals; then 序 and the login.
CREATE VIEW IF NOT EXISTS 傳票查詢_轉帳 AS
SELECT (SELECT coalesce(公司名稱, '') FROM 公司基本資料 LIMIT 1) AS 公司名稱,
       '' AS 欄1, '' AS 欄2, '' AS 欄3,
       r.傳票號碼 AS 傳票單號,
       coalesce(h.DATE, '') AS DATE,
       coalesce(r.會計科目, '') AS 會計科目,
       coalesce(r.科目名稱, '') AS 科目名稱,
       coalesce(r.摘要, '') AS 摘要,
       coalesce(r.借方金額, '') AS 借方金額,
       coalesce(r.貸方金額, '') AS 貸方金額,
       (SELECT sum(val(t.借方金額)) FROM 傳票報表 t
         WHERE t.工作階段 = r.工作階段 AND t.傳票號碼 = r.傳票號碼) AS 借方合計,
       (SELECT sum(val(t.貸方金額)) FROM 傳票報表 t
         WHERE t.工作階段 = r.工作階段 AND t.傳票號碼 = r.傳票號碼) AS 貸方合計,
       r.序 AS 序,
       r.工作階段 AS 工作階段
  FROM 傳票報表 r
  LEFT JOIN 轉帳傳票作業 h ON h.ID = r.傳票號碼;

-- The cash vouchers, approved with the transfer vouchers in one batch.
CREATE TABLE IF NOT EXISTS 現金收入資料 (
    傳票單號 TEXT NOT NULL PRIMARY KEY,
    異動日期 TEXT,
    審單 TEXT
);
CREATE TABLE IF NOT EXISTS 現金支出資料 (
    傳票單號 TEXT NOT NULL PRIMARY KEY,
    異動日期 TEXT,
    審單 TEXT
);

-- Batch approval and the dated lists select vouchers by date.
CREATE INDEX IF NOT EXISTS 轉帳傳票作業_DATE ON 轉帳傳票作業 (DATE);
