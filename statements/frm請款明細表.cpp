/*
 * Collects billing criteria and print options, then prints, previews or exports the customer
 * statements. When the criteria have loaded, the stored options are put on the screen; each
 * accepted run reads them back through 目前選項 and stores them again. The run gathers criteria,
 * company data, switches and rows in one 請款明細交付, which 輸出 passes to the workbook handler or to a
 * layout factory found by name. Several values are also copied to the session and the handoff
 * area. Visibility rules keep the controls in line with the chosen report.
 */
#include "core/表單交接.h"
#include "statements/frm請款明細表.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表查詢來源.h"
#include "statements/frm請款單設定.h"
#include "statements/請款版面登錄.h"

註冊功能表單類別(frm請款明細表);

using namespace 請款明細;

namespace {

QCheckBox* 核取(QWidget* 父, const char* 名, const char* 標題) {
    auto* c = new QCheckBox(QString::fromUtf8(標題), 父);
    c->setObjectName(QString::fromUtf8(名));
    return c;
}

// Option buttons of a control array "名(i)" in a row of their own panel,
// laid out in 順序 (indices), under a caption label.
QVector<QRadioButton*> 選項群(QWidget* 面板, const char* 名, const QStringList& 標題,
                              const QVector<int>& 順序, QLabel* 標籤) {
    auto* 版 = new QHBoxLayout(面板);
    版->setContentsMargins(0, 0, 0, 0);
    if (標籤) 版->addWidget(標籤);
    // Buttons are created by index and only afterwards placed by 順序, so display order can change
    // without changing what an index means. Index 2 of sopt列印 is named "sopt列印(2)" although it
    // stands last in the row.
    QVector<QRadioButton*> r(標題.size());
    for (int i = 0; i < 標題.size(); ++i) {
        r[i] = new QRadioButton(標題[i], 面板);
        r[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(名)).arg(i));
    }
    for (int i : 順序) 版->addWidget(r[i]);
    版->addStretch();
    return r;
}

QLabel* 標籤(QWidget* 父, const QString& 名, const QString& 文字) {
    auto* l = new QLabel(文字, 父);
    l->setObjectName(名);
    return l;
}

}  // namespace

frm請款明細表::frm請款明細表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm請款明細表"), QStringLiteral("請款明細表"));
    const auto 月 = 加入日期範圍({.標籤 = QStringLiteral("請款年月:"),
                                 .起名稱 = QStringLiteral("txt請款年月_起"),
                                 .末名稱 = QStringLiteral("txt請款年月_末"),
                                 .種類 = 日期種類::月份,
                                 .錯誤訊息 = QStringLiteral("「請款年月」日期輸入錯誤!")});
    txt請款年月_起 = 月.起;
    txt請款年月_末 = 月.末;
    txt客戶代號 = 加入代號範圍(對象代號範圍(QStringLiteral("客戶"), QStringLiteral("客　　戶:"),
                                            [this](const QString& 鍵) {
                                                const 挑選結果 r = 開啟客戶輔助視窗(鍵, false, this);
                                                return QStringList{r.value(0).toString(),
                                                                   r.value(1).toString()};
                                            }));

    schk選項 = 核取(this, "schk選項", "選項");
    選項版面()->addWidget(schk選項);
    pic選項 = new QWidget(this);
    pic選項->setObjectName(QStringLiteral("pic選項"));
    auto* 選 = new QVBoxLayout(pic選項);
    chk間距縮小 = 核取(pic選項, "chk間距縮小", "間距縮小,不印間隔線");
    chk統編 = 核取(pic選項, "chk統編", "統編下移");
    chk產品代號 = 核取(pic選項, "chk產品代號", "不印產品代號");
    chk請款 = 核取(pic選項, "chk請款", "請款 = Y 要列印");
    for (QWidget* w : {chk間距縮小, chk統編, chk產品代號, chk請款}) 選->addWidget(w);
    pic列印 = new QWidget(pic選項);
    pic列印->setObjectName(QStringLiteral("pic列印"));
    // On the form 皆印 stands before 皆不印.
    sopt列印 = 選項群(pic列印, "sopt列印", {"備註", "發票號碼", "皆不印", "皆印"}, {0, 1, 3, 2},
                      標籤(pic列印, "Label1(5)", "選擇列印欄位:"));
    選->addWidget(pic列印);
    chk金額 = 核取(pic選項, "chk金額", "金額 = 0 不印");
    選->addWidget(chk金額);
    pic紙張 = new QWidget(pic選項);
    pic紙張->setObjectName(QStringLiteral("pic紙張"));
    sopt紙張 = 選項群(pic紙張, "sopt紙張", {"A4紙", "中一刀"}, {0, 1},
                      標籤(pic紙張, "Label1(4)", "選擇紙張大小:"));
    選->addWidget(pic紙張);
    選項版面()->addWidget(pic選項);
    pic選項->hide();
    auto* 報表框 = new QWidget(this);
    sopt選擇報表 = 選項群(報表框, "sopt選擇報表", {"表1", "表2", "月結總表", "表3"}, {0, 1, 2, 3},
                          標籤(報表框, "Label22", "選擇報表"));
    選項版面()->addWidget(報表框);

    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印請款明細表(false, {}); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印請款明細表(true, {}); });
    ssc轉Excel檔 = 加入按鈕(QStringLiteral("ssc轉Excel檔"), QStringLiteral("轉Excel檔"),
                            [this] { 列印請款明細表(true, QStringLiteral("轉Excel")); });
    ssc回前畫面_列印 = 加入離開按鈕();

    // The settings dialog gets a callback into this form, so storing the switches updates 統編下移
    // here at once. The callback captures this, which stays valid because exec() blocks until the
    // dialog closes.
    auto* 設定 = Toolbar1->addAction(QStringLiteral("設定"), this, [this] {
        frm請款單設定 d([this](bool 前期, bool 本期) { 套用統編規則(前期, 本期); }, this);
        d.exec();
    });
    設定->setObjectName(QStringLiteral("設定"));

    connect(schk選項, &QCheckBox::toggled, pic選項, &QWidget::setVisible);
    // The index is captured by value; each handler must keep its own i after the loop has moved
    // on.
    for (int i = 0; i < sopt選擇報表.size(); ++i)
        選項點選時(sopt選擇報表[i], [this, i] { 選擇報表(i); });
    // The extra column also decides whether export is offered, so a change there reapplies the
    // rule.
    for (QRadioButton* r : sopt列印) 選項點選時(r, [this] { Excel規則(); });
    完成宣告();
    // The start state: nothing ticked, 表1, 備註 and A4紙.
    顯示選項({});
}

// Reads the controls whether or not they are visible. Code that hides an option must therefore
// also untick it if it should stop counting.
請款明細::選項 frm請款明細表::目前選項() const {
    選項 o;
    // Enum values start at 1 and button indices at 0: with sopt選擇報表[2] checked, 種類 becomes
    // 報表種類(3), the 月結總表 entry.
    for (int i = 0; i < 4; ++i)
        if (sopt選擇報表[i]->isChecked()) o.種類 = 報表種類(i + 1);
    o.A4 = sopt紙張[0]->isChecked();
    for (int i = 0; i < 4; ++i)
        if (sopt列印[i]->isChecked()) o.欄位 = 列印欄位(i + 1);
    o.不印產品代號 = chk產品代號->isChecked();
    o.金額 = chk金額->isChecked();
    o.請款 = chk請款->isChecked();
    o.統編 = chk統編->isChecked();
    o.間距縮小 = chk間距縮小->isChecked();
    return o;
}

// The inverse of 目前選項, taking 1 off each enum value to find its button. The values must lie within
// the button ranges, as the indices are not checked here.
void frm請款明細表::顯示選項(const 選項& o) {
    sopt紙張[o.A4 ? 0 : 1]->setChecked(true);
    sopt列印[int(o.欄位) - 1]->setChecked(true);
    chk產品代號->setChecked(o.不印產品代號);
    chk金額->setChecked(o.金額);
    chk請款->setChecked(o.請款);
    chk統編->setChecked(o.統編);
    chk間距縮小->setChecked(o.間距縮小);
    sopt選擇報表[int(o.種類) - 1]->setChecked(true);
    // Called directly so that colours and visibility are right even if the button was already
    // checked. It comes last because it may clear 間距縮小: options with 種類 3 and that box ticked end
    // up on index 2 with the box unticked.
    選擇報表(int(o.種類) - 1);
}

// Applies the chosen report index to the form: the selected caption turns blue and the others
// grey, and controls meant for 表1 are shown or hidden.
void frm請款明細表::選擇報表(int i) {
    for (int k = 0; k < sopt選擇報表.size(); ++k)
        面板色彩::設定文字色(sopt選擇報表[k], k == i ? 面板色彩::藍 : 面板色彩::灰);
    const bool 表1 = i == 0;
    pic列印->setVisible(表1);
    chk產品代號->setVisible(表1);
    // Hiding alone would leave the tick to be read by 目前選項. The product code box and the column
    // choice are only hidden, so they keep their state for a return to 表1.
    if (!表1) chk間距縮小->setChecked(false);
    chk間距縮小->setVisible(表1);
    Excel規則();
}

void frm請款明細表::Excel規則() {
    // The workbook exists only for 表1 with one extra column; otherwise
    // "離　　開" takes the place of its button.
    const 選項 o = 目前選項();
    // 皆印 and 皆不印 are excluded along with the other reports; 表1 with 發票號碼 qualifies, 表2 with 發票號碼
    // does not.
    const bool 可 = o.種類 == 報表種類::表1 &&
                    (o.欄位 == 列印欄位::備註 || o.欄位 == 列印欄位::發票號碼);
    ssc轉Excel檔->setEnabled(可);
    ssc轉Excel檔->setVisible(可);
}

void frm請款明細表::套用統編規則(bool 列印前期未收, bool 列印本期已收) {
    if (隱藏統編(列印前期未收, 列印本期已收)) {
        // Unticked before hiding, since 目前選項 would still pick up a hidden tick. Showing the box
        // again does not restore the earlier tick.
        chk統編->setChecked(false);
        chk統編->hide();
    } else {
        chk統編->show();
    }
}

void frm請款明細表::條件已載入() {
    // The stored options go on the screen before the base class does its own work for loaded
    // criteria.
    取得請款單設定();
    報表條件對話框::條件已載入();
}

void frm請款明細表::取得請款單設定() {
    忙碌游標 忙;
    try {
        const QString cs = g().g連線字串;
        // The options on the screen serve as the starting point onto which the stored ones are
        // applied.
        顯示選項(套用選項(讀取選項(cs), 目前選項()));
        資料庫連線 cn(cs);
        const 系統開關 s = 讀取系統開關(cn);
        // Must follow 顯示選項, which sets chk統編 from the options; in the reverse order a stored tick
        // could return to the hidden box. Only the text "1" counts as on.
        套用統編規則(s.列印前期未收 == u"1", s.列印本期已收 == u"1");
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得請款單設定錯誤"), this);
    }
}

void frm請款明細表::儲存請款單設定(const 選項& o) {
    忙碌游標 忙;
    try {
        儲存選項(g().g連線字串, o);
    } catch (const 資料庫錯誤& e) {
        // The error is reported but not passed on, so a run continues with the options on the
        // screen even when they could not be stored.
        錯誤訊息(e.訊息(), QStringLiteral("儲存請款單設定錯誤"), this);
    }
}

void frm請款明細表::列印請款明細表(bool 預覽, const QString& 模式) {
    // Months and customers first: a refused run stores nothing.
    if (!檢查條件()) return;
    const 選項 o = 目前選項();
    儲存請款單設定(o);

    auto& s = g();
    // Filled step by step by the code and lambdas below, which capture it by reference.
    請款明細交付 x;
    x.選項 = o;
    x.年月起 = txt請款年月_起->text().trimmed();
    x.年月末 = txt請款年月_末->text().trimmed();
    x.客戶起 = txt客戶代號.起->text().trimmed();
    x.客戶末 = txt客戶代號.末->text().trimmed();
    // An empty upper bound becomes ten z's, leaving the range open for codes that sort below that
    // text. An empty lower bound stays empty. The replacement goes into the handoff and the
    // session, not back into the input field.
    if (x.客戶末.isEmpty()) x.客戶末 = QStringLiteral("zzzzzzzzzz");
    s.g列印參數5 = x.年月起;
    s.g列印參數6 = x.年月末;
    s.g列印參數1 = x.客戶起;
    s.g列印參數2 = x.客戶末;
    // The paper choice is published as text in the handoff area, and the same text is copied into
    // x.
    交接區().g視窗模式 = o.A4 ? QStringLiteral("A4") : QStringLiteral("中一刀");
    x.紙張 = 交接區().g視窗模式;
    x.連線字串 = s.g連線字串;

    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      const 語法 q = 查詢語法(o, x.年月起, x.年月末, x.客戶起, x.客戶末);
                      return 轉為列印陣列(cn.查詢(q.sql, q.參數));
                  },
              .準備 =
                  [&](資料庫連線& cn) {
                      const auto 公司 = 公司資料::讀取(s.g連線字串);
                      if (!公司)
                          throw 資料庫錯誤(錯誤種類::一般錯誤, 0,
                                           QStringLiteral("「公司基本資料」沒有資料!"));
                      // Each chained assignment trims once and gives the session and the handoff
                      // the same text.
                      s.g公司名稱 = x.公司名稱 = 公司->公司名稱.trimmed();
                      s.g公司地址 = x.公司地址 = 公司->公司地址.trimmed();
                      s.g公司電話 = x.公司電話 = 公司->電話.trimmed();
                      s.g公司傳真 = x.公司傳真 = 公司->傳真.trimmed();
                      s.g系統設定文字 = x.系統設定文字 = 公司->系統設定.trimmed();
                      s.g備註預設值 = x.備註預設值 = 讀取備註預設(cn);
                      // The switches are read again for each run, so changes made in the settings
                      // dialog take effect without reopening this form.
                      x.開關 = 讀取系統開關(cn);
                      s.g稅額分開計算 = x.開關.稅額分開計算;
                      s.g列印前期未收 = x.開關.列印前期未收;
                      s.g列印本期已收 = x.開關.列印本期已收;
                      s.g不印系統設定 = x.開關.不印系統設定;
                  },
              .輸出 =
                  [&](const 列印陣列& 列) {
                      // The rows travel inside x, so the workbook handler and the layout factory
                      // work from the same selection. x must already hold the company texts and
                      // switches at this point.
                      x.列印陣列資料 = 列;
                      輸出(x, 預覽, 模式);
                  },
              .讀取公司抬頭 = false});
}

void frm請款明細表::輸出(const 請款明細交付& x, bool 預覽, const QString& 模式) {
    // A non-empty mode takes precedence over 預覽: the run goes to the workbook handler, or to a
    // message if none is registered, and never reaches a print layout.
    if (!模式.isEmpty()) {
        if (const auto 活頁簿 = 目前請款活頁簿())
            活頁簿(x, this);
        else
            提示訊息(QStringLiteral("「轉Excel檔」功能尚未提供!"), QStringLiteral("訊息"), this);
        return;
    }
    // The options determine a layout name and the name finds a factory; a name without a factory
    // ends in a message that shows it.
    const QString 名稱 = 版面名稱(x.選項);
    const auto 工廠 = 請款版面(名稱);
    if (!工廠) {
        提示訊息(QStringLiteral("「%1」報表尚未提供!").arg(名稱), QStringLiteral("訊息"), this);
        return;
    }
    列印版面(工廠(x), x.列印陣列資料, 預覽, this);
}
