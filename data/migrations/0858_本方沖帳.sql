-- A slip's received (paid) amount is what its own customer's receipts (its
-- own vendor's payments) wrote off it. A file that ran a history deletion
-- before it kept the slips of later write-offs may hold receipt lines that
-- name a deleted slip; a later slip that took the number again was credited
-- with them, another customer's money. Every sum of write-off lines for a
-- slip now counts only the lines whose write-off's partner is the slip's
-- partner, compared trimmed (older files pad the codes). A line whose
-- write-off is gone counts for nobody.

-- The sums search the lines by their trimmed slip number and then the
-- write-off's header by its key: the index holds the line's write-off
-- number too, so the lines themselves are not read.
DROP INDEX IF EXISTS 收款銷帳明細_去空白銷貨單號;
DROP INDEX IF EXISTS 付款銷帳明細_去空白進貨單號;
CREATE INDEX 收款銷帳明細_去空白銷貨單號 ON 收款銷帳明細
    (trim(銷貨單號), 銷帳單號, 本次沖帳, 折讓金額, 銷貨單號);
CREATE INDEX 付款銷帳明細_去空白進貨單號 ON 付款銷帳明細
    (trim(進貨單號), 付款單號, 本次沖帳, 折讓金額, 進貨單號);

-- The write-off lines that count for a slip: those of the slip's own
-- partner. A caller names the slip (WHERE 銷貨單號 = ?) and reads its lines.
CREATE VIEW 銷貨本方沖帳 AS
SELECT s.銷貨單號 AS 銷貨單號, w.銷帳單號 AS 銷帳單號, w.本次沖帳 AS 本次沖帳,
       w.折讓金額 AS 折讓金額
FROM 銷貨資料 s
JOIN 收款銷帳明細 w ON trim(w.銷貨單號) = s.銷貨單號
JOIN 收款銷帳資料 h ON h.銷帳單號 = w.銷帳單號
WHERE trim(coalesce(h.客戶代號, '')) = trim(coalesce(s.客戶代號, ''));

CREATE VIEW 進貨本方沖帳 AS
SELECT p.進貨單號 AS 進貨單號, w.付款單號 AS 付款單號, w.本次沖帳 AS 本次沖帳,
       w.折讓金額 AS 折讓金額
FROM 進貨資料 p
JOIN 付款銷帳明細 w ON trim(w.進貨單號) = p.進貨單號
JOIN 付款銷帳資料 h ON h.付款單號 = w.付款單號
WHERE trim(coalesce(h.廠商代號, '')) = trim(coalesce(p.廠商代號, ''));

-- The start-up corrections: a slip that any line names (its number is in
-- the write-offs) has received what its own partner's lines add up to, 0
-- when only another partner's lines name it. A slip no line names is not
-- listed: nothing says what it received.
DROP VIEW 銷貨收款金額不符合;
CREATE VIEW 銷貨收款金額不符合 AS
SELECT s.銷貨單號 AS 銷貨單號,
       (SELECT total(val(w.本次沖帳) + val(w.折讓金額)) FROM 收款銷帳明細 w
        JOIN 收款銷帳資料 h ON h.銷帳單號 = w.銷帳單號
        WHERE trim(w.銷貨單號) = s.銷貨單號
          AND trim(coalesce(h.客戶代號, '')) = trim(coalesce(s.客戶代號, ''))) AS 銷帳金額,
       s.已收金額 AS 已收金額
FROM 銷貨資料 s
WHERE EXISTS (SELECT 1 FROM 收款銷帳明細 w WHERE trim(w.銷貨單號) = s.銷貨單號)
  AND round(val(s.已收金額), 4) <>
      round((SELECT total(val(w.本次沖帳) + val(w.折讓金額)) FROM 收款銷帳明細 w
             JOIN 收款銷帳資料 h ON h.銷帳單號 = w.銷帳單號
             WHERE trim(w.銷貨單號) = s.銷貨單號
               AND trim(coalesce(h.客戶代號, '')) = trim(coalesce(s.客戶代號, ''))), 4);

DROP VIEW 進貨付款金額不符合;
CREATE VIEW 進貨付款金額不符合 AS
SELECT p.進貨單號 AS 進貨單號,
       (SELECT total(val(w.本次沖帳) + val(w.折讓金額)) FROM 付款銷帳明細 w
        JOIN 付款銷帳資料 h ON h.付款單號 = w.付款單號
        WHERE trim(w.進貨單號) = p.進貨單號
          AND trim(coalesce(h.廠商代號, '')) = trim(coalesce(p.廠商代號, ''))) AS 銷帳金額,
       p.已付金額 AS 已付金額
FROM 進貨資料 p
WHERE EXISTS (SELECT 1 FROM 付款銷帳明細 w WHERE trim(w.進貨單號) = p.進貨單號)
  AND round(val(p.已付金額), 4) <>
      round((SELECT total(val(w.本次沖帳) + val(w.折讓金額)) FROM 付款銷帳明細 w
             JOIN 付款銷帳資料 h ON h.付款單號 = w.付款單號
             WHERE trim(w.進貨單號) = p.進貨單號
               AND trim(coalesce(h.廠商代號, '')) = trim(coalesce(p.廠商代號, ''))), 4);

-- The open-item lists' allowance of a slip: its own partner's allowances.
DROP VIEW IF EXISTS 未收款明細表;
CREATE VIEW 未收款明細表 AS
SELECT s.銷貨單號 AS 銷貨單號,
       s.異動日期 AS 異動日期,
       s.請款年月 AS 請款年月,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.客戶全銜 AS 客戶全銜,
       u.應收金額 AS 應收金額,
       u.已收金額 AS 已收金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 銷貨本方沖帳 w
        WHERE w.銷貨單號 = s.銷貨單號) AS 折讓
FROM 銷貨資料 s
JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號;

DROP VIEW IF EXISTS 未付款明細表;
CREATE VIEW 未付款明細表 AS
SELECT p.進貨單號 AS 進貨單號,
       p.異動日期 AS 異動日期,
       u.付款年月 AS 請款年月,
       p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱,
       v.廠商全銜 AS 廠商全銜,
       u.應付金額 AS 應付金額,
       u.已付金額 AS 已付金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 進貨本方沖帳 w
        WHERE w.進貨單號 = p.進貨單號) AS 折讓
FROM 進貨資料 p
JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號
WHERE coalesce(u.付款年月, '') <> '';

-- The ageing's rows likewise.
DROP VIEW IF EXISTS 收款明細表;
DROP VIEW IF EXISTS 收款明細列;
CREATE VIEW 收款明細列 AS
SELECT s.請款年月 AS 請款年月,
       s.客戶代號 AS 客戶代號,
       c.客戶簡稱 AS 客戶簡稱,
       c.電話1 AS 電話1,
       val(s.應收合計) AS 合計,
       val(s.應收稅額) AS 稅額,
       u.應收金額 AS 應收金額,
       u.已收金額 AS 已收金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 銷貨本方沖帳 w
        WHERE w.銷貨單號 = s.銷貨單號) AS 折讓金額,
       u.未收金額 AS 未收金額,
       coalesce(b.業務員名稱, c.業務員名稱) AS 業務員名稱,
       c.業務員代號 AS 業務員代號,
       s.應收總計 AS 應收總計文字,
       s.已收金額 AS 已收金額文字
FROM 銷貨資料 s
JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號
LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號
LEFT JOIN 業務資料 b ON b.業務員代號 = c.業務員代號;

CREATE VIEW 收款明細表 AS
SELECT 請款年月, 客戶代號, 客戶簡稱, 電話1,
       round(sum(合計), 4) AS 合計,
       round(sum(稅額), 4) AS 稅額,
       round(sum(應收金額), 4) AS 應收金額,
       round(sum(已收金額), 4) AS 已收金額,
       round(sum(折讓金額), 4) AS 折讓金額,
       round(sum(未收金額), 4) AS 未收金額,
       業務員名稱, 業務員代號
FROM 收款明細列
GROUP BY 請款年月, 客戶代號, 客戶簡稱, 電話1, 業務員代號, 業務員名稱;

DROP VIEW IF EXISTS 付款明細表;
DROP VIEW IF EXISTS 付款明細列;
CREATE VIEW 付款明細列 AS
SELECT u.付款年月 AS 付款年月,
       p.廠商代號 AS 廠商代號,
       v.廠商簡稱 AS 廠商簡稱,
       v.電話1 AS 電話1,
       u.應付金額 AS 應付金額,
       u.已付金額 AS 已付金額,
       (SELECT coalesce(sum(val(w.折讓金額)), 0) FROM 進貨本方沖帳 w
        WHERE w.進貨單號 = p.進貨單號) AS 折讓金額,
       u.未付金額 AS 未付金額,
       p.進貨單號 AS 進貨單號
FROM 進貨資料 p
JOIN 進貨未付明細 u ON u.進貨單號 = p.進貨單號
LEFT JOIN 廠商資料 v ON v.廠商代號 = p.廠商代號
WHERE coalesce(u.付款年月, '') <> '';

CREATE VIEW 付款明細表 AS
SELECT 付款年月, 廠商代號, 廠商簡稱, 電話1,
       round(sum(應付金額), 4) AS 應付金額,
       round(sum(已付金額), 4) AS 已付金額,
       round(sum(折讓金額), 4) AS 折讓金額,
       round(sum(未付金額), 4) AS 未付金額
FROM 付款明細列
GROUP BY 付款年月, 廠商代號, 廠商簡稱, 電話1;

-- The slips another partner's line names are checked again at the next
-- start: those the old sums credited with that line get their own amount.
INSERT INTO 收付款待校正 (種類, 單號)
SELECT DISTINCT '銷貨', s.銷貨單號 FROM 銷貨資料 s
JOIN 收款銷帳明細 w ON trim(w.銷貨單號) = s.銷貨單號
LEFT JOIN 收款銷帳資料 h ON h.銷帳單號 = w.銷帳單號
WHERE h.銷帳單號 IS NULL
   OR trim(coalesce(h.客戶代號, '')) <> trim(coalesce(s.客戶代號, ''));
INSERT INTO 收付款待校正 (種類, 單號)
SELECT DISTINCT '進貨', p.進貨單號 FROM 進貨資料 p
JOIN 付款銷帳明細 w ON trim(w.進貨單號) = p.進貨單號
LEFT JOIN 付款銷帳資料 h ON h.付款單號 = w.付款單號
WHERE h.付款單號 IS NULL
   OR trim(coalesce(h.廠商代號, '')) <> trim(coalesce(p.廠商代號, ''));
