-- The customer master and its satellite tables. Every column is text but
-- 發票稅率 (a number) and the line numbers 序 of the contact and bank lists.
-- The pick-lists and the slip forms read these tables by position in places,
-- so the column orders are binding.
CREATE TABLE 客戶資料 (
    客戶代號 VARCHAR(10) NOT NULL PRIMARY KEY,
    建檔日期 VARCHAR(7),
    停用日期 VARCHAR(7),
    客戶簡稱 VARCHAR(20),
    客戶全銜 VARCHAR(50),
    收款方式 VARCHAR(20),
    負責人 VARCHAR(20),
    聯絡人 VARCHAR(20),
    發票稅率 NUMERIC,
    稅率別 VARCHAR(4),
    月結發票 VARCHAR(1),
    不開發票 VARCHAR(1),
    電話1 VARCHAR(20),
    電話2 VARCHAR(20),
    結帳日 VARCHAR(2),
    行動電話 VARCHAR(20),
    傳真號碼 VARCHAR(20),
    統一編號 VARCHAR(15),
    業務員代號 VARCHAR(10),
    業務員名稱 VARCHAR(50),
    等級 VARCHAR(20),
    郵遞區號 VARCHAR(10),
    通訊地址 VARCHAR(80),
    送貨地址1 VARCHAR(80),
    送貨地址2 VARCHAR(80),
    送貨地址3 VARCHAR(80),
    EMAIL VARCHAR(80),
    備註 VARCHAR(255),
    銷貨備註 VARCHAR(80),
    經驗傳承 TEXT,
    隨貨附發票 VARCHAR(1),
    客戶產品 VARCHAR(1)
);
CREATE INDEX 客戶資料_業務員代號 ON 客戶資料 (業務員代號);

-- A customer's contacts and further delivery addresses. The six contact
-- columns come first, in the order of the editing grid.
CREATE TABLE 客戶明細 (
    聯絡人 VARCHAR(20),
    地址 VARCHAR(80),
    電話 VARCHAR(20),
    傳真 VARCHAR(20),
    行動電話 VARCHAR(20),
    備註 VARCHAR(50),
    客戶代號 VARCHAR(10) NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (客戶代號, 序)
);

-- A customer's bank accounts, the drawer banks of its cheques.
CREATE TABLE 客戶銀行 (
    銀行名稱 VARCHAR(20),
    帳號 VARCHAR(20),
    客戶代號 VARCHAR(10) NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (客戶代號, 序)
);

-- A customer's own prices by quantity band: numbers kept as text in their
-- plain form and compared through val(); 序 is "1", "2", ... as text.
CREATE TABLE 客戶產品資料 (
    客戶代號 VARCHAR(10) NOT NULL,
    序 VARCHAR(10) NOT NULL,
    產品代號 VARCHAR(15),
    數量1 VARCHAR(20),
    數量2 VARCHAR(20),
    售價 VARCHAR(20),
    建檔日期 VARCHAR(7),
    PRIMARY KEY (客戶代號, 序)
);
