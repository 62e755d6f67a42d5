// The employee rosters through the page model with hostile data: pay of
// 240,000,000, names and addresses of twelve characters and more. Every
// caption prints whole, "( 元 /" and ")" around the rates' units with
// their brackets' tails, apart and clear of the rules.
#include <gtest/gtest.h>

#include "core/工作階段.h"
#include "payroll/personnel/rpt人事名冊資料表.h"
#include "reports/版面測試工具.h"
#include "support/暫存資料庫.h"
#include "人事測試資料.h"

namespace {

TEST(人事名冊版面, 大額長名的卡片與簡表印得清楚) {
    確保圖形程式();
    暫存資料庫 db;
    const QString cs = db.連線字串();
    g().g連線字串 = cs;
    g().g公司名稱 = "大同世界科技股份有限公司";
    g().g列印參數1 = "-9";
    g().g列印參數2 = "";
    g().g列印選項 = 0;
    for (const char* 代號 : {"E01", "E02"})
        人事測試::加入員工(cs, 代號, "歐陽大同世界科技股份有限",
                           {{"月薪", "240000000"},
                            {"加班費1", "240000"},
                            {"加班費1_1", "時"},
                            {"事假", "8000"},
                            {"事假單位", "日"},
                            {"通訊地址", "台北市中山區日月路一段一百二十三號十二樓"}});
    rpt人事名冊資料表 卡片;
    卡片.載入();
    const 報表文件& d = 卡片.執行();
    ASSERT_GE(d.頁數(), 1);
    EXPECT_FALSE(名為(d, "Label300").isEmpty());
    QStringList 缺失 = 文件版面缺失(d);
    EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    rpt人事名冊資料表_簡表2 簡表;
    簡表.載入();
    const 報表文件& d2 = 簡表.執行();
    ASSERT_GE(d2.頁數(), 1);
    缺失 = 文件版面缺失(d2);
    EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
}

}  // namespace
