#pragma once
// The write-off maintenance tests' book: product P1, customers C1 and C2,
// vendors V1 and V2, slips saved through their services.

#include <gtest/gtest.h>

#include "purchases/進貨資料.h"
#include "receivables/銷帳作業.h"
#include "sales/銷貨資料.h"
#include "slips/單據測試資料.h"
#include "維護測試夾具.h"

// A new sales slip (銷貨 true) or received purchase slip of 數量 P1 at 100
// plus 5% tax for 夥伴, dated 日期, saved and numbered by its service; made
// from the quotation 報價單號 when given, a purchase received on 帳款確認
// (its date when empty).
inline QString 存測試單(const 單據作業環境& 環境, bool 銷貨, const QString& 夥伴,
                        const QString& 日期, double 數量, const QString& 報價單號 = {},
                        const QString& 帳款確認 = {}) {
    auto 填 = [&](auto& q) {
        q.表頭.異動日期 = 日期;
        q.表頭.稅率別 = "外稅";
        q.表頭.合計 = 數量 * 100;
        q.表頭.稅額 = 數量 * 5;
        q.表頭.總計 = 數量 * 105;
        auto& l = q.明細.emplace_back();
        l.序 = "1";
        l.產品代號 = "P1";
        l.產品名稱 = "P1名";
        l.數量 = QString::number(數量);
        l.單位 = "個";
        l.單價 = "100";
        l.小計 = QString::number(數量 * 100);
        l.成本價格 = "1";
        l.成本 = QString::number(數量);
        q.表頭.報價單號 = 報價單號;
    };
    if (銷貨) {
        銷貨儲存要求 q;
        填(q);
        q.表頭.單別 = "銷貨";
        q.表頭.客戶代號 = 夥伴;
        q.表頭.請款 = "N";
        q.表頭.回簽 = "0";
        const auto r = 銷貨資料::儲存(環境, q, "儲存錯誤");
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        return r.單號;
    }
    進貨儲存要求 q;
    填(q);
    q.表頭.廠商代號 = 夥伴;
    q.表頭.帳款確認 = 帳款確認.isEmpty() ? 日期 : 帳款確認;
    const auto r = 進貨資料::儲存(環境, q, "儲存錯誤");
    EXPECT_TRUE(r.成功) << r.訊息.toStdString();
    return r.單號;
}

// Writes 單號 of 夥伴 off in full by a receipt (銷貨 true) or payment dated
// 日期, through the write-off service (its voucher included): in cash, or by
// the cheque 支票 due 到期日, not cashed yet. Returns its number.
inline QString 沖銷單據(資料庫連線& cn, const QString& 連線字串, bool 銷貨, const QString& 夥伴,
                        const QString& 日期, const QString& 單號, const QString& 支票 = {},
                        const QString& 到期日 = {}) {
    const auto& s = 銷帳::設定(銷貨 ? 銷帳::種類::收款 : 銷帳::種類::付款);
    QVector<QStringList> 列;
    double 金額 = 0;
    for (auto r : 銷帳::未銷明細(cn, s, 夥伴, "")) {
        if (r[s.單據位].trimmed() == 單號) {
            金額 = 資料庫::val(r[s.未額位]);
            r[s.沖帳位] = 資料庫::數字文字(金額);
        }
        列 << r;
    }
    EXPECT_NE(金額, 0) << 單號.toStdString();
    const QString 額 = 資料庫::數字文字(金額);
    銷帳::儲存要求 q;
    q.表頭 = {{s.單號欄, ""}, {s.對象欄, 夥伴}, {"日期", 日期}, {"已兌現", "N"}, {"匯款", "0"},
              {"外埠", "0"}};
    if (支票.isEmpty()) {
        q.表頭.insert("現金", 額);
        q.表頭.insert("支票金額", "0");
    } else {
        q.表頭.insert("現金", "0");
        q.表頭.insert("支票金額", 額);
        q.表頭.insert("支票號碼", 支票);
        q.表頭.insert("到期日", 到期日);
    }
    q.明細 = 列;
    q.使用者 = "李";
    const auto r = 銷帳::儲存(連線字串, s, q);
    EXPECT_TRUE(r.成功) << r.訊息.toStdString();
    return r.單號;
}

class 沖帳維護測試 : public 維護測試 {
  protected:
    沖帳維護測試()
        : 維護測試(QDateTime(QDate(2025, 5, 20), QTime(9, 5, 7)), QStringLiteral("PC01")) {}

    資料庫連線 cn{db.連線字串()};
    單據作業環境 環境;

    void SetUp() override {
        環境.連線字串 = db.連線字串();
        環境.使用者 = "李";
        環境.時刻 = QDateTime(QDate(2025, 5, 20), QTime(9, 5, 7));
        加產品(cn, "P1", "100");
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙')");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '丙'), ('V2', '丁')");
    }
};
