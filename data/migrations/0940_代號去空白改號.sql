-- Older and converted files hold codes and numbers with blanks around them
-- beside their trimmed twins ('C09 ' beside 'C09', '1103 ' beside '1103'),
-- which 0820 and 0920 had to leave as they were. Every reader but the
-- masters' own forms compares codes trimmed, so it could not tell the two
-- apart. The program's own step run with this version (代號去空白改號,
-- data/代號改號.h) gives each such twin a code of its own, moves every row
-- that names it along, and keeps each rename in the list below, told to
-- the firm at the next start and printable from the maintenance form.
CREATE TABLE IF NOT EXISTS 代號改號記錄 (
    序 INTEGER PRIMARY KEY,
    時間 TEXT NOT NULL,
    種類 TEXT NOT NULL,
    原代號 TEXT NOT NULL,
    同碼 TEXT NOT NULL,
    新代號 TEXT NOT NULL,
    訊息 TEXT NOT NULL,
    已告知 INTEGER NOT NULL DEFAULT 0
);
