-- The pay slips with every column of the pay slip form (the short table
-- made earlier kept only the key, the pay date and the employee code; its rows
-- are carried over), the indexes the form and the attendance sums use, and the
-- query the payslips and the payroll reports read.
CREATE TABLE 發薪資料_新 (
    薪資單號 TEXT NOT NULL PRIMARY KEY,
    薪資月份 TEXT,
    員工代號 TEXT,
    日月薪 TEXT,
    應到天數 TEXT,
    實到天數 TEXT,
    工作時數 TEXT,
    本薪 TEXT,
    全勤獎金 TEXT,
    職務加給 TEXT,
    加班費1時 TEXT,
    加班費1單 TEXT,
    加班費1元 TEXT,
    加班費2時 TEXT,
    加班費2單 TEXT,
    加班費2元 TEXT,
    加項1 TEXT,
    加項1元 TEXT,
    加項2 TEXT,
    加項2元 TEXT,
    加項3 TEXT,
    加項3元 TEXT,
    加項4 TEXT,
    加項4元 TEXT,
    加項5 TEXT,
    加項5元 TEXT,
    加項6 TEXT,
    加項6元 TEXT,
    加項7 TEXT,
    加項7元 TEXT,
    加項8 TEXT,
    加項8元 TEXT,
    其他加項 TEXT,
    所得稅 TEXT,
    勞保費 TEXT,
    健保費 TEXT,
    事假1 TEXT,
    事假2 TEXT,
    事假單位 TEXT,
    病假1 TEXT,
    病假2 TEXT,
    病假單位 TEXT,
    遲到扣款1 TEXT,
    遲到扣款2 TEXT,
    遲到扣款3 TEXT,
    曠職1 TEXT,
    曠職2 TEXT,
    曠職單位 TEXT,
    特休 TEXT,
    特休單位 TEXT,
    減項1 TEXT,
    減項1元 TEXT,
    減項2 TEXT,
    減項2元 TEXT,
    減項3 TEXT,
    減項3元 TEXT,
    減項4 TEXT,
    減項4元 TEXT,
    借支 TEXT,
    其他減項 TEXT,
    加項合計 TEXT,
    減項合計 TEXT,
    實發金額 TEXT,
    備註 TEXT,
    備註2 TEXT,
    備註3 TEXT
);
INSERT INTO 發薪資料_新 (薪資單號, 薪資月份, 員工代號)
    SELECT 薪資單號, 薪資月份, 員工代號 FROM 發薪資料;
DROP TABLE 發薪資料;
ALTER TABLE 發薪資料_新 RENAME TO 發薪資料;
CREATE INDEX 發薪資料_員工代號 ON 發薪資料 (員工代號, 薪資月份);
CREATE INDEX 發薪資料_薪資月份 ON 發薪資料 (薪資月份, 員工代號);
CREATE INDEX IF NOT EXISTS 加班資料_發薪 ON 加班資料 (員工代號, 發薪月份);
CREATE INDEX IF NOT EXISTS 請假資料_發薪 ON 請假資料 (員工代號, 發薪月份);
CREATE INDEX IF NOT EXISTS 遲到資料_發薪 ON 遲到資料 (員工代號, 發薪月份);
CREATE TABLE IF NOT EXISTS 自訂加項 (
    加項1 TEXT, 加項2 TEXT, 加項3 TEXT, 加項4 TEXT,
    加項5 TEXT, 加項6 TEXT, 加項7 TEXT, 加項8 TEXT
);
CREATE TABLE IF NOT EXISTS 自訂減項 (
    減項1 TEXT, 減項2 TEXT, 減項3 TEXT, 減項4 TEXT
);
DROP VIEW IF EXISTS 員工薪資表;
CREATE VIEW 員工薪資表 AS
SELECT s.薪資單號, s.薪資月份, s.員工代號, s.日月薪, s.應到天數, s.實到天數, s.工作時數, s.本薪, s.全勤獎金, s.職務加給, s.加班費1時, s.加班費1單, s.加班費1元, s.加班費2時, s.加班費2單, s.加班費2元, s.加項1, s.加項1元, s.加項2, s.加項2元, s.加項3, s.加項3元, s.加項4, s.加項4元, s.加項5, s.加項5元, s.加項6, s.加項6元, s.加項7, s.加項7元, s.加項8, s.加項8元, s.其他加項, s.所得稅, s.勞保費, s.健保費, s.事假1, s.事假2, s.事假單位, s.病假1, s.病假2, s.病假單位, s.遲到扣款1, s.遲到扣款2, s.遲到扣款3, s.曠職1, s.曠職2, s.曠職單位, s.特休, s.特休單位, s.減項1, s.減項1元, s.減項2, s.減項2元, s.減項3, s.減項3元, s.減項4, s.減項4元, s.借支, s.其他減項, s.加項合計, s.減項合計, s.實發金額, s.備註, s.備註2, s.備註3,
       e.員工姓名 AS 員工姓名, e.身份證號 AS 身份證號, e.轉帳帳號 AS 轉帳帳號, e.日薪 AS 日薪,
       COALESCE((SELECT c.公司名稱 FROM 公司基本資料 c LIMIT 1), '') AS 公司名稱
FROM 發薪資料 s LEFT JOIN 員工資料 e ON e.員工代號 = s.員工代號;
