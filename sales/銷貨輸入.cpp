/*
 * Works out what the slip form shows, warns of and refuses, from plain structs and database reads,
 * and writes nothing to the database itself. Functions given a connection look records up through
 * 銷貨查詢, 銷貨資料 and 傳票過帳; the others compute from their arguments alone. Warnings come back as text,
 * empty when there is nothing to say, while the save's checks come back as entries whose
 * conditions are already evaluated. No state is kept between calls.
 */
#include "sales/銷貨輸入.h"

#include <QLocale>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "sales/銷貨資料.h"
#include "slips/傳票過帳.h"

namespace 銷貨輸入 {

QString 已收標籤(double 已收金額) {
    return QStringLiteral("已收: ") + QLocale(QLocale::English).toString(已收金額, 'f', 0);
}

QStringList 送貨地址(const 銷貨客戶& c) {
    QStringList r{(c.郵遞區號 + QLatin1Char(' ') + c.通訊地址).trimmed()};
    // value(i) yields an empty string past the end of a short list, which keeps the result at four
    // entries.
    for (int i = 0; i < 3; ++i) r << c.送貨地址.value(i);
    return r;
}

銷貨客戶填入 客戶填入(const 銷貨客戶& c) {
    const auto 勾 = [](const QString& v) {
        return 資料庫::val(v) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    };
    // Filled by position: the order must match the members of 銷貨客戶填入. Most of them are strings, so
    // two swapped entries would still compile.
    return {c.客戶代號,     c.客戶簡稱,     c.聯絡電話,   c.傳真號碼,  c.聯絡人,
            c.稅率別,       c.業務員代號,   c.業務員名稱, 送貨地址(c), c.銷貨備註,
            勾(c.月結發票), 勾(c.不開發票), c.客戶產品};
}

銷貨產品 挑選產品(const QVector<QVariant>& 列) {
    const auto 文字 = [&](int i) { return 列.value(i).toString().trimmed(); };
    銷貨產品 p;
    p.產品代號 = 文字(1);
    p.產品名稱 = 文字(2);
    p.單位 = 文字(7);
    p.建議售價 = 資料庫::val(列.value(4).toString());
    p.成本價格 = 資料庫::val(列.value(3).toString());
    return p;
}

銷貨明細列 產品明細列(const 銷貨產品& p, double 單價) {
    銷貨明細列 r;
    r.產品代號 = p.產品代號;
    r.產品名稱 = p.產品名稱;
    r.單位 = p.單位;
    r.單價 = 資料庫::數字文字(單價);
    r.成本價格 = 資料庫::數字文字(p.成本價格);
    return r;
}

QString 成本警告(資料庫連線& cn, const QString& 產品代號, double 單價) {
    銷貨產品 p;
    // A cost of 0 counts as no cost on record. The comparison is strict: at cost 80 a price of 80
    // gives no warning, a price of 79.5 does.
    if (!銷貨查詢::產品(cn, 產品代號, true, &p) || p.成本價格 == 0 || p.成本價格 <= 單價) return {};
    return QStringLiteral("單價 < 成本價：") + 資料庫::數字文字(p.成本價格);
}

QStringList 數量庫存警告(資料庫連線& cn, const QString& 產品代號, double 數量, const QString& 單別,
                         bool 新增, bool 不警告, const std::function<bool()>& 元件足夠) {
    if (產品代號.isEmpty() || 不警告 || !新增 || !銷貨資料::是銷貨(單別)) return {};
    return 銷貨查詢::庫存警告(cn, 產品代號, 數量, 元件足夠);
}

銷貨列產品 列產品(資料庫連線& cn, const QString& 產品代號) {
    銷貨產品 p;
    if (!銷貨查詢::產品(cn, 產品代號, true, &p)) return {};
    return {p.庫存數量, p.BOM == QLatin1String("Y")};
}

std::optional<double> 客戶發票稅率(資料庫連線& cn, const QString& 代號) {
    銷貨客戶 c;
    // nullopt keeps a customer not on record apart from one whose rate is 0.
    if (!銷貨查詢::客戶依代號(cn, 代號, &c)) return std::nullopt;
    return c.發票稅率;
}

QString 客戶主檔代號(資料庫連線& cn, const QString& 代號或簡稱, const QString& 業務員代號) {
    銷貨客戶 c;
    return 銷貨查詢::客戶(cn, 代號或簡稱, true, 業務員代號, &c) ? c.客戶代號 : QString();
}

QString 產品主檔代號(資料庫連線& cn, const QString& 代號或名稱) {
    銷貨產品 p;
    return 銷貨查詢::產品(cn, 代號或名稱, true, &p) ? p.產品代號 : QString();
}

bool 讀取顯示(資料庫連線& cn, const QString& 單號, 銷貨顯示資料* d) {
    if (!銷貨資料::讀取(cn, 單號, &d->單)) return false;
    const 銷貨表頭& h = d->單.表頭;
    // A slip whose customer is not on record still returns true, so callers must look at 有客戶
    // before using 客戶.
    d->有客戶 = 銷貨查詢::客戶依代號(cn, h.客戶代號, &d->客戶);
    if (d->有客戶) d->客戶.經驗傳承 = 銷貨查詢::經驗傳承(cn, d->客戶.客戶代號);
    d->業務名稱 = 銷貨查詢::業務名稱(cn, h.業務員代號.trimmed(), false);
    d->傳票ID = 傳票過帳::讀取ID(cn, h.單別.trimmed() + 單號);
    return true;
}

QString 開啟拒絕(資料庫連線& cn, const QString& 單號, const QString& 本人業務員代號) {
    銷貨單 單;
    // An empty result does not prove that the slip exists; reading it remains the caller's task.
    if (!銷貨資料::讀取(cn, 單號.trimmed(), &單)) return {};
    return 單.表頭.業務員代號.trimmed() == 本人業務員代號 ? QString() : 本人業務員訊息;
}

命名檢查 銷貨日期檢查(const QString& 異動日期) {
    return {檢查日期(異動日期) == 9, QStringLiteral("「銷貨日期」日期輸入錯誤!"), false,
            "txt異動日期"};
}

QVector<命名檢查> 儲存檢查(const 銷貨儲存欄位& v) {
    const auto 錯日期 = [](const QString& 日) { return 檢查日期(日) == 9; };
    // The condition comes first in each entry, and true means refused. All are evaluated, so a
    // blank slip date can raise more than one. 請款年月 is tested for blank before "01" is added,
    // because an empty month would otherwise reach 檢查日期 as "01"; "11305" is checked as "1130501".
    return {
        {v.修改 && v.銷貨單號.trimmed().isEmpty(), QStringLiteral("「銷貨單號」欄位不可為空白!"),
         true, "txt銷貨單號"},
        // A box that holds a code is never called empty.
        {v.客戶簡稱.trimmed().isEmpty() || v.異動日期.trimmed().isEmpty(),
         v.客戶簡稱.trimmed().isEmpty() && !v.客戶代號.trimmed().isEmpty()
             ? QStringLiteral("「客戶」輸入錯誤!")
             : QStringLiteral("「客戶」、「銷貨日期」欄位不可為空白!"),
         true, "txt客戶代號"},
        銷貨日期檢查(v.異動日期),
        {錯日期(v.回簽日期), QStringLiteral("「回簽日期」日期輸入錯誤!"), false, "txt回簽日期"},
        {!v.請款年月.trimmed().isEmpty() && 錯日期(v.請款年月 + "01"),
         QStringLiteral("「請款年月」日期輸入錯誤!"), false, "txt請款年月"},
        // A total typed by hand recomputes nothing: the voucher would not
        // balance.
        {!總計相符(資料庫::val(v.合計), 資料庫::val(v.稅額), 資料庫::val(v.總計)), 總計不符訊息,
         true, "txt總計"},
    };
}

double 合計稅率(const QString& 稅別, double 發票稅率) {
    const QString 別 = 稅別.trimmed();
    // Any other kind, an empty one included, takes the customer's rate: with 發票稅率 5, "外稅" gives 5
    // and "免稅" gives 0.
    return 別 == QStringLiteral("零稅") || 別 == QStringLiteral("免稅") ? 0 : 發票稅率;
}

}  // namespace 銷貨輸入
