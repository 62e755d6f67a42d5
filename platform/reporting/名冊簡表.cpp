/*
 * Prints a roster as a table, one line per record, with a heading on each page and a count at the
 * end. The static methods supply ready styles and column lists; the constructor turns them into
 * fields laid side by side. While the report runs, the start event clears the two counters, the
 * group heading counts pages, each detail counts a record and the group footer prints that total.
 * Columns that need a composed text are unbound and filled in Detail_Format.
 */
#include "platform/reporting/名冊簡表.h"

namespace {
const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
}  // namespace

QString 名冊郵遞地址(const QString& 郵遞區號, const QString& 通訊地址) {
    // Without a postcode the address comes back untouched, blanks included. With one, both parts
    // are trimmed, and the outer trim drops the joining blank when the address is empty.
    if (郵遞區號.trimmed().isEmpty()) return 通訊地址;
    return (郵遞區號.trimmed() + QLatin1Char(' ') + 通訊地址.trimmed()).trimmed();
}

名冊簡表::名冊簡表(const QString& 名稱, const QString& 標題, const 樣式& 樣式,
                   const QVector<欄>& 欄位)
    : 標題_(標題), 樣式_(樣式) {
    setObjectName(名稱);
    文件標題 = 標題;
    預設字型 = {明體, static_cast<double>(樣式.字級)};
    // The sum of the column widths is the width of the whole list: the headings are centred over
    // it, the page number ends at it and the rules span it.
    int 寬 = 0;
    for (const 欄& c : 欄位) 寬 += c.寬;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // The heading is a group header repeated on each page, not the page header, which has no
    // height here. GroupHeader1_Format relies on that repetition to number the pages.
    auto* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 樣式.標題高;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 寬, 480);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    int y = 480;
    if (!樣式.名稱含標題) {
        auto* t = 首->新增標籤(QStringLiteral("Label1"), 標題, 0, y, 寬, 420);
        t->字型 = {楷體, 18};
        t->對齊 = 水平對齊::置中;
        y += 420;
    }
    // The five-character captions and their values hold their text at the
    // list's font size (1260 by 300 twips at 10 points, larger for a larger
    // print).
    const int 標籤寬 = qMax(1260, 樣式.字級 * 100 + 100), 行高 = qMax(300, 樣式.字級 * 27);
    首->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 0, y, 標籤寬, 行高);
    txt列表日期 = 首->新增欄位(QStringLiteral("txt列表日期"), 標籤寬, y, 1500, 行高);
    首->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁　　次："), 寬 - 740 - 標籤寬, y, 標籤寬, 行高);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 寬 - 740, y, 740, 行高);
    y += 行高 + 30;
    首->新增線條(QStringLiteral("Line1"), 0, y, 寬, y);
    y += 30;
    int x = 0;
    Detail->高度 = 樣式.明細高;
    for (int i = 0; i < 欄位.size(); ++i) {
        // The captions take what is left of the heading's height. At 10 points with a title line,
        // y is 480 + 420 + 330 + 30 = 1260, so a 標題高 of 2175 leaves 2175 - 1260 - 30 = 885.
        auto* h = 首->新增標籤(QStringLiteral("lbl標題%1").arg(i), 欄位[i].標題, x, y, 欄位[i].寬,
                               qMax(300, 樣式.標題高 - y - 30));
        h->字型.底線 = true;
        auto* f = Detail->新增欄位(QStringLiteral("txt") + 欄位[i].資料欄, x, 30, 欄位[i].寬,
                                   樣式.明細高 - 60, 欄位[i].資料欄);
        // Clearing the column unbinds the field, so its text comes from Detail_Format alone.
        // Without 郵遞區號 in the style the address stays bound and prints as stored.
        if (欄位[i].資料欄 == QStringLiteral("通訊地址") && 樣式.郵遞區號) {
            f->資料欄位.clear();
            地址_ = f;
        }
        if (!樣式.換行欄.isEmpty() && 欄位[i].資料欄 == 樣式.換行欄) {
            f->資料欄位.clear();
            換行_ = f;
        }
        x += 欄位[i].寬;
    }
    Detail->新增線條(QStringLiteral("Line2"), 0, 樣式.明細高 - 15, 寬, 樣式.明細高 - 15);
    // Group 1 is the one added above; its footer carries the total.
    auto* 尾 = 群組尾(1);
    尾->高度 = 樣式.合計高;
    尾->新增標籤(QStringLiteral("Label30"), QStringLiteral("合　　計："), 0, 60, 標籤寬, 行高);
    txt合計 = 尾->新增欄位(QStringLiteral("txt合計"), 標籤寬, 60, 900, 行高);
    txt合計->對齊 = 水平對齊::靠右;
    尾->新增標籤(QStringLiteral("Label31"), QStringLiteral("件"), 標籤寬 + 940, 60, 400, 行高);
}

名冊簡表::樣式 名冊簡表::一行式() {
    樣式 s;
    s.橫式 = true;
    s.名稱含標題 = true;
    s.郵遞區號 = true;
    return s;
}

名冊簡表::樣式 名冊簡表::直式(int 字級, int 標題高, int 明細高, int 合計高) {
    樣式 s;
    s.字級 = 字級;
    s.標題高 = 標題高;
    s.明細高 = 明細高;
    s.合計高 = 合計高;
    s.下邊界 = 1000;
    return s;
}

名冊簡表::樣式 名冊簡表::聯絡清單() {
    樣式 s = 直式(10, 2175, 375, 495);
    s.換行欄 = QStringLiteral("EMAIL");
    return s;
}

QVector<名冊簡表::欄> 名冊簡表::聯絡清單欄(const QString& 代號欄, const QString& 簡稱標題,
                                           const QString& 簡稱欄) {
    return {{QStringLiteral("代    號"), 代號欄, 900},
            {簡稱標題, 簡稱欄, 1710},
            {QStringLiteral("聯絡電話"), QStringLiteral("電話1"), 1710},
            {QStringLiteral("傳真號碼"), QStringLiteral("傳真號碼"), 1350},
            {QStringLiteral("聯絡人"), QStringLiteral("聯絡人"), 1260},
            {QStringLiteral("行動電話"), QStringLiteral("行動電話"), 1170},
            {QStringLiteral("E-MAIL"), QStringLiteral("EMAIL"), 2340}};
}

QVector<名冊簡表::欄> 名冊簡表::一行式欄(const QString& 對象, const QString& 名稱) {
    // The heading of a name column: the party's two characters and the
    // name's two, each followed by the spacing.
    const auto 標題 = [&](const QString& 名, const QString& 間) {
        // 對象 "廠商" and 名 "簡稱" with two blanks give "廠  商  簡  稱". Only the first two characters of
        // each are used, while the column names below take 對象 whole.
        return 對象.left(1) + 間 + 對象.mid(1, 1) + 間 + 名.left(1) + 間 + 名.mid(1, 1);
    };
    // 電話 is the width of both the telephone and the fax column, so it counts twice in the sum.
    const auto 其餘 = [](int 電話, int 統編, const QString& 聯絡人, int 聯絡人寬, int 地址) {
        return QVector<欄>{
            {QStringLiteral("聯  絡  電  話"), QStringLiteral("電話1"), 電話},
            {QStringLiteral("傳  真  號  碼"), QStringLiteral("傳真號碼"), 電話},
            {QStringLiteral("統一編號"), QStringLiteral("統一編號"), 統編},
            {聯絡人, QStringLiteral("聯絡人"), 聯絡人寬},
            {QStringLiteral("通　　　　訊　　　　地　　　　址"), QStringLiteral("通訊地址"), 地址}};
    };
    const QString 代號 = 對象 + QStringLiteral("代號"), 簡稱 = 對象 + QStringLiteral("簡稱"),
                  全銜 = 對象 + QStringLiteral("全銜");
    const QString 聯絡人 = QStringLiteral("聯 絡 人");
    // The widths of the three lists add up to 14445, 14400 and 14445. A column made wider has to
    // take the space from another, or the list and its rules grow with it.
    if (名稱 == QStringLiteral("簡稱"))
        return QVector<欄>{{代號, 代號, 990},
                           {標題(QStringLiteral("簡稱"), QStringLiteral("  ")), 簡稱, 1890}} +
               其餘(1890, 945, QStringLiteral("聯   絡   人"), 1530, 5310);
    if (名稱 == QStringLiteral("全部"))
        return QVector<欄>{{代號, 代號, 990},
                           {簡稱, 簡稱, 1350},
                           {標題(QStringLiteral("全銜"), QStringLiteral("　")), 全銜, 2925}} +
               其餘(1440, 900, 聯絡人, 1035, 4320);
    // Any other 名稱 ends here: the full name is shown under a "名稱" heading and there is no short
    // name column.
    return QVector<欄>{{代號, 代號, 990},
                       {標題(QStringLiteral("名稱"), QStringLiteral("　　")), 全銜, 3780}} +
           其餘(1440, 900, 聯絡人, 1035, 4860);
}

void 名冊簡表::ActiveReport_Initialize() {
    if (來源) 來源(*this);
}

void 名冊簡表::ActiveReport_ReportStart() {
    頁面().方向 = 樣式_.橫式 ? 紙張方向::橫式 : 紙張方向::直式;
    頁面().設定邊界(樣式_.上邊界, 樣式_.下邊界, 樣式_.左邊界, 樣式_.右邊界);
    // Cleared at each start, so that running the same layout again does not carry on from the
    // earlier page and record numbers.
    頁數_ = 0;
    筆數_ = 0;
}

void 名冊簡表::GroupHeader1_Format() {
    ++頁數_;
    txt頁次->設定文字(QString::number(頁數_));
    const QString 公司 = 公司名稱 ? 公司名稱() : QString();
    txt公司名稱->設定文字(樣式_.名稱含標題 ? 公司 + QLatin1Char(' ') + 標題_ : 公司);
    txt列表日期->設定文字(列印日期 ? 列印日期() : QString());
}

void 名冊簡表::Detail_Format() {
    ++筆數_;
    if (地址_)
        地址_->設定文字(名冊郵遞地址(欄位值(QStringLiteral("郵遞區號")).toString(),
                                     欄位值(QStringLiteral("通訊地址")).toString()));
    // The value is read by column name because the field itself is no longer bound; without a 換行
    // function it prints unchanged.
    if (換行_) {
        const QString t = 欄位值(樣式_.換行欄).toString();
        換行_->設定文字(換行 ? 換行(t) : t);
    }
}

void 名冊簡表::GroupFooter1_Format() { txt合計->設定文字(QString::number(筆數_)); }

QString 名冊卡片日期(const QString& 民國日期) {
    const QString d = 民國日期.trimmed();
    if (d.isEmpty()) return {};
    // Parts are cut at fixed places, three digits for the year and two each for month and day, so
    // a shorter year needs its leading zero: "0990507" gives "99 年 5 月 7 日". A part that is
    // missing or no number becomes 0.
    auto 數 = [&](int 起, int 長) { return QString::number(d.mid(起, 長).toInt()); };
    return 數(0, 3) + QStringLiteral(" 年 ") + 數(3, 2) + QStringLiteral(" 月 ") + 數(5, 2) +
           QStringLiteral(" 日");
}
