#pragma once
// The message service: every message box of the program goes through here, so
// that a test can read what was shown and answer it. Qt Core only, so the
// logic shows its messages through it too; the message boxes themselves are
// in 訊息框.cpp, which every program linking the form kit gets.

#include <QQueue>
#include <QSet>
#include <QString>
#include <QVector>

class QWidget;

enum class 訊息圖示 { 無, 資訊, 驚嘆, 錯誤, 詢問 };
enum class 訊息按鈕 { 確定, 確定取消, 是否, 是否取消, 重試取消 };
enum class 訊息回答 { 確定, 取消, 是, 否, 重試 };

struct 訊息 {
    QString 內容;
    QString 標題;
    訊息按鈕 按鈕 = 訊息按鈕::確定;
    訊息圖示 圖示 = 訊息圖示::無;
    // The button that Enter presses: 0 the first, 1 the second, ...
    int 預設按鈕 = 0;
};

class 訊息服務 {
public:
    virtual ~訊息服務() = default;
    virtual 訊息回答 顯示(const 訊息& m, QWidget* 父視窗) = 0;
};

// Installs the service that shows messages (nullptr restores the message boxes).
// The caller keeps ownership.
void 設定訊息服務(訊息服務* 服務);
訊息服務& 目前訊息服務();
// The service used while none is installed, and what runs before an error is
// shown (the form kit ends a grid cell edit). Set by 訊息框.cpp; without it
// the messages go to the error output, answered as a box closed without a
// button.
void 設定預設訊息服務(訊息服務* 服務, void (*錯誤之前)());

// Inside the scope a message with only 確定 to press whose text 已顯示
// holds is not shown again, and each such message shown joins 已顯示. The
// form kit keeps one 已顯示 for a form's opening, across its making and its
// first activation, so that a read failing at each step of it (a busy file)
// is said to the clerk once. Scopes nest; the innermost one counts.
class 訊息合併範圍 {
public:
    explicit 訊息合併範圍(QSet<QString>& 已顯示);
    ~訊息合併範圍();
    訊息合併範圍(const 訊息合併範圍&) = delete;
    訊息合併範圍& operator=(const 訊息合併範圍&) = delete;

private:
    QSet<QString>* 先前_;
};

// Shows a message and returns the button pressed.
訊息回答 顯示訊息(const QString& 內容, 訊息按鈕 按鈕 = 訊息按鈕::確定,
                  訊息圖示 圖示 = 訊息圖示::無, const QString& 標題 = QStringLiteral("訊息"),
                  QWidget* 父視窗 = nullptr, int 預設按鈕 = 0);

// Shorthands for the common kinds.
void 提示訊息(const QString& 內容, const QString& 標題 = QStringLiteral("訊息"),
              QWidget* 父視窗 = nullptr);
void 警告訊息(const QString& 內容, const QString& 標題 = QStringLiteral("警告"),
              QWidget* 父視窗 = nullptr);
void 錯誤訊息(const QString& 內容, const QString& 標題 = QStringLiteral("錯誤"),
              QWidget* 父視窗 = nullptr);
// Asks Yes/No with the question icon; true when answered Yes.
bool 詢問訊息(const QString& 內容, const QString& 標題 = QStringLiteral("詢問"),
              QWidget* 父視窗 = nullptr, bool 預設否 = false);

// For tests: records every message and answers from a queue of planned answers;
// with the queue empty it answers with the first button (確定 or 是).
class 訊息記錄器 : public 訊息服務 {
public:
    訊息記錄器();   // installs itself
    ~訊息記錄器() override;  // restores the previous service
    訊息回答 顯示(const 訊息& m, QWidget* 父視窗) override;

    void 預定回答(訊息回答 回答) { 回答佇列.enqueue(回答); }
    const QVector<訊息>& 紀錄() const { return 已顯示; }
    QString 最後內容() const { return 已顯示.isEmpty() ? QString() : 已顯示.last().內容; }
    QString 最後標題() const { return 已顯示.isEmpty() ? QString() : 已顯示.last().標題; }
    void 清除() { 已顯示.clear(); }

private:
    QVector<訊息> 已顯示;
    QQueue<訊息回答> 回答佇列;
    訊息服務* 先前服務;
};
