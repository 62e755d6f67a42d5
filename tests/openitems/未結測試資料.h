#pragma once
// A small book of open items: a sale, a return, a settled slip, an allowance,
// a slip whose customer is gone, a received and an unreceived purchase, a
// settled purchase with an allowance, and a customer whose slips fall under
// two salespeople over time (the customer names one).

#include <QString>
#include <QVariantList>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

struct 未結測試資料 {
    暫存資料庫 庫;

    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(庫.連線字串());
        cn.執行(sql, p);
    }
    void 客戶(const QString& 代號, const QString& 簡稱, const QString& 業務 = {}) {
        執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 電話1, 聯絡人, "
                            "稅率別, 業務員代號) VALUES (?, ?, ?, '02-1', '王', '外稅', ?)"),
             {代號, 簡稱, 簡稱 + QStringLiteral("股份有限公司"), 業務});
    }
    void 廠商(const QString& 代號, const QString& 簡稱) {
        執行(QStringLiteral("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 電話1, 聯絡人) "
                            "VALUES (?, ?, ?, '03-1', '李')"),
             {代號, 簡稱, 簡稱 + QStringLiteral("行")});
    }
    // A sales slip; 合計/稅額 as signed by the slip (a return holds them negative).
    void 銷貨(const QString& 號, const QString& 別, const QString& 日, const QString& 客,
              double 合計, double 稅額, double 已收, const QString& 請款 = QStringLiteral("N"),
              const QVariant& 備註 = {}) {
        執行(QStringLiteral(
                 "INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期, 客戶代號, 應收合計, 應收稅額, "
                 "應收總計, 請款年月, 已收金額, 請款, 備註, 下單號碼, 發票號碼, 合計) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PO-' || ?, 'AB' || ?, ?)"),
             {號, 別, 日, 客, QString::number(合計), QString::number(稅額),
              QString::number(合計 + 稅額), 日.left(5), QString::number(已收), 請款, 備註, 號, 號,
              QString::number(合計)});
    }
    void 銷貨明細(const QString& 號, int 序, const QString& 品, const QString& 量,
                  const QString& 價, const QString& 小計) {
        執行(QStringLiteral("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, "
                            "銷貨單號, 應收數量, 應收小計) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {序, 品, 品 + QStringLiteral("品"), 量, 價, 小計, 號, 量, 小計});
    }
    // A receipt line under its receipt, made of the slip's customer (a slip's
    // lines are its own customer's).
    void 收款沖帳(const QString& 銷帳單號, int 序, const QString& 號, double 沖帳, double 折讓) {
        執行(QStringLiteral("INSERT OR IGNORE INTO 收款銷帳資料 (銷帳單號, 客戶代號) SELECT ?, "
                            "客戶代號 FROM 銷貨資料 WHERE 銷貨單號 = ?"),
             {銷帳單號, 號});
        執行(QStringLiteral("INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {銷帳單號, 序, 號, QString::number(沖帳), QString::number(折讓)});
    }
    // A purchase slip; received when 月 is given (its payment month).
    void 進貨(const QString& 號, const QString& 日, const QString& 廠, double 合計, double 稅額,
              double 已付, const QString& 月) {
        執行(QStringLiteral("INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 合計, 稅額, 總計, "
                            "已付金額, 帳款確認, 請款年月) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {號, 日, 廠, QString::number(合計), QString::number(稅額),
              QString::number(合計 + 稅額), QString::number(已付),
              月.isEmpty() ? QString() : QStringLiteral("Y"), 月});
    }
    void 付款沖帳(const QString& 付款單號, int 序, const QString& 號, double 沖帳, double 折讓) {
        執行(QStringLiteral("INSERT OR IGNORE INTO 付款銷帳資料 (付款單號, 廠商代號) SELECT ?, "
                            "廠商代號 FROM 進貨資料 WHERE 進貨單號 = ?"),
             {付款單號, 號});
        執行(QStringLiteral("INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {付款單號, 序, 號, QString::number(沖帳), QString::number(折讓)});
    }

    // The book every open-item test starts from.
    void 建立() {
        // The firm's row, which every report heading reads.
        執行(QStringLiteral("INSERT INTO 公司基本資料 (公司名稱) VALUES ('測試公司')"));
        執行(QStringLiteral("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '陳大文')"));
        執行(QStringLiteral("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E2', '林小明')"));
        客戶(QStringLiteral("C1"), QStringLiteral("甲公司"), QStringLiteral("E1"));
        客戶(QStringLiteral("C2"), QStringLiteral("乙商行"), QStringLiteral("E2"));
        客戶(QStringLiteral("C3"), QStringLiteral("丙_工作室"));
        // C1: a sale partly received with an allowance (150 + 30 = 180: 100 paid,
        // 20 allowed, 60 open), a return (-50 -2.5) and, next month, a settled sale.
        銷貨(QStringLiteral("S001"), QStringLiteral("銷貨"), QStringLiteral("1130105"),
             QStringLiteral("C1"), 150, 30, 120);
        銷貨明細(QStringLiteral("S001"), 1, QStringLiteral("P1"), QStringLiteral("1.5"),
                 QStringLiteral("40"), QStringLiteral("60"));
        銷貨明細(QStringLiteral("S001"), 2, QStringLiteral("P2"), QStringLiteral("3"),
                 QStringLiteral("30"), QStringLiteral("90"));
        收款沖帳(QStringLiteral("R1"), 1, QStringLiteral("S001"), 100, 20);
        銷貨(QStringLiteral("S002"), QStringLiteral("退貨"), QStringLiteral("1130110"),
             QStringLiteral("C1"), -50, -2.5, 0);
        銷貨明細(QStringLiteral("S002"), 1, QStringLiteral("P1"), QStringLiteral("2"),
                 QStringLiteral("25"), QStringLiteral("50"));
        銷貨(QStringLiteral("S003"), QStringLiteral("銷貨"), QStringLiteral("1130203"),
             QStringLiteral("C1"), 200, 70, 270, QStringLiteral("Y"), QStringLiteral(""));
        銷貨明細(QStringLiteral("S003"), 1, QStringLiteral("P2"), QStringLiteral("10"),
                 QStringLiteral("20"), QStringLiteral("200"));
        收款沖帳(QStringLiteral("R2"), 1, QStringLiteral("S003"), 270, 0);
        // C2: an open sale and a sample slip.
        銷貨(QStringLiteral("S004"), QStringLiteral("銷貨"), QStringLiteral("1130115"),
             QStringLiteral("C2"), 1000, 50, 0, QStringLiteral(""), QStringLiteral("急件"));
        銷貨明細(QStringLiteral("S004"), 1, QStringLiteral("P3"), QStringLiteral("1"),
                 QStringLiteral("1000"), QStringLiteral("1000"));
        銷貨明細(QStringLiteral("S004"), 2, QStringLiteral("P4"), QStringLiteral("1"),
                 QStringLiteral("0"), QStringLiteral("0"));
        銷貨(QStringLiteral("S005"), QStringLiteral("銷貨"), QStringLiteral("1130116"),
             QStringLiteral("C2"), 10, 0, 0, QStringLiteral("N"), QStringLiteral("樣品"));
        銷貨明細(QStringLiteral("S005"), 1, QStringLiteral("P1"), QStringLiteral("1"),
                 QStringLiteral("10"), QStringLiteral("10"));
        // A slip whose customer was deleted.
        銷貨(QStringLiteral("S006"), QStringLiteral("銷貨"), QStringLiteral("1130120"),
             QStringLiteral("CX"), 5, 0, 0);

        廠商(QStringLiteral("V1"), QStringLiteral("東行"));
        廠商(QStringLiteral("V2"), QStringLiteral("西行"));
        // V1: received and partly paid with an allowance; a settled one; one
        // not received yet (no payment month: payable nowhere).
        進貨(QStringLiteral("B001"), QStringLiteral("1130104"), QStringLiteral("V1"), 400, 20, 300,
             QStringLiteral("11301"));
        付款沖帳(QStringLiteral("P1"), 1, QStringLiteral("B001"), 290, 10);
        進貨(QStringLiteral("B002"), QStringLiteral("1130111"), QStringLiteral("V1"), 100, 5, 105,
             QStringLiteral("11301"));
        付款沖帳(QStringLiteral("P1"), 2, QStringLiteral("B002"), 105, 0);
        進貨(QStringLiteral("B003"), QStringLiteral("1130112"), QStringLiteral("V1"), 70, 0, 0,
             QString());
        進貨(QStringLiteral("B004"), QStringLiteral("1130212"), QStringLiteral("V2"), 60, 3, 0,
             QStringLiteral("11302"));
    }
};
