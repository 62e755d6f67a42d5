/*
 * Lays out one card per record under a page heading. The constructor places every field once from
 * the item list and remembers the date and address fields; the format methods then fill, page by
 * page and card by card, the texts that are not simply a column's value. The caller's functions
 * are tested before each call, so one left unset gives an empty heading text or the default date
 * form.
 */
#include "platform/reporting/名冊卡片.h"

#include "platform/reporting/名冊簡表.h"

namespace {
const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
}  // namespace

名冊卡片::名冊卡片(const QString& 名稱, const QString& 標題, const 樣式& 樣式,
                   const QVector<項>& 項目) {
    setObjectName(名稱);
    文件標題 = 標題;
    預設字型 = {明體, 11};
    PageHeader->高度 = 樣式.標題高;
    txt公司名稱 = PageHeader->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 11100, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* t = PageHeader->新增標籤(QStringLiteral("Label1"), 標題, 3600, 540, 3900, 480);
    t->字型 = {楷體, 18};
    t->對齊 = 水平對齊::置中;
    PageHeader->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 0, 1140, 1260,
                         360);
    txt列表日期 = PageHeader->新增欄位(QStringLiteral("txt列表日期"), 1260, 1140, 1500, 360);
    PageHeader->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁　　次："), 8820, 1140, 1260,
                         360);
    auto* 頁 = PageHeader->新增欄位(QStringLiteral("Field2"), 10080, 1140, 900, 360);
    頁->特殊 = 特殊欄位::頁碼;
    PageHeader->新增線條(QStringLiteral("Line1"), 0, 樣式.標題線, 11100, 樣式.標題線);

    Detail->高度 = 樣式.卡片高;
    int i = 0;
    for (const 項& x : 項目) {
        // With the default style, row 2 starts at 90 + 2 * 270 = 630.
        const int 上 = 樣式.上距 + x.列 * 樣式.列高;
        if (!x.標籤.isEmpty())
            Detail->新增標籤(QStringLiteral("Label%1").arg(100 + i), x.標籤, x.左, 上, 樣式.標籤寬,
                             樣式.列高);
        // The date and the address are set by Detail_Format, not bound.
        const QString 名 = x.欄.isEmpty() ? x.標籤.chopped(1) : x.欄;
        // For an item without a column, the name is its label less the last character, so that
        // label must end in exactly one colon: "建檔日期：" gives txt建檔日期.
        auto* f = Detail->新增欄位(QStringLiteral("txt") + 名, x.左 + 樣式.標籤寬, 上, x.寬,
                                   樣式.列高, x.欄);
        // The match is on the name, so an item bound to either of these columns is also rewritten
        // by Detail_Format.
        if (名 == QStringLiteral("建檔日期")) txt建檔日期 = f;
        if (名 == QStringLiteral("通訊地址")) txt通訊地址 = f;
        // The sign stands 600 right of the value's left edge, whatever the width of the item, so
        // the rate has to fit in that space.
        if (x.欄 == QStringLiteral("發票稅率"))
            Detail->新增標籤(QStringLiteral("Label%1").arg(200 + i), QStringLiteral("%"),
                             x.左 + 樣式.標籤寬 + 600, 上, 300, 樣式.列高);
        ++i;
    }
    if (樣式.郵遞欄) {
        // The postcode is read by the address, never printed on its own.
        auto* 郵遞 = Detail->新增欄位(QStringLiteral("txt郵遞區號"), 0, 0, 0, 0,
                                      QStringLiteral("郵遞區號"));
        郵遞->可見 = false;
    }
    Detail->新增線條(QStringLiteral("Line2"), 0, 樣式.卡片高 - 30, 11100, 樣式.卡片高 - 30);
    PageFooter->高度 = 0;
}

void 名冊卡片::ActiveReport_Initialize() {
    if (來源) 來源(*this);
}

void 名冊卡片::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 300, 400, 400);
}

void 名冊卡片::PageHeader_Format() {
    txt公司名稱->設定文字(公司名稱 ? 公司名稱() : QString());
    txt列表日期->設定文字(列印日期 ? 列印日期() : QString());
}

void 名冊卡片::Detail_Format() {
    // Both pointers stay null when the item list has no such item, and the card is then printed
    // without it.
    if (txt建檔日期) {
        const QString d = 欄位文字(QStringLiteral("建檔日期"));
        txt建檔日期->設定文字(日期文字 ? 日期文字(d) : 名冊卡片日期(d));
    }
    if (txt通訊地址)
        txt通訊地址->設定文字(名冊郵遞地址(欄位值(QStringLiteral("郵遞區號")).toString(),
                                           欄位值(QStringLiteral("通訊地址")).toString()));
}
