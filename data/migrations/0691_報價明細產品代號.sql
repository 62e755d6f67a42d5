-- The quotation lines' product codes join the codes the sales and purchase
-- lines hold (明細產品代號, 表 '報價明細'), kept the same way by the lines'
-- triggers, and the lines get an index of their code: the quotation query
-- list filtered by a product-code text reads a rare code's quotations
-- through it instead of walking every quotation.
CREATE INDEX IF NOT EXISTS 報價明細_代號 ON 報價明細 (代號);

INSERT INTO 明細產品代號 (表, 產品代號)
SELECT DISTINCT '報價明細', 代號 FROM 報價明細 WHERE 代號 IS NOT NULL;

CREATE TRIGGER 報價明細_新增產品代號 AFTER INSERT ON 報價明細
WHEN NEW.代號 IS NOT NULL AND NOT EXISTS
    (SELECT 1 FROM 明細產品代號 WHERE 表 = '報價明細' AND 產品代號 = NEW.代號)
BEGIN
    INSERT INTO 明細產品代號 (表, 產品代號) VALUES ('報價明細', NEW.代號);
END;
CREATE TRIGGER 報價明細_修改產品代號 AFTER UPDATE OF 代號 ON 報價明細
WHEN NEW.代號 IS NOT NULL AND NOT EXISTS
    (SELECT 1 FROM 明細產品代號 WHERE 表 = '報價明細' AND 產品代號 = NEW.代號)
BEGIN
    INSERT INTO 明細產品代號 (表, 產品代號) VALUES ('報價明細', NEW.代號);
END;
