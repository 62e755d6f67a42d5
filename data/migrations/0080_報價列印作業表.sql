-- The print rows of quotations: filled by the quotation print run, emptied
-- for a quotation when it is deleted. Made only when the print side has not
-- made it already.
CREATE TABLE IF NOT EXISTS 報價單 (
    報價單號 VARCHAR(9) NOT NULL,
    序 INTEGER NOT NULL,
    代號 TEXT,
    內容 TEXT,
    規格 TEXT,
    數量 TEXT,
    單位 TEXT,
    單價 TEXT,
    金額 TEXT,
    備註 TEXT,
    PRIMARY KEY (報價單號, 序)
);
