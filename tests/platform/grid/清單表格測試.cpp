// The list grid driven through its real widget: hidden key columns, the
// current row across a reload, opening a row, colours, twips and the wheel.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/grid/清單表格.h"
#include "事件紀錄.h"
#include "測試輔助.h"

namespace {
const QStringList 欄名{"銷貨單號", "客戶", "數量", "H銷貨單號"};

QVector<QVector<QVariant>> 列(int 筆數) {
    QVector<QVector<QVariant>> r;
    for (int i = 1; i <= 筆數; ++i)
        r.append({QString("S%1").arg(i, 3, 10, QChar('0')), "客戶" + QString::number(i), i * 1.5,
                  QString("S%1").arg(i, 3, 10, QChar('0'))});
    return r;
}

void 滾動(QWidget* w, int 角度, Qt::KeyboardModifiers 修飾 = Qt::NoModifier,
          Qt::MouseButtons 按鈕 = Qt::NoButton) {
    QPointF 位置(10, 10);
    QWheelEvent e(位置, w->mapToGlobal(位置), QPoint(), QPoint(0, 角度), 按鈕, 修飾,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

class 清單表格測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        視窗 = std::make_unique<QWidget>();
        auto* 版面 = new QVBoxLayout(視窗.get());
        表格 = new 清單表格;
        其他 = new QLineEdit;
        版面->addWidget(表格);
        版面->addWidget(其他);
        表格->setObjectName("MSHFlexGrid1");
        視窗->resize(600, 300);
        視窗->show();
        視窗->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(視窗.get()));
    }

    std::unique_ptr<QWidget> 視窗;
    清單表格* 表格 = nullptr;
    QLineEdit* 其他 = nullptr;
};

TEST_F(清單表格測試, 欄名成為標題且隱藏鍵欄仍回傳) {
    表格->設定資料(欄名, 列(3));
    表格->設定欄寬({1100, 1100, 800, 0});
    EXPECT_EQ(視窗->findChild<清單表格*>("MSHFlexGrid1"), 表格);
    EXPECT_EQ(表格->欄數(), 4);
    EXPECT_EQ(表格->model()->headerData(0, Qt::Horizontal).toString(), "銷貨單號");
    EXPECT_TRUE(表格->isColumnHidden(3));
    EXPECT_FALSE(表格->isColumnHidden(0));
    表格->設定目前列(2);
    const auto r = 表格->目前列資料();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[3].toString(), "S002");
    EXPECT_EQ(表格->目前文字(表格->欄索引("H銷貨單號")), "S002");
    EXPECT_EQ(表格->文字(2, 2), "3");
    EXPECT_EQ(表格->欄索引("沒有"), -1);
    // Whole-row selection.
    EXPECT_EQ(表格->selectionModel()->selectedIndexes().size(), 4);
}

TEST_F(清單表格測試, 欄寬以twips計) {
    表格->設定資料(欄名, 列(1));
    表格->設定欄寬(0, 1440);
    EXPECT_EQ(表格->columnWidth(0), 表格->logicalDpiX());
    表格->設定欄寬(1, 1500);
    EXPECT_EQ(表格->columnWidth(1), qRound(1500 * 表格->logicalDpiX() / 1440.0));
    EXPECT_EQ(表格->欄寬(1), 1500);
    // The widths stay through a reload.
    表格->設定欄寬(3, 0);
    表格->設定資料(欄名, 列(2));
    EXPECT_TRUE(表格->isColumnHidden(3));
    EXPECT_EQ(表格->columnWidth(0), 表格->logicalDpiX());
}

// A new list's widths (its columns at the default width until then) lay the
// view out at once, the scroll bar's range with them, and draw it once with
// the paint already asked for, not again after it; a later change draws it
// once more, the same widths not at all.
TEST_F(清單表格測試, 欄寬版面即時且只畫一次) {
    struct 繪製次數 : QObject {
        int 次數 = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++次數;
            return false;
        }
    } 畫;
    表格->viewport()->installEventFilter(&畫);
    const auto 處理 = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    const QVector<int> 寬{12000, 1100, 800, 0};
    表格->設定資料(欄名, 列(3));
    表格->設定欄寬(寬);
    EXPECT_GT(表格->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(表格->isColumnHidden(3));
    處理();
    EXPECT_EQ(畫.次數, 1);

    畫.次數 = 0;
    表格->設定欄寬(0, 1000);
    EXPECT_EQ(表格->horizontalScrollBar()->maximum(), 0);
    表格->設定欄寬(3, 700);
    EXPECT_FALSE(表格->isColumnHidden(3));
    EXPECT_EQ(表格->columnWidth(3), qRound(700 * 表格->logicalDpiX() / 1440.0));
    處理();
    EXPECT_EQ(畫.次數, 1);

    畫.次數 = 0;
    表格->設定欄寬({1000, 1100, 800, 700});
    表格->設定資料(欄名, 列(3));
    處理();
    EXPECT_EQ(畫.次數, 1);  // the reload's own
    畫.次數 = 0;
    表格->設定欄寬({1000, 1100, 800, 700});
    處理();
    EXPECT_EQ(畫.次數, 0);
    表格->viewport()->removeEventFilter(&畫);
}

TEST_F(清單表格測試, 欄對齊) {
    表格->設定資料(欄名, 列(2));
    表格->設定欄對齊(2, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(表格->model()->index(1, 2).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(表格->model()->index(1, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
}

TEST_F(清單表格測試, 重新載入保留目前列) {
    表格->設定資料(欄名, 列(10));
    EXPECT_EQ(表格->目前列(), 1);
    表格->設定目前列(7);
    表格->設定資料(欄名, 列(10));
    EXPECT_EQ(表格->目前列(), 7);
    EXPECT_EQ(表格->目前列資料()[0].toString(), "S007");
    // Shorter: the last row.
    表格->設定資料(欄名, 列(4));
    EXPECT_EQ(表格->目前列(), 4);
    // Empty: no row; the next fill starts at row 1.
    表格->設定資料(欄名, {});
    EXPECT_EQ(表格->目前列(), 0);
    EXPECT_TRUE(表格->目前列資料().isEmpty());
    表格->設定資料(欄名, 列(5));
    EXPECT_EQ(表格->目前列(), 1);

    // A reload tells of the current row once, and only when it is another row.
    事件紀錄 選取(表格->選取變更);
    表格->設定資料(欄名, 列(5));
    EXPECT_EQ(選取.count(), 0);
    表格->設定目前列(5);
    ASSERT_EQ(選取.count(), 1);
    表格->設定資料(欄名, 列(3));
    ASSERT_EQ(選取.count(), 2);
    EXPECT_EQ(std::get<0>(選取.last()), 3);
}

TEST_F(清單表格測試, 資料集填入) {
    資料集 結果({"備忘日期", "內容", "編號"},
                {{"1130105", "開會", 7}, {"1130106", "出貨", 8}, {"1130107", "合計", 0.1 + 0.2}});
    表格->設定資料(結果);
    EXPECT_EQ(表格->列數(), 3);
    EXPECT_EQ(表格->文字(3, 2), "0.3");  // a computed number as the decimal it stands for
    EXPECT_EQ(表格->欄名(1), "內容");
    EXPECT_EQ(表格->列資料(2)[2].toInt(), 8);
}

TEST_F(清單表格測試, Enter雙擊右鍵開啟列) {
    表格->設定資料(欄名, 列(5));
    表格->setFocus();
    事件紀錄 開啟(表格->開啟列);
    表格->設定目前列(3);
    QTest::keyClick(表格, Qt::Key_Return);
    ASSERT_EQ(開啟.count(), 1);
    EXPECT_EQ(std::get<0>(開啟.last()), 3);
    EXPECT_EQ(std::get<1>(開啟.last()), 清單表格::Enter鍵);

    QRect 第二列 = 表格->visualRect(表格->model()->index(1, 0));
    QTest::mouseDClick(表格->viewport(), Qt::LeftButton, {}, 第二列.center());
    EXPECT_EQ(std::get<0>(開啟.last()), 2);
    EXPECT_EQ(std::get<1>(開啟.last()), 清單表格::雙擊);

    QRect 第五列 = 表格->visualRect(表格->model()->index(4, 1));
    const int 前 = 開啟.count();
    QTest::mousePress(表格->viewport(), Qt::RightButton, {}, 第五列.center());
    EXPECT_EQ(開啟.count(), 前 + 1);
    EXPECT_EQ(std::get<0>(開啟.last()), 5);
    EXPECT_EQ(std::get<1>(開啟.last()), 清單表格::右鍵);
    EXPECT_EQ(表格->目前列(), 5);

    // A form without a double-click action turns it off.
    表格->設定開啟方式(清單表格::Enter鍵 | 清單表格::右鍵);
    const int 再前 = 開啟.count();
    QTest::mouseDClick(表格->viewport(), Qt::LeftButton, {}, 第二列.center());
    EXPECT_EQ(開啟.count(), 再前);
    // No rows: nothing opens.
    表格->設定資料(欄名, {});
    QTest::keyClick(表格, Qt::Key_Return);
    EXPECT_EQ(開啟.count(), 再前);
}

TEST(清單表格顏色, 自十進位文字) {
    struct {
        QString 文字;
        QColor 顏色;
    } 案例[] = {{QString::number(0xC0C000), QColor(0, 192, 192)},
                {QString::number(253 + 256 * 254 + 65536 * 239), QColor(253, 254, 239)},
                {QString::number(0xD90000), QColor(0, 0, 217)},
                {"16777215", QColor(255, 255, 255)},
                {"0", QColor(0, 0, 0)},
                {"", QColor()},
                {"紅", QColor()},
                {"16777216", QColor()}};
    for (const auto& c : 案例)
        EXPECT_EQ(清單表格::顏色自文字(c.文字), c.顏色) << c.文字.toStdString();
}

TEST_F(清單表格測試, 表格顏色套用) {
    表格->設定資料(欄名, 列(2));
    表格->設定表格顏色(2, QColor(253, 254, 239));
    表格->設定表格顏色(5, QColor(62, 139, 255));
    EXPECT_EQ(表格->表格顏色(2), QColor(253, 254, 239));
    EXPECT_EQ(表格->model()->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(253, 254, 239));
    EXPECT_TRUE(表格->styleSheet().contains(QColor(62, 139, 255).name()));
    EXPECT_FALSE(表格->表格顏色(7).isValid());
}

TEST_F(清單表格測試, 七種顏色畫在各自的位置) {
    // Seven distinct colours, each looked for where the grid paints it.
    const QColor 顏色[7] = {QColor(0, 192, 192),   QColor(253, 254, 239), QColor(0, 0, 217),
                            QColor(255, 255, 255), QColor(62, 139, 255),  QColor(250, 250, 0),
                            QColor(255, 74, 74)};
    表格->設定資料(欄名, 列(2));
    表格->設定欄寬({1100, 1100, 800, 0});
    表格->設定目前列(2);
    for (int i = 0; i < 7; ++i) 表格->設定表格顏色(i + 1, 顏色[i]);
    const QImage 圖 = 表格->grab().toImage();
    auto 在 = [&](QPoint p) { return 圖.pixelColor(p); };
    const QPoint 原點 = 表格->viewport()->mapTo(表格, QPoint(0, 0));
    const QRect 第一列 = 表格->visualRect(表格->model()->index(0, 1)).translated(原點);
    const QRect 第二列 = 表格->visualRect(表格->model()->index(1, 1)).translated(原點);
    // The cells, the selected row, the area below the rows.
    EXPECT_EQ(在(第一列.topLeft() + QPoint(3, 3)), 顏色[1]);
    EXPECT_EQ(在(第二列.topLeft() + QPoint(3, 3)), 顏色[4]);
    EXPECT_EQ(在(QPoint(第一列.left() + 3, 表格->viewport()->height() + 原點.y() - 3)), 顏色[0]);
    // The grid line right of a cell.
    EXPECT_EQ(在(QPoint(第一列.right() + 1, 第一列.center().y())), 顏色[6]);
    // The heading's background.
    const int 標題中 = 表格->horizontalHeader()->height() / 2;
    EXPECT_EQ(在(QPoint(第一列.left() + 3, 標題中)), 顏色[2]);
    // Right of the last column, in the heading strip too: area without cells.
    const QRect 末欄 = 表格->visualRect(表格->model()->index(0, 2)).translated(原點);
    EXPECT_EQ(在(QPoint(末欄.right() + 10, 標題中)), 顏色[0]);
    // Texts: the heading's and the selected row's, each found among the pixels.
    auto 含有 = [&](QRect r, const QColor& c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (圖.pixelColor(x, y) == c) return true;
        return false;
    };
    const QRect 標題區(第一列.left(), 0, 第一列.width(), 表格->horizontalHeader()->height());
    EXPECT_TRUE(含有(標題區, 顏色[3]));
    EXPECT_TRUE(含有(第二列.adjusted(1, 1, -1, -1), 顏色[5]));
    EXPECT_FALSE(含有(第一列.adjusted(1, 1, -1, -1), 顏色[5]));
}

// The grid as it draws itself against the same grid drawn by the style's
// item delegate, after the events pending.
void 與樣式所畫比對(清單表格& t, const char* 情形) {
    QApplication::processEvents();
    QAbstractItemDelegate* 原 = t.itemDelegate();
    const QImage 自畫 = t.grab().toImage();
    QStyledItemDelegate 樣式畫;
    t.setItemDelegate(&樣式畫);
    const QImage 樣式 = t.grab().toImage();
    t.setItemDelegate(原);
    EXPECT_EQ(自畫, 樣式) << 情形;
}

// The grid draws its cells itself, its texts laid out once: to the pixel
// what the style's own item delegate draws, whatever the cell holds (texts
// that fit, are cut short or break a line, CJK and Latin, each alignment,
// the selected row, the current cell, the colours, a disabled grid).
TEST(清單表格繪製, 與樣式所畫逐像素相同) {
    清單表格 t;
    t.resize(900, 330);
    QVector<QVector<QVariant>> r;
    for (int i = 1; i <= 12; ++i)
        r.append({QString("S%1").arg(i, 9, 10, QChar('0')),
                  QStringLiteral("台北市大安區客戶名稱很長的公司%1").arg(i), i * 1234.5,
                  QStringLiteral("產品ABC-%1 規格").arg(i), QStringLiteral("甲乙"),
                  i % 4 == 0 ? QStringLiteral("上\n下") : QStringLiteral("Agjpq%1").arg(i),
                  QString(), QString("S%1").arg(i)});
    t.設定資料({"單號", "客戶", "數量", "產品", "置中", "英文", "空", "H"}, r);
    t.設定欄寬({1300, 1500, 900, 2400, 900, 1500, 600, 0});
    t.設定欄對齊(2, Qt::AlignRight | Qt::AlignVCenter);
    t.設定欄對齊(4, Qt::AlignHCenter | Qt::AlignVCenter);
    t.show();
    t.setFocus();
    t.設定目前列(3);
    與樣式所畫比對(t, "plain");
    t.設定表格顏色(2, QColor(253, 254, 239));
    t.設定表格顏色(5, QColor(62, 139, 255));
    t.設定表格顏色(6, QColor(250, 250, 0));
    與樣式所畫比對(t, "coloured");
    t.setEnabled(false);
    與樣式所畫比對(t, "disabled");
}

// The grid keeps each text it laid out for the cells that show it again: a
// text repeated down a column, cut short on the left, the right or in the
// middle, and every change that lays a text out otherwise (the column's
// width, the font, the elision, other rows) still draws what the style draws.
TEST(清單表格繪製, 留下的排版與樣式所畫相同) {
    清單表格 t;
    t.resize(700, 300);
    const auto 列們 = [](const QString& 客戶) {
        QVector<QVector<QVariant>> r;
        for (int i = 1; i <= 10; ++i)
            r.append({QString("S%1").arg((i + 2) / 3, 9, 10, QChar('0')),
                      客戶 + QString::number(i % 2), i % 3 * 123456.75, QStringLiteral("銷貨"),
                      QString("S%1").arg(i)});
        return r;
    };
    t.設定資料({"單號", "客戶", "金額", "單別", "H"},
               列們(QStringLiteral("台北市大安區客戶名稱很長的公司")));
    t.設定欄寬({1300, 1500, 900, 900, 0});
    t.設定欄對齊(2, Qt::AlignRight | Qt::AlignVCenter);
    t.設定欄對齊(3, Qt::AlignHCenter | Qt::AlignVCenter);
    t.show();
    t.設定目前列(2);
    const struct {
        const char* 情形;
        std::function<void()> 改;
    } 步驟[] = {
        {"first paint", [] {}},
        {"drawn again from the kept texts", [&] { t.viewport()->update(); }},
        {"narrower: the amounts and the centred kind cut short",
         [&] {
             t.設定欄寬({1000, 900, 500, 250, 0});
         }},
        {"wider again",
         [&] {
             t.設定欄寬({1300, 2600, 1200, 900, 0});
         }},
        {"cut in the middle",
         [&] {
             t.setTextElideMode(Qt::ElideMiddle);
             t.設定欄寬({700, 1200, 600, 300, 0});
         }},
        {"cut on the left", [&] { t.setTextElideMode(Qt::ElideLeft); }},
        {"a larger font",
         [&] {
             QFont f = t.font();
             f.setPointSize(f.pointSize() + 5);
             t.setFont(f);
         }},
        {"other rows",
         [&] {
             t.設定資料({"單號", "客戶", "金額", "單別", "H"}, 列們(QStringLiteral("新北市客戶")));
         }},
    };
    for (const auto& s : 步驟) {
        s.改();
        與樣式所畫比對(t, s.情形);
    }
}

TEST(清單表格滾輪, 規則表) {
    // A grid of 10 rows: the heading row 0 and rows 1 to 9.
    struct {
        int 頂列;
        bool 向下;
        int 結果;
    } 案例[] = {{6, true, 9},  {7, true, 9},  {8, true, 9},  {9, true, 9},  {1, true, 4},
                {2, false, 1}, {3, false, 1}, {4, false, 1}, {5, false, 2}, {1, false, 1}};
    for (const auto& c : 案例)
        EXPECT_EQ(清單表格::滾輪新頂列(c.頂列, 10, c.向下), c.結果) << c.頂列 << " " << c.向下;
}

TEST_F(清單表格測試, 滾輪只在有焦點時捲動) {
    表格->設定資料(欄名, 列(40));
    其他->setFocus();
    EXPECT_EQ(表格->頂列(), 1);
    滾動(表格->viewport(), -120);
    EXPECT_EQ(表格->頂列(), 1);

    表格->setFocus();
    ASSERT_TRUE(表格->hasFocus());
    滾動(表格->viewport(), -120);
    EXPECT_EQ(表格->頂列(), 4);
    滾動(表格->viewport(), -120);
    EXPECT_EQ(表格->頂列(), 7);
    滾動(表格->viewport(), 120);
    EXPECT_EQ(表格->頂列(), 4);
    // Keys or buttons held, or a delta other than one notch: nothing.
    滾動(表格->viewport(), -120, Qt::ControlModifier);
    滾動(表格->viewport(), -120, Qt::ShiftModifier);
    滾動(表格->viewport(), -120, Qt::NoModifier, Qt::LeftButton);
    滾動(表格->viewport(), -240);
    滾動(表格->viewport(), -60);
    EXPECT_EQ(表格->頂列(), 4);
    // At the top: fewer rows, then nothing.
    滾動(表格->viewport(), 120);
    EXPECT_EQ(表格->頂列(), 1);
    滾動(表格->viewport(), 120);
    EXPECT_EQ(表格->頂列(), 1);
    // Over the scroll bar the same rule holds.
    滾動(表格->verticalScrollBar(), -120);
    EXPECT_EQ(表格->頂列(), 4);
    其他->setFocus();
    滾動(表格->verticalScrollBar(), -120);
    EXPECT_EQ(表格->頂列(), 4);
    表格->setFocus();
    // At the bottom the grid stops where its last row is in view.
    for (int i = 0; i < 20; ++i) 滾動(表格->viewport(), -120);
    EXPECT_EQ(表格->頂列() - 1, 表格->verticalScrollBar()->maximum());
}

TEST_F(清單表格測試, 焦點變更通知) {
    表格->設定資料(欄名, 列(3));
    其他->setFocus();
    事件紀錄 焦點(表格->焦點變更);
    表格->setFocus();
    ASSERT_EQ(焦點.count(), 1);
    EXPECT_TRUE(std::get<0>(焦點.last()));
    其他->setFocus();
    EXPECT_FALSE(std::get<0>(焦點.last()));
}

}  // namespace
