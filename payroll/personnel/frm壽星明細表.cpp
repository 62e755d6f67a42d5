/*
 * Asks for a month-day range and prints the employees whose birthdays fall in it. 條件已載入 fills the
 * two boxes, and both print buttons lead to 印表, which checks the boxes, stores the range in the
 * session and hands a query step and an output step to 執行報表. The session values g列印參數5 and g列印參數6
 * link the dialog to the report, which reads its range from there.
 */
#include "payroll/personnel/frm壽星明細表.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "payroll/personnel/rpt壽星明細表.h"
#include "payroll/personnel/員工名冊.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表資料來源.h"

註冊功能表單類別(frm壽星明細表);

frm壽星明細表::frm壽星明細表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm壽星明細表"), QStringLiteral("壽星明細表"));
    auto* 列 = new QWidget(this);
    auto* 版 = new QHBoxLayout(列);
    版->setContentsMargins(0, 0, 0, 0);
    auto 方塊 = [this, 列](const char* 名稱) {
        auto* t = new QLineEdit(列);
        t->setObjectName(QString::fromUtf8(名稱));
        t->setMaxLength(4);
        安裝按鍵過濾(t, 1);
        return t;
    };
    txt出生月日_起 = 方塊("txt出生月日_起");
    txt出生月日_末 = 方塊("txt出生月日_末");
    版->addWidget(txt出生月日_起);
    版->addWidget(new QLabel(QStringLiteral("～"), 列));
    版->addWidget(txt出生月日_末);
    加入條件列(QStringLiteral("出生月日:"), 列);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 印表(false); });
    ssc預覽列印 =
        加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"), [this] { 印表(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm壽星明細表::條件已載入() {
    // Characters 4 and 5 of the ROC date are the month: 0990315 gives "03", so the box opens with
    // "0301".
    txt出生月日_起->setText(今日民國日期().mid(3, 2) + QStringLiteral("01"));
    txt出生月日_末->setText(本月最後一天().right(4));
    txt出生月日_起->setFocus();
    全選文字(txt出生月日_起);
}

void frm壽星明細表::印表(bool 預覽) {
    // Both boxes are checked before the session is touched, so a refused entry leaves the previous
    // range as it was.
    for (QLineEdit* t : {txt出生月日_起, txt出生月日_末}) {
        if (員工名冊::月日有效(t->text().trimmed())) continue;
        警告訊息(QStringLiteral("「出生月日」日期輸入錯誤!"), QStringLiteral("錯誤"), this);
        t->setFocus();
        全選文字(t);
        return;
    }
    auto& s = g();
    s.g列印參數5 = txt出生月日_起->text().trimmed();
    s.g列印參數6 = txt出生月日_末->text().trimmed();
    // Both lambdas capture by reference, 預覽 among them, so they may run only while 印表 itself is
    // running.
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      const 語法 q = 員工名冊::壽星語法(s.g列印參數5, s.g列印參數6);
                      const 資料集 rs = cn.查詢(q.sql, q.參數);
                      return 列印陣列::由列建立(rs.全部列(), rs.欄位名稱());
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      rpt壽星明細表 r;
                      名冊版面::輸出(r, 預覽, this);
                  }});
}
