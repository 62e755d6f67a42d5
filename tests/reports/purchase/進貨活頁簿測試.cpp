// The purchase detail and outstanding workbooks read back: a slip's key
// cells on its first line only (also after a page break), its totals
// counted once, the count of slips, vendors or lines, the quantity with its
// unit, the merged captions and the page bands of 41 rows.
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/purchase/進貨活頁簿.h"

#include "進貨測試資料.h"

namespace {

class 進貨活頁簿測試 : public 進貨資料測試 {
  protected:
    Excel活頁簿 簿;
    QString 格(int 列, const char* 欄) { return 簿.工作表().值(列, 欄號(QString::fromUtf8(欄))).toString(); }
    bool 已合併(const QString& 範圍) {
        const Excel範圍 r = 簿.工作表().範圍(範圍);
        return 簿.工作表().合併範圍().contains(r.區域());
    }
    static 進貨報表條件 明細(int 排序 = 0) {
        進貨報表輸入 in;
        in.排序 = 排序;
        return 建立進貨明細條件(in);
    }
};

TEST_F(進貨活頁簿測試, 依日期單據首行與單據金額只計一次) {
    加單("B01", "1140305", "V1", {{}, {.產品代號 = "P2"}, {.數量 = "3.50", .單位 = "箱"}});
    加單("B02", "1140306", "V2", {{.小計 = "0"}});
    const 進貨活頁簿結果 r = 填入進貨明細活頁簿(cn, 明細(), "測試公司", 簿);
    EXPECT_TRUE(r.有資料);
    EXPECT_EQ(r.筆數, 2);
    EXPECT_EQ(格(2, "A"), "採購明細表");
    EXPECT_EQ(格(3, "H"), "頁　　次：1");
    EXPECT_EQ(格(4, "A"), "採購日期： ～ 999/99/99");
    EXPECT_EQ(格(5, "A"), "採購單號");
    EXPECT_TRUE(已合併("E5:F5"));
    EXPECT_EQ(QStringList({格(6, "A"), 格(6, "B"), 格(6, "C")}), QStringList({"B01", "03/05", "大同"}));
    EXPECT_EQ(QStringList({格(7, "A"), 格(7, "B"), 格(7, "C")}), QStringList({"", "", ""}));
    EXPECT_EQ(格(8, "G"), "3.5箱");
    EXPECT_EQ(格(9, "A"), "B02");
    EXPECT_EQ(格(10, "A"), "合　　計：  2 件");
    EXPECT_EQ(格(10, "D"), "數量：6.5        合計：300        稅額：15        總計：315");
    EXPECT_TRUE(已合併("D10:I10"));

    // "金額 = 0 不印" drops B02's line, not B01's totals.
    進貨報表輸入 in;
    in.勾選 = true;
    Excel活頁簿 新;
    EXPECT_EQ(填入進貨明細活頁簿(cn, 建立進貨明細條件(in), "測試公司", 新).筆數, 1);
    EXPECT_EQ(新.工作表().值(9, 1).toString(), "合　　計：  1 件");
}

TEST_F(進貨活頁簿測試, 依廠商廠商首行與廠商數) {
    加單("B01", "1140305", "V1", {{}, {}});
    加單("B02", "1140306", "V1", {{}});
    加單("B03", "1140307", "V2", {{}});
    EXPECT_EQ(填入進貨明細活頁簿(cn, 明細(1), "測試公司", 簿).筆數, 2);
    EXPECT_EQ(格(5, "A"), "廠 商");
    EXPECT_EQ(格(5, "B"), "採購單號");
    EXPECT_EQ(簿.工作表().欄寬().value(2), 10);
    EXPECT_EQ(簿.工作表().欄寬().value(3), 6);
    const QStringList 廠商 = {格(6, "A"), 格(7, "A"), 格(8, "A"), 格(9, "A")};
    EXPECT_EQ(廠商, QStringList({"大同", "", "", "東元"}));
    EXPECT_EQ(QStringList({格(7, "B"), 格(7, "C")}), QStringList({"B01", "03/05"}));
    EXPECT_EQ(格(10, "A"), "合　　計：  2 件");
    // Both of V1's slips add their totals.
    EXPECT_EQ(格(10, "D"), "數量：4        合計：400        稅額：20        總計：420");
}

TEST_F(進貨活頁簿測試, 三十五與三十六行的分頁) {
    struct 例 {
        int 行數, 末行列, 合計列;
    };
    for (const 例& e : {例{35, 40, 41}, 例{36, 47, 48}}) {
        cn.執行("DELETE FROM 進貨明細");
        cn.執行("DELETE FROM 進貨資料");
        加單("B01", "1140305", "V1", QVector<購入行>(e.行數), false);
        Excel活頁簿 明細簿, 未到簿;
        填入進貨明細活頁簿(cn, 明細(), "測試公司", 明細簿);
        填入未到料活頁簿(cn, 建立未到料條件({}), "測試公司", 未到簿);
        for (Excel活頁簿* b : {&明細簿, &未到簿}) {
            const Excel工作表& t = b->工作表();
            EXPECT_EQ(t.值(e.末行列, 4).toString(), "P1") << e.行數;
            EXPECT_EQ(t.值(e.合計列, 1).toString().left(5), "合　　計：") << e.行數;
            if (e.行數 == 36) {
                EXPECT_EQ(t.值(44, 8).toString(), "頁　　次：2");
                EXPECT_EQ(t.值(46, 1).toString(), "採購單號");
                EXPECT_FALSE(t.值(41, 1).isValid());
                // The slip goes on: no key cells on the new page.
                EXPECT_EQ(t.值(47, 1).toString(), "");
            }
        }
        EXPECT_EQ(未到簿.工作表().值(e.合計列, 1).toString(), QStringLiteral("合　　計：  %1 件").arg(e.行數));
    }
}

TEST_F(進貨活頁簿測試, 未到料只列未收貨行並計行數) {
    加單("B01", "1140305", "V1", {{.數量 = "12.50", .單位 = "箱"}, {.數量 = "0"}}, false);
    加單("B02", "1140306", "V2", {{}}, true);
    加單("B03", "1140307", "V2", {{.數量 = "1200"}}, false);
    const 進貨活頁簿結果 r = 填入未到料活頁簿(cn, 建立未到料條件({}), "測試公司", 簿);
    EXPECT_EQ(r.筆數, 3);
    EXPECT_EQ(格(2, "A"), "未到料明細表");
    EXPECT_TRUE(已合併("E5:H5"));
    EXPECT_EQ(QStringList({格(6, "A"), 格(6, "B"), 格(6, "C")}), QStringList({"B01", "114/03/05", "大同"}));
    EXPECT_EQ(格(6, "I"), "12.5箱");
    EXPECT_EQ(格(7, "A"), "");
    EXPECT_EQ(格(7, "I"), "0個");
    EXPECT_EQ(格(8, "A"), "B03");
    EXPECT_EQ(格(8, "I"), "1200個");
    EXPECT_EQ(格(9, "A"), "合　　計：  3 件");

    // Quantities of 0 left out; nothing found: no workbook.
    進貨報表輸入 in;
    in.勾選 = true;
    Excel活頁簿 新;
    EXPECT_EQ(填入未到料活頁簿(cn, 建立未到料條件(in), "測試公司", 新).筆數, 2);
    in.廠商文字 = "V9";
    Excel活頁簿 空;
    EXPECT_FALSE(填入未到料活頁簿(cn, 建立未到料條件(in), "測試公司", 空).有資料);
}

}  // namespace
