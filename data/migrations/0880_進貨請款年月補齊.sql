-- A received purchase slip (帳款確認 filled) that another caller than the
-- slip form saved without its payable month: the save posted it to 2201,
-- while the open payables list and its ageing list only slips with a month,
-- so the payable was in the books and on no list. The save now works the
-- month out itself; the slips stored before get it here once, by the same
-- rule: the month of the receipt date, the next one when the date's day lies
-- after the vendor's closing day above 0 (December rolling to the next
-- year's January). A slip whose vendor is not on record, or whose receipt
-- date is no 7-digit date, is left as it is.
UPDATE 進貨資料
   SET 請款年月 = (
       SELECT CASE
                WHEN CAST(coalesce(v.結帳日, '') AS REAL) > 0
                 AND CAST(substr(trim(進貨資料.帳款確認), 6, 2) AS REAL) >
                     CAST(coalesce(v.結帳日, '') AS REAL)
                THEN CASE
                       WHEN CAST(substr(trim(進貨資料.帳款確認), 4, 2) AS INTEGER) >= 12
                       THEN printf('%03d01',
                                   CAST(substr(trim(進貨資料.帳款確認), 1, 3) AS INTEGER) + 1)
                       ELSE substr(trim(進貨資料.帳款確認), 1, 3) ||
                            printf('%02d',
                                   CAST(substr(trim(進貨資料.帳款確認), 4, 2) AS INTEGER) + 1)
                     END
                ELSE substr(trim(進貨資料.帳款確認), 1, 5)
              END
         FROM 廠商資料 v
        WHERE v.廠商代號 = trim(進貨資料.廠商代號))
 WHERE length(trim(coalesce(帳款確認, ''))) = 7
   AND trim(coalesce(請款年月, '')) = ''
   AND EXISTS (SELECT 1 FROM 廠商資料 v WHERE v.廠商代號 = trim(進貨資料.廠商代號));
