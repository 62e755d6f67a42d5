#pragma once
// The fixed-asset register (caption "財產目錄作業"), declared on the master
// kit: the asset card (財產編號 proposed by number, released in 修改 only
// after "確定修改財產編號?"; 剩餘期數 and 殘值 derived on every change; a
// last depreciation month locks the date, months and cost), the custodian
// and vendor look-ups, Toolbar1's "整批提列" and Toolbar2's "提列折舊", the
// query panel with "剩餘期數>0" and the print panel with its three filters.
// It opens in 新增. The depreciation totals are the depreciation windows'
// alone: a save writes the edited columns and 殘值 from the stored totals.

#include <QVector>

#include "platform/forms/主檔表單.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
namespace 財產目錄列印 {
struct 條件;
}

class frm財產目錄作業 : public 主檔表單 {
  public:
    explicit frm財產目錄作業(QWidget* 父 = nullptr);
    ~frm財產目錄作業() override;

    // The card.
    QLineEdit *txt財產編號, *txt日期, *txt業務員代號, *txt財產名稱, *txt廠商代號, *txt應折期數,
        *txt已折期數, *txt剩餘期數, *txt取得成本, *txt累積折舊, *txt殘值, *txt說明, *txt提列日期;
    QLabel *lbl業務員名稱, *lbl廠商簡稱;
    QToolButton *scmd業務員, *scmd廠商代號;
    QToolBar* Toolbar2 = nullptr;
    // The query panel.
    QCheckBox* chk剩餘期數大於零;
    QPushButton* scmd查詢;

    // Toolbar2's "提列折舊": the schedule window of the stored asset shown.
    void 提列折舊();

  protected:
    void 首次載入() override;
    void 新增記錄() override;
    void 清除畫面() override;
    void 鎖定畫面() override;
    void 解除鎖定畫面() override;
    std::optional<記錄> 讀取記錄(const QString& 鍵) override;
    void 記錄已顯示(const 記錄& r) override;
    記錄 組成記錄(const QString& 鍵) override;
    bool 儲存前檢查() override;
    void 寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) override;
    void 儲存後(bool 新增, bool 改名, const QString& 鍵) override;
    // The asset and its schedule, when stored as the screen shows it.
    記錄程序::刪除結果 刪除資料(const QString& 鍵) override;
    void 其他工具鈕(const QString& 鍵) override;
    void 設定查詢條件(int 索引) override;
    void 查詢額外條件(查詢條件& w) override;

  private:
    void 建立卡片();
    void 建立查詢頁();
    void 建立列印頁();
    void 設定查找();
    void 重算();
    void 套用提列鎖定();
    void 查詢挑選();
    財產目錄列印::條件 列印條件(const 列印交付& x) const;

    bool 已鎖定_ = false;
    記錄 顯示值_;
};
