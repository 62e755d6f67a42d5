// The invoice numbering: a number's serial, the next free number of a period
// from its ranges and the highest number it used, the creation date and time
// and the period of a moment, and the table of the periods' ranges.
#include <QSet>
#include <algorithm>

#include "core/通用工具.h"
#include "invoices/發票資料.h"
#include "invoices/發票資料內部.h"
#include "platform/database/資料庫.h"
#include "slips/單據作業.h"

namespace 發票資料 {

namespace 內部 {

// The serial of a number: everything from the third character, read as val.
double 序號(const QString& 號碼) { return 資料庫::val(號碼.mid(2)); }

QString 組成號碼(const QString& 字軌, double 序) {
    if (序 > 99999999.0 || 序 < 0) return {};
    return 字軌 + QStringLiteral("%1").arg(static_cast<qint64>(序), 8, 10, QLatin1Char('0'));
}

// The lowest number of the ranges above 最高 (text order); "" when none.
QString 範圍內下一號(const QStringList& 起始號碼, const QString& 最高) {
    QString 最佳;
    for (const QString& s : 起始號碼) {
        if (s.isEmpty()) continue;
        const QString 最後 = 組成號碼(s.left(2), 序號(s) + (每本張數 - 1));
        if (!最後.isEmpty() && 最後 <= 最高) continue;
        QString 候選;
        if (s > 最高)
            候選 = s;
        else if (s.left(2) == 最高.left(2) && 最高.size() == s.size())
            候選 = 下一號碼(最高);
        else {
            // An odd number inside the range's text span: walk to the first above it.
            QString n = s;
            for (int k = 0; k < 每本張數 && !n.isEmpty(); ++k, n = 下一號碼(n))
                if (n > 最高) {
                    候選 = n;
                    break;
                }
        }
        if (!候選.isEmpty() && (最佳.isEmpty() || 候選 < 最佳)) 最佳 = 候選;
    }
    return 最佳;
}

QStringList 期別起始號碼(資料庫連線& cn, const QString& 期別) {
    QStringList r;
    auto rs = cn.快取查詢(QStringLiteral("SELECT 發票號碼 FROM 發票月份資料 WHERE 發票月份 = ? "
                                         "ORDER BY 發票號碼"),
                          {期別});
    for (; !rs.eof(); rs.MoveNext())
        if (const QString s = rs.文字(0).trimmed(); !s.isEmpty()) r << s;
    std::sort(r.begin(), r.end());
    return r;
}

// The highest number the period has used: its own invoices, and every
// invoice inside one of its ranges whatever period it was stored under (the
// number is unique over all periods).
QString 期別最高號碼(資料庫連線& cn, const QString& 期別, const QStringList& 起始) {
    QString 最高 = 文字(cn.快取單值(
        QStringLiteral("SELECT max(發票號碼) FROM 發票列印作業 WHERE 發票月份 = ?"), {期別}));
    for (const QString& s : 起始) {
        QString 最後 = 組成號碼(s.left(2), 序號(s) + (每本張數 - 1));
        if (最後.isEmpty()) 最後 = 組成號碼(s.left(2), 99999999.0);
        const QString m =
            文字(cn.快取單值(QStringLiteral("SELECT max(發票號碼) FROM 發票列印作業 WHERE "
                                            "發票號碼 >= ? AND 發票號碼 <= ?"),
                             {s, 最後}));
        if (m > 最高) 最高 = m;
    }
    return 最高;
}

// The next number from the period's ranges and its highest number.
QString 依範圍下一號(const QStringList& 起始, const QString& 最高) {
    if (起始.isEmpty()) return 最高.isEmpty() ? QString() : 下一號碼(最高);
    if (最高.isEmpty()) return 起始.first();
    return 範圍內下一號(起始, 最高);
}

// The next number after 最高 that no invoice of any period holds.
QString 下一空號(資料庫連線& cn, const QStringList& 起始, const QString& 最高) {
    QString n = 依範圍下一號(起始, 最高);
    while (!n.isEmpty() &&
           cn.快取單值(QStringLiteral("SELECT 1 FROM 發票列印作業 WHERE 發票號碼 = ?"), {n}).isValid())
        n = 依範圍下一號(起始, n);
    return n;
}

}  // namespace 內部

using namespace 內部;

QString 下一號碼(const QString& 號碼) { return 組成號碼(號碼.left(2), 序號(號碼) + 1); }

QString 下一發票號碼(資料庫連線& cn, const QString& 期別) {
    const QStringList 起始 = 期別起始號碼(cn, 期別);
    return 下一空號(cn, 起始, 期別最高號碼(cn, 期別, 起始));
}

QString 建檔日期(const QDateTime& 時刻) {
    const QString d = 日期轉民國日期(時刻.date());
    return d.left(3) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.right(2);
}

QString 建檔時間(const QDateTime& 時刻) { return 時刻.time().toString(QStringLiteral("HH:mm")); }

QString 期別(const QDateTime& 時刻) { return 發票期別(建檔日期(時刻)); }

QVector<期別列> 讀取期別(資料庫連線& cn) {
    QVector<期別列> r;
    for (auto rs = cn.查詢(QStringLiteral("SELECT 發票月份, 發票號碼 FROM 發票月份資料 ORDER BY "
                                          "發票月份, 發票號碼"));
         !rs.eof(); rs.MoveNext())
        r.push_back({rs.文字(0), rs.文字(1)});
    return r;
}

void 儲存期別(const 發票環境& 環境, const QVector<期別列>& 原列, const QVector<期別列>& 列) {
    QSet<QString> 見過;
    for (const auto& l : 列) {
        const QString k = l.發票月份.trimmed() + QChar(0x1f) + l.發票號碼.trimmed();
        if (見過.contains(k)) throw 單據失敗(QStringLiteral("「發票月份」、「發票號碼」重複!"));
        見過.insert(k);
    }
    資料庫連線 cn(環境.連線字串);
    交易 t(cn);
    const auto 現 = 讀取期別(cn);
    auto 相同 = [](QVector<期別列> a, QVector<期別列> b) {
        auto 鍵 = [](const 期別列& x) { return x.發票月份 + QChar(0x1f) + x.發票號碼; };
        QStringList ka, kb;
        for (const auto& x : a) ka << 鍵(x);
        for (const auto& x : b) kb << 鍵(x);
        ka.sort();
        kb.sort();
        return ka == kb;
    };
    if (!相同(現, 原列)) throw 單據失敗(期別已被異動訊息);
    cn.執行(QStringLiteral("DELETE FROM 發票月份資料"));
    for (const auto& l : 列)
        cn.執行(QStringLiteral("INSERT INTO 發票月份資料 (發票月份, 發票號碼) VALUES (?, ?)"),
                {l.發票月份.trimmed(), l.發票號碼.trimmed()});
    t.認可();
}

QVector<期別列> 期別清單(資料庫連線& cn, const QString& 期別條件, const QString& 號碼條件) {
    QVector<期別列> r;
    for (auto rs = cn.查詢(QStringLiteral("SELECT 發票月份, 發票號碼 FROM 發票月份資料 WHERE "
                                          "instr(發票月份, ?) > 0 AND instr(發票號碼, ?) > 0 ORDER "
                                          "BY 發票月份, 發票號碼"),
                           {期別條件.trimmed(), 號碼條件.trimmed()});
         !rs.eof(); rs.MoveNext())
        r.push_back({rs.文字(0).trimmed(), rs.文字(1).trimmed()});
    return r;
}

}  // namespace 發票資料
