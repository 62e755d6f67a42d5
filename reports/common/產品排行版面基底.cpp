/*
 * Builds a product ranking's controls once from the positions and captions in the layout's
 * declaration, then fills them row by row. The constructor chooses between the ranked and the
 * broken-down shape and binds the statement. At run time the start event resets the rank, key,
 * count and totals, the detail event advances them with each row, and the footer event prints what
 * they have reached.
 */
#include "reports/common/產品排行版面基底.h"

namespace {
const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;
}  // namespace

產品排行版面基底::產品排行版面基底(版面表頭宣告 表頭, 產品排行版式 v, 語法 查詢, QString 連線字串,
                                   bool 依代號)
    : 報表頁首版面(std::move(表頭)), 分組_(v.分組), 依代號_(依代號), 合計_(v.入欄) {
    const bool 分組 = v.分組;
    繫結陳述(std::move(連線字串), std::move(查詢));
    setObjectName(v.物件名稱);
    if (v.字型大小) 預設字型.大小 = v.字型大小;
    QVector<版面欄標題> 標題 = {
        {QStringLiteral("lbl產品代號"), 分組 ? QStringLiteral("產 品 代 號") : QStringLiteral("產  品  代  號"),
         v.代.左, v.代.寬, 中},
        {QStringLiteral("lbl產品名稱"),
         分組 ? QStringLiteral("產　　品　　名　　稱") : QStringLiteral("產　　　品　　　名　　　稱"),
         v.名.左, v.名.寬, 中},
        {v.入標籤名, v.入標題, v.入.左, v.入.寬, 中},
        {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), v.退.左, v.退.寬, 中},
        {QStringLiteral("lbl數量"), QStringLiteral("總數量"), v.總.左, v.總.寬, 中},
        {QStringLiteral("lbl金額"), v.額標題, v.額.左, v.額.寬, 中}};
    // Index 2 puts the member's caption between the product name and the quantity in; without a
    // member the rank goes last.
    if (分組)
        標題.insert(2, {v.成員標籤, v.成員標題, v.成員.左, v.成員.寬, 中});
    else
        標題.append({QStringLiteral("lbl名次"), QStringLiteral("名次"), v.名次.左, v.名次.寬, 中});
    加入欄標題(標題);

    // The product group nests inside group 1, so its footer is number 2 and footer 1 stays free
    // for the totals.
    if (分組) {
        // One group per product (code and name), a rule after it.
        新增群組(QStringLiteral("PKEY"))->高度 = 0;
        報表區段* 產品尾 = 報表版面::群組尾(2);
        產品尾->高度 = 15;
        橫線(產品尾, QStringLiteral("lin產品"));
    }

    Detail->高度 = 分組 ? 360 : 420;
    txt產品代號 = 欄位(Detail, QStringLiteral("txt產品代號"), v.代.左, v.代.寬, {}, 左, {}, 75);
    txt產品名稱 = 欄位(Detail, QStringLiteral("txt產品名稱"), v.名.左, v.名.寬, {}, 左, {}, 75);
    txt產品名稱->可伸長 = true;
    if (分組) {
        欄位(Detail, v.成員框, v.成員.左, v.成員.寬, v.成員欄, 左, {}, 75);
        if (v.產品小計) {
            // The product subtotal the design keeps hidden.
            txt產品小計 = 欄位(Detail, QStringLiteral("txt產品小計"), 9270, 1215, {}, 右, {}, 540);
            txt產品小計->可見 = false;
        }
    }
    txt入數量 = 欄位(Detail, v.入框, v.入.左, v.入.寬, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), v.退.左, v.退.寬, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), v.總.左, v.總.寬, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), v.額.左, v.額.寬, {}, 右, {}, 75);
    if (!分組) {
        txt名次 = 欄位(Detail, QStringLiteral("txt名次"), v.名次.左, v.名次.寬, {}, 中, {}, 75);
        橫線(Detail, QStringLiteral("lin明細"), 405);
    }

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 分組 ? 480 : 495;
    標籤(尾, v.合計標籤, QStringLiteral("合　　計："), v.尾左, 1260, 90);
    // The count starts at 1080 and is 630 wide, so 件 follows directly at 1710.
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), v.尾左 + 1080, 630, {}, 中, {}, 90);
    標籤(尾, v.件標籤, QStringLiteral("件"), v.尾左 + 1710, 360, 90);
    // Right-aligned, each ending at its column's right edge.
    txt入數量1 = 欄位(尾, v.入合計框, v.入合計.左, v.入合計.寬, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), v.退.左, v.退.寬, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), v.總.左, v.總.寬, {}, 右, {}, 90);
    txt金額合計 = 欄位(尾, 分組 ? QStringLiteral("Field1") : QStringLiteral("txt金額1"), v.額合計.左,
                       v.額合計.寬, {}, 右, {}, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

// The delegated constructor builds the controls with an empty statement; the grouped one is bound
// afterwards, in the body.
產品排行版面基底::產品排行版面基底(版面表頭宣告 表頭, 產品排行版式 v, 彙總陳述 陳述,
                                   QString 連線字串, bool 依代號)
    : 產品排行版面基底(std::move(表頭), std::move(v), 語法{}, QString(), 依代號) {
    繫結陳述(std::move(連線字串), std::move(陳述));
}

// Without this reset a second run of the same object would carry on the previous run's ranks,
// count and totals.
void 產品排行版面基底::ActiveReport_ReportStart() {
    名次_ = 排行名次();
    前鍵_.clear();
    首列_ = true;
    筆數_ = 0;
    合計_.歸零();
}

void 產品排行版面基底::Detail_Format() {
    // Broken down, the code and name on a product's first line only, also
    // over a page break.
    bool 首行 = true;
    if (分組_) {
        const QString 鍵 = 欄位文字(QStringLiteral("PKEY"));
        // Rows of one product must arrive next to each other: keys A, A, B give true, false, true
        // and a count of 2. 首列_ lets the first row count even if its key equals the cleared 前鍵_.
        首行 = 首列_ || 鍵 != 前鍵_;
        前鍵_ = 鍵;
    }
    if (首行) ++筆數_;
    首列_ = false;
    const QString 名稱 = 分組_ ? 分行品名(欄位文字(QStringLiteral("產品名稱")), 34, 17)
                               : 分行品名(欄位文字(QStringLiteral("產品名稱")), 36, 18);
    txt產品代號->設定文字(首行 ? 欄位文字(QStringLiteral("產品代號")) : QString());
    txt產品名稱->設定文字(首行 ? 名稱 : QString());

    // Runs for every row, also those whose code and name stay blank, so the totals cover all
    // members; the amount it returns is the one ranked below.
    const double 額 = 合計_.加入列(*this, txt入數量, txt退貨數量, txt數量, txt金額);
    // Null in the broken-down shape, which has no rank column.
    if (txt名次) {
        const long long 名次 = 名次_.名次(額);
        txt名次->設定文字(依代號_ ? QString() : QString::number(名次));
    }
}

void 產品排行版面基底::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(筆數_));
    合計_.寫入(txt入數量1, txt退貨數量1, txt數量1, txt金額合計);
}
