// The history deletion on a real database file: the month's edges and the
// invoice cut-off, empty dates kept, slips still owing kept whatever their
// date, orphan lines purged, the counts of the
// first question, the timestamps inside the transaction, a failure late in
// the run that changes nothing, and a slip another workstation saves while
// the run starts, which is either kept or in the backup.

#include <algorithm>
#include <future>
#include <thread>

#include "support/查詢計畫.h"
#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "維護測試夾具.h"

using namespace 維護;

namespace {

class 歷史刪除 : public 維護測試 {
  protected:
    歷史刪除() : 維護測試(QDateTime(QDate(2026, 5, 2), QTime(14, 3, 9)), QStringLiteral("PC01")) {}
    void SetUp() override {
        資料庫連線 cn(db.連線字串());
        // Sales slips around March of ROC 115, with a line each and one orphan line.
        const QVariantList 單們[] = {{"S1", "1150301", "100", "0"}, {"S2", "1150331", "50", "50"},
                                     {"S3", "1150401", "70", "0"},  {"S4", "", "0", "0"},
                                     {"S5", QVariant(), "0", "0"}};
        for (const auto& v : 單們) {
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 應收總計, 已收金額) VALUES (?, ?, ?, ?)", v);
            cn.執行("INSERT INTO 銷貨明細 (序, 銷貨單號) VALUES (1, ?)", {v[0]});
        }
        cn.執行("INSERT INTO 銷貨明細 (序, 銷貨單號) VALUES (1, 'SX')");
        for (const char* n : {"P1", "P2"})
            cn.執行("INSERT INTO 進貨資料 (進貨單號, 異動日期, 總計, 已付金額, 帳款確認) VALUES (?, ?, '30', '0', '1150101')",
                    {QString::fromUtf8(n), QString::fromUtf8(n) == "P1" ? "1150215" : "1150501"});
        cn.執行("INSERT INTO 發票列印作業 (發票號碼, 建檔日期) VALUES ('AB1', '115-03-31'), "
                "('AB2', '115-04-01')");
        cn.執行("INSERT INTO 發票明細 (序, 發票號碼) VALUES (1, 'AB1'), (1, 'AB2')");
        cn.執行("INSERT INTO 公司基本資料 (公司名稱, 歷史資料刪除) VALUES ('公司', 'old')");
        cn.執行("INSERT INTO 系統資料 (備份時間, 刪除時間) VALUES ('B', 'D')");
    }
};

}  // namespace

TEST_F(歷史刪除, 刪除到該月底並保留空白日期與次月) {
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除",
                            [](資料庫連線& cn) { 刪除歷史資料(cn, "11503"); });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // S2 of the month's last day goes; S1 and P1 still owe and stay.
    EXPECT_EQ(欄("SELECT 銷貨單號 FROM 銷貨資料 ORDER BY 銷貨單號"),
              QStringList({"S1", "S3", "S4", "S5"}));
    // Lines of the deleted slips and the orphan line went; the others stay.
    EXPECT_EQ(欄("SELECT 銷貨單號 FROM 銷貨明細 ORDER BY 銷貨單號"),
              QStringList({"S1", "S3", "S4", "S5"}));
    EXPECT_EQ(欄("SELECT 進貨單號 FROM 進貨資料 ORDER BY 1"), QStringList({"P1", "P2"}));
    EXPECT_EQ(欄("SELECT 發票號碼 FROM 發票列印作業"), QStringList({"AB2"}));
    EXPECT_EQ(欄("SELECT 發票號碼 FROM 發票明細"), QStringList({"AB2"}));
    EXPECT_EQ(欄("SELECT 歷史資料刪除 FROM 公司基本資料"), QStringList({"2026/05/02 14:03:09"}));
    EXPECT_EQ(欄("SELECT 備份時間 || '|' || 刪除時間 FROM 系統資料"),
              QStringList({"B|[PC01] 2026/05/02  14:03:09  (11503)"}));
}

// What the deleted lines moved of their components goes with them; a kept
// line's stays. A slip saved later under a deleted number finds none.
TEST_F(歷史刪除, 刪除的明細不留元件異動) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 銷貨明細元件 (銷貨單號, 序, 元件序, 產品代號, 子產品代號, 異動數量) "
                "VALUES ('S2', 1, 1, 'K', 'A', '-2'), ('S3', 1, 1, 'K', 'A', '-4'), "
                "('S3', 1, 2, 'K', 'B', '-1')");
    }
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除",
                            [](資料庫連線& cn) { 刪除歷史資料(cn, "11503"); });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(欄("SELECT 銷貨單號 || ':' || 子產品代號 FROM 銷貨明細元件 ORDER BY 元件序"),
              QStringList({"S3:A", "S3:B"}));
}

TEST_F(歷史刪除, 第一問列出筆數與尚有帳款) {
    資料庫連線 cn(db.連線字串());
    const auto n = 計算歷史刪除筆數(cn, "11503");
    EXPECT_EQ(n.單據, 2);     // S2, AB1
    EXPECT_EQ(n.尚有帳款, 2);  // S1 and P1 still owe and stay; S2 is paid
    EXPECT_EQ(歷史刪除第一問("11503", n),
              "確定刪除115年3月之前的所有歷史資料?\n\n共 2 張單據將被刪除。\n"
              "其中 2 張單據尚有未收或未付帳款, 將予保留");
    EXPECT_EQ(歷史刪除第一問("10001", {1, 0}),
              "確定刪除100年1月之前的所有歷史資料?\n\n共 1 張單據將被刪除。");
    EXPECT_EQ(歷史刪除第二問("10001"), "您是否確定要刪除100年1月之前的所有歷史資料?");
}

TEST_F(歷史刪除, 後段失敗時全部不變) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("INSERT INTO 遲到資料 (遲到單號, 遲到日期) VALUES ('L1', '1150101')");
        cn.執行("CREATE TRIGGER 擋 BEFORE DELETE ON 遲到資料 BEGIN SELECT RAISE(ABORT, 'blocked'); END");
    }
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除",
                            [](資料庫連線& cn) { 刪除歷史資料(cn, "11503"); });
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.訊息.endsWith("資料庫未變更。"));
    EXPECT_EQ(欄("SELECT count(*) FROM 銷貨資料"), QStringList({"5"}));
    EXPECT_EQ(欄("SELECT count(*) FROM 銷貨明細"), QStringList({"6"}));
    EXPECT_EQ(欄("SELECT 歷史資料刪除 FROM 公司基本資料"), QStringList({"old"}));
    EXPECT_EQ(欄("SELECT 刪除時間 FROM 系統資料"), QStringList({"D"}));
}

// The service takes no caller's word for the year-month: one that is no
// month (which compared as text would reach other rows) deletes nothing.
TEST_F(歷史刪除, 年月不是年月則拒絕) {
    for (const char* 年月 : {"", "115", "1150", "11513", "11500", "11a03", "115031", "-1503"}) {
        SCOPED_TRACE(年月);
        const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除",
                                [&](資料庫連線& cn) { 刪除歷史資料(cn, QString::fromUtf8(年月)); });
        EXPECT_FALSE(r.成功);
        EXPECT_TRUE(r.訊息.startsWith("「年月」日期輸入錯誤!")) << r.訊息.toStdString();
        EXPECT_EQ(欄("SELECT count(*) FROM 銷貨資料"), QStringList({"5"}));
        EXPECT_EQ(欄("SELECT count(*) FROM 發票列印作業"), QStringList({"2"}));
        EXPECT_EQ(欄("SELECT 歷史資料刪除 FROM 公司基本資料"), QStringList({"old"}));
    }
}

TEST_F(歷史刪除, 維護時間只寫非空白的欄位) {
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("DELETE FROM 系統資料");
        儲存維護時間(cn, " b1 ", "", "");
        儲存維護時間(cn, "", "r1", "");
    }
    EXPECT_EQ(欄("SELECT coalesce(備份時間, '-') || '|' || coalesce(重整時間, '-') || '|' || "
                 "coalesce(刪除時間, '-') FROM 系統資料"),
              QStringList({"b1|r1|-"}));
}

TEST_F(歷史刪除, 明細清除以索引找表頭) {
    資料庫連線 cn(db.連線字串());
    for (const auto& t : 歷史單據表清單()) {
        if (!*t.明細表) continue;
        const QString 表頭 = QString::fromUtf8(t.表頭);
        SCOPED_TRACE(表頭.toStdString());
        ASSERT_TRUE(cn.資料表存在(表頭));
        EXPECT_TRUE(依索引搜尋(查詢計畫(cn, QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ?")
                                                 .arg(表頭, QString::fromUtf8(t.連結欄)),
                                         {"x"}),
                               表頭));
    }
}

// The purge of lines left without their header reads the lines' key index
// alone (never the lines' rows, ten years of them) and seeks each key in the
// header's index.
TEST_F(歷史刪除, 明細清除只讀明細鍵索引) {
    資料庫連線 cn(db.連線字串());
    for (const auto& t : 歷史單據表清單()) {
        if (!*t.明細表 || !cn.資料表存在(QString::fromUtf8(t.明細表))) continue;
        const QString 明細 = QString::fromUtf8(t.明細表);
        SCOPED_TRACE(明細.toStdString());
        const QStringList 計畫 = 查詢計畫(cn, 明細清除語句(t));
        const QStringList 讀明細 = 讀取步驟(計畫, 明細);
        ASSERT_FALSE(讀明細.isEmpty()) << 計畫.join(" / ").toStdString();
        for (const QString& 步 : 讀明細)
            EXPECT_TRUE(步.contains("COVERING INDEX") || 步.contains("INTEGER PRIMARY KEY (rowid=?)"))
                << 步.toStdString();
        EXPECT_TRUE(std::any_of(讀明細.begin(), 讀明細.end(),
                                [](const QString& 步) { return 步.contains("COVERING INDEX"); }))
            << 計畫.join(" / ").toStdString();
        const QStringList 讀表頭 = 讀取步驟(計畫, QString::fromUtf8(t.表頭));
        ASSERT_FALSE(讀表頭.isEmpty()) << 計畫.join(" / ").toStdString();
        for (const QString& 步 : 讀表頭)
            EXPECT_TRUE(步.startsWith("SEARCH") && 步.contains("INDEX")) << 步.toStdString();
    }
}

TEST_F(歷史刪除, 另一工作站同時存檔的單據必在備份中) {
    // Another workstation is saving a March slip when the run starts: it
    // holds the write lock and commits a moment later.
    std::promise<void> 已寫入;
    std::thread 另一站([&] {
        資料庫連線 cn(db.連線字串());
        cn.開始交易();
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('S9', '1150310')");
        已寫入.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cn.認可();
    });
    已寫入.get_future().wait();
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除",
                            [](資料庫連線& cn) { 刪除歷史資料(cn, "11503"); });
    另一站.join();
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // The run deleted the slip with the other March slips: the backup has it.
    EXPECT_EQ(欄("SELECT 銷貨單號 FROM 銷貨資料 ORDER BY 銷貨單號"),
              QStringList({"S1", "S3", "S4", "S5"}));
    資料庫連線 備份(連線設定::組成(r.備份檔, db.密碼()));
    const auto rs = 備份.查詢(
        "SELECT 銷貨單號 FROM 銷貨資料 WHERE trim(異動日期) <> '' AND "
        "異動日期 <= '1150331' ORDER BY 銷貨單號");
    QStringList 備份單號;
    for (const auto& 列 : rs.全部列()) 備份單號 << 列.value(0).toString();
    EXPECT_EQ(備份單號, QStringList({"S1", "S2", "S9"}));
}

// The run tells how far it is as one figure: 0 first, then one more for
// each step, the last the total.
TEST_F(歷史刪除, 進度逐步上升到總數) {
    QList<int> 已;
    const auto r = 安全執行(db.連線字串(), 程式資料夾.path(), "刪除", [&](資料庫連線& cn) {
        刪除歷史資料(cn, "11503", [&](int 已完成, int 總數) {
            EXPECT_EQ(總數, 刪除步數());
            已 << 已完成;
        });
    });
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    QList<int> 應;
    for (int i = 0; i <= 刪除步數(); ++i) 應 << i;
    EXPECT_EQ(已, 應);
}
