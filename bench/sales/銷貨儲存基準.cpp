// The sales slip save through its service against raw SQLite running the
// same statements in one transaction on the same encrypted file, on a
// generated database of a busy firm: 50k slips with 400k lines, 5k products
// (10% with a bill of materials), 2k customers, their vouchers and change
// logs. Two cases: a new 20-line slip (half its lines leave stock through
// their components, 設定11 on) and a changed 20-line slip. The counter 比例
// is service time over raw time.

#include <benchmark/benchmark.h>

// Makes the SQLCipher header declare its key functions, so it has to stand before that include.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <vector>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "sales/銷貨資料.h"
#include "slips/庫存過帳.h"

namespace {

// Every tenth product has 元件數 components, the next three codes, so P00010 is built from P00011 to
// P00013, which are plain products themselves.
constexpr int 產品數 = 5000, 客戶數 = 2000, 單據數 = 50000, 每單明細 = 8, 元件數 = 3;

using 值列 = std::vector<QVariant>;

// Raw SQLite: every statement prepared, bound, stepped and finalized.
struct 原始連線 {
    // Borrowed handle: the struct has no destructor that closes it, so whoever opened the
    // connection calls sqlite3_close on h.
    sqlite3* h;
    // Runs one statement from prepare to finalize and returns its rows in memory, so a caller may
    // run further statements while looping over the result. Parameters fill the question marks in
    // order. A failed prepare or step throws with the connection's message.
    std::vector<值列> 查(const char* sql, const 值列& 參 = {}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(h));
        for (size_t i = 0; i < 參.size(); ++i) {
            const QVariant& v = 參[i];
            // SQLite numbers its parameters from 1, the vector from 0.
            const int n = int(i) + 1;
            // In Qt 6 a QVariant holding a null QString is not itself null, so such a value takes
            // the text branch below; NULL is bound for a QVariant without a value.
            if (v.isNull())
                sqlite3_bind_null(st, n);
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(st, n, v.toDouble());
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(st, n, v.toLongLong());
            else {
                const QByteArray b = v.toString().toUtf8();
                // The buffer b ends with this branch, before the statement is stepped, so SQLite
                // must take its own copy.
                sqlite3_bind_text(st, n, b.constData(), b.size(), SQLITE_TRANSIENT);
            }
        }
        std::vector<值列> 列;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            值列 r;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // Each cell keeps the type SQLite stored it with, so the same column may give text
                // in one row and a number in another; callers convert through toString.
                switch (sqlite3_column_type(st, c)) {
                    case SQLITE_NULL:
                        r.emplace_back();
                        break;
                    case SQLITE_INTEGER:
                        r.emplace_back(qlonglong(sqlite3_column_int64(st, c)));
                        break;
                    case SQLITE_FLOAT:
                        r.emplace_back(sqlite3_column_double(st, c));
                        break;
                    default:
                        r.emplace_back(QString::fromUtf8(
                            reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
                }
            }
            列.push_back(std::move(r));
        }
        // Finalized before the result code is tested, so a failed step does not leave the
        // statement open when the exception leaves.
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
        return 列;
    }
    // First column of the first row. No row and a NULL cell both give a null QVariant, so a caller
    // that must tell them apart needs a second query, as 加 in 原始修改 does.
    QVariant 值(const char* sql, const 值列& 參 = {}) {
        auto r = 查(sql, 參);
        return r.empty() || r[0].empty() ? QVariant() : r[0][0];
    }
    // Gives the row count of the last INSERT, UPDATE or DELETE; the customer price step relies on
    // 0 meaning that no row matched. After BEGIN or COMMIT the number has no meaning.
    int 改(const char* sql, const 值列& 參 = {}) {
        查(sql, 參);
        return sqlite3_changes(h);
    }
};

QString 產品代號(int i) { return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')); }
bool 有BOM(int i) { return i % 10 == 0; }

// Generates the whole database once, in a temporary folder that is removed with the object. The
// members initialize in the order written, and 連線字串 needs 檔案, which needs 資料夾, so that order must
// stay.
struct 基準資料庫 {
    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 密碼 = QStringLiteral("bench-key");
    QString 連線字串 = 連線設定::組成(檔案, 密碼);
    基準資料庫() {
        資料模型::準備資料庫(檔案, 密碼);
        原始連線 r{資料庫::開啟新連線(檔案, 密碼)};
        // One transaction around all the rows; committing each insert by itself would make the
        // generation far slower.
        r.改("BEGIN");
        for (int i = 1; i <= 產品數; ++i) {
            // Products with a bill of materials have no stock of their own,
            // so their lines go to the components.
            r.改(
                "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 建議售價, 成本價格, BOM) "
                "VALUES (?, ?, ?, "
                "'100', '60', ?)",
                {產品代號(i), QStringLiteral("產品%1").arg(i),
                 有BOM(i) ? QStringLiteral("0") : QStringLiteral("1000000"),
                 有BOM(i) ? QStringLiteral("Y") : QString()});
            // A component is used 1.5 times per unit, so selling 2 takes 3 of each. The last
            // product, P05000, names components beyond the product table, but 明細 goes no higher
            // than P04991.
            if (有BOM(i))
                for (int k = 1; k <= 元件數; ++k)
                    r.改(
                        "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 使用量) VALUES (?, ?, ?, "
                        "?)",
                        {產品代號(i), k, 產品代號(i + k), 1.5});
        }
        for (int i = 1; i <= 客戶數; ++i)
            r.改(
                "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 通訊地址, 送貨地址1) VALUES (?, ?, ?, "
                "?)",
                {QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')),
                 QStringLiteral("客戶%1").arg(i), QStringLiteral("地址%1").arg(i),
                 QStringLiteral("送貨%1").arg(i)});
        for (int s = 0; s < 單據數; ++s) {
            // Slips 0 to 49999 give months 0 to 23, that is 11301 to 11412. The last month starts
            // at slip 48300 and holds 1700 slips, numbered 114120001 to 114121700.
            const int 月 = s / 2100;  // 24 months
            const QString 前 =
                QStringLiteral("%1%2").arg(113 + 月 / 12).arg(月 % 12 + 1, 2, 10, QLatin1Char('0'));
            const QString 號 = 前 + QStringLiteral("%1").arg(s % 2100 + 1, 4, 10, QLatin1Char('0'));
            // Days run from 1 to 28, so the date is valid in every month.
            const QString 日 = 前 + QStringLiteral("%1").arg(s % 28 + 1, 2, 10, QLatin1Char('0'));
            const QString 客 = QStringLiteral("C%1").arg(s % 客戶數 + 1, 4, 10, QLatin1Char('0'));
            r.改(
                "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 稅額, 總計, "
                "已收金額, 付訂) "
                "VALUES (?, ?, '銷貨', ?, '800', '40', '840', '0', '0')",
                {號, 日, 客});
            for (int l = 1; l <= 每單明細; ++l)
                r.改(
                    "INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單價, 小計, BOM扣庫存, "
                    "銷貨單號, 應收數量, "
                    "應收小計) VALUES (?, ?, '', '1', '100', '100', '1', ?, '1', '100')",
                    {l, 產品代號((s * 7 + l) % 產品數 + 1), 號});
            // Within a month the IDs do not collide: the day repeats every 28 slips and the suffix
            // every 1000, so both together repeat after 7000 slips, more than the 2100 of a month.
            const QString id = 日 + QStringLiteral("%1").arg(s % 1000 + 1, 4, 10, QLatin1Char('0'));
            r.改("INSERT OR IGNORE INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES (?, ?, ?)",
                 {id, 日, "銷貨" + 號});
            for (int n = 1; n <= 2; ++n)
                r.改(
                    "INSERT OR IGNORE INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 貸方代號) VALUES "
                    "(?, ?, '1201', "
                    "'4101')",
                    {id, n});
            r.改("INSERT INTO 記錄_銷貨 (銷貨單號, 序, 人員, 時間) VALUES (?, 1, 'bench', ?)",
                 {號, 日 + "-09:00:00"});
        }
        r.改("COMMIT");
        sqlite3_close(r.h);
    }
};

// Built on the first call and shared by both benchmarks, so slips saved by one are still there for
// the other.
基準資料庫& 資料庫實例() {
    static 基準資料庫 db;
    return db;
}

// The same header for both sides. Its amounts and most of its fixed fields stand again as literals
// in 表頭插入, 原始修改 and 原始結尾, so a change here must be carried there.
銷貨表頭 表頭() {
    銷貨表頭 h;
    h.異動日期 = QStringLiteral("1141220");
    h.單別 = QStringLiteral("銷貨");
    h.客戶代號 = QStringLiteral("C0007");
    h.稅率別 = QStringLiteral("外稅");
    h.送貨地址 = QStringLiteral("送貨7");
    h.合計 = 2000;
    h.稅額 = 100;
    h.總計 = 2100;
    h.請款 = QStringLiteral("N");
    h.回簽 = QStringLiteral("0");
    return h;
}

// Twenty lines of 2 pieces, with 起 shifting the products. For 起 = 0 the lines are P00010, P00021,
// P00030, P00041 and so on; for 起 = 1 they begin P00020, P00031. As 4990 is a multiple of 10, the
// even lines stay on products with components and the odd ones just after them.
QVector<銷貨明細列> 明細(int 起) {
    QVector<銷貨明細列> r;
    for (int i = 0; i < 20; ++i) {
        // Even lines a product with a bill of materials, odd lines a plain one.
        const int p = i % 2 == 0 ? (起 + i) * 10 % 4990 + 10 : (起 + i) * 10 % 4990 + 11;
        r.append({QString::number(i + 1), 產品代號(p), QString(), "2", QString(), "100", "200",
                  "60", "120", QString(), QString()});
    }
    return r;
}

// 元件扣庫存 must stay on, because 原始明細 makes the component decision unconditionally and both sides
// should do the same work. The fixed time matches the log time written in 原始結尾.
銷貨作業環境 環境() {
    銷貨作業環境 e;
    e.連線字串 = 資料庫實例().連線字串;
    e.元件扣庫存 = true;
    e.使用者 = QStringLiteral("bench");
    e.時刻 = QDateTime(QDate(2025, 12, 20), QTime(10, 0));
    return e;
}

// The raw statements of a slip's lines: decision, line, stock, customer price.
void 原始明細(原始連線& r, const QString& 號, const 銷貨表頭& h, const QVector<銷貨明細列>& 明) {
    // False when the product does not exist, with *s left as it was; an existing product without
    // stock gives true.
    auto 庫存 = [&](const QString& 代號, double* s) {
        const auto v = r.查("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?", {代號});
        if (v.empty()) return false;
        *s = 資料庫::val(v[0][0].toString());
        return true;
    };
    auto 元件 = [&](const QString& 代號) {
        return r.查("SELECT trim(子產品代號), 使用量 FROM 產品明細 WHERE 產品代號 = ? ORDER BY 序",
                    {代號});
    };
    // Reads the stock again instead of reusing the figure from the decision, so a product or
    // component met twice on one slip is reduced twice. An unknown product is passed over.
    auto 調整 = [&](const QString& 代號, double 變動) {
        double s = 0;
        if (庫存(代號, &s))
            r.改("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = ?",
                 {庫存過帳::庫存文字(s + 變動), 代號});
    };
    for (const auto& l : 明) {
        const QString 代號 = l.產品代號;
        const double q = 資料庫::val(l.數量);
        double s = 0;
        QString 旗標 = QStringLiteral("1");
        // Flag 2 takes the stock from the components, flag 1 from the product itself. A product
        // with components has stock 0, so 0 - 2 is negative and each component is tested: 1000000
        // - 1.5 * 2 leaves enough, giving 2. A plain product with 1000000 stays at 1.
        if (庫存(代號, &s) && s - q < 0) {
            const auto 列 = 元件(代號);
            // A product without components cannot get flag 2; it keeps 1 and its own stock may go
            // below zero.
            bool 夠 = !列.empty();
            for (const auto& c : 列) {
                double cs = 0;
                if (!庫存(c[0].toString(), &cs) || cs - 資料庫::val(c[1].toString()) * q < 0)
                    夠 = false;
            }
            if (夠) 旗標 = QStringLiteral("2");
        }
        // The flag is stored with the line because 原始修改 reads it back to return the stock to the
        // same place it was taken from.
        r.改(
            "INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, "
            "備註, BOM扣庫存, "
            "銷貨單號, 應收數量, 應收小計) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {資料庫::val(l.序), 代號, l.產品名稱, l.數量, l.單位, l.單價, l.小計,
             資料庫::val(l.成本價格), 資料庫::val(l.成本), l.備註, 旗標, 號, l.數量, l.小計});
        if (旗標 == QLatin1String("2"))
            for (const auto& c : 元件(代號))
                調整(c[0].toString(), -資料庫::val(c[1].toString()) * q);
        else
            調整(代號, -q);
        // Update first and insert when no row matched, so a customer and product pair already
        // priced does not get a second row.
        if (r.改("UPDATE 客戶產品成本價 SET 成本價格 = ? WHERE 客戶代號 = ? AND 產品代號 = ?",
                 {QStringLiteral("100"), h.客戶代號, 代號}) == 0)
            r.改("INSERT INTO 客戶產品成本價 (客戶代號, 產品代號, 成本價格) VALUES (?, ?, ?)",
                 {h.客戶代號, 代號, QStringLiteral("100")});
    }
}

// The raw statements after the lines: voucher, address, change log.
void 原始結尾(原始連線& r, const QString& 號, const 銷貨表頭& h, QString id) {
    // An empty id asks for a new voucher number; 原始修改 passes the old one so the voucher keeps its
    // number. The highest ID of the day is found by a prefix range, which an index on ID can
    // serve.
    if (id.isEmpty()) {
        const QString 高 =
            r.值("SELECT ID FROM 轉帳傳票作業 WHERE ID >= ? AND ID < ? ORDER BY ID DESC LIMIT 1",
                 {h.異動日期, h.異動日期 + QChar(0xFFFF)})
                .toString();
        // The generated vouchers of 1141220 end at 11412201000, from slip 49999, so the first one
        // added to them is 11412201001. A day without vouchers starts at 0001.
        id = h.異動日期 + QStringLiteral("%1").arg(高.isEmpty() ? 1 : 高.right(4).toInt() + 1, 4,
                                                   10, QLatin1Char('0'));
    }
    const QString 簡稱 =
        r.值("SELECT 客戶簡稱 FROM 客戶資料 WHERE 客戶代號 = ?", {h.客戶代號}).toString();
    r.改("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES (?, ?, ?)",
         {id, h.異動日期, "銷貨" + 號});
    const QString 說明 = 號 + " , " + 簡稱;
    r.改(
        "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 借方單號, 說明, 貸方代號, "
        "貸方科目, 貸方金額, "
        "貸方單號, 貸方說明, ID, NO) VALUES ('1201', '應收帳款', '2100', ?, ?, '4101', '銷貨收入', "
        "'2000', ?, ?, ?, 1)",
        {"銷貨" + 號, 說明, "銷貨" + 號, 說明, id});
    // The second line has a credit side alone: the 2100 debited on the first line equals its 2000
    // credit plus this 100 tax.
    r.改(
        "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 借方單號, 說明, 貸方代號, "
        "貸方科目, 貸方金額, "
        "貸方單號, 貸方說明, ID, NO) VALUES (NULL, NULL, NULL, NULL, NULL, '2301', '銷項稅額', "
        "'100', ?, ?, ?, 2)",
        {"銷貨" + 號, 說明, id});
    // The answer is dropped, as the query is here for its cost. C0007 was generated with 送貨7 as
    // 送貨地址1, so the first SELECT already finds a row.
    r.查(
        "SELECT 1 FROM 客戶資料 WHERE 客戶代號 = ? AND (通訊地址 = ? OR 送貨地址1 = ? OR 送貨地址2 "
        "= ? OR 送貨地址3 = ?) "
        "UNION ALL SELECT 1 FROM 客戶明細 WHERE 客戶代號 = ? AND 地址 = ? LIMIT 1",
        {h.客戶代號, h.送貨地址, h.送貨地址, h.送貨地址, h.送貨地址, h.客戶代號, h.送貨地址});
    // max over no rows gives NULL, so a new slip's log starts at 1 and each later change adds the
    // next number.
    const QVariant 序 = r.值("SELECT max(序) FROM 記錄_銷貨 WHERE 銷貨單號 = ?", {號});
    r.改(
        "INSERT INTO 記錄_銷貨 (銷貨單號, 序, 人員, 時間) VALUES (?, ?, 'bench', "
        "'1141220-10:00:00')",
        {號, 序.isNull() ? 1 : 序.toInt() + 1});
}

// Six parameters, in the order number, date, kind, customer, tax kind and delivery address.
const char* 表頭插入 =
    "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 下單號碼, 客戶代號, 稅率別, 聯絡電話, "
    "傳真號碼, 聯絡人, 送貨地址, "
    "業務員代號, 司機代號, 司機, 備註, 成本, 合計, 稅額, 總計, 應收合計, 應收稅額, 應收總計, "
    "請款年月, 發票號碼, 請款, "
    "報價單號, 審單, 回簽, 回簽日期, 已收金額, 付訂) VALUES (?, ?, ?, '', ?, ?, '', '', '', ?, '', "
    "'', '', '', '0', "
    "'2000', '100', '2100', '2000', '100', '2100', '', '', 'N', '', '', '0', '', '0', '0')";

// Saves one new slip and returns its number. The order matters: the number is needed by the lines,
// the voucher and the log.
QString 原始新增(原始連線& r, int 起) {
    const 銷貨表頭 h = 表頭();
    // Takes the write lock before the highest number is read, so no other connection can add a
    // slip between that read and the insert.
    r.改("BEGIN IMMEDIATE");
    const QString 高 = r.值("SELECT 銷貨單號 FROM 銷貨資料 WHERE 銷貨單號 >= ? AND 銷貨單號 < ? "
                            "ORDER BY 銷貨單號 DESC "
                            "LIMIT 1",
                            {"11412", QStringLiteral("11412") + QChar(0xFFFF)})
                           .toString();
    // The last four digits plus one: after the generated 114121700 comes 114121701.
    const QString 號 =
        "11412" + QStringLiteral("%1").arg(高.isEmpty() ? 1 : 高.right(4).toInt() + 1, 4, 10,
                                           QLatin1Char('0'));
    r.改(表頭插入, {號, h.異動日期, h.單別, h.客戶代號, h.稅率別, h.送貨地址});
    原始明細(r, 號, h, 明細(起));
    原始結尾(r, 號, h, {});
    r.改("COMMIT");
    return 號;
}

// Changes a slip by undoing it and writing it again: old lines are read and deleted, their stock
// is returned, then the new lines and voucher are written. Stock must be returned before 原始明細
// runs, since its decision reads the current stock.
void 原始修改(原始連線& r, const QString& 號, int 起) {
    const 銷貨表頭 h = 表頭();
    r.改("BEGIN IMMEDIATE");
    r.查("SELECT * FROM 銷貨資料 WHERE 銷貨單號 = ?", {號});
    // Read before the delete below. The code after it uses columns by position: 1 is the product,
    // 3 the quantity and 10 the stock flag.
    const auto 舊 = r.查(
        "SELECT 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, 備註, BOM扣庫存 "
        "FROM "
        "銷貨明細 WHERE 銷貨單號 = ? ORDER BY 序",
        {號});
    for (const auto& o : r.查("SELECT 單號 FROM 出庫作業 WHERE 銷貨單號 = ?", {號}))
        r.改("DELETE FROM 出庫明細 WHERE 單號 = ?", {o[0]});
    r.改("DELETE FROM 出庫作業 WHERE 銷貨單號 = ?", {號});
    // Must be read before the voucher is deleted; it also finds the voucher's detail lines and is
    // used again for the new voucher.
    const QString id =
        r.值("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ? LIMIT 1", {"銷貨" + 號}).toString();
    // The number does not change, so these updates write the same value back; they count as work
    // of the save.
    for (const char* sql : {"UPDATE 記錄_銷貨 SET 銷貨單號 = ? WHERE 銷貨單號 = ?",
                            "UPDATE 報價作業 SET 銷貨單號 = ? WHERE 銷貨單號 = ?",
                            "UPDATE 發票列印作業 SET 銷貨單號 = ? WHERE 銷貨單號 = ?"})
        r.改(sql, {號, 號});
    r.改("UPDATE 收款銷帳明細 SET 銷貨單號 = ?, 發票號碼 = ? WHERE 銷貨單號 = ?",
         {號, QString(), 號});
    r.改("DELETE FROM 銷貨明細 WHERE 銷貨單號 = ?", {號});
    for (const auto& l : 舊) {
        const QString 代號 = l[1].toString();
        const double q = 資料庫::val(l[3].toString());
        auto 加 = [&](const QString& c, double d) {
            const QVariant s = r.值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?", {c});
            // A null value may be an existing product with NULL stock or no product at all; the
            // second query tells them apart, and the former counts as 0.
            if (!s.isNull() || !r.查("SELECT 1 FROM 產品資料 WHERE 產品代號 = ?", {c}).empty())
                r.改("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = ?",
                     {庫存過帳::庫存文字(資料庫::val(s.toString()) + d), c});
        };
        // Gives back what the flag says was taken: for flag 2 and 2 pieces, 3 of each component,
        // otherwise 2 of the product.
        if (l[10].toString() == QLatin1String("2"))
            for (const auto& c : r.查(
                     "SELECT trim(子產品代號), 使用量 FROM 產品明細 WHERE 產品代號 = ? ORDER BY 序",
                     {代號}))
                加(c[0].toString(), 資料庫::val(c[1].toString()) * q);
        else
            加(代號, q);
    }
    r.改(
        "UPDATE 銷貨資料 SET 銷貨單號 = ?, 異動日期 = ?, 單別 = ?, 下單號碼 = '', 客戶代號 = ?, "
        "稅率別 = ?, 聯絡電話 = '', "
        "傳真號碼 = '', 聯絡人 = '', 送貨地址 = ?, 業務員代號 = '', 司機代號 = '', 司機 = '', 備註 "
        "= '', 成本 = '0', "
        "合計 = '2000', 稅額 = '100', 總計 = '2100', 應收合計 = '2000', 應收稅額 = '100', 應收總計 "
        "= '2100', 請款年月 = '', "
        "發票號碼 = '', 請款 = 'N', 報價單號 = '', 審單 = '', 回簽 = '0', 回簽日期 = '' WHERE "
        "銷貨單號 = ?",
        {號, h.異動日期, h.單別, h.客戶代號, h.稅率別, h.送貨地址, 號});
    原始明細(r, 號, h, 明細(起));
    r.改("DELETE FROM 轉帳傳票作業 WHERE 單號 = ?", {"銷貨" + 號});
    r.改("DELETE FROM 轉帳傳票作業明細 WHERE ID = ?", {id});
    原始結尾(r, 號, h, id);
    r.改("COMMIT");
}

// The iteration time is the sum of all saves, the two millisecond counters are per save. With 40
// saves in 0.8 seconds the benchmark shows 800 ms and 服務毫秒 20.
void 報告(benchmark::State& state, double 服務秒, double 原始秒, int 次數) {
    state.SetIterationTime(服務秒);
    state.counters["服務毫秒"] = 服務秒 * 1000 / 次數;
    state.counters["原始毫秒"] = 原始秒 * 1000 / 次數;
    state.counters["比例"] = 原始秒 > 0 ? 服務秒 / 原始秒 : 0;
}

// Service and raw saves alternate on the same file, so both meet a database of nearly the same
// size as it grows.
void BM_新單儲存(benchmark::State& state) {
    基準資料庫& db = 資料庫實例();
    { 資料庫連線 warm(db.連線字串); }
    原始連線 r{資料庫::開啟新連線(db.檔案, db.密碼)};
    const int 次數 = 40;
    for (auto _ : state) {
        QElapsedTimer t;
        double 服務 = 0, 原始 = 0;
        for (int i = 0; i < 次數; ++i) {
            銷貨儲存要求 q;
            q.表頭 = 表頭();
            q.明細 = 明細(i);
            t.start();
            const auto res = 銷貨資料::儲存(環境(), q, QStringLiteral("儲存錯誤"));
            服務 += t.nsecsElapsed() / 1e9;
            // SkipWithError marks the benchmark as failed but does not leave this inner loop; the
            // remaining saves still run.
            if (!res.成功) state.SkipWithError(res.訊息.toStdString().c_str());
            t.start();
            原始新增(r, i);
            原始 += t.nsecsElapsed() / 1e9;
        }
        報告(state, 服務, 原始, 次數);
    }
    sqlite3_close(r.h);
}
// One iteration, as the 40 saves are looped inside, and manual time, so that the raw saves and the
// preparation do not count in the reported time.
BENCHMARK(BM_新單儲存)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each side changes its own slip 40 times, so neither finds the lines the other has written.
void BM_修改單儲存(benchmark::State& state) {
    基準資料庫& db = 資料庫實例();
    原始連線 r{資料庫::開啟新連線(db.檔案, db.密碼)};
    // Two saved 20-line slips, one changed by each side.
    銷貨儲存要求 q;
    q.表頭 = 表頭();
    q.明細 = 明細(0);
    const QString 服務號 = 銷貨資料::儲存(環境(), q, QStringLiteral("儲存錯誤")).單號;
    const QString 原始號 = 原始新增(r, 0);
    const int 次數 = 40;
    for (auto _ : state) {
        QElapsedTimer t;
        double 服務 = 0, 原始 = 0;
        for (int i = 0; i < 次數; ++i) {
            銷貨儲存要求 m;
            m.種類 = 銷貨儲存種類::修改;
            m.目前單號 = 服務號;
            m.表頭 = 表頭();
            m.表頭.銷貨單號 = 服務號;
            // Starts from i + 1 because the slip was saved with 明細(0); each pass then puts another
            // product on every line, so old stock is returned and new stock taken.
            m.明細 = 明細(i + 1);
            {
                // Read anew in each pass, because the save before it changed the slip. The
                // connection closes with this block, before the timer starts.
                資料庫連線 cn(環境().連線字串);
                m.顯示影像 = 銷貨資料::影像(cn, 服務號);  // what the form shows
            }
            t.start();
            const auto res = 銷貨資料::儲存(環境(), m, QStringLiteral("更新錯誤"));
            服務 += t.nsecsElapsed() / 1e9;
            if (!res.成功) state.SkipWithError(res.訊息.toStdString().c_str());
            t.start();
            // The same offset as the service's lines, so both sides write the same products.
            原始修改(r, 原始號, i + 1);
            原始 += t.nsecsElapsed() / 1e9;
        }
        報告(state, 服務, 原始, 次數);
    }
    sqlite3_close(r.h);
}
BENCHMARK(BM_修改單儲存)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Nothing is built ahead here: the database is generated when the first selected benchmark asks
// for it, outside the measured seconds.
BENCHMARK_MAIN();
