#pragma once
// What the voucher forms (transfer, cash payment, cash receipt) share beyond
// the slip kit: Toolbar2 with "複製" and "速查" on a row of its own, the copy
// dialog with its proposed number, the quick find of a number, the total
// boxes under the grid and the printer choice of the print panel.

#include <QString>
#include <functional>

#include "core/單據側邊步驟.h"
#include "platform/forms/單據表單.h"

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QMainWindow;
class QRadioButton;
class QWidget;
class 列印面板;
class 附屬工具列組;
class 資料庫連線;

// The voucher forms' common frame on the slip kit: Toolbar2 (copy while a
// stored voucher is shown, quick find), the first activation showing a
// handed-over number or starting a new voucher, the focus on the date box,
// and the copy and quick find around the form's own number service.
class 傳票單據表單 : public 單據表單 {
  public:
    explicit 傳票單據表單(QWidget* 父 = nullptr);

    附屬工具列組* Toolbar2 = nullptr;

    // Toolbar2's commands: the copy, and the quick find of a number (the
    // voucher shown when 傳票存在 finds it, else "找不到傳票單號「n」!").
    virtual void 複製傳票() = 0;
    void 速查傳票(const QString& 單號);

  protected:
    // The date box the form starts on.
    virtual QLineEdit* 日期框() const = 0;
    void 建立附屬工具列(const QString& 速查種類);
    void 設定複製鈕(bool 可);
    // The copy dialog on 提案's number; saved as a copy when confirmed.
    void 詢問並複製(const std::function<QString(資料庫連線&)>& 提案,
                    const QString& 錯誤標題 = QStringLiteral("取得單號流水號錯誤"));
    virtual bool 傳票存在(資料庫連線& cn, const QString& 單號) = 0;

    void 首次載入() override;
    void 新增記錄() override;
    void 模式變更(const QString& 模式) override;
    void 鎖定畫面() override;
    void 卸載() override;

  private:
    單據速查宣告 速查宣告();
    QString 速查種類_;
};

namespace 傳票表單 {

// The header boxes the vouchers share, on the first row: the number (11
// characters, 解鎖詢問 before a stored number changes) in column 0, the
// date (column 欄) in column 1, and "審單" ("V" when ticked) in column 行.
卡片欄位 單號欄位(const QString& 名稱, const QString& 欄, const QString& 解鎖詢問,
                  QLineEdit*& 成員);
卡片欄位 日期欄位(const QString& 欄, QLineEdit*& 成員);
卡片欄位 審單欄位(int 行, QCheckBox*& 成員);

// The columns the voucher grids share, each with its F9 pick-list (run
// with the current row): the account code (10 characters, typed letters
// upper-cased, centred), the account name (nothing typed but Enter), the
// whole amount (10 digits, rounded, right-aligned) and the line text (50
// characters, an edit continuing the text). 不清除 is the 可清除 of a column
// that Delete leaves alone.
明細欄位 代號欄(std::function<void(int)> F9);
明細欄位 科目欄(const QString& 標題, std::function<void(int)> F9);
明細欄位 金額欄();
明細欄位 說明欄(const QString& 標題, double 寬, std::function<void(int)> F9);
bool 不清除(int 列);

// A read-only total box (right-aligned, named 名) after its label.
QLineEdit* 加入合計框(QWidget* 父, QHBoxLayout* 版, const QString& 名, const QString& 標);

// The printer choice "點陣" / "噴墨、雷射" (pic印表機, sopt印表機(i)) on the
// print panel, "點陣" chosen; the panel's range boxes take 11 characters,
// select all on focus and upper-case typed letters.
QWidget* 加入印表機選項(列印面板* 面板, QRadioButton* (&選項)[2]);

}  // namespace 傳票表單
