/*
 * Prints the trial balance, with six amount columns handled by index throughout. One list of names
 * supplies the row columns to read and the names of the detail and total fields, and the same
 * index picks the running sum. Sums start at zero with the report, grow with each detail line and
 * are printed by the footer of the one group that spans the report.
 */
#include "accounting/ledgers/rpt試算表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
// The order here must match the last six captions and positions in the constructor; moving a name
// alone would print its amounts under another heading.
const char* const 金額欄[6] = {"期初借方", "期初貸方", "本期借方",
                               "本期貸方", "期末借方", "期末貸方"};
}  // namespace

rpt試算表::rpt試算表() {
    setObjectName(QStringLiteral("rpt試算表"));
    文件標題 = QStringLiteral("試算表");
    預設字型 = {QStringLiteral("新細明體"), 10};
    列印寬度 = 14670;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2040;
    抬頭 = 加入帳冊抬頭(首, QStringLiteral("試 算 表"),
                        {.寬 = 14580, .題左 = 6120, .題寬 = 2520, .日期上 = 1170});
    首->新增標籤(QStringLiteral("Label19"), QStringLiteral("頁　　次："), 12330, 810, 1260, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 13590, 810, 1080, 300);
    首->新增標籤(QStringLiteral("Label9"), QStringLiteral("印表日期："), 12330, 1170, 1260, 300);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 13575, 1170, 1095, 300);
    首->新增線條(QStringLiteral("Line1"), 90, 1560, 14670, 1560);
    const QStringList 題們 = {QStringLiteral("會計科目"),     QStringLiteral("科　目　名　稱"),
                              QStringLiteral("期初借方金額"), QStringLiteral("期初貸方金額"),
                              QStringLiteral("本期借方金額"), QStringLiteral("本期貸方金額"),
                              QStringLiteral("期末借方金額"), QStringLiteral("期末貸方金額")};
    // Columns are 45 apart: 4725 + 1620 = 6345, and the next starts at 6390. The last ends at
    // 13050 + 1620 = 14670, the full print width.
    const int 左[8] = {90, 1305, 4725, 6390, 8055, 9720, 11385, 13050};
    const int 寬[8] = {1170, 3375, 1620, 1620, 1620, 1620, 1620, 1620};
    for (int i = 0; i < 8; ++i) {
        auto* l = 首->新增標籤(QStringLiteral("lbl欄%1").arg(i), 題們[i], 左[i], 1620, 寬[i], 300);
        l->對齊 = 水平對齊::置中;
    }
    首->新增線條(QStringLiteral("Line2"), 90, 1980, 14670, 1980);

    Detail->高度 = 330;
    Detail->新增欄位(QStringLiteral("txt會計科目"), 左[0], 0, 寬[0], 300,
                     QStringLiteral("會計科目"));
    Detail->新增欄位(QStringLiteral("txt科目名稱"), 左[1], 0, 寬[1], 300,
                     QStringLiteral("科目名稱"));
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 450;
    尾->新增線條(QStringLiteral("Line3"), 90, 30, 14670, 30);
    尾->新增標籤(QStringLiteral("Label20"), QStringLiteral("合　　計："), 90, 90, 1350, 300);
    for (int i = 0; i < 6; ++i) {
        const QString 名 = QString::fromUtf8(金額欄[i]);
        // The offset of 2 skips the code and name columns: index 0 takes position 4725 and creates
        // txt期初借方 here and txt期初借方合計 in the footer.
        金額[i] = Detail->新增欄位(QStringLiteral("txt") + 名, 左[i + 2], 0, 寬[i + 2], 300);
        合計[i] = 尾->新增欄位(QStringLiteral("txt%1合計").arg(名), 左[i + 2], 90, 寬[i + 2], 300);
        金額[i]->對齊 = 合計[i]->對齊 = 水平對齊::靠右;
    }
}

void rpt試算表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::橫式;
    頁面().設定邊界(400, 500, 400, 200);
    頁_ = 0;
    // The sums outlive a run, so they are cleared here or a repeat would add to them.
    for (double& v : 和_) v = 0;
}

void rpt試算表::GroupHeader1_Format() {
    txt頁次->設定文字(QString::number(++頁_));
    填入帳冊抬頭(抬頭);
    txt印表日期->設定文字(今日日期斜線());
}

void rpt試算表::Detail_Format() {
    for (int i = 0; i < 6; ++i) {
        const double v = 欄位值(QString::fromUtf8(金額欄[i])).toDouble();
        // The sum takes the number itself, not the formatted text, so formatting never affects the
        // totals.
        和_[i] += v;
        金額[i]->設定文字(數字格式化(資料庫::數字文字(v)));
    }
}

// Each column is totalled on its own; nothing here compares debit with credit.
void rpt試算表::GroupFooter1_Format() {
    for (int i = 0; i < 6; ++i) 合計[i]->設定文字(數字格式化(資料庫::數字文字(和_[i])));
}
