-- The sales rankings' sums kept ahead of time: per month (the first five
-- characters of the slip's date, yyyMM) and slip kind, samples (a slip whose
-- remark is '樣品') apart, the receivable quantity and amount of the sales
-- lines and their number, by product (its code and the name the line
-- carries) and by customer and salesperson; and by product per year (the
-- first three characters), as a product sells in few months of a year and
-- its months alone hold nearly as many rows as the lines. (A product by
-- customer or by salesperson would hold nearly a row per line: those
-- rankings read the lines.) A ranking reads the
-- whole months (years) of its period here and only the lines of its first
-- and last partial months.
--
-- Amounts are whole ten-thousandths (each line rounded to four decimals, as
-- the rankings sum them), so a sum kept up by adding and taking away comes
-- back to exactly 0. 筆數 counts the lines: a row whose count falls to 0 is
-- removed, so a group has a row for a month exactly when it has lines
-- there. A line without its slip, or of a slip without a date, counts
-- nowhere (no period of a ranking reaches it). The codes and names are kept
-- as the lines and slips hold them (NULL and '' apart, trailing blanks
-- kept): they are matched with IS.
--
-- The triggers below keep the rows inside the transaction of every write of
-- 銷貨資料 and 銷貨明細, whoever writes them; the views *_重算 are what the
-- rows must equal, and what a rebuild refills them from.

CREATE TABLE IF NOT EXISTS 銷貨排行月計_產品 (
    年月 TEXT NOT NULL,
    單別 TEXT,
    樣品 INTEGER NOT NULL,
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 INTEGER NOT NULL DEFAULT 0,
    金額 INTEGER NOT NULL DEFAULT 0,
    筆數 INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS 銷貨排行月計_產品_鍵 ON 銷貨排行月計_產品 (產品代號, 產品名稱, 年月, 單別, 樣品);
-- A ranking within one year reads its whole months by their month.
CREATE INDEX IF NOT EXISTS 銷貨排行月計_產品_年月 ON 銷貨排行月計_產品 (年月);

CREATE TABLE IF NOT EXISTS 銷貨排行年計_產品 (
    年 TEXT NOT NULL,
    單別 TEXT,
    樣品 INTEGER NOT NULL,
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 INTEGER NOT NULL DEFAULT 0,
    金額 INTEGER NOT NULL DEFAULT 0,
    筆數 INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS 銷貨排行年計_產品_鍵 ON 銷貨排行年計_產品 (產品代號, 產品名稱, 年, 單別, 樣品);



CREATE TABLE IF NOT EXISTS 銷貨排行月計_客戶業務 (
    年月 TEXT NOT NULL,
    單別 TEXT,
    樣品 INTEGER NOT NULL,
    客戶代號 TEXT,
    業務員代號 TEXT,
    數量 INTEGER NOT NULL DEFAULT 0,
    金額 INTEGER NOT NULL DEFAULT 0,
    筆數 INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS 銷貨排行月計_客戶業務_鍵 ON 銷貨排行月計_客戶業務 (客戶代號, 業務員代號, 年月, 單別, 樣品);
-- A ranking within one year reads its whole months by their month.
CREATE INDEX IF NOT EXISTS 銷貨排行月計_客戶業務_年月 ON 銷貨排行月計_客戶業務 (年月);

-- Every sales line of a slip with a date, by its slip and line, with its
-- month and year, kind, sample mark, codes and amounts in ten-thousandths:
-- what the rows count, and what the triggers read a changed slip's lines
-- from.
CREATE VIEW IF NOT EXISTS 銷貨排行月計_明細 AS
SELECT d.銷貨單號 AS 銷貨單號, d.序 AS 序,
       substr(h.異動日期, 1, 5) AS 年月, substr(h.異動日期, 1, 3) AS 年,
       h.單別 AS 單別,
       CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END AS 樣品,
       h.客戶代號 AS 客戶代號, h.業務員代號 AS 業務員代號,
       d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱,
       CAST(round(val(d.應收數量) * 10000) AS INTEGER) AS 數量,
       CAST(round(val(d.應收小計) * 10000) AS INTEGER) AS 金額
  FROM 銷貨明細 d
  JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號
 WHERE h.異動日期 IS NOT NULL;

CREATE VIEW IF NOT EXISTS 銷貨排行月計_產品_重算 AS
SELECT 年月, 單別, 樣品, 產品代號, 產品名稱, sum(數量) AS 數量, sum(金額) AS 金額, count(*) AS 筆數
  FROM 銷貨排行月計_明細
 GROUP BY 產品代號, 產品名稱, 年月, 單別, 樣品;

CREATE VIEW IF NOT EXISTS 銷貨排行年計_產品_重算 AS
SELECT 年, 單別, 樣品, 產品代號, 產品名稱, sum(數量) AS 數量, sum(金額) AS 金額, count(*) AS 筆數
  FROM 銷貨排行月計_明細
 GROUP BY 產品代號, 產品名稱, 年, 單別, 樣品;



CREATE VIEW IF NOT EXISTS 銷貨排行月計_客戶業務_重算 AS
SELECT 年月, 單別, 樣品, 客戶代號, 業務員代號, sum(數量) AS 數量, sum(金額) AS 金額, count(*) AS 筆數
  FROM 銷貨排行月計_明細
 GROUP BY 客戶代號, 業務員代號, 年月, 單別, 樣品;

-- The tables are filled from the lines after their indexes take their
-- final shape (0810), each in one pass in the order of its key.

-- A change of the rows by one line's (month, year, kind, sample mark,
-- codes, quantity, amount, count), added to each table's row of the line's
-- group: the row is made when missing and removed when its count comes to
-- 0.
CREATE VIEW IF NOT EXISTS 銷貨排行月計_異動 AS
SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 0 AS 筆數
  FROM 銷貨排行月計_明細 WHERE 0;
CREATE TRIGGER 銷貨排行月計_異動_加入 INSTEAD OF INSERT ON 銷貨排行月計_異動
BEGIN
    INSERT INTO 銷貨排行月計_產品 (年月, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT NEW.年月, NEW.單別, NEW.樣品, NEW.產品代號, NEW.產品名稱, 0, 0, 0
     WHERE NOT EXISTS (SELECT 1 FROM 銷貨排行月計_產品 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱);
    UPDATE 銷貨排行月計_產品 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱;
    DELETE FROM 銷貨排行月計_產品 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱 AND 筆數 = 0;
    INSERT INTO 銷貨排行年計_產品 (年, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT NEW.年, NEW.單別, NEW.樣品, NEW.產品代號, NEW.產品名稱, 0, 0, 0
     WHERE NOT EXISTS (SELECT 1 FROM 銷貨排行年計_產品 WHERE 年 IS NEW.年 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱);
    UPDATE 銷貨排行年計_產品 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年 IS NEW.年 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱;
    DELETE FROM 銷貨排行年計_產品 WHERE 年 IS NEW.年 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 產品代號 IS NEW.產品代號 AND 產品名稱 IS NEW.產品名稱 AND 筆數 = 0;
    INSERT INTO 銷貨排行月計_客戶業務 (年月, 單別, 樣品, 客戶代號, 業務員代號, 數量, 金額, 筆數)
    SELECT NEW.年月, NEW.單別, NEW.樣品, NEW.客戶代號, NEW.業務員代號, 0, 0, 0
     WHERE NOT EXISTS (SELECT 1 FROM 銷貨排行月計_客戶業務 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號);
    UPDATE 銷貨排行月計_客戶業務 SET 數量 = 數量 + NEW.數量, 金額 = 金額 + NEW.金額, 筆數 = 筆數 + NEW.筆數
     WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號;
    DELETE FROM 銷貨排行月計_客戶業務 WHERE 年月 IS NEW.年月 AND 單別 IS NEW.單別 AND 樣品 IS NEW.樣品 AND 客戶代號 IS NEW.客戶代號 AND 業務員代號 IS NEW.業務員代號 AND 筆數 = 0;
END;

-- The sales tables' triggers: a write takes the lines it changes out before
-- it (BEFORE DELETE, BEFORE UPDATE) and puts them in after it (AFTER
-- INSERT, AFTER UPDATE), read through 銷貨排行月計_明細, so the rows follow
-- the lines whatever the write: a line's product, name and amounts, a
-- slip's number, date, kind, customer, salesperson and remark (which move
-- all its lines), a line without its slip (which counts nowhere). A REPLACE
-- that takes a stored row's place removes it without its delete triggers:
-- no writer replaces a slip or a line, and none may. A later migration that
-- makes one of these tables anew (create, copy, drop, rename) drops its
-- triggers with it and must make them again.
CREATE TRIGGER 銷貨資料_排行月計_新增 AFTER INSERT ON 銷貨資料
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號;
END;
CREATE TRIGGER 銷貨資料_排行月計_刪除 BEFORE DELETE ON 銷貨資料
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號;
END;
CREATE TRIGGER 銷貨資料_排行月計_改前 BEFORE UPDATE OF 銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註 ON 銷貨資料
WHEN OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.異動日期 IS NOT NEW.異動日期 OR OLD.單別 IS NOT NEW.單別 OR OLD.客戶代號 IS NOT NEW.客戶代號 OR OLD.業務員代號 IS NOT NEW.業務員代號 OR OLD.備註 IS NOT NEW.備註
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號;
END;
CREATE TRIGGER 銷貨資料_排行月計_改後 AFTER UPDATE OF 銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註 ON 銷貨資料
WHEN OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.異動日期 IS NOT NEW.異動日期 OR OLD.單別 IS NOT NEW.單別 OR OLD.客戶代號 IS NOT NEW.客戶代號 OR OLD.業務員代號 IS NOT NEW.業務員代號 OR OLD.備註 IS NOT NEW.備註
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號;
END;
CREATE TRIGGER 銷貨明細_排行月計_新增 AFTER INSERT ON 銷貨明細
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號 AND 序 = NEW.序;
END;
CREATE TRIGGER 銷貨明細_排行月計_刪除 BEFORE DELETE ON 銷貨明細
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號 AND 序 = OLD.序;
END;
CREATE TRIGGER 銷貨明細_排行月計_改前 BEFORE UPDATE OF 產品代號, 產品名稱, 應收數量, 應收小計, 銷貨單號, 序 ON 銷貨明細
WHEN OLD.產品代號 IS NOT NEW.產品代號 OR OLD.產品名稱 IS NOT NEW.產品名稱 OR OLD.應收數量 IS NOT NEW.應收數量 OR OLD.應收小計 IS NOT NEW.應收小計 OR OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.序 IS NOT NEW.序
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號 AND 序 = OLD.序;
END;
CREATE TRIGGER 銷貨明細_排行月計_改後 AFTER UPDATE OF 產品代號, 產品名稱, 應收數量, 應收小計, 銷貨單號, 序 ON 銷貨明細
WHEN OLD.產品代號 IS NOT NEW.產品代號 OR OLD.產品名稱 IS NOT NEW.產品名稱 OR OLD.應收數量 IS NOT NEW.應收數量 OR OLD.應收小計 IS NOT NEW.應收小計 OR OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.序 IS NOT NEW.序
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號 AND 序 = NEW.序;
END;
