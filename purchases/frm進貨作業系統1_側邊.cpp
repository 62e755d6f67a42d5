// The purchase slip form's side buttons with their Toolbar2 and Toolbar3
// twins: the history take-over, the change log, the masters and the
// voucher, the quick find and the copy.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <memory>

#include "core/表單交接.h"
#include "core/單據側邊步驟.h"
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

// A function the rights string allows at a position; refused with the
// message.
bool 允許(const QString& 細部, int 位置, QWidget* 父) {
    // The position counts within one rights string, so the caller must pair the two: 側邊按鈕 asks for
    // position 1 of g產品管理細部 for products but position 2 of g基本資料細部 for vendors.
    if (功能允許(細部, 位置)) return true;
    警告訊息(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"), 父);
    return false;
}

// The button belongs to 父. It takes no focus, so a click leaves the cursor in the header box or
// grid line being worked on, and 側邊按鈕 can still read that line as the current one.
QPushButton* 側邊鈕(QWidget* 父, const char* 名, const char* 標題, const char* 提示 = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(標題), 父);
    b->setObjectName(QString::fromUtf8(名));
    b->setFocusPolicy(Qt::NoFocus);
    if (提示) b->setToolTip(QString::fromUtf8(提示));
    return b;
}

// A set of radio options in a titled frame, the chosen caption blue and the
// others grey.
}  // namespace

// The buttons come first because the last step turns the copy key off. It stays off until 模式變更
// reports the modify mode.
void frm進貨作業系統1::建立週邊() {
    建立側邊按鈕();
    建立查詢面板();
    建立列印面板();
    複製鈕停用();
}

void frm進貨作業系統1::建立側邊按鈕() {
    // Toolbar2 and Toolbar3 stand under Toolbar1 in every mode.
    附屬工具列 = new 附屬工具列組(
        {{QStringLiteral("Toolbar2"),
          {{QStringLiteral("查歷史"), QStringLiteral("查歷史"), QStringLiteral("查採購歷史資料")},
           {QStringLiteral("查尾筆"), QStringLiteral("查尾筆"),
            QStringLiteral("查同產品採購尾筆資料")}}},
         {QStringLiteral("Toolbar3"),
          {{QStringLiteral("複製"), QStringLiteral("複製"), QStringLiteral("複製")},
           {QStringLiteral("記錄"), QStringLiteral("記錄"), QStringLiteral("記錄")},
           {QStringLiteral("廠商"), QStringLiteral("廠商"), QStringLiteral("廠商管理系統")},
           {QStringLiteral("產品"), QStringLiteral("產品"), QStringLiteral("產品基本資料")}}}},
        this);
    // Toolbar keys and side buttons meet in 側邊按鈕 through the same key texts. A key renamed in the
    // lists above must be renamed there too, or the click matches no branch and does nothing.
    附屬工具列->按下 = [this](const QString& 鍵) { 側邊按鈕(鍵); };
    // The main window's toolbar area takes only a QToolBar, so the key group is wrapped in one.
    auto* 區 = new QToolBar(this);
    區->setObjectName(QStringLiteral("附屬工具列區"));
    區->setMovable(false);
    區->addWidget(附屬工具列);
    // On a row of their own, so that Toolbar1's keys keep their room on a
    // narrow screen.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, 區);
    auto* 側邊 = new QWidget(pic表頭);
    側邊->setObjectName(QStringLiteral("pic側邊"));
    auto* 鈕區 = new QGridLayout(側邊);
    鈕區->setContentsMargins(0, 0, 0, 0);
    scmd查歷史 = 側邊鈕(側邊, "scmd查歷史", "採購史", "查採購歷史資料");
    scmd查尾筆 = 側邊鈕(側邊, "scmd查尾筆", "查尾筆", "查同產品採購尾筆資料");
    scmd查詢價 = 側邊鈕(側邊, "scmd查詢價", "查詢價", "查廠商詢價記錄");
    scmd記錄 = 側邊鈕(側邊, "scmd記錄", "記錄");
    scmd複製 = 側邊鈕(側邊, "scmd複製", "複製");
    scmd廠商 = 側邊鈕(側邊, "scmd廠商", "廠商", "廠商管理系統");
    scmd產品 = 側邊鈕(側邊, "scmd產品", "產品", "產品基本資料");
    scmd速查 = 側邊鈕(側邊, "scmd速查", "速查");
    scmd傳票 = 側邊鈕(側邊, "scmd傳票", "傳票", "傳票輸入作業");
    // Each button's key is the text 側邊按鈕 compares, which may differ from its caption: scmd查歷史
    // shows 採購史 but sends 查歷史.
    const std::pair<QPushButton*, const char*> 鈕們[] = {
        {scmd查歷史, "查歷史"}, {scmd查尾筆, "查尾筆"}, {scmd查詢價, "查詢價"},
        {scmd記錄, "記錄"},     {scmd複製, "複製"},     {scmd廠商, "廠商"},
        {scmd產品, "產品"},     {scmd速查, "速查"},     {scmd傳票, "傳票"}};
    int i = 0;
    for (auto [b, 鍵] : 鈕們) {
        // Three to a row in list order: 複製, at i = 4, lands in row 1, column 1.
        鈕區->addWidget(b, i / 3, i % 3);
        ++i;
        const QString k = QString::fromUtf8(鍵);
        // The key is captured by value, as the loop's own variables are gone by the time of a
        // click.
        QObject::connect(b, &QPushButton::clicked, this, [this, k] { 側邊按鈕(k); });
    }
    緊湊按鈕(側邊);
    表頭_.版面()->addWidget(側邊, 0, 10, 4, 1);
}

// Switches the side button and its Toolbar3 twin together, so that neither offers a copy the other
// refuses.
void frm進貨作業系統1::設定複製鈕(bool 啟用) {
    if (scmd複製) scmd複製->setEnabled(啟用);
    if (附屬工具列)
        if (QAction* a = 附屬工具列->按鈕(QStringLiteral("複製"))) a->setEnabled(啟用);
}

// Only these two modes touch the copy key; any other leaves it as it was.
void frm進貨作業系統1::模式變更(const QString& 模式) {
    if (模式 == 模式::新增) 複製鈕停用();
    if (模式 == 模式::修改) 複製鈕啟用();
}

void frm進貨作業系統1::鎖定畫面() {
    單據表單::鎖定畫面();
    複製鈕停用();
}

// ---- Side buttons --------------------------------------------------------------------------

void frm進貨作業系統1::側邊按鈕(const QString& 鍵) {
    auto& s = g();
    if (鍵 == QStringLiteral("查歷史")) {
        // The three history keys open the same window and differ only in the mode text handed to
        // it.
        帶入歷史明細(QStringLiteral("全部"));
    } else if (鍵 == QStringLiteral("查尾筆")) {
        帶入歷史明細(QStringLiteral("進貨"));
    } else if (鍵 == QStringLiteral("查詢價")) {
        帶入歷史明細(QStringLiteral("詢價"));
    } else if (鍵 == QStringLiteral("記錄")) {
        // frm記錄 is given nothing but its parent, so the slip's kind and number must stand in the
        // shared hand-over area before it is created. The number is that of the current slip, not
        // what may have been typed in the box.
        交接區().g單據種類 = QStringLiteral("進貨");
        交接區().g單據號碼 = m目前單號;
        frm記錄 d(this);
        d.exec();
    } else if (鍵 == QStringLiteral("產品")) {
        // The right is checked before anything is read; a refusal has already shown its message.
        if (!允許(s.g產品管理細部, 1, this)) return;
        const int 列 = fml明細->目前列();
        // Column 2 is the product code. With no current line the code is empty and the look-up
        // below is skipped.
        const QString 代號 = 列 >= 1 ? fml明細->文字(列, 2).trimmed() : QString();
        進貨產品 p;
        連線試行(s.g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this,
                 [&](資料庫連線& cn) {
                     if (!代號.isEmpty()) 進貨查詢::產品(cn, 代號, true, &p);
                 });
        // The master opens whatever the look-up gave: p starts empty, so an empty line or an
        // unknown code opens it without a product.
        開啟主檔視窗(QStringLiteral("frm產品基本資料"), QStringLiteral("產品基本資料"), p.產品代號,
                     this);
    } else if (鍵 == QStringLiteral("廠商")) {
        if (!允許(s.g基本資料細部, 2, this)) return;
        進貨廠商 v;
        連線試行(s.g連線字串, QStringLiteral("依廠商代號取得廠商資料錯誤"), this,
                 [&](資料庫連線& cn) {
                     // Looked up like the product above: the code handed on is the one the vendor
                     // record holds, not the text typed.
                     const QString 代號 = txt廠商代號->text().trimmed();
                     if (!代號.isEmpty()) 進貨查詢::廠商(cn, 代號, true, &v);
                 });
        開啟主檔視窗(QStringLiteral("frm廠商管理系統"), QStringLiteral("廠商管理系統"), v.廠商代號,
                     this);
    } else if (鍵 == QStringLiteral("傳票")) {
        if (!允許(s.g會計細部, 1, this)) return;
        開啟主檔視窗(QStringLiteral("frm傳票輸入作業"), QStringLiteral("傳票輸入作業"),
                     txt傳票單號->text(), this);
    } else if (鍵 == QStringLiteral("速查")) {
        速查單據(*this, 速查宣告());
    } else if (鍵 == QStringLiteral("複製")) {
        // Setting 1 decides whether numbers run by day. The same flag goes into the prefix and
        // into the next number, which must agree. The copy is dated today for this proposal; the
        // save later takes its number from 複製單號 and its date from the hand-over area.
        const bool 依日 = g().g設定1 == QLatin1String("1");
        複製單據(*this, {.種類 = QStringLiteral("進貨"),
                         .錯誤標題 = QStringLiteral("取得進貨單號流水號錯誤"),
                         .提案 = [依日](資料庫連線& cn) {
                             return 進貨資料::下一單號(
                                 cn, 進貨資料::前置({}, false, 依日, 系統時鐘::今天()), 依日);
                         }});
    }
}

void frm進貨作業系統1::帶入歷史明細(const QString& 模式) {
    auto& s = g();
    // The mode and the vendor are handed over before the window is created, and its answer comes
    // back the same way in gPickConfirmed and gPickRows.
    交接區().g視窗模式 = 模式;
    交接區().g客戶廠商代號 = txt廠商代號->text().trimmed();
    交接區().g客戶廠商名稱 = lbl廠商簡稱->text().trimmed();
    {
        frm歷史資料視窗_進貨 d(this);
        d.exec();
    }
    if (!交接區().gPickConfirmed) return;
    // Every returned row is ticked: the rows end at the first one that is
    // not, so a ticked enquiry without a date is taken over too.
    歷史帶入設定 設定;
    // Targets are grid columns 2 (product code) to 8 (cost price), in the order of the returned
    // fields; the line number in column 1 is not among them.
    設定.目標欄 = {2, 3, 4, 5, 6, 7, 8};
    設定.結束於 = 歷史帶入設定::結束::未勾選;
    // The leading :: is needed: without it the name would find this method instead of the slip
    // kit's function. Zero rows taken over leaves the slip unmarked and its totals alone.
    if (::帶入歷史明細(*this, 交接區().gPickRows, 設定) == 0) return;
    m已編輯 = true;
    重算合計();
}

// Only the declaration is built here; 速查單據 runs it. Its steps hold this form's pointer, so it must
// not outlive the form.
單據速查宣告 frm進貨作業系統1::速查宣告() {
    // None found: the list on the number, the narrower, else on the vendor.
    return {.種類 = QStringLiteral("進貨"),
            .開啟 = [this] { 顯示註冊表單(QStringLiteral("frm速查_銷貨"), QStringLiteral("速查"), this); },
            .找 = [](資料庫連線& cn, const QString& 單號, const QString& 名稱) {
                return 進貨清單::速查(cn, 單號, 名稱);
            },
            .顯示 = [this](const QString& 單號) { 依進貨單號顯示資料(單號); },
            .改查詢 = {{進貨清單::廠商名稱, 1}, {進貨清單::採購單號, 0}}};
}

