-- The company profile: one row, the heading of every printout. IMAGE holds
-- the logo as the bytes of the picture file; Null or no bytes = no logo.
CREATE TABLE 公司基本資料 (
    公司名稱 TEXT,
    請款名稱 TEXT,
    公司地址 TEXT,
    電話 TEXT,
    傳真 TEXT,
    統一編號 TEXT,
    稅藉編號 TEXT,
    公司簡稱 TEXT,
    啟用日期 TEXT,
    系統設定 TEXT,
    判斷 TEXT,
    IMAGE BLOB,
    歷史資料刪除 TEXT,
    選項 TEXT
);
