/*
 * Shows one employee's insurance row in a modal window and writes it back when confirmed. The
 * constructor lays out the boxes, the first show loads the row, and 確定 runs 更新, which pads and
 * checks the dates before saving. 原值_ keeps the values as read and goes to the save beside the
 * typed ones. Boxes, 原值_ and 值() share one index order, set by 方塊().
 */
#include "payroll/personnel/frm人事勞健保.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "payroll/personnel/員工勞健保.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/全文顯示.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/表格對話框.h"
#include "platform/forms/訊息.h"

// The code is copied once here, so a later change of g單據號碼 does not redirect an open window. 標記
// may be null.
frm人事勞健保::frm人事勞健保(QWidget* 標記, QWidget* 父視窗)
    : QDialog(父視窗), 標記_(標記), 代號_(交接區().g單據號碼.trimmed()) {
    setObjectName(QStringLiteral("frm人事勞健保"));
    setWindowTitle(QStringLiteral("勞健保"));
    setModal(true);
    auto* 框 = new QFrame(this);
    框->setObjectName(QStringLiteral("Frame1"));
    框->setFrameShape(QFrame::Box);
    auto* 格 = new QGridLayout(框);
    // Inside the constructor this lambda hides the member function 方塊(), so the calls below create
    // boxes instead of listing them.
    auto 方塊 = [this, 框](const QString& 名稱, bool 日期) {
        auto* t = new QLineEdit(框);
        t->setObjectName(名稱);
        t->setMaxLength(日期 ? 7 : 10);
        if (!日期) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        安裝按鍵過濾(t, 1);
        安裝選取全文(t);
        if (日期)
            離開欄位時(t, [t] {
                QString s = t->text();
                補零日期字串(s, 7);
                // setText resets the cursor and the undo history, so it is called only when the
                // padding changed something.
                if (s != t->text()) t->setText(s);
            });
        return t;
    };
    // Box i sits at index i - 1. The first six are labour and the last six health: section 1,
    // column 2 below is index 8, txt加保日期9.
    for (int i = 1; i <= 12; ++i) {
        txt加保日期 << 方塊(QStringLiteral("txt加保日期%1").arg(i), true);
        txt加保金額 << 方塊(QStringLiteral("txt加保金額%1").arg(i), false);
    }
    txt勞健保轉出日 = 方塊(QStringLiteral("txt勞健保轉出日"), true);
    txt勞健保轉出日2 = 方塊(QStringLiteral("txt勞健保轉出日2"), true);
    int 列 = 0;
    for (int 段 = 0; 段 < 2; ++段) {
        auto* 標題 = new QLabel(段 == 0 ? QStringLiteral("勞保:") : QStringLiteral("健保:"), 框);
        標題->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-size: 14pt;"));
        格->addWidget(標題, 列++, 0);
        const char* 說明[] = {"加保日期:", "加保金額:", "轉出日期:"};
        for (int r = 0; r < 3; ++r) {
            auto* l = new QLabel(QString::fromUtf8(說明[r]), 框);
            l->setStyleSheet(QStringLiteral("color: blue; background: rgb(192, 192, 192);"));
            格->addWidget(l, 列, 0);
            if (r == 2) {
                格->addWidget(段 == 0 ? txt勞健保轉出日 : txt勞健保轉出日2, 列, 1);
            } else {
                for (int c = 0; c < 6; ++c)
                    格->addWidget((r == 0 ? txt加保日期 : txt加保金額)[段 * 6 + c], 列, c + 1);
            }
            ++列;
        }
    }
    scmd確定 = 對話按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定     "), this);
    scmd取消 = 對話按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "), this);
    auto* 版 = new QVBoxLayout(this);
    版->addWidget(框);
    auto* 鈕列 = new QHBoxLayout;
    鈕列->addStretch(1);
    鈕列->addWidget(scmd確定);
    鈕列->addWidget(scmd取消);
    版->addLayout(鈕列);
    // Tab order: the labour dates, amounts, transfer-out; the same for health.
    QVector<QWidget*> 順序;
    for (int 段 = 0; 段 < 2; ++段) {
        for (int c = 0; c < 6; ++c) 順序 << txt加保日期[段 * 6 + c];
        for (int c = 0; c < 6; ++c) 順序 << txt加保金額[段 * 6 + c];
        順序 << (段 == 0 ? txt勞健保轉出日 : txt勞健保轉出日2);
    }
    順序 << scmd確定 << scmd取消;
    跳位順序(順序);
    resize(9450 / 15, 5265 / 15);
    畫面置中(this);
    // Runs after the centring: x is kept and y is replaced by 2500 / 15 = 166.
    move(x(), 2500 / 15);

    // The marker changes only after a successful save. 值() is read after 更新 has padded the dates,
    // so it reflects what was stored; any other result leaves the window open.
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (更新() != 0) return;
        if (標記_) 標記_->setVisible(員工勞健保::有資料(值()));
        accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
}

// Indexes 0-11 are the dates, 12-23 the amounts, 24 and 25 the transfer-out dates. Changing this
// order would put loaded values into the wrong boxes.
QVector<QLineEdit*> frm人事勞健保::方塊() const {
    QVector<QLineEdit*> r = txt加保日期;
    r << txt加保金額 << txt勞健保轉出日 << txt勞健保轉出日2;
    return r;
}

QStringList frm人事勞健保::值() const {
    QStringList r;
    for (QLineEdit* t : 方塊()) r << t->text();
    return r;
}

// The flag is cleared before loading, so showing the window again never overwrites typed values.
void frm人事勞健保::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次啟動_) return;
    首次啟動_ = false;
    顯示資料();
}

void frm人事勞健保::keyPressEvent(QKeyEvent* e) {
    // Must come before QDialog's handler, which would press the default button on Enter.
    if (Enter移往下一欄(this, e)) return;
    // Esc has no function here: only the buttons and the close box end the window.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void frm人事勞健保::顯示資料() {
    // What is shown is what a save compares with: a missing row shows empty.
    原值_ = QStringList(方塊().size());
    // 忙碌 lives only inside the try block, so it is destroyed before the handler opens its message.
    try {
        忙碌游標 忙碌;
        if (const auto r = 員工勞健保::讀取(g().g連線字串, 代號_)) 原值_ = *r;
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
        return;
    }
    const QVector<QLineEdit*> b = 方塊();
    for (int i = 0; i < b.size(); ++i) 顯示全文(b[i], 原值_.value(i));
    txt加保日期[0]->setFocus();
}

int frm人事勞健保::更新() {
    QVector<QLineEdit*> 日期 = txt加保日期;
    日期 << txt勞健保轉出日 << txt勞健保轉出日2;
    // Pads once more, so that the check and the save also cover text set without the focus leaving
    // its box.
    for (QLineEdit* t : 日期) {
        QString s = t->text();
        補零日期字串(s, 7);
        if (s != t->text()) t->setText(s);
    }
    // Stops at the first refused date. Both transfer-out dates come last in the list, after all
    // twelve enrolment dates.
    for (QLineEdit* t : 日期) {
        if (檢查日期(t->text()) == 0) continue;
        const bool 轉出 = t == txt勞健保轉出日 || t == txt勞健保轉出日2;
        警告訊息(轉出 ? QStringLiteral("「勞健保轉出日」輸入錯誤!")
                      : QStringLiteral("「加保日期」輸入錯誤!"),
                 QStringLiteral("錯誤"), this);
        t->setFocus();
        全選文字(t);
        return 1;
    }
    try {
        忙碌游標 忙碌;
        員工勞健保::儲存(g().g連線字串, 代號_, 原值_, 值());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("更新錯誤"), this);
        return 9;
    }
    return 0;
}
