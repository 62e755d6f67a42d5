-- History deletion removes sales slips by 異動日期 and invoices by 建檔日期,
-- and used to keep the 銷貨單號 of an invoice made after the cut-off whose
-- slip it deleted. A late slip dated in the deleted month then took the
-- number again and could not be invoiced: the kept invoice, another
-- customer's, counted as its invoice. The deletion now empties such links as
-- the sales entry's own delete does; a file that ran it before has them
-- emptied here, every link that no stored slip answers to (compared trimmed
-- both ways, so a link some slip still answers to stays). A number a late
-- slip has already taken again cannot be told from a real link by what the
-- file holds, and is left as it is.
UPDATE 發票列印作業 SET 銷貨單號 = ''
 WHERE trim(coalesce(銷貨單號, '')) <> ''
   AND trim(銷貨單號) NOT IN (SELECT trim(銷貨單號) FROM 銷貨資料 WHERE 銷貨單號 IS NOT NULL);
