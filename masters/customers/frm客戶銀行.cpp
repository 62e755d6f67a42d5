/*
 * Sets up the shared line window 客戶清單視窗 for the bank list with two columns, and exposes the base's
 * delete button as cmd刪除.
 */
#include "masters/customers/frm客戶銀行.h"

frm客戶銀行::frm客戶銀行(QFrame* 標記, QWidget* 父視窗)
    : 客戶清單視窗(客戶明細::清單::銀行, {{25, 20}, {25, 20}},
                   {.物件名稱 = "frm客戶銀行",
                    .標題 = "銀行",
                    .寬 = 560,
                    .確定 = {"scmd確定", " 確 定"},
                    .取消 = {"scmd取消", " 取 消     "},
                    .刪除 = {"cmd刪除", "明細刪除"}},
                   QStringLiteral("最多只可輸入%1個字!"), true, 標記, 父視窗) {
    cmd刪除 = 刪除鈕;
}
