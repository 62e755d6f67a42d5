-- The product ranking's months and years (0760, keyed by 0761) read with
-- their sums from one index each: a ranking over part of the history reads
-- whole months and years by their month (year), each row's quantity and
-- amount with it, so a range of months reads the index's pages alone, not
-- also a row of the table for every entry (on a ten-year firm a middle
-- stretch cut mid-month reads about 110,000 month rows and 100,000 year
-- rows). The key's columns in the key's order, so that the rows, written in
-- key order by the fill (0810), come to the index's sort already in order.
-- The key's unique index stays: it is what keeps a group to one row.
CREATE INDEX IF NOT EXISTS 銷貨排行月計_產品_年月金額
    ON 銷貨排行月計_產品 (年月, 產品代號, 產品名稱, 單別, 樣品, 數量, 金額);
CREATE INDEX IF NOT EXISTS 銷貨排行年計_產品_年金額
    ON 銷貨排行年計_產品 (年, 產品代號, 產品名稱, 單別, 樣品, 數量, 金額);
