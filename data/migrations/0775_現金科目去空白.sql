-- Older and converted files hold cash voucher lines whose account codes carry
-- trailing blanks ("6101 "). The books read the transfer sides' codes
-- trimmed; they now read the cash lines' the same way, so such a line posts
-- on its account and not on an account of its own that no statement shows.
-- The stored lines are left as they are: a file converted later reads right
-- as well.
DROP VIEW IF EXISTS 科目餘額表;
CREATE VIEW 科目餘額表 AS
SELECT h.異動日期 AS 日期, h.傳票單號 AS 傳票單號, '2.現支' AS 類別, d.序 AS 序,
       1 AS 序1, trim(coalesce(d.會計科目, '')) AS 會計科目, coalesce(d.科目名稱, '') AS 科目名稱,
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
SELECT h.異動日期, h.傳票單號, '1.現收', d.序, 2, trim(coalesce(d.會計科目, '')),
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

-- The cash book, the cash lines' counter accounts trimmed alike (its
-- transfer sides on cash as before: found by the code 1101 itself, through
-- the code indexes).
DROP VIEW IF EXISTS 現金帳;
CREATE VIEW 現金帳 AS
SELECT h.異動日期 AS 日期, '1.現收' AS 類別, h.傳票單號 AS 傳票單號, d.序 AS 序,
       trim(coalesce(d.會計科目, '')) AS 會計科目, coalesce(d.科目名稱, '') AS 科目名稱,
       coalesce(d.說明, '') AS 說明, 0.0 AS 借方金額, val(d.金額) + 0.0 AS 貸方金額
  FROM 現金收入資料 h JOIN 現金收入明細 d ON d.傳票單號 = h.傳票單號
UNION ALL
SELECT h.異動日期, '2.現支', h.傳票單號, d.序, trim(coalesce(d.會計科目, '')),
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

-- The month rows are keyed by the codes as the books now read them: on a
-- file with a padded cash code they are counted again (the triggers read
-- the postings through the view above from here on). They are counted
-- again only when none is left: the limit, which the engine reads before
-- the recount (a WHERE term would be read only after it was worked out),
-- is 0 on a file whose rows stay, so no posting is summed for nothing.
DELETE FROM 科目月計
 WHERE EXISTS (SELECT 1 FROM 現金支出明細 WHERE 會計科目 <> trim(會計科目))
    OR EXISTS (SELECT 1 FROM 現金收入明細 WHERE 會計科目 <> trim(會計科目));
INSERT INTO 科目月計 (會計科目, 年月, 借方, 貸方, 筆數)
SELECT 會計科目, 年月, 借方, 貸方, 筆數 FROM 科目月計_重算
 LIMIT CASE WHEN EXISTS (SELECT 1 FROM 科目月計) THEN 0 ELSE -1 END;
