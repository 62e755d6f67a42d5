/*
 * Builds the dialog from a declaration and runs the chosen source kind's converter directly inside
 * the click of cmd開始, so the window stays alive only because the run's callbacks keep pumping
 * events. Two flags carry the state between them: 執行中_ blocks closing while a run is on, and 取消_,
 * set by cmd取消, is looked at by the callbacks after each pump. Counts and refused records reach
 * the screen through 顯示, during the run and once more at its end, before one message tells the
 * outcome.
 */
#include "masters/convert/舊資料轉檔視窗.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/選項列.h"

namespace {

QLabel* 計數(const QString& 名稱, QWidget* 父) {
    auto* l = new QLabel(QStringLiteral("0"), 父);
    l->setObjectName(名稱);
    l->setMinimumWidth(60);
    return l;
}

}  // namespace

// The declaration is moved into 宣告_ before the body runs, so the body must read 宣告_, never the
// emptied parameter.
舊資料轉檔視窗::舊資料轉檔視窗(轉檔視窗宣告 宣告, QWidget* 父) : QDialog(父), 宣告_(std::move(宣告)) {
    setObjectName(宣告_.名稱);
    setWindowTitle(宣告_.標題);
    setModal(true);
    auto* 版 = new QGridLayout(this);

    auto* 選項列 = new QHBoxLayout;
    QStringList 選項;
    // The options follow the order of 來源們, because the index of the chosen button is later used to
    // look up its filter and converter there.
    for (const auto& s : 宣告_.來源們) 選項 << s.選項;
    opt資料 = 選項群(選項列, QStringLiteral("資料庫格式:"), QStringLiteral("opt資料"), 選項, this);
    版->addLayout(選項列, 0, 0, 1, 3);

    版->addWidget(new QLabel(QStringLiteral("來源檔路徑:"), this), 1, 0);
    txt舊資料庫路徑 = new QLineEdit(this);
    txt舊資料庫路徑->setObjectName(QStringLiteral("txt舊資料庫路徑"));
    版->addWidget(txt舊資料庫路徑, 1, 1);
    cmd開啟舊資料庫檔案 = 對話按鈕(QStringLiteral("cmd開啟舊資料庫檔案"), QStringLiteral("..."), this);
    版->addWidget(cmd開啟舊資料庫檔案, 1, 2);
    版->addWidget(new QLabel(QStringLiteral("資料庫路徑:"), this), 2, 0);
    txt新資料庫路徑 = new QLineEdit(this);
    txt新資料庫路徑->setObjectName(QStringLiteral("txt新資料庫路徑"));
    版->addWidget(txt新資料庫路徑, 2, 1);
    cmd開啟新資料庫檔案 = 對話按鈕(QStringLiteral("cmd開啟新資料庫檔案"), QStringLiteral("..."), this);
    版->addWidget(cmd開啟新資料庫檔案, 2, 2);

    auto* 計數板 = new QGridLayout;
    lbl資料總筆數 = 計數(QStringLiteral("lbl資料總筆數"), this);
    lbl重複筆數 = 計數(QStringLiteral("lbl重複筆數"), this);
    lbl已轉檔筆數 = 計數(QStringLiteral("lbl已轉檔筆數"), this);
    計數板->addWidget(new QLabel(QStringLiteral("資料總筆數:"), this), 0, 0);
    計數板->addWidget(lbl資料總筆數, 0, 1);
    計數板->addWidget(new QLabel(QStringLiteral("重複的筆數:"), this), 1, 0);
    計數板->addWidget(lbl重複筆數, 1, 1);
    計數板->addWidget(new QLabel(QStringLiteral("已匯入筆數:"), this), 2, 0);
    計數板->addWidget(lbl已轉檔筆數, 2, 1);
    // The counters take column 3 beside the three rows of inputs, which is why the rows below span
    // four columns.
    版->addLayout(計數板, 0, 3, 3, 1);

    auto* 鈕列 = new QHBoxLayout;
    cmd開始 = 對話按鈕(QStringLiteral("cmd開始"), QStringLiteral("開始匯入"), this);
    cmd離開 = 對話按鈕(QStringLiteral("cmd離開"), QStringLiteral("回前畫面"), this);
    cmd取消 = 對話按鈕(QStringLiteral("cmd取消"), QStringLiteral("取消"), this);
    cmd取消->setEnabled(false);
    鈕列->addStretch();
    鈕列->addWidget(cmd開始);
    鈕列->addWidget(cmd取消);
    鈕列->addWidget(cmd離開);
    版->addLayout(鈕列, 3, 0, 1, 4);

    auto* 框 = new QGroupBox(宣告_.清單標題, this);
    auto* 框版 = new QVBoxLayout(框);
    清單 = new QListWidget(框);
    清單->setObjectName(宣告_.清單名稱);
    框版->addWidget(清單);
    版->addWidget(框, 4, 0, 1, 4);

    txt舊資料庫路徑->setText(QDir::homePath());
    txt新資料庫路徑->setText(QDir(g().g程式資料夾).filePath(QStringLiteral("Tallyforge.mdb")));

    auto 選檔 = [this](QLineEdit* 框, const QString& 篩選) {
        const QString 檔 = QFileDialog::getOpenFileName(this, windowTitle(), 框->text().trimmed(), 篩選);
        if (!檔.isEmpty()) 框->setText(檔);  // cancel: nothing changes
    };
    // 選檔 is captured by copy, since the constructor's local is gone by the time a click comes.
    connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this, 選檔] {
        選檔(txt舊資料庫路徑, 宣告_.來源們.value(選擇(opt資料)).篩選);
    });
    connect(cmd開啟新資料庫檔案, &QPushButton::clicked, this, [this, 選檔] {
        選檔(txt新資料庫路徑, QStringLiteral("Microsoft Access 資料庫(*.mdb)"));
    });
    connect(cmd開始, &QPushButton::clicked, this, [this] { 開始(); });
    connect(cmd離開, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmd取消, &QPushButton::clicked, this, [this] { 取消_ = true; });
    resize(620, 460);
    畫面置中(this);
}

// Adds only the entries the list does not show yet: with 3 shown and 5 in r.清單, items 3 and 4 are
// appended. This relies on r.清單 only growing during a run and on 開始 clearing the list first.
void 舊資料轉檔視窗::顯示(const 轉檔::轉檔結果& r) {
    lbl資料總筆數->setText(QString::number(r.總筆數));
    lbl已轉檔筆數->setText(QString::number(r.已匯入));
    lbl重複筆數->setText(QString::number(r.重複));
    while (清單->count() < r.清單.size()) 清單->addItem(r.清單[清單->count()]);
}

void 舊資料轉檔視窗::開始() {
    for (QLabel* l : {lbl資料總筆數, lbl已轉檔筆數, lbl重複筆數}) l->setText(QStringLiteral("0"));
    清單->clear();
    // The run reads only these two values, not the boxes.
    const QString 來源 = txt舊資料庫路徑->text().trimmed();
    const QString 目標 = txt新資料庫路徑->text().trimmed();
    // value() returns a copy, which this reference to its member keeps alive until the function
    // ends. An index out of range gives an empty converter, and the next line leaves before any
    // button is switched off.
    const auto& 轉換 = 宣告_.來源們.value(選擇(opt資料)).轉換;
    if (!轉換) return;
    cmd開始->setEnabled(false);
    cmd離開->setEnabled(false);
    cmd取消->setEnabled(true);
    執行中_ = true;
    // Cleared before the events are pumped, or a click on cmd取消 handled by that pump would be
    // lost.
    取消_ = false;
    QCoreApplication::processEvents();
    轉檔::轉檔結果 r;
    {
        // Optional, so that the encoding question can take the busy pointer down and put it back;
        // the block ends it before the outcome message appears.
        std::optional<忙碌游標> 忙;
        忙.emplace();
        客戶轉檔::轉檔設定 設定{來源, 目標, g().g資料庫密碼};
        // This callback returns nothing, so a cancel leaves it as an exception; 繼續 below answers
        // false instead.
        設定.進度 = [this](const 轉檔::轉檔結果& 進) {
            顯示(進);
            QCoreApplication::processEvents();
            if (取消_) throw 轉檔::轉檔失敗{轉檔已取消};
        };
        設定.繼續 = [this] {
            QCoreApplication::processEvents();
            return !取消_;
        };
        // Asked before anything is written, under the normal pointer: both
        // readings are in the text.
        設定.問編碼 = [this, &忙](const QString& 內容, 文字編碼::編碼 建議) {
            忙.reset();
            const 訊息回答 a =
                顯示訊息(內容, 訊息按鈕::是否取消, 訊息圖示::詢問, QStringLiteral("文字編碼"), this,
                         建議 == 文字編碼::編碼::Big5 ? 1 : 0);
            忙.emplace();
            // Closing the question or choosing cancel gives 未定, so no encoding is assumed without
            // an answer.
            return a == 訊息回答::是   ? 文字編碼::編碼::UTF8
                   : a == 訊息回答::否 ? 文字編碼::編碼::Big5
                                       : 文字編碼::編碼::未定;
        };
        r = 轉換(設定);
    }
    顯示(r);
    執行中_ = false;
    cmd取消->setEnabled(false);
    cmd開始->setEnabled(true);
    cmd離開->setEnabled(true);
    // What the reader decided for the file is said with the outcome.
    const QString 附註 =
        r.附註.isEmpty() ? QString() : QStringLiteral("\n\n") + r.附註.join(QLatin1Char('\n'));
    if (r.完成)
        提示訊息(QStringLiteral("轉檔完畢!") + 附註, QStringLiteral("訊息"), this);
    else if (r.已取消)  // the clerk chose not to convert: no error
        提示訊息(r.錯誤 + 附註, QStringLiteral("訊息"), this);
    else if (r.驚嘆圖示)
        警告訊息(r.錯誤 + 附註, QStringLiteral("轉檔錯誤"), this);
    else
        錯誤訊息(r.錯誤 + 附註, QStringLiteral("轉檔錯誤"), this);
}

// Needed because events are pumped during a run: the close box stays live while the converter's
// callbacks still use this window.
void 舊資料轉檔視窗::closeEvent(QCloseEvent* e) {
    if (執行中_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape reaches reject() without a close event, so the same guard stands here too.
void 舊資料轉檔視窗::reject() {
    if (!執行中_) QDialog::reject();
}
