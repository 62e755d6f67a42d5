#include "data/代號改號.h"

#include <optional>

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "platform/system/系統.h"

namespace 資料模型 {

namespace {

// A column that names a record by its key as stored.
struct 參照 {
    QString 表;
    QString 欄;
};

enum class 尾碼 { 字母, 數字 };

// A key: its table and column, the columns that name it, how a twin's new
// code is made, and what else names it by its value.
struct 鍵定義 {
    QString 種類;
    QString 表;
    QString 欄;
    QVector<參照> 參照們;
    尾碼 尾 = 尾碼::字母;
    bool 主檔 = false;
    // A voucher names its slip by one of these words followed by the
    // number (銷貨資料 also by the slip's own kind, 傳票字欄)...
    QStringList 傳票字;
    QString 傳票字欄;
    // ... or followed by the number, "-" and the line (a cashing slip's).
    QStringList 傳票行字;
    // A trigger of the key's table that reaches other rows by the trimmed
    // code: it would take the twin's rows along, so it is set aside while
    // the key changes (and made again, as it was, inside the transaction).
    QString 暫停觸發;
};

QVector<參照> 參(std::initializer_list<std::pair<const char*, const char*>> l) {
    QVector<參照> r;
    for (const auto& [t, c] : l) r.append({QString::fromUtf8(t), QString::fromUtf8(c)});
    return r;
}

const QVector<鍵定義>& 全部鍵() {
    static const QVector<鍵定義> 鍵們 = [] {
        QVector<鍵定義> k;
        auto 加 = [&k](const char* 種類, const char* 表, const char* 欄, QVector<參照> 參照們,
                       尾碼 尾, bool 主檔) {
            鍵定義 d;
            d.種類 = QString::fromUtf8(種類);
            d.表 = QString::fromUtf8(表);
            d.欄 = QString::fromUtf8(欄);
            d.參照們 = std::move(參照們);
            d.尾 = 尾;
            d.主檔 = 主檔;
            k.append(d);
            return k.size() - 1;
        };
        // The masters: the columns migrations 0820 and 0920 follow.
        加("客戶代號", "客戶資料", "客戶代號",
           參({{"銷貨資料", "客戶代號"},
               {"報價作業", "客戶代號"},
               {"收款銷帳資料", "客戶代號"},
               {"發票列印作業", "客戶代號"},
               {"客戶發票登錄", "客戶代號"},
               {"客戶發票明細", "客戶代號"},
               {"客戶明細", "客戶代號"},
               {"客戶銀行", "客戶代號"},
               {"客戶產品資料", "客戶代號"},
               {"客戶產品成本價", "客戶代號"},
               {"票據代收明細", "客戶代號"},
               {"應收票據兌現明細", "客戶代號"}}),
           尾碼::字母, true);
        加("廠商代號", "廠商資料", "廠商代號",
           參({{"進貨資料", "廠商代號"},
               {"付款銷帳資料", "廠商代號"},
               {"廠商發票登錄", "廠商代號"},
               {"應付票據兌現明細", "廠商代號"},
               {"財產目錄資料", "廠商代號"},
               {"廠商產品資料", "廠商代號"},
               {"產品調價記錄", "廠商代號"},
               {"廠商詢價記錄", "廠商代號"}}),
           尾碼::字母, true);
        加("業務員代號", "業務資料", "業務員代號",
           參({{"銷貨資料", "業務員代號"},
               {"銷貨資料", "司機代號"},
               {"報價作業", "業務員代號"},
               {"進貨資料", "申購人員代號"},
               {"進貨資料", "採購人員代號"},
               {"客戶資料", "業務員代號"},
               {"產品調價記錄", "調價人員代號"},
               {"廠商詢價記錄", "調價人員代號"},
               {"財產目錄資料", "業務員代號"}}),
           尾碼::字母, true);
        加("員工代號", "員工資料", "員工代號",
           參({{"員工學歷", "員工代號"},
               {"員工經歷", "員工代號"},
               {"員工家庭", "員工代號"},
               {"員工調薪", "員工代號"},
               {"員工特休", "員工代號"},
               {"發薪資料", "員工代號"},
               {"加班資料", "員工代號"},
               {"請假資料", "員工代號"},
               {"遲到資料", "員工代號"}}),
           尾碼::字母, true);
        加("產品代號", "產品資料", "產品代號",
           參({{"銷貨明細", "產品代號"},
               {"進貨明細", "產品代號"},
               {"入庫明細", "產品代號"},
               {"出庫明細", "產品代號"},
               {"報價明細", "代號"},
               {"產品明細", "產品代號"},
               {"產品明細", "子產品代號"},
               {"銷貨明細元件", "產品代號"},
               {"銷貨明細元件", "子產品代號"},
               {"產品牌價", "產品代號"},
               {"產品調價記錄", "產品代號"},
               {"產品成本結轉", "產品代號"},
               {"產品組合明細", "產品代號"},
               {"客戶產品成本價", "產品代號"},
               {"客戶產品資料", "產品代號"},
               {"廠商產品資料", "產品代號"},
               {"廠商詢價記錄", "產品代號"}}),
           尾碼::字母, true);
        // An account's new code is a sub-account of its twin: the same first
        // digits, so the books' ranges, their real and nominal sides and the
        // statements' sections read it where they read the padded code.
        const auto 科目 = 加("會計科目", "會計科目資料", "會計科目",
                             參({{"轉帳傳票作業明細", "借方代號"},
                                 {"轉帳傳票作業明細", "貸方代號"},
                                 {"現金支出明細", "會計科目"},
                                 {"現金收入明細", "會計科目"},
                                 {"應付票據兌現明細", "會計科目"},
                                 {"應收票據兌現明細", "會計科目"},
                                 {"付款銷帳資料", "會計科目代號"},
                                 {"收款銷帳資料", "會計科目代號"},
                                 {"票據代收資料", "會計科目代號"},
                                 {"銀行資料", "會計科目代號"}}),
                             尾碼::數字, true);
        k[科目].暫停觸發 = QStringLiteral("會計科目資料_現金傳票連動");
        const auto 分類 = 加("分類代號", "科目分類資料", "分類代號",
                             參({{"會計科目資料", "分類代號"},
                                 {"現金支出明細", "分類代號"},
                                 {"現金收入明細", "分類代號"}}),
                             尾碼::數字, true);
        k[分類].暫停觸發 = k[科目].暫停觸發;
        加("摘要代號", "摘要資料", "代號", {}, 尾碼::字母, true);
        加("銀行代號", "銀行資料", "銀行代號",
           參({{"票據代收資料", "銀行代號"},
               {"應收票據兌現資料", "銀行代號"},
               {"應付票據兌現資料", "銀行代號"}}),
           尾碼::字母, true);
        加("片語代號", "片語資料", "代號", {}, 尾碼::字母, true);

        // The record keys.
        加("報價單號", "報價作業", "報價單號",
           參({{"報價明細", "報價單號"},
               {"記錄_報價", "報價單號"},
               {"銷貨資料", "報價單號"},
               {"進貨資料", "報價單號"}}),
           尾碼::字母, false);
        const auto 銷貨 = 加("銷貨單號", "銷貨資料", "銷貨單號",
                             參({{"銷貨明細", "銷貨單號"},
                                 {"銷貨明細元件", "銷貨單號"},
                                 {"記錄_銷貨", "銷貨單號"},
                                 {"收款銷帳明細", "銷貨單號"},
                                 {"出庫作業", "銷貨單號"},
                                 {"報價作業", "銷貨單號"},
                                 {"發票列印作業", "銷貨單號"}}),
                             尾碼::字母, false);
        k[銷貨].傳票字 = {QStringLiteral("銷貨"), QStringLiteral("退貨")};
        k[銷貨].傳票字欄 = QStringLiteral("單別");
        const auto 進貨 = 加("進貨單號", "進貨資料", "進貨單號",
                             參({{"進貨明細", "進貨單號"},
                                 {"記錄_進貨", "進貨單號"},
                                 {"付款銷帳明細", "進貨單號"},
                                 {"入庫作業", "進貨單號"},
                                 {"報價作業", "進貨單號"}}),
                             尾碼::字母, false);
        k[進貨].傳票字 = {QStringLiteral("進")};
        加("入庫單號", "入庫作業", "單號", 參({{"入庫明細", "單號"}}), 尾碼::字母, false);
        加("出庫單號", "出庫作業", "單號", 參({{"出庫明細", "單號"}}), 尾碼::字母, false);
        const auto 收款 = 加("銷帳單號", "收款銷帳資料", "銷帳單號",
                             參({{"收款銷帳明細", "銷帳單號"},
                                 {"記錄_收款", "銷帳單號"},
                                 {"票據代收明細", "銷帳單號"},
                                 {"應收票據兌現明細", "銷帳單號"}}),
                             尾碼::字母, false);
        k[收款].傳票字 = {QStringLiteral("收"), QStringLiteral("收兌")};
        const auto 付款 = 加("付款單號", "付款銷帳資料", "付款單號",
                             參({{"付款銷帳明細", "付款單號"},
                                 {"記錄_付款", "付款單號"},
                                 {"應付票據兌現明細", "付款單號"}}),
                             尾碼::字母, false);
        k[付款].傳票字 = {QStringLiteral("付"), QStringLiteral("付兌")};
        加("現金支出傳票單號", "現金支出資料", "傳票單號", 參({{"現金支出明細", "傳票單號"}}),
           尾碼::字母, false);
        加("現金收入傳票單號", "現金收入資料", "傳票單號", 參({{"現金收入明細", "傳票單號"}}),
           尾碼::字母, false);
        加("轉帳傳票單號", "轉帳傳票作業", "ID", 參({{"轉帳傳票作業明細", "ID"}}), 尾碼::字母,
           false);
        加("代收單號", "票據代收資料", "代收單號",
           參({{"票據代收明細", "代收單號"}, {"收款銷帳資料", "代收單號"}}), 尾碼::字母, false);
        const auto 應收兌現 =
            加("應收票據兌現單號", "應收票據兌現資料", "兌現單號",
               參({{"應收票據兌現明細", "兌現單號"}, {"收款銷帳資料", "兌現單號"}}), 尾碼::字母,
               false);
        k[應收兌現].傳票行字 = {QStringLiteral("收票兌")};
        const auto 應付兌現 =
            加("應付票據兌現單號", "應付票據兌現資料", "兌現單號",
               參({{"應付票據兌現明細", "兌現單號"}, {"付款銷帳資料", "兌現單號"}}), 尾碼::字母,
               false);
        k[應付兌現].傳票行字 = {QStringLiteral("付票兌")};
        加("薪資單號", "發薪資料", "薪資單號", {}, 尾碼::字母, false);
        加("加班單號", "加班資料", "加班單號", {}, 尾碼::字母, false);
        加("請假單號", "請假資料", "請假單號", {}, 尾碼::字母, false);
        加("遲到單號", "遲到資料", "遲到單號", {}, 尾碼::字母, false);
        加("財產編號", "財產目錄資料", "財產編號", 參({{"財產目錄明細", "財產編號"}}), 尾碼::字母,
           false);
        return k;
    }();
    return 鍵們;
}

// The vouchers' columns that name a slip by its reference.
const QVector<參照>& 傳票參照() {
    static const QVector<參照> r = 參({{"轉帳傳票作業", "單號"},
                                       {"轉帳傳票作業明細", "借方單號"},
                                       {"轉帳傳票作業明細", "貸方單號"}});
    return r;
}

// The columns of the table's unique keys that hold 欄, beside it.
QVector<QStringList> 同鍵欄(資料庫連線& cn, const QString& 表, const QString& 欄) {
    QVector<QStringList> r;
    const 資料集 索引 = cn.查詢(QStringLiteral("PRAGMA index_list(%1)").arg(表));
    for (const auto& 列 : 索引.全部列()) {
        if (列.value(2).toInt() == 0) continue;  // not unique
        const 資料集 欄們 =
            cn.查詢(QStringLiteral("PRAGMA index_info(%1)").arg(列.value(1).toString()));
        QStringList 其他;
        bool 含 = false;
        for (const auto& c : 欄們.全部列()) {
            if (c.value(2).toString() == 欄)
                含 = true;
            else
                其他 << c.value(2).toString();
        }
        if (含 && !其他.isEmpty()) r.append(其他);
    }
    return r;
}

bool 表存在(資料庫連線& cn, const QString& 表) { return cn.資料表存在(表); }

QString 現在文字() { return 系統時鐘::現在().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

// The condition that a column holds the code itself or the code with blanks
// around it, kept on the column's index where the blanks trail (between
// the code and the code followed by "!") and for a leading blank below "!".
QString 同碼條件(const QString& 欄) {
    return QStringLiteral(
               "(%1 = ? OR (%1 > ? AND %1 < ? AND trim(%1, ?) = ?) OR "
               "(%1 < '!' AND trim(%1, ?) = ?))")
        .arg(欄);
}
QVariantList 同碼參數(const QString& 代號) {
    return {代號, 代號, 代號 + QLatin1Char('!'), 代號空白字元(), 代號, 代號空白字元(), 代號};
}

class 改號器 {
  public:
    explicit 改號器(資料庫連線& c) : cn(c) {}

    void 執行(改號結果& r) {
        逐鍵(r);
        // A voucher's reference left with blanks around it names the slip
        // by its trimmed number, as the postings look it up.
        for (const 參照& p : 傳票參照())
            if (表存在(cn, p.表))
                cn.執行(
                    QStringLiteral("UPDATE %1 SET %2 = trim(%2, ?) WHERE typeof(%2) = 'text' AND "
                                   "%2 <> trim(%2, ?)")
                        .arg(p.表, p.欄),
                    {代號空白字元(), 代號空白字元()});
    }

    void 逐鍵(改號結果& r) {
        for (const 鍵定義& k : 全部鍵()) {
            if (!表存在(cn, k.表)) continue;
            // The padded codes whose trimmed code is free take it, all at
            // once (an older file may hold every code of a table padded):
            // the first stored of two that trim alike.
            r.去空白 += 去空白全部(k);
            // Those left beside their twin get codes of their own, one by one.
            const 資料集 列們 = cn.查詢(
                QStringLiteral(
                    "SELECT rowid, %1 FROM %2 WHERE typeof(%1) = 'text' AND %1 <> trim(%1, ?) "
                    "ORDER BY rowid")
                    .arg(k.欄, k.表),
                {代號空白字元()});
            for (const auto& 列 : 列們.全部列()) {
                const qint64 rowid = 列.value(0).toLongLong();
                const QString 原 = 列.value(1).toString();
                const QString 碼 = 去空白(原);
                if (碼.isEmpty()) continue;  // nothing to name it by
                const QString 新 = 新代號(k, 碼);
                改寫(k, rowid, 原, 新);
                r.改號.append(記下(k, 原, 碼, 新));
            }
            // Every row left naming a padded code names no record by it (each
            // record's code is sound by now): every reader takes it for its
            // trimmed code, and so it is stored. A row of a keyed list whose
            // trimmed key another row holds (one stored trimmed, or a padded
            // one trimmed before it) keeps its padded code: row by row, so
            // two padded rows never trim into one key.
            for (const 參照& p : k.參照們) {
                if (!表存在(cn, p.表)) continue;
                if (同鍵欄(cn, p.表, p.欄).isEmpty()) {
                    cn.執行(
                        QStringLiteral("UPDATE %1 SET %2 = trim(%2, ?) WHERE typeof(%2) = 'text' "
                                       "AND %2 <> trim(%2, ?)")
                            .arg(p.表, p.欄),
                        {代號空白字元(), 代號空白字元()});
                    continue;
                }
                QVariantList 參數{代號空白字元()};
                const QString 條件 = 鍵未被佔(p, QStringLiteral("trim(%1.%2, ?)").arg(p.表, p.欄),
                                              代號空白字元(), 參數);
                const QString 改 =
                    QStringLiteral("UPDATE %1 SET %2 = trim(%2, ?) WHERE rowid = ?%3")
                        .arg(p.表, p.欄, 條件);
                const 資料集 待 = cn.查詢(
                    QStringLiteral(
                        "SELECT rowid FROM %1 WHERE typeof(%2) = 'text' AND %2 <> trim(%2, ?)")
                        .arg(p.表, p.欄),
                    {代號空白字元()});
                for (const auto& 列 : 待.全部列()) {
                    QVariantList v = 參數;
                    v.insert(1, 列.value(0));
                    cn.快取執行(改, v);
                }
            }
        }
    }

    // Keeps a rename in the list, not yet told.
    代號改號 記下(const 鍵定義& k, const QString& 原, const QString& 碼, const QString& 新) {
        代號改號 m{k.種類, 原, 碼, 新, 改號訊息(k.種類, 原, 碼, 新), 現在文字()};
        cn.執行(QStringLiteral("INSERT INTO %1 (時間, 種類, 原代號, 同碼, 新代號, 訊息, 已告知) "
                               "VALUES (?, ?, ?, ?, ?, ?, 0)")
                    .arg(改號記錄表),
                {m.時間, m.種類, m.原代號, m.同碼, m.新代號, m.訊息});
        return m;
    }

    // The condition that no other row of the column's table holds the
    // value 值式 (its parameter bound to 值 in 參數, once per key; none when
    // 值 is null) beside the row's other columns of a unique key of the
    // table that holds the column.
    QString 鍵未被佔(const 參照& p, const QString& 值式, const QVariant& 值, QVariantList& 參數) {
        QString 條件;
        for (const QStringList& 其他 : 同鍵欄(cn, p.表, p.欄)) {
            QString 同;
            for (const QString& o : 其他) 同 += QStringLiteral(" AND x.%1 IS %2.%1").arg(o, p.表);
            條件 += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 x WHERE x.%2 = %3%4)")
                        .arg(p.表, p.欄, 值式, 同);
            if (值.isValid()) 參數 << 值;
        }
        return 條件;
    }

    QString 去空白(const QString& s) {
        return cn.單值(QStringLiteral("SELECT trim(?, ?)"), {s, 代號空白字元()}).toString();
    }

    // Free for a new code: no record holds it, with or without blanks, and
    // no row names it (it would take that row over).
    bool 可用(const 鍵定義& k, const QString& 碼) {
        if (cn.單值(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(k.表, 同碼條件(k.欄)),
                    同碼參數(碼))
                .isValid())
            return false;
        for (const 參照& p : k.參照們) {
            if (!表存在(cn, p.表)) continue;
            if (cn.單值(
                      QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(p.表, 同碼條件(p.欄)),
                      同碼參數(碼))
                    .isValid())
                return false;
        }
        return true;
    }

    QString 新代號(const 鍵定義& k, const QString& 碼) {
        const int 寬 = 欄位寬度(cn, k.表, k.欄);
        QStringList 尾們;
        if (k.尾 == 尾碼::數字) {
            for (int i = 1; i <= 9; ++i) 尾們 << QString::number(i);
            for (int i = 10; i <= 99; ++i) 尾們 << QString::number(i);
        } else {
            for (char c = 'A'; c <= 'Z'; ++c) 尾們 << QString(QLatin1Char(c));
            for (char a = 'A'; a <= 'Z'; ++a)
                for (char b = 'A'; b <= 'Z'; ++b) 尾們 << QString(QLatin1Char(a)) + QLatin1Char(b);
        }
        for (const QString& 尾 : 尾們) {
            QString c = 碼 + 尾;
            // A code as wide as its column gives up its last characters.
            if (寬 > 0 && c.size() > 寬) {
                if (尾.size() >= 寬) continue;
                c = 碼.left(寬 - 尾.size()) + 尾;
            }
            if (可用(k, c)) return c;
        }
        // The master's next code, from the codes it holds.
        QStringList 代號們;
        const 資料集 全 =
            cn.查詢(QStringLiteral("SELECT trim(%1, ?) FROM %2").arg(k.欄, k.表), {代號空白字元()});
        for (const auto& 列 : 全.全部列()) 代號們 << 列.value(0).toString();
        for (int i = 0; i < 100; ++i) {
            const QString c = 下一代號(代號們);
            if (c.isEmpty() || (寬 > 0 && c.size() > 寬)) break;
            if (可用(k, c)) return c;
            代號們 << c;
        }
        throw 資料庫錯誤(錯誤種類::其他, 0,
                         QStringLiteral("無法為%1「%2」產生新的代號!").arg(k.種類, 碼));
    }

  private:
    // Moves the record at rowid from 原 to 新 with every row that names it.
    void 改寫(const 鍵定義& k, qint64 rowid, const QString& 原, const QString& 新) {
        const std::optional<QString> 觸發 = 暫停(k);
        // The voucher words of this record, read before it moves.
        QStringList 字們 = k.傳票字;
        if (!k.傳票字欄.isEmpty()) {
            const QString 字 =
                cn.單值(QStringLiteral("SELECT trim(coalesce(%1, '')) FROM %2 WHERE rowid = ?")
                            .arg(k.傳票字欄, k.表),
                        {rowid})
                    .toString();
            if (!字.isEmpty() && !字們.contains(字)) 字們 << 字;
        }
        cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(k.表, k.欄),
                {新, rowid});
        for (const 參照& p : k.參照們) {
            if (!表存在(cn, p.表)) continue;
            // A new code is named by no row: no keyed list row meets one.
            cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(p.表, p.欄), {新, 原});
        }
        for (const QString& 字 : 字們)
            for (const 參照& p : 傳票參照())
                cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(p.表, p.欄),
                        {字 + 新, 字 + 原});
        for (const QString& 字 : k.傳票行字) {
            const QString 舊首 = 字 + 原 + QLatin1Char('-');
            const QString 新首 = 字 + 新 + QLatin1Char('-');
            for (const 參照& p : 傳票參照())
                cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? || substr(%2, ?) "
                                       "WHERE substr(%2, 1, ?) = ?")
                            .arg(p.表, p.欄),
                        {新首, int(舊首.size()) + 1, int(舊首.size()), 舊首});
        }
        if (觸發) cn.執行腳本(*觸發);
    }

    // Sets the key's own trigger aside (dropped; its text given back to make
    // it again), when it has one.
    std::optional<QString> 暫停(const 鍵定義& k) {
        if (k.暫停觸發.isEmpty()) return std::nullopt;
        const QVariant sql = cn.單值(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
            {k.暫停觸發});
        if (!sql.isValid() || sql.isNull()) return std::nullopt;
        cn.執行(QStringLiteral("DROP TRIGGER %1").arg(k.暫停觸發));
        return sql.toString();
    }

    // Trims every padded code of the key whose trimmed code no record holds
    // (the first stored of two that trim alike), every row that names one
    // as stored following it; a keyed list row whose trimmed key another
    // row holds keeps its padded code. How many records were trimmed.
    int 去空白全部(const 鍵定義& k) {
        const QString& b = 代號空白字元();
        cn.執行(QStringLiteral(
            "CREATE TEMP TABLE 代號去空白對照 (舊 TEXT PRIMARY KEY, 新 TEXT NOT NULL)"));
        struct 收拾 {
            資料庫連線& cn;
            ~收拾() {
                try {
                    cn.執行(QStringLiteral("DROP TABLE IF EXISTS temp.代號去空白對照"));
                } catch (const 資料庫錯誤&) {
                }
            }
        } 收{cn};
        const int n =
            cn.執行(QStringLiteral(
                        "INSERT INTO temp.代號去空白對照 (舊, 新) SELECT %1, trim(%1, ?) FROM %2 "
                        "WHERE rowid IN (SELECT min(d.rowid) FROM %2 d WHERE typeof(d.%1) = 'text' "
                        "AND d.%1 <> trim(d.%1, ?) AND trim(d.%1, ?) <> '' AND NOT EXISTS "
                        "(SELECT 1 FROM %2 x WHERE x.%1 = trim(d.%1, ?)) GROUP BY trim(d.%1, ?))")
                        .arg(k.欄, k.表),
                    {b, b, b, b, b});
        if (n == 0) return 0;
        const std::optional<QString> 觸發 = 暫停(k);
        const QString 對照新 =
            QStringLiteral("(SELECT m.新 FROM temp.代號去空白對照 m WHERE m.舊 = %1.%2)");
        const QString 在對照 = QStringLiteral("%1 IN (SELECT 舊 FROM temp.代號去空白對照)");
        QStringList 字們 = k.傳票字;
        if (!k.傳票字欄.isEmpty()) {
            const 資料集 rs =
                cn.查詢(QStringLiteral("SELECT DISTINCT trim(coalesce(%1, '')) FROM %2 WHERE %3")
                            .arg(k.傳票字欄, k.表, 在對照.arg(k.欄)));
            for (const auto& 列 : rs.全部列()) {
                const QString 字 = 列.value(0).toString();
                if (!字.isEmpty() && !字們.contains(字)) 字們 << 字;
            }
        }
        // The vouchers' references by the word and the number as stored.
        for (const QString& 字 : 字們)
            for (const 參照& p : 傳票參照()) {
                const QString 號 = QStringLiteral("substr(%1, %2)").arg(p.欄).arg(字.size() + 1);
                cn.執行(QStringLiteral(
                            "UPDATE %1 SET %2 = ? || (SELECT m.新 FROM temp.代號去空白對照 m "
                            "WHERE m.舊 = %3) WHERE substr(%2, 1, %4) = ? AND %5")
                            .arg(p.表, p.欄, 號)
                            .arg(字.size())
                            .arg(在對照.arg(號)),
                        {字, 字});
            }
        // A cashing slip's: the word, the number, "-" and the line.
        for (const QString& 字 : k.傳票行字)
            for (const 參照& p : 傳票參照()) {
                const QString 餘 = QStringLiteral("rtrim(substr(%1, %2), '0123456789')")
                                       .arg(p.欄)
                                       .arg(字.size() + 1);
                const QString 號 = QStringLiteral("substr(%1, 1, length(%1) - 1)").arg(餘);
                cn.執行(QStringLiteral(
                            "UPDATE %1 SET %2 = ? || (SELECT m.新 FROM temp.代號去空白對照 m "
                            "WHERE m.舊 = %3) || substr(%2, length(%4) + %5) "
                            "WHERE substr(%2, 1, %6) = ? AND substr(%4, -1) = '-' AND %7")
                            .arg(p.表, p.欄, 號, 餘)
                            .arg(字.size())  // from the "-" on
                            .arg(字.size())
                            .arg(在對照.arg(號)),
                        {字, 字});
            }
        for (const 參照& p : k.參照們) {
            if (!表存在(cn, p.表)) continue;
            const QString 新值 = 對照新.arg(p.表, p.欄);
            QVariantList 無;
            const QString 保護 = 鍵未被佔(p, 新值, {}, 無);
            cn.執行(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4%5")
                        .arg(p.表, p.欄, 新值, 在對照.arg(p.欄), 保護));
        }
        cn.執行(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                    .arg(k.表, k.欄, 對照新.arg(k.表, k.欄), 在對照.arg(k.欄)));
        if (觸發) cn.執行腳本(*觸發);
        return n;
    }

    資料庫連線& cn;
};

代號改號 讀取改號(const QVector<QVariant>& 列) {
    return {列.value(0).toString(), 列.value(1).toString(), 列.value(2).toString(),
            列.value(3).toString(), 列.value(4).toString(), 列.value(5).toString()};
}

QVector<代號改號> 讀取改號們(資料庫連線& cn, const QString& 條件) {
    QVector<代號改號> r;
    if (!cn.資料表存在(改號記錄表)) return r;
    const 資料集 rs = cn.查詢(
        QStringLiteral("SELECT 種類, 原代號, 同碼, 新代號, 訊息, 時間 FROM %1 %2 ORDER BY 序")
            .arg(改號記錄表, 條件));
    for (const auto& 列 : rs.全部列()) r.append(讀取改號(列));
    return r;
}

}  // namespace

QString 改號訊息(const QString& 種類, const QString& 原代號, const QString& 同碼,
                 const QString& 新代號) {
    return QStringLiteral("%1「%2」與「%3」只差空白, 已改為「%4」").arg(種類, 原代號, 同碼, 新代號);
}

const QString& 代號空白字元() {
    static const QString s = QStringLiteral(" \t\n\r\v\f") + QChar(0x00A0) + QChar(0x3000);
    return s;
}

bool 主檔有空白代號(資料庫連線& cn) {
    for (const 鍵定義& k : 全部鍵()) {
        if (!k.主檔 || !cn.資料表存在(k.表)) continue;
        if (cn.單值(
                  QStringLiteral("SELECT 1 FROM %1 WHERE typeof(%2) = 'text' AND %2 <> trim(%2, ?) "
                                 "LIMIT 1")
                      .arg(k.表, k.欄),
                  {代號空白字元()})
                .isValid())
            return true;
    }
    return false;
}

改號結果 代號去空白改號(資料庫連線& cn) {
    改號結果 r;
    std::optional<交易> t;
    if (!cn.交易中()) t.emplace(cn);
    改號器(cn).執行(r);
    if (t) t->認可();
    return r;
}

代號改號 另給代號(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 原代號) {
    for (const 鍵定義& k : 全部鍵()) {
        if (k.表 != 表 || k.欄 != 欄) continue;
        改號器 g(cn);
        const QString 碼 = g.去空白(原代號);
        return g.記下(k, 原代號, 碼, g.新代號(k, 碼));
    }
    throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("%1.%2 不是代號欄位").arg(表, 欄));
}

bool 是代號欄(const QString& 表, const QString& 欄) {
    for (const 參照& p : 傳票參照())
        if (p.表 == 表 && p.欄 == 欄) return true;
    for (const 鍵定義& k : 全部鍵()) {
        if (k.表 == 表 && k.欄 == 欄) return true;
        for (const 參照& p : k.參照們)
            if (p.表 == 表 && p.欄 == 欄) return true;
    }
    return false;
}

QVector<代號改號> 全部改號(資料庫連線& cn) { return 讀取改號們(cn, {}); }

QVector<代號改號> 未告知改號(資料庫連線& cn) {
    return 讀取改號們(cn, QStringLiteral("WHERE 已告知 = 0"));
}

void 標記已告知(資料庫連線& cn) {
    if (!cn.資料表存在(改號記錄表)) return;
    cn.執行(QStringLiteral("UPDATE %1 SET 已告知 = 1 WHERE 已告知 = 0").arg(改號記錄表));
}

}  // namespace 資料模型
