#include "cheques/兌現查詢.h"

#include "platform/records/查詢條件.h"

namespace 兌現查詢 {

單據查詢定義 定義(const 票據兌現設定& s) {
    const bool 應收 = s.有區域;
    const QString h = s.表頭表 + QLatin1Char('.');
    const QString d = s.明細表 + QLatin1Char('.');
    const QString 銀行 = d + s.銀行欄;
    單據查詢定義 q;
    q.來源 = s.表頭表 + QStringLiteral(" INNER JOIN ") + s.明細表 + QStringLiteral(" ON ") + d +
             QStringLiteral("兌現單號 = ") + h + QStringLiteral("兌現單號");
    q.欄 = {{d + QStringLiteral("兌現日"), QStringLiteral("兌現日"), 應收 ? 900 : 1000},
            {銀行, s.銀行欄, 2600},
            {d + s.對象簡稱欄, 應收 ? QStringLiteral("客戶") : QStringLiteral("廠商"), 1200}};
    if (應收) q.欄 << 查詢欄{d + QStringLiteral("區域"), QStringLiteral("區域"), 600};
    q.欄 << 查詢欄{d + QStringLiteral("支票金額"), QStringLiteral("支票金額"), 應收 ? 1000 : 1200}
         << 查詢欄{d + QStringLiteral("支票號碼"), QStringLiteral("支票號碼"), 1500}
         << 查詢欄{d + QStringLiteral("到期日"), QStringLiteral("到期日"), 應收 ? 900 : 1000}
         << 查詢欄{d + s.登記鍵, s.登記鍵, 應收 ? 1200 : 1400}
         << 查詢欄{h + QStringLiteral("兌現單號"), QStringLiteral("H兌現單號"), 0};
    q.靠右欄 = {應收 ? 4 : 3};
    q.區間欄 = h + QStringLiteral("日期");
    q.轉大寫 = true;
    const QString 銀行標籤 = s.銀行欄 + QLatin1Char(':');
    const QString 對象 = 應收 ? QStringLiteral("客戶名稱") : QStringLiteral("廠商名稱");
    using M = 比對;
    q.選項 = {
        {.標題 = QStringLiteral("兌  現  日"), .標籤 = 銀行標籤, .長度 = 50, .比對 = {{銀行, M::開頭為}},
         .區間欄 = d + QStringLiteral("兌現日"), .起標籤 = QStringLiteral("兌現日起:"),
         .迄標籤 = QStringLiteral("兌現日迄:"), .挑選 = true},
        {.標題 = s.銀行欄, .標籤 = 銀行標籤, .長度 = 50, .比對 = {{銀行, M::開頭為}}, .挑選 = true},
        {.標題 = 對象, .標籤 = 對象 + QLatin1Char(':'), .長度 = 20,
         .比對 = {{d + s.對象代號欄, M::開頭為}, {d + s.對象簡稱欄, M::包含}}, .挑選 = true},
        {.標題 = QStringLiteral("支票號碼"), .標籤 = QStringLiteral("支票號碼:"), .長度 = 20,
         .比對 = {{d + QStringLiteral("支票號碼"), M::包含}}, .無區間 = true},
        {.標題 = QStringLiteral("到  期  日"), .標籤 = 銀行標籤, .長度 = 50, .比對 = {{銀行, M::開頭為}},
         .區間欄 = d + QStringLiteral("到期日"), .起標籤 = QStringLiteral("到期日起:"),
         .迄標籤 = QStringLiteral("到期日迄:"), .挑選 = true},
    };
    return q;
}

QString 排序子句(const 票據兌現設定& s, int 排序) {
    const QString h = s.表頭表 + QLatin1Char('.');
    const QString d = s.明細表 + QLatin1Char('.');
    const QString 後 = h + QStringLiteral("兌現單號, ") + d + QStringLiteral("序");
    if (排序 == 1) return d + QStringLiteral("到期日 DESC, ") + 後;
    if (排序 == 2) return d + s.銀行欄 + QStringLiteral(", ") + h + QStringLiteral("日期 DESC, ") + 後;
    return d + QStringLiteral("兌現日 DESC, ") + 後;
}

列印條件 列印條件::正規化() const {
    列印條件 c{單號起.trimmed(), 單號迄.trimmed(), 銀行.trimmed(), 兌現日起.trimmed(), 兌現日迄.trimmed()};
    if (c.單號迄.isEmpty()) c.單號迄 = QString(10, QLatin1Char('z'));
    if (c.兌現日迄.isEmpty()) c.兌現日迄 = QStringLiteral("9999999");
    return c;
}

語法 列印語法(const 票據兌現設定& s, const 列印條件& 條件) {
    const 列印條件 c = 條件.正規化();
    查詢條件 w;
    w.介於(QStringLiteral("兌現單號"), c.單號起, c.單號迄);
    if (!c.銀行.isEmpty()) w.包含(s.銀行欄, c.銀行);
    w.介於(QStringLiteral("兌現日"), c.兌現日起, c.兌現日迄);
    return {QStringLiteral("SELECT * FROM ") + s.明細表查詢 + w.子句() +
                QStringLiteral(" ORDER BY 兌現單號, 序"),
            w.參數()};
}

QString 版面名稱(const 票據兌現設定& s) {
    return s.有區域 ? QStringLiteral("rpt票據兌現明細") : QStringLiteral("rpt票據兌現明細_應付");
}

}  // namespace 兌現查詢
