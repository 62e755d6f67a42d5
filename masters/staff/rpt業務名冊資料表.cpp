#include "masters/staff/rpt業務名冊資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/staff/業務資料.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
constexpr int 寬度 = 10485;
constexpr int 行高 = 285;
}  // namespace

rpt業務名冊資料表::rpt業務名冊資料表() {
    文件標題 = QStringLiteral("員工名冊資料表");
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 11;

    PageHeader->高度 = 1560;
    txt公司名稱 = PageHeader->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 寬度, 500);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = PageHeader->新增標籤(QStringLiteral("lbl標題"), QStringLiteral("員工名冊資料表"),
                                      0, 540, 寬度, 450);
    標題->字型 = {QStringLiteral("標楷體"), 18};
    標題->對齊 = 水平對齊::置中;
    PageHeader->新增標籤(QStringLiteral("lbl日期"), QStringLiteral("印表日期："), 0, 1110, 1260,
                         330);
    txt印表日期 = PageHeader->新增欄位(QStringLiteral("txt印表日期"), 1260, 1110, 1500, 330);
    PageHeader->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 寬度 - 2100, 1110,
                         1260, 330);
    txt頁次 = PageHeader->新增欄位(QStringLiteral("txt頁次"), 寬度 - 840, 1110, 840, 330);
    txt頁次->特殊 = 特殊欄位::頁碼;
    PageHeader->新增線條(QStringLiteral("Line1"), 0, 1500, 寬度, 1500);

    // Eight lines: three label-and-field pairs on the first four, one across
    // the block on the last four.
    struct 項 {
        const char* 標籤;
        const char* 欄位;
        bool 日期;
    };
    static const 項 三欄[4][3] = {
        {{"員工代號：", "業務員代號", false},
         {"員工姓名：", "業務員名稱", false},
         {"到職日期：", "到職日期", true}},
        {{"身分證號：", "身份證字號", false},
         {"出生日期：", "出生日期", true},
         {"離職日期：", "離職日期", true}},
        {{"聯  絡  人：", "聯絡人", false},
         {"電話 (一)：", "電話1", false},
         {"電話 (二)：", "電話2", false}},
        {{"行動電話：", "行動電話", false},
         {"加保日期：", "加保日期", true},
         {"退保日期：", "退保日期", true}},
    };
    static const 項 單欄[4] = {{"通訊地址：", "通訊地址", false},
                               {"戶籍地址：", "戶籍地址", false},
                               {" E - MAIL：", "EMAIL", false},
                               {"備　　註：", "備註", false}};
    Detail->高度 = 2340;
    auto 加入 = [this](const 項& x, int 左, int 上, int 欄寬) {
        const QString 欄位 = QString::fromUtf8(x.欄位);
        Detail->新增標籤(QStringLiteral("lbl") + 欄位, QString::fromUtf8(x.標籤), 左, 上, 1200,
                         行高);
        auto* f =
            Detail->新增欄位(QStringLiteral("txt") + 欄位, 左 + 1200, 上, 欄寬 - 1200, 行高, 欄位);
        f->自動換行 = false;
        if (x.日期) f->輸出格式 = QStringLiteral("###/##/##");
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) 加入(三欄[r][c], c * 3495, 45 + r * 行高, 3495);
    for (int r = 0; r < 4; ++r) 加入(單欄[r], 0, 45 + (4 + r) * 行高, 寬度);
    Detail->新增線條(QStringLiteral("Line2"), 0, 2325, 寬度, 2325);
    PageFooter->高度 = 0;
}

void rpt業務名冊資料表::ActiveReport_Initialize() {
    const auto s = 業務資料::列印語法(g().g列印參數1, g().g列印參數2, g().g列印選項);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

void rpt業務名冊資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(200, 0, 400, 400);
}

void rpt業務名冊資料表::PageHeader_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    txt印表日期->設定文字(今日日期斜線());
}
