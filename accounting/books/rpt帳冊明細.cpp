/*
 * Prints one account list inside a subreport frame, with the band heights and columns a
 * declaration gives. A table built once holds the declarations, and 宣告 looks one up by name. The
 * constructor lays out the bands from it, then flattens sections, classes and accounts into rows
 * that repeat their section and class values. While the list runs, the Format methods write the
 * amounts as formatted text and hide the rows that carry no account.
 */
#include "accounting/books/rpt帳冊明細.h"

#include <QHash>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {

QString 金額文字(double v) { return 數字格式化(資料庫::數字文字(v)); }

using 宣告型 = rpt帳冊明細::明細宣告;
using 欄 = rpt帳冊明細::欄;

// The profit and loss lists: account lines only, the class line being the
// statement's.
宣告型 損益明細(const QString& 名稱, bool 縮小) {
    宣告型 d;
    d.名稱 = 名稱;
    // The spacer sets the row pitch, since Detail is 間隔高 + 2 high: 407 normally and 332 in the
    // compact copy, both taller than the fields of 360 and 320. 類首高 stays 0, which leaves out the
    // class heading.
    d.間隔高 = 縮小 ? 330 : 405;
    d.明細欄高 = 縮小 ? 320 : 360;
    d.會計科目 = {90, 1350};
    d.科目名稱 = {1440, 3420};
    d.金額 = {6300, 3780};
    return d;
}

// The balance sheet lists: a heading with its total per class, full page width
// or the half of the account form.
宣告型 科目明細(const QString& 名稱, bool 半寬, bool 縮小, bool 段合計) {
    宣告型 d;
    d.名稱 = 名稱;
    d.類首高 = 縮小 ? 330 : 375;
    d.類欄高 = 縮小 ? 330 : 360;
    d.間隔高 = 縮小 ? 330 : 405;
    d.明細欄高 = 縮小 ? 320 : 360;
    // The half width ends at 5340 + 1800 = 7140, inside the 7200 frame the account form gives the
    // assets; the full width ends at 7470 + 3330 = 10800, the print width of the report form.
    if (半寬) {
        d.類代號 = {0, 1440};
        d.類名稱 = {1500, 3780};
        d.類金額 = {5340, 1800};
        d.會計科目 = {270, 1170};
        d.科目名稱 = {1740, 3555};
        d.金額 = {5340, 1800};
    } else {
        d.類代號 = {180, 1890};
        d.類名稱 = {2160, 5220};
        d.類金額 = {7470, 3330};
        d.會計科目 = {630, 1440};
        d.科目名稱 = {2640, 4680};
        d.金額 = {7470, 3330};
        d.金額粗體 = true;
    }
    d.段合計 = 段合計;
    return d;
}

// The liabilities and equity lists: the class heading and the lines on
// columns of their own; on the half page the account name stands where each
// list has it.
宣告型 負債權益明細(const QString& 名稱, bool 半寬, bool 縮小, 欄 半寬科目名稱) {
    宣告型 d = 科目明細(名稱, 半寬, 縮小, false);
    d.金額粗體 = false;
    if (半寬) {
        d.類代號 = {90, 1440};
        d.類名稱 = {1590, 3780};
        d.類金額 = {5430, 1800};
        d.會計科目 = {360, 1170};
        // Liabilities start the name at 1740 and equity at 1830, with widths of 3645 and 3555, so
        // both end at 5385, short of the amount at 5430. The full width ignores this argument, and
        // its callers pass {}.
        d.科目名稱 = 半寬科目名稱;
        d.金額 = {5430, 1800};
    }
    return d;
}

const QVector<宣告型>& 宣告表() {
    // Built on the first call and not changed afterwards, so references and pointers to its
    // entries stay valid; the constructor of rpt資產負債表 holds such pointers while it places its
    // headings.
    static const QVector<宣告型> 表 = [] {
        QVector<宣告型> t;
        for (const char* 名 : {"rpt營業收入明細", "rpt銷貨成本明細", "rpt營業費用明細",
                               "rpt營業外收益明細", "rpt營業外費用明細"}) {
            t << 損益明細(QString::fromUtf8(名), false);
            // The compact suffix is "1" here but "_小" below, where "1" already marks the half
            // width. The statements assemble the same names, so a suffix changed here must change
            // there too.
            t << 損益明細(QString::fromUtf8(名) + QStringLiteral("1"), true);
        }
        for (bool 縮小 : {false, true}) {
            const QString 尾 = 縮小 ? QStringLiteral("_小") : QString();
            t << 科目明細(QStringLiteral("rpt資產明細") + 尾, false, 縮小, false);
            t << 科目明細(QStringLiteral("rpt資產明細1") + 尾, true, 縮小, false);
            t << 負債權益明細(QStringLiteral("rpt負債明細") + 尾, false, 縮小, {});
            t << 負債權益明細(QStringLiteral("rpt負債明細1") + 尾, true, 縮小, {1740, 3645});
            t << 負債權益明細(QStringLiteral("rpt股東權益明細") + 尾, false, 縮小, {});
            t << 負債權益明細(QStringLiteral("rpt股東權益明細1") + 尾, true, 縮小, {1830, 3555});
        }
        return t;
    }();
    return 表;
}

}  // namespace

const 宣告型& rpt帳冊明細::宣告(const QString& 名稱) {
    for (const 宣告型& d : 宣告表())
        if (d.名稱 == 名稱) return d;
    // An unknown name gets a declaration of zero heights and widths. It is static so that the
    // returned reference outlives the call.
    static const 宣告型 空{};
    return 空;
}

QStringList rpt帳冊明細::全部名稱() {
    QStringList 名;
    for (const 宣告型& d : 宣告表()) 名 << d.名稱;
    return 名;
}

rpt帳冊明細::rpt帳冊明細(const 明細宣告& 宣告, const QVector<段>& 段們) : 宣告_(宣告) {
    setObjectName(宣告.名稱);
    預設字型 = {QStringLiteral("新細明體"), 12};
    ReportHeader->高度 = 0;
    ReportFooter->高度 = 0;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    // The order of creation numbers the groups: 段 is group 1 and 分類代號 group 2. 群組尾(2),
    // GroupHeader2_Format and GroupFooter1_Format depend on it.
    報表區段* 段首 = 新增群組(QStringLiteral("段"));
    段首->高度 = 0;
    報表區段* 類首 = 新增群組(QStringLiteral("分類代號"));
    類首->高度 = 宣告.類首高;
    類首->可見 = 宣告.類首高 > 0;
    群組尾(2)->高度 = 0;
    auto 欄位 = [&](報表區段* s, const QString& 名, const 欄& c, int 高, const QString& 資料) {
        auto* f = s->新增欄位(名, c.左, 0, c.寬, 高, 資料);
        f->字型 = 預設字型;
        return f;
    };
    // Without a class heading these three pointers stay null, which is why GroupHeader2_Format
    // tests txt分類金額 first.
    if (宣告.類首高 > 0) {
        txt分類代號 = 欄位(類首, QStringLiteral("txt分類代號"), 宣告.類代號, 宣告.類欄高,
                           QStringLiteral("分類代號"));
        txt科目分類 = 欄位(類首, QStringLiteral("txt科目分類"), 宣告.類名稱, 宣告.類欄高,
                           QStringLiteral("科目分類"));
        txt分類金額 = 欄位(類首, QStringLiteral("txt分類金額"), 宣告.類金額, 宣告.類欄高, {});
    }
    lbl = Detail->新增標籤(QStringLiteral("lbl"), QString(), 0, 0, 90, 宣告.間隔高);
    Detail->高度 = 宣告.間隔高 + 2;
    txt會計科目 = 欄位(Detail, QStringLiteral("txt會計科目"), 宣告.會計科目, 宣告.明細欄高,
                       QStringLiteral("會計科目"));
    txt科目名稱 = 欄位(Detail, QStringLiteral("txt科目名稱"), 宣告.科目名稱, 宣告.明細欄高,
                       QStringLiteral("科目名稱"));
    // No data column is bound here; Detail_Format writes the amount as formatted text.
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), 宣告.金額, 宣告.明細欄高, {});
    txt金額->對齊 = 水平對齊::靠右;
    txt金額->字型.粗體 = 宣告.金額粗體;

    報表區段* 段尾 = 群組尾(1);
    段尾->高度 = 宣告.段合計 ? 420 : 0;
    段尾->可見 = 宣告.段合計;
    if (宣告.段合計) {
        const 報表字型 大{QStringLiteral("新細明體"), 14, true};
        txt段名稱 = 段尾->新增欄位(QStringLiteral("txt段名稱"), 宣告.科目名稱.左, 0,
                                   宣告.科目名稱.寬, 400, QStringLiteral("段名稱"));
        txt段金額 = 段尾->新增欄位(QStringLiteral("txt段金額"), 宣告.金額.左, 0, 宣告.金額.寬, 400);
        txt段名稱->字型 = txt段金額->字型 = 大;
        txt段金額->對齊 = 水平對齊::靠右;
    }

    QVector<QVector<QVariant>> 列;
    for (int i = 0; i < 段們.size(); ++i) {
        // The index i, not the section's name, goes into the 段 column, so two sections with equal
        // or empty names still form separate groups. Each row's nine values must keep the order of
        // the column names passed to 由列建立.
        const 段& s = 段們[i];
        for (const auto& 類 : s.類) {
            if (類.科目.isEmpty()) {
                // A class without accounts: its heading alone (the class list
                // of a section without movements).
                列.push_back({i, s.合計名稱, s.合計, 類.分類代號, 類.分類名稱, 類.合計, QString(),
                              QString(), 0.0});
                continue;
            }
            for (const auto& k : 類.科目)
                列.push_back({i, s.合計名稱, s.合計, 類.分類代號, 類.分類名稱, 類.合計, k.會計科目,
                              k.科目名稱, k.金額});
        }
    }
    取得欲列印陣列資料(列印陣列::由列建立(
        列, {QStringLiteral("段"), QStringLiteral("段名稱"), QStringLiteral("段合計"),
             QStringLiteral("分類代號"), QStringLiteral("科目分類"), QStringLiteral("分類金額"),
             QStringLiteral("會計科目"), QStringLiteral("科目名稱"), QStringLiteral("金額")}));
}

void rpt帳冊明細::GroupHeader2_Format() {
    if (txt分類金額) txt分類金額->設定文字(金額文字(欄位值(QStringLiteral("分類金額")).toDouble()));
}

void rpt帳冊明細::Detail_Format() {
    // The row of a class without accounts has an empty 會計科目. It exists only to bring up the class
    // heading, so its own line is hidden.
    Detail->可見 = !欄位文字(QStringLiteral("會計科目")).isEmpty();
    Detail->高度 = lbl->高 + 2;
    txt金額->設定文字(金額文字(欄位值(QStringLiteral("金額")).toDouble()));
}

void rpt帳冊明細::GroupFooter1_Format() {
    // The field exists only when the declaration asks for a section total.
    if (txt段金額) txt段金額->設定文字(金額文字(欄位值(QStringLiteral("段合計")).toDouble()));
}
