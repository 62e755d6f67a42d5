/*
 * Converts source records into rows of one target table, and supplies the checks and value
 * conversions used on the way. The functions that open a source, check its fields and settle its
 * encoding return false and leave their message in a 轉檔結果, so they belong before the run. 執行 then
 * pulls records one at a time through the 準備 callback, so reading the source and writing the
 * target can alternate. Code running inside that callback reports failure by throwing, as 下一筆來源
 * and 讀取必要欄位 do, and 執行 turns the exception into the outcome's message.
 */
#include "masters/convert/轉檔執行.h"

#include <sys/stat.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "core/通用工具.h"
#include "data/代號改號.h"
#include "masters/convert/客戶轉檔.h"
#include "masters/convert/舊資料庫.h"
#include "platform/database/資料庫.h"

namespace 轉檔 {

// Reads the declared types from SQLite's table_info. VARCHAR(20) gives 20; a column of another
// type gets no entry, and 檢查寬度 then leaves its length unchecked.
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

// The first problem in writing order wins. Only string values are measured, in UTF-16 units: 11
// characters for a VARCHAR(10) column are refused, 10 pass. The blank test applies to the key
// whatever its type, but a record that carries no key column at all passes it.
QString 檢查寬度(const 暫存記錄& 記錄, const QHash<QString, int>& 寬, const QString& 鍵欄) {
    for (const auto& [欄, 值] : 記錄.欄) {
        const QString t = 值.toString();
        if (欄 == 鍵欄 && t.trimmed().isEmpty()) return QStringLiteral("代號空白");
        if (值.typeId() == QMetaType::QString && 寬.contains(欄) && t.size() > 寬.value(欄))
            return 欄 + QStringLiteral("過長");
    }
    return {};
}

// Writes 原因 only on refusal, so the caller must start with an empty one. Both "20240131" and
// "2024/1/31" become the ROC date of 2024-01-31, whose year is 2024 - 1911 = 113.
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
            // The parser's own message stays local: when it refuses the text, d is still invalid
            // and the general check below reports the error. A text it accepts returns at once and
            // does not pass the 1912 check.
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

// The folder is tested before the file so that each gets its own message, and 開啟 is called only
// once both exist. An opening failure after that counts as a path error; other failures keep the
// reader's explanation.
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
    // Canonical paths settle symbolic links and relative spellings. Two hard links to one file
    // still differ there, so device and inode are compared as well.
    if (a.canonicalFilePath() == b.canonicalFilePath()) return true;
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(甲).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(乙).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

舊檔::逐列來源 依鍵開啟DBF(const QString& 路徑, const QString& 鍵欄) {
    舊檔::逐列來源 s = 舊檔::開啟DBF(路徑, 鍵欄);
    // Only a missing field leads to the second opening; any other failure goes back to the caller
    // unchanged.
    if (s.表頭.種類 == 舊檔::失敗::無此欄位) s = 舊檔::開啟DBF(路徑);
    return s;
}

舊檔::讀取列 下一筆來源(舊檔::逐列來源& 檔) {
    舊檔::讀取列 列;
    if (!檔.下一列(列)) throw 轉檔失敗{QStringLiteral("來源檔在轉檔中被變更")};
    return 列;
}

// A column of type 'D' is parsed from its first ten characters, which drops the time of day. Text
// there that is no date gives an empty string, not an error.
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
    // Set ahead of the switch because most of the refusals below want this icon; the branches that
    // report the reader's own text or lack of memory clear it again.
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
                // The position and the rows are held by shared pointers because std::function may
                // be copied: every copy advances the same counter and keeps the rows alive.
                auto 下個 = std::make_shared<int>(0);
                檔.下一列 = [全, 下個](舊檔::讀取列& 列) {
                    if (*下個 >= 全->列.size()) return false;
                    // The row is moved out, not copied, so this source can be walked through only
                    // once.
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

// Gathers all missing fields before failing, so one message names them together. 讀取必要欄位 makes the
// same test for code running inside 執行, where only an exception can end the run.
bool 檢查欄位(const 舊檔::讀取結果& 檔, const QStringList& 欄位, const QString& 格式錯誤,
              轉檔結果& r) {
    QStringList 缺少;
    for (const QString& f : 欄位)
        if (檔.欄位索引(f) < 0) 缺少 << f;
    if (缺少.isEmpty()) return true;
    r.錯誤 = 格式錯誤 + QStringLiteral("\n缺少欄位：") + 缺少.join(QStringLiteral("、"));
    return false;
}

void 讀取必要欄位(const 舊檔::讀取結果& 檔, const QStringList& 欄位) {
    QStringList 缺少;
    for (const QString& f : 欄位)
        if (檔.欄位索引(f) < 0) 缺少 << f;
    if (!缺少.isEmpty())
        throw 轉檔失敗{QStringLiteral("來源資料表缺少欄位：") + 缺少.join(QStringLiteral("、"))};
}

// Leaves 準備 and 附註 for the caller to fill. 準備 must be set before 執行 whenever 筆數 is above 0, since
// calling an empty std::function throws.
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

// In the default rounding mode 0.5 gives "0", 1.5 gives "2" and 2.5 also gives "2", so the range
// test has to follow the rounding. The first reason is kept, which lets several flags of one
// record share one 原因.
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

namespace {

bool 全ASCII(const QByteArray& b) {
    // The cast matters: where char is signed, a byte such as 0xA4 is negative and would pass as
    // below 0x80.
    return std::all_of(b.begin(), b.end(), [](char c) { return quint8(c) < 0x80; });
}

// A value for a message: at most 30 characters.
QString 摘要(const QString& t) {
    // Runs of white space, line breaks included, become single blanks, which keeps each record of
    // a message on one line.
    const QString u = t.simplified();
    return u.size() > 30 ? u.left(30) + QStringLiteral("…") : u;
}

// "第 5 行 C5": where a record stands and its code (in hex when not ASCII).
QString 記錄稱呼(const 文字編碼::樣本& s, const QString& 單位, int 代號欄) {
    QString t = QStringLiteral("第 %1 %2").arg(s.序號).arg(單位);
    // A column index outside the record yields an empty value here, and the record is then named
    // by its position alone.
    const QByteArray 代號 = s.值.value(代號欄).trimmed();
    if (!代號.isEmpty())
        t += u' ' + (全ASCII(代號) ? QString::fromLatin1(代號) : 文字編碼::十六進位(代號));
    return t;
}

// The value a message shows of a record: its name, or its first value
// beyond ASCII when the name is ASCII.
QByteArray 顯示值(const 文字編碼::樣本& s, int 名稱欄) {
    const QByteArray 名 = s.值.value(名稱欄);
    if (!全ASCII(名)) return 名;
    for (const QByteArray& v : s.值)
        if (!全ASCII(v)) return v;
    return 名;
}

// Bytes that do not decode in the given encoding are shown in hex, so a message does not carry
// wrongly decoded letters.
QString 解讀(const QByteArray& b, 文字編碼::編碼 e) {
    bool 好 = true;
    const QString t = 文字編碼::解碼(b, e, &好);
    return 好 ? 摘要(t) : 文字編碼::十六進位(b);
}

// A record that reads both ways: both readings.
QString 兩讀說明(const 文字編碼::樣本& s, const QString& 單位, int 代號欄, int 名稱欄) {
    const QByteArray v = 顯示值(s, 名稱欄);
    return 記錄稱呼(s, 單位, 代號欄) + QStringLiteral("：UTF-8 讀作「%1」，Big5 讀作「%2」")
                                          .arg(解讀(v, 文字編碼::編碼::UTF8), 解讀(v, 文字編碼::編碼::Big5));
}

// A record only one encoding reads: its bytes, and what that one reads.
QString 只能說明(const 文字編碼::樣本& s, const QString& 單位, int 代號欄, int 名稱欄,
                 文字編碼::編碼 e) {
    const QByteArray v = 顯示值(s, 名稱欄);
    return 記錄稱呼(s, 單位, 代號欄) + QStringLiteral("：%1，只能以 %2 讀作「%3」")
                                          .arg(文字編碼::十六進位(v), 文字編碼::名稱(e), 解讀(v, e));
}

// The samples may be fewer than the records counted: with 12 records and 5 listed, the message
// ends by saying 7 more remain.
QString 其餘(qint64 全部, qsizetype 已列) {
    return 全部 > 已列 ? QStringLiteral("\n…還有 %1 筆").arg(全部 - 已列) : QString();
}

}  // namespace

// Three outcomes: the records contradict each other and the source is refused; no record is in
// doubt and it passes; or the doubtful records are put to the caller through 問.
bool 決定編碼(舊檔::逐列來源& 檔, const QString& 路徑, int 代號欄, int 名稱欄,
              const 編碼詢問& 問, 轉檔結果& r) {
    if (!檔.表頭.編碼) return true;
    // A reference, not a copy: the answer stored by 設答 below must reach the judgement that the
    // source itself holds.
    文字編碼::判定& 判 = *檔.表頭.編碼;
    using 文字編碼::編碼;
    const QString 單位 = 檔.表頭.記錄單位;
    const QString 重存 = QStringLiteral("\n請把整個檔案存成同一種編碼後再轉一次。");
    if (判.不一致()) {
        // The records of the rarer encoding are named: those under a BOM
        // that only Big5 reads.
        const qint64 u = 判.只能筆數(編碼::UTF8), b = 判.只能筆數(編碼::Big5);
        // With 100 records only UTF-8 reads and 3 only Big5 reads, the 3 are listed. A tie lists
        // the Big5 ones, and so does a BOM whatever the counts.
        const 編碼 少 = 判.有BOM() || b <= u ? 編碼::Big5 : 編碼::UTF8;
        QStringList 行;
        for (const 文字編碼::樣本& s : 判.只能樣本(少)) 行 << 只能說明(s, 單位, 代號欄, 名稱欄, 少);
        const QString 頭 =
            判.有BOM() && u == 0
                ? 舊檔::檔案說明(路徑, QStringLiteral("開頭標示為 UTF-8（BOM），但有 %1 筆記錄只能以 Big5 "
                                                      "讀取，未轉檔：")
                                          .arg(b))
                : 舊檔::檔案說明(路徑, QStringLiteral("的記錄編碼不一致，未轉檔：%1 筆只能以 UTF-8 讀取，"
                                                      "%2 筆只能以 Big5 讀取。只能以 %3 讀取的記錄：")
                                          .arg(u)
                                          .arg(b)
                                          .arg(文字編碼::名稱(少)));
        r.錯誤 = 頭 + u'\n' + 行.join(u'\n') + 其餘(判.只能筆數(少), 行.size()) + 重存;
        return false;
    }
    const qint64 疑 = 判.疑問筆數();
    if (疑 == 0) return true;
    QStringList 行;
    const QVector<文字編碼::樣本> 樣本們 = 判.疑問樣本();
    for (const 文字編碼::樣本& s : 樣本們) 行 << 兩讀說明(s, 單位, 代號欄, 名稱欄);
    const 編碼 檔編碼 = 判.檔案編碼();
    // In doubt in a file its other records prove are those leaning the other way.
    const 編碼 另一種 = 檔編碼 == 編碼::UTF8 ? 編碼::Big5 : 編碼::UTF8;
    // What says the file's encoding: its other records, or its BOM alone.
    const QString 依據 = 判.有BOM() && 判.只能筆數(編碼::UTF8) == 0
                             ? QStringLiteral("開頭標示為 UTF-8（BOM）")
                             : QStringLiteral("的其他記錄是 ") + 文字編碼::名稱(檔編碼);
    const QString 頭 =
        檔編碼 == 編碼::未定
            ? 舊檔::檔案說明(
                  路徑, QStringLiteral("有 %1 筆記錄以 UTF-8 或 Big5 都能讀取，讀法不同：").arg(疑))
            : 舊檔::檔案說明(路徑, 依據 + QStringLiteral("，但有 %1 筆記錄以 UTF-8 或 Big5 "
                                                         "都能讀取，看來是 %2：")
                                              .arg(疑)
                                              .arg(文字編碼::名稱(另一種)));
    const QString 列表 = 頭 + u'\n' + 行.join(u'\n') + 其餘(疑, 行.size());
    // With nobody to ask, doubt is an error and 已取消 stays false; only a declined question below
    // counts as a cancellation.
    if (!問) {
        r.錯誤 = 列表 + QStringLiteral("\n兩種讀法不同，未轉檔：請選定以 UTF-8 或 Big5 讀取後再轉一次。");
        return false;
    }
    const 編碼 答 = 問(列表 + QStringLiteral("\n\n按「是」以 UTF-8 讀取這些記錄，按「否」以 Big5 讀取，"
                                           "按「取消」不轉檔。"),
                       判.建議());
    if (答 == 編碼::未定) {
        r.錯誤 = 編碼未選;
        r.已取消 = true;
        return false;
    }
    判.設答(答);
    if (const QString 截 = 舊檔::截斷附註(檔.表頭, 路徑); !截.isEmpty()) 檔.表頭.附註 << 截;
    return true;
}

// A null value beside non-empty raw bytes is the sign of a name that could not be decoded. An
// empty name, or one that was read, returns 名稱 unchanged.
QString 清單名稱(const 舊檔::讀取列& 列, int 代號欄, int 名稱欄, const QString& 名稱) {
    const QByteArray 原 = 列.原始.value(名稱欄).trimmed();
    if (原.isEmpty() || !列.值.value(名稱欄).isNull()) return 名稱;
    const QByteArray 代號 = 列.原始.value(代號欄).trimmed();
    // When code and name are the same column, or the code is blank, the name's bytes are all there
    // is to identify the record.
    if (代號欄 == 名稱欄 || 代號.isEmpty()) return 文字編碼::十六進位(原);
    // A readable code names the record: the reason names the bytes that failed.
    if (!列.值.value(代號欄).isNull()) return 列.值.value(代號欄).toString().trimmed();
    return 文字編碼::十六進位(代號) + QStringLiteral("（") + 文字編碼::十六進位(原) +
           QStringLiteral("）");
}

namespace {
// Where the key column stands among the record's columns (-1: not given).
int 鍵欄位置(const 暫存記錄& 記錄, const QString& 鍵欄) {
    for (int i = 0; i < 記錄.欄.size(); ++i)
        if (記錄.欄[i].first == 鍵欄) return i;
    return -1;
}
}  // namespace

// Each record is staged, checked and inserted in a transaction of its own, so a failure at a later
// record leaves the earlier ones in the table. A refusal only adds to 重複 and 清單; an exception ends
// the loop with 完成 still false.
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
    // Stays -1 until the loop starts, so that a failure before the first record does not claim a
    // stopping place.
    int 目前 = -1;
    try {
        std::unique_ptr<資料庫連線> 連線;
        QHash<QString, int> 寬;
        // This inner block covers opening, the table test and the widths. A database error here is
        // reported as a bad path, while one during the loop keeps its own message.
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
        QSet<QString> 本次鍵;  // the keys this run wrote
        for (目前 = 0; 目前 < 設定.筆數; ++目前) {
            // Runs before the transaction opens and on the target's connection, so it sees the
            // rows this run has already committed.
            暫存記錄 記錄 = 設定.準備(cn, 目前);
            QString 原因 = 記錄.原因;
            if (原因.isEmpty()) 原因 = 檢查寬度(記錄, 寬, 設定.鍵欄);
            bool 已寫 = false;
            if (原因.isEmpty()) {
                QStringList 欄, 問號;
                QVariantList 值;
                // Columns, placeholders and values grow in step, so position i means the same
                // column in all three; 鍵位 relies on this when it replaces the key.
                for (const auto& [c, v] : 記錄.欄) {
                    欄 << QStringLiteral("\"") + c + QStringLiteral("\"");
                    問號 << QStringLiteral("?");
                    值 << v;
                }
                const QString 插入 = QStringLiteral("INSERT INTO \"") + 設定.表 +
                                     QStringLiteral("\" (") + 欄.join(u',') +
                                     QStringLiteral(") VALUES (") + 問號.join(u',') + u')';
                const int 鍵位 = 鍵欄位置(記錄, 設定.鍵欄);
                const QString 鍵 = 鍵位 < 0 ? QString() : 值[鍵位].toString();
                交易 t(cn);
                try {
                    cn.執行(插入, 值);
                    t.認可();
                    已寫 = true;
                } catch (const 資料庫錯誤& e) {
                    // Only a taken key is a matter for this one record; other database errors
                    // leave the loop and stop the run.
                    if (e.種類() != 錯誤種類::重複鍵) throw;
                    // The source's own padded twin of a record just taken.
                    if (鍵位 >= 0 && !記錄.原鍵.isEmpty() && 記錄.原鍵 != 鍵 &&
                        本次鍵.contains(鍵)) {
                        // Example: 'P1' was written by this run, then 'P1 ' arrives with the
                        // trimmed key 'P1'. The insert collides, the original key differs and 本次鍵
                        // holds 'P1', so a new code is assigned. Had 'P1' been in the table before
                        // the run, 本次鍵 would lack it and the record would be refused as a repeat.
                        const auto m = 資料模型::另給代號(cn, 設定.表, 設定.鍵欄, 記錄.原鍵);
                        值[鍵位] = m.新代號;
                        // Still inside the record's transaction. An error here is not caught by
                        // the handler it is thrown from; it goes to the outer one and ends the
                        // run.
                        cn.執行(插入, 值);
                        t.認可();
                        已寫 = true;
                        r.附註 << m.訊息;
                    }
                }
                // Remembers the value really written, including a newly assigned code. qMax keeps
                // the index valid when the record names no key column.
                if (已寫) 本次鍵.insert(值[qMax(0, 鍵位)].toString());
            }
            if (已寫)
                ++r.已匯入;
            else {
                // Counts every refused record, not just taken keys, so 已匯入 plus 重複 is the number
                // of records handled so far.
                ++r.重複;
                r.清單 << 清單文字(記錄.清單項, 原因);
            }
            if (設定.進度) 設定.進度(r);
        }
        // Reached only when the loop has run out, which includes a run of no records.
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
    // 目前 counts from 0 and the message from 1: a failure at index 4 is reported as record 5.
    if (!r.完成 && 目前 >= 0)
        r.錯誤 += QStringLiteral("\n（停在第 %1 筆）").arg(目前 + 1);
    return r;
}

}  // namespace 轉檔
