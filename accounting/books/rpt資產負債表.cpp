/*
 * Prints the balance sheet, in report form or account form, from figures computed beforehand. The
 * constructor places the heading, frames, rules and totals, taking the columns from the same
 * declarations the lists use, so that captions and totals stand over and under the right columns.
 * The body is a single row: its first formatting in a run puts the lists into the frames and
 * writes the totals. In the account form the right half is a subreport of its own, rpt負債及股東明細1,
 * which holds two further lists.
 */
#include "accounting/books/rpt資產負債表.h"

#include "accounting/books/rpt帳冊明細.h"
#include "accounting/books/rpt損益表.h"
#include "accounting/books/rpt負債及股東明細1.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
QString 金額文字(double v) { return 數字格式化(資料庫::數字文字(v)); }
}  // namespace

rpt資產負債表::rpt資產負債表(帳冊數字::資產負債表資料 資料, QString 起月, QString 迄月, bool 帳戶式,
                             bool 縮小)
    : 資料_(std::move(資料)),
      起月_(std::move(起月)),
      迄月_(std::move(迄月)),
      帳戶式_(帳戶式),
      縮小_(縮小) {
    // The four layouts get distinct names, from "rpt資產負債表_報告式" to "rpt資產負債表_帳戶式1" for the compact
    // account form.
    setObjectName(QStringLiteral("rpt資產負債表_") +
                  (帳戶式 ? QStringLiteral("帳戶式") : QStringLiteral("報告式")) +
                  (縮小 ? QStringLiteral("1") : QString()));
    文件標題 = QStringLiteral("資產負債表");
    預設字型 = {QStringLiteral("新細明體"), 12};
    // The report form spans its print width with its lists; the account form
    // holds the two halves side by side.
    const int 寬 = 帳戶式 ? 14850 : 10800;
    列印寬度 = 寬;
    報表區段* 首 = PageHeader;
    首->高度 = 2355;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 寬 - 90, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    // Centred to within a few units: at a width of 10800 the title runs from 4100 to 6710, with
    // its middle at 5405.
    auto* 題 = 首->新增標籤(QStringLiteral("Label1"), QStringLiteral("資產負債表"), 寬 / 2 - 1300,
                            540, 2610, 540);
    題->字型 = {QStringLiteral("標楷體"), 18};
    題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 寬 - 2340, 1065, 1260,
                 360);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 寬 - 1080, 1065, 1080, 360);
    首->新增標籤(QStringLiteral("lbl資料年月"), QStringLiteral("資料年月："), 90, 1425, 1260, 360);
    txt年月 = 首->新增欄位(QStringLiteral("txt年月"), 1350, 1425, 4680, 360);
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 寬 - 2340, 1425, 1260,
                 360);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 寬 - 1080, 1425, 1080, 360);
    首->新增線條(QStringLiteral("Line1"), 90, 1815, 寬, 1815);
    // The frames of the lists, and the columns of the list each one holds:
    // the column headings stand over them, each with a short rule under it.
    const QString 尾 = 縮小 ? QStringLiteral("_小") : QString();
    struct 框位 {
        int 左, 寬;
        // Points into the static table of declarations, so it needs no owner and stays valid.
        const rpt帳冊明細::明細宣告* 欄;
    };
    // The account form has two frames, from 90 to 7290 and from 7290 to 14580. The captions on the
    // right follow the liabilities list; the equity list below it starts its names 90 further
    // right.
    const QVector<框位> 框們 =
        帳戶式 ? QVector<框位>{{90, 7200, &rpt帳冊明細::宣告(QStringLiteral("rpt資產明細1") + 尾)},
                               {7290, 7290, &rpt帳冊明細::宣告(QStringLiteral("rpt負債明細1") + 尾)}}
               : QVector<框位>{{0, 寬, &rpt帳冊明細::宣告(QStringLiteral("rpt資產明細") + 尾)}};
    const QStringList 欄標題 =
        帳戶式 ? QStringList{QStringLiteral("科目代號"), QStringLiteral("會　計　科　目"),
                             QStringLiteral("本 期 金 額")}
               : QStringList{QStringLiteral("科 目 代 號"), QStringLiteral("會　計　科　目"),
                             QStringLiteral("本　期　金　額")};
    for (int i = 0; i < 框們.size(); ++i) {
        const 框位& f = 框們[i];
        // Same order as 欄標題 and 名, since k indexes all three.
        const rpt帳冊明細::欄 欄[] = {f.欄->會計科目, f.欄->科目名稱, f.欄->金額};
        const char* 名[] = {"lbl科目代號", "lbl會計科目", "lbl金額"};
        for (int k = 0; k < 3; ++k) {
            const QString 尾碼 = i ? QStringLiteral("1") : QString();
            // List columns count from the frame's left edge, so that edge is added: the amount
            // caption of the account form stands at 90 + 5340 = 5430 on the left and at 7290 +
            // 5430 = 12720 on the right. The suffix "1" and the number i * 3 + k keep the names of
            // the second set apart.
            auto* l = 首->新增標籤(QString::fromUtf8(名[k]) + 尾碼, 欄標題[k], f.左 + 欄[k].左, 1935,
                                   欄[k].寬, 360);
            l->對齊 = 水平對齊::置中;
            首->新增線條(QStringLiteral("Line2_%1").arg(i * 3 + k), f.左 + 欄[k].左, 2340,
                         f.左 + 欄[k].左 + 欄[k].寬, 2340);
        }
    }
    // The body: frames that grow with their lists, rules and totals below;
    // a total's label under the name column, its amount under the amounts.
    const int 框高 = 縮小 ? 330 : 390;
    const int 列高 = 400;
    // The running top of the next element. The lambdas below capture it by reference, so what they
    // place depends on how far it has advanced when they are called.
    int y = 0;
    auto 框 = [&](const QString& 名, const 框位& f) { return Detail->新增子報表(名, f.左, y, f.寬, 框高); };
    auto 總額 = [&](const QString& 標題, const QString& 名稱, const 框位& f) {
        return 總額列(標題, 名稱, f.左 + f.欄->科目名稱.左, f.左 + f.欄->金額.左, f.欄->金額.寬, y, 14);
    };
    if (帳戶式) {
        // Both frames are placed before y moves on, which puts them side by side at the top.
        srpt資產明細 = 框(QStringLiteral("srpt資產明細"), 框們[0]);
        srpt負債及股東明細 = 框(QStringLiteral("srpt負債及股東明細"), 框們[1]);
        // With normal rows the rule comes to 390 + 60 = 450, the totals to 510 and the closing
        // rule to 970, within the height of 1080.
        y += 框高 + 60;
        Detail->新增線條(QStringLiteral("Line4"), 90, y, 寬, y);
        y += 60;
        txt資產總額 = 總額(QStringLiteral("資產總額："), QStringLiteral("txt資產總額"), 框們[0]);
        txt負債股東總額 = 總額(QStringLiteral("負債及股東權益總額："),
                               QStringLiteral("txt負債股東總額"), 框們[1]);
        y += 列高 + 60;
        Detail->新增線條(QStringLiteral("Line5"), 90, y, 寬, y);
        Detail->高度 = 縮小 ? 990 : 1080;
    } else {
        // Places a frame, a rule, a total and a short rule under the amount, and moves y on by 框高
        // + 610. With normal rows the sections therefore start at 0, 1000 and 2000. The frame and
        // total are returned as a pair, which std::tie stores in the members.
        auto 段 = [&](const QString& 框名, const QString& 標題, const QString& 總名) {
            報表子報表* f = 框(框名, 框們[0]);
            y += 框高 + 60;
            Detail->新增線條(QStringLiteral("Line") + 框名, 90, y, 寬, y);
            y += 60;
            報表欄位* t = 總額(標題, 總名, 框們[0]);
            y += 列高 + 30;
            Detail->新增線條(QStringLiteral("Line") + 總名, t->左, y, t->右(), y);
            y += 60;
            return std::pair{f, t};
        };
        std::tie(srpt資產明細, txt資產總額) =
            段(QStringLiteral("srpt資產明細"), QStringLiteral("資產總額："),
               QStringLiteral("txt資產總額"));
        std::tie(srpt負債明細, txt負債總額) =
            段(QStringLiteral("srpt負債明細"), QStringLiteral("負債總額："),
               QStringLiteral("txt負債總額"));
        std::tie(srpt股東權益明細, txt股東權益總額) =
            段(QStringLiteral("srpt股東權益明細"), QStringLiteral("股東權益總額："),
               QStringLiteral("txt股東權益總額"));
        Detail->新增線條(QStringLiteral("Line6"), 90, y, 寬, y);
        y += 60;
        txt負債股東總額 = 總額(QStringLiteral("負債及股東權益總額："),
                               QStringLiteral("txt負債股東總額"), 框們[0]);
        y += 列高 + 30;
        Detail->新增線條(QStringLiteral("Line7"), txt負債股東總額->左, y, txt負債股東總額->右(), y);
        Detail->新增線條(QStringLiteral("Line8"), txt負債股東總額->左, y + 45,
                         txt負債股東總額->右(), y + 45);
        // The fixed values act as minimum heights. With normal rows y is 3490 here, so 3580 gives
        // way to 4185; in the compact form 3400 gives way to 3660.
        Detail->高度 = qMax(y + 90, 縮小 ? 3660 : 4185);
    }
}

// Adds a label and its amount on one line and returns the amount field. The label's name is made
// by replacing the first three characters, "txt資產總額" giving "lbl資產總額", so 名稱 must begin with a
// prefix of that length. The label's width reaches up to the amount, which requires 標題左 to be less
// than 左.
報表欄位* rpt資產負債表::總額列(const QString& 標題, const QString& 名稱, int 標題左, int 左, int 寬,
                                int y, double 大小) {
    auto* l = Detail->新增標籤(名稱.mid(3).prepend(QStringLiteral("lbl")), 標題, 標題左, y,
                               左 - 標題左, 400);
    auto* t = Detail->新增欄位(名稱, 左, y, 寬, 400);
    l->字型 = t->字型 = {QStringLiteral("新細明體"), 大小, true};
    t->對齊 = 水平對齊::靠右;
    return t;
}

// Ignores both arguments: the figures reach the body through 資料_, and this one row only makes
// Detail print.
列印陣列 rpt資產負債表::列(const 帳冊數字::資產負債表資料&, bool) {
    return 列印陣列::由列建立({{QStringLiteral("本體")}}, {QStringLiteral("本體")});
}

void rpt資產負債表::ActiveReport_ReportStart() {
    // Without this a second run would skip the body and keep the lists of the first.
    已建本體_ = false;
    頁面().方向 = 帳戶式_ ? 紙張方向::橫式 : 紙張方向::直式;
    // The report form sits a little further left.
    頁面().設定邊界(400, 1000, 帳戶式_ ? 400 : 300, 200);
}

void rpt資產負債表::PageHeader_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    txt年月->設定文字(rpt損益表::年月文字(起月_, 迄月_));
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁碼()));
}

void rpt資產負債表::Detail_Format() {
    // The lists are built once per run; formatting the band again leaves them in place.
    if (已建本體_) return;
    已建本體_ = true;
    using 段 = rpt帳冊明細::段;
    const QString 尾 = 縮小_ ? QStringLiteral("_小") : QString();
    auto 清單 = [&](const QString& 名, const QVector<段>& 段們) {
        return std::make_unique<rpt帳冊明細>(rpt帳冊明細::宣告(名 + 尾), 段們);
    };
    const auto& b = 資料_;
    if (帳戶式_) {
        srpt資產明細->設定報表(清單(QStringLiteral("rpt資產明細1"), {{{}, 0, b.資產}}));
        // The subreport takes its own copy of the figures and writes the separate totals of
        // liabilities and equity itself. In this form txt負債總額 and txt股東權益總額 are null here, so they
        // may be touched only in the other branch.
        srpt負債及股東明細->設定報表(std::make_unique<rpt負債及股東明細1>(b, 縮小_));
    } else {
        srpt資產明細->設定報表(清單(QStringLiteral("rpt資產明細"), {{{}, 0, b.資產}}));
        srpt負債明細->設定報表(清單(QStringLiteral("rpt負債明細"), {{{}, 0, b.負債}}));
        srpt股東權益明細->設定報表(清單(QStringLiteral("rpt股東權益明細"), {{{}, 0, b.權益}}));
        txt負債總額->設定文字(金額文字(b.負債總額));
        txt股東權益總額->設定文字(金額文字(b.股東權益總額));
    }
    // These two totals exist in both forms, so they are written outside the branches.
    txt資產總額->設定文字(金額文字(b.資產總額));
    txt負債股東總額->設定文字(金額文字(b.負債股東總額));
}
