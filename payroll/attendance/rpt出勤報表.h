#pragma once
// The attendance layouts: the detail lists and the daily confirmation
// sheets of overtime, leave and lateness and the overtime summary on one
// frame (heading on every page, page numbers restarting with each outer
// group or, the summary, running through, a page break after it,
// "合　　計：" n "件" with the kind's sums); the leave slip rpt請假單_xp;
// and the print of a panel's choice.

#include <memory>

#include "payroll/attendance/出勤報表陳述.h"
#include "reports/common/報表頁首版面.h"

class QWidget;

struct 出勤版面設定;

// The detail lists and confirmation sheets of the three kinds and the
// overtime summary (one line per employee, zero hours left empty), each
// declared by its row of one table of columns and settings, named as
// 出勤報表陳述::版面表 lists them.
class rpt出勤明細 : public 報表頁首版面 {
  public:
    rpt出勤明細(出勤種類 種類, 出勤報表陳述::版面 版面, const 出勤列印條件& c,
                const QString& 公司名稱, const QString& 連線字串);

  protected:
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;
    void GroupFooter2_Format() override;

  private:
    void 合計(報表區段* 尾);
    void 建立欄位(const 出勤版面設定& s);
    出勤種類 種類_;
    出勤報表陳述::版面 版面_;
    // The confirmation sheet's run: the employee and pay date of the line
    // before and the lines of the run so far.
    bool 有上筆_ = false;
    QString 上個員工_, 上個發薪_;
    int 連續_ = 0;
    報表欄位* txt群組 = nullptr;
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
