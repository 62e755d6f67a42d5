-- The quantity per kit each kept component movement was posted with: a
-- sales line that took its stock from its bill of materials moved each
-- component by 使用量 × the line's signed quantity, and the list may change
-- at any time after, so the movement keeps the 使用量 it used. With it a kept
-- row can be held to its line (異動數量 = −sign × 數量 × 使用量). Rows kept
-- before this column have none: what they used cannot be told from the list
-- as it stands now, so they are left without it.
ALTER TABLE 銷貨明細元件 ADD COLUMN 使用量 VARCHAR(20);
