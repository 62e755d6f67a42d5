#pragma once
// The stock adjustment forms: one design over two pairs of tables, set up by
// the kind of slip (tables, origin box, refusal, stock sign, labels, the
// leaving questions, the query and list names). The frame (toolbar, modes,
// keys, panels, navigation) is the record-form kit's; the slip on the card
// is a header row and the line grid fml明細.

#include <QString>

#include "platform/forms/記錄表單.h"
#include "platform/grid/表格宣告.h"
#include "stock/庫存調整.h"

class QLabel;
class QLineEdit;
class QPushButton;

class 庫存調整表單 : public 記錄表單 {
  public:
    庫存調整表單(庫存調整::種類 k, QWidget* 父 = nullptr);

    QLineEdit* txt單號;
    QLineEdit* txt日期;
    QLineEdit* txt備註;
    QLineEdit* txt來源單號;  // txt銷貨單號 / txt進貨單號, not visible
    試算表格* fml明細;
    QPushButton* cmd刪除;
    QPushButton* cmd輔助;
    QWidget* pic價格視窗;
    QLabel* Label5;
    QLabel* lbl庫存數;

    // Form-level state under the names the forms use.
    QString 目前單號;
    int 明細列數 = 0;
    bool 單號已修改 = false;
    庫存調整::單據 原明細;  // the slip as displayed (header and lines)
    QString 提案單號;       // the number proposed for the new slip

    const 庫存調整::單據設定& 單據設定值() const { return 庫存調整::設定(種類_); }

  protected:
    void 首次載入() override;
    void 新增記錄() override;
    void 刪除記錄() override;
    void 儲存記錄() override;
    void 移動記錄(移動方向 方向) override;
    int 載入游標() override;
    int 顯示記錄(const QString& 單號) override;
    QString 目前記錄鍵() const override { return 目前單號; }
    bool 有目前記錄() const override { return !目前單號.isEmpty(); }
    void 到達邊界() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 開啟查詢結果(const QString& 單號) override;
    void 準備列印面板() override;
    void 列印(const QString& 方式) override;

  private:
    void 建立卡片();
    void 建立明細();
    void 建立查詢面板();
    void 建立列印面板();
    void 顯示指定單據(const QString& 單號);
    void 單號按下();
    // The grid.
    void 明細編輯結束(int 列, int 欄, QString& 文字, bool& 取消);
    bool 產品代號輸入(int 列, const QString& 文字);
    void 附加挑選產品(const QString& 鍵);
    void 更新列數();
    void 顯示庫存(int 列);
    void 刪除明細列();
    庫存調整::單據 畫面單據() const;

    庫存調整::種類 種類_;
};

class frm出庫調整管理 : public 庫存調整表單 {
  public:
    explicit frm出庫調整管理(QWidget* 父 = nullptr) : 庫存調整表單(庫存調整::種類::出庫, 父) {}
};
