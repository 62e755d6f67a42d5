/*
 * Builds the bank form from declarations and ties its account code box to a label showing the
 * account's name. Enter in the box looks the code up and opens the pick-list when nothing is
 * found, while the "..." button opens the pick-list directly. Any change of the code clears the
 * label, so code that fills both must set the box first. Bank names are kept unique by a check
 * before the save and another inside it.
 */
#include "platform/forms/記錄表單登錄.h"
#include "masters/staff/frm銀行基本資料.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "masters/staff/rpt銀行名冊資料表.h"
#include "masters/staff/銀行資料.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm銀行基本資料);
註冊記錄表單類別(frm銀行基本資料);

namespace {

// The chart of accounts' pick-list.
std::optional<QStringList> 科目輔助視窗挑選(const QString& 篩選, QWidget* 父) {
    // The result is never nullopt: a pick-list closed without a choice can only show as an empty
    // list or an empty first value, which 挑選科目 tests for.
    QStringList 值;
    for (const QVariant& v : 開啟會計科目輔助視窗(篩選, 父)) 值 << v.toString();
    return 值;
}

// The pick-list the form calls, unless a test puts its own in place.
frm銀行基本資料::科目挑選& 挑選函式() {
    // One function shared by all forms of this class, handed out by reference so that 設定科目挑選 can
    // replace it.
    static frm銀行基本資料::科目挑選 f = 科目輔助視窗挑選;
    return f;
}

// Enter in a box, before the form's Enter moves on.
class Enter監看 : public QObject {
  public:
    // The parent owns the filter, so it goes away together with the box it watches.
    Enter監看(QObject* 父, std::function<void()> 動作) : QObject(父), 動作_(std::move(動作)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Key_Return is the main key, Key_Enter the one on the numeric keypad.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) 動作_();
        }
        // False lets the key travel on to the box and to the form's own handling.
        return false;
    }

  private:
    std::function<void()> 動作_;
};

}  // namespace

// An empty function puts the real pick-list back. The replacement stays in force for later forms
// too, until it is set again.
void frm銀行基本資料::設定科目挑選(科目挑選 挑選) {
    挑選函式() = 挑選 ? std::move(挑選) : 科目挑選(科目輔助視窗挑選);
}

frm銀行基本資料::frm銀行基本資料(QWidget* 父)
    : 基本資料表單(QStringLiteral("frm銀行基本資料"), QStringLiteral("銀行基本資料"), 父) {
    資料表 = 銀行資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt銀行名稱");
    重複訊息 = QStringLiteral("銀行代號重複!");
    載入錯誤標題 = QStringLiteral("取得所有銀行代號錯誤");
    顯示錯誤文字 = QStringLiteral("依銀行代號顯示資料發生錯誤!");
    const QString 必填 = QStringLiteral("「銀行代號」、「銀行名稱」欄位不可為空白!");
    // clang-format off
    宣告卡片({
        {.名稱 = "txt銀行代號", .種類 = 欄位種類::代號, .欄 = "銀行代號", .標籤 = "銀行代號:",
         .長度 = 4, .必填訊息 = 必填, .解鎖詢問 = "確定修改銀行代號?", .成員 = 綁定(txt銀行代號)},
        {.名稱 = "txt銀行名稱", .欄 = "銀行名稱", .標籤 = "銀行名稱:", .長度 = 20,
         .必填訊息 = 必填, .成員 = 綁定(txt銀行名稱)},
        {.名稱 = "txt帳號", .欄 = "帳號", .標籤 = "帳　　號:", .長度 = 20, .成員 = 綁定(txt帳號)},
        {.名稱 = "txt會計科目代號", .種類 = 欄位種類::代號, .欄 = "會計科目代號",
         .標籤 = "會計科目:", .長度 = 10, .成員 = 綁定(txt會計科目代號)},
    });
    // clang-format on
    scmd會計科目 = new QPushButton(QStringLiteral("..."), pic基本資料);
    scmd會計科目->setObjectName(QStringLiteral("scmd會計科目"));
    // Without focus the button is skipped by Tab, and a click on it does not take the focus out of
    // the box.
    scmd會計科目->setFocusPolicy(Qt::NoFocus);
    lbl會計科目 = new QLabel(pic基本資料);
    lbl會計科目->setObjectName(QStringLiteral("lbl會計科目"));
    int 列 = 0, 行 = 0, 跨列 = 0, 跨行 = 0;
    QGridLayout* 版 = 卡().版面();
    // The button and label are placed relative to wherever the card put the box: with the box in
    // column 1 spanning 1, the button lands in column 2 and the label in column 3.
    版->getItemPosition(版->indexOf(txt會計科目代號), &列, &行, &跨列, &跨行);
    版->addWidget(scmd會計科目, 列, 行 + 跨行);
    版->addWidget(lbl會計科目, 列, 行 + 跨行 + 1);
    版->setColumnStretch(行 + 跨行 + 1, 1);
    // A name left standing beside a changed code would belong to another account.
    connect(txt會計科目代號, &QLineEdit::textChanged, lbl會計科目, &QLabel::clear);
    connect(scmd會計科目, &QPushButton::clicked, this, [this] {
        // The empty filter opens the list without narrowing it by the typed code, unlike Enter.
        挑選科目(QString());
        txt會計科目代號->setFocus();
        全選文字(txt會計科目代號);
    });

    查詢面板設定 查詢面板;
    查詢面板.條件框名稱 = QStringLiteral("frame查詢條件");
    宣告查詢(銀行資料::查詢(), 查詢面板);

    列印宣告 列印;
    列印.面板.範圍方塊數 = 3;
    列印.面板.單筆方塊 = 2;
    列印.範圍轉大寫 = false;
    列印.資料 = [](const 列印交付& x) { return 銀行資料::列印語法(x.參數[0], x.參數[1]); };
    // The range boxes take 5 characters, one more than the code box; the open
    // end is "zzzz".
    宣告名冊列印(
        列印, 4, [](const 列印交付&) { return std::make_unique<rpt銀行名冊資料表>(); }, 5);

    resize(700, 420);
    畫面置中(this);
    清除畫面();
}

void frm銀行基本資料::首次載入() {
    // Installed after the form's own Enter handling, so it sees the key first;
    // the Enter then moves on as in every field.
    txt會計科目代號->installEventFilter(new Enter監看(txt會計科目代號, [this] { 科目輸入(); }));
    基本資料表單::首次載入();
}

// Empty both when no account matches and when the look-up itself failed, so the callers treat the
// two alike.
std::optional<QStringList> frm銀行基本資料::取得科目(const QString& 代號) {
    std::optional<QStringList> r;
    試行(QStringLiteral("依會計科目取得科目名稱錯誤"),
         [&] { r = 銀行資料::查詢會計科目(連線字串(), 代號); });
    return r;
}

void frm銀行基本資料::記錄已顯示(const 記錄& r) {
    const auto a = 取得科目(r.value(QStringLiteral("會計科目代號")).toString().trimmed());
    lbl會計科目->setText(a ? a->value(1) : QString());
}

void frm銀行基本資料::科目輸入() {
    const QString 代號 = txt會計科目代號->text().trimmed();
    if (const auto a = 取得科目(代號)) {
        // The box takes the code as the look-up returned it, before the label, since a changed
        // text clears the label.
        txt會計科目代號->setText(a->value(0));
        lbl會計科目->setText(a->value(1));
        return;
    }
    挑選科目(代號);
}

void frm銀行基本資料::挑選科目(const QString& 篩選) {
    const auto a = 挑選函式()(篩選, this);
    // Nothing chosen leaves the box and the label as they were.
    if (!a || a->value(0).trimmed().isEmpty()) return;
    txt會計科目代號->setText(a->value(0).trimmed());
    lbl會計科目->setText(a->value(1).trimmed());
}

bool frm銀行基本資料::儲存前檢查() {
    if (!基本資料表單::儲存前檢查()) return false;
    const bool 新增 = 目前模式_ == 模式::新增;
    bool 已用 = false;
    if (!試行(新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤"), [&] {
            // When editing, the record's own key is passed along so that its unchanged name does
            // not count as a duplicate; a new record has no key to leave out.
            已用 = 銀行資料::名稱已用(連線字串(), txt銀行名稱->text(), 新增 ? QString() : 目前鍵());
        }))
        return false;
    // A name in use stops the save here with a message; a check that could not run has already
    // stopped it above.
    if (已用) 錯誤訊息(QStringLiteral("銀行名稱重複!"), QStringLiteral("資料重複"), this);
    return !已用;
}

void frm銀行基本資料::寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) {
    // The name is checked again in the save's own transaction (another
    // workstation may have taken it since the check above).
    QString 影像;
    // Thrown rather than returned, because this method has no result with which to tell its caller
    // that nothing was saved.
    if (銀行資料::寫入(連線字串(), 新增, 原鍵, 資料, 顯示影像(), &影像) ==
        銀行資料::儲存結果::名稱重複)
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("銀行名稱重複!"));
    // After a change, the image 寫入 handed back replaces the one taken before the save.
    if (!新增) 設定存後影像(影像);
}
