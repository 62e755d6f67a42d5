-- A changed account carries its code, name and class into the cash voucher
-- lines that name it as the books read them, trimmed: an older file's line
-- on "1102 " follows the rename of 1102 as a line on "1102" does, and keeps
-- posting on the account it belongs to. The delete guards find such lines
-- alike. Each condition reaches the lines through the code index: the code,
-- the code followed by blanks (below the code and "!"), a code beginning
-- with a blank (below "!"); the trim decides.
DROP TRIGGER IF EXISTS 會計科目資料_現金傳票連動;
CREATE TRIGGER 會計科目資料_現金傳票連動 AFTER UPDATE ON 會計科目資料
BEGIN
    UPDATE 現金支出明細 SET 會計科目 = NEW.會計科目, 科目名稱 = NEW.科目名稱,
           分類代號 = NEW.分類代號, 科目分類 = NEW.科目分類
     WHERE 會計科目 = trim(OLD.會計科目)
        OR (會計科目 > trim(OLD.會計科目) AND 會計科目 < trim(OLD.會計科目) || '!'
            AND trim(會計科目) = trim(OLD.會計科目))
        OR (會計科目 < '!' AND trim(會計科目) = trim(OLD.會計科目));
    UPDATE 現金收入明細 SET 會計科目 = NEW.會計科目, 科目名稱 = NEW.科目名稱,
           分類代號 = NEW.分類代號, 科目分類 = NEW.科目分類
     WHERE 會計科目 = trim(OLD.會計科目)
        OR (會計科目 > trim(OLD.會計科目) AND 會計科目 < trim(OLD.會計科目) || '!'
            AND trim(會計科目) = trim(OLD.會計科目))
        OR (會計科目 < '!' AND trim(會計科目) = trim(OLD.會計科目));
END;

DROP TRIGGER IF EXISTS 會計科目資料_現金支出使用中;
CREATE TRIGGER 會計科目資料_現金支出使用中 BEFORE DELETE ON 會計科目資料
WHEN EXISTS (SELECT 1 FROM 現金支出明細
              WHERE 會計科目 = trim(OLD.會計科目)
                 OR (會計科目 > trim(OLD.會計科目) AND 會計科目 < trim(OLD.會計科目) || '!'
                     AND trim(會計科目) = trim(OLD.會計科目))
                 OR (會計科目 < '!' AND trim(會計科目) = trim(OLD.會計科目)))
BEGIN
    SELECT RAISE(ABORT, '『現金支出傳票』中包含此筆相關資料, 故無法刪除資料!');
END;

DROP TRIGGER IF EXISTS 會計科目資料_現金收入使用中;
CREATE TRIGGER 會計科目資料_現金收入使用中 BEFORE DELETE ON 會計科目資料
WHEN EXISTS (SELECT 1 FROM 現金收入明細
              WHERE 會計科目 = trim(OLD.會計科目)
                 OR (會計科目 > trim(OLD.會計科目) AND 會計科目 < trim(OLD.會計科目) || '!'
                     AND trim(會計科目) = trim(OLD.會計科目))
                 OR (會計科目 < '!' AND trim(會計科目) = trim(OLD.會計科目)))
BEGIN
    SELECT RAISE(ABORT, '『現金收入傳票』中包含此筆相關資料, 故無法刪除資料!');
END;
