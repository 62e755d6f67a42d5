-- The slips whose received (paid) amount or write-off lines changed since
-- the start-up corrections last looked: every change that could leave an
-- amount out of line with its lines queues the slip's number here (種類
-- '銷貨' or '進貨'), so the corrections check only these slips, by key,
-- instead of every slip of the firm's history, and clear what they checked.
CREATE TABLE 收付款待校正 (
    種類 TEXT NOT NULL,
    單號 TEXT
);

-- Everything is due once: the first start after this version checks every
-- slip with a write-off line, as every start did before.
INSERT INTO 收付款待校正 (種類, 單號)
SELECT DISTINCT '銷貨', trim(銷貨單號) FROM 收款銷帳明細 WHERE 銷貨單號 IS NOT NULL;
INSERT INTO 收付款待校正 (種類, 單號)
SELECT DISTINCT '進貨', trim(進貨單號) FROM 付款銷帳明細 WHERE 進貨單號 IS NOT NULL;

CREATE TRIGGER 收款銷帳明細_新增待校正 AFTER INSERT ON 收款銷帳明細
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('銷貨', trim(NEW.銷貨單號));
END;
CREATE TRIGGER 收款銷帳明細_刪除待校正 AFTER DELETE ON 收款銷帳明細
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('銷貨', trim(OLD.銷貨單號));
END;
CREATE TRIGGER 收款銷帳明細_修改待校正 AFTER UPDATE OF 銷貨單號, 本次沖帳, 折讓金額
ON 收款銷帳明細
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('銷貨', trim(OLD.銷貨單號));
    INSERT INTO 收付款待校正 (種類, 單號)
    SELECT '銷貨', trim(NEW.銷貨單號) WHERE NEW.銷貨單號 IS NOT OLD.銷貨單號;
END;
CREATE TRIGGER 銷貨資料_新增待校正 AFTER INSERT ON 銷貨資料
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('銷貨', NEW.銷貨單號);
END;
CREATE TRIGGER 銷貨資料_修改待校正 AFTER UPDATE OF 銷貨單號, 已收金額 ON 銷貨資料
WHEN NEW.銷貨單號 IS NOT OLD.銷貨單號 OR NEW.已收金額 IS NOT OLD.已收金額
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('銷貨', NEW.銷貨單號);
END;

CREATE TRIGGER 付款銷帳明細_新增待校正 AFTER INSERT ON 付款銷帳明細
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('進貨', trim(NEW.進貨單號));
END;
CREATE TRIGGER 付款銷帳明細_刪除待校正 AFTER DELETE ON 付款銷帳明細
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('進貨', trim(OLD.進貨單號));
END;
CREATE TRIGGER 付款銷帳明細_修改待校正 AFTER UPDATE OF 進貨單號, 本次沖帳, 折讓金額
ON 付款銷帳明細
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('進貨', trim(OLD.進貨單號));
    INSERT INTO 收付款待校正 (種類, 單號)
    SELECT '進貨', trim(NEW.進貨單號) WHERE NEW.進貨單號 IS NOT OLD.進貨單號;
END;
CREATE TRIGGER 進貨資料_新增待校正 AFTER INSERT ON 進貨資料
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('進貨', NEW.進貨單號);
END;
CREATE TRIGGER 進貨資料_修改待校正 AFTER UPDATE OF 進貨單號, 已付金額 ON 進貨資料
WHEN NEW.進貨單號 IS NOT OLD.進貨單號 OR NEW.已付金額 IS NOT OLD.已付金額
BEGIN
    INSERT INTO 收付款待校正 (種類, 單號) VALUES ('進貨', NEW.進貨單號);
END;
