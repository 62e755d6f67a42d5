/*
 * Lays out and fills two kinds of printed list: the purchase lines, by date or by vendor, and the
 * outstanding lines. A constructor binds the statement, then places captions, groups and fields;
 * fields given no column name get their text row by row in Detail_Format. That method also
 * compares each row with the one before, blanks repeated values and adds up the members that the
 * footer methods print. These members are the handlers' only link, so the start handler must run
 * first, and the rows of a group must be adjacent and formatted before its footer.
 */
#include "reports/purchase/rpt進貨明細表.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/分頁工作表.h"

namespace {

const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

// A 7-digit date as month and day ("113/02/05" → "02/05").
QString 月日(const QString& 日期) { return 民國日期遮罩(日期).right(5); }

// The class fixes the order, whatever the caller's criteria say. Groups are recognised by a change
// from the previous row, so rows sorted the other way would split a vendor into several groups and
// count it more than once.
進貨報表條件 依序(進貨報表條件 c, bool 依廠商) {
    c.排序方式 = 依廠商 ? 2 : 1;
    return c;
}

// The detail lists' heading: 11 pt, the dates under the page number, a rule
// over the captions, each caption underlined.
const 表頭配置 明細表頭{.高度 = 2175,
                        .內容寬 = 10710,
                        .字級 = 11,
                        .標題左 = 3555,
                        .標題寬 = 3780,
                        .頁次上 = 1035,
                        .頁次左 = 9000,
                        .頁次值左 = 10125,
                        .日期上 = 1350,
                        .日期標籤寬 = 1125,
                        .起日左 = 1215,
                        .至左 = 2250,
                        .末日左 = 2520,
                        .日期寬 = 1035,
                        .印表上 = 1350,
                        .印表左 = 9000,
                        .印表值左 = 10125,
                        .日期置中 = true,
                        .橫線 = {1725},
                        .欄標題上 = 1785,
                        .欄底線 = 2115};

// The outstanding lines' heading: 12 pt, the captions at 1905 under a rule
// at 1815.
const 表頭配置 未到料表頭{.高度 = 2280,
                          .內容寬 = 10710,
                          .字級 = 12,
                          .標題左 = 4050,
                          .標題寬 = 2790,
                          .頁次上 = 1080,
                          .頁次左 = 8550,
                          .頁次值左 = 9810,
                          .日期上 = 1425,
                          .日期標籤寬 = 1260,
                          .起日左 = 1350,
                          .至左 = 2340,
                          .末日左 = 2700,
                          .日期寬 = 990,
                          .印表上 = 1425,
                          .印表左 = 8550,
                          .印表值左 = 9810,
                          .日期置中 = true,
                          .橫線 = {1815},
                          .欄標題上 = 1905,
                          .欄底線 = 2265};

}  // namespace

QString 數量單位文字(const QString& 數量, const QString& 單位) {
    return 數字格式化(數量.trimmed()) + 單位.trimmed();
}

// ---- The purchase detail lists ------------------------------------------------------

進貨明細版面::進貨明細版面(bool 依廠商, 進貨報表條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = QStringLiteral("採購明細表"),
                    .日期標籤 = QStringLiteral("採購日期："),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱),
                    .配置 = 明細表頭}),
      依廠商_(依廠商),
      條件_(依序(std::move(條件), 依廠商)) {
    // Reads the member 條件_, which has the order set; the parameter was moved into it. The base
    // initialiser could still take the dates from the parameter because a base is built before the
    // members.
    繫結陳述(std::move(連線字串), 進貨明細陳述(條件_).查詢語法());
    setObjectName(依廠商 ? QStringLiteral("rpt進貨明細表依廠商") : QStringLiteral("rpt進貨明細表依日期"));
    預設字型.大小 = 11;
    // The slip number, date and vendor columns trade places by the order.
    const int 單左 = 依廠商 ? 1125 : 90, 日左 = 依廠商 ? 2160 : 1125, 廠左 = 依廠商 ? 90 : 1665;
    // The first three columns fill 90 to 2655 in either order, 45 apart. By date the slip ends at
    // 1080, the date runs from 1125 to 1620 and the vendor from 1665 to 2655; by vendor, the
    // vendor ends at 1080, the slip runs from 1125 to 2115 and the date from 2160 to 2655. The
    // columns from 2700 on therefore stay put.
    加入欄標題({{QStringLiteral("lbl進貨單號"), QStringLiteral("採購單號"), 單左, 990, 中},
                {QStringLiteral("lbl異動日期"), QStringLiteral("日期"), 日左, 495, 中},
                {QStringLiteral("lbl廠商簡稱"), QStringLiteral("廠　商"), 廠左, 990, 中},
                {QStringLiteral("lbl產品代號"), QStringLiteral("產 品 代 號"), 2700, 1350, 中},
                {QStringLiteral("lbl產品名稱"), QStringLiteral("產　　  品　  　名　　  稱"), 4095, 3915, 中},
                {QStringLiteral("lbl數量"), QStringLiteral("數  量"), 8055, 990, 中},
                {QStringLiteral("lbl單價"), QStringLiteral("單  價"), 9090, 810, 中},
                {QStringLiteral("lbl小計"), QStringLiteral("小　計"), 9945, 855, 中}});
    // Groups: the vendor (by vendor), then the slip; they print nothing.
    if (依廠商) 新增群組(QStringLiteral("廠商代號"))->高度 = 0;
    // Footers are numbered by the order in which groups are added, with 1 as the closing line. By
    // date the slip is group 2; by vendor the vendor is 2 and the slip 3. A group added ahead of
    // these would shift the numbers used below and the one GroupFooter2_Format stands for.
    新增群組(QStringLiteral("進貨單號"))->高度 = 0;

    Detail->高度 = 420;
    // The fields with {} in the column's place are set in Detail_Format and so need their pointers
    // kept. Product code and name print their column as it is and need none.
    txt進貨單號 = 欄位(Detail, QStringLiteral("txt進貨單號"), 單左, 990, {}, 中, {}, 60);
    txt異動日期 = 欄位(Detail, QStringLiteral("txt異動日期"), 日左, 495, {}, 中, {}, 60);
    txt廠商簡稱 = 欄位(Detail, QStringLiteral("txt廠商簡稱"), 廠左, 990, {}, 左, {}, 60);
    欄位(Detail, QStringLiteral("txt產品代號"), 2700, 1350, QStringLiteral("產品代號"), 左, {}, 60);
    欄位(Detail, QStringLiteral("txt產品名稱"), 4095, 3915, QStringLiteral("產品名稱"), 左, {}, 60);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), 8055, 990, {}, 右, {}, 60);
    txt單價 = 欄位(Detail, QStringLiteral("txt單價"), 9090, 810, {}, 右, {}, 60);
    txt小計 = 欄位(Detail, QStringLiteral("txt小計"), 9945, 855, {}, 右, {}, 60);
    // The rule starts to the right of what stays blank on a group's later lines: at 1125 past the
    // vendor, or at 2700 past slip, date and vendor.
    Detail->新增線條(QStringLiteral("lin明細"), 依廠商 ? 1125 : 2700, 405, 內容右端(), 405);

    // A set of totals: quantity, 合計, 稅額, 總計 in bold from 起 on.
    auto 合計欄 = [this](報表區段* 區, const QString& 前綴, int 起, 報表欄位** 量, 報表欄位** 合,
                         報表欄位** 稅, 報表欄位** 總) {
        const QStringList 字 = {QStringLiteral("數量："), QStringLiteral("合計："),
                               QStringLiteral("稅額："), QStringLiteral("總計：")};
        const QStringList 名 = {QStringLiteral("數量"), QStringLiteral("合計"), QStringLiteral("稅額"),
                               QStringLiteral("總計")};
        // Addresses of the member pointers, so that one loop can create either set of footer
        // fields and store them. The order here must match 字 and 名, or a total would print under
        // another's caption.
        報表欄位** 欄[] = {量, 合, 稅, 總};
        // Splits the width from 起 to the right end into four equal parts. Each holds a caption of
        // 630 and a field of 段 - 660: with 段 at 2000 the field is 1340 wide and ends 30 short of
        // the next part.
        const int 段 = (內容右端() - 起) / 4;
        for (int i = 0; i < 4; ++i) {
            // The closing line's fields: txt數量合計, txt合計, txt稅額, txt總計.
            const QString 欄名 = 前綴.isEmpty() && i == 0 ? QStringLiteral("數量合計") : 前綴 + 名[i];
            標籤(區, QStringLiteral("lbl%1字").arg(欄名), 字[i], 起 + 段 * i, 630, 60);
            *欄[i] = 欄位(區, QStringLiteral("txt") + 欄名, 起 + 段 * i + 630, 段 - 660, {}, 右, {}, 60);
            (*欄[i])->字型.粗體 = true;
        }
    };
    // The slip's (by date) or the vendor's footer; by vendor the slip's
    // footer prints nothing.
    報表區段* 組尾 = 報表版面::群組尾(2);
    組尾->高度 = 420;
    合計欄(組尾, 依廠商 ? QStringLiteral("廠商") : QStringLiteral("單號"), 2700, &txt組數量, &txt組合計,
           &txt組稅額, &txt組總計);
    橫線(組尾, QStringLiteral("lin組"), 405);
    if (依廠商) {
        報表版面::群組尾(3)->高度 = 0;
        報表版面::群組尾(3)->可見 = false;
    }

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 480;
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 90, 1125, 60);
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), 1215, 630, {}, 中, {}, 60);
    txt筆數->字型.粗體 = true;
    標籤(尾, QStringLiteral("lbl件"), QStringLiteral("件"), 1845, 360, 60);
    合計欄(尾, QString(), 2700, &txt數量合計, &txt合計, &txt稅額, &txt總計);
    橫線(尾, QStringLiteral("lin合計"), 465);
}

// The counters are members and would carry over into another run of the same object. 首列_ makes the
// first row open a group even if its slip number is empty and so equals the cleared 前單號_.
void 進貨明細版面::ActiveReport_ReportStart() {
    前單號_.clear();
    前廠商_.clear();
    首列_ = true;
    組數_ = 0;
    組_ = {};
    全部_ = {};
}

// Adds to the totals while it fills the fields, so it counts on one call per row; a second call
// for the same row would add its quantity twice.
void 進貨明細版面::Detail_Format() {
    const QString 單號 = 欄位文字(QStringLiteral("進貨單號"));
    const QString 廠商 = 欄位文字(QStringLiteral("廠商代號"));
    const bool 新單 = 首列_ || 單號 != 前單號_;
    const bool 新廠商 = 首列_ || 廠商 != 前廠商_;
    // The group's fields on its first line only, also over a page break.
    const bool 首行 = 依廠商_ ? 新廠商 : 新單;
    if (首行) ++組數_;
    const QString 日期 = 月日(欄位文字(QStringLiteral("異動日期")));
    if (依廠商_) {
        txt進貨單號->設定文字(單號);
        txt異動日期->設定文字(日期);
        txt廠商簡稱->設定文字(首行 ? 欄位文字(QStringLiteral("廠商簡稱")) : QString());
    } else {
        txt進貨單號->設定文字(首行 ? 單號 : QString());
        txt異動日期->設定文字(首行 ? 日期 : QString());
        txt廠商簡稱->設定文字(首行 ? 欄位文字(QStringLiteral("廠商簡稱")) : QString());
    }
    txt數量->設定文字(數量單位文字(欄位文字(QStringLiteral("數量")), 欄位文字(QStringLiteral("單位"))));
    txt單價->設定文字(數字格式化(欄位文字(QStringLiteral("單價"))));
    txt小計->設定文字(金額文字(資料庫::val(欄位文字(QStringLiteral("小計")))));

    const double 數量 = 資料庫::val(欄位文字(QStringLiteral("數量")));
    // Each row goes into both sums at once. The closing line thus doesn't depend on the group
    // footers, which clear 組_.
    組_.數量 += 數量;
    全部_.數量 += 數量;
    // A slip's figures, repeated on its lines, count once.
    if (新單) {
        // Three lines of a slip with quantities 5, 3 and 2, each carrying 合計 1000, 稅額 50 and 總計
        // 1050, add 10 to the quantity but 1000, 50 and 1050 only once. In the vendor list several
        // slips add up this way before the footer prints.
        const double 合 = 資料庫::val(欄位文字(QStringLiteral("合計")));
        const double 稅 = 資料庫::val(欄位文字(QStringLiteral("稅額")));
        const double 總 = 資料庫::val(欄位文字(QStringLiteral("總計")));
        for (金額* t : {&組_, &全部_}) {
            t->合計 += 合;
            t->稅額 += 稅;
            t->總計 += 總;
        }
    }
    // The keys move on only after the tests above have used the previous row's values.
    前單號_ = 單號;
    前廠商_ = 廠商;
    首列_ = false;
}

// Prints the group's sums and then clears them for the next group. Without the reset each footer
// would show a running total; clearing before printing would show zeros.
void 進貨明細版面::GroupFooter2_Format() {
    txt組數量->設定文字(數量文字(組_.數量));
    txt組合計->設定文字(金額文字(組_.合計));
    txt組稅額->設定文字(金額文字(組_.稅額));
    txt組總計->設定文字(金額文字(組_.總計));
    組_ = {};
}

void 進貨明細版面::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(組數_));
    txt數量合計->設定文字(數量文字(全部_.數量));
    txt合計->設定文字(金額文字(全部_.合計));
    txt稅額->設定文字(金額文字(全部_.稅額));
    txt總計->設定文字(金額文字(全部_.總計));
}

// ---- The outstanding lines -------------------------------------------------------

rpt未到料明細表::rpt未到料明細表(進貨報表條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = QStringLiteral("未到料明細表"),
                    .日期標籤 = QStringLiteral("採購日期："),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱),
                    .配置 = 未到料表頭}),
      條件_(std::move(條件)) {
    // 未到料陳述 sorts by date and slip whatever 排序方式 holds, so the criteria are used as given, without
    // 依序.
    繫結陳述(std::move(連線字串), 未到料陳述(條件_).查詢語法());
    setObjectName(QStringLiteral("rpt未到料明細表"));
    預設字型.大小 = 12;
    加入欄標題({{QStringLiteral("lbl進貨單號"), QStringLiteral("採購單號"), 90, 1170, 中},
                {QStringLiteral("lbl異動日期"), QStringLiteral("採購日期"), 1305, 1080, 中},
                {QStringLiteral("lbl廠商簡稱"), QStringLiteral("廠　商"), 2430, 1170, 中},
                {QStringLiteral("lbl產品代號"), QStringLiteral("產  品 代  號"), 3645, 1710, 中},
                {QStringLiteral("lbl產品名稱"), QStringLiteral("產　　品　　名　　稱"), 5400, 4140, 中},
                {QStringLiteral("lbl數量"), QStringLiteral("數  量"), 9585, 1215, 中}});
    // A rule after each slip.
    新增群組(QStringLiteral("進貨單號"))->高度 = 0;
    // Group 2 is the slip here. Its footer holds just the rule and no figures, which is why this
    // class has no GroupFooter2_Format.
    報表區段* 單尾 = 報表版面::群組尾(2);
    單尾->高度 = 15;
    橫線(單尾, QStringLiteral("lin單"));

    Detail->高度 = 360;
    txt進貨單號 = 欄位(Detail, QStringLiteral("txt進貨單號"), 90, 1170, {}, 中, {}, 45);
    txt異動日期 = 欄位(Detail, QStringLiteral("txt異動日期"), 1305, 1080, {}, 中, {}, 45);
    txt廠商簡稱 = 欄位(Detail, QStringLiteral("txt廠商簡稱"), 2430, 1170, {}, 左, {}, 45);
    欄位(Detail, QStringLiteral("txt產品代號"), 3645, 1710, QStringLiteral("產品代號"), 左, {}, 45);
    欄位(Detail, QStringLiteral("txt產品名稱"), 5400, 4140, QStringLiteral("產品名稱"), 左, {}, 45);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), 9585, 1215, {}, 右, {}, 45);

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 510;
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合        計："), 90, 1275, 90);
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), 1350, 720, {}, 中, {}, 90);
    標籤(尾, QStringLiteral("lbl件"), QStringLiteral("件"), 2070, 360, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void rpt未到料明細表::ActiveReport_ReportStart() {
    前單號_.clear();
    首列_ = true;
    筆數_ = 0;
}

// Blanks number, date and vendor on a slip's later lines but counts every row: two lines of one
// slip and one of another print two numbers and leave 筆數_ at 3.
void rpt未到料明細表::Detail_Format() {
    const QString 單號 = 欄位文字(QStringLiteral("進貨單號"));
    const bool 首行 = 首列_ || 單號 != 前單號_;
    txt進貨單號->設定文字(首行 ? 單號 : QString());
    txt異動日期->設定文字(首行 ? 民國日期遮罩(欄位文字(QStringLiteral("異動日期"))) : QString());
    txt廠商簡稱->設定文字(首行 ? 欄位文字(QStringLiteral("廠商簡稱")) : QString());
    txt數量->設定文字(數量單位文字(欄位文字(QStringLiteral("數量")), 欄位文字(QStringLiteral("單位"))));
    前單號_ = 單號;
    首列_ = false;
    ++筆數_;
}

void rpt未到料明細表::GroupFooter1_Format() { txt筆數->設定文字(QString::number(筆數_)); }
