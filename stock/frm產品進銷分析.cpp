#include "stock/frm產品進銷分析.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/按鈕列.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "stock/frm產品進銷分析轉Excel.h"
#include "stock/rpt產品進銷分析表.h"
#include "stock/庫存報表.h"
#include "stock/庫存表單工具.h"
#include "stock/庫存調整.h"
#include "core/表單交接.h"

註冊功能表單類別(frm產品進銷分析);

namespace {
const QString 單一產品視窗 = QStringLiteral("frm產品輔助視窗_發票");
}

frm產品進銷分析::frm產品進銷分析(QWidget* 父) : QWidget(父) {
    setObjectName(QStringLiteral("frm產品進銷分析"));
    setWindowTitle(QStringLiteral("產品進銷分析"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 版面 = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    auto* 離開 = Toolbar1->addAction(QStringLiteral("   離開   "), this, [this] { close(); });
    離開->setObjectName(QStringLiteral("exit"));
    離開->setToolTip(QStringLiteral("離開(ESC)"));
    Toolbar1->addAction(QStringLiteral("列印"), this, [this] { 列印產品進銷分析({}); })
        ->setObjectName(QStringLiteral("print"));
    Toolbar1
        ->addAction(QStringLiteral("轉Excel"), this,
                    [this] { 列印產品進銷分析(QStringLiteral("轉Excel")); })
        ->setObjectName(QStringLiteral("轉Excel"));
    版面->addWidget(Toolbar1);

    auto* 框 = new QGridLayout;
    using 庫存表單::按鈕;
    using 庫存表單::文字框;
    txt異動日期_起 = 文字框(this, QStringLiteral("txt異動日期_起"), 7);
    txt異動日期_末 = 文字框(this, QStringLiteral("txt異動日期_末"), 7);
    txt客戶代號 = 文字框(this, QStringLiteral("txt客戶代號"), 20);
    scmd客戶代號 = 按鈕(this, QStringLiteral("scmd客戶代號"), QStringLiteral("..."));
    txt廠商代號 = 文字框(this, QStringLiteral("txt廠商代號"), 20);
    scmd廠商代號 = 按鈕(this, QStringLiteral("scmd廠商代號"), QStringLiteral("..."));
    txt產品代號 = 文字框(this, QStringLiteral("txt產品代號"), 15);
    scmd產品代號 = 按鈕(this, QStringLiteral("scmd產品代號"), QStringLiteral("..."));
    txt產品名稱 = 文字框(this, QStringLiteral("txt產品名稱"), 50);
    cmd確定 = 按鈕(this, QStringLiteral("cmd確定"), QStringLiteral("查詢"));
    庫存表單::範圍列(框, 0, QStringLiteral("異動日期:"), txt異動日期_起, txt異動日期_末);
    框->addWidget(new QLabel(QStringLiteral("客戶:"), this), 1, 0);
    框->addWidget(txt客戶代號, 1, 1);
    框->addWidget(scmd客戶代號, 1, 2);
    框->addWidget(new QLabel(QStringLiteral("廠商:"), this), 1, 3);
    框->addWidget(txt廠商代號, 1, 4);
    框->addWidget(scmd廠商代號, 1, 5);
    框->addWidget(new QLabel(QStringLiteral("產品代號:"), this), 2, 0);
    框->addWidget(txt產品代號, 2, 1);
    框->addWidget(scmd產品代號, 2, 2);
    框->addWidget(txt產品名稱, 2, 3, 1, 2);
    框->addWidget(cmd確定, 2, 5);
    版面->addLayout(框);
    MSHFlexGrid1 = new 清單表格(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    版面->addWidget(MSHFlexGrid1, 1);
    auto* 合計 = new QHBoxLayout;
    for (auto [欄, 名, 標] : {std::tuple{&txt進貨數量, "txt進貨數量", "進貨數量:"},
                              std::tuple{&txt銷貨數量, "txt銷貨數量", "銷貨數量:"},
                              std::tuple{&txt結餘, "txt結餘", "結餘:"}}) {
        *欄 = 文字框(this, QString::fromUtf8(名), 10);
        合計->addWidget(new QLabel(QString::fromUtf8(標), this));
        合計->addWidget(*欄);
    }
    版面->addLayout(合計);
    StatusBar1 = 對話狀態列(this);
    狀態面板 = 筆數日期面板(StatusBar1, QStringLiteral("查詢筆數"));
    版面->addWidget(StatusBar1);

    套用表格顏色(*MSHFlexGrid1);
    for (QLineEdit* 日 : {txt異動日期_起, txt異動日期_末}) 庫存表單::日期欄(日);
    for (QLineEdit* t : {txt產品代號, txt客戶代號, txt廠商代號}) 庫存表單::鍵入轉大寫(t);
    // Any change of the code, typed or put there, empties the name: a code
    // is always shown with its own name or none.
    connect(txt產品代號, &QLineEdit::textChanged, this, [this] { txt產品名稱->clear(); });
    按Enter時(txt產品代號, [this] { 產品Enter(); });
    connect(scmd產品代號, &QPushButton::clicked, this, [this] {
        if (挑選產品({})) {
            分析();
            txt產品代號->setFocus();
            全選文字(txt產品代號);
        }
    });
    connect(scmd客戶代號, &QPushButton::clicked, this, [this] {
        const auto r = 開啟客戶輔助視窗(txt客戶代號->text().trimmed(), false, this);
        if (!r.value(0).toString().trimmed().isEmpty()) {
            txt客戶代號->setText(r.value(1).toString().trimmed());
            txt客戶代號->setFocus();
        }
    });
    connect(scmd廠商代號, &QPushButton::clicked, this, [this] {
        const auto r = 開啟廠商輔助視窗(txt廠商代號->text().trimmed(), this);
        if (!r.value(0).toString().trimmed().isEmpty()) {
            txt廠商代號->setText(r.value(1).toString().trimmed());
            txt廠商代號->setFocus();
        }
    });
    connect(cmd確定, &QPushButton::clicked, this, [this] { 分析(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { close(); });
    安裝畫面選取全文(this);
    安裝畫面Enter換欄(this);
    畫面置中(this);
    清除畫面(this);
    首次啟動時(this, [this] { 首次啟動(); });
}

void frm產品進銷分析::首次啟動() {
    for (QLineEdit* t : {txt進貨數量, txt銷貨數量, txt結餘}) 唯讀欄位(t);
    txt異動日期_起->setText(一百八十天前日期().left(5) + QStringLiteral("01"));
    txt異動日期_末->setText(本月最後一天());
    txt產品代號->setText(交接區().g產品代號);
    txt產品名稱->setText(交接區().g產品名稱);
    if (!交接區().g產品代號.isEmpty()) 分析();
}

進銷分析抬頭 frm產品進銷分析::抬頭() const {
    return {g().g公司名稱, g().g列印參數5, g().g列印參數6, txt產品代號->text(),
            txt產品名稱->text()};
}

bool frm產品進銷分析::挑選產品(const QString& 鍵) {
    交接區().gPickKey = 鍵;
    交接區().gPickRow = QVector<QVariant>(51);
    交接區().g視窗模式.clear();
    QString 代號, 名稱;
    if (主選單::已註冊功能表單(單一產品視窗)) {
        if (QWidget* w = 主選單::取得或建立功能表單(單一產品視窗)) {
            w->setWindowModality(Qt::ApplicationModal);
            if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
            代號 = 交接區().gPickRow.value(0).toString().trimmed();
            名稱 = 交接區().gPickRow.value(1).toString().trimmed();
        }
    } else {
        // Until the single-product window is there, the multi-select list
        // serves: its first checked product.
        const 多選結果 r = 開啟產品輔助視窗(鍵, QString(), QString(), this);
        if (r.已確認 && !r.列.isEmpty()) {
            代號 = r.列.first().value(1).toString().trimmed();
            名稱 = r.列.first().value(2).toString().trimmed();
        }
    }
    if (代號.isEmpty()) return false;
    txt產品代號->setText(代號);
    txt產品名稱->setText(名稱);
    return true;
}

void frm產品進銷分析::產品Enter() {
    const QString 鍵 = txt產品代號->text().trimmed();
    std::optional<庫存調整::產品> p;
    // A failed look-up has found nothing: after its message the pick-list
    // opens on the text typed, as for a code not on record.
    try {
        資料庫連線 cn(g().g連線字串);
        p = 庫存調整::查詢產品(cn, 鍵, true);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        p.reset();
    }
    if (p) {
        txt產品代號->setText(p->代號);
        txt產品名稱->setText(p->名稱);
    } else if (!挑選產品(鍵)) {
        txt產品代號->clear();
        txt產品名稱->clear();
    }
    分析();
}

bool frm產品進銷分析::檢查條件(const QString& 無產品訊息) {
    if (txt產品代號->text().trimmed().isEmpty()) {
        提示訊息(無產品訊息, QStringLiteral("訊息"), this);
        txt產品代號->setFocus();
        return false;
    }
    if (!庫存表單::檢查日期欄(txt異動日期_起, this) || !庫存表單::檢查日期欄(txt異動日期_末, this))
        return false;
    auto& s = g();
    s.g列印參數5 = txt異動日期_起->text().trimmed();
    s.g列印參數6 = txt異動日期_末->text().trimmed().isEmpty() ? QStringLiteral("9999999")
                                                              : txt異動日期_末->text().trimmed();
    s.g列印參數1 = txt客戶代號->text().trimmed();
    s.g列印參數2 = txt廠商代號->text().trimmed();
    return true;
}

bool frm產品進銷分析::填入(const QString& 錯誤標題) {
    const auto& s = g();
    庫存報表::分析條件 c;
    c.產品代號 = txt產品代號->text();
    c.日期起 = s.g列印參數5;
    c.日期末 = s.g列印參數6;
    c.客戶 = s.g列印參數1;
    c.廠商 = s.g列印參數2;
    c.限本人客戶 = s.g銷貨作業細部.mid(7, 1) == QLatin1String("1");
    c.業務員代號 = s.g業務員代號;
    忙碌游標 忙;
    return 連線試行(s.g連線字串, 錯誤標題, this,
                    [&](資料庫連線& cn) { 庫存報表::填入進銷分析(cn, 登入識別(), c); });
}

void frm產品進銷分析::分析() {
    const QString 標題 = QStringLiteral("查詢錯誤");
    if (!檢查條件(QStringLiteral("請先選擇欲查詢的產品!")) || !填入(標題)) return;
    忙碌游標 忙;
    連線試行(g().g連線字串, 標題, this, [&](資料庫連線& cn) {
        const auto 合 = 庫存報表::合計進銷分析(cn, 登入識別());
        txt進貨數量->setText(合.進貨數量);
        txt銷貨數量->setText(合.銷貨數量);
        txt結餘->setText(合.結餘);
        const 資料集 列 = 庫存報表::讀取進銷分析(cn, 登入識別());
        const int 舊列 = qMax(1, MSHFlexGrid1->目前列());
        QVector<QVector<QVariant>> 值;
        for (const auto& r : 列.全部列()) 值.append(r.mid(0, 9));
        MSHFlexGrid1->設定資料(列.欄位名稱().mid(0, 9), 值);
        MSHFlexGrid1->設定欄寬(QVector<int>{800, 1100, 1300, 1900, 1100, 1100, 600, 1100, 1100});
        for (int c : {4, 5, 7, 8}) MSHFlexGrid1->設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
        if (!值.isEmpty()) MSHFlexGrid1->設定目前列(舊列 <= 值.size() ? 舊列 : 值.size());
        狀態面板[1]->setText(QString::number(值.size()));
        if (值.isEmpty()) 錯誤訊息(QStringLiteral("查無任何資料!"), QStringLiteral("錯誤"), this);
    });
}

// The print and the export: the work table refilled, nothing for an empty
// one, the company heading, then the preview or the export dialog. A
// database error anywhere on the way (the layout reads the work table as it
// runs) is said under "印表錯誤" and the form goes on.
void frm產品進銷分析::列印產品進銷分析(const QString& 鍵) {
    const QString 標題 = QStringLiteral("印表錯誤");
    if (!檢查條件(QStringLiteral("請先選擇欲列印的產品!")) || !填入(標題)) return;
    bool 有資料 = false;
    if (!連線試行(g().g連線字串, 標題, this, [&](資料庫連線& cn) {
            忙碌游標 忙;
            有資料 = !庫存報表::讀取進銷分析(cn, 登入識別()).空的();
            if (有資料) 公司資料::讀取公司抬頭(g().g連線字串);
        }))
        return;
    if (!有資料) {
        警告訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), this);
        return;
    }
    if (鍵 == QStringLiteral("轉Excel")) {
        frm產品進銷分析轉Excel d(登入識別(), 抬頭(), this);
        d.exec();
        return;
    }
    try {
        rpt產品進銷分析表 v(g().g連線字串, 登入識別(), 抬頭());
        庫存表單::輸出版面(v, true, this);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), 標題, this);
    }
}
