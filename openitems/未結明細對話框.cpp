/*
 * Builds the open receivables or open payables dialog and runs its list. Two date ranges stand
 * side by side, and the option buttons decide which one is validated and read. 列印 checks the
 * boxes, takes the completed criteria from 條件, stores them in the session and uses the same values
 * for the statement, the layout and its heading.
 */
#include "openitems/未結明細對話框.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "openitems/未結列印.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表資料來源.h"

using namespace 未結報表;

namespace {
// The option takes the place of the range's caption.
void 放在標籤處(QGridLayout* 版, QWidget* 框, QRadioButton* 選項) {
    // The row is looked up from the box already in the grid, so the range must have been added
    // first. The widget in column 0 is hidden and the option put in that cell.
    int 列 = 0, 欄 = 0, 高 = 0, 寬 = 0;
    版->getItemPosition(版->indexOf(框), &列, &欄, &高, &寬);
    if (auto* it = 版->itemAtPosition(列, 0); it && it->widget()) it->widget()->hide();
    版->addWidget(選項, 列, 0);
}
}  // namespace

// chk列印明細 is created for receivables only and stays null for payables.
未結明細對話框::未結明細對話框(帳別 帳, QWidget* 父) : 報表條件對話框(父), 帳_(帳) {
    const bool 收 = 帳 == 帳別::應收;
    宣告對話框(收 ? QStringLiteral("frm未收款明細表") : QStringLiteral("frm未付款明細表"),
               收 ? QStringLiteral("未收款明細表") : QStringLiteral("未付款明細表"));
    // 使用中 limits the check to the chosen range, so a bad month does not block a list by dates. It
    // reads sopt日期0, which is created further down, so it must not be called before then.
    const auto 月 = 加入日期範圍(
        {.標籤 = {}, .起名稱 = QStringLiteral("txt年月_起"), .末名稱 = QStringLiteral("txt年月_末"),
         .種類 = 日期種類::月份,
         .錯誤訊息 = 收 ? QStringLiteral("「請款年月」日期輸入錯誤!")
                        : QStringLiteral("「付款年月」日期輸入錯誤!"),
         .使用中 = [this] { return sopt日期0->isChecked(); }});
    txt年月_起 = 月.起;
    txt年月_末 = 月.末;
    const auto 日 = 加入日期範圍(
        {.標籤 = {}, .起名稱 = QStringLiteral("txt日期_起"), .末名稱 = QStringLiteral("txt日期_末"),
         .錯誤訊息 = 收 ? QStringLiteral("「銷貨日期」日期輸入錯誤!")
                        : QStringLiteral("「採購日期」日期輸入錯誤!"),
         .使用中 = [this] { return !sopt日期0->isChecked(); }});
    txt日期_起 = 日.起;
    txt日期_末 = 日.末;
    sopt日期0 = new QRadioButton(收 ? QStringLiteral("請款年月:") : QStringLiteral("付款年月:"), this);
    sopt日期0->setObjectName(QStringLiteral("sopt日期(0)"));
    sopt日期1 = new QRadioButton(收 ? QStringLiteral("銷貨日期:") : QStringLiteral("採購日期:"), this);
    sopt日期1->setObjectName(QStringLiteral("sopt日期(1)"));
    放在標籤處(條件版面(), txt年月_起, sopt日期0);
    放在標籤處(條件版面(), txt日期_起, sopt日期1);
    // Starts with the month range; the two options share a parent, so Qt's auto-exclusive buttons
    // clear one when the other is set.
    sopt日期0->setChecked(true);
    // Receivables: the option's click moves on to its boxes; payables keep the
    // focus on the option.
    if (收) {
        connect(sopt日期0, &QRadioButton::clicked, this, [this] { txt年月_起->setFocus(); });
        connect(sopt日期1, &QRadioButton::clicked, this, [this] { txt日期_起->setFocus(); });
    }
    const QString 單 = 收 ? QStringLiteral("銷貨單號") : QStringLiteral("進貨單號");
    // The default end, nine "z", is as long as the box allows and is the value 補齊 puts in for an
    // empty end.
    const auto 單號 = 加入代號範圍({.標籤 = 收 ? QStringLiteral("銷貨單號:") : QStringLiteral("採購單號:"),
                                   .起名稱 = QStringLiteral("txt%1_起").arg(單),
                                   .末名稱 = QStringLiteral("txt%1_末").arg(單),
                                   .長度 = 9,
                                   .末預設 = QString(9, QLatin1Char('z'))});
    txt單號_起 = 單號.起;
    txt單號_末 = 單號.末;
    const QString 對 = 收 ? QStringLiteral("客戶") : QStringLiteral("廠商");
    對象 = 加入代號範圍({.標籤 = 收 ? QStringLiteral("客　　戶:") : QStringLiteral("廠　　商:"),
                         .起名稱 = QStringLiteral("txt%1代號(0)").arg(對),
                         .末名稱 = QStringLiteral("txt%1代號(1)").arg(對),
                         .起簡稱名稱 = QStringLiteral("lbl%1簡稱(0)").arg(對),
                         .末簡稱名稱 = QStringLiteral("lbl%1簡稱(1)").arg(對),
                         .對象 = 對,
                         .挑選 = [this, 收](const QString& 鍵) {
                             return 收 ? 未結列印::挑選客戶(鍵, this) : 未結列印::挑選廠商(鍵, this);
                         }});
    if (收) {
        chk列印明細 = new QCheckBox(QStringLiteral("列印銷貨明細"), this);
        chk列印明細->setObjectName(QStringLiteral("chk列印明細"));
        選項版面()->addWidget(chk列印明細);
    }
    chk列印 = new QCheckBox(收 ? QStringLiteral("未收金額 = 0 要列印")
                               : QStringLiteral("未付金額 = 0 要列印"),
                            this);
    chk列印->setObjectName(QStringLiteral("chk列印"));
    選項版面()->addWidget(chk列印);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印(false); });
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    ssc列印->setFocusPolicy(Qt::NoFocus);
    ssc回前畫面_列印->setFocusPolicy(Qt::NoFocus);
    // The order follows the screen, each option before its own boxes. The direct print and leave
    // buttons take no focus and are left out.
    QList<QWidget*> 序{sopt日期0, txt年月_起, txt年月_末, sopt日期1, txt日期_起, txt日期_末,
                       txt單號_起, txt單號_末, 對象.起, 對象.末};
    if (chk列印明細) 序 << chk列印明細;
    序 << chk列印 << ssc預覽列印;
    for (int i = 1; i < 序.size(); ++i) setTabOrder(序[i - 1], 序[i]);
    完成宣告();
}

// The ends come back completed: an empty last code becomes ten "z", an empty last date "9999999".
// 明細語法 completes them again, which changes nothing the second time.
明細條件 未結明細對話框::條件() const {
    明細條件 c;
    c.帳 = 帳_;
    c.月份 = sopt日期0->isChecked();
    c.起 = (c.月份 ? txt年月_起 : txt日期_起)->text();
    c.末 = (c.月份 ? txt年月_末 : txt日期_末)->text();
    c.單號起 = txt單號_起->text();
    c.單號末 = txt單號_末->text();
    c.代號起 = 對象.起->text();
    c.代號末 = 對象.末->text();
    c.含已結 = chk列印->isChecked();
    // Can be true for receivables only, since the box is null otherwise.
    c.印明細 = chk列印明細 && chk列印明細->isChecked();
    return 補齊(c);
}

void 未結明細對話框::列印(bool 預覽) {
    if (!檢查條件()) return;
    const 明細條件 c = 條件();
    auto& s = g();
    // These are the completed ends, not the raw text of the boxes.
    s.g列印參數1 = c.代號起;
    s.g列印參數2 = c.代號末;
    s.g列印參數3 = c.單號起;
    s.g列印參數4 = c.單號末;
    s.g列印參數5 = c.起;
    s.g列印參數6 = c.末;
    const bool 收 = 帳_ == 帳別::應收;
    // The line layout must go with 印明細, because 明細語法 picks the view with one row per slip line by
    // the same flag.
    const QString 版面 = c.印明細 ? QStringLiteral("rpt未收款明細表_印明細")
                         : 收     ? QStringLiteral("rpt未收款明細表_全銜")
                                  : QStringLiteral("rpt未付款明細表_全銜");
    執行報表({.查詢 = [&](資料庫連線& cn) { return 未結列印::讀取(cn, 明細語法(c)); },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      // 月份 tells the heading whether to mask the range as months or as dates.
                      auto p = 未結列印::目前參數(c.月份, c.起, c.末);
                      p.含已結 = c.含已結;
                      未結列印::列印(版面, p, 列, 預覽, this);
                  }});
}
