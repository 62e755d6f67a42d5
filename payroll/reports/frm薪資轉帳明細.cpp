#include "payroll/reports/frm薪資轉帳明細.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "payroll/attendance/出勤計算.h"
#include "payroll/reports/frm薪資轉帳明細媒體匯出.h"
#include "payroll/reports/rpt薪資轉帳明細.h"
#include "payroll/reports/發薪日期條件.h"
#include "payroll/reports/薪資報表陳述.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm薪資轉帳明細);

frm薪資轉帳明細::frm薪資轉帳明細(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm薪資轉帳明細"), QStringLiteral("薪資轉帳明細"));
    txt薪資月份 = 加入文字欄(QStringLiteral("發薪日期:"), QStringLiteral("txt薪資月份"), 7);
    安裝按鍵過濾(txt薪資月份, 1);
    離開欄位時(txt薪資月份, [this] {
        const QString s = 補零日期文字(txt薪資月份->text(), 7);
        if (s != txt薪資月份->text()) txt薪資月份->setText(s);
    });
    sopt轉帳帳號 =
        加入選項(QStringLiteral("轉帳帳號:"), QStringLiteral("sopt轉帳帳號"),
                 {QStringLiteral("有帳號"), QStringLiteral("無帳號"), QStringLiteral("全部")}, 0);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"),
                       [this] { 列印薪資轉帳明細(QStringLiteral("列印")); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印薪資轉帳明細(QStringLiteral("預覽列印")); });
    scmd媒體匯出 = 加入按鈕(QStringLiteral("scmd媒體匯出"), QStringLiteral("媒體匯出"),
                            [this] { 列印薪資轉帳明細(QStringLiteral("媒體匯出")); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm薪資轉帳明細::條件已載入() {
    // The run about to be transferred: this month's pay day, or the month's
    // last day when pay is at the month's end.
    txt薪資月份->setText(發薪日期條件::本月發薪日(g().g發薪方式, g().g發薪日期));
    txt薪資月份->setFocus();
    全選文字(txt薪資月份);
}

void frm薪資轉帳明細::列印薪資轉帳明細(const QString& 動作) {
    txt薪資月份->setText(補零日期文字(txt薪資月份->text(), 7));
    if (!發薪日期條件::日期或月份有效(txt薪資月份->text())) {
        警告訊息(QStringLiteral("「薪資月份」日期輸入錯誤!"), QStringLiteral("錯誤"), this);
        txt薪資月份->setFocus();
        全選文字(txt薪資月份);
        return;
    }
    auto& x = 交接區();
    x.g傳遞參數 = txt薪資月份->text().trimmed();
    const int 選 = 選擇索引(sopt轉帳帳號);
    x.g視窗模式 = 選 == 0   ? QStringLiteral("1")
                  : 選 == 1 ? QStringLiteral("2")
                            : QStringLiteral("0");
    // A slip of the date stored with blanks around it is named, never left
    // off the list and the bank file.
    QStringList 空白;
    try {
        資料庫連線 cn(g().g連線字串);
        const 語法 q = 薪資報表::空白日期語法(x.g傳遞參數);
        for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext())
            空白 << QStringLiteral("%1：「%2」").arg(rs.文字(0).trimmed(), rs.文字(3));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
        return;
    }
    if (!空白.isEmpty()) {
        警告訊息(QStringLiteral("下列薪資單的薪資月份前後有空白, 請重新儲存此薪資單:\n") +
                     空白.join(QLatin1Char('\n')),
                 QStringLiteral("錯誤"), this);
        return;
    }
    const 報表陳述 陳述 = 薪資報表::轉帳陳述(x.g傳遞參數, x.g視窗模式);
    執行報表({.存在 = [&](資料庫連線& cn) { return 陳述.有資料(cn); },
              .輸出 =
                  [&](const 列印陣列&) {
                      if (動作 == QStringLiteral("媒體匯出")) {
                          // The selection by value: what the window writes
                          // cannot change under it.
                          frm薪資轉帳明細媒體匯出 w(x.g傳遞參數, x.g視窗模式, this);
                          w.exec();
                          return;
                      }
                      rpt薪資轉帳明細 r;
                      名冊版面::輸出(r, 動作 == QStringLiteral("預覽列印"), this);
                  }});
}
