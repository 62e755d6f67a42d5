// Write-offs and the slips they name, each through its own service: a sales
// slip changed after receipts keeps the settled flag the write-offs give it,
// and a sales or purchase slip that write-off lines still name is not
// deleted, also once its written-off amount is back at 0.

#include <gtest/gtest.h>

#include "platform/system/系統.h"
#include "purchases/進貨資料.h"
#include "receivables/銷帳作業.h"
#include "sales/銷貨資料.h"
#include "銷帳測試資料.h"

namespace {

單據作業環境 環境於(const QString& 連線字串) {
    單據作業環境 e;
    e.連線字串 = 連線字串;
    e.使用者 = QStringLiteral("王");
    e.時刻 = QDateTime(QDate(2025, 5, 20), QTime(9, 30, 0));
    return e;
}

class 收款與銷貨 : public 銷帳夾具 {
  protected:
    收款與銷貨() : 銷帳夾具(銷帳::種類::收款, "C1") {}

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 30, 0)));
        加客戶(cn, "C1", "甲商");
        cn.執行("INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P', '100')");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    QMap<QString, QVariant> 表頭(const QString& 號, double 現金, double 票據 = 0) override {
        auto h = 銷帳夾具::表頭(號, 現金, 票據);
        h["外埠"] = "0";
        return h;
    }

    // A sale of 數量 P at 100, 外稅 5%, as the form saves it: new, or a
    // change of the slip stored as 單號 with the flag 請款 shown.
    銷貨儲存結果 存銷貨(int 數量, const QString& 單號 = {}, const QString& 請款 = "N") {
        銷貨儲存要求 q;
        q.種類 = 單號.isEmpty() ? 單據儲存種類::新增 : 單據儲存種類::修改;
        q.目前單號 = 單號;
        if (!單號.isEmpty()) q.顯示影像 = 銷貨資料::影像(cn, 單號);
        q.表頭.銷貨單號 = 單號;
        q.表頭.異動日期 = "1140520";
        q.表頭.單別 = "銷貨";
        q.表頭.客戶代號 = "C1";
        q.表頭.稅率別 = "外稅";
        q.表頭.請款 = 請款;
        q.表頭.回簽 = "0";
        q.表頭.合計 = 數量 * 100;
        q.表頭.稅額 = 數量 * 5;
        q.表頭.總計 = 數量 * 105;
        q.明細 = {{"1", "P", "P名", QString::number(數量), "個", "100", QString::number(數量 * 100),
                   "60", QString::number(數量 * 60), "", ""}};
        return 銷貨資料::儲存(環境於(db.連線字串()), q, 單號.isEmpty() ? "儲存錯誤" : "更新錯誤");
    }

    QString 旗與已收(const QString& 單) {
        return 單值文字(cn, "SELECT 請款 || '/' || 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = ?",
                        {單});
    }
};

// The screen's flag does not decide on a slip that receipts write off: a
// change keeping the total, lowering it to what was received or raising it
// past that stores what the write-offs would store.
TEST_F(收款與銷貨, 改銷貨單時請款依收款) {
    const auto 單 = 存銷貨(2);  // 210
    ASSERT_TRUE(單.成功) << 單.訊息.toStdString();
    ASSERT_TRUE(新單({{單.單號, 105}}, {}, {}, 0, {}).成功);
    EXPECT_EQ(旗與已收(單.單號), "N/105");
    // Lowered to what was received, shown "N": settled.
    ASSERT_TRUE(存銷貨(1, 單.單號, "N").成功);
    EXPECT_EQ(旗與已收(單.單號), "Y/105");
    // The total standing, the user picks "N": still settled.
    ASSERT_TRUE(存銷貨(1, 單.單號, "N").成功);
    EXPECT_EQ(旗與已收(單.單號), "Y/105");
    // Raised past it, shown "Y": open again.
    ASSERT_TRUE(存銷貨(3, 單.單號, "Y").成功);
    EXPECT_EQ(旗與已收(單.單號), "N/105");
    // A later receipt settles it; a change with "N" shown keeps it settled.
    ASSERT_TRUE(新單({{單.單號, 210}}, {}, {}, 0, {}).成功);
    EXPECT_EQ(旗與已收(單.單號), "Y/315");
    ASSERT_TRUE(存銷貨(3, 單.單號, "N").成功);
    EXPECT_EQ(旗與已收(單.單號), "Y/315");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨收款金額不符合"), 0);
}

// Received and taken back by a later receipt, the slip's received amount is
// 0 but both receipts' lines name it: the delete is refused and leaves the
// receipts as they are. Once the receipts are gone the slip can go.
TEST_F(收款與銷貨, 沖回為零的銷貨單不可刪除) {
    const auto 單 = 存銷貨(2);
    ASSERT_TRUE(單.成功) << 單.訊息.toStdString();
    const auto 收 = 新單({{單.單號, 100}}, {}, {}, 0, {});
    ASSERT_TRUE(收.成功) << 收.訊息.toStdString();
    const auto 回 = 新單({{單.單號, -100}}, {}, {}, 0, {});
    ASSERT_TRUE(回.成功) << 回.訊息.toStdString();
    EXPECT_EQ(旗與已收(單.單號), "N/0");
    const auto 環境 = 環境於(db.連線字串());
    auto d = 銷貨資料::刪除(環境, 單.單號, 銷貨資料::影像(cn, 單.單號));
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 銷貨資料::收款訊息);
    EXPECT_EQ(d.標題, "警告");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 收款銷帳明細"), 2);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 收款銷帳資料 WHERE val(收款未銷) = 0"), 2);
    EXPECT_EQ(單值文字(cn, "SELECT 庫存數量 FROM 產品資料"), "98");
    ASSERT_TRUE(刪除如讀出(db.連線字串(), s, 回.單號).成功);
    EXPECT_FALSE(
        銷貨資料::刪除(環境, 單.單號, 銷貨資料::影像(cn, 單.單號)).成功);  // 100 received again
    ASSERT_TRUE(刪除如讀出(db.連線字串(), s, 收.單號).成功);
    d = 銷貨資料::刪除(環境, 單.單號, 銷貨資料::影像(cn, 單.單號));
    EXPECT_TRUE(d.成功) << d.訊息.toStdString();
    EXPECT_EQ(單值文字(cn, "SELECT 庫存數量 FROM 產品資料"), "100");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨收款金額不符合"), 0);
}

class 付款與進貨 : public 銷帳夾具 {
  protected:
    付款與進貨() : 銷帳夾具(銷帳::種類::付款, "V1") {}

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2025, 5, 20), QTime(9, 30, 0)));
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '乙商')");
    }
    void TearDown() override { 系統時鐘::解除固定(); }
};

// The purchase side: paid and taken back, the slip stays while the payments'
// lines name it; each payment keeps its unapplied amount and its voucher.
TEST_F(付款與進貨, 沖回為零的進貨單不可刪除) {
    進貨儲存要求 q;
    q.表頭.異動日期 = "1140520";
    q.表頭.帳款確認 = "1140520";
    q.表頭.廠商代號 = "V1";
    q.表頭.稅率別 = "外稅";
    q.表頭.合計 = 200;
    q.表頭.稅額 = 10;
    q.表頭.總計 = 210;
    const auto 環境 = 環境於(db.連線字串());
    const auto 單 = 進貨資料::儲存(環境, q, "儲存錯誤");
    ASSERT_TRUE(單.成功) << 單.訊息.toStdString();
    ASSERT_TRUE(新單({{單.單號, 100}}, {}, {}, 0, {}).成功);
    ASSERT_TRUE(新單({{單.單號, -100}}, {}, {}, 0, {}).成功);
    EXPECT_EQ(單值文字(cn, "SELECT 已付金額 FROM 進貨資料"), "0");
    const auto d = 進貨資料::刪除(環境, 單.單號, 進貨資料::戳記(cn, 單.單號));
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 進貨資料::付款訊息);
    EXPECT_EQ(d.標題, "警告");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 進貨資料"), 1);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳明細"), 2);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 付款銷帳資料 WHERE val(付款未銷) = 0"), 2);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 LIKE '付%'"), 2);
}

}  // namespace
