// An older file whose masters' own codes carry blanks ('V01 ', ' V03'),
// upgraded: a code is trimmed where no record holds its trimmed form (the
// first stored of two padded forms taking it), and every row that names the
// record by its code as stored follows it; a padded code beside its twin
// stays, with the rows that name it exactly; a keyed list row whose trimmed
// key another row holds keeps its padded code.

#include <gtest/gtest.h>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

class 主檔代號去空白 : public ::testing::Test {
  protected:
    void SetUp() override {
        暫存資料庫::準備舊版(db, 920);
        資料庫連線 cn(cs);
        for (const char* sql : {
                 "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V01 ', '一'), ('V02', '二'), "
                 "('V02 ', '二舊'), (' V03', '三'), ('V03 ', '三舊')",
                 "INSERT INTO 進貨資料 (進貨單號, 廠商代號) VALUES ('1', 'V01 '), ('2', 'V02'), "
                 "('3', 'V02 '), ('4', ' V03'), ('5', 'V03 ')",
                 "INSERT INTO 廠商產品資料 (廠商代號, 產品代號) VALUES ('V01 ', 'P1 '), "
                 "('V01', 'P2'), ('V01 ', 'P2')",
                 "INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('P1 ', '甲'), ('P2', '乙')",
                 "INSERT INTO 產品調價記錄 (產品代號, 廠商代號, 單價) VALUES ('P1 ', 'V01 ', '5')",
                 "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S02 ', '王')",
                 "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 業務員代號) VALUES ('C2 ', '客', 'S02 "
                 "')",
                 "INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 業務員代號) VALUES ('11301010001', 'C2 "
                 "', "
                 "'S02 ')",
                 "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號) VALUES ('11301010001', 1, 'P1 ')",
                 "INSERT INTO 科目分類資料 (分類代號, 分類說明) VALUES ('K1 ', '資產')",
                 "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號) VALUES ('1111 ', '現金', "
                 "'K1 ')",
                 "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 貸方代號) VALUES ('T1', 1, "
                 "'1111 ', '2111')",
                 "INSERT INTO 銀行資料 (銀行代號, 銀行名稱) VALUES ('B1 ', '台銀')",
                 "INSERT INTO 票據代收資料 (代收單號, 銀行代號) VALUES ('R1', 'B1 ')",
                 "INSERT INTO 摘要資料 (代號, 摘要說明) VALUES ('01', '新'), ('01 ', '舊')",
                 "INSERT INTO 片語資料 (代號, 類別, 內容) VALUES (' X1', '單位', '個')",
             })
            cn.執行(QString::fromUtf8(sql));
        資料庫::清空連線池(cs);
        // Upgraded as far as the trim, before twins get codes of their own
        // (代號改號測試).
        QList<資料模型::遷移> 至;
        for (const auto& m : 資料模型::全部遷移())
            if (m.版本 < 940) 至 << m;
        資料模型::準備資料庫(db.檔案(), db.密碼(), 至);
    }

    // The rows of a statement, each as "[column]|[column]".
    QStringList 列(const char* sql) {
        資料庫連線 cn(cs);
        QStringList r;
        for (auto rs = cn.查詢(QString::fromUtf8(sql)); !rs.eof(); rs.MoveNext()) {
            QStringList 欄;
            for (int i = 0; i < rs.欄位數(); ++i) 欄 << "[" + rs.文字(i) + "]";
            r << 欄.join('|');
        }
        return r;
    }

    暫存資料庫 db{false};
    QString cs = db.連線字串();
};

TEST_F(主檔代號去空白, 無衝突者去空白且參照跟著走) {
    EXPECT_EQ(
        列("SELECT 廠商代號, 廠商簡稱 FROM 廠商資料 ORDER BY 廠商代號"),
        QStringList({"[V01]|[一]", "[V02]|[二]", "[V02 ]|[二舊]", "[V03]|[三]", "[V03 ]|[三舊]"}));
    EXPECT_EQ(列("SELECT 進貨單號, 廠商代號 FROM 進貨資料 ORDER BY 進貨單號"),
              QStringList({"[1]|[V01]", "[2]|[V02]", "[3]|[V02 ]", "[4]|[V03]", "[5]|[V03 ]"}));
    EXPECT_EQ(列("SELECT 客戶代號, 業務員代號 FROM 客戶資料"), QStringList({"[C2]|[S02]"}));
    EXPECT_EQ(列("SELECT 業務員代號 FROM 業務資料"), QStringList({"[S02]"}));
    EXPECT_EQ(列("SELECT 客戶代號, 業務員代號 FROM 銷貨資料"), QStringList({"[C2]|[S02]"}));
    EXPECT_EQ(列("SELECT 產品代號 FROM 產品資料 ORDER BY 產品代號"), QStringList({"[P1]", "[P2]"}));
    EXPECT_EQ(列("SELECT 產品代號 FROM 銷貨明細"), QStringList({"[P1]"}));
    EXPECT_EQ(列("SELECT 產品代號, 廠商代號 FROM 產品調價記錄"), QStringList({"[P1]|[V01]"}));
    EXPECT_EQ(
        列("SELECT 分類代號 FROM 科目分類資料 WHERE 分類說明 = '資產' AND 分類代號 LIKE '%K%'"),
        QStringList({"[K1]"}));
    EXPECT_EQ(列("SELECT 會計科目, 分類代號 FROM 會計科目資料 WHERE 科目名稱 = '現金' AND 分類代號 "
                 "LIKE '%K%'"),
              QStringList({"[1111]|[K1]"}));
    EXPECT_EQ(列("SELECT 借方代號, 貸方代號 FROM 轉帳傳票作業明細"),
              QStringList({"[1111]|[2111]"}));
    EXPECT_EQ(列("SELECT 銀行代號 FROM 銀行資料"), QStringList({"[B1]"}));
    EXPECT_EQ(列("SELECT 銀行代號 FROM 票據代收資料"), QStringList({"[B1]"}));
    EXPECT_EQ(列("SELECT 代號 FROM 片語資料"), QStringList({"[X1]"}));
}

TEST_F(主檔代號去空白, 會衝突者保留空白不合併任何兩筆) {
    EXPECT_EQ(列("SELECT 代號, 摘要說明 FROM 摘要資料 ORDER BY 代號"),
              QStringList({"[01]|[新]", "[01 ]|[舊]"}));
    // V01's product list: P1 follows both its vendor and its product; the
    // padded P2 row beside the trimmed one keeps its code.
    EXPECT_EQ(列("SELECT 廠商代號, 產品代號 FROM 廠商產品資料 ORDER BY 廠商代號, 產品代號"),
              QStringList({"[V01]|[P1]", "[V01]|[P2]", "[V01 ]|[P2]"}));
    EXPECT_EQ(列("SELECT count(*) FROM 廠商資料"), QStringList({"[5]"}));
}

}  // namespace
