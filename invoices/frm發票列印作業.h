#pragma once
// The invoice entry form, declared on the slip-form kit: the header (number,
// creation date and time, period, buyer, tax kind, void flag, remarks, the
// linked slip, the billing fill), the four-line grid with its totals at the
// fixed rate (a stored invoice's at the rate it carries), the display, save
// and delete around the invoice service, the
// fill from a handed-over sales slip on the first activation, and printing
// on the invoice form (frm發票列印作業_列印.cpp).

#include <QString>

#include "invoices/發票資料.h"
#include "invoices/發票輸入規則.h"
#include "platform/forms/單據表單.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frm發票列印作業 : public 單據表單 {
  public:
    explicit frm發票列印作業(QWidget* 父 = nullptr);
    ~frm發票列印作業() override;

    QLineEdit *txt發票號碼, *txt建檔日期, *txt發票月份, *txt客戶代號, *txt統一編號, *txt備註1,
        *txt備註2, *txt備註3, *txt銷貨單號, *txt請款年月, *txt篩選銷貨單號;
    QLabel *lbl建檔時間, *lbl客戶簡稱, *lbl合計, *lbl稅額, *lbl總計;
    QComboBox *cbo課稅別, *cbo作廢, *cbo查詢_課稅別 = nullptr;
    QCheckBox *chk內稅, *chk作廢 = nullptr;
    QToolButton* scmd客戶代號;
    QPushButton* scmd確定請款年月;
    試算表格* fml明細;

    bool 明細可編輯() const { return m明細可編輯; }

    // The totals rule: 合計, 稅額, 總計 from the counted lines at 5% (a shown
    // invoice at the rate it carries, its stored totals while its lines and
    // tax are as shown); a kind other than 應稅 clears 內稅.
    void 計算合計();
    // The three totals into their labels.
    void 顯示金額(double 合計, double 稅額, double 總計);
    // Prints or previews the panel's choice, or the one invoice 號碼.
    void 發票列印(bool 預覽, const QString& 號碼 = {});

  protected:
    void 首次載入() override;
    void 新單據() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 列印(const QString& 方式) override { 發票列印(方式 != QStringLiteral("列印")); }
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override;
    void 明細已變更(int, int) override { 計算合計(); }
    // The totals follow every move of the grid's cursor while lines may change.
    void 明細游標已移動() override {
        if (m明細可編輯) 計算合計();
    }

  private:
    // The newest invoice, moves, display, save and delete declared on the kit.
    void 宣告單據步驟();
    QVector<表頭對應<發票表頭>> 表頭對應_;  // the display's and the save's map
    void 建立列印面板();
    void 建立查詢面板();
    QVector<欄位檢查> 儲存檢查();
    QVector<發票明細列> 畫面明細() const;
    void 設定表頭可編輯(bool 可);
    void 重算金額(int 列);
    std::optional<QString> 查找客戶(const QString& 鍵);
    QString 挑選客戶(const QString& 鍵);
    void 填入客戶(const std::optional<發票資料::客戶查找>& c);
    void 套用稅率別(const QString& 稅);
    void 建檔日期輸入();
    void 帶入請款();
    void 帶入銷貨();
    // The product of a code or name typed into line 列 (false: none).
    bool 查找產品(int 列, const QString& 鍵);
    void 挑選產品(int 列, const QString& 鍵);
    void 填入產品(int 列, const 發票資料::產品查找& p);
    void 挑選品名(int 列);

    std::optional<發票資料::客戶查找> m客戶;  // the customer last found or chosen
    QString m提議號碼;
    QString m原戳記;
    QString m原號碼;
    // The slip the invoice is filled from or shown with, as read then.
    QString m銷貨影像;
    // What the shown invoice's stored totals were made of, as the screen
    // showed it; none on a new invoice.
    struct 金額來源 {
        QVector<發票明細列> 明細;
        QString 課稅別;
        bool 內稅 = false;
        發票金額 金額;
    };
    std::optional<金額來源> m原內容;
    // The rate the totals are reckoned at: 5% on a new invoice, the rate a
    // shown invoice carries.
    double m稅率 = 發票資料::固定稅率;
    // The focus went on to the tax kind after the number was unlocked.
    bool m解鎖已移焦 = false;
    bool m明細可編輯 = true;
};
