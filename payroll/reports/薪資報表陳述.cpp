#include "payroll/reports/薪資報表陳述.h"

#include "payroll/payslip/發薪資料庫.h"
#include "platform/records/查詢條件.h"

namespace 薪資報表 {

namespace {

const QString 來源 = QStringLiteral("員工薪資表");

報表陳述 狀況基礎(const 狀況條件& c, const QString& 排序) {
    // The payslip print's bounds: a month as the upper date widened to the
    // month + "99", an empty upper code ten "z".
    const auto b = 發薪資料庫::整理範圍({c.起日, c.迄日, c.起代號, c.迄代號});
    // The pay dates bound the rows (one employee's through the employee's
    // index): a range of codes in the order of the codes would walk every
    // slip of every year.
    報表陳述 s(來源);
    s.界定範圍({QStringLiteral("薪資月份"), b.起日, b.迄日, QStringLiteral("9999999")},
               {{QStringLiteral("員工代號"), b.起代號, b.迄代號, QString(10, QLatin1Char('z'))}});
    s.排序 = 排序;
    return s;
}

void 勞健保列(報表陳述& s, const 勞健保條件& c) {
    const QString 迄 = c.迄日.trimmed().isEmpty() ? QStringLiteral("9999999") : c.迄日.trimmed();
    s.範圍(QStringLiteral("薪資月份"), c.起日.trimmed(), 迄);
    if (!c.指定代號.isEmpty())
        s.等於(QStringLiteral("員工代號"), c.指定代號);
    else if (!c.員工.trimmed().isEmpty()) {
        const QString 樣式 = 轉義LIKE(c.員工.trimmed()) + QLatin1Char('%');
        s.加入(QStringLiteral("(員工代號 LIKE ? ESCAPE '\\' OR 員工姓名 LIKE ? ESCAPE '\\')"),
               {樣式, 樣式});
    }
}

}  // namespace

報表陳述 月報陳述(const 狀況條件& c) { return 狀況基礎(c, QStringLiteral("薪資月份, 員工代號")); }

報表陳述 個人年報陳述(const 狀況條件& c) {
    return 狀況基礎(c, QStringLiteral("員工代號, 薪資月份"));
}

const QStringList& 年報加總欄位() {
    static const QStringList 欄 = [] {
        QStringList r{"本薪",      "職務加給",  "全勤獎金",  "加班費1時",
                      "加班費1元", "加班費2時", "加班費2元", "其他加項"};
        for (int i = 1; i <= 8; ++i) r << QStringLiteral("加項%1元").arg(i);
        r << "加項合計"
          << "遲到扣款1"
          << "遲到扣款2"
          << "所得稅"
          << "勞保費"
          << "健保費"
          << "借支"
          << "事假1"
          << "事假2"
          << "病假1"
          << "病假2"
          << "曠職1"
          << "曠職2"
          << "其他減項";
        for (int i = 1; i <= 4; ++i) r << QStringLiteral("減項%1元").arg(i);
        r << "減項合計"
          << "實發金額";
        return r;
    }();
    return 欄;
}

彙總陳述 年報陳述(const 狀況條件& c) {
    彙總陳述 s;
    s.明細 = 狀況基礎(c, {});
    QStringList 欄{QStringLiteral("員工代號"), QStringLiteral("員工姓名"),
                   QStringLiteral("身份證號")};
    for (const QString& f : 年報加總欄位()) 欄 << QStringLiteral("sum(val(%1)) AS %1").arg(f);
    s.欄位 = 欄.join(QStringLiteral(", "));
    s.群組 = QStringLiteral("員工代號, 員工姓名, 身份證號");
    s.排序 = QStringLiteral("員工代號");
    return s;
}

bool 有狀況資料(資料庫連線& cn, 狀況種類 k, const 狀況條件& c) {
    switch (k) {
        case 狀況種類::月報:
            return 月報陳述(c).有資料(cn);
        case 狀況種類::年報:
            return 年報陳述(c).有資料(cn);
        case 狀況種類::個人年報:
            return 個人年報陳述(c).有資料(cn);
    }
    return false;
}

報表陳述 轉帳陳述(const QString& 發薪日期, const QString& 帳號模式) {
    報表陳述 s(來源);
    s.等於(QStringLiteral("薪資月份"), 發薪日期);
    const QString m = 帳號模式.trimmed();
    // A slip whose employee is not on record has no account to tell: it is
    // in every mode's rows, so the list shows it and the bank file names it,
    // never leaving its pay out without a word.
    if (m == QLatin1String("1"))
        s.加入(QStringLiteral("(轉帳帳號 <> '' OR ") + 無員工條件() + QLatin1Char(')'));
    else if (m == QLatin1String("2"))
        s.加入(QStringLiteral("(轉帳帳號 = '' OR 轉帳帳號 IS NULL)"));
    s.排序 = QStringLiteral("員工代號");
    return s;
}

QString 無員工條件() {
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM 員工資料 e WHERE e.員工代號 = ") + 來源 +
           QStringLiteral(".員工代號)");
}

語法 空白日期語法(const QString& 發薪日期) {
    // Through the pay-date index: the date with blanks after it sorts
    // between the date and the date and "!", one with blanks before it
    // below "!".
    const QString d = 發薪日期.trimmed();
    return {QStringLiteral("SELECT 薪資單號, 員工代號, 員工姓名, 薪資月份 FROM ") + 來源 +
                QStringLiteral(" WHERE (薪資月份 > ? AND 薪資月份 < ? OR 薪資月份 >= ' ' AND "
                               "薪資月份 < '!') AND trim(薪資月份) = ?"),
            {d, d + QLatin1Char('!'), d}};
}

報表陳述 媒體檔陳述(const QString& 發薪日期, const QString& 帳號模式) {
    報表陳述 s = 轉帳陳述(發薪日期, 帳號模式);
    s.欄位 = QStringLiteral("薪資單號, 員工代號, 員工姓名, 轉帳帳號, 身份證號, 實發金額, ") +
             無員工條件() +
             QStringLiteral(" AS 無員工, (SELECT e.員工代號 FROM 員工資料 e WHERE trim(e.員工代號) = "
                            "trim(") +
             來源 + QStringLiteral(".員工代號) ORDER BY e.員工代號 LIMIT 1) AS 相近代號");
    return s;
}

報表陳述 勞健保明細陳述(const 勞健保條件& c) {
    報表陳述 s(來源);
    勞健保列(s, c);
    s.加入(QStringLiteral("(val(勞保費) <> 0 OR val(健保費) <> 0 OR val(所得稅) <> 0)"));
    s.排序 = QStringLiteral("薪資月份, 員工代號");
    return s;
}

彙總陳述 勞健保總表陳述(const 勞健保條件& c) {
    彙總陳述 s(來源);
    勞健保列(s.明細, c);
    s.欄位 = QStringLiteral(
        "員工代號, 員工姓名, sum(val(勞保費)) AS 勞保費, sum(val(健保費)) AS 健保費, "
        "sum(val(所得稅)) AS 所得稅");
    s.群組 = QStringLiteral("員工代號, 員工姓名");
    s.保留(
        QStringLiteral("(sum(val(勞保費)) <> 0 OR sum(val(健保費)) <> 0 OR "
                       "sum(val(所得稅)) <> 0)"));
    s.排序 = QStringLiteral("員工代號");
    return s;
}

}  // namespace 薪資報表
