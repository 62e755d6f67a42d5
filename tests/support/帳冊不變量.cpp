#include "support/帳冊不變量.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "accounting/books/帳冊數字.h"
#include "accounting/cash/現金傳票.h"
#include "cheques/票據兌現.h"
#include "data/銷貨單別.h"
#include "invoices/發票資料.h"
#include "payroll/payslip/發薪計算.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/formats/民國日期.h"
#include "purchases/進貨資料.h"
#include "receivables/銷帳作業.h"
#include "sales/銷貨資料.h"
#include "support/排行月計檢查.h"
#include "support/科目月計檢查.h"

namespace 帳冊不變量 {

namespace {

bool 同額(double a, double b) { return std::fabs(a - b) < 0.005; }

QString 數(double v) { return QString::number(v, 'f', 2); }

// The rows of a statement, every column as text.
QVector<QStringList> 列們(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    QVector<QStringList> r;
    for (資料集 rs = cn.查詢(sql, 參數); !rs.eof(); rs.MoveNext()) {
        QStringList 列;
        for (int i = 0; i < rs.欄位數(); ++i) 列 << rs.文字(i);
        r << 列;
    }
    return r;
}

// A voucher as the sum of each account on each side ("借 1201"), lines of
// no amount left out.
using 科目額 = QMap<QString, double>;

void 記入(科目額& m, const QString& 邊, const QString& 代號, double 額) {
    if (額 != 0) m[邊 + QLatin1Char(' ') + 代號.trimmed()] += 額;
}

科目額 分錄科目額(const QVector<傳票分錄>& 分錄) {
    科目額 m;
    for (const auto& e : 分錄) {
        記入(m, QStringLiteral("借"), e.借方代號, 資料庫::val(e.借方金額));
        記入(m, QStringLiteral("貸"), e.貸方代號, 資料庫::val(e.貸方金額));
    }
    return m;
}

// A voucher some stored record implies: its reference, the record it
// belongs to, its accounts and amounts and its date (the record's); 審後留
// when the record's change leaves the voucher as it is once approved (a
// cashing line's), so an approved one keeps the date it was written with.
struct 應有傳票 {
    QString 參;
    QString 誰;
    科目額 額;
    QString 日期;
    bool 審後留 = false;
};

// A sales line flagged "2" moved its product's components by the bill of
// materials as it stood at the save, which nothing keeps: the product master
// lets a firm edit the list at any time. Its own product never moves, and
// the save flags "2" only a product with components (the goods would leave
// with no movement at all). Every other line moves its product by its
// quantity. A product's stock is then what the lines give under today's
// list; where it is not, and the file holds "2" lines, it may still be what
// they moved under an earlier list: components only ever leave by them, so
// the stock is reported only when it stands above what the other lines leave
// (goods no line brought in) or when no "2" line is there to explain it.
void 檢查庫存(資料庫連線& cn, const QHash<QString, double>& 期初, QStringList& 違反) {
    // Every product's stock is its opening stock plus every movement: the
    // lines that moved the product itself, and what each line flagged "2"
    // moved of its components as its save kept it (銷貨明細元件), whatever
    // the product's list says now. A "2" line with nothing kept (saved
    // before the movements were kept) moves its components by today's list.
    QMap<QString, double> 應有;
    for (auto it = 期初.begin(); it != 期初.end(); ++it) 應有[it.key()] = it.value();
    QHash<QString, QVector<QPair<QString, double>>> 元件;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(產品代號), trim(子產品代號), 使用量 "
                                                 "FROM 產品明細")))
        元件[r[0]].append({r[1], 資料庫::val(r[2])});
    // The kept movements by their line (slip number and 序), each held to
    // its line: kept for the line's product, and moving the component the
    // way the slip's kind moves goods (a sale takes, a return puts back) by
    // 數量 × the 使用量 the save used: 異動數量 = −sign × 數量 × 使用量. A row
    // kept before its 使用量 was (none stored) is held to the direction.
    QHash<QString, QVector<QPair<QString, double>>> 已記;
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT k.銷貨單號, k.序, trim(k.子產品代號), k.異動數量, "
                                 "trim(coalesce(d.BOM扣庫存, '')), d.序 IS NULL, "
                                 "trim(coalesce(k.產品代號, '')), coalesce(k.使用量, ''), "
                                 "trim(coalesce(d.產品代號, '')), d.數量, %1 "
                                 "FROM 銷貨明細元件 k LEFT JOIN 銷貨明細 d ON d.銷貨單號 = "
                                 "k.銷貨單號 AND d.序 = k.序 LEFT JOIN 銷貨資料 h ON "
                                 "h.銷貨單號 = d.銷貨單號 ORDER BY k.銷貨單號, k.序, "
                                 "k.元件序")
                      .arg(銷貨單別::文字語法(QStringLiteral("h"))))) {
        if (r[5] == QStringLiteral("1") || r[4] != QStringLiteral("2")) {
            違反 << QStringLiteral(
                        "銷貨明細元件 %1-%2: 元件 %3 的異動 %4 沒有以元件扣庫存的銷貨明細")
                        .arg(r[0], r[1], r[2], r[3]);
            continue;
        }
        const QString 行 = QStringLiteral("銷貨明細元件 %1-%2: 元件 %3").arg(r[0].trimmed(), r[1], r[2]);
        if (r[6] != r[8])
            違反 << 行 + QStringLiteral(" 記為產品 '%1' 的元件, 它的銷貨明細是產品 %2")
                             .arg(r[6], r[8]);
        const double 異動 = 資料庫::val(r[3]), 數量 = 資料庫::val(r[9]);
        const double 號 = r[10] == QStringLiteral("銷貨") ? 1 : -1;
        if (!r[7].trimmed().isEmpty()) {
            const double 用量 = 資料庫::val(r[7]);
            const double 應 = -號 * 數量 * 用量;
            if (std::fabs(異動 - 應) > 1e-6 * std::max(1.0, std::fabs(應)))
                違反 << 行 + QStringLiteral(" 的異動 %1, 應為 %2 (%3 數量 %4 × 使用量 %5)")
                                 .arg(r[3], 資料庫::數字文字(應), r[10], r[9], r[7]);
        } else if (異動 != 0 && 數量 != 0 && (異動 < 0) != (-號 * 數量 < 0)) {
            違反 << 行 + QStringLiteral(" 的異動 %1 與 %2 數量 %3 的方向相反").arg(r[3], r[10], r[9]);
        }
        已記[r[0] + QChar(0x1F) + r[1]].append({r[2], 異動});
    }
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(d.產品代號), trim(coalesce(d.BOM扣庫存, '')), "
                                 "d.數量, %1, d.銷貨單號, d.序 "
                                 "FROM 銷貨明細 d JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號")
                      .arg(銷貨單別::文字語法(QStringLiteral("h"))))) {
        const double 變動 = (r[3] == QStringLiteral("銷貨") ? -1 : 1) * 資料庫::val(r[2]);
        if (r[1] != QStringLiteral("2")) {
            應有[r[0]] += 變動;
            continue;
        }
        const auto 記 = 已記.constFind(r[4] + QChar(0x1F) + r[5]);
        if (記 != 已記.cend()) {
            for (const auto& [子, 量] : *記) 應有[子] += 量;
            continue;
        }
        const auto 子們 = 元件.value(r[0]);
        if (子們.isEmpty() && !同額(變動, 0))
            違反 << QStringLiteral(
                        "銷貨明細 %1-%2: 產品 %3 以元件扣庫存 (BOM扣庫存 2), "
                        "但它沒有元件, 數量 %4 沒有移動任何庫存")
                        .arg(r[4].trimmed(), r[5], r[0], 數(資料庫::val(r[2])));
        for (const auto& [子, 用量] : 子們) 應有[子] += 用量 * 變動;
    }
    // A purchase slip holds its goods only once received (帳款確認 filled).
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.產品代號), d.數量 FROM 進貨明細 d "
                                                 "JOIN 進貨資料 h ON h.進貨單號 = d.進貨單號 "
                                                 "WHERE trim(coalesce(h.帳款確認, '')) <> ''")))
        應有[r[0]] += 資料庫::val(r[1]);
    // Every stock slip with its header counts once, by its own lines, whether
    // a sales (purchase) slip is its origin or not: the sales and purchase
    // slips move their own lines and never re-count a linked slip's.
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.產品代號), d.數量 FROM 入庫明細 d "
                                                 "JOIN 入庫作業 h ON h.單號 = d.單號")))
        應有[r[0]] += 資料庫::val(r[1]);
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.產品代號), d.數量 FROM 出庫明細 d "
                                                 "JOIN 出庫作業 h ON h.單號 = d.單號")))
        應有[r[0]] -= 資料庫::val(r[1]);
    QHash<QString, double> 現有;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(產品代號), 庫存數量 FROM 產品資料")))
        現有[r[0]] = 資料庫::val(r[1]);
    for (auto it = 應有.cbegin(); it != 應有.cend(); ++it) {
        const QString& 代號 = it.key();
        const double 應 = it.value();
        if (!現有.contains(代號)) {
            if (!同額(應, 0))
                違反 << QStringLiteral("產品 %1: 不在產品資料, 明細移動 %2").arg(代號, 數(應));
            continue;
        }
        if (!同額(現有.value(代號), 應))
            違反 << QStringLiteral("產品 %1: 庫存 %2, 明細應為 %3")
                        .arg(代號, 數(現有.value(代號)), 數(應));
    }
}

// One side of the write-offs: the slips' written-off amount against the sum
// of the lines naming them that the slip's own partner's write-offs hold
// (codes compared trimmed), and the settled flag where such a line names
// one. Another partner's line on a slip's number counts nothing for it (the
// partner check reports it).
void 檢查銷帳(資料庫連線& cn, 銷帳::種類 k, const QString& 應額欄, const QString& 請款欄,
              QStringList& 違反) {
    const auto& s = 銷帳::設定(k);
    const QString &單據表 = s.單據表, &單據欄 = s.單據欄, &已額欄 = s.已額欄, &明細表 = s.明細表;
    QHash<QString, double> 合計;
    // Every line naming a slip number: the net and the sum of each line's
    // amounts as they stand, so that lines netting out (two partners' 100
    // and -100) still count.
    QHash<QString, QPair<double, double>> 各行;
    for (const auto& r :
         列們(cn,
              QStringLiteral("SELECT trim(%1), 本次沖帳, 折讓金額 FROM %2").arg(單據欄, 明細表))) {
        const double 沖 = 資料庫::val(r[1]), 折 = 資料庫::val(r[2]);
        auto& 和 = 各行[r[0]];
        和.first += 沖 + 折;
        和.second += std::fabs(沖) + std::fabs(折);
    }
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(d.%1), d.本次沖帳, d.折讓金額 FROM %2 d JOIN %3 h "
                                 "ON h.%4 = d.%4 JOIN %5 t ON trim(t.%1) = trim(d.%1) WHERE "
                                 "trim(coalesce(h.%6, '')) = trim(coalesce(t.%6, ''))")
                      .arg(單據欄, 明細表, s.表頭表, s.單號欄, 單據表, s.對象欄)))
        合計[r[0]] += 資料庫::val(r[1]) + 資料庫::val(r[2]);
    const QString 旗 = 請款欄.isEmpty() ? QStringLiteral("''") : 請款欄;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(%1), %2, %3, %4 FROM %5")
                                      .arg(單據欄, 已額欄, 應額欄, 旗, 單據表))) {
        const double 已 = 資料庫::val(r[1]), 應 = 資料庫::val(r[2]);
        const double 線 = 合計.value(r[0]);
        if (!同額(已, 線))
            違反 << QStringLiteral("%1 %2: %3 %4, 銷帳明細合計 %5")
                        .arg(單據表, r[0], 已額欄, 數(已), 數(線));
        // Written off no further than the total: up to it on a slip, down to
        // it on a return.
        if (應 >= 0 ? 已 > 應 + 0.005 : 已 < 應 - 0.005)
            違反 << QStringLiteral("%1 %2: %3 %4 超過 %5 %6")
                        .arg(單據表, r[0], 已額欄, 數(已), 應額欄, 數(應));
        if (請款欄.isEmpty()) continue;
        // A slip no receipt line names has received nothing: marked billed,
        // the statements leave it out and nobody is ever billed for it.
        if (!合計.contains(r[0])) {
            if (r[3].trimmed() == QStringLiteral("Y"))
                違反 << QStringLiteral("%1 %2: %3 為 'Y', 沒有收款銷帳明細沖它 (%4 %5 / %6)")
                            .arg(單據表, r[0], 請款欄, 已額欄, 數(已), 數(應));
            continue;
        }
        const bool 結清 = 已 != 0 && (應 >= 0 ? 已 >= 應 - 1e-9 : 已 <= 應 + 1e-9);
        const QString 應旗 = 結清 ? QStringLiteral("Y") : QStringLiteral("N");
        if (r[3].trimmed() != 應旗)
            違反 << QStringLiteral("%1 %2: %3 為 '%4', 應為 '%5' (%6 %7 / %8)")
                        .arg(單據表, r[0], 請款欄, r[3].trimmed(), 應旗, 已額欄, 數(已), 數(應));
    }
    for (auto it = 各行.begin(); it != 各行.end(); ++it) {
        if (同額(it->second, 0)) continue;
        const QVariant 有 = cn.單值(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(單據表, 單據欄), {it.key()});
        if (有.toInt() != 0) continue;
        QString 說 =
            QStringLiteral("%1: 銷帳明細沖 %2 於不存在的 %3").arg(明細表, 數(it->first), it.key());
        if (同額(it->first, 0))
            說 += QStringLiteral(" (各行相抵, 金額絕對值合計 %1)").arg(數(it->second));
        違反 << 說;
    }
}

// The last day the history deletion reached ("yyyMM31" of the month the
// maintenance stamp 系統資料.刪除時間 ends with, "(yyyMM)"), "" when it never
// ran: every voucher dated up to it went with the history, while the slips,
// receipts and payments that kept write-offs still name, and the cashing
// slips, stay.
QString 歷史截止(資料庫連線& cn) {
    if (!cn.資料表存在(QStringLiteral("系統資料"))) return {};
    static const QRegularExpression 年月(QStringLiteral("\\((\\d{5})\\)\\s*$"));
    const auto m = 年月.match(
        cn.單值(QStringLiteral("SELECT coalesce(刪除時間, '') FROM 系統資料 WHERE rowid = "
                               "(SELECT min(rowid) FROM 系統資料)"))
            .toString());
    return m.hasMatch() ? m.captured(1) + QStringLiteral("31") : QString();
}

// Every stored voucher's reference (trimmed) with the number of vouchers
// under it.
QHash<QString, int> 傳票張數(資料庫連線& cn) {
    QHash<QString, int> r;
    for (const auto& 列 : 列們(cn, QStringLiteral("SELECT trim(單號), count(*) FROM 轉帳傳票作業 "
                                                  "GROUP BY trim(單號)")))
        r.insert(列[0], 列[1].toInt());
    return r;
}

// The reference of every sales slip's voucher by its trimmed number: the
// kind and the number, the slip read as a sale or a return by the one rule
// (data/銷貨單別.h). A slip whose kind tells nothing has its voucher under
// the stored kind's text where one is there (an older program's reference,
// the one the sales service's change and delete take away), else under the
// kind the rule reads.
QHash<QString, QString> 銷貨傳票參考(資料庫連線& cn, const QHash<QString, int>& 張數) {
    QHash<QString, QString> r;
    for (const auto& 列 : 列們(
             cn, QStringLiteral("SELECT trim(h.銷貨單號), coalesce(h.單別, ''), %1 FROM 銷貨資料 h")
                     .arg(銷貨單別::文字語法(QStringLiteral("h"))))) {
        const QString 存 = 銷貨資料::傳票參考(列[1], 列[0]);
        r.insert(列[0], 銷貨單別::可辨(列[1]) || 張數.contains(存)
                            ? 存
                            : 銷貨資料::傳票參考(列[2], 列[0]));
    }
    return r;
}

void 檢查傳票(資料庫連線& cn, const QVector<應有傳票>& 其他傳票, const QHash<QString, int>& 現有,
              const QHash<QString, QString>& 銷參, QStringList& 違反) {
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT h.ID, h.單號, sum(val(d.借方金額)), sum(val(d.貸方金額)), "
                                 "count(d.ID) FROM 轉帳傳票作業 h LEFT JOIN 轉帳傳票作業明細 d "
                                 "ON d.ID = h.ID GROUP BY h.ID, h.單號"))) {
        if (r[4].toInt() == 0)
            違反 << QStringLiteral("傳票 %1 (%2): 沒有明細").arg(r[0], r[1]);
        else if (!同額(資料庫::val(r[2]), 資料庫::val(r[3])))
            違反 << QStringLiteral("傳票 %1 (%2): 借方 %3 貸方 %4")
                        .arg(r[0], r[1], 數(資料庫::val(r[2])), 數(資料庫::val(r[3])));
    }
    // Every voucher, typed or automatic, has its number (its date: 檢查日期欄).
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT ID, 單號 FROM 轉帳傳票作業 WHERE trim(ID) = ''")))
        違反 << QStringLiteral("傳票 '%1' (%2): 沒有編號").arg(r[0], r[1]);
    // The vouchers each posting slip and each cashed cheque should have, by
    // reference (those of receipts, payments and cheques come in 其他傳票).
    QHash<QString, QString> 應有;  // reference -> the record it belongs to
    QHash<QString, QString> 日期;  // reference -> the date its voucher is dated by
    for (const auto& r : 列們(
             cn, QStringLiteral("SELECT trim(銷貨單號), trim(coalesce(異動日期, '')) FROM 銷貨資料 "
                                "WHERE val(總計) <> 0"))) {
        const QString 參 = 銷參.value(r[0]);
        應有.insert(參, QStringLiteral("銷貨資料 ") + r[0]);
        日期.insert(參, r[1]);
    }
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(進貨單號), trim(帳款確認) FROM 進貨資料 "
                                 "WHERE val(總計) <> 0 AND "
                                 "trim(coalesce(帳款確認, '')) <> ''"))) {
        應有.insert(進貨資料::傳票參考(r[0]), QStringLiteral("進貨資料 ") + r[0]);
        日期.insert(進貨資料::傳票參考(r[0]), r[1]);
    }
    for (const auto& e : 其他傳票) {
        應有.insert(e.參, e.誰);
        日期.insert(e.參, e.日期.trimmed());
    }
    // A record dated within the deleted history has lost its voucher with
    // it; one it still has is checked as any.
    const QString 截止 = 歷史截止(cn);
    for (auto it = 應有.begin(); it != 應有.end(); ++it) {
        const int n = 現有.value(it.key());
        if (n == 0 && !截止.isEmpty() && !日期.value(it.key()).isEmpty() &&
            日期.value(it.key()) <= 截止)
            continue;
        if (n != 1)
            違反 << QStringLiteral("%1: 傳票 %2 張 (參考 %3)").arg(it.value()).arg(n).arg(it.key());
    }
    // A voucher of a slip kind or of a cashing whose record is gone (or has
    // no amount, or is no longer cashed).
    for (auto it = 現有.cbegin(); it != 現有.cend(); ++it) {
        const QString& 參 = it.key();
        const bool 單據的 =
            參.startsWith(QStringLiteral("銷貨")) || 參.startsWith(QStringLiteral("退貨")) ||
            參.startsWith(QStringLiteral("進")) || 參.startsWith(QStringLiteral("收")) ||
            參.startsWith(QStringLiteral("付"));
        if (單據的 && !應有.contains(參))
            違反 << QStringLiteral("傳票參考 %1: 沒有它的單據 (%2 張)").arg(參).arg(it.value());
    }
}

void 檢查編號與明細(資料庫連線& cn, QStringList& 違反) {
    const struct {
        const char *表, *鍵;
    } 編號[] = {{"銷貨資料", "銷貨單號"},
                {"進貨資料", "進貨單號"},
                {"報價作業", "報價單號"},
                {"出庫作業", "單號"},
                {"入庫作業", "單號"},
                {"收款銷帳資料", "銷帳單號"},
                {"付款銷帳資料", "付款單號"},
                {"轉帳傳票作業", "ID"},
                {"現金支出資料", "傳票單號"},
                {"現金收入資料", "傳票單號"},
                {"發票列印作業", "發票號碼"},
                {"應收票據兌現資料", "兌現單號"},
                {"應付票據兌現資料", "兌現單號"},
                {"票據代收資料", "代收單號"},
                {"發薪資料", "薪資單號"}};
    for (const auto& e : 編號) {
        const QString 表 = QString::fromUtf8(e.表), 鍵 = QString::fromUtf8(e.鍵);
        if (cn.單值(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                   "name = ?"),
                    {表})
                .toInt() == 0)
            continue;
        for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(%1), count(*) FROM %2 GROUP BY "
                                                     "trim(%1) HAVING count(*) > 1")
                                          .arg(鍵, 表)))
            違反 << QStringLiteral("%1: 編號 %2 重複 %3 次").arg(表, r[0], r[1]);
        // A number is stored as every service stores it, trimmed: one
        // padded ('S1 ') is another row to every reader that looks it up
        // as it stands.
        for (const auto& r : 列們(cn, QStringLiteral("SELECT %1 FROM %2 WHERE %1 <> trim(%1) "
                                                     "ORDER BY 1")
                                          .arg(鍵, 表)))
            違反 << QStringLiteral("%1: 編號 '%2' 前後有空白").arg(表, r[0]);
    }
    const struct {
        const char *明細, *明細鍵, *表頭, *表頭鍵;
    } 明細[] = {{"銷貨明細", "銷貨單號", "銷貨資料", "銷貨單號"},
                {"進貨明細", "進貨單號", "進貨資料", "進貨單號"},
                {"報價明細", "報價單號", "報價作業", "報價單號"},
                {"出庫明細", "單號", "出庫作業", "單號"},
                {"入庫明細", "單號", "入庫作業", "單號"},
                {"收款銷帳明細", "銷帳單號", "收款銷帳資料", "銷帳單號"},
                {"付款銷帳明細", "付款單號", "付款銷帳資料", "付款單號"},
                {"轉帳傳票作業明細", "ID", "轉帳傳票作業", "ID"},
                {"現金支出明細", "傳票單號", "現金支出資料", "傳票單號"},
                {"現金收入明細", "傳票單號", "現金收入資料", "傳票單號"},
                {"發票明細", "發票號碼", "發票列印作業", "發票號碼"},
                {"應收票據兌現明細", "兌現單號", "應收票據兌現資料", "兌現單號"},
                {"應付票據兌現明細", "兌現單號", "應付票據兌現資料", "兌現單號"},
                {"票據代收明細", "代收單號", "票據代收資料", "代收單號"}};
    for (const auto& e : 明細) {
        const QString 明 = QString::fromUtf8(e.明細), 頭 = QString::fromUtf8(e.表頭);
        if (cn.單值(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                   "name IN (?, ?)"),
                    {明, 頭})
                .toInt() < 2)
            continue;
        for (const auto& r :
             列們(cn, QStringLiteral("SELECT d.%2, count(*) FROM %1 d WHERE NOT "
                                     "EXISTS (SELECT 1 FROM %3 h WHERE h.%4 = "
                                     "d.%2) GROUP BY d.%2")
                          .arg(明, QString::fromUtf8(e.明細鍵), 頭, QString::fromUtf8(e.表頭鍵))))
            違反 << QStringLiteral("%1: %2 筆明細沒有表頭 %3").arg(明, r[1], r[0]);
    }
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT q.報價單號, q.銷貨單號, h.報價單號 FROM 報價作業 q "
                                 "LEFT JOIN 銷貨資料 h ON h.銷貨單號 = q.銷貨單號 "
                                 "WHERE trim(coalesce(q.銷貨單號, '')) <> ''")))
        if (r[2].trimmed() != r[0].trimmed())
            違反 << QStringLiteral("報價作業 %1: 轉成的銷貨單 %2 不在或不指回 (%3)")
                        .arg(r[0], r[1], r[2]);
}

// The header totals a slip's lines give under its tax kind: 外稅 and 零稅 add
// the lines into 合計, 內稅 into 總計; 總計 is 合計 plus 稅額 and 零稅 has no
// tax. A kind the services refuse (blank, 免稅 or any other of an older or
// converted file) says nothing of where the tax goes, but the header still
// adds up: 總計 is 合計 plus 稅額 and the lines are 合計 (tax on top) or 總計
// (tax inside); a header that is neither is off its lines under any kind.
void 比合計(const QString& 表, const QString& 號, const QString& 稅別, double 合, double 稅,
            double 總, double 小計和, QStringList& 違反) {
    auto 報 = [&](const char16_t* 欄, double 有, double 應) {
        if (!同額(有, 應))
            違反 << QStringLiteral("%1 %2: %3 %4, 應為 %5 (%6)")
                        .arg(表, 號, QString::fromUtf16(欄), 數(有), 數(應), 稅別);
    };
    if (稅別 == QStringLiteral("外稅") || 稅別 == QStringLiteral("零稅")) {
        報(u"合計", 合, 小計和);
    } else if (稅別 == QStringLiteral("內稅")) {
        報(u"總計", 總, 小計和);
    } else {
        if (!同額(總, 合 + 稅) || (!同額(合, 小計和) && !同額(總, 小計和)))
            違反 << QStringLiteral(
                        "%1 %2: 稅率別 '%3' 不是外稅、內稅或零稅, 合計 %4 稅額 %5 總計 %6 "
                        "與明細小計 %7 不符")
                        .arg(表, 號, 稅別, 數(合), 數(稅), 數(總), 數(小計和));
        return;
    }
    if (稅別 == QStringLiteral("零稅")) 報(u"稅額", 稅, 0);
    報(u"總計", 總, 合 + 稅);
}

// A sales slip's receivable columns, of the header or of a line: each the
// amount it mirrors, negated on a return (單別: the kind as the rule reads
// it, 銷貨 or 退貨).
struct 應收欄 {
    const char16_t* 欄;
    double 有, 額;
};
void 比應收(const QString& 誰, const QString& 單別, std::initializer_list<應收欄> 欄們,
            QStringList& 違反) {
    const double 號 = 單別 == QStringLiteral("銷貨") ? 1 : -1;
    for (const auto& e : 欄們)
        if (!同額(e.有, 號 * e.額))
            違反 << QStringLiteral("%1: %2 %3, 應為 %4 (%5)")
                        .arg(誰, QString::fromUtf16(e.欄), 數(e.有), 數(號 * e.額), 單別);
}

void 檢查單據合計(資料庫連線& cn, QStringList& 違反) {
    const QString 單別 = 銷貨單別::文字語法(QStringLiteral("h"));
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(h.銷貨單號), coalesce(h.單別, ''), trim(h.稅率別), "
                                 "h.合計, h.稅額, h.總計, h.應收合計, h.應收稅額, h.應收總計, "
                                 "(SELECT total(val(d.小計)) FROM 銷貨明細 d "
                                 "WHERE d.銷貨單號 = h.銷貨單號), %1 FROM 銷貨資料 h")
                      .arg(單別))) {
        const double 合 = 資料庫::val(r[3]), 稅 = 資料庫::val(r[4]), 總 = 資料庫::val(r[5]);
        // A slip is saved a sale or a return; any other kind tells neither,
        // and the slip is read as its stored signs read (the rule), once
        // reported.
        if (!銷貨單別::可辨(r[1]))
            違反 << QStringLiteral("銷貨資料 %1: 單別 '%2' 不是銷貨或退貨").arg(r[0], r[1]);
        比合計(QStringLiteral("銷貨資料"), r[0], r[2], 合, 稅, 總, 資料庫::val(r[9]), 違反);
        比應收(QStringLiteral("銷貨資料 ") + r[0], r[10],
               {{u"應收合計", 資料庫::val(r[6]), 合},
                {u"應收稅額", 資料庫::val(r[7]), 稅},
                {u"應收總計", 資料庫::val(r[8]), 總}},
               違反);
    }
    // Every line's 應收數量 and 應收小計: its 數量 and 小計 under the slip's sign.
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.銷貨單號), d.序, %1, "
                                                 "d.數量, d.小計, d.應收數量, d.應收小計 "
                                                 "FROM 銷貨明細 d JOIN 銷貨資料 h "
                                                 "ON h.銷貨單號 = d.銷貨單號")
                                      .arg(單別)))
        比應收(QStringLiteral("銷貨明細 %1-%2").arg(r[0], r[1]), r[2],
               {{u"應收數量", 資料庫::val(r[5]), 資料庫::val(r[3])},
                {u"應收小計", 資料庫::val(r[6]), 資料庫::val(r[4])}},
               違反);
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(h.進貨單號), trim(h.稅率別), h.合計, h.稅額, h.總計, "
                                 "(SELECT total(val(d.小計)) FROM 進貨明細 d "
                                 "WHERE d.進貨單號 = h.進貨單號) FROM 進貨資料 h")))
        比合計(QStringLiteral("進貨資料"), r[0], r[1], 資料庫::val(r[2]), 資料庫::val(r[3]),
               資料庫::val(r[4]), 資料庫::val(r[5]), 違反);
}

// Every stored voucher by its reference: its accounts and amounts, its
// date, and every side whose slip number names another reference. Only
// references with one voucher are kept; two or none are reported by the
// count.
struct 存傳票 {
    科目額 額;
    QStringList 錯參;
    QString 日期;
    bool 已審 = false;  // 審單 "V"
};

QHash<QString, 存傳票> 讀傳票(資料庫連線& cn) {
    QHash<QString, 存傳票> r;
    for (const auto& 列 :
         列們(cn, QStringLiteral("SELECT trim(h.單號), d.借方代號, d.借方金額, d.借方單號, "
                                 "d.貸方代號, d.貸方金額, d.貸方單號, "
                                 "trim(coalesce(h.DATE, '')), trim(coalesce(h.審單, '')) "
                                 "FROM 轉帳傳票作業 h "
                                 "JOIN 轉帳傳票作業明細 d ON d.ID = h.ID WHERE trim(h.單號) IN "
                                 "(SELECT trim(單號) FROM 轉帳傳票作業 GROUP BY trim(單號) "
                                 "HAVING count(*) = 1)"))) {
        存傳票& v = r[列[0]];
        v.日期 = 列[7];
        v.已審 = 列[8] == QStringLiteral("V");
        const double 借 = 資料庫::val(列[2]), 貸 = 資料庫::val(列[5]);
        記入(v.額, QStringLiteral("借"), 列[1], 借);
        記入(v.額, QStringLiteral("貸"), 列[4], 貸);
        if (借 != 0 && 列[3].trimmed() != 列[0]) v.錯參 << 列[3].trimmed();
        if (貸 != 0 && 列[6].trimmed() != 列[0]) v.錯參 << 列[6].trimmed();
    }
    return r;
}

// The stored voucher of the reference against the one its slip implies:
// its accounts and amounts, and its date, which every posting service writes
// as its record's (a voucher dated away from its slip lands in another
// month's books), unless 審後留 and it is approved: that record's change
// leaves an approved voucher as it was.
void 比傳票(const QHash<QString, 存傳票>& 存, const QString& 參, const 科目額& 應,
            const QString& 日期, const QString& 誰, QStringList& 違反, bool 審後留 = false) {
    const auto it = 存.constFind(參);
    if (it == 存.constEnd()) return;
    if (it->日期 != 日期.trimmed() && !(審後留 && it->已審))
        違反 << QStringLiteral("%1: 傳票 %2 的日期 %3, 單據日期 %4")
                    .arg(誰, 參, it->日期, 日期.trimmed());
    for (const QString& 錯 : it->錯參)
        違反 << QStringLiteral("%1: 傳票 %2 的一行指向 %3").arg(誰, 參, 錯);
    QStringList 科目 = 應.keys() + it->額.keys();
    科目.removeDuplicates();
    for (const QString& k : 科目)
        if (!同額(應.value(k), it->額.value(k)))
            違反 << QStringLiteral("%1: 傳票 %2 的 %3 為 %4, 單據應為 %5")
                        .arg(誰, 參, k, 數(it->額.value(k)), 數(應.value(k)));
}

// The voucher each sales and purchase slip writes, rebuilt from the stored
// slip by the posting service's own entry builder (a sales slip read as the
// kind rule reads it), under the reference 銷參 gives it.
void 檢查單據傳票(資料庫連線& cn, const QHash<QString, 存傳票>& 存,
                  const QHash<QString, QString>& 銷參, QStringList& 違反) {
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT 銷貨單號 FROM 銷貨資料 WHERE val(總計) <> 0"))) {
        銷貨單 單;
        if (!銷貨資料::讀取(cn, r[0], &單)) continue;
        const QString 號 = r[0].trimmed();
        比傳票(存, 銷參.value(號), 分錄科目額(銷貨資料::自動傳票分錄(cn, r[0], 單.表頭, {})),
               單.表頭.異動日期, QStringLiteral("銷貨資料 ") + 號, 違反);
    }
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT 進貨單號 FROM 進貨資料 WHERE val(總計) <> 0"))) {
        進貨單 單;
        if (!進貨資料::讀取(cn, r[0], &單)) continue;
        const QString 號 = r[0].trimmed();
        // A purchase is posted when received: its voucher carries the
        // receipt date.
        比傳票(存, 進貨資料::傳票參考(號), 分錄科目額(進貨資料::自動傳票分錄(號, 單.表頭, {})),
               單.表頭.帳款確認, QStringLiteral("進貨資料 ") + 號, 違反);
    }
}

// A receipt's (payment's) header against its lines: 合計 is cash plus
// cheques, the unapplied amount 合計 less what the lines write off; and the
// voucher it implies, added to 傳票: the one the write-off service builds
// from cash, cheques and the lines' allowances.
void 檢查銷帳表頭(資料庫連線& cn, 銷帳::種類 k, QVector<應有傳票>& 傳票, QStringList& 違反) {
    const auto& s = 銷帳::設定(k);
    QHash<QString, QPair<double, double>> 線;  // 本次沖帳, 折讓金額
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(%1), 本次沖帳, 折讓金額 FROM %2")
                                      .arg(s.單號欄, s.明細表))) {
        auto& 和 = 線[r[0]];
        和.first += 資料庫::val(r[1]);
        和.second += 資料庫::val(r[2]);
    }
    for (const auto& r :
         列們(cn,
              QStringLiteral("SELECT trim(%1), %2, %3, %4, %5, trim(coalesce(%7, '')) FROM %6")
                  .arg(s.單號欄, s.現金欄, s.票據欄, s.合計欄, s.未銷欄名, s.表頭表, s.日期欄))) {
        const double 現 = 資料庫::val(r[1]), 票 = 資料庫::val(r[2]), 合 = 資料庫::val(r[3]);
        const auto [沖, 折] = 線.value(r[0]);
        const QString 誰 = s.表頭表 + QLatin1Char(' ') + r[0];
        if (!同額(合, 現 + 票))
            違反 << QStringLiteral("%1: %2 %3, %4 + %5 %6")
                        .arg(誰, s.合計欄, 數(合), s.現金欄, s.票據欄, 數(現 + 票));
        if (!同額(資料庫::val(r[4]), 合 - 沖))
            違反 << QStringLiteral("%1: %2 %3, %4 − 本次沖帳 %5")
                        .arg(誰, s.未銷欄名, 數(資料庫::val(r[4])), s.合計欄, 數(合 - 沖));
        // The lines write off no more than the money brings, by the
        // write-off service's own rule: written off and allowed together
        // within cash, cheques and the allowances (so lines that net to 0,
        // a return against a sale, need no money), each side rounded to the
        // books' four places; and nothing of the money is overdrawn.
        const double 沖折 = 四捨五入(沖 + 折, 4), 錢 = 四捨五入(現 + 票 + 折, 4);
        if (沖折 > 錢)
            違反 << QStringLiteral(
                        "%1: 本次沖帳 %2 與折讓 %3 共 %4, 超過%5 %6、%7 %8 與折讓的合計 %9")
                        .arg(誰, 數(沖), 數(折), 數(沖折), s.現金欄, 數(現), s.票據欄, 數(票),
                             數(錢));
        if (四捨五入(資料庫::val(r[4]), 4) < 0)
            違反 << QStringLiteral("%1: %2 %3 小於 0").arg(誰, s.未銷欄名, 數(資料庫::val(r[4])));
        銷帳::傳票金額 m;
        m.現金 = 現;
        m.票據 = 票;
        m.折讓 = 折;
        m.參考 = s.傳票字 + r[0];
        // A voucher exactly when the entries carry an amount: allowances
        // that cancel out (a sale's +36 against a return's -36) with no
        // money give none, and the save writes none.
        const 科目額 額 = 分錄科目額(s.分錄(m));
        bool 有額 = false;
        for (const double v : 額) 有額 = 有額 || !同額(v, 0);
        if (有額) 傳票.append({m.參考, 誰, 額, r[5]});
    }
}

// Every receipt (payment) writes off its own partner's slips only: the
// write-off service refuses an amount on another's slip, and the sales
// (purchase) entry locks a slip's customer (vendor) once a line with an
// amount names it. So no line with an amount, written off or allowed, names
// another partner's slip, whatever the lines add up to: 100 written off and
// -100 allowed, or two lines of 100 and -100, move one partner's money onto
// another's slip as surely as a single line. A slip only lines of nothing
// name is left alone (its partner may be changed there). The codes are
// compared as stored: a slip or receipt moved onto a padded twin ('C1 '
// beside 'C1') is another record's, whatever the codes read trimmed.
void 檢查銷帳對象(資料庫連線& cn, 銷帳::種類 k, QStringList& 違反) {
    const auto& s = 銷帳::設定(k);
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(d.%1), coalesce(h.%2, ''), trim(d.%3), "
                                 "coalesce(t.%2, ''), total(val(d.本次沖帳) + "
                                 "val(d.折讓金額)), total(abs(val(d.本次沖帳)) + "
                                 "abs(val(d.折讓金額))) FROM %4 d JOIN %5 h ON h.%1 = d.%1 "
                                 "JOIN %6 t ON t.%3 = d.%3 GROUP BY d.%1, d.%3")
                      .arg(s.單號欄, s.對象欄, s.單據欄, s.明細表, s.表頭表, s.單據表))) {
        if (r[1] == r[3] || 同額(資料庫::val(r[5]), 0)) continue;
        QString 說 =
            QStringLiteral("%1 %2 (%3 %4): 沖 %5 %6 的 %7, 它的%3為 %8")
                .arg(s.表頭表, r[0], s.對象欄, r[1], s.單據表, r[2], 數(資料庫::val(r[4])), r[3]);
        if (同額(資料庫::val(r[4]), 0))
            說 += QStringLiteral(" (各行相抵, 金額絕對值合計 %1)").arg(數(資料庫::val(r[5])));
        違反 << 說;
    }
}

// Every slip, write-off, invoice and pay slip names its partner exactly as
// the masters hold it: the services refuse a customer, vendor or employee
// not on record, the masters refuse to delete one in use, and the lists,
// statements and pay reports join the codes as they stand. A code that
// matches a master only once trimmed ('C1 ' beside 'C1') is on no record to
// them: the slip drops out of its customer's statement, the pay slip out of
// the bank file.
// The masters a stored code names a record of, and the codes each holds by
// their trimmed form (SQL's trim(), spaces only, as the readers trim).
struct 主檔代號 {
    QString 主檔, 欄;
    QHash<QString, QStringList> 依去空白;
};
主檔代號 讀主檔代號(資料庫連線& cn, const QString& 主檔, const QString& 欄) {
    主檔代號 m{主檔, 欄, {}};
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(%2), %2 FROM %1 WHERE %2 IS NOT NULL ORDER BY %2")
                      .arg(主檔, 欄)))
        m.依去空白[r[0]] << r[1];
    return m;
}
QString 代號列(const QStringList& 代號們) {
    QStringList r;
    for (const QString& c : 代號們) r << QLatin1Char('\'') + c + QLatin1Char('\'');
    return r.join(QStringLiteral(", "));
}

// Every master's own code without blanks around it: an older file's padded
// code is trimmed at the upgrade, and its padded twin ('C1 ' beside 'C1')
// gets a code of its own, so a reader's trimmed look-up is the record's own.
void 檢查主檔代號空白(const 主檔代號& m, QStringList& 違反) {
    for (auto it = m.依去空白.cbegin(); it != m.依去空白.cend(); ++it)
        for (const QString& c : *it) {
            if (c == it.key()) continue;
            QString 說 = QStringLiteral("%1: %2 '%3' 前後有空白").arg(m.主檔, m.欄, c);
            QStringList 他 = *it;
            他.removeAll(c);
            if (!他.isEmpty()) 說 += QStringLiteral(" (去空白後與 %1 同碼)").arg(代號列(他));
            違反 << 說;
        }
}

// Every slip, write-off, invoice and pay slip names its partner exactly as
// the masters hold it: the services refuse a customer, vendor or employee
// not on record, the masters refuse to delete one in use, and the lists,
// statements and pay reports join the codes as they stand. A code that
// matches a master only once trimmed ('C1 ' beside 'C1') is on no record to
// them: the slip drops out of its customer's statement, the pay slip out of
// the bank file. And no code they or a voucher line hold matches two master
// rows once trimmed: the services, which trim what they are handed, would
// read one record where the lists join the other, and one customer's money
// would settle another record's slip.
void 檢查對象存在(資料庫連線& cn, QStringList& 違反) {
    const struct {
        const char *表, *鍵, *欄, *主檔, *主檔欄;
        bool 必在;  // the code must be a master's (a voucher line's is 檢查傳票科目's)
    } 對象[] = {
        {"銷貨資料", "銷貨單號", "客戶代號", "客戶資料", "客戶代號", true},
        {"進貨資料", "進貨單號", "廠商代號", "廠商資料", "廠商代號", true},
        {"收款銷帳資料", "銷帳單號", "客戶代號", "客戶資料", "客戶代號", true},
        {"付款銷帳資料", "付款單號", "廠商代號", "廠商資料", "廠商代號", true},
        {"發票列印作業", "發票號碼", "客戶代號", "客戶資料", "客戶代號", true},
        {"發薪資料", "薪資單號", "員工代號", "員工資料", "員工代號", true},
        {"轉帳傳票作業明細", "ID || '-' || NO", "借方代號", "會計科目資料", "會計科目", false},
        {"轉帳傳票作業明細", "ID || '-' || NO", "貸方代號", "會計科目資料", "會計科目", false},
        {"現金支出明細", "傳票單號 || '-' || 序", "會計科目", "會計科目資料", "會計科目", false},
        {"現金收入明細", "傳票單號 || '-' || 序", "會計科目", "會計科目資料", "會計科目", false}};
    QHash<QString, 主檔代號> 主檔們;
    for (const auto& e : 對象) {
        const QString 表 = QString::fromUtf8(e.表), 主檔 = QString::fromUtf8(e.主檔);
        const QString 鍵 = QString::fromUtf8(e.鍵), 欄 = QString::fromUtf8(e.欄),
                      主檔欄 = QString::fromUtf8(e.主檔欄);
        if (!cn.資料表存在(表) || !cn.資料表存在(主檔)) continue;
        if (!主檔們.contains(主檔)) 主檔們.insert(主檔, 讀主檔代號(cn, 主檔, 主檔欄));
        const 主檔代號& m = 主檔們[主檔];
        if (e.必在)
            for (const auto& r :
                 列們(cn, QStringLiteral("SELECT trim(%2), coalesce(%3, ''), (SELECT min(m.%5) "
                                         "FROM %4 m WHERE trim(m.%5) = trim(coalesce(%1.%3, ''))) "
                                         "FROM %1 WHERE coalesce(%3, '') NOT IN (SELECT %5 FROM "
                                         "%4 WHERE %5 IS NOT NULL)")
                              .arg(表, 鍵, 欄, 主檔, 主檔欄))) {
                QString 說 = QStringLiteral("%1 %2: %3 '%4' 不在%5").arg(表, r[0], 欄, r[1], 主檔);
                if (!r[2].isEmpty())
                    說 += QStringLiteral(" (主檔代號為 '%1', 只差空白: 依代號讀取的報表找不到它)")
                              .arg(r[2]);
                違反 << 說;
            }
        // Each code held once, then the rows of a code that two master rows
        // trim to.
        for (const auto& c : 列們(cn, QStringLiteral("SELECT trim(%2), %2 FROM %1 WHERE "
                                                     "trim(coalesce(%2, '')) <> '' GROUP BY %2")
                                          .arg(表, 欄))) {
            const QStringList 同 = m.依去空白.value(c[0]);
            if (同.size() < 2) continue;
            for (const auto& r : 列們(cn,
                                      QStringLiteral("SELECT trim(%2) FROM %1 WHERE %3 = ? "
                                                     "ORDER BY 1")
                                          .arg(表, 鍵, 欄),
                                      {c[1]}))
                違反 << QStringLiteral("%1 %2: %3 '%4' 去空白後對到 %5 筆%6 (%7)")
                            .arg(表, r[0], 欄, c[1], QString::number(同.size()), 主檔, 代號列(同));
        }
    }
    for (const char* 表 : {"客戶資料", "廠商資料", "員工資料", "會計科目資料"})
        if (const auto it = 主檔們.constFind(QString::fromUtf8(表)); it != 主檔們.cend())
            檢查主檔代號空白(*it, 違反);
}

// Every date a posting is booked, listed or cashed by is a real 7-digit ROC
// date: the books, the lists and the due dates compare dates as text, so a
// 1151332 sorts among the dates of 115/13 that no month holds and an empty
// one before every date. Each is required or, where the record need not
// have it yet (a purchase not yet received, a cheque without a due date, not
// yet cashed or collected, a cashing line not cashed yet), empty or a date.
void 檢查日期欄(資料庫連線& cn, QStringList& 違反) {
    const struct {
        const char *表, *鍵, *欄;
        bool 必填;
    } 日期欄[] = {{"轉帳傳票作業", "ID", "DATE", true},
                  {"現金支出資料", "傳票單號", "異動日期", true},
                  {"現金收入資料", "傳票單號", "異動日期", true},
                  {"銷貨資料", "銷貨單號", "異動日期", true},
                  {"進貨資料", "進貨單號", "異動日期", true},
                  {"進貨資料", "進貨單號", "帳款確認", false},
                  {"出庫作業", "單號", "日期", true},
                  {"入庫作業", "單號", "日期", true},
                  {"收款銷帳資料", "銷帳單號", "日期", true},
                  {"付款銷帳資料", "付款單號", "日期", true},
                  {"收款銷帳資料", "銷帳單號", "到期日", false},
                  {"付款銷帳資料", "付款單號", "到期日", false},
                  {"收款銷帳資料", "銷帳單號", "兌現日期", false},
                  {"付款銷帳資料", "付款單號", "兌現日期", false},
                  {"收款銷帳資料", "銷帳單號", "代收日期", false},
                  {"應收票據兌現資料", "兌現單號", "日期", true},
                  {"應付票據兌現資料", "兌現單號", "日期", true},
                  {"應收票據兌現明細", "兌現單號 || '-' || 序", "兌現日", false},
                  {"應付票據兌現明細", "兌現單號 || '-' || 序", "兌現日", false},
                  {"票據代收資料", "代收單號", "代收日期", true},
                  {"發薪資料", "薪資單號", "薪資月份", true}};
    for (const auto& e : 日期欄) {
        const QString 表 = QString::fromUtf8(e.表), 欄 = QString::fromUtf8(e.欄);
        if (!cn.資料表存在(表)) continue;
        for (const auto& r :
             列們(cn, QStringLiteral("SELECT trim(%2), coalesce(\"%3\", '') FROM %1")
                          .arg(表, QString::fromUtf8(e.鍵), 欄))) {
            if (r[1].isEmpty()) {
                if (e.必填) 違反 << QStringLiteral("%1 %2: %3 空白, 沒有日期").arg(表, r[0], 欄);
            } else if (r[1].size() != 7 || !民國日期轉日期(r[1]).isValid()) {
                違反 << QStringLiteral("%1 %2: %3 '%4' 不是日期").arg(表, r[0], 欄, r[1]);
            }
        }
    }
}

// A purchase slip holds a payable only once received (帳款確認 filled): its
// voucher and its goods come with the receipt, and the purchase entry
// refuses to clear 帳款確認 under payments. A slip not received that
// payments write off (a paid amount, or a payment line with an amount) has
// lost its payable, voucher and stock under money paid out.
void 檢查未入庫付款(資料庫連線& cn, QStringList& 違反) {
    for (const auto& r :
         列們(cn, QStringLiteral(
                      "SELECT trim(h.進貨單號), h.已付金額, (SELECT total(abs(val(d.本次沖帳)) "
                      "+ abs(val(d.折讓金額))) FROM 付款銷帳明細 d JOIN 付款銷帳資料 p ON "
                      "p.付款單號 = d.付款單號 WHERE trim(d.進貨單號) = trim(h.進貨單號) AND "
                      "trim(coalesce(p.廠商代號, '')) = trim(coalesce(h.廠商代號, ''))) "
                      "FROM 進貨資料 h WHERE "
                      "trim(coalesce(h.帳款確認, '')) = ''")))
        if (!同額(資料庫::val(r[1]), 0) || !同額(資料庫::val(r[2]), 0))
            違反 << QStringLiteral(
                        "進貨資料 %1: 帳款確認 空白 (未入庫), 但付款沖了它 (已付金額 %2)")
                        .arg(r[0], 數(資料庫::val(r[1])));
}

// The cash book reads what the general ledger posts on cash (1101): its
// rows (現金帳, cash in as the counter account's credit) add up to the
// ledger's 1101 balance (科目餘額表), and so does its opening balance after
// every posting. A cash side the book leaves out (a transfer side on
// "1101 " that the ledger trims) makes the book's balance drift from the
// ledger's, and every later opening inherits it.
void 檢查現金帳(資料庫連線& cn, QStringList& 違反) {
    if (!cn.資料表存在(QStringLiteral("現金帳")) || !cn.資料表存在(QStringLiteral("科目餘額表")))
        return;
    const double 總帳 = 資料庫::val(
        cn.單值(QStringLiteral("SELECT total(借方金額 - 貸方金額) FROM 科目餘額表 WHERE "
                               "會計科目 = ?"),
                {現金傳票::現金科目})
            .toString());
    const double 帳列 = 資料庫::val(
        cn.單值(QStringLiteral("SELECT total(貸方金額 - 借方金額) FROM 現金帳")).toString());
    if (!同額(帳列, 總帳))
        違反 << QStringLiteral("現金帳: 各列餘額 %1, 總帳 %2 餘額 %3")
                    .arg(數(帳列), 現金傳票::現金科目, 數(總帳));
    const 帳冊數字::現金帳資料 末 =
        帳冊數字::現金帳(cn, QStringLiteral("9999999"), QStringLiteral("9999999"));
    if (!同額(末.期初, 總帳))
        違反 << QStringLiteral("現金帳: 期初餘額 (9999999 之前) %1, 總帳 %2 餘額 %3")
                    .arg(數(末.期初), 現金傳票::現金科目, 數(總帳));
}

// Every voucher line is on an account the books keep: a transfer side that
// carries an amount names an account, and every account a side names is in
// the chart; a cash voucher line names an account of the chart other than
// cash itself (1101 is the voucher's other side). No line is on 3213, the
// profit of the period, which the statements compute and never post. Each
// would unbalance the ledger, split the profit or drift the cash book.
void 檢查傳票科目(資料庫連線& cn, QStringList& 違反) {
    // The chart's codes as stored, and by their trimmed form: a side on
    // "1101 " is on no account of the chart to the readers that join the
    // code as it stands.
    QSet<QString> 科目表;
    QHash<QString, QString> 去空白科目;
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT 會計科目, trim(會計科目) FROM 會計科目資料 "
                                 "WHERE 會計科目 IS NOT NULL"))) {
        科目表 << r[0];
        去空白科目.insert(r[1], r[0]);
    }
    auto 不在 = [&](const QString& 代號) {
        QString 說 = QStringLiteral(" 不在會計科目資料");
        if (const QString t = 去空白科目.value(代號.trimmed()); !t.isEmpty())
            說 += QStringLiteral(" (科目代號為 '%1', 只差空白)").arg(t);
        return 說;
    };
    const QString 本期損益 = QStringLiteral("3213");
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(h.ID), trim(coalesce(h.單號, '')), "
                                                 "d.NO, coalesce(d.借方代號, ''), "
                                                 "d.借方金額, coalesce(d.貸方代號, ''), "
                                                 "d.貸方金額 FROM 轉帳傳票作業明細 d JOIN "
                                                 "轉帳傳票作業 h ON h.ID = d.ID"))) {
        const QString 誰 = QStringLiteral("傳票 %1 (%2) 序 %3").arg(r[0], r[1], r[2]);
        for (const bool 借 : {true, false}) {
            const QString& 代號 = r[借 ? 3 : 5];
            const double 額 = 資料庫::val(r[借 ? 4 : 6]);
            const QString 邊 = 借 ? QStringLiteral("借方") : QStringLiteral("貸方");
            if (代號.trimmed().isEmpty()) {
                if (!同額(額, 0)) 違反 << QStringLiteral("%1: %2 %3 沒有科目").arg(誰, 邊, 數(額));
            } else if (!科目表.contains(代號)) {
                違反 << QStringLiteral("%1: %2科目 %3").arg(誰, 邊, 代號) + 不在(代號);
            } else if (代號 == 本期損益) {
                違反 << QStringLiteral("%1: %2科目 %3 (本期損益) 不可過帳").arg(誰, 邊, 代號);
            }
        }
    }
    for (現金傳票種類 k : {現金傳票種類::支出, 現金傳票種類::收入}) {
        const 現金傳票規則& 規則 = 現金傳票規則of(k);
        for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.傳票單號), d.序, "
                                                     "coalesce(d.會計科目, '') FROM %1 d")
                                          .arg(規則.明細表))) {
            const QString 誰 = QStringLiteral("%1 %2-%3").arg(規則.明細表, r[0], r[1]);
            if (r[2].trimmed().isEmpty())
                違反 << QStringLiteral("%1: 沒有會計科目").arg(誰);
            else if (r[2].trimmed() == 現金傳票::現金科目)
                違反 << QStringLiteral("%1: 會計科目為現金科目 %2").arg(誰, r[2]);
            else if (!科目表.contains(r[2]))
                違反 << QStringLiteral("%1: 會計科目 %2").arg(誰, r[2]) + 不在(r[2]);
            else if (r[2] == 本期損益)
                違反 << QStringLiteral("%1: 會計科目 %2 (本期損益) 不可過帳").arg(誰, r[2]);
        }
    }
}

// Every invoice's amounts as the invoice service stores them: 合計 + 稅額 is
// 總計; the lines add up to 合計 (tax on top) or to 總計 (內稅 "1", tax
// inside), whole or as summed; 零稅率 and 免稅 carry no tax. The tax itself
// is not checked: its rate is the customer's, read at the save. A sales
// slip's valid (not void) invoices are at most one split of it: no more of
// them than a split four lines to an invoice gives, of its lines or of the
// lines the invoices themselves carry (a slip changed after its split, to
// fewer lines, keeps its invoices: they still hold the lines they were issued
// with). Two or more valid invoices are a split: four lines each but the
// last, and no two of them the same lines (unless the slip holds those
// lines that many times over); a copied invoice is two issues of its lines.
// Their amount is not held against the slip's: the sales entry takes
// a change of an invoiced slip, lowered below its invoices too, and the
// invoices stay as they were issued. Every invoice's link names a slip that
// is there: the sales entry moves the link with a renumbered slip and
// empties it when it deletes the slip.
// A line as an invoice carries it, and as the slip line it was issued
// from: code, name, quantity, price and amount.
QString 明細鍵(const QString& 代號, const QString& 名稱, const QString& 數量, const QString& 單價,
               const QString& 金額) {
    return QStringList{代號, 名稱, 資料庫::數字文字(資料庫::val(數量)),
                       資料庫::數字文字(資料庫::val(單價)), 資料庫::數字文字(資料庫::val(金額))}
        .join(QLatin1Char('|'));
}

// A day as invoices store it: the ROC date dashed, yyy-MM-dd.
bool 是建檔日期(const QString& d) {
    static const QRegularExpression 樣(QStringLiteral("^[0-9]{3}-[0-9]{2}-[0-9]{2}$"));
    return 樣.match(d).hasMatch() && 民國日期轉日期(QString(d).remove(QLatin1Char('-'))).isValid();
}

void 檢查發票(資料庫連線& cn, QStringList& 違反) {
    struct 單據發票 {
        int 張數 = 0;
        int 明細數 = 0;  // the lines the invoices carry
        QStringList 號碼;
    };
    QMap<QString, 單據發票> 各單;
    QHash<QString, QStringList> 發票明細;  // every invoice's lines, in order
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(發票號碼), "
                                                 "trim(coalesce(品名代號, '')), "
                                                 "trim(coalesce(發票品名, '')), 數量, 單價, 金額 "
                                                 "FROM 發票明細 ORDER BY 發票號碼, 序")))
        發票明細[r[0]] << 明細鍵(r[1], r[2], r[3], r[4], r[5]);
    QSet<QString> 銷貨單們;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(銷貨單號) FROM 銷貨資料")))
        銷貨單們 << r[0];
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(h.發票號碼), trim(h.課稅別), trim(h.內稅), "
                                 "trim(h.作廢), h.合計, h.稅額, h.總計, "
                                 "trim(coalesce(h.銷貨單號, '')), (SELECT total(val(d.金額)) "
                                 "FROM 發票明細 d WHERE d.發票號碼 = h.發票號碼), "
                                 "(SELECT count(*) FROM 發票明細 d WHERE d.發票號碼 = h.發票號碼), "
                                 "trim(coalesce(h.發票月份, '')), coalesce(h.建檔日期, '') "
                                 "FROM 發票列印作業 h"))) {
        const QString 誰 = QStringLiteral("發票 ") + r[0];
        // Every invoice is of a period and made on a day: the registers,
        // the number ranges and the history deletion go by them, and the
        // invoice service stores the day dashed (yyy-MM-dd).
        if (r[10].isEmpty()) 違反 << QStringLiteral("%1: 發票月份 空白").arg(誰);
        if (!是建檔日期(r[11]))
            違反 << QStringLiteral("%1: 建檔日期 '%2' 不是 yyy-MM-dd 的日期").arg(誰, r[11]);
        const double 合 = 資料庫::val(r[4]), 稅 = 資料庫::val(r[5]), 總 = 資料庫::val(r[6]);
        const double 明細和 = 資料庫::val(r[8]);
        const bool 應稅 = r[1] == QStringLiteral("應稅");
        const bool 含稅 = 應稅 && r[2] == QStringLiteral("1");
        if (!同額(合 + 稅, 總))
            違反
                << QStringLiteral("%1: 合計 %2 + 稅額 %3, 總計 %4").arg(誰, 數(合), 數(稅), 數(總));
        if (!應稅 && !同額(稅, 0))
            違反 << QStringLiteral("%1: %2 稅額 %3, 應為 0").arg(誰, r[1], 數(稅));
        const double 底 = 含稅 ? 總 : 合;
        if (!同額(底, 明細和) && !同額(底, 四捨五入(明細和, 0)))
            違反 << QStringLiteral("%1: %2 %3, 明細金額 %4")
                        .arg(誰, 含稅 ? QStringLiteral("總計") : QStringLiteral("合計"), 數(底),
                             數(明細和));
        if (r[7].isEmpty()) continue;
        // The link names a slip that is there under that number: the sales
        // entry empties it when it deletes the slip and moves it when it
        // renumbers one, void invoices included.
        if (!銷貨單們.contains(r[7])) {
            違反 << QStringLiteral("%1%2: 銷貨單號 %3 不存在")
                        .arg(誰,
                             r[3] == QStringLiteral("Y") ? QStringLiteral(" (作廢)") : QString(),
                             r[7]);
            continue;
        }
        if (r[3] == QStringLiteral("Y")) continue;
        單據發票& 單 = 各單[r[7]];
        ++單.張數;
        單.明細數 += r[9].toInt();
        單.號碼 << r[0];
    }
    for (auto it = 各單.begin(); it != 各單.end(); ++it) {
        const int 單明細數 =
            cn.單值(QStringLiteral("SELECT count(*) FROM 銷貨明細 d JOIN 銷貨資料 h "
                                   "ON d.銷貨單號 = h.銷貨單號 "
                                   "WHERE trim(h.銷貨單號) = ?"),
                    {it.key()})
                .toInt();
        const QString 誰 = QStringLiteral("銷貨資料 %1: 有效發票 %2")
                               .arg(it.key(), it->號碼.join(QStringLiteral(", ")));
        const int 最多 = std::max({1, (單明細數 + 3) / 4, (it->明細數 + 3) / 4});
        if (it->張數 > 最多)
            違反 << QStringLiteral("%1 共 %2 張, 一次分張最多 %3 張")
                        .arg(誰)
                        .arg(it->張數)
                        .arg(最多);
        if (it->張數 < 2) continue;
        // Two or more are a split: four lines to an invoice, the last one
        // may carry fewer.
        QStringList 不足;
        for (const QString& 號 : it->號碼)
            if (發票明細.value(號).size() != 發票資料::每張明細) 不足 << 號;
        if (不足.size() > 1)
            違反 << QStringLiteral("%1: %2 不是 %3 列, 一次分張只有最後一張可以較少")
                        .arg(誰, 不足.join(QStringLiteral(", ")))
                        .arg(發票資料::每張明細);
        // A split issues every line once: no two of its invoices carry the
        // same lines, unless the slip holds those lines that many times
        // over (a slip of repeated lines split into equal invoices).
        QMap<QString, QStringList> 同明細;
        for (const QString& 號 : it->號碼) 同明細[發票明細.value(號).join(QLatin1Char('\n'))] << 號;
        QHash<QString, int> 單線;
        bool 已讀 = false;
        for (auto g = 同明細.cbegin(); g != 同明細.cend(); ++g) {
            if (g->size() < 2) continue;
            if (!已讀) {
                for (const auto& r : 列們(cn,
                                          QStringLiteral("SELECT trim(coalesce(產品代號, '')), "
                                                         "trim(coalesce(產品名稱, '')), 數量, "
                                                         "單價, 小計 FROM 銷貨明細 WHERE "
                                                         "trim(銷貨單號) = ?"),
                                          {it.key()}))
                    ++單線[明細鍵(r[0], r[1], r[2], r[3], r[4])];
                已讀 = true;
            }
            QHash<QString, int> 每張;
            for (const QString& l : 發票明細.value(g->first())) ++每張[l];
            bool 有這麼多 = !每張.isEmpty();
            for (auto l = 每張.cbegin(); l != 每張.cend(); ++l)
                有這麼多 = 有這麼多 && 單線.value(l.key()) >= l.value() * g->size();
            if (!有這麼多)
                違反 << QStringLiteral("%1: %2 的明細相同").arg(誰, g->join(QStringLiteral(", ")));
        }
    }
}

// Every cheque of a receipt or a payment is received, collected or cashed,
// and its slips say the same: a receipt stamped by a collection slip is on
// that slip's lines and every cheque line of a collection slip stamps its
// receipt; a cheque stamped cashed by a cashing slip (已兌現 "Y", its date,
// the slip) is that slip's line of the same amount and date, and every line
// of a cashing slip stamps its cheque; a cheque cashed without a slip was
// cashed by the batch. Returns the voucher every cashing writes: a cashing
// slip's line ("收票兌" / "付票兌" + slip + "-" + line) or a batch cashing
// ("收兌" / "付兌" + the receipt's or payment's number), the cheque's amount
// between the notes account and the bank's.
QVector<應有傳票> 檢查票據(資料庫連線& cn, QStringList& 違反) {
    QVector<應有傳票> 傳票;
    const QString 借 = QStringLiteral("借"), 貸 = QStringLiteral("貸");
    auto 兌現額 = [&](const 票據兌現設定& s, const QString& 會計科目, double 額) {
        科目額 m;
        const QString 銀行 = 票據兌現::銀行科目(s, 會計科目);
        const bool 收 = s.種類 == 票據兌現種類::應收;
        記入(m, 借, 收 ? 銀行 : s.票據科目, 額);
        記入(m, 貸, 收 ? s.票據科目 : 銀行, 額);
        return m;
    };
    for (票據兌現種類 k : {票據兌現種類::應收, 票據兌現種類::應付}) {
        const 票據兌現設定& s = 票據兌現::單據設定(k);
        struct 支票 {
            double 額 = 0;
            QString 兌現日期, 已兌現, 兌現單號, 會計科目;
        };
        QHash<QString, 支票> 登記;
        for (const auto& r : 列們(
                 cn, QStringLiteral("SELECT trim(%1), val(支票金額), trim(coalesce(兌現日期, '')), "
                                    "trim(coalesce(已兌現, '')), trim(coalesce(兌現單號, '')), "
                                    "trim(coalesce(會計科目代號, '')) FROM %2")
                         .arg(s.登記鍵, s.登記表)))
            登記.insert(r[0], {資料庫::val(r[1]), r[2], r[3], r[4], r[5]});
        // The lines of the cashing slips, by the cheque they cash.
        QHash<QString, QStringList> 線;  // cheque -> "slip-line"
        for (const auto& r :
             列們(cn, QStringLiteral("SELECT trim(d.兌現單號), d.序, trim(d.%1), val(d.支票金額), "
                                     "trim(coalesce(d.兌現日, '')), d.會計科目 FROM %2 d")
                          .arg(s.登記鍵, s.明細表))) {
            const QString 誰 = QStringLiteral("%1 %2-%3").arg(s.明細表, r[0], r[1]);
            線[r[2]] << r[0] + QLatin1Char('-') + r[1];
            const double 額 = 資料庫::val(r[3]);
            const auto it = 登記.constFind(r[2]);
            if (it == 登記.constEnd())
                違反 << QStringLiteral("%1: 兌現的 %2 %3 不存在").arg(誰, s.登記鍵, r[2]);
            else if (it->兌現單號 != r[0] || it->兌現日期 != r[4] || !同額(it->額, 額))
                違反 << QStringLiteral("%1: 兌現 %2 %3 (%4, %5), 支票為 (%6, %7, %8)")
                            .arg(誰, s.登記鍵, r[2], r[4], 數(額), it->兌現單號, it->兌現日期,
                                 數(it->額));
            if (額 != 0)
                傳票.append(
                    {票據兌現::傳票參考(s, r[0], r[1]), 誰, 兌現額(s, r[5], 額), r[4], true});
        }
        for (auto it = 登記.cbegin(); it != 登記.cend(); ++it) {
            const QString 誰 = s.登記表 + QLatin1Char(' ') + it.key();
            const 支票& c = it.value();
            const bool 已兌 = !c.兌現日期.isEmpty();
            if (已兌 != (c.已兌現 == QStringLiteral("Y")))
                違反 << QStringLiteral("%1: 已兌現 '%2', 兌現日期 '%3'")
                            .arg(誰, c.已兌現, c.兌現日期);
            if (!c.兌現單號.isEmpty()) {
                if (!已兌)
                    違反 << QStringLiteral("%1: 兌現單號 %2 沒有兌現日期").arg(誰, c.兌現單號);
                const QStringList 在 = 線.value(it.key());
                if (在.size() != 1 || !在.first().startsWith(c.兌現單號 + QLatin1Char('-')))
                    違反 << QStringLiteral("%1: 兌現單號 %2, 兌現明細 (%3)")
                                .arg(誰, c.兌現單號, 在.join(QStringLiteral(", ")));
            } else if (已兌 && c.額 != 0) {
                傳票.append({s.批次參考字 + it.key(), 誰 + QStringLiteral(" 整批兌現"),
                             兌現額(s, c.會計科目, c.額), c.兌現日期});
            }
        }
    }
    // Collections: the receipt's stamp and the slip's lines agree.
    QHash<QString, QPair<QString, QString>> 代收;  // receipt -> (slip, its date)
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(銷帳單號), trim(代收單號), "
                                                 "trim(coalesce(代收日期, '')), val(支票金額) "
                                                 "FROM 收款銷帳資料 WHERE "
                                                 "trim(coalesce(代收單號, '')) <> ''")))
        代收.insert(r[0], {r[1], r[2]});
    QSet<QString> 有線;
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(d.代收單號), d.序, trim(d.銷帳單號), "
                                 "val(d.支票金額), trim(coalesce(h.代收日期, '')), "
                                 "r.銷帳單號, trim(coalesce(r.代收單號, '')), val(r.支票金額) "
                                 "FROM 票據代收明細 d LEFT JOIN 票據代收資料 h ON "
                                 "h.代收單號 = d.代收單號 LEFT JOIN 收款銷帳資料 r ON "
                                 "r.銷帳單號 = d.銷帳單號 WHERE coalesce(d.種類, '') <> '人工'"))) {
        if (r[5].isEmpty()) continue;  // the receipt is gone: the line is kept, nothing stamped
        const QString 誰 = QStringLiteral("票據代收明細 %1-%2").arg(r[0], r[1]);
        有線.insert(r[2] + QLatin1Char('|') + r[0]);
        if (r[6] != r[0])
            違反 << QStringLiteral("%1: 收款銷帳資料 %2 的代收單號為 '%3'").arg(誰, r[2], r[6]);
        else if (代收.value(r[2]).second != r[4] || !同額(資料庫::val(r[3]), 資料庫::val(r[7])))
            違反 << QStringLiteral("%1: 代收日期 %2 金額 %3, 收款銷帳資料 %4 為 %5 %6")
                        .arg(誰, r[4], 數(資料庫::val(r[3])), r[2], 代收.value(r[2]).second,
                             數(資料庫::val(r[7])));
    }
    for (auto it = 代收.cbegin(); it != 代收.cend(); ++it)
        if (!有線.contains(it.key() + QLatin1Char('|') + it->first))
            違反 << QStringLiteral("收款銷帳資料 %1: 代收單號 %2 沒有它的代收明細")
                        .arg(it.key(), it->first);
    return 傳票;
}

// Every cash voucher's 合計 is the sum of its lines' amounts.
void 檢查現金傳票(資料庫連線& cn, QStringList& 違反) {
    for (現金傳票種類 k : {現金傳票種類::支出, 現金傳票種類::收入}) {
        const 現金傳票規則& 規則 = 現金傳票規則of(k);
        for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(h.傳票單號), h.合計, "
                                                     "(SELECT total(val(d.金額)) FROM %2 d "
                                                     "WHERE d.傳票單號 = h.傳票單號) FROM %1 h")
                                          .arg(規則.表頭表, 規則.明細表)))
            if (!同額(資料庫::val(r[1]), 資料庫::val(r[2])))
                違反 << QStringLiteral("%1 %2: 合計 %3, 明細金額 %4")
                            .arg(規則.表頭表, r[0], 數(資料庫::val(r[1])), 數(資料庫::val(r[2])));
    }
}

// Every pay slip's totals are its items: 加項合計 the additions, 減項合計 the
// deductions (each sum to a whole amount), 實發金額 the one less the other.
void 檢查薪資(資料庫連線& cn, QStringList& 違反) {
    // One pay slip per employee and pay date: its number is the pay date
    // and the employee's code (薪資單號 = 薪資月份 + 員工代號), so a second
    // one under another number pays the employee twice.
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(員工代號), trim(薪資月份), count(*), "
                                                 "group_concat(trim(薪資單號), ', ') FROM 發薪資料 "
                                                 "GROUP BY trim(員工代號), trim(薪資月份) "
                                                 "HAVING count(*) > 1")))
        違反 << QStringLiteral("發薪資料: 員工 %1 薪資月份 %2 有 %3 張薪資單 (%4)")
                    .arg(r[0], r[1], r[2], r[3]);
    auto 和式 = [](const QStringList& 欄) {
        QStringList p;
        for (const QString& c : 欄) p << QStringLiteral("val(\"%1\")").arg(c);
        return p.join(QStringLiteral(" + "));
    };
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(薪資單號), %1, %2, 加項合計, 減項合計, 實發金額 "
                                 "FROM 發薪資料")
                      .arg(和式(發薪計算::加項欄位()), 和式(發薪計算::減項欄位())))) {
        const double 加 = 四捨五入(資料庫::val(r[1]), 0), 減 = 四捨五入(資料庫::val(r[2]), 0);
        const struct {
            const char16_t* 欄;
            double 有, 應;
        } 合計[] = {{u"加項合計", 資料庫::val(r[3]), 加},
                    {u"減項合計", 資料庫::val(r[4]), 減},
                    {u"實發金額", 資料庫::val(r[5]), 加 - 減}};
        for (const auto& e : 合計)
            if (!同額(e.有, e.應))
                違反 << QStringLiteral("發薪資料 %1: %2 %3, 各項應為 %4")
                            .arg(r[0], QString::fromUtf16(e.欄), 數(e.有), 數(e.應));
    }
}

}  // namespace

namespace {

// A received purchase (帳款確認 filled) is owed in its payable month: the
// open payables and their ageing list only slips with one, so one without
// it is in the books and on no list.
void 檢查進貨請款年月(資料庫連線& cn, QStringList& 違反) {
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(進貨單號), trim(帳款確認) FROM 進貨資料 "
                                                 "WHERE trim(coalesce(帳款確認, '')) <> '' AND "
                                                 "trim(coalesce(請款年月, '')) = ''")))
        違反 << QStringLiteral("進貨資料 %1: 已入帳 (帳款確認 %2) 但沒有請款年月, 不在任何應付清單")
                    .arg(r[0], r[1]);
}

// A sales or purchase slip made from a quotation names one on record
// (numbers compared trimmed).
void 檢查報價單號(資料庫連線& cn, QStringList& 違反) {
    if (!cn.資料表存在(QStringLiteral("報價作業"))) return;
    for (const auto& [表, 鍵] : {std::pair{QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號")},
                                 std::pair{QStringLiteral("進貨資料"), QStringLiteral("進貨單號")}})
        for (const auto& r :
             列們(cn, QStringLiteral("SELECT trim(%2), trim(報價單號) FROM %1 WHERE "
                                     "trim(coalesce(報價單號, '')) <> '' AND trim(報價單號) NOT IN "
                                     "(SELECT trim(報價單號) FROM 報價作業 WHERE 報價單號 IS NOT NULL) "
                                     "ORDER BY 1")
                          .arg(表, 鍵)))
            違反 << QStringLiteral("%1 %2: 報價單號 %3 不在報價作業").arg(表, r[0], r[1]);
}

}  // namespace

QStringList 檢查帳款科目(const QString& 連線字串) {
    QStringList 違反;
    資料庫連線 cn(連線字串);
    for (const char* t :
         {"科目餘額表", "銷貨未銷明細", "進貨未付明細", "收款銷帳資料", "付款銷帳資料"})
        if (!cn.資料表存在(QString::fromUtf8(t))) return 違反;
    auto 和 = [&](const QString& sql, const QVariantList& 參數 = {}) {
        return 四捨五入(資料庫::val(cn.單值(sql, 參數).toString()), 4);
    };
    // An account's balance on its own side: debit less credit on 1201 and
    // 1202, credit less debit on 2201 and 2203.
    auto 餘額 = [&](const QString& 科目, bool 借方) {
        const double b = 和(QStringLiteral("SELECT total(借方金額 - 貸方金額) FROM 科目餘額表 "
                                           "WHERE 會計科目 = ?"),
                            {科目});
        return 借方 ? b : -b;
    };
    const struct {
        const char16_t *科目, *名稱;
        bool 借方;
        const char16_t *清單, *清單式, *減項, *減項式;
    } 規則[] = {
        {u"1201", u"應收帳款", true, u"未收帳款", u"SELECT total(未收金額) FROM 銷貨未銷明細",
         u"收款未銷", u"SELECT total(val(收款未銷)) FROM 收款銷帳資料"},
        {u"2201", u"應付帳款", false, u"未付帳款", u"SELECT total(未付金額) FROM 進貨未付明細",
         u"付款未銷", u"SELECT total(val(付款未銷)) FROM 付款銷帳資料"},
        {u"1202", u"應收票據", true, u"未兌現收款支票",
         u"SELECT total(val(支票金額)) FROM 收款銷帳資料 WHERE trim(coalesce(兌現日期, '')) = ''",
         nullptr, nullptr},
        {u"2203", u"應付票據", false, u"未兌現付款支票",
         u"SELECT total(val(支票金額)) FROM 付款銷帳資料 WHERE trim(coalesce(兌現日期, '')) = ''",
         nullptr, nullptr},
    };
    for (const auto& e : 規則) {
        const QString 科目 = QString::fromUtf16(e.科目);
        const double 帳 = 餘額(科目, e.借方);
        const double 清單 = 和(QString::fromUtf16(e.清單式));
        const double 減 = e.減項式 ? 和(QString::fromUtf16(e.減項式)) : 0;
        if (同額(帳, 清單 - 減)) continue;
        QString 說 = QStringLiteral("%1 %2: 總帳餘額 %3, %4 %5")
                         .arg(科目, QString::fromUtf16(e.名稱), 數(帳), QString::fromUtf16(e.清單),
                              數(清單));
        if (e.減項式)
            說 += QStringLiteral(" 減%1 %2 為 %3")
                      .arg(QString::fromUtf16(e.減項), 數(減), 數(清單 - 減));
        違反 << 說;
    }
    return 違反;
}

QStringList 檢查(const QString& 連線字串, const QHash<QString, double>& 期初庫存) {
    QStringList 違反;
    資料庫連線 cn(連線字串);
    const QString 完整 = cn.單值(QStringLiteral("PRAGMA integrity_check")).toString();
    if (完整 != QStringLiteral("ok")) 違反 << QStringLiteral("integrity_check: ") + 完整;
    檢查庫存(cn, 期初庫存, 違反);
    檢查銷帳(cn, 銷帳::種類::收款, QStringLiteral("應收總計"), QStringLiteral("請款"), 違反);
    檢查銷帳(cn, 銷帳::種類::付款, QStringLiteral("總計"), QString(), 違反);
    QVector<應有傳票> 應有們 = 檢查票據(cn, 違反);
    檢查銷帳表頭(cn, 銷帳::種類::收款, 應有們, 違反);
    檢查銷帳表頭(cn, 銷帳::種類::付款, 應有們, 違反);
    const QHash<QString, int> 張數 = 傳票張數(cn);
    const QHash<QString, QString> 銷參 = 銷貨傳票參考(cn, 張數);
    檢查傳票(cn, 應有們, 張數, 銷參, 違反);
    檢查單據合計(cn, 違反);
    const QHash<QString, 存傳票> 傳票們 = 讀傳票(cn);
    檢查單據傳票(cn, 傳票們, 銷參, 違反);
    for (const auto& e : 應有們) 比傳票(傳票們, e.參, e.額, e.日期, e.誰, 違反, e.審後留);
    檢查銷帳對象(cn, 銷帳::種類::收款, 違反);
    檢查銷帳對象(cn, 銷帳::種類::付款, 違反);
    檢查對象存在(cn, 違反);
    檢查日期欄(cn, 違反);
    檢查未入庫付款(cn, 違反);
    檢查進貨請款年月(cn, 違反);
    檢查報價單號(cn, 違反);
    檢查現金帳(cn, 違反);
    檢查傳票科目(cn, 違反);
    檢查發票(cn, 違反);
    檢查現金傳票(cn, 違反);
    檢查薪資(cn, 違反);
    檢查編號與明細(cn, 違反);
    違反 << 科目月計檢查::檢查(連線字串);
    違反 << 排行月計檢查::檢查(連線字串);
    return 違反;
}

}  // namespace 帳冊不變量
