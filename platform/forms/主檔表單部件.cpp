// The declared parts of a master's pages beyond the card: the quick search,
// the satellite toolbars, the phrase drop-downs, the deactivation marker, the
// date check, the query panel's filters and hints, and the roster print page.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/名冊列印.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"

// Both names go into message texts built once here: with 記錄名稱 "客戶", 重複訊息 becomes "客戶代號重複!". A
// later change of the window title does not reach them.
void 主檔表單::宣告主檔名稱(const QString& 物件名稱, const QString& 標題, const QString& 記錄名稱) {
    setObjectName(物件名稱);
    setWindowTitle(標題);
    離開詢問 = QStringLiteral("確定離開%1嗎？").arg(標題);
    關閉詢問 = 離開詢問;
    顯示錯誤文字 = QStringLiteral("依%1代號顯示資料發生錯誤!").arg(記錄名稱);
    重複訊息 = QStringLiteral("%1代號重複!").arg(記錄名稱);
    載入錯誤標題 = QStringLiteral("取得所有%1代號錯誤").arg(記錄名稱);
    代號錯誤標題 = QStringLiteral("取得%1代號流水號錯誤").arg(記錄名稱);
}

// With no option captions the panel makes no radio buttons and its 選擇() returns -1; the boxes
// serve as filters instead of a range.
列印宣告 篩選列印宣告(int 方塊數) {
    列印宣告 宣告;
    宣告.面板.條件選項 = {};
    宣告.面板.單筆選項 = -1;
    宣告.面板.範圍方塊數 = 方塊數;
    宣告.面板.轉Excel = true;
    宣告.全部選項 = -1;
    宣告.範圍選項 = -1;
    return 宣告;
}

// ---- The quick search ---------------------------------------------------------------

速查框* 主檔表單::宣告速查(const 速查宣告& 宣告) {
    速查_ = 宣告;
    速查框_ = new 速查框(宣告.框, pic基本資料);
    // The box only hands over its two values; the lookup and what follows it stay in 主檔表單::速查.
    速查框_->速查 = [this](const QString& 第一, const QString& 第二) { 速查(第一, 第二); };
    卡片_.版面()->addWidget(速查框_, 宣告.列, 宣告.行, 宣告.跨列, 宣告.跨行);
    return 速查框_;
}

void 主檔表單::速查(const QString& 第一, const QString& 第二) {
    if (!速查框_) return;
    重設查詢條件 = false;
    QString 代號;
    // A failed lookup ends here, so an error is not mistaken for "nothing found". An unset 找
    // leaves 代號 empty and goes on to the query.
    if (!試行(QStringLiteral("速查錯誤"), [&] {
            if (速查_.找) 代號 = 速查_.找(第一, 第二);
        }))
        return;
    if (!代號.isEmpty()) {
        標準開啟(代號);
        return;
    }
    const QString 依據[2] = {第一, 第二};
    const QLineEdit* 方塊[2] = {速查框_->txt簡稱, 速查框_->txt電話};
    QVector<速查條件> 條件;
    // Each pair names a query option and which of the two values feeds it: {3, 1} gives option 3
    // the value 第二 together with the text of txt電話. Any other index is skipped, since the arrays
    // hold two entries.
    for (const auto& [選項, i] : 速查_.改查詢)
        if (i == 0 || i == 1) 條件.append({選項, 依據[i], 方塊[i]->text()});
    速查改查詢(條件);
}

// ---- The satellite toolbars -------------------------------------------------------------

附屬工具列組* 主檔表單::宣告附屬工具列(const 附屬宣告& 宣告) {
    附屬_ = new 附屬工具列組(宣告.工具列, pic基本資料);
    附屬_->按下 = 宣告.按下;
    需記錄_ = 宣告.需記錄;
    卡片_.版面()->addWidget(附屬_, 宣告.列, 宣告.行, 宣告.跨列, 宣告.跨行);
    // Comes last because it reads both 附屬_ and 需記錄_; the buttons thus start in the state that fits
    // the current record.
    更新附屬按鈕();
    return 附屬_;
}

QAction* 主檔表單::附屬按鈕(const QString& 鍵) const { return 附屬_ ? 附屬_->按鈕(鍵) : nullptr; }

void 主檔表單::更新附屬按鈕() {
    if (!附屬_) return;
    // A new record, or modify mode before a key is loaded, has nothing for these buttons to work
    // on. Buttons outside 需記錄_ keep their state.
    const bool 有記錄 = 目前模式() == 模式::修改 && !目前鍵_.isEmpty();
    for (const QString& 鍵 : 需記錄_)
        if (QAction* a = 附屬_->按鈕(鍵)) a->setEnabled(有記錄);
}

void 主檔表單::修改記錄() {
    // The base step runs first, so the buttons are judged by the mode and key it leaves behind.
    記錄表單::修改記錄();
    更新附屬按鈕();
}

void 主檔表單::模式變更(const QString&) { 更新附屬按鈕(); }

// ---- Markers -----------------------------------------------------------------------------

void 主檔表單::宣告標記(const QVector<標記規則>& 規則) {
    標記規則_ += 規則;
    for (const 標記規則& r : 規則)
        for (QWidget* w : r.欄位) {
            // A field named in several rules is connected once. That is enough, because 更新標記
            // evaluates every rule on each change.
            if (標記欄位_.contains(w)) continue;
            標記欄位_ << w;
            if (auto* t = qobject_cast<QLineEdit*>(w))
                connect(t, &QLineEdit::textChanged, this, [this] { 更新標記(); });
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                connect(p, &QPlainTextEdit::textChanged, this, [this] { 更新標記(); });
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                connect(b, &QAbstractButton::toggled, this, [this] { 更新標記(); });
        }
}

void 主檔表單::更新標記() {
    for (const 標記規則& r : 標記規則_) {
        // A rule without a condition hides its markers. If two rules share a marker, the later
        // rule decides.
        const bool 顯示 = r.條件 && r.條件();
        for (QWidget* w : r.標記)
            if (w) w->setVisible(顯示);
    }
}

// The returned test keeps the bare pointer, so the field must outlive it. Text of spaces alone
// counts as empty, and a widget of another kind, or null, gives false.
std::function<bool()> 主檔表單::有內容(QWidget* 欄位) {
    return [欄位] {
        if (auto* t = qobject_cast<QLineEdit*>(欄位)) return !t->text().trimmed().isEmpty();
        if (auto* p = qobject_cast<QPlainTextEdit*>(欄位))
            return !p->toPlainText().trimmed().isEmpty();
        return false;
    };
}

// ---- The first activation and its drop-downs -------------------------------------------

void 主檔表單::空白時帶入(QLineEdit* 來源, QLineEdit* 目標, const std::function<QString()>& 值) {
    // The value is computed when Enter is pressed and only if the target is still blank, so typed
    // text is not overwritten.
    按Enter時(來源, [目標, 值] {
        if (目標->text().trimmed().isEmpty()) 目標->setText(值());
    });
}

void 主檔表單::宣告片語下拉(const QVector<QPair<QComboBox*, QString>>& 清單) { 片語下拉_ = 清單; }

void 主檔表單::取得片語資料() {
    if (片語下拉_.isEmpty()) return;
    // All boxes are emptied before any reading. If a read fails midway, those already filled keep
    // their phrases and the rest stay empty.
    for (const auto& [框, 類別] : 片語下拉_) 框->clear();
    const auto& 讀 = 目前記錄表單環境().片語清單;
    try {
        if (讀)
            for (const auto& [框, 類別] : 片語下拉_) 框->addItems(讀(連線字串(), 類別));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有片語資料錯誤"), this);
    }
    // A combo box selects its first item when filled from empty; -1 leaves it without a choice,
    // after a failed read too.
    for (const auto& [框, 類別] : 片語下拉_) 框->setCurrentIndex(-1);
}

void 主檔表單::首次載入() {
    // Comes before any record is shown, because it clears the drop-downs and would wipe a choice
    // the record had set.
    取得片語資料();
    const auto& 取走 = 目前記錄表單環境().取走顯示代號;
    // 取走 is called only when 開啟指定代號 is set. A blank code falls back to 修改記錄.
    const QString 代號 = 開啟指定代號 && 取走 ? 取走().trimmed() : QString();
    if (代號.isEmpty())
        修改記錄();
    else
        標準開啟(代號);
}

// ---- Card helpers ----------------------------------------------------------------------

QLabel* 主檔表單::加入停用標示() {
    auto* l = new QLabel(QStringLiteral(" 停用"), pic基本資料);
    l->setObjectName(QStringLiteral("lbl停用"));
    面板色彩::設定文字色(l, 面板色彩::紅);
    l->hide();
    卡片_.旁加(鍵欄位, l);
    return l;
}

bool 主檔表單::檢查日期欄位(const QString& 名稱, const QString& 訊息) {
    auto* t = qobject_cast<QLineEdit*>(卡片_.控制項(名稱));
    // A name that is not a line edit on the card passes the check.
    if (!t) return true;
    // The padded date is written back before the test, so the box holds the same text that was
    // checked. Without a 日期有效 hook any text is accepted.
    t->setText(補零民國日期(t->text()));
    const auto& 有效 = 目前記錄表單環境().日期有效;
    if (!有效 || 有效(t->text())) return true;
    顯示訊息(訊息, 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("錯誤"), this);
    t->setFocus();
    全選文字(t);
    return false;
}

// ---- The query panel ----------------------------------------------------------------------

QCheckBox* 主檔表單::加入查詢篩選(const QString& 名稱, const QString& 標題, bool 預設,
                                  const std::function<void(bool)>& 點選) {
    auto* c = new QCheckBox(標題, pic查詢明細表);
    c->setObjectName(名稱);
    c->setChecked(預設);
    pic查詢明細表->額外區()->addWidget(c);
    // clicked, unlike toggled, does not fire when code sets the box, so the default above starts
    // no query. The form's callback runs first and can adjust its state before the query begins.
    connect(c, &QCheckBox::clicked, this, [this, 點選](bool 勾) {
        if (點選) 點選(勾);
        開始查詢();
    });
    return c;
}

QLabel* 主檔表單::加入條件提示(int 選項, const QString& 名稱, const QString& 文字) {
    auto* l = new QLabel(文字, pic查詢明細表);
    l->setObjectName(名稱);
    l->hide();
    pic查詢明細表->條件框額外區()->addWidget(l);
    // The hint starts hidden and is kept with its option number.
    條件提示_.append({選項, l});
    return l;
}

// ---- The roster print page -------------------------------------------------------------------

名冊列印* 主檔表單::宣告名冊列印(列印宣告 宣告, const 名冊列印設定& 頁) {
    宣告.面板.條件選項 = {};
    宣告.面板.單筆選項 = -1;
    宣告.面板.範圍方塊數 = static_cast<int>(頁.篩選標籤.size());
    宣告.全部選項 = -1;
    宣告.範圍選項 = -1;
    // The form's own hook is copied before it is replaced; at delivery the roster page goes first
    // and the form's hook can then add to or override it.
    const auto 自己的 = 宣告.交付;
    宣告.交付 = [this, 自己的](列印交付& x) {
        // 名冊_ is read when the hook runs, not when it is made, so the hook may be set before the
        // page exists.
        名冊_->交付(x);
        if (自己的) 自己的(x);
    };
    宣告列印(宣告);
    名冊_ = std::make_unique<名冊列印>(pic列印, 頁);
    return 名冊_.get();
}
