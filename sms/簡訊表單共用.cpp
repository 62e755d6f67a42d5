#include "sms/簡訊表單共用.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"
#include "sms/簡訊傳送環境.h"

簡訊內容區::簡訊內容區(QWidget* 容器) {
    txt簡訊內容 = new QPlainTextEdit(容器);
    txt簡訊內容->setObjectName(QStringLiteral("txt簡訊內容"));
    txt簡訊內容->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt簡訊內容->setTabChangesFocus(true);
    lbl字元 = new QLabel(容器);
    lbl字元->setObjectName(QStringLiteral("lbl字元"));
    for (int i = 0; i < 手機簡訊::最多則數; ++i) {
        auto* e = new QLineEdit(容器);
        e->setObjectName(QStringLiteral("txt簡訊內容1(%1)").arg(i));
        e->hide();
        txt簡訊內容1 << e;
    }
    QObject::connect(txt簡訊內容, &QPlainTextEdit::textChanged, txt簡訊內容, [this] { 分割(); });
    分割();
}

QString 簡訊內容區::內容() const { return 手機簡訊::換行為CRLF(txt簡訊內容->toPlainText()); }

void 簡訊內容區::分割() {
    const QString s = 內容();
    則_ = 手機簡訊::分割簡訊內容(s);
    for (int i = 0; i < txt簡訊內容1.size(); ++i) txt簡訊內容1[i]->setText(則_.value(i));
    lbl字元->setText(手機簡訊::字元說明(s, 則_.size()));
}

void 簡訊內容區::附加(const QString& 文字) {
    txt簡訊內容->setPlainText(txt簡訊內容->toPlainText() + 文字);
    游標移到最後();
}

void 簡訊內容區::游標移到最後() {
    txt簡訊內容->moveCursor(QTextCursor::End);
    txt簡訊內容->setFocus();
}

手機簡訊::傳送結果 執行簡訊傳送(QWidget* 表單, const 手機簡訊::傳送要求& 要求) {
    手機簡訊::傳送結果 r;
    {
        // The run holds the interface: the form takes no input meanwhile.
        表單->setEnabled(false);
        忙碌游標 忙碌;
        r = 手機簡訊::依環境傳送(要求);
        表單->setEnabled(true);
    }
    顯示訊息(r.訊息, 訊息按鈕::確定, r.成功 ? 訊息圖示::資訊 : 訊息圖示::驚嘆, r.標題, 表單);
    return r;
}
