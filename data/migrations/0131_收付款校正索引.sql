-- The start-up corrections compare a slip's received (paid) amount with the
-- sum of its write-off lines: the sum is one search of an index on the lines'
-- trimmed slip number that holds everything it reads (the plain number too,
-- or SQLite reads the table for the expression).
CREATE INDEX 收款銷帳明細_去空白銷貨單號 ON 收款銷帳明細 (trim(銷貨單號), 本次沖帳, 折讓金額, 銷貨單號);
CREATE INDEX 付款銷帳明細_去空白進貨單號 ON 付款銷帳明細 (trim(進貨單號), 本次沖帳, 折讓金額, 進貨單號);

-- The slip is the one whose number is the trimmed number of the lines (the
-- slips' numbers are stored trimmed). Slips without any write-off line are
-- not listed: nothing says what they received. Each total is a search of the
-- index above by the slip's key, so a caller that asks about some slips
-- (WHERE 銷貨單號 IN ...) reads only those.
DROP VIEW 銷貨收款金額不符合;
CREATE VIEW 銷貨收款金額不符合 AS
SELECT s.銷貨單號 AS 銷貨單號,
       (SELECT sum(val(w.本次沖帳) + val(w.折讓金額)) FROM 收款銷帳明細 w
        WHERE trim(w.銷貨單號) = s.銷貨單號) AS 銷帳金額,
       s.已收金額 AS 已收金額
FROM 銷貨資料 s
WHERE round(val(s.已收金額), 4) <>
      round((SELECT sum(val(w.本次沖帳) + val(w.折讓金額)) FROM 收款銷帳明細 w
             WHERE trim(w.銷貨單號) = s.銷貨單號), 4);

DROP VIEW 進貨付款金額不符合;
CREATE VIEW 進貨付款金額不符合 AS
SELECT p.進貨單號 AS 進貨單號,
       (SELECT sum(val(w.本次沖帳) + val(w.折讓金額)) FROM 付款銷帳明細 w
        WHERE trim(w.進貨單號) = p.進貨單號) AS 銷帳金額,
       p.已付金額 AS 已付金額
FROM 進貨資料 p
WHERE round(val(p.已付金額), 4) <>
      round((SELECT sum(val(w.本次沖帳) + val(w.折讓金額)) FROM 付款銷帳明細 w
             WHERE trim(w.進貨單號) = p.進貨單號), 4);
