-- The stock views by the one reading of a sales slip's kind (銷貨單別號,
-- 0911). The movements (產品異動表) took a sales line's quantity as its
-- 應收數量 negated and the start-up correction's check (產品庫存數量不符合)
-- took any kind but 銷貨 as a return: a sale of 10 an older file holds
-- with a blank kind and a sale's figures moved the stock down 10 in the
-- movements and up 10 in the correction, which then put the stock 20 off.
-- Both now sign a line's quantity by its slip's sign: a kind that tells
-- itself by itself, any other by the figures the slip stored. Otherwise as
-- 0875 made them.

DROP VIEW IF EXISTS 產品異動表;
CREATE VIEW 產品異動表 AS
SELECT p.產品代號 AS 產品代號, p.產品名稱 AS 產品名稱, p.庫存數量 AS 庫存數量,
       m.日期 AS 日期, m.單別 AS 單別, m.單號 AS 單號, m.數量 AS 數量
FROM (
    SELECT trim(d.產品代號) AS 產品代號, s.異動日期 AS 日期, trim(s.單別) AS 單別,
           s.銷貨單號 AS 單號, -(CASE WHEN trim(coalesce(s.單別, '')) = '銷貨' THEN 1
                    WHEN trim(coalesce(s.單別, '')) = '退貨' THEN -1
                    ELSE (SELECT 別.號 FROM 銷貨單別號 別 WHERE 別.銷貨單號 = s.銷貨單號) END) * val(d.數量) AS 數量
    FROM 銷貨明細 d
    JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
    WHERE trim(coalesce(d.BOM扣庫存, '')) <> '2'
    UNION ALL
    SELECT trim(k.子產品代號), s.異動日期, trim(s.單別), s.銷貨單號, val(k.異動數量)
    FROM 銷貨明細元件 k
    JOIN 銷貨明細 d ON d.銷貨單號 = k.銷貨單號 AND d.序 = k.序
    JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
    WHERE trim(coalesce(d.BOM扣庫存, '')) = '2'
    UNION ALL
    SELECT trim(b.子產品代號), s.異動日期, trim(s.單別), s.銷貨單號,
           -(CASE WHEN trim(coalesce(s.單別, '')) = '銷貨' THEN 1
                    WHEN trim(coalesce(s.單別, '')) = '退貨' THEN -1
                    ELSE (SELECT 別.號 FROM 銷貨單別號 別 WHERE 別.銷貨單號 = s.銷貨單號) END) * val(d.數量) * coalesce(b.使用量, 0)
    FROM 銷貨明細 d
    JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
    JOIN 產品明細 b ON b.產品代號 = trim(d.產品代號)
    WHERE trim(coalesce(d.BOM扣庫存, '')) = '2'
      AND NOT EXISTS (SELECT 1 FROM 銷貨明細元件 k
                      WHERE k.銷貨單號 = d.銷貨單號 AND k.序 = d.序)
    UNION ALL
    SELECT trim(d.產品代號), h.異動日期, '採購', h.進貨單號, val(d.數量)
    FROM 進貨明細 d
    JOIN 進貨資料 h ON h.進貨單號 = d.進貨單號
    WHERE trim(coalesce(h.帳款確認, '')) <> ''
    UNION ALL
    SELECT trim(d.產品代號), h.日期, '入庫', h.單號, val(d.數量)
    FROM 入庫明細 d
    JOIN 入庫作業 h ON h.單號 = d.單號
    UNION ALL
    SELECT trim(d.產品代號), h.日期, '出庫', h.單號, -val(d.數量)
    FROM 出庫明細 d
    JOIN 出庫作業 h ON h.單號 = d.單號
) m
JOIN 產品資料 p ON p.產品代號 = m.產品代號;

-- Products whose stock differs from the sum of their recorded movements, each
-- counted with the sign its posting gives it: a sale lowers and a return
-- raises the stock of a line that moved the product itself (BOM扣庫存 not
-- "2"); a line that moved its components (BOM扣庫存 "2") counts what its
-- save moved (銷貨明細元件), a line saved before those rows were kept each
-- component of today's list by its usage; a purchase slip adds its lines
-- once its goods were confirmed (帳款確認 not blank); stock-in lines add and
-- stock-out lines take away. The stock postings keep two decimals, so both
-- sides are compared, and the right stock given, rounded as they round
-- (四捨五入, halves away from zero): a stock of 9.88 from lines of 9.875 is
-- no mismatch.
DROP VIEW IF EXISTS 產品庫存數量不符合;
CREATE VIEW 產品庫存數量不符合 AS
SELECT p.產品代號 AS 產品代號,
       四捨五入(coalesce(m.數量, 0), 2) AS 正確庫存數量,
       p.庫存數量 AS 庫存數量
FROM 產品資料 p
LEFT JOIN (
    SELECT 產品代號, sum(數量) AS 數量
    FROM (
        SELECT trim(d.產品代號) AS 產品代號,
               -(CASE WHEN trim(coalesce(s.單別, '')) = '銷貨' THEN 1
                    WHEN trim(coalesce(s.單別, '')) = '退貨' THEN -1
                    ELSE (SELECT 別.號 FROM 銷貨單別號 別 WHERE 別.銷貨單號 = s.銷貨單號) END) * val(d.數量) AS 數量
        FROM 銷貨明細 d
        JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
        WHERE trim(coalesce(d.BOM扣庫存, '')) <> '2'
        UNION ALL
        SELECT trim(k.子產品代號), val(k.異動數量)
        FROM 銷貨明細元件 k
        JOIN 銷貨明細 d ON d.銷貨單號 = k.銷貨單號 AND d.序 = k.序
        JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
        WHERE trim(coalesce(d.BOM扣庫存, '')) = '2'
        UNION ALL
        SELECT trim(b.子產品代號),
               -(CASE WHEN trim(coalesce(s.單別, '')) = '銷貨' THEN 1
                    WHEN trim(coalesce(s.單別, '')) = '退貨' THEN -1
                    ELSE (SELECT 別.號 FROM 銷貨單別號 別 WHERE 別.銷貨單號 = s.銷貨單號) END) * val(d.數量) * val(b.使用量)
        FROM 銷貨明細 d
        JOIN 銷貨資料 s ON s.銷貨單號 = d.銷貨單號
        JOIN 產品明細 b ON b.產品代號 = trim(d.產品代號)
        WHERE trim(coalesce(d.BOM扣庫存, '')) = '2'
          AND NOT EXISTS (SELECT 1 FROM 銷貨明細元件 k
                          WHERE k.銷貨單號 = d.銷貨單號 AND k.序 = d.序)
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
WHERE 四捨五入(val(p.庫存數量), 2) <> 四捨五入(coalesce(m.數量, 0), 2);
