-- One reading of a sales slip's kind for every view, and the shares of a
-- tax-inclusive slip rounded as the program rounds.
--
-- The views took a slip's cost negative when its kind was 退貨 and positive
-- for any other kind, while its receivable figures come signed as the slip
-- stored them, and the sales service stored any kind but 銷貨 as a return:
-- a slip of kind '' or 退回 showed a return's amounts with a sale's cost (a
-- line of -400 at cost 240 with 利潤 -640). 銷貨單別號 holds the one rule
-- (as data/銷貨單別.h states it): 銷貨 or 退貨 once trimmed tells itself; any
-- other kind is read by the sign its stored receivable figures carry, the
-- header's amounts first, then its lines. Every view below signs the cost by
-- it, a kind that tells itself without the look-up (the only slips that
-- read 單別頭 and 單別行, each by its key, are those whose kind tells
-- neither, so the narrow runs the rankings read stay what they were).
--
-- SQLite's round(x, 4) rounds the binary value, so an exact tie came out
-- low (952.34375 to 952.3437); 四捨五入 rounds the decimal halves away from
-- zero, as every posting does.

DROP VIEW IF EXISTS 銷貨單別號;
CREATE VIEW 銷貨單別號 AS
SELECT 單別頭.銷貨單號 AS 銷貨單號,
       CASE WHEN trim(coalesce(單別頭.單別, '')) = '銷貨' THEN 1
            WHEN trim(coalesce(單別頭.單別, '')) = '退貨' THEN -1
            WHEN val(單別頭.合計) <> 0
                THEN CASE WHEN val(單別頭.應收合計) = -val(單別頭.合計) THEN -1 ELSE 1 END
            WHEN val(單別頭.總計) <> 0
                THEN CASE WHEN val(單別頭.應收總計) = -val(單別頭.總計) THEN -1 ELSE 1 END
            WHEN EXISTS (SELECT 1 FROM 銷貨明細 單別行 WHERE 單別行.銷貨單號 = 單別頭.銷貨單號 AND
                             ((val(單別行.數量) <> 0 AND val(單別行.應收數量) = -val(單別行.數量)) OR
                              (val(單別行.小計) <> 0 AND val(單別行.應收小計) = -val(單別行.小計))))
                THEN -1
            ELSE 1 END AS 號
FROM 銷貨資料 單別頭;

DROP VIEW IF EXISTS 銷貨明細表;
CREATE VIEW 銷貨明細表 AS
SELECT 異動日期, 銷貨單號, 序, 單別, 客戶代號, 客戶簡稱, 客戶全銜, 電話1, 傳真號碼, 業務員代號,
       業務員名稱, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本, 應收數量, 應收小計,
       號 * 成本 AS 應收成本,
       應收未稅 - 號 * 成本 AS 利潤,
       合計, 稅額, 總計, 應收合計, 應收稅額, 應收總計, 稅率別, 發票號碼, 請款, 備註, 應收未稅
FROM (SELECT h.異動日期 AS 異動日期,
             d.銷貨單號 AS 銷貨單號,
             CAST(d.序 AS INTEGER) AS 序,
             h.單別 AS 單別,
             h.客戶代號 AS 客戶代號,
             c.客戶簡稱 AS 客戶簡稱,
             c.客戶全銜 AS 客戶全銜,
             c.電話1 AS 電話1,
             c.傳真號碼 AS 傳真號碼,
             h.業務員代號 AS 業務員代號,
             s.業務員名稱 AS 業務員名稱,
             d.產品代號 AS 產品代號,
             d.產品名稱 AS 產品名稱,
             d.數量 AS 數量,
             d.單位 AS 單位,
             d.單價 AS 單價,
             d.小計 AS 小計,
             val(d.成本) AS 成本,
             val(d.應收數量) AS 應收數量,
             val(d.應收小計) AS 應收小計,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號,
             CASE WHEN trim(coalesce(h.稅率別, '')) <> '內稅' THEN val(d.應收小計)
                  WHEN val(h.應收總計) <> 0
                      THEN 四捨五入(CAST(val(d.應收小計) AS REAL) * val(h.應收合計) / val(h.應收總計), 4)
                  ELSE 四捨五入(CAST(val(d.應收小計) AS REAL) * 100 / (100 + val(c.發票稅率)), 4) END
                 AS 應收未稅,
             val(h.合計) AS 合計,
             val(h.稅額) AS 稅額,
             val(h.總計) AS 總計,
             val(h.應收合計) AS 應收合計,
             val(h.應收稅額) AS 應收稅額,
             val(h.應收總計) AS 應收總計,
             h.稅率別 AS 稅率別,
             h.發票號碼 AS 發票號碼,
             h.請款 AS 請款,
             coalesce(h.備註, '') AS 備註
      FROM 銷貨明細 d
      JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號
      LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
      LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號
                          AND trim(coalesce(h.業務員代號, '')) <> '');

-- As 0610 made it, over the view made again above.
DROP VIEW IF EXISTS 銷售毛利分析;
CREATE VIEW 銷售毛利分析 AS
SELECT 銷貨單號 AS 銷貨單號, 序 AS 序, 異動日期 AS 異動日期,
       客戶代號 AS 客戶代號, 客戶簡稱 AS 客戶簡稱,
       業務員代號 AS 業務員代號, 業務員名稱 AS 業務員名稱,
       應收未稅 AS 金額, 應收成本 AS 成本, 利潤 AS 毛利
FROM 銷貨明細表
WHERE 備註 <> '樣品';

-- As 0190 made it, with the slip's sign 號 last: the statements sign a
-- line's plain 數量 and 小計 by it.
DROP VIEW IF EXISTS 請款明細;
CREATE VIEW 請款明細 AS
SELECT d.銷貨單號 AS 銷貨單號,
       d.序 AS 序,
       h.異動日期 AS 異動日期,
       h.請款年月 AS 請款年月,
       h.客戶代號 AS 客戶代號,
       h.單別 AS 單別,
       h.請款 AS 請款,
       d.產品代號 AS 產品代號,
       d.產品名稱 AS 產品名稱,
       d.數量 AS 數量,
       d.單位 AS 單位,
       d.單價 AS 單價,
       d.小計 AS 小計,
       d.小計 AS 金額,
       d.備註 AS 明細備註,
       h.發票號碼 AS 發票號碼,
       val(h.應收合計) AS 合計,
       val(h.應收稅額) AS 稅額,
       val(h.應收總計) AS 總計,
       c.客戶全銜 AS 客戶全銜,
       c.郵遞區號 AS 郵遞區號,
       c.通訊地址 AS 通訊地址,
       c.電話1 AS 電話1,
       c.傳真號碼 AS 傳真號碼,
       c.聯絡人 AS 聯絡人,
       c.統一編號 AS 統一編號,
       c.收款方式 AS 收款方式,
       c.稅率別 AS 稅率別,
       c.發票稅率 AS 發票稅率,
       CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
            ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號
FROM 銷貨明細 d
JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號;

-- As 0870 made it, the cost signed by 號.
DROP VIEW IF EXISTS 請款明細1;
CREATE VIEW 請款明細1 AS
SELECT 銷貨單號, 異動日期, 單別, 請款年月, 客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 聯絡人, 電話1,
       傳真號碼, 郵遞區號, 通訊地址, 收款方式, 發票稅率, 稅率別, 業務員代號, 業務員名稱, 下單號碼,
       送貨地址, 發票號碼, 合計, 稅額, 總計, 號 * 成本 AS 成本, 合計 - 號 * 成本 AS 利潤, 請款,
       備註
FROM (SELECT h.銷貨單號 AS 銷貨單號,
             h.異動日期 AS 異動日期,
             h.單別 AS 單別,
             h.請款年月 AS 請款年月,
             h.客戶代號 AS 客戶代號,
             c.客戶簡稱 AS 客戶簡稱,
             c.客戶全銜 AS 客戶全銜,
             c.統一編號 AS 統一編號,
             c.聯絡人 AS 聯絡人,
             c.電話1 AS 電話1,
             c.傳真號碼 AS 傳真號碼,
             c.郵遞區號 AS 郵遞區號,
             c.通訊地址 AS 通訊地址,
             c.收款方式 AS 收款方式,
             c.發票稅率 AS 發票稅率,
             h.稅率別 AS 稅率別,
             h.業務員代號 AS 業務員代號,
             s.業務員名稱 AS 業務員名稱,
             h.下單號碼 AS 下單號碼,
             h.送貨地址 AS 送貨地址,
             h.發票號碼 AS 發票號碼,
             val(h.應收合計) AS 合計,
             val(h.應收稅額) AS 稅額,
             val(h.應收總計) AS 總計,
             val(h.成本) AS 成本,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號,
             h.請款 AS 請款,
             coalesce(h.備註, '') AS 備註
      FROM 銷貨資料 h
      LEFT JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號
      LEFT JOIN 業務資料 s ON s.業務員代號 = h.業務員代號
                          AND trim(coalesce(h.業務員代號, '')) <> '');

-- As 0870 made it over the rankings' narrow index of the slips (0840).
DROP VIEW IF EXISTS 銷貨排行單據;
CREATE VIEW 銷貨排行單據 AS
SELECT 業務員代號, 客戶代號, 異動日期, 單別, 備註, 合計, 稅額, 總計, 號 * 成本 AS 成本,
       合計 - 號 * 成本 AS 利潤
FROM (SELECT h.業務員代號 AS 業務員代號,
             h.客戶代號 AS 客戶代號,
             h.異動日期 AS 異動日期,
             h.單別 AS 單別,
             coalesce(h.備註, '') AS 備註,
             val(h.應收合計) AS 合計,
             val(h.應收稅額) AS 稅額,
             val(h.應收總計) AS 總計,
             val(h.成本) AS 成本,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號
      FROM 銷貨資料 h INDEXED BY 銷貨資料_業務員客戶金額
      WHERE h.銷貨單號 = h.銷貨單號);

-- As 0900 made it, over its two narrow indexes.
DROP VIEW IF EXISTS 銷貨排行成本明細;
CREATE VIEW 銷貨排行成本明細 AS
SELECT 異動日期, 單別, 客戶代號, 業務員代號, 備註, 產品代號, 產品名稱, 號 * 成本 AS 應收成本,
       應收未稅, 應收未稅 - 號 * 成本 AS 利潤, 銷貨單號
FROM (SELECT h.異動日期 AS 異動日期,
             h.單別 AS 單別,
             h.客戶代號 AS 客戶代號,
             h.業務員代號 AS 業務員代號,
             coalesce(h.備註, '') AS 備註,
             d.產品代號 AS 產品代號,
             d.產品名稱 AS 產品名稱,
             val(d.成本) AS 成本,
             CASE trim(coalesce(h.單別, '')) WHEN '銷貨' THEN 1 WHEN '退貨' THEN -1
                  ELSE (SELECT k.號 FROM 銷貨單別號 k WHERE k.銷貨單號 = h.銷貨單號) END AS 號,
             CASE WHEN trim(coalesce(h.稅率別, '')) <> '內稅' THEN val(d.應收小計)
                  WHEN val(h.應收總計) <> 0
                      THEN 四捨五入(CAST(val(d.應收小計) AS REAL) * val(h.應收合計) / val(h.應收總計), 4)
                  ELSE 四捨五入(CAST(val(d.應收小計) AS REAL) * 100 /
                             (100 + val((SELECT c.發票稅率 FROM 客戶資料 c
                                          WHERE c.客戶代號 = h.客戶代號))), 4) END
                 AS 應收未稅,
             d.銷貨單號 AS 銷貨單號
      FROM 銷貨資料 h INDEXED BY 銷貨資料_業務員日期成本
      CROSS JOIN 銷貨明細 d INDEXED BY 銷貨明細_單號序成本
      WHERE h.異動日期 = h.異動日期 AND d.銷貨單號 = h.銷貨單號 AND d.序 = d.序);
