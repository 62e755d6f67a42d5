// Print rows padded to whole forms of four per session, marking, the layout
// choice, the settings; the usage walk over 250 numbers a range; the number
// ranges' save.

#include "slips/單據交易.h"
#include "發票測試資料.h"

namespace {

TEST_F(發票測試, 列印列補滿每張四行且各站分開) {
    // The first one's line is taken away below: an invoice stored without lines.
    const int 行數[] = {1, 3, 5, 8};
    QStringList 號碼;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString("AB0000000%1").arg(i + 1);
        ASSERT_TRUE(存新(表頭(n), 行數[i]).成功);
        號碼 << n;
    }
    cn.執行("DELETE FROM 發票明細 WHERE 發票號碼 = 'AB00000001'");
    auto 他站 = 環境;
    他站.工作階段 = "PC2\\李";
    ASSERT_EQ(發票資料::準備列印(他站, {"AB00000004"}).size(), 8);
    const auto 列 = 發票資料::準備列印(環境, 號碼);
    ASSERT_EQ(列.size(), 4 + 4 + 8 + 8);
    EXPECT_EQ(值("SELECT group_concat(n) FROM (SELECT count(*) AS n FROM 發票明細報表 WHERE "
                 "工作階段 = ? GROUP BY 發票號碼 ORDER BY 發票號碼)",
                 {環境.工作階段}),
              "4,4,8,8");
    EXPECT_EQ(值("SELECT count(*) FROM 發票明細報表 WHERE 工作階段 = ?", {他站.工作階段}), "8");
    // Row 4 of the 3-line invoice is blank; the columns are the query's 17.
    ASSERT_EQ(列[7].size(), 17);
    EXPECT_EQ(列[7][0].toString(), "AB00000002");
    EXPECT_TRUE(列[7][7].isNull());
    EXPECT_EQ(列[4][7].toString(), "品1");
    EXPECT_EQ(列[4][4].toString(), "甲公司");
}

TEST_F(發票測試, 選取只含有效發票且範圍依文字比較) {
    加發票("AB00000001", "1140506");
    加發票("AB00000002", "1140506", "Y");
    加發票("AB00000003", "1140506");
    using 選 = 發票資料::列印選擇;
    EXPECT_EQ(發票資料::選取發票(cn, {選::全部, {}, {}, {}}), QStringList({"AB00000001", "AB00000003"}));
    EXPECT_EQ(發票資料::選取發票(cn, {選::範圍, {}, "AB00000002", "zzzzzzzzzz"}),
              QStringList({"AB00000003"}));
    EXPECT_TRUE(發票資料::選取發票(cn, {選::範圍, {}, "AB00000003", "AB00000001"}).isEmpty());
    EXPECT_TRUE(發票資料::選取發票(cn, {選::單筆, "AB00000002", {}, {}}).isEmpty());
    ASSERT_TRUE(發票資料::標記已列印(環境, {"AB00000001", "AB00000002"},
                                     {發票資料::戳記(cn, "AB00000001"), 發票資料::戳記(cn, "AB00000002")})
                    .成功);
    EXPECT_EQ(值("SELECT group_concat(列印) FROM (SELECT 列印 FROM 發票列印作業 ORDER BY 發票號碼)"),
              "Y,N,N");
}

// The paper is read, then the printer dialog waits on the clerk. Another
// station deletes the unprinted invoice and the next new one (another
// buyer's) takes its number, or changes its lines: the marking is refused,
// nothing is marked, and the invoice under the number stays changeable.
TEST_F(發票測試, 列印後號碼被取走或發票被改則不標記已列印) {
    for (const bool 重取 : {true, false}) {
        SCOPED_TRACE(重取 ? "retaken" : "changed");
        cn.執行("DELETE FROM 發票列印作業");
        cn.執行("DELETE FROM 發票明細");
        ASSERT_TRUE(存新(表頭("AB00000001"), 2).成功);
        ASSERT_TRUE(存新(表頭("AB00000002"), 1).成功);
        QStringList 戳記;
        const auto 列 = 發票資料::準備列印(環境, {"AB00000001", "AB00000002"}, &戳記);
        ASSERT_EQ(列.size(), 8);
        ASSERT_EQ(戳記.size(), 2);
        EXPECT_EQ(戳記[0], 發票資料::戳記(cn, "AB00000001"));
        資料庫連線 乙(db.連線字串());
        if (重取) {
            ASSERT_TRUE(發票資料::刪除(環境, "AB00000001", 發票資料::戳記(乙, "AB00000001")).成功);
            auto h = 表頭("AB00000001");
            h.客戶代號 = "C2";
            ASSERT_TRUE(存新(h, 3).成功);
        } else {
            乙.執行("UPDATE 發票明細 SET 發票品名 = '改' WHERE 發票號碼 = 'AB00000001'");
        }
        const auto r = 發票資料::標記已列印(環境, {"AB00000001", "AB00000002"}, 戳記);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 發票資料::已被異動訊息);
        EXPECT_EQ(r.標題, "印表錯誤");
        EXPECT_EQ(值("SELECT group_concat(列印) FROM 發票列印作業"), "N,N");
        // Read again, the paper is of what is stored, and marks.
        const auto 再列 = 發票資料::準備列印(環境, {"AB00000001", "AB00000002"}, &戳記);
        ASSERT_TRUE(發票資料::標記已列印(環境, {"AB00000001", "AB00000002"}, 戳記).成功);
        EXPECT_EQ(值("SELECT group_concat(列印) FROM 發票列印作業"), "Y,Y");
        // A caller that hands no stamps marks nothing.
        cn.執行("UPDATE 發票列印作業 SET 列印 = 'N'");
        EXPECT_FALSE(發票資料::標記已列印(環境, {"AB00000001"}, {}).成功);
        EXPECT_EQ(值("SELECT group_concat(列印) FROM 發票列印作業"), "N,N");
    }
}

TEST_F(發票測試, 邊界設定預設與版面選擇) {
    auto s = 發票資料::讀取設定(cn);
    EXPECT_EQ(s.上邊界 + "/" + s.左邊界 + "/" + s.作業系統, "400/0/1");
    cn.執行("INSERT INTO 發票設定 VALUES ('', ' 120 ', '2')");
    s = 發票資料::讀取設定(cn);
    EXPECT_EQ(s.上邊界 + "/" + s.左邊界 + "/" + s.作業系統, "400/120/2");
    發票資料::儲存設定(環境, {"500", "10", "1"});
    EXPECT_EQ(值("SELECT count(*) || 上邊界 FROM 發票設定"), "1500");
    const QString 十九(19, QChar(u'甲'));
    EXPECT_EQ(發票資料::版面名稱("1", 十九), "rpt發票列印作業");
    EXPECT_EQ(發票資料::版面名稱("1", 十九 + "乙"), "rpt發票列印作業1");
    EXPECT_EQ(發票資料::版面名稱("2", 十九), "rpt發票列印作業_xp");
    EXPECT_EQ(發票資料::版面名稱("2", 十九 + "乙"), "rpt發票列印作業1_xp");
    EXPECT_EQ(發票資料::兩行公司名稱(十九 + "乙丙"), 十九 + " 乙丙");
    EXPECT_EQ(發票資料::兩行公司名稱(十九), 十九);
}

TEST_F(發票測試, 用量走遍每本二百五十號) {
    加範圍("1140506", "AB00000001");
    加範圍("1140506", "AB00000251");
    加範圍("1140304", "ZZ00000001");
    加發票("AB00000001", "1140506", "N", "應稅", 100, 4.5, 104.5);
    加發票("AB00000002", "1140506", "Y", "應稅", 100, 5, 105);
    加發票("AB00000003", "1140304", "N", "應稅", 200, 10, 210);  // another period inside
    加發票("AB00000004", "1140506", "N", "", 50, 0, 50);          // no tax kind
    加發票("AB00000005", "1140506", "N", "零稅率", 70, 0, 70);
    加發票("AB00000252", "1140506", "N", "免稅", 30, 0, 30);
    const auto r = 發票資料::建立用量(環境, "1140506", "");
    ASSERT_EQ(r.狀態, 0);
    ASSERT_EQ(r.本別.size(), 2);
    ASSERT_EQ(r.列.size(), 500);
    EXPECT_EQ(r.列[249].發票號碼, "AB00000250");
    EXPECT_EQ(r.列[250].發票號碼, "AB00000251");
    EXPECT_EQ(r.列[2].發票月份, "1140506");  // the walk, whatever the invoice's period
    EXPECT_EQ(r.列[251].建檔日期, "114-05-20");
    EXPECT_EQ(r.列[3].建檔日期, "114-05-20");
    EXPECT_EQ(r.列[5].建檔日期, "9999999");
    const auto& a = r.本別[0];
    EXPECT_EQ(a.應稅張數, 2);
    EXPECT_EQ(a.作廢張數, 1);
    EXPECT_EQ(a.零稅率張數, 1);
    EXPECT_EQ(a.免稅張數, 0);
    EXPECT_EQ(a.空白張數, 245);
    EXPECT_DOUBLE_EQ(a.應稅發票總金額, 105 + 210);
    EXPECT_DOUBLE_EQ(a.應稅稅額, 5 + 10);
    EXPECT_DOUBLE_EQ(a.零稅率銷售額, 70);
    EXPECT_EQ(r.本別[1].免稅張數, 1);
    EXPECT_EQ(r.本別[1].空白張數, 249);
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業報表 WHERE 工作階段 = ?", {環境.工作階段}), "500");
    EXPECT_EQ(值("SELECT 發票月份 FROM 發票列印作業報表 WHERE 發票號碼 = 'AB00000003'"), "1140304");
    EXPECT_EQ(值("SELECT 總計 FROM 發票列印作業報表 WHERE 發票號碼 = 'AB00000001'"), "104.5");
    EXPECT_EQ(值("SELECT 年 || '/' || 月份 FROM 發票明細表"), "114/05-06");
    // One range alone; a start that is not one of the period's finds nothing.
    EXPECT_EQ(發票資料::建立用量(環境, "1140506", "AB00000251").列.size(), 250);
    EXPECT_EQ(發票資料::建立用量(環境, "1140506", "AB00000002").狀態, 1);
    EXPECT_EQ(值("SELECT count(*) FROM 發票列印作業報表"), "0");
}

TEST_F(發票測試, 期別儲存拒絕重複與他處異動) {
    加範圍("1140506", "AB00000001");
    const auto 原 = 發票資料::讀取期別(cn);
    try {
        發票資料::儲存期別(環境, 原, {{"1140506", "AB00000001"}, {"1140506", " AB00000001"}});
        FAIL();
    } catch (const 單據失敗& e) {
        EXPECT_EQ(e.訊息(), "「發票月份」、「發票號碼」重複!");
    }
    發票資料::儲存期別(環境, 原, {{"1140506", "AB00000251"}, {"1140102", "XY00000001"}});
    EXPECT_EQ(值("SELECT group_concat(發票號碼) FROM (SELECT 發票號碼 FROM 發票月份資料 ORDER BY 1)"),
              "AB00000251,XY00000001");
    try {
        發票資料::儲存期別(環境, 原, {{"1140506", "CD00000001"}});
        FAIL();
    } catch (const 單據失敗& e) {
        EXPECT_EQ(e.訊息(), 發票資料::期別已被異動訊息);
    }
    EXPECT_EQ(值("SELECT count(*) FROM 發票月份資料"), "2");
    EXPECT_EQ(發票資料::期別清單(cn, "0506", "").size(), 1);
}

}  // namespace

namespace {

TEST_F(發票測試, 查詢清單依條件與日期且最新在前) {
    cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A12', '丙公司A1')");
    加發票("AB00000001", "1140506");
    加發票("AB00000002", "1140304", "Y");
    cn.執行("UPDATE 發票列印作業 SET 建檔日期 = '114-03-10' WHERE 發票號碼 = 'AB00000002'");
    加發票("AB00000003", "1140506", "N", "零稅率");
    cn.執行("UPDATE 發票列印作業 SET 客戶代號 = 'A12', 建檔時間 = '10:00' WHERE 發票號碼 = 'AB00000003'");
    加發票("AB00000004", "1140506");
    cn.執行("UPDATE 發票列印作業 SET 客戶代號 = 'GONE' WHERE 發票號碼 = 'AB00000004'");
    auto 列出 = [&](int k, const QString& t, const QString& 起, const QString& 迄, bool 廢) {
        const auto q = 發票資料::清單語法(k, t, 起, 迄, 廢);
        QStringList r;
        for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) r << rs.文字(9);
        return r.join(',');
    };
    EXPECT_EQ(列出(0, "", "114-01-01", "114-12-31", false), "AB00000003,AB00000001,AB00000002");
    EXPECT_EQ(列出(0, "", "114-05-01", "114-05-31", false), "AB00000003,AB00000001");
    EXPECT_EQ(列出(1, "A1", "114-01-01", "114-12-31", false), "AB00000003");
    EXPECT_EQ(列出(2, "0304", "", "", false), "AB00000002");
    EXPECT_EQ(列出(3, "零稅率", "114-01-01", "114-12-31", false), "AB00000003");
    EXPECT_EQ(列出(0, "", "114-01-01", "114-12-31", true), "AB00000002");
    EXPECT_EQ(發票資料::建檔日期文字("1140301"), "114-03-01");
}

// The moves go in the order of creation (date, time, period, number), the
// newest last, as the newest invoice is found: not in number order. From a
// number removed at another station, previous reaches the last invoice and
// next fails.
TEST_F(發票測試, 移動依建檔順序自他處已刪除的號碼往前到最末筆) {
    const auto 加 = [&](const char* 號, const char* 日, const char* 時, const char* 期) {
        加發票(號, 期);
        cn.執行("UPDATE 發票列印作業 SET 建檔日期 = ?, 建檔時間 = ? WHERE 發票號碼 = ?", {日, 時, 號});
    };
    加("AB00000009", "114-05-01", "08:00", "1140506");
    加("AB00000002", "114-05-20", "09:00", "1140506");
    加("AB00000001", "114-05-20", "09:00", "1140506");  // same minute: the lower number first
    加("AB00000007", "114-05-20", "09:00", "1140304");  // same minute: the lower period first
    加("AB00000005", "114-05-21", "07:00", "1140506");
    const QStringList 順序{"AB00000009", "AB00000007", "AB00000001", "AB00000002", "AB00000005"};
    EXPECT_EQ(發票資料::相鄰發票(cn, {}, 0), 順序.first());
    EXPECT_EQ(發票資料::相鄰發票(cn, {}, 3), 順序.last());
    EXPECT_EQ(發票資料::最新發票號碼(cn), 順序.last());
    for (int i = 0; i < 順序.size(); ++i) {
        SCOPED_TRACE(順序[i].toStdString());
        EXPECT_EQ(發票資料::相鄰發票(cn, 順序[i], 1), 順序.value(i - 1));
        EXPECT_EQ(發票資料::相鄰發票(cn, 順序[i], 2), 順序.value(i + 1));
    }
    cn.執行("DELETE FROM 發票列印作業 WHERE 發票號碼 = 'AB00000001'");
    EXPECT_EQ(發票資料::相鄰發票(cn, "AB00000001", 1), "AB00000005");
    EXPECT_THROW(發票資料::相鄰發票(cn, "AB00000001", 2), 資料庫錯誤);
}

}  // namespace
