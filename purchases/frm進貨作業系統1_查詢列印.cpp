// The purchase slip form's query list and print panel with its printouts.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <memory>

#include "core/frm記錄.h"
#include "core/使用者權限.h"
#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/通用工具.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據帶入.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"
#include "platform/system/系統.h"
#include "purchases/frm歷史資料視窗_進貨.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/rpt進貨明細表1_xp.h"
#include "purchases/rpt進貨明細表2_xp.h"
#include "purchases/rpt進貨明細表_xp.h"
#include "purchases/進貨列印.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨清單.h"
#include "purchases/進貨資料.h"

namespace {

// Radio buttons exclude each other within one parent, so each set gets its own frame and the
// report and printer choices stay independent. A button's place in the result is also the number
// in its name: sopt印表機(1) is 噴墨、雷射.
QVector<QRadioButton*> 選項組(QWidget* 父, const char* 名, const QString& 標題,
                              const QStringList& 標題們) {
    auto* 框 = new QGroupBox(標題, 父);
    auto* 版 = new QHBoxLayout(框);
    QVector<QRadioButton*> r;
    for (int i = 0; i < 標題們.size(); ++i) {
        auto* b = new QRadioButton(標題們[i], 框);
        b->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(名)).arg(i));
        版->addWidget(b);
        r << b;
    }
    // A second loop, because the handler copies the list: connected in the first one, the earlier
    // buttons would recolour only part of the set.
    for (QRadioButton* b : r)
        QObject::connect(b, &QRadioButton::toggled, b, [r] {
            for (QRadioButton* x : r)
                面板色彩::設定文字色(x, x->isChecked() ? 面板色彩::藍 : 面板色彩::灰);
        });
    return r;
}

// Gives -1 when nothing is chosen, which callers must allow for before using it as an index.
int 選中(const QVector<QRadioButton*>& 組) {
    for (int i = 0; i < 組.size(); ++i)
        if (組[i]->isChecked()) return i;
    return -1;
}

}  // namespace

// ---- Query mode ---------------------------------------------------------------------------

void frm進貨作業系統1::建立查詢面板() {
    // Whether prices are hidden is settled here from the user's rights string, when the panel is
    // built.
    單據查詢定義 q = 進貨清單::定義(進貨清單::隱藏價格(g().g銷貨作業細部));
    // The first five characters are kept and 01 replaces the day, so the range starts on the first
    // of a month: 1130512 would become 1130501.
    q.起預設 = [] { return 六十天前日期().left(5) + QStringLiteral("01"); };
    q.迄預設 = [] { return 本月最後一天(); };
    查詢_ = new 單據查詢(q, this);
    設定查詢面板(查詢_->面板());
    查詢_->重新查詢 = [this] { 開始查詢(); };
    // Both filter boxes are kept as members because 開始查詢 reads their state at each run.
    chk未到貨 = 查詢_->加入篩選(QStringLiteral("chk未到貨"), QStringLiteral("未到貨"));
    chk成本異常 = 查詢_->加入篩選(QStringLiteral("chk成本異常"), QStringLiteral("成本異常"));
    opt排序 = 查詢_->加入排序(
        QStringLiteral("opt排序"), QStringLiteral("排序方式"),
        {QStringLiteral("採購單號"), QStringLiteral("採購日期"), QStringLiteral("廠商代號")});
    // Field 1 of the chosen vendor row is handed back; a row without it gives an empty text.
    查詢_->挑選 = [this](const QString& 鍵) {
        return 開啟廠商輔助視窗(鍵, this).value(1).toString();
    };
}

void frm進貨作業系統1::設定查詢條件(int 索引) { 查詢_->設定條件(索引); }

// Filters and sort order are read afresh at each run. The columns are aligned after the query has
// filled the table, and the focus then moves to the list.
void frm進貨作業系統1::開始查詢() {
    const 語法 s = 查詢_->組合(
        [this](查詢條件& w) {
            進貨清單::加入篩選(w, chk未到貨->isChecked(), chk成本異常->isChecked());
        },
        進貨清單::排序子句(查詢_->排序()));
    執行查詢(g().g連線字串, s, 查詢_->欄寬());
    查詢_->對齊欄位();
    pic查詢明細表->焦點至表格();
}

// ---- Print panel -------------------------------------------------------------------------

void frm進貨作業系統1::建立列印面板() {
    auto* p = new 列印面板(列印面板設定{});
    p->setObjectName(QStringLiteral("pic列印"));
    設定列印面板(p);
    for (QLineEdit* t : p->txt列印範圍) {
        // Nine characters is also the length of the open upper end that 準備列印面板 fills in.
        t->setMaxLength(9);
        安裝轉大寫(t);
        安裝選取全文(t);
    }
    // The order matters: 列印進貨單 casts the chosen index straight to 進貨列印::報表, so a caption may not
    // move without that enumeration.
    sopt選擇報表 =
        選項組(p, "sopt選擇報表", QStringLiteral("選擇報表"),
               {QStringLiteral("採購單"), QStringLiteral("詢價單1"), QStringLiteral("詢價單2")});
    chk不列印單價 = new QCheckBox(QStringLiteral("不列印單價"), p);
    chk不列印單價->setObjectName(QStringLiteral("chk不列印單價"));
    sopt印表機 = 選項組(p, "sopt印表機", QStringLiteral("印表機"),
                        {QStringLiteral("點陣"), QStringLiteral("噴墨、雷射")});
    // 選項組 returns only the buttons, so the frame is reached as the parent of the first.
    p->額外區()->addWidget(sopt選擇報表[0]->parentWidget());
    p->額外區()->addWidget(chk不列印單價);
    p->額外區()->addWidget(sopt印表機[0]->parentWidget());
    // Connected before the first report is chosen below, so that choice already sets the box's
    // visibility.
    for (QRadioButton* b : sopt選擇報表)
        QObject::connect(b, &QRadioButton::toggled, this,
                         [this] { chk不列印單價->setVisible(選中(sopt選擇報表) == 0); });
    // The choices a new form starts with.
    sopt選擇報表[0]->setChecked(true);
    sopt印表機[1]->setChecked(true);
    p->選擇條件(0);
}

void frm進貨作業系統1::準備列印面板() {
    auto* p = pic列印;
    // Whichever option is chosen, the boxes take typing until an option is
    // clicked; the choices stay as the last print left them.
    for (QLineEdit* t : p->txt列印範圍) 欄位可編輯(t);
    p->lbl列印單筆->setText(m目前單號);
    // The range starts at the current slip, so left untouched it covers that slip and every later
    // number.
    p->txt列印範圍[0]->setText(m目前單號);
    // The open upper end stays in small letters (above every number).
    放入原文(p->txt列印範圍[1], QString(9, QLatin1Char('z')));
}

void frm進貨作業系統1::設定列印條件(int 索引) {
    auto* p = pic列印;
    // The range is the last option, the one 列印進貨單 tests as 2; for the others the boxes are
    // read-only.
    const bool 範圍 = 索引 == p->sopt條件設定.size() - 1;
    for (QLineEdit* t : p->txt列印範圍) {
        if (範圍)
            欄位可編輯(t);
        else
            欄位唯讀(t);
    }
    if (範圍 && isVisible()) p->txt列印範圍[0]->setFocus();
}

void frm進貨作業系統1::列印(const QString& 方式) { 列印進貨單(方式 != QStringLiteral("列印")); }

void frm進貨作業系統1::列印進貨單(bool 預覽) {
    auto& s = g();
    auto* p = pic列印;
    // With no report chosen, -1 is raised to 0, the 採購單.
    const auto 報表 = static_cast<進貨列印::報表>(qMax(0, 選中(sopt選擇報表)));
    // Anything but option 1 counts as dot matrix, no choice included.
    const bool 點陣 = 選中(sopt印表機) != 1;
    const int n = 進貨列印::每頁列數(報表, 點陣);
    const int 條件 = p->選擇();
    // Option 1 prints all slips and 2 the typed range; any other value falls to the single slip
    // named on the label.
    const 進貨列印::選擇 選 =
        條件 == 1 ? 進貨列印::選擇::全部()
        : 條件 == 2 ? 進貨列印::選擇::範圍內(p->txt列印範圍[0]->text(), p->txt列印範圍[1]->text())
                    : 進貨列印::選擇::單筆(p->lbl列印單筆->text());
    // The same login key is used to fill the print rows and to read them back, which ties the two
    // steps together.
    const QString 階段 = 登入識別();
    // Both live outside the try block because preview and print run after it; the heading must
    // last until they finish.
    std::unique_ptr<rpt進貨明細表基底> 版面;
    std::unique_ptr<公司資料::列印公司抬頭> 抬頭;
    try {
        忙碌游標 忙;
        資料庫連線 cn(s.g連線字串);
        進貨列印::填入列印明細(cn, 階段, 選, n);
        s.g點陣印表機 = 點陣;
        // Either the user's rights or the tick box is enough to be passed on as a reason to leave
        // the amounts out.
        s.g列印金額 = 進貨列印::不印金額(s.g銷貨作業細部, chk不列印單價->isChecked());
        const 資料集 rs = 進貨列印::讀取列印資料(cn, 階段, 選);
        if (rs.空的()) {
            提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), this);
            return;
        }
        // The heading and the logo file, deleted when 抬頭 goes, whatever
        // the outcome of the print.
        抬頭 = std::make_unique<公司資料::列印公司抬頭>(true);
        if (報表 == 進貨列印::報表::詢價單1)
            版面 = std::make_unique<rpt進貨明細表1_xp>();
        else if (報表 == 進貨列印::報表::詢價單2)
            版面 = std::make_unique<rpt進貨明細表2_xp>();
        else
            版面 = std::make_unique<rpt進貨明細表_xp>();
        版面->載入();
        版面->取得欲列印陣列資料(列印陣列::由列建立(rs.全部列(), rs.欄位名稱()));
    } catch (const 資料庫錯誤& e) {
        提示訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
        return;
    }
    // By now the connection is closed and the busy cursor gone, so an open preview holds neither.
    if (預覽)
        版面->預覽(this);
    else
        版面->列印(true, this);
    // Printing errors are kept by the document rather than caught above; a layout may have no
    // document, hence the first test.
    if (版面->文件() && !版面->文件()->錯誤().isEmpty())
        提示訊息(版面->文件()->錯誤(), QStringLiteral("印表錯誤"), this);
}
