#pragma once
// The Big5 length rule of the copy-record dialog and the small note windows:
// a text box refuses every key but Enter, Backspace, Delete, Insert, Home and
// End once the length of its text in Big5 bytes (a Chinese character counts
// two, a character Big5 cannot hold one) reaches the box's maximum length.
// Below the limit a typed character is taken only when it fits: a Chinese
// character is refused when one byte is left. Text that arrives in one piece
// (a paste, a drop, an input-method commit) is cut to the room left; the
// characters before and after it stay as they were.
//
//   txt單號->setMaxLength(9);
//   安裝Big5輸入限制(txt單號);        // 9 Big5 bytes, read at every key
//
// A multi-line box takes the rule with its limit given. It tells no edit of
// the clerk's from one of the program's: whatever makes its text longer past
// the limit is cut to the room left; a text it already holds over the limit
// (set before the rule, a stored description) is kept whole, refusing only
// further typing.
//
//   安裝Big5輸入限制(txt產品說明, 255);

#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class Big5輸入限制 : public QObject {
  public:
    // 上限 0: the box's maximum length, read when it is needed.
    Big5輸入限制(QLineEdit* 欄位, int 上限 = 0);
    Big5輸入限制(QPlainTextEdit* 欄位, int 上限);

    int 上限() const;
    // Whether the key may reach the box with its text as it is.
    bool 允許按鍵(const QKeyEvent* k) const;

  protected:
    bool eventFilter(QObject* 物件, QEvent* e) override;

  private:
    void 已編輯();
    QString 文字() const;

    QWidget* 欄位_;
    QLineEdit* 單行_ = nullptr;
    QPlainTextEdit* 多行_ = nullptr;
    int 上限_;
    QString 前文_;
    bool 修正中_ = false;
};

// Installs the rule on the box (again: changes the limit); returns it.
Big5輸入限制* 安裝Big5輸入限制(QLineEdit* 欄位, int 上限 = 0);
Big5輸入限制* 安裝Big5輸入限制(QPlainTextEdit* 欄位, int 上限);

// The longest part of 插入 that fits between 前 and 後 in 上限 Big5 bytes.
QString Big5可插入文字(const QString& 前, const QString& 插入, const QString& 後, int 上限);
