-- The turnover summary's work table, one set of rows per session (work
-- station and account): a build deletes and refills only its own session's
-- years, the layout and the workbook read only them. P01-P12 the monthly
-- turnover (Σ合計), Q01-Q12 the monthly profit (Σ利潤).
DROP TABLE IF EXISTS 營業額總表_暫存;
CREATE TABLE 營業額總表_暫存 (
    工作階段 VARCHAR(255) NOT NULL,
    年度 VARCHAR(3) NOT NULL,
    P01 DOUBLE NOT NULL DEFAULT 0, P02 DOUBLE NOT NULL DEFAULT 0, P03 DOUBLE NOT NULL DEFAULT 0,
    P04 DOUBLE NOT NULL DEFAULT 0, P05 DOUBLE NOT NULL DEFAULT 0, P06 DOUBLE NOT NULL DEFAULT 0,
    P07 DOUBLE NOT NULL DEFAULT 0, P08 DOUBLE NOT NULL DEFAULT 0, P09 DOUBLE NOT NULL DEFAULT 0,
    P10 DOUBLE NOT NULL DEFAULT 0, P11 DOUBLE NOT NULL DEFAULT 0, P12 DOUBLE NOT NULL DEFAULT 0,
    Q01 DOUBLE NOT NULL DEFAULT 0, Q02 DOUBLE NOT NULL DEFAULT 0, Q03 DOUBLE NOT NULL DEFAULT 0,
    Q04 DOUBLE NOT NULL DEFAULT 0, Q05 DOUBLE NOT NULL DEFAULT 0, Q06 DOUBLE NOT NULL DEFAULT 0,
    Q07 DOUBLE NOT NULL DEFAULT 0, Q08 DOUBLE NOT NULL DEFAULT 0, Q09 DOUBLE NOT NULL DEFAULT 0,
    Q10 DOUBLE NOT NULL DEFAULT 0, Q11 DOUBLE NOT NULL DEFAULT 0, Q12 DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (工作階段, 年度)
);

-- The summary by billing month reads the slips by 請款年月; the rankings by
-- date and salesperson use 銷貨資料_日期單號 and 銷貨資料_業務員日期.
CREATE INDEX IF NOT EXISTS 銷貨資料_請款年月 ON 銷貨資料 (請款年月);
