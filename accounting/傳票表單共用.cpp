/*
 * Turns the general slip form into a voucher form and builds the field, column and box
 * declarations that voucher screens are put together from. A derived form calls 建立附屬工具列 to get the
 * two-button toolbar; its copy button runs the form's own 複製傳票, while its quick find and 速查傳票 both
 * go through 速查宣告. The first activation takes a number left in 交接區, if there is one, and otherwise
 * starts a new voucher.
 */
#include "accounting/傳票表單共用.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QToolBar>

#include "core/frm速查.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/附屬工具列區.h"

// Closing deletes the form, so it has to be created with new, and no pointer to it may be used
// after the close.
傳票單據表單::傳票單據表單(QWidget* 父) : 單據表單(父) {
    setAttribute(Qt::WA_DeleteOnClose);
    單據名稱 = QStringLiteral("傳票");
    新增完畢標題 = QStringLiteral("資料儲存");
    停用F2 = true;
}

void 傳票單據表單::建立附屬工具列(const QString& 速查種類) {
    速查種類_ = 速查種類;
    Toolbar2 = new 附屬工具列組({{QStringLiteral("Toolbar2"),
                                   {{QStringLiteral("複製"), QStringLiteral("  複製  "), QStringLiteral("複製")},
                                    {QStringLiteral("速查"), QStringLiteral("速查"), QStringLiteral("速查")}}}},
                                 this);
    // There are only two keys, so whatever is not 複製 counts as the quick find; a third button
    // needs a branch of its own here.
    Toolbar2->按下 = [this](const QString& 鍵) {
        if (鍵 == QStringLiteral("複製"))
            複製傳票();
        else
            速查單據(*this, 速查宣告());
    };
    放在工具列下一列(this, Toolbar2);
}

void 傳票單據表單::設定複製鈕(bool 可) {
    // Toolbar2 is null until 建立附屬工具列 has run, and a mode change before that simply does nothing
    // here.
    if (QAction* a = Toolbar2 ? Toolbar2->按鈕(QStringLiteral("複製")) : nullptr) a->setEnabled(可);
}

void 傳票單據表單::詢問並複製(const std::function<QString(資料庫連線&)>& 提案, const QString& 錯誤標題) {
    複製單據(*this, {.種類 = QStringLiteral("傳票"), .錯誤標題 = 錯誤標題, .提案 = 提案});
}

單據速查宣告 傳票單據表單::速查宣告() {
    return {.種類 = 速查種類_,
            .開啟 = [this] { frm速查(this).exec(); },
            .找 = [this](資料庫連線& cn, const QString& 單號, const QString&) {
                // The number itself is the answer when the voucher exists, and an empty text means
                // it was not found.
                return 傳票存在(cn, 單號) ? 單號 : QString();
            },
            .顯示 = [this](const QString& 單號) { 依單號顯示(單號, false); },
            .找不到 = [this](const QString& 單號, const QString&) {
                警告訊息(QStringLiteral("找不到傳票單號「") + 單號 + QStringLiteral("」!"),
                         QStringLiteral("訊息"), this);
            }};
}

void 傳票單據表單::速查傳票(const QString& 單號) { 速查結果(*this, 速查宣告(), 單號.trimmed(), {}); }

void 傳票單據表單::首次載入() {
    const QString 號 = 交接區().g顯示代號.trimmed();
    // Emptied before the number is used, so that the next voucher form to open does not show the
    // same voucher again.
    交接區().g顯示代號.clear();
    if (號.isEmpty())
        新增記錄();
    else
        依單號顯示(號, false);
}

void 傳票單據表單::新增記錄() {
    單據表單::新增記錄();
    // The focus moves after the base has prepared the new record; with the old text selected,
    // typing replaces it.
    日期框()->setFocus();
    全選文字(日期框());
}

void 傳票單據表單::模式變更(const QString& 模式) {
    // This class only switches the copy off; switching it on is left to the derived form.
    if (模式 == 模式::新增) 設定複製鈕(false);
}

void 傳票單據表單::鎖定畫面() {
    單據表單::鎖定畫面();
    設定複製鈕(false);
}

void 傳票單據表單::卸載() { 交接區().gPickKey.clear(); }

namespace 傳票表單 {

namespace {
const QString 十字元 = QStringLiteral("最多只可輸入10個字元!");
}  // namespace

卡片欄位 單號欄位(const QString& 名稱, const QString& 欄, const QString& 解鎖詢問,
                  QLineEdit*& 成員) {
    // Eleven characters take the seven-digit date a drawn number starts with and four more.
    return {.名稱 = 名稱,
            .種類 = 欄位種類::代號,
            .欄 = 欄,
            .標籤 = QStringLiteral("傳票單號:"),
            .長度 = 11,
            .解鎖詢問 = 解鎖詢問,
            .列 = 0,
            .行 = 0,
            .成員 = 綁定(成員)};
}

卡片欄位 日期欄位(const QString& 欄, QLineEdit*& 成員) {
    return {.名稱 = QStringLiteral("txt日期"),
            .種類 = 欄位種類::民國日期,
            .欄 = 欄,
            .標籤 = QStringLiteral("日期:"),
            .長度 = 7,
            .列 = 0,
            .行 = 1,
            .成員 = 綁定(成員)};
}

卡片欄位 審單欄位(int 行, QCheckBox*& 成員) {
    return {.名稱 = QStringLiteral("chk審單"),
            .種類 = 欄位種類::核取,
            .欄 = QStringLiteral("審單"),
            .標籤 = QStringLiteral("審單"),
            .值 = {QStringLiteral("V"), QString()},
            .列 = 0,
            .行 = 行,
            .成員 = 綁定(成員)};
}

明細欄位 代號欄(std::function<void(int)> F9) {
    return {.標題 = QStringLiteral("代號"), .寬 = 8, .位元組 = 10, .對齊 = Qt::AlignCenter,
            .過濾 = 轉大寫, .F9 = std::move(F9), .超長訊息 = 十字元};
}

bool 不清除(int) { return false; }

明細欄位 科目欄(const QString& 標題, std::function<void(int)> F9) {
    // A result of 0 drops the key, so a name cannot be typed by hand.
    return {.標題 = 標題, .寬 = 20, .過濾 = [](int c) { return c == '\r' || c == '\n' ? c : 0; },
            .F9 = std::move(F9)};
}

明細欄位 金額欄() {
    return {.標題 = QStringLiteral("金額"), .寬 = 10, .格式 = QStringLiteral("0"), .位元組 = 10,
            .對齊 = Qt::AlignRight | Qt::AlignVCenter, .過濾 = [](int c) { return 按鍵過濾(c, 1); },
            .捨入 = true, .超長訊息 = 十字元};
}

明細欄位 說明欄(const QString& 標題, double 寬, std::function<void(int)> F9) {
    return {.標題 = 標題, .寬 = 寬, .位元組 = 50, .F9 = std::move(F9), .續寫 = true,
            .超長訊息 = QStringLiteral("最多只可輸入50個字元!")};
}

// 父 owns both widgets. Read-only stops typing, not setText, so the caller can still fill the box.
QLineEdit* 加入合計框(QWidget* 父, QHBoxLayout* 版, const QString& 名, const QString& 標) {
    auto* t = new QLineEdit(父);
    t->setObjectName(名);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setReadOnly(true);
    t->setProperty("Tag", QStringLiteral("-1"));
    t->setMaximumWidth(140);
    版->addWidget(new QLabel(標, 父));
    版->addWidget(t);
    return t;
}

QWidget* 加入印表機選項(列印面板* p, QRadioButton* (&選項)[2]) {
    QWidget* 印 = 加入印表機列(p, 選項, 0);
    for (QLineEdit* t : p->txt列印範圍) {
        // The same length as in 單號欄位, so a whole voucher number fits.
        t->setMaxLength(11);
        安裝選取全文(t);
        安裝轉大寫(t);
    }
    return 印;
}

}  // namespace 傳票表單
