#include "masters/convert/轉檔執行.h"

#include <sys/stat.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <memory>
#include <new>

#include "core/通用工具.h"
#include "masters/convert/客戶轉檔.h"
#include "masters/convert/舊資料庫.h"
#include "platform/database/資料庫.h"

namespace 轉檔 {

QHash<QString, int> 欄寬(資料庫連線& cn, const QString& 表) {
    static const QRegularExpression 型(QStringLiteral("^\\s*VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QHash<QString, int> r;
    // The table name is one of the converters' own constants, never input.
    資料集 rs = cn.查詢(QStringLiteral("PRAGMA table_info(\"") + 表 + QStringLiteral("\")"));
    for (; !rs.eof(); rs.MoveNext()) {
        const auto m = 型.match(rs.文字(QStringLiteral("type")));
        if (m.hasMatch()) r.insert(rs.文字(QStringLiteral("name")), m.captured(1).toInt());
    }
    return r;
}

QString 檢查寬度(const 暫存記錄& 記錄, const QHash<QString, int>& 寬, const QString& 鍵欄) {
    for (const auto& [欄, 值] : 記錄.欄) {
        const QString t = 值.toString();
        if (欄 == 鍵欄 && t.trimmed().isEmpty()) return QStringLiteral("代號空白");
        if (值.typeId() == QMetaType::QString && 寬.contains(欄) && t.size() > 寬.value(欄))
            return 欄 + QStringLiteral("過長");
    }
    return {};
}

QString DBF日期(const QVariant& 值, QString* 原因) {
    const bool 日期欄 = 值.typeId() == QMetaType::QDate;
    if (值.isNull() || (!日期欄 && 值.toString().trimmed().isEmpty())) return 今日民國日期();
    QDate d;
    if (日期欄)
        d = 值.toDate();
    else {
        // A date kept in a character field.
        static const QRegularExpression 分隔(
            QStringLiteral("^(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})$"));
        const QString t = 值.toString().trimmed();
        if (const auto m = 分隔.match(t); m.hasMatch())
            d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        else if (t.size() == 8)
            d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        else if (t.size() == 7 || t.size() == 6) {
            QString 錯;
            const QString 民國 = 客戶轉檔::文字檔日期(t, &錯);
            if (錯.isEmpty()) return 民國;
        }
    }
    if (!d.isValid() || d.year() < 1912) {
        *原因 = QStringLiteral("日期錯誤");
        return {};
    }
    return 日期轉民國日期(d);
}

bool 讀取來源(const QString& 路徑, const std::function<舊檔::逐列來源(const QString&)>& 開啟,
              const QString& 路徑錯誤, 舊檔::逐列來源& 檔, 轉檔結果& r) {
    const QFileInfo 來源(路徑);
    if (!來源.absoluteDir().exists())
        r.錯誤 = QStringLiteral("資料庫路徑錯誤!");
    else if (!來源.isFile())
        r.錯誤 = 路徑錯誤;
    else {
        檔 = 開啟(路徑);
        if (檔.成功()) return true;
        r.錯誤 = 檔.表頭.種類 == 舊檔::失敗::無法開啟 ? 路徑錯誤 : 檔.表頭.說明;
    }
    return false;
}

bool 同一檔案(const QString& 甲, const QString& 乙) {
    const QFileInfo a(甲), b(乙);
    if (!a.exists() || !b.exists()) return false;
    if (a.canonicalFilePath() == b.canonicalFilePath()) return true;
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(甲).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(乙).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

舊檔::逐列來源 依鍵開啟DBF(const QString& 路徑, const QString& 鍵欄) {
    舊檔::逐列來源 s = 舊檔::開啟DBF(路徑, 鍵欄);
    if (s.表頭.種類 == 舊檔::失敗::無此欄位) s = 舊檔::開啟DBF(路徑);
    return s;
}

舊檔::讀取列 下一筆來源(舊檔::逐列來源& 檔) {
    舊檔::讀取列 列;
    if (!檔.下一列(列)) throw 轉檔失敗{QStringLiteral("來源檔在轉檔中被變更")};
    return 列;
}

QString 舊資料庫值(const 舊檔::讀取結果& 檔, const 舊檔::讀取列& 列, const QString& 名稱) {
    const int c = 檔.欄位索引(名稱);
    if (c < 0) return {};
    const QString v = 列.值.value(c).toString();
    if (檔.型別.value(c) != 'D' || v.isEmpty()) return v;
    const QDate d = QDate::fromString(v.left(10), QStringLiteral("yyyy/MM/dd"));
    return d.isValid() && d.year() >= 1912 ? 日期轉民國日期(d) : QString();
}

bool 讀取舊資料庫來源(const QString& 路徑, const QString& 密碼, const QString& 表,
                      const QString& 鍵欄, const QString& 路徑錯誤, const QString& 格式錯誤,
                      const QString& 目標路徑, const 舊檔::讀取限制& 限制, 舊檔::逐列來源& 檔,
                      轉檔結果& r) {
    檔 = 舊檔::開啟舊資料表(路徑, 密碼, 表, 鍵欄, 限制);
    r.驚嘆圖示 = true;
    switch (檔.表頭.種類) {
        case 舊檔::失敗::無:
            if (同一檔案(路徑, 目標路徑)) {
                // The run writes the file it reads: the rows are taken first
                // (at most 筆數上限 of them), as the file stood.
                std::shared_ptr<舊檔::讀取結果> 全;
                try {
                    全 = std::make_shared<舊檔::讀取結果>(舊檔::全部讀取(檔));
                } catch (const std::bad_alloc&) {
                    // Read before the run's own frame: its failure is caught here.
                    檔 = {};
                    r.錯誤 = QStringLiteral("記憶體不足，轉檔已停止");
                    r.驚嘆圖示 = false;
                    return false;
                }
                if (!全->成功()) {
                    r.錯誤 = 全->說明;
                    r.驚嘆圖示 = false;
                    return false;
                }
                auto 下個 = std::make_shared<int>(0);
                檔.下一列 = [全, 下個](舊檔::讀取列& 列) {
                    if (*下個 >= 全->列.size()) return false;
                    列 = std::move(全->列[(*下個)++]);
                    return true;
                };
            }
            return true;
        case 舊檔::失敗::無法開啟:
            r.錯誤 = QStringLiteral("資料庫路徑錯誤!");
            break;
        case 舊檔::失敗::無此資料表:
            r.錯誤 = 路徑錯誤;
            break;
        case 舊檔::失敗::無此欄位:
            r.錯誤 = 格式錯誤 + QStringLiteral("\n缺少欄位：") + 檔.表頭.說明;
            break;
        default:
            r.錯誤 = 檔.表頭.說明;
            r.驚嘆圖示 = false;
    }
    return false;
}

bool 檢查欄位(const 舊檔::讀取結果& 檔, const QStringList& 欄位, const QString& 格式錯誤,
              轉檔結果& r) {
    QStringList 缺少;
    for (const QString& f : 欄位)
        if (檔.欄位索引(f) < 0) 缺少 << f;
    if (缺少.isEmpty()) return true;
    r.錯誤 = 格式錯誤 + QStringLiteral("\n缺少欄位：") + 缺少.join(QStringLiteral("、"));
    return false;
}

執行設定 執行設定之(const QString& 目標路徑, const QString& 密碼, const QString& 表,
                    const QString& 鍵欄, const QString& 無此表訊息, int 筆數,
                    std::function<void(const 轉檔結果&)> 進度) {
    執行設定 s;
    s.目標路徑 = 目標路徑;
    s.密碼 = 密碼;
    s.表 = 表;
    s.鍵欄 = 鍵欄;
    s.無此表訊息 = 無此表訊息;
    s.筆數 = 筆數;
    s.進度 = std::move(進度);
    return s;
}

QString 旗標值(const QString& 文字, const QString& 欄, QString* 原因) {
    // The check boxes' three states; a half goes to the even one, as the
    // older system rounded.
    const double v = std::nearbyint(資料庫::val(文字));
    if (v < 0 || v > 2) {
        if (原因->isEmpty()) *原因 = 欄 + QStringLiteral("值錯誤");
        return {};
    }
    return QString::number(int(v));
}

QString 清單文字(const QString& 項, const QString& 原因) {
    return 原因.isEmpty() ? 項 : 項 + QStringLiteral("「") + 原因 + QStringLiteral("」");
}

轉檔結果 執行(const 執行設定& 設定) {
    轉檔結果 r;
    r.總筆數 = 設定.筆數;
    r.附註 = 設定.附註;
    const QString 路徑錯誤 = QStringLiteral("資料庫路徑錯誤!");
    // A missing target is never created as an empty database.
    if (!QFileInfo(設定.目標路徑).isFile()) {
        r.錯誤 = 路徑錯誤;
        return r;
    }
    int 目前 = -1;
    try {
        std::unique_ptr<資料庫連線> 連線;
        QHash<QString, int> 寬;
        try {
            連線 = std::make_unique<資料庫連線>(連線設定::組成(設定.目標路徑, 設定.密碼));
            if (!連線->資料表存在(設定.表)) {
                r.錯誤 = 設定.無此表訊息;
                return r;
            }
            寬 = 欄寬(*連線, 設定.表);
        } catch (const 資料庫錯誤&) {
            r.錯誤 = 路徑錯誤;  // not a database, or not under this key
            return r;
        }
        資料庫連線& cn = *連線;
        for (目前 = 0; 目前 < 設定.筆數; ++目前) {
            暫存記錄 記錄 = 設定.準備(cn, 目前);
            QString 原因 = 記錄.原因;
            if (原因.isEmpty()) 原因 = 檢查寬度(記錄, 寬, 設定.鍵欄);
            bool 已寫 = false;
            if (原因.isEmpty()) {
                QStringList 欄, 問號;
                QVariantList 值;
                for (const auto& [c, v] : 記錄.欄) {
                    欄 << QStringLiteral("\"") + c + QStringLiteral("\"");
                    問號 << QStringLiteral("?");
                    值 << v;
                }
                交易 t(cn);
                try {
                    cn.執行(QStringLiteral("INSERT INTO \"") + 設定.表 + QStringLiteral("\" (") +
                                欄.join(u',') + QStringLiteral(") VALUES (") + 問號.join(u',') +
                                u')',
                            值);
                    t.認可();
                    已寫 = true;
                } catch (const 資料庫錯誤& e) {
                    if (e.種類() != 錯誤種類::重複鍵) throw;
                }
            }
            if (已寫)
                ++r.已匯入;
            else {
                ++r.重複;
                r.清單 << 清單文字(記錄.清單項, 原因);
            }
            if (設定.進度) 設定.進度(r);
        }
        r.完成 = true;
    } catch (const 轉檔失敗& e) {
        r.錯誤 = e.訊息;
        r.驚嘆圖示 = e.驚嘆圖示;
    } catch (const 舊檔::讀取錯誤& e) {
        r.錯誤 = e.說明;
    } catch (const 資料庫錯誤& e) {
        r.錯誤 = e.訊息();
    } catch (const std::bad_alloc&) {
        r.錯誤 = QStringLiteral("記憶體不足，轉檔已停止");
    }
    if (!r.完成 && 目前 >= 0)
        r.錯誤 += QStringLiteral("\n（停在第 %1 筆）").arg(目前 + 1);
    return r;
}

}  // namespace 轉檔
