#pragma once
// A settings form of one row (備註預設值, 公司基本資料, and the like): the
// toolbar Toolbar1 with 離開 ("exit") and 儲存 ("save"), the card
// pic基本資料 with its declared fields, Enter moves on in a one-line field,
// F8 saves, Esc leaves (after the form's question, when it has one; the
// user's close box asks it too; "exit" asks it only over an unsaved edit, a
// close by the program never). The row, or the declared defaults when there is none, is read on
// the first activation; a save writes the row in one transaction, and only
// after the commit sets what the running session keeps (已儲存).
//
//   class frm備註預設值 : public 設定表單 {
//       frm備註預設值() {
//           資料表 = {.表 = "備註預設值", .欄位 = {"備註"}};
//           宣告卡片({{.名稱 = "txt備註", .種類 = 欄位種類::多行文字, .欄 = "備註", ...}});
//       }
//   };

#include <QMainWindow>
#include <QString>
#include <optional>

#include "platform/forms/卡片欄位.h"
#include "platform/forms/單列設定.h"
#include "platform/records/單列資料.h"

class QAction;
class QFrame;
class QStatusBar;
class QToolBar;

class 設定表單 : public QMainWindow {
  public:
    // 分隔: a separator between the two buttons.
    explicit 設定表單(QWidget* 父 = nullptr, bool 分隔 = true);

    QToolBar* Toolbar1;
    QAction* 離開鈕;  // key "exit"
    QAction* 儲存鈕;  // key "save"
    QFrame* pic基本資料;
    QStatusBar* StatusBar1;

    卡片& 卡() { return 卡片_; }
    // Reads the row into the card (the defaults when there is none); false
    // when reading failed (reported under 讀取錯誤標題).
    bool 載入();
    // Saves the card; false (reported under 儲存錯誤標題, the session
    // unchanged) when the database refused it.
    bool 儲存();
    // The card differs from what was read or last saved (a value typed, or
    // set by a click): the leave question then defaults to No.
    virtual bool 有未存編輯() const;

  protected:
    void 宣告卡片(const QVector<卡片欄位>& 欄位);
    // Today's date on StatusBar1 (sta今日, "115/1/2").
    void 顯示系統日期();
    // The exit button's caption as the form's design spaces it
    // ("   離開   "); the button is found by its key, never by its text.
    void 設定離開標題(const QString& 標題);

    單列定義 資料表;
    QString 讀取錯誤標題 = QStringLiteral("顯示錯誤");
    QString 儲存錯誤標題 = QStringLiteral("儲存錯誤");
    // The message after a save ("資料儲存完畢!" under "資料儲存"); empty: none.
    QString 完畢訊息 = QStringLiteral("資料儲存完畢!");
    // Asked (under the form's caption) before Esc or the user's close box
    // closes the form, and before 離開 does while the card holds an unsaved
    // edit; empty: they close at once.
    QString 離開詢問;
    // The question's title; empty: the form's caption.
    QString 離開詢問標題;
    // The field that gets the focus after loading (default: the first).
    QString 焦點欄位;

    // The row (default: the declared one-row table).
    virtual std::optional<記錄> 讀取資料(const QString& 連線字串);
    virtual void 寫入資料(const QString& 連線字串, const 記錄& 資料);
    // After the card shows the row or the defaults (row: none for defaults).
    virtual void 已載入(const std::optional<記錄>&) {}
    // The record a save writes, from the card's.
    virtual void 組成記錄(記錄&) {}
    // After the commit: the session values.
    virtual void 已儲存(const 記錄&) {}
    // Sees the keys of the form before its controls; true when handled.
    virtual bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k);

    bool event(QEvent* e) override;
    bool eventFilter(QObject* 物件, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    單列設定 程序();
    // 離開: the question over an unsaved edit only; Esc: the question.
    void 按下離開();
    void 詢問後離開();
    bool 確定離開();  // 離開詢問 under its title: true on Yes
    void 關閉表單();

    卡片 卡片_;
    記錄 基準_;  // the card as read or last saved
    bool 首次啟動_ = true;
    bool 關閉中_ = false;  // the close under way was answered (or needs no question)
};
