-- The pick-lists of the customers and vendors with an open amount look for
-- one open slip of each customer (vendor) in code order. A settled slip has
-- its received (paid) amount equal to its total, so only the slips whose two
-- texts differ can be open (and, on the purchase side, the slips not
-- received yet, which owe nothing): these indexes hold just those, by
-- customer (vendor), and the lists read the amounts from them.
CREATE INDEX IF NOT EXISTS 銷貨資料_未結客戶 ON 銷貨資料 (客戶代號, 應收總計, 已收金額)
    WHERE 應收總計 IS NOT 已收金額;
CREATE INDEX IF NOT EXISTS 進貨資料_未結廠商 ON 進貨資料 (廠商代號, 總計, 已付金額)
    WHERE 總計 IS NOT 已付金額 OR trim(coalesce(帳款確認, '')) = '';

-- The history picker lists a customer's quotation lines newest first and
-- reads them in batches: the customer's quotations in that order.
CREATE INDEX IF NOT EXISTS 報價作業_客戶日期單號 ON 報價作業 (客戶代號, 報價日期, 報價單號);

-- A sales or purchase list filtered by the lines (a product code) and
-- walking the slip numbers asks each slip whether one of its lines matches:
-- the lines' product codes by trimmed slip number answer it without reading
-- a line. (On the trimmed number, so that no look-up of the lines by their
-- number, which goes by the lines' key in line order, takes it instead.)
CREATE INDEX IF NOT EXISTS 銷貨明細_去空白單號產品 ON 銷貨明細 (trim(銷貨單號), 產品代號, 銷貨單號);
CREATE INDEX IF NOT EXISTS 進貨明細_去空白單號產品 ON 進貨明細 (trim(進貨單號), 產品代號, 進貨單號);

-- A pay slip takes its employee's defaults from the employee found by code
-- or by name: both searched by an index, not every employee read.
CREATE INDEX IF NOT EXISTS 員工資料_員工姓名 ON 員工資料 (員工姓名);
