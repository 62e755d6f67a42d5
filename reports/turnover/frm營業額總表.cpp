/*
 * Collects a year range, a date basis and a customer, and produces the turnover summary from them.
 * 列印營業額總表 first has the data built in the database under the key from 登入識別, then checks for rows
 * and outputs the layout with that same key. The customer can be typed and looked up with Enter,
 * or chosen in the picker; both ways end in 選定客戶.
 */
#include "reports/turnover/frm營業額總表.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/通用工具.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "reports/turnover/rpt營業額總表.h"

註冊功能表單類別(frm營業額總表);

namespace {

QLineEdit* 年度框(QWidget* 父, const QString& 名稱) {
    auto* t = new QLineEdit(父);
    t->setObjectName(名稱);
    t->setMaxLength(3);
    // Admits digits only, but also an empty box; 列印營業額總表 refuses that case.
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), t));
    // Leaving the box writes the year with three digits.
    QObject::connect(t, &QLineEdit::editingFinished, t, [t] { t->setText(年度文字(t->text())); });
    return t;
}

}  // namespace

frm營業額總表::frm營業額總表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm營業額總表"), QStringLiteral("營業額總表"));
    sopt日期 = 加入選項(QStringLiteral("選擇日期:"), QStringLiteral("sopt日期"),
                        {QStringLiteral("請款年月"), QStringLiteral("銷貨日期")}, 0, [this](int i) {
                            // lbl年度 is not found until further down the constructor, so this must
                            // not run before then.
                            lbl年度->setText(i == 0 ? QStringLiteral("請款年度:")
                                                    : QStringLiteral("銷貨年度:"));
                        });
    auto* 年 = new QWidget(this);
    auto* 年版 = new QHBoxLayout(年);
    年版->setContentsMargins(0, 0, 0, 0);
    txt年度_起 = 年度框(年, QStringLiteral("txt年度_起"));
    txt年度_末 = 年度框(年, QStringLiteral("txt年度_末"));
    年版->addWidget(txt年度_起);
    年版->addWidget(new QLabel(QStringLiteral("～"), 年));
    年版->addWidget(txt年度_末);
    加入條件列(QStringLiteral("請款年度:"), 年);
    // The label is found by its text, which must stay identical to the caption passed to 加入條件列
    // just above. Without a match lbl年度 would not be set, and the next line uses it at once.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QStringLiteral("請款年度:")) lbl年度 = l;
    lbl年度->setObjectName(QStringLiteral("Label1(0)"));

    auto* 客 = new QWidget(this);
    auto* 客版 = new QHBoxLayout(客);
    客版->setContentsMargins(0, 0, 0, 0);
    txt客戶代號 = new QLineEdit(客);
    txt客戶代號->setObjectName(QStringLiteral("txt客戶代號"));
    txt客戶代號->setMaxLength(10);
    scmd客戶代號 = new QPushButton(QStringLiteral("客戶視窗"), 客);
    scmd客戶代號->setObjectName(QStringLiteral("scmd客戶代號"));
    // Keeps Enter in the dialog from pressing this button; Enter in the code box is tied to 客戶查找
    // instead.
    scmd客戶代號->setAutoDefault(false);
    lbl客戶簡稱 = new QLabel(客);
    lbl客戶簡稱->setObjectName(QStringLiteral("lbl客戶簡稱"));
    客版->addWidget(txt客戶代號);
    客版->addWidget(scmd客戶代號);
    客版->addWidget(lbl客戶簡稱, 1);
    加入條件列(QStringLiteral("客戶名稱:"), 客);
    // Typing upper-cases the code; any change empties the short name.
    QObject::connect(txt客戶代號, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText does not emit textEdited, so this does not call itself. It does move the cursor
        // to the end, which is why the position is saved and put back: typing "b" inside "AC"
        // leaves the cursor after the B.
        if (t != t.toUpper()) {
            const int p = txt客戶代號->cursorPosition();
            txt客戶代號->setText(t.toUpper());
            txt客戶代號->setCursorPosition(p);
        }
    });
    QObject::connect(txt客戶代號, &QLineEdit::textChanged, lbl客戶簡稱, &QLabel::clear);
    QObject::connect(scmd客戶代號, &QPushButton::clicked, this, [this] {
        const 挑選結果 r = 開啟客戶輔助視窗(QString(), false, this);
        const QString 代號 = r.value(0).toString().trimmed();
        // No code came back from the picker, so the present customer is kept.
        if (代號.isEmpty()) return;
        選定客戶({代號, r.value(1).toString().trimmed()});
        txt客戶代號->setFocus();
    });

    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印營業額總表(false, false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印營業額總表(true, false); });
    ssc轉Excel檔 = 加入按鈕(QStringLiteral("ssc轉Excel檔"), QStringLiteral("轉Excel檔"),
                            [this] { 列印營業額總表(true, true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
    按Enter時(txt客戶代號, [this] { 客戶查找(); });
}

void frm營業額總表::條件已載入() {
    txt年度_起->setText(預設起年度(系統時鐘::今天()));
    txt年度_末->setText(今日民國日期().left(3));
    txt年度_起->setFocus();
    txt年度_起->selectAll();
}

void frm營業額總表::選定客戶(const QStringList& 客戶) {
    // The code must go in first: changing it fires textChanged, which clears the short name, so a
    // name set earlier would be lost.
    txt客戶代號->setText(客戶.value(0));
    lbl客戶簡稱->setText(客戶.value(1));
}

// Looks for the typed code and falls back to the picker, opened with that code, when nothing is
// found. A database error is shown and then takes the same path, since 找到 is still empty. Leaving
// the picker without a choice keeps what was typed.
void frm營業額總表::客戶查找() {
    const QString 鍵 = txt客戶代號->text().trimmed();
    QStringList 找到;
    try {
        資料庫連線 cn(g().g連線字串);
        找到 = 依客戶代號取得客戶資料(cn, 鍵);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依客戶代號取得客戶資料錯誤"), this);
    }
    if (!找到.isEmpty()) {
        選定客戶(找到);
        return;
    }
    const 挑選結果 r = 開啟客戶輔助視窗(鍵, false, this);
    const QString 代號 = r.value(0).toString().trimmed();
    if (!代號.isEmpty()) 選定客戶({代號, r.value(1).toString().trimmed()});
}

營業額總表條件 frm營業額總表::條件() const {
    營業額總表條件 c;
    // value(0) gives a null pointer for an empty list, so this then reads as false instead of
    // failing.
    c.依請款年月 = sopt日期.value(0) && sopt日期[0]->isChecked();
    c.起年度 = 年度文字(txt年度_起->text());
    c.末年度 = 年度文字(txt年度_末->text());
    c.客戶代號 = txt客戶代號->text().trimmed();
    c.客戶簡稱 = lbl客戶簡稱->text().trimmed();
    return c;
}

void frm營業額總表::列印營業額總表(bool 預覽, bool 轉Excel) {
    // Repeats what leaving a box does, so that the check below and 條件 work on normalised years
    // however the run was started.
    txt年度_起->setText(年度文字(txt年度_起->text()));
    txt年度_末->setText(年度文字(txt年度_末->text()));
    if (txt年度_起->text().isEmpty() || txt年度_末->text().isEmpty()) {
        警告訊息(QStringLiteral("「年度」不可為空白!"), QStringLiteral("錯誤"), this);
        txt年度_起->setFocus();
        return;
    }
    const 營業額總表條件 c = 條件();
    寫入營業額總表(c, g());
    // One key for building, checking and printing; with a different one the later steps would not
    // address the rows built here.
    const QString 階段 = 登入識別();
    // The block limits the busy cursor and the connection to the building of the data: both are
    // gone before an error message or the report appears. A failure ends the run, so no report is
    // made from incomplete data.
    try {
        忙碌游標 忙;
        資料庫連線 cn(g().g連線字串);
        建立營業額總表資料(cn, c, 階段);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("處理資料錯誤"), this);
        return;
    }
    執行報表({.存在 = [&](資料庫連線& cn) { return 營業額總表有資料(cn, 階段); },
              .輸出 =
                  [&](const 列印陣列&) {
                      // Tested before 預覽 is used, because the Excel button passes true for both.
                      if (轉Excel) {
                          顯示註冊表單(QStringLiteral("frm營業額總表轉Excel"),
                                       QStringLiteral("營業額總表轉Excel"), this);
                          return;
                      }
                      rpt營業額總表 版面(c, g().g公司名稱, g().g連線字串, 階段);
                      輸出繫結版面(版面, 預覽, this);
                  }});
}
