/*
 * Builds the dialog that asks for a workbook path and runs the export on the GUI thread. The start
 * button leads to 開始, which checks the path and calls the derived window's 產生Excel報表. That step
 * can hand its reader and writer to 匯出資料 or 匯出活頁簿, which turn the answer, or a thrown 資料庫錯誤, into
 * one message box.
 */
#include "platform/forms/Excel匯出視窗.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/匯出檔案.h"

namespace {
const QString 提示 = QStringLiteral("請輸入Excel檔存放路徑及檔名!!");

QPushButton* 按鈕(QWidget* 父, const QString& 名稱, const QString& 標題) {
    auto* b = new QPushButton(標題, 父);
    b->setObjectName(名稱);
    // QDialog makes its push buttons auto-default, so without this Enter in the path box would
    // click one of them.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

Excel匯出視窗::Excel匯出視窗(const QString& 名稱, const QString& 標題, const QString& 說明,
                             const QString& 檔名, QWidget* 父)
    : QDialog(父) {
    setObjectName(名稱);
    setWindowTitle(標題);
    auto* 版 = new QGridLayout(this);
    Label2 = new QLabel(說明, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    版->addWidget(Label2, 0, 0, 1, 3);
    Label1 = new QLabel(QStringLiteral("請輸入Excel檔存放路徑及檔名:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    版->addWidget(Label1, 1, 0);
    txt存放Excel檔路徑 = new QLineEdit(this);
    txt存放Excel檔路徑->setObjectName(QStringLiteral("txt存放Excel檔路徑"));
    txt存放Excel檔路徑->setMaxLength(32767);
    版->addWidget(txt存放Excel檔路徑, 1, 1);
    cmd開啟舊資料庫檔案 = 按鈕(this, QStringLiteral("cmd開啟舊資料庫檔案"), QStringLiteral("..."));
    版->addWidget(cmd開啟舊資料庫檔案, 1, 2);
    scmd開始 = 按鈕(this, QStringLiteral("scmd開始"), QStringLiteral("開始轉檔"));
    scmd離開 = 按鈕(this, QStringLiteral("scmd離開"), QStringLiteral("回前畫面"));
    版->addWidget(scmd開始, 2, 1);
    版->addWidget(scmd離開, 2, 2);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    版->addWidget(StatusBar1, 3, 0, 1, 3);

    txt存放Excel檔路徑->setText(匯出檔案::預設路徑(檔名));
    StatusBar1->showMessage(提示);
    connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this] {
        const QString 檔 =
            QFileDialog::getSaveFileName(this, windowTitle(), txt存放Excel檔路徑->text(),
                                         QStringLiteral("Excel 活頁簿 (*.xlsx)"));
        // A cancelled dialog returns an empty string, and the path already in the box is then
        // kept.
        if (!檔.isEmpty()) txt存放Excel檔路徑->setText(檔);
    });
    connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);
}

void Excel匯出視窗::開始() {
    const QString 路徑 = txt存放Excel檔路徑->text().trimmed();
    if (路徑.isEmpty()) {
        錯誤訊息(QStringLiteral("請先選擇轉好之Excel檔存放路徑及檔名!"), QStringLiteral("訊息"),
                 this);
        return;
    }
    // The path is already known to be non-empty here, so the early return above never leaves the
    // buttons off.
    scmd開始->setEnabled(false);
    scmd離開->setEnabled(false);
    StatusBar1->showMessage(QStringLiteral("轉檔中請稍候!!"));
    // Painted now: the export keeps the event loop waiting until it is done.
    StatusBar1->repaint();
    {
        // A long sheet tells the rows written so far, a few times a second.
        QElapsedTimer 上次;
        // The timer is captured by copy; mutable lets that copy keep its time from one call to the
        // next.
        Excel匯出期間 期間(路徑, [this, 上次](qint64 列數) mutable {
            // The first call finds the timer invalid and shows its count. After it, calls at 100
            // ms and 200 ms are skipped and one at 260 ms is shown and restarts the timer.
            if (上次.isValid() && 上次.elapsed() < 250) return;
            上次.start();
            StatusBar1->showMessage(QStringLiteral("轉檔中請稍候!!  已寫入 %L1 列").arg(列數));
            StatusBar1->repaint();
        });
        產生Excel報表(路徑);
    }
    StatusBar1->showMessage(提示);
    scmd開始->setEnabled(true);
    scmd離開->setEnabled(true);
}

void Excel匯出視窗::匯出活頁簿(const QString& 路徑, const QString& 名稱,
                               const std::function<匯出結果(QString*)>& 寫入) {
    匯出活頁簿(路徑, 名稱, 名稱, 寫入);
}

void Excel匯出視窗::匯出活頁簿(const QString& 路徑, const QString& 名稱, const QString& 成功名稱,
                               const std::function<匯出結果(QString*)>& 寫入) {
    忙碌游標 忙;
    QString 錯誤;
    匯出結果 r;
    try {
        // Reading and writing both happen inside this call, so a database error from either ends
        // as 失敗 with its text in the message.
        r = 寫入(&錯誤);
    } catch (const 資料庫錯誤& e) {
        r = 匯出結果::失敗;
        錯誤 = e.訊息();
    }
    switch (r) {
        case 匯出結果::無資料:
            提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), this);
            break;
        case 匯出結果::成功:
            // With 成功名稱 "表一" the title reads "表一轉Excel成功"; with an empty name it is just
            // "轉Excel成功".
            警告訊息(QStringLiteral("檔案存放在：") + 路徑,
                     成功名稱 + QStringLiteral("轉Excel成功"), this);
            break;
        case 匯出結果::失敗:
            錯誤訊息(錯誤, 名稱 + QStringLiteral("轉Excel錯誤"), this);
            break;
    }
}

void Excel匯出視窗::匯出資料(const QString& 路徑, const std::function<資料集()>& 讀取,
                             const std::function<bool(const 資料集&, QString*)>& 寫入) {
    匯出活頁簿(路徑, {}, [&](QString* 錯誤) {
        const 資料集 列 = 讀取();
        // Returning before 寫入 is called is what keeps an empty result from creating a file.
        if (列.空的()) return 匯出結果::無資料;
        return 寫入(列, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
