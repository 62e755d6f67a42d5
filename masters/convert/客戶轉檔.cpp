/*
 * Turns customers from three kinds of old source into staged records for 客戶資料. Each import opens
 * its source row by row, checks its columns and gives 轉檔::執行 a 準備 callback that draws the next row
 * and returns one 暫存記錄, with 原因 set when the row is refused. The DBF import maps its own field
 * names and makes up codes where CUST is blank; the text and MDB imports share 暫存客戶 and its table
 * of 32 columns.
 */
#include "masters/convert/客戶轉檔.h"

#include <algorithm>

#include "core/通用工具.h"
#include "masters/convert/舊檔讀取.h"
#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"

namespace 客戶轉檔 {

// 欄 becomes part of the SQL text, so it must be a fixed column name; only the value is bound to
// the placeholder.
QString 已有值語法(const QString& 欄) {
    return QStringLiteral("SELECT 1 FROM 客戶資料 WHERE ") + 欄 + QStringLiteral(" = ? LIMIT 1");
}

// Makes a code for a customer that has none, or returns an empty string with 原因 set. 代號們 must hold
// the codes already in the target, since the next one is worked out from it.
QString 客戶代號流水號(資料庫連線& 目標, const QStringList& 代號們, const QString& 電話1,
                      const QString& 傳真, bool 來源無電話傳真, const QString& 全銜, QString* 原因) {
    // With no codes in the target there is nobody to duplicate, so the lookups are skipped.
    if (代號們.isEmpty()) return QStringLiteral("00001");
    auto 有 = [&](const char* 欄, const QString& 值) {
        // An empty value never counts as found; otherwise two customers without a fax would pass
        // for the same one.
        return !值.isEmpty() && !目標.查詢(已有值語法(QString::fromUtf8(欄)), {值}).空的();
    };
    if (有("電話1", 電話1) || 有("傳真號碼", 傳真)) {
        *原因 = QStringLiteral("電話或傳真已存在");
        return {};
    }
    // Without code, telephone and fax the full name is all that tells a
    // customer converted before.
    if (來源無電話傳真 && 有("客戶全銜", 全銜)) {
        *原因 = QStringLiteral("客戶全銜已存在");
        return {};
    }
    const QString 新 = 下一代號(代號們);
    // Ten is the width CUST is cut to as well, so a longer serial is refused rather than shortened
    // into another customer's code.
    if (新.isEmpty() || 新.size() > 10 || 代號們.contains(新)) {
        *原因 = QStringLiteral("無法產生客戶代號");
        return {};
    }
    return 新;
}

郵遞地址 拆郵遞區號(const QString& 地址) {
    // Takes at most five leading digits: "10441台北市" splits into "10441" and "台北市", "100台北市" into
    // "100" and "台北市".
    int n = 0;
    while (n < 5 && n < 地址.size() && 地址[n] >= u'0' && 地址[n] <= u'9') ++n;
    if (n == 0) return {{}, 地址.trimmed()};
    return {地址.left(n), 地址.mid(n).trimmed()};
}

namespace {

const char* const 必要欄位[] = {"CUST", "NAME", "COMPANY", "DATE", "PAY",  "NAM1",
                               "NAM2", "RATE", "TEL1",    "TEL2", "TEL3", "FAX",
                               "TNO",  "ADD1", "ADD2",    "ADD3", "REM"};

}  // namespace

轉檔::轉檔結果 匯入客戶DBF資料(const 轉檔設定& 設定) {
    轉檔::轉檔結果 r;
    舊檔::逐列來源 來源;
    QStringList 必要;
    for (const char* f : 必要欄位) 必要 << QString::fromUtf8(f);
    // In the order of CUST; without the field, the fields missing named.
    const auto 開啟 = [](const QString& p) { return 轉檔::依鍵開啟DBF(p, QStringLiteral("CUST")); };
    if (!轉檔::讀取來源(設定.來源路徑, 開啟, 路徑錯誤, 來源, r)) return r;
    const 舊檔::讀取結果& 檔 = 來源.表頭;
    if (!轉檔::檢查欄位(檔, 必要, 格式錯誤, r)) return r;
    auto 欄 = [&](const char* f) { return 檔.欄位索引(QString::fromUtf8(f)); };
    // DAY is not among the required fields, so its index is looked up once and may be negative;
    // 結帳日 then falls back to 31.
    const int DAY = 欄("DAY");
    if (!轉檔::決定編碼(來源, 設定.來源路徑, 欄("CUST"), 欄("COMPANY"), 設定.問編碼, r)) return r;

    QStringList 代號們;
    bool 已讀代號 = false;
    // The progress argument stays empty because s.進度 is set further down, where it also keeps 代號們
    // up to date.
    轉檔::執行設定 s = 轉檔::執行設定之(設定.目標路徑, 設定.密碼, QStringLiteral("客戶資料"),
                                        QStringLiteral("客戶代號"), 路徑錯誤, int(檔.總列數), {});
    s.附註 = 檔.附註;
    QString 上一代號;
    int 上次已匯入 = 0;
    s.準備 = [&](資料庫連線& cn, int) {
        // The row is drawn before any early return, so a refused row is used up too and the next
        // call gets the next row.
        const 舊檔::讀取列 列 = 轉檔::下一筆來源(來源);
        auto 文 = [&](const char* f, int 寬 = -1) {
            const QString t = 列.值.value(欄(f)).toString().trimmed();
            // Cutting can leave a blank at the new end, hence the second trim.
            return 寬 < 0 ? t : 截取字串(t, 寬).trimmed();
        };
        轉檔::暫存記錄 x;
        x.清單項 = 轉檔::清單名稱(列, 欄("CUST"), 欄("COMPANY"), 文("COMPANY", 100));
        if (!列.拒絕原因.isEmpty()) {
            x.原因 = 列.拒絕原因;
            return x;
        }
        QString 原因;
        QString 代號 = 文("CUST", 10);
        const QString 電話1 = 文("TEL1", 19), 傳真 = 文("FAX", 19);
        const QString 建檔日期 = 轉檔::DBF日期(列.值.value(欄("DATE")), &原因);
        const 郵遞地址 址 = 拆郵遞區號(列.值.value(欄("ADD1")).toString());
        QString 結帳日 = DAY < 0 ? QString() : 文("DAY", 2);
        if (結帳日.isEmpty()) 結帳日 = QStringLiteral("31");
        // A row whose date already failed gets no serial, which spares the lookups and keeps the
        // date as its reason.
        if (原因.isEmpty() && 代號.isEmpty()) {
            // The target's codes are read once, at the first blank CUST; from then on s.進度 adds
            // the new ones.
            if (!已讀代號) {
                資料集 rs = cn.查詢(QStringLiteral("SELECT 客戶代號 FROM 客戶資料"));
                for (; !rs.eof(); rs.MoveNext()) 代號們 << rs.文字(QStringLiteral("客戶代號"));
                已讀代號 = true;
            }
            代號 = 客戶代號流水號(cn, 代號們, 電話1, 傳真, 電話1.isEmpty() && 傳真.isEmpty(),
                                  x.清單項, &原因);
        }
        x.原因 = 原因;
        x.設(QStringLiteral("客戶代號"), 代號);
        x.設(QStringLiteral("客戶簡稱"), 文("NAME", 15));
        // The name shown in the list is also the full name written, so the duplicate check on 客戶全銜
        // above compares the value that is stored.
        x.設(QStringLiteral("客戶全銜"), x.清單項);
        x.設(QStringLiteral("建檔日期"), 建檔日期);
        x.設(QStringLiteral("收款方式"), 文("PAY", 15));
        x.設(QStringLiteral("負責人"), 文("NAM1", 20));
        x.設(QStringLiteral("聯絡人"), 文("NAM2", 20));
        // Numbers are read whole and never cut to a buffer width.
        x.設(QStringLiteral("發票稅率"), 資料庫::數字文字(資料庫::val(文("RATE"))));
        x.設(QStringLiteral("稅率別"), QStringLiteral("外稅"));
        x.設(QStringLiteral("月結發票"), QStringLiteral("0"));
        x.設(QStringLiteral("不開發票"), QStringLiteral("0"));
        x.設(QStringLiteral("電話1"), 電話1);
        x.設(QStringLiteral("電話2"), 文("TEL2", 19));
        x.設(QStringLiteral("結帳日"), 結帳日);
        x.設(QStringLiteral("行動電話"), 文("TEL3", 15));
        x.設(QStringLiteral("傳真號碼"), 傳真);
        x.設(QStringLiteral("統一編號"), 文("TNO", 14));
        x.設(QStringLiteral("業務員代號"), QString());
        x.設(QStringLiteral("業務員名稱"), QString());
        x.設(QStringLiteral("等級"), QString());
        x.設(QStringLiteral("郵遞區號"), 截取字串(址.郵遞區號, 10));
        x.設(QStringLiteral("通訊地址"), 截取字串(址.地址, 100).trimmed());
        x.設(QStringLiteral("送貨地址1"), 文("ADD2", 100));
        x.設(QStringLiteral("送貨地址2"), 文("ADD3", 100));
        x.設(QStringLiteral("送貨地址3"), QString());
        x.設(QStringLiteral("EMAIL"), QString());
        x.設(QStringLiteral("備註"), 文("REM", 100));
        x.設(QStringLiteral("銷貨備註"), QString());
        x.設(QStringLiteral("經驗傳承"), QString());
        x.設(QStringLiteral("隨貨附發票"), QStringLiteral("0"));
        x.設(QStringLiteral("客戶產品"), QString());
        x.設(QStringLiteral("停用日期"), QString());
        上一代號 = 代號;
        return x;
    };
    // A rise in 已匯入 since the last report means the customer just prepared was written: from 5 to
    // 6 its code is added, from 5 to 5 it was not written and its code stays out of the list.
    s.進度 = [&](const 轉檔::轉檔結果& 進) {
        // A customer written joins the codes the serial continues from.
        if (已讀代號 && 進.已匯入 > 上次已匯入) 代號們 << 上一代號;
        上次已匯入 = 進.已匯入;
        if (設定.進度) 設定.進度(進);
    };
    // Both callbacks hold references to locals of this function, so the run has to finish before
    // it returns.
    return 轉檔::執行(s);
}

// An empty date is accepted as empty. A bad one also returns empty but sets 原因, which is otherwise
// left alone, so a reason found in an earlier column survives a good date.
QString 文字檔日期(const QString& 值, QString* 原因) {
    const QString t = 值.trimmed();
    if (t.isEmpty()) return {};
    bool 全數字 = true;
    for (QChar c : t) 全數字 = 全數字 && c >= u'0' && c <= u'9';
    if (全數字 && t.size() == 8) {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        // 1912 is year 1 of the Republic calendar; an earlier year has no number in it and falls
        // through to the error. 2024 becomes year 113.
        if (d.isValid() && d.year() >= 1912) return 日期轉民國日期(d);
    } else if (全數字 && (t.size() == 7 || t.size() == 6) && 檢查日期(t) == 0) {
        // 補零日期字串 changes the string it is given, so it works on a copy.
        QString 日 = t;
        補零日期字串(日);
        return 日;
    }
    *原因 = QStringLiteral("日期錯誤");
    return {};
}

namespace {

// How a column of the 32 is staged from a text file or an older database.
enum class 規則 { 文字, 數字, 稅別, 旗標, 日期, 不截, 原樣 };
struct 客戶欄 {
    const char* 欄;
    int 寬;  // Big5 bytes
    規則 則 = 規則::文字;
};
// The columns in writing order: the text file's positions 1-32, the older
// database's column names.
const 客戶欄 客戶欄們[] = {
    {"客戶代號", 10},  {"客戶簡稱", 15},  {"客戶全銜", 100},  {"建檔日期", 7, 規則::日期},
    {"收款方式", 15},  {"負責人", 20},    {"聯絡人", 20},     {"發票稅率", 0, 規則::數字},
    {"稅率別", 10, 規則::稅別}, {"月結發票", 0, 規則::旗標}, {"不開發票", 0, 規則::旗標},
    {"電話1", 19},     {"電話2", 19},     {"結帳日", 2},      {"行動電話", 15},
    {"傳真號碼", 19},  {"統一編號", 14},  {"業務員代號", 10}, {"業務員名稱", 0, 規則::不截},
    {"等級", 20},      {"郵遞區號", 10},  {"通訊地址", 100},  {"送貨地址1", 100},
    {"送貨地址2", 100}, {"送貨地址3", 100}, {"EMAIL", 100},   {"備註", 100},
    {"銷貨備註", 80},  {"經驗傳承", 0, 規則::原樣}, {"隨貨附發票", 0, 規則::旗標},
    {"客戶產品", 1},   {"停用日期", 7, 規則::日期}};

// One customer from its 32 values (null: empty or absent). 檢查日期: the
// text file's dates are checked; an older database's are taken as stored.
// 稅別們: the kinds kept as they are (empty: any non-empty one).
轉檔::暫存記錄 暫存客戶(const std::function<QString(int i, const char* 欄)>& 原, bool 檢查日期值,
                      const QStringList& 稅別們) {
    轉檔::暫存記錄 x;
    QString 原因;
    for (int i = 0; i < 32; ++i) {
        const 客戶欄& c = 客戶欄們[i];
        const QString 欄 = QString::fromUtf8(c.欄);
        const QString v = 原(i, c.欄);
        // This cut counts only for columns with a real width; those declared with 0 have rules
        // that go back to v.
        const QString 文 = 截取字串(v.trimmed(), c.寬).trimmed();
        QString 值;
        switch (c.則) {
        case 規則::文字: 值 = 文; break;
        case 規則::數字: 值 = 資料庫::數字文字(資料庫::val(v)); break;  // read whole, never cut
        case 規則::稅別: {
            const QString t = v.trimmed();
            // The text file passes three kinds, so any other word there becomes 外稅; the MDB import
            // passes none, and whatever is filled in stays, cut to its width.
            const bool 留 = 稅別們.isEmpty() ? !t.isEmpty() : 稅別們.contains(t);
            值 = 留 ? 文 : QStringLiteral("外稅");
            break;
        }
        case 規則::旗標: 值 = 轉檔::旗標值(v, 欄, &原因); break;
        case 規則::日期: 值 = 檢查日期值 ? 文字檔日期(v, &原因) : 文; break;
        case 規則::不截: 值 = v.trimmed(); break;
        case 規則::原樣: 值 = v; break;
        }
        x.設(欄, 值);
    }
    // Index 2 is 客戶全銜 because the columns are set in table order; moving it in 客戶欄們 would put
    // another value in the list.
    x.清單項 = x.欄[2].second.toString();
    x.原因 = 原因;
    return x;
}

}  // namespace

轉檔::轉檔結果 匯入客戶TXT資料(const 轉檔設定& 設定) {
    轉檔::轉檔結果 r;
    舊檔::逐列來源 來源;
    if (!轉檔::讀取來源(設定.來源路徑, &舊檔::開啟文字檔, 路徑錯誤, 來源, r)) return r;
    const 舊檔::讀取結果& 檔 = 來源.表頭;
    // Columns are taken by position, so fewer than 32 would leave the last ones without a source;
    // extra ones are ignored.
    if (檔.欄位.size() < 32) {
        r.錯誤 = 格式錯誤 + QStringLiteral("\n只有 %1 欄，需要 32 欄").arg(檔.欄位.size());
        return r;
    }
    if (!轉檔::決定編碼(來源, 設定.來源路徑, 0, 2, 設定.問編碼, r)) return r;
    轉檔::執行設定 s =
        轉檔::執行設定之(設定.目標路徑, 設定.密碼, QStringLiteral("客戶資料"),
                         QStringLiteral("客戶代號"), 路徑錯誤, int(檔.總列數), 設定.進度);
    s.附註 = 檔.附註;
    const QStringList 稅別們 = {QStringLiteral("外稅"), QStringLiteral("內稅"), QStringLiteral("零稅")};
    s.準備 = [&](資料庫連線&, int) {
        const 舊檔::讀取列 列 = 轉檔::下一筆來源(來源);
        轉檔::暫存記錄 x = 暫存客戶([&](int 位置, const char*) { return 列.值.value(位置).toString(); },
                                    true, 稅別們);
        // The key is kept as the file has it, neither trimmed nor cut like the staged 客戶代號.
        x.原鍵 = 列.值.value(0).toString();
        if (!列.拒絕原因.isEmpty()) {
            // The reader's refusal replaces any reason found while staging, since values of an
            // unreadable row say little about the real fault.
            x.原因 = 列.拒絕原因;
            x.清單項 = 轉檔::清單名稱(列, 0, 2, x.清單項);
        }
        return x;
    };
    return 轉檔::執行(s);
}

轉檔::轉檔結果 匯入客戶MDB資料(const 轉檔設定& 設定) {
    轉檔::轉檔結果 r;
    舊檔::逐列來源 來源;
    if (!轉檔::讀取舊資料庫來源(設定.來源路徑, 設定.密碼, QStringLiteral("客戶資料"),
                                QStringLiteral("客戶代號"), 路徑錯誤, 格式錯誤, 設定.目標路徑,
                                {.繼續 = 設定.繼續}, 來源, r))
        return r;
    const 舊檔::讀取結果& 檔 = 來源.表頭;
    // As the products' conversion: without 客戶代號 the source is refused
    // before the run; another column every customer must have ends the run
    // at the first customer, nothing written (a table without rows misses
    // nothing).
    const QStringList 必要 = {"客戶簡稱", "客戶全銜", "建檔日期", "收款方式", "負責人",
                              "聯絡人",   "發票稅率", "電話1",    "電話2",    "結帳日",
                              "行動電話", "傳真號碼", "統一編號", "通訊地址", "送貨地址1",
                              "送貨地址2", "送貨地址3", "EMAIL",  "備註"};
    轉檔::執行設定 s =
        轉檔::執行設定之(設定.目標路徑, 設定.密碼, QStringLiteral("客戶資料"),
                         QStringLiteral("客戶代號"), 路徑錯誤, int(檔.總列數), 設定.進度);
    s.準備 = [&](資料庫連線&, int) {
        轉檔::讀取必要欄位(檔, 必要);
        const 舊檔::讀取列 列 = 轉檔::下一筆來源(來源);
        // An optional column the older table lacks reads as null.
        auto 原 = [&](const char* f) { return 轉檔::舊資料庫值(檔, 列, QString::fromUtf8(f)); };
        // Values are looked up by column name here, so the older table's column order does not
        // matter and the position is ignored.
        轉檔::暫存記錄 x = 暫存客戶([&](int, const char* 欄) { return 原(欄); }, false, {});
        x.原鍵 = 原("客戶代號");
        // Without a postcode of its own the address may begin with one.
        if (原("郵遞區號").trimmed().isEmpty() && !原("通訊地址").trimmed().isEmpty()) {
            // The address is split as stored, not as already staged, so the cut to 100 applies
            // after the postcode is gone and no text is lost to its digits.
            const 郵遞地址 址 = 拆郵遞區號(原("通訊地址"));
            // Without leading digits both columns stay as 暫存客戶 set them.
            if (!址.郵遞區號.isEmpty())
                for (auto& [欄, 值] : x.欄) {
                    if (欄 == QStringLiteral("郵遞區號")) 值 = 址.郵遞區號;
                    if (欄 == QStringLiteral("通訊地址")) 值 = 截取字串(址.地址, 100).trimmed();
                }
        }
        if (!列.拒絕原因.isEmpty()) x.原因 = 列.拒絕原因;
        return x;
    };
    return 轉檔::執行(s);
}

}  // namespace 客戶轉檔
