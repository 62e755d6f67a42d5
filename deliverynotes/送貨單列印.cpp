/*
 * Turns the print panel's choices into stored codes, print lines and a layout name, without any
 * widgets. 套用選項列 and 選項列 are each other's reverse and must change together. A run first writes its
 * lines with 填入列印明細 under a session key; 讀取列印資料 then reads them back by that key and the same
 * selection.
 */
#include "deliverynotes/送貨單列印.h"

#include "platform/database/資料庫.h"

namespace 送貨單列印 {

namespace {

QString 欄(const 記錄& 列, const char* 名) {
    return 列.value(QString::fromUtf8(名)).toString().trimmed();
}

QString 是否(bool 是) { return 是 ? QStringLiteral("1") : QStringLiteral("2"); }

const 列印明細::定義& 送貨明細定義() {
    static const 列印明細::定義 d{QStringLiteral("送貨明細暫存表"), QStringLiteral("銷貨單號"),
                                  QStringLiteral("銷貨資料"), QStringLiteral("銷貨明細"),
                                  列印明細::標準明細欄()};
    return d;
}

}  // namespace

單列定義 選項資料表() {
    return {.表 = QStringLiteral("送貨單選項設定"),
            .欄位 = {QStringLiteral("報表"), QStringLiteral("列印金額"), QStringLiteral("列印備註"),
                     QStringLiteral("列印抬頭"), QStringLiteral("字體大小"),
                     QStringLiteral("紙張大小")}};
}

// Leaves 選擇 as it was, since the scope is not among the stored columns.
void 套用選項列(const 記錄& 列, 選項& o) {
    const QString 報 = 欄(列, "報表");
    o.種類 = 報 == QStringLiteral("1")   ? 報表::表1
             : 報 == QStringLiteral("2") ? 報表::套表
                                         : 報表::表2;
    o.列印金額 = 欄(列, "列印金額") == QStringLiteral("1");
    o.列印備註 = 欄(列, "列印備註") == QStringLiteral("1");
    o.列印抬頭 = 欄(列, "列印抬頭") == QStringLiteral("1");
    o.小字 = 欄(列, "字體大小") == QStringLiteral("2");
    o.中一刀 = 欄(列, "紙張大小") == QStringLiteral("1");
}

記錄 選項列(const 選項& o) {
    記錄 r;
    r.insert(QStringLiteral("報表"), o.種類 == 報表::表1   ? QStringLiteral("1")
                                     : o.種類 == 報表::套表 ? QStringLiteral("2")
                                                            : QStringLiteral("3"));
    r.insert(QStringLiteral("列印金額"), 是否(o.列印金額));
    r.insert(QStringLiteral("列印備註"), 是否(o.列印備註));
    r.insert(QStringLiteral("列印抬頭"), 是否(o.列印抬頭));
    // Negated because "1" stands for large type here: 小字 true is stored as "2", which 套用選項列 reads
    // back as small.
    r.insert(QStringLiteral("字體大小"), 是否(!o.小字));
    r.insert(QStringLiteral("紙張大小"), 是否(o.中一刀));
    return r;
}

int 每頁列數(const 選項& o, bool Excel) {
    if (Excel || o.種類 == 報表::套表) return 8;
    return o.中一刀 ? 8 : 38;
}

int 填入列印明細(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s,
                 const std::optional<QString>& 業務員, int n) {
    QVariantList 參數;
    QString w = 列印明細::條件(s, QStringLiteral("銷貨單號"), &參數);
    // Only an absent value drops this filter; an empty text still filters on an empty code. The
    // value is appended last, as its placeholder is the last in the condition.
    if (業務員) {
        if (!w.isEmpty()) w += QStringLiteral(" AND ");
        w += QStringLiteral("業務員代號 = ?");
        參數 << *業務員;
    }
    return 列印明細::填入列印明細(cn, 送貨明細定義(), 工作階段, w, 參數, n);
}

資料集 讀取列印資料(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s) {
    // The session key goes in first because its placeholder comes first in the statement; the
    // values of the selection follow.
    QVariantList 參數{工作階段};
    const QString w = 列印明細::條件(s, QStringLiteral("銷貨單號"), &參數);
    return cn.查詢(QStringLiteral("SELECT * FROM 送貨明細表 WHERE 工作階段 = ?") +
                       (w.isEmpty() ? QString() : QStringLiteral(" AND ") + w) +
                       QStringLiteral(" ORDER BY 銷貨單號, 序"),
                   參數);
}

單列定義 邊界資料表() {
    return {.表 = QStringLiteral("送貨單設定"),
            .欄位 = {QStringLiteral("上邊界"), QStringLiteral("左邊界"), QStringLiteral("半張紙")},
            .取代 = false};
}

QString 邊界數值(const QString& 文字) {
    // Only blank text gets the default. Other text is cut to a whole number, so "150.7" gives
    // "150".
    if (文字.trimmed().isEmpty()) return QStringLiteral("200");
    return QString::number(qlonglong(資料庫::val(文字)));
}

邊界 讀取邊界(資料庫連線& cn) {
    邊界 b;
    const std::optional<記錄> 列 = 讀取單列(cn, 邊界資料表());
    // Without a stored row the defaults of 邊界 stand.
    if (!列) return b;
    b.上 = 邊界數值(欄(*列, "上邊界"));
    b.左 = 邊界數值(欄(*列, "左邊界"));
    b.半張紙 = 欄(*列, "半張紙");
    return b;
}

// The result has to match a layout's class name exactly. 表1 with remarks and small type gives
// rpt送貨明細表_印備註_小_xp; 列印備註 has no effect on the other two kinds.
QString 版面名稱(const 選項& o, const QString& 公司名稱) {
    const QString 小 = o.小字 ? QStringLiteral("_小") : QString();
    switch (o.種類) {
        case 報表::套表:
            if (公司名稱.startsWith(QStringLiteral("Kelmora")))
                return QStringLiteral("rpt送貨明細表_Kelmora") + 小;
            return QStringLiteral("rpt送貨明細表_套表") + 小 + QStringLiteral("_xp");
        case 報表::表2:
            return QStringLiteral("rpt送貨明細表1") + 小 + QStringLiteral("_xp");
        case 報表::表1:
            break;
    }
    return (o.列印備註 ? QStringLiteral("rpt送貨明細表_印備註") : QStringLiteral("rpt送貨明細表")) +
           小 + QStringLiteral("_xp");
}

}  // namespace 送貨單列印
