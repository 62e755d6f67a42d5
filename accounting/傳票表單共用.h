#pragma once
// What the voucher forms (transfer, cash payment, cash receipt) share beyond
// the slip kit: Toolbar2 with "複製" and "速查" on a row of its own, the copy
// dialog with its proposed number, the quick find of a number, the total
// boxes under the grid and the printer choice of the print panel.

#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QMainWindow;
class QRadioButton;
class QWidget;
class 列印面板;
class 附屬工具列組;
class 資料庫連線;

namespace 傳票表單 {

// Toolbar2 under the form's toolbar: "複製" runs 複製; "速查" asks for a
// number (frm速查 of the kind 速查種類) and hands a typed one to 速查.
附屬工具列組* 加入複製速查列(QMainWindow* 表單, std::function<void()> 複製,
                            std::function<void(const QString& 單號)> 速查, const QString& 速查種類);

// The copy dialog, proposing the number 提案 reads ("取得單號流水號錯誤"
// when it fails): true when the user confirmed; 提案單號 gets the proposal.
bool 詢問複製(QWidget* 表單, const std::function<QString(資料庫連線&)>& 提案, QString* 提案單號);

// The quick find: whether 存在 finds the number ("速查錯誤" when it fails);
// "找不到傳票單號「n」!" when it does not.
bool 速查(QWidget* 表單, const QString& 單號, const std::function<bool(資料庫連線&)>& 存在);

// A read-only total box (right-aligned, named 名) after its label.
QLineEdit* 加入合計框(QWidget* 父, QHBoxLayout* 版, const QString& 名, const QString& 標);

// The printer choice "點陣" / "噴墨、雷射" (pic印表機, sopt印表機(i)) on the
// print panel, "點陣" chosen; the panel's range boxes take 11 characters,
// select all on focus and upper-case typed letters.
QWidget* 加入印表機選項(列印面板* 面板, QRadioButton* (&選項)[2]);

}  // namespace 傳票表單
