-- The customer invoice register takes the vendor register's columns; the
-- turnover summary's work rows, one set per session; the indexes of the
-- registers' record order and of the invoice lists' ranges.

ALTER TABLE 客戶發票登錄 ADD COLUMN 發票日期 TEXT;
ALTER TABLE 客戶發票登錄 ADD COLUMN 金額 REAL;
ALTER TABLE 客戶發票登錄 ADD COLUMN 發票稅額 REAL;
ALTER TABLE 客戶發票登錄 ADD COLUMN 發票總額 REAL;
ALTER TABLE 客戶發票登錄 ADD COLUMN 說明 TEXT;
ALTER TABLE 客戶發票登錄 ADD COLUMN 折讓 TEXT;

CREATE TABLE 發票列印作業_tmp (
    工作階段 TEXT NOT NULL,
    客戶代號 TEXT,
    客戶統編 TEXT,
    合計 REAL,
    稅額 REAL,
    總計 REAL,
    發票月份 TEXT
);
CREATE INDEX 發票列印作業_tmp_工作階段 ON 發票列印作業_tmp (工作階段);

CREATE INDEX 客戶發票登錄_日期號碼 ON 客戶發票登錄 (發票日期, 發票號碼);
CREATE INDEX 廠商發票登錄_日期號碼 ON 廠商發票登錄 (發票日期, 發票號碼);
