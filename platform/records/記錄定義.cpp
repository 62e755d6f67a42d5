#include "platform/records/記錄定義.h"

#include "platform/database/分批查詢.h"
#include "platform/database/可更新列.h"
#include "platform/database/資料庫.h"
#include "platform/records/代號修剪.h"
#include "platform/records/查詢條件.h"
#include "platform/records/記錄影像.h"

namespace {

QVariant 寫入值(const 資料表定義& d, const QString& 欄, const QVariant& v) {
    if (v.typeId() == QMetaType::QString && !d.不修剪.contains(欄)) return v.toString().trimmed();
    return v;
}

QString 欄清單(const 資料表定義& d) { return d.欄位.join(QStringLiteral(", ")); }

QString 新鍵(const 資料表定義& d, const 記錄& r) { return r.value(d.鍵欄).toString().trimmed(); }

void 執行檢查(const 資料表定義& d, const 記錄& r) {
    if (!d.儲存檢查) return;
    if (const QString 訊息 = d.儲存檢查(r); !訊息.isEmpty())
        throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 訊息);
}

// The key a change stores: the stored key as it is while the code is not
// changed (a converted file's 'V02 ' stays the record it is), else the new
// code trimmed.
QString 存入鍵(const 資料表定義& d, const QString& 原鍵, const 記錄& r) {
    const QString 鍵 = 新鍵(d, r);
    return 鍵 == 原鍵.trimmed() ? 原鍵 : 鍵;
}

int 執行更新(資料庫連線& cn, const 資料表定義& d, const QString& 原鍵, const 記錄& r) {
    QStringList 設定;
    QVariantList 參數;
    for (const QString& c : d.欄位) {
        設定.append(c + QStringLiteral(" = ?"));
        參數.append(c == d.鍵欄 ? QVariant(存入鍵(d, 原鍵, r))
                                : 寫入值(d, c, r.value(c, QString())));
    }
    參數.append(原鍵);
    return cn.執行(QStringLiteral("UPDATE ") + d.表 + QStringLiteral(" SET ") +
                       設定.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + d.鍵欄 +
                       QStringLiteral(" = ?"),
                   參數);
}

void 執行連動(資料庫連線& cn, const 資料表定義& d, const QString& 原鍵, const 記錄& r) {
    const QString 鍵 = 存入鍵(d, 原鍵, r);
    const bool 改名 = 鍵 != 原鍵;
    for (const 連動更新& u : d.改名連動) {
        if (u.僅改名時 && !改名) continue;
        // The record's rows get its code as it is stored now.
        QStringList 設定{u.欄 + QStringLiteral(" = ?")};
        QVariantList 參數{鍵};
        for (const auto& [目標, 來源] : u.同步) {
            設定.append(目標 + QStringLiteral(" = ?"));
            參數.append(寫入值(d, 來源, r.value(來源, QString())));
        }
        const 語法 屬於 = 屬於記錄(d, u.表, u.欄, 原鍵);
        cn.執行(QStringLiteral("UPDATE ") + u.表 + QStringLiteral(" SET ") +
                    設定.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + 屬於.sql,
                參數 + 屬於.參數);
    }
}

// A new key, or a change's new code, whose trimmed form another record
// already holds (padded or not) is taken: two records would answer to one
// code. 除外 is the stored key of the record being changed.
void 檢查代號未用(資料庫連線& cn, const 資料表定義& d, const QString& 鍵,
                  const std::optional<QString>& 除外 = std::nullopt) {
    if (!d.鍵欄.isEmpty()) 代號修剪::檢查未用(cn, d.表, d.鍵欄, 鍵, 除外);
}

}  // namespace

QString 代號相符(const QString& 欄) {
    // Three searches of the column's index: the code, the code followed by
    // blanks (they sort below "!": 'C1 ' lies between 'C1' and 'C1!'), and a
    // code that begins with a blank (below "!" itself); the trim decides.
    return QStringLiteral(
               "(%1 = ? OR (%1 > ? AND %1 < ? AND trim(%1) = ?) OR (%1 < '!' AND trim(%1) = ?))")
        .arg(欄);
}

QVariantList 代號相符參數(const QString& 代號) {
    const QString k = 代號.trimmed();
    return {k, k, k + QLatin1Char('!'), k, k};
}

語法 屬於記錄(const 資料表定義& d, const QString& 表, const QString& 欄, const QString& 存放鍵) {
    // The master's rows are looked up under an alias of their own, the other
    // table's column by its table's name: the two may share a column name.
    const QString 主 = d.表 + QStringLiteral(" 主檔__m");
    const QString 主鍵 = QStringLiteral("主檔__m.") + d.鍵欄;
    const QString 外 = 表 + QLatin1Char('.') + 欄;
    const QString 他人持有 =
        QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 = %3)").arg(主, 主鍵, 外);
    const QString k = 存放鍵.trimmed();
    if (存放鍵 == k) {
        // The code itself and every padded form of it, but a padded form that
        // is another record's own key.
        return {QStringLiteral("(%1 AND (%2 = ? OR NOT %3))").arg(代號相符(欄), 欄, 他人持有),
                代號相符參數(k) + QVariantList{k}};
    }
    // A record stored padded ('V02 ') has the rows that name it exactly; the
    // other forms of its code too only while no record holds the code itself
    // and no other record trims to it.
    return {
        QStringLiteral("(%1 = ? OR (%2 AND NOT %3 AND NOT EXISTS (SELECT 1 FROM %4 WHERE %5 = ?)"
                       " AND (SELECT count(*) FROM %4 WHERE %6) = 1))")
            .arg(欄, 代號相符(欄), 他人持有, 主, 主鍵, 代號相符(主鍵)),
        QVariantList{存放鍵} + 代號相符參數(k) + QVariantList{k} + 代號相符參數(k)};
}

std::optional<QString> 存放代號(資料庫連線& cn, const QString& 表, const QString& 鍵欄,
                                const QString& 代號) {
    const QString 讀 = QStringLiteral("SELECT ") + 鍵欄 + QStringLiteral(" FROM ") + 表 +
                       QStringLiteral(" WHERE ");
    for (const QString& k : {代號, 代號.trimmed()}) {
        資料集 rs = cn.查詢(讀 + 鍵欄 + QStringLiteral(" = ?"), {k});
        if (!rs.空的()) return rs.文字(0);
        if (k == 代號.trimmed()) break;
    }
    // Only padded forms are stored: the one there is (two would be a guess).
    資料集 rs = cn.查詢(讀 + 代號相符(鍵欄) + QStringLiteral(" LIMIT 2"), 代號相符參數(代號));
    if (rs.RecordCount() != 1) return std::nullopt;
    rs.MoveFirst();
    return rs.文字(0);
}

namespace 記錄程序 {

QStringList 所有鍵(const QString& 連線字串, const 資料表定義& d) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT ") + d.鍵欄 + QStringLiteral(" FROM ") + d.表 +
                      QStringLiteral(" ORDER BY ") + d.鍵欄);
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r.append(rs.文字(0));
    return r;
}

std::optional<QString> 存放鍵(資料庫連線& cn, const 資料表定義& d, const QString& 鍵) {
    return 存放代號(cn, d.表, d.鍵欄, 鍵);
}

std::optional<QString> 存放鍵(const QString& 連線字串, const 資料表定義& d, const QString& 鍵) {
    資料庫連線 cn(連線字串);
    return 存放鍵(cn, d, 鍵);
}

std::optional<記錄> 讀取(const QString& 連線字串, const 資料表定義& d, const QString& 鍵) {
    資料庫連線 cn(連線字串);
    return 讀取(cn, d, 鍵);
}

std::optional<記錄> 讀取(資料庫連線& cn, const 資料表定義& d, const QString& 鍵) {
    const std::optional<QString> 存 = 存放鍵(cn, d, 鍵);
    if (!存) return std::nullopt;
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 欄清單(d) + QStringLiteral(" FROM ") + d.表 +
                          QStringLiteral(" WHERE ") + d.鍵欄 + QStringLiteral(" = ?"),
                      {*存});
    if (rs.空的()) return std::nullopt;
    記錄 r;
    for (int i = 0; i < d.欄位.size(); ++i) {
        const QString& c = d.欄位.at(i);
        const QVariant v = rs.值(i);
        if (v.typeId() == QMetaType::QByteArray)
            r.insert(c, v);
        else
            r.insert(c, d.不修剪.contains(c) ? rs.文字(i) : rs.文字(i).trimmed());
    }
    return r;
}

語法 插入語法(const 資料表定義& d, const 記錄& r) {
    QStringList 問號;
    QVariantList 參數;
    for (const QString& c : d.欄位) {
        問號.append(QStringLiteral("?"));
        參數.append(寫入值(d, c, r.value(c, QString())));
    }
    return {QStringLiteral("INSERT INTO ") + d.表 + QStringLiteral(" (") + 欄清單(d) +
                QStringLiteral(") VALUES (") + 問號.join(QStringLiteral(", ")) +
                QStringLiteral(")"),
            參數};
}

void 新增(資料庫連線& cn, const 資料表定義& d, const 記錄& r) {
    執行檢查(d, r);
    檢查代號未用(cn, d, 新鍵(d, r));
    const auto s = 插入語法(d, r);
    cn.執行(s.sql, s.參數);
}

void 更新(資料庫連線& cn, const 資料表定義& d, const QString& 原鍵, const 記錄& r) {
    // The record as stored: a converted file's 'V02 ' is changed as itself,
    // never as a 'V02' beside it.
    const QString 舊 = 存放鍵(cn, d, 原鍵).value_or(原鍵.trimmed());
    執行檢查(d, r);
    if (!d.鍵欄.isEmpty() && 存入鍵(d, 舊, r) != 舊) 檢查代號未用(cn, d, 新鍵(d, r), 舊);
    執行連動(cn, d, 舊, r);
    int 筆數 = 0;
    if (d.修改時刪除再新增) {
        筆數 = cn.執行(QStringLiteral("DELETE FROM ") + d.表 + QStringLiteral(" WHERE ") +
                           d.鍵欄 + QStringLiteral(" = ?"),
                       {舊});
        auto s = 插入語法(d, r);
        if (const qsizetype i = d.欄位.indexOf(d.鍵欄); i >= 0) s.參數[i] = 存入鍵(d, 舊, r);
        cn.執行(s.sql, s.參數);
    } else {
        筆數 = 執行更新(cn, d, 舊, r);
    }
    if (d.更新須有原列 && 筆數 == 0) throw 資料庫錯誤(錯誤種類::其他, 0, 原列不存在訊息());
}

void 新增(const QString& 連線字串, const 資料表定義& d, const 記錄& r) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    新增(cn, d, r);
    t.認可();
}

void 更新(const QString& 連線字串, const 資料表定義& d, const QString& 原鍵, const 記錄& r) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    更新(cn, d, 原鍵, r);
    t.認可();
}

QString 原列不存在訊息() {
    return QStringLiteral("此筆資料已不存在(可能已被其他使用者刪除), 無法更新!");
}

QString 刪除時原列不存在訊息() {
    return QStringLiteral("此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!");
}

void 核對影像(資料庫連線& cn, const 資料表定義& d, const QString& 鍵, const QString& 顯示影像,
              bool 刪除) {
    switch (比對影像(cn, d, 鍵, 顯示影像)) {
        case 影像比對::相符:
            return;
        case 影像比對::已刪除:
            throw 資料庫錯誤(錯誤種類::其他, 0, 刪除 ? 刪除時原列不存在訊息() : 原列不存在訊息());
        case 影像比對::已異動:
            throw 資料庫錯誤(錯誤種類::其他, 0, 已被異動訊息());
    }
}

void 更新(資料庫連線& cn, const 資料表定義& d, const QString& 原鍵, const 記錄& r,
          const QString& 顯示影像, QString* 新影像) {
    核對影像(cn, d, 原鍵, 顯示影像);
    const QString 舊 = 存放鍵(cn, d, 原鍵).value_or(原鍵.trimmed());
    更新(cn, d, 舊, r);
    if (新影像) *新影像 = 存後影像(cn, d, 舊, r);
}

void 更新(const QString& 連線字串, const 資料表定義& d, const QString& 原鍵, const 記錄& r,
          const QString& 顯示影像, QString* 新影像) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    更新(cn, d, 原鍵, r, 顯示影像, 新影像);
    t.認可();
}

QString 存放鍵後(const 資料表定義& d, const QString& 原鍵, const 記錄& r) {
    return 存入鍵(d, 原鍵, r);
}

QString 存後影像(資料庫連線& cn, const 資料表定義& d, const QString& 原鍵, const 記錄& r) {
    const std::optional<記錄> 存 = 讀取(cn, d, 存入鍵(d, 原鍵, r));
    return 存 ? 記錄影像(*存, d.欄位) : QString();
}

刪除結果 刪除(資料庫連線& cn, const 資料表定義& d, const QString& 鍵, const QString& 顯示影像) {
    核對影像(cn, d, 鍵, 顯示影像, true);
    const 刪除結果 r = 刪除(cn, d, 鍵);
    if (r.使用中功能.isEmpty() && r.筆數 == 0)
        throw 資料庫錯誤(錯誤種類::其他, 0, 刪除時原列不存在訊息());
    return r;
}

刪除結果 刪除(const QString& 連線字串, const 資料表定義& d, const QString& 鍵,
              const QString& 顯示影像) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const 刪除結果 r = 刪除(cn, d, 鍵, 顯示影像);
    t.認可();
    return r;
}

QString 使用中訊息(const QString& 功能名稱) {
    return 功能名稱 + QStringLiteral("中包含此筆相關資料, 故無法刪除資料!");
}

刪除結果 刪除(資料庫連線& cn, const 資料表定義& d, const QString& 鍵) {
    const std::optional<QString> 存 = 存放鍵(cn, d, 鍵);
    if (!存) return {};
    for (const 使用中檢查& c : d.使用中) {
        const 語法 屬於 = 屬於記錄(d, c.表, c.欄, *存);
        QString sql =
            QStringLiteral("SELECT 1 FROM ") + c.表 + QStringLiteral(" WHERE ") + 屬於.sql;
        if (!c.條件.isEmpty()) sql += QStringLiteral(" AND (") + c.條件 + QStringLiteral(")");
        if (!cn.查詢(sql + QStringLiteral(" LIMIT 1"), 屬於.參數).空的()) return {0, c.功能名稱};
    }
    // The dependent rows first: which record a padded row belongs to is told
    // by the records stored.
    for (const 連帶刪除& x : d.連帶刪除表) {
        const 語法 屬於 = 屬於記錄(d, x.表, x.欄, *存);
        cn.執行(QStringLiteral("DELETE FROM ") + x.表 + QStringLiteral(" WHERE ") + 屬於.sql,
                屬於.參數);
    }
    刪除結果 r;
    r.筆數 = cn.執行(QStringLiteral("DELETE FROM ") + d.表 + QStringLiteral(" WHERE ") + d.鍵欄 +
                         QStringLiteral(" = ?"),
                     {*存});
    return r;
}

刪除結果 刪除(const QString& 連線字串, const 資料表定義& d, const QString& 鍵) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const 刪除結果 r = 刪除(cn, d, 鍵);
    // A record in use: nothing was changed, the transaction ends as it is.
    t.認可();
    return r;
}

}  // namespace 記錄程序

namespace {
// Splits a code at its first digit: the prefix before it and the tail from it.
bool 分開(const QString& 代號, QString* 前置, QString* 尾) {
    for (int i = 0; i < 代號.size(); ++i)
        if (代號.at(i).isDigit() && 代號.at(i).unicode() < 128) {
            *前置 = 代號.left(i);
            *尾 = 代號.mid(i);
            return true;
        }
    return false;
}

qint64 尾數(const QString& 尾) {
    qint64 n = 0;
    for (QChar c : 尾) {
        if (!c.isDigit() || c.unicode() >= 128) break;
        if (n > (Q_INT64_C(1) << 58)) break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}
}  // namespace

QString 下一代號(const QStringList& 代號) {
    QString 最高;
    bool 有 = false;
    for (const QString& c : 代號) {
        const QString t = c.trimmed();
        if (!有 || t > 最高) 最高 = t, 有 = true;
    }
    if (!有) return {};
    QString 前置, 尾;
    if (!分開(最高, &前置, &尾)) return 最高;
    qint64 最大 = 尾數(尾);
    int 寬度 = 尾.size();
    for (const QString& c : 代號) {
        QString p, t;
        if (!分開(c.trimmed(), &p, &t) || p != 前置) continue;
        const qint64 n = 尾數(t);
        if (n > 最大) 最大 = n, 寬度 = t.size();
    }
    return 前置 + QStringLiteral("%1").arg(最大 + 1, 寬度, 10, QLatin1Char('0'));
}

QString 下一代號(const QString& 連線字串, const QString& 表, const QString& 欄, int 寬度) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 欄 + QStringLiteral(" FROM ") + 表);
    QStringList l;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) l.append(rs.文字(0));
    return 限寬代號(欄, 下一代號(l), 較窄寬度(寬度, 欄位寬度(cn, 表, 欄)));
}

int 欄位寬度(資料庫連線& cn, const QString& 表, const QString& 欄) {
    資料集 info = cn.查詢(QStringLiteral("PRAGMA table_info(%1)").arg(可更新列::引用名稱(表)));
    for (; !info.eof(); info.MoveNext()) {
        if (info.文字(QStringLiteral("name")).compare(欄, Qt::CaseInsensitive) != 0) continue;
        // VARCHAR(10), CHAR(9), NVARCHAR (20): the number in the brackets.
        const QString 型別 = info.文字(QStringLiteral("type"));
        const qsizetype 起 = 型別.indexOf(QLatin1Char('('));
        const qsizetype 末 = 型別.indexOf(QLatin1Char(')'), 起 + 1);
        if (起 < 0 || 末 < 0) return 0;
        bool ok = false;
        const int n = 型別.mid(起 + 1, 末 - 起 - 1).trimmed().toInt(&ok);
        return ok && n > 0 ? n : 0;
    }
    return 0;
}

int 較窄寬度(int a, int b) {
    if (a <= 0) return qMax(b, 0);
    if (b <= 0) return a;
    return qMin(a, b);
}

QString 代號過長訊息(const QString& 欄, const QString& 代號, int 寬度) {
    return QStringLiteral("無法產生新的「%1」: 下一號 %2 超過 %3 個字元!").arg(欄, 代號).arg(寬度);
}

QString 限寬代號(const QString& 欄, const QString& 代號, int 寬度) {
    if (寬度 > 0 && 代號.size() > 寬度)
        throw 資料庫錯誤(錯誤種類::其他, 0, 代號過長訊息(欄, 代號, 寬度));
    return 代號;
}

QString 下一流水號(const QStringList& 代號, const QString& 前置, int 寬度) {
    qint64 最大 = 0;
    for (const QString& c : 代號) {
        const QString t = c.trimmed();
        if (t.size() != 前置.size() + 寬度 || !t.startsWith(前置)) continue;
        const QString 尾 = t.mid(前置.size());
        bool 全數字 = true;
        for (QChar ch : 尾) 全數字 = 全數字 && ch.isDigit() && ch.unicode() < 128;
        if (全數字) 最大 = qMax(最大, 尾.toLongLong());
    }
    qint64 上限 = 1;
    for (int i = 0; i < 寬度; ++i) 上限 *= 10;
    if (最大 + 1 >= 上限) return {};
    return 前置 + QStringLiteral("%1").arg(最大 + 1, 寬度, 10, QLatin1Char('0'));
}

std::shared_ptr<分批查詢> 分批讀取(const QString& 連線字串, const 語法& s) {
    auto q = std::make_shared<分批查詢>(連線字串, s.sql, s.參數);
    if (s.替代) q->設定替代(s.替代->探測, s.替代->探測參數, s.替代->sql, s.替代->參數);
    return q;
}
