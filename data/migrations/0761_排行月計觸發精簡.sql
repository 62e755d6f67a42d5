-- The rankings' sums (0760) cheaper to keep. Each table has one index, its
-- key with the month (year) first: it finds a line's row and serves a
-- ranking within one year for its whole months, in place of a second index
-- on the month alone, and a slip's lines (all of one month) change rows
-- near one another. Each table is looked up twice for each line a write
-- puts in or takes out, in place of three: only a line put in can find its
-- group's row missing, and only a line taken out can bring the row's count
-- to 0.
DROP INDEX IF EXISTS 銷貨排行月計_產品_年月;
DROP INDEX IF EXISTS 銷貨排行月計_產品_鍵;
CREATE UNIQUE INDEX 銷貨排行月計_產品_鍵 ON 銷貨排行月計_產品 (年月, 產品代號, 產品名稱, 單別, 樣品);
DROP INDEX IF EXISTS 銷貨排行年計_產品_鍵;
CREATE UNIQUE INDEX 銷貨排行年計_產品_鍵 ON 銷貨排行年計_產品 (年, 產品代號, 產品名稱, 單別, 樣品);
DROP INDEX IF EXISTS 銷貨排行月計_客戶業務_年月;
DROP INDEX IF EXISTS 銷貨排行月計_客戶業務_鍵;
CREATE UNIQUE INDEX 銷貨排行月計_客戶業務_鍵 ON 銷貨排行月計_客戶業務 (年月, 客戶代號, 業務員代號, 單別, 樣品);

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
    INSERT INTO 銷貨排行月計_客戶業務 (年月, 單別, 樣品, 客戶代號, 業務員代號, 數量, 金額, 筆數)
    SELECT NEW.年月, NEW.單別, NEW.樣品, NEW.客戶代號, NEW.業務員代號, 0, 0, 0
     WHERE NEW.筆數 > 0 AND NOT EXISTS (SELECT 1 FROM 銷貨排行月計_客戶業務 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號);
    UPDATE 銷貨排行月計_客戶業務 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號;
    DELETE FROM 銷貨排行月計_客戶業務 WHERE NEW.筆數 < 0 AND 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號 AND 筆數 = 0;
END;
