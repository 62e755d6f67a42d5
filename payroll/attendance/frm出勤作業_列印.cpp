// The attendance forms' print panel: the layout, the date range, the
// employee text with its pick button, the category (overtime, leave) and the
// leave slip's printer; the criteria handed to the layout through the
// session's print values.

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
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "reports/common/報表陳述.h"

void 出勤表單::建立列印面板() {
    列印面板設定 s;
    s.條件選項 = {QStringLiteral("列印範圍")};
    s.單筆選項 = -1;
    s.範圍方塊數 = 3;
    // The dates take digits, the employee box capitals; the leave panel
    // leaves the text unselected when a box gets the focus.
    s.日期方塊 = {0, 1};
    s.轉大寫方塊 = {2};
    s.選取全文 = 種類_ != 出勤種類::請假;
    auto* p = new 列印面板(s);
    設定列印面板(p);
    auto* 區 = p->額外區();
    cbo報表 = new QComboBox(p);
    cbo報表->setObjectName(QStringLiteral("cbo報表"));
    cbo報表->addItems(出勤報表::版面名稱(種類_));
    區->addWidget(new QLabel(QStringLiteral("報表:"), p));
    區->addWidget(cbo報表);
    p->txt列印範圍[2]->setMaxLength(20);
    auto* 人事 = new QPushButton(QStringLiteral("人事視窗"), p);
    人事->setObjectName(QStringLiteral("scmd人事視窗"));
    區->addWidget(new QLabel(QStringLiteral("員工:"), p));
    區->addWidget(p->txt列印範圍[2]);
    區->addWidget(人事);
    // The employee picked fills the box with the name.
    設定挑選填入(
        人事, {.開啟 = [this, p] { return 開啟人事輔助視窗(p->txt列印範圍[2]->text(), {}, this); },
               .填入 = {{p->txt列印範圍[2], 1}}});
    if (種類_ != 出勤種類::遲到) {
        const bool 請假 = 種類_ == 出勤種類::請假;
        cbo類別列印 = new QComboBox(p);
        cbo類別列印->setObjectName(請假 ? QStringLiteral("cbo請假類別列印")
                                        : QStringLiteral("cbo類別列印"));
        lbl類別列印 =
            new QLabel(請假 ? QStringLiteral("請假類別:") : QStringLiteral("類　　別:"), p);
        lbl類別列印->setObjectName(QStringLiteral("lbl類別列印"));
        區->addWidget(lbl類別列印);
        區->addWidget(cbo類別列印);
    }
    // The leave slip's printer kind, dot matrix until the clerk says other.
    QWidget* 印表機 = 種類_ == 出勤種類::請假 ? 加入印表機列(p, sopt印表機, 0) : nullptr;
    // The overtime summary has no category; only the leave slip asks for the printer.
    auto 依報表 = [this, 印表機] {
        const auto v = 出勤報表陳述::版面種類(種類_, cbo報表->currentIndex());
        if (cbo類別列印 && 種類_ == 出勤種類::加班) {
            cbo類別列印->setVisible(v != 出勤報表陳述::版面::總表);
            lbl類別列印->setVisible(v != 出勤報表陳述::版面::總表);
        }
        if (印表機) 印表機->setVisible(v == 出勤報表陳述::版面::請假單);
    };
    QObject::connect(cbo報表, &QComboBox::currentIndexChanged, this, 依報表);
    依報表();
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

void 出勤表單::列印(const QString& 方式) {
    auto* p = pic列印;
    出勤列印條件 c;
    c.版面 = cbo報表->currentIndex();
    for (int i : {0, 1}) {
        QString t = p->txt列印範圍[i]->text().trimmed();
        補零日期字串(t);
        if (檢查日期(t) != 0) {
            說明檢查({.訊息 = 定義().日期錯誤, .嚴重 = false, .焦點 = p->txt列印範圍[i]->objectName(), .全選 = true});
            return;
        }
        p->txt列印範圍[i]->setText(t);
    }
    c.日起 = p->txt列印範圍[0]->text().trimmed();
    c.日末 = p->txt列印範圍[1]->text().trimmed();
    c.員工 = p->txt列印範圍[2]->text().trimmed();
    c.類別 = cbo類別列印 && cbo類別列印->isVisible() &&
                     cbo類別列印->currentText() != QStringLiteral("全部")
                 ? cbo類別列印->currentText()
                 : QString();
    c.點陣 = sopt印表機[0] && sopt印表機[0]->isChecked();
    寫入列印參數(g(), {{5, c.日起},
                       {6, c.日末.isEmpty() ? QStringLiteral("9999999") : c.日末},
                       {1, c.員工},
                       {2, c.類別}});
    g().g點陣印表機 = c.點陣;
    出勤報表::列印(g().g連線字串, 種類_, c, 方式 == QStringLiteral("預覽列印"), this);
}
