#include <gtest/gtest.h>

#include <functional>

#include "masters/products/詢價記錄.h"
#include "platform/database/資料庫.h"
#include "platform/records/記錄影像.h"
#include "產品測試環境.h"

using namespace 詢價記錄;

TEST(詢價記錄, 調價記錄略過空白列且重複廠商全部不寫) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    儲存調價(庫.連線字串(), "P1", {{"V1", "甲商", "1130101", "1.5", "2", "S1", "王", " 備 "}}, {});
    const QVector<列> 兩列空白 = {{"V2", "乙商", "", "", "7.000", "", "", ""},
                                  {"", "", "", "", "", "", "", ""},
                                  {" ", "", "", "3", "", "", "", ""}};
    儲存調價(庫.連線字串(), "P1", 兩列空白, 讀取調價(庫.連線字串(), "P1"));
    const auto r = 讀取調價(庫.連線字串(), "P1");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].鍵, QString("V2"));
    EXPECT_EQ(r[0].數量, QString("0"));
    EXPECT_EQ(r[0].單價, QString("7"));
    EXPECT_THROW(儲存調價(庫.連線字串(), "P1",
                          {{"V3", "", "", "", "", "", "", ""}, {"V3", "", "", "", "", "", "", ""}},
                          r),
                 資料庫錯誤);
    EXPECT_EQ(讀取調價(庫.連線字串(), "P1").size(), 1);
}

TEST(詢價記錄, 廠商詢價保留已不存在的產品) {
    產品測試庫 庫;
    庫.加入產品("A1", "螺絲");
    庫.加入產品("C1", "停用品", "0", "0", "1130101");
    庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲商')");
    儲存詢價(庫.連線字串(), "V1",
             {{"A1", "螺絲", "", "2", "3", "", "", ""}, {"GONE", "", "", "", "", "", "", ""}}, {});
    const auto r = 讀取詢價(庫.連線字串(), "V1");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].名稱, QString("螺絲"));
    EXPECT_EQ(r[1].鍵, QString("GONE"));
    EXPECT_EQ(r[1].名稱, QString(""));
    EXPECT_TRUE(查詢產品(庫.連線字串(), "螺絲"));
    EXPECT_FALSE(查詢產品(庫.連線字串(), "C1"));  // deactivated
    庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('V9', '舊商', '1130101')");
    EXPECT_EQ(查詢廠商(庫.連線字串(), "舊商")->value(0), QString("V9"));
    庫.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王大')");
    EXPECT_EQ(查詢業務(庫.連線字串(), "王大")->value(0), QString("S1"));
}

// A purchase stores V2's price while the product's price window is open:
// the window's save takes out only the rows it showed and keeps V2's. A
// shown row the purchase changed since, or a new row on V2, refuses the
// save and writes nothing.
TEST(詢價記錄, 視窗開啟期間進貨寫入的價格保留) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    儲存調價(庫.連線字串(), "P1", {{"V1", "甲商", "1130101", "1", "2", "", "", ""}}, {});
    const auto 顯示 = 讀取調價(庫.連線字串(), "P1");
    庫.執行("INSERT INTO 產品調價記錄 (廠商代號, 廠商簡稱, 調價日期, 數量, 單價, 產品代號) "
            "VALUES ('V2', '乙商', '1130505', '3', '4', 'P1')");
    儲存調價(庫.連線字串(), "P1", {{"V1", "甲商", "1130101", "1", "2.5", "", "", "改"}}, 顯示);
    auto r = 讀取調價(庫.連線字串(), "P1");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].單價, QString("2.5"));
    EXPECT_EQ(r[1].鍵, QString("V2"));
    EXPECT_EQ(r[1].單價, QString("4"));

    const struct {
        const char* 名;
        const char* 另一站;
        QVector<列> 畫面;
    } 案例[] = {
        {"shown row changed since",
         "UPDATE 產品調價記錄 SET 單價 = '9' WHERE 廠商代號 = 'V1'",
         {{"V1", "甲商", "1130101", "1", "2.5", "", "", "再改"}}},
        {"new row on a key stored since",
         "INSERT INTO 產品調價記錄 (廠商代號, 產品代號, 單價) VALUES ('V3', 'P1', '8')",
         {{"V3", "丙商", "", "", "1", "", "", ""}}},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        const auto 前 = 讀取調價(庫.連線字串(), "P1");
        庫.執行(c.另一站);
        const auto 後 = 讀取調價(庫.連線字串(), "P1");
        try {
            儲存調價(庫.連線字串(), "P1", c.畫面, 前);
            ADD_FAILURE() << "stored";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.訊息(), 記錄程序::清單已被異動訊息());
        }
        EXPECT_EQ(讀取調價(庫.連線字串(), "P1").size(), 後.size());
    }
}

// Rows of a product or vendor deleted meanwhile are not stored: the next
// record given the code would inherit them.
TEST(詢價記錄, 產品或廠商已刪除時不儲存) {
    產品測試庫 庫;
    const QVector<列> 一列 = {{"V1", "甲商", "", "1", "2", "", "", ""}};
    const std::pair<const char*, std::function<void()>> 案例[] = {
        {"P9", [&] { 儲存調價(庫.連線字串(), "P9", 一列, {}); }},
        {"V9", [&] { 儲存詢價(庫.連線字串(), "V9", {{"P1", "", "", "1", "2", "", "", ""}}, {}); }},
    };
    for (const auto& [代號, 存] : 案例) {
        SCOPED_TRACE(代號);
        try {
            存();
            ADD_FAILURE() << "stored";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.訊息(), 記錄程序::擁有者不存在訊息(代號));
        }
    }
    EXPECT_EQ(庫.筆數("產品調價記錄"), 0);
    EXPECT_EQ(庫.筆數("廠商詢價記錄"), 0);
}

// A shown row another station took out since (its own window's save, the
// vendor's delete, the vendor renamed) is a change of the list: the save is
// refused and writes nothing, the row is not put back beside the renamed
// one or under a vendor no longer stored.
TEST(詢價記錄, 另一站刪除或改名的顯示列拒存) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲商'), ('V2', '乙商')");
    const struct {
        const char* 名;
        bool 調價;  // the product's price records, else the vendor's enquiries
        QStringList 另一站;
    } 案例[] = {
        {"price row taken out by the other window",
         true,
         {"DELETE FROM 產品調價記錄 WHERE 產品代號 = 'P1' AND 廠商代號 = 'V1'"}},
        {"vendor deleted",
         true,
         {"DELETE FROM 廠商資料 WHERE 廠商代號 = 'V1'",
          "DELETE FROM 產品調價記錄 WHERE 廠商代號 = 'V1'"}},
        {"vendor renamed", true, {"UPDATE 產品調價記錄 SET 廠商代號 = 'V9' WHERE 廠商代號 = 'V1'"}},
        {"enquiry row taken out by the other window",
         false,
         {"DELETE FROM 廠商詢價記錄 WHERE 廠商代號 = 'V2' AND 產品代號 = 'P1'"}},
        {"product renamed",
         false,
         {"UPDATE 廠商詢價記錄 SET 產品代號 = 'P9' WHERE 產品代號 = 'P1'"}},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名);
        庫.執行("DELETE FROM 產品調價記錄");
        庫.執行("DELETE FROM 廠商詢價記錄");
        庫.執行("INSERT OR IGNORE INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '甲商')");
        const QVector<列> 一列 = {
            {c.調價 ? "V1" : "P1", c.調價 ? "甲商" : "甲", "1130101", "1", "2", "", "", ""}};
        // The window: P1's price records, or V2's enquiries.
        const auto 存 = [&](const QVector<列>& 畫面, const QVector<列>& 顯示) {
            c.調價 ? 儲存調價(庫.連線字串(), "P1", 畫面, 顯示)
                   : 儲存詢價(庫.連線字串(), "V2", 畫面, 顯示);
        };
        存(一列, {});
        const auto 顯示 = c.調價 ? 讀取調價(庫.連線字串(), "P1") : 讀取詢價(庫.連線字串(), "V2");
        ASSERT_EQ(顯示.size(), 1);
        {
            資料庫連線 另一(庫.連線字串());
            交易 t(另一);
            for (const QString& sql : c.另一站) 另一.執行(sql);
            t.認可();
        }
        const int 前調價 = 庫.筆數("產品調價記錄"), 前詢價 = 庫.筆數("廠商詢價記錄");
        QVector<列> 畫面 = 顯示;
        畫面[0].備註 = "改";
        try {
            存(畫面, 顯示);
            ADD_FAILURE() << "stored";
        } catch (const 資料庫錯誤& e) {
            EXPECT_EQ(e.訊息(), 記錄程序::清單已被異動訊息());
        }
        EXPECT_EQ(庫.筆數("產品調價記錄"), 前調價);
        EXPECT_EQ(庫.筆數("廠商詢價記錄"), 前詢價);
        EXPECT_EQ(
            庫.筆數("產品調價記錄", "廠商代號 = 'V1'") + 庫.筆數("廠商詢價記錄", "產品代號 = 'P1'"),
            0);
    }
}

// A converted file's vendor 'V02 ' kept beside 'V02': each one's window
// rewrites its own rows only.
TEST(詢價記錄, 補空白的廠商與同代號廠商各寫各的) {
    產品測試庫 庫;
    庫.加入產品("P1", "甲");
    庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V02', '新'), ('V02 ', '舊')");
    庫.執行("INSERT INTO 廠商詢價記錄 (廠商代號, 產品代號, 單價, 備註) VALUES "
            "('V02', 'P1', '1', '新的'), ('V02 ', 'P1', '2', '舊的')");
    for (const char* 廠商 : {"V02", "V02 "}) {
        SCOPED_TRACE(廠商);
        const auto 顯示 = 讀取詢價(庫.連線字串(), 廠商);
        ASSERT_EQ(顯示.size(), 1);
        auto 畫面 = 顯示;
        畫面[0].備註 += "改";
        儲存詢價(庫.連線字串(), 廠商, 畫面, 顯示);
    }
    EXPECT_EQ(庫.筆數("廠商詢價記錄", "廠商代號 = 'V02' AND 單價 = '1' AND 備註 = '新的改'"), 1);
    EXPECT_EQ(庫.筆數("廠商詢價記錄", "廠商代號 = 'V02 ' AND 單價 = '2' AND 備註 = '舊的改'"), 1);
    EXPECT_EQ(庫.筆數("廠商詢價記錄"), 2);
}
