#include "payroll/reports/frm勞健保稅金明細表.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "payroll/attendance/出勤計算.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "payroll/reports/rpt勞健保稅金明細表.h"
#include "payroll/reports/發薪日期條件.h"
#include "payroll/reports/薪資報表陳述.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"

註冊功能表單類別(frm勞健保稅金明細表);

frm勞健保稅金明細表::frm勞健保稅金明細表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm勞健保稅金明細表"), QStringLiteral("勞健保稅金明細表"));
    const 日期範圍 d = 加入日期範圍({.標籤 = QStringLiteral("發薪日期:"),
                                     .起名稱 = QStringLiteral("txt發薪日期_起"),
                                     .末名稱 = QStringLiteral("txt發薪日期_末"),
                                     .錯誤訊息 = QStringLiteral("「發薪日期」日期輸入錯誤!"),
                                     .起參數 = 5,
                                     .末參數 = 6,
                                     .開放末端 = QStringLiteral("9999999"),
                                     .預設本月 = false});
    txt發薪日期_起 = d.起;
    txt發薪日期_末 = d.末;
    txt員工 = 加入文字欄(
        QStringLiteral("員工姓名:"), QStringLiteral("txt員工"), 20, true,
        [this](const QString& 鍵) -> QStringList {
            const 挑選結果 r = 開啟人事輔助視窗(鍵, QString(), this);
            const QString 代號 = r.value(0).toString().trimmed();
            if (代號.isEmpty()) return {};
            指定代號_ = 代號;
            return {代號, r.value(1).toString().trimmed()};
        },
        QStringLiteral("scmd員工"));
    scmd員工 = findChild<QPushButton*>(QStringLiteral("scmd員工"));
    scmd員工->setText(QStringLiteral("人事視窗"));
    // Typing ends a pick: the text is a beginning again.
    connect(txt員工, &QLineEdit::textEdited, this, [this] { 指定代號_.clear(); });
    sopt選擇報表 = 加入選項(QStringLiteral("選擇報表"), QStringLiteral("sopt選擇報表"),
                            {QStringLiteral("明細表"), QStringLiteral("總表")}, 0);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印勞健保稅金明細表(false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印勞健保稅金明細表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm勞健保稅金明細表::條件已載入() {
    const QString 日 = 出勤計算::本期發薪日(g().g發薪方式, g().g發薪日期);
    txt發薪日期_起->setText(日);
    txt發薪日期_末->setText(日);
    txt發薪日期_起->setFocus();
    全選文字(txt發薪日期_起);
}

void frm勞健保稅金明細表::列印勞健保稅金明細表(bool 預覽) {
    if (!檢查條件()) return;
    auto& s = g();
    const bool 總表 = 選擇索引(sopt選擇報表) == 1;
    執行報表({.存在 =
                  [&](資料庫連線& cn) {
                      // Beside the dates the kit hands over: the text, and
                      // the picked employee's code (empty: the text is a
                      // beginning of codes and names).
                      s.g列印參數1 = txt員工->text().trimmed();
                      s.g列印參數2 = 指定代號_;
                      const 薪資報表::勞健保條件 c{s.g列印參數5, s.g列印參數6, s.g列印參數1,
                                                   s.g列印參數2};
                      return 總表 ? 薪資報表::勞健保總表陳述(c).有資料(cn)
                                  : 薪資報表::勞健保明細陳述(c).有資料(cn);
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      if (總表) {
                          rpt勞健保稅金總表 r;
                          名冊版面::輸出(r, 預覽, this);
                      } else {
                          rpt勞健保稅金明細表 r;
                          名冊版面::輸出(r, 預覽, this);
                      }
                  }});
}
