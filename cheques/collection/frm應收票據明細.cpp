/*
 * Lets the user choose which receivable or payable cheques to list, then prints or previews the
 * list. A shared base builds the rows from a declaration in two calls, 建立條件 and then 建立兌現與按鈕; a
 * list's own rows go in between, and the second call comes last because it completes the dialog.
 * The kind options drive which panels show. On a run, 印表 checks the input, copies the boxes into a
 * condition object, leaves the print parameters in the session and passes 執行報表 the callbacks that
 * read and lay out the cheques.
 */
#include "cheques/collection/frm應收票據明細.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "cheques/collection/rpt應收票據明細.h"
#include "cheques/兌現查詢.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/忙碌游標.h"

註冊功能表單類別(frm應收票據明細);
註冊功能表單類別(frm應付票據明細);

namespace {

// Code and name of a pick, or an empty list when no code was picked. Callers take value(1), which
// on an empty list is an empty string, so a cancelled pick empties the box.
QStringList 挑選列(const 挑選結果& r) {
    if (r.value(0).toString().trimmed().isEmpty()) return {};
    return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
}

// Falls back to 0 when nothing is checked, so callers can use the result as an index without
// testing for -1.
int 選中(const QVector<QRadioButton*>& 組) {
    for (int i = 0; i < 組.size(); ++i)
        if (組[i]->isChecked()) return i;
    return 0;
}

// The dates of a run in the session, an empty last one open.
void 寫入日期(const QString& 起, const QString& 迄) {
    auto& s = g();
    s.g列印參數5 = 起.trimmed();
    // Only the session gets the filled-in end: the condition object keeps its empty last date for
    // the query, while the heading shows the session's value.
    s.g列印參數6 = 迄.trimmed().isEmpty() ? QStringLiteral("9999999") : 迄.trimmed();
}

}  // namespace

// ---- Shared ---------------------------------------------------------------------------

QPair<QLineEdit*, QLineEdit*> 票據清單對話框::建立條件(const 條件宣告& d) {
    宣告對話框(d.物件名稱, d.標題);
    // The option callback is virtual and may fire before the later panels exist, so 選擇種類 and its
    // overrides test their pointers first.
    sopt條件設定 = 加入選項(QStringLiteral("條件設定"), QStringLiteral("sopt條件設定"), d.種類, d.預設種類,
                            [this](int i) { 選擇種類(i); });
    pic條件 = 開始面板(QStringLiteral("pic條件"));
    const auto 日 = 加入日期範圍({.標籤 = d.日期標籤,
                                 .起名稱 = QStringLiteral("txt日期_起"),
                                 .末名稱 = QStringLiteral("txt日期_末"),
                                 .錯誤訊息 = QStringLiteral("「日期」輸入錯誤!")});
    txt日期_起 = 日.起;
    txt日期_末 = 日.末;
    // The label is found by the text it was declared with, so this has to run before a change of
    // kind rewrites that text.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == d.日期標籤) lbl日期 = l;
    if (lbl日期) lbl日期->setObjectName(d.日期標籤名稱);
    // The pick records whether a bank was chosen, which the click handler below reads to decide
    // about the focus.
    QLineEdit* 銀行 = 加入文字欄(d.銀行標籤, QStringLiteral("txt") + d.銀行名稱, 20, false,
                                 [this](const QString&) {
                                     const QStringList r = 挑選列(開啟銀行輔助視窗(QString(), this));
                                     銀行已挑選_ = !r.isEmpty();
                                     return r;
                                 },
                                 QStringLiteral("scmd") + d.銀行名稱);
    scmd銀行 = findChild<QPushButton*>(QStringLiteral("scmd") + d.銀行名稱);
    QLineEdit* 對象 = 加入文字欄(d.對象標籤, QStringLiteral("txt") + d.對象名稱, d.對象長度, true, d.對象挑選,
                                 QStringLiteral("scmd") + d.對象名稱);
    結束面板();
    pic票號 = 開始面板(QStringLiteral("pic票號"));
    txt支票號碼 = 加入文字欄(QStringLiteral("支票號碼:"), QStringLiteral("txt支票號碼"), 20, true);
    結束面板();
    pic票號->setVisible(false);
    票號隱藏條件_ = d.票號隱藏條件;
    // The pick buttons are clicked, not tabbed to: Enter in the bank box goes
    // on to the party box. A bank chosen by the button: on to the party.
    QPushButton* 對象鈕 = findChild<QPushButton*>(QStringLiteral("scmd") + d.對象名稱);
    for (QPushButton* b : {scmd銀行, 對象鈕})
        if (b) b->setFocusPolicy(Qt::ClickFocus);
    // Qt runs slots in the order they were connected, so this one must be connected after the pick
    // it reacts to. The flag is cleared after use, so one choice moves the focus once.
    connect(scmd銀行, &QPushButton::clicked, this, [this, 對象] {
        if (銀行已挑選_) 對象->setFocus();
        銀行已挑選_ = false;
    });
    // The look-ups go in once the dialog's own keys are (建立兌現與按鈕).
    查找_ = [this, 銀行, 對象, d] {
        按Enter時(銀行, [this, 銀行] { 查找銀行(銀行); });
        按Enter時(對象, [this, 對象, d] { 查找對象(對象, d); });
    };
    return {銀行, 對象};
}

// Replaces what was typed with the bank's name, so the condition later carries a name. Text left
// without Enter goes into the condition as typed. This path does not set 銀行已挑選_, which belongs to
// the button.
void 票據清單對話框::查找銀行(QLineEdit* 框) {
    const QString 鍵 = 框->text().trimmed();
    std::optional<兌現銀行> b;
    {
        忙碌游標 忙;
        // A failed read is said, and the pick-list opens as for a name not found.
        連線試行(g().g連線字串, QStringLiteral("依銀行代號取得銀行資料錯誤"), this,
                 [&](資料庫連線& cn) { b = 兌現查詢::銀行(cn, 鍵); });
    }
    QString 名稱 = b ? b->名稱 : 挑選列(開啟銀行輔助視窗(鍵, this)).value(1);
    框->setText(名稱.trimmed());
}

// Works as 查找銀行 does, but through the declared functions, so one body serves customers and
// vendors.
void 票據清單對話框::查找對象(QLineEdit* 框, const 條件宣告& d) {
    const QString 鍵 = 框->text().trimmed();
    std::optional<QString> 簡稱;
    {
        忙碌游標 忙;
        連線試行(g().g連線字串, d.對象錯誤標題, this, [&](資料庫連線& cn) { 簡稱 = d.對象查找(cn, 鍵); });
    }
    // The pick-list opens only when no party was found; a party found with an empty short name
    // just empties the box.
    if (!簡稱) 簡稱 = d.對象挑選(鍵).value(1);
    框->setText(簡稱->trimmed());
}

// Once pic兌現 is set, 選擇種類 stops returning early. The Enter look-ups are attached after 完成宣告, so
// they follow the dialog's own key handling.
void 票據清單對話框::建立兌現與按鈕() {
    pic兌現 = 開始面板(QStringLiteral("pic兌現"));
    opt兌現 = 加入選項(QStringLiteral("兌　　現:"), QStringLiteral("opt兌現"),
                       {QStringLiteral("已兌現"), QStringLiteral("未兌現"), QStringLiteral("全部")}, 2);
    結束面板();
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 印表(false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 印表(true); });
    加入離開按鈕();
    完成宣告();
    if (查找_) 查找_();
}

void 票據清單對話框::選擇種類(int i) {
    if (!pic兌現) return;  // the kind set while the dialog is made
    // Index 2 has to be 票號 in every list's kinds, since the base class knows the kind by position
    // alone.
    const bool 票號 = i == 2;
    if (票號隱藏條件_) {
        pic條件->setVisible(!票號);
        pic兌現->setVisible(!票號);
    }
    pic票號->setVisible(票號);
    // Focus moves only where the other conditions stay visible, as in the payable list.
    if (票號 && !票號隱藏條件_) txt支票號碼->setFocus();
}

// ---- Receivable -------------------------------------------------------------------------

frm應收票據明細::frm應收票據明細(QWidget* 父) : 票據清單對話框(父) {
    const auto [銀行, 客戶] = 建立條件(
        {.物件名稱 = QStringLiteral("frm應收票據明細"),
         .標題 = QStringLiteral("應收票據明細"),
         .種類 = {QStringLiteral("到期日"), QStringLiteral("收款日"), QStringLiteral("票號")},
         .預設種類 = 0,
         .日期標籤 = QStringLiteral("到 期 日:"),
         .日期標籤名稱 = QStringLiteral("lbl銷帳日(0)"),
         .銀行標籤 = QStringLiteral("入帳銀行:"),
         .銀行名稱 = QStringLiteral("入帳銀行"),
         .對象標籤 = QStringLiteral("客　　戶:"),
         .對象名稱 = QStringLiteral("客戶代號"),
         .對象長度 = 10,
         .對象挑選 = [this](const QString& 鍵) { return 挑選列(開啟客戶輔助視窗(鍵, false, this)); },
         .對象查找 = 票據清單::客戶簡稱,
         .對象錯誤標題 = QStringLiteral("依客戶代號取得客戶資料錯誤"),
         .票號隱藏條件 = true});
    txt入帳銀行 = 銀行;
    txt客戶代號 = 客戶;
    chk分銀行印表 = 加入勾選(QStringLiteral("chk分銀行印表"), QStringLiteral("分銀行印表"));
    pic排序 = 開始面板(QStringLiteral("pic排序"));
    opt排序 = 加入選項(QStringLiteral("排　　序:"), QStringLiteral("opt排序"),
                       {QStringLiteral("銀行"), QStringLiteral("到期日"), QStringLiteral("收款日")}, 0);
    結束面板();
    // Ticking only hides the order; the chosen option stays checked and 條件 still reads it.
    connect(chk分銀行印表, &QCheckBox::toggled, this, [this](bool 開) { pic排序->setVisible(!開); });
    lbl銷帳日 = lbl日期;
    建立兌現與按鈕();
}

// Runs during construction too, when the label and the check box are still null. For 票號 the date
// label keeps its text, as its panel is hidden.
void frm應收票據明細::選擇種類(int i) {
    票據清單對話框::選擇種類(i);
    if (lbl銷帳日 && i != 2)
        lbl銷帳日->setText(i == 1 ? QStringLiteral("收 款 日:") : QStringLiteral("到 期 日:"));
    if (!chk分銀行印表) return;
    const bool 票號 = i == 2;
    if (票號) chk分銀行印表->setChecked(false);
    chk分銀行印表->setVisible(!票號);
    // Set here as well because toggled fires only on a real change. With 票號 the box is unticked,
    // so the order panel shows; going back to a date kind does not restore the tick.
    pic排序->setVisible(!chk分銀行印表->isChecked());
}

// Reads hidden boxes too: under 票號 the dates, bank and customer still hold whatever was entered,
// and c.種類 tells which kind applies.
票據清單::應收條件 frm應收票據明細::條件() const {
    using namespace 票據清單;
    應收條件 c;
    const int 種 = 選中(sopt條件設定);
    c.種類 = 種 == 1 ? 應收種類::收款日 : 種 == 2 ? 應收種類::票號 : 應收種類::到期日;
    c.日期起 = txt日期_起->text().trimmed();
    c.日期迄 = txt日期_末->text().trimmed();
    c.入帳銀行 = txt入帳銀行->text().trimmed();
    c.客戶 = txt客戶代號->text().trimmed();
    c.票號 = txt支票號碼->text().trimmed();
    // The options count from 0 and the condition from 1: 已兌現 is 1, 未兌現 2, 全部 3.
    c.兌現 = 選中(opt兌現) + 1;
    c.分銀行 = chk分銀行印表->isChecked();
    const int 序 = 選中(opt排序);
    c.排序 = 序 == 1 ? 應收排序::到期日 : 序 == 2 ? 應收排序::收款日 : 應收排序::銀行;
    return c;
}

void frm應收票據明細::印表(bool 預覽) {
    if (!檢查條件()) return;  // the dates, under every kind
    const 票據清單::應收條件 c = 條件();
    const bool 票號 = c.種類 == 票據清單::應收種類::票號;
    寫入日期(c.日期起, c.日期迄);
    g().g列印參數1 = c.客戶;
    g().g列印參數2 = c.票號;
    g().g列印選項 = 票號 ? 1 : 0;
    // Under 票號 the session keeps the choice of an earlier run.
    if (!票號) g().g報表選擇 = static_cast<qint16>(c.兌現);
    const 報表陳述 s = 票據清單::應收陳述(c);
    // The callbacks capture c, s and 票號 by reference, so they may run only while 印表 has not
    // returned. One statement s serves both the existence test and the layout's own query, which
    // is why the row array goes unused.
    執行報表({.存在 = [&](資料庫連線& cn) { return s.有資料(cn); },
              .輸出 =
                  [&](const 列印陣列&) {
                      應收票據明細版面 v(票據清單::應收版面(c), g().g連線字串, s.查詢語法(),
                                         {g().g公司名稱.trimmed(),
                                          c.種類 == 票據清單::應收種類::收款日 ? QStringLiteral("銷帳日")
                                                                             : QStringLiteral("到期日"),
                                          g().g列印參數5, g().g列印參數6, 票號 ? c.票號 : QString(), 票號});
                      輸出版面(v, 預覽, this);
                  }});
}

// ---- Payable ----------------------------------------------------------------------------

frm應付票據明細::frm應付票據明細(QWidget* 父) : 票據清單對話框(父) {
    // Here 付款日 comes first, yet 到期日 is the default, so 預設種類 is 1 and agrees with the date label
    // declared below. 票號 remains at index 2 for the base class.
    const auto [銀行, 廠商] = 建立條件(
        {.物件名稱 = QStringLiteral("frm應付票據明細"),
         .標題 = QStringLiteral("應付票據明細"),
         .種類 = {QStringLiteral("付款日"), QStringLiteral("到期日"), QStringLiteral("票號")},
         .預設種類 = 1,
         .日期標籤 = QStringLiteral("到 期 日:"),
         .日期標籤名稱 = QStringLiteral("lbl日期"),
         .銀行標籤 = QStringLiteral("付款銀行:"),
         .銀行名稱 = QStringLiteral("付款銀行"),
         .對象標籤 = QStringLiteral("廠　　商:"),
         .對象名稱 = QStringLiteral("廠商代號"),
         .對象長度 = 20,
         .對象挑選 = [this](const QString& 鍵) { return 挑選列(開啟廠商輔助視窗(鍵, this)); },
         .對象查找 = 票據清單::廠商簡稱,
         .對象錯誤標題 = QStringLiteral("依廠商代號取得廠商資料錯誤"),
         .票號隱藏條件 = false});
    txt付款銀行 = 銀行;
    txt廠商代號 = 廠商;
    建立兌現與按鈕();
}

void frm應付票據明細::選擇種類(int i) {
    票據清單對話框::選擇種類(i);
    // The dates stay visible under 票號 here, so that kind gets the 到期日 label too.
    if (lbl日期) lbl日期->setText(i == 0 ? QStringLiteral("付 款 日:") : QStringLiteral("到 期 日:"));
}

票據清單::應付條件 frm應付票據明細::條件() const {
    using namespace 票據清單;
    應付條件 c;
    const int 種 = 選中(sopt條件設定);
    // The fallback is 到期日, index 1, unlike the receivable list where it is index 0.
    c.種類 = 種 == 0 ? 應付種類::付款日 : 種 == 2 ? 應付種類::票號 : 應付種類::到期日;
    c.日期起 = txt日期_起->text().trimmed();
    c.日期迄 = txt日期_末->text().trimmed();
    c.付款銀行 = txt付款銀行->text().trimmed();
    c.廠商 = txt廠商代號->text().trimmed();
    c.票號 = txt支票號碼->text().trimmed();
    c.兌現 = 選中(opt兌現) + 1;
    return c;
}

void frm應付票據明細::印表(bool 預覽) {
    if (!檢查條件()) return;
    const 票據清單::應付條件 c = 條件();
    const bool 票號 = c.種類 == 票據清單::應付種類::票號;
    寫入日期(c.日期起, c.日期迄);
    // The parameter slots differ from the receivable run: bank, vendor and cheque number, where
    // that one stores customer and cheque number.
    g().g列印參數1 = c.付款銀行;
    g().g列印參數2 = c.廠商;
    g().g列印參數3 = c.票號;
    交接區().gPickKey = 票號 ? QStringLiteral("票號")
                     : c.種類 == 票據清單::應付種類::付款日 ? QStringLiteral("付款日")
                                                          : QStringLiteral("到期日");
    if (!票號) g().g報表選擇 = static_cast<qint16>(c.兌現);
    const 語法 q = 票據清單::應付陳述(c).查詢語法();
    // Unlike the receivable run, the rows are read into an array first and the layout prints from
    // that array, so it is given no connection or query.
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      const 資料集 r = cn.查詢(q.sql, q.參數);
                      return 列印陣列::由列建立(r.全部列(), r.欄位名稱());
                  },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      列印版面(std::make_unique<應付票據明細版面>(票據清單抬頭{
                                   g().g公司名稱.trimmed(),
                                   c.種類 == 票據清單::應付種類::付款日 ? QStringLiteral("付款日")
                                                                      : QStringLiteral("到期日"),
                                   g().g列印參數5, g().g列印參數6, 票號 ? c.票號 : QString(), 票號}),
                               列, 預覽, this);
                  }});
}
