/*
 * Turns a declaration of columns into a grid dialog and runs it from load to save. 建立 makes the
 * widgets and connects the grid's events to the key rules, the entry check and the buttons; the
 * first showEvent loads through 讀取, and 儲存資料 hands rows 1 to 列數_ to 寫入. 列數_ is the end of the list
 * for counting, deleting and saving alike. A failed load sets 唯讀_, which blocks typing, deleting
 * and writing, while 已編輯_ goes into the leave question and 關閉中_ keeps it from being asked twice.
 */
#include "platform/forms/表格對話框.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "platform/database/資料庫.h"
#include "platform/formats/民國日期.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/按鈕列.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/離開儲存工具列.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

表格對話框::表格對話框(QWidget* 父視窗) : QDialog(父視窗) {}

// Must run before the dialog is shown: the constructor makes no grid, and the load on the first
// show uses fml明細 without a test.
void 表格對話框::建立(const 表格對話框宣告& d) {
    setObjectName(d.物件名稱);
    setWindowTitle(d.標題);
    欄_ = d.欄;
    F2_ = d.F2;
    讀取錯誤標題_ = d.讀取錯誤標題;
    儲存錯誤標題_ = d.儲存錯誤標題;

    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    if (d.字級 > 0) fml明細->setFont(QFont(QStringLiteral("新細明體"), d.字級));
    QStringList 標題;
    for (const auto& c : 欄_) 標題 << c.標題;
    fml明細->設定欄標題(標題);
    for (int i = 0; i < 欄_.size(); ++i) {
        // 欄_ counts from 0 and the grid's columns from 1, so 欄_[0] declares column 1.
        const 表格欄& c = 欄_[i];
        fml明細->設定欄寬字元(i + 1, c.寬);
        if (!c.格式.isEmpty()) fml明細->設定欄格式(i + 1, c.格式);
        fml明細->設定欄對齊(i + 1, c.對齊);
        if (c.隱藏) fml明細->設定欄隱藏(i + 1, true);
        if (c.鎖定) fml明細->設定欄鎖定(i + 1, true);
        if (c.按鍵 == 鍵規則::整數 || c.按鍵 == 鍵規則::數字) fml明細->設定欄數字(i + 1, true);
    }
    fml明細->設定列高Twips(400);

    版面_ = new QVBoxLayout(this);
    if (d.外框) {
        auto* 框 = new QFrame(this);
        框->setObjectName(QStringLiteral("SSFrame1"));
        框->setFrameShape(QFrame::Panel);
        框->setFrameShadow(QFrame::Raised);
        (new QVBoxLayout(框))->addWidget(fml明細);
        版面_->addWidget(框, 1);
    } else {
        版面_->addWidget(fml明細, 1);
    }
    按鈕列_ = new QHBoxLayout;
    版面_->addLayout(按鈕列_);
    // Gives nullptr for a button declared without a name, so each result is tested before use. The
    // buttons stand in the order of the calls, and the stretch between them pushes 確定 and 取消 to
    // the right.
    const auto 建鈕 = [this](const 表格按鈕& b) {
        if (b.名稱.isEmpty()) return static_cast<QPushButton*>(nullptr);
        auto* p = 對話按鈕(b.名稱, b.標題, this);
        按鈕列_->addWidget(p);
        return p;
    };
    輔助鈕_ = 建鈕(d.輔助);
    刪除鈕_ = 建鈕(d.刪除);
    按鈕列_->addStretch(1);
    QPushButton* 確定 = 建鈕(d.確定);
    QPushButton* 取消 = 建鈕(d.取消);
    離開詢問_ = d.離開詢問;
    完畢訊息_ = d.完畢訊息;
    if (d.工具列) 建立工具列(d);
    resize(d.寬, d.高);
    畫面置中(this);

    // The key is passed by reference: a rule that sets it to 0 drops it, and one that changes it
    // hands the grid another key.
    fml明細->按鍵.連接(this, [this](按鍵事件& e) { 按鍵(e.按鍵); });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) { 按下鍵(e.按鍵); });
    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        const 表格欄* c = 欄(e.欄);
        if (c && c->續寫) e.文字 = fml明細->文字(e.列, e.欄);
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 結束編輯(e); });
    fml明細->選取變更.連接(this, [this] { 更新按鈕(); });
    // 載入中_ keeps the rows that 顯示資料 fills in from counting as edits.
    fml明細->內容變更.連接(this, [this] {
        if (!載入中_) 已編輯_ = true;
    });
    // The grid keeps the keys it is given; Esc outside an edit or an open
    // list (those are the grid's own) is the window's leave question.
    if (!離開詢問_.isEmpty())
        fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
            if (e.按鍵 != Qt::Key_Escape || (e.修飾鍵 & ~Qt::KeypadModifier)) return;
            e.按鍵 = 0;
            // Queued, so the question opens, and the window may close, only after the grid has
            // finished with this key.
            QMetaObject::invokeMethod(
                this, [this] { 詢問後離開(); }, Qt::QueuedConnection);
        });
    if (確定)
        connect(確定, &QPushButton::clicked, this, [this] {
            if (儲存資料()) accept();
        });
    if (取消) connect(取消, &QPushButton::clicked, this, &QDialog::reject);
    if (刪除鈕_) connect(刪除鈕_, &QPushButton::clicked, this, [this] { 刪除明細(); });
    if (輔助鈕_)
        connect(輔助鈕_, &QPushButton::clicked, this, [this] {
            fml明細->setFocus();
            輔助();
        });
}

QPushButton* 表格對話框::按鈕(const QString& 名稱) const { return findChild<QPushButton*>(名稱); }

void 表格對話框::建立工具列(const 表格對話框宣告& d) {
    Toolbar1 = 建立離開儲存工具列(
        this,
        [this] {
            // "離開" leaves at once, unsaved.
            關閉中_ = true;
            reject();
        },
        [this] { 工具列儲存(); });
    for (QAction* a : Toolbar1->actions())
        if (a->objectName() == QStringLiteral("exit")) a->setText(d.離開標題);
    版面_->setMenuBar(Toolbar1);
    StatusBar1 = 對話狀態列(this);
    狀態_ = 筆數日期面板(StatusBar1, QStringLiteral("總筆數"));
    版面_->addWidget(StatusBar1);
}

// Panels count from 1. Without the toolbar frame 狀態_ is empty and value() gives nullptr, so 顯示筆數
// may be called in either frame.
QLabel* 表格對話框::狀態面板(int 第幾) const { return 狀態_.value(第幾 - 1, nullptr); }

void 表格對話框::顯示筆數() {
    if (auto* l = 狀態面板(2)) l->setText(QString::number(列數_));
}

void 表格對話框::工具列儲存() {
    if (!儲存資料()) return;
    if (!完畢訊息_.isEmpty()) 提示訊息(完畢訊息_, QStringLiteral("資料儲存"), this);
}

bool 表格對話框::確定離開() {
    // Over changes not saved, Enter answers No.
    return 離開詢問_.isEmpty() || 記錄訊息::確定離開(離開詢問_, this, 已編輯_);
}

void 表格對話框::詢問後離開() {
    // Two presses of Esc can queue two calls; once the first has led to closing, 關閉中_ stops the
    // second.
    if (關閉中_ || !確定離開()) return;
    關閉中_ = true;
    reject();
}

void 表格對話框::closeEvent(QCloseEvent* e) {
    if (!關閉中_ && !確定離開()) {
        e->ignore();
        return;
    }
    關閉中_ = true;
    QDialog::closeEvent(e);
}

const 表格欄* 表格對話框::欄(int 欄) const {
    return 欄 >= 1 && 欄 <= 欄_.size() ? &欄_[欄 - 1] : nullptr;
}

QString 表格對話框::欄名() const { return fml明細->欄標題(fml明細->目前欄()); }

// Holds on row 1, and below it when some cell of the row above has more than blanks. With rows 1
// and 2 filled, row 3 takes typing, but row 4 does not until row 3 holds something.
bool 表格對話框::檢查上一列() const {
    const int 列 = fml明細->目前列();
    if (列 <= 1) return true;
    for (int c = 1; c <= fml明細->欄數(); ++c)
        if (!fml明細->文字(列 - 1, c).trimmed().isEmpty()) return true;
    return false;
}

void 表格對話框::更新按鈕() {
    const 表格欄* c = 欄(fml明細->目前欄());
    if (輔助鈕_) 輔助鈕_->setEnabled(!唯讀_ && c && c->F9);
    if (刪除鈕_) 刪除鈕_->setEnabled(!唯讀_ && 列數_ >= fml明細->目前列());
}

void 表格對話框::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    顯示資料();
    首次已載入();
}

bool Enter移往下一欄(QWidget* 對話框, QKeyEvent* e) {
    // The keypad's Enter carries KeypadModifier, so that one is masked out; with Shift, Ctrl or
    // Alt the key is left to the caller.
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) ||
        (e->modifiers() & ~Qt::KeypadModifier))
        return false;
    e->accept();
    // Enter is followed by a Tab.
    QWidget* w = QApplication::focusWidget();
    // The focus may be nowhere or in another window, which the Tab must not move; Enter still
    // counts as handled.
    if (w && w->window() == 對話框) {
        QKeyEvent 定位(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &定位);
    }
    return true;
}

void 表格對話框::keyPressEvent(QKeyEvent* e) {
    // The grid moves on by itself; elsewhere Enter moves on as Tab does.
    if (Enter移往下一欄(this, e)) return;
    if (e->key() == Qt::Key_Escape && !離開詢問_.isEmpty() &&
        !(e->modifiers() & ~Qt::KeypadModifier)) {
        e->accept();
        詢問後離開();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc closes unsaved
}

void 表格對話框::顯示資料() {
    fml明細->取消編輯();
    fml明細->清除範圍(1, 1, fml明細->列數(), fml明細->欄數(), true);
    fml明細->設定作用中儲存格(1, 1);
    fml明細->捲動至(1, 1);
    列數_ = 0;
    載入中_ = true;
    try {
        忙碌游標 忙碌;
        QVector<QVector<QVariant>> 陣列;
        // 讀取 has returned before any row reaches the grid, so a failed read leaves it cleared with
        // 列數_ at 0.
        for (const QStringList& r : 讀取()) {
            QVector<QVariant> 列;
            for (const QString& v : r) 列 << v.trimmed();
            陣列.append(列);
        }
        if (!陣列.isEmpty()) {
            fml明細->設定範圍(1, 1, 陣列);
            列數_ = 陣列.size();
        }
    } catch (const 資料庫錯誤& e) {
        // What was read is not the whole list: saving it would drop the rest.
        唯讀_ = true;
        fml明細->設定可輸入(false);
        錯誤訊息(e.訊息(), 讀取錯誤標題_, this);
    }
    載入中_ = false;
    已編輯_ = false;
    明細已重排();
    顯示筆數();
    更新按鈕();
}

void 表格對話框::按鍵(int& 鍵) {
    // Esc abandoning an edit is the grid's own: no column rule filters it.
    if (鍵 == 27) return;
    if (!檢查上一列()) {
        鍵 = 0;
        警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
        return;
    }
    const 表格欄* c = 欄(fml明細->目前欄());
    if (!c) return;
    // The row's own refusal comes before the column's key rule and still lets Enter (13) through.
    if (c->可輸入列 && !c->可輸入列(fml明細->目前列())) {
        if (鍵 != 13) 鍵 = 0;
        return;
    }
    switch (c->按鍵) {
        case 鍵規則::任意:
            break;
        case 鍵規則::大寫:
            鍵 = 轉大寫(鍵);
            break;
        case 鍵規則::空格大寫:
            if (fml明細->文字(fml明細->目前列(), fml明細->目前欄()).trimmed().isEmpty())
                鍵 = 轉大寫(鍵);
            else if (鍵 != 13)
                鍵 = 0;  // a listed line is deleted, not retyped
            break;
        case 鍵規則::整數:
            鍵 = 按鍵過濾(鍵, 1);
            break;
        case 鍵規則::數字:
            鍵 = 按鍵過濾(鍵, 3);
            break;
        case 鍵規則::不可輸入:
            if (鍵 != 13) 鍵 = 0;
            break;
    }
}

void 表格對話框::按下鍵(int& 鍵) {
    const 表格欄* c = 欄(fml明細->目前欄());
    if (鍵 == Qt::Key_F2) {
        if (F2_ == F2規則::不可 || (F2_ == F2規則::前一列 && !檢查上一列())) 鍵 = 0;
    } else if (鍵 == Qt::Key_F9) {
        鍵 = 0;
        輔助();
    } else if (鍵 == Qt::Key_Delete && c) {
        // The key stays as it is after 刪除時, which therefore still sees the cell's text. In a
        // read-only list or under a blank row 刪除時 is not called.
        if (c->不可刪除)
            鍵 = 0;
        else if (c->刪除時 && !唯讀_ && 檢查上一列())
            c->刪除時(fml明細->目前列());
    }
}

void 表格對話框::輔助() {
    const 表格欄* c = 欄(fml明細->目前欄());
    if (唯讀_ || !c || !c->F9 || !檢查上一列()) return;
    c->F9(fml明細->目前列());
    // A help handler may have added a line with 加一列, which refreshes no button itself.
    更新按鈕();
}

void 表格對話框::結束編輯(編輯結束事件& e) {
    const 表格欄* c = 欄(e.欄);
    // The limit counts Big5 bytes, two for a Chinese character and one for an ASCII letter: with
    // 10, five Chinese characters pass and six, being 12 bytes, are too long. An entry over the
    // limit does not reach 明細已輸入.
    if (c && c->位元組 > 0 && Big5::位元組數(e.文字) > c->位元組) {
        const QString 截 = Big5::截取(e.文字, c->位元組);
        switch (c->超長) {
            case 超長處理::截入:
                e.文字 = 截;
                break;
            case 超長處理::捨棄:
                e.取消 = true;
                break;
            case 超長處理::截入不計:
                fml明細->設定文字(e.列, e.欄, 截);
                e.取消 = true;
                break;
        }
        警告訊息(c->超長訊息.arg(c->位元組), QStringLiteral("訊息"), this);
    } else {
        明細已輸入(e);
    }
    fml明細->setFocus();
    // 明細已輸入 may also refuse an entry by setting 取消; a refused entry adds no line.
    if (!e.取消) 計入目前列();
    顯示筆數();
    更新按鈕();
}

void 表格對話框::計入目前列() {
    if (列數_ < fml明細->目前列()) ++列數_;
}

void 表格對話框::刪除明細() {
    if (唯讀_ || fml明細->目前列() > 列數_ || 列數_ == 0) return;
    // Counted first: what the grid's change runs (a column worked out over
    // the lines) reads the lines that are left, not the row the last line
    // moved up from.
    --列數_;
    fml明細->刪除列(fml明細->目前列());
    已編輯_ = true;
    明細已重排();
    顯示筆數();
    更新按鈕();
    fml明細->setFocus();
}

QString 表格對話框::儲存錯誤文字(const 資料庫錯誤& e) const { return e.訊息(); }

bool 表格對話框::儲存資料() {
    // An entry refused as no number keeps the dialog open.
    if (fml明細->編輯中() && !fml明細->完成編輯()) return false;
    // A list that was not read whole is not written back.
    if (唯讀_) return true;
    if (!可儲存()) return false;
    QVector<QStringList> 列;
    // Each declared column goes along, hidden ones too, so 值[0] is column 1 and a line has
    // 欄_.size() texts. Rows below 列數_ are left out even when they hold text.
    for (int r = 1; r <= 列數_; ++r) {
        QStringList 值;
        for (int c = 1; c <= 欄_.size(); ++c) 值 << fml明細->文字(r, c);
        列.append(值);
    }
    try {
        忙碌游標 忙碌;
        寫入(列);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(儲存錯誤文字(e), 儲存錯誤標題_, this);
        return false;
    }
    // Reached only once 寫入 has returned: after a failed write the mark stays and leaving still
    // knows of the changes. 已儲存 runs outside the try, so an error of its own is not shown as a
    // failed save.
    已編輯_ = false;
    已儲存();
    return true;
}
