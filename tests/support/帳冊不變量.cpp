#include "support/帳冊不變量.h"

#include <QMap>
#include <cmath>

#include "platform/database/資料庫.h"

namespace 帳冊不變量 {

namespace {

bool 同額(double a, double b) { return std::fabs(a - b) < 0.005; }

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
                違反 << QStringLiteral("產品 %1: 不在產品資料, 明細移動 %2").arg(it.key(), 數(it.value()));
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
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(%1), 本次沖帳, 折讓金額 FROM %2")
                                      .arg(單據欄, 明細表)))
        合計[r[0]] += 資料庫::val(r[1]) + 資料庫::val(r[2]);
    const QString 旗 = 請款欄.isEmpty() ? QStringLiteral("''") : 請款欄;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(%1), %2, %3, %4 FROM %5")
                                      .arg(單據欄, 已額欄, 應額欄, 旗, 單據表))) {
        const double 已 = 資料庫::val(r[1]), 應 = 資料庫::val(r[2]);
        const double 線 = 合計.value(r[0]);
        if (!同額(已, 線))
            違反 << QStringLiteral("%1 %2: %3 %4, 銷帳明細合計 %5")
                        .arg(單據表, r[0], 已額欄, 數(已), 數(線));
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
    for (const auto& r : 列們(
             cn, QStringLiteral("SELECT h.ID, h.單號, sum(val(d.借方金額)), sum(val(d.貸方金額)), "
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
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(單別) || trim(銷貨單號), trim(銷貨單號) "
                                                 "FROM 銷貨資料 WHERE val(總計) <> 0")))
        應有.insert(r[0], QStringLiteral("銷貨資料 ") + r[1]);
    for (const auto& r : 列們(cn, QStringLiteral("SELECT '進' || trim(進貨單號), trim(進貨單號) "
                                                 "FROM 進貨資料 WHERE val(總計) <> 0 AND "
                                                 "trim(coalesce(帳款確認, '')) <> ''")))
        應有.insert(r[0], QStringLiteral("進貨資料 ") + r[1]);
    for (const auto& r : 列們(
             cn, QStringLiteral("SELECT '收' || trim(h.銷帳單號), trim(h.銷帳單號) FROM 收款銷帳資料 h "
                                "WHERE val(h.合計) <> 0 OR EXISTS (SELECT 1 FROM 收款銷帳明細 d "
                                "WHERE d.銷帳單號 = h.銷帳單號 AND val(d.折讓金額) <> 0)")))
        應有.insert(r[0], QStringLiteral("收款銷帳資料 ") + r[1]);
    for (const auto& r : 列們(
             cn, QStringLiteral("SELECT '付' || trim(h.付款單號), trim(h.付款單號) FROM 付款銷帳資料 h "
                                "WHERE val(h.合計) <> 0 OR EXISTS (SELECT 1 FROM 付款銷帳明細 d "
                                "WHERE d.付款單號 = h.付款單號 AND val(d.折讓金額) <> 0)")))
        應有.insert(r[0], QStringLiteral("付款銷帳資料 ") + r[1]);
    QHash<QString, int> 現有;
    for (const auto& r : 列們(cn, QStringLiteral("SELECT trim(單號), count(*) FROM 轉帳傳票作業 "
                                                 "GROUP BY trim(單號)")))
        現有.insert(r[0], r[1].toInt());
    for (auto it = 應有.begin(); it != 應有.end(); ++it) {
        const int n = 現有.value(it.key());
        if (n != 1) 違反 << QStringLiteral("%1: 傳票 %2 張 (參考 %3)").arg(it.value()).arg(n).arg(it.key());
    }
    // A voucher of a slip kind whose slip is gone (or has no amount).
    for (auto it = 現有.begin(); it != 現有.end(); ++it) {
        const QString& 參 = it.key();
        const bool 單據的 = 參.startsWith(QStringLiteral("銷貨")) || 參.startsWith(QStringLiteral("退貨")) ||
                            參.startsWith(QStringLiteral("進")) || 參.startsWith(QStringLiteral("收")) ||
                            參.startsWith(QStringLiteral("付"));
        if (單據的 && !應有.contains(參))
            違反 << QStringLiteral("傳票參考 %1: 沒有它的單據 (%2 張)").arg(參).arg(it.value());
    }
}

void 檢查編號與明細(資料庫連線& cn, QStringList& 違反) {
    const struct {
        const char *表, *鍵;
    } 編號[] = {{"銷貨資料", "銷貨單號"},   {"進貨資料", "進貨單號"}, {"報價作業", "報價單號"},
                {"出庫作業", "單號"},       {"入庫作業", "單號"},     {"收款銷帳資料", "銷帳單號"},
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
        for (const auto& r : 列們(cn, QStringLiteral("SELECT d.%2, count(*) FROM %1 d WHERE NOT "
                                                     "EXISTS (SELECT 1 FROM %3 h WHERE h.%4 = "
                                                     "d.%2) GROUP BY d.%2")
                                          .arg(明, QString::fromUtf8(e.明細鍵), 頭,
                                               QString::fromUtf8(e.表頭鍵))))
            違反 << QStringLiteral("%1: %2 筆明細沒有表頭 %3").arg(明, r[1], r[0]);
    }
    for (const auto& r : 列們(cn, QStringLiteral(
                                      "SELECT q.報價單號, q.銷貨單號, h.報價單號 FROM 報價作業 q "
                                      "LEFT JOIN 銷貨資料 h ON h.銷貨單號 = q.銷貨單號 "
                                      "WHERE trim(coalesce(q.銷貨單號, '')) <> ''")))
        if (r[2].trimmed() != r[0].trimmed())
            違反 << QStringLiteral("報價作業 %1: 轉成的銷貨單 %2 不在或不指回 (%3)")
                        .arg(r[0], r[1], r[2]);
}

}  // namespace

QStringList 檢查(const QString& 連線字串, const QHash<QString, double>& 期初庫存) {
    QStringList 違反;
    資料庫連線 cn(連線字串);
    const QString 完整 = cn.單值(QStringLiteral("PRAGMA integrity_check")).toString();
    if (完整 != QStringLiteral("ok")) 違反 << QStringLiteral("integrity_check: ") + 完整;
    檢查庫存(cn, 期初庫存, 違反);
    檢查銷帳(cn, QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"), QStringLiteral("已收金額"),
             QStringLiteral("應收總計"), QStringLiteral("請款"), QStringLiteral("收款銷帳明細"), 違反);
    檢查銷帳(cn, QStringLiteral("進貨資料"), QStringLiteral("進貨單號"), QStringLiteral("已付金額"),
             QStringLiteral("總計"), QString(), QStringLiteral("付款銷帳明細"), 違反);
    檢查傳票(cn, 違反);
    檢查編號與明細(cn, 違反);
    return 違反;
}

}  // namespace 帳冊不變量
