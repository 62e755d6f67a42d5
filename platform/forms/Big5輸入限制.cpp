#include "platform/forms/Big5輸入限制.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/system/系統.h"

namespace {
const QString 物件名稱 = QStringLiteral("_Big5輸入限制");

// Keys that are never refused: the ones the rule names, and those that only
// move the focus or hold a modifier down.
bool 永遠允許(int 鍵) {
    switch (鍵) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Insert:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return true;
        default:
            return false;
    }
}
}  // namespace

QString Big5可插入文字(const QString& 前, const QString& 插入, const QString& 後, int 上限) {
    const int 剩餘 = 上限 - Big5::位元組數(前) - Big5::位元組數(後);
    if (剩餘 <= 0) return {};
    return Big5::截取(插入, 剩餘);
}

Big5輸入限制::Big5輸入限制(QLineEdit* 欄位, int 上限)
    : QObject(欄位), 欄位_(欄位), 單行_(欄位), 上限_(上限), 前文_(欄位->text()) {
    setObjectName(物件名稱);
    欄位->installEventFilter(this);
    // textEdited comes before textChanged: the text before an edit is kept
    // from the last textChanged.
    connect(欄位, &QLineEdit::textEdited, this, [this] { 已編輯(); });
    connect(欄位, &QLineEdit::textChanged, this, [this] { 前文_ = 單行_->text(); });
}

Big5輸入限制::Big5輸入限制(QPlainTextEdit* 欄位, int 上限)
    : QObject(欄位), 欄位_(欄位), 多行_(欄位), 上限_(上限), 前文_(欄位->toPlainText()) {
    setObjectName(物件名稱);
    欄位->installEventFilter(this);
    connect(欄位, &QPlainTextEdit::textChanged, this, [this] {
        已編輯();
        前文_ = 多行_->toPlainText();
    });
}

QString Big5輸入限制::文字() const { return 單行_ ? 單行_->text() : 多行_->toPlainText(); }

int Big5輸入限制::上限() const { return 上限_ > 0 || !單行_ ? 上限_ : 單行_->maxLength(); }

bool Big5輸入限制::允許按鍵(const QKeyEvent* k) const {
    if (永遠允許(k->key())) return true;
    return Big5::位元組數(文字()) < 上限();
}

bool Big5輸入限制::eventFilter(QObject* 物件, QEvent* e) {
    if (物件 == 欄位_ && e->type() == QEvent::KeyPress && !允許按鍵(static_cast<QKeyEvent*>(e)))
        return true;
    return QObject::eventFilter(物件, e);
}

void Big5輸入限制::已編輯() {
    if (修正中_) return;
    const QString 新文 = 文字();
    const QString 舊文 = 前文_;
    // What the edit put in: the part between what stayed before and after.
    int 前 = 0;
    const int 最短 = qMin(新文.size(), 舊文.size());
    while (前 < 最短 && 新文[前] == 舊文[前]) ++前;
    int 後 = 0;
    while (後 < 最短 - 前 && 新文[新文.size() - 1 - 後] == 舊文[舊文.size() - 1 - 後]) ++後;
    // Never split a surrogate pair at either end.
    if (前 > 0 && 新文[前 - 1].isHighSurrogate()) --前;
    if (後 > 0 && 新文[新文.size() - 後].isLowSurrogate()) --後;
    const QString 前段 = 新文.left(前);
    const QString 後段 = 新文.right(後);
    const QString 插入 = 新文.mid(前, 新文.size() - 前 - 後);
    QString 可插入 =
        Big5::位元組數(新文) <= 上限() ? 插入 : Big5可插入文字(前段, 插入, 後段, 上限());
    // A box cut at its length in characters may have kept half of a pair.
    if (!可插入.isEmpty() && 可插入.back().isHighSurrogate()) 可插入.chop(1);
    if (可插入 == 插入) return;
    修正中_ = true;
    const int 游標 = static_cast<int>(前段.size() + 可插入.size());
    if (單行_) {
        單行_->setText(前段 + 可插入 + 後段);
        單行_->setCursorPosition(游標);
    } else {
        多行_->setPlainText(前段 + 可插入 + 後段);
        QTextCursor c = 多行_->textCursor();
        c.setPosition(游標);
        多行_->setTextCursor(c);
    }
    修正中_ = false;
    前文_ = 文字();
}

namespace {
template <class 欄位類>
Big5輸入限制* 重新安裝(欄位類* 欄位, int 上限) {
    if (!欄位) return nullptr;
    for (QObject* c : 欄位->children()) {
        if (auto* 舊 = dynamic_cast<Big5輸入限制*>(c)) {
            delete 舊;
            break;
        }
    }
    return new Big5輸入限制(欄位, 上限);
}
}  // namespace

Big5輸入限制* 安裝Big5輸入限制(QLineEdit* 欄位, int 上限) { return 重新安裝(欄位, 上限); }

Big5輸入限制* 安裝Big5輸入限制(QPlainTextEdit* 欄位, int 上限) { return 重新安裝(欄位, 上限); }
