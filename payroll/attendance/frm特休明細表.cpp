/*
 * Asks for a year, a range of employees and a leave status, then prints or previews the annual
 * leave list. The constructor declares the boxes and buttons, and 條件已載入 puts the current year in
 * place. Both buttons lead to 列印特休明細表, which checks the year, then the employees, and uses one
 * query both to test for rows and to fill the layout.
 */
#include "payroll/attendance/frm特休明細表.h"

#include <QLineEdit>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "payroll/attendance/rpt特休明細表.h"
#include "payroll/attendance/特休明細.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm特休明細表);

frm特休明細表::frm特休明細表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm特休明細表"), QStringLiteral("特休明細表"));
    txt年度 = 加入文字欄(QStringLiteral("年　　度:"), QStringLiteral("txt年度"), 3);
    安裝按鍵過濾(txt年度, 1);
    離開欄位時(txt年度, [this] {
        // Years have three digits, so 99 becomes 099; text of another length is left for the check
        // at printing.
        if (txt年度->text().trimmed().size() == 2) txt年度->setText(QStringLiteral("0") + txt年度->text().trimmed());
    });
    員工_ = 加入代號範圍({.標籤 = QStringLiteral("員　　工:"),
                          .起名稱 = QStringLiteral("txt員工代號(0)"),
                          .末名稱 = QStringLiteral("txt員工代號(1)"),
                          .起簡稱名稱 = QStringLiteral("lbl員工姓名(0)"),
                          .末簡稱名稱 = QStringLiteral("lbl員工姓名(1)"),
                          .長度 = 10,
                          .對象 = QStringLiteral("員工"),
                          .表 = QStringLiteral("員工資料"),
                          .代號欄 = QStringLiteral("員工代號"),
                          .簡稱欄 = QStringLiteral("員工姓名"),
                          .挑選 = [this](const QString& 鍵) -> QStringList {
                              // The picker's row holds the code first and the name second. An
                              // empty code means nothing was picked and gives an empty list.
                              const 挑選結果 r = 開啟人事輔助視窗(鍵, {}, this);
                              const QString 代號 = r.value(0).toString().trimmed();
                              if (代號.isEmpty()) return {};
                              return {代號, r.value(1).toString().trimmed()};
                          },
                          .起參數 = 1,
                          .末參數 = 2,
                          .名稱 = QStringLiteral("員工"),
                          .清單名稱 = QStringLiteral("員工資料")});
    sopt特休狀況 = 加入選項(QStringLiteral("特休狀況:"), QStringLiteral("sopt特休狀況"),
                            {QStringLiteral("已休"), QStringLiteral("未休"), QStringLiteral("全部")}, -1);
    加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印特休明細表(false); });
    加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 列印特休明細表(true); });
    加入離開按鈕();
    完成宣告();
}

void frm特休明細表::條件已載入() {
    // Runs after the criteria are loaded, so the current year replaces whatever the box held.
    txt年度->setText(今日民國日期().left(3));
    txt年度->setFocus();
    全選文字(txt年度);
}

void frm特休明細表::列印特休明細表(bool 預覽) {
    const auto 年 = 特休明細::年度(txt年度->text());
    if (!年) {
        警告訊息(QStringLiteral("「年度」輸入錯誤!"), QStringLiteral("錯誤"), this);
        txt年度->setFocus();
        全選文字(txt年度);
        return;
    }
    txt年度->setText(*年);
    // A code matching nobody is refused (it would open the range silently).
    if (!檢查條件()) return;
    const int 選 = 選擇索引(sopt特休狀況);
    // 已休 gives 1 and 未休 gives 2; 全部 and no choice at all both give 0, so an untouched option
    // prints everyone in the range.
    const QString 模式 = 選 == 0 ? QStringLiteral("1") : (選 == 1 ? QStringLiteral("2") : QStringLiteral("0"));
    交接區().g視窗模式 = 模式;
    g().g列印參數5 = *年;
    const 語法 q = 特休明細::查詢(*年, 員工_.起->text(), 員工_.末->text(), 模式);
    執行報表({.存在 =
                  [&](資料庫連線& cn) {
                      // Counts over the very query the layout prints, with the same parameters, so
                      // the test and the printed rows follow the same conditions.
                      return cn.單值(QStringLiteral("SELECT count(*) FROM (") + q.sql + QStringLiteral(")"), q.參數)
                                 .toInt() > 0;
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      // The callbacks hold references to q, 年 and 預覽, so they may run only while
                      // this method is still active.
                      rpt特休明細表 v(q, *年, g().g公司名稱, g().g連線字串);
                      v.載入();
                      輸出版面(v, 預覽, this);
                  }});
}
