#include "data/排行月計填入.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/填入鍵值.h"

namespace 資料模型 {

namespace {

using namespace 填入鍵值;

// A group's sums: whole ten-thousandths and the count of its lines.
struct 合計 {
    sqlite3_int64 數量 = 0, 金額 = 0, 筆數 = 0;
    bool 加(sqlite3_int64 q, sqlite3_int64 a, sqlite3_int64 n) {
        筆數 += n;
        return !__builtin_add_overflow(數量, q, &數量) && !__builtin_add_overflow(金額, a, &金額);
    }
};

// A row to write or part of one: its period (a month or a year), its
// dimension (a product with its name, or a customer with salesperson), its
// kind with the sample mark, and its sums.
struct 列 {
    std::uint32_t 期, 維, 別, 筆數;
    sqlite3_int64 數量, 金額;
};

// Sorts 列們 into the key order of their table (period, dimension, kind
// with sample mark: the ranks of their keys), sums each group and gives it
// to 每組 with a row of the group. Without 期 (the history's sums) the rows
// have no period: the key is the dimension, then the kind with the sample
// mark.
template <class F>
void 逐組(std::vector<列>& 列們, const 鍵表* 期, const 鍵表& 維, const 鍵表& 別, F 每組) {
    if (!期)
        for (列& x : 列們) x.期 = 0;
    std::sort(列們.begin(), 列們.end(), [&](const 列& a, const 列& b) {
        if (a.期 != b.期) return 期->序[a.期] < 期->序[b.期];
        if (a.維 != b.維) return 維.序[a.維] < 維.序[b.維];
        return 別.序[a.別] < 別.序[b.別];
    });
    for (std::size_t i = 0; i < 列們.size();) {
        合計 和;
        std::size_t j = i;
        for (; j < 列們.size() && 列們[j].期 == 列們[i].期 && 列們[j].維 == 列們[i].維 &&
               列們[j].別 == 列們[i].別;
             ++j)
            if (!和.加(列們[j].數量, 列們[j].金額, 列們[j].筆數))
                throw 錯誤{QStringLiteral("integer overflow")};
        每組(列們[i], 和);
        i = j;
    }
}

// Writes one row with 寫入 (columns: period, kind, sample mark, the
// dimension's two, sums), the keys' values bound from 期鍵 (none for the
// history's sums), 別鍵 and 維鍵, telling 前進 the lines each row sums.
struct 列寫入 {
    sqlite3* db;
    陳述 w;
    const 填入進度& 進度;
    qint64 未報 = 0;
    列寫入(sqlite3* d, const char* 寫入, const 填入進度& p) : db(d), w(d, 寫入), 進度(p) {}
    ~列寫入() {
        if (未報 && 進度.前進) 進度.前進(未報);
    }
    void 寫(const std::string* 期鍵, const std::string& 別鍵, const std::string& 維鍵,
            const 合計& 和) {
        // kind and sample mark are one key (kind, mark); the dimension's two
        // values follow them.
        int p = 期鍵 ? 綁定(w.st, 1, *期鍵) : 1;
        p = 綁定(w.st, p, 別鍵);
        p = 綁定(w.st, p, 維鍵);
        sqlite3_bind_int64(w.st, p++, 和.數量);
        sqlite3_bind_int64(w.st, p++, 和.金額);
        sqlite3_bind_int64(w.st, p, 和.筆數);
        if (sqlite3_step(w.st) != SQLITE_DONE) 失敗(db);
        sqlite3_reset(w.st);
        未報 += 和.筆數;
        if (未報 >= 4096) {
            if (進度.前進) 進度.前進(未報);
            未報 = 0;
        }
    }
};

// The rows of 列們 grouped (逐組) and written with 寫入.
void 寫表(sqlite3* db, std::vector<列>& 列們, const 鍵表* 期, const 鍵表& 維, const 鍵表& 別,
          const char* 寫入, const 填入進度& 進度) {
    列寫入 w(db, 寫入, 進度);
    逐組(列們, 期, 維, 別, [&](const 列& x, const 合計& 和) {
        w.寫(期 ? 期->鍵[x.期] : nullptr, *別.鍵[x.別], *維.鍵[x.維], 和);
    });
}

constexpr const char* 寫總計 =
    "INSERT INTO 銷貨排行總計_產品 (單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數) "
    "VALUES (?, ?, ?, ?, ?, ?, ?)";

// The history's table written from the groups a fill of the same upgrade
// kept (總計留存).
void 寫留存總計(sqlite3* db, const 總計留存& 留存, const 填入進度& 進度) {
    if (進度.預計) {
        qint64 n = 0;
        for (const 總計留存::組& g : 留存.組們) n += g.筆數;
        進度.預計(n);
    }
    列寫入 w(db, 寫總計, 進度);
    for (const 總計留存::組& g : 留存.組們) {
        合計 和;
        和.數量 = g.數量;
        和.金額 = g.金額;
        和.筆數 = g.筆數;
        w.寫(nullptr, g.別鍵, g.維鍵, 和);
    }
}

// Each line of a slip with a date, in slip order: the slip's month, year,
// kind and sample mark, customer and salesperson, the line's product and
// name and its quantity and amount in ten-thousandths as
// 銷貨排行月計_明細 has them, and the slip's row number (the same for its
// lines, read one after another). The slips drive, each one's lines read
// after it from the lines' index: a seek a slip rather than a line.
//
// The kind is the one the slip counts under where the file reads it so
// (the view 銷貨計入單別 exists): the stored kind when it tells itself, or
// else 銷貨 or 退貨 as that view reads the slip, looked up by its key for
// those slips alone; on a file of an earlier version (an upgrade's fill
// before the view is made) the stored kind, as that version's triggers
// keep the sums.
std::string 讀明細(bool 計入單別) {
    const char* 別 =
        計入單別 ? "CASE WHEN trim(coalesce(h.單別, '')) IN ('銷貨', '退貨') THEN h.單別 "
                   "ELSE (SELECT k.單別 FROM 銷貨計入單別 k WHERE k.銷貨單號 = h.銷貨單號) END"
                 : "h.單別";
    return std::string("SELECT substr(h.異動日期, 1, 5), substr(h.異動日期, 1, 3), ") + 別 +
           ", CASE WHEN coalesce(h.備註, '') = '樣品' THEN 1 ELSE 0 END, h.客戶代號, "
           "h.業務員代號, d.產品代號, d.產品名稱, "
           "CAST(round(val(d.應收數量) * 10000) AS INTEGER), "
           "CAST(round(val(d.應收小計) * 10000) AS INTEGER), h.rowid "
           "FROM 銷貨資料 h INDEXED BY 銷貨資料_單號屬性 "
           "CROSS JOIN 銷貨明細 d INDEXED BY 銷貨明細_單號金額產品 ON d.銷貨單號 = h.銷貨單號 "
           "WHERE d.銷貨單號 = d.銷貨單號 AND h.銷貨單號 = h.銷貨單號 AND h.異動日期 IS NOT NULL";
}

bool 有計入單別(sqlite3* db) {
    陳述 q(db, "SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = '銷貨計入單別'");
    const int rc = sqlite3_step(q.st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) 失敗(db);
    return rc == SQLITE_ROW;
}

void 填入(sqlite3* db, const 排行月計待填& 待填, const 填入進度& 進度, 總計留存* 留存) {
    const bool 只要總計 = 待填.產品總計 && !待填.產品月 && !待填.產品年 && !待填.客戶業務;
    if (留存 && 留存->有效 && 只要總計) {
        寫留存總計(db, *留存, 進度);
        return;
    }
    // Kept for a later fill only from a read of the products' lines.
    const bool 留下 = 留存 && 留存->要留 && !只要總計 && (待填.產品月 || 待填.產品年);
    const bool 讀產品 = 待填.產品月 || 待填.產品年 || 待填.產品總計;
    const int 表數 = int(待填.產品月) + int(待填.產品年) + int(待填.客戶業務) + int(待填.產品總計);
    if (表數 == 0) return;
    sqlite3_int64 明細數 = 0;
    {
        陳述 n(db, "SELECT count(*) FROM 銷貨明細");
        if (sqlite3_step(n.st) != SQLITE_ROW) 失敗(db);
        明細數 = sqlite3_column_int64(n.st, 0);
        if (進度.預計) 進度.預計(明細數 * (1 + 表數));
    }
    鍵表 月, 年, 別, 產品, 客業;
    std::vector<std::uint32_t> 月之年;  // a month's year (substr of the same date)
    std::vector<列> 產品列, 客業列;     // each line; each slip
    if (讀產品) 產品列.reserve(static_cast<std::size_t>(明細數));
    std::string k;
    {
        陳述 r(db, 讀明細(有計入單別(db)).c_str());
        sqlite3_int64 前單 = 0;
        bool 有前單 = false;
        std::uint32_t 月號 = 0, 別號 = 0, 客業號 = 0;
        合計 單計;
        qint64 未報 = 0;
        auto 結單 = [&] {
            if (有前單 && 待填.客戶業務)
                客業列.push_back({月號, 客業號, 別號, static_cast<std::uint32_t>(單計.筆數),
                                  單計.數量, 單計.金額});
            單計 = {};
        };
        int rc;
        while ((rc = sqlite3_step(r.st)) == SQLITE_ROW) {
            const sqlite3_int64 單 = sqlite3_column_int64(r.st, 10);
            if (!有前單 || 單 != 前單) {
                結單();
                k.clear();
                附加值(k, r.st, 0);
                月號 = 月.取號(k);
                k.clear();
                附加值(k, r.st, 1);
                const std::uint32_t 年號 = 年.取號(k);
                if (月號 == 月之年.size()) 月之年.push_back(年號);
                k.clear();
                附加值(k, r.st, 2);
                附加值(k, r.st, 3);
                別號 = 別.取號(k);
                k.clear();
                附加值(k, r.st, 4);
                附加值(k, r.st, 5);
                客業號 = 客業.取號(k);
                前單 = 單;
                有前單 = true;
            }
            const sqlite3_int64 q = sqlite3_column_int64(r.st, 8),
                                a = sqlite3_column_int64(r.st, 9);
            if (讀產品) {
                k.clear();
                附加值(k, r.st, 6);
                附加值(k, r.st, 7);
                產品列.push_back({月號, 產品.取號(k), 別號, 1, q, a});
            }
            if (!單計.加(q, a, 1)) throw 錯誤{QStringLiteral("integer overflow")};
            if (++未報 == 4096) {
                if (進度.前進) 進度.前進(未報);
                未報 = 0;
            }
        }
        if (rc != SQLITE_DONE) 失敗(db);
        結單();
        if (未報 && 進度.前進) 進度.前進(未報);
    }
    月.排序();
    年.排序();
    別.排序();
    產品.排序();
    客業.排序();
    if (待填.產品月)
        寫表(db, 產品列, &月, 產品, 別,
             "INSERT INTO 銷貨排行月計_產品 (年月, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, "
             "筆數) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             進度);
    if (待填.產品年) {
        // The same lines by year.
        for (列& x : 產品列) x.期 = 月之年[x.期];
        寫表(db, 產品列, &年, 產品, 別,
             "INSERT INTO 銷貨排行年計_產品 (年, 單別, 樣品, 產品代號, 產品名稱, 數量, 金額, 筆數) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             進度);
    }
    if (待填.產品總計)
        // The same lines over the whole history (written after the months:
        // their periods are dropped).
        寫表(db, 產品列, nullptr, 產品, 別, 寫總計, 進度);
    else if (留下) {
        // The same groups kept for the history's table, which a later fill
        // asks for (sums it cannot hold are left to that fill's own read,
        // which fails on them).
        留存->組們.clear();
        try {
            逐組(產品列, nullptr, 產品, 別, [&](const 列& x, const 合計& 和) {
                留存->組們.push_back({*別.鍵[x.別], *產品.鍵[x.維], 和.數量, 和.金額, 和.筆數});
            });
            留存->有效 = true;
        } catch (const 錯誤&) {
            留存->組們.clear();
        }
    }
    std::vector<列>().swap(產品列);
    if (待填.客戶業務)
        寫表(db, 客業列, &月, 客業, 別,
             "INSERT INTO 銷貨排行月計_客戶業務 (年月, 單別, 樣品, 客戶代號, 業務員代號, 數量, "
             "金額, 筆數) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             進度);
}

}  // namespace

QString 填入排行月計(sqlite3* db, const 排行月計待填& 待填, const 填入進度& 進度, 總計留存* 留存) {
    try {
        填入(db, 待填, 進度, 留存);
    } catch (const 錯誤& e) {
        return e.文字.isEmpty() ? QStringLiteral("排行月計填入失敗") : e.文字;
    } catch (const std::bad_alloc&) {
        return QStringLiteral("記憶體不足");
    }
    return {};
}

}  // namespace 資料模型
