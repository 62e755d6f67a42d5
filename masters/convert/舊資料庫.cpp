#include "masters/convert/舊資料庫.h"

#include <QFile>
#include <QFileInfo>

#include "masters/convert/Jet資料庫.h"
#include "platform/database/資料庫.h"

namespace 舊檔 {

namespace {

讀取結果 失敗為(失敗 種類, const QString& 說明) {
    讀取結果 r;
    r.種類 = 種類;
    r.說明 = 說明;
    return r;
}

}  // namespace

讀取結果 讀取舊資料表(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 排序欄) {
    // Never opened for writing, so a missing file is never created.
    if (!QFileInfo(路徑).isFile()) return 失敗為(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    if (是Jet檔(路徑)) return 讀取Jet資料表(路徑, 表, 排序欄);
    讀取結果 r;
    try {
        資料庫連線 cn(連線設定::組成(路徑, 密碼));
        if (!cn.資料表存在(表)) return 失敗為(失敗::無此資料表, 表);
        資料集 欄 = cn.查詢(QStringLiteral("PRAGMA table_info(\"") + 表 + QStringLiteral("\")"));
        for (; !欄.eof(); 欄.MoveNext()) r.欄位 << 欄.文字(QStringLiteral("name"));
        if (!r.欄位.contains(排序欄)) return 失敗為(失敗::無此欄位, 排序欄);
        資料集 rs = cn.查詢(QStringLiteral("SELECT * FROM \"") + 表 + QStringLiteral("\" ORDER BY \"") +
                            排序欄 + QStringLiteral("\""));
        int n = 0;
        for (; !rs.eof(); rs.MoveNext()) {
            讀取列 列;
            列.序號 = ++n;
            for (int i = 0; i < r.欄位.size(); ++i) {
                const QVariant v = rs.值(i);
                const int 型 = v.typeId();
                if (型 == QMetaType::Double || 型 == QMetaType::LongLong || 型 == QMetaType::Int)
                    列.值 << QVariant(資料庫::數字文字(v.toDouble()));
                else
                    列.值 << v;
            }
            r.列 << 列;
        }
    } catch (const 資料庫錯誤&) {
        return 失敗為(失敗::損毀, 舊資料庫損毀);
    }
    return r;
}

}  // namespace 舊檔
