/*
 * Edits one table row in memory by column position. The constructor takes the column names from
 * the schema, turns the key names into positions and loads the row. After that 值_ holds the
 * values, 變更_ the positions to write, and 原鍵_ the key the stored row is found by. 更新 writes the
 * marked positions and loads the row again, which clears the marks and adopts a changed key.
 */
#include "platform/database/可更新列.h"

#include <algorithm>

namespace {
[[noreturn]] void 拋出其他(const QString& 訊息) { throw 資料庫錯誤(錯誤種類::其他, 0, 訊息); }
}  // namespace

QString 可更新列::引用名稱(const QString& 名稱) {
    QString q = 名稱;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

可更新列::可更新列(資料庫連線& cn, const QString& 資料表, const QStringList& 鍵欄位,
                   const QVariantList& 鍵值)
    : cn_(cn), 表_(資料表) {
    資料集 info = cn_.查詢(QStringLiteral("PRAGMA table_info(%1)").arg(引用名稱(資料表)));
    for (; !info.eof(); info.MoveNext()) 欄位_ << info.文字(QStringLiteral("name"));
    if (欄位_.isEmpty()) 拋出其他(QStringLiteral("找不到資料表: ") + 資料表);
    if (鍵欄位.isEmpty() || 鍵欄位.size() != 鍵值.size())
        拋出其他(QStringLiteral("資料表 %1 的鍵欄位與鍵值不符").arg(資料表));
    for (const QString& k : 鍵欄位) 鍵欄_ << 欄(k);
    讀取(鍵值);
}

int 可更新列::欄(const QString& 欄位) const {
    for (int i = 0; i < 欄位_.size(); ++i)
        if (欄位_[i].compare(欄位, Qt::CaseInsensitive) == 0) return i;
    拋出其他(QStringLiteral("資料表 %1 沒有欄位: %2").arg(表_, 欄位));
}

void 可更新列::讀取(const QVariantList& 鍵值) {
    QStringList cols, where;
    for (const QString& c : 欄位_) cols << 引用名稱(c);
    for (int k : 鍵欄_) where << 引用名稱(欄位_[k]) + QStringLiteral(" = ?");
    資料集 rs = cn_.查詢(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                             .arg(cols.join(QStringLiteral(", ")), 引用名稱(表_),
                                  where.join(QStringLiteral(" AND "))),
                         鍵值);
    // This throws before a member is touched, so a failed read leaves the earlier values and marks
    // in place.
    if (rs.RecordCount() > 1) 拋出其他(QStringLiteral("資料表 %1 有多筆資料符合同一鍵值").arg(表_));
    原鍵_ = 鍵值;
    變更_.clear();
    值_ = QVector<QVariant>(欄位_.size());
    新列_ = rs.空的();
    if (!新列_) {
        值_ = rs.列(0);
        return;
    }
    // The key is marked as changed so the INSERT carries it. The other columns stay unmarked and
    // out of the INSERT, which lets their defaults apply.
    for (int i = 0; i < 鍵欄_.size(); ++i) {
        值_[鍵欄_[i]] = 鍵值[i];
        變更_.insert(鍵欄_[i]);
    }
}

QVariant 可更新列::值(const QString& 欄位) const { return 值_[欄(欄位)]; }

QString 可更新列::文字(const QString& 欄位) const {
    const QVariant v = 值(欄位);
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return 資料庫::數字文字(v.toDouble());
    return v.toString();
}

void 可更新列::設定(const QString& 欄位, const QVariant& 值) {
    const int i = 欄(欄位);
    值_[i] = 值;
    變更_.insert(i);
}

int 可更新列::更新() {
    if (變更_.isEmpty()) return 0;
    QList<int> 欄們(變更_.begin(), 變更_.end());
    // QSet has no fixed order; sorting gives the same set of fields the same statement text.
    std::sort(欄們.begin(), 欄們.end());
    QVariantList 參數;
    int n;
    if (新列_) {
        QStringList cols, marks;
        for (int c : 欄們) {
            cols << 引用名稱(欄位_[c]);
            marks << QStringLiteral("?");
            參數 << 值_[c];
        }
        n = cn_.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(引用名稱(表_), cols.join(QStringLiteral(", ")),
                              marks.join(QStringLiteral(", "))),
                     參數);
    } else {
        QStringList sets, where;
        for (int c : 欄們) {
            sets << 引用名稱(欄位_[c]) + QStringLiteral(" = ?");
            參數 << 值_[c];
        }
        // The row is found by the key it was read with, not the edited one: moving key 1 to 2 runs
        // SET "編號" = 2 WHERE "編號" = 1.
        for (int i = 0; i < 鍵欄_.size(); ++i) {
            where << 引用名稱(欄位_[鍵欄_[i]]) + QStringLiteral(" = ?");
            參數 << 原鍵_[i];
        }
        n = cn_.執行(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                         .arg(引用名稱(表_), sets.join(QStringLiteral(", ")),
                              where.join(QStringLiteral(" AND "))),
                     參數);
        // SQLite counts matched rows even when their values stay the same, so 0 means the old key
        // is gone.
        if (n == 0) 拋出其他(QStringLiteral("此筆資料已被其他使用者刪除!"));
    }
    // Read back what was stored: column defaults, and the key as it now is.
    QVariantList 新鍵;
    for (int k : 鍵欄_) 新鍵 << 值_[k];
    讀取(新鍵);
    return n;
}

// If the row has been deleted meanwhile, the object turns into a new row with the same key.
void 可更新列::重新讀取() { 讀取(原鍵_); }
