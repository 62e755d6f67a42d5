-- The vendors and what the vendor screen reads, writes and guards: the
-- vendor table in its screen order (the text export writes table order),
-- the vendors' product lists with their cost prices, and the tables of other
-- functions that hold a vendor code, as far as the vendor save (code and
-- short-name cascade), the vendor delete (usage checks) and the vendor
-- history read them. Values are text unless a column is said to hold a
-- number; numbers kept as text are read through val().

CREATE TABLE 廠商資料 (
    廠商代號 TEXT NOT NULL PRIMARY KEY,
    廠商簡稱 TEXT,
    建檔日期 TEXT,
    廠商全銜 TEXT,
    付款方式 TEXT,
    負責人 TEXT,
    聯絡人 TEXT,
    發票稅率 TEXT,
    稅率別 TEXT,
    電話1 TEXT,
    電話2 TEXT,
    結帳日 TEXT,
    行動電話 TEXT,
    傳真號碼 TEXT,
    統一編號 TEXT,
    郵遞區號 TEXT,
    通訊地址 TEXT,
    送貨地址1 TEXT,
    送貨地址2 TEXT,
    送貨地址3 TEXT,
    EMAIL TEXT,
    備註 TEXT,
    廠商產品 TEXT,
    停用日期 TEXT,
    特別注意 TEXT
);

-- The products a vendor supplies, at the vendor's cost price. 廠商資料.廠商產品
-- is "V" while the vendor has rows here.
CREATE TABLE 廠商產品資料 (
    廠商代號 TEXT NOT NULL,
    產品代號 TEXT NOT NULL,
    成本價 TEXT,
    建檔日期 TEXT,
    PRIMARY KEY (廠商代號, 產品代號)
);

-- Payments to vendors. The amount columns hold numbers.
CREATE TABLE 付款銷帳資料 (
    付款單號 TEXT NOT NULL PRIMARY KEY,
    廠商代號 TEXT,
    日期 TEXT,
    現金 REAL,
    支票金額 REAL,
    支票號碼 TEXT,
    到期日 TEXT,
    付款銀行 TEXT,
    會計科目代號 TEXT,
    合計 REAL,
    匯款 TEXT,
    請款年月 TEXT,
    備註 TEXT,
    付款未銷 REAL,
    總未付款 REAL,
    已兌現 TEXT,
    兌現日期 TEXT,
    兌現單號 TEXT
);

-- Invoices and allowance notes received from vendors; an allowance note is
-- kept under its invoice's number followed by ".". The amounts are numbers.
CREATE TABLE 廠商發票登錄 (
    發票號碼 TEXT NOT NULL PRIMARY KEY,
    發票日期 TEXT,
    廠商代號 TEXT,
    廠商簡稱 TEXT,
    金額 REAL,
    發票稅額 REAL,
    發票總額 REAL,
    說明 TEXT,
    折讓 TEXT
);

-- The lines of the payable cheque cashing slips, one per cashed cheque.
CREATE TABLE 應付票據兌現明細 (
    兌現單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    付款銀行 TEXT,
    廠商代號 TEXT,
    廠商簡稱 TEXT,
    支票金額 TEXT,
    支票號碼 TEXT,
    到期日 TEXT,
    兌現日 TEXT,
    付款單號 TEXT,
    會計科目 TEXT,
    PRIMARY KEY (兌現單號, 序)
);

-- The fixed-asset register, in the order the asset save writes it.
CREATE TABLE 財產目錄資料 (
    財產編號 TEXT NOT NULL PRIMARY KEY,
    日期 TEXT,
    業務員代號 TEXT,
    業務員名稱 TEXT,
    財產名稱 TEXT,
    廠商代號 TEXT,
    廠商簡稱 TEXT,
    應折期數 TEXT,
    已折期數 TEXT,
    取得成本 TEXT,
    累積折舊 TEXT,
    殘值 TEXT,
    說明 TEXT,
    提列日期 TEXT
);

-- The latest purchase price of each product from each vendor. The price
-- window shows the first eight columns in their order.
CREATE TABLE 產品調價記錄 (
    廠商代號 TEXT NOT NULL,
    廠商簡稱 TEXT,
    調價日期 TEXT,
    數量 TEXT,
    單價 TEXT,
    調價人員代號 TEXT,
    調價人員 TEXT,
    備註 TEXT,
    產品代號 TEXT NOT NULL,
    PRIMARY KEY (產品代號, 廠商代號)
);

-- Price enquiries made to vendors, one row per vendor and product.
CREATE TABLE 廠商詢價記錄 (
    產品代號 TEXT NOT NULL,
    調價日期 TEXT,
    數量 TEXT,
    單價 TEXT,
    調價人員代號 TEXT,
    調價人員 TEXT,
    備註 TEXT,
    廠商代號 TEXT NOT NULL,
    PRIMARY KEY (廠商代號, 產品代號)
);

-- One row per vendor and product ever bought from it, with the product's
-- name (from the product table, else the name on the purchase line).
CREATE VIEW 廠商歷史資料A AS
SELECT trim(h.廠商代號) AS 廠商代號,
       trim(d.產品代號) AS 產品代號,
       coalesce(max(p.產品名稱), max(d.產品名稱)) AS 產品名稱
FROM 進貨資料 h
JOIN 進貨明細 d ON d.進貨單號 = h.進貨單號
LEFT JOIN 產品資料 p ON p.產品代號 = trim(d.產品代號)
WHERE trim(coalesce(d.產品代號, '')) <> ''
GROUP BY trim(h.廠商代號), trim(d.產品代號);

-- The purchase lines of every vendor.
CREATE VIEW 廠商歷史資料B AS
SELECT h.廠商代號 AS 廠商代號, d.產品代號 AS 產品代號, h.進貨單號 AS 進貨單號,
       h.異動日期 AS 異動日期, d.產品名稱 AS 產品名稱, d.數量 AS 數量,
       d.單位 AS 單位, d.單價 AS 單價, d.小計 AS 小計, d.成本價格 AS 成本價格
FROM 進貨資料 h
JOIN 進貨明細 d ON d.進貨單號 = h.進貨單號;

-- One row per purchase line with its slip's vendor and date. The payable
-- statements add their slip and vendor columns to it.
CREATE VIEW 廠商應付明細 AS
SELECT h.廠商代號 AS 廠商代號, h.進貨單號 AS 進貨單號, h.異動日期 AS 異動日期,
       d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱, d.數量 AS 數量,
       d.單位 AS 單位, d.單價 AS 單價, d.小計 AS 小計, d.序 AS 序
FROM 進貨資料 h
JOIN 進貨明細 d ON d.進貨單號 = h.進貨單號;
