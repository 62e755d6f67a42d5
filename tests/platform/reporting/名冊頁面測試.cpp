// The roster lists' printed pages at both of their font sizes: every caption
// and value holds its text whole (nothing cut by its box) and no two texts
// lie over each other, measured as the painter measures them.
#include <gtest/gtest.h>

#include "PDF文字檢查.h"
#include "platform/reporting/名冊簡表.h"
#include "platform/reporting/報表文件.h"
#include "support/版面檢查.h"

TEST(名冊頁面, 兩種字級的標題與合計容得下其文字) {
    for (const auto& [名, 樣式] : {std::pair{"一行式", 名冊簡表::一行式()},
                                   std::pair{"直式14", 名冊簡表::直式(14, 2280, 510, 600)}}) {
        名冊簡表 r("rpt測試簡表", "客戶名冊資料表", 樣式,
                   {{"代    號", "客戶代號", 1260}, {"客 戶 簡 稱", "客戶簡稱", 1980},
                    {"聯   絡   電   話", "電話1", 2790}, {"行 動 電 話", "行動電話", 2070},
                    {"傳   真   號   碼", "傳真號碼", 2430}});
        r.公司名稱 = [] { return QStringLiteral("好公司"); };
        r.列印日期 = [] { return QStringLiteral("115/12/19"); };
        r.取得欲列印陣列資料(列印陣列::由列建立(
            {{"C001", "好公司", "02-12345678", "0912345678", "02-87654321"}},
            {"客戶代號", "客戶簡稱", "電話1", "行動電話", "傳真號碼"}));
        報表文件& 文件 = r.執行();
        ASSERT_GE(文件.頁數(), 1);
        const QStringList 問題 = 版面檢查::頁面問題(文件.頁(0), &文件) + 頁面版面缺失(文件.頁(0), &文件);
        EXPECT_TRUE(問題.isEmpty()) << 名 << "\n" << 問題.join('\n').toStdString();
    }
}

// A roster's PDF is found and copied as the pages drew it.
TEST(名冊頁面, PDF的文字可搜尋與複製) {
    需要PDFTOTEXT();
    名冊簡表 r("rpt測試簡表", "客戶名冊資料表", 名冊簡表::一行式(),
               {{"代    號", "客戶代號", 1260},
                {"客 戶 簡 稱", "客戶簡稱", 1980},
                {"通 訊 地 址", "通訊地址", 4000}});
    r.公司名稱 = [] { return QStringLiteral("好公司"); };
    r.列印日期 = [] { return QStringLiteral("115/12/19"); };
    r.取得欲列印陣列資料(列印陣列::由列建立({{"C001", "大山行", "台北市中山區日月路"}},
                                            {"客戶代號", "客戶簡稱", "通訊地址"}));
    const QString 讀到 = 檢查報表PDF文字(r);
    EXPECT_TRUE(讀到.contains(QStringLiteral("台北市中山區日月路"))) << 讀到.toStdString();
}
