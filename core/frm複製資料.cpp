#include "core/frm複製資料.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Big5輸入限制.h"
#include "core/工作階段.h"
#include "core/複製資料.h"
#include "core/通用工具.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "core/表單交接.h"

frm複製資料::frm複製資料(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm複製資料"));
    setWindowTitle(QStringLiteral("複製資料"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    lbl單號 = new QLabel(Frame1);
    lbl單號->setObjectName(QStringLiteral("lbl單號"));
    txt單號 = new QLineEdit(Frame1);
    txt單號->setObjectName(QStringLiteral("txt單號"));
    lbl日期 = new QLabel(Frame1);
    lbl日期->setObjectName(QStringLiteral("lbl日期"));
    txt日期 = new QLineEdit(Frame1);
    txt日期->setObjectName(QStringLiteral("txt日期"));
    設為日期欄位(txt日期);
    auto* 框版面 = new QGridLayout(Frame1);
    框版面->addWidget(lbl單號, 0, 0, Qt::AlignRight);
    框版面->addWidget(txt單號, 0, 1);
    框版面->addWidget(lbl日期, 1, 0, Qt::AlignRight);
    框版面->addWidget(txt日期, 1, 1);

    scmd複製 = 建立按鈕(QStringLiteral("scmd複製"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取消"));
    框與按鈕版面(Frame1, {scmd複製, scmd取消});

    setTabOrder(txt單號, txt日期);
    setTabOrder(txt日期, scmd複製);
    setTabOrder(scmd複製, scmd取消);

    // Keys: the key box takes letters as upper case, the date box digits
    // only; both select their text on focus and refuse keys once their text
    // fills their length in Big5 bytes; a short date gets its leading "0"
    // when the box is left.
    安裝轉大寫(txt單號);
    安裝選取全文(txt單號);
    安裝Big5輸入限制(txt日期);

    connect(scmd複製, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] {
        交接區().g複製確定 = false;
        取消結束();
    });

    // Load: cleared, centred, captions, key length and date lock by kind.
    清除畫面(this);
    const 複製資料::種類設定 設定 = 複製資料::依種類(交接區().g複製種類);
    lbl單號->setText(設定.單號標籤);
    lbl日期->setText(設定.日期標籤);
    txt單號->setMaxLength(設定.單號長度);
    // The limit is the kind's length also when the proposed key is longer:
    // such a key is shown and returned whole, but nothing more can be typed.
    安裝Big5輸入限制(txt單號, 設定.單號長度);
    if (複製資料::日期鎖定(交接區().g複製種類, g())) 唯讀欄位(txt日期);
    adjustSize();
    setFixedSize(size());
    畫面置中(this);
    安裝按鍵預覽();
}

void frm複製資料::首次啟動() {
    放入傳入值(txt單號, 交接區().g傳回單號);
    txt日期->setText(今日民國日期());
    txt單號->setFocus();
    全選文字(txt單號);
}

bool frm複製資料::確定() {
    if (!檢查日期欄位(txt日期, QStringLiteral("「日期」輸入錯誤!"))) return false;
    交接區().g傳回單號 = txt單號->text().trimmed();
    交接區().g傳回日期 = txt日期->text().trimmed();
    交接區().g複製確定 = true;
    確認結束();
    return true;
}

bool 詢問複製(const QString& 種類, const QString& 建議單號, QWidget* 父) {
    auto& s = g();
    交接區().g複製確定 = false;
    交接區().g傳回單號 = 建議單號;
    交接區().g複製種類 = 種類;
    frm複製資料 d(父);
    d.exec();
    return 交接區().g複製確定;
}
