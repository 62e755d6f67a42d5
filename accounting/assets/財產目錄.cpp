/*
 * Reads, saves and deletes the assets in 財產目錄資料 and describes the register's list. 讀取 finds the
 * stored key and loads the row as trimmed text, and 影像 condenses that record into an image the
 * caller keeps while the asset is on screen. 儲存 and 刪除 take the image back and compare it with a
 * fresh read inside their own transaction before they write. 定義() gives the columns for both the
 * comparison and the generic record routines. Refusals come back as results, while a database
 * error other than a duplicate key leaves 儲存 as an exception.
 */
#include "accounting/assets/財產目錄.h"

#include <tuple>

#include "accounting/assets/財產折舊.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "platform/records/記錄影像.h"

namespace 財產目錄 {

namespace {

// 儲存 turns these two into plain digits before it compares or writes them. The depreciation totals
// are not taken from the caller's record.
const QStringList 數字欄 = {QStringLiteral("應折期數"), QStringLiteral("取得成本")};

double 數值(const QVariant& v) { return v.toString().trimmed().toDouble(); }

// The party a record names by its code (trimmed): none named, the code the
// asset is stored with already, or one the table holds; else the message.
QString 對象檢查(資料庫連線& cn, const 記錄& 資料, const QString& 原編號, const QString& 欄,
                 const QString& 表, const QString& 標題) {
    const QString 代號 = 資料.value(欄).toString().trimmed();
    if (代號.isEmpty()) return {};
    // 欄 and 表 become part of the SQL text, since names cannot be bound, so they must be literals
    // from the code as in 儲存; the values are bound. 欄 names the code column in the asset table and
    // in the party's table alike.
    if (!原編號.isEmpty() &&
        cn.單值(QStringLiteral("SELECT trim(coalesce(%1, '')) FROM 財產目錄資料 WHERE 財產編號 = ?")
                    .arg(欄),
                {原編號})
                .toString() == 代號)
        return {};
    if (!cn.查詢(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(表, 欄), {代號})
             .空的())
        return {};
    return QStringLiteral("「%1」代號「%2」不存在!").arg(標題, 代號);
}

}  // namespace

// Built on the first call and shared afterwards. 已折期數, 累積折舊, 殘值 and 提列日期 are left out of 欄位, so
// images do not cover them and 儲存 sets the totals with its own UPDATE statements.
const 資料表定義& 定義() {
    static const 資料表定義 d = [] {
        資料表定義 t;
        t.表 = QStringLiteral("財產目錄資料");
        t.鍵欄 = QStringLiteral("財產編號");
        t.欄位 = {QStringLiteral("財產編號"),   QStringLiteral("日期"),
                  QStringLiteral("業務員代號"), QStringLiteral("業務員名稱"),
                  QStringLiteral("財產名稱"),   QStringLiteral("廠商代號"),
                  QStringLiteral("廠商簡稱"),   QStringLiteral("應折期數"),
                  QStringLiteral("取得成本"),   QStringLiteral("說明")};
        t.更新須有原列 = true;
        t.改名連動 = {{QStringLiteral("財產目錄明細"), QStringLiteral("財產編號")}};
        t.連帶刪除表 = {{QStringLiteral("財產目錄明細"), QStringLiteral("財產編號")}};
        return t;
    }();
    return d;
}

QString 下一財產編號(const QString& 連線字串) {
    return 下一代號(連線字串, QStringLiteral("財產目錄資料"), QStringLiteral("財產編號"));
}

std::optional<記錄> 讀取(const QString& 連線字串, const QString& 財產編號) {
    資料庫連線 cn(連線字串);
    return 讀取(cn, 財產編號);
}

QString 影像(const 記錄& 資料) { return 記錄影像(資料, 定義().欄位); }

QString 影像(資料庫連線& cn, const QString& 財產編號) {
    const auto r = 讀取(cn, 財產編號);
    return r ? 影像(*r) : QString();
}

std::optional<記錄> 讀取(資料庫連線& cn, const QString& 財產編號) {
    // The asset stored under the key as given, else under its trimmed form:
    // what is shown is what a delete by the same key removes.
    const std::optional<QString> 鍵 = 記錄程序::存放鍵(cn, 定義(), 財產編號);
    if (!鍵) return std::nullopt;
    const 資料集 rs =
        cn.查詢(QStringLiteral("SELECT * FROM 財產目錄資料 WHERE 財產編號 = ?"), {*鍵});
    if (rs.空的()) return std::nullopt;
    記錄 r;
    const QStringList 欄名 = rs.欄位名稱();
    for (int i = 0; i < 欄名.size(); ++i) r.insert(欄名[i], rs.文字(i).trimmed());
    // 取得成本 is also part of the image. Both the image shown and the one compared at save time pass
    // through here, so the way the amount is written in the table cannot make them differ.
    for (const char* c : {"取得成本", "累積折舊", "殘值"}) {
        const QString k = QString::fromUtf8(c);
        r[k] = 財產折舊::數字文字(資料庫::val(r.value(k).toString()));
    }
    return r;
}

// Apart from the duplicate number, which the database reports during the write, every refusal is
// decided before the first write. 資料 is a copy, so the caller's record keeps its own texts when
// the fields are tidied here.
儲存結果 儲存(資料庫連線& cn, const QString& 原編號, 記錄 資料, const QString& 顯示影像) {
    儲存結果 r;
    for (const QString& c : 數字欄) 資料[c] = 財產折舊::數字文字(數值(資料.value(c)));
    const QString 編號 = 資料.value(QStringLiteral("財產編號")).toString().trimmed();
    資料[QStringLiteral("財產編號")] = 編號;
    const QString 舊 = 原編號.trimmed();
    try {
        交易 t(cn);
        // The form's checks of the key, the name and the date, again for any
        // caller: the schedule runs from the date.
        QString 日期 = 資料.value(QStringLiteral("日期")).toString().trimmed();
        // Blank fields are tested before the date is parsed, so an empty date gets the message
        // about blank fields and not the one about an invalid date.
        if (編號.isEmpty() || 日期.isEmpty() ||
            資料.value(QStringLiteral("財產名稱")).toString().trimmed().isEmpty()) {
            r.結果 = 儲存結果::欄位錯誤;
            r.訊息 = QStringLiteral("「財產編號」、「財產名稱」、「取得日期」欄位不可為空白!");
            return r;
        }
        if (!整理日期(日期)) {
            r.結果 = 儲存結果::欄位錯誤;
            r.訊息 = QStringLiteral("「取得日期」日期輸入錯誤!");
            return r;
        }
        // The tidied date goes back into the record because the check against the stored 日期
        // further down compares texts, and a differently padded form of the same day would look
        // like a change.
        資料[QStringLiteral("日期")] = 日期;
        // A change writes over the asset as it was shown, or nothing.
        if (!舊.isEmpty()) {
            switch (記錄程序::比對影像(讀取(cn, 舊), 定義().欄位, 顯示影像)) {
                case 影像比對::相符:
                    break;
                case 影像比對::已刪除:
                    r.結果 = 儲存結果::已刪除;
                    r.訊息 = 記錄程序::原列不存在訊息();
                    return r;
                case 影像比對::已異動:
                    r.結果 = 儲存結果::已異動;
                    r.訊息 = 異動訊息;
                    return r;
            }
        }
        // The vendor and the custodian exist as shown (one the asset already
        // names passes: an older file may name one since removed).
        for (const auto& [欄, 表, 標題] :
             {std::tuple{QStringLiteral("廠商代號"), QStringLiteral("廠商資料"),
                         QStringLiteral("購買廠商")},
              std::tuple{QStringLiteral("業務員代號"), QStringLiteral("業務資料"),
                         QStringLiteral("管理人")}})
            if (const QString 訊息 = 對象檢查(cn, 資料, 舊, 欄, 表, 標題); !訊息.isEmpty()) {
                // The vendor is checked before the custodian and the first failure ends the save,
                // so one message is given even when both codes are unknown.
                r.結果 = 儲存結果::對象不存在;
                r.訊息 = 訊息;
                return r;
            }
        if (舊.isEmpty()) {
            記錄程序::新增(cn, 定義(), 資料);
            // Must follow the insert in the same transaction: 殘值 copies the cost just stored, so
            // an asset bought for 100000 starts with 殘值 100000.
            cn.執行(QStringLiteral(
                        "UPDATE 財產目錄資料 SET 已折期數 = '0', 累積折舊 = '0', 殘值 = 取得成本, "
                        "提列日期 = '' WHERE 財產編號 = ?"),
                    {編號});
        } else {
            const 資料集 s = cn.查詢(
                QStringLiteral("SELECT coalesce(trim(提列日期), ''), coalesce(trim(日期), ''), "
                               "val(應折期數), val(取得成本) FROM 財產目錄資料 WHERE 財產編號 = ?"),
                {舊});
            if (s.空的()) {
                r.結果 = 儲存結果::已刪除;
                r.訊息 = 記錄程序::原列不存在訊息();
                return r;
            }
            // The image comparison above ignores 提列日期, so a depreciation run since the asset was
            // shown is caught here. Months and cost are compared as numbers, so a stored "036"
            // equals 36. With 提列日期 "11212" and 36 months stored, saving 48 is refused, while a new
            // name alone passes.
            if (!s.文字(0).isEmpty() &&
                (s.文字(1) != 資料.value(QStringLiteral("日期")).toString().trimmed() ||
                 s.值(2).toDouble() != 數值(資料.value(QStringLiteral("應折期數"))) ||
                 s.值(3).toDouble() != 數值(資料.value(QStringLiteral("取得成本"))))) {
                r.結果 = 儲存結果::已提列;
                r.訊息 =
                    QStringLiteral("此筆財產已提列折舊, 不可修改取得日期、應折期數、取得成本!");
                return r;
            }
            記錄程序::更新(cn, 定義(), 舊, 資料);
            // The update may have renumbered the row, so from here on it is addressed by 編號 and no
            // longer by 舊. With a cost of 100000 and 27780 already depreciated, 殘值 becomes 72220.
            cn.執行(QStringLiteral("UPDATE 財產目錄資料 SET 殘值 = ? WHERE 財產編號 = ?"),
                    {財產折舊::數字文字(
                         數值(資料.value(QStringLiteral("取得成本"))) -
                         cn.單值(QStringLiteral(
                                     "SELECT val(累積折舊) FROM 財產目錄資料 WHERE 財產編號 = ?"),
                                 {編號})
                             .toDouble()),
                     編號});
        }
        t.認可();
    } catch (const 資料庫錯誤& e) {
        // Reached by a new asset or a renumber that takes a number in use. The transaction object
        // is already destroyed here, since leaving the try block unwinds it before the handler
        // runs.
        if (e.種類() != 錯誤種類::重複鍵) throw;
        r.結果 = 儲存結果::重複;
        r.訊息 = QStringLiteral("財產編號重複!");
    }
    return r;
}

查詢定義 查詢() {
    查詢定義 q;
    q.來源 = QStringLiteral("財產目錄資料");
    // clang-format off
    q.欄 = {{"財產編號", "財產編號", 1200}, {"日期", "日期", 800},
            {"財產名稱", "財產名稱", 2500}, {"業務員名稱", "管理人", 900},
            {"廠商簡稱", "購買廠商", 900}, {"應折期數", "應折期數", 900},
            {"已折期數", "已折期數", 900},
            {"val(應折期數) - val(已折期數)", "剩餘期數", 900},
            {"取得成本", "取得成本", 900}, {"累積折舊", "累積折舊", 900}, {"殘值", "殘值", 900},
            {"提列日期", "最後提列日期", 1300}, {"說明", "殘值處理", 2500},
            {"財產編號", "H財產編號", 0}};
    // The order matches the enum 查詢選項 in the header, which numbers these conditions; adding or
    // moving one means changing both.
    q.選項 = {
        {"財產編號", "財產編號:", 15, {{"財產編號", 比對::包含}}},
        {"財產名稱", "財產名稱:", 100, {{"財產名稱", 比對::包含}}},
        {"取得日期", "起始日期:", 7, {{"日期", 比對::介於}}, "結束日期:"},
        {"管  理  人", "管 理 人:", 20, {{"業務員代號", 比對::包含}, {"業務員名稱", 比對::包含}}},
        {"購買廠商", "購買廠商:", 20, {{"廠商代號", 比對::包含}, {"廠商簡稱", 比對::包含}}},
        {"殘值處理", "殘值處理:", 100, {{"說明", 比對::包含}}},
    };
    // clang-format on
    q.排序 = QStringLiteral("財產編號");
    return q;
}

// val makes numbers of both columns before subtracting: 10 of 36 months leaves 26 and is listed,
// 36 of 36 leaves 0 and is not.
QString 剩餘期數條件() { return QStringLiteral("val(應折期數) - val(已折期數) > 0"); }

namespace {
// The first two result columns are taken as code and name, so 選取 must select them in that order.
// 另外 is a further condition that brings its own leading AND.
對象 查一筆(資料庫連線& cn, const 代號名稱查找& 找, const QString& 選取, const QString& 文字,
           const QString& 另外 = {}) {
    const 資料集 rs = 找.查一筆(cn, 選取, 文字, 另外);
    if (rs.空的()) return {};
    return {rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}
}  // namespace

對象 查廠商(資料庫連線& cn, const QString& 文字) {
    // A NULL 停用日期 counts as empty, so a vendor without one is found.
    return 查一筆(cn, {QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")},
                  QStringLiteral("SELECT 廠商代號, coalesce(廠商簡稱, '') FROM 廠商資料"), 文字,
                  QStringLiteral(" AND coalesce(停用日期, '') = ''"));
}

對象 查管理人(資料庫連線& cn, const QString& 文字) {
    return 查一筆(cn, {QStringLiteral("業務員代號"), QStringLiteral("業務員名稱")},
                  QStringLiteral("SELECT 業務員代號, coalesce(業務員名稱, '') FROM 業務資料"), 文字);
}

刪除結果 刪除(資料庫連線& cn, const QString& 財產編號, const QString& 顯示影像) {
    交易 t(cn);
    // A deleted asset and a changed one get the same message here, whereas 儲存 tells them apart.
    // The return comes before the delete and 認可.
    if (記錄程序::比對影像(讀取(cn, 財產編號), 定義().欄位, 顯示影像) != 影像比對::相符)
        return {0, 異動訊息};
    const auto r = 記錄程序::刪除(cn, 定義(), 財產編號);
    t.認可();
    return {r.筆數, {}};
}

}  // namespace 財產目錄
