#include "masters/convert/舊資料庫.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "masters/convert/Jet資料庫.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"

namespace 舊檔 {

namespace {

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

// A SQLCipher file's table stepped one row at a time, in storage order or
// by 排序欄 when one is given. Only the file's own errors become 損毀: what
// the callbacks throw passes on untouched.
讀取結果 逐列讀取SQLCipher(const QString& 路徑, const QString& 密碼, const QString& 表,
                          const std::optional<QString>& 排序欄, const 表頭回呼& 表頭,
                          const 列回呼& 每列) {
    讀取結果 頭;
    std::optional<資料庫連線> cn;
    std::optional<逐筆查詢> q;
    try {
        cn.emplace(連線設定::組成(路徑, 密碼));
        if (!cn->資料表存在(表)) return 失敗為(失敗::無此資料表, 表);
        for (資料集 欄 = cn->查詢(QStringLiteral("PRAGMA table_info(") + 引號(表) + u')');
             !欄.eof(); 欄.MoveNext())
            頭.欄位 << 欄.文字(QStringLiteral("name"));
        if (排序欄 && !頭.欄位.contains(*排序欄)) return 失敗為(失敗::無此欄位, *排序欄);
        頭.總列數 = cn->查詢(QStringLiteral("SELECT count(*) FROM ") + 引號(表)).值(0).toLongLong();
        q.emplace(*cn, QStringLiteral("SELECT * FROM ") + 引號(表) +
                           (排序欄 ? QStringLiteral(" ORDER BY ") + 引號(*排序欄) : QString()));
    } catch (const 資料庫錯誤&) {
        return 失敗為(失敗::損毀, 舊資料庫損毀);
    }
    if (!表頭(頭)) return 頭;
    for (int n = 1;; ++n) {
        try {
            if (!q->下一筆()) break;
        } catch (const 資料庫錯誤&) {
            return 失敗為(失敗::損毀, 舊資料庫損毀);
        }
        讀取列 列;
        列.序號 = n;
        列.值.reserve(頭.欄位.size());
        for (int i = 0; i < 頭.欄位.size(); ++i) {
            const QVariant v = q->值(i);
            const int 型 = v.typeId();
            if (型 == QMetaType::Double || 型 == QMetaType::LongLong || 型 == QMetaType::Int)
                列.值 << QVariant(資料庫::數字文字(v.toDouble()));
            else
                列.值 << v;
        }
        if (!每列(列)) break;
    }
    return 頭;
}

// Every row handed over, gathered.
讀取結果 收集(const std::function<讀取結果(const 表頭回呼&, const 列回呼&)>& 讀) {
    讀取結果 全;
    const 讀取結果 r = 讀(
        [&](const 讀取結果& 頭) {
            全 = 頭;
            return true;
        },
        [&](讀取列& 列) {
            全.列 << std::move(列);
            return true;
        });
    return r.成功() ? 全 : r;
}

}  // namespace

讀取結果 逐列讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                          const 表頭回呼& 表頭, const 列回呼& 每列) {
    // Never opened for writing, so a missing file is never created.
    if (!QFileInfo(路徑).isFile()) return 失敗為(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    if (是Jet檔(路徑)) return 逐列讀取Jet資料表(路徑, 表, 表頭, 每列);
    return 逐列讀取SQLCipher(路徑, 密碼, 表, std::nullopt, 表頭, 每列);
}

讀取結果 讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄) {
    if (!QFileInfo(路徑).isFile()) return 失敗為(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    if (是Jet檔(路徑)) return 讀取Jet資料表(路徑, 表, 排序欄);
    return 收集([&](const 表頭回呼& 頭, const 列回呼& 列) {
        return 逐列讀取SQLCipher(路徑, 密碼, 表, 排序欄, 頭, 列);
    });
}

}  // namespace 舊檔
