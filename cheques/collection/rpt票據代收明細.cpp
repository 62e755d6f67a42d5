#include "cheques/collection/rpt票據代收明細.h"

#include <memory>

#include "cheques/rpt票據單尾.h"
#include "cheques/票據兌現.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表查詢來源.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
const QString 日期格式 = QStringLiteral("###/##/##");
const QString 金額格式 = QStringLiteral("#,##0");

QString 格式化(const QString& 值, const QString& 格式) {
    if (格式.isEmpty() || 值.trimmed().isEmpty()) return 值.trimmed();
    if (格式 == 日期格式) return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

struct 欄定義 {
    QString 標題, 欄名;
    int 左, 寬;
    水平對齊 對齊;
    QString 格式 = {};
};

}  // namespace

票據代收明細版面::票據代收明細版面(QString 連線字串, 語法 語法, QString 公司名稱)
    : 連線字串_(std::move(連線字串)), 語法_(std::move(語法)), 公司名稱_(std::move(公司名稱)) {
    setObjectName(QStringLiteral("rpt票據代收明細"));
    文件標題 = QStringLiteral("票據代收明細表");
    預設字型 = {明體, 10};
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    列印寬度 = 10980;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組(QStringLiteral("代收單號"));
    首->高度 = 2175;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10890, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    lbl表名 = 首->新增標籤(QStringLiteral("lbl表名"), 文件標題, 4050, 540, 2970, 540);
    lbl表名->字型 = {楷體, 18};
    lbl表名->對齊 = 水平對齊::置中;
    txt銀行名稱1 = 首->新增欄位(QStringLiteral("txt銀行名稱1"), 90, 1395, 8460, 300);
    txt銀行名稱1->字型 = {楷體, 12};
    首->新增標籤(QStringLiteral("lbl代收日期"), QStringLiteral("代收日期："), 8550, 1215, 1080, 270);
    txt代收日期 = 首->新增欄位(QStringLiteral("txt代收日期"), 9630, 1200, 1350, 270);
    首->新增標籤(QStringLiteral("lbl代收單號"), QStringLiteral("代收單號："), 8550, 1485, 1080, 270);
    txt代收單號 = 首->新增欄位(QStringLiteral("txt代收單號"), 9630, 1470, 1350, 270);
    首->新增線條(QStringLiteral("Line1"), 90, 1800, 10980, 1800);

    const auto 左 = 水平對齊::靠左, 中 = 水平對齊::置中, 右 = 水平對齊::靠右;
    const QVector<欄定義> 欄們{
        {QStringLiteral("序"), QStringLiteral("序"), 90, 450, 中},
        {QStringLiteral("票 據 號 碼"), QStringLiteral("支票號碼"), 585, 1260, 左},
        {QStringLiteral("客　戶"), QStringLiteral("客戶簡稱"), 1890, 1080, 左},
        {QStringLiteral("到期日"), QStringLiteral("到期日"), 3015, 810, 中, 日期格式},
        {QStringLiteral("發票人帳號"), QStringLiteral("發票人帳號"), 3870, 1440, 左},
        {QStringLiteral("票面金額"), QStringLiteral("支票金額"), 5355, 990, 右, 金額格式},
        {QStringLiteral("付　款　行　庫"), QStringLiteral("票面銀行"), 6390, 2070, 左},
        {QStringLiteral("銷帳單號"), QStringLiteral("銷帳單號"), 8505, 1080, 中},
        {QStringLiteral("區域"), QStringLiteral("外埠"), 9630, 450, 中},
        {QStringLiteral("經辦簽章"), {}, 10125, 855, 中},
    };
    Detail->高度 = 465;
    int n = 0;
    for (const 欄定義& c : 欄們) {
        ++n;
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(n), c.標題, c.左, 1860, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 2160, c.左 + c.寬, 2160);
        if (c.欄名.isEmpty()) continue;  // signed by hand
        const bool 金額 = c.格式 == 金額格式;
        auto* f = Detail->新增欄位(QStringLiteral("txt") + c.欄名, c.左, 金額 ? 60 : 90, c.寬,
                                   金額 ? 315 : 270);
        f->對齊 = c.對齊;
        f->自動換行 = false;
        if (c.欄名 == QStringLiteral("外埠"))
            txt外埠 = f;
        else
            欄們_ << 欄{c.欄名, f, c.格式};
    }
    Detail->新增線條(QStringLiteral("Line明細"), 90, 450, 10980, 450);

    尾_ = std::make_unique<票據單尾>(群組尾(1), 票據單尾::設定{.金額名稱 = QStringLiteral("txt支票金額1"),
                                                         .金額左 = 3780,
                                                         .金額寬 = 2565,
                                                         .右界 = 10980,
                                                         .簽名左 = 270});
    txt筆數 = 尾_->txt筆數;
    txt支票金額1 = 尾_->金額;
}

void 票據代收明細版面::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, 語法_.sql, 語法_.參數));
}

void 票據代收明細版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(公司名稱_);
    txt銀行名稱1->設定文字(欄位文字(QStringLiteral("銀行名稱")).trimmed() + QStringLiteral("：") +
                           欄位文字(QStringLiteral("帳號")).trimmed());
    txt代收日期->設定文字(格式化(欄位文字(QStringLiteral("代收日期")), 日期格式));
    txt代收單號->設定文字(欄位文字(QStringLiteral("代收單號")).trimmed());
}

void 票據代收明細版面::Detail_Format() {
    for (const 欄& c : 欄們_) c.欄位->設定文字(格式化(欄位文字(c.欄名), c.格式));
    txt外埠->設定文字(票據兌現::區域文字(欄位文字(QStringLiteral("外埠"))));
    尾_->加入(欄位文字(QStringLiteral("支票金額")));
}

void 票據代收明細版面::GroupFooter1_Format() {
    尾_->填入();
}
