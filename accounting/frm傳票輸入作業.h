#pragma once
// The transfer voucher form: number, date, document reference and approval
// over the two-sided line grid (code, account, amount, hidden reference and
// text for the debit, then the same for the credit) with the running totals,
// declared on the slip-form kit around the voucher service; Toolbar2 copies a
// voucher and finds one by number; the query list searches five ways. The
// grid's handling is in frm傳票輸入作業_明細.cpp.

#include "accounting/轉帳傳票.h"
#include "accounting/傳票表單共用.h"

class QCheckBox;
class QRadioButton;
class 報表選擇框;
class QComboBox;
class QLineEdit;

class frm傳票輸入作業 : public 傳票單據表單 {
  public:
    explicit frm傳票輸入作業(QWidget* 父 = nullptr);

    QLineEdit* txt單號 = nullptr;
    QLineEdit* txt日期 = nullptr;
    QLineEdit* txt單號1 = nullptr;
    QCheckBox* chk審單 = nullptr;
    QLineEdit* txt借方金額 = nullptr;
    QLineEdit* txt貸方金額 = nullptr;
    試算表格* fml明細 = nullptr;
    QComboBox* cbo來源 = nullptr;
    報表選擇框* sopt選擇報表 = nullptr;  // "傳票格式1" (8 rows), "傳票格式2" (12)
    QRadioButton* sopt印表機[2] = {};    // "點陣", "噴墨、雷射"

    // The voucher on the screen was stored approved ("1"), not ("0"), or it
    // is a new one ("").
    QString 已審單狀態() const { return 已審單_; }
    // The sums of the amount columns into the two total boxes.
    void 計算借貸合計();
    void 複製傳票() override;
    bool 傳票存在(資料庫連線& cn, const QString& 單號) override;

  protected:
    void 首次載入() override;
    QLineEdit* 日期框() const override { return txt日期; }
    void 新單據() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 列印(const QString& 方式) override;
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override;
    void 明細已變更(int 列, int 欄) override;
    // The totals follow the grid: an emptied screen (a voucher that could
    // not be shown, gone at another station) shows none.
    void 清除畫面() override;

  private:
    void 建立畫面();
    void 建立明細();
    void 建立查詢面板();
    void 建立列印面板();
    void 宣告單據步驟();
    轉帳傳票儲存要求 畫面要求(單據儲存種類 種類) const;
    // The account of a code typed into a code column (the pick-list when
    // none has it): false when nothing was found or chosen.
    bool 填入科目(int 列, int 代號欄, const QString& 鍵);
    void 挑選科目(int 列, int 代號欄, int 移動);
    void 挑選摘要(int 列, int 欄);
    void 更新列數();

    QString 已審單_;
};
