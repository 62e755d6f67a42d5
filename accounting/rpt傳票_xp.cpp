/*
 * Lays out a printed voucher in two formats that share their code and differ mainly in a table of
 * positions. The constructor builds the page heading, and in Detail one row zone with the totals
 * and signatures below it, which stay hidden until 套用設定 shows them. 填入明細 writes a row together
 * with the heading; the totals then come from 填入單據值, or are masked by 填入續頁 where the voucher runs
 * on. The page number is shared state: set at report start, printed with each row and raised by
 * 填入續頁.
 */
#include "accounting/rpt傳票_xp.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
const QString 現金 = QStringLiteral("現金");

// Where the two formats differ (twips).
struct 幾何 {
    // The two tables below fill these fields by position and all are int, so a field added or
    // moved here must move in both; the compiler would accept a swap.
    int 列數, 首高, 號上, 規上, 題上, 規下, 摘寬, 借左, 借寬, 合計寬, 格上, 格高, 列底, 合上, 合底, 簽上,
        雙一, 雙二, 一般高, 頁末高;
};
// The columns must meet at fixed rules: 4410 + 摘寬 = 借左 and 借左 + 借寬 = 9720. Here 4410 + 4230 = 8640
// and 8640 + 1080 = 9720; in 格式2, 4410 + 4320 = 8730 and 8730 + 990 = 9720.
const 幾何 格式1{8, 2040, 1170, 1530, 1665, 2025, 4230, 8640, 1080, 4050, 90, 360, 450, 540, 990, 1170,
                1530, 1575, 445, 1620};
const 幾何 格式2{12, 1455, 630, 990, 1080, 1440, 4320, 8730, 990, 4230, 0, 270, 360, 450, 855, 990,
                1350, 1395, 300, 1530};

}  // namespace

傳票版面::傳票版面(int 格式) : 補頁明細版面(4), 格式_(格式) {
    // A value other than 2 gives the first format.
    const 幾何& k = 格式 == 2 ? 格式2 : 格式1;
    列數_ = k.列數;
    setObjectName(格式 == 2 ? QStringLiteral("rpt傳票1_xp") : QStringLiteral("rpt傳票_xp"));
    文件標題 = QStringLiteral("傳票");
    預設字型 = {明體, 11};
    列印寬度 = 10800;

    報表區段* 首 = PageHeader;
    首->高度 = k.首高;
    fld公司名稱 = 首->新增欄位(QStringLiteral("fld公司名稱"), 90, 0, 10710, 540);
    fld公司名稱->字型 = {楷體, 20};
    fld公司名稱->對齊 = 水平對齊::置中;
    // Format 2 has no title line of its own: 填入明細 tests this pointer and puts the title after the
    // company name instead.
    if (格式 != 2) {
        lbl抬頭 = 首->新增標籤(QStringLiteral("lbl抬頭"), {}, 4320, 540, 2250, 540);
        lbl抬頭->字型 = {楷體, 18};
        lbl抬頭->對齊 = 水平對齊::置中;
    }
    auto 標 = [&](const QString& 名, const QString& 字, int 左, int 上, int 寬, double 大,
                 水平對齊 對齊 = 水平對齊::靠左) {
        auto* l = 首->新增標籤(名, 字, 左, 上, 寬, 360);
        l->字型 = {明體, 大};
        l->對齊 = 對齊;
        return l;
    };
    標(QStringLiteral("lbl傳票號碼"), QStringLiteral("傳票號碼："), 90, k.號上, 1260, 12);
    fld傳票號碼 = 首->新增欄位(QStringLiteral("fld傳票號碼"), 1350, k.號上, 2700, 360);
    fld傳票號碼->字型 = {明體, 14};
    標(QStringLiteral("lbl頁次"), QStringLiteral("頁次："), 9450, k.號上, 810, 12);
    fld頁次 = 首->新增欄位(QStringLiteral("fld頁次"), 10260, k.號上, 450, 360);
    fld頁次->字型 = {明體, 12};
    const auto 中 = 水平對齊::置中;
    標(QStringLiteral("lbl科目"), QStringLiteral("會 計 科 目"), 90, k.題上, 1260, 11, 中);
    標(QStringLiteral("lbl名稱"), QStringLiteral("科　　目　　名　　稱"), 1350, k.題上, 3060, 11, 中);
    標(QStringLiteral("lbl摘要"), QStringLiteral("摘　　　　　　　　　要"), 4410, k.題上, k.摘寬, 11, 中);
    標(QStringLiteral("lbl借方"), QStringLiteral("借方金額"), k.借左, k.題上, k.借寬, 11, 中);
    標(QStringLiteral("lbl貸方"), QStringLiteral("貸方金額"), 9720, k.題上, 1080, 11, 中);
    首->新增線條(QStringLiteral("Line頁首上"), 90, k.規上, 10800, k.規上);
    首->新增線條(QStringLiteral("Line頁首下"), 90, k.規下, 10800, k.規下);
    // The uprights run past the lower rule to the section's end (2025 to 2040 in the first
    // format), so they reach the row zone's uprights, which stand at the same x.
    for (int x : {90, 1350, 4410, k.借左, 9720, 10800})
        首->新增線條(QStringLiteral("Line頁首直"), x, k.規上, x, k.首高);

    // The row zone.
    auto 格 = [&](const QString& 名, int 左, int 上, int 寬, 水平對齊 對齊) {
        auto* f = Detail->新增欄位(名, 左, 上, 寬, k.格高);
        f->對齊 = 對齊;
        f->自動換行 = false;
        return f;
    };
    const auto 左 = 水平對齊::靠左, 右 = 水平對齊::靠右;
    fld會計科目 = 格(QStringLiteral("fld會計科目"), 180, k.格上, 1170, 左);
    fld科目名稱 = 格(QStringLiteral("fld科目名稱"), 1440, k.格上, 2970, 左);
    // The text starts 90 right of the rule at 4410, and the width gives up the same 90 to end at
    // 借左.
    fld摘要 = 格(QStringLiteral("fld摘要"), 4500, k.格上, k.摘寬 - 90, 左);
    fld借方金額 = 格(QStringLiteral("fld借方金額"), k.借左, k.格上, 990, 右);
    fld貸方金額 = 格(QStringLiteral("fld貸方金額"), 9720, k.格上, 990, 右);
    for (int x : {90, 1350, 4410, k.借左, 9720, 10800})
        Detail->新增線條(QStringLiteral("Line明細直"), x, 0, x, k.列底);
    // The plain height covers the row zone alone. A control placed below it must also join 頁末控制項_,
    // or it stays visible on ordinary rows.
    Detail->高度 = k.一般高;
    建立高度標記(k.一般高, k.頁末高);

    // The totals and signature zones: on a page's last band only.
    頁末控制項_ << Detail->新增線條(QStringLiteral("Line列底"), 90, k.列底, 10800, k.列底);
    fld傳票日期 = 格(QStringLiteral("fld傳票日期"), 180, k.合上, 4140, 中);
    auto* 合計 = Detail->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　　　　　　　　計"), 4500,
                                  k.合上, k.合計寬, 360);
    合計->對齊 = 中;
    fld借方合計 = 格(QStringLiteral("fld借方合計"), k.借左, k.合上, 990, 右);
    fld貸方合計 = 格(QStringLiteral("fld貸方合計"), 9720, k.合上, 990, 右);
    頁末控制項_ << fld傳票日期 << 合計 << fld借方合計 << fld貸方合計;
    // No upright at 1350 here: the date box, 180 to 4320, spans the code and name columns.
    for (int x : {90, 4410, k.借左, 9720, 10800})
        頁末控制項_ << Detail->新增線條(QStringLiteral("Line合計直"), x, k.列底, x, k.合底);
    頁末控制項_ << Detail->新增線條(QStringLiteral("Line合計底"), 90, k.合底, 10800, k.合底);
    const struct {
        const char* 字;
        int 左, 右;
    } 簽[] = {{"主管：", 180, 2835}, {"審核：", 4140, 6840}, {"製票：", 8100, 10800}};
    int n = 0;
    for (const auto& s : 簽) {
        ++n;
        auto* l = Detail->新增標籤(QStringLiteral("lbl簽%1").arg(n), QString::fromUtf8(s.字), s.左, k.簽上,
                                   810, 360);
        l->字型 = {明體, 12};
        頁末控制項_ << l
                    << Detail->新增線條(QStringLiteral("Line簽%1上").arg(n), s.左, k.雙一, s.右, k.雙一)
                    << Detail->新增線條(QStringLiteral("Line簽%1下").arg(n), s.左, k.雙二, s.右, k.雙二);
    }
    for (報表控制項* c : 頁末控制項_) c->可見 = false;
}

// Takes the date as digits without separators, three for the year: "0990305" gives "99 年 03 月 05
// 日". The year passes through a number and loses its leading zero; month and day keep theirs.
QString 傳票版面::日期文字(const QString& 日期) {
    const QString d = 日期.trimmed();
    if (d.isEmpty()) return {};
    return QString::number(static_cast<int>(資料庫::val(d.left(3)))) + QStringLiteral(" 年 ") +
           d.mid(3, 2) + QStringLiteral(" 月 ") + d.right(2) + QStringLiteral(" 日");
}

QString 傳票版面::傳票標題(int r) const {
    // The voucher's own rows decide: a cash row without a debit is paid out,
    // one without a credit is received; both: paid out.
    const QString 號 = 值(4, r).trimmed();
    bool 收 = false, 支 = false;
    for (int i = 0; i <= 最後列(); ++i) {
        // Rows are matched on the trimmed voucher number over the whole data, so they need not be
        // adjacent. Cash is recognised by the account name in column 7, not by its code.
        if (值(4, i).trimmed() != 號 || 值(7, i).trimmed() != 現金) continue;
        if (資料庫::val(值(9, i)) == 0) 支 = true;
        if (資料庫::val(值(10, i)) == 0) 收 = true;
    }
    if (支) return QStringLiteral("現金支出");
    if (收) return QStringLiteral("現金收入");
    // Reached when the voucher has no cash row, or its cash rows carry both amounts; the session's
    // title then stands.
    return g().g傳票標題;
}

void 傳票版面::ActiveReport_ReportStart() {
    // The walk and the page number start over, so a second run of the same layout does not carry
    // on from the first.
    重設走訪();
    頁次_ = 1;
    頁面().方向 = 紙張方向::直式;
    設定半張紙(頁面(), 半張紙時機::開始, g().g點陣印表機, g().g半張紙);
    頁面().設定邊界(400, 0, 400, 200);
}

void 傳票版面::ActiveReport_PrintProgress() {
    設定半張紙(頁面(), 半張紙時機::列印中, g().g點陣印表機, g().g半張紙);
}

void 傳票版面::ActiveReport_ReportEnd() {
    if (格式_ == 2) 設定半張紙(頁面(), 半張紙時機::結束, g().g點陣印表機, g().g半張紙);
}

void 傳票版面::套用設定(bool 頁末) {
    for (報表控制項* c : 頁末控制項_) c->可見 = 頁末;
}

void 傳票版面::填入明細(int r) {
    auto 文 = [&](int 欄) { return 值(欄, r).trimmed(); };
    const QString 標題 = 傳票標題(r);
    if (lbl抬頭) lbl抬頭->設定標題(標題);
    fld公司名稱->設定文字(格式_ == 2 ? 文(0) + QStringLiteral("－") + 標題 : 文(0));
    fld傳票號碼->設定文字(文(4));
    fld傳票日期->設定文字(日期文字(文(5)));
    // The debit amount alone decides the side. A row with debit 0 and credit 500 has its code and
    // name indented by one full-width space, the debit box blank and 500 under credit; a row with
    // both 0 is indented with both boxes blank.
    const bool 借方 = 資料庫::val(文(9)) != 0;
    const QString 縮排 = 借方 ? QString() : QStringLiteral("　");
    fld會計科目->設定文字(縮排 + 文(6));
    fld科目名稱->設定文字(縮排 + 文(7));
    fld摘要->設定文字(文(8));
    fld借方金額->設定文字(借方 ? 數字格式化(文(9)) : QString());
    fld貸方金額->設定文字(資料庫::val(文(10)) != 0 ? 數字格式化(文(10)) : QString());
    fld頁次->設定文字(QString::number(頁次_));
}

void 傳票版面::填入單據值(int r) {
    // Nothing is added up here: columns 11 and 12 of row r must already hold the voucher's totals.
    fld借方合計->設定文字(數字格式化(值(11, r).trimmed()));
    fld貸方合計->設定文字(數字格式化(值(12, r).trimmed()));
}

void 傳票版面::填入續頁(int) {
    fld借方合計->設定文字(QStringLiteral("********"));
    fld貸方合計->設定文字(QStringLiteral("********"));
    // 填入明細 prints the number with each row, so the raise shows from the next row filled: rows
    // before it say 1, those after it 2. Raised ahead of a page's last row, it would put the next
    // number on that page.
    ++頁次_;
}
