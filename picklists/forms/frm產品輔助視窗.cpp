/*
 * Runs a product search whose routes all end in 取得所有產品資料: the first activation with the
 * handed-over key, the two search buttons, Enter in the filter box and the check box. That method
 * builds the query from the key, the kind of search and the scope. The scope is fixed from the
 * hand-over area at construction, so the caller must set it before then.
 */
#include "picklists/forms/frm產品輔助視窗.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "platform/forms/欄位工具.h"
#include "platform/grid/清單表格.h"
#include "core/表單交接.h"

namespace {
挑選視窗::宣告 產品宣告() {
    const bool 隱藏 = 挑選清單::隱藏成本(g().g產品管理細部, g().g銷貨作業細部);
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm產品輔助視窗");
    d.標題 = QStringLiteral("產品輔助視窗");
    d.寬度twips = 9360;
    // Hiding the cost gives its 800 to the column before it (3200 + 800 = 4000), so the total
    // width stays the same. The hidden column keeps index 3, so the alignments below hold in both
    // cases.
    d.欄寬 = {400, 1400, 隱藏 ? 4000 : 3200, 隱藏 ? 0 : 800, 800, 800, 800, 450, 0};
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    d.欄對齊 = {{0, Qt::AlignCenter}, {3, 右}, {4, 右}, {5, 右}, {6, 右}, {8, Qt::AlignCenter}};
    d.標題列著色 = true;
    d.查詢名稱 = QStringLiteral("取得所有產品資料");
    d.勾選模式 = true;
    // A batch holds more rows than the window returns (1001), so ticking up to
    // that many and past it never waits on a read; still a bounded part of a
    // big catalogue.
    d.批量 = 2000;
    return d;
}
}  // namespace

frm產品輔助視窗::frm產品輔助視窗(QWidget* 父視窗)
    : 挑選視窗(產品宣告(), 父視窗), 範圍_(挑選清單::產品範圍自文字(交接區().g產品視窗範圍)) {
    Label1 = new QLabel(QStringLiteral("篩選代號或名稱："), SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt篩選 = new QLineEdit(SSPanel1);
    txt篩選->setObjectName(QStringLiteral("txt篩選"));
    scmd查詢 = new QPushButton(QStringLiteral("查詢"), SSPanel1);
    scmd查詢->setObjectName(QStringLiteral("scmd查詢"));
    scmd代號查詢 = new QPushButton(QStringLiteral("代號查詢"), SSPanel1);
    scmd代號查詢->setObjectName(QStringLiteral("scmd代號查詢"));
    chk只秀該客戶 = new QCheckBox(QStringLiteral("只秀該客戶"), SSPanel1);
    chk只秀該客戶->setObjectName(QStringLiteral("chk只秀該客戶"));
    scmd確定 = new QPushButton(QStringLiteral("確 定"), SSPanel1);
    scmd確定->setObjectName(QStringLiteral("scmd確定"));
    scmd取消 = new QPushButton(QStringLiteral("離 開"), SSPanel1);
    scmd取消->setObjectName(QStringLiteral("scmd取消"));
    // Enter ticks rows and starts the filter here; an auto-default button could take it as a
    // click.
    for (QPushButton* b : {scmd查詢, scmd代號查詢, scmd確定, scmd取消}) b->setAutoDefault(false);

    QHBoxLayout* 上 = 上方列();
    上->addWidget(Label1);
    上->addWidget(txt篩選, 1);
    上->addWidget(scmd查詢);
    上->addWidget(scmd代號查詢);
    上->addWidget(chk只秀該客戶);
    QHBoxLayout* 下 = 下方列();
    下->addStretch(1);
    下->addWidget(scmd確定);
    下->addWidget(scmd取消);

    // Emptied before the first list, so that leaving without a choice hands back no rows of an
    // earlier pick.
    交接區().gPickRows = QVector<QVector<QVariant>>(1001, QVector<QVariant>(31));
    交接區().gPickConfirmed = false;
    chk只秀該客戶->setChecked(false);
    // With the scope 全部 a tick would change nothing, so the box is not offered.
    chk只秀該客戶->setVisible(範圍_ != 挑選清單::產品範圍::全部);
    if (範圍_ == 挑選清單::產品範圍::廠商) chk只秀該客戶->setText(QStringLiteral("只秀該廠商"));

    安裝選取全文(txt篩選);
    connect(scmd查詢, &QPushButton::clicked, this,
            [this] { 取得所有產品資料(txt篩選->text().trimmed(), 挑選清單::產品搜尋::包含); });
    connect(scmd代號查詢, &QPushButton::clicked, this,
            [this] { 取得所有產品資料(txt篩選->text().trimmed(), 挑選清單::產品搜尋::代號開頭); });
    // clicked comes from the user's action, not from setChecked() in code, so setting the box in
    // code loads no list.
    connect(chk只秀該客戶, &QCheckBox::clicked, this, [this] {
        // The filter is emptied because the new list is loaded without a key: text left in the box
        // would not match the rows shown.
        txt篩選->clear();
        取得所有產品資料(QString(), 挑選清單::產品搜尋::包含);
    });
    connect(scmd確定, &QPushButton::clicked, this, [this] { 傳回勾選列(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });
}

void frm產品輔助視窗::首次啟動() {
    txt篩選->setText(交接區().gPickKey);
    取得所有產品資料(交接區().gPickKey, 挑選清單::產品搜尋::包含);
}

void frm產品輔助視窗::取得所有產品資料(const QString& 鍵, 挑選清單::產品搜尋 搜尋) {
    // Read at each load: without the tick the list covers all products, even when the window was
    // opened for one customer or vendor.
    const auto 範圍 = chk只秀該客戶->isChecked() ? 範圍_ : 挑選清單::產品範圍::全部;
    const QString 代號 = 交接區().g客戶廠商代號;
    載入清單(挑選清單::產品清單查詢(鍵, 搜尋, 範圍, 代號), QStringLiteral("取得所有產品資料錯誤"));
}

bool frm產品輔助視窗::eventFilter(QObject* 物件, QEvent* e) {
    if (物件 == txt篩選 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // While the window is disabled Enter starts no load, yet it is still swallowed below,
            // so the base class cannot act on it.
            if (isEnabled()) 取得所有產品資料(txt篩選->text().trimmed(), 挑選清單::產品搜尋::包含);
            return true;
        }
    }
    return 挑選視窗::eventFilter(物件, e);
}
