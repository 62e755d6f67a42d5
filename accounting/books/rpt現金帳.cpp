/*
 * Prints the cash book from movements and an opening balance computed beforehand. One group
 * without a data field encloses the whole report: its header repeats on each page in place of the
 * page header, and its footer prints the totals. 列 supplies a row per movement, whose running
 * balance is already worked out. The page count and the two sums are kept in members that the
 * start of a run clears and the Format methods advance.
 */
#include "accounting/books/rpt現金帳.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
QString 金額文字(double v) { return 數字格式化(資料庫::數字文字(v)); }
// "1130105" -> "113/01/05"; any other text stays.
QString 日期文字(const QString& d) {
    // Only the length is tested, not whether the characters are digits.
    return d.size() == 7 ? d.left(3) + QLatin1Char('/') + d.mid(3, 2) + QLatin1Char('/') + d.mid(5)
                         : d;
}
}  // namespace

rpt現金帳::rpt現金帳(帳冊數字::現金帳資料 帳, QString 起日, QString 迄日)
    : 帳_(std::move(帳)), 起日_(std::move(起日)), 迄日_(std::move(迄日)) {
    setObjectName(QStringLiteral("rpt現金帳"));
    文件標題 = QStringLiteral("現金帳");
    預設字型 = {QStringLiteral("新細明體"), 10};
    列印寬度 = 14580;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    // Tall enough for the opening line; GroupHeader1_Format lowers it after the first page.
    首->高度 = 2265;
    auto* 題 =
        首->新增標籤(QStringLiteral("lbl標題"), QStringLiteral("現 金 帳"), 5580, 450, 3420, 450);
    題->字型 = {QStringLiteral("標楷體"), 18};
    題->對齊 = 水平對齊::置中;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 14490, 450);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 16};
    txt公司名稱->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("lbl起迄日期"), QStringLiteral("起迄日期："), 90, 990, 1080, 300);
    txt日期範圍 = 首->新增欄位(QStringLiteral("txt日期範圍"), 1170, 990, 4000, 300);
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 11880, 630, 1080, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 12960, 630, 1620, 300);
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 11880, 990, 1080,
                 300);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 12960, 990, 1620, 300);
    struct 欄 {
        const char* 名;
        const char* 題;
        int 左, 寬;
    };
    // The first caption covers two columns of the rows, account code and name: 90 + 4410 = 4500,
    // which is also where 科目名稱 ends (1350 + 3150). A column moved here must be moved in Detail and
    // in the totals as well.
    const 欄 欄們[] = {{"對方科目", "　對　　　方　　　科　　　目", 90, 4410},
                       {"傳票日期", "傳票日期", 4545, 990},
                       {"傳票單號", "傳票單號", 5580, 1260},
                       {"說明", "說　　　　　　明", 6885, 4050},
                       {"借方金額", "借方金額", 10980, 1170},
                       {"貸方金額", "貸方金額", 12195, 1170},
                       {"餘額", "餘　額", 13410, 1170}};
    for (const 欄& c : 欄們) {
        auto* l = 首->新增標籤(QStringLiteral("lbl") + QString::fromUtf8(c.名),
                               QString::fromUtf8(c.題), c.左, 1440, c.寬, 300);
        l->對齊 = 水平對齊::置中;
    }
    首->新增線條(QStringLiteral("Line1"), 90, 1860, 14580, 1860);
    lbl期初 = 首->新增標籤(QStringLiteral("lbl期初"), QStringLiteral("期　 　　　　　初"), 90, 1935,
                           4410, 300);
    // Stands in the balance column at 13410, so the opening figure heads the running balances
    // below it.
    txt期初金額 = 首->新增欄位(QStringLiteral("txt期初金額"), 13410, 1935, 1170, 300);
    txt期初金額->對齊 = 水平對齊::靠右;

    Detail->高度 = 300;
    auto 格 = [&](const char* 名, const char* 資料, int 左, int 寬, bool 右 = false) {
        auto* f = Detail->新增欄位(QString::fromUtf8(名), 左, 0, 寬, 300, QString::fromUtf8(資料));
        if (右) f->對齊 = 水平對齊::靠右;
        return f;
    };
    格("txt會計科目", "會計科目", 90, 1170);
    格("txt科目名稱", "科目名稱", 1350, 3150);
    格("txt傳票日期", "日期", 4545, 990)->輸出格式 = QStringLiteral("###/##/##");
    格("txt傳票號碼", "傳票單號", 5580, 1260);
    格("txt摘要", "說明", 6885, 4050);
    // The three amounts are bound to no column, because Detail_Format decides their text and
    // leaves a zero movement blank.
    txt借方金額 = 格("txt借方金額", "", 10980, 1170, true);
    txt貸方金額 = 格("txt貸方金額", "", 12195, 1170, true);
    txt餘額 = 格("txt餘額", "", 13410, 1170, true);

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 450;
    尾->新增線條(QStringLiteral("Line2"), 90, 30, 14580, 30);
    尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 6885, 90, 4050, 300);
    txt借方合計 = 尾->新增欄位(QStringLiteral("txt借方合計"), 10980, 90, 1170, 300);
    txt貸方合計 = 尾->新增欄位(QStringLiteral("txt貸方合計"), 12195, 90, 1170, 300);
    txt借方合計->對齊 = txt貸方合計->對齊 = 水平對齊::靠右;
}

列印陣列 rpt現金帳::列(const 帳冊數字::現金帳資料& 帳) {
    QVector<QVector<QVariant>> 列們;
    // The balance is passed on as computed, so the rows must keep the order in which it was
    // accumulated.
    for (const auto& l : 帳.列)
        列們.append({l.會計科目, l.科目名稱, l.日期, l.傳票單號, l.說明, l.收入, l.支出, l.餘額});
    return 列印陣列::由列建立(
        列們, {QStringLiteral("會計科目"), QStringLiteral("科目名稱"), QStringLiteral("日期"),
               QStringLiteral("傳票單號"), QStringLiteral("說明"), QStringLiteral("收入"),
               QStringLiteral("支出"), QStringLiteral("餘額")});
}

void rpt現金帳::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::橫式;
    頁面().設定邊界(400, 1000, 300, 200);
    // A second run of the same object would otherwise continue the page numbers, lose the opening
    // line and add to the old totals.
    頁_ = 0;
    收_ = 支_ = 0;
}

void rpt現金帳::GroupHeader1_Format() {
    // The page number is counted here, once for each formatting of the heading, and the test for
    // the first page below depends on it.
    ++頁_;
    txt公司名稱->設定文字(g().g公司名稱);
    txt日期範圍->設定文字(日期文字(起日_) + QStringLiteral(" ～ ") + 日期文字(迄日_));
    txt頁次->設定文字(QString::number(頁_));
    txt印表日期->設定文字(今日日期斜線());
    // The opening line on the first page only.
    const bool 首頁 = 頁_ == 1;
    // The opening line begins at 1935, below the shortened height of 1905. Hiding its fields and
    // lowering the band by 360 go together, so later pages have no gap above their first movement.
    群組首(1)->高度 = 首頁 ? 2265 : 1905;
    lbl期初->可見 = 首頁;
    txt期初金額->可見 = 首頁;
    txt期初金額->設定文字(金額文字(帳_.期初));
}

void rpt現金帳::Detail_Format() {
    const double 收 = 欄位值(QStringLiteral("收入")).toDouble();
    const double 支 = 欄位值(QStringLiteral("支出")).toDouble();
    // The sums grow as rows are formatted, so they are complete only when the footer is reached,
    // and formatting a row twice would count it twice.
    收_ += 收;
    支_ += 支;
    // An amount of zero prints as an empty cell, so a receipt of 500 leaves the other column
    // blank. The balance prints even when it is zero.
    txt借方金額->設定文字(收 != 0 ? 金額文字(收) : QString());
    txt貸方金額->設定文字(支 != 0 ? 金額文字(支) : QString());
    txt餘額->設定文字(金額文字(欄位值(QStringLiteral("餘額")).toDouble()));
}

void rpt現金帳::GroupFooter1_Format() {
    // The totals cover the movements alone; the opening balance is not part of them.
    txt借方合計->設定文字(金額文字(收_));
    txt貸方合計->設定文字(金額文字(支_));
}
