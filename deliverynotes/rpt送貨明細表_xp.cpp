/*
 * Builds the standard note and its siblings from two switches, small type and a remarks column,
 * and fills them row by row. The constructor creates heading, line fields and foot in turn, with
 * the column tables shared by captions and fields so that they line up. 填入明細 writes heading and
 * line and adds the row to the slip's counts. Those counts are printed by 填入單據值 together with the
 * totals, while 填入續頁 blanks them and marks the slip as going on.
 */
#include "deliverynotes/rpt送貨明細表_xp.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/輸出格式.h"

namespace {

constexpr int 左框 = 90, 右框 = 10800, 列高 = 270;

// The line columns: left edges and widths, without and with the remarks.
struct 欄位置 {
    int 左, 寬;
};
// Each column begins where the one before it ends, 90 + 1620 = 1710 and so on, and the last ends
// at 8730 + 2070 = 10800, the right frame. Widening one column means shifting those after it.
constexpr 欄位置 一般欄[] = {{90, 1620}, {1710, 4140}, {5850, 990}, {6840, 540},
                             {7380, 1350}, {8730, 2070}};
// Keeps the same frame with seven columns: the last one ends at 8100 + 2700 = 10800. The first six
// stand in the same order as in 一般欄, since both tables are read by the same index.
constexpr 欄位置 備註欄[] = {{90, 1440}, {1530, 2970}, {4500, 900}, {5400, 540},
                             {5940, 990}, {6930, 1170}, {8100, 2700}};

}  // namespace

// 印備註_ is set in the initialiser list because all three build steps read it.
rpt送貨明細表_xp::rpt送貨明細表_xp(bool 小, bool 印備註) : 印備註_(印備註) {
    文件標題 = QStringLiteral("送貨明細表");
    預設字型 = {QStringLiteral("新細明體"), 11};
    列印寬度 = 10800;
    建立頁首(小);
    建立明細(小);
    建立頁末(小);
    // The footnote's place, where the promotion line moves without one.
    無附註促銷上_ = 1530;
}

void rpt送貨明細表_xp::建立頁首(bool 小) {
    PageHeader->高度 = 3015;
    const double 大字 = 小 ? 14 : 14.5;
    Image1 = PageHeader->新增圖片(QStringLiteral("Image1"), 90, 45, 1365, 870);
    fld公司名稱 = PageHeader->新增欄位(QStringLiteral("fld公司名稱"), 左框, 0, 10710, 450);
    fld公司名稱->字型 = {QStringLiteral("標楷體"), 18};
    fld公司名稱->對齊 = 水平對齊::置中;
    fld地址 = PageHeader->新增欄位(QStringLiteral("fld地址"), 左框, 450, 10710, 270);
    fld地址->字型.大小 = 10;
    fld地址->對齊 = 水平對齊::置中;
    lbl單別 = PageHeader->新增標籤(QStringLiteral("lbl單別"), QStringLiteral("送貨明細表"), 4050,
                                   720, 2700, 405);
    lbl單別->字型 = {QStringLiteral("標楷體"), 16};
    lbl單別->對齊 = 水平對齊::置中;
    int 號 = 0;
    // Captions are numbered in the order they are created, Label1, Label2 and so on, so one
    // inserted in between renames all that follow.
    auto 標籤 = [&](const QString& 字, int 左, int 上, int 寬 = 1080) {
        return PageHeader->新增標籤(QStringLiteral("Label%1").arg(++號), 字, 左, 上, 寬, 列高);
    };
    // Type above 12 points gets a taller box: 14.5 points are 290 twips, more than the 270 of a
    // normal row.
    auto 欄位 = [&](const char* 名, int 左, int 上, int 寬, double 大小 = 11) {
        報表欄位* f =
            PageHeader->新增欄位(QString::fromUtf8(名), 左, 上, 寬, 大小 > 12 ? 360 : 列高);
        f->字型.大小 = 大小;
        f->自動換行 = false;
        return f;
    };
    lbl司機 = PageHeader->新增標籤(QStringLiteral("lbl司機"), QStringLiteral("送貨司機:"), 左框,
                                   1170, 1260, 330);
    lbl司機->字型.大小 = 14;
    fld司機 = 欄位("fld司機", 1350, 1170, 1800, 14);
    標籤(QStringLiteral("頁　　次:"), 8280, 1170);
    fld頁次 = 欄位("fld頁次", 9360, 1170, 900);
    標籤(QStringLiteral("送貨日期:"), 左框, 1530);
    fld送貨日期 = 欄位("fld送貨日期", 1170, 1485, 1800, 大字);
    標籤(QStringLiteral("送貨單號:"), 8280, 1530);
    fld送貨單號 = 欄位("fld送貨單號", 9360, 1485, 1440, 大字);
    標籤(QStringLiteral("客戶名稱:"), 左框, 1890);
    fld客戶代號 = 欄位("fld客戶代號", 1170, 1890, 1080);
    標籤(QStringLiteral("["), 2250, 1890, 180);
    fld客戶名稱 = 欄位("fld客戶名稱", 2430, 1845, 5400, 大字);
    標籤(QStringLiteral("]"), 7830, 1890, 180);
    標籤(QStringLiteral("統一編號:"), 8280, 1890);
    fld統一編號 = 欄位("fld統一編號", 9360, 1890, 1440);
    // The last two heading lines sit close enough for the rule under them to
    // pass below their text and above the column captions.
    標籤(QStringLiteral("送貨地址:"), 左框, 2190);
    fld送貨地址 = 欄位("fld送貨地址", 1170, 2190, 7020);
    標籤(QStringLiteral("聯絡電話:"), 8280, 2190);
    fld聯絡電話 = 欄位("fld聯絡電話", 9360, 2190, 1440);
    標籤(QStringLiteral("業  務  員:"), 左框, 2415);
    fld業務員 = 欄位("fld業務員", 1170, 2415, 1530);
    標籤(QStringLiteral("聯  絡  人:"), 2790, 2415);
    fld聯絡人 = 欄位("fld聯絡人", 3870, 2415, 1530);
    標籤(QStringLiteral("傳真號碼:"), 5490, 2415);
    fld傳真號碼 = 欄位("fld傳真號碼", 6570, 2415, 1620);
    標籤(QStringLiteral("發票號碼:"), 8280, 2415);
    fld發票號碼 = 欄位("fld發票號碼", 9360, 2415, 1440);
    QStringList 標題{QStringLiteral("產  品  代  號"), QStringLiteral("產　　品　　名　　稱"),
                     QStringLiteral("數  量"),         QStringLiteral("單位"),
                     QStringLiteral("單  價"),         QStringLiteral("金　額")};
    // The captions are matched to the columns by position, so this one must come last, as entry 6
    // of 備註欄; 一般欄 has no such entry.
    if (印備註_) 標題 << QStringLiteral("備　　註");
    for (int i = 0; i < 標題.size(); ++i) {
        const 欄位置 p = 印備註_ ? 備註欄[i] : 一般欄[i];
        標籤(標題[i], p.左, 2710, p.寬)->對齊 = 水平對齊::置中;
    }
    PageHeader->新增線條(QStringLiteral("Line1"), 左框, 2715, 右框, 2715);
    PageHeader->新增線條(QStringLiteral("Line2"), 左框, 3000, 右框, 3000);
}

void rpt送貨明細表_xp::建立明細(bool 小) {
    Detail->高度 = 列高;
    const double 字 = 小 ? 10 : 11;
    const 欄位置* p = 印備註_ ? 備註欄 : 一般欄;
    auto 欄位 = [&](const char* 名, int i, 水平對齊 對齊 = 水平對齊::靠左) {
        報表欄位* f = Detail->新增欄位(QString::fromUtf8(名), p[i].左, 0, p[i].寬, 列高);
        f->字型.大小 = 字;
        f->對齊 = 對齊;
        f->自動換行 = false;
        return f;
    };
    fld產品代號 = 欄位("fld產品代號", 0);
    fld產品名稱 = 欄位("fld產品名稱", 1);
    fld數量 = 欄位("fld數量", 2, 水平對齊::靠右);
    fld單位 = 欄位("fld單位", 3, 水平對齊::置中);
    fld單價 = 欄位("fld單價", 4, 水平對齊::靠右);
    fld金額 = 欄位("fld金額", 5, 水平對齊::靠右);
    // Without the remarks column the pointer stays nullptr, which 填入明細 tests before writing.
    if (印備註_) fld明細備註 = 欄位("fld明細備註", 6);
}

void rpt送貨明細表_xp::建立頁末(bool 小) {
    // The siblings: a taller band, blocks 60 twips lower, the footnote and
    // promotion lines 90 twips lower.
    const bool 標準 = !小 && !印備註_;
    const int 下移 = 標準 ? 0 : 60;
    // The height covers the promotion line, the lowest part of the foot. In the siblings it ends
    // at 1530 + 270 + 270 = 2070 exactly; in the standard layout it ends at 1980, 15 twips short
    // of 1995.
    建立高度標記(列高, 標準 ? 1995 : 2070);
    Detail->新增線條(QStringLiteral("Line3"), 左框, 315, 右框, 315);
    // Adds 下移 to the top by itself. Fields created directly on Detail have to add it themselves,
    // or they would stand 60 twips above their captions in the siblings.
    auto 標籤 = [&](const char* 名, const QString& 字, int 左, int 上, int 寬, int 高 = 列高) {
        return Detail->新增標籤(QString::fromUtf8(名), 字, 左, 上 + 下移, 寬, 高);
    };
    標籤("Label備", QStringLiteral("備"), 左框, 405, 270);
    標籤("Label註", QStringLiteral("註"), 左框, 720, 270);
    fld備註 = Detail->新增欄位(QStringLiteral("fld備註"), 405, 360 + 下移, 4500, 630);
    // The signature box's caption reads down, one whole character a line,
    // above the quantity-total line.
    int i = 0;
    for (const char* 字 : {"客", "戶", "簽", "收"}) {
        const QByteArray 名 = QStringLiteral("Label簽%1").arg(i + 1).toUtf8();
        // The tops are 330, 545, 760 and 975, so the last character ends at 1190, just above the
        // 1200 of the next line; both move by 下移 together.
        標籤(名.constData(), QString::fromUtf8(字), 5040, 330 + 215 * i, 270, 215)->字型.大小 = 9;
        ++i;
    }
    標籤("Label合計", QStringLiteral("合　　計"), 7380, 360, 1350, 300);
    標籤("Label營業稅", QStringLiteral("營  業  稅"), 7380, 660, 1350, 300);
    標籤("Label總計", QStringLiteral("總　　計"), 7380, 960, 1350, 300);
    auto 合計 = [&](const char* 名, int 上) {
        // The box ends at 8730 + 1980 = 10710, which leaves 90 twips between the right-aligned
        // figures and the frame.
        報表標籤* l = 標籤(名, {}, 8730, 上, 1980, 300);
        l->字型.大小 = 12;
        l->對齊 = 水平對齊::靠右;
        return l;
    };
    lbl合計 = 合計("lbl合計", 360);
    lbl營業稅 = 合計("lbl營業稅", 660);
    lbl總計 = 合計("lbl總計", 960);
    // The quantity-total line stays clear of the footnote line below it.
    const int 列上 = 1200;
    標籤("Label數量合計", QStringLiteral("數量合計:"), 左框, 列上, 1080);
    lbl數量合計 = 標籤("lbl數量合計", {}, 1170, 列上, 900);
    lbl產品項次 = 標籤("lbl產品項次", QStringLiteral("產品項次:"), 2160, 列上, 1080);
    fld產品項次 = Detail->新增欄位(QStringLiteral("fld產品項次"), 3240, 列上 + 下移, 720, 列高);
    lbl收款方式 = 標籤("lbl收款方式", QStringLiteral("收款方式:"), 4050, 列上, 1080);
    fld收款方式 = Detail->新增欄位(QStringLiteral("fld收款方式"), 5130, 列上 + 下移, 2160, 列高);
    lbl下單號碼 = 標籤("lbl下單號碼", QStringLiteral("PO:"), 7380, 列上, 450);
    fld下單號碼 = Detail->新增欄位(QStringLiteral("fld下單號碼"), 7830, 列上 + 下移, 2880, 列高);
    // Already includes the siblings' shift of 90 twips, so the footnote is created directly on
    // Detail and not through 標籤, which would add another 60.
    const int 附註上 = 標準 ? 1440 : 1530;
    lbl附註1 = Detail->新增標籤(QStringLiteral("lbl附註1"), {}, 左框, 附註上, 10710, 列高);
    lbl附註1->字型.大小 = 10;
    建立促銷資訊(左框, 附註上 + 270, 10710);
}

void rpt送貨明細表_xp::設定頁邊界() { 頁面().設定邊界(450, 0, 400, 200); }

void rpt送貨明細表_xp::套用設定(bool) {
    const auto& s = g();
    if (s.g列印商標)
        Image1->載入圖片(s.g商標檔案);
    else
        Image1->清除圖片();
    套用列印金額();
    if (s.g設定2 == QStringLiteral("1"))
        for (報表文字* c : std::initializer_list<報表文字*>{lbl產品項次, fld產品項次, lbl收款方式,
                                                           fld收款方式})
            c->可見 = false;
    lbl附註1->設定標題(s.g送貨附註說明);
    套用促銷資訊(無附註促銷上_);
}

void rpt送貨明細表_xp::填入明細(int r) {
    const auto& s = g();
    fld公司名稱->設定文字(s.g公司名稱);
    fld地址->設定文字(s.g公司地址 + QStringLiteral("  TEL：") + s.g公司電話 +
                      QStringLiteral("  FAX：") + s.g公司傳真);
    lbl單別->設定標題(退貨單(r) ? QStringLiteral("退貨明細表") : QStringLiteral("送貨明細表"));
    填入共同欄位(r);
    計入品項(r);
    fld備註->設定文字(值(欄備註, r));
    fld收款方式->設定文字(值(欄收款方式, r));
    if (fld明細備註) fld明細備註->設定文字(值(欄明細備註, r));
    fld司機->設定文字(值(欄司機, r));
    // The caption is hidden for a slip without a driver and shown again for the next slip that has
    // one, as this is set anew on every row.
    lbl司機->可見 = !值(欄司機, r).isEmpty();
    const QString 下單 = 值(欄下單號碼, r);
    lbl下單號碼->可見 = !下單.isEmpty();
    fld下單號碼->可見 = !下單.isEmpty();
    fld下單號碼->設定文字(下單);
    // Comes after 填入共同欄位, which would otherwise write the zeros back.
    零不印({fld數量, fld單價, fld金額});
    fld頁次->設定文字(QString::number(m頁次));
}

void rpt送貨明細表_xp::填入單據值(int r) {
    // Prints what 計入品項 has gathered over all pages of the slip, so it must run before 單據結束 clears
    // the counts.
    fld產品項次->設定文字(QString::number(m品項數));
    lbl數量合計->設定文字(純數字文字(m數量合計));
    設定合計(千分位(值(欄合計, r)), 千分位(值(欄稅額, r)), 千分位(值(欄總計, r)));
}

void rpt送貨明細表_xp::填入續頁(int) {
    ++m頁次;
    // These controls keep their text until it is replaced. Without the blanks a continued page
    // would show an earlier slip's counts and the payment terms 填入明細 has just written; the terms
    // return with the next row.
    fld產品項次->設定文字({});
    lbl數量合計->設定文字({});
    fld收款方式->設定文字({});
    設定續下頁();
}
