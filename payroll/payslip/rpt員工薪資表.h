#pragma once
// The payslips: one slip a detail band, on A4 (one a page), on half A4 (two a
// page) or on the half-sheet form. One class set up by its paper: the rows
// and captions move, the content is the same. Day-wage rows only for daily
// pay (日薪 or a stored "2"); custom items under the captions in force, an
// amount whose caption was cleared since under the slip's stored caption
// (else 加項n / 減項n); the other addition and deduction when not 0, on a
// free row of their half, so the printed items add up to the totals; the
// remark caption only with a remark; the employee's annual leave of the pay
// date's year, hidden when not recorded.

#include <QString>
#include <QVector>

#include "payroll/payslip/發薪計算.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表版面.h"

class QWidget;

enum class 薪資表紙張 { A4, 半張, 中一刀 };

struct 薪資表設定 {
    QString 連線字串;  // for the annual leave
    QString 公司名稱;
    QString 半張紙;  // the printer's half-sheet paper number ("" none)
    發薪計算::加減項名稱 名稱;
};

class rpt員工薪資表 : public 報表版面 {
  public:
    explicit rpt員工薪資表(const 薪資表設定& 設定, 薪資表紙張 紙張 = 薪資表紙張::A4);
    // The slips to print (rows of 員工薪資表).
    void 設定資料(const 資料集& 資料);

  protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_PrintProgress() override;
    void ActiveReport_ReportEnd() override;
    void Detail_Format() override;

  private:
    struct 項 {
        報表標籤* 標題 = nullptr;
        報表欄位* 值 = nullptr;
    };
    void 顯示特休天數(const QString& 代號, const QString& 薪資月份);
    // A caption and a value at a row of the left (0) or right (1) half.
    項 加入項(const QString& 名稱, const QString& 標題, int 半, int 上, const QString& 格式);

    薪資表設定 設定_;
    薪資表紙張 紙張_;
    資料集 資料_;
    報表欄位 *fld標題, *fld日薪, *fld應到天數, *fld實到天數, *fld已休天數, *fld未休天數;
    報表標籤 *lbl日薪, *lbl應到天數, *lbl實到天數, *lbl已休天數, *lbl未休天數, *lbl備註;
    QVector<報表欄位*> fld備註;
    QVector<項> 加項_, 減項_;  // custom items 1..8, 1..4
    項 其他加項_, 其他減項_;
    QVector<int> 加項列_, 減項列_;  // the tops of the custom rows
    int 天列_ = 0, 休列_ = 0, 備列_ = 0;
};

// The half-A4 and the half-sheet layouts under their own names.
class rpt員工薪資表_半張 : public rpt員工薪資表 {
  public:
    explicit rpt員工薪資表_半張(const 薪資表設定& s) : rpt員工薪資表(s, 薪資表紙張::半張) {}
};
class rpt員工薪資表_xp : public rpt員工薪資表 {
  public:
    explicit rpt員工薪資表_xp(const 薪資表設定& s) : rpt員工薪資表(s, 薪資表紙張::中一刀) {}
};

// Prints (through the printer dialog) or previews the slips on the layout of
// that name.
void 輸出員工薪資表(const QString& 版面, const 資料集& 資料, const 發薪計算::加減項名稱& 名稱,
                    const QString& 連線字串, bool 預覽, QWidget* 父);
