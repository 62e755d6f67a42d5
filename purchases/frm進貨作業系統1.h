#pragma once
// The purchase slip form (caption 採購作業系統): a purchase slip's header
// and lines declared on the slip-form kit; its save and delete go through
// the purchase slip service (進貨資料), which takes the slip's values.
// Registered for the main menu as frm進貨作業系統1 and under the menu's
// narrow name frm進貨作業系統.
//
// Hooks left for the slip's periphery (query list, print panel, the side
// buttons and the copy dialog): 進入查詢 / 進入列印 of the record form,
// 儲存進貨資料("複製") for the copy, 依進貨單號顯示資料 for a list row.

#include <QString>
#include <QStringList>

#include "platform/forms/單據表單.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frm進貨作業系統1 : public 單據表單 {
  public:
    explicit frm進貨作業系統1(QWidget* 父 = nullptr);

    QLineEdit *txt進貨單號, *txt異動日期, *txt帳款確認, *txt發票號碼, *txt廠商代號, *txt報價單號,
        *txt聯絡電話, *txt傳真號碼, *txt廠商產品, *txt傳票單號, *txt申購人員代號, *txt採購人員代號,
        *txt成本, *txt合計, *txt稅額, *txt總計;
    QComboBox* cbo稅率別;
    QPlainTextEdit *txt備註, *txt特別注意;
    QLabel *lbl廠商簡稱, *lbl申購人員, *lbl採購人員, *lbl已付金額, *lbl庫存數, *lbl成本價;
    QPushButton *scmd廠商代號, *cmd日期, *cmd儲存特別注意;
    QWidget *pic付款紀錄, *picMEMO, *pic成本;
    試算表格* fml明細 = nullptr;

    QString m原帳款確認;  // the receipt date as displayed or last saved
    QString m異動日期;    // the date of the slip shown (moves start from it)
    QStringList m片語陣列;

    // The save: "" for 新增 and 修改, "複製" for a copy (g傳回單號, g傳回日期).
    void 儲存進貨資料(const QString& 種類);
    void 刪除進貨單(const QString& 單號);
    // 修改 and show a slip.
    bool 依進貨單號顯示資料(const QString& 單號);
    // Numbering of the current line, then the totals from the grid.
    void 明細重算();
    void 重算合計();
    // The vendor's fill of the header; false when none matched.
    bool 依廠商代號填入(const QString& 代號, bool 含停用);

  protected:
    void 首次載入() override;
    void 新單據() override;
    QString 最新單號(bool* 錯誤) override;
    int 移動單號(移動方向 方向, QString* 單號) override;
    int 顯示單據(const QString& 單號) override;
    void 儲存記錄() override { 儲存進貨資料({}); }
    void 刪除記錄() override { 刪除進貨單(m目前單號); }

  private:
    void 廠商Enter();
    void 人員查找(QLineEdit* 代號, QLabel* 名稱, bool 開啟清單);
    void 明細編輯結束(int 列, int 欄);
    void 填入產品(int 列, const QString& 代號或名稱);
    void 顯示產品(int 列);
    bool 付款鎖定 = false;
};

// The menu's narrow name of the same form.
class frm進貨作業系統 : public frm進貨作業系統1 {
  public:
    explicit frm進貨作業系統(QWidget* 父 = nullptr) : frm進貨作業系統1(父) {}
};
