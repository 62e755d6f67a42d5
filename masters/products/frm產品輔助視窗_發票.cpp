/*
 * Builds a single-choice product picker on the base class 挑選視窗, adding only a filter box with its
 * search button. The mode in 交接區 is read once, while the declaration is built, so g視窗模式 must be
 * set before the window is constructed. The first showing queries with gPickKey; later queries use
 * the typed text, trimmed.
 */
#include "masters/products/frm產品輔助視窗_發票.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "masters/products/產品資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "core/表單交接.h"

註冊功能表單類別(frm產品輔助視窗_發票);

namespace {
挑選視窗::宣告 發票宣告() {
    const bool BOM = 交接區().g視窗模式 == QStringLiteral("BOM");
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm產品輔助視窗_發票");
    d.標題 = QStringLiteral("產品輔助視窗(發票)");
    d.寬度twips = 8700;
    // Price and stock share one visible place: one gets 1200 and the other 0, so the widths total
    // 7950 in both modes and the column positions stay the same.
    d.欄寬 = {2000, 4750, BOM ? 0 : 1200, BOM ? 1200 : 0, 0};
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    d.欄對齊 = {{2, 右}, {3, 右}};
    d.規則 = 位置規則::固定窄版;
    d.查詢名稱 = QStringLiteral("取得所有產品資料");
    return d;
}
}  // namespace

frm產品輔助視窗_發票::frm產品輔助視窗_發票(QWidget* 父視窗) : 挑選視窗(發票宣告(), 父視窗) {
    Label1 = new QLabel(QStringLiteral("篩選代號或名稱："), SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt篩選 = new QLineEdit(SSPanel1);
    txt篩選->setObjectName(QStringLiteral("txt篩選"));
    scmd查詢 = new QPushButton(QStringLiteral("查詢"), SSPanel1);
    scmd查詢->setObjectName(QStringLiteral("scmd查詢"));
    scmd查詢->setAutoDefault(false);
    QHBoxLayout* 上 = 上方列();
    上->addWidget(Label1);
    上->addWidget(txt篩選, 1);
    上->addWidget(scmd查詢);
    安裝選取全文(txt篩選);
    connect(scmd查詢, &QPushButton::clicked, this,
            [this] { 取得所有產品資料(txt篩選->text().trimmed()); });
}

void frm產品輔助視窗_發票::首次啟動() {
    // The waiting text is set before the query and gives way to the selection hint when the query
    // call returns.
    設定狀態文字(QStringLiteral("篩選資料中, 請稍等..."));
    txt篩選->setText(交接區().gPickKey);
    取得所有產品資料(交接區().gPickKey);
    設定狀態文字(QStringLiteral("選取時請按[ENTER]或滑鼠右鍵一下!!"));
}

void frm產品輔助視窗_發票::取得所有產品資料(const QString& 篩選) {
    載入清單([&](資料庫連線& cn) { return 產品資料::單選挑選清單(cn, 篩選); },
             QStringLiteral("取得所有產品資料錯誤"));
}

bool frm產品輔助視窗_發票::eventFilter(QObject* 物件, QEvent* e) {
    if (物件 == txt篩選 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Typing Enter here searches instead of choosing a row; the event stops at this filter
            // even if the window is disabled.
            if (isEnabled()) 取得所有產品資料(txt篩選->text().trimmed());
            return true;
        }
    }
    return 挑選視窗::eventFilter(物件, e);
}
