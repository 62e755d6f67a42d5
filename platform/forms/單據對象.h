#pragma once
// What a slip's header does with the parties it names (the customer or
// vendor, the salesperson, the driver) and with a party's memo, declared by
// the form with its own look-ups and pick-lists:
//
//   對象查找: Enter in the code box looks the typed text up (a code or a
//   name) and else opens the pick-list with it; what was found or chosen is
//   filled in. The pick button opens the pick-list and fills a choice.
//
//   設定對象查找(this, {.代號 = txt業務代號, .挑選鈕 = scmd業務代號,
//                       .查詢 = [this](const QString& 鍵) { ... return 代號; },
//                       .挑選 = [this](const QString& 鍵) { ... return 代號; },
//                       .填入 = [this](const QString& 代號) { ... },
//                       .空白不查 = true, .未選填入 = true,
//                       .按鈕全部 = true, .按鈕下一欄 = cbo送貨地址});
//
//   備忘面板: a tool window with the memo box and the buttons 儲存 and 離開;
//   on a new slip it shows itself while the memo box holds text.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class 單據表單;

struct 對象查找設定 {
    QLineEdit* 代號 = nullptr;
    QAbstractButton* 挑選鈕 = nullptr;
    // The exact look-up of the typed text: the code found, "" for none.
    std::function<QString(const QString& 鍵)> 查詢 = {};
    // The pick-list opened with a key: the code chosen, "" for none.
    std::function<QString(const QString& 鍵)> 挑選 = {};
    // The looked-up name beside the box: emptied as the user types a code.
    QLabel* 名稱 = nullptr;
    // Fills the party of the code ("" empties it, see 未選填入).
    std::function<void(const QString& 代號)> 填入 = {};
    // After Enter: the focus goes there (none: Enter moves on as anywhere).
    QWidget* 下一欄 = nullptr;
    // Enter in an empty box does nothing.
    bool 空白不查 = false;
    // Enter with nothing found nor chosen still fills, with "".
    bool 未選填入 = false;
    // The pick button lists every party (an empty key), not the typed text.
    bool 按鈕全部 = false;
    // After a choice with the pick button (none: 下一欄).
    QWidget* 按鈕下一欄 = nullptr;
    // After a choice with the pick button the focus stays where it was.
    bool 按鈕留焦點 = false;
    // After Enter's fill and focus (a grid's first cell made current).
    std::function<void()> Enter後 = {};
    // The look-up runs when the box is left changed by the user (Enter, Tab,
    // a click elsewhere), not on Enter alone; text put in by the program
    // looks nothing up.
    bool 離開時查 = false;
    // A look-up that may fail, used instead of 查詢: nullopt after a failure
    // it said itself (a database error), and then nothing is picked or filled
    // and the focus stays (the invoice form's customer).
    std::function<std::optional<QString>(const QString& 鍵)> 查找 = {};
    // Enter with nothing found nor chosen leaves the focus in the box (after
    // the fill of "" with 未選填入; Enter後 does not run).
    bool 未選留焦點 = false;
    // What came with the party (line boxes, boxes of several lines,
    // labels), emptied as the user types in the code box; text put in by
    // the program leaves them (the purchase form's vendor product and memo).
    QList<QWidget*> 打字清除 = {};
};

// Connects Enter in the code box (a read-only or disabled box does nothing),
// or with 離開時查 the leaving of a changed box, and the pick button. Call it from the form's first
// activation, so that the party's Enter step runs before Enter moves on.
void 設定對象查找(QWidget* 表單, const 對象查找設定& 設定);

// A party's code typed and left without its look-up (Tab, a click
// elsewhere): at the save, a code still in the editable box 代號 whose name
// label 名稱 is empty is looked up as Enter would, through 查找 (true: found
// and filled). True when there was nothing to look up or it was found;
// false when the box holds a code no party has: the save then names the
// party ("「客戶」輸入錯誤!"), never calls the filled box empty.
bool 儲存前查找對象(QLineEdit* 代號, QLabel* 名稱, const std::function<bool(const QString&)>& 查找);

struct 備忘面板 {
    QWidget* 面板 = nullptr;
    QPlainTextEdit* 文字 = nullptr;
    QPushButton* 儲存 = nullptr;
    QPushButton* 離開 = nullptr;
};

struct 備忘面板設定 {
    QString 面板名稱, 標題, 文字名稱;
    QString 儲存名稱 = QStringLiteral("scmd儲存");
    // A panel inside this container (the form places it), its box and
    // buttons in a row, instead of a tool window.
    QWidget* 嵌入 = nullptr;
    // It shows itself while the box holds text on a new slip only (false: in
    // every mode, a displayed slip's memo too).
    bool 只在新增 = true;
};
// The memo panel named 面板名稱 with its box 文字名稱 and the buttons
// 儲存 (scmd儲存) and 離開 (scmd離開MEMO, hides it); 儲存 runs the form's
// save of the memo.
備忘面板 建立備忘面板(單據表單* 表單, const 備忘面板設定& 設定, std::function<void()> 儲存);
備忘面板 建立備忘面板(單據表單* 表單, const QString& 面板名稱, const QString& 標題,
                      const QString& 文字名稱, std::function<void()> 儲存);

// The outcome of a memo save: "MEMO資料儲存完畢!", or 無對象訊息 when no party
// has the code (nothing was written).
void 備忘儲存結果(bool 已寫入, const QString& 無對象訊息, QWidget* 父視窗);
// The same with the title of the warning ("資料更新" above).
void 備忘儲存結果(bool 已寫入, const QString& 無對象訊息, const QString& 無對象標題,
                  QWidget* 父視窗);
