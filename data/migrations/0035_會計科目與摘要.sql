-- The chart of accounts, the account classes and the voucher summary texts.
-- Every column is text. The two default tables hold the chart a new database
-- starts with; the program never writes them, only a reload of the default
-- chart copies them back into the live tables.

CREATE TABLE 會計科目資料 (
    會計科目 TEXT NOT NULL PRIMARY KEY,
    科目名稱 TEXT,
    分類代號 TEXT,
    科目分類 TEXT,
    借貸 TEXT
);

CREATE TABLE 會計科目預設值 (
    會計科目 TEXT NOT NULL PRIMARY KEY,
    科目名稱 TEXT,
    分類代號 TEXT,
    科目分類 TEXT,
    借貸 TEXT
);

CREATE TABLE 科目分類資料 (
    分類代號 TEXT NOT NULL PRIMARY KEY,
    分類說明 TEXT
);

CREATE TABLE 科目分類預設值 (
    分類代號 TEXT NOT NULL PRIMARY KEY,
    分類說明 TEXT
);

CREATE TABLE 摘要資料 (
    代號 TEXT NOT NULL PRIMARY KEY,
    摘要說明 TEXT,
    備註 TEXT
);

-- The transfer vouchers, whose lines follow a changed account code and name.
-- The ten line columns come first and in this order: the voucher form fills
-- its grid from a stored line by position.
CREATE TABLE IF NOT EXISTS 轉帳傳票作業 (
    ID TEXT NOT NULL PRIMARY KEY,
    DATE TEXT,
    單號 TEXT,
    審單 TEXT
);

CREATE TABLE IF NOT EXISTS 轉帳傳票作業明細 (
    借方代號 TEXT,
    借方科目 TEXT,
    借方金額 TEXT,
    借方單號 TEXT,
    說明 TEXT,
    貸方代號 TEXT,
    貸方科目 TEXT,
    貸方金額 TEXT,
    貸方單號 TEXT,
    貸方說明 TEXT,
    ID TEXT NOT NULL,
    NO INTEGER NOT NULL,
    PRIMARY KEY (ID, NO)
);

-- The default classes: the first digit is the statement section (1 assets,
-- 2 liabilities, 3 equity, 4 to 8 the profit and loss statement).
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('11', '流動資產');
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('21', '流動負債');
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('31', '股東權益');
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('41', '營業收入');
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('51', '銷貨成本');
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('61', '營業費用');
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('71', '營業外收益');
INSERT INTO 科目分類預設值 (分類代號, 分類說明) VALUES ('81', '營業外費用');

-- The default accounts: every account the automatic postings, the cash
-- vouchers and the statements name by code, under the names they write.
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('1101', '現金', '11', '流動資產', '借方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('1102', '銀行存款', '11', '流動資產', '借方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('1201', '應收帳款', '11', '流動資產', '借方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('1202', '應收票據', '11', '流動資產', '借方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('1301', '進項稅額', '11', '流動資產', '借方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('2201', '應付帳款', '21', '流動負債', '貸方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('2203', '應付票據', '21', '流動負債', '貸方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('2301', '銷項稅額', '21', '流動負債', '貸方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('3211', '累積盈虧', '31', '股東權益', '貸方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('3213', '本期損益', '31', '股東權益', '貸方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('4101', '銷貨收入', '41', '營業收入', '貸方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('4102', '銷貨退回折讓', '41', '營業收入', '借方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('5201', '進貨', '51', '銷貨成本', '借方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('5202', '進貨退出折讓', '51', '銷貨成本', '貸方');
INSERT INTO 會計科目預設值 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES ('5203', '進貨費用', '51', '銷貨成本', '借方');

INSERT INTO 科目分類資料 (分類代號, 分類說明) SELECT 分類代號, 分類說明 FROM 科目分類預設值;
INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸)
    SELECT 會計科目, 科目名稱, 分類代號, 科目分類, 借貸 FROM 會計科目預設值;
