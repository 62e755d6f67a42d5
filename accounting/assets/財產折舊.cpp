/*
 * Works out straight-line depreciation and keeps each asset's monthly schedule and totals in step.
 * There are two writers: 儲存排程 replaces the schedule of one asset, and 整批提列 marks the months of
 * many. Both work inside one 交易 and end in 寫入合計, which derives the totals from the number of
 * marked months through 計算. A return or an exception before 認可 leaves the whole change
 * uncommitted.
 */
#include "accounting/assets/財產折舊.h"

#include <QDate>
#include <algorithm>
#include <optional>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace 財產折舊 {

namespace {

// Gives the first day of a five-digit month, or an invalid date. 11304 becomes 1130401, which is 1
// April 2024; 11313 passes the digit check but fails as a date.
QDate 月初(const QString& 年月) {
    if (年月.size() != 5) return {};
    for (const QChar c : 年月)
        if (!c.isDigit()) return {};
    return 民國日期轉日期(年月 + QStringLiteral("01"));
}

// 2024 - 1911 = 113, so April 2024 is 11304. The zero padding matters: months are compared as text
// here, in the SQL and in the grid, and that follows time only at a fixed width.
QString 民國年月(const QDate& d) {
    return QStringLiteral("%1%2")
        .arg(d.year() - 1911, 3, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'));
}

// The asset's stored cost and months; none when the asset is gone. 鍵 is
// compared as given: the window's number trimmed, the batch run's key as
// stored (older and converted files hold numbers with trailing blanks).
struct 財產值 {
    // Trimmed, and empty when the column is null.
    QString 日期;
    double 取得成本 = 0;
    int 應折期數 = 0;
};
std::optional<財產值> 讀取財產(資料庫連線& cn, const QString& 鍵) {
    const 資料集 rs =
        cn.查詢(QStringLiteral("SELECT coalesce(日期, ''), val(取得成本), val(應折期數) "
                               "FROM 財產目錄資料 WHERE 財產編號 = ?"),
                {鍵});
    if (rs.空的()) return std::nullopt;
    return 財產值{rs.文字(0).trimmed(), rs.值(1).toDouble(), int(rs.值(2).toDouble())};
}

// Writes the totals after the schedule's marks: k marked months, the last
// marked month (schedule order) as 提列日期.
// Throws 資料庫錯誤 when the asset has no months to spread over.
折舊金額 寫入合計(資料庫連線& cn, const QString& 財產編號, const 財產值& a, int k,
                  const QString& 提列日期) {
    // Worked out before the UPDATE, so an asset without months throws with its totals untouched.
    const auto 算得 = 計算(a.取得成本, a.應折期數, k);
    if (!算得) throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 期數錯誤訊息);
    const 折舊金額 m = *算得;
    cn.執行(
        QStringLiteral("UPDATE 財產目錄資料 SET 已折期數 = ?, 累積折舊 = ?, 殘值 = ?, 提列日期 = ? "
                       "WHERE 財產編號 = ?"),
        {QString::number(m.已折期數), 數字文字(m.累積折舊), 數字文字(m.殘值), 提列日期, 財產編號});
    return m;
}

const QString 插入明細 =
    QStringLiteral("INSERT INTO 財產目錄明細 (年月, 提列, 財產編號, 序) VALUES (?, ?, ?, ?)");

}  // namespace

// Rounds to a whole number. A value such as -0.4 may round to negative zero, which is replaced so
// that the text reads 0 and not -0.
QString 數字文字(double 值) {
    const double v = 四捨五入(值, 0);
    return QString::number(v == 0 ? 0.0 : v, 'f', 0);
}

// A cost of 100000 over 36 months gives 2778 a month: after 10 months 27780 is depreciated and
// 72220 left. From month 36 on the full cost is taken, since 36 × 2778 would be 100008. Rounding
// up can also reach the cost early: 5 over 8 months is 1 a month, so month 6 is capped at 5. A
// negative cost is capped from the other side.
std::optional<折舊金額> 計算(double 取得成本, int 應折期數, int 已提列) {
    if (應折期數 <= 0) return std::nullopt;
    折舊金額 r;
    r.已折期數 = std::max(已提列, 0);
    r.每月提列 = 四捨五入(取得成本 / 應折期數, 0);
    if (r.已折期數 == 0)
        r.累積折舊 = 0;
    else if (r.已折期數 >= 應折期數)
        r.累積折舊 = 取得成本;
    else
        r.累積折舊 = 取得成本 >= 0 ? std::min(r.每月提列 * r.已折期數, 取得成本)
                                   : std::max(r.每月提列 * r.已折期數, 取得成本);
    r.殘值 = 取得成本 - r.累積折舊;
    return r;
}

bool 年月有效(const QString& 年月) { return 月初(年月).isValid(); }

// Rolls over the year, 11212 to 11301; an invalid month gives an empty text.
QString 次月(const QString& 年月) {
    const QDate d = 月初(年月);
    return d.isValid() ? 民國年月(d.addMonths(1)) : QString();
}

// 1130415 with 3 months gives 11304, 11305 and 11306; the month of acquisition counts as the
// first. The list is empty for a bad date and also for no months, so 讀取排程 rules out the latter
// before it judges the date.
QStringList 排程年月(const QString& 取得日期, int 月數) {
    const QString t = 取得日期.trimmed();
    const QDate d = t.size() == 7 ? 民國日期轉日期(t) : QDate();
    if (!d.isValid()) return {};
    QStringList r;
    const QDate 首 = QDate(d.year(), d.month(), 1);
    for (int i = 0; i < 月數; ++i) r << 民國年月(首.addMonths(i));
    return r;
}

排程 讀取排程(資料庫連線& cn, const QString& 財產編號) {
    排程 r;
    const auto a = 讀取財產(cn, 財產編號.trimmed());
    if (!a) return r;
    r.財產存在 = true;
    r.取得日期 = a->日期;
    r.取得成本 = a->取得成本;
    r.應折期數 = a->應折期數;
    const 資料集 rs = cn.查詢(
        QStringLiteral("SELECT 年月, 提列 FROM 財產目錄明細 WHERE 財產編號 = ? ORDER BY 序"),
        {財產編號.trimmed()});
    for (const auto& row : rs.全部列())
        r.列.append({row[0].toString().trimmed(), row[1].toString().trimmed()});
    r.已儲存 = !r.列.isEmpty();
    // Stored rows are returned as they are, even if date or months would now give others. Only an
    // asset without rows gets a schedule built, and nothing is written for it here.
    if (r.已儲存 || a->應折期數 <= 0) return r;
    const QStringList 月 = 排程年月(a->日期, a->應折期數);
    r.日期有效 = !月.isEmpty();
    for (const QString& m : 月) r.列.append({m, QStringLiteral("N")});
    return r;
}

儲存結果 儲存排程(資料庫連線& cn, const QString& 財產編號, const QVector<明細列>& 列,
                  const 排程& 顯示) {
    儲存結果 r;
    const QString 編號 = 財產編號.trimmed();
    // Opened before the asset and the schedule are read again, so that the check and the
    // replacement belong to one transaction.
    交易 t(cn);
    const auto a = 讀取財產(cn, 編號);
    if (!a) {
        r.訊息 = QStringLiteral("此筆財產資料已被其他使用者刪除!");
        return r;
    }
    if (a->應折期數 <= 0) {
        r.訊息 = 期數錯誤訊息;
        return r;
    }
    // The window writes back the whole schedule: only over the one it read.
    if (!顯示.財產存在 || 讀取排程(cn, 編號) != 顯示) {
        r.訊息 = 異動訊息;
        return r;
    }
    cn.執行(QStringLiteral("DELETE FROM 財產目錄明細 WHERE 財產編號 = ?"), {編號});
    int k = 0;
    // Counts the marks and keeps the month of the last one in list order, which becomes 提列日期.
    for (const 明細列& l : 列)
        if (l.提列.trimmed() == QStringLiteral("Y")) {
            ++k;
            r.提列日期 = l.年月.trimmed();
        }
    // Without a mark no rows are stored: the asset is back to having no schedule, and the next
    // read builds one from its date, dropping months typed by hand.
    if (k > 0)
        for (int i = 0; i < 列.size(); ++i)
            cn.執行(插入明細, {列[i].年月.trimmed(), 列[i].提列.trimmed(), 編號, i + 1});
    r.金額 = 寫入合計(cn, 編號, *a, k, r.提列日期);
    t.認可();
    r.成功 = true;
    return r;
}

整批結果 整批提列(資料庫連線& cn, const QString& 年月) {
    整批結果 r;
    const QString M = 年月.trimmed();
    // A month text that is no month would mark every month it sorts after.
    if (!年月有效(M)) {
        r.訊息 = 年月錯誤訊息;
        return r;
    }
    // One transaction spans all assets, so a single asset that cannot be read or has a bad date
    // ends the run with nothing kept for the others either.
    交易 t(cn);
    const 資料集 資產 =
        cn.查詢(QStringLiteral("SELECT 財產編號 FROM 財產目錄資料 "
                               "WHERE val(應折期數) - val(已折期數) > 0 ORDER BY 財產編號"));
    for (const auto& row : 資產.全部列()) {
        // The asset by its stored key, blanks and all; its number shown trimmed.
        const QString 編號 = row[0].toString();
        const auto a = 讀取財產(cn, 編號);
        if (!a) {
            r.訊息 = QStringLiteral("財產編號「%1」讀取錯誤, 無法提列折舊!").arg(編號.trimmed());
            return r;
        }
        // An asset without a schedule gets its rows first, all "N", and then goes through the same
        // UPDATE as the rest. One with a schedule is passed over when no month up to M is
        // unmarked, so it is neither rewritten nor counted.
        const bool 有排程 =
            cn.單值(QStringLiteral("SELECT EXISTS(SELECT 1 FROM 財產目錄明細 WHERE 財產編號 = ?)"),
                    {編號})
                .toBool();
        if (!有排程) {
            const QStringList 月 = 排程年月(a->日期, a->應折期數);
            if (月.isEmpty()) {
                r.訊息 = QStringLiteral("財產編號「%1」取得日期錯誤!").arg(編號.trimmed());
                return r;
            }
            if (月.first() > M) continue;  // nothing to mark yet: no schedule kept
            for (int i = 0; i < 月.size(); ++i)
                cn.執行(插入明細, {月[i], QStringLiteral("N"), 編號, i + 1});
        } else if (!cn.單值(QStringLiteral(
                                "SELECT EXISTS(SELECT 1 FROM 財產目錄明細 WHERE 財產編號 = ? "
                                "AND 年月 <= ? AND coalesce(trim(提列), '') <> 'Y')"),
                            {編號, M})
                        .toBool())
            continue;
        // Marks the skipped months as well: for an asset acquired on 1130415, a first run for
        // 11306 marks 11304, 11305 and 11306.
        cn.執行(
            QStringLiteral("UPDATE 財產目錄明細 SET 提列 = 'Y' WHERE 財產編號 = ? AND 年月 <= ?"),
            {編號, M});
        // Read back after the UPDATE because the totals cover all marks, those of earlier runs
        // included.
        const 資料集 標 = cn.查詢(QStringLiteral("SELECT 年月 FROM 財產目錄明細 WHERE 財產編號 = ? "
                                                 "AND trim(提列) = 'Y' ORDER BY 序"),
                                  {編號});
        const QString 最後 =
            標.空的() ? QString() : 標.列(標.RecordCount() - 1)[0].toString().trimmed();
        寫入合計(cn, 編號, *a, 標.RecordCount(), 最後);
        ++r.筆數;
    }
    t.認可();
    r.成功 = true;
    return r;
}

}  // namespace 財產折舊
