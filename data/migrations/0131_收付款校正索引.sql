-- The start-up corrections compare each slip's received (paid) amount with
-- the sum of its write-off lines. The lines are summed by their trimmed slip
-- number in the order of an index that holds everything the sum reads (the
-- plain number too, or SQLite reads the table for the expression), and
-- each total finds its slip by its key; the slip's own total is one search
-- of the same index.
CREATE INDEX 收款銷帳明細_去空白銷貨單號 ON 收款銷帳明細 (trim(銷貨單號), 本次沖帳, 折讓金額, 銷貨單號);
CREATE INDEX 付款銷帳明細_去空白進貨單號 ON 付款銷帳明細 (trim(進貨單號), 本次沖帳, 折讓金額, 進貨單號);

-- The slip is the one whose number is the trimmed number of the lines (the
-- slips' numbers are stored trimmed). Slips without any write-off line are
-- not listed: nothing says what they received.
DROP VIEW 銷貨收款金額不符合;
CREATE VIEW 銷貨收款金額不符合 AS
SELECT s.銷貨單號 AS 銷貨單號, w.銷帳金額 AS 銷帳金額, s.已收金額 AS 已收金額
FROM (SELECT trim(銷貨單號) AS 單號, sum(val(本次沖帳) + val(折讓金額)) AS 銷帳金額
      FROM 收款銷帳明細
      GROUP BY trim(銷貨單號)) w
CROSS JOIN 銷貨資料 s ON s.銷貨單號 = w.單號
WHERE round(val(s.已收金額), 4) <> round(w.銷帳金額, 4);

DROP VIEW 進貨付款金額不符合;
CREATE VIEW 進貨付款金額不符合 AS
SELECT p.進貨單號 AS 進貨單號, w.銷帳金額 AS 銷帳金額, p.已付金額 AS 已付金額
FROM (SELECT trim(進貨單號) AS 單號, sum(val(本次沖帳) + val(折讓金額)) AS 銷帳金額
      FROM 付款銷帳明細
      GROUP BY trim(進貨單號)) w
CROSS JOIN 進貨資料 p ON p.進貨單號 = w.單號
WHERE round(val(p.已付金額), 4) <> round(w.銷帳金額, 4);
