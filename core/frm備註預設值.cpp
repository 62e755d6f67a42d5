/*
 * Puts one multi-line box for the 備註 column on a settings card and leaves reading and storing to
 * the base form; 組成記錄 trims the text on its way into the record.
 */
#include "core/frm備註預設值.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/備註預設值.h"
#include "platform/forms/欄位工具.h"

frm備註預設值::frm備註預設值(QWidget* 父視窗) : 設定表單(父視窗) {
    setObjectName(QStringLiteral("frm備註預設值"));
    setWindowTitle(QStringLiteral("備註預設值"));
    資料表 = 備註預設值::資料表();
    讀取錯誤標題 = QStringLiteral("取得備註預設值錯誤");
    宣告卡片({{.名稱 = "txt備註",
               .種類 = 欄位種類::多行文字,
               .欄 = "備註",
               .標籤 = "備　　註:",
               .Enter = Enter動作::無,
               .成員 = 綁定(txt備註)}});
    // The card names the label after its field, so it must be found under that name before it is
    // renamed.
    Label1 = findChild<QLabel*>(QStringLiteral("lbltxt備註"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    卡().版面()->setColumnStretch(1, 1);
    txt備註->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt備註->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt備註->setLineWrapMode(QPlainTextEdit::NoWrap);

    resize(560, 320);
    畫面置中(this);
    清除畫面(this);
}

void frm備註預設值::組成記錄(記錄& r) {
    r.insert(QStringLiteral("備註"),
             備註預設值::去除前後空白(r.value(QStringLiteral("備註")).toString()));
}
