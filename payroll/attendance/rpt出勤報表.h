#pragma once
// The attendance layouts: the detail lists and the daily confirmation
// sheets of overtime, leave and lateness on one frame (heading on every
// page, page numbers restarting with each outer group, a page break after
// it, "合　　計：" n "件" with the kind's sums), the overtime summary per
// employee and the leave slip rpt請假單_xp; and the print of a panel's
// choice.

#include <memory>

#include "payroll/attendance/出勤報表陳述.h"
#include "reports/common/報表頁首版面.h"

class QWidget;

// The detail lists and confirmation sheets of the three kinds, named as
// 出勤報表陳述::版面表 lists them (by the kind and whether it is the
// confirmation sheet).
class rpt出勤明細 : public 報表頁首版面 {
  public:
    rpt出勤明細(出勤種類 種類, bool 確認單, const 出勤列印條件& c, const QString& 公司名稱,
                const QString& 連線字串);

  protected:
    void GroupHeader1_Format() override;
    void GroupHeader2_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;
    void GroupFooter2_Format() override;

  private:
    void 合計(報表區段* 尾);
    void 建立欄位();
    出勤種類 種類_;
    bool 確認_;
    QString 上個員工_;
    報表欄位* txt群組 = nullptr;
    報表區段* 尾_ = nullptr;  // the footer that sums: the employee's
};

// rpt加班總表: per employee the hours of both parts, zeros left empty.
class rpt加班總表 : public 報表頁首版面 {
  public:
    rpt加班總表(const 出勤列印條件& c, const QString& 公司名稱, const QString& 連線字串);

  protected:
    void Detail_Format() override;
};

// rpt請假單_xp "請　假　單": one slip a page.
class rpt請假單_xp : public 報表版面 {
  public:
    rpt請假單_xp(const 出勤列印條件& c, const QString& 公司名稱, const QString& 連線字串);

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;

  private:
    bool 點陣_;
    QString 公司名稱_;
};

namespace 出勤報表 {

inline QStringList 版面名稱(出勤種類 種類) { return 出勤報表陳述::版面名稱(種類); }
// The layout of the panel's choice, bound to its statement.
std::unique_ptr<報表版面> 建立(出勤種類 種類, const 出勤列印條件& c, const QString& 公司名稱,
                               const QString& 連線字串);
// Counts the rows first ("查無任何資料!" when none; a database error under
// "印表錯誤"), then prints or previews the layout.
void 列印(const QString& 連線字串, 出勤種類 種類, const 出勤列印條件& c, bool 預覽, QWidget* 父);

}  // namespace 出勤報表
