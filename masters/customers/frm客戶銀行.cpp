#include "masters/customers/frm客戶銀行.h"

#include <QPushButton>

frm客戶銀行::frm客戶銀行(QFrame* 標記, QWidget* 父視窗)
    : 客戶清單視窗(客戶明細::清單::銀行, {{25, 20}, {25, 20}}, QStringLiteral("cmd刪除"),
                   QStringLiteral("最多只可輸入%1個字!"), true, 標記, 父視窗) {
    setObjectName(QStringLiteral("frm客戶銀行"));
    setWindowTitle(QStringLiteral("銀行"));
    scmd確定->setText(QStringLiteral(" 確 定"));
    cmd刪除 = 刪除鈕;
}
