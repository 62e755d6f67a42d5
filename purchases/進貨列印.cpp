#include "purchases/進貨列印.h"

#include <QVariantList>

namespace 進貨列印 {

namespace {

// The condition on 進貨單號 of a selection, with its values.
QString 條件(const 選擇& s, const QString& 欄, QVariantList* 參數) {
    switch (s.種類) {
        case 範圍::單筆:
            *參數 << s.單號;
            return 欄 + QStringLiteral(" = ?");
        case 範圍::全部:
            return {};
        case 範圍::範圍:
            *參數 << s.起.trimmed() << s.迄.trimmed();
            return 欄 + QStringLiteral(" BETWEEN ? AND ?");
    }
    return {};
}

}  // namespace

int 每頁列數(報表 r, bool 點陣) {
    switch (r) {
        case 報表::採購單:
            return 點陣 ? 5 : 25;
        case 報表::詢價單1:
            return 點陣 ? 8 : 28;
        case 報表::詢價單2:
            return 點陣 ? 7 : 28;
    }
    return 點陣 ? 5 : 25;
}

int 填入列印明細(資料庫連線& cn, const QString& 工作階段, const 選擇& s, int n) {
    if (n < 1) n = 1;
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 進貨明細暫存表 WHERE 工作階段 = ?"), {工作階段});
    QVariantList 參數;
    const QString w = 條件(s, QStringLiteral("進貨單號"), &參數);
    const 資料集 表頭 = cn.查詢(QStringLiteral("SELECT 進貨單號 FROM 進貨資料") +
                                    (w.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w) +
                                    QStringLiteral(" ORDER BY 進貨單號"),
                                參數);
    const QString 寫入 = QStringLiteral(
        "INSERT INTO 進貨明細暫存表 (進貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
        "備註, 工作階段) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int 總列數 = 0;
    for (const auto& h : 表頭.全部列()) {
        const QString 單號 = h.value(0).toString();
        const 資料集 明細 = cn.查詢(
            QStringLiteral("SELECT 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 備註 FROM 進貨明細 "
                           "WHERE 進貨單號 = ? ORDER BY 序"),
            {單號});
        int i = 0;
        for (const auto& 列 : 明細.全部列()) {
            QVariantList 值{單號, ++i};
            for (int k = 0; k < 7; ++k)
                值 << (列.value(k).isNull() ? QString() : 列.value(k).toString());
            值 << 工作階段;
            cn.執行(寫入, 值);
        }
        const int 補足 = i == 0 ? n : (i % n == 0 ? 0 : (i / n + 1) * n - i);
        for (int k = 0; k < 補足; ++k)
            cn.執行(QStringLiteral("INSERT INTO 進貨明細暫存表 (進貨單號, 序, 工作階段) "
                                   "VALUES (?, ?, ?)"),
                    {單號, ++i, 工作階段});
        總列數 += i;
    }
    t.認可();
    return 總列數;
}

資料集 讀取列印資料(資料庫連線& cn, const QString& 工作階段, const 選擇& s) {
    QVariantList 參數{工作階段};
    const QString w = 條件(s, QStringLiteral("進貨單號"), &參數);
    return cn.查詢(QStringLiteral("SELECT * FROM 進貨明細表 WHERE 工作階段 = ?") +
                       (w.isEmpty() ? QString() : QStringLiteral(" AND ") + w) +
                       QStringLiteral(" ORDER BY 進貨單號, 序"),
                   參數);
}

bool 不印金額(const QString& 銷貨作業細部, bool 不列印單價) {
    return 不列印單價 || (銷貨作業細部.size() >= 12 && 銷貨作業細部[11] == QLatin1Char('1'));
}

void 清除(資料庫連線& cn, const QString& 工作階段) {
    cn.執行(QStringLiteral("DELETE FROM 進貨明細暫存表 WHERE 工作階段 = ?"), {工作階段});
}

}  // namespace 進貨列印
