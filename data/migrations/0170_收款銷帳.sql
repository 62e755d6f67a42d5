-- Receipt write-offs: the rest of the receipt header (its first columns come
-- with the customer's related tables), the receipt link of the cheque
-- collection and cashing lines, and the per-session work table of the check
-- slip. Header amounts are numbers; line amounts are number texts.
ALTER TABLE 收款銷帳資料 ADD COLUMN 支票號碼 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 到期日 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 入帳銀行 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 票面銀行 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 發票人帳號 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 外埠 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 現金 REAL;
ALTER TABLE 收款銷帳資料 ADD COLUMN 合計 REAL;
ALTER TABLE 收款銷帳資料 ADD COLUMN 匯款 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 請款年月 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 備註 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 收款未銷 REAL;
ALTER TABLE 收款銷帳資料 ADD COLUMN 總未收款 REAL;
ALTER TABLE 收款銷帳資料 ADD COLUMN 會計科目代號 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 代收單號 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 代收日期 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 兌現單號 TEXT;
ALTER TABLE 收款銷帳資料 ADD COLUMN 兌現日期 TEXT;
CREATE INDEX 收款銷帳資料_日期 ON 收款銷帳資料 (日期);

ALTER TABLE 票據代收明細 ADD COLUMN 銷帳單號 TEXT;
CREATE INDEX 票據代收明細_銷帳單號 ON 票據代收明細 (銷帳單號);
ALTER TABLE 應收票據兌現明細 ADD COLUMN 銷帳單號 TEXT;
CREATE INDEX 應收票據兌現明細_銷帳單號 ON 應收票據兌現明細 (銷帳單號);
