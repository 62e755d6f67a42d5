#pragma once
// The history picker (caption "歷史資料視窗"): the earlier sales or quotation
// lines of the customer g客戶廠商代號, in the mode g視窗模式:
//   "銷貨"      each product's latest sales line (through the work table)
//   "報價"      each product's latest quotation line (through the work table)
//   "全部"      every sales line, return slips included
//   "全部報價"  every quotation line
// any other text shows an empty list. Enter and the left button tick lines,
// the right button returns the ticked lines in gPickRows (nine columns, list
// order) with gPickConfirmed; scmd離開, Esc and the close box return nothing.
// The work table rows are this session's own.

#include "picklists/forms/挑選視窗.h"

class QLabel;
class QPushButton;

class frm歷史資料視窗 : public 挑選視窗 {
  public:
    enum class 模式 { 銷貨, 報價, 全部, 全部報價, 其他 };
    static 模式 模式自文字(const QString& 視窗模式);

    explicit frm歷史資料視窗(QWidget* 父視窗 = nullptr);

    QLabel* Label2;
    QLabel* lbl客戶;
    QPushButton* scmd離開;

    模式 目前模式() const { return 模式_; }
    // Fills this session's work table for the mode and binds the list.
    void 取得所有銷貨資料(const QString& 客戶代號);
    // Returns the ticked lines, or warns when none is ticked.
    void 傳回點選資料() { 傳回勾選列(); }

  protected:
    void 首次啟動() override;

  private:
    模式 模式_;
};
