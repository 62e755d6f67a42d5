// The write-off form's print panel: the report choice and its default
// ranges, and the print run of the check slip and the lists.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/單據側邊步驟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/欄位事件.h"
#include "receivables/frm收款銷帳作業.h"
#include "receivables/銷帳報表準備.h"

namespace {
enum 範圍框 { 日期起 = 0, 日期迄 = 1, 單號起 = 2, 單號迄 = 3, 對象框 = 4, 銀行框 = 5 };
}  // namespace

void 銷帳表單::建立列印面板() {
    // The ranges: dates, numbers, the partner's short name, the bank; the
    // panel opens on the last sixty days and the write-off on show.
    宣告單據列印({.報表 = 報表標題(報表們()),
                  .選擇框每列 = 2,
                  .選擇時 = [this](int i) { 選擇報表(i); },
                  .範圍 = {{7, true}, {7, true}, {10, false, true}, {10, false, true}, {10}, {20}},
                  .開啟時 =
                      [this] {
                          設定列印範圍(銷帳::開啟列印範圍(報表們().value(sopt選擇報表->選擇()).單筆, m目前單號));
                          pic列印->txt列印範圍[對象框]->clear();
                          pic列印->txt列印範圍[銀行框]->clear();
                      }});
    auto* p = pic列印;
    sopt選擇報表 = 列印選擇框;
    // Under the report choice: by date or by number, the partner, the bank,
    // the deduction reason, the printer kind.
    const auto 名 = [](auto* w, const QString& 名稱) {
        w->setObjectName(名稱);
        return w;
    };
    opt選擇[0] = 名(new QRadioButton(依種類("收款日期:", "付款日期:")), QStringLiteral("opt選擇(0)"));
    opt選擇[1] = 名(new QRadioButton(依種類("收款單號:", "付款單號:")), QStringLiteral("opt選擇(1)"));
    加入列印列(p, QStringLiteral("pic選擇"), {}, {opt選擇[0], opt選擇[1]});
    // The payment's partner and bank rows are captioned by their buttons.
    QPushButton* 對象鈕 = 名(new QPushButton(依種類("客戶", "廠       商:")), 依種類("scmd客戶", "scmd廠商"));
    pic對象 = 加入列印列(p, 依種類("pic客戶", "pic2"), 依種類("客　　戶:", ""), {對象鈕});
    QPushButton* 銀行鈕 =
        名(new QPushButton(依種類("銀行", "付款銀行:")), 依種類("scmd入帳銀行_報表", "scmd付款銀行_報表"));
    pic1 = 加入列印列(p, QStringLiteral("pic1"), 依種類("入帳銀行:", ""), {銀行鈕});
    cbo選擇報表 = 名(new QComboBox, QStringLiteral("cbo選擇報表"));
    cbo選擇報表->setEditable(true);
    pic3 = 加入列印列(p, QStringLiteral("pic3"), QStringLiteral("折讓理由:"), {cbo選擇報表});
    if (有印表機報表(報表們())) pic印表機 = 加入印表機列(p, sopt印表機, 1);
    // The partner's short name goes into its box, the bank's name into its.
    QLineEdit *對象 = p->txt列印範圍[對象框], *銀行 = p->txt列印範圍[銀行框];
    const auto 挑選對象 = [this, 對象] {
        const QString 鍵 = 對象->text().trimmed();
        return 收款() ? 開啟客戶輔助視窗(鍵, false, this) : 開啟廠商輔助視窗(鍵, this);
    };
    設定挑選填入(對象鈕, {挑選對象, {{對象, 1}}, 對象});
    設定挑選填入(銀行鈕, {[this] { return 開啟銀行輔助視窗(QString(), this); }, {{銀行, 1}}, 銀行});
    p->選擇條件(0);
}

const QVector<銷帳報表項>& 銷帳表單::報表們() const { return 收款() ? 收款報表們() : 付款報表們(); }

void 銷帳表單::選擇報表(int 索引) {
    auto* p = pic列印;
    const 銷帳報表項 r = 報表們().value(索引);
    設定列印範圍(銷帳::報表列印範圍(r.單筆, txt日期->text(), m目前單號));
    // The rows (and range boxes) the report asks for.
    const std::pair<QWidget*, bool> 顯示[] = {
        {pic對象, r.對象}, {p->txt列印範圍[對象框], r.對象}, {pic1, r.銀行},
        {pic3, r.理由},    {pic印表機, r.印表機},           {p->txt列印範圍[銀行框], r.銀行}};
    for (const auto& [w, 顯] : 顯示)
        if (w) w->setVisible(顯);
    if (!收款()) {  // the payment: a report choice empties the partner and bank
        p->txt列印範圍[對象框]->clear();
        p->txt列印範圍[銀行框]->clear();
    }
}

void 銷帳表單::設定列印範圍(const 銷帳::列印範圍& r) {
    auto* p = pic列印;
    p->txt列印範圍[日期起]->setText(r.日起);
    p->txt列印範圍[日期迄]->setText(r.日迄);
    p->txt列印範圍[單號起]->setText(r.號起);
    放入原文(p->txt列印範圍[單號迄], r.號迄);  // the open end stays in lower case
    opt選擇[r.依單號 ? 1 : 0]->setChecked(true);
}

void 銷帳表單::列印(const QString& 方式) { 列印銷帳報表(方式 == QStringLiteral("列印") ? 0 : -1); }

void 銷帳表單::列印銷帳報表(int 預覽) {
    auto* p = pic列印;
    const int 報表 = qMax(0, sopt選擇報表->選擇());
    const 銷帳報表項 項 = 報表們().value(報表);
    const auto 框 = [p](int i) { return p->txt列印範圍[i]->text(); };
    const 收款列印::條件 c{opt選擇[0]->isChecked(), 框(日期起), 框(日期迄), 框(單號起), 框(單號迄), 框(對象框),
                           項.理由 ? cbo選擇報表->currentText() : 框(銀行框)};
    記下列印條件(c, sopt印表機[0] && sopt印表機[0]->isChecked());
    // The heading without the logo; the lists read their own rows.
    列印單據版面(*this, {.預覽 = 預覽 != 0,
                         .錯誤標題 = QStringLiteral("錯誤印表"),
                         .商標 = false,
                         .準備 = [&](資料庫連線& cn) {
                             return 收款() ? 準備收款報表(cn, 報表, c) : 準備付款報表(cn, 報表, c);
                         }});
}
