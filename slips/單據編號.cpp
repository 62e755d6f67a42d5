#include "slips/單據編號.h"

#include "platform/database/可更新列.h"
#include "platform/database/資料庫.h"
#include "platform/formats/民國日期.h"
#include "platform/records/記錄定義.h"
#include "slips/單據交易.h"

namespace 單據編號 {

QString 民國日期(const QDate& 日期) { return 日期轉民國日期(日期); }

QString 前置(const QString& 單據日期, bool 依單據日期, bool 依日編號, const QDate& 今天) {
    if (依單據日期 && !單據日期.isEmpty()) return 依日編號 ? 單據日期.trimmed() : 單據日期.left(5);
    const QString 今日 = 民國日期(今天);
    return 依日編號 ? 今日 : 今日.left(5);
}

int 尾碼數值(const QString& 尾碼) {
    int 值 = 0;
    int i = 0;
    while (i < 尾碼.size() && 尾碼[i] == QLatin1Char(' ')) ++i;
    for (; i < 尾碼.size() && 尾碼[i].isDigit() && 尾碼[i].unicode() < 128; ++i)
        值 = 值 * 10 + (尾碼[i].unicode() - '0');
    return 值;
}

namespace {

// The highest value that is the prefix followed by exactly 位數 digits.
QString 最高數字值(資料庫連線& cn, const QString& 資料表, const QString& 欄位, const QString& 前置,
                   int 位數) {
    const QString 欄 = 可更新列::引用名稱(欄位);
    // An older file's number with blanks at its end counts as the number.
    const QString sql = QStringLiteral("SELECT rtrim(%1) FROM %2 WHERE %1 >= ? AND %1 < ? AND length(rtrim(%1)) = ? "
                                       "AND substr(rtrim(%1), ?) GLOB ? ORDER BY rtrim(%1) DESC LIMIT 1")
                            .arg(欄, 可更新列::引用名稱(資料表));
    return cn
        .單值(sql, {前置, 前置 + QChar(0xFFFF), int(前置.size() + 位數), int(前置.size() + 1),
                    QStringLiteral("[0-9]").repeated(位數)})
        .toString();
}

QString 下一個(資料庫連線& cn, const QString& 資料表, const QString& 欄位, const QString& 前置,
               int 位數, const QString& 用完訊息, int 最大寬度 = 0) {
    // A number wider than its column (a prefix longer than a date) is no
    // number of the series: refused before anything is read.
    const int 寬 = 較窄寬度(最大寬度, 欄位寬度(cn, 資料表, 欄位));
    if (寬 > 0 && 前置.size() + 位數 > 寬) throw 單據失敗(用完訊息);
    const QString 最高 = 最高數字值(cn, 資料表, 欄位, 前置, 位數);
    int 序 = 1;
    if (!最高.isEmpty()) 序 = 尾碼數值(最高.right(位數)) + 1;
    int 上限 = 1;
    for (int i = 0; i < 位數; ++i) 上限 *= 10;
    if (序 >= 上限) throw 單據失敗(用完訊息);
    return 前置 + QStringLiteral("%1").arg(序, 位數, 10, QLatin1Char('0'));
}

}  // namespace

QString 下一單號(資料庫連線& cn, const 單號規則& 規則, const QString& 前置, bool 依日編號) {
    // Only numbers of the prefix and the serial's width of digits count: a
    // typed "11403A-01" would otherwise make every new slip of the month draw
    // "114030001" again.
    const int 位數 = 規則.流水號位數 > 0 ? 規則.流水號位數 : 依日編號 ? 2 : 4;
    return 下一個(cn, 規則.資料表, 規則.單號欄位, 前置, 位數, 規則.用完訊息, 規則.最大寬度);
}

QString 下一傳票ID(資料庫連線& cn, const QString& 日期) {
    // A typed ID of the date whose tail is not four digits never sets the
    // next one: every posting of that date would draw a taken ID again.
    return 下一個(cn, QStringLiteral("轉帳傳票作業"), QStringLiteral("ID"), 日期, 4,
                  QStringLiteral("傳票單號已用完!"));
}

QString 同碼條件(const QString& 欄位) {
    return QStringLiteral("(%1 >= ? AND %1 < ? AND rtrim(%1) = ?)").arg(可更新列::引用名稱(欄位));
}

QVariantList 同碼參數(const QString& 代號) {
    const QString c = 代號.trimmed();
    return {c, c + QLatin1Char('!'), c};
}

}  // namespace 單據編號
