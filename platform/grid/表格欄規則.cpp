/*
 * Hooks the grid's events in the constructor and answers each from the rule of the column
 * concerned. A key can come twice: as a Qt key, where look-ups and Delete are decided, then as a
 * character code, where a closed gate refuses it and letters are upper-cased. Look-up keys and
 * buttons both end in 查詢, which runs the action and moves the cursor on success.
 */
#include "platform/grid/表格欄規則.h"

#include <QAbstractButton>

#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

namespace {

// The keys that only move the cursor: they pass a closed row gate.
bool 游標鍵(int 鍵) {
    switch (鍵) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

// Keys that reach the grid as characters (按鍵): the gate refuses them there,
// with the message. A character no key stands for (Chinese) comes as
// Key_unknown.
bool 字元鍵(int 鍵) {
    // Qt numbers its non-character keys from Key_Escape (0x01000000) up, so any code below that is
    // a printable key.
    return 鍵 < Qt::Key_Escape || 鍵 == Qt::Key_unknown || 鍵 == Qt::Key_Return ||
           鍵 == Qt::Key_Enter || 鍵 == Qt::Key_Backspace;
}

}  // namespace

表格欄規則::表格欄規則(試算表格& 表格) : QObject(&表格), 表格_(表格) {
    表格.按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 == 0) return;
        if (!閘開()) {
            // (Esc abandoning an edit, one started by a double click, is
            // the grid's own and never comes here.)
            if (!游標鍵(e.按鍵) && !字元鍵(e.按鍵)) e.按鍵 = 0;
            return;
        }
        const 欄規則* r = 規則(表格_.目前欄());
        if (!r) return;
        if (e.按鍵 == Qt::Key_Delete && r->不可刪除 && !表格_.編輯中()) {
            e.按鍵 = 0;
        } else if (r->查詢鍵.contains(e.按鍵) && e.修飾鍵 == Qt::NoModifier) {
            const int 鍵 = e.按鍵;
            e.按鍵 = 0;
            查詢(鍵);
        }
    });
    表格.按鍵.連接(this, [this](按鍵事件& e) {
        if (e.按鍵 == 0 || e.按鍵 == 27) return;
        if (!閘開()) {
            e.按鍵 = 0;
            if (拒絕時_) 拒絕時_();
            return;
        }
        const 欄規則* r = 規則(表格_.目前欄());
        if (r && r->大寫 && e.按鍵 >= 32) {
            const char32_t 碼 = char32_t(e.按鍵);
            const QString 大 = QString::fromUcs4(&碼, 1).toUpper();
            // Upper case can need more than one UTF-16 unit ("ß" becomes "SS"); the typed code
            // then stays as it was.
            if (大.size() == 1) e.按鍵 = 大.at(0).unicode();
        }
    });
    表格.編輯開始.連接(this, [this](編輯開始事件& e) {
        const 欄規則* r = 規則(e.欄);
        // An edit begun by typing would otherwise start empty and replace the cell: with "AB" in
        // it, typing C now gives "ABC".
        if (r && r->續寫) e.文字 = 表格_.文字(e.列, e.欄);
    });
    表格.編輯結束.連接(this, [this](編輯結束事件& e) {
        const 欄規則* r = 規則(e.欄);
        if (e.取消 || !r || r->位元組 <= 0 || Big5::位元組數(e.文字) <= r->位元組) return;
        // With a limit of 20, eleven Chinese characters (22 bytes) are cut to ten.
        e.文字 = Big5::截取(e.文字, r->位元組);
        if (提示_) 提示_(r->超長訊息);
    });
    表格.選取變更.連接(this, [this] { 更新按鈕(); });
}

void 表格欄規則::設定提示(std::function<void(const QString& 訊息)> 提示) {
    提示_ = std::move(提示);
}

void 表格欄規則::設定欄(int 欄, 欄規則 規則) { 欄_.insert(欄, std::move(規則)); }

void 表格欄規則::設定列閘(std::function<bool()> 可輸入, std::function<void()> 拒絕時) {
    可輸入_ = std::move(可輸入);
    拒絕時_ = std::move(拒絕時);
}

const 欄規則* 表格欄規則::規則(int 欄) const {
    auto i = 欄_.constFind(欄);
    // Points into 欄_, so it must not be kept across a 設定欄; 查詢 does not use it again once the
    // action has run.
    return i == 欄_.cend() ? nullptr : &*i;
}

bool 表格欄規則::閘開() const { return !可輸入_ || 可輸入_(); }

QColor 表格欄規則::停用底色() { return QColor(0xC0, 0xC0, 0xC0); }

void 表格欄規則::加入按鈕(QAbstractButton* 按鈕, int 欄, int 鍵) {
    按鈕_.append({按鈕, 欄, 鍵, 按鈕->palette()});
    connect(按鈕, &QAbstractButton::clicked, this, [this, 鍵] {
        表格_.setFocus();
        查詢(鍵);
    });
    更新按鈕();
}

void 表格欄規則::更新按鈕() {
    if (!閘開()) return;
    const int 欄 = 表格_.目前欄();
    for (const 按鈕項& b : std::as_const(按鈕_)) {
        if (!b.按鈕) continue;
        const bool 可用 = 欄 == b.欄;
        b.按鈕->setEnabled(可用);
        QPalette p = b.原色;
        if (!可用) p.setColor(QPalette::Button, 停用底色());
        b.按鈕->setPalette(p);
        b.按鈕->setAutoFillBackground(!可用);
    }
}

bool 表格欄規則::查詢(int 鍵) {
    const int 列 = 表格_.目前列(), 欄 = 表格_.目前欄();
    const 欄規則* r = 規則(欄);
    if (列 < 1 || !r || !r->查詢鍵.contains(鍵) || !閘開()) return false;
    // Read before the edit is abandoned, because the typed entry is gone after 取消編輯.
    const QString 文字 = 表格_.作用中文字();
    if (表格_.編輯中()) 表格_.取消編輯();
    if (!r->查詢鍵.value(鍵)(列, 文字)) return false;
    if (欄 < 表格_.欄數()) 表格_.設定作用中儲存格(列, 欄 + 1);
    // The move above is made by code and raises no 選取變更, so the buttons are updated here.
    更新按鈕();
    return true;
}
