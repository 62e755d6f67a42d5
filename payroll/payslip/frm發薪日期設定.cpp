/*
 * Edits one settings row through a card of bound fields and a 單列設定 helper built anew for each load
 * and each save. The card carries the option pair and the day, while the paper list is moved by
 * hand in the helper's callbacks. F8, 確定 and a confirmed close all save through 儲存發薪日期設定, and its
 * result decides whether the last two may close the window. 關閉中_ tells closeEvent that the
 * question is already settled.
 */
#include "payroll/payslip/frm發薪日期設定.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單列設定.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm發薪日期設定);

namespace {

單列定義 資料表() {
    return {.表 = QStringLiteral("發薪日期設定"),
            .欄位 = {QStringLiteral("發薪方式"), QStringLiteral("發薪日期"),
                     QStringLiteral("員工薪資表預設")}};
}

}  // namespace

frm發薪日期設定::frm發薪日期設定(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm發薪日期設定"));
    setWindowTitle(QStringLiteral("設定"));
    // The window deletes itself once closed, so it must be created with new and its pointer not
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 框 = new QGroupBox(this);
    auto* 版 = new QGridLayout(框);
    auto* 方式 = new QWidget(框);
    auto* 方式版 = new QGridLayout(方式);
    方式版->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(i == 0 ? QStringLiteral("每月") : QStringLiteral("每月月底"), 方式);
        b->setObjectName(QStringLiteral("sopt發薪方式(%1)").arg(i));
        sopt發薪方式 << b;
    }
    txt發薪日期 = new QLineEdit(方式);
    txt發薪日期->setObjectName(QStringLiteral("txt發薪日期"));
    txt發薪日期->setMaxLength(2);
    安裝按鍵過濾(txt發薪日期, 1);
    安裝選取全文(txt發薪日期);
    // Pads the day as soon as the clerk leaves the box; the save pads again for the paths that
    // never leave it.
    離開欄位時(txt發薪日期, [this] { 補零(); });
    方式版->addWidget(sopt發薪方式[0], 0, 0);
    方式版->addWidget(txt發薪日期, 0, 1);
    方式版->addWidget(new QLabel(QStringLiteral("日"), 方式), 0, 2);
    方式版->addWidget(sopt發薪方式[1], 1, 0, 1, 3);
    cbo員工薪資表預設 = new QComboBox(框);
    cbo員工薪資表預設->setObjectName(QStringLiteral("cbo員工薪資表預設"));
    版->addWidget(new QLabel(QStringLiteral("發薪日期設定:"), 框), 0, 0);
    版->addWidget(方式, 0, 1);
    版->addWidget(new QLabel(QStringLiteral("員工薪資表預設:"), 框), 1, 0);
    版->addWidget(cbo員工薪資表預設, 1, 1);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 儲存並關閉(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] {
        // Set before the dialog ends, so that a close event raised by ending it passes without the
        // question.
        關閉中_ = true;
        取消結束();
    });
    // The rule as an option pair and the day as a box of the card; the
    // paper is the list position, written by the save itself.
    卡片_.建立(框, {{.名稱 = "sopt發薪方式",
                     .種類 = 欄位種類::選項群,
                     .欄 = "發薪方式",
                     .值 = {"1", "2"},
                     .控制項 = 方式},
                    {.名稱 = "txt發薪日期", .欄 = "發薪日期", .控制項 = txt發薪日期}});
    安裝按鍵預覽();
    畫面置中(this);
}

void frm發薪日期設定::首次啟動() {
    清除畫面(this);
    QCoreApplication::processEvents();
    cbo員工薪資表預設->clear();
    cbo員工薪資表預設->addItems(
        {QStringLiteral("中一刀"), QStringLiteral("A4(半張)"), QStringLiteral("A4")});
    cbo員工薪資表預設->setCurrentIndex(-1);
    for (QRadioButton* b : sopt發薪方式) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusiveness is
        // lifted for the moment of clearing.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    單列設定 p(this, 卡片_);
    p.資料表 = 資料表();
    p.讀取錯誤標題 = QStringLiteral("取得資料錯誤");
    // Runs with the row read, or with none when the table is empty; then no option is checked and
    // the day stays empty.
    p.已載入 = [this](const std::optional<記錄>& 列) {
        if (!列) {
            for (QRadioButton* b : sopt發薪方式) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
            txt發薪日期->clear();
            return;
        }
        // A row always ends with one option checked: whatever did not check the first counts as
        // month end.
        if (!sopt發薪方式[0]->isChecked()) sopt發薪方式[1]->setChecked(true);
        const QString 預設 = 列->value(QStringLiteral("員工薪資表預設")).toString().trimmed();
        // An empty value means the first paper; a position outside 0 to 2, such as "5", selects
        // none.
        const int i = 預設.isEmpty() ? 0 : int(資料庫::val(預設));
        cbo員工薪資表預設->setCurrentIndex(i >= 0 && i < 3 ? i : -1);
    };
    p.載入();
}

void frm發薪日期設定::補零() {
    const QString t = txt發薪日期->text().trimmed();
    if (t.isEmpty()) return;
    // "5" becomes "05" and "0" becomes "00", the form the save tests for.
    txt發薪日期->setText(QStringLiteral("%1").arg(int(資料庫::val(t)), 2, 10, QLatin1Char('0')));
}

int frm發薪日期設定::儲存發薪日期設定() {
    // F8 can save while the cursor is still in the day box, so the padding cannot wait for the box
    // to be left.
    補零();
    // The day is checked only when it is the rule in force; month end ignores it.
    if (sopt發薪方式[0]->isChecked()) {
        const QString 日 = txt發薪日期->text().trimmed();
        if (日.isEmpty() || 日 == QStringLiteral("00")) {
            錯誤訊息(QStringLiteral("「發薪日期」欄位不可為空白!"), QStringLiteral("錯誤"), this);
            return 9;
        }
        // 28 passes and 29 is refused, so that the pay day exists in every month.
        if (資料庫::val(日) > 28) {
            錯誤訊息(QStringLiteral("2月只有28天,故不可大於28日!"), QStringLiteral("錯誤"), this);
            return 9;
        }
    }
    單列設定 p(this, 卡片_);
    p.資料表 = 資料表();
    p.組成 = [this](記錄& r) {
        r.insert(QStringLiteral("發薪方式"),
                 sopt發薪方式[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
        // With no paper chosen this stores "-1", which the load shows as no choice again.
        r.insert(QStringLiteral("員工薪資表預設"),
                 QString::number(cbo員工薪資表預設->currentIndex()));
    };
    // The session takes its values from the record handed back rather than from the widgets,
    // trimmed like the load's.
    p.已儲存 = [](const 記錄& r) {
        auto& s = g();
        s.g發薪方式 = r.value(QStringLiteral("發薪方式")).toString().trimmed();
        s.g發薪日期 = r.value(QStringLiteral("發薪日期")).toString().trimmed();
        s.g員工薪資表預設 = r.value(QStringLiteral("員工薪資表預設")).toString().trimmed();
    };
    return p.儲存() ? 0 : 9;
}

void frm發薪日期設定::儲存並關閉() {
    // A refused or failed save leaves the window open with the clerk's entries.
    if (儲存發薪日期設定() != 0) return;
    關閉中_ = true;
    確認結束();
}

bool frm發薪日期設定::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (k->key() == Qt::Key_F8) {
        // The result is dropped on purpose: the form stays open either way, and any message was
        // already shown.
        儲存發薪日期設定();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        // Goes through closeEvent, so Esc asks the same question as the close box.
        close();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}

void frm發薪日期設定::closeEvent(QCloseEvent* e) {
    if (關閉中_) {
        核心對話框::closeEvent(e);
        return;
    }
    // Yes means: set it so. The form closes only once the row is saved.
    if (!記錄訊息::確定離開(QStringLiteral("確定發薪日期設定嗎？"), this) ||
        儲存發薪日期設定() != 0) {
        // Answering No keeps the form open, just as a failed save does; 取消 is the way out without
        // saving.
        e->ignore();
        return;
    }
    關閉中_ = true;
    核心對話框::closeEvent(e);
}
