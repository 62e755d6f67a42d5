/*
 * Shows past prices on the shared pick window. A declaration fixes the look, the constructor adds
 * the product line and a leave button to the top row, and the first activation reads the customer
 * and product from the hand-over area and loads the list, so both must be set there before the
 * window is shown.
 */
#include "picklists/forms/frm單價輔助視窗.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/工作階段.h"
#include "picklists/挑選清單查詢.h"
#include "core/表單交接.h"

namespace {
挑選視窗::宣告 單價宣告() {
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm單價輔助視窗");
    d.標題 = QStringLiteral("單價輔助視窗");
    d.寬度twips = 8760;
    d.欄寬 = {900, 1000, 800, 800, 800, 4000};
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    d.欄對齊 = {{2, 右}, {3, 右}, {4, 右}};
    d.雙擊選取 = false;
    return d;
}
}  // namespace

frm單價輔助視窗::frm單價輔助視窗(QWidget* 父視窗) : 挑選視窗(單價宣告(), 父視窗) {
    Label2 = new QLabel(QStringLiteral("產品："), SSPanel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lbl產品 = new QLabel(SSPanel1);
    lbl產品->setObjectName(QStringLiteral("lbl產品"));
    scmd離開 = new QPushButton(QStringLiteral("離開"), SSPanel1);
    scmd離開->setObjectName(QStringLiteral("scmd離開"));
    // In a dialog an auto-default button can be pressed by Enter, which would close this window.
    scmd離開->setAutoDefault(false);
    QHBoxLayout* 上 = 上方列();
    上->addWidget(Label2);
    上->addWidget(lbl產品, 1);
    上->addWidget(scmd離開);
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    設定狀態文字(QString());
}

void frm單價輔助視窗::首次啟動() {
    const QString 客戶 = 交接區().g客戶廠商代號, 代號 = 交接區().g產品代號, 名稱 = 交接區().g產品名稱;
    // trimmed() drops the two joining blanks when the code or the name is empty.
    lbl產品->setText((代號 + QStringLiteral("  ") + 名稱).trimmed());
    載入清單(挑選清單::單價歷史清單查詢(客戶, 代號, 名稱), QStringLiteral("取得所有銷貨資料錯誤"));
    設定狀態文字(QStringLiteral("查同產品歷史交易單價"));
}
