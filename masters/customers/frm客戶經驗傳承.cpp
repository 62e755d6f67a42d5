/*
 * Copies the customer screen's notes and three invoice flags into controls of the dialog's own and
 * copies them back only when scmd確定 is clicked. The flag rule is connected before the first copy,
 * so the loaded flags already pass through it. 畫面_ holds plain pointers to the screen's controls
 * and uses them again at the click, so those controls must outlive the dialog.
 */
#include "masters/customers/frm客戶經驗傳承.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/forms/欄位工具.h"

// The rule cannot loop: clearing a box fires its toggled(false), which both handlers ignore. The
// lambda copies 不開發票勾選, so a temporary or the empty default may be passed.
void 連結發票旗標(QCheckBox* 不開發票, QCheckBox* 月結發票, QCheckBox* 隨貨附發票,
                  const std::function<void()>& 不開發票勾選) {
    QObject::connect(不開發票, &QCheckBox::toggled, 不開發票, [=](bool 勾) {
        if (!勾) return;
        月結發票->setChecked(false);
        隨貨附發票->setChecked(false);
        if (不開發票勾選) 不開發票勾選();
    });
    for (QCheckBox* c : {月結發票, 隨貨附發票})
        QObject::connect(c, &QCheckBox::toggled, c, [=](bool 勾) {
            if (勾) 不開發票->setChecked(false);
        });
}

frm客戶經驗傳承::frm客戶經驗傳承(const 經驗傳承欄位& 畫面, QWidget* 父視窗)
    : 核心對話框(父視窗), 畫面_(畫面) {
    setObjectName(QStringLiteral("frm客戶經驗傳承"));
    setWindowTitle(QStringLiteral("經驗傳承"));
    auto* 框 = new QWidget(this);
    auto* 版 = new QGridLayout(框);
    txt經驗傳承 = new QPlainTextEdit(框);
    txt經驗傳承->setObjectName(QStringLiteral("txt經驗傳承"));
    txt經驗傳承->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto 核取 = [&](const char* 名稱, const char* 標題) {
        auto* c = new QCheckBox(QString::fromUtf8(標題), 框);
        c->setObjectName(QString::fromUtf8(名稱));
        return c;
    };
    chk不開發票 = 核取("chk不開發票", "不開發票");
    chk月結發票 = 核取("chk月結發票", "月結發票");
    chk隨貨附發票 = 核取("chk隨貨附發票", "隨貨附發票");
    版->addWidget(txt經驗傳承, 0, 0, 1, 3);
    版->addWidget(chk不開發票, 1, 0);
    版->addWidget(chk月結發票, 1, 1);
    版->addWidget(chk隨貨附發票, 1, 2);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定     "));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    框與按鈕版面(框, {scmd確定, scmd取消});
    setTabOrder(txt經驗傳承, chk不開發票);
    setTabOrder(chk不開發票, chk月結發票);
    setTabOrder(chk月結發票, chk隨貨附發票);
    resize(560, 360);
    畫面置中(this);
    連結發票旗標(chk不開發票, chk月結發票, chk隨貨附發票);
    // Copied in this order, each flag's rule running as it changes.
    txt經驗傳承->setPlainText(畫面_.經驗傳承->toPlainText());
    chk不開發票->setChecked(畫面_.不開發票->isChecked());
    // The later copy wins: if the screen has both 不開發票 and 月結發票 ticked, ticking 月結發票 here clears
    // 不開發票 again.
    chk月結發票->setChecked(畫面_.月結發票->isChecked());
    chk隨貨附發票->setChecked(畫面_.隨貨附發票->isChecked());
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        畫面_.經驗傳承->setPlainText(txt經驗傳承->toPlainText());
        畫面_.不開發票->setChecked(chk不開發票->isChecked());
        畫面_.月結發票->setChecked(chk月結發票->isChecked());
        畫面_.隨貨附發票->setChecked(chk隨貨附發票->isChecked());
        // Tax kind and rate are written only for a ticked 不開發票; unticking it leaves both as the
        // screen has them.
        if (chk不開發票->isChecked()) {
            畫面_.稅率別->setCurrentText(QStringLiteral("零稅"));
            畫面_.發票稅率->setText(QStringLiteral("0"));
        }
        accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    安裝按鍵預覽();
}

bool frm客戶經驗傳承::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (控制項 == txt經驗傳承) return false;  // Enter breaks the line
    return 核心對話框::預覽按鍵(控制項, k);
}
