#include "platform/database/分批查詢.h"

#include <QHash>
#include <QRegularExpression>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <mutex>

#include "platform/database/資料庫.h"

namespace {

bool 字元(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Walks the statement's text outside quotes and brackets: f(position, depth)
// for every character at the top level of parentheses (depth 0) and inside
// them; quoted texts and identifiers are skipped whole.
template <class F>
void 逐字(const QString& s, F&& f) {
    int 深 = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char('[')) {
            const QChar 收 = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            while (j < s.size()) {
                if (s.at(j) == 收) {
                    if (收 != QLatin1Char(']') && j + 1 < s.size() && s.at(j + 1) == 收) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++深;
            continue;
        }
        if (c == QLatin1Char(')')) {
            --深;
            continue;
        }
        f(i, 深);
    }
}

// The positions of a keyword (one or more words, any case) at the top level.
QVector<int> 頂層位置(const QString& s, const QStringList& 詞) {
    QVector<int> r;
    逐字(s, [&](int i, int 深) {
        if (深 != 0 || (i > 0 && 字元(s.at(i - 1)))) return;
        int j = i;
        for (int w = 0; w < 詞.size(); ++w) {
            if (w > 0) {
                if (j >= s.size() || !s.at(j).isSpace()) return;
                while (j < s.size() && s.at(j).isSpace()) ++j;
            }
            if (s.mid(j, 詞[w].size()).compare(詞[w], Qt::CaseInsensitive) != 0) return;
            j += 詞[w].size();
        }
        if (j < s.size() && 字元(s.at(j))) return;
        r.append(i);
    });
    return r;
}

int 首個(const QString& s, const QStringList& 詞) {
    const auto p = 頂層位置(s, 詞);
    return p.isEmpty() ? -1 : p.first();
}

// The parts of a text split at its top-level commas.
QStringList 逗號分開(const QString& s) {
    QStringList r;
    int 起 = 0;
    逐字(s, [&](int i, int 深) {
        if (深 == 0 && s.at(i) == QLatin1Char(',')) {
            r.append(s.mid(起, i - 起).trimmed());
            起 = i + 1;
        }
    });
    r.append(s.mid(起).trimmed());
    return r;
}

int 參數數(const QString& s) {
    int n = 0;
    逐字(s, [&](int i, int) {
        if (s.at(i) == QLatin1Char('?')) ++n;
    });
    return n;
}

// "expr AS alias" or "expr alias" of a select-list item: the alias, or empty.
QString 別名(const QString& 項, QString* 式) {
    const auto as = 頂層位置(項, {QStringLiteral("AS")});
    if (!as.isEmpty()) {
        if (式) *式 = 項.left(as.last()).trimmed();
        return 項.mid(as.last() + 2).trimmed();
    }
    if (式) *式 = 項;
    return {};
}

// The word 名 used in 文字 as an identifier (not inside a longer name).
bool 用到詞(const QString& 文字, const QString& 名, bool 含限定) {
    int i = 0;
    while ((i = 文字.indexOf(名, i, Qt::CaseInsensitive)) >= 0) {
        const int 後 = i + 名.size();
        const bool 前界 = i == 0 || !字元(文字.at(i - 1));
        const bool 後界 = 後 >= 文字.size() || !字元(文字.at(後));
        if (前界 && 後界) {
            const bool 前點 = i > 0 && 文字.at(i - 1) == QLatin1Char('.');
            const bool 後點 = 後 < 文字.size() && 文字.at(後) == QLatin1Char('.');
            if (含限定 ? 後點 : !前點) return true;
        }
        i = 後;
    }
    return false;
}

QString 引號(const QString& 名) {
    QString n = 名;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString 去掉別名(QString 文字) {
    static const QRegularExpression re(QStringLiteral("\\bAS\\s+[^\\s,()]+"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return 文字.replace(re, QStringLiteral(" "));
}

// The text without the unary pluses that keep a column off its index ("+t.c"
// after an operator, a comma, a parenthesis or a keyword): a statement that
// orders by another index needs them, a count has no order and is best
// bounded by the column's own index. The values compared stay the same. A
// plus before a parenthesis ("+(t.c)") stays: the statement wants the
// column off its index in the count too.
QString 去掉一元加號(const QString& s) {
    static const QStringList 關鍵字{QStringLiteral("AND"),   QStringLiteral("OR"),
                                    QStringLiteral("NOT"),   QStringLiteral("WHERE"),
                                    QStringLiteral("ON"),    QStringLiteral("BETWEEN"),
                                    QStringLiteral("WHEN"),  QStringLiteral("THEN"),
                                    QStringLiteral("ELSE"),  QStringLiteral("IS"),
                                    QStringLiteral("IN"),    QStringLiteral("LIKE")};
    QVector<int> 去;
    逐字(s, [&](int i, int) {
        if (s.at(i) != QLatin1Char('+') || i + 1 >= s.size()) return;
        const QChar 後 = s.at(i + 1);
        if (!(後.isLetter() || 後 == QLatin1Char('_') || 後 == QLatin1Char('"') ||
              後 == QLatin1Char('[') || 後 == QLatin1Char('`')))
            return;
        int j = i - 1;
        while (j >= 0 && s.at(j).isSpace()) --j;
        if (j < 0 || QStringLiteral("(,=<>!").contains(s.at(j))) {
            去.append(i);
            return;
        }
        if (!字元(s.at(j))) return;
        int k = j;
        while (k > 0 && 字元(s.at(k - 1))) --k;
        if (k > 0 && (s.at(k - 1) == QLatin1Char('.'))) return;
        const QString 詞 = s.mid(k, j - k + 1);
        for (const QString& w : 關鍵字)
            if (詞.compare(w, Qt::CaseInsensitive) == 0) {
                去.append(i);
                return;
            }
    });
    QString r = s;
    for (int n = 去.size() - 1; n >= 0; --n) r.remove(去[n], 1);
    return r;
}

bool 同值(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a == b;
}

}  // namespace

分批查詢::分批查詢(QString 連線字串, QString sql, QVariantList 參數)
    : 字串_(std::move(連線字串)), sql_(std::move(sql)), 參數_(std::move(參數)) {
    拆解();
}

void 分批查詢::拆解() {
    const QString s = sql_.trimmed();
    const int 選 = 首個(s, {QStringLiteral("SELECT")});
    const int 從 = 首個(s, {QStringLiteral("FROM")});
    const int 序 = 首個(s, {QStringLiteral("ORDER"), QStringLiteral("BY")});
    if (選 != 0 || 從 < 0 || 序 < 從) return;
    for (const QString& k : {QStringLiteral("GROUP"), QStringLiteral("HAVING"),
                             QStringLiteral("LIMIT"), QStringLiteral("UNION"),
                             QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"),
                             QStringLiteral("DISTINCT"), QStringLiteral("WINDOW")})
        if (首個(s, {k}) >= 0) return;
    if (頂層位置(s, {QStringLiteral("SELECT")}).size() != 1) return;
    const int 何 = 首個(s, {QStringLiteral("WHERE")});
    if (何 >= 0 && (何 < 從 || 何 > 序)) return;
    選取_ = s.mid(6, 從 - 6).trimmed();
    const int 來源止 = 何 >= 0 ? 何 : 序;
    來源_ = s.mid(從 + 4, 來源止 - 從 - 4).trimmed();
    if (何 >= 0) 條件_ = s.mid(何 + 5, 序 - 何 - 5).trimmed();
    排序_ = s.mid(序).trimmed();
    排序_ = 排序_.mid(排序_.indexOf(QStringLiteral("BY"), 0, Qt::CaseInsensitive) + 2).trimmed();
    if (參數數(排序_) != 0) return;
    const int n選 = 參數數(選取_), n來 = 參數數(來源_), n條 = 參數數(條件_);
    if (n選 + n來 + n條 != 參數_.size()) return;
    選取參數_ = 參數_.mid(0, n選);
    來源參數_ = 參數_.mid(n選, n來);
    條件參數_ = 參數_.mid(n選 + n來, n條);

    // The ORDER BY terms as expressions: a select-list alias or position
    // stands for its expression, since the keyset compares in WHERE.
    QStringList 式們, 別名們;
    for (const QString& 項 : 逗號分開(選取_)) {
        QString 式;
        別名們.append(別名(項, &式));
        式們.append(式);
    }
    static const QRegularExpression 方向(QStringLiteral("\\s+(ASC|DESC)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QString& 項 : 逗號分開(排序_)) {
        排序項 t;
        QString 式 = 項;
        const auto m = 方向.match(式);
        if (m.hasMatch()) {
            t.遞減 = m.captured(1).compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
            式 = 式.left(m.capturedStart()).trimmed();
        }
        if (式.isEmpty()) return;
        bool 是數 = false;
        const int 第 = 式.toInt(&是數);
        if (是數) {
            if (第 < 1 || 第 > 式們.size()) return;
            式 = 式們[第 - 1];
        } else if (const int a = 別名們.indexOf(式); a >= 0) {
            式 = 式們[a];
        }
        t.式 = 式;
        排序項_.append(t);
    }
    分批_ = !排序項_.isEmpty();
}

void 分批查詢::設定替代(QString 探測, QVariantList 探測參數, QString sql, QVariantList 參數) {
    替代_ = 替代{std::move(探測), std::move(探測參數), std::move(sql), std::move(參數)};
}

void 分批查詢::選定(資料庫連線& cn) {
    if (!替代_) return;
    替代 t = std::move(*替代_);
    替代_.reset();
    if (!cn.單值(t.探測, t.探測參數).toBool()) return;
    sql_ = std::move(t.sql);
    參數_ = std::move(t.參數);
    用替代_ = true;
    分批_ = false;
    選取_.clear();
    來源_.clear();
    條件_.clear();
    排序_.clear();
    排序項_.clear();
    選取參數_.clear();
    來源參數_.clear();
    條件參數_.clear();
    拆解();
}

namespace {

// What 略去聯結 made of a statement: its FROM clause with the joins left out
// and which ORDER BY terms are NOT NULL columns. It follows from the text
// and the schema alone (the catalogue's PRAGMAs, several a join), so it is
// kept per file and text and made again when the schema changes (its
// version, one read of the file's header). A list is loaded again and
// again with the same text and other values.
struct 聯結結果 {
    int 版本 = 0;
    QString 來源;
    QVector<bool> 非空;
};
struct 聯結快取 {
    std::mutex 鎖;
    QHash<QString, 聯結結果> 項;
    static constexpr int 上限 = 256;
};
聯結快取& 聯結快取區() {
    static 聯結快取 c;
    return c;
}

}  // namespace

void 分批查詢::略去聯結(資料庫連線& cn) {
    選定(cn);
    if (已拆解_) return;
    已拆解_ = true;
    if (!分批_) return;
    const int 版本 = cn.快取單值(QStringLiteral("PRAGMA schema_version")).toInt();
    const QString 鍵 = 字串_ + QChar(0x1f) + sql_;
    {
        聯結快取& c = 聯結快取區();
        std::lock_guard<std::mutex> g(c.鎖);
        const auto it = c.項.constFind(鍵);
        if (it != c.項.cend() && it->版本 == 版本 && it->非空.size() == 排序項_.size()) {
            來源_ = it->來源;
            for (int i = 0; i < 排序項_.size(); ++i) 排序項_[i].非空 = it->非空[i];
            return;
        }
    }
    略去聯結讀取(cn);
    聯結結果 r{版本, 來源_, {}};
    for (const 排序項& t : 排序項_) r.非空.append(t.非空);
    聯結快取& c = 聯結快取區();
    std::lock_guard<std::mutex> g(c.鎖);
    if (c.項.size() >= 聯結快取::上限) c.項.clear();
    c.項.insert(鍵, std::move(r));
}

void 分批查詢::略去聯結讀取(資料庫連線& cn) {
    // The FROM clause split at its joins: segment 0 the first table, each
    // other one "<join> T [alias] ON ...".
    QVector<int> 切點;
    for (const QStringList& 詞 :
         {QStringList{QStringLiteral("LEFT"), QStringLiteral("JOIN")},
          QStringList{QStringLiteral("LEFT"), QStringLiteral("OUTER"), QStringLiteral("JOIN")},
          QStringList{QStringLiteral("INNER"), QStringLiteral("JOIN")},
          QStringList{QStringLiteral("CROSS"), QStringLiteral("JOIN")},
          QStringList{QStringLiteral("JOIN")}})
        for (int p : 頂層位置(來源_, 詞))
            if (!切點.contains(p)) 切點.append(p);
    // A bare JOIN found inside "LEFT JOIN" starts no segment of its own.
    std::sort(切點.begin(), 切點.end());
    QVector<int> 真切點;
    for (int p : 切點) {
        const QString 前 = 來源_.left(p).trimmed();
        if (前.endsWith(QStringLiteral("LEFT"), Qt::CaseInsensitive) ||
            前.endsWith(QStringLiteral("OUTER"), Qt::CaseInsensitive) ||
            前.endsWith(QStringLiteral("INNER"), Qt::CaseInsensitive) ||
            前.endsWith(QStringLiteral("CROSS"), Qt::CaseInsensitive))
            continue;
        真切點.append(p);
    }
    QStringList 段;
    int 起 = 0;
    for (int p : 真切點) {
        段.append(來源_.mid(起, p - 起));
        起 = p;
    }
    段.append(來源_.mid(起));
    static const QRegularExpression 左聯(
        QStringLiteral("^\\s*LEFT\\s+(?:OUTER\\s+)?JOIN\\s+([^\\s()]+)\\s+(?:AS\\s+)?([^\\s()]+\\s+)?"
                       "ON\\s+\\(?\\s*([^\\s=()]+)\\s*=\\s*([^\\s=()]+)\\s*\\)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption |
            QRegularExpression::UseUnicodePropertiesOption);
    bool 變 = true;
    while (變) {
        變 = false;
        for (int i = 段.size() - 1; i >= 1; --i) {
            const auto m = 左聯.match(段[i]);
            if (!m.hasMatch() || 參數數(段[i]) != 0) continue;
            const QString 表 = m.captured(1);
            QString 名 = m.captured(2).trimmed();
            if (名.isEmpty() || 名.compare(QStringLiteral("ON"), Qt::CaseInsensitive) == 0) 名 = 表;
            // The rest of the statement, aliases of the select list left out.
            QStringList 其餘段 = 段;
            其餘段.removeAt(i);
            const QString 其餘 = 去掉別名(選取_) + QLatin1Char(' ') + 條件_ + QLatin1Char(' ') +
                                 排序_ + QLatin1Char(' ') + 其餘段.join(QLatin1Char(' '));
            if (用到詞(其餘, 名, true)) continue;
            // The key side of the ON equality.
            QString 鍵;
            for (const QString& 邊 : {m.captured(3), m.captured(4)})
                if (邊.startsWith(名 + QLatin1Char('.'), Qt::CaseInsensitive))
                    鍵 = 邊.mid(名.size() + 1);
            if (鍵.isEmpty()) continue;
            // Nothing else names the table's columns unqualified.
            bool 用到 = false;
            bool 唯一 = false;
            try {
                const 資料集 欄 = cn.查詢(QStringLiteral("PRAGMA table_info(%1)").arg(引號(表)));
                if (欄.空的()) continue;  // not a table
                int 主鍵數 = 0;
                for (const auto& r : 欄.全部列()) {
                    const QString 欄名 = r.value(1).toString();
                    if (用到詞(其餘, 欄名, false)) 用到 = true;
                    if (r.value(5).toInt() > 0) ++主鍵數;
                    if (r.value(5).toInt() > 0 && 欄名.compare(鍵, Qt::CaseInsensitive) == 0 &&
                        r.value(2).toString().compare(QStringLiteral("INTEGER"),
                                                      Qt::CaseInsensitive) == 0)
                        唯一 = true;
                }
                if (主鍵數 != 1) 唯一 = false;
                const 資料集 引 = cn.查詢(QStringLiteral("PRAGMA index_list(%1)").arg(引號(表)));
                for (const auto& r : 引.全部列()) {
                    if (唯一) break;
                    if (r.value(2).toInt() != 1 || r.value(4).toInt() != 0) continue;
                    const 資料集 項 = cn.查詢(
                        QStringLiteral("PRAGMA index_info(%1)").arg(引號(r.value(1).toString())));
                    if (項.RecordCount() == 1 &&
                        項.列(0).value(2).toString().compare(鍵, Qt::CaseInsensitive) == 0)
                        唯一 = true;
                }
            } catch (const 資料庫錯誤&) {
                continue;
            }
            if (用到 || !唯一) continue;
            段.removeAt(i);
            變 = true;
        }
    }
    來源_ = 段.join(QString()).trimmed();
    標示非空(cn, 段);
}

void 分批查詢::標示非空(資料庫連線& cn, const QStringList& 段) {
    // The tables every listed row has a row of: the first one and those
    // joined by INNER JOIN (a LEFT JOIN gives NULL columns).
    static const QRegularExpression 表名(
        QStringLiteral("^\\s*(?:(?:INNER|CROSS)\\s+)?(?:JOIN\\s+)?([^\\s()]+)(?:\\s+(?:AS\\s+)?([^\\s()]+))?"
                       "(?:\\s+ON\\b.*)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption |
            QRegularExpression::UseUnicodePropertiesOption);
    QHash<QString, QString> 表;  // name in the statement -> table
    for (int i = 0; i < 段.size(); ++i) {
        const QString t = 段[i].trimmed();
        if (t.startsWith(QStringLiteral("LEFT"), Qt::CaseInsensitive)) continue;
        if (i > 0 && !t.startsWith(QStringLiteral("INNER"), Qt::CaseInsensitive) &&
            !t.startsWith(QStringLiteral("JOIN"), Qt::CaseInsensitive))
            continue;
        const auto m = 表名.match(t);
        if (!m.hasMatch()) continue;
        QString 名 = m.captured(2);
        if (名.isEmpty() || 名.compare(QStringLiteral("ON"), Qt::CaseInsensitive) == 0)
            名 = m.captured(1);
        表.insert(名.toLower(), m.captured(1));
    }
    for (排序項& t : 排序項_) {
        const int 點 = t.式.indexOf(QLatin1Char('.'));
        if (點 <= 0) continue;
        const QString 名 = t.式.left(點).toLower(), 欄 = t.式.mid(點 + 1);
        if (!表.contains(名) || 欄.contains(QLatin1Char(' ')) || 欄.contains(QLatin1Char('(')))
            continue;
        try {
            const 資料集 欄們 =
                cn.查詢(QStringLiteral("PRAGMA table_info(%1)").arg(引號(表.value(名))));
            for (const auto& r : 欄們.全部列())
                if (r.value(1).toString().compare(欄, Qt::CaseInsensitive) == 0 &&
                    r.value(3).toInt() != 0)
                    t.非空 = true;
        } catch (const 資料庫錯誤&) {
        }
    }
}

QString 分批查詢::接續條件(QVariantList& 參數) const {
    if (末鍵_.isEmpty()) return {};
    // At or after the last key in the list's order; NULL comes first.
    auto 之後 = [&](int i, QVariantList& p) -> QString {
        const 排序項& t = 排序項_[i];
        const QVariant& v = 末鍵_[i];
        if (!t.遞減) {
            if (v.isNull()) return QStringLiteral("(%1) IS NOT NULL").arg(t.式);
            p.append(v);
            return QStringLiteral("(%1) > ?").arg(t.式);
        }
        if (v.isNull()) return QStringLiteral("0");
        p.append(v);
        if (t.非空) return QStringLiteral("(%1) < ?").arg(t.式);
        return QStringLiteral("((%1) < ? OR (%1) IS NULL)").arg(t.式);
    };
    auto 相等 = [&](int i, QVariantList& p) -> QString {
        const QVariant& v = 末鍵_[i];
        if (v.isNull()) return QStringLiteral("(%1) IS NULL").arg(排序項_[i].式);
        p.append(v);
        return QStringLiteral("(%1) = ?").arg(排序項_[i].式);
    };
    // The first term alone as a range the engine can search an index by.
    QString 首;
    {
        const 排序項& t = 排序項_[0];
        const QVariant& v = 末鍵_[0];
        if (!t.遞減 && !v.isNull()) {
            首 = QStringLiteral("(%1) >= ? AND ").arg(t.式);
            參數.append(v);
        } else if (t.遞減 && !v.isNull()) {
            首 = t.非空 ? QStringLiteral("(%1) <= ? AND ").arg(t.式)
                        : QStringLiteral("((%1) <= ? OR (%1) IS NULL) AND ").arg(t.式);
            參數.append(v);
        } else if (t.遞減) {
            首 = QStringLiteral("(%1) IS NULL AND ").arg(t.式);
        }
    }
    // a after, or a equal and (b after, or b equal and (...)), the last
    // level equal alone.
    QString r;
    int 括 = 0;
    for (int i = 0; i < 排序項_.size(); ++i) {
        if (i + 1 == 排序項_.size()) {
            r += QStringLiteral("(") + 之後(i, 參數) + QStringLiteral(" OR ") + 相等(i, 參數) +
                 QStringLiteral(")");
        } else {
            r += QStringLiteral("(") + 之後(i, 參數) + QStringLiteral(" OR (") + 相等(i, 參數) +
                 QStringLiteral(" AND ");
            括 += 2;
        }
    }
    r += QString(括, QLatin1Char(')'));
    return 首 + r;
}

QString 分批查詢::批次語法() const {
    if (!分批_) return sql_;
    QVariantList p;
    QString 鍵欄;
    for (int i = 0; i < 排序項_.size(); ++i)
        鍵欄 += QStringLiteral(", %1 AS 分批鍵%2").arg(排序項_[i].式).arg(i);
    QString 何 = 條件_.isEmpty() ? QString() : QStringLiteral("(") + 條件_ + QStringLiteral(")");
    const QString 接 = 接續條件(p);
    if (!接.isEmpty()) 何 += (何.isEmpty() ? QString() : QStringLiteral(" AND ")) + 接;
    return QStringLiteral("SELECT ") + 選取_ + 鍵欄 + QStringLiteral(" FROM ") + 來源_ +
           (何.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 何) +
           QStringLiteral(" ORDER BY ") + 排序_ + QStringLiteral(" LIMIT ?");
}

QString 分批查詢::計數語法() const {
    if (!分批_) return QStringLiteral("SELECT count(*) FROM (") + sql_ + QStringLiteral(")");
    return QStringLiteral("SELECT count(*) FROM ") + 來源_ +
           (條件_.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 去掉一元加號(條件_));
}

bool 分批查詢::空的(int 上限) {
    if (!預讀_) 預讀_ = 下一批(上限);
    return 預讀_->isEmpty();
}

QVector<QVector<QVariant>> 分批查詢::下一批(int 上限) {
    if (預讀_) {
        QVector<QVector<QVariant>> r = std::move(*預讀_);
        預讀_.reset();
        return r;
    }
    if (已讀完_) return {};
    資料庫連線 cn(字串_);
    略去聯結(cn);
    if (!分批_) {
        資料集 rs = cn.查詢(sql_, 參數_);
        欄位_ = rs.欄位名稱();
        已讀完_ = true;
        已讀_ = rs.RecordCount();
        return rs.全部列();
    }
    上限 = qMax(1, 上限);
    QVariantList 接續參數;
    接續條件(接續參數);
    QVariantList p = 選取參數_ + 來源參數_ + 條件參數_ + 接續參數;
    const int 要 = 上限 + 末鍵同列_;
    p.append(要);
    資料集 rs = cn.查詢(批次語法(), p);
    const int n欄 = rs.欄位數() - 排序項_.size();
    if (欄位_.isEmpty()) 欄位_ = rs.欄位名稱().mid(0, n欄);
    const auto& 全 = rs.全部列();
    // The rows that tie with the last key and were read already come first.
    int 略 = 0;
    auto 鍵相同 = [&](const QVector<QVariant>& r, const QVector<QVariant>& 鍵) {
        for (int k = 0; k < 排序項_.size(); ++k)
            if (!同值(r.value(n欄 + k), 鍵.value(k))) return false;
        return true;
    };
    while (略 < 末鍵同列_ && 略 < 全.size() && 鍵相同(全[略], 末鍵_)) ++略;
    QVector<QVector<QVariant>> 出;
    出.reserve(全.size() - 略);
    for (int i = 略; i < 全.size(); ++i) 出.append(全[i].mid(0, n欄));
    if (全.size() < 要) 已讀完_ = true;
    if (!出.isEmpty()) {
        const QVector<QVariant> 舊鍵 = 末鍵_;
        QVector<QVariant> 新鍵 = 全.last().mid(n欄);
        int 同 = 0;
        for (int i = 全.size() - 1; i >= 略 && 鍵相同(全[i], 新鍵); --i) ++同;
        if (同 == 出.size() && !舊鍵.isEmpty() && 鍵相同(全.last(), 舊鍵)) 同 += 末鍵同列_;
        末鍵_ = 新鍵;
        末鍵同列_ = 同;
    } else {
        已讀完_ = true;
    }
    已讀_ += 出.size();
    return 出;
}

std::optional<int> 分批查詢::已知筆數() const {
    if (筆數_) return 筆數_;
    if (已讀完_) return 已讀_;
    return std::nullopt;
}

int 分批查詢::筆數() {
    if (筆數_) return *筆數_;
    if (已讀完_) {
        筆數_ = 已讀_;
        return *筆數_;
    }
    資料庫連線 cn(字串_);
    略去聯結(cn);
    const QVariantList p = 分批_ ? 來源參數_ + 條件參數_ : 參數_;
    筆數_ = cn.單值(計數語法(), p).toInt();
    return *筆數_;
}

std::optional<分批查詢::計數工作> 分批查詢::準備計數() {
    if (已知筆數()) return std::nullopt;
    資料庫連線 cn(字串_);
    略去聯結(cn);
    return 計數工作{字串_, 計數語法(), 分批_ ? 來源參數_ + 條件參數_ : 參數_};
}

namespace {
int 查看取消(void* 旗標) { return static_cast<const std::atomic<bool>*>(旗標)->load() ? 1 : 0; }

// Takes the handler off the handle again however the count ends: the
// handle goes back to the pool.
struct 取消處理 {
    sqlite3* db;
    取消處理(sqlite3* d, const std::atomic<bool>& 取消) : db(d) {
        sqlite3_progress_handler(db, 1000, 查看取消,
                                 const_cast<void*>(static_cast<const void*>(&取消)));
    }
    ~取消處理() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
};
}  // namespace

std::optional<int> 執行計數(const 分批查詢::計數工作& 工作, const std::atomic<bool>& 取消) {
    if (取消) return std::nullopt;
    資料庫連線 cn(工作.連線字串);
    try {
        取消處理 處理(cn.原生(), 取消);
        return cn.單值(工作.sql, 工作.參數).toInt();
    } catch (const 資料庫錯誤&) {
        if (取消) return std::nullopt;
        throw;
    }
}
