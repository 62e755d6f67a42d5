// A sale of January 112 is invoiced in May 114; the history up to January 112
// is deleted (the slip goes by its date, the invoice stays by its creation
// date); a late sale of January 112 for another customer takes the freed
// number. Its invoice, typed or split, is its first: the kept invoice no
// longer names the deleted slip. An older file that kept such links has
// them emptied by the upgrade, and a link a slip still answers to stays.

#include "data/資料模型.h"
#include "sales/銷貨資料.h"
#include "slips/單據測試資料.h"
#include "support/查詢計畫.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "發票測試資料.h"

namespace {

class 歷史刪除後開立 : public 發票測試 {
  protected:
    單據作業環境 銷環境;

    void SetUp() override {
        發票測試::SetUp();
        銷環境.連線字串 = db.連線字串();
        銷環境.使用者 = "李";
        銷環境.時刻 = 環境.時刻;
        加產品(cn, "P1", "100");
        加範圍("1140506", "AB00000001");
    }

    // A new sale of 數量 P1 at 100 dated 日期, numbered by the service.
    QString 存銷貨(const QString& 客戶, const QString& 日期, double 數量) {
        銷貨儲存要求 q;
        q.表頭.異動日期 = 日期;
        q.表頭.單別 = "銷貨";
        q.表頭.客戶代號 = 客戶;
        q.表頭.稅率別 = "外稅";
        q.表頭.請款 = "N";
        q.表頭.回簽 = "0";
        q.表頭.合計 = 數量 * 100;
        q.表頭.稅額 = 數量 * 5;
        q.表頭.總計 = 數量 * 105;
        const QString n = QString::number(數量);
        銷貨明細列 l;
        l.序 = "1";
        l.產品代號 = "P1";
        l.產品名稱 = "P1名";
        l.數量 = n;
        l.單位 = "個";
        l.單價 = "100";
        l.小計 = QString::number(數量 * 100);
        l.成本價格 = "1";
        l.成本 = n;
        q.明細 = {l};
        const auto r = 銷貨資料::儲存(銷環境, q, "儲存錯誤");
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        return r.單號;
    }

    // The invoice the form fills from the slip and saves.
    發票資料::儲存結果 開立(const QString& 單號) {
        const 發票資料::銷貨帶入 帶 = 發票資料::讀取銷貨(cn, 單號);
        EXPECT_EQ(帶.有效發票, "");
        發票資料::儲存要求 q;
        q.表頭 = 表頭(發票資料::下一發票號碼(cn, "1140506"), 單號);
        q.表頭.客戶代號 = 帶.客戶代號;
        q.明細 = 帶.明細;
        q.表頭 = 依明細(q.表頭, q.明細);
        q.銷貨影像 = 帶.影像;
        return 發票資料::儲存(環境, q);
    }

    // The slip paid in full: the run deletes only what is settled (a slip
    // still owing stays whatever its date).
    void 結清(const QString& 單號) {
        cn.執行("UPDATE 銷貨資料 SET 已收金額 = 應收總計, 請款 = 'Y' WHERE 銷貨單號 = ?", {單號});
    }

    void 刪除歷史(const QString& 年月) {
        交易 t(cn);
        維護::刪除歷史資料(cn, 年月);
        t.認可();
    }
};

TEST_F(歷史刪除後開立, 補登的銷貨單取回單號後可開立發票) {
    for (const bool 分張 : {false, true}) {
        SCOPED_TRACE(分張 ? "分張開立" : "開立");
        for (const char* t : {"發票列印作業", "發票明細", "銷貨資料", "銷貨明細"})
            cn.執行(QString("DELETE FROM %1").arg(t));
        const QString 舊單 = 存銷貨("C1", "1120115", 1);
        ASSERT_EQ(舊單, "112010001");
        ASSERT_TRUE(開立(舊單).成功);  // AB00000001, created 114-05-20
        結清(舊單);
        刪除歷史("11201");
        ASSERT_EQ(值("SELECT count(*) FROM 銷貨資料"), "0");

        const QString 補登 = 存銷貨("C2", "1120120", 2);
        ASSERT_EQ(補登, 舊單);
        if (分張) {
            const auto r = 發票資料::分張開立(環境, 補登);
            ASSERT_TRUE(r.成功) << r.訊息.toStdString();
            EXPECT_EQ(r.號碼, QStringList({"AB00000002"}));
        } else {
            const auto r = 開立(補登);
            ASSERT_TRUE(r.成功) << r.訊息.toStdString();
            EXPECT_EQ(r.發票號碼, "AB00000002");
        }
        EXPECT_EQ(值("SELECT 客戶代號 || '/' || CAST(總計 AS INTEGER) FROM 發票列印作業 WHERE "
                     "銷貨單號 = ?",
                     {補登}),
                  "C2/210");
        EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "AB00000002");
        EXPECT_EQ(發票資料::讀取銷貨(cn, 補登).有效發票, "AB00000002");
    }
}

// The deletion cuts only links no slip answers to: a kept slip's invoice
// keeps its link, a void invoice of a deleted slip loses it as well.
TEST_F(歷史刪除後開立, 只斷開已刪銷貨單的連結) {
    const QString 舊單 = 存銷貨("C1", "1120115", 1);
    const QString 新單 = 存銷貨("C1", "1120201", 1);
    ASSERT_TRUE(開立(舊單).成功);
    ASSERT_TRUE(開立(新單).成功);
    加發票("AB00000003", "1140506", "Y", "應稅", 100, 5, 105, 舊單);
    結清(舊單);
    刪除歷史("11201");
    EXPECT_EQ(值("SELECT group_concat(發票號碼 || '=' || 銷貨單號, ';') FROM (SELECT * FROM "
                 "發票列印作業 ORDER BY 發票號碼)"),
              "AB00000001=;AB00000002=" + 新單 + ";AB00000003=");
}

// Padded on either side: a link to a slip the run deletes goes however it
// is padded; one that a kept slip answers to, trimmed, stays.
TEST_F(歷史刪除後開立, 補空白的連結依去空白比較) {
    const QString 舊單 = 存銷貨("C1", "1120115", 1);
    cn.執行(
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號) VALUES ('112019999', "
        "'1120116', 'C1'), ('112019999 ', '1120301', 'C1')");
    加發票("AB00000001", "1140506", "N", "應稅", 100, 5, 105, 舊單 + "  ");
    加發票("AB00000002", "1140506", "N", "應稅", 100, 5, 105, " " + 舊單);
    加發票("AB00000003", "1140506", "N", "應稅", 100, 5, 105, "112019999");
    加發票("AB00000004", "1140506", "N", "應稅", 100, 5, 105, " 112019999 ");
    結清(舊單);
    刪除歷史("11201");
    EXPECT_EQ(值("SELECT group_concat(發票號碼 || '=' || 銷貨單號, ';') FROM (SELECT * FROM "
                 "發票列印作業 ORDER BY 發票號碼)"),
              "AB00000001=;AB00000002=;AB00000003=112019999;AB00000004= 112019999 ");
    // A slip whose number a kept slip holds, trimmed, is kept with it.
    EXPECT_EQ(
        值("SELECT group_concat(銷貨單號, ';') FROM (SELECT 銷貨單號 FROM 銷貨資料 ORDER BY 1)"),
        "112019999;112019999 ");
}

// The cut is one search per deleted slip: the invoices through their link's
// index, the slips through their number's, never a walk of either table.
TEST_F(歷史刪除後開立, 斷開連結依索引) {
    const QStringList 計畫 =
        查詢計畫(cn, 維護::斷開已刪銷貨發票語句(), QVariantList(6, QString("112010001")));
    const QString 全 = 計畫.join('\n');
    EXPECT_TRUE(不掃描(計畫, "發票列印作業")) << 全.toStdString();
    EXPECT_TRUE(經索引讀取(計畫, "發票列印作業", "發票列印作業_銷貨單號")) << 全.toStdString();
    EXPECT_TRUE(不掃描(計畫, "銷貨資料")) << 全.toStdString();
    EXPECT_FALSE(讀取步驟(計畫, "銷貨資料").isEmpty()) << 全.toStdString();
    for (const QString& 步 : 讀取步驟(計畫, "銷貨資料"))
        EXPECT_TRUE(步.startsWith("SEARCH") && 步.contains("INDEX")) << 全.toStdString();
}

// A file that ran the deletion before: the upgrade empties the links no slip
// answers to; a link to a stored slip stays, padded on either side.
TEST(歷史刪除後開立升級, 舊檔中無銷貨單的發票連結於升級時清除) {
    暫存資料庫 db(false);
    暫存資料庫::準備舊版(db, 830);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行(
            "INSERT INTO 銷貨資料 (銷貨單號, 異動日期) VALUES ('112020001', '1120201'), "
            "('112020002 ', '1120202')");
        cn.執行(
            "INSERT INTO 發票列印作業 (發票號碼, 銷貨單號, 作廢) VALUES "
            "('AB00000001', '112010001', 'N'), ('AB00000002', '112010002', 'Y'), "
            "('AB00000003', '112020001', 'N'), ('AB00000004', '112020001 ', 'N'), "
            "('AB00000005', '112020002', 'N'), ('AB00000006', '', 'N'), "
            "('AB00000007', NULL, 'N')");
    }
    資料庫::清空連線池(db.連線字串());
    // Up to the version before padded codes were settled (0940 trims them).
    QList<資料模型::遷移> 至;
    for (const auto& m : 資料模型::全部遷移())
        if (m.版本 < 940) 至 << m;
    EXPECT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼(), 至), 資料模型::準備結果::已升級);
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.單值("SELECT group_concat(發票號碼 || '=' || coalesce(銷貨單號, 'null'), ';') "
                      "FROM (SELECT * FROM 發票列印作業 ORDER BY 發票號碼)")
                  .toString(),
              "AB00000001=;AB00000002=;AB00000003=112020001;AB00000004=112020001 ;"
              "AB00000005=112020002;AB00000006=;AB00000007=null");
}

}  // namespace
