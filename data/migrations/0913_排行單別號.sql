-- The kind a slip counts under, for the readers that tell a sale from a
-- return by the kind alone: the rankings' kept sums, the lines and slips the
-- rankings read, the sales detail and the delivery notes.
--
-- They took the kind as stored, so a slip whose kind tells neither 銷貨 nor
-- 退貨 ('', NULL, 退回 from an older or converted file) counted as a sale
-- in the rankings' sold and returned quantities and in the reports' kind
-- option, and printed as a return on a delivery note, whatever its stored
-- signs said. Each now carries the kind the slip counts under: the stored
-- kind when it tells itself (as before, to the byte), or else 銷貨 or 退貨
-- as 銷貨單別號 reads the slip. Only the slips whose kind tells neither are
-- looked up (銷貨計入單別, by their key); the others keep their plans.

DROP VIEW IF EXISTS 銷貨計入單別;
CREATE VIEW 銷貨計入單別 AS
SELECT 銷貨單號, CASE WHEN 號 = -1 THEN '退貨' ELSE '銷貨' END AS 單別
FROM 銷貨單別號;

-- The kept sums: the lines of the slips whose kind tells neither are taken
-- out of the groups of their stored kind here, and put back under the kind
-- they count under once the view below reads it. No other row changes.
INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
  FROM 銷貨排行月計_明細
 WHERE trim(coalesce(單別, '')) NOT IN ('銷貨', '退貨');

-- As 0760 made it, the kind as the slip counts under it, and 可辨 (1 when
-- the stored kind tells itself) for the triggers.
DROP VIEW IF EXISTS 銷貨排行月計_明細;
CREATE VIEW 銷貨排行月計_明細 AS
SELECT d.銷貨單號 AS 銷貨單號, d.序 AS 序,
       substr(h.異動日期, 1, 5) AS 年月, substr(h.異動日期, 1, 3) AS 年,
       CASE WHEN trim(coalesce(h.單別, '')) IN ('銷貨', '退貨') THEN h.單別
            ELSE (SELECT k.單別 FROM 銷貨計入單別 k WHERE k.銷貨單號 = h.銷貨單號) END AS 單別,
       CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END AS 樣品,
       h.客戶代號 AS 客戶代號, h.業務員代號 AS 業務員代號,
       d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱,
       CAST(round(val(d.應收數量) * 10000) AS INTEGER) AS 數量,
       CAST(round(val(d.應收小計) * 10000) AS INTEGER) AS 金額,
       CASE WHEN trim(coalesce(h.單別, '')) IN ('銷貨', '退貨') THEN 1 ELSE 0 END AS 可辨
  FROM 銷貨明細 d
  JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號
 WHERE h.異動日期 IS NOT NULL;

-- The slips' triggers of 0760: a slip whose kind tells neither (before or
-- after the write) also moves its lines when the figures its kind is read
-- from change (its amounts; the lines' own are below).
DROP TRIGGER IF EXISTS 銷貨資料_排行月計_改前;
CREATE TRIGGER 銷貨資料_排行月計_改前 BEFORE UPDATE OF 銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註, 合計, 總計, 應收合計, 應收總計 ON 銷貨資料
WHEN OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.異動日期 IS NOT NEW.異動日期 OR OLD.單別 IS NOT NEW.單別 OR OLD.客戶代號 IS NOT NEW.客戶代號 OR OLD.業務員代號 IS NOT NEW.業務員代號 OR OLD.備註 IS NOT NEW.備註
  OR (trim(coalesce(OLD.單別, '')) NOT IN ('銷貨', '退貨')
      AND (OLD.合計 IS NOT NEW.合計 OR OLD.總計 IS NOT NEW.總計 OR OLD.應收合計 IS NOT NEW.應收合計 OR OLD.應收總計 IS NOT NEW.應收總計))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號;
END;
DROP TRIGGER IF EXISTS 銷貨資料_排行月計_改後;
CREATE TRIGGER 銷貨資料_排行月計_改後 AFTER UPDATE OF 銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註, 合計, 總計, 應收合計, 應收總計 ON 銷貨資料
WHEN OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.異動日期 IS NOT NEW.異動日期 OR OLD.單別 IS NOT NEW.單別 OR OLD.客戶代號 IS NOT NEW.客戶代號 OR OLD.業務員代號 IS NOT NEW.業務員代號 OR OLD.備註 IS NOT NEW.備註
  OR (trim(coalesce(OLD.單別, '')) NOT IN ('銷貨', '退貨')
      AND (OLD.合計 IS NOT NEW.合計 OR OLD.總計 IS NOT NEW.總計 OR OLD.應收合計 IS NOT NEW.應收合計 OR OLD.應收總計 IS NOT NEW.應收總計))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號;
END;

-- The lines' triggers of 0760 for a slip whose kind tells itself: the line
-- alone moves (可辨 = 1, read from the slip the view joins anyway).
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_新增;
CREATE TRIGGER 銷貨明細_排行月計_新增 AFTER INSERT ON 銷貨明細
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號 AND 序 = NEW.序 AND 可辨 = 1;
END;
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_刪除;
CREATE TRIGGER 銷貨明細_排行月計_刪除 BEFORE DELETE ON 銷貨明細
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號 AND 序 = OLD.序 AND 可辨 = 1;
END;
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_改前;
CREATE TRIGGER 銷貨明細_排行月計_改前 BEFORE UPDATE OF 產品代號, 產品名稱, 應收數量, 應收小計, 銷貨單號, 序 ON 銷貨明細
WHEN OLD.產品代號 IS NOT NEW.產品代號 OR OLD.產品名稱 IS NOT NEW.產品名稱 OR OLD.應收數量 IS NOT NEW.應收數量 OR OLD.應收小計 IS NOT NEW.應收小計 OR OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.序 IS NOT NEW.序
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號 AND 序 = OLD.序 AND 可辨 = 1;
END;
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_改後;
CREATE TRIGGER 銷貨明細_排行月計_改後 AFTER UPDATE OF 產品代號, 產品名稱, 應收數量, 應收小計, 銷貨單號, 序 ON 銷貨明細
WHEN OLD.產品代號 IS NOT NEW.產品代號 OR OLD.產品名稱 IS NOT NEW.產品名稱 OR OLD.應收數量 IS NOT NEW.應收數量 OR OLD.應收小計 IS NOT NEW.應收小計 OR OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.序 IS NOT NEW.序
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號 AND 序 = NEW.序 AND 可辨 = 1;
END;

-- A line of a slip whose kind tells neither may turn the whole slip (its
-- kind may be read from its lines): every line of the slip is taken out
-- before the write and put back after it. Such slips are the few an older
-- or converted file brings; the look-up of the slip's kind in WHEN is one
-- seek by its key.
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_未辨新增前;
CREATE TRIGGER 銷貨明細_排行月計_未辨新增前 BEFORE INSERT ON 銷貨明細
WHEN EXISTS (SELECT 1 FROM 銷貨資料 WHERE 銷貨單號 = NEW.銷貨單號 AND trim(coalesce(單別, '')) NOT IN ('銷貨', '退貨'))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號;
END;
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_未辨新增後;
CREATE TRIGGER 銷貨明細_排行月計_未辨新增後 AFTER INSERT ON 銷貨明細
WHEN EXISTS (SELECT 1 FROM 銷貨資料 WHERE 銷貨單號 = NEW.銷貨單號 AND trim(coalesce(單別, '')) NOT IN ('銷貨', '退貨'))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = NEW.銷貨單號;
END;
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_未辨刪除前;
CREATE TRIGGER 銷貨明細_排行月計_未辨刪除前 BEFORE DELETE ON 銷貨明細
WHEN EXISTS (SELECT 1 FROM 銷貨資料 WHERE 銷貨單號 = OLD.銷貨單號 AND trim(coalesce(單別, '')) NOT IN ('銷貨', '退貨'))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號;
END;
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_未辨刪除後;
CREATE TRIGGER 銷貨明細_排行月計_未辨刪除後 AFTER DELETE ON 銷貨明細
WHEN EXISTS (SELECT 1 FROM 銷貨資料 WHERE 銷貨單號 = OLD.銷貨單號 AND trim(coalesce(單別, '')) NOT IN ('銷貨', '退貨'))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 = OLD.銷貨單號;
END;
-- A line moved between slips takes out and puts back both slips' lines
-- where their kind tells neither (the line of a slip whose kind tells
-- itself moves by the triggers above).
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_未辨改前;
CREATE TRIGGER 銷貨明細_排行月計_未辨改前 BEFORE UPDATE OF 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計, 銷貨單號, 序 ON 銷貨明細
WHEN (OLD.產品代號 IS NOT NEW.產品代號 OR OLD.產品名稱 IS NOT NEW.產品名稱 OR OLD.數量 IS NOT NEW.數量 OR OLD.小計 IS NOT NEW.小計 OR OLD.應收數量 IS NOT NEW.應收數量 OR OLD.應收小計 IS NOT NEW.應收小計 OR OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.序 IS NOT NEW.序)
 AND EXISTS (SELECT 1 FROM 銷貨資料 WHERE 銷貨單號 IN (OLD.銷貨單號, NEW.銷貨單號) AND trim(coalesce(單別, '')) NOT IN ('銷貨', '退貨'))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, -數量, -金額, -1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 IN (OLD.銷貨單號, NEW.銷貨單號) AND 可辨 = 0;
END;
DROP TRIGGER IF EXISTS 銷貨明細_排行月計_未辨改後;
CREATE TRIGGER 銷貨明細_排行月計_未辨改後 AFTER UPDATE OF 產品代號, 產品名稱, 數量, 小計, 應收數量, 應收小計, 銷貨單號, 序 ON 銷貨明細
WHEN (OLD.產品代號 IS NOT NEW.產品代號 OR OLD.產品名稱 IS NOT NEW.產品名稱 OR OLD.數量 IS NOT NEW.數量 OR OLD.小計 IS NOT NEW.小計 OR OLD.應收數量 IS NOT NEW.應收數量 OR OLD.應收小計 IS NOT NEW.應收小計 OR OLD.銷貨單號 IS NOT NEW.銷貨單號 OR OLD.序 IS NOT NEW.序)
 AND EXISTS (SELECT 1 FROM 銷貨資料 WHERE 銷貨單號 IN (OLD.銷貨單號, NEW.銷貨單號) AND trim(coalesce(單別, '')) NOT IN ('銷貨', '退貨'))
BEGIN
    INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
    SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
      FROM 銷貨排行月計_明細 WHERE 銷貨單號 IN (OLD.銷貨單號, NEW.銷貨單號) AND 可辨 = 0;
END;

INSERT INTO 銷貨排行月計_異動 (年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 筆數)
SELECT 年月, 年, 單別, 樣品, 客戶代號, 業務員代號, 產品代號, 產品名稱, 數量, 金額, 1
  FROM 銷貨排行月計_明細
 WHERE 可辨 = 0;

-- As 0630 made it, the kind as the slip counts under it.
DROP VIEW IF EXISTS 銷貨排行明細;
CREATE VIEW 銷貨排行明細 AS
SELECT h.異動日期 AS 異動日期,
       CASE WHEN trim(coalesce(h.單別, '')) IN ('銷貨', '退貨') THEN h.單別
            ELSE (SELECT k.單別 FROM 銷貨計入單別 k WHERE k.銷貨單號 = h.銷貨單號) END AS 單別,
       h.客戶代號 AS 客戶代號,
       h.業務員代號 AS 業務員代號,
       coalesce(h.備註, '') AS 備註,
       d.產品代號 AS 產品代號,
       d.產品名稱 AS 產品名稱,
       val(d.應收數量) AS 應收數量,
       val(d.應收小計) AS 應收小計,
       d.銷貨單號 AS 銷貨單號
FROM 銷貨明細 d
JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號;

-- As 0701 made it, the kind as the slip counts under it.
DROP VIEW IF EXISTS 銷貨全期排行明細;
CREATE VIEW 銷貨全期排行明細 AS
SELECT h.異動日期 AS 異動日期,
       CASE WHEN trim(coalesce(h.單別, '')) IN ('銷貨', '退貨') THEN h.單別
            ELSE (SELECT k.單別 FROM 銷貨計入單別 k WHERE k.銷貨單號 = h.銷貨單號) END AS 單別,
       h.客戶代號 AS 客戶代號,
       h.業務員代號 AS 業務員代號,
       coalesce(h.備註, '') AS 備註,
       d.產品代號 AS 產品代號,
       d.產品名稱 AS 產品名稱,
       val(d.應收數量) AS 應收數量,
       val(d.應收小計) AS 應收小計,
       d.銷貨單號 AS 銷貨單號
FROM 銷貨明細 d
JOIN 銷貨資料 h INDEXED BY 銷貨資料_單號屬性 ON h.銷貨單號 = d.銷貨單號
WHERE h.銷貨單號 = h.銷貨單號;

-- As 0911 made them, the kind as the slip counts under it (by the 號 each
-- already reads).
DROP VIEW IF EXISTS 銷貨明細表;
CREATE VIEW 銷貨明細表 AS
SELECT 異動日期, 銷貨單號, 序,
       CASE WHEN trim(coalesce(單別, '')) IN ('銷貨', '退貨') THEN 單別 WHEN 號 = -1 THEN '退貨' ELSE '銷貨' END AS 單別,
       客戶代號, 客戶簡稱, 客戶全銜, 電話1, 傳真號碼, 業務員代號,
       業務員名稱, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本, 應收數量, 應收小計,
       號 * 成本 AS 應收成本,
       應收未稅 - 號 * 成本 AS 利潤,
       合計, 稅額, 總計, 應收合計, 應收稅額, 應收總計, 稅率別, 發票號碼, 請款, 備註, 應收未稅
FROM (SELECT h.異動日期 AS 異動日期,
             d.銷貨單號 AS 銷貨單號,
             CAST(d.序 AS INTEGER) AS 序,
             h.單別 AS 單別,
             h.客戶代號 AS 客戶代號,
             c.客戶簡稱 AS 客戶簡稱,
             c.客戶全銜 AS 客戶全銜,
             c.電話1 AS 電話1,
             c.傳真號碼 AS 傳真號碼,
             h.業務員代號 AS 業務員代號,
             s.業務員名稱 AS 業務員名稱,
             d.產品代號 AS 產品代號,
             d.產品名稱 AS 產品名稱,
             d.數量 AS 數量,
             d.單位 AS 單位,
             d.單價 AS 單價,
             d.小計 AS 小計,
             val(d.成本) AS 成本,
             val(d.應收數量) AS 應收數量,
             val(d.應收小計) AS 應收小計,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號,
             CASE WHEN trim(coalesce(h.稅率別, '')) <> '內稅' THEN val(d.應收小計)
                  WHEN val(h.應收總計) <> 0
                      THEN 四捨五入(CAST(val(d.應收小計) AS REAL) * val(h.應收合計) / val(h.應收總計), 4)
                  ELSE 四捨五入(CAST(val(d.應收小計) AS REAL) * 100 / (100 + val(c.發票稅率)), 4) END
                 AS 應收未稅,
             val(h.合計) AS 合計,
             val(h.稅額) AS 稅額,
             val(h.總計) AS 總計,
             val(h.應收合計) AS 應收合計,
             val(h.應收稅額) AS 應收稅額,
             val(h.應收總計) AS 應收總計,
             h.稅率別 AS 稅率別,
             h.發票號碼 AS 發票號碼,
             h.請款 AS 請款,
             coalesce(h.備註, '') AS 備註
      FROM 銷貨明細 d
      JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號
      LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
      LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號
                          AND trim(coalesce(h.業務員代號, '')) <> '');

DROP VIEW IF EXISTS 請款明細1;
CREATE VIEW 請款明細1 AS
SELECT 銷貨單號, 異動日期,
       CASE WHEN trim(coalesce(單別, '')) IN ('銷貨', '退貨') THEN 單別 WHEN 號 = -1 THEN '退貨' ELSE '銷貨' END AS 單別,
       請款年月, 客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 聯絡人, 電話1,
       傳真號碼, 郵遞區號, 通訊地址, 收款方式, 發票稅率, 稅率別, 業務員代號, 業務員名稱, 下單號碼,
       送貨地址, 發票號碼, 合計, 稅額, 總計, 號 * 成本 AS 成本, 合計 - 號 * 成本 AS 利潤, 請款,
       備註
FROM (SELECT h.銷貨單號 AS 銷貨單號,
             h.異動日期 AS 異動日期,
             h.單別 AS 單別,
             h.請款年月 AS 請款年月,
             h.客戶代號 AS 客戶代號,
             c.客戶簡稱 AS 客戶簡稱,
             c.客戶全銜 AS 客戶全銜,
             c.統一編號 AS 統一編號,
             c.聯絡人 AS 聯絡人,
             c.電話1 AS 電話1,
             c.傳真號碼 AS 傳真號碼,
             c.郵遞區號 AS 郵遞區號,
             c.通訊地址 AS 通訊地址,
             c.收款方式 AS 收款方式,
             c.發票稅率 AS 發票稅率,
             h.稅率別 AS 稅率別,
             h.業務員代號 AS 業務員代號,
             s.業務員名稱 AS 業務員名稱,
             h.下單號碼 AS 下單號碼,
             h.送貨地址 AS 送貨地址,
             h.發票號碼 AS 發票號碼,
             val(h.應收合計) AS 合計,
             val(h.應收稅額) AS 稅額,
             val(h.應收總計) AS 總計,
             val(h.成本) AS 成本,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號,
             h.請款 AS 請款,
             coalesce(h.備註, '') AS 備註
      FROM 銷貨資料 h
      LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
      LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號
                          AND trim(coalesce(h.業務員代號, '')) <> '');

DROP VIEW IF EXISTS 銷貨排行單據;
CREATE VIEW 銷貨排行單據 AS
SELECT 業務員代號, 客戶代號, 異動日期,
       CASE WHEN trim(coalesce(單別, '')) IN ('銷貨', '退貨') THEN 單別 WHEN 號 = -1 THEN '退貨' ELSE '銷貨' END AS 單別,
       備註, 合計, 稅額, 總計, 號 * 成本 AS 成本,
       合計 - 號 * 成本 AS 利潤
FROM (SELECT h.業務員代號 AS 業務員代號,
             h.客戶代號 AS 客戶代號,
             h.異動日期 AS 異動日期,
             h.單別 AS 單別,
             coalesce(h.備註, '') AS 備註,
             val(h.應收合計) AS 合計,
             val(h.應收稅額) AS 稅額,
             val(h.應收總計) AS 總計,
             val(h.成本) AS 成本,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號
      FROM 銷貨資料 h INDEXED BY 銷貨資料_業務員客戶金額
      WHERE h.銷貨單號 = h.銷貨單號);

-- As 0900 made it, over its two narrow indexes.
DROP VIEW IF EXISTS 銷貨排行成本明細;
CREATE VIEW 銷貨排行成本明細 AS
SELECT 異動日期,
       CASE WHEN trim(coalesce(單別, '')) IN ('銷貨', '退貨') THEN 單別 WHEN 號 = -1 THEN '退貨' ELSE '銷貨' END AS 單別,
       客戶代號, 業務員代號, 備註, 產品代號, 產品名稱, 號 * 成本 AS 應收成本,
       應收未稅, 應收未稅 - 號 * 成本 AS 利潤, 銷貨單號
FROM (SELECT h.異動日期 AS 異動日期,
             h.單別 AS 單別,
             h.客戶代號 AS 客戶代號,
             h.業務員代號 AS 業務員代號,
             coalesce(h.備註, '') AS 備註,
             d.產品代號 AS 產品代號,
             d.產品名稱 AS 產品名稱,
             val(d.成本) AS 成本,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號,
             CASE WHEN trim(coalesce(h.稅率別, '')) <> '內稅' THEN val(d.應收小計)
                  WHEN val(h.應收總計) <> 0
                      THEN 四捨五入(CAST(val(d.應收小計) AS REAL) * val(h.應收合計) / val(h.應收總計), 4)
                  ELSE 四捨五入(CAST(val(d.應收小計) AS REAL) * 100 /
                             (100 + val((SELECT c.發票稅率 FROM 客戶資料 c
                                          WHERE c.客戶代號 = h.客戶代號))), 4) END
                 AS 應收未稅,
             d.銷貨單號 AS 銷貨單號
      FROM 銷貨資料 h INDEXED BY 銷貨資料_業務員日期成本
      CROSS JOIN 銷貨明細 d INDEXED BY 銷貨明細_單號序成本
      WHERE h.異動日期 = h.異動日期 AND d.銷貨單號 = h.銷貨單號 AND d.序 = d.序);

-- As 0140 made it, the kind as the slip counts under it.
DROP VIEW IF EXISTS 送貨明細表;
CREATE VIEW 送貨明細表 AS
SELECT t.銷貨單號 AS 銷貨單號,
       CASE WHEN trim(coalesce(h.單別, '')) IN ('銷貨', '退貨') THEN h.單別
            ELSE (SELECT k.單別 FROM 銷貨計入單別 k WHERE k.銷貨單號 = h.銷貨單號) END AS 單別,
       h.異動日期 AS 異動日期,
       h.客戶代號 AS 客戶代號,
       c.客戶全銜 AS 客戶全銜,
       c.統一編號 AS 統一編號,
       h.送貨地址 AS 送貨地址,
       h.聯絡電話 AS 聯絡電話,
       s.業務員名稱 AS 業務員名稱,
       h.聯絡人 AS 聯絡人,
       h.傳真號碼 AS 傳真號碼,
       h.發票號碼 AS 發票號碼,
       t.產品代號 AS 產品代號,
       t.產品名稱 AS 產品名稱,
       t.數量 AS 數量,
       t.單位 AS 單位,
       t.單價 AS 單價,
       t.小計 AS 小計,
       h.備註 AS 備註,
       h.合計 AS 合計,
       h.稅額 AS 稅額,
       h.總計 AS 總計,
       t.序 AS 序,
       c.收款方式 AS 收款方式,
       t.備註 AS 明細備註,
       h.司機 AS 司機,
       c.通訊地址 AS 通訊地址,
       h.下單號碼 AS 下單號碼,
       t.工作階段 AS 工作階段
FROM 送貨明細暫存表 t
LEFT JOIN 銷貨資料 h ON h.銷貨單號 = t.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號;
