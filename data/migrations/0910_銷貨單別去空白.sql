-- A sales slip's kind stored with blanks around it ('銷貨 ', ' 退貨') is that
-- kind: every reader trims it, and so does the voucher's reference, so the
-- kind is stored trimmed and nothing else of the slip changes (the kept
-- ranking sums follow through their triggers). A kind that is neither word
-- once trimmed (blank, missing, 退回) is left as it is: what it meant is read
-- from the slip's own stored figures (銷貨單別號), and the clerk settles it;
-- so is a kind held as a blob, a group of its own in the kept sums.
UPDATE 銷貨資料 SET 單別 = trim(單別)
 WHERE typeof(單別) = 'text' AND trim(單別) IN ('銷貨', '退貨') AND 單別 <> trim(單別);
