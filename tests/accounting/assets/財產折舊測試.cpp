// The fixed-asset register on fixture databases: straight-line totals (the
// last month takes the remainder), schedule months, the schedule window's
// save, the batch run and the register's own save, renumber and delete.

#include <gtest/gtest.h>

#include "accounting/assets/財產折舊.h"
#include "accounting/assets/財產目錄.h"
#include "accounting/assets/財產目錄列印.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "support/暫存資料庫.h"
#include "support/檔案內容.h"

using namespace 財產折舊;

namespace {

TEST(財產折舊計算, 直線法且最後一期承受尾差) {
    struct 例 {
        double 成本;
        int 期數, 已提;
        double 每月, 累積, 殘值;
    };
    for (const 例& e : {例{100000, 36, 10, 2778, 27780, 72220}, 例{100000, 36, 36, 2778, 100000, 0},
                        例{100000, 36, 35, 2778, 97230, 2770}, 例{100000, 36, 40, 2778, 100000, 0},
                        例{10000, 3, 3, 3333, 10000, 0}, 例{10000, 3, 2, 3333, 6666, 3334},
                        例{15, 2, 1, 8, 8, 7}, 例{20, 12, 11, 2, 20, 0}, 例{20, 12, 0, 2, 0, 20}}) {
        const auto a = 計算(e.成本, e.期數, e.已提);
        ASSERT_TRUE(a.has_value()) << e.成本 << "/" << e.期數;
        EXPECT_DOUBLE_EQ(a->每月提列, e.每月) << e.成本 << "/" << e.期數 << " k=" << e.已提;
        EXPECT_DOUBLE_EQ(a->累積折舊, e.累積) << e.成本 << "/" << e.期數 << " k=" << e.已提;
        EXPECT_DOUBLE_EQ(a->殘值, e.殘值) << e.成本 << "/" << e.期數 << " k=" << e.已提;
        EXPECT_EQ(a->已折期數, e.已提);
    }
    // No months to spread the cost over: no amount at all, marked or not.
    for (const auto& [期數, 已提] : QVector<QPair<int, int>>{{0, 1}, {0, 0}, {-3, 1}})
        EXPECT_FALSE(計算(5000, 期數, 已提).has_value()) << 期數 << " k=" << 已提;
}

TEST(財產折舊計算, 排程年月與次月) {
    EXPECT_EQ(排程年月("1121115", 4), (QStringList{"11211", "11212", "11301", "11302"}));
    EXPECT_EQ(排程年月("1130131", 3), (QStringList{"11301", "11302", "11303"}));
    EXPECT_TRUE(排程年月("", 3).isEmpty());
    EXPECT_TRUE(排程年月("1131301", 3).isEmpty());
    EXPECT_EQ(次月("11212"), "11301");
    EXPECT_EQ(次月("09912"), "10001");
    EXPECT_EQ(次月("11313"), "");
    for (const auto& [月, 有效] : QVector<QPair<QString, bool>>{{"11302", true},
                                                                {"09912", true},
                                                                {"11313", false},
                                                                {"1131", false},
                                                                {"", false},
                                                                {"01131", false}})
        EXPECT_EQ(年月有效(月), 有效) << 月.toStdString();
}

class 財產資料測試 : public ::testing::Test {
  protected:
    void 財產(const QString& 編號, const QString& 日期, const QString& 成本, const QString& 期數) {
        記錄 r{{"財產編號", 編號},
               {"日期", 日期},
               {"財產名稱", "設備"},
               {"取得成本", 成本},
               {"應折期數", 期數}};
        ASSERT_EQ(財產目錄::儲存(cn, "", r).結果, 財產目錄::儲存結果::完成);
    }
    QString 欄(const QString& 編號, const QString& 欄位) {
        return cn.單值(QString("SELECT %1 FROM 財產目錄資料 WHERE 財產編號 = ?").arg(欄位), {編號})
            .toString();
    }
    QStringList 明細(const QString& 編號) {
        QStringList r;
        const 資料集 rs = cn.查詢(
            "SELECT 年月 || 提列 || '#' || 序 FROM 財產目錄明細 WHERE 財產編號 = ? ORDER BY 序",
            {編號});
        for (const auto& row : rs.全部列()) r << row[0].toString();
        return r;
    }
    // The schedule window's save over the schedule as it reads it now.
    儲存結果 存排程(const QString& 編號, const QVector<明細列>& 列) {
        return 儲存排程(cn, 編號, 列, 讀取排程(cn, 編號));
    }
    QString 合計(const QString& 編號) {
        return QStringList{欄(編號, "已折期數"), 欄(編號, "累積折舊"), 欄(編號, "殘值"),
                           欄(編號, "提列日期")}
            .join("/");
    }

    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
};

TEST_F(財產資料測試, 讀取排程由儲存的取得日期產生) {
    財產("A1", "1121115", "12000", "12");
    const auto s = 讀取排程(cn, "A1");
    ASSERT_TRUE(s.財產存在);
    EXPECT_FALSE(s.已儲存);
    ASSERT_EQ(s.列.size(), 12);
    EXPECT_EQ(s.列.first().年月, "11211");
    EXPECT_EQ(s.列.last().年月, "11310");
    EXPECT_EQ(s.列[5].提列, "N");
    EXPECT_FALSE(讀取排程(cn, "ZZ").財產存在);
    cn.執行("UPDATE 財產目錄資料 SET 日期 = '' WHERE 財產編號 = 'A1'");
    EXPECT_FALSE(讀取排程(cn, "A1").日期有效);
}

TEST_F(財產資料測試, 儲存排程重算合計且無標記不留明細) {
    財產("A1", "1121115", "100000", "36");
    QVector<明細列> 列;
    for (const QString& m : 排程年月("1121115", 36)) 列.append({m, 列.size() < 10 ? "Y" : "N"});
    auto r = 存排程("A1", 列);
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.提列日期, "11308");
    EXPECT_EQ(合計("A1"), "10/27780/72220/11308");
    EXPECT_EQ(明細("A1").size(), 36);
    for (auto& l : 列) l.提列 = "Y";
    ASSERT_TRUE(存排程("A1", 列).成功);
    EXPECT_EQ(合計("A1"), "36/100000/0/11510");
    for (auto& l : 列) l.提列 = "N";
    ASSERT_TRUE(存排程("A1", 列).成功);
    EXPECT_EQ(合計("A1"), "0/0/100000/");
    EXPECT_TRUE(明細("A1").isEmpty());
}

TEST_F(財產資料測試, 他人已刪除的財產不留孤兒明細) {
    財產("A1", "1121115", "1200", "12");
    const auto 顯示 = 讀取排程(cn, "A1");
    cn.執行("DELETE FROM 財產目錄資料 WHERE 財產編號 = 'A1'");
    const auto r = 儲存排程(cn, "A1", {{"11211", "Y"}, {"11212", "N"}}, 顯示);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "此筆財產資料已被其他使用者刪除!");
    EXPECT_TRUE(明細("A1").isEmpty());
}

// The window read asset A1 (12 months of 1200); before it saves, another
// station deletes A1 and registers another asset under the number, or
// changes A1's cost. The schedule alone looks the same, but the window's
// marks were for the asset it read: refused, nothing written.
TEST_F(財產資料測試, 編號被釋出又取用或成本改過的舊視窗不能提列) {
    struct 情況 {
        const char* 名稱;
        const char* 他處;
    };
    for (const auto& c : QVector<情況>{
             {"freed and taken", "DELETE FROM 財產目錄資料 WHERE 財產編號 = 'A1'"},
             {"cost changed", "UPDATE 財產目錄資料 SET 取得成本 = '600', 殘值 = '600' WHERE 財產編號 = 'A1'"},
             {"months changed", "UPDATE 財產目錄資料 SET 應折期數 = '24' WHERE 財產編號 = 'A1'"}}) {
        SCOPED_TRACE(c.名稱);
        cn.執行("DELETE FROM 財產目錄資料");
        cn.執行("DELETE FROM 財產目錄明細");
        財產("A1", "1121115", "1200", "12");
        const auto 顯示 = 讀取排程(cn, "A1");  // the window opens
        cn.執行(c.他處);
        if (QString(c.名稱) == "freed and taken") 財產("A1", "1121120", "6000", "12");
        const QString 前 = 合計("A1");
        const auto r = 儲存排程(cn, "A1", {{"11211", "Y"}, {"11212", "N"}}, 顯示);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 異動訊息);
        EXPECT_EQ(合計("A1"), 前);
        EXPECT_TRUE(明細("A1").isEmpty());
        // opened again, the window saves over the asset as it stands
        const auto 重開 = 讀取排程(cn, "A1");
        EXPECT_TRUE(儲存排程(cn, "A1", {{"11211", "Y"}, {"11212", "N"}}, 重開).成功);
    }
}

TEST_F(財產資料測試, 整批提列後才儲存的舊視窗不能把折舊改回去) {
    QVector<明細列> 兩月;
    for (const QString& m : 排程年月("1121115", 12)) 兩月.append({m, 兩月.size() < 2 ? "Y" : "N"});
    struct 情況 {
        const char* 名稱;
        bool 已存排程;  // else the window builds the schedule from the acquisition month
    };
    for (const auto& c : QVector<情況>{{"built, not stored", false}, {"stored", true}}) {
        cn.執行("DELETE FROM 財產目錄資料");
        cn.執行("DELETE FROM 財產目錄明細");
        財產("A1", "1121115", "12000", "12");
        if (c.已存排程) {
            ASSERT_TRUE(存排程("A1", 兩月).成功);
        }
        const auto 顯示 = 讀取排程(cn, "A1");     // the window opens
        ASSERT_TRUE(整批提列(cn, "11304").成功);  // another station's batch run: 6 months
        const QString 批後 = 合計("A1");
        const QStringList 批後明細 = 明細("A1");
        ASSERT_EQ(批後, "6/6000/6000/11304") << c.名稱;
        const auto r = 儲存排程(cn, "A1", 兩月, 顯示);  // the window's two months
        EXPECT_FALSE(r.成功) << c.名稱;
        EXPECT_EQ(r.訊息, 異動訊息) << c.名稱;
        EXPECT_EQ(合計("A1"), 批後) << c.名稱;
        EXPECT_EQ(明細("A1"), 批後明細) << c.名稱;
        // Opened again after the run, the window saves.
        const auto 重開 = 讀取排程(cn, "A1");
        EXPECT_TRUE(儲存排程(cn, "A1", 重開.列, 重開).成功) << c.名稱;
        EXPECT_EQ(合計("A1"), 批後) << c.名稱;
    }
    // A window that read nothing (the asset was not there) saves nothing.
    EXPECT_EQ(儲存排程(cn, "A1", 兩月, {}).訊息, 異動訊息);
    EXPECT_EQ(合計("A1"), "6/6000/6000/11304");
}

TEST_F(財產資料測試, 應折期數為零或空白時儲存失敗且什麼都不變) {
    for (const QString 期數 : {"0", "", "-3"}) {
        cn.執行("DELETE FROM 財產目錄資料");
        cn.執行("DELETE FROM 財產目錄明細");
        財產("A1", "1121115", "5000", "12");
        ASSERT_TRUE(存排程("A1", {{"11211", "Y"}, {"11212", "N"}}).成功);
        cn.執行("UPDATE 財產目錄資料 SET 應折期數 = ? WHERE 財產編號 = 'A1'", {期數});
        const QString 前 = 合計("A1");
        for (const auto& 列 : QVector<QVector<明細列>>{{{"11211", "Y"}, {"11212", "Y"}},
                                                       {{"11211", "N"}, {"11212", "N"}}}) {
            const auto r = 存排程("A1", 列);
            EXPECT_FALSE(r.成功) << 期數.toStdString();
            EXPECT_EQ(r.訊息, 期數錯誤訊息) << 期數.toStdString();
            EXPECT_EQ(合計("A1"), 前) << 期數.toStdString();
            EXPECT_EQ(明細("A1"), (QStringList{"11211Y#1", "11212N#2"})) << 期數.toStdString();
        }
    }
}

TEST_F(財產資料測試, 整批提列) {
    財產("A1", "1121115", "12000", "12");  // no schedule yet
    財產("A2", "1130320", "600", "6");     // acquired after the run month
    財產("A3", "1110105", "300", "3");     // its schedule ends before the run month
    ASSERT_TRUE(存排程("A3", {{"11101", "Y"}, {"11102", "N"}, {"11103", "N"}}).成功);
    財產("A4", "1130201", "100", "2");  // its run month already marked
    ASSERT_TRUE(存排程("A4", {{"11302", "Y"}, {"11303", "N"}}).成功);

    auto r = 整批提列(cn, "11302");
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.筆數, 2);
    EXPECT_EQ(合計("A1"), "4/4000/8000/11302");
    EXPECT_EQ(明細("A1").mid(2, 3), (QStringList{"11301Y#3", "11302Y#4", "11303N#5"}));
    EXPECT_EQ(明細("A1").size(), 12);
    EXPECT_EQ(合計("A2"), "0/0/600/");  // untouched: no schedule kept, no month stamped
    EXPECT_TRUE(明細("A2").isEmpty());
    EXPECT_EQ(合計("A3"), "3/300/0/11103");  // finished
    EXPECT_EQ(合計("A4"), "1/50/50/11302");

    r = 整批提列(cn, "11302");
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.筆數, 0);
    EXPECT_EQ(合計("A1"), "4/4000/8000/11302");
}

TEST_F(財產資料測試, 整批遇取得日期錯誤全部復原) {
    財產("A1", "1121115", "12000", "12");
    財產("B1", "1121115", "1200", "12");
    cn.執行("UPDATE 財產目錄資料 SET 日期 = '1121345' WHERE 財產編號 = 'B1'");
    const auto r = 整批提列(cn, "11302");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "財產編號「B1」取得日期錯誤!");
    EXPECT_EQ(合計("A1"), "0/0/12000/");
    EXPECT_TRUE(明細("A1").isEmpty());
}

// Older and converted files hold numbers with trailing blanks: the batch
// run reads and writes each asset by the key it is stored under, so such an
// asset is depreciated like any other and the rest with it.
TEST_F(財產資料測試, 整批依儲存的編號讀寫含尾端空白的財產) {
    財產("A1", "1121115", "12000", "12");
    財產("A2", "1121115", "1200", "12");
    cn.執行("UPDATE 財產目錄資料 SET 財產編號 = 'A1 ' WHERE 財產編號 = 'A1'");
    const auto r = 整批提列(cn, "11302");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.筆數, 2);
    EXPECT_EQ(合計("A1 "), "4/4000/8000/11302");
    EXPECT_EQ(明細("A1 ").size(), 12);
    EXPECT_EQ(明細("A1 ")[3], "11302Y#4");
    EXPECT_EQ(合計("A2"), "4/400/800/11302");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 財產目錄明細 WHERE 財產編號 = 'A1'").toInt(), 0);
}

TEST_F(財產資料測試, 整批的年月不是月份時什麼都不寫) {
    財產("A1", "1121115", "12000", "12");
    for (const QString 月 : {"11313", "", "1130", "11302x", "abcde"}) {
        SCOPED_TRACE(月.toStdString());
        const auto r = 整批提列(cn, 月);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 年月錯誤訊息);
        EXPECT_EQ(合計("A1"), "0/0/12000/");
        EXPECT_TRUE(明細("A1").isEmpty());
    }
}

// The register stores a vendor and a custodian only as they exist: a code
// neither table holds is refused with nothing written, unless the asset
// already names it (an older file may name one removed since).
TEST_F(財產資料測試, 廠商與管理人代號須存在) {
    cn.執行(
        "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('V1', '甲', ''), ('V2', '乙', "
        "'1130101')");
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王')");
    財產("A1", "1121115", "12000", "12");
    cn.執行("UPDATE 財產目錄資料 SET 廠商代號 = 'V0', 業務員代號 = 'S0' WHERE 財產編號 = 'A1'");
    struct 案例 {
        const char* 名稱;
        QString 原, 廠商, 管理人;
        財產目錄::儲存結果::種類 結果;
        QString 訊息;
    };
    const QVector<案例> 表{
        {"new, unknown vendor", "", "V9", "S1", 財產目錄::儲存結果::對象不存在,
         "「購買廠商」代號「V9」不存在!"},
        {"new, unknown custodian", "", "V1", "S9", 財產目錄::儲存結果::對象不存在,
         "「管理人」代號「S9」不存在!"},
        {"change onto an unknown vendor", "A1", " V8 ", "S0", 財產目錄::儲存結果::對象不存在,
         "「購買廠商」代號「V8」不存在!"},
        {"change keeping the removed ones it names", "A1", "V0", "S0", 財產目錄::儲存結果::完成,
         ""},
        {"a stopped vendor still exists", "A1", "V2", "S1", 財產目錄::儲存結果::完成, ""},
        {"new, none named", "", "", "", 財產目錄::儲存結果::完成, ""},
    };
    int n = 0;
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        const QString 編號 = c.原.isEmpty() ? QString("B%1").arg(++n) : c.原;
        const int 前 = cn.單值("SELECT count(*) FROM 財產目錄資料").toInt();
        記錄 r{{"財產編號", 編號},      {"日期", "1121115"}, {"財產名稱", "設備"},
               {"取得成本", "12000"},   {"應折期數", "12"},  {"廠商代號", c.廠商},
               {"業務員代號", c.管理人}};
        const auto s = 財產目錄::儲存(cn, c.原, r, 財產目錄::影像(cn, c.原));
        EXPECT_EQ(s.結果, c.結果);
        EXPECT_EQ(s.訊息, c.訊息);
        if (c.結果 != 財產目錄::儲存結果::完成) {
            EXPECT_EQ(cn.單值("SELECT count(*) FROM 財產目錄資料").toInt(), 前);
            if (!c.原.isEmpty()) {
                EXPECT_EQ(欄(c.原, "廠商代號"), "V0");
            }
        } else {
            EXPECT_EQ(欄(編號, "廠商代號"), c.廠商.trimmed());
        }
    }
}

// The number, vendor and custodian an asset is handed are stored trimmed; a
// new number whose trimmed form an asset holds, also with blanks, is refused;
// an asset is shown by its key as stored, so the one shown is the one a
// delete by that key removes.
TEST_F(財產資料測試, 交來的編號與代號去空白且撞號被拒) {
    cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V02', '乙廠')");
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '王')");
    const struct {
        const char *編號, *廠商, *管理人, *存入;
    } 例[] = {{" A1", "V02 ", " S1", "A1"}, {"A2 ", " V02", "S1 ", "A2"}};
    for (const auto& e : 例) {
        SCOPED_TRACE(e.存入);
        記錄 r{{"財產編號", e.編號},    {"日期", "1121115"}, {"財產名稱", "車"},
               {"取得成本", "1200"},    {"應折期數", "12"},  {"廠商代號", e.廠商},
               {"業務員代號", e.管理人}};
        ASSERT_EQ(財產目錄::儲存(cn, "", r).結果, 財產目錄::儲存結果::完成);
        EXPECT_EQ(欄(e.存入, "廠商代號") + "/" + 欄(e.存入, "業務員代號"), "V02/S1");
    }
    cn.執行("UPDATE 財產目錄資料 SET 財產編號 = 'A2 ' WHERE 財產編號 = 'A2'");
    for (const char* 號 : {"A1", " A1 ", "A2", " A2"}) {
        SCOPED_TRACE(號);
        記錄 r{{"財產編號", 號},
               {"日期", "1121115"},
               {"財產名稱", "新車"},
               {"取得成本", "1"},
               {"應折期數", "1"}};
        const auto s = 財產目錄::儲存(cn, "", r);
        EXPECT_EQ(s.結果, 財產目錄::儲存結果::重複);
        EXPECT_EQ(s.訊息, "財產編號重複!");
    }
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 財產目錄資料").toInt(), 2);
    // An older file's twins, 'A1 ' (舊車) beside 'A1' (新車): no save makes
    // them, a converted file may hold them.
    財產("A9", "1121115", "500", "5");
    cn.執行("UPDATE 財產目錄資料 SET 財產編號 = 'A1 ', 財產名稱 = '舊車' WHERE 財產編號 = 'A1'");
    cn.執行("UPDATE 財產目錄資料 SET 財產編號 = 'A1', 財產名稱 = '新車' WHERE 財產編號 = 'A9'");
    for (const char* 鍵 : {"A1 ", "A1"}) {
        SCOPED_TRACE(鍵);
        const auto 讀 = 財產目錄::讀取(cn, 鍵);
        ASSERT_TRUE(讀.has_value());
        EXPECT_EQ(讀->value("財產名稱").toString(), QString(鍵) == "A1" ? "新車" : "舊車");
    }
    const auto 舊 = 財產目錄::讀取(cn, "A1 ");
    ASSERT_EQ(財產目錄::刪除(cn, "A1 ", 財產目錄::影像(*舊)).筆數, 1);
    EXPECT_EQ(cn.單值("SELECT group_concat(財產名稱) FROM 財產目錄資料 WHERE trim(財產編號) = 'A1'")
                  .toString(),
              "新車");
}

// A caller that hands the save or the delete something other than what the
// register showed: refused inside the transaction, the asset and its
// schedule as the other station left them. A depreciation run since writes
// none of the register's columns and does not make the screen stale.
TEST_F(財產資料測試, 變更與刪除只對顯示時的財產) {
    enum 動作 { 儲存, 刪除 };
    struct 案例 {
        const char* 名稱;
        動作 做;
        const char* 別處;  // what another station does after the screen was filled
        bool 帶影像;
        財產目錄::儲存結果::種類 結果;
        QString 訊息;
    };
    using 種 = 財產目錄::儲存結果;
    const QString 異動 = "此筆財產已被其他使用者異動, 請先還原再修改!";
    const QString 不存在 = "此筆資料已不存在(可能已被其他使用者刪除), 無法更新!";
    const QVector<案例> 表{
        {"save as shown", 儲存, "", true, 種::完成, ""},
        {"save after a rename elsewhere", 儲存, "UPDATE 財產目錄資料 SET 財產名稱 = '別處'", true,
         種::已異動, 異動},
        {"save after a remark changed elsewhere", 儲存, "UPDATE 財產目錄資料 SET 說明 = '出售'",
         true, 種::已異動, 異動},
        {"save without an image", 儲存, "", false, 種::已異動, 異動},
        {"save of an asset deleted elsewhere", 儲存, "DELETE FROM 財產目錄資料", true, 種::已刪除,
         不存在},
        {"save after a depreciation run elsewhere", 儲存,
         "UPDATE 財產目錄資料 SET 已折期數 = '1', 累積折舊 = '1000', 殘值 = '11000', "
         "提列日期 = '11211'",
         true, 種::完成, ""},
        {"delete as shown", 刪除, "", true, 種::完成, ""},
        {"delete after a change elsewhere", 刪除, "UPDATE 財產目錄資料 SET 取得成本 = '9000'", true,
         種::已異動, 異動},
        {"delete without an image", 刪除, "", false, 種::已異動, 異動},
        {"delete of an asset deleted elsewhere", 刪除, "DELETE FROM 財產目錄資料", true, 種::已異動,
         異動},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        cn.執行("DELETE FROM 財產目錄資料");
        cn.執行("DELETE FROM 財產目錄明細");
        財產("A1", "1121115", "12000", "12");
        cn.執行(
            "INSERT INTO 財產目錄明細 (年月, 提列, 財產編號, 序) VALUES ('11211', 'Y', 'A1', 1)");
        const QString 顯示 = c.帶影像 ? 財產目錄::影像(cn, "A1") : QString();
        ASSERT_FALSE(財產目錄::影像(cn, "A1").isEmpty());
        if (*c.別處) cn.執行(QString::fromUtf8(c.別處));
        const auto 之前 = 財產目錄::讀取(cn, "A1");
        QString 訊息;
        if (c.做 == 儲存) {
            記錄 r{{"財產編號", "A1"},
                   {"日期", "1121115"},
                   {"財產名稱", "新名"},
                   {"取得成本", "12000"},
                   {"應折期數", "12"}};
            const auto s = 財產目錄::儲存(cn, "A1", r, 顯示);
            EXPECT_EQ(s.結果, c.結果);
            訊息 = s.訊息;
        } else {
            const auto s = 財產目錄::刪除(cn, "A1", 顯示);
            EXPECT_EQ(s.筆數, s.訊息.isEmpty() ? 1 : 0);
            訊息 = s.訊息;
        }
        EXPECT_EQ(訊息, c.訊息);
        if (!c.訊息.isEmpty()) {
            EXPECT_EQ(財產目錄::讀取(cn, "A1"), 之前);
            EXPECT_EQ(明細("A1").size(), 1);
        } else if (c.做 == 儲存) {
            EXPECT_EQ(欄("A1", "財產名稱"), "新名");
            EXPECT_EQ(明細("A1").size(), 1);
        } else {
            EXPECT_FALSE(財產目錄::讀取(cn, "A1"));
            EXPECT_TRUE(明細("A1").isEmpty());
        }
    }
}

// The register's save checks the form's fields itself: a caller without the
// form hands a date that is no date, or leaves the number, name or date
// blank; new or changed, the asset is refused and the file stays as it was.
// A six-digit date is stored padded.
TEST_F(財產資料測試, 取得日期不是日期則拒絕) {
    財產("A1", "1121115", "12000", "12");
    const QString 空白 = "「財產編號」、「財產名稱」、「取得日期」欄位不可為空白!";
    const QString 錯誤 = "「取得日期」日期輸入錯誤!";
    const struct {
        const char *編號, *名稱, *日期;
        QString 訊息;
    } 表[] = {{"B1", "設備", "1151301", 錯誤}, {"B1", "設備", "1150230", 錯誤},
              {"B1", "設備", "Y", 錯誤},       {"B1", "設備", "11503", 錯誤},
              {"B1", "設備", "", 空白},        {"B1", " ", "1150301", 空白},
              {" ", "設備", "1150301", 空白}};
    const QString 前 = 檔案內容(cn);
    for (const auto& c : 表) {
        for (const char* 原 : {"", "A1"}) {
            SCOPED_TRACE(std::string(c.日期) + " / " + c.名稱 + " / " + 原);
            記錄 r{{"財產編號", QString(*原 ? 原 : c.編號)},
                   {"日期", c.日期},
                   {"財產名稱", c.名稱},
                   {"取得成本", "12000"},
                   {"應折期數", "12"}};
            if (*原 && QString(c.編號).trimmed().isEmpty()) r["財產編號"] = c.編號;
            const auto s = 財產目錄::儲存(cn, 原, r, 財產目錄::影像(cn, 原));
            EXPECT_EQ(s.結果, 財產目錄::儲存結果::欄位錯誤);
            EXPECT_EQ(s.訊息, c.訊息);
            EXPECT_EQ(檔案內容(cn), 前);
        }
    }
    財產("B2", "990105", "100", "1");
    EXPECT_EQ(欄("B2", "日期"), "0990105");
}

TEST_F(財產資料測試, 下一財產編號依數值) {
    EXPECT_EQ(財產目錄::下一財產編號(庫.連線字串()), "");
    財產("A0099", "1130101", "100", "1");
    EXPECT_EQ(財產目錄::下一財產編號(庫.連線字串()), "A0100");
    cn.執行("DELETE FROM 財產目錄資料");
    財產("99", "1130101", "100", "1");
    財產("100", "1130101", "100", "1");
    EXPECT_EQ(財產目錄::下一財產編號(庫.連線字串()), "101");
}

TEST_F(財產資料測試, 修改改號連動明細且不覆寫折舊合計) {
    財產("A1", "1121115", "12000", "12");
    財產("A2", "1121115", "100", "2");
    ASSERT_TRUE(整批提列(cn, "11212").成功);
    記錄 r{{"財產編號", "A9"},
           {"日期", "1121115"},
           {"財產名稱", "新名"},
           {"取得成本", "12000"},
           {"應折期數", "12"}};
    ASSERT_EQ(財產目錄::儲存(cn, "A1", r, 財產目錄::影像(cn, "A1")).結果, 財產目錄::儲存結果::完成);
    EXPECT_EQ(合計("A9"), "2/2000/10000/11212");
    EXPECT_EQ(明細("A9").size(), 12);
    EXPECT_TRUE(明細("A1").isEmpty());
    // Depreciated: date, months and cost stay.
    for (const auto& [欄位, 值] : QVector<QPair<QString, QString>>{
             {"日期", "1121116"}, {"應折期數", "24"}, {"取得成本", "12001"}}) {
        記錄 x = r;
        x[欄位] = 值;
        const auto s = 財產目錄::儲存(cn, "A9", x, 財產目錄::影像(cn, "A9"));
        EXPECT_EQ(s.結果, 財產目錄::儲存結果::已提列) << 欄位.toStdString();
        EXPECT_EQ(s.訊息, "此筆財產已提列折舊, 不可修改取得日期、應折期數、取得成本!");
    }
    EXPECT_EQ(欄("A9", "應折期數"), "12");
    r["財產編號"] = "A2";
    EXPECT_EQ(財產目錄::儲存(cn, "A9", r, 財產目錄::影像(cn, "A9")).結果, 財產目錄::儲存結果::重複);
    EXPECT_EQ(明細("A9").size(), 12);
    EXPECT_EQ(財產目錄::儲存(cn, "ZZ", r, 財產目錄::影像(cn, "A9")).結果,
              財產目錄::儲存結果::已刪除);
    EXPECT_EQ(財產目錄::刪除(cn, "A9", 財產目錄::影像(cn, "A9")).筆數, 1);
    EXPECT_TRUE(明細("A9").isEmpty());
}

}  // namespace

namespace {

class 財產列印測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [編號, 名稱, 期數, 成本, 說明] :
             QVector<std::tuple<QString, QString, QString, QString, QString>>{
                 {"A01", "電腦", "6", "600", "報廢"},
                 {"A02", "電腦螢幕", "16", "1600", ""},
                 {"A10", "貨車", "60", "6000", "出售"},
                 {"B01", "冷氣", "6", "300", ""}}) {
            記錄 r{{"財產編號", 編號}, {"日期", "1130101"}, {"財產名稱", 名稱},
                   {"取得成本", 成本}, {"應折期數", 期數},  {"說明", 說明}};
            ASSERT_EQ(財產目錄::儲存(cn, "", r).結果, 財產目錄::儲存結果::完成);
        }
        // An asset with null columns is found by no filter but printed by 全部.
        cn.執行("INSERT INTO 財產目錄資料 (財產編號) VALUES ('C01')");
    }
    QStringList 編號(const 財產目錄列印::條件& c) {
        const auto q = 財產目錄列印::查詢(c);
        QStringList r;
        const 資料集 rs = cn.查詢(q.sql, q.參數);
        for (const auto& row : rs.全部列()) r << row[0].toString();
        return r;
    }
    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
};

TEST_F(財產列印測試, 列印選擇與篩選) {
    using namespace 財產目錄列印;
    struct 例 {
        const char* 說明;
        條件 c;
        QStringList 得;
    };
    for (const 例& e : QVector<例>{
             {"全部不看範圍",
              {.選擇 = 全部, .目前編號 = "A02", .起編號 = "B", .迄編號 = "B"},
              {"A01", "A02", "A10", "B01", "C01"}},
             {"單筆只印目前",
              {.選擇 = 單筆, .目前編號 = "A02", .起編號 = "A", .迄編號 = "B"},
              {"A02"}},
             {"範圍補z", {.選擇 = 範圍, .起編號 = "", .迄編號 = "A0"}, {"A01", "A02"}},
             {"範圍空末端", {.選擇 = 範圍, .起編號 = "A10", .迄編號 = ""}, {"A10", "B01", "C01"}},
             {"名稱包含", {.選擇 = 全部, .名稱 = "電腦"}, {"A01", "A02"}},
             {"期數依數值", {.選擇 = 全部, .期數 = "6"}, {"A01", "B01"}},
             {"說明包含", {.選擇 = 範圍, .起編號 = "A", .迄編號 = "A", .說明 = "出"}, {"A10"}}})
        EXPECT_EQ(編號(e.c), e.得) << e.說明;
    const auto t = 計算合計(cn, {.選擇 = 全部, .期數 = "6"});
    EXPECT_EQ(t.件數, 2);
    EXPECT_DOUBLE_EQ(t.取得成本, 900);
    EXPECT_DOUBLE_EQ(t.殘值, 900);
    EXPECT_EQ(迄編號界限("A1"), "A1zzzzzzzzzzzzz");
}

}  // namespace

namespace {

class 財產查詢測試 : public 財產資料測試 {
  protected:
    QStringList 清單(int 選項, const QStringList& 文字, bool 有剩餘 = false) {
        const auto q = 組合查詢(財產目錄::查詢(), 選項, 文字, [&](查詢條件& w) {
            if (有剩餘) w.加入(財產目錄::剩餘期數條件());
        });
        QStringList r;
        const 資料集 rs = cn.查詢(q.sql, q.參數);
        for (const auto& row : rs.全部列()) r << row.last().toString();
        return r;
    }
};

TEST_F(財產查詢測試, 六種條件與剩餘期數) {
    財產("A01", "1130105", "1200", "12");
    財產("A02", "1121120", "600", "6");
    財產("B10", "1130301", "300", "3");
    cn.執行(
        "UPDATE 財產目錄資料 SET 業務員代號 = 'S1', 業務員名稱 = '王小明', 廠商代號 = 'V1', "
        "廠商簡稱 = '大同', 說明 = '出售' WHERE 財產編號 = 'A02'");
    cn.執行("UPDATE 財產目錄資料 SET 已折期數 = '3' WHERE 財產編號 = 'B10'");
    using namespace 財產目錄::查詢選項;
    struct 例 {
        const char* 說明;
        int 選項;
        QStringList 文字;
        bool 有剩餘;
        QStringList 得;
    };
    for (const 例& e :
         QVector<例>{{"編號包含", 財產編號, {"0"}, false, {"A01", "A02", "B10"}},
                     {"空白不限", 財產名稱, {""}, false, {"A01", "A02", "B10"}},
                     {"日期區間含兩端", 取得日期, {"1121120", "1130105"}, false, {"A01", "A02"}},
                     {"日期起空白", 取得日期, {"", "1130104"}, false, {"A02"}},
                     {"管理人名稱", 管理人, {"小明"}, false, {"A02"}},
                     {"管理人代號", 管理人, {"S1"}, false, {"A02"}},
                     {"廠商簡稱", 購買廠商, {"大同"}, false, {"A02"}},
                     {"殘值處理", 殘值處理, {"售"}, false, {"A02"}},
                     {"剩餘期數大於零", 財產編號, {""}, true, {"A01", "A02"}}})
        EXPECT_EQ(清單(e.選項, e.文字, e.有剩餘), e.得) << e.說明;
}

TEST_F(財產查詢測試, 廠商與管理人的精確查找) {
    cn.執行(
        "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('V1', '大同', ''), "
        "('V2', '聲寶', '1130101')");
    cn.執行(
        "INSERT INTO 業務資料 (業務員代號, 業務員名稱, 離職日期) VALUES ('S1', '王小明', "
        "'1120101')");
    EXPECT_EQ(財產目錄::查廠商(cn, " 大同 ").代號, "V1");
    EXPECT_EQ(財產目錄::查廠商(cn, "V1").名稱, "大同");
    EXPECT_TRUE(財產目錄::查廠商(cn, "V2").代號.isEmpty());  // deactivated
    EXPECT_TRUE(財產目錄::查廠商(cn, "V").代號.isEmpty());   // exact only
    EXPECT_EQ(財產目錄::查管理人(cn, "王小明").代號, "S1");  // resigned, still found
    EXPECT_EQ(財產目錄::查管理人(cn, "S1").名稱, "王小明");
    // A code typed is that row's, though another row's name is the same text.
    cn.執行(
        "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 停用日期) VALUES ('A001', 'B001', ''), "
        "('B001', '乙商', '')");
    cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('A1', 'S9'), ('S9', '李四')");
    EXPECT_EQ(財產目錄::查廠商(cn, "B001").名稱, "乙商");
    EXPECT_EQ(財產目錄::查管理人(cn, "S9").名稱, "李四");
}

}  // namespace
