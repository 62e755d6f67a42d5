-- The product ranking's sums over the whole history: per product (its code
-- and the name the line carries), slip kind and sample mark, the
-- receivable quantity and amount of every sales line of a slip with a date
-- in ten-thousandths and their number, one row a group, as the month and
-- year tables (0760) hold them per period. A ranking over most of the
-- history reads these less the years, months and lines outside its period
-- (排行月計::套用): on a ten-year firm a row per product in place of a row
-- per product and year, and no sort of every year's rows.
--
-- Kept as the other sums are: by 銷貨排行月計_異動 (the sales tables'
-- triggers of 0760 put every line a write changes through it), a row made
-- when its group's first line comes and removed when its count comes to 0;
-- 銷貨排行總計_產品_重算 is what the rows must equal.

CREATE TABLE IF NOT EXISTS 銷貨排行總計_產品 (
    單別 TEXT,
    樣品 INTEGER NOT NULL,
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 INTEGER NOT NULL DEFAULT 0,
    金額 INTEGER NOT NULL DEFAULT 0,
    筆數 INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS 銷貨排行總計_產品_鍵 ON 銷貨排行總計_產品 (產品代號, 產品名稱, 單別, 樣品);

CREATE VIEW IF NOT EXISTS 銷貨排行總計_產品_重算 AS
SELECT 單別, 樣品, 產品代號, 產品名稱, sum(數量) AS 數量, sum(金額) AS 金額, count(*) AS 筆數
  FROM 銷貨排行月計_明細
 GROUP BY 產品代號, 產品名稱, 單別, 樣品;

-- The change of one line as 0762 applies it, and the same change to the
-- history's row of the line's product.
DROP TRIGGER IF EXISTS 銷貨排行月計_異動_加入;
CREATE TRIGGER 銷貨排行月計_異動_加入 INSTEAD OF INSERT ON 銷貨排行月計_異動
BEGIN
    INSERT INTO 銷貨排行月計_產品 (年月, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT NEW.年月, NEW.單別, NEW.樣品, NEW.產品代號, NEW.產品名稱, 0, 0, 0
     WHERE NEW.筆數 > 0 AND NOT EXISTS (SELECT 1 FROM 銷貨排行月計_產品 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱);
    UPDATE 銷貨排行月計_產品 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱;
    DELETE FROM 銷貨排行月計_產品 WHERE NEW.筆數 < 0 AND 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱 AND 筆數 = 0;
    INSERT INTO 銷貨排行年計_產品 (年, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT NEW.年, NEW.單別, NEW.樣品, NEW.產品代號, NEW.產品名稱, 0, 0, 0
     WHERE NEW.筆數 > 0 AND NOT EXISTS (SELECT 1 FROM 銷貨排行年計_產品 WHERE 年 IS NEW.年 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱);
    UPDATE 銷貨排行年計_產品 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年 IS NEW.年 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱;
    DELETE FROM 銷貨排行年計_產品 WHERE NEW.筆數 < 0 AND 年 IS NEW.年 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱 AND 筆數 = 0;
    INSERT INTO 銷貨排行總計_產品 (單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT NEW.單別, NEW.樣品, NEW.產品代號, NEW.產品名稱, 0, 0, 0
     WHERE NEW.筆數 > 0 AND NOT EXISTS (SELECT 1 FROM 銷貨排行總計_產品 WHERE 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱);
    UPDATE 銷貨排行總計_產品 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱;
    DELETE FROM 銷貨排行總計_產品 WHERE NEW.筆數 < 0 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱 AND 筆數 = 0;
    INSERT INTO 銷貨排行月計_客戶業務 (年月, 單別, 樣品, 客戶代號, 業務員代號, 數量, 金額, 筆數)
    SELECT NEW.年月, NEW.單別, NEW.樣品, NEW.客戶代號, NEW.業務員代號, 0, 0, 0
     WHERE NEW.筆數 > 0 AND NOT EXISTS (SELECT 1 FROM 銷貨排行月計_客戶業務 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號);
    UPDATE 銷貨排行月計_客戶業務 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號;
    DELETE FROM 銷貨排行月計_客戶業務 WHERE NEW.筆數 < 0 AND 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號 AND 筆數 = 0;
END;

-- A file with sales gets the rows from its lines once, through the fill of
-- 0810 (排行月計填入, data/排行月計填入.h), which counts what it reads and
-- writes for the upgrade window; the other sums, already kept, are left as
-- they are.
SELECT 排行月計填入(0, 0, 0, NOT EXISTS (SELECT 1 FROM 銷貨排行總計_產品));
