-- The customer conversion looks a codeless customer up by telephone, fax
-- and full name once per record.
CREATE INDEX IF NOT EXISTS 客戶資料_電話1 ON 客戶資料 (電話1);
CREATE INDEX IF NOT EXISTS 客戶資料_傳真號碼 ON 客戶資料 (傳真號碼);
CREATE INDEX IF NOT EXISTS 客戶資料_客戶全銜 ON 客戶資料 (客戶全銜);
