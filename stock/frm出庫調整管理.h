#pragma once
// The stock adjustment forms: one design over two pairs of tables, set up by
// the kind of slip (tables, origin box, refusal, stock sign, labels, the
// leaving questions, the query and list names), declared on the slip-form
// kit: a header row (number, date, remark, the hidden origin) over the line
// grid fml明細 (code, name, quantity), its display, save and delete declared
// around the stock adjustment service. The grid's handling is in
// frm出庫調整管理_明細.cpp, the query and print panels in
// frm出庫調整管理_查詢列印.cpp.

#include <QString>

#include "platform/forms/單據表單.h"
#include "stock/庫存調整.h"

class QLabel;
class QLineEdit;

class 庫存調整表單 : public 單據表單 {
  public:
    庫存調整表單(庫存調整::種類 k, QWidget* 父 = nullptr);

    QLineEdit* txt單號;
    QLineEdit* txt日期;
    QLineEdit* txt備註;
    QLineEdit* txt來源單號;  // txt銷貨單號 / txt進貨單號, not visible
    試算表格* fml明細 = nullptr;
    QWidget* pic價格視窗;
    QLabel* Label5;
    QLabel* lbl庫存數;

    // Form-level state under the names the forms use, over the kit's.
    const QString& 目前單號() const { return m目前單號; }
    int 明細列數() const { return m明細筆數; }
    bool 單號已修改() const { return m單號可修改; }
    庫存調整::單據 原明細;  // the slip as displayed (header and lines)
    QString 提案單號;       // the number proposed for the new slip

    const 庫存調整::單據設定& 單據設定值() const { return 庫存調整::設定(種類_); }

  protected:
    void 首次載入() override;
    void 新增記錄() override;
    void 新單據() override;
    QString 最新單號(bool* 錯誤) override;
    int 移動單號(移動方向 方向, QString* 單號) override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;
    void 列印(const QString& 方式) override;
    void 明細游標已移動() override { 顯示庫存(fml明細->目前列()); }

  private:
    void 建立單據畫面();
    // The display, save and delete declared on the slip kit.
    void 宣告單據步驟();
    static 單據存檔 存檔結果(const 庫存調整::結果& r);
    void 建立查詢面板();
    void 建立列印面板();
    // The grid (frm出庫調整管理_明細.cpp): the line buttons, the product
    // look-up and pick-list, the stock of the current line.
    void 建立明細();
    void 明細編輯結束(int 列, int 欄, QString& 文字, bool& 取消);
    int 代號按鍵(int 按鍵);
    bool 產品代號輸入(int 列, const QString& 文字);
    void 附加挑選產品(const QString& 鍵);
    void 更新列數();
    void 顯示庫存(int 列);
    庫存調整::單據 畫面單據() const;

    庫存調整::種類 種類_;
};

class frm出庫調整管理 : public 庫存調整表單 {
  public:
    explicit frm出庫調整管理(QWidget* 父 = nullptr) : 庫存調整表單(庫存調整::種類::出庫, 父) {}
};
