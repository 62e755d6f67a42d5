#include "stock/rpt產品出庫明細表.h"

#include <memory>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
const QString 日期遮罩 = QStringLiteral("###/##/##");
}  // namespace

調整明細表版面::調整明細表版面(庫存調整::種類 k, QString 連線字串, 庫存報表::語法 語法,
                               庫存報表::列印參數 參數, QString 公司名稱)
    : 連線字串_(std::move(連線字串)),
      語法_(std::move(語法)),
      參數_(std::move(參數)),
      公司名稱_(std::move(公司名稱)) {
    const bool 出 = k == 庫存調整::種類::出庫;
    const QString 字 = 出 ? QStringLiteral("出庫") : QStringLiteral("入庫");
    setObjectName(出 ? QStringLiteral("rpt產品出庫明細表") : QStringLiteral("rpt產品入庫明細表"));
    文件標題 = QStringLiteral("產品%1明細表").arg(字);
    預設字型 = {明體, 11};
    頁面().設定邊界(400, 1000, 400, 200);
    列印寬度 = 10995;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2175;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10890, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), 文件標題, 4050, 540, 2970, 540);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label2"), QStringLiteral("頁　　次："), 8820, 1260, 1260, 270);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9990, 1260, 990, 270);
    首->新增標籤(QStringLiteral("Label3"), 字 + QStringLiteral("日期："), 90, 1530, 1260, 270);
    txt日期_起 = 首->新增欄位(QStringLiteral("txt日期_起"), 1260, 1530, 990, 270);
    txt日期_起->對齊 = 水平對齊::置中;
    txt日期_起->輸出格式 = 日期遮罩;
    auto* 至 = 首->新增標籤(QStringLiteral("Label4"), QStringLiteral("～"), 2250, 1530, 270, 270);
    至->對齊 = 水平對齊::置中;
    txt日期_末 = 首->新增欄位(QStringLiteral("txt日期_末"), 2520, 1530, 990, 270);
    txt日期_末->對齊 = 水平對齊::置中;
    txt日期_末->輸出格式 = 日期遮罩;
    首->新增標籤(QStringLiteral("Label5"), QStringLiteral("印表日期："), 8820, 1530, 1260, 270);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9990, 1530, 990, 270);
    txt印表日期->輸出格式 = 日期遮罩;
    首->新增線條(QStringLiteral("Line1"), 90, 1800, 10980, 1800);
    struct 欄 {
        QString 標題;
        int 左, 寬;
    };
    const 欄 欄們[] = {{字 + QStringLiteral("單號"), 90, 1080},
                       {QStringLiteral("日　期"), 1215, 900},
                       {QStringLiteral("產 品 代 號"), 2160, 1890},
                       {QStringLiteral("產　　品　　名　　稱"), 4095, 3645},
                       {QStringLiteral("數  量"), 7785, 990},
                       {QStringLiteral("備　　註"), 8820, 2160}};
    int n = 0;
    for (const 欄& c : 欄們) {
        ++n;
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(n), c.標題, c.左, 1890, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 2160, c.左 + c.寬, 2160);
    }

    新增群組(QStringLiteral("單號"))->高度 = 0;

    Detail->高度 = 360;
    auto 欄位 = [&](const char* 名, int 左, int 寬, const char* 欄名, 水平對齊 對齊) {
        auto* f = Detail->新增欄位(QString::fromUtf8(名), 左, 75, 寬, 270, QString::fromUtf8(欄名));
        f->對齊 = 對齊;
        f->自動換行 = false;
        return f;
    };
    txt單號 = 欄位("txt單號", 90, 1080, "單號", 水平對齊::置中);
    txt日期 = 欄位("txt日期", 1215, 900, "日期", 水平對齊::置中);
    txt日期->輸出格式 = 日期遮罩;
    txt產品代號 = 欄位("txt產品代號", 2160, 1890, "產品代號", 水平對齊::靠左);
    txt產品名稱 = 欄位("txt產品名稱", 4095, 3645, "產品名稱", 水平對齊::靠左);
    txt數量 = 欄位("txt數量", 7785, 990, "數量", 水平對齊::靠右);
    txt備註 = 欄位("txt備註", 8820, 2160, "備註", 水平對齊::靠左);

    群組尾(2)->高度 = 15;
    群組尾(2)->新增線條(QStringLiteral("Line2"), 90, 0, 10980, 0);
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 510;
    尾->新增標籤(QStringLiteral("Label6"), QStringLiteral("合　　計："), 90, 90, 1260, 270);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1260, 90, 630, 270);
    txt筆數->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("Label7"), QStringLiteral("件"), 1890, 90, 360, 270);
    txt數量1 =
        尾->新增欄位(QStringLiteral("txt數量1"), 6345, 90, 2430, 270, QStringLiteral("數量"));
    txt數量1->對齊 = 水平對齊::靠右;
    txt數量1->彙總 = 彙總類型::合計;
    txt數量1->範圍 = 彙總範圍::報表;
    尾->新增線條(QStringLiteral("Line3"), 90, 450, 10980, 450);
}

void 調整明細表版面::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, 語法_.sql, 語法_.參數));
}

void 調整明細表版面::GroupHeader1_Format() {
    ++m頁次;
    txt公司名稱->設定文字(公司名稱_);
    txt日期_起->設定值(參數_.參數5);
    txt日期_末->設定值(參數_.參數6);
    txt印表日期->設定值(今日民國日期());
    txt頁次->設定文字(QString::number(m頁次));
}

void 調整明細表版面::Detail_Format() {
    const QString 單號 = 欄位文字(QStringLiteral("單號"));
    const bool 首列 = !有上一單號_ || 單號 != m上一單號;
    有上一單號_ = true;
    m上一單號 = 單號;
    txt單號->可見 = 首列;
    txt日期->可見 = 首列;
    txt備註->可見 = 首列;
    txt數量->設定文字(數字格式化(資料庫::數字文字(資料庫::val(欄位文字(QStringLiteral("數量"))))));
    ++m筆數;
}

void 調整明細表版面::GroupFooter1_Format() {
    txt數量1->設定文字(數字格式化(資料庫::數字文字(txt數量1->數值())));
    txt筆數->設定文字(QString::number(m筆數));
}
