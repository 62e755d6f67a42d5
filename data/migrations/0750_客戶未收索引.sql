-- A customer's slips that may still be open, by billing month: the
-- statements' earlier open amount of every customer of a run reads only
-- these, not every slip of the customer's history. A settled slip (equal
-- texts) has an open amount of exactly 0 and adds nothing to the sum.
--
-- The condition names the two columns the other way round from the open
-- slips' month index (銷貨資料_未收): only a statement that states it so
-- may read this index, and every other statement on the slips keeps the
-- plan it had.
CREATE INDEX IF NOT EXISTS 銷貨資料_客戶未收 ON 銷貨資料 (客戶代號, 請款年月)
    WHERE 已收金額 IS NOT 應收總計;
