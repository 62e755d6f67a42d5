#include "payroll/attendance/rpt出勤報表.h"

#include <algorithm>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "payroll/attendance/出勤計算.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"
#include "reports/common/逐筆資料來源.h"

using 出勤報表陳述::版面;

// What sets one list, sheet or summary apart beside its columns.
struct 出勤版面設定 {
    QString 標題;
    int 列印寬 = 10740;
    // The outer group's key: each key on pages of its own, numbered from 1
    // ("": one group, the pages numbered through the report).
    QString 群組欄 = {};
    QString 群組標籤 = {};  // the heading's line of the key ("" none)
    bool 日期列 = false;    // the heading's date range
    bool 員工小組 = false;  // an inner group per employee, whose footer sums
    int 明細高 = 420;
    bool 明細線 = true;      // a rule under each line
    int 尾高 = 495;          // the summing footer
    QVector<int> 尾線 = {};  // its rules, at these heights
};

namespace {

// The statement of one layout of the panel, whatever the criteria chose.
語法 版面查詢(出勤種類 種類, 出勤列印條件 c, int 索引) {
    c.版面 = 索引;
    return 出勤報表陳述::查詢(種類, c);
}

報表欄位* 隱藏合計(報表區段* 尾, const QString& 名稱, const QString& 欄,
                   彙總類型 種 = 彙總類型::合計) {
    auto* f = 尾->新增欄位(名稱, 0, 0, 10, 10, 欄);
    f->彙總 = 種;
    f->範圍 = 彙總範圍::群組;
    f->可見 = false;
    return f;
}

出勤版面設定 版面設定(出勤種類 種類, 版面 v) {
    const QString n = 出勤(種類).名稱;
    if (v == 版面::總表)
        return {.標題 = QStringLiteral("加班總表"), .列印寬 = 10530, .日期列 = true, .尾高 = 480};
    const bool 確認 = v == 版面::確認單;
    出勤版面設定 s{
        .標題 = 確認 ? QStringLiteral("每日") + n + QStringLiteral("確認單")
                     : n + QStringLiteral("明細表"),
        .列印寬 = 種類 == 出勤種類::遲到 ? 10755 : 10740,
        .群組欄 = 確認 ? QStringLiteral("發薪月份") : QStringLiteral("員工代號"),
        .群組標籤 = 確認 ? QStringLiteral("發薪日期：") : QStringLiteral("員工姓名："),
        .員工小組 = 確認,
        .明細高 = 確認 ? 405 : 420,
        .明細線 = !確認,
        .尾高 = 種類 == 出勤種類::遲到 ? (確認 ? 510 : 480) : (確認 ? 525 : 495),
    };
    if (確認) s.尾線 = {0};
    // The leave sheet's sums stand between two rules.
    if (確認 && 種類 == 出勤種類::請假) s.尾線 << s.尾高 - 15;
    return s;
}

// The heading of the family across the printed width: the company name
// (20 pt) and the title (18 pt) centred, "頁　　次：" and "印表日期：" at
// the right, the key's line or the date range at the left, a rule, the
// captions in 12 pt each underlined.
表頭配置 出勤表頭(const 出勤版面設定& s) {
    const int w = s.列印寬;
    return {.高度 = 2280,
            .內容寬 = w - 90,
            .字級 = 12,
            .標題左 = 90,
            .標題寬 = w - 90,
            .標題上 = 540,
            .頁次上 = 1080,
            .頁次左 = w - 2520,
            .頁次值左 = w - 1260,
            .日期上 = 1380,
            .日期標籤寬 = 1260,
            .起日左 = 1350,
            .至左 = 2520,
            .末日左 = 2910,
            .日期寬 = 1170,
            .印表上 = 1380,
            .印表左 = w - 2520,
            .印表值左 = w - 1260,
            .日期列 = s.日期列,
            .橫線 = {1710},
            .欄標題上 = 1800,
            .欄底線 = 2130};
}

版面表頭宣告 出勤宣告(const 出勤版面設定& s, const 出勤列印條件& c, const QString& 公司名稱) {
    const QString 末 = c.日末.trimmed();
    return {.標題 = s.標題,
            .日期標籤 = QStringLiteral("加班日期："),
            .起日 = c.日起,
            .末日 = 末.isEmpty() ? QStringLiteral("9999999") : 末,
            .公司名稱 = 公司名稱,
            .配置 = 出勤表頭(s)};
}

}  // namespace

rpt出勤明細::rpt出勤明細(出勤種類 種類, 版面 v, const 出勤列印條件& c, const QString& 公司名稱,
                         const QString& 連線字串)
    : 報表頁首版面(出勤宣告(版面設定(種類, v), c, 公司名稱)), 種類_(種類), 版面_(v) {
    setObjectName(出勤報表陳述::版面物件名稱(種類, v));
    const 出勤版面設定 s = 版面設定(種類, v);
    頁面().設定邊界(400, 1000, 400, 400);
    列印寬度 = s.列印寬;
    預設字型 = {QStringLiteral("新細明體"), 12};
    if (!s.群組欄.isEmpty()) {
        表頭->群組欄位 = s.群組欄;
        表頭->重新編頁 = true;
        txt頁次->頁碼群組 = 1;
    }
    if (!s.群組標籤.isEmpty())
        txt群組 =
            欄位(表頭, QStringLiteral("txt群組"), 90, s.列印寬 / 2, {}, 水平對齊::靠左, {}, 1380);
    建立欄位(s);
    設定資料來源(std::make_unique<逐筆資料來源>(連線字串, 出勤報表陳述::查詢(種類, c)));
}

namespace {

// One column: its caption (over 標題寬 when it spans the next column too;
// none when ""), width, the field bound and its format. A column without
// a field is filled by Detail_Format or, the signature column, left empty.
struct 出勤欄 {
    const char* 名稱;
    QString 標題;
    int 寬;
    QString 資料欄 = {}, 格式 = {};
    水平對齊 對齊 = 水平對齊::靠左;
    int 標題寬 = 0;
    int 後距 = 0;  // room after the column beyond the gutter (a wide caption's)
};

QVector<出勤欄> 出勤欄表(出勤種類 種類, 版面 v) {
    const bool 確認 = v == 版面::確認單;
    const QString 日期 = QStringLiteral("###/##/##");
    const QString 分鐘 = QStringLiteral("#,##0");
    const 出勤欄 發薪{"發薪日期", QStringLiteral("發薪日期"), 0, QStringLiteral("發薪月份"), 日期};
    auto 寬 = [](出勤欄 c, int w) {
        c.寬 = w;
        return c;
    };
    switch (種類) {
        case 出勤種類::加班: {
            if (v == 版面::總表)
                return {
                    {"員工代號", QStringLiteral("員 工 代 號"), 1620, QStringLiteral("員工代號")},
                    {"員工姓名", QStringLiteral("員  工  姓  名"), 2160,
                     QStringLiteral("員工姓名")},
                    // The hours' spaced captions run a little past their columns.
                    {"加班工時",
                     QStringLiteral("加 班 工 時 １ (時)"),
                     1800,
                     {},
                     {},
                     水平對齊::靠右,
                     2025,
                     225},
                    {"加班工時2",
                     QStringLiteral("加 班 工 時 ２ (時)"),
                     1800,
                     {},
                     {},
                     水平對齊::靠右,
                     2025}};
            const QVector<出勤欄> 中{
                {"加班日期", QStringLiteral("加班日期"), 1080, QStringLiteral("加班日期"), 日期},
                {"類別", QStringLiteral("類　別"), 確認 ? 990 : 1080, QStringLiteral("類別")},
                {"開始", QStringLiteral("開始時間"), 1080},
                {"結束", QStringLiteral("結束時間"), 1080},
                {"加班時間", QStringLiteral("加班時間(分)"), 1440, QStringLiteral("加班時間"), 分鐘,
                 水平對齊::靠右},
                {"加班工時", QStringLiteral("加班工時(時)"), 1440, QStringLiteral("加班工時"),
                 QStringLiteral("#,##0.00"), 水平對齊::靠右}};
            if (確認)
                return QVector<出勤欄>{{"員工代號", QStringLiteral("員工代號"), 1080},
                                       {"員工姓名", QStringLiteral("員工姓名"), 1080}} +
                       中 + QVector<出勤欄>{{"確認", QStringLiteral("確　認"), 990}};
            return QVector<出勤欄>{寬(發薪, 1080)} + 中 +
                   QVector<出勤欄>{
                       {"備註", QStringLiteral("備　　註"), 1710, QStringLiteral("備註")}};
        }
        case 出勤種類::請假: {
            // Days and hours under one caption; Detail_Format writes them with their units.
            const QVector<出勤欄> 工時{
                {"天", QStringLiteral("請  假   工  時"), 900, {}, {}, 水平對齊::靠右, 1845},
                {"時", QString(), 900, {}, {}, 水平對齊::靠右}};
            if (確認)
                return QVector<出勤欄>{{"員工代號", QStringLiteral("員工代號"), 1080},
                                       {"員工姓名", QStringLiteral("員工姓名"), 1440},
                                       {"請假日期", QStringLiteral("請假日期"), 1170,
                                        QStringLiteral("請假日期"), 日期},
                                       {"請假類別", QStringLiteral("請假類別"), 1170,
                                        QStringLiteral("請假類別")}} +
                       QVector<出勤欄>{
                           {"天", QStringLiteral("請假工時"), 810, {}, {}, 水平對齊::靠右, 1665},
                           {"時", QString(), 810, {}, {}, 水平對齊::靠右}} +
                       QVector<出勤欄>{{"請假原因", QStringLiteral("說　　　明"), 2610,
                                        QStringLiteral("請假原因")},
                                       {"確認", QStringLiteral("確　認"), 1080}};
            return QVector<出勤欄>{
                       寬(發薪, 1170),
                       {"請假日期", QStringLiteral("請假日期"), 1170, QStringLiteral("請假日期"),
                        日期},
                       {"請假類別", QStringLiteral("請假類別"), 1440, QStringLiteral("請假類別")}} +
                   工時 +
                   QVector<出勤欄>{{"請假原因", QStringLiteral("說　　　　　明"), 4500,
                                    QStringLiteral("請假原因")}};
        }
        case 出勤種類::遲到:
            break;
    }
    const 出勤欄 分欄{"遲到時間",
                      QStringLiteral("遲到時間(分)"),
                      確認 ? 1440 : 1620,
                      QStringLiteral("遲到時間"),
                      分鐘,
                      水平對齊::靠右};
    const 出勤欄 遲到日{"遲到日期", QStringLiteral("遲到日期"), 1170, QStringLiteral("遲到日期"),
                        日期};
    if (確認)
        return {{"員工代號", QStringLiteral("員工代號"), 1080},
                {"員工姓名", QStringLiteral("員工姓名"), 1440},
                遲到日,
                分欄,
                {"備註", QStringLiteral("備　　　　　　註"), 3600, QStringLiteral("備註")},
                {"確認", QStringLiteral("確　　認"), 1440}};
    return {寬(發薪, 1170),
            遲到日,
            分欄,
            {"備註", QStringLiteral("備　　　　　　　　　　註"), 5850, QStringLiteral("備註")}};
}

// An hour figure of the overtime layouts: "#,##0.00".
QString 工時文字(double 時) { return 格式化輸出(QVariant(時), QStringLiteral("#,##0.00")); }

}  // namespace

// The columns from the heading's left (a rule under each line where the
// layout has one), then the summing footer: "合　　計：" under the first
// column, n "件" after it, the kind's figures under their columns
// in 14 pt bold.
void rpt出勤明細::建立欄位(const 出勤版面設定& s) {
    const QVector<出勤欄> 表 = 出勤欄表(種類_, 版面_);
    constexpr int 間距 = 45;
    QVector<版面欄標題> 標題;
    Detail->高度 = s.明細高;
    QHash<QString, std::pair<int, int>> 位置;  // a column's left and width
    int 左 = 90;
    const 出勤欄* 前 = nullptr;
    for (const 出勤欄& c : 表) {
        const QString 名 = QString::fromUtf8(c.名稱);
        // A text after a figure ending at its column's right keeps a wider
        // gutter, so that the two never read as one (the signature column
        // holds no text).
        if (前 && 前->對齊 == 水平對齊::靠右 && c.對齊 == 水平對齊::靠左 &&
            名 != QStringLiteral("確認"))
            左 += 90;
        前 = &c;
        if (!c.標題.isEmpty())
            標題 << 版面欄標題{QStringLiteral("lbl") + 名, c.標題, 左, c.標題寬 ? c.標題寬 : c.寬};
        // The signature column is empty on every line.
        if (名 != QStringLiteral("確認"))
            欄位(Detail, QStringLiteral("txt") + 名, 左, c.寬, c.資料欄, c.對齊, c.格式, 60);
        位置.insert(名, {左, c.寬});
        左 += c.寬 + 間距 + c.後距;
    }
    加入欄標題(標題);
    if (s.明細線) 橫線(Detail, QStringLiteral("lin明細"), Detail->高度 - 15);

    if (s.員工小組) 新增群組(QStringLiteral("員工代號"));
    報表區段* 尾 = 群組尾(s.員工小組 ? 2 : 1);
    尾->高度 = s.尾高;
    for (int i = 0; i < s.尾線.size(); ++i)
        橫線(尾, i == 0 ? QStringLiteral("lin合計") : QStringLiteral("lin合計%1").arg(i + 1),
             s.尾線[i]);
    const int 上 = s.尾線.isEmpty() ? 60 : 90;
    // "合　　計：" (five characters, 1260 twips at 12 pt) from the first
    // column's left, the count after it.
    const auto [首左, 首寬] = 位置.value(QString::fromUtf8(表[0].名稱));
    const int 標寬 = std::max(首寬, 1260);
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 首左, 標寬, 上);
    隱藏合計(尾, QStringLiteral("txt筆數"), QStringLiteral("員工代號"), 彙總類型::筆數);
    欄位(尾, QStringLiteral("txt件數"), 首左 + 標寬, 900, {}, 水平對齊::靠左, {}, 上);
    auto 合計欄 = [&](const char* 名, const char* 欄) {
        const auto [x, w] = 位置.value(QString::fromUtf8(欄));
        auto* f = 欄位(尾, QString::fromUtf8(名), x, w, {}, 水平對齊::靠右, {}, 上);
        f->高 = 360;
        f->字型.大小 = 14;
        f->字型.粗體 = true;
    };
    switch (種類_) {
        case 出勤種類::加班:
            if (版面_ == 版面::總表) {
                隱藏合計(尾, QStringLiteral("txt工時合計"), QStringLiteral("加班工時"));
                隱藏合計(尾, QStringLiteral("txt工時2合計"), QStringLiteral("加班工時2"));
                合計欄("txt合計加班工時", "加班工時");
                合計欄("txt合計加班工時2", "加班工時2");
                break;
            }
            隱藏合計(尾, QStringLiteral("txt分鐘合計"), QStringLiteral("加班時間"));
            合計欄("txt合計分鐘", "加班時間");
            合計欄("txt合計工時", "加班工時");
            break;
        case 出勤種類::請假:
            隱藏合計(尾, QStringLiteral("txt天合計"), QStringLiteral("請假工時1"));
            隱藏合計(尾, QStringLiteral("txt時合計"), QStringLiteral("請假工時2"));
            合計欄("txt合計天", "天");
            合計欄("txt合計時", "時");
            break;
        case 出勤種類::遲到:
            隱藏合計(尾, QStringLiteral("txt分鐘合計"), QStringLiteral("遲到時間"));
            合計欄("txt合計分鐘", "遲到時間");
            break;
    }
    群組尾(1)->換頁 = 換頁方式::之後;
    if (s.員工小組) 群組尾(1)->高度 = 0;
}

void rpt出勤明細::GroupHeader1_Format() {
    if (!txt群組) return;
    if (版面_ == 版面::確認單)
        txt群組->設定文字(QStringLiteral("發薪日期：") +
                          出勤計算::發薪月份顯示(欄位文字(QStringLiteral("發薪月份"))));
    else
        txt群組->設定文字(QStringLiteral("員工姓名：") + 欄位文字(QStringLiteral("員工代號")) +
                          QStringLiteral("  ") + 欄位文字(QStringLiteral("員工姓名")));
}

void rpt出勤明細::Detail_Format() {
    auto 設 = [&](const char* 名, const QString& 文字) {
        if (auto* f = static_cast<報表欄位*>(Detail->控制項(QString::fromUtf8(名))))
            f->設定文字(文字);
    };
    if (版面_ == 版面::總表) {
        // Zeros stay empty.
        for (const char* 欄 : {"加班工時", "加班工時2"}) {
            const double v = 資料庫::val(欄位文字(QString::fromUtf8(欄)));
            設(欄 == std::string_view("加班工時") ? "txt加班工時" : "txt加班工時2",
               v == 0 ? QString() : 工時文字(v));
        }
        return;
    }
    if (版面_ == 版面::確認單) {
        // Code and name on the first line of a run: a run is the lines of one
        // employee and pay date, and goes on over a page break.
        const QString 員工 = 欄位文字(QStringLiteral("員工代號"));
        const QString 發薪 = 欄位文字(QStringLiteral("發薪月份"));
        if (!有上筆_) {
            有上筆_ = true;
            上個員工_ = 員工;
            上個發薪_ = 發薪;
        }
        if (員工 != 上個員工_ || 發薪 != 上個發薪_) {
            上個員工_ = 員工;
            上個發薪_ = 發薪;
            連續_ = 1;
        } else {
            ++連續_;
        }
        const bool 首 = 連續_ == 1;
        設("txt員工代號", 首 ? 員工 : QString());
        設("txt員工姓名", 首 ? 欄位文字(QStringLiteral("員工姓名")) : QString());
    } else {
        設("txt發薪日期", 出勤計算::發薪月份顯示(欄位文字(QStringLiteral("發薪月份"))));
    }
    if (種類_ == 出勤種類::請假) {
        設("txt天",
           數字格式化(欄位文字(QStringLiteral("請假工時1")).trimmed()) + QStringLiteral(" 天"));
        設("txt時",
           數字格式化(欄位文字(QStringLiteral("請假工時2")).trimmed()) + QStringLiteral(" 時"));
    }
    if (種類_ == 出勤種類::加班) {
        設("txt開始", 出勤計算::時間顯示(欄位文字(QStringLiteral("開始時")),
                                         欄位文字(QStringLiteral("開始分"))));
        設("txt結束", 出勤計算::時間顯示(欄位文字(QStringLiteral("結束時")),
                                         欄位文字(QStringLiteral("結束分"))));
    }
}

void rpt出勤明細::GroupFooter1_Format() {
    if (版面_ != 版面::確認單) 合計(群組尾(1));
}

void rpt出勤明細::GroupFooter2_Format() {
    if (版面_ == 版面::確認單) 合計(群組尾(2));
}

void rpt出勤明細::合計(報表區段* 尾) {
    auto 值 = [&](const char* 名) {
        auto* f = static_cast<報表欄位*>(尾->控制項(QString::fromUtf8(名)));
        return f ? f->數值() : 0.0;
    };
    auto 設 = [&](const char* 名, const QString& 文字) {
        if (auto* f = static_cast<報表欄位*>(尾->控制項(QString::fromUtf8(名)))) f->設定文字(文字);
    };
    設("txt件數", QString::number(static_cast<int>(值("txt筆數"))) + QStringLiteral(" 件"));
    switch (種類_) {
        case 出勤種類::加班: {
            if (版面_ == 版面::總表) {
                設("txt合計加班工時", 工時文字(值("txt工時合計")));
                設("txt合計加班工時2", 工時文字(值("txt工時2合計")));
                break;
            }
            // The hours from the minutes, rounded to two places first.
            const double 分 = 值("txt分鐘合計");
            設("txt合計分鐘", 格式化輸出(QVariant(分), QStringLiteral("#,##0")));
            設("txt合計工時",
               工時文字(資料庫::val(格式化輸出(QVariant(分 / 60.0), QStringLiteral("0.00")))));
            break;
        }
        case 出勤種類::請假: {
            const auto t = 出勤計算::進位天時(值("txt天合計"), 值("txt時合計"));
            設("txt合計天", t.天 + QStringLiteral(" 天"));
            設("txt合計時", t.時 + QStringLiteral(" 時"));
            break;
        }
        case 出勤種類::遲到:
            設("txt合計分鐘",
               格式化輸出(QVariant(值("txt分鐘合計")),
                          版面_ == 版面::確認單 ? QStringLiteral("0") : QStringLiteral("#,##0")));
            break;
    }
}

// ---- The leave slip ----------------------------------------------------------------------------

rpt請假單_xp::rpt請假單_xp(const 出勤列印條件& c, const QString& 公司名稱, const QString& 連線字串)
    : 點陣_(c.點陣), 公司名稱_(公司名稱.trimmed()) {
    setObjectName(出勤報表陳述::版面物件名稱(出勤種類::請假, 出勤報表陳述::版面::請假單));
    文件標題 = QStringLiteral("請假單");
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10800;
    Detail->高度 = 6795;
    auto 字 = [&](const QString& 名, const QString& 文字, int 左, int 上, int 寬, double 級,
                  int 高 = 450) {
        auto* l = Detail->新增標籤(名, 文字, 左, 上, 寬, 高);
        l->自動換行 = false;
        l->字型.大小 = 級;
        return l;
    };
    auto 欄 = [&](const QString& 名, int 左, int 上, int 寬, double 級, const QString& 資料 = {}) {
        auto* f = Detail->新增欄位(名, 左, 上, 寬, 450, 資料);
        f->自動換行 = false;
        f->字型.大小 = 級;
        return f;
    };
    auto* 公司 = 欄(QStringLiteral("txt公司名稱"), 0, 0, 10800, 20);
    公司->高 = 500;
    公司->字型 = {QStringLiteral("標楷體"), 20, true};
    公司->對齊 = 水平對齊::置中;
    auto* 題 = 字(QStringLiteral("lbl標題"), QStringLiteral("請　假　單"), 0, 560, 10800, 18, 500);
    題->字型 = {QStringLiteral("標楷體"), 18, true};
    題->對齊 = 水平對齊::置中;
    // The pay date at the left, the slip's number at the right.
    字(QStringLiteral("lbl發薪日期"), QStringLiteral("發薪日期："), 400, 1150, 1800, 16);
    欄(QStringLiteral("txt發薪日期"), 2200, 1150, 2400, 16);
    字(QStringLiteral("lbl請假單號"), QStringLiteral("請假單號："), 6200, 1150, 1800, 16);
    欄(QStringLiteral("txt請假單號"), 8000, 1150, 2400, 16, QStringLiteral("請假單號"));
    // The boxes: employee, date, type, length, explanation.
    const int 上 = 1750, 高 = 550;
    const struct {
        const char* 標;
        const char* 名;
    } 列[] = {{"員工姓名", "txt員工"},
              {"請假日期", "txt日期"},
              {"請假類別", "txt請假類別"},
              {"請假工時", "txt工時"},
              {"說　　明", "txt請假原因"}};
    int i = 0;
    for (const auto& r : 列) {
        const int y = 上 + i * 高;
        Detail->新增方框(QStringLiteral("box標%1").arg(i), 400, y, 1800, 高);
        Detail->新增方框(QStringLiteral("box值%1").arg(i), 2200, y, 8200, 高);
        字(QStringLiteral("lbl%1").arg(QString::fromUtf8(r.名).mid(3)), QString::fromUtf8(r.標),
           500, y + 50, 1600, 14);
        欄(QString::fromUtf8(r.名), 2300, y + 50, i == 0 ? 5800 : 8000, 14);
        ++i;
    }
    // The name once more at the right end of its row.
    欄(QStringLiteral("txt員工姓名"), 8200, 上 + 50, 2100, 14, QStringLiteral("員工姓名"))->對齊 =
        水平對齊::靠右;
    // The signatures' box.
    const int 簽 = 上 + 5 * 高 + 200;
    Detail->新增方框(QStringLiteral("box主管"), 400, 簽, 5000, 1800);
    Detail->新增方框(QStringLiteral("box審核"), 5400, 簽, 5000, 1800);
    字(QStringLiteral("lbl主管"), QStringLiteral("主　　管"), 500, 簽 + 50, 1600, 14);
    字(QStringLiteral("lbl審核"), QStringLiteral("審　　核"), 5500, 簽 + 50, 1600, 14);
    Detail->換頁 = 換頁方式::之後;
    設定資料來源(std::make_unique<逐筆資料來源>(連線字串, 版面查詢(出勤種類::請假, c, 0)));
}

void rpt請假單_xp::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    // On the dot-matrix printer a half sheet of 8.5 x 5.5 inches for this
    // job alone; the printer's own settings are never changed.
    if (點陣_) {
        頁面().設定自訂紙張(12240, 7920);
        頁面().設定邊界(400, 0, 400, 200);
    } else {
        頁面().設定邊界(400, 5000, 400, 200);
    }
}

void rpt請假單_xp::Detail_Format() {
    auto 設 = [&](const char* 名, const QString& 文字) {
        static_cast<報表欄位*>(Detail->控制項(QString::fromUtf8(名)))->設定文字(文字);
    };
    設("txt公司名稱", 公司名稱_);
    設("txt發薪日期", 出勤計算::發薪月份顯示(欄位文字(QStringLiteral("發薪月份"))));
    設("txt員工", 欄位文字(QStringLiteral("員工代號")) + QStringLiteral("　") +
                      欄位文字(QStringLiteral("員工姓名")));
    設("txt日期", 出勤計算::請假單日期(欄位文字(QStringLiteral("請假日期"))));
    設("txt請假類別", 欄位文字(QStringLiteral("請假類別")));
    設("txt工時",
       數字格式化(欄位文字(QStringLiteral("請假工時1")).trimmed()) + QStringLiteral(" 天 ") +
           數字格式化(欄位文字(QStringLiteral("請假工時2")).trimmed()) + QStringLiteral(" 時"));
    設("txt請假原因", 欄位文字(QStringLiteral("請假原因")));
}

// ---- Print -------------------------------------------------------------------------------------

namespace 出勤報表 {

std::unique_ptr<報表版面> 建立(出勤種類 種類, const 出勤列印條件& c, const QString& 公司名稱,
                               const QString& 連線字串) {
    switch (出勤報表陳述::版面種類(種類, c.版面)) {
        case 版面::明細表:
        case 版面::確認單:
        case 版面::總表:
            return std::make_unique<rpt出勤明細>(種類, 出勤報表陳述::版面種類(種類, c.版面), c,
                                                 公司名稱, 連線字串);
        case 版面::請假單:
            break;
    }
    return std::make_unique<rpt請假單_xp>(c, 公司名稱, 連線字串);
}

void 列印(const QString& 連線字串, 出勤種類 種類, const 出勤列印條件& c, bool 預覽, QWidget* 父) {
    const 語法 q = 出勤報表陳述::查詢(種類, c);
    int 筆數 = 0;
    QString 公司;
    try {
        忙碌游標 忙;
        資料庫連線 cn(連線字串);
        筆數 =
            cn.單值(QStringLiteral("SELECT count(*) FROM (") + q.sql + QStringLiteral(")"), q.參數)
                .toInt();
        // The heading's company: without a company row the print stops.
        if (筆數 > 0) {
            公司資料::讀取列印抬頭(連線字串);
            公司 = g().g公司名稱;
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), 父);
        return;
    }
    if (筆數 == 0) {
        警告訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), 父);
        return;
    }
    g().g公司名稱 = 公司;
    auto 版面 = 建立(種類, c, 公司, 連線字串);
    版面->載入();
    輸出版面(*版面, 預覽, 父);
}

}  // namespace 出勤報表
