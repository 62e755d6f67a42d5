#pragma once
// The invoice registers kept by hand: one record form on two tables,
// frm客戶發票登錄 (invoices issued to customers) and frm廠商發票登錄
// (invoices received from vendors), declared on the master-form kit.
//
// A record is keyed by its invoice date and number, so the moves walk the
// register in that order; an allowance note is stored under its invoice's
// number followed by ".". The form opens on a new record with the newest
// number held as the current one. The tax follows the rate of the
// counterpart on the screen (0 with none), recomputed whenever the amount is
// typed; the total follows the tax. A save looks up a typed counterpart,
// asks when the total is not amount plus tax, and an update or delete hits
// its one row (a row deleted elsewhere is said so, nothing changed). The
// print takes the current invoice, the whole register or the range boxes.

#include <functional>
#include <memory>

#include "invoiceregisters/發票登錄資料.h"
#include "platform/forms/主檔表單.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class 報表版面;

class frm發票登錄 : public 主檔表單 {
  public:
    QLineEdit* txt發票號碼 = nullptr;
    QCheckBox* chk折讓 = nullptr;
    QLineEdit* txt發票日期 = nullptr;
    QLineEdit* txt代號 = nullptr;     // txt客戶代號 / txt廠商代號
    QPushButton* scmd代號 = nullptr;  // scmd客戶代號 / scmd廠商代號
    QLabel* lbl簡稱 = nullptr;        // lbl客戶簡稱 / lbl廠商簡稱
    QLineEdit* txt金額 = nullptr;
    QLineEdit* txt發票稅額 = nullptr;
    QLineEdit* txt發票總額 = nullptr;
    QLineEdit* txt說明 = nullptr;
    QCheckBox* chk查詢折讓 = nullptr;
    QPushButton* scmd對象 = nullptr;  // the print panel's scmd客戶 / scmd廠商

    // The invoice number the form stands on (the newest after opening).
    const QString& 目前發票號碼() const { return m目前發票號碼; }
    // The tax rate of the counterpart on the screen, 0 with none.
    double 稅率() const { return m稅率; }
    const 登錄定義& 登錄() const { return *登錄_; }

    // The counterpart pick-list, given the text typed (tests answer it).
    std::function<QVector<QVariant>(const QString& 鍵)> 挑選視窗;

  protected:
    struct 宣告 {
        const 登錄定義* 登錄;
        QString 物件名稱;  // frm客戶發票登錄
        QString 標題;      // 客戶發票登錄
        QString 離開詢問;  // 確定離開客戶發票登錄嗎？
        // The counterpart's controls: the pick button and the name label
        // beside the code box, the print panel's pick button, and the
        // button's caption.
        QString 代號鈕;      // scmd客戶代號
        QString 簡稱標籤;    // lbl客戶簡稱
        QString 列印對象鈕;  // scmd客戶
        QString 視窗鈕文字;  // 客戶視窗
        QString 代號欄標籤;  // 客戶代號: (the query's)
        QString 名稱欄標籤;  // 客戶名稱: (the card's, the query's and the print's)
        QString 查對象錯誤;  // the title of a failed look-up of a typed code
        int 稅率位置;      // the rate's element of the pick-list's row
        std::function<QVector<QVariant>(const QString& 鍵, QWidget* 父)> 挑選;
        std::function<std::unique_ptr<報表版面>()> 版面;  // rpt客戶發票明細表 / rpt廠商發票明細表
    };
    frm發票登錄(const 宣告& 定義, QWidget* 父);

    void 首次載入() override;
    void 新增記錄() override;
    void 儲存記錄() override;
    void 刪除記錄() override;
    QStringList 讀取所有鍵() override;
    std::optional<記錄> 讀取記錄(const QString& 鍵) override;
    int 顯示記錄(const QString& 鍵) override;
    void 記錄已顯示(const 記錄& r) override;
    void 解除鎖定畫面() override;
    void 顯示筆數() override {}
    void 顯示狀態列(const QString& 模式) override;
    void 開始查詢() override;
    void 開啟查詢結果(const QString& 號碼) override;
    void 準備列印面板() override;
    void 設定列印條件(int 索引) override;
    void 列印(const QString& 方式) override;

  private:
    void 建立卡片();
    void 建立列印面板();
    void 設定對象(const QString& 代號, const QString& 簡稱, double 稅率);
    void 代號Enter();
    void 挑選代號();
    void 挑選列印對象();
    void 計算稅額();
    void 計算總額();
    QString 畫面號碼() const;

    const 登錄定義* 登錄_;
    宣告 宣告_;
    QString m目前發票號碼;
    double m稅率 = 0;
};

class frm客戶發票登錄 : public frm發票登錄 {
  public:
    explicit frm客戶發票登錄(QWidget* 父 = nullptr);
};

class frm廠商發票登錄 : public frm發票登錄 {
  public:
    explicit frm廠商發票登錄(QWidget* 父 = nullptr);
};
