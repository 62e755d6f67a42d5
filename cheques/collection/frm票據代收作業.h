#pragma once
// The collection slip form: a slip names the bank the cheques go to, its
// account number and the ledger account, and lists received cheques; the
// ticked ones ("V" in 代收, a click toggles it, Toolbar2's 整批 ticks the
// rest) are stored and stamp their receipts. A new slip starts with every
// uncollected cheque, unticked; a stored slip shows its own, all ticked.
// Nothing is typed into the grid: 明細新增 appends a cheque from the pick
// window, 明細刪除 removes a line, F9 or 輔助 in 入帳銀行 puts a bank's name
// in. Declared on the slip-form kit around the collection service.

#include <QString>
#include <QVector>

#include "cheques/collection/票據代收.h"
#include "platform/forms/單據表單.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class 附屬工具列組;
class 單據查詢;

class frm票據代收作業 : public 單據表單 {
  public:
    explicit frm票據代收作業(QWidget* 父 = nullptr);

    QLineEdit* txt代收單號 = nullptr;
    QLineEdit* txt代收日期 = nullptr;
    QLineEdit* txt銀行名稱 = nullptr;
    QLineEdit* txt銀行代號 = nullptr;
    QLineEdit* txt帳號 = nullptr;
    QLineEdit* txt會計科目代號 = nullptr;
    QLabel* lbl科目名稱 = nullptr;
    QPushButton* scmd銀行代號 = nullptr;
    QPushButton* scmd會計科目 = nullptr;
    QPushButton* scmd明細新增 = nullptr;
    試算表格* fml明細 = nullptr;
    附屬工具列組* Toolbar2 = nullptr;

    // Grid columns (1-based).
    enum 欄號 {
        欄銷帳單號 = 1, 欄客戶代號, 欄客戶簡稱, 欄票面銀行, 欄支票金額, 欄支票號碼, 欄到期日,
        欄天數, 欄入帳銀行, 欄代收, 欄種類, 欄代收單號, 欄序, 欄修改
    };

    // The lines 1..m明細筆數 as the grid holds them.
    QVector<代收明細列> 畫面明細() const;
    // The uncollected cheques replace every line, unticked.
    void 載入未代收票據();
    // One more uncollected cheque from the pick window, appended unticked.
    void 明細新增();
    // Toolbar2's 整批: every unticked line ticked.
    void 整批代收();
    // A click in 代收 toggles the tick.
    void 點選儲存格(int 列, int 欄);
    // F9 or 輔助 in 入帳銀行: a bank's name into the cell.
    void 明細銀行(int 列);
    // The bank and account look-ups.
    void 會計科目Enter();
    void 會計科目視窗();

  protected:
    void 新單據() override;
    void 明細已變更(int 列, int 欄) override;
    void 明細游標已移動() override;
    // A slip holding a cashed cheque keeps its number (said, not asked).
    bool 可修改單號() const override;
    // Every move that reaches a slip unlocks the screen before it shows it.
    int 移動單號(移動方向 方向, QString* 單號) override;
    // Panel 1 names the line count beside it in 新增 and 修改.
    void 顯示狀態列(const QString& 名稱) override;
    // The query list and the slip printout (frm票據代收作業_查詢列印.cpp).
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 列印(const QString& 方式) override;

  public:
    QVector<QRadioButton*> opt排序;
    // The query's kind list ("", 銷帳, 人工), hidden.
    QComboBox* cbo查詢種類 = nullptr;
    單據查詢* 查詢面板() const { return 查詢_; }

  private:
    void 建立查詢面板();
    void 建立列印面板();
    void 建立畫面();
    void 宣告單據步驟();
    void 填入明細(const QVector<代收明細列>& 列);
    void 顯示筆數();
    void 填入科目(const QString& 代號, const QString& 名稱);
    QString 取得科目名稱(const QString& 科目);
    代收表頭 畫面表頭() const;
    // The cashed cheque of line 列 ("" none), and what is said of a locked
    // box of the slip shown ("" unlocked).
    QString 已兌現日期(int 列) const;
    QString 已兌現鎖定訊息(const QString& 欄) const;
    // The line delete is off on a cashed cheque's line.
    void 鎖定兌現明細();

    單據查詢* 查詢_ = nullptr;
    QVector<表頭對應<代收表頭>> 表頭欄_;  // the display's and the save's map
    代收檢查 檢查_;  // the last save's checks, for its question
    QMap<QString, QString> m已兌現;  // the slip shown's cashed cheques
};
