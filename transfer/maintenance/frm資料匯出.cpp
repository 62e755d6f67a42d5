/*
 * Writes one chosen master table to a text file. The radio buttons are built from 維護::匯出項目清單(),
 * and the position of the checked one indexes that same list again when the export starts, giving
 * the table and the proposed file name. The work runs on the GUI thread with both buttons off, and
 * its outcome comes back as a result object that decides which message is shown.
 */
#include "transfer/maintenance/frm資料匯出.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/匯出檔案.h"

frm資料匯出::frm資料匯出(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm資料匯出"));
    setWindowTitle(QStringLiteral("資料匯出"));
    setModal(true);
    auto* 框 = new QGroupBox(QStringLiteral("選擇一項欲匯出的資料"), this);
    auto* 框排 = new QVBoxLayout(框);
    const auto& 項目 = 維護::匯出項目清單();
    // Button i stands for entry i of the list, so the list needs at least four entries, and
    // reordering it reorders the buttons and the exports together.
    for (int i = 0; i < 4; ++i) {
        opt匯出資料[i] = new QRadioButton(項目[i].標題, 框);
        opt匯出資料[i]->setObjectName(QStringLiteral("opt匯出資料_%1").arg(i));
        框排->addWidget(opt匯出資料[i]);
    }
    opt匯出資料[0]->setChecked(true);
    scmd確定 = new QPushButton(QStringLiteral("開始匯出"), this);
    scmd確定->setObjectName(QStringLiteral("scmd確定"));
    scmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
    scmd離開->setObjectName(QStringLiteral("scmd離開"));
    auto* 鈕排 = new QHBoxLayout;
    鈕排->addWidget(scmd確定);
    鈕排->addWidget(scmd離開);
    auto* 排 = new QVBoxLayout(this);
    排->addWidget(框);
    排->addLayout(鈕排);

    // In the documents folder (the home folder on an account without one);
    // an existing file is replaced without a question.
    取得匯出檔名 = [this](const 維護::匯出項目& 項) {
        return QFileDialog::getSaveFileName(this, 項.對話框標題, 匯出檔案::預設路徑(項.建議檔名),
                                            QStringLiteral("Export Files 匯出檔案(*.txt)"), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    connect(scmd確定, &QPushButton::clicked, this, [this] { 匯出(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);
}

int frm資料匯出::選擇() const {
    for (int i = 0; i < 4; ++i)
        if (opt匯出資料[i]->isChecked()) return i;
    return 0;
}

void frm資料匯出::匯出() {
    const auto& 項 = 維護::匯出項目清單()[選擇()];
    const QString 路徑 = 取得匯出檔名(項);
    // Cancelling the file dialog ends here, before anything is disabled or written.
    if (路徑.isEmpty()) return;
    // Both buttons go off before processEvents below, which would otherwise deliver a second click
    // and start another export inside this one.
    scmd確定->setEnabled(false);
    scmd離開->setEnabled(false);
    維護::匯出結果 r;
    {
        // The block ends the busy cursor's lifetime before the message box opens; processEvents
        // lets the disabled buttons be painted before the export occupies the thread.
        忙碌游標 忙;
        QApplication::processEvents();
        r = 維護::匯出資料(g().g連線字串, 項.資料表, 路徑);
    }
    if (r.成功)
        提示訊息(r.完畢訊息(), QStringLiteral("訊息"), this);
    else
        顯示訊息(r.錯誤, 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("匯出資料錯誤"), this);
    scmd確定->setEnabled(true);
    scmd離開->setEnabled(true);
}
