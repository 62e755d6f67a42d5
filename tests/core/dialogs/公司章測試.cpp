// The company seal: its size limit, the one-row table written in one
// transaction, and the form through its real widgets.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/圖片尺寸.h"
#include "core/frmPhotoView.h"
#include "core/frm公司章.h"
#include "core/公司章.h"
#include "platform/system/系統.h"
#include "platform/database/資料庫.h"
#include "support/另一站寫鎖.h"
#include "對話測試工具.h"

namespace {

QByteArray 圖片位元組(int 寬, int 高, QColor 顏色) {
    QImage 圖(寬, 高, QImage::Format_RGB32);
    圖.fill(顏色);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    圖.save(&buf, "PNG");
    return b;
}

class 公司章測試 : public 對話測試 {
  protected:
    QString 寫檔(const QString& 名稱, const QByteArray& 內容) {
        const QString 路徑 = QDir(資料庫.資料夾()).filePath(名稱);
        QFile f(路徑);
        f.open(QIODevice::WriteOnly);
        f.write(內容);
        return 路徑;
    }
    // A picture file of exactly n bytes: a PNG with zeros after its end.
    QString 指定大小圖檔(const QString& 名稱, qint64 n) {
        QByteArray b = 圖片位元組(40, 30, Qt::blue);
        b.append(QByteArray(n - b.size(), '\0'));
        return 寫檔(名稱, b);
    }
    int 列數() {
        資料庫連線 cn(g().g連線字串);
        return cn.單值(u("SELECT COUNT(*) FROM 公司章")).toInt();
    }
    QVariant 存放值() {
        資料庫連線 cn(g().g連線字串);
        return cn.單值(u("SELECT IMAGE FROM 公司章"));
    }
    void 新增失敗() {
        資料庫連線 cn(g().g連線字串);
        cn.執行(
            u("CREATE TRIGGER 拒絕公司章 BEFORE INSERT ON 公司章 "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }
    static QByteArray 檔案內容(const QString& 路徑) {
        QFile f(路徑);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    const QByteArray 舊章 = 圖片位元組(300, 100, Qt::red);
    const QByteArray 新章 = 圖片位元組(60, 60, Qt::green);
};

// ---- the logic ----------------------------------------------------------------

TEST(公司章大小, 五百KB以內接受多一個位元組拒絕) {
    const struct {
        qint64 位元組;
        bool 接受;
    } 表[] = {{0, true},
              {1, true},
              {500 * 1024 - 1, true},
              {500 * 1024, true},
              {500 * 1024 + 1, false},
              {600 * 1024, false}};
    for (const auto& c : 表) EXPECT_EQ(公司章::大小可接受(c.位元組), c.接受) << c.位元組;
    EXPECT_EQ(公司章::過大訊息(), u("圖片檔案大小不能超過 500k !"));
}

TEST_F(公司章測試, 空的資料表沒有列也沒有章) {
    const auto r = 公司章::讀取(g().g連線字串);
    EXPECT_FALSE(r.有列);
    EXPECT_FALSE(r.圖);
}

TEST_F(公司章測試, 存入的位元組原樣讀回且只有一列) {
    for (int n : {1, 10000, 10001, 25000}) {
        QByteArray b(n, '\0');
        for (int i = 0; i < n; ++i) b[i] = static_cast<char>(i * 7 + 3);
        公司章::儲存(g().g連線字串, b);
        const auto r = 公司章::讀取(g().g連線字串);
        ASSERT_TRUE(r.有列);
        ASSERT_TRUE(r.圖);
        EXPECT_EQ(*r.圖, b) << n;
        EXPECT_EQ(列數(), 1);
    }
}

TEST_F(公司章測試, 沒有章或零位元組存成Null) {
    for (const std::optional<QByteArray>& 值 :
         {std::optional<QByteArray>{}, std::optional(QByteArray())}) {
        公司章::儲存(g().g連線字串, 舊章);
        公司章::儲存(g().g連線字串, 值);
        EXPECT_EQ(列數(), 1);
        EXPECT_TRUE(存放值().isNull());
        const auto r = 公司章::讀取(g().g連線字串);
        EXPECT_TRUE(r.有列);
        EXPECT_FALSE(r.圖);
    }
}

TEST_F(公司章測試, 新增失敗時保留原來的章) {
    公司章::儲存(g().g連線字串, 舊章);
    新增失敗();
    EXPECT_THROW(公司章::儲存(g().g連線字串, 新章), 資料庫錯誤);
    EXPECT_THROW(公司章::儲存(g().g連線字串, std::nullopt), 資料庫錯誤);
    EXPECT_EQ(列數(), 1);
    const auto r = 公司章::讀取(g().g連線字串);
    ASSERT_TRUE(r.圖);
    EXPECT_EQ(*r.圖, 舊章);
}

TEST_F(公司章測試, 儲存用圖檔只在有章且檔案有內容時取檔案位元組) {
    const QString 有內容 = 寫檔(u("a.png"), 新章);
    const QString 空檔 = 寫檔(u("empty.png"), QByteArray());
    const QString 不存在 = QDir(資料庫.資料夾()).filePath(u("none.png"));
    EXPECT_EQ(公司章::儲存用圖檔(true, 有內容), std::optional(新章));
    EXPECT_FALSE(公司章::儲存用圖檔(false, 有內容));
    EXPECT_FALSE(公司章::儲存用圖檔(true, 空檔));
    EXPECT_FALSE(公司章::儲存用圖檔(true, 不存在));
    EXPECT_FALSE(公司章::儲存用圖檔(true, QString()));
}

TEST_F(公司章測試, 工作檔在程式資料夾且不與公司資料的工作檔相同) {
    const QString 路徑 = 公司章::工作檔路徑(資料庫.資料夾());
    EXPECT_EQ(QFileInfo(路徑).absolutePath(), QFileInfo(資料庫.資料夾()).absoluteFilePath());
    EXPECT_NE(QFileInfo(路徑).fileName(), u("公司基本資料_商標.tmp"));
}

// The workstations share the program folder: each keeps its own seal work file.
TEST_F(公司章測試, 每部電腦各有自己的工作檔) {
    系統資訊::設定電腦名稱(u("PC-A"));
    const QString a = 公司章::工作檔路徑(資料庫.資料夾());
    系統資訊::設定電腦名稱(u("PC-B"));
    const QString b = 公司章::工作檔路徑(資料庫.資料夾());
    系統資訊::設定電腦名稱(std::nullopt);
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().contains(u("PC-A")));
}

// ---- the form ------------------------------------------------------------------

TEST_F(公司章測試, 開啟時讀出存放的章寫入工作檔並顯示) {
    公司章::儲存(g().g連線字串, 舊章);
    frm公司章 d;
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.windowTitle(), u("電子章"));
    EXPECT_EQ(d.cmdLoadPhoto->text(), u("指定圖檔"));
    EXPECT_EQ(d.cmdClear->text(), u("清除內容"));
    EXPECT_EQ(d.cmdDetail->text(), u("詳細檢視"));
    EXPECT_EQ(d.scmd確定->text(), u("確 定"));
    EXPECT_EQ(d.scmd取消->text(), u("取 消"));
    模態執行(d, [&] {
        EXPECT_TRUE(d.有章());
        EXPECT_EQ(d.工作檔(), 公司章::工作檔路徑(資料庫.資料夾()));
        EXPECT_EQ(檔案內容(d.工作檔()), 舊章);
        ASSERT_TRUE(d.imgView1->isVisible());
        // 300 by 100 pixels is 4500 by 1500 twips: scaled by 2880 / 4500 to
        // fit the frame's width, and centred.
        EXPECT_EQ(d.imgView1->width(), 192);
        EXPECT_EQ(d.imgView1->height(), 64);
        EXPECT_EQ(d.imgView1->x(), 0);
        EXPECT_EQ(d.imgView1->y(), (148 - 64) / 2);
        d.scmd取消->click();
    });
    EXPECT_TRUE(QFile::exists(d.工作檔())) << "the work file outlives the form";
}

TEST_F(公司章測試, 存放Null時沒有章也不顯示) {
    公司章::儲存(g().g連線字串, std::nullopt);
    frm公司章 d;
    模態執行(d, [&] {
        EXPECT_FALSE(d.有章());
        EXPECT_FALSE(d.imgView1->isVisible());
    });
}

TEST_F(公司章測試, 超過五百KB的檔案顯示警告且什麼都不變) {
    公司章::儲存(g().g連線字串, 舊章);
    const QString 大檔 = 指定大小圖檔(u("big.png"), 500 * 1024 + 1);
    frm公司章 d;
    模態執行(d, [&] {
        const QRect 原位置 = d.imgView1->geometry();
        EXPECT_FALSE(d.指定圖檔(大檔));
        EXPECT_TRUE(d.有章());
        EXPECT_EQ(檔案內容(d.工作檔()), 舊章);
        EXPECT_EQ(d.圖片來源(), d.工作檔());
        EXPECT_EQ(d.imgView1->geometry(), 原位置);
        d.scmd確定->click();
    });
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後內容(), u("圖片檔案大小不能超過 500k !"));
    EXPECT_EQ(訊息.最後標題(), u("警告"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::驚嘆);
    EXPECT_EQ(公司章::讀取(g().g連線字串).圖, std::optional(舊章));
}

TEST_F(公司章測試, 剛好五百KB的檔案被接受並存入) {
    const QString 檔 = 指定大小圖檔(u("exact.png"), 500 * 1024);
    frm公司章 d;
    const int r = 模態執行(d, [&] {
        EXPECT_TRUE(d.指定圖檔(檔));
        EXPECT_TRUE(d.有章());
        EXPECT_TRUE(d.imgView1->isVisible());
        d.scmd確定->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_TRUE(訊息.紀錄().isEmpty());
    EXPECT_EQ(公司章::讀取(g().g連線字串).圖, std::optional(檔案內容(檔)));
}

TEST_F(公司章測試, 不是圖片的檔案顯示無法載入且什麼都不變) {
    const QString 檔 = 寫檔(u("note.gif"), QByteArray("not a picture"));
    frm公司章 d;
    模態執行(d, [&] {
        EXPECT_FALSE(d.指定圖檔(檔));
        EXPECT_FALSE(d.有章());
        EXPECT_FALSE(QFile::exists(d.工作檔()));
    });
    EXPECT_EQ(訊息.最後標題(), u("無法載入圖檔"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::驚嘆);
}

TEST_F(公司章測試, 從開檔對話選圖後確定存入新章) {
    公司章::儲存(g().g連線字串, 舊章);
    const QString 檔 = 寫檔(u("seal.png"), 新章);
    frm公司章 d;
    EXPECT_EQ(d.dlgOpen->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(d.dlgOpen->nameFilters(), 圖片尺寸::圖檔篩選());
    const int r = 模態執行(d, [&] {
        QTimer::singleShot(0, &d, [&] {
            EXPECT_TRUE(d.dlgOpen->isVisible());
            d.dlgOpen->selectFile(檔);
            static_cast<QDialog*>(d.dlgOpen)->accept();
        });
        d.cmdLoadPhoto->click();
        EXPECT_EQ(d.圖片來源(), 檔);
        EXPECT_EQ(檔案內容(d.工作檔()), 新章);
        EXPECT_EQ(d.imgView1->size(), QSize(60, 60));  // smaller than the frame: natural size
        d.scmd確定->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(列數(), 1);
    EXPECT_EQ(公司章::讀取(g().g連線字串).圖, std::optional(新章));
}

TEST_F(公司章測試, 開檔對話取消時什麼都不變) {
    公司章::儲存(g().g連線字串, 舊章);
    frm公司章 d;
    模態執行(d, [&] {
        QTimer::singleShot(0, &d, [&] { d.dlgOpen->reject(); });
        d.cmdLoadPhoto->click();
        EXPECT_TRUE(d.有章());
        EXPECT_EQ(d.圖片來源(), d.工作檔());
    });
    EXPECT_TRUE(訊息.紀錄().isEmpty());
}

TEST_F(公司章測試, 清除內容後確定存成Null的一列) {
    公司章::儲存(g().g連線字串, 舊章);
    frm公司章 d;
    模態執行(d, [&] {
        d.cmdClear->click();
        EXPECT_FALSE(d.有章());
        EXPECT_FALSE(d.imgView1->isVisible());
        d.scmd確定->click();
    });
    EXPECT_EQ(列數(), 1);
    EXPECT_TRUE(存放值().isNull());
}

// Enter on a focused button moves on as Tab does and presses nothing: the
// seal stays as it was and the form stays open.
TEST_F(公司章測試, 按鈕上的Enter移往下一個控制項而不按下) {
    公司章::儲存(g().g連線字串, 舊章);
    frm公司章 d;
    const int r = 模態執行(d, [&] {
        QApplication::setActiveWindow(&d);
        for (QPushButton* b : {d.cmdClear, d.scmd確定, d.scmd取消}) {
            b->setFocus();
            ASSERT_TRUE(b->hasFocus());
            QTest::keyClick(b, Qt::Key_Return);
            EXPECT_FALSE(b->hasFocus()) << b->objectName().toStdString();
            EXPECT_TRUE(d.isVisible());
        }
        EXPECT_TRUE(d.有章());
        d.scmd取消->click();
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(存放值().toByteArray(), 舊章);
}

TEST_F(公司章測試, 新資料庫沒有選圖直接確定存成Null) {
    frm公司章 d;
    const int r = 模態執行(d, [&] {
        EXPECT_FALSE(QFile::exists(d.工作檔()));
        d.scmd確定->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(列數(), 1);
    EXPECT_TRUE(存放值().isNull());
    EXPECT_TRUE(訊息.紀錄().isEmpty());
}

TEST_F(公司章測試, 選圖後取消或關閉鈕不改變資料表) {
    公司章::儲存(g().g連線字串, 舊章);
    const QString 檔 = 寫檔(u("seal.png"), 新章);
    for (bool 用關閉鈕 : {false, true}) {
        frm公司章 d;
        const int r = 模態執行(d, [&] {
            ASSERT_TRUE(d.指定圖檔(檔));
            if (用關閉鈕)
                按關閉鈕(&d);
            else
                d.scmd取消->click();
        });
        EXPECT_EQ(r, QDialog::Rejected);
        EXPECT_EQ(公司章::讀取(g().g連線字串).圖, std::optional(舊章));
    }
}

TEST_F(公司章測試, 儲存失敗時顯示錯誤表單不關而且舊章還在) {
    公司章::儲存(g().g連線字串, 舊章);
    const QString 檔 = 寫檔(u("seal.png"), 新章);
    新增失敗();
    frm公司章 d;
    const int r = 模態執行(d, [&] {
        ASSERT_TRUE(d.指定圖檔(檔));
        d.scmd確定->click();
        EXPECT_TRUE(d.有章());
        EXPECT_TRUE(d.imgView1->isVisible());
    });
    EXPECT_EQ(r, 仍開啟);
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後標題(), u("錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::錯誤);
    EXPECT_EQ(列數(), 1);
    EXPECT_EQ(公司章::讀取(g().g連線字串).圖, std::optional(舊章));
}

TEST_F(公司章測試, 讀取失敗顯示錯誤) {
    {
        資料庫連線 cn(g().g連線字串);
        cn.執行(u("DROP TABLE 公司章"));
    }
    frm公司章 d;
    模態執行(d, [&] { EXPECT_FALSE(d.有章()); });
    EXPECT_EQ(訊息.最後標題(), u("顯示資料錯誤"));
    EXPECT_EQ(訊息.紀錄().last().圖示, 訊息圖示::錯誤);
}

// A read that failed (another station's write holding the file, or the
// work file not written) leaves the stored seal to 確定 as it was: it is
// replaced only by a seal chosen, or removed by 清除內容.
TEST_F(公司章測試, 讀取失敗後確定保留存放的章) {
    公司章::儲存(g().g連線字串, 舊章);
    {
        另一站寫鎖 鎖(g().g連線字串);
        frm公司章 d;
        模態執行(d, [&] {
            EXPECT_FALSE(d.有章());
            鎖.放開();
            EXPECT_TRUE(d.儲存公司章());
        });
        // The clerk is told that nothing was saved.
        ASSERT_GE(訊息.紀錄().size(), 2);
        EXPECT_EQ(訊息.紀錄()[訊息.紀錄().size() - 2].標題, u("顯示資料錯誤"));
        EXPECT_EQ(訊息.最後內容(), u("公司章未能讀取, 未儲存任何資料!"));
    }
    EXPECT_EQ(公司章::讀取(g().g連線字串).圖, std::optional(舊章));
    // The work file cannot be written (a folder stands in its place).
    const QString 工作檔 = 公司章::工作檔路徑(資料庫.資料夾());
    QFile::remove(工作檔);
    ASSERT_TRUE(QDir().mkpath(工作檔 + u("/sub")));
    {
        frm公司章 d;
        模態執行(d, [&] { EXPECT_TRUE(d.儲存公司章()); });
    }
    EXPECT_EQ(公司章::讀取(g().g連線字串).圖, std::optional(舊章));
    {
        frm公司章 d;
        模態執行(d, [&] {
            d.清除內容();
            EXPECT_TRUE(d.儲存公司章());
        });
    }
    EXPECT_TRUE(存放值().isNull());
}

TEST_F(公司章測試, 詳細檢視以工作檔開啟圖片檢視且沒有章時不開) {
    公司章::儲存(g().g連線字串, 舊章);
    frm公司章 d;
    模態執行(d, [&] {
        QString 檢視路徑;
        QTimer::singleShot(0, &d, [&] {
            if (auto* v = dynamic_cast<frmPhotoView*>(QApplication::activeModalWidget())) {
                檢視路徑 = v->mstrPictureName;
                v->close();
            }
        });
        d.cmdDetail->click();
        EXPECT_EQ(檢視路徑, d.工作檔());

        d.cmdClear->click();
        bool 有開啟 = false;
        QTimer::singleShot(0, &d, [&] {
            if (auto* v = dynamic_cast<frmPhotoView*>(QApplication::activeModalWidget())) {
                有開啟 = true;
                v->close();
            }
        });
        d.cmdDetail->click();
        QApplication::processEvents();
        EXPECT_FALSE(有開啟);
    });
}

TEST_F(公司章測試, Esc沒有作用) {
    frm公司章 d;
    const int r = 模態執行(d, [&] { 按(d.scmd確定, Qt::Key_Escape); });
    EXPECT_EQ(r, 仍開啟);
    EXPECT_EQ(列數(), 0);
}

}  // namespace
