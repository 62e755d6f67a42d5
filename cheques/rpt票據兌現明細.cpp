#include "cheques/rpt票據兌現明細.h"

#include <memory>

#include "cheques/rpt票據單尾.h"
#include "cheques/兌現查詢.h"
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
    if (格式.isEmpty()) return 值;
    if (值.trimmed().isEmpty()) return {};
    if (格式 == 日期格式) return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

// A column of the list: its heading, field, place and look.
struct 欄定義 {
    QString 標題, 欄名;
    int 左, 寬;
    水平對齊 對齊;
    QString 格式 = {};
    double 字大小 = 10;
};

}  // namespace

票據兌現明細版面::票據兌現明細版面(const 票據兌現設定& s, QString 連線字串, 語法 語法, QString 公司名稱)
    : 連線字串_(std::move(連線字串)), 語法_(std::move(語法)), 公司名稱_(std::move(公司名稱)) {
    const bool 應收 = s.有區域;
    setObjectName(兌現查詢::版面名稱(s));
    文件標題 = 應收 ? QStringLiteral("票據兌現明細表") : QStringLiteral("應付票據兌現明細表");
    預設字型 = {明體, 10};
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    列印寬度 = 10800;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組(QStringLiteral("兌現單號"));
    首->高度 = 2175;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10710, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    lbl表名 = 應收 ? 首->新增標籤(QStringLiteral("lbl表名"), 文件標題, 3960, 540, 2970, 540)
                   : 首->新增標籤(QStringLiteral("lbl表名"), 文件標題, 3600, 540, 3690, 540);
    lbl表名->字型 = {楷體, 18};
    lbl表名->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("lbl兌現單號"), QStringLiteral("兌現單號："), 90, 1485, 1080, 270);
    txt兌現單號 = 首->新增欄位(QStringLiteral("txt兌現單號"), 1170, 1455, 1890, 300);
    txt兌現單號->字型 = {明體, 12};
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 9000, 1485, 1080, 270);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9990, 1485, 810, 270);
    首->新增線條(QStringLiteral("Line1"), 90, 1800, 10800, 1800);

    const auto 左 = 水平對齊::靠左, 中 = 水平對齊::置中, 右 = 水平對齊::靠右;
    QVector<欄定義> 欄們{
        {QStringLiteral("序"), {}, 90, 450, 中},
        {應收 ? QStringLiteral("入　帳　銀　行") : QStringLiteral("付　款　銀　行"), s.銀行欄, 585, 2340, 左},
        {QStringLiteral("帳　　　號"), QStringLiteral("帳號1"), 2970, 1890, 左},
        {QStringLiteral("票 據 號 碼"), QStringLiteral("支票號碼"), 4905, 應收 ? 1440 : 1530, 左},
    };
    if (應收) {
        欄們 << 欄定義{QStringLiteral("客　戶"), s.對象簡稱欄, 6390, 1080, 中}
             << 欄定義{QStringLiteral("到期日"), QStringLiteral("到期日"), 7515, 810, 中, 日期格式}
             << 欄定義{QStringLiteral("票面金額"), QStringLiteral("支票金額"), 8370, 1080, 右, 金額格式, 12}
             << 欄定義{QStringLiteral("區域"), QStringLiteral("區域"), 9495, 450, 中}
             << 欄定義{QStringLiteral("兌現日"), QStringLiteral("兌現日"), 9990, 810, 中, 日期格式};
    } else {
        欄們 << 欄定義{QStringLiteral("廠　商"), s.對象簡稱欄, 6480, 1350, 中}
             << 欄定義{QStringLiteral("到期日"), QStringLiteral("到期日"), 7875, 810, 中, 日期格式}
             << 欄定義{QStringLiteral("票面金額"), QStringLiteral("支票金額"), 8730, 1170, 右, 金額格式, 12}
             << 欄定義{QStringLiteral("兌現日"), QStringLiteral("兌現日"), 9945, 855, 中, 日期格式};
    }
    Detail->高度 = 465;
    int n = 0;
    for (const 欄定義& c : 欄們) {
        ++n;
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(n), c.標題, c.左, 1860, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 2160, c.左 + c.寬, 2160);
        auto* f = Detail->新增欄位(c.欄名.isEmpty() ? QStringLiteral("txt序") : QStringLiteral("fld") + c.欄名,
                                   c.左, c.字大小 > 10 ? 60 : 90, c.寬, 300);
        f->對齊 = c.對齊;
        f->字型 = {明體, c.字大小};
        f->自動換行 = false;
        if (c.欄名.isEmpty())
            txt序 = f;
        else
            欄們_ << 欄{c.欄名, f, c.格式};
    }
    Detail->新增線條(QStringLiteral("Line明細"), 90, 450, 10800, 450);

    尾_ = std::make_unique<票據單尾>(群組尾(1), 票據單尾::設定{.金額名稱 = QStringLiteral("Field1"),
                                                         .金額左 = 應收 ? 6300 : 7380,
                                                         .金額寬 = 應收 ? 3150 : 2520,
                                                         .右界 = 10800,
                                                         .簽名左 = 180,
                                                         .金額字型 = {明體, 14}});
    txt筆數 = 尾_->txt筆數;
    Field1 = 尾_->金額;
}

void 票據兌現明細版面::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, 語法_.sql, 語法_.參數));
}

void 票據兌現明細版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(公司名稱_);
    txt兌現單號->設定文字(欄位文字(QStringLiteral("兌現單號")));
    txt印表日期->設定文字(今日日期斜線());
}

void 票據兌現明細版面::Detail_Format() {
    txt序->設定文字(QString::number(尾_->加入(欄位文字(QStringLiteral("支票金額")))));
    for (const 欄& c : 欄們_) c.欄位->設定文字(格式化(欄位文字(c.欄名), c.格式));
}

void 票據兌現明細版面::GroupFooter1_Format() {
    尾_->填入();
}
