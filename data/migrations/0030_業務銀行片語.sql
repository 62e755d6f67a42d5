-- The staff of the trading side, the firm's own bank accounts and the shared
-- phrase lists. Every column is text. Readers and exports take the columns of
-- these tables by position, so their order is part of the definition.

-- 業務資料 already holds its code and name; the staff master adds the rest,
-- in this order. 司機 is "1" for a driver and "0" for anyone else.
ALTER TABLE 業務資料 ADD COLUMN 到職日期 VARCHAR(7);
ALTER TABLE 業務資料 ADD COLUMN 身份證字號 VARCHAR(20);
ALTER TABLE 業務資料 ADD COLUMN 出生日期 VARCHAR(7);
ALTER TABLE 業務資料 ADD COLUMN 離職日期 VARCHAR(7);
ALTER TABLE 業務資料 ADD COLUMN 聯絡人 VARCHAR(50);
ALTER TABLE 業務資料 ADD COLUMN 電話1 VARCHAR(50);
ALTER TABLE 業務資料 ADD COLUMN 電話2 VARCHAR(50);
ALTER TABLE 業務資料 ADD COLUMN 行動電話 VARCHAR(50);
ALTER TABLE 業務資料 ADD COLUMN 加保日期 VARCHAR(7);
ALTER TABLE 業務資料 ADD COLUMN 退保日期 VARCHAR(7);
ALTER TABLE 業務資料 ADD COLUMN 通訊地址 VARCHAR(255);
ALTER TABLE 業務資料 ADD COLUMN 戶籍地址 VARCHAR(255);
ALTER TABLE 業務資料 ADD COLUMN EMAIL VARCHAR(255);
ALTER TABLE 業務資料 ADD COLUMN 備註 VARCHAR(255);
ALTER TABLE 業務資料 ADD COLUMN 司機 VARCHAR(1);

-- The firm's bank accounts, each with the ledger account its postings use.
-- 銀行名稱 is unique among banks (the cheque and cashing functions find a
-- bank by its name); the bank master checks it. 戶名 is read by the cashing
-- functions; the bank master leaves it empty.
CREATE TABLE 銀行資料 (
    銀行代號 VARCHAR(4) NOT NULL PRIMARY KEY,
    銀行名稱 VARCHAR(50),
    戶名 VARCHAR(50),
    帳號 VARCHAR(50),
    會計科目代號 VARCHAR(10)
);

-- Ready-made texts, one list per category. 類別 holds the category's whole
-- text ("A-單位" ... "G-罐頭簡訊"); a code is the category's two-character
-- prefix and a serial ("E-001"), so all lists share one key space.
CREATE TABLE 片語資料 (
    代號 VARCHAR(10) NOT NULL PRIMARY KEY,
    類別 VARCHAR(20),
    內容 VARCHAR(255),
    備註 VARCHAR(255)
);
