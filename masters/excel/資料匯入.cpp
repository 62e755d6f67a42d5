/*
 * Turns one worksheet of an Excel file into new records of a master table. 匯入檔案 reads the file and
 * picks the sheet, 匯入工作表 has 整理 check and convert the rows without the database, then settles
 * salespeople and codes and inserts within one transaction. The definition from 定義 drives each
 * step, and the order of its columns ties together the sheet, the row values and the INSERT. A
 * refused row is listed and the run goes on, whereas a database error fails the whole file.
 */
#include "masters/excel/資料匯入.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/重複陳述.h"
#include "platform/formats/半形數字.h"
#include "platform/formats/輸出格式.h"
#include "platform/records/記錄定義.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"

namespace 資料匯入 {

namespace {

// A 截取 of 0 means the text is not cut.
匯入欄 欄(const char* 欄位, int 截取, 欄規則 規則 = 欄規則::文字) {
    return {QString::fromUtf8(欄位), 截取, 規則};
}
// Without a value the field is written as null, not as an empty text.
QPair<QString, QVariant> 固定(const char* 欄位, const QVariant& 值 = {}) {
    return {QString::fromUtf8(欄位), 值};
}

// The columns vendors and customers share after the tax number.
QVector<匯入欄> 通訊欄(const char* 末欄) {
    return {欄("發票稅率", 0, 欄規則::稅率),
            欄("通訊地址", 80),
            欄("送貨地址1", 80),
            欄("送貨地址2", 80),
            欄("送貨地址3", 80),
            欄("EMAIL", 80),
            欄("備註", 250),
            欄("建檔日期", 7, 欄規則::建檔日期),
            欄("結帳日", 2, 欄規則::結帳日),
            欄(末欄, 15)};
}

// The order here is the order of the sheet's columns, and the key must stay first because 整理 and
// the write take the code from index 0.
QVector<匯入欄> 對象欄(const char* 鍵, const char* 簡稱, const char* 全銜, int 統編) {
    return {欄(鍵, 10),          欄(簡稱, 20, 欄規則::修剪), 欄(全銜, 50, 欄規則::修剪),
            欄("負責人", 20),    欄("聯絡人", 20),           欄("電話1", 19),
            欄("電話2", 19),     欄("傳真號碼", 19),         欄("行動電話", 19),
            欄("統一編號", 統編)};
}

bool 是日期規則(欄規則 r) { return r == 欄規則::建檔日期 || r == 欄規則::人事日期; }
// Columns whose values are typed as numbers: a date (1130305) is one too.
bool 是數字規則(欄規則 r) {
    // Rules listed here have their cell text passed through 數字文字 before it is judged; the others
    // are only trimmed.
    return r == 欄規則::稅率 || r == 欄規則::結帳日 || r == 欄規則::數字 || 是日期規則(r);
}

}  // namespace

QString 數字文字(const QString& 文字) { return 去除XML空白(半形數字(文字)); }

namespace {

// The prefix (before the first ASCII digit) and the number its tail begins with.
bool 分開代號(const QString& 代號, QString* 前置, qint64* 數, int* 寬) {
    // "A012" gives prefix "A", width 3 and number 12. The width counts everything after the
    // prefix, so "A01-5" gives width 4 and number 1. Without a digit the result is false and the
    // outputs stay untouched.
    for (int i = 0; i < 代號.size(); ++i) {
        const QChar c = 代號.at(i);
        // isDigit also accepts digits of other scripts, so the range check keeps the arithmetic
        // below to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            *前置 = 代號.left(i);
            *寬 = 代號.size() - i;
            qint64 n = 0;
            for (int j = i; j < 代號.size(); ++j) {
                const QChar d = 代號.at(j);
                // Stops before qint64 can overflow: a number of at most 2^58, about 2.9e17, times
                // ten plus nine still fits.
                if (!d.isDigit() || d.unicode() >= 128 || n > (Q_INT64_C(1) << 58)) break;
                n = n * 10 + (d.unicode() - u'0');
            }
            *數 = n;
            return true;
        }
    }
    return false;
}

}  // namespace

namespace {
// A plain amount as a whole ("-12.5", "300", ".5", "5."): an optional minus,
// at most 15 ASCII digits with at most one point. What both readings below
// take as a number, read by val's short reading to the same double.
bool 簡單數字(const QString& t) {
    // For "-12.5" the sign is skipped, two whole digits and one decimal are counted, and the scan
    // reaches the end. A lone "." has no digit and fails, and "+5" is left to the patterns in 數字值.
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && t[i] == u'-') ++i;
    int 整 = 0, 小 = 0;
    for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i) ++整;
    if (i < n && t[i] == u'.')
        for (++i; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i) ++小;
    // Fifteen digits are the most a double is sure to carry without loss.
    return i == n && (整 > 0 || 小 > 0) && 整 + 小 <= 15;
}
}  // namespace

// Plain amounts take the short way and other notations go through the patterns. What still fails
// is read by val for the number it begins with, and 完整 turns false so the caller can report that
// the text was not wholly a number.
double 數字值(const QString& 文字, bool* 完整) {
    if (簡單數字(文字)) {
        *完整 = true;
        return 資料庫::val(文字);
    }
    // Thousands separators only where they belong: "1,200" and "-12,345.5",
    // not "1,2" or "12,00".
    static const QRegularExpression 千分位(QStringLiteral("^[+-]?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    static const QRegularExpression 數字(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    QString t = 文字;
    // Commas are dropped only when the whole text is grouped correctly; "1,2" keeps its comma and
    // then fails the number pattern.
    if (千分位.match(t).hasMatch()) t.remove(u',');
    *完整 = 數字.match(t).hasMatch();
    if (*完整) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        // A text such as "1e999" fits the pattern but has no finite value, so it is treated as not
        // a number.
        if (ok && std::isfinite(v)) return v;
        *完整 = false;
    }
    const double v = 資料庫::val(文字);
    // An infinite or undefined reading must not reach a record, so 0 stands in for it.
    return std::isfinite(v) ? v : 0;
}

// Each definition is built once, on the first call, and lives until the program ends, so callers
// may keep the reference.
const 匯入定義& 定義(匯入種類 種類) {
    static const 匯入定義 廠商 = [] {
        匯入定義 d{
            .表 = "廠商資料", .鍵欄 = "廠商代號", .名稱欄 = "廠商全銜", .簡稱欄 = "廠商簡稱"};
        d.欄 = 對象欄("廠商代號", "廠商簡稱", "廠商全銜", 14) + 通訊欄("付款方式");
        d.固定值 = {固定("稅率別", QStringLiteral("外稅")), 固定("廠商產品"), 固定("停用日期")};
        return d;
    }();
    static const 匯入定義 客戶 = [] {
        匯入定義 d{
            .表 = "客戶資料", .鍵欄 = "客戶代號", .名稱欄 = "客戶全銜", .簡稱欄 = "客戶簡稱"};
        d.欄 = 對象欄("客戶代號", "客戶簡稱", "客戶全銜", 15);
        // The salesperson stands between the shared contact columns and the tax rate, which is why
        // the customer list is joined from three parts.
        d.欄 << 欄("業務員名稱", 20, 欄規則::業務員);
        d.欄 += 通訊欄("收款方式");
        const QVariant 零 = QStringLiteral("0");
        d.固定值 = {固定("稅率別", QStringLiteral("外稅")),
                    固定("月結發票", 零),
                    固定("不開發票", 零),
                    固定("等級"),
                    固定("銷貨備註"),
                    固定("經驗傳承"),
                    固定("隨貨附發票", 零),
                    固定("客戶產品"),
                    固定("停用日期")};
        return d;
    }();
    static const 匯入定義 業務 = [] {
        // Codes are not generated for this table: a blank code refuses the row, whereas in the
        // other tables it asks for a new one.
        匯入定義 d{.表 = "業務資料", .鍵欄 = "業務員代號", .產生代號 = false};
        const auto 日 = 欄規則::人事日期;
        d.欄 = {欄("業務員代號", 10),  欄("業務員名稱", 20, 欄規則::修剪),
                欄("身份證字號", 20),  欄("出生日期", 7, 日),
                欄("聯絡人", 20),      欄("行動電話", 19),
                欄("電話1", 19),       欄("電話2", 19),
                欄("到職日期", 7, 日), 欄("離職日期", 7, 日),
                欄("加保日期", 7, 日), 欄("退保日期", 7, 日),
                欄("通訊地址", 80),    欄("戶籍地址", 80),
                欄("備註", 250)};
        d.固定值 = {固定("司機", QStringLiteral("0"))};
        return d;
    }();
    static const 匯入定義 產品 = [] {
        // With 取第一行 off, cells with several lines keep them all, up to the cut.
        匯入定義 d{.表 = "產品資料", .鍵欄 = "產品代號", .名稱欄 = "產品名稱", .取第一行 = false};
        const auto 數 = 欄規則::數字;
        d.欄 = {欄("產品代號", 15),     欄("產品名稱", 50, 欄規則::修剪),
                欄("成本價格", 10, 數), 欄("建議售價", 10, 數),
                欄("單位", 4),          欄("庫存數量", 10, 數),
                欄("安全存量", 10),     欄("建檔日期", 7, 欄規則::建檔日期),
                欄("備註", 100),        欄("備註2", 100),
                欄("備註3", 100),       欄("備註4", 100),
                欄("備註5", 100),       欄("備註6", 100)};
        d.固定值 = {固定("產品說明"), 固定("BOM", QStringLiteral("N")), 固定("停用日期")};
        return d;
    }();
    // The enum value is used as the index, so a kind added or moved there must be added or moved
    // here too.
    const 匯入定義* 表[] = {&廠商, &客戶, &業務, &產品};  // in the order of 匯入種類
    return *表[static_cast<int>(種類)];
}

// Names the INSERT's columns in exactly the order in which 整理 appends the values: the sheet
// columns, then the fixed ones. A salesperson column yields two names, the code before the name,
// matching the two values appended for it.
QStringList 欄位名稱(匯入種類 種類) {
    const 匯入定義& d = 定義(種類);
    QStringList l;
    for (const 匯入欄& c : d.欄) {
        if (c.規則 == 欄規則::業務員) l << QStringLiteral("業務員代號");
        l << c.欄位;
    }
    for (const auto& f : d.固定值) l << f.first;
    return l;
}

// Gives a cell's content as text by its stored type, not as formatted on the sheet. A real date of
// 5 March 2024 becomes the year-113 form in a date column and "2024/3/5" in any other.
QString 儲存格文字(const Excel讀取工作表& 表, int 列, int 欄, bool 日期欄) {
    const QVariant v = 表.值(列, 欄);
    switch (v.typeId()) {
        case QMetaType::UnknownType:
            return {};
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return 純數字文字(v.toDouble());
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            return 日期欄 ? 日期轉民國日期(d) : d.toString(QStringLiteral("yyyy/M/d"));
        }
        case QMetaType::Bool:
            return 表.文字(列, 欄);
        default:
            return v.toString();
    }
}

// Applies the column rules to each row and yields either a row ready to write or a list entry
// saying why it was refused. It never opens the database, so duplicate codes and unknown
// salespeople are left to 匯入工作表.
整理結果 整理(匯入種類 種類, const Excel讀取工作表& 表, const QString& 今日,
              const QVector<int>& 問題列) {
    const 匯入定義& d = 定義(種類);
    const QSet<int> 問題(問題列.begin(), 問題列.end());
    const int 欄數 = d.欄.size();
    // Stay -1 when the definition has no such field, which switches off the checks that use them.
    int 名稱位 = -1, 簡稱位 = -1;
    for (int i = 0; i < 欄數; ++i) {
        if (d.欄[i].欄位 == d.名稱欄) 名稱位 = i;
        if (d.欄[i].欄位 == d.簡稱欄) 簡稱位 = i;
    }
    整理結果 z;
    QVector<QString> 全(欄數), 讀(欄數);
    // Row 1 holds the headings and is not read: a cell's position alone decides its field.
    for (int r = 2; r <= 表.列數(); ++r) {
        bool 空列 = true;
        for (int c = 1; c <= 欄數 && 空列; ++c) 空列 = !表.有值(r, c);
        if (空列) continue;  // nothing in the row: not a record
        if (問題.contains(r)) {
            z.清單.append({r, {}, {}, QStringLiteral("儲存格無法讀取")});
            continue;
        }
        // Cell reading: as text, trimmed (全), then cut and the first line (讀).
        for (int i = 0; i < 欄數; ++i) {
            const 匯入欄& c = d.欄[i];
            QString t;
            if (c.規則 == 欄規則::稅率) {
                // A cell shown as "5%" holds 0.05: the number as shown.
                const QString 顯示 = 數字文字(表.文字(r, i + 1));
                t = 顯示.contains(u'%') ? 顯示 : 數字文字(儲存格文字(表, r, i + 1, false));
                全[i] = 讀[i] = t;
                continue;
            }
            const QString 原文 = 儲存格文字(表, r, i + 1, 是日期規則(c.規則));
            // 全 keeps the uncut text so that later rules can tell whether cutting lost anything,
            // and can judge a number by all its digits.
            全[i] = t = 是數字規則(c.規則) ? 數字文字(原文) : 去除XML空白(原文);
            if (c.截取 > 0) t = t.left(c.截取);
            if (d.取第一行) t = 取第一行(t);
            讀[i] = t;
        }
        // A blank short name takes the first four characters of the full name: "甲乙丙丁公司" gives
        // "甲乙丙丁". Both copies are set, otherwise the text rule would report a change. A definition
        // with 簡稱欄 must also have 名稱欄, as its position is used here unchecked.
        if (簡稱位 >= 0 && 讀[簡稱位].isEmpty())
            全[簡稱位] = 讀[簡稱位] = 去除XML空白(讀[名稱位]).left(4);
        if (名稱位 >= 0 && 去除XML空白(讀[名稱位]).isEmpty()) {
            z.清單.append({r, 欄名(名稱位 + 1), {}, QStringLiteral("名稱空白")});
            continue;
        }
        if (!d.產生代號 && 去除XML空白(讀[0]).isEmpty()) {
            z.清單.append({r, QStringLiteral("A"), {}, QStringLiteral("代號空白")});
            continue;
        }
        // What the row changes, listed once the row is accepted; a value
        // outside its field's range refuses the row.
        QVector<清單項目> 修改;
        QString 拒絕原因;
        int 拒絕欄 = 0;
        // The false marks an entry whose row is still imported; refusals leave that argument out.
        const auto 改了 = [&](int i, const QString& 原因, const QString& 存入) {
            修改.append({r, 欄名(i + 1), 表.文字(r, i + 1), 原因, false, 存入});
        };
        const auto 拒絕 = [&](int i, const QString& 原因) {
            // Only the first refusal is kept, since the loop runs on through the remaining columns
            // and a row is listed with one reason.
            if (拒絕欄 == 0) 拒絕欄 = i + 1, 拒絕原因 = 原因;
        };
        const auto 文字規則 = [&](int i) {
            const 匯入欄& c = d.欄[i];
            // Equal copies mean nothing was lost. Otherwise the reason is found by cutting again:
            // with a limit of 4, "ABCDEF" was too long, while a two-line text within the limit
            // lost only its later lines.
            if (讀[i] == 全[i]) return;
            const QString 首段 = c.截取 > 0 ? 全[i].left(c.截取) : 全[i];
            改了(i,
                 首段 != 全[i] ? QStringLiteral("超過 %1 字, 只存入前 %1 字").arg(c.截取)
                               : QStringLiteral("只存入第一行"),
                 讀[i]);
        };
        待寫列 w;
        w.列 = r;
        w.代號 = 去除XML空白(讀[0]);
        文字規則(0);
        // A value must be appended for the code as well, or each later value would slip one column
        // to the left.
        w.值.append(QVariant());  // the code, set at the write
        for (int i = 1; i < 欄數; ++i) {
            const 匯入欄& c = d.欄[i];
            QString t = 讀[i];
            switch (c.規則) {
                case 欄規則::文字:
                    文字規則(i);
                    break;
                case 欄規則::修剪:
                    文字規則(i);
                    t = 去除XML空白(t);
                    break;
                case 欄規則::稅率: {
                    if (t.isEmpty()) {
                        // A blank rate becomes 5 without a list entry, as nothing the sheet held
                        // was altered.
                        t = QStringLiteral("5");
                        break;
                    }
                    QString 數 = t;
                    // The percent sign is dropped, not applied: "5%" is stored as 5.
                    if (數.endsWith(u'%')) 數 = 去除XML空白(數.chopped(1));
                    bool 完整 = false;
                    const double v = 數字值(數, &完整);
                    t = 純數字文字(v);
                    // The range is tested first, so a text like "150abc" refuses the row, while
                    // "5abc" is stored as 5 and listed.
                    if (v < 0 || v > 100)
                        拒絕(i, QStringLiteral("稅率超出 0 到 100, 此列未匯入"));
                    else if (!完整)
                        改了(i, QStringLiteral("不是數字, 改為 %1").arg(t), t);
                    break;
                }
                case 欄規則::結帳日: {
                    if (全[i].isEmpty()) {
                        // A blank closing day becomes 31, also without an entry.
                        t = QStringLiteral("31");
                        break;
                    }
                    // A day of the month, as read ("5日" stays): the number it
                    // begins with, whole and from 1 to 31. Wider than its
                    // field, the day alone is kept ("31abc" and "031" keep 31,
                    // where the first characters would give "31" and "03").
                    const double 日 = 資料庫::val(全[i]);
                    const QChar 首 = 全[i].at(0);
                    // The first character must be an ASCII digit, which turns away signs and
                    // leading points; "15.5" fails the whole-number test and "0" the lower bound.
                    if (!首.isDigit() || 首.unicode() >= 128 || 日 != std::floor(日) || 日 < 1 ||
                        日 > 31) {
                        拒絕(i, QStringLiteral("結帳日不是 1 到 31 的日子, 此列未匯入"));
                    } else if (c.截取 > 0 && 全[i].size() > c.截取) {
                        bool 完整 = false;
                        // Called only for its flag, which picks the wording: "031" is a number
                        // that is too wide, "31abc" is not a number.
                        數字值(全[i], &完整);
                        t = 純數字文字(日);
                        改了(i,
                             完整 ? QStringLiteral("超過 %1 字, 只存入 %2").arg(c.截取).arg(t)
                                  : QStringLiteral("不是數字, 只存入 %1").arg(t),
                             t);
                    } else {
                        文字規則(i);
                    }
                    break;
                }
                case 欄規則::數字: {
                    if (全[i].isEmpty()) {
                        t = QStringLiteral("0");
                        break;
                    }
                    bool 完整 = false;
                    // Reads the uncut text and applies the width to the result. "1,234,567.5" has
                    // 11 characters, yet as 1234567.5 it fits into 10; read after cutting it would
                    // have lost its decimal.
                    t = 純數字文字(數字值(全[i], &完整));
                    // Wider than its field: its first characters, when the
                    // places lost are decimals (10/3 keeps 3.33333333); a
                    // whole part that does not fit would store another
                    // magnitude, and refuses the row.
                    bool 截了 = false;
                    if (c.截取 > 0 && t.size() > c.截取) {
                        const qsizetype 點 = t.indexOf(u'.');
                        // Measures the part before the point, a minus sign included. An amount of
                        // 11 whole digits refuses the row.
                        if ((點 < 0 ? t.size() : 點) > c.截取) {
                            拒絕(i, QStringLiteral("數字超過 %1 位, 此列未匯入").arg(c.截取));
                            break;
                        }
                        // The characters kept, as they read: never formatted
                        // again (1234567.89 is not 1234567.8899999999).
                        t.truncate(c.截取);
                        // Zeros are dropped only behind a point. 1234567890.5 is cut to
                        // "1234567890", whose last 0 belongs to the amount and must stay.
                        if (t.contains(u'.')) {
                            while (t.endsWith(u'0')) t.chop(1);
                            // 123456789.25 is cut to "123456789.", so the bare point goes as well.
                            if (t.endsWith(u'.')) t.chop(1);
                        }
                        截了 = true;
                    }
                    // A text that is not a number is reported as such even if it was also cut; one
                    // entry covers both.
                    if (!完整)
                        改了(i, QStringLiteral("不是數字, 改為 %1").arg(t), t);
                    else if (截了)
                        改了(i, QStringLiteral("超過 %1 位, 只存入 %2").arg(c.截取).arg(t), t);
                    break;
                }
                case 欄規則::建檔日期:
                case 欄規則::人事日期: {
                    t = 去除XML空白(t);
                    // Years below 100 may arrive without their leading zero, above all from number
                    // cells: "990305" becomes "0990305".
                    if (t.size() == 6) t.prepend(u'0');
                    // 檢查日期 returns 0 for a valid date. A blank one is not checked and stays blank,
                    // even where an invalid one would become today.
                    if (!t.isEmpty() && 檢查日期(t) != 0) {
                        const bool 今天 = c.規則 == 欄規則::建檔日期;
                        t = 今天 ? 今日 : QString();
                        改了(i,
                             今天 ? QStringLiteral("日期無效, 改為今日")
                                  : QStringLiteral("日期無效, 改為空白"),
                             t);
                    } else {
                        文字規則(i);
                    }
                    break;
                }
                case 欄規則::業務員:
                    文字規則(i);
                    w.業務員名稱 = 去除XML空白(t);
                    // Two places are reserved, code and name. Both stay empty here because the
                    // name must first be looked up; 匯入工作表 fills them from 業務員名稱.
                    w.值.append(QVariant());  // 業務員代號 beside the name
                    t.clear();
                    break;
            }
            w.值.append(t);
        }
        // A refused row gets its refusal only; the changes collected for it are dropped, since
        // nothing of it is stored.
        if (拒絕欄 > 0) {
            z.清單.append({r, 欄名(拒絕欄), 表.文字(r, 拒絕欄), 拒絕原因});
            continue;
        }
        z.清單 += 修改;
        // Appended last, as 欄位名稱 also names the fixed fields last.
        for (const auto& f : d.固定值) w.值.append(f.second);
        z.列們.append(std::move(w));
    }
    return z;
}

// ---- Codes ------------------------------------------------------------------------

代號產生器::代號產生器(QStringList 已用代號) : 代號_(std::move(已用代號)) {
    for (QString& c : 代號_) {
        c = c.trimmed();
        集_.insert(c);
        // Highest in text order, not by number: "B001" ranks above "A999".
        if (c > 最高_) 最高_ = c;
    }
}

// Keeps the counter in step with each code taken, so that the full list is not worked through
// again for every row.
void 代號產生器::佔用(const QString& 代號) {
    const QString t = 代號.trimmed();
    if (集_.contains(t)) return;
    集_.insert(t);
    代號_.append(t);
    QString p;
    qint64 n = 0;
    int w = 0;
    const bool 有數字 = 分開代號(t, &p, &n, &w);
    if (t > 最高_) {
        最高_ = t;
        // A new highest code of another prefix: its prefix counts from now on.
        if (!有數字 || p != 前置_ || 無數字_) 需重算_ = true;
    }
    // A pending recalculation will replace these fields anyway. Otherwise a typed "A010" lifts the
    // counter so that "A011" follows; a lower number changes nothing.
    if (!需重算_ && 有數字 && p == 前置_ && n > 最大_) {
        最大_ = n;
        寬度_ = w;
    }
}

bool 代號產生器::已佔用(const QString& 代號) const { return 集_.contains(代號.trimmed()); }

void 代號產生器::重算() {
    需重算_ = false;
    無數字_ = false;
    // The leading :: calls the function outside this namespace. Its proposal is taken apart and
    // stepped back by one: from "A013" come prefix "A", width 3 and 最大_ 12, and 下一個 then builds
    // "A013" again.
    const QString n = ::下一代號(代號_);
    if (n.isEmpty()) {  // nothing stored
        // An empty table starts at A001.
        前置_ = QStringLiteral("A");
        最大_ = 0;
        寬度_ = 3;
        return;
    }
    qint64 數 = 0;
    if (!分開代號(n, &前置_, &數, &寬度_)) {
        無數字_ = true;
        return;
    }
    最大_ = 數 - 1;
}

// Only proposes a code. Until 佔用 is called with it, the next call returns the same one.
QString 代號產生器::下一個() {
    if (需重算_) 重算();
    // Without a number to raise, the highest code itself is returned. It is already taken, so the
    // caller's 已佔用 test reports that no code could be made.
    if (無數字_) return 最高_;
    // The width is a minimum: after 012 comes 013, after 999 comes 1000 with one character more.
    return 前置_ + QStringLiteral("%1").arg(最大_ + 1, 寬度_, 10, QLatin1Char('0'));
}

// ---- The run ----------------------------------------------------------------------

匯入結果 匯入工作表(匯入種類 種類, const Excel讀取工作表& 表, const 匯入環境& 環境,
                    const QVector<int>& 問題列) {
    const 匯入定義& d = 定義(種類);
    匯入結果 r;
    // Done before the transaction begins, so the database is not held while the cells are read and
    // checked.
    整理結果 z = 整理(種類, 表, 環境.今日, 問題列);
    QVector<清單項目> 清單 = z.清單;
    const QStringList 欄位 = 欄位名稱(種類);
    // This is an index into the INSERT's columns, while 業務欄 below is the sheet column, counted
    // from 1 and used for the list entries.
    const int 業務代號位 = 欄位.indexOf(QStringLiteral("業務員代號"));
    const bool 查業務員 = 種類 == 匯入種類::客戶;
    int 業務欄 = 0;
    for (int i = 0; i < d.欄.size(); ++i)
        if (d.欄[i].規則 == 欄規則::業務員) 業務欄 = i + 1;
    // Stays 0 until the first row is taken up, which lets the error text tell a failure at a row
    // from one before any row.
    int 目前列 = 0;
    QString 目前代號;
    try {
        資料庫連線 cn(環境.連線字串);
        交易 t(cn);  // BEGIN IMMEDIATE: the codes read stay ours until the commit
        // Salespeople by name, the first by code.
        QHash<QString, QPair<QString, QString>> 業務員;
        QString 本人名稱;
        if (查業務員) {
            const 資料集 rs = cn.查詢(
                QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料 ORDER BY 業務員代號"));
            for (const auto& 列 : rs.全部列()) {
                const QString 代號 = 列.value(0).toString().trimmed();
                const QString 名稱 = 列.value(1).toString().trimmed();
                if (!業務員.contains(名稱)) 業務員.insert(名稱, {代號, 名稱});
                if (代號 == 環境.本人業務員代號.trimmed()) 本人名稱 = 名稱;
            }
        }
        QStringList 已存;
        {
            const 資料集 rs =
                cn.查詢(QStringLiteral("SELECT ") + d.鍵欄 + QStringLiteral(" FROM ") + d.表);
            已存.reserve(rs.RecordCount());
            for (const auto& 列 : rs.全部列()) 已存 << 列.value(0).toString();
        }
        // The codes stored before this run, kept apart from 本次 so that a clash can be reported
        // either as already stored or as a repeat of an earlier sheet row.
        const QSet<QString> 已存集 = [&] {
            QSet<QString> s;
            for (const QString& c : 已存) s.insert(c.trimmed());
            return s;
        }();
        代號產生器 產生(已存);
        const int 代號寬度 = 較窄寬度(d.欄.isEmpty() ? 0 : d.欄.first().截取, 欄位寬度(cn, d.表, d.鍵欄));
        QHash<QString, int> 本次;  // code -> the sheet row that took it
        QStringList 問號;
        for (int i = 0; i < 欄位.size(); ++i) 問號 << QStringLiteral("?");
        // Table and field names come from the definition; cell contents enter only as bound
        // values.
        重複陳述 插入(cn, QStringLiteral("INSERT INTO ") + d.表 + QStringLiteral(" (") +
                              欄位.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                              問號.join(QStringLiteral(", ")) + u')');
        for (待寫列& w : z.列們) {
            目前列 = w.列;
            if (查業務員) {
                const QString 名稱 = w.業務員名稱;
                QPair<QString, QString> 找到;
                const bool 有 = 業務員.contains(名稱);
                if (有) 找到 = 業務員.value(名稱);
                const QString 業務欄名 = 欄名(業務欄);
                if (環境.限本人) {
                    // A limited user creates customers of his own salesperson only.
                    if (!名稱.isEmpty() && (!有 || 找到.first != 環境.本人業務員代號.trimmed())) {
                        清單.append(
                            {w.列, 業務欄名, 名稱, QStringLiteral("不可匯入其他業務員的客戶")});
                        continue;
                    }
                    找到 = {環境.本人業務員代號.trimmed(), 本人名稱};
                } else if (!名稱.isEmpty() && !有) {
                    // Only a notice: the customer is still written, with salesperson code and name
                    // left empty.
                    清單.append({w.列, 業務欄名, 名稱, QStringLiteral("查無此業務員"), false});
                }
                w.值[業務代號位] = 找到.first;
                w.值[業務代號位 + 1] = 找到.second;
            }
            QString 代號 = w.代號;
            if (代號.isEmpty()) {
                代號 = 產生.下一個();
                if (代號.isEmpty() || 產生.已佔用(代號)) {
                    清單.append({w.列, QStringLiteral("A"), 代號, QStringLiteral("無法產生代號")});
                    continue;
                }
                // The column and the code cell hold no more than this: a
                // longer code would be a code no clerk can type or find.
                if (代號寬度 > 0 && 代號.size() > 代號寬度) {
                    清單.append({w.列, QStringLiteral("A"), 代號,
                                 QStringLiteral("無法產生代號(超過 %1 個字元)").arg(代號寬度)});
                    continue;
                }
            } else if (本次.contains(代號)) {
                清單.append({w.列, QStringLiteral("A"), 代號,
                             QStringLiteral("代號與第 %1 列重複").arg(本次.value(代號))});
                continue;
            } else if (已存集.contains(代號)) {
                清單.append({w.列, QStringLiteral("A"), 代號, QStringLiteral("代號已存在")});
                continue;
            }
            // Reached only after every refusal above, so a refused row uses up no code and leaves
            // no gap.
            產生.佔用(代號);
            本次.insert(代號, w.列);
            目前代號 = 代號;
            // Fills the place that 整理 kept free at index 0.
            w.值[0] = 代號;
            插入.執行(w.值.toList());
            ++r.筆數;
        }
        t.認可();
    } catch (const 資料庫錯誤& e) {
        // The rows counted so far were never committed, so the count must not survive.
        r.筆數 = 0;
        r.錯誤 = 目前列 > 0 ? QStringLiteral("第 %1 列（%2 %3）無法寫入, 整個檔案未匯入：\n%4")
                                  .arg(目前列)
                                  .arg(d.鍵欄, 目前代號, e.訊息())
                            : e.訊息();
        return r;
    }
    // The list in sheet order, the row rules' entries beside the write's.
    std::stable_sort(清單.begin(), 清單.end(),
                     [](const 清單項目& a, const 清單項目& b) { return a.列 < b.列; });
    r.清單 = std::move(清單);
    r.成功 = true;
    return r;
}

// A file that cannot be read, or that has no usable sheet, ends with an error text before the
// database is opened.
匯入結果 匯入檔案(匯入種類 種類, const QString& 路徑, const 匯入環境& 環境) {
    const Excel讀取結果 讀 = 讀取Excel檔(路徑);
    匯入結果 r;
    if (!讀.成功) {
        r.錯誤 = 讀.錯誤;
        return r;
    }
    const Excel讀取工作表* 表 = 讀.第一個工作表();
    if (!表) {
        r.錯誤 = QStringLiteral("「%1」中沒有可匯入的工作表!").arg(路徑);
        return r;
    }
    QVector<int> 問題列;
    for (const Excel讀取問題& p : 讀.問題)
        if (p.工作表 == 表->名稱) 問題列 << p.列;
    // This replaces the whole result, so the notice, the sheet name and the skipped sheets must be
    // set after it.
    r = 匯入工作表(種類, *表, 環境, 問題列);
    r.提醒 = 讀.提醒;
    r.工作表 = 表->名稱;
    for (const Excel讀取工作表& 前 : 讀.工作表) {
        // Compared by address: 表 points into this same list, and only the sheets ahead of it count
        // as skipped.
        if (&前 == 表) break;
        r.略過工作表 << 前.名稱;
    }
    return r;
}

// Worded for a run that wrote no record: an empty list means the sheet had no data rows, any entry
// means its rows were refused.
QString 未匯入說明(const 匯入結果& r) {
    QString t = r.清單.isEmpty()
                    ? QStringLiteral("工作表「%1」中沒有可匯入的資料，沒有匯入任何資料!").arg(r.工作表)
                    : QStringLiteral("工作表「%1」的資料列都未匯入，沒有匯入任何資料!").arg(r.工作表);
    // Names the sheets passed over, in case the data was expected on one of them.
    if (!r.略過工作表.isEmpty())
        t += QStringLiteral("\n（前面的工作表「%1」不是資料工作表或已隱藏，沒有讀取）")
                 .arg(r.略過工作表.join(QStringLiteral("」、「")));
    return t;
}

}  // namespace 資料匯入
