#pragma once
// The write-off form: one design for receipts and payments, declared on the
// slip-form kit and set up by the side's table of differences (銷帳::銷帳設定);
// where the two screens differ in a name, caption or message the declaration
// writes both, the receipt's first (依種類). The header (number, date, month,
// partner, cash and cheque, bank, remark, the cheque's stamps) stands over
// the allocation grid fml明細 of the partner's open slips, the totals labels
// and the batch write-off. Its moves, display, save and delete are the kit's
// declared steps around the posting: the save and delete post through
// 銷帳::儲存 / 銷帳::刪除, which read the stored lines inside their
// transaction; the screen's hidden columns only show what the last save
// wrote. What the form shows of its rules (the save's checks, the stored
// header's texts, the totals, the batch write-off, the print ranges) comes
// from 銷帳輸入規則, its reports from 銷帳報表準備. Below 1024 pixels the same
// controls stand in three columns with the totals on two lines (窄版面).

#include "platform/forms/單據表單.h"
#include "receivables/銷帳作業.h"
#include "receivables/銷帳輸入規則.h"

struct 銷帳報表項;

class 銷帳表單 : public 單據表單 {
  public:
    銷帳表單(銷帳::種類 k, bool 寬版, QWidget* 父 = nullptr);

    // The header: 單號 銷帳單號 / 付款單號, 對象代號 客戶代號 / 廠商代號, 銀行
    // 入帳銀行 / 付款銀行; the stamps (the receipt's only: 票面銀行,
    // 發票人帳號, 外埠, 代收單號, 代收日期, 已代收).
    QLineEdit *txt單號 = nullptr, *txt日期 = nullptr, *txt請款年月 = nullptr, *txt對象代號 = nullptr;
    QLineEdit *txt現金 = nullptr, *txt支票金額 = nullptr, *txt支票號碼 = nullptr, *txt到期日 = nullptr;
    QLineEdit *txt銀行 = nullptr, *txt會計科目代號 = nullptr, *txt票面銀行 = nullptr, *txt發票人帳號 = nullptr;
    QLineEdit *txt已兌現 = nullptr, *txt傳票單號 = nullptr, *txt備註 = nullptr;
    QLineEdit *txt代收單號 = nullptr, *txt代收日期 = nullptr, *txt兌現單號 = nullptr, *txt兌現日期 = nullptr;
    QCheckBox *chk外埠 = nullptr, *chk匯款 = nullptr;
    QLabel *lbl對象簡稱 = nullptr, *lbl已兌現 = nullptr;
    // The totals: 合計, 收款未銷, 總未收款 (the stored ones on a display), and
    // the grid's sums 沖帳合計, 折讓合計, 未收合計.
    QLabel *lbl合計 = nullptr, *lbl未銷 = nullptr, *lbl總未 = nullptr;
    QLabel *lbl沖帳合計 = nullptr, *lbl折讓合計 = nullptr, *lbl未額合計 = nullptr;
    QToolButton* scmd對象代號 = nullptr;
    QPushButton *scmd確定請款年月 = nullptr, *scmd整批銷帳 = nullptr;  // and cmd刪除, cmd輔助
    附屬工具列組* pic附屬工具列 = nullptr;  // Toolbar3: 記錄, 傳票
    試算表格* fml明細 = nullptr;
    // The print panel: the report, by date or number, the partner row
    // (pic客戶 / pic2), the bank row pic1 (detail list), the deduction
    // reason pic3 (deduction list) and the printer kind (sign-back slip).
    報表選擇框* sopt選擇報表 = nullptr;
    QRadioButton* opt選擇[2] = {nullptr, nullptr};
    QWidget *pic對象 = nullptr, *pic1 = nullptr, *pic3 = nullptr, *pic印表機 = nullptr;
    QComboBox* cbo選擇報表 = nullptr;
    QRadioButton* sopt印表機[2] = {nullptr, nullptr};

    // Form-level state under the names the form uses, over the kit's.
    const QString& 目前銷帳單號() const { return m目前單號; }
    int 明細筆數() const { return m明細筆數; }
    const 銷帳::銷帳設定& 設定() const { return 銷帳::設定(種類_); }

    // The open slips of the partner (and month) into the grid.
    void 依客戶與請款年月取得未銷帳明細資料();
    // The batch write-off of 合計 over the lines.
    void 整批銷帳();
    // Prints (0) or previews (other) the chosen report.
    void 列印銷帳報表(int 預覽);
    void 列印收款銷帳報表(int 預覽) { 列印銷帳報表(預覽); }

  protected:
    void 首次載入() override;
    void 新單據() override;
    QString 最新單號(bool* 錯誤) override;
    void 解除鎖定畫面() override;
    void 明細已變更(int 列, int 欄) override;
    void 設定查詢條件(int 索引) override;
    void 列印(const QString& 方式) override;

  private:
    bool 收款() const { return 種類_ == 銷帳::種類::收款; }
    // The receipt's text or the payment's, as the side is.
    QString 依種類(const char* 收款文字, const char* 付款文字) const {
        return QString::fromUtf8(收款() ? 收款文字 : 付款文字);
    }
    void 建立畫面(bool 寬版);
    void 建立明細事件();
    void 建立查詢面板();
    void 建立列印面板();
    // The moves, display, save and delete declared on the kit.
    void 宣告單據步驟();
    // The same controls placed for a screen narrower than 1024 pixels.
    void 窄版面();
    // The side's reports by their numbers.
    const QVector<銷帳報表項>& 報表們() const;
    void 選擇報表(int 索引);
    // The print panel's date and number ranges and by date or number.
    void 設定列印範圍(const 銷帳::列印範圍& r);
    void 開啟傳票();
    // The partner of a typed code or short name: its code and short name.
    std::optional<QPair<QString, QString>> 依客戶代號取得客戶資料(const QString& 鍵);
    void 對象可選(bool 可);
    void 計算合計();
    QVector<QPair<QWidget*, QString>> 表頭對應() const;
    QMap<QString, QVariant> 畫面表頭() const;
    QVector<QStringList> 畫面明細() const;

    銷帳::種類 種類_;
    std::optional<銷帳::銷帳單> 原單_;  // the write-off as displayed
};

// The receipt form under its own control names.
class 收款銷帳表單 : public 銷帳表單 {
  public:
    收款銷帳表單(bool 寬版, QWidget* 父) : 銷帳表單(銷帳::種類::收款, 寬版, 父) {}
    QLineEdit*& txt銷帳單號{txt單號};
    QLineEdit*& txt客戶代號{txt對象代號};
    QLabel*& lbl客戶簡稱{lbl對象簡稱};
    QLabel*& lbl收款未銷{lbl未銷};
    QLabel*& lbl總未收款{lbl總未};
    QLabel*& lbl未收合計{lbl未額合計};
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
    QLabel*& lbl付款未銷{lbl未銷};
    QLabel*& lbl總未付款{lbl總未};
    QLabel*& lbl未付合計{lbl未額合計};
};
