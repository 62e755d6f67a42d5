#pragma once
// The salary status layouts, landscape, on one base: the heading on every
// page (title, "頁　　次：", "印表日期："), a two-line grid of the pay items
// per row and the totals summed by the engine from the rows.
//   rpt薪資狀況表             every slip by pay date and code; totals once
//   rpt薪資狀況表_年報         every employee's sums over the range; totals once
//   rpt薪資狀況表_個人年報     each employee's slips on pages of its own (page
//                              numbers restart), a remark line, its totals
// Zero amounts print blank but 本薪, 加項合計, 減項合計 and 實發金額. A
// custom item is headed by the first three characters of its caption, or
// "加項n" / "減項n" when the caption is empty and the report holds amounts of
// it, so the printed items add up to the printed totals; 其他加項 and 其他減項
// print on the free lower lines ("其他加" under 本薪, "其他減" under 實發金額).
// The criteria come from the session (g列印參數5, 6, 1, 2, g視窗模式 as the
// title month, g公司名稱); the captions are handed in.

#include <QStringList>

#include "payroll/personnel/員工資料.h"
#include "payroll/reports/薪資報表陳述.h"
#include "platform/reporting/報表版面.h"

class 薪資狀況版面 : public 報表版面 {
  public:
    enum class 種類 { 月報, 年報, 個人年報 };

    報表欄位 *txt公司名稱, *txt頁次, *txt印表日期;
    // The headings of the custom items (txt加項1..8, txt減項1..4).
    QVector<報表欄位*> txt加項, txt減項;

    // The criteria as the session holds them.
    static 薪資報表::狀況條件 條件();

  protected:
    薪資狀況版面(種類 k, const 員工資料::加減項名稱& 名稱);

    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

    // The title's text after the company name.
    virtual QString 標題() const = 0;

    報表區段* 表頭;
    報表區段* 表尾;

  private:
    void 加入格線();
    static void 零值空白(const QVector<報表欄位*>& 欄);

    種類 種類_;
    員工資料::加減項名稱 名稱_;
    QStringList 加項標題_, 減項標題_;
    報表欄位* txt薪資月份_ = nullptr;
    // The amounts that print blank when 0, in the detail and the totals.
    QVector<報表欄位*> 明細零空白_, 表尾零空白_;
};

class rpt薪資狀況表 : public 薪資狀況版面 {
  public:
    explicit rpt薪資狀況表(const 員工資料::加減項名稱& 名稱) : 薪資狀況版面(種類::月報, 名稱) {}

  protected:
    QString 標題() const override;
};

class rpt薪資狀況表_年報 : public 薪資狀況版面 {
  public:
    explicit rpt薪資狀況表_年報(const 員工資料::加減項名稱& 名稱);
    報表欄位 *txt報價日期_起, *txt報價日期_末;
    // "112年1月5日" of 1120105, "112年12月" of 11212, "" of "".
    static QString 範圍文字(const QString& 日期);

  protected:
    QString 標題() const override;
    void GroupHeader1_Format() override;
};

class rpt薪資狀況表_個人年報 : public 薪資狀況版面 {
  public:
    explicit rpt薪資狀況表_個人年報(const 員工資料::加減項名稱& 名稱);
    報表欄位 *txt員工, *txt身份證號, *txt備註;
    報表標籤* lbl備註;
    報表線條* lineA;

  protected:
    QString 標題() const override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
};
