#include "reports/salesrank/rpt業務員排行榜.h"

#include <algorithm>

#include "platform/database/資料庫.h"
#include "reports/common/逐筆資料來源.h"

namespace {

const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

QString 標題之(業務排行 排行) {
    switch (排行) {
        case 業務排行::業務客戶:
        case 業務排行::客戶成本: return QStringLiteral("業務客戶排行榜");
        case 業務排行::業務產品:
        case 業務排行::產品成本: return QStringLiteral("業務產品排行榜");
        default: return QStringLiteral("業務員排行榜");
    }
}

using 種 = rpt業務員排行榜::種類;

// A column of a ranking: its name (of the field, the caption and the
// statement's column), its caption (none: an amount's own), width and kind;
// 自算 the layout works it out (a rank, a margin rate, a subtotal).
struct 排行欄 {
    const char* 名稱;
    const char* 標題;
    int 寬;
    種 型 = 種::文字;
    bool 自算 = false;
};
// The columns of a ranking, left to right 間距 apart.
struct 排行版式 {
    業務排行 排行;
    int 間距;
    QVector<排行欄> 欄;
};

// The amounts' captions.
const char* 金額標題(const char* 名稱) {
    static const struct {
        const char *名, *標題;
    } 表[] = {{"合計", "出貨金額"}, {"稅額", "稅　金"}, {"總計", "總金額"}, {"成本", "總成本"}, {"利潤", "利　潤"}};
    for (const auto& e : 表)
        if (qstrcmp(e.名, 名稱) == 0) return e.標題;
    return "";
}

const 排行版式& 版式之(業務排行 k) {
    const auto 金 = 種::金額, 名次 = 種::名次, 文 = 種::文字;
    // clang-format off
    static const QVector<排行版式> 表 = {
        {業務排行::業務, 100,
         {{"業務員代號", "業務代號", 2000}, {"業務員名稱", "業務姓名", 2600}, {"金額", "營　業　額", 2800, 金},
          {"名次", "名　次", 1400, 名次, true}}},
        {業務排行::業務客戶, 50,
         {{"業務員代號", "業務代號", 1100}, {"業務員名稱", "業務姓名", 1300}, {"客戶代號", "客戶代號", 1500},
          {"客戶簡稱", "客  戶  名  稱", 3000}, {"金額", "營　業　額", 1800, 金},
          {"業務小計", "合　　計", 2000, 文, true}}},
        {業務排行::業務產品, 50,
         {{"業務員代號", "業務代號", 1100}, {"業務員名稱", "業務姓名", 1300}, {"產品代號", "產品代號", 1500},
          {"產品名稱", "產　　品　　名　　稱", 3000}, {"金額", "營 業 額", 1800, 金},
          {"業務小計", "合　計", 2000, 文, true}}},
        {業務排行::業務成本, 50,
         {{"業務員代號", "業務代號", 1000}, {"業務員名稱", "業務人員", 1300}, {"合計", nullptr, 1300, 金},
          {"稅額", nullptr, 1100, 金}, {"總計", nullptr, 1300, 金}, {"成本", nullptr, 1300, 金},
          {"利潤", nullptr, 1300, 金}, {"毛利率", "毛利率", 1200, 種::毛利率, true}, {"名次", "名次", 900, 名次, true}}},
        {業務排行::客戶成本, 50,
         {{"客戶代號", "客戶代號", 1200}, {"客戶全銜", "客　戶　名　稱", 3000}, {"合計", nullptr, 1300, 金},
          {"稅額", nullptr, 1100, 金}, {"總計", nullptr, 1300, 金}, {"成本", nullptr, 1300, 金},
          {"利潤", nullptr, 1100, 金}, {"名次", "名次", 650, 名次, true}}},
        {業務排行::產品成本, 50,
         {{"產品代號", "產 品 代 號", 1500}, {"產品名稱", "產　　品　　名　　稱", 4000}, {"合計", nullptr, 1500, 金},
          {"成本", nullptr, 1500, 金}, {"利潤", nullptr, 1500, 金}, {"名次", "名次", 900, 名次, true}}},
    };
    // clang-format on
    for (const 排行版式& v : 表)
        if (v.排行 == k) return v;
    return 表.front();
}

// The heading: 12 points, the page number at the right of line 3, the dates
// (with a block's salesperson under them on line 4) at the left, today at the
// right of line 4, a rule over the captions, each caption underlined. The
// content runs from 90 to the last column's end, at least to 11070.
表頭配置 表頭之(業務排行 k) {
    const 排行版式& v = 版式之(k);
    int 末端 = 90 - v.間距;
    for (const 排行欄& c : v.欄) 末端 += c.寬 + v.間距;
    const int 右端 = std::max(末端, 11070);
    const bool 區塊 = k == 業務排行::客戶成本 || k == 業務排行::產品成本;
    return {.高度 = 2160,
            .內容寬 = 右端 - 90,
            .字級 = 12,
            .標題左 = 90 + (右端 - 90 - 3780) / 2,
            .標題寬 = 3780,
            .頁次上 = 1035,
            .頁次左 = 右端 - 2160,
            .頁次值左 = 右端 - 900,
            .日期上 = 區塊 ? 1035 : 1350,
            .日期標籤寬 = 1260,
            .起日左 = 1350,
            .至左 = 2520,
            .末日左 = 2790,
            .日期寬 = 1170,
            .印表上 = 1350,
            .印表左 = 右端 - 2160,
            .印表值左 = 右端 - 900,
            .橫線 = {1710},
            .欄標題上 = 1770,
            .欄底線 = 2130};
}

}  // namespace

QString rpt業務員排行榜::版面名稱(業務排行 排行) {
    switch (排行) {
        case 業務排行::業務客戶: return QStringLiteral("rpt業務員排行榜_客戶");
        case 業務排行::業務產品: return QStringLiteral("rpt業務員排行榜_產品");
        case 業務排行::業務成本: return QStringLiteral("rpt業務員排行榜_1");
        case 業務排行::客戶成本: return QStringLiteral("rpt業務員排行榜_客戶1");
        case 業務排行::產品成本: return QStringLiteral("rpt業務員排行榜_產品1");
        default: return QStringLiteral("rpt業務員排行榜");
    }
}

rpt業務員排行榜::rpt業務員排行榜(業務排行條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = 標題之(條件.排行),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱),
                    .配置 = 表頭之(條件.排行)}),
      條件_(std::move(條件)),
      連線字串_(std::move(連線字串)) {
    const 業務排行 k = 條件_.排行;
    setObjectName(版面名稱(k));
    頁面().設定邊界(400, 1000, k == 業務排行::業務 ? 300 : 400, 200);
    const 排行版式& v = 版式之(k);
    int x = 90;
    for (const 排行欄& c : v.欄) {
        const QString 名 = QString::fromUtf8(c.名稱);
        欄_.append({名, QString::fromUtf8(c.標題 ? c.標題 : 金額標題(c.名稱)), x, c.寬,
                    c.自算 ? QString() : 名, c.型});
        x += c.寬 + v.間距;
    }
    const double 字 = k == 業務排行::業務 ? 14 : 條件_.分組() && k != 業務排行::業務客戶 &&
                                                         k != 業務排行::業務產品
                                                     ? 11
                                                     : 12;
    QVector<版面欄標題> 標題;
    for (const 欄& c : 欄_)
        標題 << 版面欄標題{QStringLiteral("lbl") + c.名稱, c.標題, c.左, c.寬, 中};
    加入欄標題(標題);

    const bool 區塊 = k == 業務排行::客戶成本 || k == 業務排行::產品成本;
    const bool 明細小計 = k == 業務排行::業務客戶 || k == 業務排行::業務產品;
    報表區段* 業務 = nullptr;
    if (區塊 || 明細小計) {
        業務 = 新增群組(QStringLiteral("業務員代號"));
        if (區塊) {
            // A block per salesperson: named in the heading on every page,
            // its pages counted from 1, its totals after it and a new page.
            業務->高度 = 0;
            標籤(表頭, QStringLiteral("lbl業務人員"), QStringLiteral("業務人員："), 90, 1260, 1350)->字型.大小 = 12;
            txt業務人員 = 欄位(表頭, QStringLiteral("txt業務人員"), 1350, 5400, {}, 左, {}, 1350);
            txt業務人員->字型.大小 = 12;
            txt頁次->特殊 = 特殊欄位::無;
            txt頁次->輸出格式.clear();
        } else {
            業務->高度 = 0;
            報表版面::群組尾(2)->高度 = 30;
            橫線(報表版面::群組尾(2), QStringLiteral("lin業務"), 15);
        }
    }

    Detail->高度 = 列高 + 60;
    for (欄& c : 欄_) {
        c.明細 = 欄位(Detail, QStringLiteral("txt") + c.名稱, c.左, c.寬, {},
                      c.型 == 種類::文字 ? 左 : c.型 == 種類::名次 ? 中 : 右, {}, 30);
        c.明細->字型.大小 = 字;
    }
    if (明細小計) {
        業務小計 = 欄_.last().明細;
        業務小計->字型.大小 = 14;
        業務小計->對齊 = 右;
    } else {
        橫線(Detail, QStringLiteral("lin明細"), 列高 + 45);
    }

    // The totals line: the whole report's, or (5, 6) the block's.
    報表區段* 尾 = 區塊 ? 報表版面::群組尾(2) : 報表版面::群組尾(1);
    尾->高度 = 480;
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 90, 1300, 90);
    加總(尾);
    if (區塊) {
        txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), 1390, 1000, {}, 左, {}, 90);
        報表版面::群組尾(1)->高度 = 0;
        報表版面::群組尾(1)->可見 = false;
    }
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void rpt業務員排行榜::加總(報表區段* 區段) {
    const bool 大字 = 條件_.排行 == 業務排行::業務 || 業務小計;
    for (欄& c : 欄_) {
        if (c.型 != 種類::金額 && c.型 != 種類::毛利率) continue;
        c.合計 = 欄位(區段, QStringLiteral("txt") + c.名稱 + u'1', c.左, c.寬, {}, 右, {}, 90);
        if (大字) c.合計->字型.大小 = 16;
    }
}

QString rpt業務員排行榜::排名欄() const {
    return 條件_.排行 == 業務排行::業務 ? QStringLiteral("金額") : QStringLiteral("合計");
}

void rpt業務員排行榜::ActiveReport_Initialize() {
    // The rows the dialog's check started (a salesperson at a time where the
    // statement says so); by customer and by product read one ahead for the
    // salesperson's subtotal.
    設定資料來源(繫結資料來源(連線字串_, 業務排行陳述(條件_),
                              業務小計 ? QStringLiteral("業務員代號") : QString()));
}

void rpt業務員排行榜::ActiveReport_ReportStart() {
    名次_ = 排行名次();
    和_.clear();
    小計_ = 0;
    已顯示業務_.clear();
    筆數_ = 0;
    區塊業務_.clear();
    區塊頁次_ = 0;
}

void rpt業務員排行榜::GroupHeader1_Format() {
    if (!txt業務人員) return;
    // The heading of a block's first page names its first row's salesperson.
    const QString 業務 = 欄位文字(QStringLiteral("業務員代號"));
    區塊頁次_ = 業務 == 區塊業務_ ? 區塊頁次_ + 1 : 1;
    區塊業務_ = 業務;
    txt頁次->設定文字(QString::number(區塊頁次_));
    txt業務人員->設定文字(業務 + u' ' + 欄位文字(QStringLiteral("業務員名稱")));
}

void rpt業務員排行榜::Detail_Format() {
    const double 利潤 = 資料庫::val(欄位文字(QStringLiteral("利潤")));
    const double 合計 = 資料庫::val(欄位文字(QStringLiteral("合計")));
    for (欄& c : 欄_) {
        switch (c.型) {
            case 種類::文字:
                if (!c.資料欄.isEmpty()) c.明細->設定文字(欄位文字(c.資料欄));
                break;
            case 種類::金額: {
                const double v = 資料庫::val(欄位文字(c.資料欄));
                c.明細->設定文字(金額文字(v));
                和_[c.名稱] += v;
                break;
            }
            case 種類::名次:
                c.明細->設定文字(QString::number(名次_.名次(資料庫::val(欄位文字(排名欄())))));
                break;
            case 種類::毛利率:
                c.明細->設定文字(業務毛利率文字(利潤, 合計) + u'%');
                break;
        }
    }
    ++筆數_;
    if (!業務小計) return;
    // Code and name on a salesperson's first line; his subtotal on his last,
    // known from the next row's code.
    const QString 業務 = 欄位文字(QStringLiteral("業務員代號"));
    const bool 首行 = 業務 != 已顯示業務_;
    已顯示業務_ = 業務;
    欄_[0].明細->可見 = 首行;
    欄_[1].明細->可見 = 首行;
    小計_ += 資料庫::val(欄位文字(QStringLiteral("金額")));
    const bool 末行 = 欄位文字(QStringLiteral("下筆業務員代號")) != 業務;
    業務小計->可見 = 末行;
    if (末行) {
        業務小計->設定文字(金額文字(小計_));
        小計_ = 0;
    }
}

void rpt業務員排行榜::GroupFooter1_Format() {
    for (欄& c : 欄_) {
        if (!c.合計) continue;
        if (c.型 == 種類::毛利率)
            c.合計->設定文字(業務毛利率文字(和_.value("利潤"), 和_.value("合計")) + u'%');
        else
            c.合計->設定文字(金額文字(和_.value(c.名稱)));
    }
}

void rpt業務員排行榜::GroupFooter2_Format() {
    if (!txt筆數) return;
    GroupFooter1_Format();
    txt筆數->設定文字(QString::number(筆數_) + QStringLiteral(" 件"));
    報表版面::群組尾(2)->換頁 = 資料結束() ? 換頁方式::無 : 換頁方式::之後;
    // The next salesperson is ranked and counted from the start.
    名次_ = 排行名次();
    和_.clear();
    筆數_ = 0;
}

std::unique_ptr<rpt業務員排行榜> 建立業務排行版面(const 業務排行條件& c, const QString& 公司名稱,
                                                   const QString& 連線字串) {
    return std::make_unique<rpt業務員排行榜>(c, 公司名稱, 連線字串);
}
