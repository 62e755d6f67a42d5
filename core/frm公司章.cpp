/*
 * Shows, replaces, removes and stores the company seal, with a work file between the table and the
 * screen. The first activation reads the stored seal into that file, a chosen picture overwrites
 * it, and 儲存公司章 stores from it. 有章_ tells whether there is a seal, whatever the file still holds.
 * 讀取失敗_ and 已變更_ together keep a failed read from being saved as if the seal had been removed.
 */
#include "core/frm公司章.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "core/公司章.h"
#include "core/圖片尺寸.h"
#include "core/圖片框.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

namespace {


QString 程式資料夾() { return g().g程式資料夾.isEmpty() ? QDir::currentPath() : g().g程式資料夾; }

}  // namespace

frm公司章::frm公司章(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm公司章"));
    setWindowTitle(QStringLiteral("電子章"));

    picDst1 = new 圖片框(QStringLiteral("picDst1"), QStringLiteral("imgView1"),
                         QStringLiteral("picSrc1"), this);
    imgView1 = picDst1->檢視;
    picSrc1 = picDst1->來源;

    auto 按鈕 = [this](const char* 名稱, const QString& 標題) {
        auto* b = new QPushButton(標題, this);
        b->setObjectName(QString::fromUtf8(名稱));
        return b;
    };
    cmdLoadPhoto = 按鈕("cmdLoadPhoto", QStringLiteral("指定圖檔"));
    cmdClear = 按鈕("cmdClear", QStringLiteral("清除內容"));
    cmdDetail = 按鈕("cmdDetail", QStringLiteral("詳細檢視"));
    scmd確定 = 按鈕("scmd確定", QStringLiteral("確 定"));
    scmd取消 = 按鈕("scmd取消", QStringLiteral("取 消"));

    dlgOpen = new QFileDialog(this, QStringLiteral("指定圖檔"));
    dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    dlgOpen->setAcceptMode(QFileDialog::AcceptOpen);
    dlgOpen->setFileMode(QFileDialog::ExistingFile);
    dlgOpen->setOption(QFileDialog::DontUseNativeDialog, true);
    dlgOpen->setNameFilters(圖片尺寸::圖檔篩選());

    auto* 圖鈕 = new QVBoxLayout;
    圖鈕->addWidget(cmdLoadPhoto);
    圖鈕->addWidget(cmdClear);
    圖鈕->addWidget(cmdDetail);
    圖鈕->addStretch();
    auto* 上 = new QHBoxLayout;
    上->addWidget(picDst1);
    上->addLayout(圖鈕);
    auto* 下 = new QHBoxLayout;
    下->addStretch();
    下->addWidget(scmd確定);
    下->addWidget(scmd取消);
    auto* 版面 = new QVBoxLayout(this);
    版面->addLayout(上);
    版面->addLayout(下);

    connect(cmdLoadPhoto, &QPushButton::clicked, this, [this] { 選擇圖檔(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { 清除內容(); });
    connect(cmdDetail, &QPushButton::clicked, this, [this] { 詳細檢視(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] { 儲存公司章(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });

    工作檔_ = 公司章::工作檔路徑(g().g程式資料夾);
    清除畫面(this);
    adjustSize();
    // Fixed at the size the layout asked for, so adjustSize has to run first.
    setFixedSize(size());
    畫面置中(this);
    安裝按鍵預覽();
}

// The path is worked out again just before the read that writes to it; the one from the
// constructor serves calls made before the dialog is shown.
void frm公司章::首次啟動() {
    工作檔_ = 公司章::工作檔路徑(g().g程式資料夾);
    讀取公司章();
}

void frm公司章::讀取公司章() {
    公司章::讀取結果 r;
    // Failure is assumed until the database has answered, so the early return after an error
    // leaves the flag set for 儲存公司章.
    讀取失敗_ = true;
    已變更_ = false;
    {
        忙碌游標 游標;
        try {
            r = 公司章::讀取(g().g連線字串);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
            return;
        }
    }
    讀取失敗_ = false;
    if (!r.有列) return;  // no row: nothing to show, no seal
    if (!r.圖) {
        有章_ = false;
        imgView1->hide();
        return;
    }
    // The stored seal becomes the work file, which the viewer and the next
    // save read.
    QSaveFile f(工作檔_);
    const bool 已寫入 =
        f.open(QIODevice::WriteOnly) && f.write(*r.圖) == r.圖->size() && f.commit();
    if (!已寫入) {
        // The table has a seal that the form could not take over. The flag stops a plain 確定 from
        // storing an absent seal over it.
        讀取失敗_ = true;
        有章_ = false;
        imgView1->hide();
        錯誤訊息(QStringLiteral("無法寫入圖檔: ") + 工作檔_, QStringLiteral("顯示資料錯誤"), this);
        return;
    }
    // Stored bytes of length zero count as no seal.
    有章_ = !r.圖->isEmpty();
    圖片來源_ = 工作檔_;
    顯示公司章();
}

bool frm公司章::顯示公司章() {
    picDst1->隱藏();
    return 有章_ && picDst1->顯示(圖片來源_);
}

void frm公司章::選擇圖檔() {
    // The dialog object is kept between choices, so the start folder is set again each time;
    // otherwise it would open where the last choice ended.
    dlgOpen->setDirectory(程式資料夾());
    if (dlgOpen->exec() != QDialog::Accepted) return;  // cancelled: nothing changes
    const QStringList 檔案 = dlgOpen->selectedFiles();
    if (檔案.isEmpty()) return;
    指定圖檔(檔案.first());
}

// Every check comes before the work file is written, and the form's state changes last, so a
// refused file leaves the current seal in place. The size is tested on the file's entry first,
// which spares reading a huge file, and again on the bytes that were read.
bool frm公司章::指定圖檔(const QString& 路徑) {
    const QFileInfo 資訊(路徑);
    if (!公司章::大小可接受(資訊.size())) {
        警告訊息(公司章::過大訊息(), QStringLiteral("警告"), this);
        return false;
    }
    // The file is read once: the size is checked, the picture decoded and
    // the work file written from the same bytes.
    QFile 來源(路徑);
    QByteArray 位元組;
    if (來源.open(QIODevice::ReadOnly)) 位元組 = 來源.readAll();
    // A length other than the one reported means a partial read or a file that changed meanwhile;
    // both are refused.
    if (!來源.isOpen() || 位元組.size() != 資訊.size()) {
        警告訊息(QStringLiteral("無法讀取檔案: ") + 路徑, QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    if (!公司章::大小可接受(位元組.size())) {
        警告訊息(公司章::過大訊息(), QStringLiteral("警告"), this);
        return false;
    }
    // Decoding is only a test. The original bytes are what gets written, not a re-encoded picture.
    if (QImage::fromData(位元組).isNull()) {
        警告訊息(QStringLiteral("無效的圖片: ") + 路徑, QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    QSaveFile 工作(工作檔_);
    if (!(工作.open(QIODevice::WriteOnly) && 工作.write(位元組) == 位元組.size() &&
          工作.commit())) {
        警告訊息(QStringLiteral("無法複製圖檔: ") + 路徑, QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    圖片來源_ = 路徑;
    有章_ = true;
    已變更_ = true;
    顯示公司章();
    return true;
}

// Removing counts as a change, so it is stored even after a failed read. The work file stays on
// disk.
void frm公司章::清除內容() {
    imgView1->hide();
    有章_ = false;
    已變更_ = true;
}

void frm公司章::詳細檢視() {
    if (有章_) 詳細檢視圖片(工作檔_, this);
}

bool frm公司章::儲存公司章() {
    // What the form shows is not the stored seal: nothing to store, and the
    // clerk is told so before the dialog closes.
    if (讀取失敗_ && !已變更_) {
        提示訊息(QStringLiteral("公司章未能讀取, 未儲存任何資料!"), QStringLiteral("訊息"), this);
        accept();
        return true;
    }
    try {
        忙碌游標 游標;
        // A database error leaves the dialog open with the choice still in place, so 確定 can be
        // pressed again.
        公司章::儲存(g().g連線字串, 公司章::儲存用圖檔(有章_, 工作檔_));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("錯誤"), this);
        return false;
    }
    accept();
    return true;
}

bool frm公司章::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (!是Enter(k)) return 核心對話框::預覽按鍵(控制項, k);
    focusNextChild();
    return true;
}
