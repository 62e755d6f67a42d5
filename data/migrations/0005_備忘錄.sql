-- The memo book: short dated notes, one row per memo, keyed by its code
-- (the ROC date of the day it was proposed and a two-digit serial).
CREATE TABLE 備忘錄 (
    代號 VARCHAR(9) NOT NULL PRIMARY KEY,
    日期 VARCHAR(7),
    對象 VARCHAR(50),
    摘要 TEXT
);
