-- The lists that hang on an employee of 員工資料 (education, former jobs,
-- annual leave per year, family, salary adjustments), and the tables of pay
-- and attendance that carry the employee code, made here when absent so that
-- the personnel records can check and carry a code before those subsystems
-- bring the rest of their columns. Every column is text but 序.
CREATE TABLE IF NOT EXISTS 員工學歷 (
    學校名稱 TEXT,
    科系 TEXT,
    畢肄業時間 TEXT,
    員工代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (員工代號, 序)
);
CREATE TABLE IF NOT EXISTS 員工經歷 (
    公司名稱 TEXT,
    職稱 TEXT,
    薪資 TEXT,
    在職期間 TEXT,
    員工代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (員工代號, 序)
);
CREATE TABLE IF NOT EXISTS 員工特休 (
    年度 TEXT NOT NULL,
    特休天數 TEXT,
    已休天數 TEXT,
    剩餘天數 TEXT,
    員工代號 TEXT NOT NULL,
    PRIMARY KEY (員工代號, 年度)
);
CREATE TABLE IF NOT EXISTS 員工家庭 (
    稱謂 TEXT,
    姓名 TEXT,
    地址 TEXT,
    電話 TEXT,
    手機 TEXT,
    員工代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (員工代號, 序)
);
CREATE TABLE IF NOT EXISTS 員工調薪 (
    年度 TEXT,
    薪資 TEXT,
    調整金額 TEXT,
    調整後薪資 TEXT,
    員工代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (員工代號, 序)
);
-- Pay slips: the key is the pay date followed by the employee code.
CREATE TABLE IF NOT EXISTS 發薪資料 (
    薪資單號 TEXT NOT NULL PRIMARY KEY,
    薪資月份 TEXT,
    員工代號 TEXT
);
CREATE INDEX IF NOT EXISTS 發薪資料_員工代號 ON 發薪資料 (員工代號);
-- The captions of the custom additions and deductions (one row each).
CREATE TABLE IF NOT EXISTS 自訂加項 (
    加項1 TEXT, 加項2 TEXT, 加項3 TEXT, 加項4 TEXT,
    加項5 TEXT, 加項6 TEXT, 加項7 TEXT, 加項8 TEXT
);
CREATE TABLE IF NOT EXISTS 自訂減項 (
    減項1 TEXT, 減項2 TEXT, 減項3 TEXT, 減項4 TEXT
);
CREATE TABLE IF NOT EXISTS 加班資料 (
    加班單號 TEXT NOT NULL PRIMARY KEY,
    員工代號 TEXT,
    員工姓名 TEXT,
    加班日期 TEXT,
    發薪月份 TEXT,
    類別 TEXT,
    開始時 TEXT,
    開始分 TEXT,
    結束時 TEXT,
    結束分 TEXT,
    加班工時 TEXT,
    加班時間 TEXT,
    類別2 TEXT,
    開始時2 TEXT,
    開始分2 TEXT,
    結束時2 TEXT,
    結束分2 TEXT,
    加班工時2 TEXT,
    加班時間2 TEXT,
    備註 TEXT
);
CREATE INDEX IF NOT EXISTS 加班資料_員工代號 ON 加班資料 (員工代號);
CREATE TABLE IF NOT EXISTS 請假資料 (
    請假單號 TEXT NOT NULL PRIMARY KEY,
    請假日期 TEXT,
    發薪月份 TEXT,
    員工代號 TEXT,
    員工姓名 TEXT,
    請假類別 TEXT,
    請假原因 TEXT,
    開始時 TEXT,
    開始分 TEXT,
    結束時 TEXT,
    結束分 TEXT,
    請假工時1 TEXT,
    請假工時2 TEXT
);
CREATE INDEX IF NOT EXISTS 請假資料_員工代號 ON 請假資料 (員工代號);
CREATE TABLE IF NOT EXISTS 遲到資料 (
    遲到單號 TEXT NOT NULL PRIMARY KEY,
    員工代號 TEXT,
    員工姓名 TEXT,
    遲到日期 TEXT,
    發薪月份 TEXT,
    遲到時間 TEXT,
    備註 TEXT
);
CREATE INDEX IF NOT EXISTS 遲到資料_員工代號 ON 遲到資料 (員工代號);
