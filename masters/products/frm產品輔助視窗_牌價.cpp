/*
 * Builds a product picker in which several rows can be ticked, by handing a column declaration to
 * the base class 挑選視窗 and adding a filter row above the list and two buttons below it. Input and
 * results travel through the shared 交接區: the first showing queries with gPickKey, and the search
 * button or Enter in the filter box queries again with the typed text. Confirming goes through the
 * base's 傳回勾選列. The constructor wipes the result fields, so a caller reads them after the window
 * closes and before another one is built.
 */
#include "masters/products/frm產品輔助視窗_牌價.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "masters/products/產品資料.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/挑選清單查詢.h"
#include "platform/forms/欄位工具.h"
#include "core/表單交接.h"

註冊功能表單類別(frm產品輔助視窗_牌價);

namespace {
挑選視窗::宣告 牌價宣告() {
    const bool 隱藏 = 挑選清單::隱藏成本(g().g產品管理細部, g().g銷貨作業細部);
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm產品輔助視窗_牌價");
    d.標題 = QStringLiteral("產品輔助視窗");
    d.寬度twips = 9360;
    // Hiding the cost gives its 800 to the name column (3200 + 800 = 4000), so the widths add up
    // to 8650 either way. Column 3 stays in the list at width 0 because later columns are
    // addressed by position.
    d.欄寬 = {400, 1400, 隱藏 ? 4000 : 3200, 隱藏 ? 0 : 800, 800, 800, 800, 450, 0};
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    d.欄對齊 = {{0, Qt::AlignCenter}, {3, 右}, {4, 右}, {5, 右}, {6, 右}, {8, Qt::AlignCenter}};
    d.標題列著色 = true;
    d.規則 = 位置規則::固定窄版;
    d.查詢名稱 = QStringLiteral("取得所有產品資料");
    d.勾選模式 = true;
    return d;
}
}  // namespace

frm產品輔助視窗_牌價::frm產品輔助視窗_牌價(QWidget* 父視窗) : 挑選視窗(牌價宣告(), 父視窗) {
    Label1 = new QLabel(QStringLiteral("篩選代號或名稱："), SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt篩選 = new QLineEdit(SSPanel1);
    txt篩選->setObjectName(QStringLiteral("txt篩選"));
    scmd查詢 = new QPushButton(QStringLiteral("查詢"), SSPanel1);
    scmd查詢->setObjectName(QStringLiteral("scmd查詢"));
    scmd確定 = new QPushButton(QStringLiteral("確 定"), SSPanel1);
    scmd確定->setObjectName(QStringLiteral("scmd確定"));
    scmd取消 = new QPushButton(QStringLiteral("離 開"), SSPanel1);
    scmd取消->setObjectName(QStringLiteral("scmd取消"));
    // In a Qt dialog Enter presses an auto-default button; switching that off keeps the key for
    // the filter box and the rows.
    for (QPushButton* b : {scmd查詢, scmd確定, scmd取消}) b->setAutoDefault(false);
    QHBoxLayout* 上 = 上方列();
    上->addWidget(Label1);
    上->addWidget(txt篩選, 1);
    上->addWidget(scmd查詢);
    QHBoxLayout* 下 = 下方列();
    下->addStretch(1);
    下->addWidget(scmd確定);
    下->addWidget(scmd取消);
    設定狀態文字(QStringLiteral("選取時請按[ENTER]或滑鼠右鍵一下!!"));

    交接區().gPickRow = QVector<QVariant>(51);
    交接區().gPickRows = QVector<QVector<QVariant>>(1001, QVector<QVariant>(31));
    // Cleared before anything can be picked, so leaving by 離 開 does not pass on a confirmation
    // from an earlier picker.
    交接區().gPickConfirmed = false;
    安裝選取全文(txt篩選);
    connect(scmd查詢, &QPushButton::clicked, this,
            [this] { 取得所有產品資料(txt篩選->text().trimmed()); });
    connect(scmd確定, &QPushButton::clicked, this, [this] { 傳回勾選列(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });
}

void frm產品輔助視窗_牌價::首次啟動() {
    txt篩選->setText(交接區().gPickKey);
    取得所有產品資料(交接區().gPickKey);
}

void frm產品輔助視窗_牌價::取得所有產品資料(const QString& 篩選) {
    const QStringList 已選 = 交接區().g已選代號;
    載入清單([&](資料庫連線& cn) { return 產品資料::牌價挑選清單(cn, 篩選, 已選); },
             QStringLiteral("取得所有產品資料錯誤"));
}

bool frm產品輔助視窗_牌價::eventFilter(QObject* 物件, QEvent* e) {
    if (物件 == txt篩選 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (isEnabled()) 取得所有產品資料(txt篩選->text().trimmed());
            // Enter is consumed even while the window is disabled, when no query is started, so it
            // does not reach the base filter.
            return true;
        }
    }
    return 挑選視窗::eventFilter(物件, e);
}
