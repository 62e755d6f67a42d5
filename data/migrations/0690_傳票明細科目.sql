-- Every account code and name that a voucher line has held together (表 the
-- lines' table; a transfer line's debit and credit sides are two pairs): the
-- voucher query lists filtered by an account text find the pairs it matches
-- here (about as many rows as the chart of accounts, not the millions of
-- lines) and, when the lines of those codes are few, read them through the
-- lines' code indexes instead of walking every voucher. A line keeps the
-- name it was written with, which need not be its account's, and may carry a
-- code no account has, so the rows come from the lines themselves, kept by
-- the triggers below inside every write of the lines, whoever writes them. A
-- pair is never taken away: one no line holds any more costs a search of a
-- code index, and a pair held twice (a repair copies this table beside what
-- its triggers add) is the same candidate. A side without code and name
-- matches no text and is not kept. A rebuild of a lines table must make its
-- triggers again.
CREATE TABLE IF NOT EXISTS 傳票明細科目 (
    表 TEXT NOT NULL,
    代號 TEXT,
    科目 TEXT
);
CREATE INDEX IF NOT EXISTS 傳票明細科目_表代號科目 ON 傳票明細科目 (表, 代號, 科目);

-- A transfer line's two sides from one read of the lines, the distinct
-- pairs in the order of their values.
INSERT INTO 傳票明細科目 (表, 代號, 科目)
SELECT '轉帳傳票作業明細', 代號, 科目 FROM (
    SELECT DISTINCT CASE s.邊 WHEN 1 THEN d.借方代號 ELSE d.貸方代號 END AS 代號,
                    CASE s.邊 WHEN 1 THEN d.借方科目 ELSE d.貸方科目 END AS 科目
      FROM 轉帳傳票作業明細 d CROSS JOIN (SELECT 1 AS 邊 UNION ALL SELECT 2) s)
WHERE 代號 IS NOT NULL OR 科目 IS NOT NULL
ORDER BY 代號, 科目;
INSERT INTO 傳票明細科目 (表, 代號, 科目)
SELECT DISTINCT '現金收入明細', 會計科目, 科目名稱 FROM 現金收入明細
WHERE 會計科目 IS NOT NULL OR 科目名稱 IS NOT NULL;
INSERT INTO 傳票明細科目 (表, 代號, 科目)
SELECT DISTINCT '現金支出明細', 會計科目, 科目名稱 FROM 現金支出明細
WHERE 會計科目 IS NOT NULL OR 科目名稱 IS NOT NULL;

CREATE TRIGGER 轉帳傳票作業明細_新增科目 AFTER INSERT ON 轉帳傳票作業明細
BEGIN
    INSERT INTO 傳票明細科目 (表, 代號, 科目)
    SELECT '轉帳傳票作業明細', NEW.借方代號, NEW.借方科目
    WHERE (NEW.借方代號 IS NOT NULL OR NEW.借方科目 IS NOT NULL) AND NOT EXISTS
        (SELECT 1 FROM 傳票明細科目 WHERE 表 = '轉帳傳票作業明細' AND 代號 IS NEW.借方代號
            AND 科目 IS NEW.借方科目);
    INSERT INTO 傳票明細科目 (表, 代號, 科目)
    SELECT '轉帳傳票作業明細', NEW.貸方代號, NEW.貸方科目
    WHERE (NEW.貸方代號 IS NOT NULL OR NEW.貸方科目 IS NOT NULL) AND NOT EXISTS
        (SELECT 1 FROM 傳票明細科目 WHERE 表 = '轉帳傳票作業明細' AND 代號 IS NEW.貸方代號
            AND 科目 IS NEW.貸方科目);
END;
CREATE TRIGGER 轉帳傳票作業明細_修改科目
AFTER UPDATE OF 借方代號, 借方科目, 貸方代號, 貸方科目 ON 轉帳傳票作業明細
BEGIN
    INSERT INTO 傳票明細科目 (表, 代號, 科目)
    SELECT '轉帳傳票作業明細', NEW.借方代號, NEW.借方科目
    WHERE (NEW.借方代號 IS NOT NULL OR NEW.借方科目 IS NOT NULL) AND NOT EXISTS
        (SELECT 1 FROM 傳票明細科目 WHERE 表 = '轉帳傳票作業明細' AND 代號 IS NEW.借方代號
            AND 科目 IS NEW.借方科目);
    INSERT INTO 傳票明細科目 (表, 代號, 科目)
    SELECT '轉帳傳票作業明細', NEW.貸方代號, NEW.貸方科目
    WHERE (NEW.貸方代號 IS NOT NULL OR NEW.貸方科目 IS NOT NULL) AND NOT EXISTS
        (SELECT 1 FROM 傳票明細科目 WHERE 表 = '轉帳傳票作業明細' AND 代號 IS NEW.貸方代號
            AND 科目 IS NEW.貸方科目);
END;
CREATE TRIGGER 現金收入明細_新增科目 AFTER INSERT ON 現金收入明細
WHEN (NEW.會計科目 IS NOT NULL OR NEW.科目名稱 IS NOT NULL) AND NOT EXISTS
    (SELECT 1 FROM 傳票明細科目 WHERE 表 = '現金收入明細' AND 代號 IS NEW.會計科目
        AND 科目 IS NEW.科目名稱)
BEGIN
    INSERT INTO 傳票明細科目 (表, 代號, 科目) VALUES ('現金收入明細', NEW.會計科目, NEW.科目名稱);
END;
CREATE TRIGGER 現金收入明細_修改科目 AFTER UPDATE OF 會計科目, 科目名稱 ON 現金收入明細
WHEN (NEW.會計科目 IS NOT NULL OR NEW.科目名稱 IS NOT NULL) AND NOT EXISTS
    (SELECT 1 FROM 傳票明細科目 WHERE 表 = '現金收入明細' AND 代號 IS NEW.會計科目
        AND 科目 IS NEW.科目名稱)
BEGIN
    INSERT INTO 傳票明細科目 (表, 代號, 科目) VALUES ('現金收入明細', NEW.會計科目, NEW.科目名稱);
END;
CREATE TRIGGER 現金支出明細_新增科目 AFTER INSERT ON 現金支出明細
WHEN (NEW.會計科目 IS NOT NULL OR NEW.科目名稱 IS NOT NULL) AND NOT EXISTS
    (SELECT 1 FROM 傳票明細科目 WHERE 表 = '現金支出明細' AND 代號 IS NEW.會計科目
        AND 科目 IS NEW.科目名稱)
BEGIN
    INSERT INTO 傳票明細科目 (表, 代號, 科目) VALUES ('現金支出明細', NEW.會計科目, NEW.科目名稱);
END;
CREATE TRIGGER 現金支出明細_修改科目 AFTER UPDATE OF 會計科目, 科目名稱 ON 現金支出明細
WHEN (NEW.會計科目 IS NOT NULL OR NEW.科目名稱 IS NOT NULL) AND NOT EXISTS
    (SELECT 1 FROM 傳票明細科目 WHERE 表 = '現金支出明細' AND 代號 IS NEW.會計科目
        AND 科目 IS NEW.科目名稱)
BEGIN
    INSERT INTO 傳票明細科目 (表, 代號, 科目) VALUES ('現金支出明細', NEW.會計科目, NEW.科目名稱);
END;
