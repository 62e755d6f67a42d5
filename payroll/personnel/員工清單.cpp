/*
 * Loads and saves five kinds of employee lists through one pair of functions, driven by a table of
 * definitions that names each list's table, columns and order. 讀取 returns the rows as trimmed
 * texts; 儲存 wants those same rows back as 原列, compares them with what is stored and then replaces
 * the whole list. The remaining functions work on single cells and touch no database.
 */
#include "payroll/personnel/員工清單.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/記錄定義.h"

namespace 員工清單 {

namespace {

QString 文字(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Passes the text through its number, so numeric columns are stored in one uniform spelling.
QString 值文字(const QString& t) { return 資料庫::數字文字(資料庫::val(t)); }

}  // namespace

const 定義& 清單定義(種類 k) {
    // The entries must stand in the order of the enum 種類, because the enum value is used as the
    // index.
    static const QVector<定義> d{
        {"員工學歷", {"學校名稱", "科系", "畢肄業時間"}, {}, "序"},
        {"員工經歷", {"公司名稱", "職稱", "薪資", "在職期間"}, {"薪資"}, "序"},
        {"員工特休",
         {"年度", "特休天數", "已休天數", "剩餘天數"},
         {"特休天數", "已休天數", "剩餘天數"},
         "年度",
         false},
        {"員工家庭", {"稱謂", "姓名", "地址", "電話", "手機"}, {}, "序"},
        {"員工調薪",
         {"年度", "薪資", "調整金額", "調整後薪資"},
         {"薪資", "調整金額", "調整後薪資"},
         "年度, 序"},
    };
    return d[int(k)];
}

QVector<QStringList> 讀取(const QString& 連線字串, 種類 k, const QString& 代號) {
    const 定義& d = 清單定義(k);
    資料庫連線 cn(連線字串);
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT %1 FROM %2 WHERE 員工代號 = ? ORDER BY %3")
                                  .arg(d.欄.join(QStringLiteral(", ")), d.表, d.排序),
                              {代號.trimmed()});
    QVector<QStringList> r;
    for (const auto& 列 : rs.全部列()) {
        QStringList 值;
        for (const QVariant& v : 列) 值 << 文字(v);
        r.append(值);
    }
    return r;
}

QString 已被異動訊息() {
    return QStringLiteral("此筆員工資料已被其他使用者異動, 請取消後重新開啟!");
}

QString 不存在訊息() { return 記錄程序::原列不存在訊息(); }

int 儲存(const QString& 連線字串, 種類 k, const QString& 代號, const QVector<QStringList>& 原列,
         const QVector<QStringList>& 列) {
    const 定義& d = 清單定義(k);
    const QString 鍵 = 代號.trimmed();
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // The lists may be empty for an existing employee, so existence is checked in 員工資料 itself and
    // not by the rows found.
    if (!cn.單值(QStringLiteral("SELECT 1 FROM 員工資料 WHERE 員工代號 = ?"), {鍵}).isValid())
        throw 資料庫錯誤(錯誤種類::其他, 0, 不存在訊息());
    // Read inside the write transaction: another save cannot slip in between.
    QVector<QStringList> 現存;
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT %1 FROM %2 WHERE 員工代號 = ? ORDER BY %3")
                                  .arg(d.欄.join(QStringLiteral(", ")), d.表, d.排序),
                              {鍵});
    for (const auto& r : rs.全部列()) {
        QStringList 值;
        for (const QVariant& v : r) 值 << 文字(v);
        現存.append(值);
    }
    // Compares row by row and in order, so 原列 must be as 讀取 returned it, with the same columns and
    // sorting.
    if (現存 != 原列) throw 資料庫錯誤(錯誤種類::其他, 0, 已被異動訊息());
    // The old rows go first, so that the new ones can reuse their 序 or year. An exception further
    // down leaves the transaction without 認可.
    cn.執行(QStringLiteral("DELETE FROM %1 WHERE 員工代號 = ?").arg(d.表), {鍵});
    QStringList 欄 = d.欄;
    欄 << QStringLiteral("員工代號");
    if (d.有序) 欄 << QStringLiteral("序");
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(d.表, 欄.join(QStringLiteral(", ")),
                 QStringList(欄.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (int i = 0; i < 列.size(); ++i) {
        QVariantList 值;
        // The values are added in the order of 欄 above: the listed columns, the code, then 序 if
        // the list has one. A cell missing from a short row is taken as "".
        for (int c = 0; c < d.欄.size(); ++c) {
            const QString v = 列[i].value(c).trimmed();
            值 << (d.數值欄.contains(d.欄[c]) ? 值文字(v) : v);
        }
        值 << 鍵;
        if (d.有序) 值 << i + 1;
        cn.執行(sql, 值);
    }
    t.認可();
    return 列.size();
}

QString 補零年度(const QString& 文字) {
    QString s = 文字;
    // 補零日期字串 changes s in place: "99" becomes "099".
    if (s.size() == 2) 補零日期字串(s, 3);
    return s;
}

bool 年度有效(const QString& 文字) {
    // Adds 1 January to make a full date: "099" is checked as "0990101".
    return 文字.size() == 3 && 檢查日期(文字 + QStringLiteral("0101")) == 0;
}

QString 天數文字(const QString& 文字) { return 資料庫::數字文字(四捨五入(資料庫::val(文字), 3)); }

QString 剩餘天數(const QString& 特休, const QString& 已休) {
    // Rounding also removes the residue of binary subtraction: 0.3 − 0.1 gives "0.2".
    return 資料庫::數字文字(四捨五入(資料庫::val(特休) - 資料庫::val(已休), 3));
}

QString 整數文字(const QString& 文字) {
    bool 是數字 = false;
    // The whole text must be a number here, unlike with val, which takes a leading one: "12abc" is
    // returned unchanged.
    const double v = 文字.trimmed().toDouble(&是數字);
    if (!是數字) return 文字;
    return 資料庫::數字文字(四捨五入(v, 0));
}

QString 調整後薪資(const QString& 薪資, const QString& 調整) {
    // A reduction is entered as a negative amount: "30000" and "-500" give "29500".
    return 資料庫::數字文字(四捨五入(資料庫::val(薪資) + 資料庫::val(調整), 0));
}

}  // namespace 員工清單
