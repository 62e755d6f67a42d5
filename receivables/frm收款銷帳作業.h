#pragma once
// The write-off form: one design for receipts and payments, set up by the
// side's table of differences (銷帳::銷帳設定) and the screen of 銷帳畫面
// (control names, captions, grid, search list, print panel). Declared on
// the slip-form kit: the header (number, date, month, partner, cash and
// cheque, bank, remark, the cheque's stamps) over the allocation grid fml明細
// of the partner's open slips, the totals labels and the batch write-off.
// Its display, save and delete are the kit's declared steps (宣告顯示,
// 宣告儲存, 宣告刪除) around the posting: the save and delete post through
// 銷帳::儲存 / 銷帳::刪除, which read the stored lines inside their
// transaction; the screen's hidden columns only show what the last save
// wrote. Below 1024 pixels the same controls stand in three columns with the
// totals on two lines (窄版面).

#include <QString>
#include <QStringList>
#include <optional>

#include <memory>

#include "platform/forms/單據表單.h"
#include "platform/reporting/報表版面.h"
#include "receivables/收款列印.h"
#include "receivables/銷帳作業.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class 附屬工具列組;
class 單據查詢;
class 報表選擇框;
class QComboBox;
class QRadioButton;
class 查詢條件;
struct 單據查詢定義;

// The screen of one side: control names and captions, the grid, the
// partner's pick-list, the search list and the print panel's reports.
struct 銷帳報表項 {
    QString 標題;                // the report option's caption
    bool 對象 = true;            // the partner field
    bool 銀行 = false;           // the bank field
    bool 理由 = false;           // the deduction reason
    bool 印表機 = false;         // the printer kind
    bool 單筆 = false;           // by default the write-off on show, by number
};

struct 銷帳畫面 {
    QString 物件名稱;     // frm收款銷帳作業
    QString 標題;         // 收款銷帳作業
    QString 單號名稱;     // txt銷帳單號
    QString 單號標籤;     // 銷帳單號:
    QString 單號詢問;     // 確定修改銷帳單號?
    QString 對象標籤;     // 客戶代號:
    QString 對象名稱;     // txt客戶代號
    QString 簡稱名稱;     // lbl客戶簡稱
    QString 挑選鈕名稱;   // scmd客戶代號
    QString 挑選鈕標題;   // 客戶視窗
    QString 月份標籤;     // 請款年月:
    QString 銀行名稱;     // txt入帳銀行
    QString 銀行標籤;     // 入帳銀行:
    QString 銀行鈕名稱;   // scmd入帳銀行
    QString 未銷名稱, 未銷標籤;        // lbl收款未銷, 收款未銷:
    QString 總未名稱, 總未標籤;        // lbl總未收款, 總未收款:
    QString 未額合計名稱, 未額合計標籤;  // lbl未收合計, 未收合計:
    bool 收款欄位 = true;  // 票面銀行, 發票人帳號, 外埠 and the collection stamps
    QStringList 跳位次序;  // the header's tab order by control name (empty: as declared)
    QString 已兌現樣式;    // the look of lbl已兌現
    QString 記錄種類;     // 收款: the change-log kind
    QStringList 明細標題;  // the grid's 14 (or 11) headings
    QVector<double> 明細寬;  // the shown columns' widths (empty: the receipt's)
    QString 對象錯誤標題;  // 依客戶代號取得客戶資料錯誤
    QString 未銷錯誤標題;  // 依客戶與請款年月取得未銷帳明細資料錯誤
    QString 所有單號錯誤標題;  // 取得所有銷帳單號錯誤
    QString 顯示錯誤文字;  // 依銷帳單號顯示資料發生錯誤!
    QString 對象空白訊息;  // 「客戶」、「日期」欄位不可為空白!
    // The Toolbar1 keys of the keyboard leave the mode and the control
    // recorded by the last toolbar click as they were (the receipt); false:
    // a key records them as a click does (the payment).
    bool 按鍵保留前次模式 = false;
    // The partner pick-list of the side: the chosen code and short name.
    std::optional<QPair<QString, QString>> (*挑選對象)(const QString& 鍵, QWidget* 父) = nullptr;
    // The search list.
    const 單據查詢定義& (*查詢定義)() = nullptr;
    void (*加入篩選)(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清) = nullptr;
    QString (*排序子句)() = nullptr;
    // The print panel: its reports, the range options' captions, the
    // partner and bank buttons.
    QVector<銷帳報表項> 報表們;
    QString 日期選項, 單號選項;       // 收款日期:, 收款單號:
    QString 對象列名稱, 對象列標籤;   // pic客戶, 客　　戶:
    QString 對象鈕名稱, 對象鈕標題;   // scmd客戶, 客戶
    QString 銀行鈕報表名稱;           // scmd入帳銀行_報表
    bool 選報表清除 = false;          // a report choice empties the partner and bank
    // The partner pick-list of the print panel (all partners): code and name.
    std::optional<QPair<QString, QString>> (*挑選報表對象)(const QString& 鍵, QWidget* 父) = nullptr;
    // Makes the chosen report ready to print: fills the work rows of the
    // session where it has them; nullptr when no row meets the criteria.
    std::unique_ptr<報表版面> (*準備報表)(資料庫連線& cn, int 報表, const 收款列印::條件& c) = nullptr;
};
const 銷帳畫面& 收款畫面();
const 銷帳畫面& 付款畫面();
// Each side's print preparation (銷帳畫面::準備報表).
std::unique_ptr<報表版面> 準備收款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c);
std::unique_ptr<報表版面> 準備付款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c);

// A write-off line as the grid holds it, the stored line's columns in their
// order (the payment's line has no 發票號碼; its grid ends at 原折讓金額).
struct 銷帳明細列 {
    QString 年月, 單據單號, 應額, 已額, 未額, 本次沖帳, 折讓金額, 發票號碼, 備註, 原資料, 原本次沖帳,
        原折讓金額, 序, 單號;
};

class 銷帳表單 : public 單據表單 {
  public:
    銷帳表單(銷帳::種類 k, const 銷帳畫面& 畫面, bool 寬版, QWidget* 父 = nullptr);

    QLineEdit* txt單號 = nullptr;  // 銷帳單號 / 付款單號
    QLineEdit* txt日期 = nullptr;
    QLineEdit* txt請款年月 = nullptr;
    QLineEdit* txt對象代號 = nullptr;  // 客戶代號 / 廠商代號
    QLineEdit* txt現金 = nullptr;
    QLineEdit* txt支票金額 = nullptr;
    QLineEdit* txt支票號碼 = nullptr;
    QLineEdit* txt到期日 = nullptr;
    QLineEdit* txt銀行 = nullptr;  // 入帳銀行 / 付款銀行
    QLineEdit* txt會計科目代號 = nullptr;
    QLineEdit* txt票面銀行 = nullptr;
    QLineEdit* txt發票人帳號 = nullptr;
    QCheckBox* chk外埠 = nullptr;
    QCheckBox* chk匯款 = nullptr;
    QLineEdit* txt已兌現 = nullptr;
    QLineEdit* txt傳票單號 = nullptr;
    QLineEdit* txt備註 = nullptr;
    QLineEdit* txt代收單號 = nullptr;
    QLineEdit* txt代收日期 = nullptr;
    QLineEdit* txt兌現單號 = nullptr;
    QLineEdit* txt兌現日期 = nullptr;
    QLabel* lbl對象簡稱 = nullptr;
    QLabel* lbl已代收 = nullptr;
    QLabel* lbl已兌現 = nullptr;
    QLabel* lbl合計 = nullptr;
    QLabel* lbl未銷 = nullptr;
    QLabel* lbl總未 = nullptr;
    QLabel* lbl沖帳合計 = nullptr;
    QLabel* lbl折讓合計 = nullptr;
    QLabel* lbl未額合計 = nullptr;
    QToolButton* scmd對象代號 = nullptr;
    QToolButton* scmd銀行 = nullptr;
    QToolButton* scmd票面銀行 = nullptr;
    QPushButton* scmd確定請款年月 = nullptr;
    QPushButton* scmd整批銷帳 = nullptr;
    QPushButton* scmd刪除 = nullptr;
    QPushButton* scmd輔助 = nullptr;
    附屬工具列組* pic附屬工具列 = nullptr;  // Toolbar3: 記錄, 傳票
    試算表格* fml明細 = nullptr;
    QCheckBox* chk未兌現 = nullptr;
    QCheckBox* chk已兌現 = nullptr;
    QCheckBox* chk未銷清 = nullptr;
    // The print panel: the report, by date or number, the partner, the bank
    // (detail list), the deduction reason (deduction list) and the printer
    // kind (sign-back slip).
    報表選擇框* sopt選擇報表 = nullptr;
    QRadioButton* opt選擇[2] = {nullptr, nullptr};
    QPushButton* scmd對象_報表 = nullptr;
    QPushButton* scmd銀行_報表 = nullptr;
    QWidget* pic對象 = nullptr;  // pic客戶 / pic2
    QWidget* pic1 = nullptr;
    QWidget* pic3 = nullptr;
    QComboBox* cbo選擇報表 = nullptr;
    QWidget* pic印表機 = nullptr;
    QRadioButton* sopt印表機[2] = {nullptr, nullptr};

    // Form-level state under the names the form uses, over the kit's.
    const QString& 目前銷帳單號() const { return m目前單號; }
    int 明細筆數() const { return m明細筆數; }
    bool 允許修改單號() const { return m單號可修改; }
    const 銷帳::銷帳設定& 設定() const { return 銷帳::設定(種類_); }

    // The open slips of the partner (and month) into the grid.
    void 依客戶與請款年月取得未銷帳明細資料();
    // The batch write-off of 合計 over the lines.
    void 整批銷帳();

  protected:
    void 首次載入() override;
    void 新單據() override;
    QString 最新單號(bool* 錯誤) override;
    int 移動單號(移動方向 方向, QString* 單號) override;
    void 解除鎖定畫面() override;
    bool eventFilter(QObject* 物件, QEvent* e) override;
    void 明細游標已移動() override;
    void 明細已變更(int 列, int 欄) override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;
    void 列印(const QString& 方式) override;

  public:
    // Prints (0) or previews (other) the chosen report.
    void 列印銷帳報表(int 預覽);
    void 列印收款銷帳報表(int 預覽) { 列印銷帳報表(預覽); }

  protected:

  private:
    void 建立畫面(bool 寬版);
    // The same controls placed for a screen narrower than 1024 pixels.
    void 窄版面();
    // The display, save and delete declared on the kit.
    void 宣告單據步驟();
    // The stored line's columns (in 明細欄 order) as the side's members.
    const QVector<QString 銷帳明細列::*>& 明細成員() const;
    void 建立明細事件();
    void 建立查詢面板();
    void 建立列印面板();
    void 選擇報表(int 索引);
    void 附屬動作(const QString& 鍵);
    // The refusal of a write-off whose cheque was collected or cashed ("" none).
    QString 鎖定拒絕() const;
    void 填入對象(const QString& 代號, const QString& 簡稱);
    void 對象可選(bool 可);
    void 計算合計();
    void 更新標示();
    QMap<QString, QVariant> 畫面表頭() const;
    QVector<QStringList> 畫面明細() const;

    銷帳::種類 種類_;
    const 銷帳畫面& 畫面_;
    QVector<QPair<QWidget*, QString>> 表頭對應() const;
    QVector<QStringList> 格內(QVector<QStringList> 列們) const;
    std::optional<銷帳::銷帳單> 原單_;  // the write-off as displayed
    單據查詢* 查詢_ = nullptr;
    QString 挑選簡稱_;                  // the short name of the partner just found
};

// The receipt form under its own control names.
class 收款銷帳表單 : public 銷帳表單 {
  public:
    收款銷帳表單(bool 寬版, QWidget* 父) : 銷帳表單(銷帳::種類::收款, 收款畫面(), 寬版, 父) {}
    QLineEdit*& txt銷帳單號{txt單號};
    QLineEdit*& txt客戶代號{txt對象代號};
    QLabel*& lbl客戶簡稱{lbl對象簡稱};
    QToolButton*& scmd客戶代號{scmd對象代號};
    QLineEdit*& txt入帳銀行{txt銀行};
    QToolButton*& scmd入帳銀行{scmd銀行};
    QLabel*& lbl收款未銷{lbl未銷};
    QLabel*& lbl總未收款{lbl總未};
    QLabel*& lbl未收合計{lbl未額合計};
    QPushButton*& scmd客戶{scmd對象_報表};
    QPushButton*& scmd入帳銀行_報表{scmd銀行_報表};
};

class frm收款銷帳作業 : public 收款銷帳表單 {
  public:
    explicit frm收款銷帳作業(QWidget* 父 = nullptr) : 收款銷帳表單(false, 父) {}
};

// The wide layout (screens of 1024 pixels and more): the same controls.
class frm收款銷帳作業1 : public 收款銷帳表單 {
  public:
    explicit frm收款銷帳作業1(QWidget* 父 = nullptr) : 收款銷帳表單(true, 父) {}
};

// The payment form: the same machine on the payable side, one form whose
// controls are placed by the screen's width as the menu chooses the
// receipt's two layouts.
class frm付款銷帳作業 : public 銷帳表單 {
  public:
    explicit frm付款銷帳作業(QWidget* 父 = nullptr);
    QLineEdit*& txt付款單號{txt單號};
    QLineEdit*& txt廠商代號{txt對象代號};
    QLabel*& lbl廠商簡稱{lbl對象簡稱};
    QToolButton*& scmd廠商代號{scmd對象代號};
    QLineEdit*& txt付款銀行{txt銀行};
    QToolButton*& scmd付款銀行{scmd銀行};
    QLabel*& lbl付款未銷{lbl未銷};
    QLabel*& lbl總未付款{lbl總未};
    QLabel*& lbl未付合計{lbl未額合計};
    QPushButton*& scmd廠商{scmd對象_報表};
    QPushButton*& scmd付款銀行_報表{scmd銀行_報表};
};
