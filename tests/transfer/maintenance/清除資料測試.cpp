// The voucher clearing up to a date and the stock zeroing on a real database
// file, inside the safety frame's transaction.

#include "維護測試夾具.h"
#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/清除資料庫資料.h"

using namespace 維護;

namespace {

class 清除資料 : public 維護測試 {
  protected:
    清除資料() : 維護測試(QDateTime(QDate(2026, 5, 2), QTime(8, 0, 1)), QStringLiteral("PC02")) {}
};

}  // namespace

TEST_F(清除資料, 傳票刪到當日並清除無表頭明細) {
    {
        資料庫連線 cn(db.連線字串());
        for (const auto& [id, 日] : {std::pair{"T1", "1150310"}, {"T2", "1150311"}, {"T3", ""}}) {
            cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)",
                    {QString::fromUtf8(id), QString::fromUtf8(日)});
            cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES (?, 1)", {QString::fromUtf8(id)});
        }
        cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期) VALUES ('R1', '1150101'), ('R2', '1150401')");
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('S1', '1150101')");
    }
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "清除",
                            [](資料庫連線& cn) { 清除傳票(cn, " 1150310 "); });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(欄("SELECT ID FROM 轉帳傳票作業 ORDER BY ID"), QStringList({"T2", "T3"}));
    EXPECT_EQ(欄("SELECT ID FROM 轉帳傳票作業明細 ORDER BY ID"), QStringList({"T2", "T3"}));
    EXPECT_EQ(欄("SELECT 傳票單號 FROM 現金收入資料"), QStringList({"R2"}));
    EXPECT_EQ(欄("SELECT count(*) FROM 銷貨資料"), QStringList({"1"}));  // not a voucher
}

TEST_F(清除資料, 庫存歸零只改庫存數量並記下時間) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES "
                "('P1', '螺絲', '12.00'), ('P2', '螺帽', NULL)");
        cn.執行("INSERT INTO 系統資料 (備份時間, 產品歸零時間) VALUES ('B', 'old')");
    }
    QString 時間;
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "清除",
                            [&](資料庫連線& cn) { 時間 = 產品庫存歸零(cn); });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(時間, "[PC02] 2026/05/02  08:00:01");
    EXPECT_EQ(欄("SELECT 產品代號 || 產品名稱 || 庫存數量 FROM 產品資料 ORDER BY 產品代號"),
              QStringList({"P1螺絲0", "P2螺帽0"}));
    EXPECT_EQ(欄("SELECT 備份時間 || '|' || 產品歸零時間 FROM 系統資料"),
              QStringList({"B|[PC02] 2026/05/02  08:00:01"}));
}
