/*
 * Builds a criteria window row by row, then checks the input and runs the report. The 加入… methods
 * put widgets into the current grid and record date ranges in 日期宣告_ and 日期_, code ranges in 代號_;
 * the later steps work from these records. 完成宣告 comes after all declarations, because it wires the
 * ranges known by then and arranges the loading of lists and defaults at the first activation. A
 * run goes through 檢查條件, which may rewrite the boxes, and then 執行報表, which hands over the
 * criteria, reads and outputs. Connection string, date check and criteria hand-over come from the
 * session environment as optional callbacks.
 */
#include "platform/forms/報表條件對話框.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/database/資料庫.h"
#include "platform/formats/民國日期.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表資料來源.h"
#include "platform/system/系統.h"

namespace {

// Seven digits without separators, the year counted from 1911: 2026-01-02 gives 115, 01 and 02, so
// "1150102". The fixed widths let 放入預設 cut a month out with left(5), here "11501".
QString 民國日期(const QDate& d) {
    return QStringLiteral("%1%2%3")
        .arg(d.year() - 1911, 3, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QLabel* 粗體標籤(const QString& 文字, QWidget* 父) {
    auto* l = new QLabel(文字, 父);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Asked anew for each connection, so a changed session setting is picked up. Without a callback
// the result is an empty string.
QString 連線字串() {
    const auto& e = 目前記錄表單環境();
    return e.連線字串 ? e.連線字串() : QString();
}

}  // namespace

// With a width of 7, "990101" becomes "0990101", while "99010" is two short and stays as it is.
// The date check then has to judge such a text.
QString 補零日期文字(const QString& 文字, int 寬度) {
    if (文字.size() != 寬度 - 1) return 文字;
    for (QChar c : 文字)
        if (c < u'0' || c > u'9') return 文字;
    // The loop has let through ASCII digits alone, so the zero cannot end up before a sign, a
    // blank or a letter.
    return QLatin1Char('0') + 文字;
}

// Works on key presses, not on the text, so setText and pasted text keep their case. The filter
// object is a child of the box and is deleted with it.
void 鍵入轉大寫(QLineEdit* 欄位) {
    struct 轉大寫監看 : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() != QEvent::KeyPress) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // Keys that give no single lower-case letter go on to the box unchanged, and so do
            // Ctrl and Alt combinations, which keeps shortcuts working.
            if (t.size() != 1 || !t[0].isLower() ||
                (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            // insert replaces a selection and respects the maximum length, as typing does.
            // Returning true afterwards keeps the box from adding the small letter as well.
            static_cast<QLineEdit*>(o)->insert(t.toUpper());
            return true;
        }
    };
    欄位->installEventFilter(new 轉大寫監看(欄位));
}

namespace {

void 印出(報表版面& 版面, bool 預覽, QWidget* 父) {
    if (預覽)
        版面.預覽(父);
    else
        版面.列印(true, 父);
    // The error is looked at after the output, since it is the layout's document that holds it; a
    // layout without a document has nothing to report.
    if (版面.文件() && !版面.文件()->錯誤().isEmpty())
        錯誤訊息(版面.文件()->錯誤(), QStringLiteral("印表錯誤"), 父);
}

}  // namespace

void 輸出版面(報表版面& 版面, bool 預覽, QWidget* 父) {
    版面.載入();
    印出(版面, 預覽, 父);
}

// Takes ownership: the layout is destroyed when this returns, so the caller must keep no pointer
// to it. The rows go in after loading and before the output.
void 列印版面(std::unique_ptr<報表版面> 版面, const 列印陣列& 列, bool 預覽, QWidget* 父) {
    版面->載入();
    版面->取得欲列印陣列資料(列);
    印出(*版面, 預覽, 父);
}

代號範圍宣告 對象代號範圍(const QString& 對象, const QString& 標籤,
                          std::function<QStringList(const QString& 鍵)> 挑選, int 起參數,
                          int 末參數) {
    // Box 0 is the first and box 1 the last: "客戶" gives "txt客戶代號(0)", "txt客戶代號(1)" and the labels
    // "lbl客戶簡稱(0)" and "lbl客戶簡稱(1)". Fields not named below keep the defaults of 代號範圍宣告, so the
    // list is required and is checked at the run.
    const QString 框 = QStringLiteral("txt%1代號(%2)"), 簽 = QStringLiteral("lbl%1簡稱(%2)");
    return {.標籤 = 標籤,
            .起名稱 = 框.arg(對象).arg(0),
            .末名稱 = 框.arg(對象).arg(1),
            .起簡稱名稱 = 簽.arg(對象).arg(0),
            .末簡稱名稱 = 簽.arg(對象).arg(1),
            .對象 = 對象,
            .挑選 = std::move(挑選),
            .起參數 = 起參數,
            .末參數 = 末參數};
}

namespace {

// 錯誤 begins with the closing bracket: "銷貨" with "」輸入錯誤!" gives "「銷貨日期」輸入錯誤!". 起參數 and 末參數 stay 0,
// so 交付條件 passes these dates over unless the caller sets the numbers.
日期範圍宣告 單據日期(const QString& 單據, const QString& 起名稱, const QString& 末名稱,
                      const QString& 錯誤) {
    const QString 日期 = 單據 + QStringLiteral("日期");
    return {
        .標籤 = 日期 + u':', .起名稱 = 起名稱, .末名稱 = 末名稱, .錯誤訊息 = u'「' + 日期 + 錯誤};
}

}  // namespace

日期範圍宣告 異動日期範圍(const QString& 單據) {
    return 單據日期(單據, QStringLiteral("txt異動日期_起"), QStringLiteral("txt異動日期_末"),
                    QStringLiteral("」日期輸入錯誤!"));
}

日期範圍宣告 單據日期範圍(const QString& 單據) {
    return 單據日期(單據, QStringLiteral("txt日期_起"), QStringLiteral("txt日期_末"),
                    QStringLiteral("」輸入錯誤!"));
}

// ---- The dialog -----------------------------------------------------------------------

struct 報表條件對話框::範圍資料 {
    // A copy, because declarations are usually temporaries while the look-ups, the check and the
    // hand-over need them for the life of the dialog.
    代號範圍宣告 宣告;
    代號範圍 框;
    // The list loaded at the first activation: code and short name, trimmed.
    QVector<QStringList> 清單;

    // A declared name wins over the one derived from 對象: "客戶" alone gives table 客戶資料 with 客戶代號 and
    // 客戶簡稱.
    QString 表() const { return 宣告.表.isEmpty() ? 宣告.對象 + QStringLiteral("資料") : 宣告.表; }
    QString 代號欄() const {
        return 宣告.代號欄.isEmpty() ? 宣告.對象 + QStringLiteral("代號") : 宣告.代號欄;
    }
    QString 簡稱欄() const {
        return 宣告.簡稱欄.isEmpty() ? 宣告.對象 + QStringLiteral("簡稱") : 宣告.簡稱欄;
    }
    // Decides which way a range goes: with a list it is loaded, looked up on Enter and possibly
    // checked at the run; without one it is plain text and may get 末預設.
    bool 有清單() const { return !宣告.對象.isEmpty() || !宣告.表.isEmpty(); }
};

報表條件對話框::報表條件對話框(QWidget* 父) : QWidget(父) {
    // Closing deletes the dialog, so it has to be created with new, and pointers to it or its
    // boxes end with close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 版面 = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The caption padded by three blanks each side, the tool tip plain (a
    // dialog that names Esc in it sets its own).
    離開鈕 = Toolbar1->addAction(QStringLiteral("   離開   "), this, [this] { close(); });
    離開鈕->setObjectName(QStringLiteral("exit"));
    離開鈕->setToolTip(QStringLiteral("離開"));
    版面->addWidget(Toolbar1);

    auto* 主體 = new QHBoxLayout;
    auto* 左 = new QVBoxLayout;
    條件版面_ = new QGridLayout;
    // Both pointers name the same grid until 開始面板 turns 條件版面_ to a panel's own grid; 主條件版面_ keeps
    // the way back.
    主條件版面_ = 條件版面_;
    Label21 = new QLabel(QStringLiteral("條件設定"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    // Takes row 0 across all four columns, which is why 條件列數_ starts at 1. The columns are
    // caption, first box, "～" and last box.
    條件版面_->addWidget(Label21, 0, 0, 1, 4);
    左->addLayout(條件版面_);
    選項版面_ = new QVBoxLayout;
    左->addLayout(選項版面_);
    左->addStretch();
    主體->addLayout(左, 1);
    按鈕版面_ = new QVBoxLayout;
    主體->addLayout(按鈕版面_);
    版面->addLayout(主體);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // At the right: the caption "系統日期" and today's date (ROC, 115/1/2).
    const QDate 今 = 系統時鐘::今天();
    for (const auto& [名, 文字] :
         {std::pair{QStringLiteral("sta系統日期"), QStringLiteral("系統日期")},
          std::pair{QStringLiteral("sta今日"), 民國斜線日期(今)}}) {
        auto* l = new QLabel(文字, StatusBar1);
        l->setObjectName(名);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(名 == QStringLiteral("sta今日") ? QFrame::Sunken : QFrame::Raised);
        StatusBar1->addPermanentWidget(l);
    }
    版面->addWidget(StatusBar1);
}

// Defined here, where 範圍資料 is complete: the unique_ptrs in 代號_ need the full type to delete it.
報表條件對話框::~報表條件對話框() = default;

void 報表條件對話框::宣告對話框(const QString& 物件名稱, const QString& 標題) {
    setObjectName(物件名稱);
    setWindowTitle(標題);
}

void 報表條件對話框::加入條件列(const QString& 標籤, QWidget* 欄位) {
    條件版面_->addWidget(粗體標籤(標籤, this), 條件列數_, 0);
    條件版面_->addWidget(欄位, 條件列數_, 1, 1, 3);
    ++條件列數_;
}

// The box must sit directly in the current grid. One inside a finished panel, or wrapped together
// with a pick button by 加入文字欄, is not found and gives nullptr.
QLabel* 報表條件對話框::加入欄後文字(QWidget* 欄位, const QString& 文字) {
    const int i = 條件版面_->indexOf(欄位);
    if (i < 0) return nullptr;
    int 列 = 0, 欄 = 0, 列跨 = 0, 欄跨 = 0;
    條件版面_->getItemPosition(i, &列, &欄, &列跨, &欄跨);
    // 加入條件列 let the box span columns 1 to 3. Taking it out and adding it again with a span of one
    // frees column 2 for the text.
    條件版面_->removeWidget(欄位);
    條件版面_->addWidget(欄位, 列, 欄);
    auto* l = new QLabel(文字, this);
    條件版面_->addWidget(l, 列, 欄 + 1);
    return l;
}

// Adds one row and returns the box pointers; the widgets belong to the dialog. 起名稱 must be given,
// since the first box goes into the grid without a test, while an empty 末名稱 makes a single box
// that spans the remaining columns.
日期範圍 報表條件對話框::加入日期範圍(const 日期範圍宣告& 宣告) {
    const bool 月 = 宣告.種類 == 日期種類::月份;
    日期範圍 r;
    for (auto [框, 名] : {std::pair{&r.起, 宣告.起名稱}, std::pair{&r.末, 宣告.末名稱}}) {
        if (名.isEmpty()) continue;
        *框 = new QLineEdit(this);
        (*框)->setObjectName(名);
        (*框)->setMaxLength(月 ? 5 : 7);
        QLineEdit* t = *框;
        安裝按鍵過濾(t, 1);
        // Pads on leaving the box, so the user sees the full form: "9901" in a month box becomes
        // "09901".
        離開欄位時(t, [t, 月] {
            const QString s = 補零日期文字(t->text(), 月 ? 5 : 7);
            if (s != t->text()) t->setText(s);
        });
    }
    條件版面_->addWidget(粗體標籤(宣告.標籤, this), 條件列數_, 0);
    條件版面_->addWidget(r.起, 條件列數_, 1, 1, r.末 ? 1 : 3);
    if (r.末) {
        條件版面_->addWidget(new QLabel(QStringLiteral("～"), this), 條件列數_, 2);
        條件版面_->addWidget(r.末, 條件列數_, 3);
    }
    ++條件列數_;
    // The two lists run in parallel: 日期宣告_[i] describes the boxes of 日期_[i], so they must grow
    // together and in the same order.
    日期宣告_.append(宣告);
    日期_.append(r);
    return r;
}

// Names neither 對象 nor 表, so the range has no list: nothing is loaded or checked, and 放入預設 writes
// the fifteen "z"s into the last box.
報表條件對話框::產品範圍 報表條件對話框::加入產品範圍() {
    const 代號範圍 代號 = 加入代號範圍({.標籤 = QStringLiteral("產品代號:"),
                                        .起名稱 = QStringLiteral("txt產品代號_起"),
                                        .末名稱 = QStringLiteral("txt產品代號_末"),
                                        .長度 = 15,
                                        .末預設 = QString(15, u'z')});
    return {代號.起, 代號.末,
            加入文字欄(QStringLiteral("產品名稱:"), QStringLiteral("txt產品名稱"), 50)};
}

// The order of the calls is the order of the rows on screen and of the records. Checks and
// hand-over follow it too, dates before codes.
報表條件對話框::單據範圍 報表條件對話框::加入單據範圍(const 單據範圍宣告& 宣告) {
    單據範圍 r;
    r.日期 = 加入日期範圍(異動日期範圍(宣告.單據));
    r.單號 = 加入代號範圍({.標籤 = 宣告.單據 + QStringLiteral("單號:"),
                           .起名稱 = QStringLiteral("txt單號_起"),
                           .末名稱 = QStringLiteral("txt單號_末"),
                           .長度 = 宣告.單號長度,
                           .末預設 = QString(宣告.單號長度, u'z')});
    r.對象 = 加入代號範圍(宣告.對象);
    // With a panel open, 加入產品範圍 puts its rows into the panel's grid; 結束面板 must follow so that
    // later rows return to the main grid.
    if (!宣告.產品面板.isEmpty()) r.產品面板 = 開始面板(宣告.產品面板);
    r.產品 = 加入產品範圍();
    if (r.產品面板) 結束面板();
    return r;
}

// Builds boxes, labels and pick buttons as far as the declaration names them, and leaves the other
// pointers null. Later steps test 末 and the labels for null, but take 起 for granted.
代號範圍 報表條件對話框::加入代號範圍(const 代號範圍宣告& 宣告) {
    auto d = std::make_unique<範圍資料>();
    d->宣告 = 宣告;
    auto 框 = [this, &宣告](const QString& 名) {
        auto* t = new QLineEdit(this);
        t->setObjectName(名);
        t->setMaxLength(宣告.長度);
        鍵入轉大寫(t);
        return t;
    };
    auto 簡稱 = [this](const QString& 名) -> QLabel* {
        if (名.isEmpty()) return nullptr;
        auto* l = new QLabel(this);
        l->setObjectName(名);
        return l;
    };
    代號範圍& r = d->框;
    r.起 = 框(宣告.起名稱);
    r.起簡稱 = 簡稱(宣告.起簡稱名稱);
    if (!宣告.末名稱.isEmpty()) {
        r.末 = 框(宣告.末名稱);
        r.末簡稱 = 簡稱(宣告.末簡稱名稱);
    }
    // A changed code no longer names the customer the label shows.
    for (auto [t, l] : {std::pair{r.起, r.起簡稱}, std::pair{r.末, r.末簡稱}})
        if (t && l) connect(t, &QLineEdit::textChanged, l, [l] { l->clear(); });
    auto 按鈕 = [this, &宣告](const QString& 名, QLineEdit* t, QLabel* l) -> QPushButton* {
        if (名.isEmpty() || !t || !宣告.挑選) return nullptr;
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(名);
        b->setAutoDefault(false);
        // 挑選 is captured by copy because 宣告 refers to the caller's argument, which may be gone
        // when the button is clicked.
        connect(b, &QPushButton::clicked, t, [t, l, 挑選 = 宣告.挑選] {
            const QStringList 列 = 挑選(QString());
            if (列.value(0).trimmed().isEmpty()) return;
            // The text goes in before the label: textChanged clears the label, so the other order
            // would lose the name just set.
            t->setText(列.value(0).trimmed());
            if (l) l->setText(列.value(1).trimmed());
            t->setFocus();
        });
        return b;
    };
    r.起按鈕 = 按鈕(宣告.起按鈕名稱, r.起, r.起簡稱);
    r.末按鈕 = 按鈕(宣告.末按鈕名稱, r.末, r.末簡稱);

    auto* 起列 = new QHBoxLayout;
    起列->addWidget(r.起);
    if (r.起按鈕) 起列->addWidget(r.起按鈕);
    if (r.起簡稱) 起列->addWidget(r.起簡稱, 1);
    條件版面_->addWidget(粗體標籤(宣告.標籤, this), 條件列數_, 0);
    條件版面_->addLayout(起列, 條件列數_, 1, 1, r.末 ? 1 : 3);
    if (r.末) {
        auto* 末列 = new QHBoxLayout;
        末列->addWidget(r.末);
        if (r.末按鈕) 末列->addWidget(r.末按鈕);
        if (r.末簡稱) 末列->addWidget(r.末簡稱, 1);
        條件版面_->addWidget(new QLabel(QStringLiteral("～"), this), 條件列數_, 2);
        條件版面_->addLayout(末列, 條件列數_, 3);
    }
    ++條件列數_;
    // r refers to the 範圍資料 on the heap, not to the pointer d, so it stays valid after the move and
    // can be copied for the caller.
    代號_.push_back(std::move(d));
    return r;
}

QLineEdit* 報表條件對話框::加入文字欄(const QString& 標籤, const QString& 名稱, int 長度, bool 大寫,
                                      std::function<QStringList(const QString& 鍵)> 挑選,
                                      const QString& 按鈕名稱, const QString& 按鈕標題) {
    auto* t = new QLineEdit(this);
    t->setObjectName(名稱);
    t->setMaxLength(長度);
    if (大寫) 鍵入轉大寫(t);
    // Without 挑選 the box is the row's widget itself. With it, box and button share a wrapper,
    // because 加入條件列 takes a single widget.
    if (!挑選) {
        加入條件列(標籤, t);
        return t;
    }
    auto* 列 = new QWidget(this);
    auto* 版 = new QHBoxLayout(列);
    版->setContentsMargins(0, 0, 0, 0);
    版->addWidget(t, 1);
    auto* b = new QPushButton(按鈕標題, 列);
    b->setObjectName(按鈕名稱);
    b->setAutoDefault(false);
    版->addWidget(b);
    connect(b, &QPushButton::clicked, t, [t, 挑選 = std::move(挑選)] {
        const QStringList r = 挑選(t->text().trimmed());
        // The code decides whether something was chosen, although it is the name, the second
        // value, that goes into the box.
        if (r.value(0).trimmed().isEmpty()) return;
        t->setText(r.value(1).trimmed());
        t->setFocus();
    });
    加入條件列(標籤, 列);
    return t;
}

// Redirects 條件版面_ and 條件列數_ so that the same 加入… methods fill the panel. Just one main row count
// is saved, so a panel must be closed with 結束面板 before the next one is opened.
QWidget* 報表條件對話框::開始面板(const QString& 名稱, QWidget* 同位於) {
    auto* p = new QWidget(this);
    p->setObjectName(名稱);
    auto* 版 = new QGridLayout(p);
    版->setContentsMargins(0, 0, 0, 0);
    const int 位置 = 同位於 ? 主條件版面_->indexOf(同位於) : -1;
    if (位置 >= 0) {
        int 列 = 0, 欄 = 0, 列數 = 0, 欄數 = 0;
        主條件版面_->getItemPosition(位置, &列, &欄, &列數, &欄數);
        主條件版面_->addWidget(p, 列, 0, 1, 4);
        // The new panel shares the earlier one's row, so the main count does not advance. If the
        // first panel took row 4, the count is 5 and stays 5 after the second.
        主條件列數_ = 條件列數_;
    } else {
        主條件版面_->addWidget(p, 條件列數_, 0, 1, 4);
        主條件列數_ = 條件列數_ + 1;
    }
    條件版面_ = 版;
    // The panel's grid has no heading, so its rows start at 0 and not at 1.
    條件列數_ = 0;
    return p;
}

void 報表條件對話框::結束面板() {
    條件版面_ = 主條件版面_;
    條件列數_ = 主條件列數_;
}

int 選擇索引(const QVector<QRadioButton*>& 選項) {
    for (int i = 0; i < 選項.size(); ++i)
        if (選項[i]->isChecked()) return i;
    return -1;
}

QVector<QRadioButton*> 報表條件對話框::加入選項(const QString& 標籤, const QString& 名稱,
                                                const QStringList& 標題, int 預設,
                                                std::function<void(int)> 選擇時) {
    // Radio buttons with the same parent exclude one another, so a parent widget for each row
    // keeps several option rows independent.
    auto* 列 = new QWidget(this);
    auto* 版 = new QHBoxLayout(列);
    版->setContentsMargins(0, 0, 0, 0);
    QVector<QRadioButton*> 選項;
    for (int i = 0; i < 標題.size(); ++i) {
        auto* o = new QRadioButton(標題[i], 列);
        o->setObjectName(QStringLiteral("%1(%2)").arg(名稱).arg(i));
        版->addWidget(o);
        選項.append(o);
    }
    版->addStretch();
    auto 著色 = [選項] {
        for (QRadioButton* o : 選項)
            面板色彩::設定文字色(o, o->isChecked() ? 面板色彩::藍 : 面板色彩::灰);
    };
    for (int i = 0; i < 選項.size(); ++i)
        選項點選時(選項[i], [著色, 選擇時, i] {
            著色();
            if (選擇時) 選擇時(i);
        });
    if (預設 >= 0 && 預設 < 選項.size()) 選項[預設]->setChecked(true);
    // Colours the row once without a click. When 預設 is out of range, no option is checked and the
    // whole row is grey.
    著色();
    加入條件列(標籤, 列);
    return 選項;
}

QCheckBox* 報表條件對話框::加入勾選(const QString& 名稱, const QString& 標題, QWidget* 面板) {
    auto* c = new QCheckBox(標題, this);
    c->setObjectName(名稱);
    條件版面_->addWidget(c, 條件列數_++, 0, 1, 4);
    if (面板) {
        // Matches the box, which starts unticked; from then on the toggled signal keeps the panel
        // in step.
        面板->setVisible(false);
        connect(c, &QCheckBox::toggled, 面板, [面板](bool 開) { 面板->setVisible(開); });
    }
    return c;
}

QPushButton* 報表條件對話框::加入按鈕(const QString& 名稱, const QString& 標題,
                                      std::function<void()> 按下) {
    auto* b = new QPushButton(標題, this);
    b->setObjectName(名稱);
    b->setAutoDefault(false);
    按鈕版面_->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(按下));
    return b;
}

QPushButton* 報表條件對話框::加入離開按鈕() {
    return 加入按鈕(QStringLiteral("ssc回前畫面_列印"), QStringLiteral("離　　開"),
                    [this] { close(); });
}

// Ranges added after this call would get no Enter look-up, and buttons added after it would land
// below the stretch.
void 報表條件對話框::完成宣告() {
    按鈕版面_->addStretch();
    安裝畫面選取全文(this);
    安裝畫面Enter換欄(this);
    // The look-up runs before Enter moves on.
    for (int i = 0; i < int(代號_.size()); ++i) {
        if (!代號_[i]->有清單()) continue;
        for (QLineEdit* t : {代號_[i]->框.起, 代號_[i]->框.末})
            if (t)
                按Enter時(t, [this, i, t] {
                    if (t->isEnabled() && !t->isReadOnly()) Enter查找(i, t == 代號_[i]->框.末);
                });
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] { close(); });
    畫面置中(this);
    // Clears before the first activation, so it cannot wipe out the defaults that 放入預設 writes
    // later.
    清除畫面(this);
    首次啟動時(this, [this] {
        // No input is taken while the lists load. The dialog is enabled again before 條件已載入,
        // because a disabled box cannot take the focus.
        setEnabled(false);
        bool 成功;
        {
            忙碌游標 忙;
            成功 = 載入清單();
        }
        setEnabled(true);
        // After a failed load the dialog stays open without defaults, 已就緒_ stays false and 條件已載入
        // is not called.
        if (!成功) return;
        放入預設();
        已就緒_ = true;
        條件已載入();
    });
}

bool 報表條件對話框::載入清單() {
    // The lists a dialog can do without first: a needed one that stops the
    // activation leaves them loaded.
    std::vector<範圍資料*> 順序;
    // Two passes over 代號_: first the ranges with 清單必要 false, then those with it true, each in
    // declared order.
    for (bool 必要 : {false, true})
        for (auto& d : 代號_)
            if (d->有清單() && d->宣告.清單必要 == 必要) 順序.push_back(d.get());
    for (範圍資料* d : 順序) {
        d->清單.clear();
        try {
            資料庫連線 cn(連線字串());
            const QString 條件 = d->宣告.清單條件.isEmpty()
                                     ? QString()
                                     : QStringLiteral(" WHERE ") + d->宣告.清單條件;
            // For "客戶" without a condition: SELECT 客戶代號, 客戶簡稱 FROM 客戶資料 ORDER BY 客戶代號. The sort by
            // code matters, since 放入預設 takes the first and last rows as the ends of the range.
            const QString sql = QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %1")
                                    .arg(d->代號欄(), d->簡稱欄(), d->表(), 條件);
            for (資料集 rs = cn.查詢(sql, d->宣告.清單參數); !rs.eof(); rs.MoveNext())
                d->清單.append({rs.文字(0).trimmed(), rs.文字(1).trimmed()});
        } catch (const 資料庫錯誤& e) {
            顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤,
                     QStringLiteral("取得所有%1錯誤").arg(d->表()), this);
            // An optional list has shown its error and the loop goes on; a required one ends the
            // loading, and the lists after it stay empty.
            if (!d->宣告.清單必要) continue;
            return false;
        }
        if (d->清單.isEmpty() && d->宣告.清單必要) {
            const QString 名 = d->宣告.清單名稱.isEmpty() ? d->表() : d->宣告.清單名稱;
            顯示訊息(QStringLiteral("請先新增「%1」!").arg(名), 訊息按鈕::確定, 訊息圖示::資訊,
                     QStringLiteral("訊息"), this);
            return false;
        }
    }
    return true;
}

void 報表條件對話框::放入預設() {
    const QDate 今 = 系統時鐘::今天();
    for (int i = 0; i < 日期_.size(); ++i) {
        if (!日期宣告_[i].預設本月) continue;
        const 日期範圍& r = 日期_[i];
        const QDate 首(今.year(), 今.month(), 1);
        if (日期宣告_[i].種類 == 日期種類::月份) {
            // Both ends get the current month, for instance "11501", so the range covers that one
            // month.
            for (QLineEdit* t : {r.起, r.末})
                if (t) t->setText(民國日期(今).left(5));
        } else {
            if (r.起) r.起->setText(民國日期(首));
            // One month on and one day back finds the last day whatever the month's length: from
            // 2028-02-01 over 2028-03-01 to 2028-02-29, written "1170229".
            if (r.末) r.末->setText(民國日期(首.addMonths(1).addDays(-1)));
        }
    }
    for (int i = 0; i < int(代號_.size()); ++i) {
        範圍資料& d = *代號_[i];
        if (d.有清單()) {
            if (!d.宣告.預設首末 || d.清單.isEmpty()) continue;
            QStringList 首 = d.清單.first(), 末 = d.清單.last();
            // Keeps the codes and replaces just the names, so both labels show the same 預設簡稱.
            if (!d.宣告.預設簡稱.isEmpty()) {
                首 = {首.value(0), d.宣告.預設簡稱};
                末 = {末.value(0), d.宣告.預設簡稱};
            }
            填入(i, false, 首);
            if (d.框.末) 填入(i, true, 末);
        } else if (d.框.末 && !d.宣告.末預設.isEmpty()) {
            d.框.末->setText(d.宣告.末預設);
        }
    }
}

void 報表條件對話框::條件已載入() {
    QLineEdit* 首 = !日期_.isEmpty() ? 日期_.first().起
                    : !代號_.empty() ? 代號_.front()->框.起
                                     : nullptr;
    if (!首) return;
    首->setFocus();
    全選文字(首);
}

QStringList 報表條件對話框::清單查找(const 代號範圍& 範圍, const QString& 鍵) const {
    const QString k = 鍵.trimmed();
    if (k.isEmpty()) return {};
    for (const auto& d : 代號_) {
        // The first box identifies the range: its pointer is unique to one declaration and is part
        // of the 代號範圍 the caller was given.
        if (d->框.起 != 範圍.起) continue;
        for (const QStringList& 列 : d->清單)
            if (列.value(0) == k || 列.value(1) == k) return 列;
    }
    return {};
}

// The caller makes sure the box exists; just the label may be null. The code is set first, because
// a change of text clears the label.
void 報表條件對話框::填入(int 範圍, bool 末, const QStringList& 列) {
    const 代號範圍& r = 代號_[範圍]->框;
    QLineEdit* t = 末 ? r.末 : r.起;
    QLabel* l = 末 ? r.末簡稱 : r.起簡稱;
    t->setText(列.value(0).trimmed());
    if (l) l->setText(列.value(1).trimmed());
}

// Looks in the loaded list first and opens 挑選 when that finds nothing, which includes an empty
// box. A short name typed in is replaced by its code.
void 報表條件對話框::Enter查找(int 範圍, bool 末) {
    範圍資料& d = *代號_[範圍];
    QLineEdit* t = 末 ? d.框.末 : d.框.起;
    QLabel* l = 末 ? d.框.末簡稱 : d.框.起簡稱;
    const QString 鍵 = t->text().trimmed();
    QStringList 列 = 清單查找(d.框, 鍵);
    if (列.isEmpty() && d.宣告.挑選) {
        列 = d.宣告.挑選(鍵);
        if (列.value(0).trimmed().isEmpty()) 列.clear();
    }
    if (!列.isEmpty()) {
        填入(範圍, 末, 列);
        return;
    }
    // Nothing chosen: a box that still names the customer on its label stays.
    if (l && !l->text().isEmpty()) return;
    // The label is empty or absent here, so nothing shows that the text names a record, and it is
    // removed.
    t->clear();
    if (l) l->clear();
}

// Stops at the first box that fails, so one message appears at a time. Boxes already passed keep
// their padded or resolved text.
bool 報表條件對話框::檢查條件() {
    const auto& 有效 = 目前記錄表單環境().日期有效;
    for (int i = 0; i < 日期_.size(); ++i) {
        if (日期宣告_[i].使用中 && !日期宣告_[i].使用中()) continue;
        const bool 月 = 日期宣告_[i].種類 == 日期種類::月份;
        for (QLineEdit* t : {日期_[i].起, 日期_[i].末}) {
            if (!t) continue;
            // Padding is repeated here, so the check does not depend on the box having been left.
            t->setText(補零日期文字(t->text(), 月 ? 5 : 7));
            // A month is tested as its first day: "11501" becomes "1150101". Without a 日期有效
            // callback the texts pass untested.
            const QString 日 = 月 ? t->text() + QStringLiteral("01") : t->text();
            if (!有效 || 有效(日)) continue;
            顯示訊息(日期宣告_[i].錯誤訊息, 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("錯誤"),
                     this);
            t->setFocus();
            全選文字(t);
            return false;
        }
    }
    // A code box of a list names a stored record or is empty: a typo never
    // opens the range to every record.
    for (int i = 0; i < int(代號_.size()); ++i) {
        範圍資料& d = *代號_[i];
        if (!d.有清單() || !d.宣告.執行時核對) continue;
        for (bool 末 : {false, true}) {
            QLineEdit* t = 末 ? d.框.末 : d.框.起;
            if (!t) continue;
            const QString 鍵 = t->text().trimmed();
            if (鍵.isEmpty()) {
                // Removes blanks from a box that holds nothing else; an empty box is allowed and
                // means an open end.
                t->clear();
                continue;
            }
            QStringList 列;
            try {
                資料庫連線 cn(連線字串());
                資料集 rs = cn.查詢(QStringLiteral("SELECT %1, %2 FROM %3 WHERE TRIM(%1) = ? OR "
                                                   "TRIM(%2) = ? ORDER BY %1")
                                        .arg(d.代號欄(), d.簡稱欄(), d.表()),
                                    {鍵, 鍵});
                // A code before a short name of another record.
                for (; !rs.eof(); rs.MoveNext()) {
                    const QStringList r{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
                    // The first row is kept until one matches by code. For "A01", row "100" with
                    // short name "A01" comes first, then the row with code "A01" replaces it and
                    // ends the search.
                    if (列.isEmpty() || r.value(0) == 鍵) 列 = r;
                    if (r.value(0) == 鍵) break;
                }
            } catch (const 資料庫錯誤& e) {
                錯誤訊息(e.訊息(), QStringLiteral("取得所有%1錯誤").arg(d.表()), this);
                return false;
            }
            if (列.isEmpty()) {
                // The message uses 名稱 first, then 對象, and the row's caption when both are empty.
                const QString 名 = !d.宣告.名稱.isEmpty()  ? d.宣告.名稱
                                   : d.宣告.對象.isEmpty() ? d.宣告.標籤
                                                           : d.宣告.對象;
                顯示訊息(QStringLiteral("「%1」輸入錯誤!").arg(名), 訊息按鈕::確定, 訊息圖示::驚嘆,
                         QStringLiteral("錯誤"), this);
                t->setFocus();
                全選文字(t);
                return false;
            }
            // Rewrites the box when a short name or stray blanks were typed. The label is set
            // afterwards in either case, as the code may have been typed without a look-up.
            if (t->text() != 列.value(0)) 填入(i, 末, 列);
            QLabel* l = 末 ? d.框.末簡稱 : d.框.起簡稱;
            if (l) l->setText(列.value(1));
        }
    }
    return true;
}

void 報表條件對話框::交付條件() {
    列印交付 x;
    bool 有 = false;
    // Numbers count from 1 and the array from 0, so 起參數 5 fills 參數[4]; 0 is passed over. When two
    // ranges use the same number, the later one wins, unless 使用中 leaves one of them out.
    auto 放 = [&](int n, const QString& v) {
        if (n < 1 || n > 6) return;
        x.參數[n - 1] = v.trimmed();
        有 = true;
    };
    for (int i = 0; i < 日期_.size(); ++i) {
        if (日期宣告_[i].使用中 && !日期宣告_[i].使用中()) continue;
        if (日期_[i].起) 放(日期宣告_[i].起參數, 日期_[i].起->text());
        if (日期_[i].末) {
            const QString 末 = 日期_[i].末->text().trimmed();
            放(日期宣告_[i].末參數, 末.isEmpty() ? 日期宣告_[i].開放末端 : 末);
        }
    }
    for (const auto& d : 代號_) {
        放(d->宣告.起參數, d->框.起->text());
        if (d->框.末) {
            const QString 末 = d->框.末->text().trimmed();
            // An empty last box would otherwise end the range before the first code; 開放末端, by
            // default ten "z"s, takes its place.
            放(d->宣告.末參數, 末.isEmpty() ? d->宣告.開放末端 : 末);
        }
    }
    const auto& 交付 = 目前記錄表單環境().交付列印;
    if (有 && 交付) 交付(x);
}

// Does not check the boxes itself, so 檢查條件 has to succeed first. Database errors are caught here;
// other exceptions reach the caller.
bool 報表條件對話框::執行報表(const 報表執行& 執行) {
    交付條件();
    const auto& e = 目前記錄表單環境();
    try {
        // Declared outside the inner block because 輸出 needs the rows after the connection and the
        // busy cursor are gone, so neither is held during a preview or printing.
        列印陣列 列;
        {
            忙碌游標 忙;
            const QString 連線 = 連線字串();
            資料庫連線 cn(連線);
            // With 存在 set, 查詢 is not called and 列 stays empty; otherwise the rows are read into 列
            // and tested in one step. One of the two must therefore be given.
            const bool 有 = 執行.存在 ? 執行.存在(cn) : !(列 = 執行.查詢(cn)).是空的();
            if (!有) {
                顯示訊息(QStringLiteral("查無任何資料!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                         QStringLiteral("訊息"), this);
                return false;
            }
            // Heading and 準備 come after the test for rows, so a run without data does not read
            // them.
            if (執行.讀取公司抬頭 && e.準備列印) e.準備列印(連線);
            if (執行.準備) 執行.準備(cn);
        }
        if (執行.輸出) 執行.輸出(列);
        return true;
    } catch (const 資料庫錯誤& ex) {
        顯示訊息(ex.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, 執行.錯誤標題, this);
        return false;
    }
}
