/*
 * Reads, checks, saves, deletes and converts quotations held as a header row, its lines and a log.
 * 影像 turns a stored quotation into one text, which a screen keeps and hands back; saving a change,
 * deleting, flagging a deal and converting compare it with the stored state and refuse a stale
 * screen. 儲存 runs 儲存檢查 first and then writes in one transaction. 轉銷貨 and 轉進貨 build a slip, let the
 * slip's own service store it, and link the quotation through the 交易前工作 callback. Refusals inside
 * a transaction are thrown as 單據失敗.
 */
#include "quotations/報價資料.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/代號修剪.h"
#include "purchases/進貨資料.h"
#include "sales/銷貨資料.h"
#include "slips/單據日期.h"
#include "slips/單據編號.h"
#include "slips/單據記錄.h"

// The first eleven members follow the columns of 明細欄位 one for one, because 讀取 pairs them by index.
// BOM扣庫存 has no column there and must stay last, where that loop stops short of it.
const QVector<QString 報價明細列::*>& 報價明細欄() {
    using L = 報價明細列;
    static const QVector<QString L::*> 欄{&L::序,       &L::代號, &L::內容, &L::規格,
                                          &L::數量,     &L::單位, &L::單價, &L::金額,
                                          &L::成本價格, &L::成本, &L::備註, &L::BOM扣庫存};
    return 欄;
}

namespace 報價資料 {

namespace {

const 單號規則 規則{QStringLiteral("報價作業"), QStringLiteral("報價單號"), 用完訊息, 0, 9};

QString 數(double v) { return 資料庫::數字文字(v); }
double val(const QString& s) { return 資料庫::val(s); }
QString Y() { return QStringLiteral("Y"); }
// Money as stored: to the places the books keep.
QString 金(double v) { return 數(傳票過帳::入帳金額(v)); }

// The order of these 23 columns is shared: 表頭值 binds by it, 讀取 and 影像 read by it, and the INSERT
// counts 1 + 22 placeholders. A column added here has to be added in each of them. The separator
// must stay a comma and one space, since the list is split on it.
const QString 表頭欄位 = QStringLiteral(
    "報價單號, 報價日期, 成交, 銷貨單號, 進貨單號, 客戶代號, 聯絡電話, 傳真電話, 行動電話, 聯絡人, "
    "印件名稱, 成品規格, 數量, 成交單價, 成交總價, 稅率別, 成本, 合計, 稅額, 總計, 備註, "
    "業務員代號, 業務員名稱");
const QString 明細欄位 =
    QStringLiteral("序, 代號, 內容, 規格, 數量, 單位, 單價, 金額, 成本價格, 成本, 備註");

// An empty link is stored as null, as a copy leaves it.
QVariant 值或無(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

QVariantList 表頭值(const 報價表頭& h) {
    return {h.報價單號, h.報價日期,   h.成交,      值或無(h.銷貨單號), 值或無(h.進貨單號),
            h.客戶代號, h.聯絡電話,   h.傳真電話,  h.行動電話,         h.聯絡人,
            h.印件名稱, h.成品規格,   數(h.數量),  金(h.成交單價),     金(h.成交總價),
            h.稅率別,   金(h.成本),   金(h.合計),  金(h.稅額),         金(h.總計),
            h.備註,     h.業務員代號, h.業務員名稱};
}

void 修剪(報價表頭& h) {
    代號修剪::修剪({&h.報價單號, &h.報價日期, &h.成交, &h.銷貨單號, &h.進貨單號, &h.客戶代號,
                    &h.聯絡電話, &h.傳真電話, &h.行動電話, &h.聯絡人, &h.印件名稱, &h.成品規格,
                    &h.稅率別, &h.備註, &h.業務員代號, &h.業務員名稱});
}

// The conversion's date as the slip's service takes it; "" when no day.
QString 轉單日期(const 轉單要求& q) { return 存入日期(q.日期); }

// The stored quotation, refused when it is gone or changed since it was
// shown; a stored deal refuses with 成交訊息.
void 確認未變(資料庫連線& cn, const QString& 單號, const QString& 顯示影像,
              const QString& 成交訊息) {
    // An empty image means the quotation is gone, so it is refused even when 顯示影像 is empty too.
    const QString 現在 = 影像(cn, 單號);
    if (現在.isEmpty() || 現在 != 顯示影像) throw 單據失敗(異動訊息);
    const QString 成交 =
        cn.單值(QStringLiteral("SELECT trim(coalesce(成交, '')) FROM 報價作業 WHERE 報價單號 = ?"),
                {單號})
            .toString();
    // An empty 成交訊息 switches this check off; 設定成交 relies on that to take a deal back.
    if (!成交訊息.isEmpty() && 成交 == Y()) throw 單據失敗(成交訊息, QStringLiteral("警告"));
}

void 寫入明細(資料庫連線& cn, const QString& 單號, const QVector<報價明細列>& 明細, bool 複製) {
    for (int i = 0; i < 明細.size(); ++i) {
        const 報價明細列& 列 = 明細[i];
        // A copy numbers its lines afresh as 1, 2, 3. Otherwise 序 keeps one decimal, so a line
        // typed as 2.5 stays between 2 and 3.
        const double 序 = 複製 ? i + 1 : 四捨五入(val(列.序), 1);
        cn.執行(QStringLiteral("INSERT INTO 報價明細 (") + 明細欄位 +
                    QStringLiteral(", 報價單號) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {序, 列.代號.trimmed(), 列.內容.trimmed(), 列.規格.trimmed(), 數(val(列.數量)),
                 列.單位.trimmed(), 金(val(列.單價)), 金(val(列.金額)),
                 傳票過帳::入帳金額(val(列.成本價格)), 傳票過帳::入帳金額(val(列.成本)),
                 列.備註.trimmed(), 單號});
    }
}

// The checks shared by both conversions; "" when the conversion may run.
QString 轉單檢查(const 轉單要求& q, bool 銷貨) {
    if (!可轉單(q.管理者, q.細部, 銷貨)) return 權限不足;
    if (q.單號.trimmed().isEmpty() || q.日期.trimmed().isEmpty())
        return QStringLiteral("「單號」、「日期」欄位不可為空白!");
    // The number as the dialogs let it be typed: the slip's own form would
    // otherwise renumber it at its next save.
    if (const QString 號 = q.單號.trimmed(); 號.size() > 9 || 號 != 號.toUpper()) return 轉單單號訊息;
    if (轉單日期(q).isEmpty()) return QStringLiteral("「日期」輸入錯誤!");
    if (q.明細.isEmpty()) return QStringLiteral("此筆報價單沒有明細, 無法轉單!");
    return {};
}

// The number a conversion posts under: a proposal kept unchanged is drawn
// again inside the transaction under its own prefix; a typed one stays.
template <typename 取號>
QString 轉單單號(const 轉單要求& q, bool 依日編號, 取號 下一個) {
    const QString 單號 = q.單號.trimmed();
    const QString 建議 = q.建議單號.trimmed();
    if (建議.isEmpty() || 單號 != 建議) return 單號;
    // Cuts the running number off the proposal, two characters by day and four otherwise:
    // 113010503 gives 1130105 by day, and 113010007 gives 11301 otherwise.
    return 下一個(建議.left(建議.size() - (依日編號 ? 2 : 4)));
}

// A conversion starts from the slip number the screen showed: when another
// station converted the stored quotation meanwhile (or undid it), the
// screen's question about a repeated conversion was asked on the wrong
// facts, and the stale screen is refused. A screen that showed no stored
// quotation goes on while none is stored under its number.
void 確認轉單未變(資料庫連線& cn, const QString& 報價單號, const QString& 欄, const QString& 顯示,
                  const QString& 顯示影像) {
    // The quotation under the number is the one the screen was filled with:
    // a number freed and retaken by the next quotation answers to the key
    // alone, and the conversion would link another customer's quotation.
    if (影像(cn, 報價單號) != 顯示影像) throw 單據失敗(異動訊息);
    // coalesce turns a null link into an empty text, so a null result here means that no such
    // quotation is stored.
    const QVariant 存 = cn.單值(
        QStringLiteral("SELECT trim(coalesce(%1, '')) FROM 報價作業 WHERE 報價單號 = ?").arg(欄),
        {報價單號});
    if (!存.isNull() && 存.toString() != 顯示.trimmed()) throw 單據失敗(異動訊息);
}

}  // namespace

// 細部 is read by position. Empty, or with 0 as its first character, it bars both conversions, for
// managers too. A 1 in the eleventh place bars only the sales conversion, and only for those who
// are not managers.
bool 可轉單(bool 管理者, const QString& 細部, bool 銷貨) {
    if (細部.isEmpty() || 細部[0] == QLatin1Char('0')) return false;
    return !(銷貨 && !管理者 && 細部.size() >= 11 && 細部[10] == QLatin1Char('1'));
}

// Returns false and leaves 單 untouched when nothing is found. The join makes the customer a
// condition: a quotation whose customer is no longer on record counts as not found.
bool 讀取(資料庫連線& cn, const QString& 單號, 報價單* 單) {
    QStringList 欄;
    for (const QString& c : 表頭欄位.split(QStringLiteral(", "))) 欄 << QStringLiteral("h.") + c;
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 欄.join(QStringLiteral(", ")) +
                          QStringLiteral(", c.客戶簡稱 FROM 報價作業 h JOIN 客戶資料 c "
                                         "ON c.客戶代號 = h.客戶代號 WHERE h.報價單號 = ?"),
                      {單號});
    if (rs.空的()) return false;
    報價表頭& h = 單->表頭;
    // c walks the columns in the order of 表頭欄位: 12 texts, 3 numbers, the tax type, 4 amounts, 3
    // texts and last the joined short name, 24 in all.
    int c = 0;
    for (QString* s : {&h.報價單號, &h.報價日期, &h.成交, &h.銷貨單號, &h.進貨單號, &h.客戶代號,
                       &h.聯絡電話, &h.傳真電話, &h.行動電話, &h.聯絡人, &h.印件名稱, &h.成品規格})
        *s = rs.文字(c++);
    for (double* d : {&h.數量, &h.成交單價, &h.成交總價}) *d = val(rs.文字(c++));
    h.稅率別 = rs.文字(c++);
    for (double* d : {&h.成本, &h.合計, &h.稅額, &h.總計}) *d = val(rs.文字(c++));
    for (QString* s : {&h.備註, &h.業務員代號, &h.業務員名稱}) *s = rs.文字(c++);
    單->客戶簡稱 = rs.文字(c++);
    auto 明 = cn.查詢(QStringLiteral("SELECT ") + 明細欄位 +
                          QStringLiteral(" FROM 報價明細 WHERE 報價單號 = ? ORDER BY 序"),
                      {單號});
    單->明細.clear();
    for (; !明.eof(); 明.MoveNext()) {
        報價明細列 列;
        const auto& 欄 = 報價明細欄();
        for (int i = 0; i < 欄.size() - 1; ++i) 列.*(欄[i]) = 明.文字(i);  // all but BOM扣庫存
        單->明細.append(列);
    }
    return true;
}

// Joins the 23 header values, eleven values per line and the number of log rows. The result is
// empty when the quotation is not stored, which 確認未變 takes as the sign that it is gone.
QString 影像(資料庫連線& cn, const QString& 單號) {
    auto rs = cn.查詢(
        QStringLiteral("SELECT ") + 表頭欄位 + QStringLiteral(" FROM 報價作業 WHERE 報價單號 = ?"),
        {單號});
    if (rs.空的()) return {};
    QStringList 部分;
    for (int i = 0; i < 23; ++i) 部分 << rs.文字(i);
    auto 明 = cn.查詢(QStringLiteral("SELECT ") + 明細欄位 +
                          QStringLiteral(" FROM 報價明細 WHERE 報價單號 = ? ORDER BY 序"),
                      {單號});
    for (; !明.eof(); 明.MoveNext())
        for (int i = 0; i < 11; ++i) 部分 << 明.文字(i);
    部分 << cn.單值(QStringLiteral("SELECT count(*) FROM 記錄_報價 WHERE 報價單號 = ?"), {單號})
                .toString();
    return 部分.join(QChar(0x1E));
}

QString 前置(const QString& 報價日期, const QDate& 今天) {
    return 單據編號::前置(報價日期.trimmed(), true, false, 今天);
}

QString 下一單號(資料庫連線& cn, const QString& 前置) {
    return 單據編號::下一單號(cn, 規則, 前置, false);
}

// Checks the request and also completes it in place: texts are trimmed, the date is put in form
// and the salesperson's name is taken from the record. 儲存 writes these values, so it has to call
// this first.
報價儲存結果 儲存檢查(const 報價作業環境& 環境, 報價儲存要求& 要求, const QString& 錯誤標題) {
    報價儲存結果 結果;
    結果.標題 = QStringLiteral("錯誤");
    修剪(要求.表頭);
    報價表頭& h = 要求.表頭;
    補零日期字串(h.報價日期);
    const bool 修改 = 要求.種類 == 報價儲存種類::修改;
    auto 拒絕 = [&](const QString& 訊息, const QString& 焦點, const QString& 標題) {
        結果.訊息 = 訊息;
        結果.焦點 = 焦點;
        結果.標題 = 標題;
        return 結果;
    };
    // This looks at the flag the screen holds; the stored flag is tested by 確認未變 inside the
    // transaction.
    if (修改 && h.成交 == Y()) return 拒絕(成交不可修改, {}, QStringLiteral("警告"));
    try {
        資料庫連線 cn(環境.連線字串);
        if (修改 && h.報價單號.isEmpty())
            return 拒絕(QStringLiteral("「報價單號」欄位不可為空白!"),
                        QStringLiteral("txt報價單號"), QStringLiteral("錯誤"));
        const bool 有客戶 =
            !h.客戶代號.isEmpty() &&
            !cn.單值(QStringLiteral("SELECT 1 FROM 客戶資料 WHERE 客戶代號 = ?"), {h.客戶代號})
                 .isNull();
        if (!有客戶 || h.報價日期.isEmpty())
            return 拒絕(QStringLiteral("「客戶」、「報價日期」欄位不可為空白!"),
                        QStringLiteral("txt報價單號"), QStringLiteral("錯誤"));
        if (!整理日期(h.報價日期))
            return 拒絕(QStringLiteral("「報價日期」日期輸入錯誤!"), QStringLiteral("txt報價日期"),
                        QStringLiteral("錯誤"));
        if (!h.業務員代號.isEmpty()) {
            auto rs = cn.查詢(QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料 "
                                             "WHERE 業務員代號 = ?"),
                              {h.業務員代號});
            if (rs.空的())
                return 拒絕(QStringLiteral("「業務員」資料不存在!"), QStringLiteral("txt業務代號"),
                            QStringLiteral("錯誤"));
            h.業務員代號 = rs.文字(0).trimmed();
            h.業務員名稱 = rs.文字(1).trimmed();
        } else {
            // Without a code, a name left over from the screen must not be stored.
            h.業務員名稱.clear();
        }
    } catch (const 資料庫錯誤& e) {
        return 拒絕(e.訊息(), {}, 錯誤標題);
    }
    結果.成功 = true;
    return 結果;
}

報價儲存結果 儲存(const 報價作業環境& 環境, 報價儲存要求 要求, const QString& 錯誤標題) {
    報價儲存結果 結果 = 儲存檢查(環境, 要求, 錯誤標題);
    if (!結果.成功) return 結果;
    結果.成功 = false;
    const 報價表頭& h = 要求.表頭;
    const bool 複製 = 要求.種類 == 報價儲存種類::複製;
    const bool 修改 = 要求.種類 == 報價儲存種類::修改;
    QString 單號;
    auto 工作 = [&](資料庫連線& cn) {
        報價表頭 寫 = h;
        單號 = 寫.報價單號;
        // The customer the checks found is still on record.
        if (cn.單值(QStringLiteral("SELECT 1 FROM 客戶資料 WHERE 客戶代號 = ?"), {寫.客戶代號})
                .isNull())
            throw 單據失敗(客戶不存在訊息.arg(寫.客戶代號), QStringLiteral("錯誤"));
        if (修改) {
            const QString& 舊號 = 要求.目前單號;
            確認未變(cn, 舊號, 要求.顯示影像, 成交不可修改);
            代號修剪::檢查未用(cn, QStringLiteral("報價作業"), QStringLiteral("報價單號"), 單號,
                               舊號);
            // The log and the slips made from this quotation carry its number, so they follow it
            // to the new one.
            for (const char16_t* 表 : {u"記錄_報價", u"銷貨資料", u"進貨資料"})
                單據記錄::改連結(cn, QString::fromUtf16(表), QStringLiteral("報價單號"), 舊號,
                                 單號);
            cn.執行(QStringLiteral("DELETE FROM 報價明細 WHERE 報價單號 = ?"), {舊號});
            QStringList 設 = 表頭欄位.split(QStringLiteral(", "));
            for (QString& s : 設) s += QStringLiteral(" = ?");
            // SET already binds the new number as its first value, so the old one is added last
            // for the WHERE.
            cn.執行(QStringLiteral("UPDATE 報價作業 SET ") + 設.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE 報價單號 = ?"),
                    表頭值(寫) + QVariantList{舊號});
        } else {
            if (複製) {
                寫.成交 = QStringLiteral("N");
                寫.銷貨單號.clear();
                寫.進貨單號.clear();
                // An empty number or an untouched proposal is drawn anew here. The proposal keeps
                // its own prefix, which is all but its last four characters; an empty number takes
                // the prefix from 環境.時刻, not from the quotation's date. Any other typed number
                // stands.
                if (單號.isEmpty() || 單號 == 要求.建議單號.trimmed())
                    單號 = 下一單號(cn, 單號.isEmpty() ? 前置({}, 環境.時刻.date())
                                                       : 單號.left(單號.size() - 4));
            } else if (單號.isEmpty()) {
                單號 = 下一單號(cn, 前置(寫.報價日期, 環境.時刻.date()));
            }
            代號修剪::檢查未用(cn, QStringLiteral("報價作業"), QStringLiteral("報價單號"), 單號);
            寫.報價單號 = 單號;
            cn.執行(QStringLiteral("INSERT INTO 報價作業 (") + 表頭欄位 +
                        QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(22) +
                        QStringLiteral(")"),
                    表頭值(寫));
        }
        寫入明細(cn, 單號, 要求.明細, 複製);
        // Each save adds a log row, and 影像 counts them, so screens filled earlier turn stale even
        // when no value changed.
        單據記錄::附加(cn, QStringLiteral("記錄_報價"), QStringLiteral("報價單號"), 單號,
                       環境.使用者, 環境.時刻);
    };
    static_cast<單據交易::結果&>(結果) = 單據交易::執行(環境.連線字串, {重複訊息, 錯誤標題}, 工作);
    if (結果.成功) 結果.單號 = 單號;
    return 結果;
}

// A 1 in the eighth place of 細部 bars deleting for those who are not managers; a shorter text bars
// nothing. 成交 is the caller's value, and 刪除 tests the stored one.
QString 刪除檢查(bool 管理者, const QString& 細部, const QString& 成交) {
    if (!管理者 && 細部.size() >= 8 && 細部[7] == QLatin1Char('1'))
        return QStringLiteral("您的權限不可以刪除！");
    if (成交.trimmed() == Y()) return 成交不可刪除;
    return {};
}

單據交易::結果 刪除(const 報價作業環境& 環境, const QString& 單號, const QString& 顯示影像) {
    return 單據交易::執行(
        環境.連線字串, {重複訊息, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
            確認未變(cn, 單號, 顯示影像, 成交不可刪除);
            for (const char16_t* 表 : {u"報價作業", u"報價明細", u"報價單", u"記錄_報價"})
                cn.執行(
                    QStringLiteral("DELETE FROM %1 WHERE 報價單號 = ?").arg(QString::fromUtf16(表)),
                    {單號});
            // Slips made from the quotation stay; only their link to it is blanked.
            for (const char16_t* 表 : {u"銷貨資料", u"進貨資料"})
                單據記錄::改連結(cn, QString::fromUtf16(表), QStringLiteral("報價單號"), 單號,
                                 QString(""));
        });
}

單據交易::結果 設定成交(const 報價作業環境& 環境, const QString& 單號, const QString& 顯示影像,
                        bool 成交, QString* 結果成交, QString* 新影像) {
    if (新影像) 新影像->clear();
    auto r =
        單據交易::執行(環境.連線字串, {重複訊息, QStringLiteral("成交錯誤")}, [&](資料庫連線& cn) {
            // The links are tested before the image, so a conversion made at another station is
            // named as such and not reported as a general change.
            auto rs = cn.查詢(QStringLiteral("SELECT trim(coalesce(銷貨單號, '')), "
                                             "trim(coalesce(進貨單號, '')) FROM 報價作業 "
                                             "WHERE 報價單號 = ?"),
                              {單號});
            if (rs.空的())
                throw 單據失敗(QStringLiteral("此筆報價單已不存在, 無法設定成交!"),
                               QStringLiteral("訊息"));
            if (!rs.文字(0).isEmpty() || !rs.文字(1).isEmpty())
                throw 單據失敗(已轉單訊息, QStringLiteral("訊息"));
            確認未變(cn, 單號, 顯示影像, {});
            cn.執行(QStringLiteral("UPDATE 報價作業 SET 成交 = ? WHERE 報價單號 = ?"),
                    {成交 ? Y() : QStringLiteral("N"), 單號});
            // Read inside the transaction: nothing but the flag differs from
            // what the screen was filled with.
            if (新影像) *新影像 = 影像(cn, 單號);
        });
    // The image was read before the transaction ended; after a failure it would describe a state
    // that was not kept.
    if (!r.成功 && 新影像) 新影像->clear();
    // Read after the transaction, on a connection of its own, so the caller learns the stored flag
    // whether or not the change went through. It is empty if this read fails.
    if (結果成交) {
        try {
            資料庫連線 cn(環境.連線字串);
            *結果成交 = cn.單值(QStringLiteral("SELECT trim(coalesce(成交, '')) FROM 報價作業 "
                                               "WHERE 報價單號 = ?"),
                                {單號})
                            .toString();
        } catch (const 資料庫錯誤&) {
            結果成交->clear();
        }
    }
    return r;
}

QString 客戶行動電話(資料庫連線& cn, const QString& 客戶代號) {
    return cn.單值(QStringLiteral("SELECT 行動電話 FROM 客戶資料 WHERE 客戶代號 = ?"), {客戶代號})
        .toString()
        .trimmed();
}

QString 最新單號(資料庫連線& cn) {
    return cn.單值(QStringLiteral("SELECT 報價單號 FROM 報價作業 ORDER BY 報價單號 DESC LIMIT 1"))
        .toString();
}

// The customer text matches a code or a short name. With a number as well, both must fit; without
// one the latest date wins, and the higher number within the same day. A number alone is only
// confirmed to exist.
QString 速查(資料庫連線& cn, const QString& 單號, const QString& 客戶) {
    const QString n = 單號.trimmed(), c = 客戶.trimmed();
    if (n.isEmpty() && c.isEmpty()) return {};
    if (c.isEmpty())
        return cn.單值(QStringLiteral("SELECT 報價單號 FROM 報價作業 WHERE 報價單號 = ?"), {n})
            .toString()
            .trimmed();
    QString sql = QStringLiteral(
        "SELECT h.報價單號 FROM 客戶資料 c JOIN 報價作業 h ON h.客戶代號 = c.客戶代號 "
        "WHERE (h.客戶代號 = ? OR c.客戶簡稱 = ?)");
    QVariantList 參{c, c};
    if (!n.isEmpty()) {
        sql += QStringLiteral(" AND h.報價單號 = ?");
        參 << n;
    }
    sql += QStringLiteral(" ORDER BY h.報價日期 DESC, h.報價單號 DESC LIMIT 1");
    return cn.單值(sql, 參).toString().trimmed();
}

// Returns 1 only when a step finds no neighbour, and 單號 then stays as it was; 第一筆 and 最末筆 on an
// empty table return 0, also without touching it. 上一筆 reads downwards: from 3 among 1, 2, 3 and 4
// it meets 2 first.
int 移動(資料庫連線& cn, const QString& 方向, QString* 單號) {
    const bool 首末 = 方向 == QStringLiteral("第一筆") || 方向 == QStringLiteral("最末筆");
    const bool 向前 = 方向 == QStringLiteral("上一筆") || 方向 == QStringLiteral("最末筆");
    QString sql = QStringLiteral("SELECT 報價單號 FROM 報價作業");
    QVariantList 參;
    if (!首末) {
        sql += 向前 ? QStringLiteral(" WHERE 報價單號 < ?") : QStringLiteral(" WHERE 報價單號 > ?");
        參 << *單號;
    }
    sql += 向前 ? QStringLiteral(" ORDER BY 報價單號 DESC LIMIT 1")
                : QStringLiteral(" ORDER BY 報價單號 LIMIT 1");
    const QVariant 目標 = cn.單值(sql, 參);
    if (目標.isNull()) return 首末 ? 0 : 1;
    *單號 = 目標.toString();
    return 0;
}

// Rewrites 成本 in every line, but 金額 only with 重算金額; otherwise the amounts stand as given and are
// summed. At a rate of 5, lines of 1000 give 1000 + 50 = 1050 under 外稅, and lines of 1050 give the
// same three figures under 內稅.
合計金額 重算合計(QVector<報價明細列>& 明細, const QString& 稅率別, double 稅率, bool 重算金額) {
    合計金額 r;
    double T = 0;
    for (報價明細列& 列 : 明細) {
        const double 數量 = val(列.數量);
        if (重算金額) 列.金額 = 數(進貨資料::整數金額(數量 * val(列.單價)));
        列.成本 = 數(進貨資料::整數金額(數量 * val(列.成本價格)));
        T += val(列.金額);
        r.成本 += val(列.成本);
    }
    const QString 別 = 稅率別.trimmed();
    if (別 == QStringLiteral("外稅")) {
        r.合計 = T;
        r.稅額 = 進貨資料::整數金額(T * 稅率 / 100);
    } else if (別 == QStringLiteral("內稅")) {
        r.合計 = 進貨資料::整數金額(T / (1 + 稅率 / 100));
        // The tax is the remainder and not a rounding of its own, so the two parts add up to T.
        r.稅額 = T - r.合計;
    } else if (別 == QStringLiteral("零稅")) {
        r.合計 = T;
    } else {
        r.有效 = false;
    }
    r.總計 = r.合計 + r.稅額;
    return r;
}

// The total is worked out from the rounded price and so can differ from 合計: 1000 over 300 pieces
// gives 3.33 and 999. If either input is zero, nothing is written to the outputs.
bool 計算成交單價(double 合計, double 數量, QString* 成交單價, QString* 成交總價) {
    if (合計 == 0 || 數量 == 0) return false;
    const double 單價 = 四捨五入(合計 / 數量, 2);
    *成交單價 = QString::number(單價, 'f', 2);
    *成交總價 = 數(進貨資料::整數金額(數量 * 單價));
    return true;
}

// A day after the closing day belongs to the next month: with closing day 25, 1121226 becomes
// 11301, as month 13 wraps to month 1 of the next year. A closing day of 0 keeps the month.
QString 請款年月(const QString& 結帳日, const QString& 日期) {
    int 年 = 日期.left(3).toInt();
    int 月 = 日期.mid(3, 2).toInt();
    const double 結帳 = val(結帳日);
    if (結帳 > 0 && 日期.right(2).toInt() > 結帳 && ++月 > 12) {
        月 = 1;
        ++年;
    }
    return QStringLiteral("%1%2").arg(年, 3, 10, QLatin1Char('0')).arg(月, 2, 10, QLatin1Char('0'));
}

轉單結果 轉銷貨(const 銷貨作業環境& 環境, const 轉單要求& 要求) {
    轉單結果 結果;
    結果.標題 = QStringLiteral("轉銷貨錯誤");
    報價表頭 q = 要求.表頭;
    修剪(q);
    QString 拒絕 = 轉單檢查(要求, true);
    // The quotation's own totals go onto the slip without being worked out again, so they have to
    // agree here.
    if (拒絕.isEmpty() && !總計相符(q.合計, q.稅額, q.總計)) 拒絕 = 總計不符訊息;
    銷貨儲存要求 s;
    s.種類 = 銷貨儲存種類::新增;
    銷貨表頭& h = s.表頭;
    try {
        資料庫連線 cn(環境.連線字串);
        auto rs = cn.查詢(QStringLiteral("SELECT 送貨地址1, 結帳日 FROM 客戶資料 "
                                         "WHERE 客戶代號 = ?"),
                          {q.客戶代號});
        if (拒絕.isEmpty() && (q.客戶代號.isEmpty() || rs.空的()))
            拒絕 = QStringLiteral("「客戶」資料不存在, 無法轉單!");
        if (!拒絕.isEmpty()) {
            結果.訊息 = 拒絕;
            return 結果;
        }
        h.送貨地址 = rs.文字(0).trimmed();
        h.請款年月 = 請款年月(rs.文字(1), 轉單日期(要求));
    } catch (const 資料庫錯誤& e) {
        結果.訊息 = e.訊息();
        return 結果;
    }
    h.銷貨單號 = 要求.單號.trimmed();
    h.異動日期 = 轉單日期(要求);
    h.單別 = QStringLiteral("銷貨");
    h.客戶代號 = q.客戶代號;
    h.稅率別 = q.稅率別;
    h.聯絡電話 = q.聯絡電話;
    h.傳真號碼 = q.傳真電話;
    h.聯絡人 = q.聯絡人;
    h.業務員代號 = q.業務員代號;
    h.成本 = q.成本;
    h.合計 = q.合計;
    h.稅額 = q.稅額;
    h.總計 = q.總計;
    h.請款 = QStringLiteral("N");
    h.報價單號 = q.報價單號;
    h.回簽 = QStringLiteral("0");
    for (int i = 0; i < 要求.明細.size(); ++i) {
        const 報價明細列& 列 = 要求.明細[i];
        s.明細.append({QString::number(i + 1), 列.代號, 列.內容, 列.數量, 列.單位, 列.單價, 列.金額,
                       列.成本價格, 列.成本, 列.備註, QString()});
    }
    // Works on the connection the slip's service hands in, so the link is written along with the
    // slip. The number set in 表 is also the one written to the quotation, which keeps both ends
    // equal. The captures are references to locals, valid because 儲存 is called below within this
    // function.
    s.交易前工作 = [&](資料庫連線& cn, 銷貨表頭& 表) {
        確認轉單未變(cn, q.報價單號, QStringLiteral("銷貨單號"), q.銷貨單號, 要求.顯示影像);
        表.銷貨單號 = 轉單單號(要求, 環境.依日編號, [&](const QString& 前) {
            return 銷貨資料::下一單號(cn, 前, 環境.依日編號);
        });
        // Turning a quotation into a sale also marks it as a deal. For a quotation that is not
        // stored, the update matches no row.
        cn.執行(QStringLiteral("UPDATE 報價作業 SET 成交 = ?, 銷貨單號 = ? WHERE 報價單號 = ?"),
                {Y(), 表.銷貨單號, q.報價單號});
    };
    const 銷貨儲存結果 r = 銷貨資料::儲存(環境, s, 結果.標題);
    static_cast<單據交易::結果&>(結果) = r;
    if (r.重複鍵) 結果.訊息 = QStringLiteral("新銷貨單號重複!");
    if (r.成功) 結果.單號 = r.單號;
    return 結果;
}

// Prices come from the purchase side, not from the quotation's selling prices, and the tax type
// and rate from the vendor. Contents, quantities, units and remarks are taken over from the lines.
轉單結果 轉進貨(const 進貨作業環境& 環境, const 轉單要求& 要求) {
    轉單結果 結果;
    結果.標題 = QStringLiteral("轉進貨錯誤");
    報價表頭 q = 要求.表頭;
    修剪(q);
    QString 拒絕 = 轉單檢查(要求, false);
    const QString 廠商 = 要求.廠商代號.trimmed();
    進貨儲存要求 s;
    s.種類 = 進貨儲存種類::新增;
    進貨表頭& h = s.表頭;
    try {
        資料庫連線 cn(環境.連線字串);
        auto rs = cn.查詢(QStringLiteral("SELECT 電話1, 發票稅率, 傳真號碼, 稅率別 "
                                         "FROM 廠商資料 WHERE 廠商代號 = ?"),
                          {廠商});
        if (拒絕.isEmpty() && (廠商.isEmpty() || rs.空的()))
            拒絕 = QStringLiteral("「廠商」資料不存在, 無法轉單!");
        if (!拒絕.isEmpty()) {
            結果.訊息 = 拒絕;
            return 結果;
        }
        h.聯絡電話 = rs.文字(0).trimmed();
        const double 稅率 = val(rs.文字(1));
        h.傳真號碼 = rs.文字(2).trimmed();
        h.稅率別 = rs.文字(3).trimmed();
        if (h.稅率別.isEmpty()) h.稅率別 = QStringLiteral("外稅");
        double T = 0;
        for (int i = 0; i < 要求.明細.size(); ++i) {
            const 報價明細列& 列 = 要求.明細[i];
            const QString 代號 = 列.代號.trimmed();
            const double 數量 = val(列.數量);
            double P = 代號.isEmpty() ? 0 : 進貨資料::建議單價(cn, 廠商, 代號);
            // Without a suggested price, or without a code, the quotation's cost price serves: 10
            // pieces at 12.5 make 125.
            if (P == 0) P = val(列.成本價格);
            const double A = 進貨資料::整數金額(數量 * P);
            T += A;
            s.明細.append({QString::number(i + 1), 代號, 列.內容, 數(數量), 列.單位, 數(P), 數(A),
                           數(P), 數(A), 列.備註});
        }
        h.成本 = T;
        const QString 別 = h.稅率別;
        // T includes the tax under 內稅 and excludes it under 外稅: at a rate of 5, 2100 splits into
        // 2000 + 100, or grows by 105 to 2205. Unlike in 重算合計, an unknown type is treated as 外稅.
        if (別 == QStringLiteral("內稅")) {
            h.總計 = T;
            h.合計 = 進貨資料::整數金額(T / (1 + 稅率 / 100));
            h.稅額 = T - h.合計;
        } else if (別 == QStringLiteral("零稅")) {
            h.合計 = h.總計 = T;
        } else {
            h.合計 = T;
            h.稅額 = 進貨資料::整數金額(T * 稅率 / 100);
            h.總計 = h.合計 + h.稅額;
        }
    } catch (const 資料庫錯誤& e) {
        結果.訊息 = e.訊息();
        return 結果;
    }
    h.進貨單號 = 要求.單號.trimmed();
    h.異動日期 = 轉單日期(要求);
    h.廠商代號 = 廠商;
    h.報價單號 = q.報價單號;
    s.交易前工作 = [&](資料庫連線& cn, 進貨表頭& 表) {
        確認轉單未變(cn, q.報價單號, QStringLiteral("進貨單號"), q.進貨單號, 要求.顯示影像);
        表.進貨單號 = 轉單單號(要求, 環境.依日編號, [&](const QString& 前) {
            return 進貨資料::下一單號(cn, 前, 環境.依日編號);
        });
        // Unlike the sales conversion, this one leaves 成交 as it was.
        cn.執行(QStringLiteral("UPDATE 報價作業 SET 進貨單號 = ? WHERE 報價單號 = ?"),
                {表.進貨單號, q.報價單號});
    };
    const 進貨儲存結果 r = 進貨資料::儲存(環境, s, 結果.標題);
    static_cast<單據交易::結果&>(結果) = r;
    if (r.重複鍵) 結果.訊息 = QStringLiteral("新採購單號重複!");
    if (r.成功) 結果.單號 = r.單號;
    return 結果;
}

}  // namespace 報價資料
