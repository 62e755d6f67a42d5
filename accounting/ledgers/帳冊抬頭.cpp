/*
 * Puts the shared heading and the column controls of a book onto the sections the caller hands in,
 * then writes the session's company name and dates into that heading. The build returns the field
 * pointers the later fill works through, so a layout keeps them from the one call to the other.
 */
#include "accounting/ledgers/帳冊抬頭.h"

#include "core/工作階段.h"
#include "platform/reporting/報表區段.h"

// The title is centred only within its own box, so the caller's 題左 and 題寬 decide where it lands:
// 4230 and 2415 centre it at 5437.5, beside the company line's 90 + 10710 / 2 = 5445.
帳冊抬頭 加入帳冊抬頭(報表區段* 首, const QString& 標題, const 帳冊抬頭位置& 位置) {
    帳冊抬頭 h;
    h.txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 位置.寬, 540);
    h.txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    h.txt公司名稱->對齊 = 水平對齊::置中;
    auto* 題 = 首->新增標籤(QStringLiteral("Label1"), 標題, 位置.題左, 540, 位置.題寬, 540);
    題->字型 = {QStringLiteral("標楷體"), 18};
    題->對齊 = 水平對齊::置中;
    const int 上 = 位置.日期上, 高 = 位置.日期高;
    首->新增標籤(QStringLiteral("lbl傳票日期"), QStringLiteral("傳票日期："), 90, 上, 1260, 高);
    // "～" in the 360 from 2340, the last date from 2700. A date of nine
    // characters ("115/12/31") needs a box of 1035: the first date's reaches
    // under the "～"'s box, its text ends before the "～".
    h.txt日期_起 = 首->新增欄位(QStringLiteral("txt日期_起"), 1350, 上, 1035, 高);
    首->新增標籤(QStringLiteral("lbl至"), QStringLiteral("～"), 2340, 上, 360, 高)->對齊 =
        水平對齊::置中;
    h.txt日期_末 = 首->新增欄位(QStringLiteral("txt日期_末"), 2700, 上, 1035, 高);
    for (報表欄位* f : {h.txt日期_起, h.txt日期_末}) f->輸出格式 = QStringLiteral("###/##/##");
    return h;
}

QVector<報表欄位*> 加入帳冊欄(報表區段* 首, 報表區段* 明細, std::initializer_list<帳冊欄> 欄們,
                              const 帳冊欄位置& 位置) {
    QVector<報表欄位*> 格;
    for (const 帳冊欄& c : 欄們) {
        const QString 名 = QString::fromUtf8(c.名);
        首->新增標籤(QStringLiteral("lbl") + 名.mid(3), QString::fromUtf8(c.題), c.左, 位置.題上,
                     c.寬, 位置.題高)
            ->對齊 = 水平對齊::置中;
        // The rule spans the column's exact width, so columns that touch get one unbroken line.
        首->新增線條(QStringLiteral("Line") + 名, c.左, 位置.線上, c.左 + c.寬, 位置.線上);
        格 << 明細->新增欄位(名, c.左, 位置.欄上, c.寬, 位置.欄高, QString::fromUtf8(c.資料));
    }
    return 格;
}

void 填入帳冊抬頭(const 帳冊抬頭& 抬頭) {
    抬頭.txt公司名稱->設定文字(g().g公司名稱);
    抬頭.txt日期_起->設定值(g().g列印參數5);
    抬頭.txt日期_末->設定值(g().g列印參數6);
}
