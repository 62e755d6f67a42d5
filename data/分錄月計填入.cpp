/*
 * Fills a month table in two reads and one ordered write. The first read turns the header view
 * into an in-memory index from voucher key to months. The second streams the postings view, looks
 * each voucher up there and adds the amounts to a hash map of groups. Both reads are finalized
 * before the groups are sorted and the insert is prepared. Failures travel as exceptions up to the
 * one public function, which turns them into text.
 */
#include "data/分錄月計填入.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/填入鍵值.h"

namespace 資料模型 {

namespace {

using namespace 填入鍵值;

// A group's sums as sum() makes them, and its count.
struct 組計 {
    sqlite3_int64 借方 = 0, 貸方 = 0, 筆數 = 0;
    bool 有借方 = false, 有貸方 = false;
};

// Adds column i of the row as sum() adds it.
void 加上(sqlite3_stmt* st, int i, sqlite3_int64& 和, bool& 有) {
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER:
            if (__builtin_add_overflow(和, sqlite3_value_int64(v), &和))
                throw 錯誤{QStringLiteral("integer overflow")};
            // Set even for an amount of 0, so a sum of 0 stays distinct from a group with no
            // amounts, which is written as NULL.
            有 = true;
            return;
        default:
            throw 錯誤{QStringLiteral("分錄的金額不是整數")};
    }
}

QByteArray 讀取(const QString& 檢視) {
    QString 名 = 檢視;
    // Doubling embedded quotes keeps the name one quoted identifier: a"b becomes "a""b".
    名.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return (QStringLiteral("SELECT * FROM \"") + 名 + QLatin1Char('"')).toUtf8();
}

constexpr std::uint32_t 無 = std::numeric_limits<std::uint32_t>::max();

void 填入(sqlite3* db, const QString& 表頭, const QString& 分錄, const QString& 寫入) {
    // Each voucher (kind and number) to its months: the first in 首, any
    // further one chained after it in 鏈 (a voucher the view gives twice).
    鍵表 月;
    std::unordered_map<std::string, std::uint32_t> 首;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> 鏈;  // month, next
    std::string k, m;
    {
        陳述 r(db, 讀取(表頭).constData());
        if (sqlite3_column_count(r.st) != 3) throw 錯誤{QStringLiteral("表頭的欄數不對")};
        int rc;
        while ((rc = sqlite3_step(r.st)) == SQLITE_ROW) {
            k.clear();
            附加值(k, r.st, 0);
            附加值(k, r.st, 1);
            m.clear();
            附加值(m, r.st, 2);
            // Taken before the push, so n is the index the new entry will have.
            const auto n = static_cast<std::uint32_t>(鏈.size());
            auto [it, 新] = 首.try_emplace(k, n);
            鏈.push_back({月.取號(m), 無});
            if (!新) {
                // Walks to the chain's tail. If a voucher has entries 0, 3 and 5, 首 stays at 0 and
                // the links run 0 to 3 to 5.
                std::uint32_t i = it->second;
                while (鏈[i].second != 無) i = 鏈[i].second;
                鏈[i].second = n;
            }
        }
        if (rc != SQLITE_DONE) 失敗(db);
    }
    std::unordered_map<std::string, 組計> 組們;
    {
        陳述 r(db, 讀取(分錄).constData());
        const int 欄數 = sqlite3_column_count(r.st);
        if (欄數 < 4) throw 錯誤{QStringLiteral("分錄的欄數不對")};
        // A voucher's postings come one after another (both sides of a
        // line, then its next line): the last one's voucher is looked up
        // once for them.
        std::string g, 前;
        std::uint32_t 前首 = 無;
        int rc;
        while ((rc = sqlite3_step(r.st)) == SQLITE_ROW) {
            k.clear();
            附加值(k, r.st, 0);
            附加值(k, r.st, 1);
            // A built key holds at least two type bytes, so the first row never equals the empty 前
            // and is looked up.
            if (k != 前) {
                const auto it = 首.find(k);
                前首 = it == 首.end() ? 無 : it->second;
                前.swap(k);
            }
            if (前首 == 無) continue;
            m.clear();
            // With 6 columns this takes 2 and 3, leaving 4 and 5 for debit and credit; with 4
            // columns the group is the month alone.
            for (int i = 2; i < 欄數 - 2; ++i) 附加值(m, r.st, i);
            for (std::uint32_t i = 前首; i != 無; i = 鏈[i].second) {
                g.assign(m);
                g.append(*月.鍵[鏈[i].first]);
                組計& c = 組們[g];
                加上(r.st, 欄數 - 2, c.借方, c.有借方);
                加上(r.st, 欄數 - 1, c.貸方, c.有貸方);
                ++c.筆數;
            }
        }
        if (rc != SQLITE_DONE) 失敗(db);
    }
    // Pointers into the map stay valid because nothing is inserted from here on.
    std::vector<const std::pair<const std::string, 組計>*> 序;
    序.reserve(組們.size());
    for (const auto& x : 組們) 序.push_back(&x);
    std::sort(序.begin(), 序.end(),
              [](const auto* a, const auto* b) { return 比較鍵(a->first, b->first) < 0; });
    const QByteArray sql = 寫入.toUtf8();
    陳述 w(db, sql.constData());
    for (const auto* x : 序) {
        // Text is bound without copying, so the map must outlive w. With two values and a month,
        // the key takes parameters 1 to 3, the sums 4 and 5, the count 6.
        int p = 綁定(w.st, 1, x->first);
        const 組計& c = x->second;
        if (c.有借方)
            sqlite3_bind_int64(w.st, p++, c.借方);
        else
            sqlite3_bind_null(w.st, p++);
        if (c.有貸方)
            sqlite3_bind_int64(w.st, p++, c.貸方);
        else
            sqlite3_bind_null(w.st, p++);
        sqlite3_bind_int64(w.st, p, c.筆數);
        if (sqlite3_step(w.st) != SQLITE_DONE) 失敗(db);
        sqlite3_reset(w.st);
    }
}

}  // namespace

QString 填入分錄月計(sqlite3* db, const QString& 表頭, const QString& 分錄, const QString& 寫入) {
    try {
        填入(db, 表頭, 分錄, 寫入);
    } catch (const 錯誤& e) {
        // An empty return means success, so an empty message is replaced.
        return e.文字.isEmpty() ? QStringLiteral("分錄月計填入失敗") : e.文字;
    } catch (const std::bad_alloc&) {
        return QStringLiteral("記憶體不足");
    }
    return {};
}

}  // namespace 資料模型
