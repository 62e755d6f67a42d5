#pragma once
// The card of a form, declared: each field once, with its control's name (the
// objectName), its kind, the column it shows, its length, key filter, casing,
// tab order, what Enter does, its default on 新增, whether it is required and
// whether it is locked while a stored record is shown. From that list the card
// creates the controls (or binds the ones a form laid out itself), clears,
// locks and unlocks them, reads them into a record and writes a record into
// them, and checks the required fields. No form copies fields one by one.
//
//   卡片 c;
//   c.建立(pic基本資料, {
//       {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代　　號:",
//        .長度 = 9, .必填訊息 = "「代號」欄位不可為空白!", .解鎖詢問 = "確定修改代號?",
//        .成員 = 綁定(txt代號)},
//       {.名稱 = "txt日期", .種類 = 欄位種類::民國日期, .欄 = "日期", .標籤 = "日　　期:",
//        .預設 = 今日民國日期, .成員 = 綁定(txt日期)},
//   });
//
// Fields are laid out on a grid in the container, one row each unless 列 and
// 行 place them (a label in column 2*行, the control right of it spanning
// 跨行 grid columns); a field with 控制項 set is the form's own and is only bound.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "platform/records/記錄定義.h"

class QGridLayout;
class QWidget;

enum class 欄位種類 {
    文字,      // QLineEdit
    代號,      // QLineEdit, capitals
    民國日期,  // QLineEdit, 7 digits, a 6-digit date padded with a leading 0 on leaving
    數字,      // QLineEdit, right-aligned, digits . - + (key filter 6)
    下拉,      // QComboBox (可輸入: takes typed text)
    核取,      // QCheckBox (值: the stored values when checked and when not)
    選項群,    // a box of QRadioButtons named 名稱(i) (項目: captions, 值: stored values)
    多行文字,  // QPlainTextEdit
};

enum class Enter動作 {
    下一欄,  // Enter moves on as Tab does (not in a multi-line box)
    無,      // the control keeps Enter (a new line in a multi-line box)
};

// Binds a form's typed member to the control the card creates.
template <class W>
std::function<void(QWidget*)> 綁定(W*& 成員) {
    return [&成員](QWidget* w) { 成員 = static_cast<W*>(w); };
}
// A fixed default value.
inline std::function<QVariant()> 預設值(const QVariant& 值) {
    return [值] { return 值; };
}

struct 卡片欄位 {
    QString 名稱 = {};
    欄位種類 種類 = 欄位種類::文字;
    // The column in the record; empty for a field that is not stored.
    QString 欄 = {};
    // The caption of the label left of the control; empty: no label.
    QString 標籤 = {};
    // At most this many characters (0: no limit), or Big5 bytes when 位元組.
    int 長度 = 0;
    bool 位元組 = false;
    // The key filter kind of 按鍵過濾 (0: the kind's own: 1 for dates, 6 for numbers).
    int 按鍵 = 0;
    // Typed letters become capitals (always for 代號).
    bool 大寫 = false;
    // The place in the tab order (-1: the declaration order; a control the
    // form laid out keeps the order the form gave it unless one is set here).
    int 跳位 = -1;
    Enter動作 Enter = Enter動作::下一欄;
    // The value of a new record (新增); empty text when not set.
    std::function<QVariant()> 預設 = {};
    // Not blank on save; the message shown when it is.
    QString 必填訊息 = {};
    // Locked while a stored record is shown; editable in 新增, and in 修改
    // after the question (e.g. "確定修改代號?") was answered Yes.
    QString 解鎖詢問 = {};
    // Always read-only (a derived value).
    bool 唯讀 = false;
    // Tagged "-1": the whole-form clear and unlock leave it alone (the card
    // still clears and unlocks it).
    bool 保留 = false;
    // Drop-down items or option captions; the stored values of options and of
    // a check box ({checked, unchecked}; default "1" and "0").
    QStringList 項目 = {};
    QStringList 值 = {};
    bool 可輸入 = true;
    // A drop-down that takes no typing shows a stored value outside its items
    // as an item of its own (kept), not as no choice.
    bool 保留外值 = false;
    bool 隱藏 = false;
    // Place on the grid (列 -1: the next row).
    int 列 = -1;
    int 行 = 0;
    int 跨行 = 1;
    // A control the form laid out itself (bound, not created; its objectName
    // stays when it has one). For an option group: the widget whose direct
    // children are the options.
    QWidget* 控制項 = nullptr;
    std::function<void(QWidget*)> 成員 = {};
};

// How a card the kit lays out shares its spare room (卡片::排列).
struct 卡片排列 {
    // The field column (卡片欄位::行) whose boxes take the spare width (-1:
    // every column its own).
    int 伸展行 = -1;
    // The spare height below the last row rather than between the rows.
    bool 餘高在下 = false;
};

class 卡片 {
  public:
    // Creates or binds the fields in 容器 (laid out on a grid in it when the
    // card creates them), with their key filters, lengths and tab order.
    void 建立(QWidget* 容器, const QVector<卡片欄位>& 欄位);
    // Adds fields after 建立 (laid out below the others).
    void 加入(const QVector<卡片欄位>& 欄位);

    const QVector<卡片欄位>& 欄位() const { return 欄位_; }
    QWidget* 控制項(const QString& 名稱) const;
    const 卡片欄位* 宣告(const QString& 名稱) const;
    // The field of a column, or nullptr.
    const 卡片欄位* 欄位之(const QString& 欄) const;
    QGridLayout* 版面() const { return 版面_; }
    // Puts 旁 right of a field's control, in the control's grid cell; with
    // 標籤同高 the labels in 旁 (a looked-up name) are one box high, as the
    // control beside them.
    void 旁加(const QString& 名稱, QWidget* 旁, bool 標籤同高 = false);
    // The spare room of the card's grid, kept when fields are added later.
    void 排列(const 卡片排列& r);

    // Every field empty (drop-downs keep their declared items, unchecked,
    // no option chosen).
    void 清除();
    // The declared defaults (新增).
    void 套用預設();
    // Every field locked (browse of a record that cannot be shown).
    void 鎖定();
    // Every field editable but the read-only ones; a field with a question is
    // editable only when 可改鍵 (新增) or after its question was answered Yes.
    void 解除鎖定(bool 可改鍵);
    // Locks the question fields again and forgets the answers.
    void 鎖定鍵欄();
    // Asks the field's question (in 修改) and unlocks it on Yes; true when
    // the field is now editable.
    bool 要求解鎖(const QString& 名稱, QWidget* 父);
    bool 已解鎖(const QString& 名稱) const { return 已解鎖_.contains(名稱); }

    // The value of one field as stored (texts as shown).
    QVariant 值(const QString& 名稱) const;
    void 設定值(const QString& 名稱, const QVariant& 值);
    // The stored fields as a record, and a record into the fields.
    記錄 讀入() const;
    void 寫出(const 記錄& r);

    // The first required field left blank: its message under 標題, the focus
    // on it; false. True when every required field has a value.
    bool 檢查必填(QWidget* 父, const QString& 標題 = QStringLiteral("錯誤")) const;
    // The first number box (a 數字 field, or a text box taking digits and a
    // point) that holds something other than a number, as typed: says
    // "「總計」欄位必須輸入數字!" under 標題, the box selected; false. A box
    // a clerk cannot type into is not checked.
    bool 檢查數字(QWidget* 父, const QString& 標題 = QStringLiteral("警告")) const;
    static bool 數字欄位(const 卡片欄位& f);

  private:
    QWidget* 建立控制項(卡片欄位& f);
    void 設定可編輯(const 卡片欄位& f, bool 可);
    void 套用排列();

    QWidget* 容器_ = nullptr;
    QGridLayout* 版面_ = nullptr;
    int 下一列_ = 0;
    卡片排列 排列_ = {};
    int 餘高列_ = -1;  // the row given the spare height (-1: none)
    QVector<卡片欄位> 欄位_ = {};
    QStringList 已解鎖_ = {};
};

// A ROC date of 6 digits (a year below 100) padded to 7 with a leading zero:
// "990101" -> "0990101"; any other text stays as it is.
QString 補零民國日期(const QString& 日期);
