-- A customer's (a vendor's) slips newest first, one search: the price chains
-- and the history lists walk them from the newest and stop at the first line
-- of the product, instead of reading every line of a popular product.
CREATE INDEX 銷貨資料_客戶日期單號 ON 銷貨資料 (客戶代號, 異動日期, 銷貨單號);
CREATE INDEX 進貨資料_廠商日期單號 ON 進貨資料 (廠商代號, 異動日期, 進貨單號);
