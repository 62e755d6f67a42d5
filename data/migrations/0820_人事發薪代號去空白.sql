-- Older and converted files hold employee codes, pay dates and slip numbers
-- with blanks before or after them ("E01 ", " 1130305"). The saves of the
-- employees, the pay slips and the attendance store them trimmed and
-- compare them trimmed, but the readers join and range over the stored
-- text: the pay slip query found no employee for a slip of "E01 ", so the
-- bank file, the salary reports and the payslips left it out or showed it
-- without its name. The codes are trimmed here once, so every reader finds
-- them by the code itself.
--
-- A trim never makes two rows one: where the trimmed key is already held
-- (by a row stored trimmed, or by another padded row that trims to it,
-- the first one stored taking it), the row keeps its key as it is, and
-- with it every row that names it exactly. So an employee "E01 " beside an
-- employee "E01" stays a record of its own with its own slips and
-- attendance, and a second slip of one employee and pay date keeps its
-- padded number beside the first: both stay, both are read, and the bank
-- file names the pair. No trigger keeps a count over these tables.

-- The employees: a code trimmed where its trimmed form is free.
CREATE TEMP TABLE 去空白員工 AS
SELECT rowid AS 列, trim(員工代號) AS 新 FROM 員工資料 WHERE 員工代號 <> trim(員工代號);
UPDATE 員工資料 SET 員工代號 = trim(員工代號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白員工 d
                  WHERE NOT EXISTS (SELECT 1 FROM 員工資料 x WHERE x.員工代號 = d.新)
                  GROUP BY d.新);
DROP TABLE 去空白員工;

-- A row names an employee kept padded above by that exact code; every other
-- padded code is its employee's trimmed code (the saves read it so).
-- The employee's lists, keyed by code and line (or year).
CREATE TEMP TABLE 去空白人事 (表 TEXT, 列 INTEGER, 新代號 TEXT, 新序 TEXT);
INSERT INTO 去空白人事
SELECT '員工學歷', rowid, trim(員工代號), 序 FROM 員工學歷 t
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = t.員工代號);
INSERT INTO 去空白人事
SELECT '員工經歷', rowid, trim(員工代號), 序 FROM 員工經歷 t
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = t.員工代號);
INSERT INTO 去空白人事
SELECT '員工家庭', rowid, trim(員工代號), 序 FROM 員工家庭 t
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = t.員工代號);
INSERT INTO 去空白人事
SELECT '員工調薪', rowid, trim(員工代號), 序 FROM 員工調薪 t
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = t.員工代號);
INSERT INTO 去空白人事
SELECT '員工特休', rowid,
       CASE WHEN EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = t.員工代號)
            THEN 員工代號 ELSE trim(員工代號) END,
       trim(年度)
  FROM 員工特休 t
 WHERE (員工代號 <> trim(員工代號)
        AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = t.員工代號))
    OR 年度 <> trim(年度);
UPDATE 員工學歷 SET 員工代號 = trim(員工代號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白人事 d WHERE d.表 = '員工學歷'
                    AND NOT EXISTS (SELECT 1 FROM 員工學歷 x WHERE x.員工代號 = d.新代號 AND x.序 = d.新序)
                  GROUP BY d.新代號, d.新序);
UPDATE 員工經歷 SET 員工代號 = trim(員工代號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白人事 d WHERE d.表 = '員工經歷'
                    AND NOT EXISTS (SELECT 1 FROM 員工經歷 x WHERE x.員工代號 = d.新代號 AND x.序 = d.新序)
                  GROUP BY d.新代號, d.新序);
UPDATE 員工家庭 SET 員工代號 = trim(員工代號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白人事 d WHERE d.表 = '員工家庭'
                    AND NOT EXISTS (SELECT 1 FROM 員工家庭 x WHERE x.員工代號 = d.新代號 AND x.序 = d.新序)
                  GROUP BY d.新代號, d.新序);
UPDATE 員工調薪 SET 員工代號 = trim(員工代號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白人事 d WHERE d.表 = '員工調薪'
                    AND NOT EXISTS (SELECT 1 FROM 員工調薪 x WHERE x.員工代號 = d.新代號 AND x.序 = d.新序)
                  GROUP BY d.新代號, d.新序);
UPDATE 員工特休
   SET 員工代號 = (SELECT d.新代號 FROM 去空白人事 d WHERE d.表 = '員工特休' AND d.列 = 員工特休.rowid),
       年度 = trim(年度)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白人事 d WHERE d.表 = '員工特休'
                    AND NOT EXISTS (SELECT 1 FROM 員工特休 x WHERE x.員工代號 = d.新代號 AND x.年度 = d.新序)
                  GROUP BY d.新代號, d.新序);
DROP TABLE 去空白人事;

-- The pay slips and the attendance: the employee code as above, the dates
-- always (no key), the slip number where its trimmed form is free.
UPDATE 發薪資料 SET 員工代號 = trim(員工代號)
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = 發薪資料.員工代號);
UPDATE 發薪資料 SET 薪資月份 = trim(薪資月份) WHERE 薪資月份 <> trim(薪資月份);
UPDATE 加班資料 SET 員工代號 = trim(員工代號)
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = 加班資料.員工代號);
UPDATE 加班資料 SET 發薪月份 = trim(發薪月份), 加班日期 = trim(加班日期)
 WHERE 發薪月份 <> trim(發薪月份) OR 加班日期 <> trim(加班日期);
UPDATE 請假資料 SET 員工代號 = trim(員工代號)
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = 請假資料.員工代號);
UPDATE 請假資料 SET 發薪月份 = trim(發薪月份), 請假日期 = trim(請假日期)
 WHERE 發薪月份 <> trim(發薪月份) OR 請假日期 <> trim(請假日期);
UPDATE 遲到資料 SET 員工代號 = trim(員工代號)
 WHERE 員工代號 <> trim(員工代號)
   AND NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = 遲到資料.員工代號);
UPDATE 遲到資料 SET 發薪月份 = trim(發薪月份), 遲到日期 = trim(遲到日期)
 WHERE 發薪月份 <> trim(發薪月份) OR 遲到日期 <> trim(遲到日期);

CREATE TEMP TABLE 去空白單號 (表 TEXT, 列 INTEGER, 新 TEXT);
INSERT INTO 去空白單號
SELECT '發薪資料', rowid, trim(薪資單號) FROM 發薪資料 WHERE 薪資單號 <> trim(薪資單號);
INSERT INTO 去空白單號
SELECT '加班資料', rowid, trim(加班單號) FROM 加班資料 WHERE 加班單號 <> trim(加班單號);
INSERT INTO 去空白單號
SELECT '請假資料', rowid, trim(請假單號) FROM 請假資料 WHERE 請假單號 <> trim(請假單號);
INSERT INTO 去空白單號
SELECT '遲到資料', rowid, trim(遲到單號) FROM 遲到資料 WHERE 遲到單號 <> trim(遲到單號);
UPDATE 發薪資料 SET 薪資單號 = trim(薪資單號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白單號 d WHERE d.表 = '發薪資料'
                    AND NOT EXISTS (SELECT 1 FROM 發薪資料 x WHERE x.薪資單號 = d.新)
                  GROUP BY d.新);
UPDATE 加班資料 SET 加班單號 = trim(加班單號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白單號 d WHERE d.表 = '加班資料'
                    AND NOT EXISTS (SELECT 1 FROM 加班資料 x WHERE x.加班單號 = d.新)
                  GROUP BY d.新);
UPDATE 請假資料 SET 請假單號 = trim(請假單號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白單號 d WHERE d.表 = '請假資料'
                    AND NOT EXISTS (SELECT 1 FROM 請假資料 x WHERE x.請假單號 = d.新)
                  GROUP BY d.新);
UPDATE 遲到資料 SET 遲到單號 = trim(遲到單號)
 WHERE rowid IN (SELECT min(d.列) FROM 去空白單號 d WHERE d.表 = '遲到資料'
                    AND NOT EXISTS (SELECT 1 FROM 遲到資料 x WHERE x.遲到單號 = d.新)
                  GROUP BY d.新);
DROP TABLE 去空白單號;
