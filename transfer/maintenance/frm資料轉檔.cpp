/*
 * Converts an older database file into the current one from a modal form. 開始 checks the source,
 * asks the user, then calls 維護::資料轉檔 on the GUI thread; the window stays alive because the
 * callbacks handed to it process events. 執行中_ keeps the form from closing during the check and the
 * run, while 取消_ is set by the cancel button and polled by those same callbacks. The result is
 * shown last, and then the form closes.
 */
#include "transfer/maintenance/frm資料轉檔.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <stdexcept>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "masters/excel/frm資料匯入Excel.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/按鈕列.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "transfer/maintenance/安全執行.h"

using namespace 維護;

// Registers the class for opening by its form name; the import form asks for it with the text
// "frm資料轉檔" and does not include this header.
註冊功能表單類別(frm資料轉檔);

namespace {

// The progress is drawn at most this often (milliseconds).
constexpr int 更新間隔 = 100;

}  // namespace

frm資料轉檔::frm資料轉檔(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm資料轉檔"));
    setWindowTitle(QStringLiteral("資料轉檔"));
    setModal(true);
    auto* 版 = new QGridLayout(this);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* 橫幅 = new QHBoxLayout(Picture1);
    Label2 = new QLabel(QStringLiteral("將舊資料庫轉換成目前資料庫格式"), Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    橫幅->addWidget(Label2);
    版->addWidget(Picture1, 0, 0, 1, 3);
    Label1 = new QLabel(QStringLiteral("來源檔路徑:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    版->addWidget(Label1, 1, 0);
    txt舊資料庫路徑 = new QLineEdit(this);
    txt舊資料庫路徑->setObjectName(QStringLiteral("txt舊資料庫路徑"));
    版->addWidget(txt舊資料庫路徑, 1, 1);
    cmd開啟舊資料庫檔案 =
        對話按鈕(QStringLiteral("cmd開啟舊資料庫檔案"), QStringLiteral("..."), this);
    版->addWidget(cmd開啟舊資料庫檔案, 1, 2);
    Frame2 = new QGroupBox(QStringLiteral("完成進度"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* 進度版 = new QHBoxLayout(Frame2);
    ProgressBar1 = new QProgressBar(Frame2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // The range starts as 0 to 1 because Qt draws a bar whose minimum and maximum are both 0 as a
    // moving busy indicator.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    lbl總進度 = new QLabel(Frame2);  // "100 %" while designed; empty on load
    lbl總進度->setObjectName(QStringLiteral("lbl總進度"));
    lbl總進度->setMinimumWidth(48);
    進度版->addWidget(ProgressBar1, 1);
    進度版->addWidget(lbl總進度);
    版->addWidget(Frame2, 2, 0, 1, 3);
    scmd開始 = 對話按鈕(QStringLiteral("scmd開始"), QStringLiteral("開始轉檔"), this);
    scmd離開 = 對話按鈕(QStringLiteral("scmd離開"), QStringLiteral("回前畫面"), this);
    cmd取消 = 對話按鈕(QStringLiteral("cmd取消"), QStringLiteral("取消"), this);
    cmd取消->setEnabled(false);
    版->addLayout(靠右按鈕列({scmd開始, cmd取消, scmd離開}), 3, 0, 1, 3);
    StatusBar1 = 對話狀態列(this);
    // Each panel in a sunken frame of its own, its text clear of the frame:
    // the warning, the table and the rows done read as three texts.
    for (int i = 0; i < 3; ++i) {
        狀態欄[i] = new QLabel(StatusBar1);
        狀態欄[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        狀態欄[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        狀態欄[i]->setMargin(3);
        // Only the first panel stretches, so the warning takes the spare width while the other two
        // keep near their minimum widths.
        StatusBar1->addPermanentWidget(狀態欄[i], i == 0 ? 1 : 0);
    }
    狀態欄[1]->setMinimumWidth(140);
    狀態欄[2]->setMinimumWidth(64);
    狀態欄[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    狀態欄[0]->setText(QStringLiteral("執行轉檔前請先確認其他電腦已經退出軟體!"));
    版->addWidget(StatusBar1, 4, 0, 1, 3);

    取得來源檔 = [this] {
        // The dialog starts from the path already in the box, so a second choice begins where the
        // first was made.
        return QFileDialog::getOpenFileName(this, windowTitle(), txt舊資料庫路徑->text().trimmed(),
                                            QStringLiteral("資料庫檔(*.mdb)"));
    };
    connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this] {
        const QString 檔 = 取得來源檔();
        if (!檔.isEmpty()) txt舊資料庫路徑->setText(檔);  // cancel: quiet, the path stays
    });
    connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    // The click only raises the flag; the work stops when a callback next looks at it, not at the
    // moment of the click.
    connect(cmd取消, &QPushButton::clicked, this, [this] { 取消_ = true; });
    畫面置中(this);
}

// Esc and the window's close box both reach QDialog through reject, so this one test covers them
// as well as the exit button.
void frm資料轉檔::reject() {
    if (!執行中_) QDialog::reject();  // never closed while the run holds the database
}

void frm資料轉檔::設執行中(bool 是) {
    執行中_ = 是;
    // Cleared on starting only: a cancel left from an earlier attempt would otherwise stop the new
    // one at its first check.
    if (是) 取消_ = false;
    scmd開始->setEnabled(!是);
    scmd離開->setEnabled(!是);
    cmd開啟舊資料庫檔案->setEnabled(!是);
    cmd取消->setEnabled(是);
}

void frm資料轉檔::開始() {
    const QString 路徑 = txt舊資料庫路徑->text().trimmed();
    if (路徑.isEmpty()) {
        錯誤訊息(QStringLiteral("請選擇來源檔路徑!"), QStringLiteral("訊息"), this);
        return;
    }
    const 工作階段& s = g();
    // Every reading of the older file can be stopped: the window repaints
    // and takes a click of 取消 meanwhile.
    舊檔::讀取限制 限制;
    // Returning false asks the reader to stop. Events are processed before the flag is read, so a
    // click waiting in the queue counts at once.
    限制.繼續 = [this] {
        QCoreApplication::processEvents();
        return !取消_;
    };
    // The form is locked for the check as well, because the callback processes events and a second
    // click on the start button could otherwise enter 開始 again.
    設執行中(true);
    QString 問題;
    {
        忙碌游標 忙;
        問題 = 檢查來源(s.g連線字串, 路徑, s.g資料庫密碼, 限制);
    }
    // Unlocked before the messages and questions, since each of the returns below leaves the form
    // open for another try.
    設執行中(false);
    // The source being the current database is told apart by its text, only to give the message a
    // different title; any other text is shown as a conversion error.
    if (問題 == 來源為目前資料庫) {
        錯誤訊息(問題, QStringLiteral("訊息"), this);
        return;
    }
    if (!問題.isEmpty()) {
        錯誤訊息(問題, 轉檔錯誤標題, this);
        return;
    }
    if (顯示訊息(QStringLiteral("確定要以「%1」的資料取代目前資料庫的所有資料嗎？").arg(路徑),
                 訊息按鈕::是否, 訊息圖示::詢問, QStringLiteral("訊息"), this, 1) != 訊息回答::是)
        return;
    // The other sessions are looked up after the first yes, close to the start of the run, and the
    // second question appears only when there are some.
    const QStringList 其他 = 其他工作階段(s.g連線字串, 登入識別());
    if (!其他.isEmpty() && 顯示訊息(其他工作階段問題(其他), 訊息按鈕::是否, 訊息圖示::驚嘆,
                                    QStringLiteral("訊息"), this, 1) != 訊息回答::是)
        return;

    轉檔選項 選項;
    選項.來源 = 路徑;
    // The older file is opened with the password of the current session, as it was in the check
    // above.
    選項.來源密碼 = s.g資料庫密碼;
    try {
        選項.設定 = 安裝設定::讀取(安裝設定::檔案路徑(s.g程式資料夾));
    } catch (const 安裝設定錯誤& e) {
        錯誤訊息(e.訊息(), 轉檔錯誤標題, this);
        return;
    }
    // Throwing is how a cancel gets out of the conversion, as this callback has no return value.
    // The flag is tested on every call, including those where 顯示進度 draws nothing.
    選項.進度 = [this](const 轉檔進度& p) {
        顯示進度(p, false);
        if (取消_) throw std::runtime_error(QStringLiteral("已取消轉檔").toStdString());
    };
    選項.讀取限制 = 限制;

    lbl總進度->clear();
    設執行中(true);
    更新次數_ = 0;
    // An invalid timer makes the first progress report of the run draw at once instead of waiting
    // for the interval.
    上次更新_.invalidate();
    轉檔結果 r;
    {
        忙碌游標 忙;
        r = 資料轉檔(s.g連線字串, s.g程式資料夾, 選項);
    }
    設執行中(false);
    顯示結果(r);
    // The form closes after a failed or cancelled run too, but only once 顯示結果 has shown its
    // messages and list.
    accept();
}

void frm資料轉檔::顯示進度(const 轉檔進度& p, bool 立即) {
    // Reports that come too soon are dropped, not queued: one 40 ms after the last drawing is
    // skipped, one after 100 ms is drawn. This keeps repainting from slowing a long table.
    if (!立即 && 上次更新_.isValid() && 上次更新_.elapsed() < 更新間隔) return;
    上次更新_.start();
    ++更新次數_;
    // The maximum is at least 1 to avoid Qt's busy indicator when there are no tables. With 表序 5
    // and 表數 20 the bar stands at a quarter.
    ProgressBar1->setRange(0, qMax(1, p.表數));
    ProgressBar1->setValue(p.表序);
    lbl總進度->setText(百分比(p.表序, p.表數));
    狀態欄[1]->setText(p.表);
    // A table without rows leaves the panel blank, so no percentage of zero rows is ever computed.
    狀態欄[2]->setText(p.列數 > 0 ? 百分比(p.列序, p.列數) : QString());
    // Every button but 取消 is off and the close box refused meanwhile.
    QCoreApplication::processEvents();
}

void frm資料轉檔::顯示結果(const 轉檔結果& r) {
    if (!r.成功) {
        錯誤訊息(r.訊息, 轉檔錯誤標題, this);
        return;
    }
    // The last reports may have been dropped by the interval, so the bar and the percentage are
    // brought to their end here.
    ProgressBar1->setValue(ProgressBar1->maximum());
    lbl總進度->setText(百分比(1, 1));
    提示訊息(轉檔完畢, QStringLiteral("訊息"), this);
    if (r.重設權限) 提示訊息(重設權限訊息(), QStringLiteral("訊息"), this);
    if (!r.訊息.isEmpty())
        警告訊息(r.訊息, QStringLiteral("警告"), this);  // the report could not be written
    // Without any refused or changed value there is no list to open.
    if (r.紀錄.isEmpty()) return;
    QVector<QStringList> 列;
    for (const auto& e : r.紀錄) 列.append({e.表, e.鍵, e.欄, e.值, e.原因});
    // The reminder names the report file only when one was written; otherwise the list on screen
    // carries no such line.
    const QString 提醒 =
        r.報告檔.isEmpty() ? QString() : QStringLiteral("這份清單也已存成「%1」。").arg(r.報告檔);
    frm匯入清單 清單(QStringLiteral("未轉入或已修改的資料"),
                     {QStringLiteral("資料表"), QStringLiteral("鍵值"), QStringLiteral("欄位"),
                      QStringLiteral("內容"), QStringLiteral("原因")},
                     列, 提醒, this);
    清單.exec();
}
