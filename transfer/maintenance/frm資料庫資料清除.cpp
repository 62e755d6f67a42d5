/*
 * Clears data from the current database in one of four ways, chosen by radio button. The button's
 * index is the option number throughout: 選擇 reads it, 清除 validates and asks, and 清除資料庫資料 casts it
 * to 維護::清除選項, so the order of the buttons and the values of that enum must agree. The deletion
 * itself runs inside 執行維護作業; what follows it, the zeroing time and the pay-day settings, uses
 * fresh connections and cannot undo a finished clearing.
 */
#include "transfer/maintenance/frm資料庫資料清除.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "core/登入檢查.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "transfer/maintenance/清除資料庫資料.h"
#include "transfer/maintenance/系統維護.h"
#include "transfer/maintenance/維護執行.h"

frm資料庫資料清除::frm資料庫資料清除(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm資料庫資料清除"));
    setWindowTitle(QStringLiteral("資料庫資料清除"));
    setModal(true);
    auto 標籤 = [this](const QString& 名, const QString& 文字) {
        auto* l = new QLabel(文字, this);
        l->setObjectName(名);
        return l;
    };
    Label1 = 標籤(QStringLiteral("Label1"), QStringLiteral("注意：執行下面動作將永遠刪除資料。"));
    Label1->setStyleSheet(QStringLiteral("color: red"));
    const QString 標題[] = {QStringLiteral("清除資料庫中所有資料。"),
                            QStringLiteral("清除資料庫中所有資料 。"),
                            QStringLiteral("清除傳票日期:"), QStringLiteral("產品庫存歸零 。")};
    for (int i = 0; i < 4; ++i) {
        opt選擇[i] = new QRadioButton(標題[i], this);
        opt選擇[i]->setObjectName(QStringLiteral("opt選擇_%1").arg(i));
    }
    opt選擇[1]->setChecked(true);
    lbl = 標籤(QStringLiteral("lbl"), QStringLiteral("(但保留「片語」、「會計科目」資料)。"));
    txt會計日期 = new QLineEdit(this);
    txt會計日期->setObjectName(QStringLiteral("txt會計日期"));
    // Seven characters is also the width 補零 pads to, so a padded date always fits the box.
    txt會計日期->setMaxLength(7);
    安裝按鍵過濾(txt會計日期, 1);
    安裝選取全文(txt會計日期);
    離開欄位時(txt會計日期, [this] { 補零(); });
    Label2 = 標籤(QStringLiteral("Label2"), QStringLiteral("之前(含此日)的會計資料。"));
    lbl刪除時間1 = 標籤(QStringLiteral("lbl刪除時間1"), {});
    cmd清除資料 = new QPushButton(QStringLiteral("清除資料"), this);
    cmd清除資料->setObjectName(QStringLiteral("cmd清除資料"));
    cmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
    cmd離開->setObjectName(QStringLiteral("cmd離開"));
    cmd清除資料->setAutoDefault(false);
    cmd離開->setAutoDefault(false);

    auto* 格 = new QGridLayout;
    格->addWidget(Label1, 0, 0, 1, 3);
    格->addWidget(opt選擇[0], 1, 0);
    格->addWidget(opt選擇[1], 2, 0);
    格->addWidget(lbl, 2, 1, 1, 2);
    格->addWidget(opt選擇[2], 3, 0);
    格->addWidget(txt會計日期, 3, 1);
    格->addWidget(Label2, 3, 2);
    格->addWidget(opt選擇[3], 4, 0);
    格->addWidget(lbl刪除時間1, 4, 1, 1, 2);
    auto* 鈕排 = new QHBoxLayout;
    鈕排->addWidget(cmd清除資料);
    鈕排->addWidget(cmd離開);
    auto* 排 = new QVBoxLayout(this);
    排->addLayout(格);
    排->addLayout(鈕排);

    按下滑鼠時(lbl, [this] { opt選擇[1]->setChecked(true); });
    // Choosing the voucher option moves the cursor straight to the date it needs.
    選項點選時(opt選擇[2], [this] { txt會計日期->setFocus(); });
    connect(cmd清除資料, &QPushButton::clicked, this, [this] { 清除(); });
    connect(cmd離開, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);

    // A failed read is reported but does not stop the form from opening; the label just stays
    // empty.
    try {
        資料庫連線 cn(g().g連線字串);
        lbl刪除時間1->setText(維護::讀取維護時間(cn).產品歸零時間);
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("取得產品歸零時間錯誤"),
                 this);
    }
}

// Gives the index of the checked button; the fallback of 1 is the option the constructor
// preselects.
int frm資料庫資料清除::選擇() const {
    for (int i = 0; i < 4; ++i)
        if (opt選擇[i]->isChecked()) return i;
    return 1;
}

void frm資料庫資料清除::補零() {
    QString s = txt會計日期->text();
    補零日期字串(s, 7);
    // The text is set only when padding changed it, so a date already complete keeps its cursor
    // position and sends no change signal.
    if (s != txt會計日期->text()) txt會計日期->setText(s);
}

void frm資料庫資料清除::清除() {
    const int 選項 = 選擇();
    if (選項 == 2) {
        // The date is padded again here so that the check below and the deletion both work on the
        // full form, even if the handler for leaving the box has not run.
        補零();
        const QString 日期 = txt會計日期->text().trimmed();
        // Here 9 is the answer of 檢查日期 that counts as a wrong date. An empty box is tested first
        // and gets its own message, and both cases return to the box with nothing deleted.
        if (日期.isEmpty() || 檢查日期(日期) == 9) {
            const bool 空白 = 日期.isEmpty();
            顯示訊息(空白 ? QStringLiteral("「日期」欄位不可為空白!")
                          : QStringLiteral("「傳票日期」輸入錯誤!"),
                     訊息按鈕::確定, 空白 ? 訊息圖示::錯誤 : 訊息圖示::驚嘆, QStringLiteral("錯誤"),
                     this);
            txt會計日期->setFocus();
            return;
        }
    }
    auto 問 = [this](const QString& 內容) {
        return 顯示訊息(內容, 訊息按鈕::是否, 訊息圖示::詢問, QStringLiteral("詢問"), this, 1) ==
               訊息回答::是;
    };
    if (!問(QStringLiteral("確定清除資料嗎？"))) return;
    // Options 0 and 1 empty the whole database, so they need a second yes; options 2 and 3 go on
    // after the first.
    if (選項 <= 1 && !問(QStringLiteral("您是否確定要清除資料庫中所有資料?"))) return;
    // Neither button can be pressed again while the work runs. They come back on after a failed
    // run too, since 清除資料庫資料 reports its own outcome and returns nothing.
    cmd清除資料->setEnabled(false);
    cmd離開->setEnabled(false);
    清除資料庫資料(選項);
    cmd清除資料->setEnabled(true);
    cmd離開->setEnabled(true);
}

void frm資料庫資料清除::清除資料庫資料(int 選項) {
    const QString 日期 = txt會計日期->text().trimmed();
    QString 歸零時間;
    // The lambda captures by reference: 日期 is read once, before the work starts, and 歸零時間 is
    // filled inside the work and used after it, so both must outlive the call.
    const bool 成功 = 執行維護作業(
        this, QStringLiteral("清除"), QStringLiteral("刪除資料庫資料錯誤"), [&](資料庫連線& cn) {
            switch (static_cast<維護::清除選項>(選項)) {
                case 維護::清除選項::全部資料:
                case 維護::清除選項::保留片語科目:
                    // The flag tells whether the phrases and the chart of accounts are kept:
                    // option 1 passes true, option 0 passes false.
                    維護::清除全部資料(cn, 選項 == 1);
                    break;
                case 維護::清除選項::傳票: 維護::清除傳票(cn, 日期); break;
                case 維護::清除選項::庫存歸零: 歸零時間 = 維護::產品庫存歸零(cn); break;
            }
        });
    // After a failure neither the label nor the session settings are touched, and the completion
    // message is not shown.
    if (!成功) return;
    if (選項 == 3) {
        // The stock stays at zero even when its time cannot be kept.
        lbl刪除時間1->setText(歸零時間);
        try {
            資料庫連線 cn(g().g連線字串);
            維護::儲存產品歸零時間(cn, 歸零時間);
        } catch (const 資料庫錯誤& e) {
            顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤,
                     QStringLiteral("儲存產品歸零時間錯誤"), this);
        }
    }
    // The session holds its own copy of the pay-day settings in g(), so it is read again here;
    // otherwise this program would go on with the values from before the clearing.
    if (選項 <= 1) {
        // The pay-day settings were put back to their defaults.
        try {
            資料庫連線 cn(g().g連線字串);
            載入發薪設定(cn, g());
        } catch (const 資料庫錯誤&) {
            // The session keeps its values until the next login.
        }
    }
    顯示訊息(QStringLiteral("資料清除完畢！"), 訊息按鈕::確定, 訊息圖示::資訊, QStringLiteral("訊息"),
             this);
}
