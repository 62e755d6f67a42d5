#include "receivables/rpt銷帳核對單.h"

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
constexpr int 列高 = 360;
constexpr int 頁末高 = 2250;

// A value through its mask: "###/##/##", "###/##" or "#,##0"; empty stays empty.
QString 遮罩(const QString& 值, const QString& 格式) {
    if (格式.isEmpty() || 值.trimmed().isEmpty()) return 值.trimmed();
    if (格式.contains(QLatin1Char('/'))) return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

}  // namespace

銷帳核對單版面::銷帳核對單版面(const 核對單樣式& 樣式) : 樣式_(樣式) {
    setObjectName(樣式.物件名稱);
    文件標題 = 樣式.標題;
    預設字型 = {明體, 12};
    列印寬度 = 10800;

    報表區段* 首 = PageHeader;
    首->高度 = 樣式.首高;
    fld公司名稱 = 首->新增欄位(QStringLiteral("fld公司名稱"), 90, 0, 10710, 540);
    fld公司名稱->字型 = {楷體, 20};
    fld公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("lbl標題"), 文件標題, 3960, 540, 2970, 540);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增方框(QStringLiteral("shp標題"), 3960, 540, 2970, 540);
    int n = 0;
    for (const auto& x : 樣式.表頭) {
        auto* l = 首->新增標籤(QStringLiteral("lbl表頭%1").arg(++n), x.標籤, x.標左, x.上, x.左 - x.標左, 330);
        // A caption prints at its value's size, but at most 12 points: the
        // 1170 twips before a value hold "銷帳單號:" at 12 points, not at 14.
        l->字型 = {明體, static_cast<double>(qMin(x.字, 12))};
        auto* f = 首->新增欄位(x.名稱, x.左, x.上, x.寬, 330);
        f->字型 = {明體, static_cast<double>(x.字)};
        f->對齊 = x.對齊;
        表頭欄位_ << f;
    }
    fld匯款 = 首->新增欄位(QStringLiteral("fld匯款"), 樣式.匯款左, 樣式.匯款上, 270, 330);
    fld匯款->對齊 = 水平對齊::置中;
    首->新增線條(QStringLiteral("Line1"), 90, 樣式.框上, 10800, 樣式.框上);
    首->新增線條(QStringLiteral("Line2"), 90, 樣式.框下, 10800, 樣式.框下);
    首->新增線條(QStringLiteral("Line左"), 90, 樣式.框上, 90, 樣式.首高);
    首->新增線條(QStringLiteral("Line右"), 10800, 樣式.框上, 10800, 樣式.首高);
    const int 欄頭 = 樣式.框下 + 90;
    n = 0;
    for (const auto& c : 樣式.明細) {
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(++n), c.標題, c.左, 欄頭, c.寬, 330);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 欄頭 + 360, c.左 + c.寬, 欄頭 + 360);
        auto* f = Detail->新增欄位(c.名稱, c.左, 45, c.寬, 315);
        f->對齊 = c.對齊;
        f->自動換行 = false;
        明細欄位_ << f;
    }
    fld年月 = 明細欄位_.value(0);

    Detail->高度 = 列高;
    建立高度標記(列高, 頁末高);
    直線_ = {Detail->新增線條(QStringLiteral("Line明細左"), 90, 0, 90, 列高),
             Detail->新增線條(QStringLiteral("Line明細右"), 10800, 0, 10800, 列高)};
    // The foot block under the last line of a page.
    auto 尾線 = [&](const QString& 名, int x1, int y1, int x2, int y2) {
        頁尾控制項_ << Detail->新增線條(名, x1, y1, x2, y2);
    };
    尾線(QStringLiteral("Line尾1"), 90, 375, 10800, 375);
    頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合        計:"), 270, 540,
                                    1170, 330);
    fld筆數 = Detail->新增欄位(QStringLiteral("fld筆數"), 1440, 540, 900, 330);
    fld筆數->對齊 = 水平對齊::置中;
    頁尾控制項_ << fld筆數;
    頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl筆"), QStringLiteral("筆"), 2340, 540, 360, 330);
    尾線(QStringLiteral("Line尾2"), 90, 1080, 10800, 1080);
    尾線(QStringLiteral("Line尾3"), 90, 2160, 10800, 2160);
    for (int x : {810, 3600, 4320, 7110, 7830}) 尾線(QStringLiteral("Line簽"), x, 1080, x, 2160);
    const struct {
        const char *上, *下;
        int 左;
    } 簽[] = {{"主", "管", 270}, {"審", "核", 3780}, {"經", "辦", 7290}};
    n = 0;
    for (const auto& s : 簽) {
        ++n;
        頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl簽%1上").arg(n), QString::fromUtf8(s.上), s.左,
                                        1260, 360, 330);
        頁尾控制項_ << Detail->新增標籤(QStringLiteral("lbl簽%1下").arg(n), QString::fromUtf8(s.下), s.左,
                                        1710, 360, 330);
    }
    for (報表控制項* c : 頁尾控制項_) c->可見 = false;
}

void 銷帳核對單版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 500, 400, 200);
    重設走訪();
    m筆數 = 0;
}

void 銷帳核對單版面::套用設定(bool 頁末) {
    for (報表控制項* c : 頁尾控制項_) c->可見 = 頁末;
    for (報表線條* l : 直線_) l->設定端點(l->X1, 0, l->X2, 頁末 ? 375 : 列高);
}

void 銷帳核對單版面::填入明細(int r) {
    auto 文 = [&](int 欄) { return 值(欄, r).trimmed(); };
    fld公司名稱->設定文字(g().g公司名稱);
    for (int i = 0; i < 樣式_.表頭.size(); ++i) {
        const auto& x = 樣式_.表頭[i];
        QString t = 遮罩(文(x.欄), x.格式);
        if (x.前欄 >= 0) t = 文(x.前欄) + QStringLiteral("  ") + t;
        表頭欄位_[i]->設定文字(t);
    }
    fld匯款->設定文字(文(樣式_.匯款欄) == QStringLiteral("1") ? QStringLiteral("V") : QString());
    for (int i = 0; i < 樣式_.明細.size(); ++i)
        明細欄位_[i]->設定文字(遮罩(文(樣式_.明細[i].欄), 樣式_.明細[i].格式));
    if (fld年月 && !fld年月->文字().isEmpty()) ++m筆數;
    fld筆數->設定文字(QString::number(m筆數));
}
