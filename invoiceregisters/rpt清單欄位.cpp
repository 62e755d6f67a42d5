/*
 * Supplies the parts the invoice lists share and fills them while printing. The constructor takes
 * one entry of the heading table, builds the heading group and leaves 首 to the derived layout,
 * which adds its columns, sums and count through the three helpers. During a run the start zeroes
 * both counters, each formatted heading adds a page, each detail adds a line, and the footer
 * prints the line count.
 */
#include "invoiceregisters/rpt清單欄位.h"

#include "core/工作階段.h"
#include "core/通用工具.h"

// The control names come from 欄名: 簡稱 gives Label簡稱, Line簡稱 and txt簡稱. It also binds the field to
// the data, so it must be spelled as in the print array.
報表欄位* 加入清單欄(報表區段* 首, 報表區段* 明細, const 清單欄& c, int 標題上, int 線上) {
    const QString 名 = QString::fromUtf8(c.欄名);
    首->新增標籤(QStringLiteral("Label") + 名, QString::fromUtf8(c.標題), c.左, 標題上, c.寬, 360)
        ->對齊 = 水平對齊::置中;
    首->新增線條(QStringLiteral("Line") + 名, c.左, 線上, c.左 + c.寬, 線上);
    auto* f = 明細->新增欄位(QStringLiteral("txt") + 名, c.左, 45, c.寬, 330, 名);
    f->對齊 = c.對齊;
    f->自動換行 = false;
    if (c.格式) f->輸出格式 = QString::fromUtf8(c.格式);
    return f;
}

報表欄位* 加入合計欄(報表區段* 尾, const QString& 欄, int 左, int 寬, int 高) {
    // The added "1" keeps the sum's name apart from the detail field of the same column.
    auto* s = 尾->新增欄位(QStringLiteral("txt") + 欄 + QStringLiteral("1"), 左, 45, 寬, 高, 欄);
    s->彙總 = 彙總類型::合計;
    s->範圍 = 彙總範圍::報表;
    s->對齊 = 水平對齊::靠右;
    s->輸出格式 = QStringLiteral("#,##0");
    return s;
}

報表欄位* 加入件數(報表區段* 尾, int 高) {
    尾->新增標籤(QStringLiteral("Label合計"), QStringLiteral("合　　計："), 90, 45, 1260, 高);
    auto* n = 尾->新增欄位(QStringLiteral("txt筆數"), 1350, 45, 810, 高);
    n->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("Label件"), QStringLiteral("件"), 2160, 45, 360, 高);
    return n;
}

const 發票清單抬頭& 發票清單抬頭之(發票清單 k) {
    // clang-format off
    // 名稱, 標題; 字級, 列印寬度, 首高; 公司左, 標題左, 標題寬, 列高; 日期標籤, 日期起名, 日期迄名;
    // 日期上, 頁次上, 印表上, 印表寬; 頁次在前, 線上
    static const 發票清單抬頭 表[] = {
        {"rpt客戶發票明細表", "客戶發票明細表", 11, 10830, 2085, 0, 3915, 3000, 330,
         "發票日期：", "txt日期1", "txt日期2", 1215, 900, 1215, 1110, false, 1590},
        {"rpt廠商發票明細表", "廠商發票明細表", 11, 10830, 2085, 0, 3915, 3000, 330,
         "發票日期：", "txt日期1", "txt日期2", 1215, 900, 1215, 1110, false, 1590},
        {"rpt已開發票明細表", "已開發票明細表", 12, 10800, 2280, 90, 3960, 2970, 360,
         "銷貨日期：", "txt日期_起", "txt日期_末", 1425, 1080, 1425, 1080, true, 1815},
        {"rpt未開發票明細表", "未開發票明細表", 12, 10800, 2280, 90, 3960, 2970, 360,
         "銷貨日期：", "txt日期_起", "txt日期_末", 1425, 1080, 1425, 1080, true, 1815},
    };
    // clang-format on
    return 表[static_cast<int>(k)];
}

發票清單版面::發票清單版面(發票清單 k) {
    const 發票清單抬頭& a = 發票清單抬頭之(k);
    const QString 楷體 = QStringLiteral("標楷體");
    setObjectName(a.名稱);
    文件標題 = a.標題;
    預設字型 = {QStringLiteral("新細明體"), static_cast<double>(a.字級)};
    列印寬度 = a.列印寬度;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    // The heading is a group header repeated on every page, which is why GroupHeader1_Format can
    // count pages.
    首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = a.首高;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), a.公司左, 0, a.列印寬度 - a.公司左, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), a.標題, a.標題左, 540, a.標題寬, 480);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    const int h = a.列高;
    auto 頁次 = [&] {
        首->新增標籤(QStringLiteral("Label頁次"), QStringLiteral("頁　　次："), 8460, a.頁次上, 1260, h);
        txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9720, a.頁次上, 1080, h);
        首->新增標籤(QStringLiteral("Label印表"), QStringLiteral("印表日期："), 8460, a.印表上, 1260, h);
        txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9720, a.印表上, a.印表寬, h);
    };
    if (a.頁次在前) 頁次();
    日期標籤 = 首->新增標籤(QStringLiteral("Label日期"), a.日期標籤, 90, a.日期上, 1260, h);
    日期起 = 首->新增欄位(a.日期起名, 1350, a.日期上, 1080, h);
    日期至 = 首->新增標籤(QStringLiteral("Label至"), QStringLiteral("～"), 2430, a.日期上, 360, h);
    日期至->對齊 = 水平對齊::置中;
    日期迄 = 首->新增欄位(a.日期迄名, 2790, a.日期上, 1080, h);
    // A stored 1150105 prints as 115/01/05.
    for (auto* f : {日期起, 日期迄}) f->輸出格式 = QStringLiteral("###/##/##");
    if (!a.頁次在前) 頁次();
    首->新增線條(QStringLiteral("Line1"), 90, a.線上, 10800, a.線上);
}

void 發票清單版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    // Starting from zero lets the same layout run again with correct numbers.
    m頁次 = 0;
    m筆數 = 0;
}

void 發票清單版面::GroupHeader1_Format() {
    ++m頁次;
    txt頁次->設定文字(QString::number(m頁次));
    txt公司名稱->設定文字(g().g公司名稱);
    日期起->設定值(g().g列印參數5);
    日期迄->設定值(g().g列印參數6);
    txt印表日期->設定文字(今日日期斜線());
}

void 發票清單版面::Detail_Format() { ++m筆數; }

void 發票清單版面::GroupFooter1_Format() {
    // txt筆數 stays null in a layout that adds no count.
    if (txt筆數) txt筆數->設定文字(QString::number(m筆數));
}
