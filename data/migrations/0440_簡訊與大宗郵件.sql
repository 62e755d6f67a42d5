-- The SMS gateway account, the envelope sender heading and the envelope and
-- label margins (one row each, replaced whole on every save), and the
-- bulk-mail work rows, each session its own so that one workstation's print
-- never reads or clears another's list.

CREATE TABLE 手機簡訊設定 (
    帳號 TEXT,
    密碼 TEXT
);

CREATE TABLE 信封抬頭資料 (
    備註1 TEXT,
    備註2 TEXT,
    備註3 TEXT,
    備註4 TEXT
);

CREATE TABLE 邊界設定 (
    標籤上邊界 TEXT,
    標籤左邊界 TEXT,
    印表機種類 TEXT,
    直式信封上邊界 TEXT,
    直式信封左邊界 TEXT,
    橫式信封上邊界 TEXT,
    橫式信封左邊界 TEXT
);

CREATE TABLE 大宗郵件 (
    序 INTEGER NOT NULL,
    客戶代號 TEXT,
    客戶簡稱 TEXT,
    客戶全銜 TEXT,
    聯絡電話 TEXT,
    聯絡人 TEXT,
    通訊地址 TEXT,
    工作階段 VARCHAR(255) NOT NULL,
    PRIMARY KEY (工作階段, 序)
);
