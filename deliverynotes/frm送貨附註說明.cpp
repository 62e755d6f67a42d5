/*
 * A settings form with three text boxes, one for each copy of the delivery note. The constructor
 * describes the table and the boxes to the base class, and two overrides trim the texts to be
 * stored and pass the first one to the session.
 */
#include "deliverynotes/frm送貨附註說明.h"

#include <QLineEdit>

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"

namespace {
const QStringList 聯 = {QStringLiteral("第一聯"), QStringLiteral("第二聯"), QStringLiteral("第三聯")};
}

frm送貨附註說明::frm送貨附註說明(QWidget* 父視窗) : 設定表單(父視窗) {
    setObjectName(QStringLiteral("frm送貨附註說明"));
    setWindowTitle(QStringLiteral("送貨附註說明"));
    // Shown as stored; the save trims.
    資料表 = {.表 = QStringLiteral("送貨附註說明"), .欄位 = 聯, .不修剪 = 聯};
    讀取錯誤標題 = QStringLiteral("取得資料錯誤");
    儲存錯誤標題 = QStringLiteral("儲存錯誤");
    QVector<卡片欄位> 欄位;
    for (int i = 0; i < 3; ++i)
        欄位.append({.名稱 = QStringLiteral("txt聯數(%1)").arg(i), .欄 = 聯[i], .長度 = 80});
    宣告卡片(欄位);
    // The boxes are found by object name, so 宣告卡片 must run first and both name patterns must
    // agree; otherwise null pointers would be appended.
    for (int i = 0; i < 3; ++i)
        txt聯數 << findChild<QLineEdit*>(QStringLiteral("txt聯數(%1)").arg(i));
    設定離開標題(QStringLiteral("   離開   "));
    pic基本資料->setObjectName(QStringLiteral("Picture1"));  // the boxes' frame
    顯示系統日期();
    resize(720, 200);
    畫面置中(this);
    清除畫面(this);
}

void frm送貨附註說明::組成記錄(記錄& r) {
    for (const QString& c : 聯) r.insert(c, r.value(c).toString().trimmed());
}

void frm送貨附註說明::已儲存(const 記錄& r) {
    g().g送貨附註說明 = r.value(聯[0]).toString().trimmed();
}

註冊功能表單類別(frm送貨附註說明);
