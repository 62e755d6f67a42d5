// Picture measures of the logo frame and the picture viewer.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/圖片尺寸.h"
#include "測試輔助.h"

using namespace 圖片尺寸;

TEST(圖片尺寸, 偶數捨入) {
    EXPECT_EQ(偶數捨入(2.5), 2);
    EXPECT_EQ(偶數捨入(3.5), 4);
    EXPECT_EQ(偶數捨入(-2.5), -2);
    EXPECT_EQ(偶數捨入(2.4999), 2);
    EXPECT_EQ(偶數捨入(2.5001), 3);
    EXPECT_EQ(偶數捨入(7), 7);
}

TEST(圖片尺寸, 商標框的置中與縮放) {
    // Smaller both ways: natural size, centred.
    EXPECT_EQ(置中縮放(1000, 600, 2880, 2220), QRect(940, 810, 1000, 600));
    // As wide as the frame counts as not fitting: scaled by exactly 1.
    EXPECT_EQ(置中縮放(2880, 1000, 2880, 2220), QRect(0, 610, 2880, 1000));
    // Larger: scaled by the smaller ratio and centred.
    EXPECT_EQ(置中縮放(5760, 2220, 2880, 2220), QRect(0, 555, 2880, 1110));
    EXPECT_EQ(置中縮放(1440, 4440, 2880, 2220), QRect(1080, 0, 720, 2220));
}

TEST(圖片檢視, 排列的四種情形) {
    auto r = 圖片檢視::排列圖片(3000, 1500, 5910, 4920);
    EXPECT_EQ(r.左, 1455);
    EXPECT_EQ(r.上, 1710);
    EXPECT_FALSE(r.垂直捲軸);
    EXPECT_FALSE(r.水平捲軸);
    r = 圖片檢視::排列圖片(5910, 4920, 5910, 4920);  // exactly the frame: fits
    EXPECT_FALSE(r.垂直捲軸 || r.水平捲軸);
    r = 圖片檢視::排列圖片(1000, 6000, 5910, 4920);  // narrow and tall
    EXPECT_EQ(r.左, 2455);
    EXPECT_EQ(r.上, 0);
    EXPECT_TRUE(r.垂直捲軸);
    EXPECT_FALSE(r.水平捲軸);
    r = 圖片檢視::排列圖片(8000, 1001, 5910, 4920);  // wide and short
    EXPECT_EQ(r.左, 0);
    EXPECT_EQ(r.上, 1959);
    EXPECT_FALSE(r.垂直捲軸);
    EXPECT_TRUE(r.水平捲軸);
    r = 圖片檢視::排列圖片(8000, 8000, 5910, 4920);
    EXPECT_EQ(r.左, 0);
    EXPECT_EQ(r.上, 0);
    EXPECT_TRUE(r.垂直捲軸 && r.水平捲軸);
}

TEST(圖片檢視, 縮放與捲動) {
    EXPECT_EQ(圖片檢視::縮放尺寸(3000, 10), 300);
    EXPECT_EQ(圖片檢視::縮放尺寸(3000, 700), 21000);
    EXPECT_EQ(圖片檢視::縮放尺寸(5, 50), 2);  // 2.5 -> 2
    EXPECT_EQ(圖片檢視::縮放尺寸(7, 50), 4);  // 3.5 -> 4
    EXPECT_EQ(圖片檢視::捲動位置(0, 5910, 21000), 0);
    EXPECT_EQ(圖片檢視::捲動位置(100, 5910, 21000), 5910 - 21000);
    EXPECT_EQ(圖片檢視::捲動位置(50, 4920, 6920), -1000);
}

TEST(圖片檢視, 自訂倍率的解析) {
    struct 例 {
        const char* 回答;
        int 倍率;  // 0 = refused
    } 例表[] = {{"700", 700}, {"701", 0}, {"10", 10},    {"9.5", 10}, {"10.5", 10}, {"9.4", 0},
                {"abc", 0},   {"", 0},    {"125%", 125}, {" 50", 50}, {"1e300", 0}, {"-100", 0}};
    for (const 例& c : 例表) {
        auto p = 圖片檢視::解析倍率(QString::fromUtf8(c.回答));
        if (c.倍率 == 0)
            EXPECT_FALSE(p.has_value()) << c.回答;
        else
            EXPECT_EQ(p.value_or(-1), c.倍率) << c.回答;
    }
}

TEST(圖片尺寸, 載入失敗的錯誤代碼) {
    QTemporaryDir dir;
    EXPECT_EQ(載入圖片(dir.path() + "/沒有.bmp").錯誤代碼, 53);
    EXPECT_EQ(載入圖片(QString()).錯誤代碼, 53);
    // A metafile (or anything else this program cannot decode) is not a picture.
    const QString wmf = dir.path() + "/logo.wmf";
    QFile f(wmf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("d7cdc69a0000") + QByteArray(200, '\x01'));
    f.close();
    auto r = 載入圖片(wmf);
    EXPECT_EQ(r.錯誤代碼, 481);
    EXPECT_FALSE(r.錯誤文字.isEmpty());
    const QString png = dir.path() + "/logo.png";
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(png));
    r = 載入圖片(png);
    EXPECT_TRUE(r.成功());
    EXPECT_EQ(自然尺寸(r.圖片), QSize(3000, 1500));
}

// Every pattern that "所有圖檔" offers is a picture the program shows: PNG
// and JPEG among them, no metafile.
TEST(圖片尺寸, 圖檔篩選只列出能顯示的格式) {
    const QStringList 篩選 = 圖檔篩選();
    ASSERT_FALSE(篩選.isEmpty());
    const QString 全部 = 篩選.first();
    ASSERT_TRUE(全部.startsWith("所有圖檔 (") && 全部.endsWith(")"));
    const QStringList 樣式 = 全部.mid(6, 全部.size() - 7).split(' ');
    for (const char* 必有 : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
        EXPECT_TRUE(樣式.contains(必有)) << 必有;
    for (const QString& f : 篩選) EXPECT_FALSE(f.contains("wmf")) << f.toStdString();
    EXPECT_EQ(篩選.last(), "所有檔案 (*)");
    QTemporaryDir dir;
    QImage img(32, 16, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (const QString& s : 樣式) {
        const QString 副檔名 = s.mid(2);
        const QString 檔 = dir.path() + "/pic." + 副檔名;
        // GIF has no writer here: the smallest GIF by hand.
        if (副檔名 == "gif") {
            QFile f(檔);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c"
                                        "00000000010001000002024401003b"));
        } else {
            ASSERT_TRUE(img.save(檔, 副檔名 == "jpg" ? "JPEG" : nullptr)) << s.toStdString();
        }
        EXPECT_TRUE(載入圖片(檔).成功()) << s.toStdString();
    }
}
