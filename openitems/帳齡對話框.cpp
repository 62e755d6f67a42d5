/*
 * Builds the receivables or payables ageing dialog from one constructor and turns its boxes into a
 * printed or previewed report. The side passed in decides the captions, the object names and which
 * controls exist at all. 列印 validates first, then takes one snapshot of the boxes through 條件. The
 * statement, the layout name and the heading are all derived from that snapshot, so the order of
 * the rows fits the groups of the layout that prints them.
 */
#include "openitems/帳齡對話框.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "openitems/未結列印.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表資料來源.h"

using namespace 未結報表;

// For payables txt業務員, scmd業務員 and chk分業務印表 stay null, so code outside the 收 branches tests them
// before use.
帳齡對話框::帳齡對話框(帳別 帳, QWidget* 父) : 報表條件對話框(父), 帳_(帳) {
    const bool 收 = 帳 == 帳別::應收;
    宣告對話框(收 ? QStringLiteral("frm未收帳齡分析") : QStringLiteral("frm未付帳齡分析"),
               收 ? QStringLiteral("未收帳齡分析") : QStringLiteral("未付帳齡分析"));
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));  // this dialog names the Esc key
    const QString 月 = 收 ? QStringLiteral("請款年月") : QStringLiteral("付款年月");
    const auto r = 加入日期範圍({.標籤 = 月 + QLatin1Char(':'),
                                .起名稱 = QStringLiteral("txt年月_起"),
                                .末名稱 = QStringLiteral("txt年月_末"),
                                .種類 = 日期種類::月份,
                                .錯誤訊息 = QStringLiteral("「%1」輸入錯誤!").arg(月)});
    txt年月_起 = r.起;
    txt年月_末 = r.末;

    // A text box with its pick-list button; the choice puts in the name.
    auto 文字列 = [this](const QString& 名, const QString& 標籤, bool 大寫, const QString& 按鈕名,
                         const QString& 按鈕, QPushButton** b) {
        // The box is returned and its button goes back through b. The button takes no focus and is
        // no auto-default, so the Enter key in a box does not open the pick-list.
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        auto* t = new QLineEdit(w);
        t->setObjectName(名);
        t->setMaxLength(20);
        if (大寫) 鍵入轉大寫(t);
        *b = new QPushButton(按鈕, w);
        (*b)->setObjectName(按鈕名);
        (*b)->setAutoDefault(false);
        (*b)->setFocusPolicy(Qt::NoFocus);
        h->addWidget(t);
        h->addWidget(*b);
        加入條件列(標籤, w);
        return t;
    };
    const QString 對 = 收 ? QStringLiteral("客戶") : QStringLiteral("廠商");
    txt對象 = 文字列(QStringLiteral("txt%1代號").arg(對), 對 + QStringLiteral("名稱:"), true,
                     QStringLiteral("scmd%1代號").arg(對), 對 + QStringLiteral("視窗"), &scmd對象);
    // What is typed serves as the search key. A cancelled choice returns an empty list and leaves
    // the text alone; otherwise element 1, the short name, replaces it, which 帳齡語法 matches as well
    // as the code.
    connect(scmd對象, &QPushButton::clicked, this, [this, 收] {
        const QString 鍵 = txt對象->text().trimmed();
        const QStringList 列 = 收 ? 未結列印::挑選客戶(鍵, this) : 未結列印::挑選廠商(鍵, this);
        if (列.isEmpty()) return;
        txt對象->setText(列.value(1));
        txt對象->setFocus();
    });
    if (收) {
        txt業務員 = 文字列(QStringLiteral("txt業務員"), QStringLiteral("業  務  員:"), false,
                           QStringLiteral("scmd業務員"), QStringLiteral("業務視窗"), &scmd業務員);
        // Unlike the party button, this one returns the focus to its box after a cancelled choice
        // too.
        connect(scmd業務員, &QPushButton::clicked, this, [this] {
            const QStringList 列 = 未結列印::挑選業務(txt業務員->text().trimmed(), this);
            if (!列.isEmpty()) txt業務員->setText(列.value(1));
            txt業務員->setFocus();
        });
    }
    auto* 排序 = new QWidget(this);
    auto* h = new QHBoxLayout(排序);
    h->setContentsMargins(0, 0, 0, 0);
    sopt排序0 = new QRadioButton(收 ? QStringLiteral("依客戶排序") : QStringLiteral("依廠商排序"), 排序);
    sopt排序0->setObjectName(QStringLiteral("sopt排序(0)"));
    sopt排序1 = new QRadioButton(QStringLiteral("依年月排序"), 排序);
    sopt排序1->setObjectName(QStringLiteral("sopt排序(1)"));
    sopt排序0->setChecked(true);
    h->addWidget(sopt排序0);
    h->addWidget(sopt排序1);
    加入條件列(QStringLiteral("排　　序:"), 排序);

    auto* 勾 = new QHBoxLayout;
    auto 加勾 = [this, 勾](const QString& 名, const QString& 標題) {
        auto* c = new QCheckBox(標題, this);
        c->setObjectName(名);
        勾->addWidget(c);
        return c;
    };
    chk折讓 = 加勾(QStringLiteral("chk折讓"), QStringLiteral("列印折讓表"));
    chk含已結 = 收 ? 加勾(QStringLiteral("chk含已收"), QStringLiteral("含已收"))
                   : 加勾(QStringLiteral("chk含已付"), QStringLiteral("含已付"));
    if (收) chk分業務印表 = 加勾(QStringLiteral("chk分業務印表"), QStringLiteral("分業務印表"));
    選項版面()->addLayout(勾);

    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印(false); });
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    ssc列印->setFocusPolicy(Qt::NoFocus);
    ssc回前畫面_列印->setFocusPolicy(Qt::NoFocus);
    // The optional controls join the chain only when they were created. Of the buttons only the
    // preview is reached with Tab.
    QList<QWidget*> 序{txt年月_起, txt年月_末, txt對象};
    if (txt業務員) 序 << txt業務員;
    序 << sopt排序0 << sopt排序1 << chk折讓 << chk含已結;
    if (chk分業務印表) 序 << chk分業務印表;
    序 << ssc預覽列印;
    for (int i = 1; i < 序.size(); ++i) setTabOrder(序[i - 1], 序[i]);
    完成宣告();
}

// A control missing on the payables side reads as an empty text or false, which 帳齡語法 takes as no
// restriction and no split.
帳齡條件 帳齡對話框::條件() const {
    帳齡條件 c;
    c.帳 = 帳_;
    c.月起 = txt年月_起->text().trimmed();
    c.月末 = txt年月_末->text().trimmed();
    c.對象 = txt對象->text().trimmed();
    c.業務 = txt業務員 ? txt業務員->text().trimmed() : QString();
    c.依年月 = sopt排序1->isChecked();
    c.分業務 = chk分業務印表 && chk分業務印表->isChecked();
    c.含已結 = chk含已結->isChecked();
    c.折讓 = chk折讓->isChecked();
    return c;
}

void 帳齡對話框::列印(bool 預覽) {
    if (!檢查條件()) return;
    const 帳齡條件 c = 條件();
    auto& s = g();
    // The session keeps the criteria of the last run; 參數2 is written only where a salesperson box
    // exists.
    s.g列印參數5 = c.月起;
    s.g列印參數6 = c.月末;
    s.g列印參數1 = c.對象;
    if (txt業務員) s.g列印參數2 = c.業務;
    // Both lambdas refer to the local c and 預覽, so they may run only while this call lasts.
    執行報表({.查詢 = [&](資料庫連線& cn) { return 未結列印::讀取(cn, 帳齡語法(c)); },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      // The true marks the range as months, so the heading prints "11301" as
                      // "113/01".
                      auto p = 未結列印::目前參數(true, c.月起, c.月末);
                      p.含已結 = c.含已結;
                      p.折讓 = c.折讓;
                      p.業務 = c.業務;
                      未結列印::列印(帳齡版面(c), p, 列, 預覽, this);
                  }});
}
