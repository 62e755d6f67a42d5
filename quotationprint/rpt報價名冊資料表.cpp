/*
 * Sets up the roster base with five columns and gives it callbacks for the rows, company name and
 * print date.
 */
#include "quotationprint/rpt報價名冊資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/reporting/報表查詢來源.h"
#include "quotationprint/報價基本資料.h"

namespace {
名冊簡表::樣式 報價名冊樣式() {
    名冊簡表::樣式 s = 名冊簡表::直式(12, 2280, 420, 525);
    s.左邊界 = 400;
    s.上邊界 = 400;
    s.右邊界 = 200;
    s.下邊界 = 1000;
    return s;
}
}  // namespace

rpt報價名冊資料表::rpt報價名冊資料表()
    : 名冊簡表(QStringLiteral("rpt報價名冊資料表"), QStringLiteral("報價名冊資料表"), 報價名冊樣式(),
               {{"代　　號", "代號", 1350},
                {"報　　價　　內　　容", "報價內容", 3780},
                {"單　　　價", "單價", 1710},
                {"單　位", "單位", 1170},
                {"備　　　　　　註", "備註", 2610}}) {
    // Looked up by control name, so renaming the 單價 column would silently leave the price
    // unaligned.
    if (auto* f = Detail->findChild<報表欄位*>(QStringLiteral("txt單價"))) f->對齊 = 水平對齊::靠右;
    // The print parameters are read when this callback runs, not at construction.
    來源 = [](報表版面& v) {
        const 語法 s = 報價基本資料::列印語法(g().g列印參數1, g().g列印參數2);
        v.設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
    };
    公司名稱 = [] { return g().g公司名稱; };
    列印日期 = [] { return 今日日期斜線(); };
}
