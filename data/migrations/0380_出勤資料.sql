-- Overtime, leave and lateness slips: the look-ups of one employee by date
-- (one slip per employee and date) and by pay date (payroll's sums), and the
-- overtime slips as one row per part.
CREATE INDEX IF NOT EXISTS 加班資料_員工日期 ON 加班資料 (員工代號, 加班日期);
CREATE INDEX IF NOT EXISTS 加班資料_員工發薪 ON 加班資料 (員工代號, 發薪月份);
CREATE INDEX IF NOT EXISTS 加班資料_日期單號 ON 加班資料 (加班日期, 加班單號);
CREATE INDEX IF NOT EXISTS 請假資料_員工日期 ON 請假資料 (員工代號, 請假日期);
CREATE INDEX IF NOT EXISTS 請假資料_員工發薪 ON 請假資料 (員工代號, 發薪月份);
CREATE INDEX IF NOT EXISTS 請假資料_日期單號 ON 請假資料 (請假日期, 請假單號);
CREATE INDEX IF NOT EXISTS 遲到資料_員工日期 ON 遲到資料 (員工代號, 遲到日期);
CREATE INDEX IF NOT EXISTS 遲到資料_員工發薪 ON 遲到資料 (員工代號, 發薪月份);
CREATE INDEX IF NOT EXISTS 遲到資料_日期單號 ON 遲到資料 (遲到日期, 遲到單號);
DROP VIEW IF EXISTS 加班查詢;
CREATE VIEW 加班查詢 AS
SELECT 加班單號, 加班日期, 發薪月份, 員工代號, 員工姓名, 類別, 開始時, 開始分, 結束時, 結束分,
       加班時間, 加班工時, 備註
  FROM 加班資料
UNION ALL
SELECT 加班單號, 加班日期, 發薪月份, 員工代號, 員工姓名, 類別2, 開始時2, 開始分2, 結束時2, 結束分2,
       加班時間2, 加班工時2, 備註
  FROM 加班資料;
