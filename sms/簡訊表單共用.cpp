/*
 * Keeps the message box, its count label and the part boxes in step by splitting the text again on
 * each change, and carries out a sending run. The run gets host and port on the calling thread,
 * then talks to the gateway inside 背景執行, sharing the result and a stop flag with it. Its outcome,
 * or the settings error that prevented it, ends in one message box.
 */
#include "sms/簡訊表單共用.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <atomic>

#include "platform/forms/背景工作視窗.h"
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
    // No textChanged has come yet, so the label gets its count for the empty text here.
    分割();
}

QString 簡訊內容區::內容() const { return 手機簡訊::換行為CRLF(txt簡訊內容->toPlainText()); }

void 簡訊內容區::分割() {
    const QString s = 內容();
    則_ = 手機簡訊::分割簡訊內容(s);
    // value(i) is empty past the last part, which clears boxes left over from a longer text.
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
    // The settings are read here; the exchange with the gateway, which
    // waits on the network, runs on a thread of its own under a window
    // that says so and can stop the run between numbers.
    if (const auto 要 = 手機簡訊::填入閘道(要求, &r)) {
        const 手機簡訊::用戶端工廠 工廠 = 手機簡訊::目前傳送環境().工廠;
        const QString 說明 = QStringLiteral("簡訊傳送中，請稍候…");
        // Set by the stop handler while the run's thread reads it, hence atomic.
        std::atomic_bool 停 = false;
        背景執行(
            表單, QStringLiteral("簡訊傳送"), 說明,
            [&](const 背景說明& 設定說明) {
                手機簡訊::傳送控制 控制{
                    .已停止 = [&] { return 停.load(); },
                    .進度 =
                        [&](int 第, int 共) {
                            // 第 counts from 0: index 1 of 3 reads （第 2 / 3 個號碼）.
                            if (共 > 1) 設定說明(說明 + QStringLiteral("（第 %1 / %2 個號碼）").arg(第 + 1).arg(共));
                        },
                };
                r = 手機簡訊::傳送簡訊(工廠, *要, 控制);
            },
            [&] { 停 = true; });
    }
    顯示訊息(r.訊息, 訊息按鈕::確定, r.成功 ? 訊息圖示::資訊 : 訊息圖示::驚嘆, r.標題, 表單);
    return r;
}
