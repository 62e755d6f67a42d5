// The grid procedures of the core on a real spreadsheet grid, and the list
// grid set-up from the session state.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "core/工作階段.h"
#include "core/表格工具.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/字型對應.h"
#include "事件紀錄.h"
#include "測試輔助.h"
#include "core/表單交接.h"

namespace {
const QStringList 明細標題{"序", "產品代號", "產品名稱", "數量", "單位", "單價", "小計"};

// Phrase records: 代號, 類別, 片語.
const 表格陣列 片語{{"1", "A-單位", "個"},
                    {"2", "A-單位", " 盒 "},
                    {"3", "E-扣款備註", "運費"},
                    {"4", "A-單位", "箱"},
                    {"5"},
                    {"6", "A-單位", "個"}};

class 表格工具測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        g().重設();
        交接區().重設();
        視窗 = std::make_unique<QWidget>();
        auto* 版面 = new QVBoxLayout(視窗.get());
        表格 = new 試算表格;
        表格->setObjectName("fml明細");
        表格->設定欄標題(明細標題);
        表格->設定欄格式(1, "0.0");
        版面->addWidget(表格);
        視窗->resize(800, 500);
        視窗->show();
    }

    std::unique_ptr<QWidget> 視窗;
    試算表格* 表格 = nullptr;
};

TEST_F(表格工具測試, 設定表格格式設列高) {
    設定表格格式(400, *表格);
    EXPECT_EQ(表格->列高(), qRound(400 * 表格->logicalDpiY() / 1440.0));
    EXPECT_EQ(表格->rowHeight(100), 表格->列高());
}

TEST_F(表格工具測試, 表格轉陣列) {
    auto 空 = ::表格轉陣列(*表格);
    EXPECT_EQ(空.size(), 1);
    EXPECT_EQ(空[0].size(), 1);
    EXPECT_FALSE(空[0][0].isValid());

    表格->設定數值(1, 1, 1);
    表格->設定文字(1, 2, "A001");
    表格->設定文字(3, 7, "x");
    auto 陣列 = ::表格轉陣列(*表格);
    EXPECT_EQ(陣列.size(), 3);     // to the last used row
    EXPECT_EQ(陣列[0].size(), 7);  // every column
    EXPECT_EQ(陣列[0][0], QVariant(1.0));
    EXPECT_EQ(陣列[0][1], QVariant("A001"));
    EXPECT_FALSE(陣列[1][0].isValid());
    EXPECT_EQ(陣列[2][6], QVariant("x"));
}

TEST_F(表格工具測試, 陣列填入表格去空白) {
    表格陣列 記錄{{" 1 ", " A001 ", "螺絲  "}, {2.5, QVariant(), "  "}};
    陣列填入表格(*表格, 記錄);
    EXPECT_EQ(表格->文字(1, 2), QString("A001"));
    EXPECT_EQ(表格->文字(1, 3), QString("螺絲"));
    EXPECT_EQ(表格->值(1, 1), QVariant(1.0));
    EXPECT_EQ(表格->文字(2, 1), QString("2.5"));
    EXPECT_FALSE(表格->值(2, 2).isValid());
    EXPECT_FALSE(表格->值(2, 3).isValid());
    EXPECT_EQ(表格->最後使用列(), 2);
}

TEST_F(表格工具測試, 陣列轉表格附加在列數那一列) {
    陣列填入表格(*表格, 表格陣列{{"1", "A"}, {"2", "B"}});
    // The caller raises its line count, sets the row count, appends.
    表格->設定列數(3);
    陣列轉表格(*表格, 表格陣列{{"3", " C ", 12.5}});
    EXPECT_EQ(表格->文字(3, 2), QString(" C "));  // nothing trimmed
    EXPECT_EQ(表格->文字(3, 3), QString("12.5"));
    EXPECT_EQ(表格->文字(2, 2), QString("B"));
    EXPECT_EQ(表格->列數(), 3);
}

TEST_F(表格工具測試, 刪除表格列以目前列) {
    陣列填入表格(*表格, 表格陣列{{"1", "A"}, {"2", "B"}, {"3", "C"}});
    表格->設定作用中儲存格(2, 3);
    事件紀錄 變更(表格->內容變更);
    刪除表格列(*表格, 0);
    EXPECT_EQ(表格->文字(2, 2), QString("C"));
    EXPECT_EQ(表格->最後使用列(), 2);
    EXPECT_EQ(變更.count(), 1);
    刪除表格列(*表格, 1);
    EXPECT_EQ(表格->文字(1, 2), QString("C"));
}

TEST_F(表格工具測試, 清除表格回到第一格) {
    陣列填入表格(*表格, 表格陣列{{"1", "A"}, {"2", "B"}});
    儲存格樣式 s;
    s.填色 = QColor(Qt::yellow);
    表格->套用樣式(2, 1, 2, 7, s);
    表格->設定作用中儲存格(2, 5);
    清除表格(*表格);
    EXPECT_EQ(表格->最後使用列(), 0);
    EXPECT_TRUE(表格->樣式(2, 1).空的());
    EXPECT_EQ(表格->目前列(), 1);
    EXPECT_EQ(表格->目前欄(), 1);
    EXPECT_EQ(表格->欄格式(1), QString("0.0"));  // column formats stay
}

TEST_F(表格工具測試, 檢查上一列) {
    struct {
        int 列;
        QString 上一列內容;
        bool 結果;
    } 案例[] = {{1, QString(), true},  // row 1, even on an empty sheet
                {5, "   ", false},     // the row above holds only blanks
                {5, QString(), false},
                {5, "A001", true}};
    for (const auto& c : 案例) {
        清除表格(*表格);
        if (c.列 > 1) 表格->設定文字(c.列 - 1, 7, c.上一列內容);
        表格->設定作用中儲存格(c.列, 2);
        EXPECT_EQ(::檢查上一列(*表格), c.結果) << c.列 << " '" << c.上一列內容.toStdString() << "'";
    }
}

TEST_F(表格工具測試, 檢查上一列看隱藏欄) {
    表格->設定欄隱藏(7, true);
    表格->設定文字(1, 7, "隱");
    表格->設定作用中儲存格(2, 1);
    EXPECT_TRUE(::檢查上一列(*表格));
}

TEST_F(表格工具測試, 表格搜尋第一欄) {
    EXPECT_FALSE(表格搜尋("1", *表格));
    表格->設定數值(1, 1, 1);
    表格->設定數值(2, 1, 2.4);
    表格->設定文字(3, 2, "2");  // column 2 is not searched
    EXPECT_TRUE(表格搜尋("1", *表格));
    EXPECT_TRUE(表格搜尋("2.4", *表格));
    EXPECT_TRUE(表格搜尋("2.36", *表格));  // would be stored as 2.4: a duplicate
    EXPECT_FALSE(表格搜尋("2", *表格));
    EXPECT_FALSE(表格搜尋("", *表格));
}

TEST_F(表格工具測試, 建立下拉選單) {
    表格->設定作用中儲存格(1, 5);
    const int id = ::建立下拉選單("A-單位", *表格, 0, 片語);
    auto* 選單 = 表格->下拉選單物件(id);
    EXPECT_TRUE(選單);
    EXPECT_EQ(選單->objectName(), QString("fml明細"));
    EXPECT_EQ(表格->尋找下拉選單物件("fml明細"), id);
    EXPECT_FALSE(選單->isVisible());
    // The empty active cell still gives an empty first item; the phrase
    // "個" appears for each record of the category.
    QStringList 項目;
    for (int i = 0; i < 選單->count(); ++i) 項目 << 選單->itemText(i);
    EXPECT_EQ(項目, (QStringList{"", "個", "盒", "箱", "個"}));

    // Again with the id: the same object, emptied and refilled; the
    // cell's own text is not added a second time.
    表格->設定文字(1, 5, "個");
    EXPECT_EQ(::建立下拉選單("A-單位", *表格, id, 片語), id);
    項目.clear();
    for (int i = 0; i < 選單->count(); ++i) 項目 << 選單->itemText(i);
    EXPECT_EQ(項目, (QStringList{"個", "盒", "箱"}));

    // An id that no longer stands for an object makes a new one.
    EXPECT_TRUE(::建立下拉選單("E-扣款備註", *表格, 999, 片語) != id);
}

TEST_F(表格工具測試, 建立印刷選單) {
    表格->設定欄隱藏(6, true);
    表格->設定作用中儲存格(2, 5);
    const int id = ::建立下拉選單("A-單位", *表格, 0, 片語);
    auto* 選單 = 表格->下拉選單物件(id);
    ::建立印刷選單(id, *表格);
    EXPECT_TRUE(選單->isVisible());
    EXPECT_EQ(選單->currentIndex(), -1);  // empty cell: nothing selected
    QRect 格 = 表格->visualRect(表格->model()->index(1, 4));
    EXPECT_EQ(選單->geometry().topLeft(), 格.topLeft());
    EXPECT_EQ(選單->width(), 表格->columnWidth(4));  // the hidden column adds nothing
    EXPECT_EQ(選單->maxVisibleItems(), 選單->count());

    // A cell text among the items: that item (the last equal one).
    表格->設定文字(2, 5, "箱");
    ::建立下拉選單("A-單位", *表格, id, 片語);
    ::建立印刷選單(id, *表格);
    EXPECT_EQ(選單->currentText(), QString("箱"));
    // A text not among the items: no selection.
    選單->addItem("打");
    表格->設定文字(2, 5, "公斤");
    ::建立印刷選單(id, *表格);
    EXPECT_EQ(選單->currentIndex(), -1);

    // Above row 16350 nothing happens.
    選單->hide();
    表格->設定作用中儲存格(16351, 5);
    ::建立印刷選單(id, *表格);
    EXPECT_FALSE(選單->isVisible());
}

TEST_F(表格工具測試, 更新列數與按鈕) {
    QPushButton 刪除, 輔助;
    int 列數 = 2;
    表格->設定作用中儲存格(2, 1);
    更新列數(列數, *表格);
    EXPECT_EQ(列數, 2);  // equal to the current row: unchanged
    表格->設定作用中儲存格(3, 1);
    更新列數(列數, *表格);
    EXPECT_EQ(列數, 3);
    表格->設定作用中儲存格(6, 1);
    更新列數(列數, *表格);
    EXPECT_EQ(列數, 4);  // one at a time
    設定按鈕狀態(列數, *表格, &刪除);
    EXPECT_FALSE(刪除.isEnabled());
    表格->設定作用中儲存格(4, 1);
    設定按鈕狀態(列數, *表格, &刪除);
    EXPECT_TRUE(刪除.isEnabled());

    表格->設定作用中儲存格(2, 2);
    設定新增鈕(&輔助, *表格);
    EXPECT_FALSE(輔助.isEnabled());
    表格->設定文字(1, 3, "螺絲");
    設定新增鈕(&輔助, *表格);
    EXPECT_TRUE(輔助.isEnabled());
}

TEST_F(表格工具測試, 設定權限表格) {
    表格->設定欄標題({"管理者", "使用者名稱", "銷貨", "統計"});
    陣列填入表格(*表格, 表格陣列{{"V", "admin", "Y", "Y"}, {"", "amy", "*", ""}});
    表格->設定作用中儲存格(2, 4);
    ::設定權限表格(0, *表格);
    // Row 1 (previous row 0) gets the plain look, row 2 the highlight.
    const auto 一般 = 表格->樣式(1, 3);
    EXPECT_TRUE(一般.填色 && !一般.填色->isValid());
    EXPECT_EQ(一般.字型->pointSize(), 12);
    // The Ming face installed here, not a fallback for an unknown name.
    EXPECT_EQ(QFontInfo(*一般.字型).family(), 對應字型名稱("新細明體"));
    EXPECT_EQ(表格->樣式(2, 4).字型->family(), 一般.字型->family());
    EXPECT_EQ(一般.左框->樣式, 框線樣式::髮線);
    EXPECT_EQ(一般.左框->顏色, QColor(Qt::black));
    const auto 反白 = 表格->樣式(2, 4);
    EXPECT_EQ(*反白.填色, QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(反白.上框->顏色, QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(反白.下框->顏色, QColor(0xFF, 0x00, 0xFF));
    EXPECT_FALSE(反白.左框);
    EXPECT_TRUE(反白.文字色->isValid());
    EXPECT_TRUE(*反白.文字色 != *反白.填色);
    EXPECT_EQ(表格->目前列(), 2);
    EXPECT_EQ(表格->目前欄(), 2);

    // Moving on: the old row goes back to the plain look.
    表格->設定作用中儲存格(1, 1);
    ::設定權限表格(2, *表格);
    EXPECT_FALSE(表格->樣式(2, 4).填色->isValid());
    EXPECT_EQ(*表格->樣式(1, 1).填色, QColor(0xFF, 0xFF, 0xC0));
    EXPECT_TRUE(表格->updatesEnabled());
}

TEST_F(表格工具測試, 清單表格取工作階段顏色) {
    g().g表格顏色1 = QString::number(0xC0C000);
    g().g表格顏色2 = QString::number(253 + 256 * 254 + 65536 * 239);
    g().g表格顏色5 = QString::number(62 + 256 * 139 + 65536 * 255);
    清單表格 清單;
    套用表格顏色(清單);
    EXPECT_EQ(清單.表格顏色(1), QColor(0, 192, 192));
    EXPECT_EQ(清單.表格顏色(2), QColor(253, 254, 239));
    EXPECT_EQ(清單.表格顏色(5), QColor(62, 139, 255));
    EXPECT_FALSE(清單.表格顏色(3).isValid());  // left unset: no colour
}

TEST_F(表格工具測試, 滾輪掛勾跟著焦點) {
    auto* 清單 = new 清單表格;
    auto* 其他 = new QPushButton("x");
    視窗->layout()->addWidget(清單);
    視窗->layout()->addWidget(其他);
    設定清單表格(*清單);
    設定清單表格(*清單);  // twice hooks once
    EXPECT_EQ(清單->焦點變更.處理者數(), 1);
    視窗->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(視窗.get()));
    EXPECT_TRUE(交接區().g滾輪表格.isNull());
    清單->setFocus();
    EXPECT_EQ(交接區().g滾輪表格.data(), static_cast<QWidget*>(清單));
    其他->setFocus();
    EXPECT_TRUE(交接區().g滾輪表格.isNull());
    // A grid that goes away while hooked leaves nothing behind.
    清單->setFocus();
    EXPECT_FALSE(交接區().g滾輪表格.isNull());
    delete 清單;
    EXPECT_TRUE(交接區().g滾輪表格.isNull());
}

}  // namespace
