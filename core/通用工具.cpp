/*
 * Turns dates, amounts, addresses and mail fields held as text into fixed text forms. The date
 * helpers start from 系統時鐘 or from a digit string, calculate on QDate and return to text through
 * 日期轉民國日期; 整理日期 and 整理年月 trim and pad first and test with 檢查日期 last. Amounts must match a pattern
 * before they are converted, and plain decimals are rounded on their digits. Unreadable text is
 * reported by an empty, unchanged or false result. The one piece of state that a call can change
 * is 郵件開啟器, which 寄送郵件 consults each time.
 */
#include "core/通用工具.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <cmath>

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/formats/民國日期.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

namespace {

// Accepts ASCII digits only; QChar::isDigit would also let full-width digits through. Empty text
// is false, so callers need no separate test for it.
bool 全是數字(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Blanks only, as the stored texts are padded: tabs and line breaks stay.
QString 去空白(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

// A number already wider than 寬度 keeps all its digits, and a negative one is returned without
// padding.
QString 補零(qint64 n, int 寬度) {
    return n < 0 ? QString::number(n) : QString::number(n).rightJustified(寬度, QLatin1Char('0'));
}

QString 民國年(const QDate& d) { return 補零(d.year() - 1911, 3); }

QString 今日加減(int 天數) { return 日期轉民國日期(系統時鐘::今天().addDays(天數)); }

// An even month steps back to the odd one before it, so year 113 with month 5 or 6 gives 1130506.
// The pair never crosses a year, because the last odd month is 11.
QString 期別(const QString& 年, int 月) {
    const int 單月 = 月 % 2 == 1 ? 月 : 月 - 1;
    return 年 + 補零(單月, 2) + 補零(單月 + 1, 2);
}

QString 月底(const QDate& 月中某日) {
    const QDate 末日(月中某日.year(), 月中某日.month(), 月中某日.daysInMonth());
    return 日期轉民國日期(末日);
}

// ---- Number texts ----
// What the numeric parser of the stored texts takes: blanks around, a sign,
// digits with thousands separators, a decimal part, an exponent.
bool 讀數字(const QString& 文字, double& 值) {
    static const QRegularExpression 樣式(
        QStringLiteral(R"(^\s*[+-]?(\d[\d,]*(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!樣式.match(文字).hasMatch()) return false;
    QString s = 文字.trimmed();
    s.remove(QLatin1Char(','));
    bool ok = false;
    值 = s.toDouble(&ok);
    return ok && std::isfinite(值);
}

const int 最多小數位 = 4;

}  // namespace

// 民國日期轉日期 and 日期轉民國日期 are the platform's (platform/formats/民國日期.cpp),
// declared here too for the callers of these helpers.

QString 今日民國日期() { return 今日加減(0); }
QString 三十天後日期() { return 今日加減(30); }
QString 三十天前日期() { return 今日加減(-30); }
QString 六十天前日期() { return 今日加減(-60); }
QString 一百八十天前日期() { return 今日加減(-180); }
// With today at 1130507, sixty days back is 1130308; its first five characters plus "01" give
// 1130301.
QString 六十天前月初() { return 六十天前日期().left(5) + QStringLiteral("01"); }

QString 今日日期斜線() {
    const QString s = 今日民國日期();
    return QStringLiteral("%1/%2/%3")
        .arg(s.left(3).toInt())
        .arg(s.mid(3, 2).toInt())
        .arg(s.mid(5, 2).toInt());
}

qint16 檢查日期(const QString& 日期) {
    if (日期.isEmpty()) return 0;
    return 民國日期轉日期(日期).isValid() ? 0 : 9;
}

void 補零日期字串(QString& 日期, int 寬度) {
    if (寬度 <= 0) 寬度 = 7;
    if (日期.size() == 寬度 - 1 && 全是數字(日期)) 日期.prepend(QLatin1Char('0'));
}

bool 整理日期(QString& 日期) {
    日期 = 日期.trimmed();
    補零日期字串(日期);
    // The length test is what rejects an empty text, since 檢查日期 returns 0 for one. The caller's
    // string stays trimmed and padded even when the result is false.
    return 日期.size() == 7 && 檢查日期(日期) == 0;
}

bool 整理年月(QString& 年月) {
    年月 = 年月.trimmed();
    補零日期字串(年月, 5);
    // Day 01 exists in every month, so only the year and month decide: "9912" is padded to "09912"
    // and tested as 0991201.
    return 年月.size() == 5 && 檢查日期(年月 + QStringLiteral("01")) == 0;
}

QString 本月最後一天() { return 月底(系統時鐘::今天()); }

QString 月底日期(const QString& 民國日期) {
    // Only the year and month count; the day need not be read.
    const int 年位數 = 民國日期.size() == 6 ? 2 : 3;
    const QString 年 = 民國日期.left(年位數), 月 = 民國日期.mid(年位數, 2);
    if (!全是數字(年) || !全是數字(月) || 月.size() != 2) return {};
    const QDate 首日(年.toInt() + 1911, 月.toInt(), 1);
    return 首日.isValid() ? 月底(首日) : QString();
}

QString 目前發票期別() { return 期別(今日民國日期().left(3), 系統時鐘::今天().month()); }

QString 發票期別(const QString& 建檔日期) {
    if (建檔日期.size() != 9) return {};
    // Positions 3 and 6 are skipped without looking at them, so 113-05-07 becomes 1130507 and the
    // period is 1130506.
    const QString 日期 = 建檔日期.left(3) + 建檔日期.mid(4, 2) + 建檔日期.mid(7, 2);
    if (!民國日期轉日期(日期).isValid()) return {};
    return 期別(建檔日期.left(3), 建檔日期.mid(4, 2).toInt());
}

QString 取得請款年月(const QString& 結帳日, const QString& 民國日期) {
    QString 年, 月;
    double 日;
    if (民國日期.isEmpty()) {
        const QDate 今天 = 系統時鐘::今天();
        年 = 民國年(今天);
        月 = 補零(今天.month(), 2);
        日 = 今天.day();
    } else {
        // The cuts assume seven digits; a six-digit date has to be padded before it comes here.
        年 = 民國日期.left(3);
        月 = 民國日期.mid(3, 2);
        日 = 資料庫::val(民國日期.right(2));
    }
    const double 截止日 = 資料庫::val(結帳日);
    // The closing day itself still belongs to the current month. With closing day 25, 1131225
    // gives 11312, while 1131226 moves to month 13 and so becomes 11401.
    if (截止日 > 0 && 日 > 截止日) {
        const auto 下月 = static_cast<qint64>(資料庫::val(月)) + 1;
        if (下月 > 12) {
            月 = QStringLiteral("01");
            年 = 補零(static_cast<qint64>(資料庫::val(年)) + 1, 3);
        } else {
            月 = 補零(下月, 2);
        }
    }
    return 年 + 月;
}

namespace {

// A plain decimal text (a sign, digits with or without separators, at most
// one point; no exponent) rounded half away from zero to 位數 decimals on its
// own digits: a stored amount keeps every digit it has, however many there
// are (a double holds about 15).
bool 十進位文字捨入(const QString& 文字, int 位數, 十進位數* d) {
    static const QRegularExpression 樣式(
        QStringLiteral(R"(^\s*([+-]?)(\d[\d,]*)?(?:\.(\d*))?\s*$)"));
    const auto m = 樣式.match(文字);
    // Both digit groups are optional in the pattern, so a blank text, a lone sign or a lone point
    // matches it and must be refused here.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return false;
    十進位數 數;
    數.整數 = m.captured(2).remove(QLatin1Char(','));
    數.小數 = m.captured(3);
    數.負 = m.captured(1) == QLatin1String("-");
    *d = 十進位四捨五入(數, 位數);
    return true;
}

}  // namespace

QString 數字格式化(const QString& 數字) {
    if (數字.isEmpty()) return 數字;
    double 值 = 0;
    if (!讀數字(數字, 值)) return 數字;

    // The text's own digits when it is a plain decimal; otherwise (an
    // exponent) the value's shortest text (15 significant digits). Either
    // rounded half away from zero to at most four decimals.
    十進位數 d;
    // "1234.56785" takes this path and ends as 1,234.5679. Only a text with an exponent fails
    // here, as 讀數字 has already refused everything else.
    if (!十進位文字捨入(數字, 最多小數位, &d)) {
        d = 十進位四捨五入(值, 最多小數位);
        d.負 = 值 < 0;
    }
    const QString 整數 = d.整數;
    QString 小數 = d.小數;
    while (小數.endsWith(QLatin1Char('0'))) 小數.chop(1);

    // Tested after the trailing zeros are gone, so that "-0.00004", which rounds to zero, is shown
    // as "0" and not "-0".
    const bool 是零 = 整數 == QLatin1String("0") && 小數.isEmpty();
    QString out = (d.負 && !是零) ? QStringLiteral("-") : QString();
    out += 加千分位(整數);
    if (!小數.isEmpty()) out += QLatin1Char('.') + 小數;
    return out;
}

QString 截取字串(const QString& 文字, int 位元組數) { return Big5::截取(文字, 位元組數); }

QString 字串換行(const QString& 文字, int n) {
    if (n < 1 || 文字.size() <= n) return 文字;
    QStringList 段;
    // The last piece may be shorter: "ABCDEFG" with n = 3 gives "ABC DEF G". Here n counts QChars,
    // unlike the Big5 bytes of 截取字串.
    for (qsizetype i = 0; i < 文字.size(); i += n) 段 << 文字.mid(i, n);
    return 去空白(段.join(QLatin1Char(' ')));
}

QString 取第一行(const QString& 文字) {
    // Only a carriage return ends the line: an imported cell broken by a line
    // feed alone stays whole.
    const qsizetype i = 文字.indexOf(QLatin1Char('\r'));
    return i < 0 ? 文字 : 文字.left(i);
}

QVector<QVariant> 搜尋陣列列(const QVector<QVector<QVariant>>& 陣列, const QString& 鍵值) {
    const int 欄數上限 = 51;
    QVector<QVariant> 列(欄數上限);
    if (陣列.isEmpty()) {
        錯誤訊息(QStringLiteral("陣列索引超出範圍"), QStringLiteral("依條件搜尋陣列錯誤"));
        return 列;
    }
    // The search compares fields 0 and 1, so an array with a single field yields the empty row
    // without an error.
    if (陣列.size() == 1) return 列;
    auto 欄位 = [&](qsizetype 欄, qsizetype r) {
        // Fields may hold different numbers of rows; a missing cell reads as empty text instead of
        // indexing past the end.
        return r < 陣列[欄].size() ? 去空白(陣列[欄][r].toString()) : QString();
    };
    for (qsizetype r = 0; r < 陣列[0].size(); ++r) {
        // Only the cells are trimmed, not 鍵值, so a key with blanks around it matches nothing. An
        // empty key matches the first row where either field is blank.
        if (欄位(0, r) != 鍵值 && 欄位(1, r) != 鍵值) continue;
        for (qsizetype c = 0; c < 陣列.size() && c < 欄數上限; ++c) 列[c] = 欄位(c, r);
        // The error is shown only once a row has matched, and that row is still returned with its
        // first 51 fields.
        if (陣列.size() > 欄數上限)
            錯誤訊息(QStringLiteral("陣列索引超出範圍"), QStringLiteral("依條件搜尋陣列錯誤"));
        return 列;
    }
    return 列;
}

const QStringList& 舊縣名清單() {
    static const QStringList 清單 =
        QString::fromUtf8("高雄縣 台南縣 臺南縣 台中縣 臺中縣").split(QLatin1Char(' '));
    return 清單;
}

const QStringList& 舊鄉鎮名清單() {
    static const QStringList 清單 =
        QString::fromUtf8(
            "板橋市 三重市 中和市 永和市 新莊市 新店市 土城市 蘆洲市 樹林市 汐止市 鶯歌鎮 三峽鎮 "
            "淡水鎮 瑞芳鎮 五股鄉 泰山鄉 林口鄉 深坑鄉 石碇鄉 坪林鄉 三芝鄉 石門鄉 八里鄉 平溪鄉 "
            "雙溪鄉 貢寮鄉 金山鄉 萬里鄉 烏來鄉 鳳山市 岡山鎮 旗山鎮 美濃鎮 大寮鄉 林園鄉 仁武鄉 "
            "大樹鄉 鳥松鄉 梓官鄉 大社鄉 燕巢鄉 茄萣鄉 阿蓮鄉 湖內鄉 彌陀鄉 內門鄉 六龜鄉 永安鄉 "
            "杉林鄉 田寮鄉 甲仙鄉 桃源鄉 茂林鄉 橋頭鄉 三民鄉 路竹鄉 鹽水鎮 白河鎮 柳營鄉 後壁鄉 "
            "東山鄉 麻豆鄉 下營鄉 六甲鄉 官田鄉 大內鄉 佳里鎮 學甲鎮 西港鄉 七股鄉 將軍鄉 北門鄉 "
            "新化鎮 善化鎮 新市鄉 安定鄉 山上鄉 玉井鄉 楠西鄉 南化鄉 左鎮鄉 仁德鄉 歸仁鄉 關廟鄉 "
            "龍崎鄉 永康市 新營市 豐原市 東勢鎮 大甲鎮 清水鎮 沙鹿鎮 梧棲鎮 后里鄉 神岡鄉 潭子鄉 "
            "大雅鄉 新社鄉 石岡鄉 外埔鄉 大安鄉 烏日鄉 大肚鄉 龍井鄉 霧峰鄉 太平市 大里市 和平鄉")
            .split(QLatin1Char(' '));
    return 清單;
}

namespace {
// List order decides, not the place in the address. For 高雄縣鳳山市 the county list gives 1 and the
// township list gives 4; the added 1 leaves 0 free to mean not found.
int 首個名稱位置(const QString& 地址, const QStringList& 清單) {
    for (const QString& 名稱 : 清單) {
        const qsizetype i = 地址.indexOf(名稱);
        if (i >= 0) return static_cast<int>(i) + 1;
    }
    return 0;
}
}  // namespace

void 舊縣名位置(const QString& 地址, int& 位置) { 位置 = 首個名稱位置(地址, 舊縣名清單()); }
void 舊鄉鎮名位置(const QString& 地址, int& 位置) { 位置 = 首個名稱位置(地址, 舊鄉鎮名清單()); }

QString 取得使用者名稱() { return 系統資訊::使用者名稱(); }
QString 取得電腦名稱() { return 系統資訊::電腦名稱(); }
QString 取得作業系統名稱() { return 系統資訊::作業系統名稱(); }

// ---- Mail ----
namespace {
// Shared by the whole process and kept until it is set again; while empty, links go to the
// desktop.
std::function<bool(const QUrl&)> 郵件開啟器;

QString 編碼(const QString& 值, const QByteArray& 保留 = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(值, 保留));
}

// A run of line breaks becomes a single blank, which keeps a header value on one line.
QString 單行(QString s) {
    static const QRegularExpression 換行(QStringLiteral("[\r\n]+"));
    return s.replace(換行, QStringLiteral(" "));
}

// Everything is reduced to LF before CR LF is put back. The pair must be replaced first; otherwise
// its CR and LF would count as two breaks.
QString 內文換行(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
}  // namespace

QString 郵件連結(const QString& 地址, const QString& 主旨, const QString& 內文, const QString& 副本,
                 const QString& 密件副本) {
    QString 參數;
    // Each parameter is added with a leading "&", so none needs to know whether it is the first.
    // Encoding the value keeps an "&" or "=" inside it from being read as a delimiter.
    auto 加上 = [&](const char* 名稱, const QString& 值) {
        if (!值.isEmpty())
            參數 += QLatin1Char('&') + QLatin1String(名稱) + QLatin1Char('=') + 編碼(值);
    };
    加上("Subject", 單行(主旨));
    加上("Body", 內文換行(內文));
    加上("CC", 單行(副本));
    加上("BCC", 單行(密件副本));
    // Turns the first "&" into the "?" that opens the query, whichever parameter came first. The
    // test guards the index when all of them were empty.
    if (!參數.isEmpty()) 參數[0] = QLatin1Char('?');
    // The address keeps "@" and the "," between several addresses.
    return QStringLiteral("mailto:") + 編碼(單行(地址), "@,") + 參數;
}

bool 寄送郵件(QWidget* 表單, const QString& 地址, const QString& 主旨, const QString& 內文,
              const QString& 副本, const QString& 密件副本, const QString& 附件) {
    Q_UNUSED(表單);
    Q_UNUSED(附件);
    // The link is already percent-encoded and pure ASCII, so toLatin1 loses nothing and
    // fromEncoded takes the escapes as they stand.
    const QUrl 連結 =
        QUrl::fromEncoded(郵件連結(地址, 主旨, 內文, 副本, 密件副本).toLatin1(), QUrl::StrictMode);
    return 郵件開啟器 ? 郵件開啟器(連結) : QDesktopServices::openUrl(連結);
}

void 設定郵件開啟器(std::function<bool(const QUrl&)> 開啟器) { 郵件開啟器 = std::move(開啟器); }
