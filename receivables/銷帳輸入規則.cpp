/*
 * Works out, from the texts the write-off form shows, its save checks, its totals, its write-off
 * amounts and its print ranges. Grid rows come in as string lists, and the positions held in 銷帳設定
 * tell which cell is which. Amounts are read from text by 資料庫::val, the arithmetic is left to 計算合計
 * and 整批銷帳, and 資料庫::數字文字 turns the numbers back into cell texts.
 */
#include "receivables/銷帳輸入規則.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace 銷帳 {

const QVector<QString 銷帳明細列::*>& 明細成員(種類 k) {
    using L = 銷帳明細列;
    static const QVector<QString L::*> 收{&L::年月,   &L::單據單號, &L::應額,       &L::已額,
                                          &L::未額,   &L::本次沖帳, &L::折讓金額,   &L::發票號碼,
                                          &L::備註,   &L::原資料,   &L::原本次沖帳, &L::原折讓金額,
                                          &L::序,     &L::單號};
    // Derived from 收, so the two sides keep one order. Members after 發票號碼 move up one place: 備註 is
    // index 8 for a receipt but 7 for a payment, so an index found in one list must not be used on
    // the other.
    static const QVector<QString L::*> 付 = [] {
        auto v = 收;
        v.removeAll(&L::發票號碼);
        return v;
    }();
    return k == 種類::收款 ? 收 : 付;
}

QVector<命名檢查> 儲存檢查(const 銷帳設定& s, const 畫面內容& v) {
    // Any nonzero amount counts, a negative one too. Nothing is summed, so lines of +100 and -100
    // still pass the check.
    bool 有金額 = false;
    for (const auto& 列 : v.明細)
        有金額 = 有金額 || 資料庫::val(列.value(s.沖帳位)) != 0 || 資料庫::val(列.value(s.折讓位)) != 0;
    return {{v.修改 && v.單號.trimmed().isEmpty(), s.單號空白訊息, true, s.單號框},
            {!v.有對象 || v.日期.trimmed().isEmpty(),
             !v.有對象 && !v.對象代號.trimmed().isEmpty() ? s.對象錯誤訊息 : s.對象空白訊息, true, s.對象框},
            {檢查日期(v.日期.trimmed()) == 9, QStringLiteral("「日期」日期輸入錯誤!"), false,
             QStringLiteral("txt日期")},
            {檢查日期(v.到期日.trimmed()) == 9, QStringLiteral("「到期日」日期輸入錯誤!"), false,
             QStringLiteral("txt到期日")},
            {!有金額, QStringLiteral("至少要有一筆銷帳資料才可儲存!"), false, {}, false, QStringLiteral("警告")}};
}

QString 表頭顯示(const 銷帳設定& s, const 銷帳單& d, const QString& 欄, bool 核取) {
    const QString 值 = s.數字欄.contains(欄) ? 資料庫::數字文字(d.數值(欄)) : d.文字(欄);
    if (!核取) return 值;
    return 資料庫::val(值) == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// 鎖定欄 and 鎖定訊息 are paired by index. Each stamp needs a text of its own that is not empty, because
// an empty return reads as not locked.
QString 鎖定拒絕(const 銷帳設定& s, const QMap<QString, QVariant>& 表頭) {
    for (int i = 0; i < s.鎖定欄.size(); ++i)
        if (!表頭.value(s.鎖定欄[i]).toString().trimmed().isEmpty()) return s.鎖定訊息.value(i);
    return {};
}

合計文字 合計顯示(const 銷帳設定& s, const QString& 現金, const QString& 票據,
                  const QVector<QStringList>& 明細) {
    const 合計值 m = 計算合計(s, 資料庫::val(現金), 資料庫::val(票據), 明細);
    const auto 字 = [](double x) { return 資料庫::數字文字(x); };
    return {字(m.合計), 字(m.收款未銷), 字(m.總未收款), 字(m.沖帳), 字(m.折讓), 字(m.未收)};
}

QVector<std::optional<QString>> 整批沖帳(const 銷帳設定& s, const QString& 合計,
                                         const QVector<QStringList>& 明細) {
    QVector<double> 未收;
    for (const auto& 列 : 明細) 未收 << 資料庫::val(列.value(s.未額位));
    QVector<std::optional<QString>> r;
    for (const auto& 分 : 整批銷帳(資料庫::val(合計), 未收))
        r << (分 ? std::optional<QString>(資料庫::數字文字(*分)) : std::nullopt);
    return r;
}

std::optional<QString> 點選沖帳(const 銷帳設定& s, const QStringList& 列) {
    if (資料庫::val(列.value(s.沖帳位)) != 0) return std::nullopt;
    return 列.value(s.未額位);
}

列印範圍 開啟列印範圍(bool 單筆, const QString& 單號) {
    return {六十天前月初(), 本月最後一天(), 單號, 單號, 單筆};
}

列印範圍 報表列印範圍(bool 單筆, const QString& 日期, const QString& 單號) {
    if (單筆) return {日期.trimmed(), 日期.trimmed(), 單號, 單號, true};
    // Passing no number leaves both number ends empty. An empty lower end sorts before every
    // number, so only the upper end has to be replaced.
    列印範圍 r = 開啟列印範圍(false, {});
    r.號迄 = QString(10, QLatin1Char('z'));
    return r;
}

}  // namespace 銷帳
