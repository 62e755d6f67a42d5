#include "masters/customers/frm客戶歷史交易.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表格工具.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"

frm客戶歷史交易::frm客戶歷史交易(QWidget* 父視窗)
    : QDialog(父視窗), 模式_(客戶歷史::模式自文字(g().g視窗模式)) {
    setObjectName(QStringLiteral("frm客戶歷史交易"));
    const QString 模式 = g().g視窗模式;
    setWindowTitle(QStringLiteral("客戶歷史交易") +
                   (模式 == QStringLiteral("末筆")   ? QStringLiteral("-近期交易")
                    : 模式 == QStringLiteral("報價") ? QStringLiteral("-查報價")
                                                     : QStringLiteral("-歷史交易")));
    g().gPickRow = QVector<QVariant>(51);
    auto* 版面 = new QGridLayout(this);
    lbl客戶 = new QLabel(this);
    lbl客戶->setObjectName(QStringLiteral("lbl客戶"));
    txt篩選 = new QLineEdit(this);
    txt篩選->setObjectName(QStringLiteral("txt篩選"));
    安裝選取全文(txt篩選);
    auto* 排序列 = new QHBoxLayout;
    排序列->addWidget(new QLabel(QStringLiteral("排序:"), this));
    // No option is chosen at first: the list is in unit-price order until one is.
    auto* 群組 = new QButtonGroup(this);
    群組->setExclusive(true);
    const QStringList 選項 = {QStringLiteral("日期"), QStringLiteral("品名"),
                              QStringLiteral("數量"), QStringLiteral("單價")};
    for (int i = 0; i < 選項.size(); ++i) {
        auto* o = new QRadioButton(選項[i], this);
        o->setObjectName(QStringLiteral("sopt排序(%1)").arg(i));
        群組->addButton(o);
        sopt排序 << o;
        排序列->addWidget(o);
        選項點選時(o, [this] { 取得所有銷貨資料(); });
    }
    scmd查詢 = new QPushButton(QStringLiteral("查詢"), this);
    scmd查詢->setObjectName(QStringLiteral("scmd查詢"));
    scmd查詢->setAutoDefault(false);
    scmd離開 = new QPushButton(QStringLiteral("離開"), this);
    scmd離開->setObjectName(QStringLiteral("scmd離開"));
    scmd離開->setAutoDefault(false);
    MSHFlexGrid1 = new 清單表格(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->設定開啟方式(清單表格::開啟方式(清單表格::Enter鍵 | 清單表格::右鍵));
    套用表格顏色(*MSHFlexGrid1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    版面->addWidget(new QLabel(QStringLiteral("客戶："), this), 0, 0);
    版面->addWidget(lbl客戶, 0, 1);
    版面->addWidget(new QLabel(QStringLiteral("篩選品名:"), this), 0, 2);
    版面->addWidget(txt篩選, 0, 3);
    版面->addLayout(排序列, 0, 4);
    版面->addWidget(scmd查詢, 0, 5);
    版面->addWidget(scmd離開, 0, 6);
    版面->addWidget(MSHFlexGrid1, 1, 0, 1, 7);
    版面->addWidget(StatusBar1, 2, 0, 1, 7);
    版面->setColumnStretch(3, 1);
    resize(820, 480);
    畫面置中(this);

    connect(scmd查詢, &QPushButton::clicked, this, [this] { 取得所有銷貨資料(); });
    connect(scmd離開, &QPushButton::clicked, this, &QDialog::reject);
    connect(txt篩選, &QLineEdit::returnPressed, this, [this] { 取得所有銷貨資料(); });
    MSHFlexGrid1->開啟列.連接(this, [this](int 列, 清單表格::開啟來源) {
        if (列 < 1) return;
        auto& row = g().gPickRow;
        row = QVector<QVariant>(51);
        for (int c = 0; c < 8; ++c) row[c] = MSHFlexGrid1->文字(列, c);
        accept();
    });
}

void frm客戶歷史交易::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    lbl客戶->setText(
        (g().g客戶廠商代號.trimmed() + QStringLiteral("  ") + g().g客戶廠商名稱.trimmed())
            .trimmed());
    StatusBar1->showMessage(QStringLiteral("篩選資料中，請稍候!"));
    取得所有銷貨資料();
    StatusBar1->showMessage(模式_ == 客戶歷史::模式::報價 ? QStringLiteral("查報價歷史資料!")
                            : 模式_ == 客戶歷史::模式::全部
                                ? QStringLiteral("查銷貨歷史資料!")
                                : QStringLiteral("查同產品銷貨尾筆資料"));
}

void frm客戶歷史交易::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frm客戶歷史交易::取得所有銷貨資料() {
    客戶歷史::排序 次序 = 客戶歷史::排序::單價;
    for (int i = 0; i < 3; ++i)
        if (sopt排序[i]->isChecked()) {
            次序 = static_cast<客戶歷史::排序>(i);
            break;
        }
    try {
        忙碌游標 忙碌;
        const 資料集 結果 = 客戶歷史::讀取(g().g連線字串, 模式_, 登入識別(), g().g客戶廠商代號,
                                           txt篩選->text(), 次序);
        MSHFlexGrid1->設定資料(結果);
        MSHFlexGrid1->設定欄寬({1000, 900, 1150, 2800, 700, 0, 700, 700});
        for (int c : {4, 6, 7}) MSHFlexGrid1->設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有銷貨資料錯誤"), this);
    }
}
