-- Users and their rights. The module-right columns of 使用者資料 stand in this
-- order on purpose: the user list reads them by position.
CREATE TABLE 使用者資料 (
    管理者 VARCHAR(1),
    使用者 VARCHAR(50) NOT NULL PRIMARY KEY,
    密碼 VARCHAR(255),
    銷貨作業權限 VARCHAR(1),
    生產管理權限 VARCHAR(1),
    應收帳款權限 VARCHAR(1),
    基本資料權限 VARCHAR(1),
    進貨作業權限 VARCHAR(1),
    報價作業權限 VARCHAR(1),
    應付帳款權限 VARCHAR(1),
    產品管理權限 VARCHAR(1),
    會計權限 VARCHAR(1),
    薪資權限 VARCHAR(1),
    電子發票權限 VARCHAR(1),
    票據兌現權限 VARCHAR(1),
    系統維護權限 VARCHAR(1)
);

-- Per user and module: the state of the editor's module box and the
-- detail-rights string, one "0"/"1" character per position.
CREATE TABLE 使用者資料明細 (
    使用者 VARCHAR(50) NOT NULL PRIMARY KEY,
    銷貨作業 VARCHAR(1),
    銷貨作業細部 VARCHAR(30),
    生產管理 VARCHAR(1),
    生產管理細部 VARCHAR(30),
    應收帳款 VARCHAR(1),
    應收帳款細部 VARCHAR(30),
    基本資料 VARCHAR(1),
    基本資料細部 VARCHAR(30),
    進貨作業 VARCHAR(1),
    進貨作業細部 VARCHAR(30),
    報價作業 VARCHAR(1),
    報價作業細部 VARCHAR(30),
    應付帳款 VARCHAR(1),
    應付帳款細部 VARCHAR(30),
    產品管理 VARCHAR(1),
    產品管理細部 VARCHAR(30),
    會計 VARCHAR(1),
    會計細部 VARCHAR(30),
    薪資 VARCHAR(1),
    薪資細部 VARCHAR(30),
    電子發票 VARCHAR(1),
    電子發票細部 VARCHAR(30),
    票據兌現 VARCHAR(1),
    票據兌現細部 VARCHAR(30),
    系統維護 VARCHAR(1),
    系統維護細部 VARCHAR(30)
);

-- The eleven system switches, one row; "1" = on.
CREATE TABLE 設定 (
    設定1 VARCHAR(10),
    設定2 VARCHAR(10),
    設定3 VARCHAR(10),
    設定4 VARCHAR(10),
    設定5 VARCHAR(10),
    設定6 VARCHAR(10),
    設定7 VARCHAR(10),
    設定8 VARCHAR(10),
    設定9 VARCHAR(10),
    設定10 VARCHAR(10),
    設定11 VARCHAR(10)
);

-- Sales staff. The login links a user to the salesperson of the same name;
-- the staff master adds its other columns.
CREATE TABLE 業務資料 (
    業務員代號 VARCHAR(10) NOT NULL PRIMARY KEY,
    業務員名稱 VARCHAR(50)
);

-- One-row texts and settings that the login loads into the session.
CREATE TABLE 送貨附註說明 (
    第一聯 VARCHAR(255),
    第二聯 VARCHAR(255),
    第三聯 VARCHAR(255)
);

CREATE TABLE 促銷資訊 (
    促銷資訊 VARCHAR(4000),
    促銷資訊字體大小 VARCHAR(1)
);

CREATE TABLE 發薪日期設定 (
    發薪方式 VARCHAR(1),
    發薪日期 VARCHAR(2),
    員工薪資表預設 VARCHAR(1)
);
