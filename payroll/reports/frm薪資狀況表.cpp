#include "payroll/reports/frm薪資狀況表.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "payroll/attendance/出勤計算.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "payroll/personnel/員工資料.h"
#include "payroll/reports/rpt薪資狀況表.h"
#include "payroll/reports/發薪日期條件.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm薪資狀況表);

namespace {

QLineEdit* 日期欄(QWidget* 父, const char* 名稱, int 寬) {
    auto* t = new QLineEdit(父);
    t->setObjectName(QString::fromUtf8(名稱));
    t->setMaxLength(寬);
    安裝按鍵過濾(t, 1);
    離開欄位時(t, [t, 寬] {
        const QString s = 補零日期文字(t->text(), 寬);
        if (s != t->text()) t->setText(s);
    });
    return t;
}

}  // namespace

frm薪資狀況表::frm薪資狀況表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm薪資狀況表"), QStringLiteral("薪資狀況表"));
    auto* 列 = new QWidget(this);
    auto* 版 = new QHBoxLayout(列);
    版->setContentsMargins(0, 0, 0, 0);
    txt薪資月份_起 = 日期欄(列, "txt薪資月份_起", 7);
    txt薪資月份_末 = 日期欄(列, "txt薪資月份_末", 7);
    版->addWidget(txt薪資月份_起);
    版->addWidget(new QLabel(QStringLiteral("～"), 列));
    版->addWidget(txt薪資月份_末);
    加入條件列(QStringLiteral("發薪日期:"), 列);
    員工 =
        加入代號範圍({.標籤 = QStringLiteral("員　　工:"),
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
                          const 挑選結果 r = 開啟人事輔助視窗(鍵, QString(), this);
                          if (r.value(0).toString().trimmed().isEmpty()) return {};
                          return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
                      },
                      .起參數 = 1,
                      .末參數 = 2,
                      .名稱 = QStringLiteral("員工"),
                      .清單名稱 = QStringLiteral("員工資料")});
    sopt報表種類 =
        加入選項(QStringLiteral("報表種類:"), QStringLiteral("sopt報表種類"),
                 {QStringLiteral("年報"), QStringLiteral("月報"), QStringLiteral("個人年報")}, 1);
    txt薪資月份 = 日期欄(this, "txt薪資月份", 5);
    加入條件列(QStringLiteral("薪資月份:"), txt薪資月份);
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印薪資狀況表(true); });
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印薪資狀況表(false); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm薪資狀況表::條件已載入() {
    const auto& s = g();
    // The run of this month, paid or about to be, and the month it pays for.
    const QString 日 = 發薪日期條件::本月發薪日(s.g發薪方式, s.g發薪日期);
    txt薪資月份_起->setText(日);
    txt薪資月份_末->setText(日);
    txt薪資月份->setText(發薪日期條件::本月發薪所屬月份(s.g發薪方式));
    txt薪資月份_起->setFocus();
    全選文字(txt薪資月份_起);
}

bool frm薪資狀況表::檢查發薪日期(QLineEdit* 欄) {
    欄->setText(補零日期文字(欄->text(), 7));
    const QString t = 欄->text().trimmed();
    if (發薪日期條件::日期或月份有效(t)) return true;
    警告訊息(t.size() == 7 ? QStringLiteral("「發薪月份」日期輸入錯誤!")
                           : QStringLiteral("「薪資月份」日期輸入錯誤!"),
             QStringLiteral("錯誤"), this);
    欄->setFocus();
    全選文字(欄);
    return false;
}

void frm薪資狀況表::列印薪資狀況表(bool 預覽) {
    if (!檢查發薪日期(txt薪資月份_起) || !檢查發薪日期(txt薪資月份_末)) return;
    if (!檢查條件()) return;
    auto& s = g();
    交接區().g視窗模式 = txt薪資月份->text().trimmed();
    const int 選 = 選擇索引(sopt報表種類);
    const auto 種類 = 選 == 0   ? 薪資報表::狀況種類::年報
                      : 選 == 2 ? 薪資報表::狀況種類::個人年報
                                : 薪資報表::狀況種類::月報;
    員工資料::加減項名稱 名稱;
    執行報表({.準備 =
                  [&](資料庫連線& cn) {
                      try {
                          員工資料::讀取加減項名稱(cn.連線字串(), &名稱);
                      } catch (const 資料庫錯誤& e) {
                          // The report goes on with the captions read so far.
                          錯誤訊息(e.訊息(), QStringLiteral("取得加減項名稱錯誤"), this);
                      }
                  },
              .存在 =
                  [&](資料庫連線& cn) {
                      // Beside the employee bounds the kit hands over.
                      s.g列印參數5 = txt薪資月份_起->text().trimmed();
                      s.g列印參數6 = txt薪資月份_末->text().trimmed();
                      return 薪資報表::有狀況資料(cn, 種類, 薪資狀況版面::條件());
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      std::unique_ptr<報表版面> r;
                      if (種類 == 薪資報表::狀況種類::年報)
                          r = std::make_unique<rpt薪資狀況表_年報>(名稱);
                      else if (種類 == 薪資報表::狀況種類::個人年報)
                          r = std::make_unique<rpt薪資狀況表_個人年報>(名稱);
                      else
                          r = std::make_unique<rpt薪資狀況表>(名稱);
                      輸出版面(*r, 預覽, this);
                  }});
}
