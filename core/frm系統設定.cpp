/*
 * Lays out eleven switches by hand and then puts a card over the finished controls, which ties
 * each one to its column 設定1 to 設定11. Loading and storing each build a short-lived 單列設定 on that
 * same card, so the controls themselves hold the values between the two. Storing passes the values
 * to 系統設定 as a list ordered by switch number and also applies them to the running session. The
 * dialog closes by itself only after a successful store.
 */
#include "core/frm系統設定.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>
#include <optional>

#include "core/工作階段.h"
#include "core/系統設定.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單列設定.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

frm系統設定::frm系統設定(QWidget* 父視窗) : QDialog(父視窗) {
    setObjectName(QStringLiteral("frm系統設定"));
    setWindowTitle(QStringLiteral("系統設定"));
    // Closing only hides the dialog; the object lives on until its creator or its parent destroys
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* 面板 = new QFrame(this);
    面板->setObjectName(QStringLiteral("Frame1"));
    面板->setFrameShape(QFrame::StyledPanel);
    auto* 面板版面 = new QVBoxLayout(面板);

    auto* 單號列 = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("銷貨、採購單號流水號變更:"), 面板);
    Label1->setObjectName(QStringLiteral("Label1"));
    單號列->addWidget(Label1);
    const QString 選項[2] = {QStringLiteral("依日期"), QStringLiteral("依年月")};
    for (int i = 0; i < 2; ++i) {
        sopt設定1[i] = new QRadioButton(選項[i], 面板);
        sopt設定1[i]->setObjectName(QStringLiteral("sopt設定1(%1)").arg(i));
        單號列->addWidget(sopt設定1[i]);
    }
    單號列->addStretch();
    面板版面->addLayout(單號列);

    auto 方塊 = [&](const char* 名, const QString& 標題) {
        auto* c = new QCheckBox(標題, 面板);
        c->setObjectName(QString::fromUtf8(名));
        return c;
    };
    chk設定2 = 方塊("chk設定2", QStringLiteral("送貨單不列印產品項次及收款方式欄位"));
    chk設定3 = 方塊("chk設定3", QStringLiteral("成本可變更"));
    chk設定4 = 方塊("chk設定4", QStringLiteral("金額不可修改"));
    chk設定5 = 方塊("chk設定5", QStringLiteral("業務員不可修改"));
    chk設定6 = 方塊("chk設定6", QStringLiteral("送貨單(套表):當單價=0時,不計入數量合計"));
    chk設定7 = 方塊("chk設定7", QStringLiteral("不秀低於庫存量、安全量警告"));
    chk設定8 = 方塊("chk設定8", QStringLiteral("不要自動產生會計傳票"));
    chk設定9 = 方塊("chk設定9", QStringLiteral("僅帶產品單價,不考慮歷史交易單價"));
    chk設定10 = 方塊("chk設定10", QStringLiteral("產品代號不可修改"));
    chk設定11 = 方塊("chk設定11", QStringLiteral("扣產品BOM庫存"));
    // The boxes stand in panel order, not in number order; the second group below belongs under
    // the sales heading and is indented by 20 pixels.
    for (QCheckBox* c : {chk設定2, chk設定6, chk設定4, chk設定8, chk設定10, chk設定11})
        面板版面->addWidget(c);
    Label2 = new QLabel(QStringLiteral("銷貨作業系統:"), 面板);
    Label2->setObjectName(QStringLiteral("Label2"));
    面板版面->addWidget(Label2);
    for (QCheckBox* c : {chk設定3, chk設定5, chk設定7, chk設定9}) {
        auto* 列 = new QHBoxLayout;
        列->addSpacing(20);
        列->addWidget(c);
        面板版面->addLayout(列);
    }

    scmd確定 = new QPushButton(QStringLiteral("確定"), this);
    scmd確定->setObjectName(QStringLiteral("scmd確定"));
    cmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
    cmd離開->setObjectName(QStringLiteral("cmd離開"));
    // Enter presses no button: the dialog handles no keys of its own.
    scmd確定->setAutoDefault(false);
    cmd離開->setAutoDefault(false);
    auto* 按鈕列 = new QHBoxLayout;
    按鈕列->addStretch();
    按鈕列->addWidget(scmd確定);
    按鈕列->addWidget(cmd離開);

    auto* 版面 = new QVBoxLayout(this);
    版面->addWidget(面板);
    版面->addLayout(按鈕列);

    // Tab follows the boxes as they stand on the panel, top to bottom.
    QWidget* const 次序[] = {sopt設定1[0], sopt設定1[1], chk設定2,  chk設定6, chk設定4,
                             chk設定8,     chk設定10,    chk設定11, chk設定3, chk設定5,
                             chk設定7,     chk設定9,     scmd確定,  cmd離開};
    // Links each control to the one before it, so a box moved on the panel must be moved in the
    // list as well.
    for (size_t i = 1; i < std::size(次序); ++i) setTabOrder(次序[i - 1], 次序[i]);

    connect(scmd確定, &QPushButton::clicked, this, [this] { 儲存(); });
    connect(cmd離開, &QPushButton::clicked, this, [this] { reject(); });

    // Every switch off, slips numbered by month: what the system does while
    // the table holds no row.
    sopt設定1[1]->setChecked(true);

    // The switches as a card over the controls laid out above: 設定1 an
    // option pair ("1" by date, "2" by month), 設定2-設定11 on at "1".
    QVector<卡片欄位> 欄位{{.名稱 = "sopt設定1",
                            .種類 = 欄位種類::選項群,
                            .欄 = "設定1",
                            .預設 = 預設值("2"),
                            .值 = {"1", "2"},
                            .控制項 = 面板}};
    // Switch i is tied to column 設定i: box chk設定2 goes with 設定2, ticked as "1" and unticked as "0".
    // 核取方塊 has to know every number in this range, since its null answer would be dereferenced
    // here.
    for (int i = 2; i <= 11; ++i)
        欄位.append({.名稱 = 核取方塊(i)->objectName(),
                     .種類 = 欄位種類::核取,
                     .欄 = QStringLiteral("設定%1").arg(i),
                     .值 = {"1", "0"},
                     .控制項 = 核取方塊(i)});
    // Needs the finished controls, and has to come before 取得系統設定, which loads through the card.
    卡片_.建立(面板, 欄位);

    adjustSize();
    畫面置中(this);
    // The stored values are read while the dialog is being built, so they are already in place
    // when it first appears.
    取得系統設定();
}

// QDialog would close on Esc. Swallowing the key leaves the buttons and the close box as the ways
// out.
void frm系統設定::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Numbers start at 2 because 設定1 is the option pair: 2 gives entry 0 and 11 gives entry 9. A
// number outside 2 to 11 gives null.
QCheckBox* frm系統設定::核取方塊(int 編號) const {
    QCheckBox* const 方塊[] = {chk設定2, chk設定3, chk設定4, chk設定5,  chk設定6,
                               chk設定7, chk設定8, chk設定9, chk設定10, chk設定11};
    return (編號 >= 2 && 編號 <= 11) ? 方塊[編號 - 2] : nullptr;
}

namespace {
// Position stands for the switch number: 設定1 is entry 0 and 設定11 is entry 10. A column the record
// lacks gives an empty string, so the list still has eleven entries and nothing shifts.
QStringList 轉值(const 記錄& r) {
    QStringList 值;
    for (int i = 1; i <= 11; ++i) 值 << r.value(QStringLiteral("設定%1").arg(i)).toString();
    return 值;
}
}  // namespace

void frm系統設定::取得系統設定() {
    // The helper lasts for this one load, while the card it fills belongs to the dialog.
    單列設定 p(this, 卡片_);
    p.資料表 = 系統設定::資料表();
    p.已載入 = [this](const std::optional<記錄>&) {
        // Any value but "1" numbers the slips by month.
        if (!sopt設定1[0]->isChecked()) sopt設定1[1]->setChecked(true);
    };
    // Lets waiting events, such as repaints, run before the database call holds up the window.
    QCoreApplication::processEvents();
    p.載入();
}

void frm系統設定::儲存() {
    單列設定 p(this, 卡片_);
    p.資料表 = 系統設定::資料表();
    // Both steps turn the record into the same ordered list, so what is written and what the
    // session takes over cannot differ.
    p.寫入 = [](const QString& cs, const 記錄& r) { 系統設定::儲存(cs, 轉值(r)); };
    p.已儲存 = [](const 記錄& r) { 系統設定::套用(g(), 轉值(r)); };
    QCoreApplication::processEvents();
    // If the store fails the dialog stays open, and the switches can be stored again.
    if (p.儲存()) accept();
}
