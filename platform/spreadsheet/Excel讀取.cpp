#include "platform/spreadsheet/Excel讀取.h"

#include <freexl.h>
#include <zip.h>

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

#include "platform/spreadsheet/Excel數字格式.h"
#include "platform/spreadsheet/xls紀錄.h"
#include "platform/system/子程序.h"

namespace {

constexpr int 最大列 = 1048576;
constexpr int 最大欄 = 16384;
constexpr qint64 最大部件位元組 = 256LL * 1024 * 1024;  // one XML part of the container
constexpr qint64 最大儲存格數 = 20'000'000;

// Why a file could not be read: our own sentence, and the library's words
// (English, for whoever looks into it) apart.
struct 錯誤訊息 {
    QString 原因;
    QString 詳細;
    錯誤訊息& operator=(const QString& 文字) {
        原因 = 文字;
        詳細.clear();
        return *this;
    }
};

Excel讀取結果 失敗(const QString& 原因, const QString& 詳細 = {}) {
    Excel讀取結果 r;
    r.錯誤 = 原因;
    r.詳細 = 詳細;
    return r;
}

Excel讀取結果 失敗(const 錯誤訊息& 錯誤) { return 失敗(錯誤.原因, 錯誤.詳細); }

const QString 損壞 = QStringLiteral("檔案已損壞或不完整，無法讀取");
const QString 不是Excel = QStringLiteral("不是 Excel 檔");

// The refusal as the user reads it: a sentence naming the file first, the
// library's words on a line of their own.
Excel讀取結果 具名(Excel讀取結果 r, const QString& 路徑) {
    if (r.成功) return r;
    if (r.錯誤.isEmpty()) r.錯誤 = 損壞;  // never a refusal without its reason
    r.錯誤 = QStringLiteral("無法讀取 Excel 檔「%1」：%2").arg(QFileInfo(路徑).fileName(), r.錯誤);
    if (!r.詳細.isEmpty()) r.錯誤 += QStringLiteral("\n詳細：") + r.詳細;
    return r;
}

// Row 12, column 28 -> "AB12".
QString 格位址(int 列, int 欄) {
    QString 名;
    for (int c = 欄; c > 0; c = (c - 1) / 26) 名.prepend(QChar('A' + (c - 1) % 26));
    return 名 + QString::number(列);
}

bool 先於(const Excel已填儲存格& 格, int 列, int 欄) {
    return 格.列 < 列 || (格.列 == 列 && 格.欄 < 欄);
}

// A serial day number as a date and time (Excel's day 60, 29 February 1900,
// never was; days before it count from 31 December 1899).
QDateTime 序號日期(double 序號, bool 日期1904) {
    const QDateTime 基準 = 日期1904    ? QDateTime(QDate(1904, 1, 1), QTime(0, 0))
                           : 序號 < 61 ? QDateTime(QDate(1899, 12, 31), QTime(0, 0))
                                       : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return 基準.addMSecs(static_cast<qint64>(std::llround(序號 * 86400000.0)));
}

// Whether a serial day number is a day Excel shows: its day 0 to 31 December
// 9999. Beyond them a date format shows "########" and the cell holds no date.
bool 是日期序號(double 序號, bool 日期1904) {
    constexpr double 最後序號 = 2958466;
    return 序號 >= 0 && 序號 < (日期1904 ? 最後序號 - 1462 : 最後序號);
}

// A number cell as the format shows it; a date format gives a date and time.
Excel讀取儲存格 數字儲存格(double 數, const Excel數字格式& 格式, bool 日期1904) {
    Excel讀取儲存格 格;
    格.文字 = 格式.顯示(數, 日期1904);
    格.值 =
        格式.是日期() && 是日期序號(數, 日期1904) ? QVariant(序號日期(數, 日期1904)) : QVariant(數);
    return 格;
}

// What an .xls stored for a cell, under the cell's number format; false for
// none (a formula without a result). A formula giving "" gives an empty text.
bool 儲存值格(const xls儲存值& v, const Excel數字格式& 格式, bool 日期1904, Excel讀取儲存格* 格) {
    switch (v.型) {
        case xls儲存值::種類::數字:
            if (!std::isfinite(v.數)) return false;
            *格 = 數字儲存格(v.數, 格式, 日期1904);
            return true;
        case xls儲存值::種類::文字:
            格->值 = v.文.isNull() ? QStringLiteral("") : v.文;
            格->文字 = 格式.顯示文字(v.文);
            return true;
        case xls儲存值::種類::布林:
            格->值 = v.數 != 0;
            格->文字 = v.數 != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            return true;
        case xls儲存值::種類::錯誤:
            格->值 = 格->文字 = v.文;
            return true;
        case xls儲存值::種類::空白:
            break;
    }
    return false;
}

// A number cell whose eight bytes are no number (NaN, an infinity): left out
// of its sheet and said with its place, as a number an .xlsx writes that
// cannot be read is.
Excel讀取問題 非數字問題(const QString& 工作表, int 列, int 欄, double 數) {
    return {工作表, 列, 欄, QStringLiteral("數值「%1」無法讀取").arg(QString::number(數))};
}

bool 是非數字(const xls儲存值& v) { return v.型 == xls儲存值::種類::數字 && !std::isfinite(v.數); }

quint64 格鍵(int 列, int 欄) { return (static_cast<quint64>(列) << 32) | static_cast<quint32>(欄); }

// For each sheet the .xls lists, the sheet of the same name a reader gave
// (else the one in its place, when both list as many), or -1.
QVector<int> 對應xls表(const QStringList& 讀到, const xls活頁簿紀錄& 紀錄) {
    QVector<int> 對應(紀錄.工作表.size(), -1);
    QVector<bool> 用過(讀到.size(), false);
    for (int i = 0; i < 紀錄.工作表.size(); ++i) {
        const int j = 讀到.indexOf(紀錄.工作表[i].名稱);
        if (j >= 0 && !用過[j]) 對應[i] = j, 用過[j] = true;
    }
    if (讀到.size() == 紀錄.工作表.size())
        for (int i = 0; i < 對應.size(); ++i)
            if (對應[i] < 0 && !用過[i]) 對應[i] = i, 用過[i] = true;
    return 對應;
}

// The sheets in the order the .xls lists them, each of the kind and
// visibility it has there (a chart sheet stays a chart sheet, whatever a
// reader made of it). 填表(j, 登記, 表): fills worksheet 表 from the reader's
// sheet j (-1: the reader has none) and the .xls's stored values in 登記. A
// sheet the reader gave that the .xls does not list is kept at the end (登記
// null: it keeps the kind the reader gave).
template <class 填>
bool 依xls表目錄(const QStringList& 讀到, const xls活頁簿紀錄& 紀錄,
                 QVector<Excel讀取工作表>* 工作表, 填 填表) {
    const QVector<int> 對應 = 對應xls表(讀到, 紀錄);
    for (int i = 0; i < 紀錄.工作表.size(); ++i) {
        const xls工作表紀錄& 登記 = 紀錄.工作表[i];
        Excel讀取工作表 表;
        表.名稱 = 對應[i] >= 0 ? 讀到[對應[i]] : 登記.名稱;
        表.種類 = 登記.種類;
        表.隱藏 = 登記.隱藏;
        if (表.種類 == Excel工作表種類::工作表 && !填表(對應[i], &登記, &表)) return false;
        工作表->push_back(std::move(表));
    }
    for (int j = 0; j < 讀到.size(); ++j) {
        if (對應.contains(j)) continue;
        Excel讀取工作表 表;
        表.名稱 = 讀到[j];
        if (!填表(j, nullptr, &表)) return false;
        工作表->push_back(std::move(表));
    }
    return true;
}

}  // namespace

const Excel已填儲存格* Excel讀取工作表::找(int 列, int 欄) const {
    auto it = std::lower_bound(格_.begin(), 格_.end(), std::pair{列, 欄},
                               [](const Excel已填儲存格& 格, const std::pair<int, int>& 位) {
                                   return 先於(格, 位.first, 位.second);
                               });
    return it != 格_.end() && it->列 == 列 && it->欄 == 欄 ? &*it : nullptr;
}

void Excel讀取工作表::設定(int 列, int 欄, Excel讀取儲存格 格) {
    列數_ = qMax(列數_, 列);
    欄數_ = qMax(欄數_, 欄);
    if (格_.empty() || 先於(格_.back(), 列, 欄)) {
        格_.push_back({列, 欄, std::move(格)});
        return;
    }
    auto it = std::lower_bound(格_.begin(), 格_.end(), std::pair{列, 欄},
                               [](const Excel已填儲存格& c, const std::pair<int, int>& 位) {
                                   return 先於(c, 位.first, 位.second);
                               });
    if (it != 格_.end() && it->列 == 列 && it->欄 == 欄)
        it->格 = std::move(格);
    else
        格_.insert(it, {列, 欄, std::move(格)});
}

QString Excel讀取工作表::文字(int 列, int 欄) const {
    const Excel已填儲存格* 格 = 找(列, 欄);
    return 格 ? 格->格.文字 : QString();
}

QVariant Excel讀取工作表::值(int 列, int 欄) const {
    const Excel已填儲存格* 格 = 找(列, 欄);
    return 格 ? 格->格.值 : QVariant();
}

QString Excel讀取問題::位置() const {
    return QStringLiteral("工作表「%1」儲存格 %2").arg(工作表, 格位址(列, 欄));
}

xls遺漏儲存格 比對xls儲存格(const xls活頁簿紀錄& 紀錄, const Excel讀取結果& 讀到) {
    xls遺漏儲存格 遺漏;
    for (qsizetype i = 0; i < 紀錄.工作表.size(); ++i) {
        const xls工作表紀錄& 登記 = 紀錄.工作表[i];
        if (登記.種類 != Excel工作表種類::工作表 || 登記.有值格.isEmpty()) continue;
        const Excel讀取工作表* 表 = i < 讀到.工作表.size() ? &讀到.工作表[i] : nullptr;
        const QString 名稱 = 表 ? 表->名稱 : 登記.名稱;
        for (const quint32 位 : 登記.有值格) {
            Excel讀取問題 格;
            格.工作表 = 名稱;
            格.列 = static_cast<int>(位 >> 8) + 1;
            格.欄 = static_cast<int>(位 & 0xFF) + 1;
            if (表 && 表->有值(格.列, 格.欄)) continue;
            // A cell the reader named as unreadable is not lost unsaid.
            const bool 已說明 = std::any_of(讀到.問題.cbegin(), 讀到.問題.cend(), [&](const auto& p) {
                return p.工作表 == 格.工作表 && p.列 == 格.列 && p.欄 == 格.欄;
            });
            if (已說明) continue;
            if (遺漏.數++ == 0) 遺漏.首格 = 格.位置();
        }
    }
    return 遺漏;
}

bool Excel讀取結果::列有問題(const QString& 工作表名稱, int 列) const {
    for (const Excel讀取問題& p : 問題)
        if (p.列 == 列 && p.工作表 == 工作表名稱) return true;
    return false;
}

QString Excel讀取結果::問題說明() const {
    if (問題.isEmpty()) return {};
    constexpr int 列出 = 10;
    QStringList 項;
    for (int i = 0; i < 問題.size() && i < 列出; ++i)
        項 << 問題[i].位置() + QStringLiteral("：") + 問題[i].說明;
    QString 文 = QStringLiteral("下列儲存格無法讀取，已略過：") + 項.join(QStringLiteral("；"));
    if (問題.size() > 列出) 文 += QStringLiteral("（共 %1 格）").arg(問題.size());
    return 文;
}

const Excel讀取工作表* Excel讀取結果::第一個工作表() const {
    for (const Excel讀取工作表& 表 : 工作表)
        if (表.種類 == Excel工作表種類::工作表 && !表.隱藏) return &表;
    return nullptr;
}

bool 是Excel跳脫序列(const QString& 文字, int 位置) {
    if (位置 < 0 || 位置 + 6 >= 文字.size() || 文字[位置] != QLatin1Char('_') ||
        文字[位置 + 1] != QLatin1Char('x') || 文字[位置 + 6] != QLatin1Char('_'))
        return false;
    for (int i = 位置 + 2; i < 位置 + 6; ++i) {
        const ushort u = 文字[i].unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

QString 去除XML空白(const QString& 文字) {
    const auto 空白 = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype 起 = 0, 止 = 文字.size();
    while (起 < 止 && 空白(文字[起])) ++起;
    while (止 > 起 && 空白(文字[止 - 1])) --止;
    return 起 == 0 && 止 == 文字.size() ? 文字 : 文字.mid(起, 止 - 起);
}

QString 還原Excel跳脫(const QString& 文字) {
    if (!文字.contains(QLatin1String("_x"))) return 文字;
    QString 結果;
    結果.reserve(文字.size());
    for (int i = 0; i < 文字.size(); ++i) {
        if (是Excel跳脫序列(文字, i)) {
            結果 += QChar(static_cast<ushort>(文字.mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 6;
        } else {
            結果 += 文字[i];
        }
    }
    return 結果;
}

// ---------------------------------------------------------------- .xlsx

namespace {

class 壓縮檔 {
  public:
    explicit 壓縮檔(const QString& 路徑) {
        int 錯誤碼 = 0;
        // No ZIP_CHECKCONS: local and central headers that differ in what does
        // not matter (a timestamp) are accepted, as every other reader does;
        // the content itself is checked against its checksum as it is read.
        檔_ = zip_open(QFile::encodeName(路徑).constData(), ZIP_RDONLY, &錯誤碼);
        if (!檔_) {
            zip_error_t e;
            zip_error_init_with_code(&e, 錯誤碼);
            錯誤_ = 錯誤碼 == ZIP_ER_NOZIP || 錯誤碼 == ZIP_ER_INCONS ? 損壞
                    : 錯誤碼 == ZIP_ER_MEMORY ? QStringLiteral("記憶體不足")
                                              : QStringLiteral("無法開啟檔案");
            錯誤_.詳細 = QString::fromUtf8(zip_error_strerror(&e));
            zip_error_fini(&e);
            return;
        }
        const zip_int64_t n = zip_get_num_entries(檔_, 0);
        for (zip_int64_t i = 0; i < n; ++i)
            if (const char* 名 = zip_get_name(檔_, static_cast<zip_uint64_t>(i), 0))
                索引_.insert(QString::fromUtf8(名).toLower(), i);
    }
    ~壓縮檔() {
        if (檔_) zip_discard(檔_);
    }
    壓縮檔(const 壓縮檔&) = delete;
    壓縮檔& operator=(const 壓縮檔&) = delete;

    bool 開啟() const { return 檔_ != nullptr; }
    const 錯誤訊息& 錯誤() const { return 錯誤_; }
    // Part names are compared without regard to case, as the package format says.
    bool 有(const QString& 名稱) const { return 索引_.contains(名稱.toLower()); }

    // The whole part, or false with a reason (missing, too large, damaged).
    bool 讀取(const QString& 名稱, QByteArray* 內容) {
        const zip_int64_t 索引 = 索引_.value(名稱.toLower(), -1);
        if (索引 < 0) {
            錯誤_ = QStringLiteral("檔案缺少部分內容，可能已損壞");
            錯誤_.詳細 = QStringLiteral("missing %1").arg(名稱);
            return false;
        }
        zip_stat_t 資訊;
        zip_stat_init(&資訊);
        if (zip_stat_index(檔_, 索引, 0, &資訊) != 0 || !(資訊.valid & ZIP_STAT_SIZE)) {
            錯誤_ = 損壞;
            錯誤_.詳細 = 名稱;
            return false;
        }
        if (static_cast<qint64>(資訊.size) > 最大部件位元組) {
            錯誤_ = QStringLiteral("內容過大");
            錯誤_.詳細 = 名稱;
            return false;
        }
        zip_file_t* f = zip_fopen_index(檔_, 索引, 0);
        if (!f) {
            錯誤_ = 損壞;
            錯誤_.詳細 = QStringLiteral("%1: %2").arg(名稱, QString::fromUtf8(zip_strerror(檔_)));
            return false;
        }
        // Read to the end, one byte past the stated size, so that the library
        // compares the checksum: a part cut short, grown or changed is damaged.
        內容->resize(static_cast<qsizetype>(資訊.size) + 1);
        qint64 已讀 = 0;
        bool 成功 = true;
        for (;;) {
            const qint64 剩 = 內容->size() - 已讀;
            const zip_int64_t n = zip_fread(f, 內容->data() + 已讀, static_cast<zip_uint64_t>(剩));
            if (n < 0) {
                成功 = false;
                break;
            }
            if (n == 0) break;
            已讀 += n;
            if (已讀 > static_cast<qint64>(資訊.size)) {
                成功 = false;
                break;
            }
        }
        if (成功 && 已讀 != static_cast<qint64>(資訊.size)) 成功 = false;
        if (!成功) {
            // The library's words only where it found a fault: a part that
            // ends short of (or runs past) its stated size is no fault to it.
            zip_error_t* e = zip_file_get_error(f);
            const char* 原因 =
                e && zip_error_code_zip(e) != ZIP_ER_OK ? zip_error_strerror(e) : nullptr;
            錯誤_ = 損壞;
            錯誤_.詳細 =
                原因 ? QStringLiteral("%1: %2").arg(名稱, QString::fromUtf8(原因))
                     : QStringLiteral("%1: %2 of %3 bytes").arg(名稱).arg(已讀).arg(資訊.size);
        }
        zip_fclose(f);
        內容->resize(static_cast<qsizetype>(已讀));
        return 成功;
    }

  private:
    zip_t* 檔_ = nullptr;
    QHash<QString, zip_int64_t> 索引_;
    錯誤訊息 錯誤_;
};

// "AB12" -> column 28, row 12.
bool 解析儲存格位址(QStringView 位址, int* 列, int* 欄) {
    int i = 0, c = 0, r = 0;
    while (i < 位址.size() && 位址[i].unicode() < 128 && 位址[i].isLetter()) {
        c = c * 26 + (位址[i].toUpper().unicode() - 'A' + 1);
        if (c > 最大欄) return false;
        ++i;
    }
    const int 字母 = i;
    while (i < 位址.size() && 位址[i].unicode() < 128 && 位址[i].isDigit()) {
        r = r * 10 + (位址[i].unicode() - '0');
        if (r > 最大列) return false;
        ++i;
    }
    if (字母 == 0 || i == 字母 || i != 位址.size() || r < 1) return false;
    *列 = r;
    *欄 = c;
    return true;
}

// ---- the package: parts found through their relationships

QString 部件資料夾(const QString& 部件) {
    const int 斜 = 部件.lastIndexOf(QLatin1Char('/'));
    return 斜 < 0 ? QString() : 部件.left(斜);
}

// The part a relationship's target names, from the part that holds it.
QString 解析目標(const QString& 來源部件, const QString& 目標) {
    QString t = QUrl::fromPercentEncoding(目標.toUtf8());
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString 全 =
        t.startsWith(QLatin1Char('/')) ? t : 部件資料夾(來源部件) + QLatin1Char('/') + t;
    QStringList 段;
    for (const QString& s : 全.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (s == QLatin1String(".")) continue;
        if (s == QLatin1String("..")) {
            if (!段.isEmpty()) 段.removeLast();
            continue;
        }
        段 << s;
    }
    return 段.join(QLatin1Char('/'));
}

QString 關聯部件(const QString& 部件) {
    const QString 資料夾 = 部件資料夾(部件);
    const QString 名 = 部件.mid(資料夾.isEmpty() ? 0 : 資料夾.size() + 1);
    return (資料夾.isEmpty() ? QString() : 資料夾 + QLatin1Char('/')) + QStringLiteral("_rels/") +
           名 + QStringLiteral(".rels");
}

struct 關聯 {
    QString 種類;  // the last word of its type: worksheet, chartsheet, styles...
    QString 部件;
};

// 所在: what the part is to the user (the workbook, sheet "X"); the part's
// name and the parser's words go to the detail line.
bool 解析XML錯誤(const QXmlStreamReader& x, const QString& 部件, 錯誤訊息* 錯誤,
                 const QString& 所在 = QStringLiteral("活頁簿")) {
    if (!x.hasError()) return false;
    *錯誤 = QStringLiteral("%1的內容有誤，檔案可能已損壞").arg(所在);
    錯誤->詳細 =
        QStringLiteral("%1, line %2: %3").arg(部件).arg(x.lineNumber()).arg(x.errorString());
    return true;
}

// The relationships of a part, by id; none when it has no relationship part.
bool 讀關聯(壓縮檔& 檔, const QString& 部件, QHash<QString, 關聯>* 關聯們, 錯誤訊息* 錯誤) {
    const QString 名 = 關聯部件(部件);
    if (!檔.有(名)) return true;
    QByteArray 內容;
    if (!檔.讀取(名, &內容)) return *錯誤 = 檔.錯誤(), false;
    QXmlStreamReader x(內容);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != QLatin1String("Relationship")) continue;
        const auto a = x.attributes();
        if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
        const QString 型 = a.value(QLatin1String("Type")).toString();
        關聯們->insert(a.value(QLatin1String("Id")).toString(),
                       {型.section(QLatin1Char('/'), -1),
                        解析目標(部件, a.value(QLatin1String("Target")).toString())});
    }
    return !解析XML錯誤(x, 名, 錯誤);
}

// The text of a shared string or an inline string: its <t> elements, without
// the phonetic runs (<rPh>).
QString 讀字串項(QXmlStreamReader& x, QLatin1String 結束元素) {
    QString 文字;
    int 注音深度 = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("rPh")) ++注音深度;
            if (x.name() == QLatin1String("t") && 注音深度 == 0) {
                // Blanks at either end count only where the text says to keep
                // them (xml:space="preserve"), as Excel reads it.
                const bool 保留 =
                    x.attributes().value(QLatin1String("http://www.w3.org/XML/1998/namespace"),
                                         QLatin1String("space")) == QLatin1String("preserve");
                const QString t = x.readElementText();
                文字 += 保留 ? t : 去除XML空白(t);
            }
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("rPh")) --注音深度;
            if (x.name() == 結束元素) break;
        }
    }
    return 還原Excel跳脫(文字);
}

struct 表資訊 {
    QString 名稱;
    QString 部件;
    Excel工作表種類 種類 = Excel工作表種類::工作表;
    bool 隱藏 = false;
};

struct 活頁簿資訊 {
    QVector<表資訊> 工作表;
    QStringList 共用字串;
    QVector<std::shared_ptr<const Excel數字格式>> 樣式格式;  // per cell style (cellXfs)
    bool 日期1904 = false;
};

// The workbook part: through the package's relationships, or where Excel puts
// it when the package has none.
QString 找活頁簿(壓縮檔& 檔, 錯誤訊息* 錯誤) {
    QHash<QString, 關聯> 根;
    if (!讀關聯(檔, QString(), &根, 錯誤)) return {};
    for (const 關聯& r : std::as_const(根)) {
        if (r.種類 != QLatin1String("officeDocument")) continue;
        if (r.部件.isEmpty()) {
            *錯誤 = QStringLiteral("檔案缺少部分內容，可能已損壞");
            錯誤->詳細 = QStringLiteral("the officeDocument relationship has no target");
        }
        return r.部件;
    }
    return QStringLiteral("xl/workbook.xml");
}

// An .xls converted by LibreOffice (run in the US English locale) carries the
// locale's short date and date-time, Excel's built-in formats 14 and 22, as
// tagged codes; Excel shows those built-ins in the Taiwanese short date.
QString 轉換後的內建格式(const QString& 碼) {
    if (碼 == QLatin1String("[$-409]m/d/yyyy")) return Excel內建格式(14);
    if (碼 == QLatin1String("[$-409]m/d/yyyy\\ h:mm")) return Excel內建格式(22);
    return 碼;
}

bool 讀活頁簿(壓縮檔& 檔, 活頁簿資訊* 資訊, bool 轉自xls, 錯誤訊息* 錯誤) {
    const QString 活頁簿 = 找活頁簿(檔, 錯誤);
    if (活頁簿.isEmpty()) return false;
    QByteArray 內容;
    if (!檔.讀取(活頁簿, &內容)) return *錯誤 = 檔.錯誤(), false;
    QHash<QString, 關聯> 關聯們;
    if (!讀關聯(檔, 活頁簿, &關聯們, 錯誤)) return false;
    {
        QXmlStreamReader x(內容);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement()) continue;
            if (x.name() == QLatin1String("workbookPr")) {
                const auto v = x.attributes().value(QLatin1String("date1904"));
                資訊->日期1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (x.name() == QLatin1String("sheet")) {
                表資訊 表;
                QString 編號;
                for (const QXmlStreamAttribute& a : x.attributes()) {
                    if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                        編號 = a.value().toString();
                    else if (a.name() == QLatin1String("name"))
                        表.名稱 = a.value().toString();
                    else if (a.name() == QLatin1String("state"))
                        表.隱藏 = a.value() != QLatin1String("visible");
                }
                const auto it = 關聯們.constFind(編號);
                if (it == 關聯們.constEnd())
                    return *錯誤 = QStringLiteral("工作表「%1」找不到內容").arg(表.名稱), false;
                表.部件 = it->部件;
                if (it->種類 == QLatin1String("chartsheet"))
                    表.種類 = Excel工作表種類::圖表;
                else if (it->種類 == QLatin1String("dialogsheet") ||
                         it->種類.contains(QLatin1String("acrosheet"), Qt::CaseInsensitive))
                    表.種類 = Excel工作表種類::其他;
                資訊->工作表.push_back(表);
            }
        }
        if (解析XML錯誤(x, 活頁簿, 錯誤)) return false;
    }
    if (資訊->工作表.isEmpty()) return *錯誤 = QStringLiteral("活頁簿沒有工作表"), false;

    // Shared strings and styles by their relationships; a package that lacks
    // them may still have the parts under their usual names.
    auto 找部件 = [&](QLatin1String 種類, QLatin1String 常用名) {
        for (const 關聯& r : std::as_const(關聯們))
            if (r.種類 == 種類) return r.部件;
        const QString 名 = 解析目標(活頁簿, 常用名);
        return 檔.有(名) ? 名 : QString();
    };
    const QString 字串部件 =
        找部件(QLatin1String("sharedStrings"), QLatin1String("sharedStrings.xml"));
    if (!字串部件.isEmpty()) {
        if (!檔.讀取(字串部件, &內容)) return *錯誤 = 檔.錯誤(), false;
        QXmlStreamReader x(內容);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                資訊->共用字串 << 讀字串項(x, QLatin1String("si"));
        }
        if (解析XML錯誤(x, 字串部件, 錯誤)) return false;
    }
    const QString 樣式部件 = 找部件(QLatin1String("styles"), QLatin1String("styles.xml"));
    if (!樣式部件.isEmpty()) {
        if (!檔.讀取(樣式部件, &內容)) return *錯誤 = 檔.錯誤(), false;
        QXmlStreamReader x(內容);
        QHash<int, QString> 自訂;
        bool 在格式區 = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("numFmt")) {
                    const QString 碼 = x.attributes().value(QLatin1String("formatCode")).toString();
                    自訂.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                轉自xls ? 轉換後的內建格式(碼) : 碼);
                } else if (x.name() == QLatin1String("cellXfs"))
                    在格式區 = true;
                else if (x.name() == QLatin1String("xf") && 在格式區) {
                    const int 編號 = x.attributes().value(QLatin1String("numFmtId")).toInt();
                    資訊->樣式格式 << Excel數字格式::取得(自訂.value(編號, Excel內建格式(編號)));
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
                在格式區 = false;
            }
        }
        if (解析XML錯誤(x, 樣式部件, 錯誤)) return false;
    }
    return true;
}

// 儲存值: what the .xls the workbook was converted from stored for its formula
// and TRUE/FALSE cells; it wins over the converter's value, under the
// converter's number format.
bool 讀工作表(壓縮檔& 檔, const 活頁簿資訊& 資訊, const QString& 部件, Excel讀取工作表* 表,
              qint64* 總數, QVector<Excel讀取問題>* 問題, 錯誤訊息* 錯誤,
              const QVector<xls儲存值>* 儲存值 = nullptr) {
    QHash<quint64, int> 儲存;
    if (儲存值)
        for (int i = 0; i < 儲存值->size(); ++i)
            儲存.insert(格鍵((*儲存值)[i].列, (*儲存值)[i].欄), i);
    const QString 所在 = QStringLiteral("工作表「%1」").arg(表->名稱);
    QByteArray 內容;
    if (!檔.讀取(部件, &內容)) {
        *錯誤 = 檔.錯誤();
        錯誤->原因 = 所在 + 錯誤->原因;
        return false;
    }
    static const auto 一般 = Excel數字格式::取得(QStringLiteral("General"));
    // Dates repeat, and making a local date and time asks the system for its
    // time zone: each day is made once.
    QHash<double, QDateTime> 日期們;
    QXmlStreamReader x(內容);
    int 列 = 0, 下一欄 = 1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            const auto r = x.attributes().value(QLatin1String("r"));
            列 = r.isEmpty() ? 列 + 1 : r.toInt();
            if (列 < 1 || 列 > 最大列)
                return *錯誤 = QStringLiteral("%1的列號無效，檔案可能已損壞").arg(所在), false;
            下一欄 = 1;
            continue;
        }
        if (x.name() != QLatin1String("c")) continue;
        int 格列 = qMax(列, 1), 格欄 = 下一欄;
        const QXmlStreamAttributes 屬性 = x.attributes();
        const auto 位址 = 屬性.value(QLatin1String("r"));
        if (!位址.isEmpty() && !解析儲存格位址(位址, &格列, &格欄))
            return *錯誤 = QStringLiteral("%1的儲存格位址「%2」無效，檔案可能已損壞")
                               .arg(所在, 位址.toString()),
                   false;
        if (格欄 < 1 || 格欄 > 最大欄)
            return *錯誤 = QStringLiteral("%1的儲存格位置無效，檔案可能已損壞").arg(所在), false;
        下一欄 = 格欄 + 1;
        const auto 型別 = 屬性.value(QLatin1String("t"));
        const int 樣式 = 屬性.value(QLatin1String("s")).toInt();
        const Excel數字格式& 格式 =
            樣式 >= 0 && 樣式 < 資訊.樣式格式.size() ? *資訊.樣式格式[樣式] : *一般;
        QString 值文字;
        QString 內嵌;
        bool 有內嵌 = false, 有值元素 = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("v")) {
                    有值元素 = true;
                    // The text of the value, without the copy readElementText makes.
                    while (!x.atEnd()) {
                        x.readNext();
                        if (x.isCharacters())
                            值文字 += x.text();
                        else if (x.isEndElement())
                            break;
                        else if (x.isStartElement())
                            x.raiseError(QStringLiteral("<v> 中不應有元素"));
                    }
                } else if (x.name() == QLatin1String("is")) {
                    內嵌 = 讀字串項(x, QLatin1String("is"));
                    有內嵌 = true;
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                break;
            }
        }
        if (x.hasError()) break;
        Excel讀取儲存格 格;
        if (!儲存.isEmpty()) {
            if (const auto it = 儲存.constFind(格鍵(格列, 格欄)); it != 儲存.constEnd()) {
                const xls儲存值& v = (*儲存值)[*it];
                const bool 有 = 儲存值格(v, 格式, 資訊.日期1904, &格);
                if (是非數字(v)) 問題->push_back(非數字問題(表->名稱, 格列, 格欄, v.數));
                儲存.erase(it);
                if (!有) continue;
                if (++*總數 > 最大儲存格數)
                    return *錯誤 = QStringLiteral("活頁簿過大（超過 %L1 格）").arg(最大儲存格數),
                           false;
                表->設定(格列, 格欄, std::move(格));
                continue;
            }
        }
        // No value, or an empty one (<v/>, a formula without its result): an
        // empty cell; but a text formula whose result is "" gives that text.
        const bool 空文字結果 = 型別 == QLatin1String("str") && 有值元素;
        if (值文字.isEmpty() && !有內嵌 && !空文字結果) continue;
        if (型別 == QLatin1String("s")) {
            bool ok = false;
            const int i = 值文字.trimmed().toInt(&ok);
            if (!ok || i < 0 || i >= 資訊.共用字串.size())
                return *錯誤 = QStringLiteral("%1儲存格 %2 的文字不在檔案中，檔案可能已損壞")
                                   .arg(所在, 格位址(格列, 格欄)),
                       false;
            格.值 = 資訊.共用字串[i].isNull() ? QStringLiteral("") : 資訊.共用字串[i];
            格.文字 = 格式.顯示文字(資訊.共用字串[i]);
        } else if (型別 == QLatin1String("inlineStr")) {
            // An empty inline text is a cell holding "", as an empty shared string is.
            const QString& 文 = 有內嵌 ? 內嵌 : 值文字;
            格.值 = 文.isNull() ? QStringLiteral("") : 文;
            格.文字 = 格式.顯示文字(文);
        } else if (型別 == QLatin1String("str")) {
            格.值 = 值文字.isNull() ? QStringLiteral("") : 值文字;
            格.文字 = 格式.顯示文字(值文字);
        } else if (型別 == QLatin1String("e")) {
            格.值 = 格.文字 = 值文字;
        } else if (型別 == QLatin1String("b")) {
            const bool b =
                值文字.trimmed() == QLatin1String("1") ||
                值文字.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            格.值 = b;
            格.文字 = b ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (型別 == QLatin1String("d")) {
            const QDateTime t = QDateTime::fromString(值文字.trimmed(), Qt::ISODate);
            if (!t.isValid()) {
                格.值 = 格.文字 = 值文字;
            } else {
                格.值 = t;
                const double 序號 = (資訊.日期1904 ? QDateTime(QDate(1904, 1, 1), QTime(0, 0))
                                                   : QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
                                        .msecsTo(t) /
                                    86400000.0;
                格.文字 = 格式.是日期() ? 格式.顯示(序號, 資訊.日期1904)
                                        : t.toString(t.time() == QTime(0, 0)
                                                         ? QStringLiteral("yyyy/M/d")
                                                         : QStringLiteral("yyyy/M/d HH:mm"));
            }
        } else {
            bool ok = false;
            const double d = QStringView(值文字).trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(d)) {
                // One cell the import can do without (its row skipped): said
                // with its place, the rest of the workbook still read.
                問題->push_back({表->名稱, 格列, 格欄,
                                 QStringLiteral("數值「%1」無法讀取").arg(值文字.left(40))});
                continue;
            }
            格.文字 = 格式.顯示(d, 資訊.日期1904);
            if (格式.是日期() && 是日期序號(d, 資訊.日期1904)) {
                auto it = 日期們.constFind(d);
                if (it == 日期們.constEnd()) {
                    if (日期們.size() > 100000) 日期們.clear();
                    it = 日期們.insert(d, 序號日期(d, 資訊.日期1904));
                }
                格.值 = *it;
            } else
                格.值 = d;
        }
        if (++*總數 > 最大儲存格數)
            return *錯誤 = QStringLiteral("活頁簿過大（超過 %L1 格）").arg(最大儲存格數), false;
        表->設定(格列, 格欄, std::move(格));
    }
    if (解析XML錯誤(x, 部件, 錯誤, 所在)) return false;
    // Stored values of cells the converter left out, in General form.
    for (auto it = 儲存.cbegin(); it != 儲存.cend(); ++it) {
        Excel讀取儲存格 格;
        const xls儲存值& v = (*儲存值)[*it];
        if (是非數字(v))
            問題->push_back(非數字問題(表->名稱, v.列, v.欄, v.數));
        else if (儲存值格(v, *一般, 資訊.日期1904, &格))
            表->設定(v.列, v.欄, std::move(格));
    }
    return true;
}

}  // namespace

namespace {

// 紀錄: what the .xls the file was converted from lists and stores, when it
// could be read: its sheets' order and kinds and its stored values win.
Excel讀取結果 讀取活頁簿檔(const QString& 路徑, bool 轉自xls, const xls活頁簿紀錄* 紀錄 = nullptr) {
    壓縮檔 檔(路徑);
    if (!檔.開啟()) return 失敗(檔.錯誤());
    活頁簿資訊 資訊;
    錯誤訊息 錯誤;
    if (!讀活頁簿(檔, &資訊, 轉自xls, &錯誤)) return 失敗(錯誤);
    Excel讀取結果 結果;
    qint64 總數 = 0;
    if (紀錄) {
        QStringList 名稱;
        for (const 表資訊& 表資 : std::as_const(資訊.工作表)) 名稱 << 表資.名稱;
        const auto 填表 = [&](int j, const xls工作表紀錄* 登記, Excel讀取工作表* 表) {
            if (j < 0) {
                // A worksheet the converter lost: what the file stored of it.
                for (const xls儲存值& v : 登記->儲存值) {
                    Excel讀取儲存格 格;
                    static const auto 一般 = Excel數字格式::取得(QStringLiteral("General"));
                    if (是非數字(v))
                        結果.問題.push_back(非數字問題(表->名稱, v.列, v.欄, v.數));
                    else if (儲存值格(v, *一般, 資訊.日期1904, &格))
                        表->設定(v.列, v.欄, std::move(格));
                }
                return true;
            }
            const 表資訊& 表資 = 資訊.工作表[j];
            if (!登記) 表->種類 = 表資.種類, 表->隱藏 = 表資.隱藏;
            return 表->種類 != Excel工作表種類::工作表 ||
                   讀工作表(檔, 資訊, 表資.部件, 表, &總數, &結果.問題, &錯誤,
                            登記 ? &登記->儲存值 : nullptr);
        };
        if (!依xls表目錄(名稱, *紀錄, &結果.工作表, 填表)) return 失敗(錯誤);
        結果.成功 = true;
        結果.提醒 = 結果.問題說明();
        return 結果;
    }
    for (const 表資訊& 表資 : std::as_const(資訊.工作表)) {
        Excel讀取工作表 表;
        表.名稱 = 表資.名稱;
        表.種類 = 表資.種類;
        表.隱藏 = 表資.隱藏;
        // A chart sheet holds no cells; a worksheet's part must be there.
        if (表.種類 == Excel工作表種類::工作表 &&
            !讀工作表(檔, 資訊, 表資.部件, &表, &總數, &結果.問題, &錯誤))
            return 失敗(錯誤);
        結果.工作表.push_back(std::move(表));
    }
    結果.成功 = true;
    結果.提醒 = 結果.問題說明();
    return 結果;
}

}  // namespace

Excel讀取結果 讀取xlsx(const QString& 路徑) { return 具名(讀取活頁簿檔(路徑, false), 路徑); }

// ---------------------------------------------------------------- .xls

namespace {

class FreeXL檔 {
  public:
    ~FreeXL檔() {
        if (h) freexl_close(h);
    }
    const void* h = nullptr;
};

錯誤訊息 FreeXL錯誤(int 碼) {
    錯誤訊息 e;
    switch (碼) {
        case FREEXL_FILE_NOT_FOUND:
            e = QStringLiteral("找不到檔案");
            break;
        // FreeXL reads a file the record reader walked whole: memory it
        // cannot have is a size read from a damaged field, not a machine short
        // of memory (the default below).
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
            e = QStringLiteral("檔案中沒有活頁簿");
            break;
        default:
            e = 損壞;
    }
    e.詳細 = QStringLiteral("FreeXL error %1").arg(碼);
    return e;
}

const QString 密碼保護 = QStringLiteral("檔案有密碼保護，無法讀取；請在 Excel 中移除密碼後再試");

QString& 轉換程式設定() {
    static QString 程式 = QStringLiteral("*");  // "*": soffice on the PATH
    return 程式;
}

// The values of an .xls through FreeXL: numbers in General form and no formula
// results, as FreeXL gives neither formats nor results.
// 紀錄: the sheet list read from the file, when it could be: FreeXL lists
// chart sheets too, and fails on reading their cells, so they are not read.
Excel讀取結果 以FreeXL讀取(const QString& 路徑, const xls活頁簿紀錄* 紀錄) {
    FreeXL檔 檔;
    // The handle is closed also when the open fails (what it read so far).
    int r = freexl_open(QFile::encodeName(路徑).constData(), &檔.h);
    if (r != FREEXL_OK) return 失敗(FreeXL錯誤(r));
    unsigned int 密碼 = 0;
    if (freexl_get_info(檔.h, FREEXL_BIFF_PASSWORD, &密碼) == FREEXL_OK &&
        密碼 == FREEXL_BIFF_OBFUSCATED)
        return 失敗(密碼保護);
    unsigned int 表數 = 0;
    if ((r = freexl_get_info(檔.h, FREEXL_BIFF_SHEET_COUNT, &表數)) != FREEXL_OK)
        return 失敗(FreeXL錯誤(r));
    Excel讀取結果 結果;
    qint64 總數 = 0;
    for (unsigned short i = 0; i < 表數; ++i) {
        Excel讀取工作表 表;
        const char* 名稱 = nullptr;
        if ((r = freexl_get_worksheet_name(檔.h, i, &名稱)) != FREEXL_OK)
            return 失敗(FreeXL錯誤(r));
        表.名稱 = 名稱 ? QString::fromUtf8(名稱) : QString();
        if (紀錄 && 紀錄->工作表.size() == static_cast<qsizetype>(表數) &&
            紀錄->工作表[i].種類 != Excel工作表種類::工作表) {
            結果.工作表.push_back(std::move(表));
            continue;
        }
        if ((r = freexl_select_active_worksheet(檔.h, i)) != FREEXL_OK) return 失敗(FreeXL錯誤(r));
        unsigned int 列數 = 0;
        unsigned short 欄數 = 0;
        if ((r = freexl_worksheet_dimensions(檔.h, &列數, &欄數)) != FREEXL_OK)
            return 失敗(FreeXL錯誤(r));
        if (static_cast<qint64>(列數) * 欄數 + 總數 > 最大儲存格數)
            return 失敗(QStringLiteral("活頁簿過大（超過 %L1 格）").arg(最大儲存格數));
        for (unsigned int 列 = 0; 列 < 列數; ++列) {
            for (unsigned short 欄 = 0; 欄 < 欄數; ++欄) {
                FreeXL_CellValue 值;
                if ((r = freexl_get_cell_value(檔.h, 列, 欄, &值)) != FREEXL_OK)
                    return 失敗(FreeXL錯誤(r));
                Excel讀取儲存格 格;
                switch (值.type) {
                    case FREEXL_CELL_INT:
                        格.值 = static_cast<double>(值.value.int_value);
                        格.文字 = QString::number(值.value.int_value);
                        break;
                    case FREEXL_CELL_DOUBLE:
                        if (!std::isfinite(值.value.double_value)) {
                            結果.問題.push_back(非數字問題(表.名稱, static_cast<int>(列) + 1,
                                                           欄 + 1, 值.value.double_value));
                            continue;
                        }
                        格.值 = 值.value.double_value;
                        格.文字 = Excel顯示文字(值.value.double_value, QString());
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                        格.值 = 格.文字 =
                            QString::fromUtf8(值.value.text_value ? 值.value.text_value : "");
                        break;
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME: {
                        const QString 原文 =
                            QString::fromUtf8(值.value.text_value ? 值.value.text_value : "");
                        QDateTime t;
                        if (值.type == FREEXL_CELL_DATE)
                            t = QDateTime(QDate::fromString(原文, QStringLiteral("yyyy-MM-dd")),
                                          QTime(0, 0));
                        else if (值.type == FREEXL_CELL_DATETIME)
                            t = QDateTime::fromString(原文, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                        格.值 = t.isValid() ? QVariant(t) : QVariant(原文);
                        if (值.type == FREEXL_CELL_TIME)
                            格.文字 = 原文;
                        else if (t.isValid())
                            格.文字 = t.toString(值.type == FREEXL_CELL_DATE
                                                     ? QStringLiteral("yyyy/M/d")
                                                     : QStringLiteral("yyyy/M/d HH:mm:ss"));
                        else
                            格.文字 = 原文;
                        break;
                    }
                    default:
                        continue;
                }
                ++總數;
                表.設定(static_cast<int>(列) + 1, 欄 + 1, std::move(格));
            }
        }
        結果.工作表.push_back(std::move(表));
    }
    結果.成功 = true;
    return 結果;
}

// FreeXL gives nothing for a formula cell and TRUE/FALSE cells: what the file
// stored for them is put in, in General form, and the sheets take the kinds
// the file gives them.
void 套用xls紀錄(Excel讀取結果* 結果, const xls活頁簿紀錄& 紀錄) {
    QVector<Excel讀取工作表> 讀到 = std::move(結果->工作表);
    QStringList 名稱;
    for (const Excel讀取工作表& 表 : std::as_const(讀到)) 名稱 << 表.名稱;
    static const auto 一般 = Excel數字格式::取得(QStringLiteral("General"));
    結果->工作表.clear();
    依xls表目錄(名稱, 紀錄, &結果->工作表,
                [&](int j, const xls工作表紀錄* 登記, Excel讀取工作表* 表) {
                    if (j >= 0) {
                        const QString 名 = 表->名稱;
                        const Excel工作表種類 種類 = 表->種類;
                        const bool 隱藏 = 表->隱藏;
                        *表 = std::move(讀到[j]);
                        表->名稱 = 名;
                        if (登記) 表->種類 = 種類, 表->隱藏 = 隱藏;
                    }
                    if (登記) {
                        for (const xls儲存值& v : 登記->儲存值) {
                            Excel讀取儲存格 格;
                            if (是非數字(v))
                                結果->問題.push_back(非數字問題(表->名稱, v.列, v.欄, v.數));
                            else if (儲存值格(v, *一般, false, &格))
                                表->設定(v.列, v.欄, std::move(格));
                        }
                        // Elapsed times keep their whole hours ("255:10:10"), where
                        // FreeXL gives the time of day alone.
                        for (const xls儲存值& v : 登記->經過時間)
                            if (表->有值(v.列, v.欄))
                                表->設定(v.列, v.欄,
                                         數字儲存格(v.數, *Excel數字格式::取得(v.文), false));
                    }
                    return true;
                });
}

// An .xls FreeXL cannot read (a cell holding an empty text) read from what
// the record reader kept: every number and text cell under its number
// format, the stored results of formulas and TRUE/FALSE and error cells.
Excel讀取結果 以xls紀錄讀取(const xls活頁簿紀錄& 紀錄) {
    Excel讀取結果 結果;
    qint64 總數 = 0;
    for (const xls工作表紀錄& 登記 : 紀錄.工作表) {
        Excel讀取工作表 表;
        表.名稱 = 登記.名稱;
        表.種類 = 登記.種類;
        表.隱藏 = 登記.隱藏;
        for (const QVector<xls儲存值>* 值們 : {&登記.儲存格, &登記.儲存值})
            for (const xls儲存值& v : *值們) {
                const QString 碼 = 紀錄.格式碼.contains(v.格式號) ? 紀錄.格式碼.value(v.格式號)
                                                                 : Excel內建格式(v.格式號);
                Excel讀取儲存格 格;
                if (是非數字(v)) {
                    結果.問題.push_back(非數字問題(表.名稱, v.列, v.欄, v.數));
                    continue;
                }
                if (!儲存值格(v, *Excel數字格式::取得(碼), 紀錄.日期1904, &格)) continue;
                if (++總數 > 最大儲存格數)
                    return 失敗(QStringLiteral("活頁簿過大（超過 %L1 格）").arg(最大儲存格數));
                表.設定(v.列, v.欄, std::move(格));
            }
        結果.工作表.push_back(std::move(表));
    }
    結果.成功 = true;
    結果.提醒 = 結果.問題說明();
    return 結果;
}

// FreeXL reads the fields of a record as the file gives them: run in a child
// process, a file that crashes it or makes it hang ends in the damaged-file
// refusal and never takes the program down. The result comes back whole.
constexpr int FreeXL逾時毫秒 = 60000;

QByteArray 結果位元組(const Excel讀取結果& r) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s << r.成功 << r.錯誤 << r.詳細 << qint32(r.問題.size());
    for (const Excel讀取問題& p : r.問題) s << p.工作表 << qint32(p.列) << qint32(p.欄) << p.說明;
    s << qint32(r.工作表.size());
    for (const Excel讀取工作表& 表 : r.工作表) {
        s << 表.名稱 << qint32(static_cast<int>(表.種類)) << 表.隱藏
          << qint64(表.已填儲存格().size());
        for (const Excel已填儲存格& 格 : 表.已填儲存格())
            s << qint32(格.列) << qint32(格.欄) << 格.格.值 << 格.格.文字;
    }
    return b;
}

std::optional<Excel讀取結果> 位元組結果(const QByteArray& b) {
    QDataStream s(b);
    Excel讀取結果 r;
    qint32 問題數 = 0, 表數 = 0;
    s >> r.成功 >> r.錯誤 >> r.詳細 >> 問題數;
    if (s.status() != QDataStream::Ok || 問題數 < 0 || 問題數 > 最大儲存格數) return {};
    for (qint32 i = 0; i < 問題數; ++i) {
        Excel讀取問題 p;
        qint32 列 = 0, 欄 = 0;
        s >> p.工作表 >> 列 >> 欄 >> p.說明;
        p.列 = 列, p.欄 = 欄;
        r.問題.push_back(p);
    }
    s >> 表數;
    if (s.status() != QDataStream::Ok || 表數 < 0) return {};
    for (qint32 i = 0; i < 表數; ++i) {
        Excel讀取工作表 表;
        qint32 種類 = 0;
        qint64 格數 = 0;
        s >> 表.名稱 >> 種類 >> 表.隱藏 >> 格數;
        if (s.status() != QDataStream::Ok || 種類 < 0 || 種類 > 2 || 格數 < 0 ||
            格數 > 最大儲存格數)
            return {};
        表.種類 = static_cast<Excel工作表種類>(種類);
        for (qint64 k = 0; k < 格數; ++k) {
            qint32 列 = 0, 欄 = 0;
            Excel讀取儲存格 格;
            s >> 列 >> 欄 >> 格.值 >> 格.文字;
            if (s.status() != QDataStream::Ok || 列 < 1 || 欄 < 1) return {};
            表.設定(列, 欄, std::move(格));
        }
        r.工作表.push_back(std::move(表));
    }
    return r;
}

Excel讀取結果 在子程序以FreeXL讀取(const QString& 路徑, const xls活頁簿紀錄& 紀錄) {
    const std::optional<QByteArray> 答 =
        在子程序執行([&] { return 結果位元組(以FreeXL讀取(路徑, &紀錄)); }, FreeXL逾時毫秒);
    std::optional<Excel讀取結果> r;
    if (答) r = 位元組結果(*答);
    return r ? *r : 失敗(損壞);
}

// A compound file cut short: a sector its allocation table uses lies past the
// end of the file. (A damaged copy the converter would otherwise load as text.)
bool 複合檔不完整(const QString& 路徑) {
    QFile 檔(路徑);
    if (!檔.open(QIODevice::ReadOnly)) return false;
    const qint64 大小 = 檔.size();
    const QByteArray 頭 = 檔.read(512);
    if (頭.size() < 512) return true;
    const auto u16 = [](const QByteArray& b, int i) {
        return qFromLittleEndian<quint16>(b.constData() + i);
    };
    const auto u32 = [](const QByteArray& b, int i) {
        return qFromLittleEndian<quint32>(b.constData() + i);
    };
    const int 位移 = u16(頭, 0x1E);
    if (位移 != 9 && 位移 != 12) return false;  // not ours to judge: the readers will
    const qint64 扇區 = qint64(1) << 位移;
    const quint32 配置扇區數 = u32(頭, 0x2C);
    qint64 最後使用 = -1;
    for (quint32 k = 0; k < qMin<quint32>(配置扇區數, 109); ++k) {
        const quint32 號 = u32(頭, 0x4C + 4 * static_cast<int>(k));
        if (號 >= 0xFFFFFFFA) return true;  // a table sector the header lost
        const qint64 起 = (static_cast<qint64>(號) + 1) * 扇區;
        if (起 + 扇區 > 大小 || !檔.seek(起)) return true;
        const QByteArray 表 = 檔.read(扇區);
        if (表.size() < 扇區) return true;
        for (int j = 0; j < 扇區 / 4; ++j)
            if (u32(表, 4 * j) != 0xFFFFFFFF) 最後使用 = static_cast<qint64>(k) * (扇區 / 4) + j;
    }
    // The last sector may be stored short of its full size by some writers.
    return 最後使用 >= 0 && 大小 <= (最後使用 + 1) * 扇區;
}

// The .xls converted to .xlsx in a private folder by the converter, with a
// profile of its own (so a LibreOffice the user has open is not disturbed) and
// a time limit. Empty when it could not be converted.
QString 轉換xls(const QString& 程式, const QString& 路徑, bool biff8, const QTemporaryDir& 資料夾) {
    const QString 輸入 = 資料夾.filePath(QStringLiteral("in/workbook.xls"));
    const QString 輸出資料夾 = 資料夾.filePath(QStringLiteral("out"));
    if (!QDir().mkpath(資料夾.filePath(QStringLiteral("in"))) || !QDir().mkpath(輸出資料夾) ||
        !QFile::copy(路徑, 輸入))
        return {};
    QProcess 程序;
    程序.setProgram(程式);
    程序.setArguments(
        {QStringLiteral("-env:UserInstallation=") +
             QUrl::fromLocalFile(資料夾.filePath(QStringLiteral("profile"))).toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--nolockcheck"),
         // Loaded as Excel or not at all: without a filter the converter takes
         // what its Excel import refuses as plain text, a damaged file as data.
         QStringLiteral("--infilter=") +
             (biff8 ? QStringLiteral("MS Excel 97") : QStringLiteral("MS Excel 95")),
         QStringLiteral("--convert-to"), QStringLiteral("xlsx:Calc MS Excel 2007 XML"),
         QStringLiteral("--outdir"), 輸出資料夾, 輸入});
    QProcessEnvironment 環境 = QProcessEnvironment::systemEnvironment();
    環境.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    環境.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    程序.setProcessEnvironment(環境);
    程序.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_UNIX
    // Its own process group: soffice starts the office as a child of its own,
    // and a conversion that hangs is ended whole.
    程序.setChildProcessModifier([] { ::setsid(); });
#endif
    程序.start();
    if (!程序.waitForStarted(30000)) return {};
    if (!程序.waitForFinished(180000)) {
#ifdef Q_OS_UNIX
        ::kill(-static_cast<pid_t>(程序.processId()), SIGKILL);
#endif
        程序.kill();
        程序.waitForFinished(5000);
        return {};
    }
    const QString 結果 = 輸出資料夾 + QStringLiteral("/workbook.xlsx");
    return 程序.exitStatus() == QProcess::NormalExit && QFileInfo::exists(結果) ? 結果 : QString();
}

}  // namespace

void 設定xls轉換程式(const QString& 程式) { 轉換程式設定() = 程式; }

QString xls轉換程式() {
    const QString& 設定 = 轉換程式設定();
    if (設定 == QLatin1String("*"))
        return QStandardPaths::findExecutable(QStringLiteral("soffice"));
    return 設定;
}

namespace {

const QByteArray 複合檔標記 = QByteArray::fromHex("D0CF11E0A1B11AE1");

Excel讀取結果 讀xls(const QString& 路徑) {
    {
        // An .xls of Excel 5 and later is a compound file; an Excel 4.0
        // worksheet or a text named .xls is not one to read.
        QFile 檔(路徑);
        if (!檔.open(QIODevice::ReadOnly))
            return 失敗(QStringLiteral("無法開啟檔案"), 檔.errorString());
        if (檔.read(8) != 複合檔標記) return 失敗(不是Excel);
    }
    if (複合檔不完整(路徑)) return 失敗(損壞);
    // The file walked record by record first: the sheet list and the values
    // Excel stored. What this cannot walk to its end goes to no other reader.
    const xls活頁簿紀錄 紀錄 = 讀取xls紀錄(路徑);
    if (紀錄.加密) return 失敗(密碼保護);
    if (紀錄.無活頁簿) return 失敗(QStringLiteral("檔案中沒有活頁簿"));
    if (!紀錄.成功) return 失敗(損壞);
    const QString 程式 = xls轉換程式();
    // Cells the record reader walked that a reader's result lacks: the file
    // is not what that reader made of it. Refused, never read short.
    const auto 遺漏失敗 = [](const xls遺漏儲存格& 遺漏) {
        return 失敗(QStringLiteral("檔案中有 %L1 格讀不出來（第一格：%2），檔案可能已損壞；"
                                   "請在 Excel 中開啟並另存為 .xlsx 後再匯入")
                        .arg(遺漏.數)
                        .arg(遺漏.首格));
    };
    xls遺漏儲存格 轉換遺漏;
    QString 提醒;
    if (!程式.isEmpty()) {
        QTemporaryDir 資料夾;
        const QString 轉換後 =
            資料夾.isValid() ? 轉換xls(程式, 路徑, 紀錄.biff8, 資料夾) : QString();
        if (!轉換後.isEmpty()) {
            Excel讀取結果 結果 = 讀取活頁簿檔(轉換後, true, &紀錄);
            if (結果.成功) {
                轉換遺漏 = 比對xls儲存格(紀錄, 結果);
                if (轉換遺漏.數 == 0) return 結果;
            }
        }
        // What the converter could not convert, or converted short, FreeXL
        // reads as it is stored.
        提醒 = 轉換遺漏.數 > 0
                   ? QStringLiteral("LibreOffice 轉換此 .xls 檔時漏掉了儲存格，改為只讀出儲存格的值：")
                   : QStringLiteral("此 .xls 檔無法以 LibreOffice 轉換，只讀出了儲存格的值：");
    } else {
        提醒 = QStringLiteral(
            "此電腦沒有安裝 LibreOffice（libreoffice-calc-nogui），舊版 .xls "
            "檔只讀出了儲存格的值：");
    }
    提醒 += QStringLiteral("數字以一般格式顯示，公式為檔案中儲存的結果。");
    提醒 += QStringLiteral("請在 Excel 中另存為 .xlsx 後再匯入");
    提醒 += 程式.isEmpty() ? QStringLiteral("，或安裝 LibreOffice。") : QStringLiteral("。");
    // FreeXL gives the cells of the sheets after a chart sheet to the wrong
    // sheets, or none: no data rather than wrong data.
    bool 見過非工作表 = false;
    for (const xls工作表紀錄& 表 : 紀錄.工作表) {
        if (表.種類 != Excel工作表種類::工作表)
            見過非工作表 = true;
        else if (見過非工作表 && 轉換遺漏.數 > 0)
            return 遺漏失敗(轉換遺漏);
        else if (見過非工作表)
            return 失敗(QStringLiteral(
                "圖表工作表排在資料工作表之前，這種舊版 .xls 檔只能經 LibreOffice 讀取；"
                "請在 Excel 中另存為 .xlsx 後再匯入，或安裝 LibreOffice"));
    }
    Excel讀取結果 結果 = 在子程序以FreeXL讀取(路徑, 紀錄);
    if (!結果.成功 && 紀錄.有空字串 && 轉換遺漏.數 == 0) {
        // FreeXL cannot read a cell holding an empty text: the file is read
        // from its records, every cell under its format.
        結果 = 以xls紀錄讀取(紀錄);
        if (結果.成功 && 比對xls儲存格(紀錄, 結果).數 == 0) return 結果;
        if (結果.成功) 結果 = 失敗(損壞);
    }
    if (結果.成功) 套用xls紀錄(&結果, 紀錄);
    if (結果.成功) {
        if (const xls遺漏儲存格 遺漏 = 比對xls儲存格(紀錄, 結果); 遺漏.數 > 0)
            return 遺漏失敗(遺漏);
        結果.提醒 = 結果.問題.isEmpty() ? 提醒 : 結果.問題說明() + QStringLiteral("\n") + 提醒;
    } else if (轉換遺漏.數 > 0) {
        結果 = 遺漏失敗(轉換遺漏);
    } else if (!程式.isEmpty()) {
        // Neither the converter's Excel import nor FreeXL could load it.
        結果 = 失敗(損壞);
    }
    if (!結果.成功 && 程式.isEmpty() && 結果.錯誤 != 密碼保護) {
        // FreeXL refuses some valid workbooks (BIFF5 rich text...).
        結果.錯誤 += QStringLiteral(
            "（若檔案在 Excel 中可以開啟：另存為 .xlsx，或安裝 LibreOffice 後再試）");
    }
    return 結果;
}

}  // namespace

Excel讀取結果 讀取xls(const QString& 路徑) { return 具名(讀xls(路徑), 路徑); }

namespace {

// An encrypted .xlsx is a compound file holding the encrypted package.
bool 是加密活頁簿(QFile& 檔) {
    const qint64 大小 = 檔.size();
    uchar* 對映 = 大小 > 0 ? 檔.map(0, 大小) : nullptr;
    if (!對映) return false;
    const QByteArrayView 內容(reinterpret_cast<const char*>(對映), 大小);
    const QString 名 = QStringLiteral("EncryptedPackage");
    const QByteArrayView 名位元組(reinterpret_cast<const char*>(名.utf16()), 名.size() * 2);
    const bool 是 = 內容.indexOf(名位元組) >= 0;
    檔.unmap(對映);
    return 是;
}

}  // namespace

Excel讀取結果 讀取Excel檔(const QString& 路徑) {
    const auto 讀 = [&]() -> Excel讀取結果 {
        QFile 檔(路徑);
        if (!QFileInfo::exists(路徑)) return 失敗(QStringLiteral("找不到檔案"), 路徑);
        if (!檔.open(QIODevice::ReadOnly))
            return 失敗(QStringLiteral("無法開啟檔案"), 檔.errorString());
        const QByteArray 開頭 = 檔.read(8);
        if (開頭.startsWith("PK")) return 讀取活頁簿檔(路徑, false);
        if (開頭 == 複合檔標記) {
            if (是加密活頁簿(檔)) return 失敗(密碼保護);
            return 讀xls(路徑);
        }
        return 失敗(不是Excel);
    };
    return 具名(讀(), 路徑);
}
