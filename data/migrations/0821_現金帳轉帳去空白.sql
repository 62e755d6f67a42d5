-- The cash book reads a transfer side on cash by its code trimmed, as the
-- postings, the ledgers and the monthly totals do: an older file's side on
-- "1101 " or " 1101" is cash to every book, so the cash book's balance is
-- the ledger's 1101. The condition finds such codes through the code
-- indexes (the code itself, a code beginning with a blank, 1101 followed by
-- blanks), and only the trim decides. The cash lines as 0775 made them.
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
 WHERE (d.借方代號 = '1101' OR (d.借方代號 >= ' ' AND d.借方代號 < '!')
        OR (d.借方代號 > '1101' AND d.借方代號 < '1101!'))
   AND trim(coalesce(d.借方代號, '')) = '1101'
UNION ALL
SELECT h.DATE, '3.轉帳', h.ID, d.NO, trim(coalesce(d.借方代號, '')),
       coalesce(d.借方科目, ''), coalesce(d.貸方說明, ''), val(d.貸方金額) + 0.0, 0.0
  FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID
 WHERE (d.貸方代號 = '1101' OR (d.貸方代號 >= ' ' AND d.貸方代號 < '!')
        OR (d.貸方代號 > '1101' AND d.貸方代號 < '1101!'))
   AND trim(coalesce(d.貸方代號, '')) = '1101';
