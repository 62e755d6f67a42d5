-- Every product code the sales and purchase lines have held (表 the lines'
-- table): the query lists filtered by a product-code text find the codes it
-- matches here (a few ten thousand rows, not the millions of lines) and,
-- when those codes' lines are few, read them through the lines' product
-- index instead of walking every slip. The codes of products and of lines
-- need not agree (a line may keep a code no product has), so the rows come
-- from the lines themselves, kept by the triggers below inside every write
-- of the lines, whoever writes them. A code is never taken away: a code no
-- line holds any more costs one search of the product index, and a code
-- held twice (a repair copies this table beside what its triggers add) is
-- the same candidate. A rebuild of a lines table must make its triggers
-- again.
CREATE TABLE IF NOT EXISTS 明細產品代號 (
    表 TEXT NOT NULL,
    產品代號 TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS 明細產品代號_表代號 ON 明細產品代號 (表, 產品代號);

INSERT INTO 明細產品代號 (表, 產品代號)
SELECT DISTINCT '銷貨明細', 產品代號 FROM 銷貨明細 WHERE 產品代號 IS NOT NULL;
INSERT INTO 明細產品代號 (表, 產品代號)
SELECT DISTINCT '進貨明細', 產品代號 FROM 進貨明細 WHERE 產品代號 IS NOT NULL;

CREATE TRIGGER 銷貨明細_新增產品代號 AFTER INSERT ON 銷貨明細
WHEN NEW.產品代號 IS NOT NULL AND NOT EXISTS
    (SELECT 1 FROM 明細產品代號 WHERE 表 = '銷貨明細' AND 產品代號 = NEW.產品代號)
BEGIN
    INSERT INTO 明細產品代號 (表, 產品代號) VALUES ('銷貨明細', NEW.產品代號);
END;
CREATE TRIGGER 銷貨明細_修改產品代號 AFTER UPDATE OF 產品代號 ON 銷貨明細
WHEN NEW.產品代號 IS NOT NULL AND NOT EXISTS
    (SELECT 1 FROM 明細產品代號 WHERE 表 = '銷貨明細' AND 產品代號 = NEW.產品代號)
BEGIN
    INSERT INTO 明細產品代號 (表, 產品代號) VALUES ('銷貨明細', NEW.產品代號);
END;
CREATE TRIGGER 進貨明細_新增產品代號 AFTER INSERT ON 進貨明細
WHEN NEW.產品代號 IS NOT NULL AND NOT EXISTS
    (SELECT 1 FROM 明細產品代號 WHERE 表 = '進貨明細' AND 產品代號 = NEW.產品代號)
BEGIN
    INSERT INTO 明細產品代號 (表, 產品代號) VALUES ('進貨明細', NEW.產品代號);
END;
CREATE TRIGGER 進貨明細_修改產品代號 AFTER UPDATE OF 產品代號 ON 進貨明細
WHEN NEW.產品代號 IS NOT NULL AND NOT EXISTS
    (SELECT 1 FROM 明細產品代號 WHERE 表 = '進貨明細' AND 產品代號 = NEW.產品代號)
BEGIN
    INSERT INTO 明細產品代號 (表, 產品代號) VALUES ('進貨明細', NEW.產品代號);
END;
