// The save and delete of a cashing slip on a real database: lines stored
// with their 序, cheques stamped and un-stamped, one voucher per cashed line,
// and the refusals that keep two slips or a stale screen from cashing a
// cheque twice.

#include "兌現測試資料.h"
#include "support/查詢計畫.h"

#include "platform/database/今天來源.h"

namespace {

TEST_P(兌現測試, 新單只存有兌現日的列並各有一張傳票) {
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", ""), 列("K3", "1150312")}));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "1150310001");  // today's date, not the slip's
    EXPECT_EQ(cn.單值("SELECT group_concat(序 || ':' || " + s.登記鍵 + ") FROM (SELECT * FROM " +
                      s.明細表 + " ORDER BY 序)")
                  .toString(),
              "1:K1,2:K3");
    EXPECT_DOUBLE_EQ(cn.單值("SELECT 合計 FROM " + s.表頭表).toDouble(), 4000);
    EXPECT_EQ(登記("K1", "已兌現"), "Y");
    EXPECT_EQ(登記("K1", "兌現日期"), "1150312");
    EXPECT_EQ(登記("K3", "兌現單號"), "1150310001");
    EXPECT_TRUE(登記("K2", "兌現單號").isEmpty());
    EXPECT_EQ(傳票ID(r.單號, 1), "11503120001");
    EXPECT_EQ(傳票ID(r.單號, 2), "11503120002");
    EXPECT_EQ(傳票數(), 2);
    const 資料集 d = cn.查詢("SELECT * FROM 轉帳傳票作業明細 WHERE ID = '11503120002'");
    EXPECT_EQ(d.文字("借方代號"), 應付() ? "2203" : "1103");
    EXPECT_EQ(d.文字("借方科目"), 應付() ? "應付票據" : "台銀存款");
    EXPECT_EQ(d.文字("貸方代號"), 應付() ? "1103" : "1202");
    EXPECT_EQ(d.文字("借方金額"), "3000");
    EXPECT_EQ(d.文字("說明"), QString(應付() ? "大新" : "永和") + " 兌現(1150312)");
    EXPECT_EQ(d.文字("貸方單號"), 票據兌現::傳票參考(s, r.單號, "2"));
    傳票皆平衡();
    EXPECT_EQ(存(新單({列("K2", "1150312")})).單號, "1150310002");
}

TEST_P(兌現測試, 只改一列的兌現日只重寫那張傳票) {
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}));
    ASSERT_TRUE(r.成功);
    cn.執行("UPDATE 轉帳傳票作業明細 SET 說明 = '原樣' WHERE ID = '11503120001'");
    auto 一 = 列("K1", "1150312", "1");
    一.修改 = false;
    const auto q = 修改(r.單號, {一, 列("K2", "1150315", "2")});
    ASSERT_TRUE(存(q).成功);
    EXPECT_EQ(cn.單值("SELECT 說明 FROM 轉帳傳票作業明細 WHERE ID = '11503120001'").toString(),
              "原樣");
    EXPECT_EQ(傳票ID(r.單號, 2), "11503120002");  // kept, dated anew
    EXPECT_EQ(cn.單值("SELECT DATE FROM 轉帳傳票作業 WHERE ID = '11503120002'").toString(),
              "1150315");
    EXPECT_EQ(登記("K2", "兌現日期"), "1150315");
    EXPECT_EQ(傳票數(), 2);
    傳票皆平衡();
}

TEST_P(兌現測試, 清除與移除的列取消兌現並刪除傳票含已審) {
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312"), 列("K3", "1150312")}));
    ASSERT_TRUE(r.成功);
    cn.執行("UPDATE 轉帳傳票作業 SET 審單 = 'V'");
    環境.不產生傳票 = true;  // removal happens whatever the setting
    auto 一 = 列("K1", "1150312", "1");
    一.修改 = false;
    const auto r2 = 存(修改(r.單號, {一, 列("K2", "", "2")}));  // K3's line removed
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    for (const char* k : {"K2", "K3"}) {
        EXPECT_EQ(登記(k, "已兌現"), "N") << k;
        EXPECT_TRUE(登記(k, "兌現單號").isEmpty()) << k;
    }
    EXPECT_EQ(登記("K1", "已兌現"), "Y");
    EXPECT_EQ(傳票數(), 1);
    EXPECT_FALSE(傳票ID(r.單號, 1).isEmpty());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.明細表).toInt(), 1);
    傳票皆平衡();
}

TEST_P(兌現測試, 改單號後明細登記與傳票都跟著走) {
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}));
    ASSERT_TRUE(r.成功);
    cn.執行("UPDATE 轉帳傳票作業 SET 審單 = 'V' WHERE ID = '11503120002'");
    auto 一 = 列("K1", "1150312", "1"), 二 = 列("K2", "1150312", "2");
    一.修改 = 二.修改 = false;
    const auto r2 = 存(修改(r.單號, {一, 二}, "1150310050"));
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.表頭表).toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.明細表 + " WHERE 兌現單號 = '1150310050'").toInt(),
              2);
    EXPECT_EQ(登記("K1", "兌現單號"), "1150310050");
    EXPECT_EQ(傳票ID("1150310050", 1), "11503120001");  // same ID, new reference
    EXPECT_EQ(傳票ID("1150310050", 2), "11503120002");  // approved: reference only
    EXPECT_EQ(傳票數(), 2);
    EXPECT_EQ(cn.單值("SELECT 借方單號 FROM 轉帳傳票作業明細 WHERE ID = '11503120001'").toString(),
              票據兌現::傳票參考(s, "1150310050", "1"));
    傳票皆平衡();
}

TEST_P(兌現測試, 新列的序接在原有最大序之後) {
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}));
    ASSERT_TRUE(r.成功);
    auto 一 = 列("K1", "1150312", "1");
    一.修改 = false;
    // 序 2 removed; the new lines still come after it.
    const auto r2 = 存(修改(r.單號, {一, 列("K3", "1150312"), 列("K4", "1150313")}));
    ASSERT_TRUE(r2.成功);
    EXPECT_EQ(cn.單值("SELECT group_concat(序 || ':' || " + s.登記鍵 + ") FROM (SELECT * FROM " +
                      s.明細表 + " ORDER BY 序)")
                  .toString(),
              "1:K1,3:K3,4:K4");
    EXPECT_TRUE(傳票ID(r.單號, 2).isEmpty());
    EXPECT_FALSE(傳票ID(r.單號, 4).isEmpty());
    傳票皆平衡();
}

TEST_P(兌現測試, 金額零無傳票且銀行科目依規則) {
    支票("K0", 0, "1150310");
    const auto r = 存(新單({列("K0", "1150312"), 列("K1", "1150312", {}, ""),
                            列("K2", "1150312", {}, s.票據科目)}));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(登記("K0", "已兌現"), "Y");
    EXPECT_TRUE(傳票ID(r.單號, 1).isEmpty());
    EXPECT_EQ(傳票數(), 2);
    const QString 銀行欄 = 應付() ? "貸方代號" : "借方代號";
    EXPECT_EQ(cn.單值("SELECT group_concat(" + 銀行欄 + ") FROM 轉帳傳票作業明細").toString(),
              "1102,1102");
    EXPECT_EQ(票據兌現::銀行科目(s, " 1103 "), "1103");
    傳票皆平衡();
}

TEST_P(兌現測試, 設定不產生傳票時只存單據與兌現) {
    環境.不產生傳票 = true;
    ASSERT_TRUE(存(新單({列("K1", "1150312")})).成功);
    EXPECT_EQ(登記("K1", "已兌現"), "Y");
    EXPECT_EQ(傳票數(), 0);
}

TEST_P(兌現測試, 同日傳票接在其他過帳之後) {
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('11503120007', '1150312', 'X')");
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES "
            "('11503120007', 1, '5', '5')");
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}));
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(傳票ID(r.單號, 1), "11503120008");
    EXPECT_EQ(傳票ID(r.單號, 2), "11503120009");
}

TEST_P(兌現測試, 他單已兌現或金額已變的支票被拒且不留任何資料) {
    ASSERT_TRUE(存(新單({列("K2", "1150312")})).成功);
    const int 前 = 傳票數();
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, s.登記鍵 + " K2 的支票已兌現或已異動!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.表頭表).toInt(), 1);
    EXPECT_TRUE(登記("K1", "兌現單號").isEmpty());
    EXPECT_EQ(傳票數(), 前);

    auto l = 列("K3", "1150312");
    cn.執行("UPDATE " + s.登記表 + " SET 支票金額 = 1 WHERE " + s.登記鍵 + " = 'K3'");
    EXPECT_FALSE(存(新單({l})).成功);
    EXPECT_FALSE(存(新單({列("K4", "1150312"), 列("K4", "1150313")})).成功);  // twice on one slip
    // The same request, mended, saves with its voucher: marks were not spent.
    const auto q = 新單({列("K1", "1150312")});
    ASSERT_TRUE(存(q).成功);
    EXPECT_EQ(傳票數(), 前 + 1);
}

TEST_P(兌現測試, 單號重複與用完) {
    EXPECT_EQ(存(新單({列("K1", "1150312")}, "1150310005")).單號, "1150310005");
    EXPECT_EQ(存(新單({列("K2", "1150312")})).單號, "1150310006");  // typed numbers count
    const auto r = 存(新單({列("K3", "1150312")}, "1150310005"));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "兌現單號重複!");
    // A typed number with blanks, or one an older file keeps with blanks:
    // the same number.
    cn.執行("INSERT INTO " + s.表頭表 + " (兌現單號) VALUES ('1150310007 ')");
    for (const char* 號 : {" 1150310005 ", "1150310007", " 1150310007"}) {
        const auto 撞 = 存(新單({列("K3", "1150312")}, 號));
        EXPECT_FALSE(撞.成功) << 號;
        EXPECT_EQ(撞.訊息, "兌現單號重複!") << 號;
    }
    cn.執行("INSERT INTO " + s.表頭表 + " (兌現單號) VALUES ('1150310999')");
    const auto r2 = 存(新單({列("K3", "1150312")}));
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, "兌現單號已用完, 無法新增!");
    EXPECT_TRUE(登記("K3", "兌現單號").isEmpty());
}

// A duplicate key the save's own checks do not see (here a key the firm put
// on the cheque numbers of a slip's lines): the clerk reads the save's
// message, the engine's text only as the detail line under it, and nothing
// of the slip, its stamps or vouchers stays; a new and a changed slip alike.
TEST_P(兌現測試, 其他重複鍵以文字說明並全部復原) {
    ASSERT_TRUE(存(新單({列("K1", "1150312")})).成功);
    const int 前 = 傳票數();
    cn.執行("CREATE UNIQUE INDEX 測試_一單一票號 ON " + s.明細表 + " (兌現單號, 支票號碼)");
    auto 同號 = [&](const QString& 單號) {
        cn.執行("UPDATE " + s.登記表 + " SET 支票號碼 = 'AA0000123' WHERE " + s.登記鍵 + " = ?",
                {單號});
        auto l = 列(單號, "1150312");
        l.支票號碼 = "AA0000123";
        return l;
    };
    for (const bool 改 : {false, true}) {
        SCOPED_TRACE(改 ? "changed slip" : "new slip");
        auto q = 改 ? 修改(存(新單({列("K4", "1150312")})).單號,
                           {列("K4", "1150312", "1"), 同號("K2"), 同號("K3")})
                    : 新單({同號("K2"), 同號("K3")});
        const int 單數 = cn.單值("SELECT count(*) FROM " + s.表頭表).toInt();
        const int 傳票 = 傳票數();
        const auto r = 存(q);
        EXPECT_FALSE(r.成功);
        const QStringList 行 = r.訊息.split('\n');
        ASSERT_EQ(行.size(), 2) << r.訊息.toStdString();
        EXPECT_EQ(行[0], "兌現單號重複!");
        EXPECT_TRUE(行[1].startsWith("（詳細：") && 行[1].contains("UNIQUE")) << 行[1].toStdString();
        EXPECT_EQ(r.標題, 改 ? "更新錯誤" : "儲存錯誤");
        EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.表頭表).toInt(), 單數);
        EXPECT_TRUE(登記("K2", "兌現單號").isEmpty());
        EXPECT_TRUE(登記("K3", "兌現單號").isEmpty());
        EXPECT_EQ(傳票數(), 傳票);
        if (改) {
            EXPECT_EQ(登記("K4", "已兌現"), "Y");  // the stored slip as it was
        }
    }
    EXPECT_EQ(傳票數(), 前 + 1);  // K4's, saved before the failing change
}

TEST_P(兌現測試, 畫面過時的修改與刪除被拒) {
    const auto r = 存(新單({列("K1", "1150312")}));
    ASSERT_TRUE(r.成功);
    const auto q = 修改(r.單號, {列("K1", "1150320", "1")});
    ASSERT_TRUE(存(修改(r.單號, {列("K1", "1150315", "1")})).成功);  // elsewhere
    const auto r2 = 存(q);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 票據兌現::異動訊息);
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(登記("K1", "兌現日期"), "1150315");
    const auto d = 票據兌現::刪除(s, db.連線字串(), r.單號, q.顯示影像);
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, 票據兌現::異動訊息);
    EXPECT_EQ(登記("K1", "已兌現"), "Y");
}

TEST_P(兌現測試, 刪除只取消本單兌現並依字面前綴刪除傳票) {
    const auto a = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}, "1150310001"));
    const auto b = 存(新單({列("K3", "1150312")}, "115031_001"));
    ASSERT_TRUE(a.成功 && b.成功);
    // A cheque cashed by the batch run carries no slip number.
    cn.執行("UPDATE " + s.登記表 + " SET 已兌現 = 'Y', 兌現日期 = '1150309', 兌現單號 = '' "
            "WHERE " + s.登記鍵 + " = 'K4'");
    EXPECT_FALSE(票據兌現::刪除(s, db.連線字串(), "  ", {}).成功);
    EXPECT_EQ(登記("K4", "已兌現"), "Y");
    const auto d = 票據兌現::刪除(s, db.連線字串(), "115031_001",
                                  票據兌現::影像(*票據兌現::讀取(cn, s, "115031_001")));
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    EXPECT_EQ(登記("K3", "已兌現"), "N");
    EXPECT_EQ(登記("K1", "已兌現"), "Y");
    EXPECT_EQ(登記("K4", "已兌現"), "Y");
    EXPECT_EQ(傳票數(), 2);
    EXPECT_FALSE(票據兌現::讀取(cn, s, "115031_001"));
    ASSERT_TRUE(
        票據兌現::刪除(s, db.連線字串(), a.單號, 票據兌現::影像(*票據兌現::讀取(cn, s, a.單號))).成功);
    EXPECT_EQ(傳票數(), 0);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM " + s.明細表).toInt(), 0);
    傳票皆平衡();
}

TEST_P(兌現測試, 查詢的天數帳號與對象) {
    支票("K9", 5, "1150311");
    支票("K8", 5, "1150309");
    支票("K7", 5, "");
    const 資料集 r = cn.查詢("SELECT " + s.登記鍵 + ", 天數, 帳號, " + s.對象簡稱欄 + ", 支票金額 FROM " +
                             s.查詢 + " ORDER BY " + s.登記鍵);
    QStringList 天數;
    for (const auto& row : r.全部列()) 天數 << row[1].toString();
    EXPECT_EQ(天數.join(","), "0,0,0,0,,-1,1");  // K1..K4, K7, K8, K9
    EXPECT_EQ(r.文字("帳號"), "123-4");
    EXPECT_EQ(r.文字(3), 應付() ? "大新" : "永和");
    EXPECT_DOUBLE_EQ(r.數值("支票金額"), 1000);
    ASSERT_TRUE(存(新單({列("K1", "1150312")})).成功);
    const 資料集 m = cn.查詢("SELECT 帳號1, 支票金額, 兌現日 FROM " + s.明細表查詢);
    EXPECT_EQ(m.文字("帳號1"), "123-4");
    EXPECT_EQ(m.文字("兌現日"), "1150312");
}

// A hand-typed voucher ID of the cashing date whose tail is not a serial
// leaves the day's numbering alone: the cashing draws the next serial.
TEST_P(兌現測試, 手打的傳票號碼不擋住當日兌現) {
    cn.執行(
        "INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('11503120001', '1150312'), "
        "('1150312ABCD', '1150312')");
    const auto r = 存(新單({列("K1", "1150312"), 列("K2", "1150312")}));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(傳票ID(r.單號, 1), "11503120002");
    EXPECT_EQ(傳票ID(r.單號, 2), "11503120003");
    EXPECT_EQ(登記("K1", "已兌現"), "Y");
}

INSTANTIATE_TEST_SUITE_P(兩側, 兌現測試,
                         ::testing::Values(票據兌現種類::應付, 票據兌現種類::應收), 側名);

TEST(兌現區域, 只有1是外埠) {
    EXPECT_EQ(票據兌現::區域文字("1"), "外埠");
    for (const char* f : {"0", "", " ", "2"}) EXPECT_EQ(票據兌現::區域文字(f), "本埠") << f;
}

TEST(距今天數, 民國日期到今天的天數) {
    系統時鐘::固定(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    (void)票據兌現::單據設定(票據兌現種類::應付);  // hands the clock over
    struct 例 {
        const char* 日期;
        std::optional<int> 天數;
    } 表[] = {{"1150310", 0}, {"1150311", 1}, {"1150309", -1}, {"1160310", 365},
              {"991231", -5548}, {"", std::nullopt}, {"1150230", std::nullopt},
              {"11503A0", std::nullopt}};
    for (const auto& e : 表) EXPECT_EQ(資料庫::距今天數(e.日期), e.天數) << e.日期;
    系統時鐘::解除固定();
}

}  // namespace

// The delete finds a slip's vouchers through the reference index, never by
// walking every voucher of ten years.
TEST(兌現傳票查詢, 依參考索引) {
    暫存資料庫 庫;
    資料庫連線 cn(庫.連線字串());
    const QStringList 計畫 = 查詢計畫(cn, 票據兌現::前綴傳票查詢(), {"收票兌A1-", "收票兌A1."});
    EXPECT_TRUE(依索引搜尋(計畫, "轉帳傳票作業")) << 計畫.join(" | ").toStdString();
}
