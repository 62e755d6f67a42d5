-- Sales and purchase slips, their receipt and payment write-off lines, the
-- products with their bills of materials and stock adjustment lines, and the
-- maintenance marks: the tables that the start-up corrections read and write.
-- Column names and orders are those the owning subsystems use; the grid forms
-- read the line tables by position, so the column order is binding. Amounts
-- and quantities are numbers kept as text and read through val().

CREATE TABLE 銷貨資料 (
    銷貨單號 TEXT NOT NULL PRIMARY KEY,
    異動日期 TEXT,
    單別 TEXT,
    下單號碼 TEXT,
    客戶代號 TEXT,
    稅率別 TEXT,
    聯絡電話 TEXT,
    傳真號碼 TEXT,
    聯絡人 TEXT,
    送貨地址 TEXT,
    業務員代號 TEXT,
    司機代號 TEXT,
    司機 TEXT,
    備註 TEXT,
    成本 TEXT,
    合計 TEXT,
    稅額 TEXT,
    總計 TEXT,
    應收合計 TEXT,
    應收稅額 TEXT,
    應收總計 TEXT,
    請款年月 TEXT,
    發票號碼 TEXT,
    請款 TEXT,
    報價單號 TEXT,
    審單 TEXT,
    回簽 TEXT,
    回簽日期 TEXT,
    已收金額 TEXT,
    付訂 TEXT
);

CREATE TABLE 銷貨明細 (
    序 INTEGER NOT NULL,
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 TEXT,
    單位 TEXT,
    單價 TEXT,
    小計 TEXT,
    成本價格 REAL,
    成本 REAL,
    備註 TEXT,
    BOM扣庫存 TEXT,
    銷貨單號 TEXT NOT NULL,
    應收數量 TEXT,
    應收小計 TEXT,
    PRIMARY KEY (銷貨單號, 序)
);

CREATE TABLE 進貨資料 (
    進貨單號 TEXT NOT NULL PRIMARY KEY,
    廠商代號 TEXT,
    異動日期 TEXT,
    聯絡電話 TEXT,
    傳真號碼 TEXT,
    申購人員代號 TEXT,
    申購人員 TEXT,
    採購人員代號 TEXT,
    採購人員 TEXT,
    發票號碼 TEXT,
    帳款確認 TEXT,
    稅率別 TEXT,
    備註 TEXT,
    成本 TEXT,
    合計 TEXT,
    稅額 TEXT,
    總計 TEXT,
    已付金額 TEXT,
    報價單號 TEXT
);

CREATE TABLE 進貨明細 (
    序 INTEGER NOT NULL,
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 TEXT,
    單位 TEXT,
    單價 TEXT,
    小計 TEXT,
    成本價格 TEXT,
    成本 TEXT,
    備註 TEXT,
    進貨單號 TEXT NOT NULL,
    PRIMARY KEY (進貨單號, 序)
);

CREATE TABLE 收款銷帳明細 (
    請款年月 TEXT,
    銷貨單號 TEXT,
    應收金額 TEXT,
    已收金額 TEXT,
    未收金額 TEXT,
    本次沖帳 TEXT,
    折讓金額 TEXT,
    發票號碼 TEXT,
    備註 TEXT,
    原資料 TEXT,
    原本次沖帳 TEXT,
    原折讓金額 TEXT,
    序 INTEGER NOT NULL,
    銷帳單號 TEXT NOT NULL,
    PRIMARY KEY (銷帳單號, 序)
);

CREATE TABLE 付款銷帳明細 (
    請款年月 TEXT,
    進貨單號 TEXT,
    應付金額 TEXT,
    已付金額 TEXT,
    未付金額 TEXT,
    本次沖帳 TEXT,
    折讓金額 TEXT,
    備註 TEXT,
    原資料 TEXT,
    原本次沖帳 TEXT,
    原折讓金額 TEXT,
    付款單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (付款單號, 序)
);

CREATE TABLE 產品資料 (
    產品代號 TEXT NOT NULL PRIMARY KEY,
    建檔日期 TEXT,
    產品名稱 TEXT,
    成本價格 TEXT,
    建議售價 TEXT,
    庫存數量 TEXT,
    單位 TEXT,
    安全存量 TEXT,
    備註 TEXT,
    備註2 TEXT,
    備註3 TEXT,
    備註4 TEXT,
    備註5 TEXT,
    備註6 TEXT,
    儲位 TEXT,
    產品說明 TEXT,
    停用日期 TEXT,
    BOM TEXT,
    IMAGE BLOB
);

CREATE TABLE 產品明細 (
    產品代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    子產品代號 TEXT,
    子產品名稱 TEXT,
    使用量 REAL,
    備註 TEXT,
    PRIMARY KEY (產品代號, 序)
);

CREATE TABLE 入庫明細 (
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 TEXT,
    單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (單號, 序)
);

CREATE TABLE 出庫明細 (
    產品代號 TEXT,
    產品名稱 TEXT,
    數量 TEXT,
    單號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (單號, 序)
);

-- One row of maintenance timestamps; blank until the function ran.
CREATE TABLE 系統資料 (
    備份時間 TEXT,
    重整時間 TEXT,
    刪除時間 TEXT,
    產品歸零時間 TEXT,
    產品歸零含異動時間 TEXT
);

-- Sales slips whose received amount differs from what the receipts wrote off
-- against them (amounts compared to four decimals). Slips without any
-- write-off line are not listed: nothing says what they received.
CREATE VIEW 銷貨收款金額不符合 AS
SELECT s.銷貨單號 AS 銷貨單號, w.銷帳金額 AS 銷帳金額, s.已收金額 AS 已收金額
FROM 銷貨資料 s
JOIN (SELECT trim(銷貨單號) AS 單號, sum(val(本次沖帳) + val(折讓金額)) AS 銷帳金額
      FROM 收款銷帳明細
      GROUP BY trim(銷貨單號)) w ON w.單號 = trim(s.銷貨單號)
WHERE round(val(s.已收金額), 4) <> round(w.銷帳金額, 4);

-- Purchase slips whose paid amount differs from what the payments wrote off.
CREATE VIEW 進貨付款金額不符合 AS
SELECT p.進貨單號 AS 進貨單號, w.銷帳金額 AS 銷帳金額, p.已付金額 AS 已付金額
FROM 進貨資料 p
JOIN (SELECT trim(進貨單號) AS 單號, sum(val(本次沖帳) + val(折讓金額)) AS 銷帳金額
      FROM 付款銷帳明細
      GROUP BY trim(進貨單號)) w ON w.單號 = trim(p.進貨單號)
WHERE round(val(p.已付金額), 4) <> round(w.銷帳金額, 4);

-- Products whose stock differs from the sum of their recorded movements, each
-- counted with the sign its posting gives it: a sale lowers and a return
-- raises the stock of a line that moved the product itself (BOM扣庫存 not
-- "2"); a purchase slip adds its lines once its goods were confirmed
-- (帳款確認 not blank); stock-in lines add and stock-out lines take away.
CREATE VIEW 產品庫存數量不符合 AS
SELECT p.產品代號 AS 產品代號,
       round(coalesce(m.數量, 0), 4) AS 正確庫存數量,
       p.庫存數量 AS 庫存數量
FROM 產品資料 p
LEFT JOIN (
    SELECT 產品代號, sum(數量) AS 數量
    FROM (
        SELECT trim(d.產品代號) AS 產品代號,
               CASE WHEN trim(coalesce(s.單別, '')) = '銷貨' THEN -val(d.數量)
                    ELSE val(d.數量) END AS 數量
        FROM 銷貨明細 d
        JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
        WHERE trim(coalesce(d.BOM扣庫存, '')) <> '2'
        UNION ALL
        SELECT trim(d.產品代號), val(d.數量)
        FROM 進貨明細 d
        JOIN 進貨資料 h ON h.進貨單號 = d.進貨單號
        WHERE trim(coalesce(h.帳款確認, '')) <> ''
        UNION ALL
        SELECT trim(產品代號), val(數量) FROM 入庫明細
        UNION ALL
        SELECT trim(產品代號), -val(數量) FROM 出庫明細
    ) x
    GROUP BY 產品代號
) m ON m.產品代號 = trim(p.產品代號)
WHERE round(val(p.庫存數量), 4) <> round(coalesce(m.數量, 0), 4);
