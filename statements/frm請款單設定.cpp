/*
 * Edits the statement switches as check boxes bound to columns of one settings record. The
 * constructor builds the controls, binds them to 卡片_ and then loads the stored values. Loading and
 * saving each create a short-lived 單列設定 over the same card and table, so the controls themselves
 * hold the state in between.
 */
#include "statements/frm請款單設定.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/單列設定.h"
#include "platform/forms/欄位工具.h"
#include "statements/請款明細.h"

frm請款單設定::frm請款單設定(std::function<void(bool, bool)> 統編規則, QWidget* 父)
    : QDialog(父), 統編規則_(std::move(統編規則)) {
    setObjectName(QStringLiteral("frm請款單設定"));
    setWindowTitle(QStringLiteral("設定"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* 框 = new QVBoxLayout(Frame1);
    auto 方塊 = [&](const char* 名, const char* 標題) {
        auto* c = new QCheckBox(QString::fromUtf8(標題), Frame1);
        c->setObjectName(QString::fromUtf8(名));
        框->addWidget(c);
        return c;
    };
    schk稅額分開計算 = 方塊("schk稅額分開計算", "稅額分開計算");
    schk列印前期未收 = 方塊("schk列印前期未收", "列印前期未收");
    schk不印系統設定 = 方塊("schk不印系統設定", "不印系統設定");
    schk列印本期已收 = 方塊("schk列印本期已收", "列印本期已收");
    scmd確定 = new QPushButton(QStringLiteral("確 定  "), this);
    scmd確定->setObjectName(QStringLiteral("scmd確定"));
    cmd離開 = new QPushButton(QStringLiteral("離 開 "), this);
    cmd離開->setObjectName(QStringLiteral("cmd離開"));
    // Without autoDefault, pressing Enter on another control does not trigger either button.
    scmd確定->setAutoDefault(false);
    cmd離開->setAutoDefault(false);
    auto* 鈕 = new QHBoxLayout;
    鈕->addStretch();
    鈕->addWidget(scmd確定);
    鈕->addWidget(cmd離開);
    auto* 版面 = new QVBoxLayout(this);
    版面->addWidget(Frame1);
    版面->addLayout(鈕);

    QVector<卡片欄位> 欄位;
    // Array order decides the storage column: index 0 is 設定1 and index 3 is 設定4. Reordering the
    // boxes here would attach stored values to the wrong switches.
    QCheckBox* const 方塊們[] = {schk稅額分開計算, schk列印前期未收, schk不印系統設定,
                                 schk列印本期已收};
    for (int i = 0; i < 4; ++i)
        欄位.append({.名稱 = 方塊們[i]->objectName(),
                     .種類 = 欄位種類::核取,
                     .欄 = QStringLiteral("設定%1").arg(i + 1),
                     .值 = {"1", "0"},
                     .控制項 = 方塊們[i]});
    卡片_.建立(Frame1, 欄位);

    connect(scmd確定, &QPushButton::clicked, this, [this] {
        // A failed save leaves the dialog open with the entries intact.
        if (儲存()) accept();
    });
    connect(cmd離開, &QPushButton::clicked, this, [this] { reject(); });
    adjustSize();
    畫面置中(this);
    顯示資料();
}

void frm請款單設定::顯示資料() {
    單列設定 p(this, 卡片_);
    p.資料表 = 請款明細::系統設定資料表();
    p.讀取錯誤標題 = QStringLiteral("顯示資料錯誤");
    QCoreApplication::processEvents();
    p.載入();
}

bool frm請款單設定::儲存() {
    單列設定 p(this, 卡片_);
    p.資料表 = 請款明細::系統設定資料表();
    p.儲存錯誤標題 = QStringLiteral("儲存錯誤");
    // The rule runs from the stored callback, so the caller's form changes only after a save; an
    // empty handle is skipped.
    p.已儲存 = [this](const 記錄&) {
        if (統編規則_) 統編規則_(schk列印前期未收->isChecked(), schk列印本期已收->isChecked());
    };
    return p.儲存();
}
