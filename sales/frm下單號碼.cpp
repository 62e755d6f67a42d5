#include "sales/frm下單號碼.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Big5輸入限制.h"
#include "platform/forms/欄位工具.h"

namespace {

// A list box's text as typed: an editable one takes it in its edit box; a
// fixed list selects the item, or takes the text as an item of its own when
// its list lacks it (empty: nothing selected).
void 放入下拉文字(QComboBox* 下拉, const QString& 文字) {
    if (下拉->isEditable()) {
        下拉->setCurrentIndex(-1);
        下拉->setEditText(文字);
        return;
    }
    int i = 文字.isEmpty() ? -1 : 下拉->findText(文字, Qt::MatchExactly);
    if (i < 0 && !文字.isEmpty()) {
        下拉->addItem(文字);
        i = 下拉->count() - 1;
    }
    下拉->setCurrentIndex(i);
}

}  // namespace

frm下單號碼::frm下單號碼(QLineEdit* 下單號碼, QComboBox* 請款, QWidget* 父視窗)
    : 核心對話框(父視窗), 來源下單號碼_(下單號碼), 來源請款_(請款) {
    setObjectName(QStringLiteral("frm下單號碼"));
    setWindowTitle(QStringLiteral("下單號碼"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    lbl下單號碼 = new QLabel(QStringLiteral("下單號碼:"), Frame1);
    lbl下單號碼->setObjectName(QStringLiteral("lbl下單號碼"));
    txt下單號碼 = new QLineEdit(Frame1);
    txt下單號碼->setObjectName(QStringLiteral("txt下單號碼"));
    txt下單號碼->setMaxLength(20);
    lbl請款 = new QLabel(QStringLiteral("請　　款:"), Frame1);
    lbl請款->setObjectName(QStringLiteral("lbl請款"));
    cbo請款 = new QComboBox(Frame1);
    cbo請款->setObjectName(QStringLiteral("cbo請款"));
    cbo請款->setEditable(true);
    auto* 框版面 = new QGridLayout(Frame1);
    框版面->addWidget(lbl下單號碼, 0, 0, Qt::AlignRight);
    框版面->addWidget(txt下單號碼, 0, 1);
    框版面->addWidget(lbl請款, 1, 0, Qt::AlignRight);
    框版面->addWidget(cbo請款, 1, 1);

    scmd複製 = 建立按鈕(QStringLiteral("scmd複製"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(Frame1, {scmd複製, scmd取消});

    // 20 Big5 bytes: ten Chinese characters or twenty letters and digits.
    安裝Big5輸入限制(txt下單號碼);
    安裝選取全文(txt下單號碼);
    connect(scmd複製, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });

    清除畫面(this);
    adjustSize();
    畫面置中(this);
    安裝按鍵預覽();
}

void frm下單號碼::首次啟動() {
    cbo請款->clear();
    cbo請款->addItems({QStringLiteral("N"), QStringLiteral("Y")});
    // The opener's values as they stand, whatever their length.
    if (來源下單號碼_) 放入傳入值(txt下單號碼, 來源下單號碼_->text());
    放入下拉文字(cbo請款, 來源請款_ ? 來源請款_->currentText() : QString());
    txt下單號碼->setFocus();
}

void frm下單號碼::確定() {
    if (來源下單號碼_) 來源下單號碼_->setText(txt下單號碼->text());
    if (來源請款_) 放入下拉文字(來源請款_, cbo請款->currentText());
    確認結束();
}
