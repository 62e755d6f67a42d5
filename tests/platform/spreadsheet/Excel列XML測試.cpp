// Rows written out as a sheet grows are composed by the kit in the writer's
// own bytes: each sheet below is saved twice, once with its rows composed
// and once with every row given to the writer a cell at a time (its
// constant-memory mode), and the sheets' XML and the styles must be the
// same to the byte.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "測試檔案.h"

namespace {

using 填法 = std::function<void(Excel活頁簿&)>;

struct 存檔 {
    QByteArray 內容;  // every sheet's XML, then the styles
    QStringList 截斷;
    int 表數 = 0;
};

存檔 存出(const 填法& 填, int 保留, bool 經寫入器) {
    QTemporaryDir 夾;
    const QString 路徑 = 夾.filePath(QStringLiteral("a.xlsx"));
    Excel活頁簿 簿;
    簿.設定保留列數(保留);
    簿.預定儲存路徑(路徑);
    簿.設定列經寫入器寫出(經寫入器);
    填(簿);
    存檔 結果;
    QString 錯誤;
    if (!簿.儲存(路徑, &錯誤)) {
        ADD_FAILURE() << 錯誤.toStdString();
        return 結果;
    }
    結果.截斷 = 簿.截斷儲存格();
    結果.表數 = 簿.工作表數();
    for (int i = 1; i <= 簿.工作表數(); ++i)
        結果.內容 += 讀取部件(路徑, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i)) + '\n';
    結果.內容 += 讀取部件(路徑, QStringLiteral("xl/styles.xml"));
    return 結果;
}

// Both ways, compared: the first difference is shown with its surroundings.
void 比較一種保留(const 填法& 填, int 保留) {
    SCOPED_TRACE(testing::Message() << "保留 " << 保留);
    const 存檔 自組 = 存出(填, 保留, false), 寫入器 = 存出(填, 保留, true);
    ASSERT_GT(寫入器.內容.size(), 500);
    EXPECT_EQ(自組.截斷, 寫入器.截斷);
    if (自組.內容 == 寫入器.內容) return;
    qsizetype i = 0;
    while (i < 自組.內容.size() && i < 寫入器.內容.size() && 自組.內容[i] == 寫入器.內容[i]) ++i;
    const qsizetype 起 = qMax<qsizetype>(0, i - 160);
    ADD_FAILURE() << "differ at byte " << i
                  << "\ncomposed: " << 自組.內容.mid(起, 320).toStdString()
                  << "\nwriter:   " << 寫入器.內容.mid(起, 320).toStdString();
}

// Rows written out a few at a time as the sheet grows (保留 rows kept), and
// all at the save.
void 比較兩種寫法(const 填法& 填, int 保留 = 3) {
    比較一種保留(填, 保留);
    比較一種保留(填, 100000);
}

儲存格格式 粗() {
    儲存格格式 f;
    f.粗體 = true;
    return f;
}

儲存格格式 數字格式(const QString& 碼) {
    儲存格格式 f;
    f.數字格式 = 碼;
    return f;
}

// Each value on a row of its own, once without a format and once with one.
void 逐列寫值(Excel工作表& 表, const QVector<QVariant>& 值們, int 首列 = 1) {
    int r = 首列;
    for (const QVariant& v : 值們) {
        表.寫入值(r, 1, v);
        表.寫入值(r, 3, v);
        表.範圍(r, 3, r, 3).格式(r % 2 ? 粗() : 數字格式(QStringLiteral("0.00")));
        ++r;
    }
}

const QVector<double> 數字們{0,
                             -0.0,
                             1,
                             -1,
                             7,
                             42,
                             -123456,
                             1e15,
                             999999999999999,
                             1e16,
                             -1e16,
                             9007199254740993.0,
                             123456789012345678.0,
                             0.1,
                             0.2,
                             0.1 + 0.2,
                             0.3,
                             9.3,
                             1234.5,
                             -1234.56,
                             0.5,
                             1.0 / 3,
                             2.0 / 3,
                             1e-7,
                             1e-5,
                             0.0001,
                             0.001,
                             123456789012345.6,
                             1234567890123456.7,
                             12345678901234567890.0,
                             3.141592653589793,
                             2.718281828459045,
                             1.7976931348623157e308,
                             2.2250738585072014e-308,
                             4.9406564584124654e-324,
                             1e-310,
                             -5e-324,
                             1e21,
                             1e100,
                             45351.54522280092,
                             86399.999,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};

QVector<QVariant> 文字們() {
    return {QStringLiteral("一般"),
            QStringLiteral("&<>\"'"),
            QStringLiteral(" 前空白"),
            QStringLiteral("後空白 "),
            QStringLiteral("\t前定位"),
            QStringLiteral("後換行\n"),
            QStringLiteral("\r\n"),
            QStringLiteral("中\r間\x01控\x1F制\x7F"),
            QStringLiteral("\x0B垂直"),
            QStringLiteral("\u00A0不斷行空白\u3000"),
            QStringLiteral("&amp; 已跳脫"),
            QStringLiteral("_x0041_ 與 _x005F_ 與 _xZZZZ_ 與 _x00e9_"),
            QStringLiteral("_x"),
            QString(),
            QStringLiteral(" "),
            QStringLiteral("繁體中文字　全形空白"),
            QStringLiteral("表情😀符號"),
            QString(QChar(0xD800)) + QStringLiteral("孤高代理"),
            QStringLiteral("孤低代理") + QString(QChar(0xDC00)),
            QStringLiteral("零") + QString(QChar(0)) + QStringLiteral("字元"),
            QStringLiteral("非字元") + QString(QChar(0xFFFE)) + QString(QChar(0xFFFF)),
            QStringLiteral("=SUM(A1)"),
            QStringLiteral("0012"),
            QString(Excel儲存格字數上限, QChar(u'滿')),
            QString(Excel儲存格字數上限 + 5, QLatin1Char('x')),
            QStringLiteral("_x0041_").repeated(4682),
            QStringLiteral(" \x02_x00e9_ ").repeated(3276),
            QString(Excel儲存格字數上限 - 1, QLatin1Char('a')) + QStringLiteral("😀b")};
}

TEST(Excel列XML, 各種數字與寫入器逐位元組相同) {
    比較兩種寫法([](Excel活頁簿& 簿) {
        QVector<QVariant> 值們;
        for (const double d : 數字們) 值們 << d;
        for (const int i : {0, 1, -1, 2147483647}) 值們 << i;
        值們 << qlonglong(123456789012345678LL) << 3.5f;
        逐列寫值(簿.工作表(), 值們);
    });
}

TEST(Excel列XML, 各種文字與寫入器逐位元組相同) {
    比較兩種寫法([](Excel活頁簿& 簿) { 逐列寫值(簿.工作表(), 文字們()); });
}

TEST(Excel列XML, 布林日期時間與寫入器逐位元組相同) {
    比較兩種寫法([](Excel活頁簿& 簿) {
        Excel工作表& 表 = 簿.工作表();
        逐列寫值(表, {true, false, QDate(2024, 2, 29), QDate(1900, 1, 1), QDate(1899, 12, 31),
                      QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(),
                      QDateTime(QDate(2024, 1, 5), QTime(13, 5)),
                      QDateTime(QDate(2024, 1, 5), QTime(13, 5, 7, 250)),
                      QDateTime(QDate(1950, 6, 1), QTime(0, 0)), QDateTime(), QTime(13, 5),
                      QTime(0, 0), QTime(23, 59, 59, 999), QTime(0, 0, 0, 1), QTime()});
        // A date under a number format of its own and in a column that has one.
        表.寫入值(40, 1, QDate(2020, 3, 4));
        表.範圍(40, 1, 40, 1).數字格式(QStringLiteral("yyyy-mm-dd"));
        表.寫入值(41, 1, QTime(8, 30));
        表.範圍(41, 1, 41, 1).數字格式(QStringLiteral("[h]:mm"));
    });
}

// Formats of the cell's own, the sheet's default under them and the
// column's between: cells with none, with their own, in columns with a
// format, blank cells of a format alone.
TEST(Excel列XML, 格式欄格式與預設格式與寫入器逐位元組相同) {
    for (const bool 有預設 : {false, true}) {
        SCOPED_TRACE(有預設);
        比較兩種寫法([有預設](Excel活頁簿& 簿) {
            Excel工作表& 表 = 簿.工作表();
            if (有預設) {
                表.預設格式().垂直 = Excel垂直::置中;
                表.預設格式().字型大小 = 10;
            }
            表.設定欄格式(2, 數字格式(QStringLiteral("#,##0.00")));
            表.設定欄格式(QStringLiteral("AA"), 粗());
            for (int r = 1; r <= 60; ++r) {
                表.寫入數字(r, 1, r * 1.5);
                表.寫入數字(r, 2, r * 1000.25);
                if (r % 3) 表.寫入文字(r, 27, QStringLiteral("AA%1").arg(r));
                if (r % 4 == 0) 表.範圍(r, 2, r, 2).粗體();
                if (r % 5 == 0) 表.範圍(r, 1, r, 4).邊框(Excel邊::下, Excel框線::中);
                if (r % 7 == 0) 表.範圍(r, 5, r, 6).背景色(QColor(255, 255, 0));
                if (r % 11 == 0) 表.範圍(r, 700, r, 702).格線();
                if (r % 13 == 0) 表.寫入文字(r, 16384, QStringLiteral("XFD"));
                if (r == 59)
                    表.範圍(r, 30, r, 30).字色(QColor(255, 0, 0));  // a format first met last
            }
        });
    }
}

// Heights: its own on rows with cells and without (the first row before any
// cell), the writer's default height of 15, 0 (hidden), negative and
// fractional; and the same under a sheet's default height.
TEST(Excel列XML, 列高與預設列高與寫入器逐位元組相同) {
    for (const bool 預設高 : {false, true}) {
        SCOPED_TRACE(預設高);
        比較兩種寫法([預設高](Excel活頁簿& 簿) {
            Excel工作表& 表 = 簿.工作表();
            if (預設高) 表.設定預設列高(20);
            表.設定列高(1, 30);
            const double 高們[] = {15, 0, -5, 21.5, 12.75, 409, 20, 0.1};
            for (int r = 3; r <= 50; ++r) {
                if (r % 3) 表.寫入數字(r, 2 + r % 4, r);
                if (r % 2 == 0) 表.設定列高(r, 高們[(r / 2) % 8]);
                if (r % 9 == 0) 表.範圍(r, 6, r, 6).粗體();
            }
            表.設定列高(60, 33);
        });
    }
}

// Merges: with a value in the top-left cell or none, rows of merges' blank
// cells alone, tall merges across the rows written out, a merge on a row
// with a height, merges replaced by later ones.
TEST(Excel列XML, 合併與寫入器逐位元組相同) {
    for (const bool 預設高 : {false, true}) {
        SCOPED_TRACE(預設高);
        比較兩種寫法(
            [預設高](Excel活頁簿& 簿) {
                Excel工作表& 表 = 簿.工作表();
                if (預設高) 表.設定預設列高(18);
                for (int r = 1; r <= 120; ++r) {
                    if (r % 2) 表.寫入文字(r, 1, QStringLiteral("名%1").arg(r));
                    合併靠左(表.範圍(r, 1, r, 2));
                    表.範圍(r, 4, r, 6).合併();
                    if (r % 3 == 0) 表.寫入數字(r, 5, r);
                    if (r % 10 == 0) 合併置中(表.範圍(r, 8, r + 6, 9));
                    if (r % 17 == 0) 表.設定列高(r, 25);
                    if (r % 19 == 0) 表.範圍(r, 5, r, 7).合併();
                    if (r % 23 == 0) 表.範圍(r, 11, r, 12).粗體().合併();
                }
            },
            10);
    }
}

// Several sheets filled row after row side by side, each with formats the
// others do not have, so that the formats' numbers depend on the order the
// sheets' rows reach the writer; a sheet that never goes out, and one whose
// last row holds only merges' blank cells.
TEST(Excel列XML, 多張工作表交錯填寫與寫入器逐位元組相同) {
    for (const int 保留 : {2, 7, 40}) {
        SCOPED_TRACE(保留);
        比較兩種寫法(
            [](Excel活頁簿& 簿) {
                Excel工作表& 甲 = 簿.工作表();
                Excel工作表& 乙 = 簿.新增工作表(QStringLiteral("乙"));
                Excel工作表& 丙 = 簿.新增工作表(QStringLiteral("丙"));
                乙.設定欄格式(3, 數字格式(QStringLiteral("0.0")));
                for (int r = 1; r <= 90; ++r) {
                    甲.寫入數字(r, 1, r);
                    甲.範圍(r, 1, r, 1)
                        .數字格式(QStringLiteral("0.%1").arg(QString(r % 6 + 1, u'0')));
                    if (r % 4 == 0) {
                        乙.寫入文字(r / 4, 2, QStringLiteral("乙%1").arg(r));
                        乙.寫入數字(r / 4, 3, r / 3.0);
                        乙.範圍(r / 4, 2, r / 4, 2).字型(QStringLiteral("標楷體"), 8 + r % 9);
                    }
                    if (r % 30 == 0) {
                        丙.寫入文字(r / 30, 1, QStringLiteral("丙"));
                        丙.範圍(r / 30, 1, r / 30, 1).背景色(QColor(r, 0, 0));
                    }
                }
                甲.範圍(91, 1, 91, 3).粗體().合併();
                儲存格格式 斜;
                斜.斜體 = true;
                乙.範圍(40, 2, 40, 2).格式(斜);
            },
            保留);
    }
}

// A seeded random sheet of a few thousand cells of every kind, formats,
// heights and merges, on two sheets, against the writer.
TEST(Excel列XML, 隨機工作表與寫入器逐位元組相同) {
    for (const quint32 種子 : {1u, 20250101u, 77u}) {
        SCOPED_TRACE(種子);
        比較兩種寫法(
            [種子](Excel活頁簿& 簿) {
                QRandomGenerator 亂(種子);
                const QVector<QVariant> 文 = 文字們();
                QVector<儲存格格式> 格式們{粗(),
                                           數字格式(QStringLiteral("0.00")),
                                           數字格式(QStringLiteral("yyyy/m/d")),
                                           {}};
                for (int i = 0; i < 12; ++i) {
                    儲存格格式 f;
                    f.字型大小 = 8 + i;
                    if (i % 2) f.水平 = Excel水平::置中;
                    if (i % 3 == 0) f.下框 = Excel框線::細;
                    格式們 << f;
                }
                Excel工作表& 表 = 簿.工作表();
                Excel工作表& 二 = 簿.新增工作表(QStringLiteral("隨機二"));
                二.設定預設列高(16.5);
                auto 亂值 = [&]() -> QVariant {
                    switch (亂.bounded(9)) {
                        case 0: {
                            quint64 位 = 亂.generate64();
                            double d;
                            memcpy(&d, &位, sizeof d);
                            return d;
                        }
                        case 1:
                            return double(亂.bounded(2000000)) - 1000000;
                        case 2:
                            return double(亂.bounded(100000000)) / std::pow(10.0, 亂.bounded(6));
                        case 3:
                            return 亂.generateDouble() * std::pow(10.0, 亂.bounded(40) - 20);
                        case 4:
                            return 文[亂.bounded(文.size() - 5)];
                        case 5:
                            return QStringLiteral("字%1").arg(亂.bounded(1000));
                        case 6:
                            return 亂.bounded(2) == 1;
                        case 7:
                            return QDateTime(QDate(1890 + 亂.bounded(200), 1 + 亂.bounded(12),
                                                   1 + 亂.bounded(28)),
                                             QTime(亂.bounded(24), 亂.bounded(60), 亂.bounded(60)));
                        default:
                            return {};
                    }
                };
                for (int r = 1; r <= 700; ++r)
                    for (Excel工作表* t : {&表, &二}) {
                        if (亂.bounded(10) == 0) continue;  // an empty row
                        const int 格數 = 亂.bounded(8);
                        for (int k = 0; k < 格數; ++k) {
                            const int c = 1 + 亂.bounded(亂.bounded(4) == 0 ? 800 : 12);
                            t->寫入值(r, c, 亂值());
                            if (亂.bounded(3) == 0)
                                t->範圍(r, c, r, c).格式(格式們[亂.bounded(格式們.size())]);
                        }
                        if (亂.bounded(12) == 0) t->設定列高(r, 10 + 亂.bounded(30) / 2.0);
                        if (亂.bounded(8) == 0) {
                            const int c = 1 + 亂.bounded(12);
                            t->範圍(r, c, r + 亂.bounded(3), c + 1 + 亂.bounded(2)).合併();
                        }
                    }
            },
            5 + static_cast<int>(種子 % 20));
    }
}

// Three sheets filled side by side over many batches: merges that span the
// batches' edges (tall ones, and a row's own), dates and times in a column
// with a format and without, heights, texts cut at a cell's limit, blank
// cells of a format alone, under bands of one row to a few hundred, so that
// rows go out a row at a time and hundreds at a time, the last row of each
// batch through the writer and the rest composed.
TEST(Excel列XML, 多批次多張工作表與寫入器逐位元組相同) {
    for (const int 保留 : {1, 8, 300}) {
        SCOPED_TRACE(保留);
        比較一種保留(
            [保留](Excel活頁簿& 簿) {
                Excel工作表& 甲 = 簿.工作表();
                Excel工作表& 乙 = 簿.新增工作表(QStringLiteral("乙"));
                Excel工作表& 丙 = 簿.新增工作表(QStringLiteral("丙"));
                // A merge reaching below the row being filled must stay within the band.
                const int 高合併 = qMin(40, 保留 - 3);
                乙.設定欄格式(2, 數字格式(QStringLiteral("yyyy-mm-dd")));
                丙.設定預設列高(17);
                const QString 長 = QString(Excel儲存格字數上限 + 3, QLatin1Char('z'));
                for (int r = 1; r <= 2400; ++r) {
                    甲.寫入文字(r, 1, QStringLiteral("甲%1").arg(r));
                    合併靠左(甲.範圍(r, 1, r, 2));
                    甲.寫入數字(r, 3, r * 0.25);
                    if (r % 37 == 0 && 高合併 > 0) 合併置中(甲.範圍(r, 5, r + 高合併, 6));
                    if (r % 11 == 0) 甲.設定列高(r, 12 + r % 7);
                    if (r % 500 == 0) 甲.寫入文字(r, 4, 長);
                    乙.寫入值(r, 1, QDate(2015, 1, 1).addDays(r));
                    乙.寫入值(r, 2, QDateTime(QDate(2015, 1, 1).addDays(r), QTime(r % 24, 5)));
                    if (r % 3 == 0) 乙.寫入值(r, 3, QTime(r % 24, r % 60));
                    if (r % 13 == 0) 乙.範圍(r, 1, r, 3).邊框(Excel邊::下, Excel框線::雙線);
                    if (r % 2) {
                        丙.寫入數字(r, 1, r);
                        丙.範圍(r, 1, r, 1)
                            .數字格式(QStringLiteral("0.%1").arg(QString(r % 5 + 1, u'0')));
                    } else {
                        丙.範圍(r, 2, r, 4).背景色(QColor(r % 256, 128, 0));
                    }
                    if (r % 97 == 0) 丙.範圍(r, 6, r + qMax(0, 高合併 / 2), 8).合併();
                }
            },
            保留);
    }
}

}  // namespace
