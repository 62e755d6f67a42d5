-- The rankings' sums by product and customer and by product and
-- salesperson, which 0760 and 0761 made in their first form, dropped where
-- a file has them: a customer buys a product about once a month,
-- so each held nearly a row per sales line (on a ten-year firm 1.9 million
-- rows for 2 million lines, together some 600 MB), cost every slip write
-- its look-ups and read a ranking no faster than the lines. Those rankings
-- read the lines; the sums by product, by product per year and by customer
-- and salesperson stay.
DROP TRIGGER IF EXISTS 銷貨排行月計_異動_加入;
DROP VIEW IF EXISTS 銷貨排行月計_產品客戶_重算;
DROP VIEW IF EXISTS 銷貨排行月計_產品業務_重算;
DROP INDEX IF EXISTS 銷貨排行月計_產品客戶_鍵;
DROP INDEX IF EXISTS 銷貨排行月計_產品業務_鍵;
DROP TABLE IF EXISTS 銷貨排行月計_產品客戶;
DROP TABLE IF EXISTS 銷貨排行月計_產品業務;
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
    INSERT INTO 銷貨排行月計_客戶業務 (年月, 單別, 樣品, 客戶代號, 業務員代號, 數量, 金額, 筆數)
    SELECT NEW.年月, NEW.單別, NEW.樣品, NEW.客戶代號, NEW.業務員代號, 0, 0, 0
     WHERE NEW.筆數 > 0 AND NOT EXISTS (SELECT 1 FROM 銷貨排行月計_客戶業務 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號);
    UPDATE 銷貨排行月計_客戶業務 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號;
    DELETE FROM 銷貨排行月計_客戶業務 WHERE NEW.筆數 < 0 AND 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號 AND 筆數 = 0;
END;
