// The voucher clearing up to a date and the stock zeroing on a real database
// file, inside the safety frame's transaction.

#include "維護測試夾具.h"
#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/清除資料庫資料.h"

using namespace 維護;

namespace {

// Runs the deletion services on a temporary database and reads the tables back to see which rows
// went and which stayed. The voucher, stock and full clearing go through 安全執行, which hands the
// service its connection and reports success or failure with a message in its result. Seeding
// connections sit in inner blocks, so they are closed before the run starts, and the checks open
// their own. The default-row helper at the end is called directly, without that frame.
class 清除資料 : public 維護測試 {
  protected:
    // The zeroing test below expects this clock and computer name back as "[PC02] 2026/05/02
    // 08:00:01", so changing either changes that text too.
    清除資料() : 維護測試(QDateTime(QDate(2026, 5, 2), QTime(8, 0, 1)), QStringLiteral("PC02")) {}
};

}  // namespace

TEST_F(清除資料, 傳票刪到當日並清除無表頭明細) {
    {
        資料庫連線 cn(db.連線字串());
        // T1 lies on the cut-off day, T2 one day after it, and T3 has no date. As text an empty
        // date sorts below "1150310", so a bare "up to" comparison would take T3 as well; it has
        // to stay.
        for (const auto& [id, 日] : {std::pair{"T1", "1150310"}, {"T2", "1150311"}, {"T3", ""}}) {
            cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)",
                    {QString::fromUtf8(id), QString::fromUtf8(日)});
            cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES (?, 1)", {QString::fromUtf8(id)});
        }
        // R1 is before the cut-off and R2 after it. The sales slip S1 has the same date as R1 and
        // still stays, so the date alone does not decide what goes.
        cn.執行("INSERT INTO 現金收入資料 (傳票單號, 異動日期) VALUES ('R1', '1150101'), ('R2', '1150401')");
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('S1', '1150101')");
    }
    // The blanks around the date must not count. Compared as text, " 1150310 " sorts below
    // "1150310", and T1 would then be left standing.
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "清除",
                            [](資料庫連線& cn) { 清除傳票(cn, " 1150310 "); });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(欄("SELECT ID FROM 轉帳傳票作業 ORDER BY ID"), QStringList({"T2", "T3"}));
    // The detail rows were given no date, so they can only follow their voucher's ID: T1's goes
    // with its header, while those of T2 and T3 stay with theirs.
    EXPECT_EQ(欄("SELECT ID FROM 轉帳傳票作業明細 ORDER BY ID"), QStringList({"T2", "T3"}));
    EXPECT_EQ(欄("SELECT 傳票單號 FROM 現金收入資料"), QStringList({"R2"}));
    EXPECT_EQ(欄("SELECT count(*) FROM 銷貨資料"), QStringList({"1"}));  // not a voucher
}

// The service takes no caller's word for the date: one that is no date
// (which compared as text would reach other vouchers) deletes nothing.
TEST_F(清除資料, 傳票日期不是日期則拒絕) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T1', '1150310')");
        cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES ('P1', '1150101')");
    }
    // Each value breaks the date differently: empty, a letter, month 99, six digits, month 13, 30
    // February, eight digits. Several would delete if compared as text: "Z" sorts after both rows'
    // dates, and "115031" sorts after "1150101" and would take P1.
    for (const char* 日期 : {"", "Z", "9999999", "115031", "1151301", "1150230", "11503100"}) {
        SCOPED_TRACE(日期);
        const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "清除",
                                [&](資料庫連線& cn) { 清除傳票(cn, QString::fromUtf8(日期)); });
        // The refusal arrives as a failed result and not as an exception leaving 安全執行. Both tables
        // are checked because the vouchers and the cash payments are cleared by the same call.
        EXPECT_FALSE(r.成功);
        EXPECT_TRUE(r.訊息.startsWith("「傳票日期」輸入錯誤!")) << r.訊息.toStdString();
        EXPECT_EQ(欄("SELECT count(*) FROM 轉帳傳票作業"), QStringList({"1"}));
        EXPECT_EQ(欄("SELECT count(*) FROM 現金支出資料"), QStringList({"1"}));
    }
}

TEST_F(清除資料, 庫存歸零只改庫存數量並記下時間) {
    {
        資料庫連線 cn(db.連線字串());
        // P1 holds a text with decimals and P2 a null. Both must end as plain 0; a null left in P2
        // would turn its whole concatenated line below into "<null>".
        cn.執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES "
                "('P1', '螺絲', '12.00'), ('P2', '螺帽', NULL)");
        cn.執行("INSERT INTO 系統資料 (備份時間, 產品歸零時間) VALUES ('B', 'old')");
    }
    QString 時間;
    // 產品庫存歸零 only returns the time text. The stored 產品歸零時間 is still "old" after the run, and the
    // caller saves the new one in a separate step.
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "清除",
                            [&](資料庫連線& cn) { 時間 = 產品庫存歸零(cn); });
    {
        資料庫連線 cn(db.連線字串());
        儲存產品歸零時間(cn, "   ");  // nothing to keep
        EXPECT_EQ(cn.單值("SELECT 產品歸零時間 FROM 系統資料").toString(), "old");
        儲存產品歸零時間(cn, 時間);
    }
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(時間, "[PC02] 2026/05/02  08:00:01");
    EXPECT_EQ(欄("SELECT 產品代號 || 產品名稱 || 庫存數量 FROM 產品資料 ORDER BY 產品代號"),
              QStringList({"P1螺絲0", "P2螺帽0"}));
    // 備份時間 keeps its "B", so saving the zeroing time changes its own column and does not replace
    // the row.
    EXPECT_EQ(欄("SELECT 備份時間 || '|' || 產品歸零時間 FROM 系統資料"),
              QStringList({"B|[PC02] 2026/05/02  08:00:01"}));
}

namespace {

// A small firm: users of each kind with their rights, the company row, a
// customer, a product, the phrase lists and chart, sessions and settings.
void 填入一家公司(資料庫連線& cn) {
    // The four users cover the values of 管理者: 'Y', 'N', null and an empty string. Null and empty
    // are not treated alike: cy with the null stays, dee with the empty string goes along with
    // bob.
    cn.執行("INSERT INTO 使用者資料 (使用者, 管理者) VALUES ('amy', 'Y'), ('bob', 'N'), "
            "('cy', NULL), ('dee', '')");
    // ghost has rights but no user row, so the clearing must also remove rights whose user does
    // not exist.
    for (const char* u : {"amy", "bob", "cy", "ghost"})
        cn.執行("INSERT INTO 使用者資料明細 (使用者) VALUES (?)", {QString::fromUtf8(u)});
    cn.執行("INSERT INTO 公司基本資料 (公司名稱, 請款名稱, 公司地址, 電話, 傳真, 統一編號, 稅藉編號, "
            "公司簡稱, 啟用日期, 系統設定, 判斷, 歷史資料刪除, 選項) VALUES ('名', '請', '址', "
            "'電', '傳', '統', '稅', '簡', '1150101', '附註', '1', '2026/01/01', 'ab')");
    cn.執行("INSERT INTO 客戶資料 (客戶代號) VALUES ('C1')");
    cn.執行("INSERT INTO 產品資料 (產品代號) VALUES ('P1')");
    cn.執行("INSERT INTO 片語資料 (代號, 內容) VALUES ('1', '貨到付款')");
    // The X prefix sets the firm's own account and category apart from the shipped rows, so the
    // checks can pick them out with LIKE 'X%'.
    cn.執行("INSERT INTO 會計科目資料 (會計科目) VALUES ('X999')");
    cn.執行("INSERT INTO 科目分類資料 (分類代號) VALUES ('X9')");
    cn.執行("INSERT INTO SYSUSER (ID) VALUES ('PC1\\amy')");
    cn.執行("INSERT INTO 設定 (設定1) VALUES ('0')");
    cn.執行("INSERT INTO 系統資料 (備份時間) VALUES ('B')");
    // These values differ from the defaults on purpose: joined they read "2101", while the default
    // row put back after the clearing reads "1050".
    cn.執行("INSERT INTO 發薪日期設定 (發薪方式, 發薪日期, 員工薪資表預設) VALUES ('2', '10', '1')");
}

}  // namespace

TEST_F(清除資料, 全部清除保留管理者公司列與保留表) {
    struct 例 {
        bool 保留片語科目;
        QStringList 片語, 科目, 分類;
    };
    const 例 例們[] = {{false, {}, {}, {}}, {true, {"貨到付款"}, {"X999"}, {"X9"}}};
    for (const auto& e : 例們) {
        SCOPED_TRACE(e.保留片語科目 ? "option 1" : "option 0");
        // Each case needs a database of its own, because the first clearing empties what the
        // second has to start from.
        暫存資料庫 d;
        {
            資料庫連線 cn(d.連線字串());
            填入一家公司(cn);
        }
        const auto r = 安全執行(d.連線字串(), 程式資料夾.path(), "清除",
                                [&](資料庫連線& cn) { 清除全部資料(cn, e.保留片語科目); });
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        資料庫連線 cn(d.連線字串());
        // Does what the fixture's 欄 does, but on this case's database d; 欄 would read the
        // fixture's db, which is not used here.
        auto 欄值 = [&](const QString& sql) {
            QStringList v;
            const auto rs = cn.查詢(sql);
            for (const auto& 列 : rs.全部列())
                v << (列.value(0).isNull() ? QStringLiteral("<null>") : 列.value(0).toString());
            return v;
        };
        // Administrators and users without a 管理者 value stay, with their rights.
        EXPECT_EQ(欄值("SELECT 使用者 FROM 使用者資料 ORDER BY 使用者"), QStringList({"amy", "cy"}));
        EXPECT_EQ(欄值("SELECT 使用者 FROM 使用者資料明細 ORDER BY 使用者"),
                  QStringList({"amy", "cy"}));
        // The nine columns before the bar are emptied and the four after it are kept. They are
        // emptied to empty strings, since one null would make the whole concatenation null.
        EXPECT_EQ(欄值("SELECT 公司名稱 || 請款名稱 || 公司地址 || 電話 || 傳真 || 統一編號 || "
                       "稅藉編號 || 啟用日期 || 歷史資料刪除 || '|' || 公司簡稱 || 系統設定 || "
                       "判斷 || 選項 FROM 公司基本資料"),
                  QStringList({"|簡附註1ab"}));
        EXPECT_EQ(欄值("SELECT count(*) FROM 客戶資料"), QStringList({"0"}));
        EXPECT_EQ(欄值("SELECT count(*) FROM 產品資料"), QStringList({"0"}));
        EXPECT_EQ(欄值("SELECT 內容 FROM 片語資料"), e.片語);
        // The chart as it was (the shipped rows with the firm's own), or nothing.
        EXPECT_EQ(欄值("SELECT 會計科目 FROM 會計科目資料 WHERE 會計科目 LIKE 'X%'"), e.科目);
        EXPECT_EQ(欄值("SELECT 分類代號 FROM 科目分類資料 WHERE 分類代號 LIKE 'X%'"), e.分類);
        // Two counts that add up to 0 are both 0, so the shipped rows are gone too and not just
        // the X ones.
        if (!e.保留片語科目) {
            EXPECT_EQ(欄值("SELECT (SELECT count(*) FROM 會計科目資料) + (SELECT count(*) FROM "
                           "科目分類資料)"),
                      QStringList({"0"}));
        }
        // Kept whole: sessions, settings, timestamps, shipped defaults.
        EXPECT_EQ(欄值("SELECT ID FROM SYSUSER"), QStringList({"PC1\\amy"}));
        EXPECT_EQ(欄值("SELECT 設定1 FROM 設定"), QStringList({"0"}));
        EXPECT_EQ(欄值("SELECT 備份時間 FROM 系統資料"), QStringList({"B"}));
        EXPECT_GT(cn.單值("SELECT count(*) FROM 會計科目預設值").toInt(), 0);
        // An emptied one-row settings table has its default row again.
        EXPECT_EQ(欄值("SELECT 發薪方式 || 發薪日期 || 員工薪資表預設 FROM 發薪日期設定"),
                  QStringList({"1050"}));
        // 請款單設定 was not filled by 填入一家公司, and it still has exactly one row afterwards.
        EXPECT_EQ(欄值("SELECT 選擇報表 FROM 請款單設定"), QStringList({"1"}));
    }
}

TEST_F(清除資料, 全部清除中途失敗什麼都不變) {
    {
        資料庫連線 cn(db.連線字串());
        填入一家公司(cn);
        // Emptied after 使用者資料, 公司基本資料 and 客戶資料 (by name): the
        // refused delete must undo every table emptied before it.
        cn.執行("CREATE TRIGGER 擋刪除 BEFORE DELETE ON 片語資料 BEGIN "
                "SELECT RAISE(ABORT, '片語資料無法刪除'); END");
    }
    // RAISE(ABORT) undoes only the statement that failed. The tables emptied before it come back
    // only because 安全執行 rolls back the whole transaction.
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "清除",
                            [](資料庫連線& cn) { 清除全部資料(cn, false); });
    ASSERT_FALSE(r.成功);
    EXPECT_TRUE(r.訊息.contains("片語資料無法刪除")) << r.訊息.toStdString();
    EXPECT_TRUE(r.訊息.endsWith(未變更));
    EXPECT_EQ(欄("SELECT count(*) FROM 使用者資料"), QStringList({"4"}));
    EXPECT_EQ(欄("SELECT count(*) FROM 客戶資料"), QStringList({"1"}));
    EXPECT_EQ(欄("SELECT 公司名稱 FROM 公司基本資料"), QStringList({"名"}));
    EXPECT_EQ(欄("SELECT 發薪方式 FROM 發薪日期設定"), QStringList({"2"}));
}

TEST_F(清除資料, 單列設定預設只補空表) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 發薪日期設定 (發薪方式, 發薪日期) VALUES ('2', '10')");
        補入單列設定預設(cn);
        補入單列設定預設(cn);  // a second time adds nothing
    }
    EXPECT_EQ(欄("SELECT 發薪方式 || 發薪日期 FROM 發薪日期設定"), QStringList({"210"}));
    // The list holds one entry, so this checks the row count as well as the values: two calls
    // leave a single default row.
    EXPECT_EQ(欄("SELECT 設定1 || 設定2 FROM 設定"), QStringList({"10"}));
    EXPECT_EQ(欄("SELECT count(*) FROM 送貨單選項設定"), QStringList({"1"}));
}
