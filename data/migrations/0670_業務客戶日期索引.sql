-- The sales detail reports by salesperson print a salesperson's customers,
-- each customer's slips by date and number: this index gives that order,
-- so a report over the whole history reads its slips in the printed order
-- and lays out its first page without sorting ten years of lines first.
CREATE INDEX IF NOT EXISTS 銷貨資料_業務員客戶日期單號 ON 銷貨資料 (業務員代號, 客戶代號, 異動日期, 銷貨單號);
