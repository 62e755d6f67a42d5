#include "stock/frm產品異動表.h"

#include <QDate>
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
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "stock/rpt產品異動表.h"
#include "stock/庫存報表.h"
#include "stock/庫存表單工具.h"

註冊功能表單類別(frm產品異動表);

frm產品異動表::frm產品異動表(QWidget* 父) : QWidget(父) {
    setObjectName(QStringLiteral("frm產品異動表"));
    setWindowTitle(QStringLiteral("產品異動表"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 版面 = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    auto* 離開 = Toolbar1->addAction(QStringLiteral("離開"), this, [this] { close(); });
    離開->setObjectName(QStringLiteral("exit"));
    離開->setToolTip(QStringLiteral("離開(ESC)"));
    版面->addWidget(Toolbar1);

    auto* 框 = new QGridLayout;
    auto* 標題 = new QLabel(QStringLiteral("條件設定"), this);
    標題->setObjectName(QStringLiteral("Label21"));
    框->addWidget(標題, 0, 0, 1, 4);
    txt日期_起 = 庫存表單::文字框(this, QStringLiteral("txt日期_起"), 7);
    txt日期_末 = 庫存表單::文字框(this, QStringLiteral("txt日期_末"), 7);
    txt代號_起 = 庫存表單::文字框(this, QStringLiteral("txt代號_起"), 15);
    txt代號_末 = 庫存表單::文字框(this, QStringLiteral("txt代號_末"), 15);
    txt名稱 = 庫存表單::文字框(this, QStringLiteral("txt名稱"), 50);
    庫存表單::範圍列(框, 1, QStringLiteral("日　　期:"), txt日期_起, txt日期_末);
    庫存表單::範圍列(框, 2, QStringLiteral("產品代號:"), txt代號_起, txt代號_末);
    庫存表單::範圍列(框, 3, QStringLiteral("產品名稱:"), txt名稱, nullptr);
    ssc列印 = 庫存表單::按鈕(this, QStringLiteral("ssc列印"), QStringLiteral("列印"));
    ssc預覽列印 = 庫存表單::按鈕(this, QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"));
    ssc回前畫面_列印 =
        庫存表單::按鈕(this, QStringLiteral("ssc回前畫面_列印"), QStringLiteral("離　　開"));
    框->addWidget(ssc列印, 1, 4);
    框->addWidget(ssc預覽列印, 2, 4);
    框->addWidget(ssc回前畫面_列印, 3, 4);
    版面->addLayout(框);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    版面->addWidget(StatusBar1);

    for (QLineEdit* 日 : {txt日期_起, txt日期_末}) 庫存表單::日期欄(日);
    庫存表單::鍵入轉大寫(txt代號_起);
    庫存表單::鍵入轉大寫(txt代號_末);
    安裝畫面選取全文(this);
    安裝畫面Enter換欄(this);
    connect(ssc列印, &QPushButton::clicked, this, [this] { 列印(false); });
    connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印(true); });
    connect(ssc回前畫面_列印, &QPushButton::clicked, this, [this] { close(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] { close(); });
    畫面置中(this);
    清除畫面(this);
    首次啟動時(this, [this] { 首次啟動(); });
}

void frm產品異動表::首次啟動() {
    txt日期_起->setText(今日民國日期().left(5) + QStringLiteral("01"));
    txt日期_末->setText(本月最後一天());
    txt代號_起->clear();
    txt代號_末->setText(QString(txt代號_末->maxLength(), QLatin1Char('z')));
    StatusBar1->showMessage(今日民國日期());
    txt日期_起->setFocus();
    全選文字(txt日期_起);
}

void frm產品異動表::列印(bool 預覽) {
    if (!庫存表單::檢查日期欄(txt日期_起, this) || !庫存表單::檢查日期欄(txt日期_末, this)) return;
    列印產品異動表(預覽);
}

void frm產品異動表::列印產品異動表(bool 預覽) {
    auto& s = g();
    const auto p = 庫存報表::異動表參數(txt日期_起->text(), txt日期_末->text(), txt代號_起->text(),
                                        txt代號_末->text(), txt名稱->text());
    s.g列印參數5 = p.參數5;
    s.g列印參數6 = p.參數6;
    s.g列印參數1 = p.參數1;
    s.g列印參數2 = p.參數2;
    s.g列印參數3 = p.參數3;
    try {
        {
            忙碌游標 忙;
            資料庫連線 cn(s.g連線字串);
            const auto q = 庫存報表::異動表語法(p);
            if (cn.查詢(q.sql + QStringLiteral(" LIMIT 1"), q.參數).空的()) {
                警告訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), this);
                return;
            }
            公司資料::讀取公司抬頭(s.g連線字串);
        }
        rpt產品異動表 版面(s.g連線字串, p, s.g公司名稱);
        庫存表單::輸出版面(版面, 預覽, this);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
    }
}
