// The sales slip form's query mode (the list of slip lines with its filters
// and sorts) and its print mode (the delivery note's range, layout and
// options, handed to the delivery-note printing).

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨清單.h"

namespace {

// Builds the form's query and print panels and carries their choices onward. On the query side,
// 開始查詢 reads the filter boxes made by 建立查詢面板, adds the user's own salesperson when 限本人業務員 holds,
// and runs the statement 銷貨清單 composes; a result's key then shows that slip. On the print side,
// 選擇報表 keeps the option groups in step with the chosen report, 準備列印面板 fills the slip range, and 列印
// hands the whole form to the delivery-note service. The radio vectors are filled while the panel
// is built, so nothing may index them earlier.
bool 限本人業務員() { return 受限制(g(), g().g銷貨作業細部, 8); }

// An option group in a small panel: its caption, then its options named
// 名稱(i); the first chosen.
QWidget* 選項群組(QWidget* 父, const char* 面板名, const char* 名稱, const char* 標題,
                  const QStringList& 選項, QVector<QRadioButton*>* 按鈕) {
    auto* pic = new QWidget(父);
    pic->setObjectName(QString::fromUtf8(面板名));
    auto* 版 = new QHBoxLayout(pic);
    版->setContentsMargins(0, 0, 0, 0);
    版->addWidget(new QLabel(QString::fromUtf8(標題), pic));
    auto* 群 = new QButtonGroup(pic);
    for (int i = 0; i < 選項.size(); ++i) {
        auto* r = new QRadioButton(選項.at(i), pic);
        r->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(名稱)).arg(i));
        群->addButton(r, i);
        版->addWidget(r);
        // Appended in option order, so a position in the vector is the option's number, the same
        // as its id in the button group.
        按鈕->append(r);
    }
    版->addStretch();
    // Needs at least one option, and a vector that was empty on entry: otherwise the first button
    // belongs to another group.
    按鈕->first()->setChecked(true);
    return pic;
}

// An index outside the group is ignored and the present choice stays: 選擇(sopt金額, 2) changes
// nothing, as that group has options 0 and 1.
void 選擇(const QVector<QRadioButton*>& 群, int i) {
    if (i >= 0 && i < 群.size()) 群[i]->setChecked(true);
}

}  // namespace

// ---- Query mode ---------------------------------------------------------------------------

void frm銷貨作業系統::建立查詢面板() {
    查詢_ = new 單據查詢(銷貨清單::定義(), this);
    設定查詢面板(查詢_->面板());
    查詢_->重新查詢 = [this] { 開始查詢(); };
    chk未回簽 = 查詢_->加入篩選(QStringLiteral("chk未回簽"), QStringLiteral("未回簽"));
    chk已審單 = 查詢_->加入篩選(QStringLiteral("chk已審單"), QStringLiteral("已審單"));
    chk未審單 = 查詢_->加入篩選(QStringLiteral("chk未審單"), QStringLiteral("未審單"));
    單據查詢::互斥(chk已審單, chk未審單);
    chk成本異常 = 查詢_->加入篩選(QStringLiteral("chk成本異常"), QStringLiteral("毛利異常"));
    chk未請款 = 查詢_->加入篩選(QStringLiteral("chk未請款"), QStringLiteral("未請款"));
    chk退貨 = 查詢_->加入篩選(QStringLiteral("chk退貨"), QStringLiteral("退貨"));
    opt排序 = 查詢_->加入排序(
        QStringLiteral("opt排序"), QStringLiteral("排序"),
        {QStringLiteral("銷貨單號"), QStringLiteral("銷貨日期"), QStringLiteral("客戶代號")});
    // Option 2 picks a salesperson, the others a customer; the name goes into box 0.
    查詢_->挑選 = [this](const QString& 鍵) {
        // The restriction goes to both pick-lists, so a restricted user is not offered more here
        // than 開始查詢 would list.
        const 挑選結果 r = 查詢_->選擇() == 銷貨清單::業務員
                               ? 開啟業務輔助視窗(鍵, false, 限本人業務員(), this)
                               : 開啟客戶輔助視窗(鍵, 限本人業務員(), this);
        return r.value(1).toString();
    };
}

void frm銷貨作業系統::設定查詢條件(int 索引) {
    查詢_->設定條件(索引);
    // The invoice and quotation numbers are found whatever their date.
    const bool 區間 = 銷貨清單::有區間(索引);
    // Hiding the two boxes does not empty them; 有區間 decides whether they count for a condition.
    for (int i : {2, 3}) {
        pic查詢明細表->lbl查詢名稱[i]->setVisible(區間);
        pic查詢明細表->txt查詢內容[i]->setVisible(區間);
    }
}

void frm銷貨作業系統::開始查詢() {
    銷貨清單::篩選 f;
    f.退貨 = chk退貨->isChecked();
    f.未請款 = chk未請款->isChecked();
    f.成本異常 = chk成本異常->isChecked();
    f.未審單 = chk未審單->isChecked();
    f.已審單 = chk已審單->isChecked();
    f.未回簽 = chk未回簽->isChecked();
    // No value means every salesperson. For a restricted user the code is passed even when it is
    // empty, which is not the same as no restriction.
    const std::optional<QString> 業務員 =
        限本人業務員() ? std::optional<QString>(g().g業務員代號) : std::nullopt;
    const 語法 s = 銷貨清單::組合(查詢_->選擇(), 查詢_->條件文字(), f, 業務員, 查詢_->排序());
    執行查詢(g().g連線字串, s, 查詢_->欄寬());
    查詢_->對齊欄位();
    pic查詢明細表->焦點至表格();
}

void frm銷貨作業系統::開啟查詢結果(const QString& 鍵) { 依銷貨單號顯示資料(鍵); }

// ---- Print mode ---------------------------------------------------------------------------

void frm銷貨作業系統::建立列印面板() {
    列印面板設定 設定;
    設定.轉Excel = true;
    auto* p = new 列印面板(設定, this);
    設定列印面板(p);
    auto* 區 = p->額外區();
    auto* 報表 = 選項群組(p, "pic選擇報表", "sopt選擇報表", "選擇報表:",
                          {QStringLiteral("表1"), QStringLiteral("套表"), QStringLiteral("表2")},
                          &sopt選擇報表);
    區->addWidget(報表);
    chk選 = new QCheckBox(QStringLiteral("選項"), p);
    chk選->setObjectName(QStringLiteral("chk選"));
    區->addWidget(chk選);
    pic選 = new QWidget(p);
    pic選->setObjectName(QStringLiteral("pic選"));
    auto* 選版 = new QVBoxLayout(pic選);
    // 是 is option 0 and 否 option 1, so in the three groups built from this list choosing 1 turns
    // the printing of that part off.
    const QStringList 是否 = {QStringLiteral("是"), QStringLiteral("否")};
    pic字體大小 =
        選項群組(pic選, "pic字體大小", "sopt字體大小",
                 "字體大小:", {QStringLiteral("大(11)"), QStringLiteral("小(10)")}, &sopt字體大小);
    // The panel is named pic作業系統, but the choice it holds is sopt金額, whether amounts are printed.
    pic作業系統 = 選項群組(pic選, "pic作業系統", "sopt金額", "列印金額:", 是否, &sopt金額);
    pic紙張大小 =
        選項群組(pic選, "pic紙張大小", "sopt紙張大小",
                 "紙張大小:", {QStringLiteral("中一刀"), QStringLiteral("A4")}, &sopt紙張大小);
    pic備註 = 選項群組(pic選, "pic備註", "sopt備註", "列印備註:", 是否, &sopt備註);
    pic抬頭 = 選項群組(pic選, "pic抬頭", "sopt抬頭", "列印抬頭:", 是否, &sopt抬頭);
    for (QWidget* w : {pic字體大小, pic作業系統, pic紙張大小, pic備註, pic抬頭}) 選版->addWidget(w);
    區->addWidget(pic選);
    scmd邊界設定 = new QPushButton(QStringLiteral("邊界設定"), p);
    scmd邊界設定->setObjectName(QStringLiteral("scmd邊界設定"));
    scmd邊界設定->setAutoDefault(false);
    區->addWidget(scmd邊界設定);

    // The initial choices: 表1, the slip on the screen, 中一刀, no amounts,
    // remarks or heading, the large font.
    選擇(sopt金額, 1);
    選擇(sopt備註, 1);
    選擇(sopt抬頭, 1);
    p->選擇條件(0);
    // Sets the colours and the visible groups as well as the button. Index 0 leaves the amounts
    // alone, so the 否 chosen above stands.
    選擇報表(0);
    // Matches the unticked chk選. Its toggled signal comes only with a change, so the first state
    // has to be set by hand.
    pic選->setVisible(false);

    for (int i = 0; i < sopt選擇報表.size(); ++i)
        選項點選時(sopt選擇報表[i], [this, i] { 選擇報表(i); });
    QObject::connect(chk選, &QCheckBox::toggled, pic選, &QWidget::setVisible);
    QObject::connect(scmd邊界設定, &QPushButton::clicked, this, [this] {
        顯示註冊表單(QStringLiteral("frm送貨單_邊界設定"), QStringLiteral("邊界設定"), this);
    });
    for (QLineEdit* t : p->txt列印範圍) {
        安裝選取全文(t);
        安裝轉大寫(t);
    }
}

void frm銷貨作業系統::選擇報表(int 索引) {
    選擇(sopt選擇報表, 索引);
    for (int i = 0; i < sopt選擇報表.size(); ++i)
        面板色彩::設定文字色(sopt選擇報表[i], i == 索引 ? 面板色彩::藍 : 面板色彩::灰);
    // Returning to 表1 does not undo this: after reports 0, 1, 0 the amounts are still 是 and the
    // paper 中一刀. The amounts group stays visible, so the user can still choose 否 afterwards.
    if (索引 != 0) {
        // The preprinted form and 表2 print amounts on the dot-matrix paper.
        選擇(sopt金額, 0);
        選擇(sopt紙張大小, 0);
    }
    // 表1 shows remarks and paper, 套表 the heading alone, 表2 the paper alone. A hidden group keeps
    // its checked option, which can still be read from its buttons.
    pic備註->setVisible(索引 == 0);
    pic紙張大小->setVisible(索引 != 1);
    pic抬頭->setVisible(索引 == 1);
}

void frm銷貨作業系統::準備列印面板() {
    for (QLineEdit* t : pic列印->txt列印範圍) 欄位可編輯(t);
    pic列印->lbl列印單筆->setText(m目前單號);
    // Both ends are rewritten on each call, so a range typed earlier is not kept. The range starts
    // at the slip shown and is open upwards.
    放入原文(pic列印->txt列印範圍[0], m目前單號);
    // An open upper end, as long as a slip number.
    放入原文(pic列印->txt列印範圍[1], QString(9, QLatin1Char('z')));
    // The service is optional. It runs last, with the range already filled, and receives the whole
    // form.
    if (取得送貨單選項設定服務) 取得送貨單選項設定服務(*this);
}

void frm銷貨作業系統::設定列印條件(int 索引) {
    // The range is the last condition, whatever their number: with n conditions, index n - 1 opens
    // the boxes and puts the cursor in the first, and a lower index locks them.
    const bool 範圍 = 索引 == pic列印->sopt條件設定.size() - 1;
    for (QLineEdit* t : pic列印->txt列印範圍) 範圍 ? 欄位可編輯(t) : 欄位唯讀(t);
    if (範圍) pic列印->txt列印範圍[0]->setFocus();
}

void frm銷貨作業系統::列印(const QString& 列印方式) {
    if (!列印送貨單服務) {
        提示訊息(QStringLiteral("「列印送貨單」功能尚未提供!"), QStringLiteral("訊息"), this);
        return;
    }
    // The flag is true for a preview. Any text other than 列印 and 預覽列印 ends in the last branch,
    // which passes true together with the 轉Excel mark.
    if (列印方式 == QStringLiteral("列印"))
        列印送貨單服務(*this, false, {});
    else if (列印方式 == QStringLiteral("預覽列印"))
        列印送貨單服務(*this, true, {});
    else
        列印送貨單服務(*this, true, QStringLiteral("轉Excel"));
}
