// The attendance forms' print panel: the layout, the date range, the
// employee text with its pick button, the category (overtime, leave) and the
// leave slip's printer; the criteria handed to the layout through the
// session's print values.

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "payroll/attendance/frm出勤作業.h"
#include "payroll/attendance/rpt出勤報表.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "reports/common/報表陳述.h"

void 出勤表單::建立列印面板() {
    const bool 請假 = 種類_ == 出勤種類::請假;
    // "列印單筆", "列印全部", "列印範圍": every one prints the range, so no
    // single-record box stands beside them.
    列印面板設定 s;
    s.單筆選項 = -1;
    s.範圍方塊數 = 3;
    s.方塊標籤 = {定義().日期標籤, QString(), QStringLiteral("員工姓名:")};
    // The dates take digits, the employee box capitals; the leave panel
    // leaves the text unselected when a box gets the focus.
    s.日期方塊 = {0, 1};
    s.轉大寫方塊 = {2};
    s.選取全文 = !請假;
    auto* p = new 列印面板(s);
    設定列印面板(p);
    p->lbl列印單筆->hide();
    p->txt列印範圍[2]->setMaxLength(20);
    scmd員工 = new QPushButton(QStringLiteral("人事視窗"), p);
    scmd員工->setObjectName(QStringLiteral("scmd員工"));
    scmd員工->setAutoDefault(false);
    p->方塊列(2)->addWidget(scmd員工);
    // The employee picked fills the box with the name and takes the focus.
    QLineEdit* 員工 = p->txt列印範圍[2];
    設定挑選填入(
        scmd員工,
        {.開啟 = [this, 員工] { return 開啟人事輔助視窗(員工->text().trimmed(), {}, this); },
         .填入 = {{員工, 1}},
         .焦點 = 員工});
    if (種類_ != 出勤種類::遲到) {
        cbo類別列印 = new QComboBox(p);
        cbo類別列印->setObjectName(請假 ? QStringLiteral("cbo請假類別列印")
                                        : QStringLiteral("cbo類別列印"));
        // As wide as its longest item, also while nothing is chosen.
        cbo類別列印->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        lbl類別列印 =
            new QLabel(請假 ? QStringLiteral("請假類別:") : QStringLiteral("類　　別:"), p);
        lbl類別列印->setObjectName(QStringLiteral("lbl類別列印"));
        auto* 列 = 加入列印列(p, QStringLiteral("pic類別列印"), {}, {lbl類別列印, cbo類別列印});
        static_cast<QBoxLayout*>(列->layout())->addStretch();
        // Hidden beside the summary, the row keeps its place so the layouts
        // below stay where they were.
        for (QWidget* w :
             {static_cast<QWidget*>(lbl類別列印), static_cast<QWidget*>(cbo類別列印)}) {
            QSizePolicy sp = w->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            w->setSizePolicy(sp);
        }
    }
    sopt選擇報表 = 加入報表選擇框(p, 出勤報表::版面名稱(種類_), 3, {}, 0);
    // The leave slip's printer kind, dot matrix until the clerk says other.
    QWidget* 印表機 = 請假 ? 加入印表機列(p, sopt印表機, 0) : nullptr;
    // The overtime summary has no category; only the leave slip asks for the
    // printer.
    sopt選擇報表->選擇時 = [this, 印表機](int i) {
        const auto v = 出勤報表陳述::版面種類(種類_, i);
        if (種類_ == 出勤種類::加班) {
            cbo類別列印->setVisible(v != 出勤報表陳述::版面::總表);
            lbl類別列印->setVisible(v != 出勤報表陳述::版面::總表);
        }
        if (印表機) 印表機->setVisible(v == 出勤報表陳述::版面::請假單);
    };
    sopt選擇報表->選擇時(0);
}

void 出勤表單::填入列印類別() {
    if (!cbo類別列印) return;
    cbo類別列印->clear();
    if (種類_ == 出勤種類::加班) {
        cbo類別列印->addItems(
            {QStringLiteral("加班費1"), QStringLiteral("加班費2"), QStringLiteral("全部")});
        cbo類別列印->setCurrentIndex(2);
        return;
    }
    // The leave types alone, none chosen: every type until the clerk picks one.
    cbo類別列印->addItems(出勤單據::請假類別());
    cbo類別列印->setCurrentIndex(-1);
}

void 出勤表單::準備列印面板() {
    // Each opening starts the range over (this month, every employee); the
    // layout, the option and the category stay as the clerk left them.
    auto* p = pic列印;
    if (p->選擇() < 0) p->選擇條件(0);
    for (QLineEdit* t : p->txt列印範圍) 可編輯欄位(t);
    p->txt列印範圍[0]->setText(今日民國日期().left(5) + QStringLiteral("01"));
    p->txt列印範圍[1]->setText(本月最後一天());
    p->txt列印範圍[2]->clear();
}

void 出勤表單::設定列印條件(int 索引) {
    // The options only colour themselves; "列印範圍" also goes to the start date.
    if (索引 == 2) pic列印->txt列印範圍[0]->setFocus();
}

int 出勤表單::列印版面() const {
    // Neither of the first two chosen: the kind's last layout.
    const int i = sopt選擇報表->選擇();
    return i == 0 || i == 1 ? i : int(sopt選擇報表->選項.size()) - 1;
}

void 出勤表單::列印(const QString& 方式) {
    auto* p = pic列印;
    出勤列印條件 c;
    c.版面 = 列印版面();
    c.日起 = p->txt列印範圍[0]->text().trimmed();
    c.日末 = p->txt列印範圍[1]->text().trimmed();
    c.員工 = p->txt列印範圍[2]->text().trimmed();
    const QString 類別 = cbo類別列印 ? cbo類別列印->currentText().trimmed() : QString();
    // "全部" applies no overtime category; the summary never applies one.
    c.類別 = 類別 == QStringLiteral("全部") ? QString() : 類別;
    c.點陣 = sopt印表機[0] && sopt印表機[0]->isChecked();
    const bool 請假 = 種類_ == 出勤種類::請假;
    // The leave range ends at the end date as typed; the others run open.
    寫入列印參數(g(), {{5, c.日起},
                       {6, 請假 || !c.日末.isEmpty() ? c.日末 : QStringLiteral("9999999")},
                       {1, c.員工}});
    if (cbo類別列印) 寫入列印參數(g(), {{2, 類別}});
    if (請假) g().g點陣印表機 = c.點陣;
    // A leave range without an end holds no slip (every stored date is
    // above the empty text).
    if (請假 && c.日末.isEmpty()) {
        警告訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), this);
        return;
    }
    出勤報表::列印(g().g連線字串, 種類_, c, 方式 == QStringLiteral("預覽列印"), this);
}
