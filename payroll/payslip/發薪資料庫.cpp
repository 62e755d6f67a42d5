#include "payroll/payslip/發薪資料庫.h"

#include "core/工作階段.h"
#include "reports/common/報表陳述.h"
#include "slips/單據編號.h"

namespace 發薪資料庫 {

namespace {

const QString 單號欄 = QStringLiteral("薪資單號");

QStringList 員工預設欄位() {
    QStringList c{"員工代號",  "員工姓名",  "日月薪",    "月薪",      "日薪",      "時薪",
                  "全勤獎金",  "職務加給",  "加班費1",   "加班費1_1", "加班費2",   "加班費2_1",
                  "其他加項1", "其他加項2", "其他加項3", "其他加項4", "扣勞保費",  "扣健保費",
                  "所得稅",    "事假",      "事假單位",  "病假",      "病假單位",  "遲到扣款",
                  "遲到扣款2", "曠職",      "曠職單位",  "其他減項1", "其他減項2", "其他減項3",
                  "其他減項4", "其他加項5", "其他加項6", "其他加項7", "其他加項8"};
    return c;
}

列值 列成值(const 資料集& rs) {
    列值 r;
    for (int i = 0; i < rs.欄位數(); ++i) r.insert(rs.欄位名稱()[i], rs.文字(i));
    return r;
}

QString 欄位清單() { return 發薪計算::欄位().join(QStringLiteral(", ")); }

// The texts a save and a slip's fill run for every slip, built once: the
// connection keeps their statements by text.
const QString& 讀單語法() {
    static const QString q =
        QStringLiteral("SELECT %1 FROM 發薪資料 WHERE 薪資單號 = ?").arg(欄位清單());
    return q;
}
const QString& 插入語法() {
    static const QString q =
        QStringLiteral("INSERT INTO 發薪資料 (%1) VALUES (%2)")
            .arg(欄位清單(), QStringList(發薪計算::欄位().size(), QStringLiteral("?"))
                                 .join(QStringLiteral(", ")));
    return q;
}
// A LIKE pattern in which the typed "%", "_" and "\" stand for themselves.
QString 包含樣式(const QString& 鍵) {
    QString t = 鍵;
    t.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
        .replace(QStringLiteral("%"), QStringLiteral("\\%"))
        .replace(QStringLiteral("_"), QStringLiteral("\\_"));
    return QStringLiteral("%") + t + QStringLiteral("%");
}

}  // namespace

// The employee of that code or name with the lowest code: each looked up
// through its own index, then the one row by its key (an OR of the two
// would gather and sort the matches first).
const QString& 員工預設語法() {
    static const QString q =
        QStringLiteral(
            "SELECT %1 FROM 員工資料 WHERE 員工代號 = (SELECT min(代號) FROM "
            "(SELECT 員工代號 AS 代號 FROM 員工資料 WHERE 員工代號 = ? UNION ALL "
            "SELECT 員工代號 FROM 員工資料 WHERE 員工姓名 = ?))")
            .arg(員工預設欄位().join(QStringLiteral(", ")));
    return q;
}

列值 儲存形式(const 列值& 畫面, const 發薪計算::加減項名稱& 名稱) {
    // How each column's stored text follows: trimmed, a plain number, or
    // the caption in force (加項1..8, 減項1..4).
    struct 欄式 {
        QString 欄;
        enum 種類 { 文字, 數字, 加項, 減項 } 種 = 數字;
        int 序 = 0;
    };
    // A row of the 66 columns, empty, and its columns in that row's own
    // order: a slip's row is a copy of it filled in place, not 66 inserts.
    static const 列值 空列 = [] {
        列值 r;
        for (const QString& c : 發薪計算::欄位()) r.insert(c, QString());
        return r;
    }();
    static const QVector<欄式> 順序 = [] {
        static const QStringList 加項名 = {"加項1", "加項2", "加項3", "加項4",
                                           "加項5", "加項6", "加項7", "加項8"};
        static const QStringList 減項名 = {"減項1", "減項2", "減項3", "減項4"};
        QVector<欄式> v;
        for (auto it = 空列.cbegin(); it != 空列.cend(); ++it) {
            欄式 e{it.key()};
            if (const int i = 加項名.indexOf(e.欄); i >= 0)
                e.種 = 欄式::加項, e.序 = i;
            else if (const int j = 減項名.indexOf(e.欄); j >= 0)
                e.種 = 欄式::減項, e.序 = j;
            else if (發薪計算::文字欄位(e.欄))
                e.種 = 欄式::文字;
            v.append(e);
        }
        return v;
    }();
    auto 存入值 = [&](const 欄式& e) {
        switch (e.種) {
            case 欄式::文字:
                return 畫面.value(e.欄).trimmed();
            case 欄式::數字:
                return 發薪計算::數字(畫面.value(e.欄));
            case 欄式::加項:
                return 名稱.加項.value(e.序).trimmed();
            case 欄式::減項:
                break;
        }
        return 名稱.減項.value(e.序).trimmed();
    };
    列值 r = 空列;
    auto it = r.begin();
    for (const 欄式& e : 順序) {
        // The copy keeps the empty row's order; were it ever another, each
        // column is set by its name.
        if (it == r.end() || it.key().constData() != e.欄.constData()) {
            for (const 欄式& x : 順序) r.insert(x.欄, 存入值(x));
            return r;
        }
        *it = 存入值(e);
        ++it;
    }
    return r;
}

QString 已被異動訊息() { return QStringLiteral("此筆資料已被其他使用者異動, 請先還原再修改!"); }
已被異動::已被異動() : 資料庫錯誤(錯誤種類::其他, 0, 已被異動訊息()) {}
QString 已不存在訊息() {
    return QStringLiteral("此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!");
}

void 儲存(const QString& 連線字串, bool 新增, const QString& 原單號, const 列值& 原值,
          const 列值& 值) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    儲存(cn, 新增, 原單號, 原值, 值);
    t.認可();
}

namespace {
// Whether the row stored under 單號 holds 原值 as it was read; false when
// there is none.
bool 仍如原值(資料庫連線& cn, const QString& 單號, const 列值& 原值) {
    auto rs = cn.快取查詢(讀單語法(), {單號});
    if (rs.eof()) return false;
    const 列值 現值 = 列成值(rs);
    for (const QString& c : 發薪計算::欄位())
        if (現值.value(c) != 原值.value(c)) return false;
    return true;
}
}  // namespace

namespace {
// The save's checks as statements made once. An older file's number or
// code that keeps blanks at its end is the same number or code.
const QString& 員工在檔語法() {
    static const QString q = QStringLiteral("SELECT EXISTS (SELECT 1 FROM 員工資料 WHERE ") +
                             單據編號::同碼條件(QStringLiteral("員工代號")) + QLatin1Char(')');
    return q;
}
// A stored slip under the number, or of the pay date and employee: the key
// alone lets a second slip by beside a number or code with blanks.
const QString& 另有單語法() {
    static const QString q =
        QStringLiteral("EXISTS (SELECT 1 FROM 發薪資料 WHERE ") + 單據編號::同碼條件(單號欄) +
        QStringLiteral(") OR EXISTS (SELECT 1 FROM 發薪資料 WHERE 薪資月份 = ? AND ") +
        單據編號::同碼條件(QStringLiteral("員工代號")) + QLatin1Char(')');
    return q;
}
QVariantList 另有單參數(const QString& 單號, const QString& 月份, const QString& 代號) {
    QVariantList p = 單據編號::同碼參數(單號);
    p << 月份;
    p << 單據編號::同碼參數(代號);
    return p;
}

}  // namespace

// A new slip asks both at once: nothing is taken away in between.
const QString& 新增檢查語法() {
    static const QString q = 員工在檔語法() + QStringLiteral(", ") + 另有單語法();
    return q;
}

QVariantList 新增檢查參數(const QString& 單號, const QString& 月份, const QString& 代號) {
    return 單據編號::同碼參數(代號) + 另有單參數(單號, 月份, 代號);
}

namespace {
const QString& 另有單查詢() {
    static const QString q = QStringLiteral("SELECT ") + 另有單語法();
    return q;
}
}  // namespace

void 儲存(資料庫連線& cn, bool 新增, const QString& 原單號, const 列值& 原值, const 列值& 輸入) {
    // The texts as stored, trimmed once: every check below and the insert
    // see the same number and codes.
    static const QStringList 文字欄 = [] {
        QStringList r;
        for (const QString& c : 發薪計算::欄位())
            if (發薪計算::文字欄位(c)) r << c;
        return r;
    }();
    // Only a text that changes is written back: the values of 儲存形式 come
    // trimmed, and the row is not copied for nothing.
    列值 值 = 輸入;
    for (const QString& c : 文字欄) {
        const auto it = 值.constFind(c);
        if (it == 值.cend()) continue;
        QString t = it->trimmed();
        if (t.size() != it->size()) 值.insert(c, std::move(t));
    }
    const QString 單號 = 值.value(單號欄);
    const QString 月份 = 值.value(QStringLiteral("薪資月份"));
    const QString 代號 = 值.value(QStringLiteral("員工代號"));
    // The slip is paid to an employee in the file, on a pay date; a new one
    // learns at the same time whether another slip holds its place.
    bool 另有 = false;
    bool 在檔 = false;
    if (!月份.isEmpty() && !代號.isEmpty()) {
        if (新增) {
            auto rs = cn.快取查詢(新增檢查語法(), 新增檢查參數(單號, 月份, 代號));
            在檔 = rs.值(0).toInt() != 0;
            另有 = rs.值(1).toInt() != 0;
        } else {
            在檔 = cn.快取單值(員工在檔語法(), 單據編號::同碼參數(代號)).toInt() != 0;
        }
    }
    if (!在檔) throw 單據失敗(QStringLiteral("「薪資月份」、「員工」欄位不可為空白!"));
    if (!發薪計算::薪資月份可存(月份)) throw 單據失敗(發薪計算::薪資月份錯誤訊息());
    if (const QString 不符 = 發薪計算::合計不符訊息(值); !不符.isEmpty()) throw 單據失敗(不符);
    // One slip per pay date and employee: the number is the two of them, so
    // the key refuses a second.
    if (單號 != 月份 + 代號)
        throw 單據失敗(QStringLiteral("「薪資單號」必須是「薪資月份」加「員工代號」!"));
    if (!新增) {
        if (!仍如原值(cn, 原單號, 原值)) throw 已被異動();
        cn.快取執行(QStringLiteral("DELETE FROM 發薪資料 WHERE 薪資單號 = ?"), {原單號});
        另有 = cn.快取單值(另有單查詢(), 另有單參數(單號, 月份, 代號)).toInt() != 0;
    }
    if (另有) throw 資料庫錯誤(錯誤種類::重複鍵, 0, QStringLiteral("薪資月份、員工重複!"));
    QVariantList 參數;
    參數.reserve(發薪計算::欄位().size());
    for (const QString& c : 發薪計算::欄位()) 參數 << 值.value(c);
    cn.快取執行(插入語法(), 參數);
}

QString 出勤已異動訊息() {
    return QStringLiteral(
        "此員工的加班、遲到或請假資料已被其他使用者異動, 請重新選擇員工以取得出勤資料!");
}

void 出勤依據::記下加班遲到(const 發薪計算::出勤合計& 讀得) {
    合計.加班1分 = 讀得.加班1分;
    合計.加班2分 = 讀得.加班2分;
    合計.遲到筆數 = 讀得.遲到筆數;
    合計.遲到分 = 讀得.遲到分;
    加班遲到 = true;
}

void 出勤依據::記下請假(const 發薪計算::出勤合計& 讀得) {
    合計.請假日 = 讀得.請假日;
    合計.請假時 = 讀得.請假時;
    請假 = true;
}

bool 出勤如依據(資料庫連線& cn, const 出勤依據& 依據) {
    const 發薪計算::出勤合計 現 = 讀取出勤(cn, 依據.員工代號.trimmed(), 依據.發薪日期.trimmed());
    const 發薪計算::出勤合計& 原 = 依據.合計;
    if (依據.加班遲到 && (現.加班1分 != 原.加班1分 || 現.加班2分 != 原.加班2分 ||
                          現.遲到筆數 != 原.遲到筆數 || 現.遲到分 != 原.遲到分))
        return false;
    if (依據.請假 && (現.請假日 != 原.請假日 || 現.請假時 != 原.請假時)) return false;
    return true;
}

存檔結果 儲存薪資單(const QString& 連線字串, bool 新增, const QString& 原單號, const 列值& 原值,
                    const 列值& 畫面, const 發薪計算::加減項名稱& 名稱, const QString& 標題,
                    const std::optional<出勤依據>& 出勤) {
    列值 值 = 畫面;
    值.insert(單號欄, 畫面.value("薪資月份").trimmed() + 畫面.value("員工代號").trimmed());
    值 = 儲存形式(值, 名稱);
    存檔結果 r;
    static_cast<單據交易::結果&>(r) = 單據交易::執行(
        連線字串, {QStringLiteral("薪資月份、員工重複!"), 標題}, [&](資料庫連線& cn) {
            // Quantities filled from attendance another station
            // has changed since: the slip would pay what is no
            // longer booked.
            if (出勤 && 出勤->員工代號.trimmed() == 值.value("員工代號").trimmed() &&
                出勤->發薪日期.trimmed() == 值.value("薪資月份").trimmed() &&
                !出勤如依據(cn, *出勤))
                throw 單據失敗(出勤已異動訊息());
            儲存(cn, 新增, 原單號, 原值, 值);
        });
    if (!r.成功) return r;
    r.單號 = 值.value(單號欄);
    r.值 = 值;
    return r;
}

namespace {
單據交易::結果 刪除單(const QString& 連線字串, const QString& 單號, const 列值& 原值) {
    bool 有 = false;
    auto r = 單據交易::執行(連線字串, {{}, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
        有 = cn.快取單值(QStringLiteral("SELECT 1 FROM 發薪資料 WHERE 薪資單號 = ?"), {單號})
                 .isValid();
        if (!有) return;
        if (!仍如原值(cn, 單號, 原值)) throw 單據失敗(已被異動訊息());
        刪除(cn, 單號);
    });
    if (r.成功 && !有) r = {.訊息 = 已不存在訊息(), .標題 = r.標題};
    return r;
}
}  // namespace

單據交易::結果 刪除薪資單(const QString& 連線字串, const QString& 單號, const 列值& 原值) {
    return 刪除單(連線字串, 單號, 原值);
}

bool 刪除(const QString& 連線字串, const QString& 單號) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const bool 有 = 刪除(cn, 單號);
    t.認可();
    return 有;
}

bool 刪除(資料庫連線& cn, const QString& 單號) {
    return cn.執行(QStringLiteral("DELETE FROM 發薪資料 WHERE 薪資單號 = ?"), {單號}) > 0;
}

namespace {
std::optional<列值> 讀取(資料庫連線& cn, const QString& 單號) {
    auto rs = cn.快取查詢(讀單語法(), {單號.trimmed()});
    if (rs.eof()) return std::nullopt;
    return 列成值(rs);
}
發薪計算::費率 讀取費率(資料庫連線& cn, const QString& 代號, QString* 姓名);
}  // namespace

std::optional<列值> 讀取(const QString& 連線字串, const QString& 單號) {
    資料庫連線 cn(連線字串);
    return 讀取(cn, 單號);
}

std::optional<顯示單> 讀取顯示(const QString& 連線字串, const QString& 單號) {
    資料庫連線 cn(連線字串);
    const auto 列 = 讀取(cn, 單號);
    if (!列) return std::nullopt;
    顯示單 r{*列, {}, {}};
    r.率 = 讀取費率(cn, 列->value("員工代號").trimmed(), &r.姓名);
    return r;
}

方向 移動方向(const QString& 名稱) {
    static const QStringList 名{"第一筆", "上一筆", "下一筆", "最末筆"};
    return 方向(qMax(0, 名.indexOf(名稱)));
}

std::optional<QString> 移動(const QString& 連線字串, 方向 往, const QString& 目前) {
    QString sql;
    QVariantList p;
    switch (往) {
        case 方向::第一筆:
            sql = QStringLiteral("SELECT 薪資單號 FROM 發薪資料 ORDER BY 薪資單號 LIMIT 1");
            break;
        case 方向::最末筆:
            sql = QStringLiteral("SELECT 薪資單號 FROM 發薪資料 ORDER BY 薪資單號 DESC LIMIT 1");
            break;
        case 方向::上一筆:
            sql = QStringLiteral(
                "SELECT 薪資單號 FROM 發薪資料 WHERE 薪資單號 < ? ORDER BY 薪資單號 DESC LIMIT 1");
            p << 目前;
            break;
        case 方向::下一筆:
            sql = QStringLiteral(
                "SELECT 薪資單號 FROM 發薪資料 WHERE 薪資單號 > ? ORDER BY 薪資單號 LIMIT 1");
            p << 目前;
            break;
    }
    資料庫連線 cn(連線字串);
    const QVariant v = cn.單值(sql, p);
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

std::optional<發薪計算::員工預設> 讀取員工(const QString& 連線字串, const QString& 鍵) {
    資料庫連線 cn(連線字串);
    return 讀取員工(cn, 鍵);
}

std::optional<發薪計算::員工預設> 讀取員工(資料庫連線& cn, const QString& 鍵) {
    auto rs = cn.快取查詢(員工預設語法(), {鍵, 鍵});
    if (rs.eof()) return std::nullopt;
    發薪計算::員工預設 r;
    for (int i = 0; i < rs.欄位數(); ++i) r << rs.文字(i).trimmed();
    return r;
}

發薪計算::費率 讀取費率(const QString& 連線字串, const QString& 代號, QString* 姓名) {
    資料庫連線 cn(連線字串);
    return 讀取費率(cn, 代號, 姓名);
}

namespace {
發薪計算::費率 讀取費率(資料庫連線& cn, const QString& 代號, QString* 姓名) {
    auto rs = cn.快取查詢(QStringLiteral("SELECT 員工姓名, 月薪, 日薪, 時薪, 全勤獎金, 加班費1, "
                                         "加班費2, 事假, 病假, 遲到扣款, 曠職 FROM 員工資料 "
                                         "WHERE 員工代號 = ?"),
                          {代號});
    發薪計算::費率 r;
    if (姓名) 姓名->clear();
    if (rs.eof()) return r;
    if (姓名) *姓名 = rs.文字(0).trimmed();
    r.月薪 = rs.數值("月薪");
    r.日薪 = rs.數值("日薪");
    r.時薪 = rs.數值("時薪");
    r.全勤獎金 = rs.數值("全勤獎金");
    r.加班費1 = rs.數值("加班費1");
    r.加班費2 = rs.數值("加班費2");
    r.事假 = rs.數值("事假");
    r.病假 = rs.數值("病假");
    r.遲到扣款 = rs.數值("遲到扣款");
    r.曠職 = rs.數值("曠職");
    return r;
}
}  // namespace

QVector<QPair<QString, QString>> 全部員工(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    return 全部員工(cn);
}

QVector<QPair<QString, QString>> 全部員工(資料庫連線& cn) {
    QVector<QPair<QString, QString>> r;
    for (auto rs =
             cn.查詢(QStringLiteral("SELECT 員工代號, 員工姓名 FROM 員工資料 ORDER BY 員工代號"));
         !rs.eof(); rs.MoveNext())
        r.append({rs.文字(0).trimmed(), rs.文字(1).trimmed()});
    return r;
}

發薪計算::出勤合計 讀取出勤(const QString& 連線字串, const QString& 代號, const QString& 發薪日期) {
    資料庫連線 cn(連線字串);
    return 讀取出勤(cn, 代號, 發薪日期);
}

namespace {
// An employee's attendance of one pay date, by the code as stored (no
// stored code has blanks around it): one employee's rows only, never a
// twin's, through the (code, pay date) index.
const QString& 出勤條件() {
    static const QString q = QStringLiteral(" WHERE 員工代號 = ? AND 發薪月份 = ?");
    return q;
}
QVariantList 出勤參數(const QString& 代號, const QString& 發薪日期) {
    return {代號.trimmed(), 發薪日期};
}
}  // namespace

const QString& 出勤語法() {
    // The three tables' sums in one statement, a row each for the overtime
    // (部 0) and the lateness (1) and one for each leave kind booked (2).
    // Leave booked as "特休" by the attendance form counts as 特休假.
    static const QString q =
        QStringLiteral(
            "SELECT 0 AS 部, '' AS 類, TOTAL(val(加班時間)), TOTAL(val(加班時間2)) "
            "FROM 加班資料") +
        出勤條件() +
        QStringLiteral(" UNION ALL SELECT 1, '', COUNT(*), TOTAL(val(遲到時間)) FROM 遲到資料") +
        出勤條件() +
        QStringLiteral(
            " UNION ALL SELECT 2, CASE WHEN 請假類別 = '特休' THEN '特休假' ELSE 請假類別 END AS "
            "類, "
            "TOTAL(val(請假工時1)), TOTAL(val(請假工時2)) FROM 請假資料") +
        出勤條件() + QStringLiteral(" GROUP BY 類");
    return q;
}

QVariantList 出勤語法參數(const QString& 代號, const QString& 發薪日期) {
    const QVariantList 鍵 = 出勤參數(代號, 發薪日期);
    return 鍵 + 鍵 + 鍵;
}

發薪計算::出勤合計 讀取出勤(資料庫連線& cn, const QString& 代號, const QString& 發薪日期) {
    static const QStringList 類別{"事假", "病假", "曠職", "特休假"};
    發薪計算::出勤合計 r;
    for (auto rs = cn.快取查詢(出勤語法(), 出勤語法參數(代號, 發薪日期)); !rs.eof();
         rs.MoveNext()) {
        switch (rs.值(0).toInt()) {
            case 0:
                r.加班1分 = rs.值(2).toDouble();
                r.加班2分 = rs.值(3).toDouble();
                break;
            case 1:
                r.遲到筆數 = rs.值(2).toInt();
                r.遲到分 = rs.值(3).toDouble();
                break;
            default: {
                const int i = 類別.indexOf(rs.文字(1).trimmed());
                if (i < 0) break;
                r.請假日[i] += rs.值(2).toDouble();
                r.請假時[i] += rs.值(3).toDouble();
            }
        }
    }
    return r;
}

std::optional<QString> 前月金額(const QString& 連線字串, const QString& 代號,
                                const QString& 發薪日期, bool 新單) {
    資料庫連線 cn(連線字串);
    const QVariant v =
        新單 ? cn.快取單值(QStringLiteral("SELECT 實發金額 FROM 發薪資料 WHERE 員工代號 = ? "
                                          "ORDER BY 薪資月份 DESC LIMIT 1"),
                           {代號})
             : cn.快取單值(QStringLiteral("SELECT 實發金額 FROM 發薪資料 WHERE 員工代號 = ? AND "
                                          "薪資月份 < ? ORDER BY 薪資月份 DESC LIMIT 1"),
                           {代號, 發薪日期});
    if (!v.isValid()) return std::nullopt;
    return 發薪計算::數字(v.toString());
}

資料集 查詢清單(const QString& 連線字串, const QString& 起日, const QString& 迄日,
                const QString& 員工, bool 精確) {
    QString sql = QStringLiteral(
        "SELECT s.薪資單號 AS 薪資單號, s.薪資月份 AS 發薪日期, "
        "s.員工代號 || '  ' || COALESCE(e.員工姓名, '') AS 員工, e.轉帳帳號 AS 轉帳帳號, "
        "s.實發金額 AS 實發金額, s.薪資單號 AS H薪資單號 "
        "FROM 員工資料 e INNER JOIN 發薪資料 s ON e.員工代號 = s.員工代號 "
        "WHERE s.薪資月份 BETWEEN ? AND ?");
    QVariantList p{起日.trimmed(), 迄日上限(迄日)};
    const QString 鍵 = 員工.trimmed();
    if (!鍵.isEmpty()) {
        if (精確) {
            sql += QStringLiteral(" AND s.員工代號 = ?");
            p << 鍵;
        } else {
            sql += QStringLiteral(
                " AND (s.員工代號 LIKE ? ESCAPE '\\' OR e.員工姓名 LIKE ? ESCAPE '\\')");
            p << 包含樣式(鍵) << 包含樣式(鍵);
        }
    }
    sql += QStringLiteral(" ORDER BY s.薪資月份 DESC, s.員工代號");
    資料庫連線 cn(連線字串);
    return cn.查詢(sql, p);
}

QString 迄日上限(const QString& 迄日) {
    const QString d = 迄日.trimmed();
    return d.size() == 5 ? d + QStringLiteral("99") : d;
}

列印範圍 整理範圍(const 列印範圍& a) {
    列印範圍 r{a.起日.trimmed(), 迄日上限(a.迄日), a.起代號.trimmed(), a.迄代號.trimmed()};
    if (r.迄日.isEmpty()) r.迄日 = QStringLiteral("9999999");
    if (r.迄代號.isEmpty()) r.迄代號 = QString(10, QLatin1Char('z'));
    return r;
}

void 交付列印範圍(const 列印範圍& 範圍) {
    const 列印範圍 b = 整理範圍(範圍);
    寫入列印參數(g(), {{5, b.起日}, {6, b.迄日}, {1, b.起代號}, {2, b.迄代號}});
}

資料集 列印資料(const QString& 連線字串, const 列印範圍& 範圍) {
    const 列印範圍 b = 整理範圍(範圍);
    資料庫連線 cn(連線字串);
    return cn.查詢(QStringLiteral("SELECT * FROM 員工薪資表 WHERE 薪資月份 BETWEEN ? AND ? AND "
                                  "員工代號 BETWEEN ? AND ? ORDER BY 薪資月份, 員工代號"),
                   {b.起日, b.迄日, b.起代號, b.迄代號});
}

std::optional<特休餘額> 讀取特休(const QString& 連線字串, const QString& 代號,
                                 const QString& 年度) {
    資料庫連線 cn(連線字串);
    auto rs =
        cn.查詢(QStringLiteral("SELECT 已休天數, 剩餘天數 FROM 員工特休 WHERE 員工代號 = ? AND "
                               "年度 = ?"),
                {代號, 年度});
    if (rs.eof()) return std::nullopt;
    return 特休餘額{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}

}  // namespace 發薪資料庫
