// The invoice service's checks, run by a save inside its transaction: the
// slip linked is there, is the one shown and has no other valid invoices, the
// totals are the totals rule's (or the stored ones untouched), the buyer is
// on record, the number, date and period as the form checks them; and the
// totals rule itself.
#include <algorithm>

#include "invoices/發票資料.h"
#include "invoices/發票資料內部.h"
#include "invoices/發票輸入規則.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "slips/單據作業.h"

namespace 發票資料 {

namespace 內部 {

double 整數(double 值) { return 四捨五入(值, 0); }

// Refuses a valid invoice for a slip that is not stored under that number
// (gone, or renumbered since the form was filled: a renumber carries the
// slip's invoices to its new number), and a second set of invoices for a
// slip that another save or split issued meanwhile (除外: the invoice being
// saved again). Run inside the write transaction, after the lock.
void 確認銷貨存在(資料庫連線& cn, const QString& 銷貨單號) {
    if (cn.單值(QStringLiteral("SELECT 1 FROM 銷貨資料 WHERE 銷貨單號 = ?"), {銷貨單號.trimmed()})
            .isNull())
        throw 單據失敗(銷貨單不存在訊息.arg(銷貨單號.trimmed()));
}

void 確認未開立(資料庫連線& cn, const QString& 銷貨單號, const QString& 除外) {
    const QString 單號 = 銷貨單號.trimmed();
    確認銷貨存在(cn, 單號);
    const QString 已有 =
        文字(cn.單值(QStringLiteral("SELECT max(發票號碼) FROM 發票列印作業 WHERE 銷貨單號 = ? AND "
                                    "coalesce(trim(作廢), '') <> 'Y' AND 發票號碼 <> ?"),
                     {單號, 除外.trimmed()}));
    if (!已有.isEmpty()) throw 單據失敗(已開立訊息.arg(單號, 已有));
}

bool 有效(const QString& 作廢) { return 作廢.trimmed() != QStringLiteral("Y"); }

// The slip under the number is the one the invoice was filled from or shown
// with: a slip deleted and its number retaken by the next sale answers to
// the key alone. An invoice that carries no image has shown no slip.
void 確認同一銷貨(資料庫連線& cn, const QString& 銷貨單號, const QString& 影像) {
    if (影像.isEmpty() || 銷貨影像(cn, 銷貨單號) != 影像) throw 單據失敗(銷貨已異動訊息);
}

// A change that keeps the link of an invoice that is or was valid: the slip
// under the number is still the one shown with the invoice, or still none
// when none stood there. History deletion removes slips and invoices by
// different dates, so an invoice can name a slip long gone whose number a
// later sale took; its save would write the invoice's number onto that sale.
void 確認連結未變(資料庫連線& cn, const QString& 銷貨單號, const QString& 影像) {
    if (銷貨影像(cn, 銷貨單號) != 影像) throw 單據失敗(銷貨已異動訊息);
}

// A link the save writes afresh (a new invoice's, or another slip than the
// stored one) names a slip stored under that number, void or valid: the
// sales entry keeps every invoice's link on its slip (moved with a
// renumber, emptied with a delete), so a void invoice must not bring in a
// link no slip answers to either. A valid one must also be the slip's only
// valid set (除外: the invoice being saved again).
void 確認新連結(資料庫連線& cn, const 發票表頭& h, const QString& 影像, const QString& 除外) {
    if (h.銷貨單號.trimmed().isEmpty()) return;
    if (有效(h.作廢))
        確認未開立(cn, h.銷貨單號, 除外);
    else
        確認銷貨存在(cn, h.銷貨單號);
    確認同一銷貨(cn, h.銷貨單號, 影像);
}

// A void invoice made valid is one of its slip's invoices again: the slip
// must be there, and be the one the form showed with the invoice.
void 確認重新有效(資料庫連線& cn, const QString& 銷貨單號, const QString& 影像) {
    確認銷貨存在(cn, 銷貨單號);
    確認同一銷貨(cn, 銷貨單號, 影像);
}

bool 相同金額(const 發票金額& a, const 發票表頭& h) {
    return 傳票過帳::入帳金額(a.合計) == h.合計 && 傳票過帳::入帳金額(a.稅額) == h.稅額 &&
           傳票過帳::入帳金額(a.總計) == h.總計;
}

// The stored lines of an invoice, in the order of 序.
QVector<發票明細列> 存著明細(資料庫連線& cn, const QString& 號碼) {
    QVector<發票明細列> r;
    for (auto d = cn.查詢(QStringLiteral("SELECT 品名代號, 發票品名, 數量, 單價, 金額 FROM "
                                         "發票明細 WHERE 發票號碼 = ? ORDER BY 序"),
                          {號碼});
         !d.eof(); d.MoveNext())
        r.push_back({d.文字(0).trimmed(), d.文字(1).trimmed(), d.數值(QStringLiteral("數量")),
                     d.數值(QStringLiteral("單價")), d.數值(QStringLiteral("金額"))});
    return r;
}

// The tax kind must be one of 應稅, 零稅率 and 免稅 (the totals rule takes
// any other for tax-free, and the usage summary files it under none). What
// the save writes must be what the totals rule makes of the lines at
// the rate the invoice carries (a new one 5%; a stored one the rate its
// stored totals were made at: a split's invoice its customer's), or, for a
// stored invoice saved again with its lines and totals untouched (voided,
// remarks changed), what it holds; and the buyer must be on record.
void 確認表頭(資料庫連線& cn, 發票表頭& h, const QVector<發票明細列>& 明細,
              const QString& 原號) {
    if (!課稅別().contains(h.課稅別.trimmed())) throw 單據失敗(課稅別不符訊息);
    std::optional<發票> 存;
    if (!原號.isEmpty()) {
        auto rs = cn.查詢(QStringLiteral("SELECT h.課稅別, h.內稅, h.合計, h.稅額, h.總計, "
                                         "c.發票稅率 FROM 發票列印作業 h LEFT JOIN 客戶資料 c ON "
                                         "c.客戶代號 = h.客戶代號 WHERE h.發票號碼 = ?"),
                          {原號});
        if (!rs.空的()) {
            存.emplace();
            存->表頭.課稅別 = rs.文字(0).trimmed();
            存->表頭.內稅 = rs.文字(1).trimmed();
            存->表頭.合計 = rs.數值(QStringLiteral("合計"));
            存->表頭.稅額 = rs.數值(QStringLiteral("稅額"));
            存->表頭.總計 = rs.數值(QStringLiteral("總計"));
            存->發票稅率 = rs.數值(QStringLiteral("發票稅率"));
            存->明細 = 存著明細(cn, 原號);
        }
    }
    const double 率 = 存 ? 所帶稅率(存->表頭, 存->明細, 存->發票稅率) : 固定稅率;
    const 發票金額 應 =
        計算金額(帳冊明細(明細), h.課稅別, h.內稅.trimmed() == QStringLiteral("1"), 率);
    h.合計 = 傳票過帳::入帳金額(h.合計);
    h.稅額 = 傳票過帳::入帳金額(h.稅額);
    h.總計 = 傳票過帳::入帳金額(h.總計);
    // Unchanged means under the same tax kind too: the stored totals of a
    // taxable invoice are no exempt one's.
    const auto 內 = [](const QString& v) { return v.trimmed() == QStringLiteral("1"); };
    const bool 原樣 = 存 && 存->表頭.課稅別 == h.課稅別.trimmed() && 內(存->表頭.內稅) == 內(h.內稅) &&
                      相同金額({存->表頭.合計, 存->表頭.稅額, 存->表頭.總計}, h) &&
                      相同明細(存->明細, 明細);
    if (!相同金額(應, h) && !原樣) throw 單據失敗(金額不符訊息);
    if (cn.單值(QStringLiteral("SELECT 1 FROM 客戶資料 WHERE 客戶代號 = ?"), {h.客戶代號.trimmed()})
            .isNull())
        throw 單據失敗(客戶不存在訊息.arg(h.客戶代號.trimmed()));
}

// The number, the creation date and the period, and a line at least, as the
// form checks them before it saves.
void 確認號碼日期(const 發票表頭& h, const QVector<發票明細列>& 明細) {
    畫面內容 v{h.發票號碼, h.建檔日期, h.發票月份, !h.客戶代號.trimmed().isEmpty(), {}, {}, {}};
    for (const auto& l : 明細) v.品名 << l.發票品名;
    for (const 命名檢查& c : 表頭檢查(v))
        if (c.失敗) throw 單據失敗(c.訊息);
}

}  // namespace 內部

using namespace 內部;

double 明細金額(double 數量, double 單價) { return 整數(數量 * 單價); }

發票金額 計算金額(const QVector<發票明細列>& 明細, const QString& 課稅別, bool 內稅, double 稅率) {
    double 和 = 0;
    for (const auto& l : 明細) 和 += l.金額;
    發票金額 r;
    if (課稅別.trimmed() != QStringLiteral("應稅")) {
        r.合計 = r.總計 = 整數(和);
        return r;
    }
    if (內稅) {
        r.總計 = 整數(和);
        r.合計 = 整數(r.總計 / (稅率 / 100 + 1));
        r.稅額 = r.總計 - r.合計;
    } else {
        r.合計 = 整數(和);
        r.稅額 = 整數(r.合計 * 稅率 / 100);
        r.總計 = r.合計 + r.稅額;
    }
    return r;
}

bool 相同明細(const QVector<發票明細列>& a, const QVector<發票明細列>& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].品名代號.trimmed() != b[i].品名代號.trimmed() ||
            a[i].發票品名.trimmed() != b[i].發票品名.trimmed() || a[i].數量 != b[i].數量 ||
            a[i].單價 != b[i].單價 || a[i].金額 != b[i].金額)
            return false;
    return true;
}

double 所帶稅率(const 發票表頭& 存, const QVector<發票明細列>& 明細, double 客戶稅率) {
    const bool 內 = 存.內稅.trimmed() == QStringLiteral("1");
    QVector<double> 候選{固定稅率};
    if (客戶稅率 > 0) 候選 << 客戶稅率;
    // The rate the stored figures show, for a customer whose rate changed
    // since the split.
    if (存.合計 > 0 && 存.稅額 > 0) 候選 << 整數(存.稅額 * 100 / 存.合計);
    for (double 率 : 候選) {
        const 發票金額 m = 計算金額(明細, 存.課稅別, 內, 率);
        if (率 > 0 && 相同金額(m, 存)) return 率;
    }
    return 固定稅率;
}

bool 明細完整(const QStringList& 品名, const QStringList& 數量, const QStringList& 單價) {
    const int n = std::max({品名.size(), 數量.size(), 單價.size()});
    for (int i = 0; i < n; ++i)
        if (品名.value(i).trimmed().isEmpty() || 數量.value(i).trimmed().isEmpty() ||
            單價.value(i).trimmed().isEmpty())
            return false;
    return true;
}

}  // namespace 發票資料
