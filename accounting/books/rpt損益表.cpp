/*
 * Lays out and prints the profit and loss statement from figures computed beforehand. 列 turns them
 * into eight rows, class totals and derived results in reading order, and Detail_Format shows each
 * row as one kind or the other. On a class row it also places a new rpt帳冊明細 in the frame that
 * belongs to that class. The 段 number in the row links the three: it selects the class in the data
 * and the frame in srpt明細.
 */
#include "accounting/books/rpt損益表.h"

#include "accounting/books/rpt帳冊明細.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
QString 金額文字(double v) { return 數字格式化(資料庫::數字文字(v)); }
}  // namespace

rpt損益表::rpt損益表(帳冊數字::損益表資料 資料, QString 起月, QString 迄月, bool 縮小)
    : 資料_(std::move(資料)), 起月_(std::move(起月)), 迄月_(std::move(迄月)), 縮小_(縮小) {
    setObjectName(縮小 ? QStringLiteral("rpt損益表1") : QStringLiteral("rpt損益表"));
    文件標題 = QStringLiteral("損益表");
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10620;
    // The compact heading moves everything below the title up by 90, so the page number stands at
    // 975 instead of 1065.
    const int 偏 = 縮小 ? 90 : 0;
    報表區段* 首 = PageHeader;
    首->高度 = 縮小 ? 2220 : 2370;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10530, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    Label1 =
        首->新增標籤(QStringLiteral("Label1"), QStringLiteral("期間損益表"), 4050, 540, 2610, 540);
    Label1->字型 = {QStringLiteral("標楷體"), 18};
    Label1->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 8280, 1065 - 偏, 1260,
                 360);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9540, 1065 - 偏, 1080, 360);
    首->新增標籤(QStringLiteral("lbl資料年月"), QStringLiteral("資料年月："), 90, 1425 - 偏, 1260,
                 360);
    txt年月 = 首->新增欄位(QStringLiteral("txt年月"), 1350, 1425 - 偏, 4680, 360);
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 8280, 1425 - 偏, 1260,
                 360);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9540, 1425 - 偏, 1080, 360);
    首->新增線條(QStringLiteral("Line1"), 90, 1815 - 偏, 10620, 1815 - 偏);
    auto* a = 首->新增標籤(QStringLiteral("lbl會計科目"), QStringLiteral("會　　計　　科　　目"),
                           90, 1935 - 偏, 5220, 360);
    auto* b = 首->新增標籤(QStringLiteral("lbl金額"), QStringLiteral("金　　　　　額"), 5400,
                           1935 - 偏, 5220, 360);
    a->對齊 = b->對齊 = 水平對齊::置中;
    // The rule lies under the column captions, which end at 1935 + 360 = 2295 normally and at 1845
    // + 360 = 2205 in the compact form. The heading's height leaves a little room below it.
    const int 底 = 縮小 ? 2205 : 2340;
    首->新增線條(QStringLiteral("Line2"), 90, 底, 5310, 底);
    首->新增線條(QStringLiteral("Line3"), 5400, 底, 10620, 底);

    const int 高 = 縮小 ? 330 : 360;
    Detail->高度 = 高;
    txt類代號 =
        Detail->新增欄位(QStringLiteral("txt類代號"), 90, 0, 1350, 高, QStringLiteral("代號"));
    txt類名稱 =
        Detail->新增欄位(QStringLiteral("txt類名稱"), 1440, 0, 3870, 高, QStringLiteral("名稱"));
    txt類金額 = Detail->新增欄位(QStringLiteral("txt類金額"), 5400, 0, 3495, 高);
    txt類金額->對齊 = 水平對齊::靠右;
    txt類金額->字型.粗體 = true;
    // The order is that of the sections 0 to 4, because Detail_Format compares a frame's index
    // with the row's 段. All five frames share one position, so no more than one may be visible on
    // a row.
    for (const char* 名 : {"srpt營業收入明細", "srpt銷貨成本明細", "srpt營業費用明細",
                           "srpt營業外收益明細", "srpt營業外費用明細"}) {
        // Under the class line; the frame grows with the list.
        auto* f = Detail->新增子報表(QString::fromUtf8(名), 0, 高, 列印寬度, 0);
        f->可見 = false;
        srpt明細 << f;
    }
    // The result fields lie on top of the class fields and read the same 名稱 column; Detail_Format
    // shows one set or the other.
    txt果名稱 =
        Detail->新增欄位(QStringLiteral("txt果名稱"), 1440, 0, 3870, 高, QStringLiteral("名稱"));
    txt果名稱->字型 = {QStringLiteral("新細明體"), 14, true};
    txt果金額 = Detail->新增欄位(QStringLiteral("txt果金額"), 5400, 0, 3495, 高);
    txt果金額->字型 = {QStringLiteral("新細明體"), 14, true};
    txt果金額->對齊 = 水平對齊::靠右;
}

列印陣列 rpt損益表::列(const 帳冊數字::損益表資料& p) {
    QVector<QVector<QVariant>> 列們;
    auto 段 = [&](int 第) {
        const 帳冊數字::分類段& s = p.段(第);
        列們.append({QStringLiteral("類"), s.分類代號, s.分類名稱, s.合計, 第});
    };
    // A result has no class behind it, and its -1 matches no frame index.
    auto 果 = [&](const QString& 代號, const QString& 名稱, double v) {
        列們.append({QStringLiteral("果"), 代號, 名稱, v, -1});
    };
    段(0);
    段(1);
    果({}, QStringLiteral("銷貨毛利"), p.銷貨毛利);
    段(2);
    果({}, QStringLiteral("營業利益"), p.營業利益);
    段(3);
    段(4);
    // This result carries a code, which prints because txt類代號 is visible on both kinds of row. The
    // other two results pass an empty code and leave that column blank.
    果(QStringLiteral("3213"), QStringLiteral("本期損益"), p.本期損益);
    return 列印陣列::由列建立(
        列們, {QStringLiteral("種類"), QStringLiteral("代號"), QStringLiteral("名稱"),
               QStringLiteral("金額"), QStringLiteral("段")});
}

QString rpt損益表::年月文字(const QString& 起月, const QString& 迄月) {
    // Takes three characters for the year and two for the month; the conversion to a number drops
    // leading zeros, so "09905" becomes "99 年 5 月".
    auto 一 = [](const QString& m) {
        return QString::number(m.left(3).toInt()) + QStringLiteral(" 年 ") +
               QString::number(m.mid(3, 2).toInt()) + QStringLiteral(" 月");
    };
    QString t = 一(起月.trimmed());
    if (起月.trimmed() != 迄月.trimmed()) t += QStringLiteral(" ～ ") + 一(迄月.trimmed());
    return t;
}

void rpt損益表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
}

void rpt損益表::PageHeader_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    // Both months are trimmed before comparing, as in 年月文字, so trailing blanks cannot give a
    // one-month statement the title of a range.
    Label1->設定標題(起月_.trimmed() == 迄月_.trimmed() ? QStringLiteral("每月損益表")
                                                        : QStringLiteral("期間損益表"));
    txt年月->設定文字(年月文字(起月_, 迄月_));
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁碼()));
}

void rpt損益表::Detail_Format() {
    const QString 種 = 欄位文字(QStringLiteral("種類"));
    const double v = 欄位值(QStringLiteral("金額")).toDouble();
    const bool 類 = 種 == QStringLiteral("類"), 果 = 種 == QStringLiteral("果");
    txt類代號->可見 = 類 || 果;
    txt類名稱->可見 = 類;
    txt類金額->可見 = 類;
    txt果名稱->可見 = txt果金額->可見 = 果;
    txt類金額->設定文字(金額文字(v));
    txt果金額->設定文字(金額文字(v));
    // On a result row this is -1, so the loop below hides all five frames, including the one shown
    // on the row before.
    const int 第 = 類 ? 欄位值(QStringLiteral("段")).toInt() : -1;
    for (int i = 0; i < srpt明細.size(); ++i) {
        報表子報表* f = srpt明細[i];
        f->可見 = i == 第;
        if (i != 第) continue;
        // A new list for every class line, from the figures already computed.
        const QString 名 = f->objectName().mid(1) + (縮小_ ? QStringLiteral("1") : QString());
        // The list's name comes from the frame's: "srpt營業收入明細" loses its first letter, and the
        // compact form adds "1". A renamed frame would no longer find its declaration. The single
        // section has no name and a total of 0, since these declarations have no section total
        // line.
        f->設定報表(std::make_unique<rpt帳冊明細>(
            rpt帳冊明細::宣告(名), QVector<rpt帳冊明細::段>{{{}, 0, {資料_.段(i)}}}));
    }
    // Set again for each row to the height of the line alone. A result keeps 360 even in the
    // compact form because its type is 14 points, while a compact class line takes 330, which is
    // also where its frame begins.
    Detail->高度 = 果 ? 360 : (縮小_ ? 330 : 360);
}
