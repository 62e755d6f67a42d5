-- The rankings' sums of a file upgraded to them (0760 makes the tables
-- empty), filled from its lines once, in their final shape (0761): each
-- table in one pass, grouped and inserted in the order of its key, so every
-- row goes in at the end of its index; a product's years summed from its
-- months, a customer's and salesperson's months from each slip's lines
-- summed first (read in slip order, no sort of the lines). The lines and
-- their slips are read through the rankings' narrow indexes (0700, 0701),
-- which hold every column read. The figures are
-- those of the views *_重算, to the last bit (whole ten-thousandths). A
-- table the triggers already keep (not empty) is left as it is, and so is a
-- file without sales. 更新進度 counts the rows read for the upgrade window.
CREATE TEMP TABLE 排行月計_待填 AS
SELECT NOT EXISTS (SELECT 1 FROM 銷貨排行月計_產品) AS 產品,
       NOT EXISTS (SELECT 1 FROM 銷貨排行年計_產品) AS 年,
       NOT EXISTS (SELECT 1 FROM 銷貨排行月計_客戶業務) AS 客戶業務;

SELECT 更新進度預計(
    (SELECT CASE WHEN 產品 THEN 1 ELSE 0 END + CASE WHEN 客戶業務 THEN 1 ELSE 0 END
       FROM 排行月計_待填) * (SELECT count(*) FROM 銷貨明細));

-- The lines (銷貨排行月計_明細's rows) through the rankings' narrow
-- indexes, in slip order: each line from 銷貨明細_單號金額產品 and its slip
-- from 銷貨資料_單號屬性, neither table's rows read.
INSERT INTO 銷貨排行月計_產品 (年月, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數)
SELECT substr(h.異動日期, 1, 5), h.單別,
       CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END, d.產品代號, d.產品名稱,
       sum(CAST(round(val(d.應收數量) * 10000) AS INTEGER)),
       sum(CAST(round(val(d.應收小計) * 10000) AS INTEGER)), count(*)
  FROM 銷貨明細 d INDEXED BY 銷貨明細_單號金額產品
  JOIN 銷貨資料 h INDEXED BY 銷貨資料_單號屬性 ON h.銷貨單號 = d.銷貨單號
 WHERE d.銷貨單號 = d.銷貨單號 AND h.銷貨單號 = h.銷貨單號 AND h.異動日期 IS NOT NULL
   AND (SELECT 產品 FROM 排行月計_待填) AND 更新進度()
 GROUP BY substr(h.異動日期, 1, 5), d.產品代號, d.產品名稱, h.單別,
          CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END
 ORDER BY 1, 4, 5, 2, 3;

INSERT INTO 銷貨排行年計_產品 (年, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數)
SELECT substr(年月, 1, 3), 單別, 樣品, 產品代號, 產品名稱, sum(數量), sum(金額), sum(筆數)
  FROM 銷貨排行月計_產品
 WHERE (SELECT 年 FROM 排行月計_待填)
 GROUP BY substr(年月, 1, 3), 產品代號, 產品名稱, 單別, 樣品
 ORDER BY substr(年月, 1, 3), 產品代號, 產品名稱, 單別, 樣品;

INSERT INTO 銷貨排行月計_客戶業務 (年月, 單別, 樣品, 客戶代號, 業務員代號, 數量, 金額, 筆數)
SELECT substr(h.異動日期, 1, 5), h.單別,
       CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END, h.客戶代號, h.業務員代號,
       sum(d.數量), sum(d.金額), sum(d.筆數)
  FROM (SELECT 銷貨單號,
               sum(CAST(round(val(應收數量) * 10000) AS INTEGER)) AS 數量,
               sum(CAST(round(val(應收小計) * 10000) AS INTEGER)) AS 金額,
               count(*) AS 筆數
          FROM 銷貨明細
         WHERE 銷貨單號 = 銷貨單號 AND (SELECT 客戶業務 FROM 排行月計_待填) AND 更新進度()
         GROUP BY 銷貨單號) d
  JOIN 銷貨資料 h INDEXED BY 銷貨資料_單號屬性 ON h.銷貨單號 = d.銷貨單號
 WHERE h.銷貨單號 = h.銷貨單號 AND h.異動日期 IS NOT NULL
 GROUP BY substr(h.異動日期, 1, 5), h.客戶代號, h.業務員代號, h.單別,
          CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END
 ORDER BY 1, 4, 5, 2, 3;

DROP TABLE 排行月計_待填;
