/*
 * Shared steps of the slip forms: reporting the first failed check, choosing the message for a
 * failed save or read, and moving text in and out of a control whatever its kind.
 */
#include "platform/forms/單據步驟.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/forms/全文顯示.h"
#include "platform/forms/欄位工具.h"

bool 通過檢查(const QVector<欄位檢查>& 檢查表, QWidget* 父視窗) {
    for (const auto& c : 檢查表) {
        // The order of the table is the priority: if entries 2 and 4 failed, just 2 is reported
        // and gets the focus.
        if (!c.失敗) continue;
        顯示訊息(c.訊息, 訊息按鈕::確定, c.嚴重 ? 訊息圖示::錯誤 : 訊息圖示::驚嘆,
                 c.標題.isEmpty() ? QStringLiteral("錯誤") : c.標題, 父視窗);
        if (c.焦點) c.焦點->setFocus();
        if (c.焦點 && c.全選) 全選文字(c.焦點);
        return false;
    }
    return true;
}

void 顯示單據失敗(const QString& 訊息, const QString& 標題, QWidget* 父視窗) {
    if (標題 == QStringLiteral("警告"))
        警告訊息(訊息, 標題, 父視窗);
    else
        錯誤訊息(訊息, 標題, 父視窗);
}

// A null pointer or a control of another kind gives "".
QString 控制項文字(const QWidget* w) {
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return t->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* k = qobject_cast<const QCheckBox*>(w))
        return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

// The reverse of 控制項文字: a check box is ticked by "1" exactly, and other text, "" included, clears
// it.
void 設定控制項文字(QWidget* w, const QString& 文字) {
    if (auto* t = qobject_cast<QLineEdit*>(w))
        顯示全文(t, 文字);  // a stored value longer than the box stays whole
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Room is made first, or the edit's limit would cut the text. A list that is not editable
        // changes just when it holds an item with this text.
        if (c->isEditable() && c->lineEdit()) 容納全文(c->lineEdit(), 文字.size());
        c->setCurrentText(文字);
    }
    else if (auto* k = qobject_cast<QCheckBox*>(w))
        k->setChecked(文字 == QLatin1String("1"));
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(文字);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(文字);
}
