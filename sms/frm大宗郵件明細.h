#pragma once
// The bulk-mail list: customers and/or vendors selected by code range,
// salesperson, grade and open billing month, corrected line by line in the
// grid fml明細 (代號, 簡稱, 客戶全銜, 聯絡電話, 聯絡人, 列印, 地址), and printed
// as envelopes, labels or the registered-mail list: each print saves the
// marked rows as this session's list and hands the layout one print value.
// Modeless, one instance; the mode "廠商" ticks vendors only. Esc and the
// close box ask "確定離開大宗郵件明細嗎？"; exit closes at once.

#include <QVector>
#include <QWidget>
#include <functional>

#include "platform/grid/表格宣告.h"
#include "sms/大宗郵件資料.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolBar;
class 報表版面;
class 表格欄規則;

class frm大宗郵件明細 : public QWidget {
  public:
    explicit frm大宗郵件明細(QWidget* 父 = nullptr);

    QToolBar* Toolbar1;
    QStatusBar* StatusBar1;
    QLabel* lbl筆數;  // the status bar's second panel
    QCheckBox *chk客戶, *chk廠商, *chk不印地址;
    QLineEdit *txt客戶代號[2], *txt廠商代號[2], *txt業務代號, *txt請款年月, *txt起始掛號號碼;
    QLabel *lbl客戶簡稱[2], *lbl廠商簡稱[2];
    QComboBox* cbo等級;
    QPushButton *scmd業務代號, *scmd顯示資料, *cmd刪除, *cmd輔助, *cmd輔助1;
    QPushButton *scmd直式信封, *scmd橫式信封, *scmd直式標籤, *scmd橫式標籤, *scmd郵件明細;
    QRadioButton* sopt排序[2];
    試算表格* fml明細;

    // Shows a layout of a print (by default its modal preview); tests look at it.
    std::function<void(報表版面&, QWidget*)> 顯示版面;

    int 列數() const { return 列數_; }
    void 顯示資料();
    // Saves the marked rows as this session's list: 0, or 9 after the error.
    int 儲存大宗郵件();
    void 列印大宗郵件(const QString& 種類);
    void 明細刪除();
    // Toolbar 查詢: the criteria dialog; confirmed, its criteria are written
    // into this window's boxes and the selection runs.
    void 篩選();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void 首次啟動();
    void 填入列(int 列, const 大宗郵件資料::郵件列& r);
    // F9 (customers) or F12 (vendors) in the code column: the pick-list with
    // the cell's text; a chosen record fills the row, which joins the list.
    bool 挑選填入(int 列, const QString& 文字, bool 客戶);
    void 計入列(int 列);
    void 更新狀態();
    void 工具鈕(const QString& 鍵);
    QVector<大宗郵件資料::郵件列> 客戶名單_, 廠商名單_;
    表格欄規則* 規則_ = nullptr;
    int 列數_ = 0;
    bool 首次_ = true;
    bool 關閉中_ = false;
};
