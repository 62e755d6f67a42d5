/*
 * Lets the user gather mail recipients into an editable grid and print the marked ones. On first
 * show the customer and vendor lists are read into memory; code look-ups, the pick-lists and edits
 * of the code column all resolve against them. A query replaces the grid's rows, while picks and
 * edits change or extend them, and 列數_ holds the last row that counts for status, deletion and
 * saving. Printing first saves the marked rows under the session's identifier, then reads them
 * back from the database, so paper and stored list agree.
 */
#include "sms/frm大宗郵件明細.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表單交接.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/表格欄規則.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/system/系統.h"
#include "sms/frm大宗郵件明細_信封抬頭.h"
#include "sms/frm大宗郵件明細_篩選.h"
#include "sms/frm大宗郵件明細_邊界設定.h"
#include "sms/建立大宗郵件版面.h"
#include "sms/手機簡訊.h"
#include "sms/表單零件.h"

註冊功能表單類別(frm大宗郵件明細);

using namespace 大宗郵件資料;

namespace {

// Grid columns count from 1, so the order here has to match the headings set in the constructor.
enum 欄 { 代號 = 1, 簡稱, 全銜, 電話, 聯絡人, 列印, 地址 };

QLineEdit* 文字框(QWidget* 父, const QString& 名稱, int 長度) {
    auto* e = new QLineEdit(父);
    e->setObjectName(名稱);
    e->setMaxLength(長度);
    安裝選取全文(e);
    return e;
}

}  // namespace

// Builds the window and wires it up without touching the database; the lists and default ranges
// wait for the first showEvent.
frm大宗郵件明細::frm大宗郵件明細(QWidget* 父) : QWidget(父, Qt::Window) {
    setObjectName(QStringLiteral("frm大宗郵件明細"));
    setWindowTitle(QStringLiteral("大宗郵件明細"));
    setAttribute(Qt::WA_DeleteOnClose);
    顯示版面 = [](報表版面& r, QWidget* p) { r.預覽(p); };
    auto* 版 = new QVBoxLayout(this);
    // The first text of each pair is the key that 工具鈕 compares, the second the caption: the button
    // shown as 離開 arrives there as "exit".
    Toolbar1 = 建立鍵工具列(
        this, {{"查詢", "查詢"}, {"設定", "邊界設定"}, {"信封抬頭", "信封抬頭"}, {"exit", "離開"}},
        [this](const QString& 鍵) { 工具鈕(鍵); });
    版->addWidget(Toolbar1);

    auto* 條件 = new QGroupBox(this);
    auto* 格 = new QGridLayout(條件);
    chk客戶 = new QCheckBox(QStringLiteral("客戶"), 條件);
    chk客戶->setObjectName(QStringLiteral("chk客戶"));
    chk客戶->setChecked(true);
    chk廠商 = new QCheckBox(QStringLiteral("廠商"), 條件);
    chk廠商->setObjectName(QStringLiteral("chk廠商"));
    格->addWidget(chk客戶, 0, 0);
    格->addWidget(chk廠商, 1, 0);
    // Index 0 is the start of a code range and 1 its end. With two grid columns a step, the boxes
    // land in columns 1 and 3 and their name labels in 2 and 4.
    for (int i = 0; i < 2; ++i) {
        lbl客戶簡稱[i] = new QLabel(條件);
        lbl客戶簡稱[i]->setObjectName(QStringLiteral("lbl客戶簡稱(%1)").arg(i));
        lbl廠商簡稱[i] = new QLabel(條件);
        lbl廠商簡稱[i]->setObjectName(QStringLiteral("lbl廠商簡稱(%1)").arg(i));
        txt客戶代號[i] = 建立代號框(條件, QStringLiteral("txt客戶代號(%1)").arg(i), lbl客戶簡稱[i]);
        txt廠商代號[i] = 建立代號框(條件, QStringLiteral("txt廠商代號(%1)").arg(i), lbl廠商簡稱[i]);
        格->addWidget(txt客戶代號[i], 0, 1 + 2 * i);
        格->addWidget(lbl客戶簡稱[i], 0, 2 + 2 * i);
        格->addWidget(txt廠商代號[i], 1, 1 + 2 * i);
        格->addWidget(lbl廠商簡稱[i], 1, 2 + 2 * i);
    }
    格->addWidget(new QLabel(QStringLiteral("業務人員:"), 條件), 2, 0);
    txt業務代號 = 建立代號框(條件, QStringLiteral("txt業務代號"), nullptr);
    格->addWidget(txt業務代號, 2, 1);
    scmd業務代號 = 具名按鈕(條件, "scmd業務代號", QStringLiteral("業務視窗"));
    格->addWidget(scmd業務代號, 2, 2);
    格->addWidget(new QLabel(QStringLiteral("客戶等級:"), 條件), 2, 3);
    cbo等級 = new QComboBox(條件);
    cbo等級->setObjectName(QStringLiteral("cbo等級"));
    cbo等級->setEditable(true);
    格->addWidget(cbo等級, 2, 4);
    格->addWidget(new QLabel(QStringLiteral("請款年月:"), 條件), 3, 0);
    // Five characters hold a three-digit year and a two-digit month, such as 11305.
    txt請款年月 = 文字框(條件, QStringLiteral("txt請款年月"), 5);
    安裝按鍵過濾(txt請款年月, 1);
    格->addWidget(txt請款年月, 3, 1);
    scmd顯示資料 = 具名按鈕(條件, "scmd顯示資料", QStringLiteral("確定 "));
    格->addWidget(scmd顯示資料, 3, 4);
    版->addWidget(條件);

    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->設定欄數(7);
    fml明細->設定欄標題({QStringLiteral("代號"), QStringLiteral("簡稱"), QStringLiteral("客戶全銜"),
                         QStringLiteral("聯絡電話"), QStringLiteral("聯絡人"),
                         QStringLiteral("列印"), QStringLiteral("地址")});
    fml明細->設定列高Twips(400);
    fml明細->設定欄鎖定(簡稱, true);
    fml明細->設定欄鎖定(列印, true);
    // Room for a few lines of the list even on an 800×600 screen; the
    // list takes whatever height the window gains beyond that.
    fml明細->setMinimumHeight(160);
    版->addWidget(fml明細, 1);

    auto* 下 = new QGridLayout;
    cmd刪除 = 具名按鈕(this, "cmd刪除", QStringLiteral("明細刪除"));
    cmd輔助 = 具名按鈕(this, "cmd輔助", QStringLiteral("客戶資料"));
    cmd輔助1 = 具名按鈕(this, "cmd輔助1", QStringLiteral("廠商資料"));
    下->addWidget(cmd刪除, 0, 0);
    下->addWidget(cmd輔助, 0, 1);
    下->addWidget(cmd輔助1, 0, 2);
    下->addWidget(new QLabel(QStringLiteral("起始掛號號碼:"), this), 1, 0);
    txt起始掛號號碼 = 文字框(this, QStringLiteral("txt起始掛號號碼"), 20);
    安裝按鍵過濾(txt起始掛號號碼, 1);
    下->addWidget(txt起始掛號號碼, 1, 1);
    chk不印地址 = new QCheckBox(QStringLiteral("不印地址"), this);
    chk不印地址->setObjectName(QStringLiteral("chk不印地址"));
    下->addWidget(chk不印地址, 1, 2);
    下->addWidget(new QLabel(QStringLiteral("印表排序:"), this), 2, 0);
    for (int i = 0; i < 2; ++i) {
        sopt排序[i] = new QRadioButton(
            i == 0 ? QStringLiteral("依鍵機順序") : QStringLiteral("依郵寄地址"), this);
        sopt排序[i]->setObjectName(QStringLiteral("sopt排序(%1)").arg(i));
        下->addWidget(sopt排序[i], 2, 1 + i);
    }
    sopt排序[0]->setChecked(true);
    // These captions are also the print kinds: the click handler below passes the button's text to
    // 列印大宗郵件, so a changed caption changes which layout is asked for.
    scmd直式信封 = 具名按鈕(this, "scmd直式信封", 直式信封);
    scmd橫式信封 = 具名按鈕(this, "scmd橫式信封", 橫式信封);
    scmd直式標籤 = 具名按鈕(this, "scmd直式標籤", 直式標籤);
    scmd橫式標籤 = 具名按鈕(this, "scmd橫式標籤", 橫式標籤);
    scmd郵件明細 = 具名按鈕(this, "scmd郵件明細", 郵件明細);
    int c = 0;
    for (QPushButton* b : {scmd直式信封, scmd橫式信封, scmd直式標籤, scmd橫式標籤, scmd郵件明細}) {
        下->addWidget(b, 3, c++);
        connect(b, &QPushButton::clicked, this, [this, b] { 列印大宗郵件(b->text()); });
    }
    版->addLayout(下);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    lbl筆數 = new QLabel(StatusBar1);
    lbl筆數->setObjectName(QStringLiteral("lbl筆數"));
    StatusBar1->addPermanentWidget(lbl筆數);
    版->addWidget(StatusBar1);

    connect(scmd顯示資料, &QPushButton::clicked, this, [this] { 顯示資料(); });
    connect(cmd刪除, &QPushButton::clicked, this, [this] { 明細刪除(); });
    connect(scmd業務代號, &QPushButton::clicked, this, [this] {
        // The shared pick key is emptied first, so a key left by an earlier pick does not carry
        // over. In the result, value 0 only tells whether something was chosen; value 1 goes into
        // the box.
        交接區().gPickKey.clear();
        const 挑選結果 r = 開啟業務輔助視窗(QString(), false, false, this);
        if (r.value(0).toString().trimmed().isEmpty()) return;
        txt業務代號->setText(r.value(1).toString().trimmed());
        cbo等級->setFocus();
    });
    connect(txt請款年月, &QLineEdit::editingFinished, this, [this] {
        // A four-character month gets its leading zero: 9912 becomes 09912. Other lengths are left
        // for 顯示資料 to check.
        const QString t = txt請款年月->text().trimmed();
        if (t.size() == 4) txt請款年月->setText(QStringLiteral("0") + t);
    });

    // The grid's rules: the row gate, the code column (upper case, Delete
    // ignored, F9 and F12 and their buttons), the short name that Delete
    // leaves alone, the typed columns whose edit starts from their text and
    // whose entry is cut to its byte limit.
    規則_ = new 表格欄規則(*fml明細);
    // Row 1, column 1 is made current while the selection handler is still unconnected, so this
    // move does not run 更新狀態.
    fml明細->設定作用中儲存格(1, 1);
    規則_->設定列閘([this] { return 檢查上一列(*fml明細); },
                    [this] {
                        顯示訊息(QStringLiteral("前一列資料尚未輸入!"), 訊息按鈕::確定,
                                 訊息圖示::驚嘆, QStringLiteral("警告"), this);
                    });
    規則_->設定欄(
        代號, {.大寫 = true,
               .續寫 = true,
               .不可刪除 = true,
               .查詢鍵 = {{Qt::Key_F9,
                           [this](int 列_, const QString& t) { return 挑選填入(列_, t, true); }},
                          {Qt::Key_F12, [this](int 列_, const QString& t) {
                               return 挑選填入(列_, t, false);
                           }}}});
    規則_->設定欄(簡稱, {.不可刪除 = true});
    for (int 欄_ : {電話, 聯絡人, 地址}) {
        // The address may take 100 bytes, the telephone and contact 20 each; the message names the
        // same limit that is enforced.
        const int 上限 = 欄_ == 地址 ? 100 : 20;
        規則_->設定欄(欄_, {.續寫 = true,
                            .位元組 = 上限,
                            .超長訊息 = QStringLiteral("最多只可輸入%1個字元!").arg(上限)});
    }
    規則_->設定提示([this](const QString& 訊息) {
        顯示訊息(訊息, 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("訊息"), this);
    });
    // The buttons are tied to the code column's keys, so a click takes the same route through 挑選填入
    // as F9 or F12.
    規則_->加入按鈕(cmd輔助, 代號, Qt::Key_F9);
    規則_->加入按鈕(cmd輔助1, 代號, Qt::Key_F12);
    fml明細->選取變更.連接(this, [this] {
        if (檢查上一列(*fml明細)) 更新狀態();
    });
    // Esc abandons an edit; outside one it is the window's key.
    fml明細->按下鍵.連接(this, [this](按下鍵事件& k) {
        // During an edit the key is left to the grid. Otherwise it is cleared so that the grid
        // does nothing more with it, and the close is queued: its question then appears after the
        // grid has finished handling the key, not inside it.
        if (k.按鍵 != Qt::Key_Escape || fml明細->編輯中()) return;
        k.按鍵 = 0;
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    });
    fml明細->點選.連接(this, [this](int 列_, int 欄_) {
        // A click toggles the print mark between "V" and empty. Rows without a code cannot be
        // marked this way.
        if (欄_ != 列印 || fml明細->文字(列_, 代號).trimmed().isEmpty()) return;
        fml明細->設定文字(
            列_, 列印,
            fml明細->文字(列_, 列印) == QStringLiteral("V") ? QString() : QStringLiteral("V"));
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) {
        // A cancelled edit changes nothing, so it must not extend the list either.
        if (e.取消) return;
        if (e.欄 == 代號) {
            // With both boxes ticked the typed code is sought among the customers; vendors are
            // used only when 客戶 is unticked. F12 reaches the vendors regardless of the ticks.
            const bool 客戶 = chk客戶->isChecked();
            auto r = 尋找名單(客戶 ? 客戶名單_ : 廠商名單_, e.文字);
            // Text not found in the list opens the matching pick-list with that text, and the code
            // chosen there is sought once more. If that fails too, the edit is cancelled and the
            // row keeps its former contents.
            if (!r) {
                const 挑選結果 p = 客戶 ? 開啟客戶輔助視窗(e.文字.trimmed(), false, this)
                                        : 開啟廠商輔助視窗(e.文字.trimmed(), this);
                r = 尋找名單(客戶 ? 客戶名單_ : 廠商名單_, p.value(0).toString());
            }
            if (!r) {
                e.取消 = true;
                return;
            }
            // The edit's text is replaced by the record's own code, so that the cell ends with
            // that code and not with what was typed.
            e.文字 = r->客戶代號;
            填入列(e.列, *r);
        }
        // An accepted edit in any column makes the row count, so typing in the first free row
        // appends it to the list.
        計入列(e.列);
    });
    安裝畫面Enter換欄(this);
    for (int i = 0; i < 2; ++i) {
        按Enter時(txt客戶代號[i],
                  [this, i] { 查找代號(txt客戶代號[i], lbl客戶簡稱[i], 客戶名單_, true, this); });
        按Enter時(txt廠商代號[i],
                  [this, i] { 查找代號(txt廠商代號[i], lbl廠商簡稱[i], 廠商名單_, false, this); });
    }
    畫面置中(this);
}

// Returns true only after the row has been filled. The pick gives just a code, and the other cells
// come from the in-memory list; a cancelled pick or a code absent from that list returns false and
// leaves the row as it was.
bool frm大宗郵件明細::挑選填入(int 列_, const QString& 文字, bool 客戶) {
    const QString 鍵 = 文字.trimmed();
    交接區().gPickKey = 鍵;
    const 挑選結果 p = 客戶 ? 開啟客戶輔助視窗(鍵, false, this) : 開啟廠商輔助視窗(鍵, this);
    const QString 代號_ = p.value(0).toString().trimmed();
    if (代號_.isEmpty()) return false;
    const auto r = 尋找名單(客戶 ? 客戶名單_ : 廠商名單_, 代號_);
    if (!r) return false;
    填入列(列_, *r);
    計入列(列_);
    return true;
}

// 列數_ only grows here: with 5 rows, filling row 6 makes it 6, while changing row 3 leaves it at 5.
// The status is refreshed in both cases.
void frm大宗郵件明細::計入列(int 列_) {
    if (列_ > 列數_) 列數_ = 列_;
    更新狀態();
}

void frm大宗郵件明細::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The start-up work runs once; showing the window again must not reset the ranges the user has
    // set. The flag is cleared before the reads, since their error messages run an event loop of
    // their own.
    if (!首次_) return;
    首次_ = false;
    if (交接區().g視窗模式 == QStringLiteral("廠商")) {
        chk客戶->setChecked(false);
        chk廠商->setChecked(true);
    }
    首次啟動();
}

// Each read has its own connection and error message, so a failure in one does not keep the others
// from loading.
void frm大宗郵件明細::首次啟動() {
    忙碌游標 忙碌;
    auto 讀 = [this](const QString& 標題, const std::function<void(資料庫連線&)>& 做) {
        try {
            資料庫連線 cn(g().g連線字串);
            做(cn);
        } catch (const 資料庫錯誤& x) {
            錯誤訊息(x.訊息(), 標題, this);
        }
    };
    讀(QStringLiteral("取得所有片語資料錯誤"), [this](資料庫連線& cn) {
        cbo等級->clear();
        cbo等級->addItems(手機簡訊::讀取片語(cn, QStringLiteral("C-客戶等級")));
        // Adding items to an empty combo box selects the first one; this undoes that, so no grade
        // is preset.
        cbo等級->setCurrentIndex(-1);
    });
    讀(QStringLiteral("取得所有客戶資料錯誤"),
       [this](資料庫連線& cn) { 客戶名單_ = 讀取名單(cn, true); });
    讀(QStringLiteral("取得所有廠商資料錯誤"),
       [this](資料庫連線& cn) { 廠商名單_ = 讀取名單(cn, false); });
    // Presets a range to the first and last records of its list, in the order the list was read.
    // For a list running from A001 to Z099 the boxes show those two codes; an empty list leaves
    // them alone.
    auto 兩端 = [](const QVector<郵件列>& 名單, QLineEdit* 框[2], QLabel* 標[2]) {
        if (名單.isEmpty()) return;
        框[0]->setText(名單.first().客戶代號);
        標[0]->setText(名單.first().客戶簡稱);
        框[1]->setText(名單.last().客戶代號);
        標[1]->setText(名單.last().客戶簡稱);
    };
    兩端(客戶名單_, txt客戶代號, lbl客戶簡稱);
    兩端(廠商名單_, txt廠商代號, lbl廠商簡稱);
    txt請款年月->clear();
    txt請款年月->setFocus();
    更新狀態();
}

// The ticks and the month are checked before the grid is cleared, so a refused query keeps the
// rows on screen. A failed read comes after the clearing and leaves an empty list with a count of
// 0.
void frm大宗郵件明細::顯示資料() {
    if (!chk客戶->isChecked() && !chk廠商->isChecked()) {
        顯示訊息(QStringLiteral("請先選取「客戶」或「廠商」！"), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("警告"), this);
        return;
    }
    const QString 月 = txt請款年月->text().trimmed();
    // The month is tested as a full date by adding day 01: 11305 is checked as 1130501, and 0
    // means valid. An empty month is allowed and skips the test.
    if (!月.isEmpty() && 檢查日期(月 + QStringLiteral("01")) != 0) {
        顯示訊息(QStringLiteral("「請款年月」日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("錯誤"), this);
        txt請款年月->setFocus();
        return;
    }
    選取條件 c;
    c.客戶 = chk客戶->isChecked();
    c.廠商 = chk廠商->isChecked();
    c.客戶起 = txt客戶代號[0]->text();
    c.客戶迄 = txt客戶代號[1]->text();
    c.廠商起 = txt廠商代號[0]->text();
    c.廠商迄 = txt廠商代號[1]->text();
    c.業務 = txt業務代號->text();
    c.等級 = cbo等級->currentText();
    c.請款年月 = 月;
    清除表格(*fml明細);
    列數_ = 0;
    QVector<郵件列> 列;
    try {
        忙碌游標 忙碌;
        資料庫連線 cn(g().g連線字串);
        列 = 選取大宗郵件(cn, c);
    } catch (const 資料庫錯誤& x) {
        錯誤訊息(x.訊息(), QStringLiteral("錯誤"), this);
        更新狀態();
        return;
    }
    if (列.isEmpty())
        顯示訊息(QStringLiteral("查無任何資料!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("訊息"), this);
    // Grid rows start at 1 and the vector at 0, hence the shift. An empty result passes through
    // here without filling anything and leaves the count at 0.
    for (int i = 0; i < 列.size(); ++i) 填入列(i + 1, 列[i]);
    列數_ = 列.size();
    更新狀態();
}

// Overwrites the whole row, including cells corrected by hand, and marks it for printing again
// even if its mark had been removed. 列數_ is left to the caller.
void frm大宗郵件明細::填入列(int 列_, const 郵件列& r) {
    fml明細->設定文字(列_, 代號, r.客戶代號);
    fml明細->設定文字(列_, 簡稱, r.客戶簡稱);
    fml明細->設定文字(列_, 全銜, r.客戶全銜);
    fml明細->設定文字(列_, 電話, r.聯絡電話);
    fml明細->設定文字(列_, 聯絡人, r.聯絡人);
    fml明細->設定文字(列_, 列印, QStringLiteral("V"));
    fml明細->設定文字(列_, 地址, r.通訊地址);
}

void frm大宗郵件明細::更新狀態() {
    lbl筆數->setText(QString::number(列數_));
    const int 目前 = fml明細->目前列();
    // Deleting is possible only on a row that counts, not on the blank ones below the list.
    cmd刪除->setEnabled(目前 >= 1 && 目前 <= 列數_);
    規則_->更新按鈕();
}

void frm大宗郵件明細::明細刪除() {
    const int 目前 = fml明細->目前列();
    // The range is tested again because the method is public and can be called without the button.
    if (目前 < 1 || 目前 > 列數_) return;
    刪除表格列(*fml明細, 目前);
    // The count has to follow the removed row, or the next save would read one row past the list.
    --列數_;
    更新狀態();
    fml明細->setFocus();
}

int frm大宗郵件明細::儲存大宗郵件() {
    // Finishes an open edit first, so that text still being typed is saved too. This has to
    // precede the loop, because the edit's end may raise 列數_.
    fml明細->完成編輯();
    QVector<郵件列> 列;
    for (int r = 1; r <= 列數_; ++r) {
        if (fml明細->文字(r, 列印).trimmed() != QStringLiteral("V")) continue;
        // The first value is the grid row, which keeps the entry order. Skipped rows leave gaps:
        // with rows 1 and 3 marked, the saved numbers are 1 and 3.
        列.push_back({r, fml明細->文字(r, 代號).trimmed(), fml明細->文字(r, 簡稱).trimmed(),
                      fml明細->文字(r, 全銜).trimmed(), fml明細->文字(r, 電話).trimmed(),
                      fml明細->文字(r, 聯絡人).trimmed(), fml明細->文字(r, 地址).trimmed()});
    }
    try {
        忙碌游標 忙碌;
        // The namespace is spelled out because the member function of the same name hides the one
        // meant here.
        大宗郵件資料::儲存大宗郵件(g().g連線字串, 登入識別(), 列);
    } catch (const 資料庫錯誤& x) {
        錯誤訊息(x.訊息(), QStringLiteral("儲存錯誤"), this);
        return 9;
    }
    return 0;
}

void frm大宗郵件明細::列印大宗郵件(const QString& 種類) {
    // A failed save has already shown its message, so printing stops here without a second one.
    if (儲存大宗郵件() != 0) return;
    列印值 v;
    try {
        忙碌游標 忙碌;
        資料庫連線 cn(g().g連線字串);
        // 2 prints by mailing address, 1 in entry order.
        const int 選擇 = sopt排序[1]->isChecked() ? 2 : 1;
        // Reading the saved list back shows whether any row was marked; with none, no layout is
        // built.
        if (讀取大宗郵件(cn, 登入識別(), 選擇).isEmpty()) {
            顯示訊息(QStringLiteral("查無任何資料!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("訊息"), this);
            return;
        }
        v = 讀取列印值(cn, 種類);
        // Set after 讀取列印值, whose result replaces the whole of v and would wipe anything assigned
        // earlier.
        v.工作階段 = 登入識別();
        v.報表選擇 = 選擇;
    } catch (const 資料庫錯誤& x) {
        錯誤訊息(x.訊息(), QStringLiteral("印表錯誤"), this);
        return;
    }
    // These two come from the screen at each print and are not part of the saved list.
    v.起始掛號號碼 = txt起始掛號號碼->text().trimmed();
    v.不印地址 = chk不印地址->isChecked();
    auto r = 建立大宗郵件版面(v, 種類);
    r->載入();
    顯示版面(*r, this);
}

void frm大宗郵件明細::工具鈕(const QString& 鍵) {
    if (鍵 == QStringLiteral("exit")) {
        // Tells closeEvent to skip the question, so it must be set before close().
        關閉中_ = true;
        close();
    } else if (鍵 == QStringLiteral("設定")) {
        (new frm大宗郵件明細_邊界設定(this))->exec();
    } else if (鍵 == QStringLiteral("信封抬頭")) {
        (new frm大宗郵件明細_信封抬頭(this))->exec();
    } else if (鍵 == QStringLiteral("查詢")) {
        篩選();
    }
}

// Passes the dialog a copy of the current criteria. The customer and vendor ticks and the billing
// month are not part of it; they stay as set in this window when the query runs.
void frm大宗郵件明細::篩選() {
    大宗郵件篩選 c;
    for (int i = 0; i < 2; ++i) {
        c.客戶代號[i] = txt客戶代號[i]->text();
        c.客戶簡稱[i] = lbl客戶簡稱[i]->text();
        c.廠商代號[i] = txt廠商代號[i]->text();
        c.廠商簡稱[i] = lbl廠商簡稱[i]->text();
    }
    c.業務 = txt業務代號->text();
    c.等級 = cbo等級->currentText();
    auto* d = new frm大宗郵件明細_篩選(c, this);
    // The dialog deletes itself on close: its answer is taken on the way out.
    connect(d, &QDialog::accepted, this, [this, d] {
        const 大宗郵件篩選& r = d->條件();
        for (int i = 0; i < 2; ++i) {
            txt客戶代號[i]->setText(r.客戶代號[i]);
            lbl客戶簡稱[i]->setText(r.客戶簡稱[i]);
            txt廠商代號[i]->setText(r.廠商代號[i]);
            lbl廠商簡稱[i]->setText(r.廠商簡稱[i]);
        }
        txt業務代號->setText(r.業務);
        cbo等級->setCurrentText(r.等級);
    });
    d->exec();
    // The dialog's constructor resets this flag and its 確定 sets it, so a cancelled dialog starts
    // no query. By now the accepted handler has filled the boxes that 顯示資料 reads. The pointer d is
    // not used after exec, as the dialog may be gone.
    if (交接區().gPickConfirmed) 顯示資料();
}

void frm大宗郵件明細::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frm大宗郵件明細::closeEvent(QCloseEvent* e) {
    // Every close passes through here, whether from Esc, the close box or the toolbar; ignoring
    // the event keeps the window open.
    if (!關閉中_ && !記錄訊息::確定離開(QStringLiteral("確定離開大宗郵件明細嗎？"), this)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
