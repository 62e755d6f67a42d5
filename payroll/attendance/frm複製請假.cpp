/*
 * Asks for one date and answers through the shared 交接區() rather than a return value. g複製種類 is read
 * while the dialog is being built, so it must be set before construction; the buttons then write
 * g複製確定.
 */
#include "payroll/attendance/frm複製請假.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

frm複製請假::frm複製請假(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm複製請假"));
    setWindowTitle(QStringLiteral("複製請假"));
    auto* 框 = new QFrame(this);
    框->setFrameShape(QFrame::StyledPanel);
    lbl日期 = new QLabel(框);
    lbl日期->setObjectName(QStringLiteral("lbl日期"));
    txt日期 = new QLineEdit(框);
    txt日期->setObjectName(QStringLiteral("txt日期"));
    設為日期欄位(txt日期);
    auto* 版 = new QGridLayout(框);
    版->addWidget(lbl日期, 0, 0, Qt::AlignRight);
    版->addWidget(txt日期, 0, 1);
    scmd複製 = 建立按鈕(QStringLiteral("scmd複製"), QStringLiteral(" 複 製     "));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    框與按鈕版面(框, {scmd複製, scmd取消});
    connect(scmd複製, &QPushButton::clicked, this, [this] { 複製(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] {
        // Only the flag is reset here. g傳回日期 keeps its earlier value, so test the flag before
        // using the date.
        交接區().g複製確定 = false;
        取消結束();
    });
    清除畫面(this);
    if (交接區().g複製種類 == QStringLiteral("請假")) lbl日期->setText(QStringLiteral("新請假日期:"));
    // The size is taken after the caption is set, and the centring relies on that size.
    adjustSize();
    畫面置中(this);
    安裝按鍵預覽();
}

void frm複製請假::首次啟動() {
    txt日期->setText(今日民國日期());
    txt日期->setFocus();
    全選文字(txt日期);
}

bool frm複製請假::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (控制項 == txt日期 && 是Enter(k)) {
        複製();
        // Enter is consumed even when 複製 refuses the date.
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}

bool frm複製請假::複製() {
    const QString 錯誤 = QStringLiteral("「日期」輸入錯誤!");
    if (!檢查日期欄位(txt日期, 錯誤)) return false;
    if (txt日期->text().trimmed().isEmpty()) {
        警告訊息(錯誤, QStringLiteral("錯誤"), this);
        txt日期->setFocus();
        return false;
    }
    // Both results are stored before 確認結束 ends the dialog.
    交接區().g傳回日期 = txt日期->text().trimmed();
    交接區().g複製確定 = true;
    確認結束();
    return true;
}
