#include "stock/frm產品進銷分析轉Excel.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "stock/庫存報表.h"
#include "stock/庫存表單工具.h"

namespace {
const QString 提示 = QStringLiteral("請輸入Excel檔存放路徑及檔名!!");
}

frm產品進銷分析轉Excel::frm產品進銷分析轉Excel(QString 工作階段, 進銷分析抬頭 抬頭, QWidget* 父)
    : QDialog(父), 工作階段_(std::move(工作階段)), 抬頭_(std::move(抬頭)) {
    setObjectName(QStringLiteral("frm產品進銷分析轉Excel"));
    setWindowTitle(QStringLiteral("產品進銷分析轉Excel"));
    auto* 版 = new QGridLayout(this);
    auto* 標題 = new QLabel(QStringLiteral("將產品進銷分析轉成Excel檔格式"), this);
    標題->setObjectName(QStringLiteral("Label2"));
    版->addWidget(標題, 0, 0, 1, 3);
    auto* 標籤 = new QLabel(QStringLiteral("請輸入Excel檔存放路徑及檔名:"), this);
    標籤->setObjectName(QStringLiteral("Label1"));
    版->addWidget(標籤, 1, 0);
    txt存放Excel檔路徑 = 庫存表單::文字框(this, QStringLiteral("txt存放Excel檔路徑"), 0);
    txt存放Excel檔路徑->setMaxLength(32767);
    版->addWidget(txt存放Excel檔路徑, 1, 1);
    cmd開啟舊資料庫檔案 =
        庫存表單::按鈕(this, QStringLiteral("cmd開啟舊資料庫檔案"), QStringLiteral("..."));
    版->addWidget(cmd開啟舊資料庫檔案, 1, 2);
    scmd開始 = 庫存表單::按鈕(this, QStringLiteral("scmd開始"), QStringLiteral("開始轉檔"));
    scmd離開 = 庫存表單::按鈕(this, QStringLiteral("scmd離開"), QStringLiteral("回前畫面"));
    版->addWidget(scmd開始, 2, 1);
    版->addWidget(scmd離開, 2, 2);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    版->addWidget(StatusBar1, 3, 0, 1, 3);

    const QString 文件 = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    txt存放Excel檔路徑->setText(QDir(文件).filePath(QStringLiteral("產品進銷分析表-") +
                                                    今日民國日期() + QStringLiteral(".xlsx")));
    StatusBar1->showMessage(提示);
    connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this] {
        const QString 檔 =
            QFileDialog::getSaveFileName(this, windowTitle(), txt存放Excel檔路徑->text(),
                                         QStringLiteral("Excel 活頁簿 (*.xlsx)"));
        if (!檔.isEmpty()) txt存放Excel檔路徑->setText(檔);
    });
    connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);
}

void frm產品進銷分析轉Excel::開始() {
    const QString 路徑 = txt存放Excel檔路徑->text().trimmed();
    if (路徑.isEmpty()) {
        錯誤訊息(QStringLiteral("請先選擇轉好之Excel檔存放路徑及檔名!"), QStringLiteral("訊息"),
                 this);
        return;
    }
    scmd開始->setEnabled(false);
    scmd離開->setEnabled(false);
    StatusBar1->showMessage(QStringLiteral("轉檔中請稍候!!"));
    // Painted now: the export keeps the event loop waiting until it is done.
    StatusBar1->repaint();
    產生Excel報表(路徑);
    StatusBar1->showMessage(提示);
    scmd開始->setEnabled(true);
    scmd離開->setEnabled(true);
}

void frm產品進銷分析轉Excel::產生Excel報表(const QString& 路徑) {
    // The busy pointer from the read to the last message of the export.
    忙碌游標 忙;
    try {
        資料集 列;
        {
            資料庫連線 cn(g().g連線字串);
            列 = 庫存報表::讀取進銷分析(cn, 工作階段_);
        }
        if (列.空的()) {
            提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), this);
            return;
        }
        QString 錯誤;
        const bool 成功 = 寫入進銷分析活頁簿(列, 抬頭_, 路徑, &錯誤);
        if (!成功) {
            錯誤訊息(錯誤, QStringLiteral("轉Excel錯誤"), this);
            return;
        }
        警告訊息(QStringLiteral("檔案存放在：") + 路徑, QStringLiteral("轉Excel成功"), this);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("轉Excel錯誤"), this);
    }
}
