#include "accounting/cash/rpt現金明細表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/reporting/報表查詢來源.h"

rpt現金明細表::rpt現金明細表(現金傳票種類 種類, bool 依單號, QString 參數1, QString 參數2)
    : 種類_(種類), 依單號_(依單號), 參數1_(std::move(參數1)), 參數2_(std::move(參數2)) {
    const auto& 規則 = 現金傳票規則of(種類);
    setObjectName(規則.收入 ? QStringLiteral("rpt現金收入明細表") : QStringLiteral("rpt現金支出明細表"));
    文件標題 = 規則.清單標題;
    預設字型 = {QStringLiteral("新細明體"), 10};
    列印寬度 = 10800;
    PageHeader->高度 = 0;
    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 1500;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10620, 450);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 16};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 題 = 首->新增標籤(QStringLiteral("lbl標題"), 規則.清單標題, 3600, 450, 3600, 400);
    題->字型 = {QStringLiteral("標楷體"), 14};
    題->對齊 = 水平對齊::置中;
    txt範圍 = 首->新增欄位(QStringLiteral("txt範圍"), 90, 870, 6000, 300);
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁次:"), 9000, 870, 700, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9700, 870, 1000, 300);
    struct 欄 {
        const char *名, *題, *資料;
        int 左, 寬;
        bool 右;
    };
    const 欄 欄們[] = {{"txt傳票單號", "傳票單號", "傳票單號", 90, 1260, false},
                       {"txt異動日期", "日    期", "異動日期", 1395, 900, false},
                       {"txt會計科目", "代　號", "會計科目", 2340, 1080, false},
                       {"txt科目名稱", "科　　　　　目", "科目名稱", 3465, 2880, false},
                       {"txt說明", "說　　　　　明", "說明", 6390, 3195, false},
                       {"txt金額", "金    額", "金額", 9630, 1080, true}};
    Detail->高度 = 300;
    for (const 欄& c : 欄們) {
        首->新增標籤(QStringLiteral("lbl") + QString::fromUtf8(c.資料), QString::fromUtf8(c.題), c.左, 1200, c.寬, 300);
        auto* f = Detail->新增欄位(QString::fromUtf8(c.名), c.左, 0, c.寬, 300, QString::fromUtf8(c.資料));
        if (c.右) f->對齊 = 水平對齊::靠右;
        if (QString::fromUtf8(c.資料) == QStringLiteral("金額")) f->輸出格式 = QStringLiteral("#,##0");
        if (QString::fromUtf8(c.資料) == QStringLiteral("異動日期")) txt異動日期 = f;
        if (QString::fromUtf8(c.資料) == QStringLiteral("傳票單號")) txt傳票單號 = f;
    }
    txt異動日期->輸出格式 = QStringLiteral("###/##/##");
    首->新增線條(QStringLiteral("Line1"), 90, 1490, 10710, 1490);
}

void rpt現金明細表::ActiveReport_Initialize() {
    const auto q = 現金傳票::清單(種類_, 依單號_ ? QStringLiteral("1") : QStringLiteral("2"), 參數1_, 參數2_);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, q.sql, q.參數));
}

void rpt現金明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁_ = 0;
    上一單號_.clear();
}

void rpt現金明細表::GroupHeader1_Format() {
    ++頁_;
    txt公司名稱->設定文字(g().g公司名稱);
    txt頁次->設定文字(QString::number(頁_));
    QString 起 = 參數1_, 末 = 參數2_;
    if (參數1_ == QStringLiteral("-8")) 起 = 參數2_;
    if (參數1_ == QStringLiteral("-9")) {
        起.clear();
        末 = QString(11, QLatin1Char('z'));
    }
    txt範圍->設定文字((依單號_ ? QStringLiteral("傳票單號: ") : QStringLiteral("日期: ")) + 起 +
                      QStringLiteral(" ～ ") + 末);
    // A new page shows the number of the voucher it continues.
    上一單號_.clear();
}

void rpt現金明細表::Detail_Format() {
    const QString 號 = 欄位文字(QStringLiteral("傳票單號"));
    const bool 首行 = 號 != 上一單號_;
    txt傳票單號->可見 = 首行;
    txt異動日期->可見 = 首行;
    上一單號_ = 號;
}
