/*
 * Prints one line per customer and salesperson, with a subtotal on the customer's last line and
 * grand totals at the end. Most boxes are built unbound, because Detail_Format writes them row by
 * row. The data source reads one row ahead and offers the next customer code as 下筆客戶代號, which is
 * how a line knows it is its customer's last. The previous code, the subtotal and the totals carry
 * over between rows, so the rows must arrive grouped by customer.
 */
#include "reports/turnover/rpt營業額排行榜_業務.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/逐筆資料來源.h"

namespace {
const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;
}  // namespace

rpt營業額排行榜_業務::rpt營業額排行榜_業務(營業額排行條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = QStringLiteral("客戶業務排行榜"),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)}),
      條件_(std::move(條件)),
      連線字串_(std::move(連線字串)) {
    setObjectName(QStringLiteral("rpt營業額排行榜_業務"));
    預設字型.大小 = 11;
    // The title boxed about its own text, clear of "頁次：" at the right.
    lbl標題->框線.全部(true);
    lbl標題->寬 = 3600;
    // Worked out from the width just set, so these two lines keep their order.
    lbl標題->左 = (寬度() - lbl標題->寬) / 2;
    加入欄標題({{QStringLiteral("lbl客戶代號"), QStringLiteral("客戶代號"), 90, 990, 中},
                {QStringLiteral("lbl客戶簡稱"), QStringLiteral("客  戶  名  稱"), 1125, 1800, 中},
                {QStringLiteral("lbl業務員代號"), QStringLiteral("業務代號"), 2970, 990, 中},
                {QStringLiteral("lbl業務員名稱"), QStringLiteral("業務姓名"), 4005, 1170, 中},
                {QStringLiteral("lbl銷貨數量"), QStringLiteral("銷貨數量"), 5220, 1080, 中},
                {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), 6345, 1080, 中},
                {QStringLiteral("lbl數量"), QStringLiteral("數  量"), 7470, 1080, 中},
                {QStringLiteral("lbl金額"), QStringLiteral("營 業 額"), 8595, 1080, 中},
                {QStringLiteral("lbl客戶小計"), QStringLiteral("合　計"), 9720, 1080, 中}});
    // A rule after each customer.
    報表區段* 客戶 = 新增群組(QStringLiteral("客戶代號"));
    客戶->高度 = 0;
    // Level 2 is the customer group; the footer of level 1, filled below, carries the grand
    // totals.
    報表版面::群組尾(2)->高度 = 15;
    報表版面::群組尾(2)->新增線條(QStringLiteral("lin客戶"), 90, 0, 10800, 0);

    Detail->高度 = 360;
    txt客戶代號 = 欄位(Detail, QStringLiteral("txt客戶代號"), 90, 990, {}, 左, {}, 75);
    txt客戶簡稱 = 欄位(Detail, QStringLiteral("txt客戶簡稱"), 1125, 1800, {}, 左, {}, 75);
    欄位(Detail, QStringLiteral("txt業務員代號"), 2970, 990, QStringLiteral("業務員代號"), 左, {}, 75);
    欄位(Detail, QStringLiteral("txt業務員名稱"), 4005, 1170, QStringLiteral("業務員名稱"), 左, {}, 75);
    txt銷貨數量 = 欄位(Detail, QStringLiteral("txt銷貨數量"), 5220, 1080, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), 6345, 1080, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), 7470, 1080, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), 8595, 1080, {}, 右, {}, 75);
    txt客戶小計 = 欄位(Detail, QStringLiteral("txt客戶小計"), 9720, 1080, {}, 右, {}, 75);

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 510;
    標籤(尾, QStringLiteral("Label22"), QStringLiteral("合　　計："), 90, 1260, 90);
    txt銷貨數量1 = 欄位(尾, QStringLiteral("txt銷貨數量1"), 3105, 3195, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), 6345, 1080, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), 7470, 1080, {}, 右, {}, 90);
    Field1 = 欄位(尾, QStringLiteral("Field1"), 8595, 2205, {}, 右, {}, 90);
    尾->新增線條(QStringLiteral("lin合計"), 90, 450, 10800, 450);
}

void rpt營業額排行榜_業務::ActiveReport_Initialize() {
    // The rows the dialog's check started, read one ahead for the
    // customer's subtotal.
    設定資料來源(繫結資料來源(連線字串_, 營業額排行陳述(營業額排行表::客戶業務, 條件_),
                              QStringLiteral("客戶代號")));
}

void rpt營業額排行榜_業務::ActiveReport_ReportStart() {
    // clear() leaves the code null, not merely empty, so the first row counts as a new customer
    // even when its own code is empty.
    前客戶_.clear();
    客戶小計_ = 0;
    合計_.歸零();
}

void rpt營業額排行榜_業務::Detail_Format() {
    const QString 客戶 = 欄位文字(QStringLiteral("客戶代號"));
    const bool 首行 = 前客戶_.isNull() || 客戶 != 前客戶_;
    前客戶_ = 客戶;
    txt客戶代號->設定文字(首行 ? 客戶 : QString());
    txt客戶簡稱->設定文字(首行 ? 欄位文字(QStringLiteral("客戶簡稱")) : QString());
    // Has to run on each row before the subtotal is printed. Two salespeople with 300 and 200
    // leave 300 after the first row and print 500 on the second.
    客戶小計_ += 合計_.加入列(*this, txt銷貨數量, txt退貨數量, txt數量, txt金額);
    const bool 末行 = 欄位文字(QStringLiteral("下筆客戶代號")) != 客戶;
    // Set on each line because one box serves all rows: hidden on one line, it would stay hidden
    // on the last.
    txt客戶小計->可見 = 末行;
    if (末行) {
        txt客戶小計->設定文字(金額文字(客戶小計_));
        客戶小計_ = 0;
    }
}

void rpt營業額排行榜_業務::GroupFooter1_Format() {
    合計_.寫入(txt銷貨數量1, txt退貨數量1, txt數量1, Field1);
}
