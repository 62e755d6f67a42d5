#include "masters/convert/舊資料庫.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <optional>

#include "masters/convert/Jet資料庫.h"
#include "platform/database/執行限制.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"

namespace 舊檔 {

QString 讀取逾時說明(const QString& 表) {
    return QStringLiteral("讀取舊資料庫的「%1」逾時，已停止讀取").arg(表);
}

QString 讀取記憶體不足說明(const QString& 表) {
    return QStringLiteral("讀取舊資料庫的「%1」時記憶體不足，已停止讀取").arg(表);
}

namespace {

// The bytes of the text in UTF-8, counted without making them.
qint64 UTF8位元組數(const QString& t) {
    qint64 n = 0;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        n += u < 0x80 ? 1 : u < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;  // a pair: 4
    }
    return n;
}

讀取結果 失敗為(失敗 種類, const QString& 說明) {
    讀取結果 r;
    r.種類 = 種類;
    r.說明 = 說明;
    return r;
}

QString 引號(const QString& 名) {
    return QLatin1Char('"') + QString(名).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// An open reading of a SQLCipher file's table: the connection, the bound on
// it, and the cursor, released in the reverse order.
struct SQLCipher讀取 {
    // An immutable handle never sees a later change of its file: none is
    // kept in the pool once the reading is over.
    ~SQLCipher讀取() {
        q.reset();
        限.reset();
        cn.reset();
        if (!連線字串.isEmpty()) 資料庫::清空連線池(連線字串);
    }
    QString 連線字串;
    std::optional<資料庫連線> cn;
    std::optional<執行限制> 限;
    std::optional<逐筆查詢> q;
    QString 表;
    int 欄數 = 0;  // the table's columns; the query has two for each: its type, its value
    int 序號 = 0;

    // A failure of the file, the bound that stopped it, or the memory the
    // engine could not get (no damage of the file).
    讀取錯誤 錯誤(const 資料庫錯誤& e) const {
        if (限 && 限->已取消()) return {失敗::已取消, 讀取已取消};
        if (限 && 限->已逾時()) return {失敗::逾時, 讀取逾時說明(表)};
        if ((e.原生碼() & 0xff) == SQLITE_NOMEM) return {失敗::過大, 讀取記憶體不足說明(表)};
        return {失敗::損毀, 舊資料庫損毀};
    }
    bool 下一列(讀取列& 列) {
        try {
            if (!q->下一筆()) return false;
        } catch (const 資料庫錯誤& e) {
            throw 錯誤(e);
        }
        限->向前();
        列 = 讀取列();
        列.序號 = ++序號;
        列.值.reserve(欄數);
        for (int i = 0; i < 欄數; ++i) {
            const QString 類 = q->值(2 * i).toString();
            const QVariant v = q->值(2 * i + 1);
            const int 型 = v.typeId();
            // A value beyond 值上限 came as null: the row is refused, not
            // read short. A text within the count of characters is measured
            // in bytes here.
            const bool 有值 = 類 == QLatin1String("text") || 類 == QLatin1String("blob");
            if ((有值 && v.isNull()) ||
                (型 == QMetaType::QString && UTF8位元組數(v.toString()) > 值上限))
                列.拒絕原因 = 值過大;
            if (型 == QMetaType::Double || 型 == QMetaType::LongLong || 型 == QMetaType::Int)
                列.值 << QVariant(資料庫::數字文字(v.toDouble()));
            else
                列.值 << v;
        }
        return true;
    }
};

// A SQLCipher file's table opened for reading, in storage order or by
// 排序欄 when one is given. Only the file's own errors become 損毀.
std::pair<讀取結果, std::shared_ptr<SQLCipher讀取>> 開啟SQLCipher(
    const QString& 路徑, const QString& 密碼, const QString& 表,
    const std::optional<QString>& 排序欄, const 讀取限制& 限制) {
    讀取結果 頭;
    auto s = std::make_shared<SQLCipher讀取>();
    s->表 = 表;
    try {
        s->連線字串 = 連線設定::組成唯讀(路徑, 密碼);
        s->cn.emplace(s->連線字串);
        s->限.emplace(*s->cn, 限制.限時毫秒, 限制.繼續);
        // The reading goes through the table once: a small page cache will
        // do, and a long value's pages do not fill the pool's large one.
        s->cn->執行(QStringLiteral("PRAGMA cache_size = -8192"));
        // A view of the name is no table: its query may be anything. The
        // catalogue's type alone is the file's word (a file written under
        // writable_schema can call a view a table): its statement tells.
        static const QRegularExpression 建表(QStringLiteral("^\\s*CREATE\\s+TABLE\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QVariant 語法 = s->cn->單值(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {表});
        if (!語法.isValid() || !建表.match(語法.toString()).hasMatch())
            return {失敗為(失敗::無此資料表, 表), nullptr};
        for (資料集 欄 = s->cn->查詢(QStringLiteral("PRAGMA table_info(") + 引號(表) + u')');
             !欄.eof(); 欄.MoveNext())
            頭.欄位 << 欄.文字(QStringLiteral("name"));
        if (頭.欄位.isEmpty()) return {失敗為(失敗::無此資料表, 表), nullptr};
        if (排序欄 && !頭.欄位.contains(*排序欄)) return {失敗為(失敗::無此欄位, *排序欄), nullptr};
        頭.總列數 =
            s->cn->查詢(QStringLiteral("SELECT count(*) FROM ") + 引號(表)).值(0).toLongLong();
        s->限->向前();
        // Each value comes after its type, as null when it is beyond 值上限,
        // so that no such value reaches the program. typeof() reads no
        // value, length() of a blob only its size; length() of a text counts
        // its characters (never fewer than its bytes, so a text beyond the
        // bound in characters is beyond it in bytes), which reads the text
        // once inside the engine but never copies it. Each value is named
        // once, so the engine holds one of them at a time.
        QStringList 選取;
        for (const QString& 名 : std::as_const(頭.欄位))
            選取 << QStringLiteral("typeof(%1)").arg(引號(名))
                 << QStringLiteral("CASE WHEN length(%1) > %2 THEN NULL ELSE %1 END")
                        .arg(引號(名))
                        .arg(值上限);
        s->q.emplace(*s->cn,
                     QStringLiteral("SELECT ") + 選取.join(u',') + QStringLiteral(" FROM ") + 引號(表) +
                         (排序欄 ? QStringLiteral(" ORDER BY ") + 引號(*排序欄) : QString()));
        s->欄數 = 頭.欄位.size();
    } catch (const 資料庫錯誤& 錯) {
        const 讀取錯誤 e = s->錯誤(錯);
        return {失敗為(e.種類, e.說明), nullptr};
    }
    return {頭, s};
}

}  // namespace

讀取結果 逐列讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                          const 表頭回呼& 表頭, const 列回呼& 每列, const 讀取限制& 限制) {
    // Never opened for writing, so a missing file is never created.
    if (!QFileInfo(路徑).isFile()) return 失敗為(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    if (是Jet檔(路徑)) return 逐列讀取Jet資料表(路徑, 表, 表頭, 每列);
    auto [頭, s] = 開啟SQLCipher(路徑, 密碼, 表, std::nullopt, 限制);
    if (!s) return 頭;
    if (!表頭(頭)) return 頭;
    try {
        for (;;) {
            讀取列 列;
            if (!s->下一列(列) || !每列(列)) break;
        }
    } catch (const 讀取錯誤& e) {
        return 失敗為(e.種類, e.說明);
    }
    return 頭;
}

逐列來源 開啟舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄, const 讀取限制& 限制) {
    if (!QFileInfo(路徑).isFile())
        return 失敗來源(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    if (是Jet檔(路徑)) return 開啟排序Jet資料表(路徑, 表, 排序欄);
    auto [頭, s] = 開啟SQLCipher(路徑, 密碼, 表, 排序欄, 限制);
    if (!s) return 失敗來源(頭.種類, 頭.說明);
    if (頭.總列數 > 筆數上限) return 失敗來源(失敗::過大, 筆數過多說明(路徑, 頭.總列數));
    逐列來源 r;
    r.表頭 = 頭;
    r.下一列 = [s](讀取列& 列) { return s->下一列(列); };
    return r;
}

讀取結果 讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄, const 讀取限制& 限制) {
    return 全部讀取(開啟舊資料表(路徑, 密碼, 表, 排序欄, 限制));
}

}  // namespace 舊檔
