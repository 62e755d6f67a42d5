#include "invoiceregisters/rpt客戶發票明細表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "invoiceregisters/rpt清單欄位.h"

namespace {
const QString 楷體 = QStringLiteral("標楷體");
}  // namespace

const QStringList& rpt客戶發票明細表::欄名() {
    static const QStringList 名 = {"發票號碼", "折讓",     "發票日期", "簡稱",
                                   "金額",     "發票稅額", "發票總額", "說明"};
    return 名;
}

rpt客戶發票明細表::rpt客戶發票明細表(bool 客戶) {
    const QString 標題文字 =
        客戶 ? QStringLiteral("客戶發票明細表") : QStringLiteral("廠商發票明細表");
    setObjectName(客戶 ? QStringLiteral("rpt客戶發票明細表") : QStringLiteral("rpt廠商發票明細表"));
    文件標題 = 標題文字;
    預設字型 = {QStringLiteral("新細明體"), 11};
    列印寬度 = 10830;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2085;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 10830, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), 標題文字, 3915, 540, 3000, 480);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label日期"), QStringLiteral("發票日期："), 90, 1215, 1260, 330);
    txt日期1 = 首->新增欄位(QStringLiteral("txt日期1"), 1350, 1215, 1080, 330);
    首->新增標籤(QStringLiteral("Label至"), QStringLiteral("～"), 2430, 1215, 360, 330)->對齊 =
        水平對齊::置中;
    txt日期2 = 首->新增欄位(QStringLiteral("txt日期2"), 2790, 1215, 1080, 330);
    for (auto* f : {txt日期1, txt日期2}) f->輸出格式 = QStringLiteral("###/##/##");
    首->新增標籤(QStringLiteral("Label頁次"), QStringLiteral("頁　　次："), 8460, 900, 1260, 330);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9720, 900, 1080, 330);
    首->新增標籤(QStringLiteral("Label印表"), QStringLiteral("印表日期："), 8460, 1215, 1260, 330);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9720, 1215, 1110, 330);
    首->新增線條(QStringLiteral("Line1"), 90, 1590, 10800, 1590);

    const 清單欄 欄們[] = {
        {"發 票 號 碼", "發票號碼", 90, 1530, 水平對齊::靠左, nullptr},
        {"折讓", "折讓", 1665, 540, 水平對齊::置中, nullptr},
        {"發票日期", "發票日期", 2250, 900, 水平對齊::置中, "###/##/##"},
        {客戶 ? "客　　戶" : "廠　　商", "簡稱", 3195, 1350, 水平對齊::靠左, nullptr},
        {"金　額", "金額", 4590, 1080, 水平對齊::靠右, "#,##0"},
        {"發票稅額", "發票稅額", 5715, 1080, 水平對齊::靠右, "#,##0"},
        {"發票總額", "發票總額", 6840, 1080, 水平對齊::靠右, "#,##0"},
        {"說　　　　明", "說明", 7965, 2835, 水平對齊::靠左, nullptr},
    };
    Detail->高度 = 420;
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 495;
    for (const 清單欄& c : 欄們) 加入清單欄(首, Detail, c, 1680, 2040);
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 10800, 405);

    txt金額1 = 加入合計欄(尾, QStringLiteral("金額"), 4590, 1080, 330);
    txt發票稅額1 = 加入合計欄(尾, QStringLiteral("發票稅額"), 5715, 1080, 330);
    txt發票總額1 = 加入合計欄(尾, QStringLiteral("發票總額"), 6840, 1080, 330);
    txt筆數 = 加入件數(尾, 330);
    尾->新增線條(QStringLiteral("Line3"), 90, 480, 10800, 480);
}

void rpt客戶發票明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    m頁次 = 0;
    m筆數 = 0;
}

void rpt客戶發票明細表::GroupHeader1_Format() {
    ++m頁次;
    txt頁次->設定文字(QString::number(m頁次));
    txt公司名稱->設定文字(g().g公司名稱);
    txt日期1->設定值(g().g列印參數5);
    txt日期2->設定值(g().g列印參數6);
    txt印表日期->設定文字(今日日期斜線());
}

void rpt客戶發票明細表::Detail_Format() { ++m筆數; }

void rpt客戶發票明細表::GroupFooter1_Format() { txt筆數->設定文字(QString::number(m筆數)); }
