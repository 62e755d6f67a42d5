#include "payroll/reports/frm薪資轉帳明細媒體匯出.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "core/工作階段.h"
#include "payroll/reports/薪資轉帳媒體檔.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/匯出檔案.h"

namespace {

const QString 閒置提示 = QStringLiteral("DAT檔存放路徑!!");

frm薪資轉帳明細媒體匯出::資料夾選擇器& 選擇器() {
    static frm薪資轉帳明細媒體匯出::資料夾選擇器 f = [](QWidget* 父, const QString& 標題,
                                                        const QString& 起始) {
        return QFileDialog::getExistingDirectory(父, 標題, 起始);
    };
    return f;
}

}  // namespace

void frm薪資轉帳明細媒體匯出::設定資料夾選擇器(資料夾選擇器 f) {
    選擇器() = f ? std::move(f) : [](QWidget* 父, const QString& 標題, const QString& 起始) {
        return QFileDialog::getExistingDirectory(父, 標題, 起始);
    };
}

frm薪資轉帳明細媒體匯出::frm薪資轉帳明細媒體匯出(const QString& 發薪日期, const QString& 帳號模式,
                                                 QWidget* 父)
    : QDialog(父), 發薪日期_(發薪日期), 帳號模式_(帳號模式) {
    setObjectName(QStringLiteral("frm薪資轉帳明細媒體匯出"));
    setWindowTitle(QStringLiteral("薪資轉帳明細媒體匯出"));
    setModal(true);
    auto* 版 = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("DAT檔存放路徑:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt存放DAT檔路徑 = new QLineEdit(this);
    txt存放DAT檔路徑->setObjectName(QStringLiteral("txt存放DAT檔路徑"));
    txt存放DAT檔路徑->setMinimumWidth(360);
    唯讀欄位(txt存放DAT檔路徑);
    cmd開啟舊資料庫檔案 = new QPushButton(this);
    cmd開啟舊資料庫檔案->setObjectName(QStringLiteral("cmd開啟舊資料庫檔案"));
    scmd開始 = new QPushButton(QStringLiteral("開始匯出"), this);
    scmd開始->setObjectName(QStringLiteral("scmd開始"));
    scmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
    scmd離開->setObjectName(QStringLiteral("scmd離開"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    版->addWidget(Label1, 0, 0);
    版->addWidget(txt存放DAT檔路徑, 0, 1);
    版->addWidget(cmd開啟舊資料庫檔案, 0, 2);
    版->addWidget(scmd開始, 1, 1);
    版->addWidget(scmd離開, 1, 2);
    版->addWidget(StatusBar1, 2, 0, 1, 3);

    txt存放DAT檔路徑->setText(匯出檔案::預設路徑(薪資媒體檔::檔名()));
    StatusBar1->showMessage(閒置提示);
    connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this] { 選擇資料夾(); });
    connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);
}

void frm薪資轉帳明細媒體匯出::選擇資料夾() {
    const QString 目前 = QFileInfo(txt存放DAT檔路徑->text()).absolutePath();
    const QString 夾 = 選擇器()(this, QStringLiteral("請選擇要開始搜尋的資料夾"), 目前);
    if (夾.isEmpty()) return;
    txt存放DAT檔路徑->setText(QDir(夾).filePath(薪資媒體檔::檔名()));
}

void frm薪資轉帳明細媒體匯出::開始() {
    if (txt存放DAT檔路徑->text().trimmed().isEmpty()) {
        錯誤訊息(QStringLiteral("請先選擇轉好之DAT檔存放路徑及檔名!"), QStringLiteral("訊息"),
                 this);
        return;
    }
    scmd離開->setEnabled(false);
    scmd開始->setEnabled(false);
    StatusBar1->showMessage(QStringLiteral("轉檔中請稍候!!"));
    StatusBar1->repaint();
    匯出媒體檔();
    StatusBar1->showMessage(閒置提示);
    scmd離開->setEnabled(true);
    scmd開始->setEnabled(true);
}

void frm薪資轉帳明細媒體匯出::匯出媒體檔() {
    薪資媒體檔::匯出結果 r;
    {
        忙碌游標 忙;
        r = 薪資媒體檔::匯出(g().g連線字串, 發薪日期_, 帳號模式_,
                             txt存放DAT檔路徑->text().trimmed());
    }
    switch (r.狀態) {
        case 薪資媒體檔::匯出結果::完成:
            提示訊息(QStringLiteral("資料匯出完畢！"), QStringLiteral("訊息"), this);
            break;
        case 薪資媒體檔::匯出結果::查無資料:
            警告訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), this);
            break;
        case 薪資媒體檔::匯出結果::資料不符:
            錯誤訊息(薪資媒體檔::不符說明(r.問題), QStringLiteral("匯出錯誤"), this);
            break;
        case 薪資媒體檔::匯出結果::寫入失敗:
            錯誤訊息(r.錯誤, QStringLiteral("匯出錯誤"), this);
            break;
    }
}
