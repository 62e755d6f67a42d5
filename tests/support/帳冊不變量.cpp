#include "support/帳冊不變量.h"

#include <QMap>
#include <cmath>

#include "platform/database/資料庫.h"
#include "receivables/銷帳作業.h"

namespace 帳冊不變量 {

namespace {

bool 同額(double a, double b) { return std::fabs(a - b) < 0.005; }

// A cheque cashing's voucher: one cheque ("收票兌", "付票兌") or a write-off's
// cheques at once ("收兌", "付兌"); neither is a receipt's or a payment's.
bool 兌現參考(const QString& 參) {
    for (const char16_t* 字 : {u"收票兌", u"付票兌", u"收兌", u"付兌"})
        if (參.startsWith(QString::fromUtf16(字))) return true;
    return false;
}

QString 數(double v) { return QString::number(v, 'f', 2); }

// The rows of a statement, every column as text.
QVector<QStringList> 列們(資料庫連線& cn, const QString& sql) {
    QVector<QStringList> r;
    for (資料集 rs = cn.查詢(sql); !rs.eof(); rs.MoveNext()) {
        QStringList 列;
        for (int i = 0; i < rs.欄位數(); ++i) 列 << rs.文字(i);
        r << 列;
    }
    return r;
}

void 檢查庫存(資料庫連線& cn, const QHash<QString, double>& 期初, QStringList& 違反) {
    QMap<QString, double> 應有;
    for (auto it = 期初.begin(); it != 期初.end(); ++it) 應有[it.key()] = it.value();
    QHash<QString, QVector<QPair<QString, double>>> 元件;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(產品代號), trim(子產品代號), 使用量 "
                                                 "FROM 產品明細")))
        元件[r[0]].append({r[1], 資料庫::val(r[2])});
    auto 移動 = [&](const QString& 代號, const QString& 旗標, double 變動) {
        if (旗標.trimmed() == QStringLiteral("2")) {
            for (const auto& [子, 用量] : 元件.value(代號)) 應有[子] += 用量 * 變動;
        } else {
            應有[代號] += 變動;
        }
    };
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(d.產品代號), d.BOM扣庫存, d.數量, trim(h.單別) "
                                 "FROM 銷貨明細 d JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號")))
        移動(r[0], r[1], (r[3] == QStringLiteral("銷貨") ? -1 : 1) * 資料庫::val(r[2]));
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.產品代號), d.數量 FROM 進貨明細 d "
                                                 "JOIN 進貨資料 h ON h.進貨單號 = d.進貨單號")))
        移動(r[0], {}, 資料庫::val(r[1]));
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.產品代號), d.數量 FROM 入庫明細 d "
                                                 "JOIN 入庫作業 h ON h.單號 = d.單號")))
        移動(r[0], {}, 資料庫::val(r[1]));
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(d.產品代號), d.數量 FROM 出庫明細 d "
                                                 "JOIN 出庫作業 h ON h.單號 = d.單號")))
        移動(r[0], {}, -資料庫::val(r[1]));
    QHash<QString, double> 現有;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(產品代號), 庫存數量 FROM 產品資料")))
        現有[r[0]] = 資料庫::val(r[1]);
    for (auto it = 應有.begin(); it != 應有.end(); ++it) {
        if (!現有.contains(it.key())) {
            if (!同額(it.value(), 0))
                違反 << QStringLiteral("產品 %1: 不在產品資料, 明細移動 %2")
                            .arg(it.key(), 數(it.value()));
            continue;
        }
        if (!同額(現有.value(it.key()), it.value()))
            違反 << QStringLiteral("產品 %1: 庫存 %2, 明細應為 %3")
                        .arg(it.key(), 數(現有.value(it.key())), 數(it.value()));
    }
}

// One side of the write-offs: the slips' written-off amount against the sum
// of the lines naming them, and the settled flag where a line names one.
void 檢查銷帳(資料庫連線& cn, const QString& 單據表, const QString& 單據欄, const QString& 已額欄,
              const QString& 應額欄, const QString& 請款欄, const QString& 明細表,
              QStringList& 違反) {
    QHash<QString, double> 合計;
    for (const auto& r : 列們(
             cn, QStringLiteral("SELECT trim(%1), 本次沖帳, 折讓金額 FROM %2").arg(單據欄, 明細表)))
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
        if (請款欄.isEmpty() || !合計.contains(r[0])) continue;
        const bool 結清 = 已 != 0 && (應 >= 0 ? 已 >= 應 - 1e-9 : 已 <= 應 + 1e-9);
        const QString 應旗 = 結清 ? QStringLiteral("Y") : QStringLiteral("N");
        if (r[3].trimmed() != 應旗)
            違反 << QStringLiteral("%1 %2: %3 為 '%4', 應為 '%5' (%6 %7 / %8)")
                        .arg(單據表, r[0], 請款欄, r[3].trimmed(), 應旗, 已額欄, 數(已), 數(應));
    }
    for (auto it = 合計.begin(); it != 合計.end(); ++it) {
        const QVariant 有 = cn.單值(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(單據表, 單據欄), {it.key()});
        if (有.toInt() == 0 && !同額(it.value(), 0))
            違反 << QStringLiteral("%1: 銷帳明細沖 %2 於不存在的 %3")
                        .arg(明細表, 數(it.value()), it.key());
    }
}

void 檢查傳票(資料庫連線& cn, QStringList& 違反) {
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
    // The vouchers each posting slip should have, by reference.
    QHash<QString, QString> 應有;  // reference -> the slip it belongs to
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(單別) || trim(銷貨單號), trim(銷貨單號) "
                                 "FROM 銷貨資料 WHERE val(總計) <> 0")))
        應有.insert(r[0], QStringLiteral("銷貨資料 ") + r[1]);
    for (const auto& r : 列們(cn, QStringLiteral("SELECT '進' || trim(進貨單號), trim(進貨單號) "
                                                 "FROM 進貨資料 WHERE val(總計) <> 0 AND "
                                                 "trim(coalesce(帳款確認, '')) <> ''")))
        應有.insert(r[0], QStringLiteral("進貨資料 ") + r[1]);
    for (const auto& r : 列們(
             cn,
             QStringLiteral("SELECT '收' || trim(h.銷帳單號), trim(h.銷帳單號) FROM 收款銷帳資料 h "
                            "WHERE val(h.合計) <> 0 OR EXISTS (SELECT 1 FROM 收款銷帳明細 d "
                            "WHERE d.銷帳單號 = h.銷帳單號 AND val(d.折讓金額) <> 0)")))
        應有.insert(r[0], QStringLiteral("收款銷帳資料 ") + r[1]);
    for (const auto& r : 列們(
             cn,
             QStringLiteral("SELECT '付' || trim(h.付款單號), trim(h.付款單號) FROM 付款銷帳資料 h "
                            "WHERE val(h.合計) <> 0 OR EXISTS (SELECT 1 FROM 付款銷帳明細 d "
                            "WHERE d.付款單號 = h.付款單號 AND val(d.折讓金額) <> 0)")))
        應有.insert(r[0], QStringLiteral("付款銷帳資料 ") + r[1]);
    QHash<QString, int> 現有;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(單號), count(*) FROM 轉帳傳票作業 "
                                                 "GROUP BY trim(單號)")))
        現有.insert(r[0], r[1].toInt());
    for (auto it = 應有.begin(); it != 應有.end(); ++it) {
        const int n = 現有.value(it.key());
        if (n != 1)
            違反 << QStringLiteral("%1: 傳票 %2 張 (參考 %3)").arg(it.value()).arg(n).arg(it.key());
    }
    // A voucher of a slip kind whose slip is gone (or has no amount).
    for (auto it = 現有.begin(); it != 現有.end(); ++it) {
        const QString& 參 = it.key();
        const bool 單據的 =
            (參.startsWith(QStringLiteral("銷貨")) || 參.startsWith(QStringLiteral("退貨")) ||
             參.startsWith(QStringLiteral("進")) || 參.startsWith(QStringLiteral("收")) ||
             參.startsWith(QStringLiteral("付"))) &&
            !兌現參考(參);
        if (單據的 && !應有.contains(參))
            違反 << QStringLiteral("傳票參考 %1: 沒有它的單據 (%2 張)").arg(參).arg(it.value());
    }
}

void 檢查編號與明細(資料庫連線& cn, QStringList& 違反) {
    const struct {
        const char *表, *鍵;
    } 編號[] = {{"銷貨資料", "銷貨單號"},     {"進貨資料", "進貨單號"},
                {"報價作業", "報價單號"},     {"出庫作業", "單號"},
                {"入庫作業", "單號"},         {"收款銷帳資料", "銷帳單號"},
                {"付款銷帳資料", "付款單號"}, {"轉帳傳票作業", "ID"}};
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
                {"轉帳傳票作業明細", "ID", "轉帳傳票作業", "ID"}};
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
// tax. A kind the program does not total (blank, 免稅) is left alone.
void 比合計(const QString& 表, const QString& 號, const QString& 稅別, double 合, double 稅,
            double 總, double 小計和, QStringList& 違反) {
    auto 報 = [&](const char16_t* 欄, double 有, double 應) {
        if (!同額(有, 應))
            違反 << QStringLiteral("%1 %2: %3 %4, 應為 %5 (%6)")
                        .arg(表, 號, QString::fromUtf16(欄), 數(有), 數(應), 稅別);
    };
    if (稅別 == QStringLiteral("外稅") || 稅別 == QStringLiteral("零稅"))
        報(u"合計", 合, 小計和);
    else if (稅別 == QStringLiteral("內稅"))
        報(u"總計", 總, 小計和);
    else
        return;
    if (稅別 == QStringLiteral("零稅")) 報(u"稅額", 稅, 0);
    報(u"總計", 總, 合 + 稅);
}

void 檢查單據合計(資料庫連線& cn, QStringList& 違反) {
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(h.銷貨單號), trim(h.單別), trim(h.稅率別), h.合計, "
                                 "h.稅額, h.總計, h.應收合計, h.應收稅額, h.應收總計, "
                                 "(SELECT total(val(d.小計)) FROM 銷貨明細 d "
                                 "WHERE d.銷貨單號 = h.銷貨單號) FROM 銷貨資料 h"))) {
        const QString 表 = QStringLiteral("銷貨資料");
        const double 合 = 資料庫::val(r[3]), 稅 = 資料庫::val(r[4]), 總 = 資料庫::val(r[5]);
        比合計(表, r[0], r[2], 合, 稅, 總, 資料庫::val(r[9]), 違反);
        // The receivable columns: the amounts themselves, negated on a return.
        const double 號 = r[1] == QStringLiteral("銷貨") ? 1 : -1;
        const struct {
            const char16_t* 欄;
            double 有, 應;
        } 應收[] = {{u"應收合計", 資料庫::val(r[6]), 號 * 合},
                    {u"應收稅額", 資料庫::val(r[7]), 號 * 稅},
                    {u"應收總計", 資料庫::val(r[8]), 號 * 總}};
        for (const auto& e : 應收)
            if (!同額(e.有, e.應))
                違反 << QStringLiteral("%1 %2: %3 %4, 應為 %5 (%6)")
                            .arg(表, r[0], QString::fromUtf16(e.欄), 數(e.有), 數(e.應), r[1]);
    }
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(h.進貨單號), trim(h.稅率別), h.合計, h.稅額, h.總計, "
                                 "(SELECT total(val(d.小計)) FROM 進貨明細 d "
                                 "WHERE d.進貨單號 = h.進貨單號) FROM 進貨資料 h")))
        比合計(QStringLiteral("進貨資料"), r[0], r[1], 資料庫::val(r[2]), 資料庫::val(r[3]),
               資料庫::val(r[4]), 資料庫::val(r[5]), 違反);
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

// Every stored voucher by its reference: its accounts and amounts, and every
// side whose slip number names another reference. Only references with one
// voucher are kept; two or none are reported by the count.
struct 存傳票 {
    科目額 額;
    QStringList 錯參;
};

QHash<QString, 存傳票> 讀傳票(資料庫連線& cn) {
    QHash<QString, 存傳票> r;
    for (const auto& 列 :
         列們(cn, QStringLiteral("SELECT trim(h.單號), d.借方代號, d.借方金額, d.借方單號, "
                                 "d.貸方代號, d.貸方金額, d.貸方單號 FROM 轉帳傳票作業 h "
                                 "JOIN 轉帳傳票作業明細 d ON d.ID = h.ID WHERE trim(h.單號) IN "
                                 "(SELECT trim(單號) FROM 轉帳傳票作業 GROUP BY trim(單號) "
                                 "HAVING count(*) = 1)"))) {
        存傳票& v = r[列[0]];
        const double 借 = 資料庫::val(列[2]), 貸 = 資料庫::val(列[5]);
        記入(v.額, QStringLiteral("借"), 列[1], 借);
        記入(v.額, QStringLiteral("貸"), 列[4], 貸);
        if (借 != 0 && 列[3].trimmed() != 列[0]) v.錯參 << 列[3].trimmed();
        if (貸 != 0 && 列[6].trimmed() != 列[0]) v.錯參 << 列[6].trimmed();
    }
    return r;
}

// The stored voucher of the reference against the one its slip implies.
void 比傳票(const QHash<QString, 存傳票>& 存, const QString& 參, const 科目額& 應,
            const QString& 誰, QStringList& 違反) {
    const auto it = 存.constFind(參);
    if (it == 存.constEnd()) return;
    for (const QString& 錯 : it->錯參)
        違反 << QStringLiteral("%1: 傳票 %2 的一行指向 %3").arg(誰, 參, 錯);
    QStringList 科目 = 應.keys() + it->額.keys();
    科目.removeDuplicates();
    for (const QString& k : 科目)
        if (!同額(應.value(k), it->額.value(k)))
            違反 << QStringLiteral("%1: 傳票 %2 的 %3 為 %4, 單據應為 %5")
                        .arg(誰, 參, k, 數(it->額.value(k)), 數(應.value(k)));
}

// The voucher each sales and purchase slip writes, from its stored header: a
// sale debits the receivable and credits sales and output tax, a return the
// other way round; a received purchase debits purchases and input tax and
// credits the payable.
void 檢查單據傳票(資料庫連線& cn, const QHash<QString, 存傳票>& 存, QStringList& 違反) {
    const QString 借 = QStringLiteral("借"), 貸 = QStringLiteral("貸");
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(銷貨單號), trim(單別), 合計, 稅額, "
                                                 "總計 FROM 銷貨資料 WHERE val(總計) <> 0"))) {
        const bool 出貨 = r[1] == QStringLiteral("銷貨");
        科目額 應;
        記入(應, 出貨 ? 借 : 貸, QStringLiteral("1201"), 資料庫::val(r[4]));
        記入(應, 出貨 ? 貸 : 借, 出貨 ? QStringLiteral("4101") : QStringLiteral("4102"),
             資料庫::val(r[2]));
        記入(應, 出貨 ? 貸 : 借, QStringLiteral("2301"), 資料庫::val(r[3]));
        比傳票(存, r[1] + r[0], 應, QStringLiteral("銷貨資料 ") + r[0], 違反);
    }
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(進貨單號), 合計, 稅額, 總計 FROM "
                                                 "進貨資料 WHERE val(總計) <> 0"))) {
        科目額 應;
        記入(應, 借, QStringLiteral("5201"), 資料庫::val(r[1]));
        記入(應, 借, QStringLiteral("1301"), 資料庫::val(r[2]));
        記入(應, 貸, QStringLiteral("2201"), 資料庫::val(r[3]));
        比傳票(存, QStringLiteral("進") + r[0], 應, QStringLiteral("進貨資料 ") + r[0], 違反);
    }
}

// A receipt's (payment's) header against its lines: 合計 is cash plus
// cheques, the unapplied amount 合計 less what the lines write off, and its
// voucher the one the write-off service builds from cash, cheques and the
// lines' allowances.
void 檢查銷帳表頭(資料庫連線& cn, 銷帳::種類 k, const QHash<QString, 存傳票>& 存,
                  QStringList& 違反) {
    const auto& s = 銷帳::設定(k);
    QHash<QString, QPair<double, double>> 線;  // 本次沖帳, 折讓金額
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(%1), 本次沖帳, 折讓金額 FROM %2")
                                      .arg(s.單號欄, s.明細表))) {
        auto& 和 = 線[r[0]];
        和.first += 資料庫::val(r[1]);
        和.second += 資料庫::val(r[2]);
    }
    for (const auto& r :
         列們(cn, QStringLiteral("SELECT trim(%1), %2, %3, %4, %5 FROM %6")
                      .arg(s.單號欄, s.現金欄, s.票據欄, s.合計欄, s.未銷欄名, s.表頭表))) {
        const double 現 = 資料庫::val(r[1]), 票 = 資料庫::val(r[2]), 合 = 資料庫::val(r[3]);
        const auto [沖, 折] = 線.value(r[0]);
        const QString 誰 = s.表頭表 + QLatin1Char(' ') + r[0];
        if (!同額(合, 現 + 票))
            違反 << QStringLiteral("%1: %2 %3, %4 + %5 %6")
                        .arg(誰, s.合計欄, 數(合), s.現金欄, s.票據欄, 數(現 + 票));
        if (!同額(資料庫::val(r[4]), 合 - 沖))
            違反 << QStringLiteral("%1: %2 %3, %4 − 本次沖帳 %5")
                        .arg(誰, s.未銷欄名, 數(資料庫::val(r[4])), s.合計欄, 數(合 - 沖));
        銷帳::傳票金額 m;
        m.現金 = 現;
        m.票據 = 票;
        m.折讓 = 折;
        m.參考 = s.傳票字 + r[0];
        比傳票(存, m.參考, 分錄科目額(s.分錄(m)), 誰, 違反);
    }
}

}  // namespace

QStringList 檢查(const QString& 連線字串, const QHash<QString, double>& 期初庫存) {
    QStringList 違反;
    資料庫連線 cn(連線字串);
    const QString 完整 = cn.單值(QStringLiteral("PRAGMA integrity_check")).toString();
    if (完整 != QStringLiteral("ok")) 違反 << QStringLiteral("integrity_check: ") + 完整;
    檢查庫存(cn, 期初庫存, 違反);
    檢查銷帳(cn, QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"), QStringLiteral("已收金額"),
             QStringLiteral("應收總計"), QStringLiteral("請款"), QStringLiteral("收款銷帳明細"),
             違反);
    檢查銷帳(cn, QStringLiteral("進貨資料"), QStringLiteral("進貨單號"), QStringLiteral("已付金額"),
             QStringLiteral("總計"), QString(), QStringLiteral("付款銷帳明細"), 違反);
    檢查傳票(cn, 違反);
    檢查單據合計(cn, 違反);
    const QHash<QString, 存傳票> 傳票們 = 讀傳票(cn);
    檢查單據傳票(cn, 傳票們, 違反);
    檢查銷帳表頭(cn, 銷帳::種類::收款, 傳票們, 違反);
    檢查銷帳表頭(cn, 銷帳::種類::付款, 傳票們, 違反);
    檢查編號與明細(cn, 違反);
    return 違反;
}

}  // namespace 帳冊不變量
