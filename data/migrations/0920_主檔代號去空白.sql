-- Older and converted files hold the masters' own codes with blanks before
-- or after them ("V02 ", " C2"): the customers, vendors, staff, products,
-- accounts, account classes, summary texts, banks and phrases (0820 did the
-- employees). The forms show, change and delete such a record as itself,
-- but every reader that joins a slip, a line or a list to its master by the
-- code finds it only by the code itself. The codes are trimmed here once,
-- where that makes no two records one, and every row that names a record
-- by its code as stored follows it.
--
-- A master keeps its padded key where the trimmed one is already held (by a
-- record stored trimmed, or by another padded record that trims to it, the
-- first one stored taking it): 'V02 ' beside 'V02' stays a record of its
-- own with the rows that name it exactly. A row of a list keyed by the code
-- and more (a customer's lines, a product's price records by vendor) whose
-- trimmed key another row already holds keeps its padded code, and with it
-- the record it belongs to by the trimmed code. The kept sums by customer,
-- salesperson, product and account follow the slips and vouchers through
-- their triggers, and the cash lines follow their account through its own.

CREATE TEMP TABLE 去空白主檔 (主 TEXT NOT NULL, 舊 TEXT NOT NULL, 新 TEXT NOT NULL,
                             PRIMARY KEY (主, 舊));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '客戶', 客戶代號, trim(客戶代號) FROM 客戶資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 客戶資料 d
                  WHERE d.客戶代號 <> trim(d.客戶代號)
                    AND NOT EXISTS (SELECT 1 FROM 客戶資料 x WHERE x.客戶代號 = trim(d.客戶代號))
                  GROUP BY trim(d.客戶代號));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '廠商', 廠商代號, trim(廠商代號) FROM 廠商資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 廠商資料 d
                  WHERE d.廠商代號 <> trim(d.廠商代號)
                    AND NOT EXISTS (SELECT 1 FROM 廠商資料 x WHERE x.廠商代號 = trim(d.廠商代號))
                  GROUP BY trim(d.廠商代號));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '業務', 業務員代號, trim(業務員代號) FROM 業務資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 業務資料 d
                  WHERE d.業務員代號 <> trim(d.業務員代號)
                    AND NOT EXISTS (SELECT 1 FROM 業務資料 x WHERE x.業務員代號 = trim(d.業務員代號))
                  GROUP BY trim(d.業務員代號));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '產品', 產品代號, trim(產品代號) FROM 產品資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 產品資料 d
                  WHERE d.產品代號 <> trim(d.產品代號)
                    AND NOT EXISTS (SELECT 1 FROM 產品資料 x WHERE x.產品代號 = trim(d.產品代號))
                  GROUP BY trim(d.產品代號));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '科目', 會計科目, trim(會計科目) FROM 會計科目資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 會計科目資料 d
                  WHERE d.會計科目 <> trim(d.會計科目)
                    AND NOT EXISTS (SELECT 1 FROM 會計科目資料 x WHERE x.會計科目 = trim(d.會計科目))
                  GROUP BY trim(d.會計科目));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '分類', 分類代號, trim(分類代號) FROM 科目分類資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 科目分類資料 d
                  WHERE d.分類代號 <> trim(d.分類代號)
                    AND NOT EXISTS (SELECT 1 FROM 科目分類資料 x WHERE x.分類代號 = trim(d.分類代號))
                  GROUP BY trim(d.分類代號));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '摘要', 代號, trim(代號) FROM 摘要資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 摘要資料 d
                  WHERE d.代號 <> trim(d.代號)
                    AND NOT EXISTS (SELECT 1 FROM 摘要資料 x WHERE x.代號 = trim(d.代號))
                  GROUP BY trim(d.代號));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '銀行', 銀行代號, trim(銀行代號) FROM 銀行資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 銀行資料 d
                  WHERE d.銀行代號 <> trim(d.銀行代號)
                    AND NOT EXISTS (SELECT 1 FROM 銀行資料 x WHERE x.銀行代號 = trim(d.銀行代號))
                  GROUP BY trim(d.銀行代號));
INSERT INTO 去空白主檔 (主, 舊, 新)
SELECT '片語', 代號, trim(代號) FROM 片語資料
 WHERE rowid IN (SELECT min(d.rowid) FROM 片語資料 d
                  WHERE d.代號 <> trim(d.代號)
                    AND NOT EXISTS (SELECT 1 FROM 片語資料 x WHERE x.代號 = trim(d.代號))
                  GROUP BY trim(d.代號));

-- The rows that name a record trimmed here, by its code as stored.
UPDATE 銷貨資料
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 銷貨資料.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 報價作業
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 報價作業.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 收款銷帳資料
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 收款銷帳資料.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 發票列印作業
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 發票列印作業.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 客戶發票登錄
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 客戶發票登錄.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 客戶發票明細
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 客戶發票明細.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶')
   AND NOT EXISTS (SELECT 1 FROM 客戶發票明細 x WHERE x.客戶代號 = trim(客戶發票明細.客戶代號) AND x.請款年月 = 客戶發票明細.請款年月);
UPDATE 客戶明細
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 客戶明細.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶')
   AND NOT EXISTS (SELECT 1 FROM 客戶明細 x WHERE x.客戶代號 = trim(客戶明細.客戶代號) AND x.序 = 客戶明細.序);
UPDATE 客戶銀行
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 客戶銀行.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶')
   AND NOT EXISTS (SELECT 1 FROM 客戶銀行 x WHERE x.客戶代號 = trim(客戶銀行.客戶代號) AND x.序 = 客戶銀行.序);
UPDATE 客戶產品資料
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 客戶產品資料.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶')
   AND NOT EXISTS (SELECT 1 FROM 客戶產品資料 x WHERE x.客戶代號 = trim(客戶產品資料.客戶代號) AND x.序 = 客戶產品資料.序);
UPDATE 客戶產品成本價
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 客戶產品成本價.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶')
   AND NOT EXISTS (SELECT 1 FROM 客戶產品成本價 x WHERE x.客戶代號 = trim(客戶產品成本價.客戶代號) AND x.產品代號 = 客戶產品成本價.產品代號);
UPDATE 票據代收明細
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 票據代收明細.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 應收票據兌現明細
   SET 客戶代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '客戶' AND m.舊 = 應收票據兌現明細.客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 進貨資料
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 進貨資料.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商');
UPDATE 付款銷帳資料
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 付款銷帳資料.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商');
UPDATE 廠商發票登錄
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 廠商發票登錄.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商');
UPDATE 應付票據兌現明細
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 應付票據兌現明細.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商');
UPDATE 財產目錄資料
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 財產目錄資料.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商');
UPDATE 廠商產品資料
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 廠商產品資料.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商')
   AND NOT EXISTS (SELECT 1 FROM 廠商產品資料 x WHERE x.廠商代號 = trim(廠商產品資料.廠商代號) AND x.產品代號 = 廠商產品資料.產品代號);
UPDATE 產品調價記錄
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 產品調價記錄.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商')
   AND NOT EXISTS (SELECT 1 FROM 產品調價記錄 x WHERE x.廠商代號 = trim(產品調價記錄.廠商代號) AND x.產品代號 = 產品調價記錄.產品代號);
UPDATE 廠商詢價記錄
   SET 廠商代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '廠商' AND m.舊 = 廠商詢價記錄.廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商')
   AND NOT EXISTS (SELECT 1 FROM 廠商詢價記錄 x WHERE x.廠商代號 = trim(廠商詢價記錄.廠商代號) AND x.產品代號 = 廠商詢價記錄.產品代號);
UPDATE 銷貨資料
   SET 業務員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 銷貨資料.業務員代號)
 WHERE 業務員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 銷貨資料
   SET 司機代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 銷貨資料.司機代號)
 WHERE 司機代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 報價作業
   SET 業務員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 報價作業.業務員代號)
 WHERE 業務員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 進貨資料
   SET 申購人員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 進貨資料.申購人員代號)
 WHERE 申購人員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 進貨資料
   SET 採購人員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 進貨資料.採購人員代號)
 WHERE 採購人員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 客戶資料
   SET 業務員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 客戶資料.業務員代號)
 WHERE 業務員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 產品調價記錄
   SET 調價人員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 產品調價記錄.調價人員代號)
 WHERE 調價人員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 廠商詢價記錄
   SET 調價人員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 廠商詢價記錄.調價人員代號)
 WHERE 調價人員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 財產目錄資料
   SET 業務員代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '業務' AND m.舊 = 財產目錄資料.業務員代號)
 WHERE 業務員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 銷貨明細
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 銷貨明細.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 進貨明細
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 進貨明細.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 入庫明細
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 入庫明細.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 出庫明細
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 出庫明細.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 報價明細
   SET 代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 報價明細.代號)
 WHERE 代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 產品明細
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 產品明細.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 產品明細 x WHERE x.產品代號 = trim(產品明細.產品代號) AND x.序 = 產品明細.序);
UPDATE 產品明細
   SET 子產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 產品明細.子產品代號)
 WHERE 子產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 銷貨明細元件
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 銷貨明細元件.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 銷貨明細元件
   SET 子產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 銷貨明細元件.子產品代號)
 WHERE 子產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 產品牌價
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 產品牌價.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 產品牌價 x WHERE x.產品代號 = trim(產品牌價.產品代號) AND x.序 = 產品牌價.序);
UPDATE 產品調價記錄
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 產品調價記錄.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 產品調價記錄 x WHERE x.產品代號 = trim(產品調價記錄.產品代號) AND x.廠商代號 = 產品調價記錄.廠商代號);
UPDATE 產品成本結轉
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 產品成本結轉.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 產品成本結轉 x WHERE x.產品代號 = trim(產品成本結轉.產品代號) AND x.序 = 產品成本結轉.序);
UPDATE 產品組合明細
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 產品組合明細.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 產品組合明細 x WHERE x.產品代號 = trim(產品組合明細.產品代號) AND x.序 = 產品組合明細.序);
UPDATE 客戶產品成本價
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 客戶產品成本價.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 客戶產品成本價 x WHERE x.產品代號 = trim(客戶產品成本價.產品代號) AND x.客戶代號 = 客戶產品成本價.客戶代號);
UPDATE 客戶產品資料
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 客戶產品資料.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 廠商產品資料
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 廠商產品資料.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 廠商產品資料 x WHERE x.產品代號 = trim(廠商產品資料.產品代號) AND x.廠商代號 = 廠商產品資料.廠商代號);
UPDATE 廠商詢價記錄
   SET 產品代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '產品' AND m.舊 = 廠商詢價記錄.產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品')
   AND NOT EXISTS (SELECT 1 FROM 廠商詢價記錄 x WHERE x.產品代號 = trim(廠商詢價記錄.產品代號) AND x.廠商代號 = 廠商詢價記錄.廠商代號);
UPDATE 轉帳傳票作業明細
   SET 借方代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 轉帳傳票作業明細.借方代號)
 WHERE 借方代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 轉帳傳票作業明細
   SET 貸方代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 轉帳傳票作業明細.貸方代號)
 WHERE 貸方代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 現金支出明細
   SET 會計科目 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 現金支出明細.會計科目)
 WHERE 會計科目 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 現金收入明細
   SET 會計科目 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 現金收入明細.會計科目)
 WHERE 會計科目 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 應付票據兌現明細
   SET 會計科目 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 應付票據兌現明細.會計科目)
 WHERE 會計科目 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 應收票據兌現明細
   SET 會計科目 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 應收票據兌現明細.會計科目)
 WHERE 會計科目 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 付款銷帳資料
   SET 會計科目代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 付款銷帳資料.會計科目代號)
 WHERE 會計科目代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 收款銷帳資料
   SET 會計科目代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 收款銷帳資料.會計科目代號)
 WHERE 會計科目代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 票據代收資料
   SET 會計科目代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 票據代收資料.會計科目代號)
 WHERE 會計科目代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 銀行資料
   SET 會計科目代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '科目' AND m.舊 = 銀行資料.會計科目代號)
 WHERE 會計科目代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 會計科目資料
   SET 分類代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '分類' AND m.舊 = 會計科目資料.分類代號)
 WHERE 分類代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '分類');
UPDATE 現金支出明細
   SET 分類代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '分類' AND m.舊 = 現金支出明細.分類代號)
 WHERE 分類代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '分類');
UPDATE 現金收入明細
   SET 分類代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '分類' AND m.舊 = 現金收入明細.分類代號)
 WHERE 分類代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '分類');
UPDATE 票據代收資料
   SET 銀行代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '銀行' AND m.舊 = 票據代收資料.銀行代號)
 WHERE 銀行代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '銀行');
UPDATE 應收票據兌現資料
   SET 銀行代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '銀行' AND m.舊 = 應收票據兌現資料.銀行代號)
 WHERE 銀行代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '銀行');
UPDATE 應付票據兌現資料
   SET 銀行代號 = (SELECT m.新 FROM 去空白主檔 m WHERE m.主 = '銀行' AND m.舊 = 應付票據兌現資料.銀行代號)
 WHERE 銀行代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '銀行');

-- The records themselves.
UPDATE 客戶資料 SET 客戶代號 = trim(客戶代號)
 WHERE 客戶代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '客戶');
UPDATE 廠商資料 SET 廠商代號 = trim(廠商代號)
 WHERE 廠商代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '廠商');
UPDATE 業務資料 SET 業務員代號 = trim(業務員代號)
 WHERE 業務員代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '業務');
UPDATE 產品資料 SET 產品代號 = trim(產品代號)
 WHERE 產品代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '產品');
UPDATE 會計科目資料 SET 會計科目 = trim(會計科目)
 WHERE 會計科目 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '科目');
UPDATE 科目分類資料 SET 分類代號 = trim(分類代號)
 WHERE 分類代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '分類');
UPDATE 摘要資料 SET 代號 = trim(代號)
 WHERE 代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '摘要');
UPDATE 銀行資料 SET 銀行代號 = trim(銀行代號)
 WHERE 銀行代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '銀行');
UPDATE 片語資料 SET 代號 = trim(代號)
 WHERE 代號 IN (SELECT m.舊 FROM 去空白主檔 m WHERE m.主 = '片語');
DROP TABLE 去空白主檔;
