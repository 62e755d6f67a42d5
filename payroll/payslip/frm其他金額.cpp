/*
 * Edits two amounts in a small dialog and hands them back as number text. Both pass through
 * 發薪計算::數字 on the way in and again on the way out. The caller runs the dialog, asks 已確定 and only
 * then reads the amounts.
 */
#include "payroll/payslip/frm其他金額.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "payroll/payslip/發薪計算.h"
#include "platform/forms/欄位工具.h"

frm其他金額::frm其他金額(const QString& 加, const QString& 減, QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm其他金額"));
    setWindowTitle(QStringLiteral("其他金額"));
    auto* 框 = new QFrame(this);
    auto* 版 = new QFormLayout(框);
    auto 方塊 = [&](const QString& 名稱, const QString& 值) {
        auto* t = new QLineEdit(框);
        t->setObjectName(名稱);
        t->setMaxLength(10);
        t->setAlignment(Qt::AlignRight);
        安裝按鍵過濾(t, 3);
        安裝選取全文(t);
        t->setText(發薪計算::數字(值));
        return t;
    };
    txt其他加項 = 方塊(QStringLiteral("txt其他加項"), 加);
    txt其他減項 = 方塊(QStringLiteral("txt其他減項"), 減);
    auto* lbl代號 = new QLabel(QStringLiteral("其他加項:"), 框);
    lbl代號->setObjectName(QStringLiteral("lbl代號"));
    版->addRow(lbl代號, txt其他加項);
    版->addRow(new QLabel(QStringLiteral("其他減項:"), 框), txt其他減項);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    // Both buttons only end the dialog with a result; storing the amounts is left to the caller.
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確認結束(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
}

// Reads the box at the time of the call, so after 取消 it still gives what was typed.
QString frm其他金額::其他加項() const { return 發薪計算::數字(txt其他加項->text()); }
QString frm其他金額::其他減項() const { return 發薪計算::數字(txt其他減項->text()); }
