// The statement options and their one-row table, the four switches, the
// selection's conditions and signs over the saved queries, the layout choice
// and the two default remarks.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "statements/廠商應付明細.h"
#include "statements/請款明細.h"
#include "support/測試庫.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

using namespace 請款明細;

namespace {

struct 版面例 {
    報表種類 種類;
    列印欄位 欄位;
    bool 不印產品代號, 間距縮小;
    const char* 版面;
};

class 版面選擇 : public ::testing::TestWithParam<版面例> {};

TEST_P(版面選擇, 依選項) {
    const 版面例& c = GetParam();
    選項 o;
    o.種類 = c.種類;
    o.欄位 = c.欄位;
    o.不印產品代號 = c.不印產品代號;
    o.間距縮小 = c.間距縮小;
    EXPECT_EQ(版面名稱(o), QString::fromUtf8(c.版面));
}

using K = 報表種類;
using F = 列印欄位;
INSTANTIATE_TEST_SUITE_P(
    十五種, 版面選擇,
    ::testing::Values(版面例{K::表1, F::皆不印, true, true, "rpt請款明細表小2_1_xp"},
                      版面例{K::表1, F::皆不印, true, false, "rpt請款明細表2_1_xp"},
                      版面例{K::表1, F::皆不印, false, true, "rpt請款明細表小2_xp"},
                      版面例{K::表1, F::皆不印, false, false, "rpt請款明細表2_xp"},
                      版面例{K::表1, F::皆印, true, true, "rpt請款明細表小3_1_xp"},
                      版面例{K::表1, F::皆印, true, false, "rpt請款明細表3_1_xp"},
                      版面例{K::表1, F::皆印, false, true, "rpt請款明細表小3_xp"},
                      版面例{K::表1, F::皆印, false, false, "rpt請款明細表3_xp"},
                      版面例{K::表1, F::備註, true, true, "rpt請款明細表小1_1_xp"},
                      版面例{K::表1, F::發票號碼, true, false, "rpt請款明細表1_1_xp"},
                      版面例{K::表1, F::備註, false, true, "rpt請款明細表小1_xp"},
                      版面例{K::表1, F::發票號碼, false, false, "rpt請款明細表1_xp"},
                      版面例{K::表2, F::皆印, true, true, "rpt請款明細表4_xp"},
                      版面例{K::月結總表, F::備註, false, true, "rpt請款單_xp"},
                      版面例{K::表3, F::皆不印, true, false, "rpt請款明細表5_xp"}));

TEST(請款選項, 儲存的值套用於畫面上的選項) {
    // nothing stored: as given
    選項 目前;
    目前.金額 = true;
    EXPECT_EQ(套用選項(std::nullopt, 目前), 目前);
    // stored codes
    記錄 r{{"選擇報表", " 2 "}, {"紙張大小", "1"}, {"列印欄位", "3"}, {"設定1", "1"},
           {"設定2", "0"},     {"設定3", "1"},   {"設定4", "Y"},   {"設定5", ""}};
    const 選項 o = 套用選項(r, 目前);
    EXPECT_EQ(o.種類, 報表種類::表2);
    EXPECT_TRUE(o.A4);
    EXPECT_EQ(o.欄位, 列印欄位::皆不印);
    EXPECT_TRUE(o.不印產品代號);
    EXPECT_TRUE(o.金額);  // "0" leaves a ticked box ticked
    EXPECT_TRUE(o.請款);
    EXPECT_FALSE(o.統編);  // "Y" is not "1"
    // unknown codes pick the last choice
    const 選項 p = 套用選項(記錄{{"選擇報表", "9"}, {"紙張大小", ""}, {"列印欄位", "x"}}, {});
    EXPECT_EQ(p.種類, 報表種類::表3);
    EXPECT_FALSE(p.A4);
    EXPECT_EQ(p.欄位, 列印欄位::皆印);
}

TEST(請款選項, 存入後讀回且只有一列) {
    測試庫 庫;
    庫.執行("DELETE FROM 請款單設定");
    選項 o;
    o.種類 = 報表種類::月結總表;
    o.A4 = false;
    o.欄位 = 列印欄位::發票號碼;
    o.統編 = true;
    o.間距縮小 = true;
    儲存選項(庫.連線字串(), o);
    儲存選項(庫.連線字串(), o);  // a second station: still one row
    EXPECT_EQ(庫.筆數("請款單設定"), 1);
    EXPECT_EQ(套用選項(讀取選項(庫.連線字串()), {}), o);
    const 記錄 r = 選項記錄(o);
    EXPECT_EQ(r.value("選擇報表").toString(), QString("3"));
    EXPECT_EQ(r.value("紙張大小").toString(), QString("2"));
    EXPECT_EQ(r.value("列印欄位").toString(), QString("2"));
    EXPECT_EQ(r.value("設定4").toString(), QString("1"));
    EXPECT_EQ(r.value("設定1").toString(), QString("0"));
}

TEST(請款選項, 寫入失敗保留原列) {
    測試庫 庫;
    選項 舊;
    舊.種類 = 報表種類::表2;
    儲存選項(庫.連線字串(), 舊);
    庫.執行("CREATE TRIGGER 擋 BEFORE INSERT ON 請款單設定 BEGIN SELECT RAISE(ABORT, '寫不進去'); "
           "END");
    EXPECT_THROW(儲存選項(庫.連線字串(), 選項{}), 資料庫錯誤);
    EXPECT_EQ(庫.筆數("請款單設定"), 1);
    EXPECT_EQ(套用選項(讀取選項(庫.連線字串()), {}).種類, 報表種類::表2);
}

TEST(系統開關, 統編下移的規則) {
    測試庫 庫;
    資料庫連線 cn(庫.連線字串());
    庫.執行("DELETE FROM 系統設定");
    EXPECT_FALSE(隱藏統編(讀取系統開關(cn)));  // no row: all off
    庫.執行("INSERT INTO 系統設定 (設定1, 設定2, 設定3, 設定4) VALUES (' 1 ', '0', 'Y', '1')");
    const 系統開關 s = 讀取系統開關(cn);
    EXPECT_EQ(s.稅額分開計算, QString("1"));
    EXPECT_EQ(s.不印系統設定, QString("Y"));
    EXPECT_TRUE(隱藏統編(s));
    EXPECT_TRUE(隱藏統編(true, false));
    EXPECT_FALSE(隱藏統編(false, false));
}

// Slips of one customer and month for the selection's conditions.
class 請款查詢 : public ::testing::Test {
  protected:
    測試庫 庫;
    void SetUp() override {
        庫.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 稅率別, 發票稅率) VALUES "
               "('C1', '甲', '甲公司', '外稅', 5)");
        單據("S1", "銷貨", "Y", "1000");
        單據("S2", "銷貨", "N", "500");
        單據("S3", "銷貨", "", "0");
        單據("S4", "退貨", QVariant(), "200");
        單據("S5", "銷貨", "N", "300", "11305");  // another month
        明細("S1", 1, "600");
        明細("S1", 2, "400");
        明細("S2", 1, "0");
        明細("S2", 2, "500");
        明細("S3", 1, "0");
        明細("S4", 1, "200");
        明細("S5", 1, "300");
    }
    void 單據(const QString& 單號, const QString& 單別, const QVariant& 請款, const QString& 合計,
              const QString& 年月 = "11304") {
        const bool 退 = 單別 == "退貨";
        const double v = 合計.toDouble();
        庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 稅額, 總計, "
               "應收合計, 應收稅額, 應收總計, 請款年月, 請款, 發票號碼) VALUES (?, ?, ?, 'C1', ?, ?, "
               "?, ?, ?, ?, ?, ?, 'AB12345678')",
               {單號, 年月 + "10", 單別, 合計, QString::number(v * 0.05),
                QString::number(v * 1.05), QString::number(退 ? -v : v),
                QString::number(退 ? -v * 0.05 : v * 0.05), QString::number(退 ? -v * 1.05 : v * 1.05),
                年月, 請款});
    }
    void 明細(const QString& 單號, int 序, const QString& 小計) {
        庫.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單價, 小計, 備註) "
               "VALUES (?, ?, 'P1', '螺絲', '1', ?, ?, '行備註')",
               {單號, 序, 小計, 小計});
    }
    QStringList 列(const 選項& o) {
        資料庫連線 cn(庫.連線字串());
        const 語法 q = 查詢語法(o, "11304", "11304", "", "zzzzzzzzzz");
        QStringList r;
        for (資料集 rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext())
            r << rs.文字(0) + (o.種類 == 報表種類::表2 ? QString() : "-" + rs.文字("序"));
        return r;
    }
};

TEST_F(請款查詢, 請款與金額的條件) {
    struct 例 {
        報表種類 種類;
        bool 請款, 金額;
        QStringList 列;
    };
    const 例 例們[] = {
        {報表種類::表1, false, false, {"S2-1", "S2-2", "S3-1", "S4-1"}},  // Y left out, null kept
        {報表種類::表1, true, false, {"S1-1", "S1-2", "S2-1", "S2-2", "S3-1", "S4-1"}},
        {報表種類::表1, true, true, {"S1-1", "S1-2", "S2-2", "S4-1"}},  // lines of 0 out
        {報表種類::表3, false, true, {"S2-2", "S4-1"}},
        {報表種類::表2, false, false, {"S2", "S3", "S4"}},
        {報表種類::表2, true, true, {"S1", "S2", "S4"}},  // slips of 合計 0 out
    };
    for (const 例& c : 例們) {
        選項 o;
        o.種類 = c.種類;
        o.請款 = c.請款;
        o.金額 = c.金額;
        EXPECT_EQ(列(o), c.列) << int(c.種類) << c.請款 << c.金額;
    }
}

TEST_F(請款查詢, 欄位的位置與正負) {
    資料庫連線 cn(庫.連線字串());
    for (const char* 來源 : {"請款明細", "請款明細1"}) {
        const 資料集 rs = cn.查詢(QStringLiteral("SELECT * FROM %1").arg(QString::fromUtf8(來源)));
        EXPECT_EQ(rs.欄位名稱().value(0), QString("銷貨單號")) << 來源;
        EXPECT_EQ(rs.欄位名稱().value(3), QString("請款年月")) << 來源;
        EXPECT_EQ(rs.欄位名稱().value(4), QString("客戶代號")) << 來源;
    }
    const QStringList 順序{"銷貨單號", "序",       "異動日期", "請款年月", "客戶代號", "單別",
                           "請款",     "產品代號", "產品名稱", "數量",     "單位",     "單價",
                           "小計",     "金額",     "明細備註", "發票號碼", "合計",     "稅額",
                           "總計",     "客戶全銜", "郵遞區號", "通訊地址", "電話1",    "傳真號碼",
                           "聯絡人",   "統一編號", "收款方式", "稅率別",   "發票稅率",
                           "號"};
    資料集 rs = cn.查詢("SELECT * FROM 請款明細 WHERE 銷貨單號 = 'S4'");
    EXPECT_EQ(rs.欄位名稱(), 順序);
    EXPECT_DOUBLE_EQ(rs.數值("合計"), -200);  // a return's slip amounts are negative
    EXPECT_EQ(rs.文字("號"), QString("-1"));     // the sign its plain amounts take
    EXPECT_DOUBLE_EQ(rs.數值("總計"), -210);
    EXPECT_EQ(rs.文字("小計"), QString("200"));  // the line as entered
    EXPECT_EQ(rs.文字("金額"), QString("200"));
    EXPECT_EQ(rs.文字("明細備註"), QString("行備註"));
    EXPECT_EQ(rs.文字("稅率別"), QString("外稅"));  // the customer's
    資料集 s = cn.查詢("SELECT * FROM 請款明細1 WHERE 銷貨單號 = 'S4'");
    EXPECT_DOUBLE_EQ(s.數值("合計"), -200);
    // a slip without lines is in 請款明細1 only
    庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 單別) VALUES ('S9', 'C1', "
           "'11304', '銷貨')");
    EXPECT_EQ(庫.筆數("請款明細1", "銷貨單號 = 'S9'"), 1);
    EXPECT_EQ(庫.筆數("請款明細", "銷貨單號 = 'S9'"), 0);
    // a line whose slip is gone is in neither
    庫.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 小計) VALUES ('SX', 1, '5')");
    EXPECT_EQ(庫.筆數("請款明細", "銷貨單號 = 'SX'"), 0);
}

TEST(廠商應付明細查詢, 範圍與順序) {
    測試庫 庫;
    for (const char* v : {"V1", "V2", "V3"})
        庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES (?, ?)", {v, v});
    auto 進貨 = [&](const char* 單號, const char* 廠商, const char* 日期, const char* 年月,
                    const char* 確認) {
        庫.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 請款年月, 帳款確認) VALUES "
               "(?, ?, ?, ?, ?)",
               {單號, 廠商, 日期, 年月, 確認});
        for (int i : {2, 1})
            庫.執行("INSERT INTO 進貨明細 (進貨單號, 序, 產品代號) VALUES (?, ?, 'P')", {單號, i});
    };
    進貨("B1", "V2", "1130402", "11304", "1130402");
    進貨("B2", "V1", "1130405", "11304", "1130405");
    進貨("B3", "V1", "1130401", "11304", "1130401");
    進貨("B4", "V3", "1130401", "11304", "1130401");  // beyond the vendors
    進貨("B5", "V1", "1130501", "11305", "1130501");  // beyond the months
    進貨("B6", "V1", "1130402", "11304", "");         // not received
    資料庫連線 cn(庫.連線字串());
    const 語法 q = 廠商應付明細::查詢語法("11304", "11304", "V1", "V2");
    QStringList r;
    for (資料集 rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext())
        r << rs.文字("進貨單號") + "-" + rs.文字("序");
    EXPECT_EQ(r, (QStringList{"B3-1", "B3-2", "B2-1", "B2-2", "B1-1", "B1-2"}));
}

TEST(備註預設, 去除兩端空白且一筆交易) {
    測試庫 庫;
    for (const char* 表 : {"請款備註預設", "廠商應付明細備註預設"}) {
        const QString t = QString::fromUtf8(表);
        資料庫連線 cn(庫.連線字串());
        EXPECT_EQ(備註預設::讀取(cn, t), QString());
        備註預設::儲存(庫.連線字串(), t, "  第一行\n　全形  ");
        EXPECT_EQ(備註預設::讀取(cn, t), QString("第一行\n　全形"));
        備註預設::儲存(庫.連線字串(), t, "");
        EXPECT_EQ(庫.筆數(t), 1);
        EXPECT_EQ(備註預設::讀取(cn, t), QString());
        備註預設::儲存(庫.連線字串(), t, "舊的");
        庫.執行(QStringLiteral("CREATE TRIGGER 擋%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                              "'x'); END")
                   .arg(t));
        EXPECT_THROW(備註預設::儲存(庫.連線字串(), t, "新的"), 資料庫錯誤);
        EXPECT_EQ(備註預設::讀取(cn, t), QString("舊的"));
    }
    EXPECT_EQ(備註預設::去除空白("\n a \n"), QString("\n a \n"));
}

}  // namespace
