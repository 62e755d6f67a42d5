-- The rankings over every date read each sales line once through a narrow
-- index that holds every column of the lines 銷貨排行明細 reads (product
-- code and name, the slip's number, the receivable quantity and amount),
-- so no line is fetched from its table.
--
-- Only a statement that states the term 銷貨單號 = 銷貨單號 (true of every
-- line: the column is NOT NULL, so the indexes hold every line) may read
-- them, so every other statement on the lines keeps the plan it had. (A
-- term IS NOT NULL would not do: the join of a line to its slip implies
-- it, and every statement over the lines would take these indexes.)
--
-- By product first: the product ranking per product sums the lines in
-- the order of its groups, so it needs no sort of the lines, only of the
-- products by their sums.
CREATE INDEX IF NOT EXISTS 銷貨明細_產品名稱單號金額
    ON 銷貨明細 (產品代號, 產品名稱, 銷貨單號, 應收數量, 應收小計) WHERE 銷貨單號 = 銷貨單號;
-- By slip first: the rankings that group by the slip's customer or
-- salesperson read the slips in that order through the slips' index and
-- each slip's lines here.
CREATE INDEX IF NOT EXISTS 銷貨明細_單號金額產品
    ON 銷貨明細 (銷貨單號, 應收數量, 應收小計, 產品代號, 產品名稱) WHERE 銷貨單號 = 銷貨單號;
