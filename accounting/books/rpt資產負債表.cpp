#include "accounting/books/rpt資產負債表.h"

#include "accounting/books/rpt損益表.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
QString 金額文字(double v) { return 數字格式化(資料庫::數字文字(v)); }

using 列型 = QVector<QVariant>;

void 加入段(QVector<列型>& 列們, const QVector<帳冊數字::分類段>& 段們) {
    for (const auto& s : 段們) {
        列們.append({QStringLiteral("類"), s.分類代號, s.分類名稱, s.合計});
        for (const auto& k : s.科目) 列們.append({QStringLiteral("科"), k.會計科目, k.科目名稱, k.金額});
    }
}
}  // namespace

rpt資產負債表::rpt資產負債表(帳冊數字::資產負債表資料 資料, QString 起月, QString 迄月, bool 帳戶式, bool 縮小)
    : 資料_(std::move(資料)), 起月_(std::move(起月)), 迄月_(std::move(迄月)), 帳戶式_(帳戶式), 縮小_(縮小) {
    setObjectName(QStringLiteral("rpt資產負債表_") + (帳戶式 ? QStringLiteral("帳戶式") : QStringLiteral("報告式")) +
                  (縮小 ? QStringLiteral("1") : QString()));
    文件標題 = QStringLiteral("資產負債表");
    預設字型 = {QStringLiteral("新細明體"), 12};
    const int 寬 = 帳戶式 ? 14580 : 10620;
    列印寬度 = 寬;
    報表區段* 首 = PageHeader;
    首->高度 = 2370;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 寬 - 90, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 題 = 首->新增標籤(QStringLiteral("Label1"), QStringLiteral("資產負債表"), 寬 / 2 - 1300, 540, 2610, 540);
    題->字型 = {QStringLiteral("標楷體"), 18};
    題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 寬 - 2340, 1065, 1260, 360);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 寬 - 1080, 1065, 1080, 360);
    首->新增標籤(QStringLiteral("lbl資料年月"), QStringLiteral("資料年月："), 90, 1425, 1260, 360);
    txt年月 = 首->新增欄位(QStringLiteral("txt年月"), 1350, 1425, 4680, 360);
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 寬 - 2340, 1425, 1260, 360);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 寬 - 1080, 1425, 1080, 360);
    首->新增線條(QStringLiteral("Line1"), 90, 1815, 寬, 1815);
    const int 半 = 帳戶式 ? (寬 - 90) / 2 : 寬 - 90;
    for (int i = 0; i < (帳戶式 ? 2 : 1); ++i) {
        const int 左 = 90 + i * 半;
        auto* a = 首->新增標籤(QStringLiteral("lbl會計科目"), QStringLiteral("會　計　科　目"), 左, 1935, 半 / 2, 360);
        auto* b = 首->新增標籤(QStringLiteral("lbl金額"), QStringLiteral("金　　額"), 左 + 半 / 2, 1935, 半 / 2, 360);
        a->對齊 = b->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line2"), 左, 2340, 左 + 半 - 90, 2340);
    }
    Detail->高度 = 縮小 ? 300 : 360;
    半邊_.append(建立半邊(QStringLiteral("左"), 90, 半));
    if (帳戶式) 半邊_.append(建立半邊(QStringLiteral("右"), 90 + 半, 半));
}

rpt資產負債表::半邊 rpt資產負債表::建立半邊(const QString& 邊, int 左, int 寬) {
    const int 高 = 縮小_ ? 300 : 360;
    auto 欄 = [&](const QString& 名, int x, int w, bool 右) {
        auto* f = Detail->新增欄位(名 + 邊, x, 0, w, 高);
        if (右) f->對齊 = 水平對齊::靠右;
        return f;
    };
    半邊 h{};
    h.類代號 = 欄(QStringLiteral("txt類代號"), 左, 720, false);
    h.類名稱 = 欄(QStringLiteral("txt類名稱"), 左 + 720, 寬 / 2 - 720, false);
    h.類金額 = 欄(QStringLiteral("txt類金額"), 左 + 寬 / 2, 寬 / 4, true);
    h.類金額->字型.粗體 = true;
    h.科代號 = 欄(QStringLiteral("txt科目代號"), 左 + 360, 900, false);
    h.科名稱 = 欄(QStringLiteral("txt科目名稱"), 左 + 1260, 寬 / 2 - 1260, false);
    h.科金額 = 欄(QStringLiteral("txt科目金額"), 左 + 寬 * 3 / 4, 寬 / 4 - 90, true);
    h.計名稱 = 欄(QStringLiteral("txt計名稱"), 左, 寬 / 2, false);
    h.計金額 = 欄(QStringLiteral("txt計金額"), 左 + 寬 / 2, 寬 / 2 - 90, true);
    const double 大 = 帳戶式_ ? 14 : 12;
    h.計名稱->字型 = {QStringLiteral("新細明體"), 大, true};
    h.計金額->字型 = {QStringLiteral("新細明體"), 大, true};
    return h;
}

列印陣列 rpt資產負債表::列(const 帳冊數字::資產負債表資料& b, bool 帳戶式) {
    QVector<列型> 左, 右;
    auto 段 = [](QVector<列型>& v, const QString& 名) { v.append({QStringLiteral("段"), QString(), 名, 0.0}); };
    auto 計 = [](QVector<列型>& v, const QString& 名, double x) { v.append({QStringLiteral("計"), QString(), 名, x}); };
    段(左, QStringLiteral("資產"));
    加入段(左, b.資產);
    QVector<列型>& 負 = 帳戶式 ? 右 : 左;
    if (!帳戶式) 計(左, QStringLiteral("資產總額："), b.資產總額);
    段(負, QStringLiteral("負債"));
    加入段(負, b.負債);
    if (!帳戶式) 計(左, QStringLiteral("負債總額："), b.負債總額);
    段(負, QStringLiteral("股東權益"));
    加入段(負, b.權益);
    if (!帳戶式) 計(左, QStringLiteral("股東權益總額："), b.股東權益總額);
    if (帳戶式) {
        while (左.size() < 右.size()) 左.append({QString(), QString(), QString(), 0.0});
        while (右.size() < 左.size()) 右.append({QString(), QString(), QString(), 0.0});
        計(左, QStringLiteral("資產總額："), b.資產總額);
    }
    計(負, QStringLiteral("負債及股東權益總額："), b.負債股東總額);
    QVector<列型> 列們;
    for (int i = 0; i < 左.size(); ++i) 列們.append(左[i] + (帳戶式 ? 右.value(i) : 列型{}));
    QStringList 名{QStringLiteral("種類左"), QStringLiteral("代號左"), QStringLiteral("名稱左"), QStringLiteral("金額左")};
    if (帳戶式)
        名 << QStringLiteral("種類右") << QStringLiteral("代號右") << QStringLiteral("名稱右") << QStringLiteral("金額右");
    return 列印陣列::由列建立(列們, 名);
}

void rpt資產負債表::ActiveReport_ReportStart() {
    頁面().方向 = 帳戶式_ ? 紙張方向::橫式 : 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
}

void rpt資產負債表::PageHeader_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    txt年月->設定文字(rpt損益表::年月文字(起月_, 迄月_));
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁碼()));
}

void rpt資產負債表::填入半邊(const 半邊& h, const QString& 邊) {
    const QString 種 = 欄位文字(QStringLiteral("種類") + 邊);
    const QString 代號 = 欄位文字(QStringLiteral("代號") + 邊);
    const QString 名稱 = 欄位文字(QStringLiteral("名稱") + 邊);
    const double v = 欄位值(QStringLiteral("金額") + 邊).toDouble();
    const bool 類 = 種 == QStringLiteral("類"), 科 = 種 == QStringLiteral("科");
    const bool 段 = 種 == QStringLiteral("段"), 計 = 種 == QStringLiteral("計");
    h.類代號->可見 = 類;
    h.類名稱->可見 = 類 || 段;
    h.類金額->可見 = 類;
    h.科代號->可見 = h.科名稱->可見 = h.科金額->可見 = 科;
    h.計名稱->可見 = h.計金額->可見 = 計;
    h.類代號->設定文字(代號);
    h.類名稱->設定文字(名稱);
    h.科代號->設定文字(代號);
    h.科名稱->設定文字(名稱);
    h.計名稱->設定文字(名稱);
    h.類金額->設定文字(金額文字(v));
    h.科金額->設定文字(金額文字(v));
    h.計金額->設定文字(金額文字(v));
}

void rpt資產負債表::Detail_Format() {
    填入半邊(半邊_[0], QStringLiteral("左"));
    if (半邊_.size() > 1) 填入半邊(半邊_[1], QStringLiteral("右"));
}
