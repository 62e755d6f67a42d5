#include "stock/frm產品異動表.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表資料來源.h"
#include "stock/rpt產品異動表.h"
#include "stock/庫存報表.h"

註冊功能表單類別(frm產品異動表);

frm產品異動表::frm產品異動表(QWidget* 父) : 報表條件對話框(父) {
    宣告對話框(QStringLiteral("frm產品異動表"), QStringLiteral("產品異動表"));
    離開鈕->setToolTip(QStringLiteral("離開(ESC)"));  // this dialog names the Esc key
    const auto 日 = 加入日期範圍({.標籤 = QStringLiteral("日　　期:"),
                                 .起名稱 = QStringLiteral("txt日期_起"),
                                 .末名稱 = QStringLiteral("txt日期_末")});
    txt日期_起 = 日.起;
    txt日期_末 = 日.末;
    const auto 代號 = 加入代號範圍({.標籤 = QStringLiteral("產品代號:"),
                                   .起名稱 = QStringLiteral("txt代號_起"),
                                   .末名稱 = QStringLiteral("txt代號_末"),
                                   .長度 = 15,
                                   .末預設 = QString(15, QLatin1Char('z'))});
    txt代號_起 = 代號.起;
    txt代號_末 = 代號.末;
    txt名稱 = new QLineEdit(this);
    txt名稱->setObjectName(QStringLiteral("txt名稱"));
    txt名稱->setMaxLength(50);
    加入條件列(QStringLiteral("產品名稱:"), txt名稱);
    ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [this] { 列印(false); });
    ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                           [this] { 列印(true); });
    ssc回前畫面_列印 = 加入離開按鈕();
    完成宣告();
}

void frm產品異動表::列印(bool 預覽) {
    if (!檢查條件()) return;
    列印產品異動表(預覽);
}

void frm產品異動表::列印產品異動表(bool 預覽) {
    auto& s = g();
    const auto p = 庫存報表::異動表參數(txt日期_起->text(), txt日期_末->text(), txt代號_起->text(),
                                        txt代號_末->text(), txt名稱->text());
    s.g列印參數5 = p.參數5;
    s.g列印參數6 = p.參數6;
    s.g列印參數1 = p.參數1;
    s.g列印參數2 = p.參數2;
    s.g列印參數3 = p.參數3;
    執行報表({.查詢 =
                  [&](資料庫連線& cn) {
                      // The layout reads its own rows: one is enough to know there are any.
                      const auto q = 庫存報表::異動表語法(p);
                      return 轉為列印陣列(cn.查詢(q.sql + QStringLiteral(" LIMIT 1"), q.參數));
                  },
              .輸出 =
                  [&](const 列印陣列&) {
                      rpt產品異動表 版面(s.g連線字串, p, s.g公司名稱);
                      輸出版面(版面, 預覽, this);
                  }});
}
