/*
 * Describes, without running them, the queries behind two pick lists: employees, and salespeople
 * who can be taken over as employees. Each function fills a 清單查詢 with the select, a fixed
 * condition, a key condition and an order, keeping the key apart from the fixed part. The values
 * are bound, so each list of parameters must match the question marks of its own condition in
 * number and order.
 */
#include "payroll/personnel/人事挑選清單.h"

namespace 人事挑選清單 {

namespace {

// Relies on the alias e for 員工資料, so it fits only statements that use that alias.
const QString 在職 = QStringLiteral("(e.離職日期 IS NULL OR e.離職日期 = '')");

// Holds two question marks, one per column, so callers pass the pattern twice. The backslash is
// the escape character that the patterns must use.
QString 包含條件(const QString& 代號欄, const QString& 名稱欄) {
    return 代號欄 + QStringLiteral(" LIKE ? ESCAPE '\\' OR ") + 名稱欄 +
           QStringLiteral(" LIKE ? ESCAPE '\\'");
}

}  // namespace

const QStringList& 員工欄位() {
    static const QStringList c = [] {
        QStringList c{"員工代號", "員工姓名", "日月薪",  "月薪",      "日薪",    "時薪",
                      "全勤獎金", "職務加給", "加班費1", "加班費1_1", "加班費2", "加班費2_1"};
        // Additions 5 to 8 follow the deductions instead of additions 1 to 4; sorting them
        // together would shift the positions callers read.
        for (int i = 1; i <= 4; ++i) c << QStringLiteral("其他加項%1").arg(i);
        c << "扣勞保費"
          << "扣健保費"
          << "所得稅"
          << "事假"
          << "事假單位"
          << "病假"
          << "病假單位"
          << "遲到扣款"
          << "遲到扣款2"
          << "曠職"
          << "曠職單位";
        for (int i = 1; i <= 4; ++i) c << QStringLiteral("其他減項%1").arg(i);
        for (int i = 5; i <= 8; ++i) c << QStringLiteral("其他加項%1").arg(i);
        return c;
    }();
    return c;
}

挑選清單::清單查詢 員工清單查詢(const QString& 鍵, const QString& 發薪日期) {
    QStringList 欄;
    for (const QString& c : 員工欄位()) 欄 << QStringLiteral("e.") + c;
    挑選清單::清單查詢 q;
    q.選取 = QStringLiteral("SELECT %1 FROM 員工資料 e").arg(欄.join(QStringLiteral(", ")));
    q.固定條件 = 在職;
    if (!發薪日期.isEmpty()) {
        // The condition and its one parameter are added together; without a pay date neither is
        // present.
        q.固定條件 += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM 發薪資料 p WHERE p.員工代號 = e.員工代號 "
            "AND p.薪資月份 = ?)");
        q.固定參數 = {發薪日期};
    }
    const QString k = 鍵.trimmed();
    q.鍵條件 = 包含條件(QStringLiteral("e.員工代號"), QStringLiteral("e.員工姓名"));
    q.鍵參數 = {挑選清單::包含樣式(k), 挑選清單::包含樣式(k)};
    q.排序 = QStringLiteral("ORDER BY e.員工代號");
    return q;
}

const QStringList& 業務欄位() {
    static const QStringList c{"員工代號", "員工姓名", "到職日期", "身份證字號", "出生日期",
                               "電話1",    "行動電話", "通訊地址", "戶籍地址"};
    return c;
}

挑選清單::清單查詢 業務清單查詢(const QString& 鍵) {
    挑選清單::清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT s.業務員代號 AS 員工代號, s.業務員名稱 AS 員工姓名, s.到職日期, s.身份證字號, "
        "s.出生日期, s.電話1, s.行動電話, s.通訊地址, s.戶籍地址 FROM 業務資料 s");
    q.固定條件 = QStringLiteral(
        "(s.離職日期 IS NULL OR s.離職日期 = '') AND NOT EXISTS "
        "(SELECT 1 FROM 員工資料 e WHERE e.員工代號 = s.業務員代號)");
    const QString k = 鍵.trimmed();
    q.鍵條件 = 包含條件(QStringLiteral("s.業務員代號"), QStringLiteral("s.業務員名稱"));
    q.鍵參數 = {挑選清單::包含樣式(k), 挑選清單::包含樣式(k)};
    q.排序 = QStringLiteral("ORDER BY s.業務員代號");
    return q;
}

}  // namespace 人事挑選清單
