// The cashing service's own date checks on both sides: a caller without the
// form hands a slip date or a line's cashing date that is no date, for a new
// slip and a change, and the batch run a cut-off that is none. Each is
// refused inside the save, the file exactly as it was: no slip, no number,
// no cheque stamped, no voucher.

#include "support/檔案內容.h"
#include "兌現測試資料.h"

namespace {

struct 日期案例 {
    const char* 名稱;
    const char* 日期;
    const char* 兌現日;
    const char* 訊息;
};

const 日期案例 日期案例表[] = {
    {"month 13", "1151301", "1150305", "「日期」日期輸入錯誤!"},
    {"30 February", "1150230", "1150305", "「日期」日期輸入錯誤!"},
    {"a letter", "Y", "1150305", "「日期」日期輸入錯誤!"},
    {"a month for a day", "11503", "1150305", "「日期」日期輸入錯誤!"},
    {"blank", "", "1150305", "「日期」欄位不可為空白!"},
    {"cashed in month 13", "1150301", "1151301", "兌現日輸入錯誤!"},
    {"cashed 30 February", "1150301", "1150230", "兌現日輸入錯誤!"},
    {"cashed Y", "1150301", "Y", "兌現日輸入錯誤!"},
    {"cashed in a month", "1150301", "11503", "兌現日輸入錯誤!"},
};

TEST_P(兌現測試, 日期不是日期的兌現單拒絕) {
    ASSERT_TRUE(存(新單({列("K1", "1150302")})).成功);
    const QString 號 = cn.單值("SELECT 兌現單號 FROM " + s.表頭表).toString();
    for (const auto& c : 日期案例表) {
        SCOPED_TRACE(c.名稱);
        const QString 前 = 檔案內容(cn);
        auto q = 新單({列("K2", c.兌現日), 列("K3", "1150305")});
        q.表頭.日期 = c.日期;
        auto r = 存(q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, QString::fromUtf8(c.訊息));
        EXPECT_EQ(r.單號, "");
        EXPECT_EQ(檔案內容(cn), 前);
        // A change of the stored slip likewise.
        q = 修改(號, {列("K1", c.兌現日, "1"), 列("K2", "1150305")});
        q.表頭.日期 = c.日期;
        r = 存(q);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, QString::fromUtf8(c.訊息));
        EXPECT_EQ(檔案內容(cn), 前);
    }
}

// A six-digit cashing date is stored and booked padded.
TEST_P(兌現測試, 六位兌現日補零) {
    auto q = 新單({列("K1", "1150305")});
    q.明細[0].兌現日 = "990305";
    q.表頭.日期 = "990301";
    const auto r = 存(q);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(cn.單值("SELECT 日期 FROM " + s.表頭表).toString(), "0990301");
    EXPECT_EQ(cn.單值("SELECT 兌現日 FROM " + s.明細表).toString(), "0990305");
    EXPECT_EQ(登記("K1", "兌現日期"), "0990305");
    EXPECT_EQ(cn.單值("SELECT DATE FROM 轉帳傳票作業").toString(), "0990305");
}

// The batch run's cut-off must be a day: a text would cash by its order
// ("Y" lies after every date). A cheque an older file holds with a due date
// that is no day stays uncashed.
TEST_P(兌現測試, 整批兌現的截止日不是日期則拒絕) {
    const QString 前 = 檔案內容(cn);
    for (const char* d : {"Y", "1151301", "1150230", "11503"}) {
        SCOPED_TRACE(d);
        const auto r = 票據兌現::整批兌現(db.連線字串(), d);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, "「到期日」日期輸入錯誤!");
        EXPECT_EQ(檔案內容(cn), 前);
    }
    支票("K8", 800, "1150230");
    // A 6-digit cut-off is the padded day, never the text "991231" (after
    // every 7-digit date): nothing is due by 0991231.
    const QString 截止前 = 檔案內容(cn);
    const auto r6 = 票據兌現::整批兌現(db.連線字串(), "991231");
    ASSERT_TRUE(r6.成功) << r6.訊息.toStdString();
    EXPECT_EQ(r6.兌現張數, 0);
    EXPECT_EQ(檔案內容(cn), 截止前);
    const auto r = 票據兌現::整批兌現(db.連線字串(), "1150310");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.兌現張數, 4);
    EXPECT_TRUE(登記("K8", "兌現日期").isEmpty());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE DATE = '1150230'").toInt(), 0);
}

}  // namespace
