/*
 * Composes a text message and sends it to one or more mobile numbers, at once or at a chosen
 * minute. The first show clears the form, then fills in the time lists, a heading with the
 * company's short name, the gateway account and the phrases. Phrases and picked contacts are
 * appended through 內容_, which also yields the parts to send. 傳送訊息 collects the boxes, lets 檢查傳送
 * judge them and passes a 傳送要求 to 執行簡訊傳送. The flag 關閉中_ tells closeEvent whether the user has
 * already chosen to leave.
 */
#include "sms/frm手機簡訊作業.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/使用者權限.h"
#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sms/frm手機簡訊設定.h"
#include "sms/簡訊表單共用.h"
#include "sms/表單零件.h"

註冊功能表單類別(frm手機簡訊作業);

using namespace 手機簡訊;

namespace {

QComboBox* 時間框(QWidget* 父, const char* 名稱) {
    auto* c = new QComboBox(父);
    c->setObjectName(QString::fromUtf8(名稱));
    return c;
}

// Lists the numbers from 起 to 末, both included, and selects 目前. A number outside that range is not
// found, findText returns -1, and the box is left with no selection.
void 填入(QComboBox* c, int 起, int 末, int 目前) {
    c->clear();
    for (int i = 起; i <= 末; ++i) c->addItem(QString::number(i));
    c->setCurrentIndex(c->findText(QString::number(目前)));
}

}  // namespace

// Qt::Window keeps this a separate top-level window even when it has a parent, which still owns
// it.
frm手機簡訊作業::frm手機簡訊作業(QWidget* 父) : QWidget(父, Qt::Window) {
    setObjectName(QStringLiteral("frm手機簡訊作業"));
    setWindowTitle(QStringLiteral("手機簡訊作業"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 版 = new QVBoxLayout(this);
    Toolbar1 = 建立鍵工具列(this, {{"save", "儲存"}, {"print", "列印"}, {"exit", "離開"}, {"設定", "設定"}},
                            [this](const QString& 鍵) { 工具鈕(鍵); });
    版->addWidget(Toolbar1);

    auto* pic基本資料 = new QGroupBox(this);
    pic基本資料->setObjectName(QStringLiteral("pic基本資料"));
    auto* 格 = new QGridLayout(pic基本資料);
    // Holds the current grid row. The last widget placed in a row moves it on with 列++, so a
    // widget added to a row must go before that call.
    int 列 = 0;
    格->addWidget(new QLabel(QStringLiteral("手機號碼:"), pic基本資料), 列, 0);
    txt手機號碼 = new QPlainTextEdit(pic基本資料);
    txt手機號碼->setObjectName(QStringLiteral("txt手機號碼"));
    txt手機號碼->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt手機號碼->setTabChangesFocus(true);
    txt手機號碼->setMaximumHeight(70);
    格->addWidget(txt手機號碼, 列, 1, 1, 5);
    scmd通訊錄 = 具名按鈕(pic基本資料, "scmd通訊錄", QStringLiteral("通訊錄"));
    格->addWidget(scmd通訊錄, 列++, 6);
    auto* 提示1 = new QLabel(
        QStringLiteral("‧國際手機號碼前加一個半形'+'，格式如 + 8613333333333 ,+ 639111111111 ..."),
        pic基本資料);
    auto* 提示2 = new QLabel(
        QStringLiteral("‧可輸入多個手機號碼，以半形逗號','隔開，如 0911111111,0922222222"),
        pic基本資料);
    格->addWidget(提示1, 列++, 1, 1, 6);
    格->addWidget(提示2, 列++, 1, 1, 6);

    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(i == 0 ? QStringLiteral("立即傳送") : QStringLiteral("預約傳送"),
                                   pic基本資料);
        b->setObjectName(QStringLiteral("opt傳送形式(%1)").arg(i));
        opt傳送形式 << b;
    }
    格->addWidget(opt傳送形式[0], 列++, 1, 1, 2);
    auto* 時間 = new QWidget(pic基本資料);
    auto* 時間版 = new QHBoxLayout(時間);
    時間版->setContentsMargins(0, 0, 0, 0);
    時間版->addWidget(opt傳送形式[1]);
    時間版->addWidget(new QLabel(QStringLiteral("民國 :"), 時間));
    cbo年 = 時間框(時間, "cbo年");
    cbo月 = 時間框(時間, "cbo月");
    cbo日 = 時間框(時間, "cbo日");
    cbo時 = 時間框(時間, "cbo時");
    cbo分 = 時間框(時間, "cbo分");
    const std::pair<QComboBox*, const char*> 時間欄[] = {
        {cbo年, "年"}, {cbo月, "月"}, {cbo日, "日"}, {cbo時, "時"}, {cbo分, "分"}};
    for (const auto& [c, 字] : 時間欄) {
        時間版->addWidget(c);
        時間版->addWidget(new QLabel(QString::fromUtf8(字), 時間));
    }
    時間版->addStretch();
    格->addWidget(時間, 列++, 1, 1, 6);

    格->addWidget(new QLabel(QStringLiteral("簡訊片語:"), pic基本資料), 列, 0);
    cbo罐頭簡訊 = new QComboBox(pic基本資料);
    cbo罐頭簡訊->setObjectName(QStringLiteral("cbo罐頭簡訊"));
    格->addWidget(cbo罐頭簡訊, 列, 1, 1, 4);
    scmd貼上 = 具名按鈕(pic基本資料, "scmd貼上", QStringLiteral("貼上"));
    格->addWidget(scmd貼上, 列++, 5);

    內容_ = std::make_unique<簡訊內容區>(pic基本資料);
    // These members point at the same widgets that 內容_ holds, so text set through txt簡訊內容 is the
    // text that 內容_ splits into parts.
    txt簡訊內容 = 內容_->txt簡訊內容;
    lbl字元 = 內容_->lbl字元;
    txt簡訊內容1 = 內容_->txt簡訊內容1;
    格->addWidget(new QLabel(QStringLiteral("簡訊內容:"), pic基本資料), 列, 0);
    格->addWidget(txt簡訊內容, 列, 1, 3, 5);
    scmd客戶 = 具名按鈕(pic基本資料, "scmd客戶", QStringLiteral("客戶"));
    scmd廠商 = 具名按鈕(pic基本資料, "scmd廠商", QStringLiteral("廠商"));
    格->addWidget(scmd客戶, 列, 6);
    格->addWidget(scmd廠商, 列 + 1, 6);
    // The text box spans three grid rows, with 客戶 and 廠商 beside the first two, so the counter goes
    // three rows down.
    列 += 3;
    格->addWidget(lbl字元, 列, 1, 1, 4);
    scmd傳送訊息 = 具名按鈕(pic基本資料, "scmd傳送訊息", QStringLiteral("傳送訊息"));
    格->addWidget(scmd傳送訊息, 列++, 5, 1, 2);

    // The account passes through these two hidden boxes: 取得資料 fills them and 傳送訊息 reads them.
    txt帳號 = 隱藏文字框(pic基本資料, "txt帳號");
    txt密碼 = 隱藏文字框(pic基本資料, "txt密碼");
    txt密碼->setEchoMode(QLineEdit::Password);
    版->addWidget(pic基本資料, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    版->addWidget(StatusBar1);

    connect(scmd貼上, &QPushButton::clicked, this,
            [this] { 內容_->附加(cbo罐頭簡訊->currentText()); });
    connect(scmd客戶, &QPushButton::clicked, this, [this] { 挑選對象(true); });
    connect(scmd廠商, &QPushButton::clicked, this, [this] { 挑選對象(false); });
    connect(scmd通訊錄, &QPushButton::clicked, this, [this] { 通訊錄(); });
    connect(scmd傳送訊息, &QPushButton::clicked, this, [this] { 傳送訊息(); });
    // Laid out first: the size it asks for, never larger than the screen,
    // centred and inside it (the screen of 800 x 600 included).
    調整視窗大小(this, sizeHint());
    畫面置中(this);
    移入可用範圍(this);
}

// Defined here because the header only forward-declares 簡訊內容區, and unique_ptr needs the complete
// type to delete it.
frm手機簡訊作業::~frm手機簡訊作業() = default;

void frm手機簡訊作業::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Qt also sends a show event when a minimised window is restored. Without this flag the typed
    // text and numbers would be cleared and loaded again.
    if (!首次_) return;
    首次_ = false;
    清除畫面(this);
    opt傳送形式[0]->setChecked(true);
    // Disabled before processEvents, which lets the window paint ahead of the database reads but
    // would also deliver clicks and keys to a half-filled form.
    setEnabled(false);
    QCoreApplication::processEvents();
    設定預約時間選項();
    取得資料();
    依類別項目取得片語資料(QStringLiteral("G-罐頭簡訊"), cbo罐頭簡訊);
    setEnabled(true);
    內容_->游標移到最後();
}

// Years follow the Minguo calendar, the Gregorian year minus 1911: in 2024 the list offers 113 and
// 114, with 113 selected. The day list runs from 1 to 31 whatever the month.
void frm手機簡訊作業::設定預約時間選項() {
    const QDateTime 現在 = 系統時鐘::現在();
    const int 年 = 現在.date().year() - 1911;
    填入(cbo年, 年, 年 + 1, 年);
    填入(cbo月, 1, 12, 現在.date().month());
    填入(cbo日, 1, 31, 現在.date().day());
    填入(cbo時, 0, 23, 現在.time().hour());
    填入(cbo分, 0, 59, 現在.time().minute());
}

void frm手機簡訊作業::取得資料() {
    忙碌游標 忙碌;
    try {
        // setPlainText replaces the whole text, so this has to run before anything is appended. A
        // short name of 甲行 gives "<甲行>" and a line break; with no company record the text is left
        // as it is.
        if (const auto 公司 = 公司資料::讀取(g().g連線字串))
            txt簡訊內容->setPlainText(QStringLiteral("<") + 公司簡稱(公司->公司簡稱, 公司->公司名稱) +
                                     QStringLiteral(">\n"));
        資料庫連線 cn(g().g連線字串);
        const 帳號資料 a = 讀取帳號(cn);
        txt帳號->setText(a.帳號);
        txt密碼->setText(a.密碼);
    } catch (const 資料庫錯誤& e) {
        // An error in any of the reads ends the rest, and the form still opens with whatever was
        // filled in before it.
        錯誤訊息(e.訊息(), QStringLiteral("取得資料錯誤"), this);
    }
}

void frm手機簡訊作業::依類別項目取得片語資料(const QString& 類別, QComboBox* 清單) {
    // Emptied before the read, so a failed read leaves an empty list and not the phrases of
    // another 類別.
    清單->clear();
    忙碌游標 忙碌;
    try {
        資料庫連線 cn(g().g連線字串);
        清單->addItems(讀取片語(cn, 類別));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依類別項目取得片語資料錯誤"), this);
    }
}

QStringList frm手機簡訊作業::簡訊則() const { return 內容_->則(); }

// Appends the second and third value of the picked record as one line: "A1", "甲行", "02-1234" adds
// "甲行 02-1234" and a line break. A blank first value counts as nothing picked, and then only the
// cursor moves.
void frm手機簡訊作業::挑選對象(bool 客戶) {
    交接區().gPickKey.clear();
    const 挑選結果 r = 客戶 ? 開啟客戶輔助視窗1(this) : 開啟廠商輔助視窗1(this);
    if (!修剪空白(r.value(0).toString()).isEmpty())
        內容_->附加(修剪空白(r.value(1).toString()) + QStringLiteral(" ") +
                    修剪空白(r.value(2).toString()) + QStringLiteral("\n"));
    else
        內容_->游標移到最後();
}

void frm手機簡訊作業::通訊錄() {
    交接區().gPickKey.clear();
    const 挑選結果 r = 開啟業務輔助視窗1(this);
    if (!修剪空白(r.value(0).toString()).isEmpty()) {
        // If nothing is left of the number, a message is shown and the box keeps its contents.
        const QString 號碼 = 取出數字(修剪空白(r.value(2).toString()));
        if (號碼.isEmpty()) {
            顯示訊息(QStringLiteral("沒填手機號號碼！"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("訊息"), this);
        } else {
            // A comma goes in only between entries: "0911111111" plus "0922222222" becomes
            // "0911111111,0922222222", while an empty box or one already ending in a comma gets
            // none.
            QString 框 = txt手機號碼->toPlainText();
            if (!修剪空白(框).isEmpty() && !框.endsWith(QLatin1Char(','))) 框 += QLatin1Char(',');
            txt手機號碼->setPlainText(框 + 號碼);
        }
    }
    txt手機號碼->moveCursor(QTextCursor::End);
    txt手機號碼->setFocus();
}

void frm手機簡訊作業::傳送訊息() {
    std::optional<預約時刻> 預約;
    // 預約 stays empty for sending at once. The year is passed as listed, for example 113 and not
    // 2024, and a box with no selection gives 0 because toInt fails on empty text.
    if (opt傳送形式[1]->isChecked())
        預約 = 預約時刻{cbo年->currentText().toInt(), cbo月->currentText().toInt(),
                        cbo日->currentText().toInt(), cbo時->currentText().toInt(),
                        cbo分->currentText().toInt()};
    const QString 號碼框 = txt手機號碼->toPlainText();
    // A returned value describes the problem, and nothing is sent. The number box is read once
    // above, so the text checked is the text sent.
    if (const auto p = 檢查傳送(內容_->內容(), 號碼框, 內容_->則().size(), 預約, 系統時鐘::現在())) {
        警告訊息(p->訊息, p->標題, this);
        return;
    }
    傳送要求 q;
    q.帳號 = txt帳號->text();
    q.密碼 = txt密碼->text();
    q.號碼框 = 號碼框;
    q.則 = 內容_->則();
    if (預約) q.預約時間 = 預約時間字串(*預約);
    執行簡訊傳送(this, q);
}

void frm手機簡訊作業::工具鈕(const QString& 鍵) {
    // Blocks a second click while a button's work or the dialog it opens is running. Leaving keeps
    // the toolbar disabled, since the window is closing.
    Toolbar1->setEnabled(false);
    if (鍵 == QStringLiteral("exit")) {
        關閉中_ = true;
        close();
        return;
    }
    if (鍵 == QStringLiteral("設定")) {
        if (功能權限(功能允許(g().g系統維護細部, 7), this)) {
            // The dialog deletes itself on closing (WA_DeleteOnClose), so d must not be used after
            // exec returns.
            auto* d = new frm手機簡訊設定(this);
            d->exec();
        }
    }
    // Also reached by keys that have no branch above, so the toolbar comes back for them too.
    Toolbar1->setEnabled(true);
}

void frm手機簡訊作業::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Must be set before close(), which runs closeEvent at once and would otherwise ask the
        // question.
        關閉中_ = true;
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Asks only when neither Esc nor the exit button has set 關閉中_. Ignoring the event keeps the window
// open, and with it the form object, which is deleted on a real close.
void frm手機簡訊作業::closeEvent(QCloseEvent* e) {
    if (!關閉中_ && !記錄訊息::確定離開(QStringLiteral("確定離開系統嗎？"), this)) {
        e->ignore();
        return;
    }
    關閉中_ = false;
    QWidget::closeEvent(e);
}
