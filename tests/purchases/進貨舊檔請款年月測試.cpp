// An older file whose received purchase slips were saved without their
// payable month, upgraded: each gets the month of its receipt date by its
// vendor's closing day, so the open payables list holds what 2201 does; a
// slip not received, one that has its month, one whose vendor is gone and
// one without a proper receipt date are left as they were.

#include <gtest/gtest.h>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

class 舊檔請款年月 : public ::testing::Test {
  protected:
    void SetUp() override {
        暫存資料庫::準備舊版(db, 880);
        資料庫連線 cn(cs);
        cn.執行(
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 結帳日) VALUES ('V1', '甲廠', '25'), "
            "('V2', '乙廠', NULL), ('V3', '丙廠', ' 10 ')");
        const auto 單 = [&](const char* 號, const char* 廠商, const char* 確認, const QVariant& 月) {
            cn.執行(
                "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 帳款確認, 請款年月, 總計, 已付金額) "
                "VALUES (?, ?, '1130501', ?, ?, '100', '0')",
                {號, 廠商, 確認, 月});
        };
        單("P01", "V1", "1130525", QVariant());  // on the closing day
        單("P02", "V1", "1130526", "");          // after it
        單("P03", "V1", " 1131231 ", " ");       // after it in December
        單("P04", "V2", "1130531", QVariant());  // no closing day
        單("P05", "V3 ", "1130511", QVariant()); // a padded code, a padded closing day
        單("P06", "V1", "1130526", "11305");     // a month of its own stays
        單("P07", "V1", "", QVariant());         // not received
        單("P08", "V9", "1130526", QVariant());  // its vendor gone
        單("P09", "V1", "11305", QVariant());    // no date
    }

    暫存資料庫 db{false};
    QString cs = db.連線字串();
};

TEST_F(舊檔請款年月, 升級後已入庫的單據都有請款年月) {
    資料庫::清空連線池(cs);
    資料模型::準備資料庫(db.檔案(), db.密碼());
    資料庫連線 cn(cs);
    QStringList 月;
    for (auto rs = cn.查詢("SELECT 進貨單號, coalesce(請款年月, '-') FROM 進貨資料 ORDER BY 進貨單號");
         !rs.eof(); rs.MoveNext())
        月 << rs.文字(0) + ":" + rs.文字(1);
    EXPECT_EQ(月.join(' '), "P01:11305 P02:11306 P03:11401 P04:11305 P05:11306 P06:11305 P07:- "
                            "P08:- P09:-");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 未付款明細表").toInt(), 6);
}

}  // namespace
