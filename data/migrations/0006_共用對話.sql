-- The company seal: at most one row, no key. IMAGE holds the bytes of the
-- seal's picture file as they stood on disk. Null or no bytes = no seal.
CREATE TABLE 公司章 (
    IMAGE BLOB
);

-- The default remark that a new quotation starts with: one row, no key.
CREATE TABLE 備註預設值 (
    備註 TEXT
);

-- The change logs of the slips: one row per save, keyed by the slip number
-- and the save's serial 序 (1 for the save that created the slip, then one
-- more per later save). 人員 is the user who saved, 時間 the ROC date of the
-- save, "-" and the time of day as hh:mm:ss (16 characters, so that ordering
-- by 時間 as text is chronological). The posting subsystems append the rows
-- and the change-log viewer reads them.
CREATE TABLE 記錄_銷貨 (
    銷貨單號 VARCHAR(20) NOT NULL,
    序 INTEGER NOT NULL,
    人員 VARCHAR(50),
    時間 VARCHAR(16),
    PRIMARY KEY (銷貨單號, 序)
);

CREATE TABLE 記錄_進貨 (
    進貨單號 VARCHAR(20) NOT NULL,
    序 INTEGER NOT NULL,
    人員 VARCHAR(50),
    時間 VARCHAR(16),
    PRIMARY KEY (進貨單號, 序)
);

CREATE TABLE 記錄_報價 (
    報價單號 VARCHAR(20) NOT NULL,
    序 INTEGER NOT NULL,
    人員 VARCHAR(50),
    時間 VARCHAR(16),
    PRIMARY KEY (報價單號, 序)
);

CREATE TABLE 記錄_收款 (
    銷帳單號 VARCHAR(20) NOT NULL,
    序 INTEGER NOT NULL,
    人員 VARCHAR(50),
    時間 VARCHAR(16),
    PRIMARY KEY (銷帳單號, 序)
);

CREATE TABLE 記錄_付款 (
    付款單號 VARCHAR(20) NOT NULL,
    序 INTEGER NOT NULL,
    人員 VARCHAR(50),
    時間 VARCHAR(16),
    PRIMARY KEY (付款單號, 序)
);
