/*
 * Ties the shared print-line routines to the purchase slip tables. Filling writes the session's
 * rows and reading selects them back through the view, so the fill comes first and both take the
 * same session key and selection.
 */
#include "purchases/進貨列印.h"

#include <QVariantList>

namespace 進貨列印 {

namespace {

const 列印明細::定義& 進貨明細定義() {
    static const 列印明細::定義 d{QStringLiteral("進貨明細暫存表"), QStringLiteral("進貨單號"),
                                  QStringLiteral("進貨資料"), QStringLiteral("進貨明細"),
                                  列印明細::標準明細欄()};
    return d;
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
    // Reached only by a value outside the three forms, which gets the 採購單 counts.
    return 點陣 ? 5 : 25;
}

int 填入列印明細(資料庫連線& cn, const QString& 工作階段, const 選擇& s, int n) {
    QVariantList 參數;
    const QString w = 列印明細::條件(s, QStringLiteral("進貨單號"), &參數);
    return 列印明細::填入列印明細(cn, 進貨明細定義(), 工作階段, w, 參數, n);
}

資料集 讀取列印資料(資料庫連線& cn, const QString& 工作階段, const 選擇& s) {
    // The session key goes in first because its placeholder stands before those of the slip
    // condition.
    QVariantList 參數{工作階段};
    const QString w = 列印明細::條件(s, QStringLiteral("進貨單號"), &參數);
    return cn.查詢(QStringLiteral("SELECT * FROM 進貨明細表 WHERE 工作階段 = ?") +
                       (w.isEmpty() ? QString() : QStringLiteral(" AND ") + w) +
                       QStringLiteral(" ORDER BY 進貨單號, 序"),
                   參數);
}

bool 不印金額(const QString& 銷貨作業細部, bool 不列印單價) {
    // Index 11 is the twelfth character; a shorter rights string hides nothing.
    return 不列印單價 || (銷貨作業細部.size() >= 12 && 銷貨作業細部[11] == QLatin1Char('1'));
}

void 清除(資料庫連線& cn, const QString& 工作階段) {
    cn.執行(QStringLiteral("DELETE FROM 進貨明細暫存表 WHERE 工作階段 = ?"), {工作階段});
}

}  // namespace 進貨列印
