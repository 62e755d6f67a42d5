#include "platform/records/單據查詢定義.h"

#include "platform/records/查詢條件.h"

QVector<int> 單據查詢定義::欄寬() const {
    QVector<int> r;
    for (const auto& c : 欄) r.append(c.寬度);
    return r;
}

QString 單據查詢定義::起始(int i) const {
    const auto& f = (i >= 0 && i < 選項.size() && 選項[i].起預設) ? 選項[i].起預設 : 起預設;
    return f ? f() : QString();
}

QString 單據查詢定義::結束(int i) const {
    const auto& f = (i >= 0 && i < 選項.size() && 選項[i].迄預設) ? 選項[i].迄預設 : 迄預設;
    return f ? f() : QString();
}

namespace {

QString 方塊(const QStringList& 文字, int i) {
    return i < 文字.size() ? 文字.at(i).trimmed() : QString();
}

// (a LIKE ? Or b = ? ...) of the matches on one text; an empty text is
// matched too (LIKE '%' holds for every value that is not null).
void 任一比對(const QVector<查詢比對>& 比對們, const QString& t, 查詢條件& w) {
    QStringList 或;
    QVariantList 參數;
    for (const 查詢比對& m : 比對們) {
        switch (m.種類) {
            case 比對::開頭為:
                或.append(m.欄 + QStringLiteral(" LIKE ? ESCAPE '\\'"));
                參數.append(轉義LIKE(t) + QStringLiteral("%"));
                break;
            case 比對::等於:
                或.append(m.欄 + QStringLiteral(" = ?"));
                參數.append(t);
                break;
            default:
                或.append(m.欄 + QStringLiteral(" LIKE ? ESCAPE '\\'"));
                參數.append(QStringLiteral("%") + 轉義LIKE(t) + QStringLiteral("%"));
                break;
        }
    }
    if (或.size() == 1)
        w.加入(或.first(), 參數);
    else if (!或.isEmpty())
        w.加入(QStringLiteral("(") + 或.join(QStringLiteral(" Or ")) + QStringLiteral(")"), 參數);
}

}  // namespace

void 加入單據查詢條件(const 單據查詢定義& d, int 選項, const QStringList& 文字, 查詢條件& w) {
    if (選項 < 0 || 選項 >= d.選項.size()) return;
    const 單據查詢選項& o = d.選項.at(選項);
    任一比對(o.比對, 方塊(文字, 0), w);
    const QString t1 = 方塊(文字, 1);
    if (!o.標籤1.isEmpty() && (o.比對1總是 || !t1.isEmpty())) 任一比對(o.比對1, t1, w);
    const QString 欄 = o.區間欄.isEmpty() ? d.區間欄 : o.區間欄;
    if (!欄.isEmpty() && !o.無區間) w.介於(欄, 方塊(文字, 2), 方塊(文字, 3));
}

語法 組合單據查詢(const 單據查詢定義& d, int 選項, const QStringList& 文字,
                  const std::function<void(查詢條件&)>& 額外, const QString& 排序) {
    查詢條件 w;
    加入單據查詢條件(d, 選項, 文字, w);
    if (額外) 額外(w);
    QString sql = (d.不重複 ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ")) +
                  選取清單(d.欄) + QStringLiteral(" FROM ") + d.來源 +
                  w.子句();
    if (!排序.isEmpty()) sql += QStringLiteral(" ORDER BY ") + 排序;
    return {sql, w.參數()};
}
