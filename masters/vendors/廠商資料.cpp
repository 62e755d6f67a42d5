/*
 * Describes the vendor table to the record kit and supplies the steps around a save that are the
 * vendor's own. One column list drives the SELECT, the loaded record and the values to be written,
 * so a new column has to be added there to be carried through. A screen record is normalised by
 * 整理寫入值, and a new vendor is compared with the stored ones by 重複欄位. The moves work on a code list
 * given by the caller and do not touch the database.
 */
#include "masters/vendors/廠商資料.h"

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"

namespace 廠商資料 {

namespace {

const QString 不修剪欄 = QStringLiteral("特別注意");

// A column absent from the record yields empty text.
QString 文字值(const 記錄& r, const QString& 欄) { return r.value(欄).toString(); }

}  // namespace

const QStringList& 欄位() {
    static const QStringList 欄 = {
        QStringLiteral("廠商代號"),  QStringLiteral("廠商簡稱"),  QStringLiteral("建檔日期"),
        QStringLiteral("廠商全銜"),  QStringLiteral("付款方式"),  QStringLiteral("負責人"),
        QStringLiteral("聯絡人"),    QStringLiteral("發票稅率"),  QStringLiteral("稅率別"),
        QStringLiteral("電話1"),     QStringLiteral("電話2"),     QStringLiteral("結帳日"),
        QStringLiteral("行動電話"),  QStringLiteral("傳真號碼"),  QStringLiteral("統一編號"),
        QStringLiteral("郵遞區號"),  QStringLiteral("通訊地址"),  QStringLiteral("送貨地址1"),
        QStringLiteral("送貨地址2"), QStringLiteral("送貨地址3"), QStringLiteral("EMAIL"),
        QStringLiteral("備註"),      QStringLiteral("廠商產品"),  QStringLiteral("停用日期"),
        QStringLiteral("特別注意")};
    return 欄;
}

const 資料表定義& 資料表() {
    static const 資料表定義 d = [] {
        資料表定義 d;
        d.表 = QStringLiteral("廠商資料");
        d.鍵欄 = QStringLiteral("廠商代號");
        d.欄位 = 欄位();
        // Left out because 廠商產品::儲存 maintains this flag; a save from the vendor screen would
        // otherwise overwrite its "V" with an old value.
        d.欄位.removeAll(QStringLiteral("廠商產品"));
        d.不修剪 = {不修剪欄};
        d.更新須有原列 = true;
        for (const char* 表 : {"進貨資料", "付款銷帳資料", "廠商產品資料", "廠商詢價記錄"})
            d.改名連動.append({QString::fromUtf8(表), d.鍵欄});
        // These tables hold a copy of the short name, which can change while the code stays the
        // same. The false therefore has them updated on every change, not just when the code is
        // new.
        for (const char* 表 : {"廠商發票登錄", "應付票據兌現明細", "產品調價記錄", "財產目錄資料"})
            d.改名連動.append({QString::fromUtf8(表),
                               d.鍵欄,
                               {{QStringLiteral("廠商簡稱"), QStringLiteral("廠商簡稱")}},
                               false});
        // The third value is the name of the operation in which the vendor is still used.
        d.使用中 = {{QStringLiteral("進貨資料"), d.鍵欄, QStringLiteral("『採購作業系統』")},
                    {QStringLiteral("付款銷帳資料"), d.鍵欄, QStringLiteral("『付款銷帳作業』")},
                    {QStringLiteral("廠商發票登錄"), d.鍵欄, QStringLiteral("『廠商發票登錄』")},
                    {QStringLiteral("財產目錄資料"), d.鍵欄, QStringLiteral("『財產目錄作業』")}};
        for (const char* 表 : {"產品調價記錄", "廠商產品資料", "廠商詢價記錄"})
            d.連帶刪除表.append({QString::fromUtf8(表), d.鍵欄});
        return d;
    }();
    return d;
}

// Finds the key as stored first and uses it in every later query, so the purchase and enquiry
// lookups match rows that hold the same spelling of the code.
std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    // The record by its key as stored ('V02 ' of a converted file is itself).
    const std::optional<QString> 存 =
        存放代號(cn, QStringLiteral("廠商資料"), QStringLiteral("廠商代號"), 代號);
    if (!存) return std::nullopt;
    const QString 鍵 = *存;
    資料集 rs = cn.查詢(QStringLiteral("SELECT ") + 欄位().join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM 廠商資料 WHERE 廠商代號 = ?"),
                        {鍵});
    // Covers a vendor deleted between the key lookup and this query.
    if (rs.空的()) return std::nullopt;
    顯示內容 r;
    for (const QString& 欄 : 欄位())
        r.資料.insert(欄, 欄 == 不修剪欄 ? rs.文字(欄) : rs.文字(欄).trimmed());
    // Without a purchase slip the single value is invalid and its text empty, so 最後交易 becomes "".
    r.最後交易 = cn.單值(QStringLiteral("SELECT 異動日期 FROM 進貨資料 WHERE 廠商代號 = ? "
                                        "ORDER BY 異動日期 DESC, 進貨單號 DESC LIMIT 1"),
                         {鍵})
                     .toString()
                     .trimmed();
    r.有詢價記錄 =
        cn.單值(QStringLiteral("SELECT count(*) FROM 廠商詢價記錄 WHERE 廠商代號 = ?"), {鍵})
            .toInt() > 0;
    return r;
}

// The current code need not be in the list: with A01 and A03 and a current code A02, 上一筆 gives A01
// and 下一筆 gives A03. The scans depend on the list ascending in QString's own order, by character
// code.
移動結果 移動代號(const QStringList& 代號, const QString& 目前代號, 移動 方向) {
    // Status 0 with an empty code: callers have to look at the code before loading a vendor.
    if (代號.isEmpty()) return {0, {}};
    switch (方向) {
        case 移動::第一筆:
            return {0, 代號.first()};
        case 移動::最末筆:
            return {0, 代號.last()};
        case 移動::上一筆: {
            // The last code before the current one in text order.
            for (int i = 代號.size() - 1; i >= 0; --i)
                if (代號[i] < 目前代號) return {0, 代號[i]};
            return {1, {}};
        }
        case 移動::下一筆:
            for (const QString& c : 代號)
                if (c > 目前代號) return {0, c};
            return {1, {}};
    }
    return {1, {}};
}

// The result holds exactly the columns of 欄位(): one missing on the screen becomes empty text, and
// a screen value under another name is dropped.
記錄 整理寫入值(const 記錄& 畫面) {
    記錄 r;
    for (const QString& 欄 : 欄位()) {
        const QString v = 文字值(畫面, 欄);
        r.insert(欄, 欄 == 不修剪欄 ? v : v.trimmed());
    }
    // Counted in Big5 bytes, where a Chinese character takes two, so ten of them fill the limit.
    r[QStringLiteral("付款方式")] = Big5::截取(文字值(r, QStringLiteral("付款方式")), 20);
    // Text such as "5%" is written as "5", an empty box as "0".
    r[QStringLiteral("發票稅率")] =
        資料庫::數字文字(資料庫::val(文字值(r, QStringLiteral("發票稅率"))));
    return r;
}

// Does not exclude any vendor by code, so a vendor already stored would find itself; hence it
// suits new vendors only.
QString 重複欄位(const QString& 連線字串, const 記錄& 資料) {
    資料庫連線 cn(連線字串);
    const QStringList 欄 = {QStringLiteral("廠商簡稱"), QStringLiteral("電話1"),
                            QStringLiteral("電話2"), QStringLiteral("傳真號碼"),
                            QStringLiteral("統一編號")};
    for (const QString& c : 欄) {
        const QString v = 文字值(資料, c).trimmed();
        // Empty phones and numbers are common to many vendors and would match at once; the short
        // name is compared even when empty.
        if (c != 欄.first() && v.isEmpty()) continue;
        // The column names come from the list above, never from the user.
        if (cn.單值(QStringLiteral("SELECT count(*) FROM 廠商資料 WHERE %1 = ?").arg(c), {v})
                .toInt() > 0)
            return c;
    }
    return {};
}

bool 可刪除(bool 管理者, const QString& 基本資料細部) {
    if (管理者) return true;
    // The size test guards at(9), and a rights string shorter than ten characters counts as having
    // no restriction.
    return !(基本資料細部.size() > 9 && 基本資料細部.at(9) == u'1');
}

}  // namespace 廠商資料
