/*
 * Builds both caption editors from one constructor: the prefix and the count give the table, its
 * columns and the boxes, and the base form works from these declarations. The two subclasses
 * differ in their arguments and in how blanks are trimmed.
 */
#include "payroll/payslip/frm自訂加項.h"

#include <QLineEdit>

#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"

註冊功能表單類別(frm自訂加項);
註冊功能表單類別(frm自訂減項);

項目名稱表單::項目名稱表單(const QString& 前綴, int 數目, const QString& 標題, QWidget* 父)
    : 設定表單(父) {
    // Eight numerals, so 數目 must not exceed 8.
    static const QStringList 中文數字{"一", "二", "三", "四", "五", "六", "七", "八"};
    setObjectName(QStringLiteral("frm自訂") + 前綴);
    setWindowTitle(標題);
    讀取錯誤標題 = QStringLiteral("取得資料錯誤");
    離開詢問 = QStringLiteral("確定離開") + 標題 + QStringLiteral("嗎？");
    資料表.表 = QStringLiteral("自訂") + 前綴;
    資料表.取代 = true;
    // Sized before the loop, because each field binds to an element that must already exist.
    方塊_.resize(數目);
    QVector<卡片欄位> 欄位;
    for (int i = 0; i < 數目; ++i) {
        const QString 欄 = 前綴 + QString::number(i + 1);
        資料表.欄位 << 欄;
        欄位.append({.名稱 = QStringLiteral("txt%1(%2)").arg(前綴).arg(i),
                     .欄 = 欄,
                     .標籤 = 前綴 + QStringLiteral("名稱") + 中文數字[i] + QStringLiteral(":"),
                     .長度 = 8,
                     .位元組 = true,
                     .成員 = 綁定(方塊_[i])});
    }
    宣告卡片(欄位);
    畫面置中(this);
    清除畫面(this);
}

frm自訂加項::frm自訂加項(QWidget* 父)
    : 項目名稱表單(QStringLiteral("加項"), 8, QStringLiteral("加項自訂項目"), 父) {}

// The base constructor has filled 資料表.欄位 before this body runs, so the copy covers all four
// columns.
frm自訂減項::frm自訂減項(QWidget* 父)
    : 項目名稱表單(QStringLiteral("減項"), 4, QStringLiteral("減項自訂項目"), 父) {
    // The deduction editor shows the captions as stored; both save them trimmed.
    資料表.不修剪 = 資料表.欄位;
}

void frm自訂減項::組成記錄(記錄& r) {
    for (auto it = r.begin(); it != r.end(); ++it) it.value() = it.value().toString().trimmed();
}
