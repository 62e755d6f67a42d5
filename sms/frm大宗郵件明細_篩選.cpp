/*
 * Lets the user edit a private copy of the bulk-mail criteria and reports whether it was
 * confirmed. The constructor builds the controls, and 首次啟動 loads the look-up lists and then writes
 * the criteria into the boxes. Enter resolves a single code box, while 確定 resolves all four,
 * stores the results in 條件_ and ends the dialog. The caller reads 條件() as the dialog is accepted.
 */
#include "sms/frm大宗郵件明細_篩選.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "sms/手機簡訊.h"
#include "sms/表單零件.h"

using namespace 大宗郵件資料;

frm大宗郵件明細_篩選::frm大宗郵件明細_篩選(const 大宗郵件篩選& 條件, QWidget* 父)
    : 核心對話框(父), 條件_(條件) {
    setObjectName(QStringLiteral("frm大宗郵件明細_篩選"));
    setWindowTitle(QStringLiteral("查詢"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Reset at once, so that a confirmation left by an earlier dialog cannot be taken for this
    // one's.
    交接區().gPickConfirmed = false;
    auto* 框 = new QFrame(this);
    auto* 版 = new QGridLayout(框);
    // Lays out one range row: caption in column 0, boxes in 1 and 4, names in 2 and 5, and the ～
    // between them in 3.
    auto 列 = [&](int r, const char* 標題, QLineEdit* 框們[2], QLabel* 標們[2], const char* 框名,
                  const char* 標名) {
        版->addWidget(new QLabel(QString::fromUtf8(標題), 框), r, 0);
        for (int i = 0; i < 2; ++i) {
            標們[i] = new QLabel(框);
            標們[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(標名)).arg(i));
            框們[i] = 建立代號框(框, QStringLiteral("%1(%2)").arg(QString::fromUtf8(框名)).arg(i),
                                 標們[i]);
            版->addWidget(框們[i], r, 1 + 3 * i);
            版->addWidget(標們[i], r, 2 + 3 * i);
        }
        版->addWidget(new QLabel(QStringLiteral("～"), 框), r, 3);
    };
    列(0, "客戶名稱:", txt客戶代號, lbl客戶簡稱, "txt客戶代號", "lbl客戶簡稱");
    版->addWidget(new QLabel(QStringLiteral("業務人員:"), 框), 1, 0);
    txt業務代號 = 建立代號框(框, QStringLiteral("txt業務代號"), nullptr);
    版->addWidget(txt業務代號, 1, 1);
    scmd業務代號 = 具名按鈕(框, "scmd業務代號", QStringLiteral("業務視窗"));
    版->addWidget(scmd業務代號, 1, 2);
    版->addWidget(new QLabel(QStringLiteral("等        級:"), 框), 2, 0);
    cbo等級 = new QComboBox(框);
    cbo等級->setObjectName(QStringLiteral("cbo等級"));
    cbo等級->setEditable(true);
    版->addWidget(cbo等級, 2, 1);
    列(3, "廠商名稱:", txt廠商代號, lbl廠商簡稱, "txt廠商代號", "lbl廠商簡稱");
    // The chain leads from the salesperson straight to the grade, passing over the 業務視窗 button.
    setTabOrder(txt客戶代號[0], txt客戶代號[1]);
    setTabOrder(txt客戶代號[1], txt業務代號);
    setTabOrder(txt業務代號, cbo等級);
    setTabOrder(cbo等級, txt廠商代號[0]);
    setTabOrder(txt廠商代號[0], txt廠商代號[1]);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    connect(scmd業務代號, &QPushButton::clicked, this, [this] {
        交接區().gPickKey.clear();
        const 挑選結果 r = 開啟業務輔助視窗(QString(), false, false, this);
        if (r.value(0).toString().trimmed().isEmpty()) return;
        txt業務代號->setText(r.value(1).toString().trimmed());
        cbo等級->setFocus();
    });
    安裝按鍵預覽();
    畫面置中(this);
}

// The criteria are written after the grades are loaded, because filling the empty combo box
// selects its first item, which setCurrentText then replaces.
void frm大宗郵件明細_篩選::首次啟動() {
    忙碌游標 忙碌;
    auto 讀 = [this](const QString& 標題, const std::function<void(資料庫連線&)>& 做) {
        try {
            資料庫連線 cn(g().g連線字串);
            做(cn);
        } catch (const 資料庫錯誤& x) {
            錯誤訊息(x.訊息(), 標題, this);
        }
    };
    讀(QStringLiteral("取得所有片語資料錯誤"), [this](資料庫連線& cn) {
        cbo等級->addItems(手機簡訊::讀取片語(cn, QStringLiteral("C-客戶等級")));
    });
    讀(QStringLiteral("取得所有客戶資料錯誤"),
       [this](資料庫連線& cn) { 客戶名單_ = 讀取名單(cn, true); });
    讀(QStringLiteral("取得所有廠商資料錯誤"),
       [this](資料庫連線& cn) { 廠商名單_ = 讀取名單(cn, false); });
    for (int i = 0; i < 2; ++i) {
        txt客戶代號[i]->setText(條件_.客戶代號[i].trimmed());
        lbl客戶簡稱[i]->setText(條件_.客戶簡稱[i].trimmed());
        txt廠商代號[i]->setText(條件_.廠商代號[i].trimmed());
        lbl廠商簡稱[i]->setText(條件_.廠商簡稱[i].trimmed());
    }
    txt業務代號->setText(條件_.業務.trimmed());
    cbo等級->setCurrentText(條件_.等級.trimmed());
    txt客戶代號[0]->setFocus();
}

// Finds the label and list belonging to the box by comparing pointers; a box that is not a
// customer's is taken for a vendor's. The call needs its leading :: because this member hides the
// shared function of the same name.
void frm大宗郵件明細_篩選::查找代號(QLineEdit* 框) {
    const bool 客戶 = 框 == txt客戶代號[0] || 框 == txt客戶代號[1];
    const int i = (框 == txt客戶代號[1] || 框 == txt廠商代號[1]) ? 1 : 0;
    ::查找代號(框, 客戶 ? lbl客戶簡稱[i] : lbl廠商簡稱[i], 客戶 ? 客戶名單_ : 廠商名單_, 客戶,
               this);
}

bool frm大宗郵件明細_篩選::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    // The look-up runs before the base class handles the key, so the box is already resolved when
    // Enter's usual effect follows.
    if (是Enter(k))
        for (QLineEdit* 框 : {txt客戶代號[0], txt客戶代號[1], txt廠商代號[0], txt廠商代號[1]})
            if (控制項 == 框) 查找代號(框);
    return 核心對話框::預覽按鍵(控制項, k);
}

void frm大宗郵件明細_篩選::確定() {
    // Settles text that was typed without pressing Enter. Unlike the Enter look-up it opens no
    // pick-list, and the box, its label and the stored criteria end up alike.
    auto 定 = [](QLineEdit* 框, QLabel* 標, const QVector<郵件列>& 名單, QString& 代號,
                 QString& 簡稱) {
        const auto r = 尋找名單(名單, 框->text());
        框->setText(r ? r->客戶代號 : QString());
        標->setText(r ? r->客戶簡稱 : QString());
        代號 = 框->text();
        簡稱 = 標->text();
    };
    for (int i = 0; i < 2; ++i) {
        定(txt客戶代號[i], lbl客戶簡稱[i], 客戶名單_, 條件_.客戶代號[i], 條件_.客戶簡稱[i]);
        定(txt廠商代號[i], lbl廠商簡稱[i], 廠商名單_, 條件_.廠商代號[i], 條件_.廠商簡稱[i]);
    }
    // Salesperson and grade are taken as typed, without a look-up.
    條件_.業務 = txt業務代號->text().trimmed();
    條件_.等級 = cbo等級->currentText().trimmed();
    // The flag and 條件_ must be complete before 確認結束, since the list window copies the criteria
    // when the dialog is accepted and tests the flag right after.
    交接區().gPickConfirmed = true;
    確認結束();
}
