#include "masters/products/產品資料.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢定義.h"
#include "platform/records/查詢條件.h"
#include "platform/records/記錄影像.h"
#include "platform/records/首筆鍵.h"

namespace 產品資料 {

namespace {

const QString 說明欄 = QStringLiteral("產品說明");
const QString 圖片欄 = QStringLiteral("IMAGE");

QString 文字(const 記錄& r, const QString& 欄) { return r.value(欄).toString(); }
QString 數字(const QString& s) { return 資料庫::數字文字(資料庫::val(s)); }

// The slip-line tables that hold a product: code column, name column, the
// word of the holder list.
struct 單據明細 {
    const char* 表;
    const char* 代號欄;
    const char* 名稱欄;
    const char* 名稱;
};
const 單據明細 單據[] = {
    {"銷貨明細", "產品代號", "產品名稱", "『銷貨作業系統』、"},
    {"報價明細", "代號", "內容", "『報價作業系統』、"},
    {"進貨明細", "產品代號", "產品名稱", "『進貨作業系統』、"},
    {"入庫明細", "產品代號", "產品名稱", "『入庫調整作業』、"},
    {"出庫明細", "產品代號", "產品名稱", "『出庫調整作業』、"},
};
// The rename order of the slip-line tables (stock-out before stock-in).
const int 改名順序[] = {0, 1, 2, 4, 3};

// The satellite, customer and vendor tables keyed by the product code.
const char* const 附屬表[] = {"產品牌價",       "產品調價記錄", "產品成本結轉", "產品組合明細",
                              "客戶產品成本價", "客戶產品資料", "廠商產品資料", "廠商詢價記錄"};

QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

const QStringList& 欄位() {
    static const QStringList 欄 = {QStringLiteral("產品代號"),
                                   QStringLiteral("建檔日期"),
                                   QStringLiteral("產品名稱"),
                                   QStringLiteral("成本價格"),
                                   QStringLiteral("建議售價"),
                                   QStringLiteral("庫存數量"),
                                   QStringLiteral("單位"),
                                   QStringLiteral("安全存量"),
                                   QStringLiteral("備註"),
                                   QStringLiteral("備註2"),
                                   QStringLiteral("備註3"),
                                   QStringLiteral("備註4"),
                                   QStringLiteral("備註5"),
                                   QStringLiteral("備註6"),
                                   QStringLiteral("儲位"),
                                   說明欄,
                                   QStringLiteral("停用日期"),
                                   QStringLiteral("BOM"),
                                   圖片欄};
    return 欄;
}

const 資料表定義& 資料表() {
    static const 資料表定義 d = [] {
        資料表定義 d;
        d.表 = QStringLiteral("產品資料");
        d.鍵欄 = QStringLiteral("產品代號");
        d.欄位 = 欄位();
        d.欄位.removeAll(圖片欄);
        d.不修剪 = {說明欄};
        d.更新須有原列 = true;
        d.使用中 = {{QStringLiteral("銷貨明細"), d.鍵欄, QStringLiteral("『銷貨作業系統』")},
                    {QStringLiteral("進貨明細"), d.鍵欄, QStringLiteral("『採購作業系統』")},
                    {QStringLiteral("入庫明細"), d.鍵欄, QStringLiteral("『入庫調整管理』")},
                    {QStringLiteral("出庫明細"), d.鍵欄, QStringLiteral("『出庫調整管理』")},
                    {QStringLiteral("產品明細"), QStringLiteral("子產品代號"),
                     QStringLiteral("『產品BOM』")},
                    // A component a sale moved: the sale's change or delete
                    // gives it back.
                    {QStringLiteral("銷貨明細元件"), QStringLiteral("子產品代號"),
                     QStringLiteral("『銷貨作業系統』")}};
        d.連帶刪除表.append({QStringLiteral("產品明細"), d.鍵欄});
        for (const char* 表 : 附屬表) d.連帶刪除表.append({U(表), d.鍵欄});
        return d;
    }();
    return d;
}

QString 數字顯示(const QString& 文字) { return 數字(文字); }

QString 持有清單(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    QString 清單;
    // The table and column names come from the list above, never from the user.
    for (const 單據明細& t : 單據)
        if (cn.單值(
                  QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(U(t.表), U(t.代號欄)),
                  {代號.trimmed()})
                .isValid())
            清單 += U(t.名稱);
    return 清單;
}

namespace {

// The product's row as the screen shows it (numbers in their shortest form,
// IMAGE apart); none when it is not stored.
std::optional<顯示內容> 讀取列(資料庫連線& cn, const QString& 鍵) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT ") + 欄位().join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM 產品資料 WHERE 產品代號 = ?"),
                        {鍵});
    if (rs.空的()) return std::nullopt;
    顯示內容 r;
    for (const QString& 欄 : 欄位()) {
        if (欄 == 圖片欄) continue;
        r.資料.insert(欄, 欄 == 說明欄 ? rs.文字(欄) : rs.文字(欄).trimmed());
    }
    for (const char* 欄 : {"成本價格", "建議售價", "庫存數量", "安全存量"})
        r.資料[U(欄)] = 數字(r.資料.value(U(欄)).toString());
    const QByteArray 圖 = rs.位元組(圖片欄);
    if (!圖.isEmpty()) r.圖片 = 圖;
    return r;
}

// The columns the product form does not own: stock is moved by the slips,
// the cost by purchases and the cost roll-forward, the BOM flag by the
// bill-of-materials editor. A change writes them only when the user changed
// them on the screen.
const QStringList& 他處欄位() {
    static const QStringList 欄 = {QStringLiteral("庫存數量"), QStringLiteral("成本價格"),
                                   QStringLiteral("BOM")};
    return 欄;
}

// Inside the change's transaction: the stored product still as it was shown
// in every column the form owns, and in each other column the user changed.
// Gives the columns the change leaves as stored.
資料庫錯誤 異動() { return 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::已被異動訊息()); }

// The stored product (none: 不存在訊息) still as shown in every column the
// form owns and in its picture.
顯示內容 核對本身欄位(資料庫連線& cn, const QString& 原, const std::optional<顯示內容>& 顯示,
                     const QString& 不存在訊息) {
    std::optional<顯示內容> 現 = 讀取列(cn, 原);
    if (!現) throw 資料庫錯誤(錯誤種類::其他, 0, 不存在訊息);
    if (!顯示) throw 異動();
    for (const QString& 欄 : 欄位()) {
        if (欄 == 圖片欄 || 他處欄位().contains(欄)) continue;
        if (現->資料.value(欄).toString() != 顯示->資料.value(欄).toString()) throw 異動();
    }
    if (現->圖片 != 顯示->圖片) throw 異動();
    return *現;
}

QStringList 核對顯示(資料庫連線& cn, const QString& 原, const 儲存要求& 要求, const 記錄& 寫) {
    const std::optional<顯示內容> 現 =
        核對本身欄位(cn, 原, 要求.顯示, 記錄程序::原列不存在訊息());
    const 記錄& 示 = 要求.顯示->資料;
    QStringList 保留 = {QStringLiteral("庫存數量")};
    for (const QString& 欄 : 他處欄位()) {
        if (欄 == QStringLiteral("庫存數量")) continue;
        if (寫.value(欄).toString() == 示.value(欄).toString())
            保留 << 欄;
        else if (現->資料.value(欄).toString() != 示.value(欄).toString())
            throw 異動();
    }
    return 保留;
}

}  // namespace

std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    // The product by its code as stored (a converted file's 'P1 ' is itself).
    const std::optional<QString> 存 = 記錄程序::存放鍵(cn, 資料表(), 代號);
    if (!存) return std::nullopt;
    const QString 鍵 = *存;
    const QString 持有 = 持有清單(連線字串, 鍵);
    std::optional<顯示內容> r = 讀取列(cn, 鍵);
    if (!r) return std::nullopt;
    r->持有清單 = 持有;
    r->有牌價 = cn.單值(QStringLiteral("SELECT 1 FROM 產品牌價 WHERE 產品代號 = ? LIMIT 1"), {鍵})
                    .isValid();
    r->有調價記錄 =
        cn.單值(QStringLiteral("SELECT 1 FROM 產品調價記錄 WHERE 產品代號 = ? LIMIT 1"), {鍵})
            .isValid();
    return r;
}

記錄 整理寫入值(const 儲存要求& 要求) {
    記錄 r;
    for (const QString& 欄 : 欄位()) {
        if (欄 == 圖片欄) continue;
        const QString v = 文字(要求.畫面, 欄);
        r.insert(欄, 欄 == 說明欄 ? v : v.trimmed());
    }
    for (const char* 欄 : {"建議售價", "安全存量"}) r[U(欄)] = 數字(文字(r, U(欄)));
    const QString 成本 = 文字(r, QStringLiteral("成本價格"));
    r[QStringLiteral("成本價格")] =
        要求.隱藏成本 && 成本 == QStringLiteral("********") ? *要求.隱藏成本 : 數字(成本);
    if (要求.種類 == 儲存種類::複製) {
        r[QStringLiteral("產品代號")] = 要求.新代號.trimmed();
        r[QStringLiteral("建檔日期")] = 要求.新日期.trimmed();
        r[QStringLiteral("停用日期")] = QString();
        r[QStringLiteral("BOM")] = QStringLiteral("N");
    }
    if (要求.種類 != 儲存種類::修改) r[QStringLiteral("庫存數量")] = QStringLiteral("0");
    return r;
}

QString 儲存(const QString& 連線字串, const 儲存要求& 要求) {
    記錄 r = 整理寫入值(要求);
    const bool 修改 = 要求.種類 == 儲存種類::修改;
    const QString 名稱 = 文字(r, QStringLiteral("產品名稱"));

    // No bytes: no picture (NULL, not an empty value).
    const QVariant 圖片值 = 要求.圖片.isEmpty() ? QVariant() : QVariant(要求.圖片);

    資料庫連線 cn(連線字串);
    交易 t(cn);
    // The product as stored (a converted file's 'P1 ' keeps its key while
    // its code is not changed).
    const QString 原 =
        修改 ? 記錄程序::存放鍵(cn, 資料表(), 要求.原代號).value_or(要求.原代號.trimmed())
             : QString();
    if (修改 && (!要求.代號已釋放 || 文字(r, QStringLiteral("產品代號")) == 原.trimmed()))
        r[QStringLiteral("產品代號")] = 原;
    const QString 新 = 文字(r, QStringLiteral("產品代號"));
    // A code whose trimmed form another product holds is taken.
    if (!修改 || 新 != 原) {
        QString 查 =
            QStringLiteral("SELECT 1 FROM 產品資料 WHERE ") + 代號相符(QStringLiteral("產品代號"));
        QVariantList 參 = 代號相符參數(新);
        if (修改) 查 += QStringLiteral(" AND 產品代號 <> ?"), 參 << 原;
        if (!cn.查詢(查 + QStringLiteral(" LIMIT 1"), 參).空的())
            throw 資料庫錯誤(錯誤種類::重複鍵, 0, QStringLiteral("產品代號重複!"));
    }
    if (修改) {
        const QStringList 保留 = 核對顯示(cn, 原, 要求, r);
        const bool 改名 = 新 != 原;
        const bool 名稱變更 = 名稱 != 要求.顯示名稱.trimmed();
        // Every row is found by the product's stored code, exact or padded:
        // a row already on the new code (an older quotation's line typed
        // with it) is not this product's and keeps its text.
        const auto 依舊代號 = [&](const QString& 表, const QString& 欄, const QStringList& 設定欄,
                                  QVariantList 值) {
            QStringList 設定;
            for (const QString& c : 設定欄) 設定 << c + QStringLiteral(" = ?");
            const 語法 屬於 = 屬於記錄(資料表(), 表, 欄, 原);
            cn.執行(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                        .arg(表, 設定.join(QStringLiteral(", ")), 屬於.sql),
                    值 + 屬於.參數);
        };
        if (名稱變更 || 改名)
            依舊代號(QStringLiteral("產品明細"), QStringLiteral("子產品代號"),
                     {QStringLiteral("子產品代號"), QStringLiteral("子產品名稱")}, {新, 名稱});
        if (改名) {
            依舊代號(QStringLiteral("產品明細"), QStringLiteral("產品代號"),
                     {QStringLiteral("產品代號")}, {新});
            // What sales moved of it as a component (or as the kit) follows,
            // so that their undo gives it back under its new code.
            for (const char* 欄 : {"子產品代號", "產品代號"})
                依舊代號(QStringLiteral("銷貨明細元件"), U(欄), {U(欄)}, {新});
            for (const char* 表 : 附屬表)
                依舊代號(U(表), QStringLiteral("產品代號"), {QStringLiteral("產品代號")}, {新});
        }
        // The slip lines get a released code whoever added them since the
        // product was shown; the name follows only for a product in use.
        for (int i : 改名順序) {
            const 單據明細& d = 單據[i];
            QStringList 設定欄;
            QVariantList 值;
            if (改名) 設定欄 << U(d.代號欄), 值 << 新;
            if (要求.使用中 && 名稱變更) 設定欄 << U(d.名稱欄), 值 << 名稱;
            if (!設定欄.isEmpty()) 依舊代號(U(d.表), U(d.代號欄), 設定欄, 值);
        }
        QStringList 設定;
        QVariantList 值;
        for (const QString& 欄 : 欄位()) {
            if (保留.contains(欄)) continue;
            設定 << 欄 + QStringLiteral(" = ?");
            值 << (欄 == 圖片欄 ? 圖片值 : r.value(欄));
        }
        值 << 原;
        const int n =
            cn.執行(QStringLiteral("UPDATE 產品資料 SET ") + 設定.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE 產品代號 = ?"),
                    值);
        if (n == 0) throw 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::原列不存在訊息());
    } else {
        QVariantList 值;
        for (const QString& 欄 : 欄位()) 值 << (欄 == 圖片欄 ? 圖片值 : r.value(欄));
        cn.執行(QStringLiteral("INSERT INTO 產品資料 (") + 欄位().join(QStringLiteral(", ")) +
                    QStringLiteral(") VALUES (") +
                    QStringList(欄位().size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                    QStringLiteral(")"),
                值);
    }
    t.認可();
    return 新;
}

記錄程序::刪除結果 刪除(const QString& 連線字串, const QString& 代號,
                         const std::optional<顯示內容>& 顯示) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const QString 鍵 = 記錄程序::存放鍵(cn, 資料表(), 代號).value_or(代號.trimmed());
    核對本身欄位(cn, 鍵, 顯示, 記錄程序::刪除時原列不存在訊息());
    const 記錄程序::刪除結果 r = 記錄程序::刪除(cn, 資料表(), 鍵);
    t.認可();
    return r;
}

const 查詢定義& 查詢(bool 成本隱藏) {
    static const auto 建立 = [](bool 隱藏) {
        查詢定義 q;
        q.來源 = QStringLiteral("產品資料");
        q.欄 = {{QStringLiteral("產品代號"), QStringLiteral("產品代號"), 1500},
                {QStringLiteral("產品名稱"), QStringLiteral("產品名稱"), 3800},
                {隱藏 ? QStringLiteral("''") : QStringLiteral("成本價格"),
                 QStringLiteral("成本價格"), 1000},
                {QStringLiteral("建議售價"), QStringLiteral("建議售價"), 1000},
                {QStringLiteral("庫存數量"), QStringLiteral("庫存數量"), 1000},
                {QStringLiteral("單位"), QStringLiteral("單位"), 600},
                {QStringLiteral("儲位"), QStringLiteral("儲位"), 1000},
                {QStringLiteral("產品代號"), QStringLiteral("H產品代號"), 0}};
        q.選項 = {{QStringLiteral("產品代號"),
                   QStringLiteral("產品代號:"),
                   15,
                   {{QStringLiteral("產品代號"), 比對::包含}},
                   {},
                   {},
                   false},
                  {QStringLiteral("產品名稱"),
                   QStringLiteral("產品名稱:"),
                   50,
                   {{QStringLiteral("產品名稱"), 比對::包含}}},
                  {QStringLiteral("儲　　位"),
                   QStringLiteral("儲　　位:"),
                   20,
                   {{QStringLiteral("儲位"), 比對::包含}},
                   {},
                   {},
                   false}};
        q.排序 = QStringLiteral("產品代號");
        q.方塊數 = 1;
        q.轉大寫 = true;
        return q;
    };
    static const 查詢定義 顯示 = 建立(false), 隱藏 = 建立(true);
    return 成本隱藏 ? 隱藏 : 顯示;
}

void 加入篩選(const 查詢篩選& 篩選, 查詢條件& w) {
    if (篩選.庫存大於零) w.加入(QStringLiteral("val(庫存數量) > 0"));
    if (篩選.庫存小於零) w.加入(QStringLiteral("val(庫存數量) < 0"));
    if (篩選.低於安全量)
        w.加入(QStringLiteral("val(安全存量) > 0 And val(庫存數量) < val(安全存量)"));
    if (篩選.停用不列) w.加入(QStringLiteral("(停用日期 = '' Or 停用日期 Is Null)"));
}

QString 速查(const QString& 連線字串, const QString& 代號, const QString& 名稱) {
    查詢條件 w;
    if (!代號.trimmed().isEmpty()) w.等於(QStringLiteral("產品代號"), 代號.trimmed());
    if (!名稱.trimmed().isEmpty()) w.等於(QStringLiteral("產品名稱"), 名稱.trimmed());
    return 首筆鍵(連線字串, QStringLiteral("產品資料"), QStringLiteral("產品代號"), w);
}

QString 結束代號補足(const QString& 代號) {
    return 代號.size() >= 15 ? 代號 : 代號 + QString(15 - 代號.size(), QLatin1Char('z'));
}

namespace {

查詢條件 列印篩選(const 列印條件& c, const QString& 前置) {
    查詢條件 w;
    w.介於(前置 + QStringLiteral("產品代號"), c.起始代號.trimmed(), 結束代號補足(c.結束代號));
    w.包含(前置 + QStringLiteral("產品名稱"), c.名稱.trimmed());
    if (c.庫存大於零) w.加入(QStringLiteral("val(%1庫存數量) > 0").arg(前置));
    if (c.低於安全存量)
        w.加入(
            QStringLiteral("val(%1安全存量) <> 0 And val(%1庫存數量) < val(%1安全存量)").arg(前置));
    if (c.停用不印) w.加入(QStringLiteral("(%1停用日期 = '' Or %1停用日期 Is Null)").arg(前置));
    return w;
}

}  // namespace

語法 產品選擇(const 列印條件& 條件) {
    const 查詢條件 w = 列印篩選(條件, {});
    return {
        QStringLiteral("SELECT * FROM 產品資料") + w.子句() + QStringLiteral(" ORDER BY 產品代號"),
        w.參數()};
}

語法 BOM選擇(const 列印條件& 條件) {
    const 查詢條件 w = 列印篩選(條件, QStringLiteral("產品資料."));
    return {QStringLiteral("SELECT 產品資料.產品代號, 產品資料.產品名稱, 產品明細.子產品代號, "
                           "產品明細.子產品名稱, 產品明細.使用量, 產品明細.備註, 產品明細.序 "
                           "FROM 產品資料 INNER JOIN 產品明細 ON 產品明細.產品代號 = "
                           "產品資料.產品代號") +
                w.子句() + QStringLiteral(" ORDER BY 產品資料.產品代號, 產品明細.序"),
            w.參數()};
}

}  // namespace 產品資料

#include <QSet>

#include "picklists/挑選清單查詢.h"

namespace 產品資料 {

資料集 牌價挑選清單(資料庫連線& cn, const QString& 鍵, const QStringList& 已選代號) {
    QSet<QString> 已選;
    for (int i = 1; i < 已選代號.size(); ++i) 已選.insert(已選代號[i].trimmed());
    const auto 讀取 = [&](const QString& k) {
        資料集 rs =
            挑選清單::產品清單(cn, k, 挑選清單::產品搜尋::包含, 挑選清單::產品範圍::全部, {});
        QVector<QVector<QVariant>> 列;
        for (const auto& r : rs.全部列())
            if (!已選.contains(r.value(1).toString().trimmed())) 列.append(r);
        return 資料集(rs.欄位名稱(), 列);
    };
    資料集 rs = 讀取(鍵);
    return rs.空的() && !鍵.isEmpty() ? 讀取(QString()) : rs;
}

資料集 單選挑選清單(資料庫連線& cn, const QString& 鍵) {
    const QString 欄 =
        QStringLiteral("SELECT 產品代號, 產品名稱, 建議售價, 庫存數量, 成本價格 FROM 產品資料");
    查詢條件 w;
    w.任一包含({QStringLiteral("產品代號"), QStringLiteral("產品名稱")}, 鍵.trimmed());
    w.加入(QStringLiteral("(停用日期 = '' Or 停用日期 Is Null)"));
    資料集 rs = cn.查詢(欄 + w.子句() + QStringLiteral(" ORDER BY 產品代號"), w.參數());
    return rs.空的() ? cn.查詢(欄 + QStringLiteral(" ORDER BY 產品代號")) : rs;
}

}  // namespace 產品資料
