-- Per account, the name a voucher line gives it (trimmed) and month
-- (yyyMM), the debit and credit sums in ten-thousandths and the number of
-- postings of 科目餘額表: 科目月計 split by the names the lines carry, for
-- the statements that list an account once per name its lines of a period
-- give it, read for whole months without the voucher lines. A row whose
-- count falls to 0 is removed; a voucher without a date posts nowhere here.
-- The triggers keep the rows inside the transaction of every write of the
-- voucher tables, a change of a line's name included; 科目名稱月計_重算 is
-- what the rows must equal, and what a rebuild refills them from.
CREATE TABLE IF NOT EXISTS 科目名稱月計 (
    會計科目 TEXT NOT NULL,
    科目名稱 TEXT NOT NULL,
    年月 TEXT NOT NULL,
    借方 INTEGER NOT NULL DEFAULT 0,
    貸方 INTEGER NOT NULL DEFAULT 0,
    筆數 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (會計科目, 年月, 科目名稱)
);

CREATE VIEW IF NOT EXISTS 科目名稱月計_分錄 AS
SELECT 類別, 傳票單號, 序, 會計科目, trim(科目名稱) AS 科目名稱, substr(日期, 1, 5) AS 年月,
       CAST(round(借方金額 * 10000) AS INTEGER) AS 借方,
       CAST(round(貸方金額 * 10000) AS INTEGER) AS 貸方
  FROM 科目餘額表
 WHERE 日期 IS NOT NULL;

CREATE VIEW IF NOT EXISTS 科目名稱月計_重算 AS
SELECT 會計科目, 科目名稱, 年月, sum(借方) AS 借方, sum(貸方) AS 貸方, count(*) AS 筆數
  FROM 科目名稱月計_分錄
 GROUP BY 會計科目, 科目名稱, 年月;

-- The rows of 科目名稱月計_重算, summed by 分錄月計填入 (data/分錄月計填入.h) from
-- one read of the vouchers that post and one of their lines, joined in
-- memory by kind and number where the view looked every line's header up
-- in its table: each line gives both its postings (side 1 and 2, the
-- view's two parts of its kind) with the view's terms and rounding, and
-- the groups are written in the order GROUP BY gives them, so the rows are
-- the same.
CREATE TEMP VIEW 月計填入_表頭 AS
SELECT '2.現支' AS 類別, 傳票單號 AS 單號, substr(異動日期, 1, 5) AS 年月
  FROM 現金支出資料 WHERE 異動日期 IS NOT NULL
UNION ALL
SELECT '1.現收', 傳票單號, substr(異動日期, 1, 5) FROM 現金收入資料 WHERE 異動日期 IS NOT NULL
UNION ALL
SELECT '3.轉帳', ID, substr(DATE, 1, 5) FROM 轉帳傳票作業 WHERE DATE IS NOT NULL;
CREATE TEMP VIEW 月計填入_分錄 AS
SELECT '2.現支' AS 類別, d.傳票單號 AS 單號,
       CASE s.邊 WHEN 1 THEN trim(coalesce(d.會計科目, '')) ELSE '1101' END AS 會計科目,
       trim(CASE s.邊 WHEN 1 THEN coalesce(d.科目名稱, '') ELSE '現金' END) AS 科目名稱,
       CASE s.邊 WHEN 1 THEN CAST(round((val(d.金額) + 0.0) * 10000) AS INTEGER) ELSE 0 END AS 借方,
       CASE s.邊 WHEN 2 THEN CAST(round((val(d.金額) + 0.0) * 10000) AS INTEGER) ELSE 0 END AS 貸方
  FROM 現金支出明細 d CROSS JOIN (SELECT 1 AS 邊 UNION ALL SELECT 2) s
UNION ALL
SELECT '1.現收', d.傳票單號,
       CASE s.邊 WHEN 1 THEN '1101' ELSE trim(coalesce(d.會計科目, '')) END,
       trim(CASE s.邊 WHEN 1 THEN '現金' ELSE coalesce(d.科目名稱, '') END),
       CASE s.邊 WHEN 1 THEN CAST(round((val(d.金額) + 0.0) * 10000) AS INTEGER) ELSE 0 END,
       CASE s.邊 WHEN 2 THEN CAST(round((val(d.金額) + 0.0) * 10000) AS INTEGER) ELSE 0 END
  FROM 現金收入明細 d CROSS JOIN (SELECT 1 AS 邊 UNION ALL SELECT 2) s
UNION ALL
SELECT '3.轉帳', d.ID,
       CASE s.邊 WHEN 1 THEN trim(coalesce(d.借方代號, '')) ELSE trim(coalesce(d.貸方代號, '')) END,
       trim(CASE s.邊 WHEN 1 THEN coalesce(d.借方科目, '') ELSE coalesce(d.貸方科目, '') END),
       CASE s.邊 WHEN 1 THEN CAST(round((val(d.借方金額) + 0.0) * 10000) AS INTEGER) ELSE 0 END,
       CASE s.邊 WHEN 2 THEN CAST(round((val(d.貸方金額) + 0.0) * 10000) AS INTEGER) ELSE 0 END
  FROM 轉帳傳票作業明細 d CROSS JOIN (SELECT 1 AS 邊 UNION ALL SELECT 2) s
 WHERE CASE s.邊 WHEN 1 THEN trim(coalesce(d.借方代號, '')) <> '' OR val(d.借方金額) <> 0
                ELSE trim(coalesce(d.貸方代號, '')) <> '' OR val(d.貸方金額) <> 0 END;
SELECT 分錄月計填入('月計填入_表頭', '月計填入_分錄',
                    'INSERT INTO 科目名稱月計 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數) VALUES (?, ?, ?, ?, ?, ?)');
DROP VIEW 月計填入_表頭;
DROP VIEW 月計填入_分錄;

-- A change of the rows, added to its row: made when missing, removed when
-- its count comes to 0.
CREATE VIEW IF NOT EXISTS 科目名稱月計_異動 AS
SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 筆數 FROM 科目名稱月計 WHERE 0;
CREATE TRIGGER 科目名稱月計_異動_加入 INSTEAD OF INSERT ON 科目名稱月計_異動
BEGIN
    INSERT INTO 科目名稱月計 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT NEW.會計科目, NEW.科目名稱, NEW.年月, 0, 0, 0
     WHERE NOT EXISTS (SELECT 1 FROM 科目名稱月計 WHERE 會計科目 = NEW.會計科目
                          AND 年月 = NEW.年月 AND 科目名稱 = NEW.科目名稱);
    UPDATE 科目名稱月計 SET 借方 = 借方 + NEW.借方, 貸方 = 貸方 + NEW.貸方, 筆數 = 筆數 + NEW.筆數
     WHERE 會計科目 = NEW.會計科目 AND 年月 = NEW.年月 AND 科目名稱 = NEW.科目名稱;
    DELETE FROM 科目名稱月計
     WHERE 會計科目 = NEW.會計科目 AND 年月 = NEW.年月 AND 科目名稱 = NEW.科目名稱 AND 筆數 = 0;
END;

-- The voucher tables' triggers, as those of 科目月計: the postings a write
-- changes taken out before it and put in after it.
-- 轉帳
CREATE TRIGGER 轉帳傳票作業_科目名稱月計_新增 AFTER INSERT ON 轉帳傳票作業
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = NEW.ID;
END;
CREATE TRIGGER 轉帳傳票作業_科目名稱月計_刪除 BEFORE DELETE ON 轉帳傳票作業
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = OLD.ID;
END;
CREATE TRIGGER 轉帳傳票作業_科目名稱月計_改前 BEFORE UPDATE OF ID, DATE ON 轉帳傳票作業
WHEN OLD.ID IS NOT NEW.ID OR OLD.DATE IS NOT NEW.DATE
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = OLD.ID;
END;
CREATE TRIGGER 轉帳傳票作業_科目名稱月計_改後 AFTER UPDATE OF ID, DATE ON 轉帳傳票作業
WHEN OLD.ID IS NOT NEW.ID OR OLD.DATE IS NOT NEW.DATE
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = NEW.ID;
END;
CREATE TRIGGER 轉帳傳票作業明細_科目名稱月計_新增 AFTER INSERT ON 轉帳傳票作業明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = NEW.ID AND 序 = NEW.NO;
END;
CREATE TRIGGER 轉帳傳票作業明細_科目名稱月計_刪除 BEFORE DELETE ON 轉帳傳票作業明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = OLD.ID AND 序 = OLD.NO;
END;
CREATE TRIGGER 轉帳傳票作業明細_科目名稱月計_改前 BEFORE UPDATE OF 借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, 貸方金額, ID, NO ON 轉帳傳票作業明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = OLD.ID AND 序 = OLD.NO;
END;
CREATE TRIGGER 轉帳傳票作業明細_科目名稱月計_改後 AFTER UPDATE OF 借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, 貸方金額, ID, NO ON 轉帳傳票作業明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '3.轉帳' AND 傳票單號 = NEW.ID AND 序 = NEW.NO;
END;

-- 現支
CREATE TRIGGER 現金支出資料_科目名稱月計_新增 AFTER INSERT ON 現金支出資料
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = NEW.傳票單號;
END;
CREATE TRIGGER 現金支出資料_科目名稱月計_刪除 BEFORE DELETE ON 現金支出資料
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = OLD.傳票單號;
END;
CREATE TRIGGER 現金支出資料_科目名稱月計_改前 BEFORE UPDATE OF 傳票單號, 異動日期 ON 現金支出資料
WHEN OLD.傳票單號 IS NOT NEW.傳票單號 OR OLD.異動日期 IS NOT NEW.異動日期
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = OLD.傳票單號;
END;
CREATE TRIGGER 現金支出資料_科目名稱月計_改後 AFTER UPDATE OF 傳票單號, 異動日期 ON 現金支出資料
WHEN OLD.傳票單號 IS NOT NEW.傳票單號 OR OLD.異動日期 IS NOT NEW.異動日期
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = NEW.傳票單號;
END;
CREATE TRIGGER 現金支出明細_科目名稱月計_新增 AFTER INSERT ON 現金支出明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = NEW.傳票單號 AND 序 = NEW.序;
END;
CREATE TRIGGER 現金支出明細_科目名稱月計_刪除 BEFORE DELETE ON 現金支出明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = OLD.傳票單號 AND 序 = OLD.序;
END;
CREATE TRIGGER 現金支出明細_科目名稱月計_改前 BEFORE UPDATE OF 會計科目, 科目名稱, 金額, 傳票單號, 序 ON 現金支出明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = OLD.傳票單號 AND 序 = OLD.序;
END;
CREATE TRIGGER 現金支出明細_科目名稱月計_改後 AFTER UPDATE OF 會計科目, 科目名稱, 金額, 傳票單號, 序 ON 現金支出明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '2.現支' AND 傳票單號 = NEW.傳票單號 AND 序 = NEW.序;
END;

-- 現收
CREATE TRIGGER 現金收入資料_科目名稱月計_新增 AFTER INSERT ON 現金收入資料
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = NEW.傳票單號;
END;
CREATE TRIGGER 現金收入資料_科目名稱月計_刪除 BEFORE DELETE ON 現金收入資料
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = OLD.傳票單號;
END;
CREATE TRIGGER 現金收入資料_科目名稱月計_改前 BEFORE UPDATE OF 傳票單號, 異動日期 ON 現金收入資料
WHEN OLD.傳票單號 IS NOT NEW.傳票單號 OR OLD.異動日期 IS NOT NEW.異動日期
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = OLD.傳票單號;
END;
CREATE TRIGGER 現金收入資料_科目名稱月計_改後 AFTER UPDATE OF 傳票單號, 異動日期 ON 現金收入資料
WHEN OLD.傳票單號 IS NOT NEW.傳票單號 OR OLD.異動日期 IS NOT NEW.異動日期
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = NEW.傳票單號;
END;
CREATE TRIGGER 現金收入明細_科目名稱月計_新增 AFTER INSERT ON 現金收入明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = NEW.傳票單號 AND 序 = NEW.序;
END;
CREATE TRIGGER 現金收入明細_科目名稱月計_刪除 BEFORE DELETE ON 現金收入明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = OLD.傳票單號 AND 序 = OLD.序;
END;
CREATE TRIGGER 現金收入明細_科目名稱月計_改前 BEFORE UPDATE OF 會計科目, 科目名稱, 金額, 傳票單號, 序 ON 現金收入明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, -借方, -貸方, -1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = OLD.傳票單號 AND 序 = OLD.序;
END;
CREATE TRIGGER 現金收入明細_科目名稱月計_改後 AFTER UPDATE OF 會計科目, 科目名稱, 金額, 傳票單號, 序 ON 現金收入明細
BEGIN
    INSERT INTO 科目名稱月計_異動 (會計科目, 科目名稱, 年月, 借方, 貸方, 筆數)
    SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 1 FROM 科目名稱月計_分錄
     WHERE 類別 = '1.現收' AND 傳票單號 = NEW.傳票單號 AND 序 = NEW.序;
END;
