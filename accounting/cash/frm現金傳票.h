#pragma once
// The cash payment and cash receipt voucher forms: one class on the slip-form
// kit set up by the kind (tables, captions, print title and queries differ),
// around the cash voucher service. Number, date and audit box over the
// one-sided line grid (code, account, amount, class code, class, text) with
// the total; Toolbar2 copies the voucher shown and finds one by number; the
// query list searches four ways; the print panel prints the vouchers on the
// shared voucher layout or the lists by number or date.

#include "accounting/cash/現金傳票.h"
#include "accounting/傳票表單共用.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class 報表選擇框;

class frm現金傳票 : public 傳票單據表單 {
  public:
    frm現金傳票(現金傳票種類 種類, QWidget* 父 = nullptr);

    QLineEdit* txt傳票單號 = nullptr;
    QLineEdit* txt日期 = nullptr;
    QCheckBox* chk審單 = nullptr;
    QLineEdit* txt合計 = nullptr;
    試算表格* fml明細 = nullptr;
    報表選擇框* sopt選擇報表 = nullptr;  // "單號", "日期", "傳票"
    QRadioButton* sopt印表機[2] = {};    // "點陣", "噴墨、雷射"

    現金傳票種類 種類() const { return 種類_; }
    const 現金傳票規則& 規則() const { return 現金傳票規則of(種類_); }
    // "1" the voucher shown was stored audited, "0" not, "" a new voucher.
    QString 原審單值() const { return 原審單值_; }
    // The lines' sum into the total box; with no line the box keeps its text.
    void 計算合計();
    void 清除畫面() override;
    void 複製傳票() override;
    bool 傳票存在(資料庫連線& cn, const QString& 單號) override;

  protected:
    QLineEdit* 日期框() const override { return txt日期; }
    void 新單據() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;
    void 列印(const QString& 方式) override;
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override;
    void 明細已變更(int 列, int 欄) override;
    void 明細游標已移動() override;

  private:
    void 建立畫面();
    void 建立明細();
    void 建立查詢面板();
    void 建立列印面板();
    void 宣告單據步驟();
    void 選擇報表(int i);
    現金傳票儲存要求 畫面要求(單據儲存種類 種類) const;
    // The account of a typed code (the pick-list when none has it) into the
    // code, account and class columns: false when nothing was found or chosen.
    bool 填入科目(int 列, const QString& 鍵);
    void 挑選科目(int 列);
    void 挑選摘要(int 列);
    void 更新列數();

    現金傳票種類 種類_;
    QString 原審單值_;
    // The kind of the save under way, and whether it changes a stored
    // voucher's number: what follows its message.
    單據儲存種類 儲存種類_ = 單據儲存種類::新增;
    bool 改號儲存_ = false;
};

class frm現金支出傳票 : public frm現金傳票 {
  public:
    explicit frm現金支出傳票(QWidget* 父 = nullptr) : frm現金傳票(現金傳票種類::支出, 父) {}
};

class frm現金收入傳票 : public frm現金傳票 {
  public:
    explicit frm現金收入傳票(QWidget* 父 = nullptr) : frm現金傳票(現金傳票種類::收入, 父) {}
};
