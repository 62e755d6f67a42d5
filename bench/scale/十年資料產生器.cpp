#include "十年資料產生器.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"

十年資料規模 十年資料規模::依比例(double 比例) {
    十年資料規模 r;
    auto s = [&](int n, int 最少) { return std::max(最少, int(std::lround(n * 比例))); };
    r.產品 = s(r.產品, 50);
    r.客戶 = s(r.客戶, 20);
    r.廠商 = s(r.廠商, 5);
    r.銷貨單 = s(r.銷貨單, 240);
    r.進貨單 = s(r.進貨單, 120);
    r.員工 = s(r.員工, 3);
    return r;
}

double 環境比例() {
    const QByteArray v = qgetenv("TALLYFORGE_SCALE");
    bool ok = false;
    const double f = v.toDouble(&ok);
    return ok && f > 0 ? f : 0.02;
}

QString 十年發薪日(int 月) {
    return QString::number(105 + 月 / 12) + QStringLiteral("%1").arg(月 % 12 + 1, 2, 10, QLatin1Char('0')) +
           QStringLiteral("05");
}

namespace {

// Fills the named places {名} of an SQL text. Not QString::arg: the printf
// formats of the SQL ('%05d') would read as its place markers.
QString 填(QString 樣板, std::initializer_list<std::pair<const char*, QString>> 值) {
    for (const auto& [名, v] : 值)
        樣板.replace(QLatin1Char('{') + QString::fromUtf8(名) + QLatin1Char('}'), v);
    return 樣板;
}
QString 數(qint64 n) { return QString::number(n); }

// The slips of one kind as SQL over n(i), i = 0 .. 數 - 1: the month index
// (i * 120 / 數), the serial within the month, the date, the number and the
// voucher ID. 首碼 sets the serial's range in the ID, so two kinds never
// share one.
QString 單據欄(int 筆, int 首碼) {
    const QString 月 = 填("(i * 120 / {n})", {{"n", 數(筆)}});
    const QString 首 = 填("(({月} * {n} + 119) / 120)", {{"月", 月}, {"n", 數(筆)}});
    const QString 序 = 填("(i - {首} + 1)", {{"首", 首}});
    const QString 日 = 填("printf('%03d%02d%02d', 105 + {月} / 12, {月} % 12 + 1, "
                         "1 + ({序} - 1) * 28 / ({n} / 120 + 1))",
                         {{"月", 月}, {"序", 序}, {"n", 數(筆)}});
    return 填("{日} AS 日, printf('%03d%02d%04d', 105 + {月} / 12, {月} % 12 + 1, {序}) AS 號, "
             "{日} || printf('%04d', {首碼} + {序}) AS 傳票",
             {{"日", 日}, {"月", 月}, {"序", 序}, {"首碼", 數(首碼)}});
}

QString 序列(int 上限) {
    return 填("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {m}) ",
             {{"m", 數(上限 - 1)}});
}

// The month index m.j (0 .. 119) with the pay date of that month as 發.
const char* const 月份 =
    "WITH RECURSIVE m(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM m WHERE j < 119), "
    "月(j, 發) AS (SELECT j, printf('%03d%02d05', 105 + j / 12, j % 12 + 1) FROM m) ";

// The employees, their pay slips of the 120 months and the attendance those
// slips paid. A monthly wage of 30,000 and up; overtime 150 and 200 an hour,
// lateness 5 a minute, personal leave 1,000 a day; the slips hold what the
// slip form computes from that (base pay, the month's overtime and
// deductions, insurance, tax and the totals).
void 產生薪資資料(資料庫連線& cn, const 十年資料規模& k) {
    cn.執行(序列(k.員工) +
            "INSERT INTO 員工資料 (員工代號, 員工姓名, 身份證號, 到職日期, 轉帳銀行, 轉帳帳號, "
            "日月薪, 月薪, 日薪, 時薪, 全勤獎金, 職務加給, 加班費1, 加班費1_1, 加班費2, 加班費2_1, "
            "扣勞保費, 扣健保費, 所得稅, 事假, 事假單位, 病假, 病假單位, 曠職, 曠職單位, 遲到扣款, "
            "遲到扣款2) "
            "SELECT printf('M%03d', i + 1), '員工' || (i + 1), printf('A1%08d', i + 1), "
            "'1050101', '004', CASE WHEN i % 10 = 9 THEN '' ELSE printf('0%010d', i + 1) END, "
            "'月薪', 30000 + i * 500, 1000, 150, '1000', '500', '150', '時', '200', '時', "
            "'700', '400', '300', '1000', '天', '500', '天', '1000', '天', '5', '分' FROM n");
    // The generated month of each employee's records: j, with 發 its pay date.
    const QString 員月 = QStringLiteral(
        "SELECT e.員工代號 AS 員, e.月薪 AS 薪, 月.j AS j, 月.發 AS 發 FROM 員工資料 e, 月 ");
    cn.執行(QString::fromUtf8(月份) +
            "INSERT INTO 加班資料 (加班單號, 員工代號, 加班日期, 發薪月份, 加班時間, 加班時間2) "
            "SELECT 'O' || 發 || 員 || k.n, 員, substr(發, 1, 5) || printf('%02d', 10 + k.n), 發, "
            "'60', '30' FROM (" + 員月 + ") JOIN (SELECT 1 AS n UNION ALL SELECT 2) k");
    cn.執行(QString::fromUtf8(月份) +
            "INSERT INTO 遲到資料 (遲到單號, 員工代號, 遲到日期, 發薪月份, 遲到時間) "
            "SELECT 'L' || 發 || 員, 員, substr(發, 1, 5) || '20', 發, '10' FROM (" + 員月 +
            ") WHERE j % 3 = 0");
    cn.執行(QString::fromUtf8(月份) +
            "INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 請假類別, 請假工時1, "
            "請假工時2) "
            "SELECT 'V' || 發 || 員, substr(發, 1, 5) || '15', 發, 員, '事假', '1', '0' FROM (" +
            員月 + ") WHERE j % 5 = 0");
    // Per slip: overtime 2 h at 150 and 1 h at 200 = 500; lateness 10 minutes
    // at 5 = 50 every third month; a day's leave 1,000 every fifth month, and
    // the full-attendance bonus of 1,000 only in a month with neither.
    cn.執行(QString::fromUtf8(月份) +
            "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 日月薪, 應到天數, 實到天數, 本薪, "
            "全勤獎金, 職務加給, 加班費1時, 加班費1單, 加班費1元, 加班費2時, 加班費2單, 加班費2元, "
            "所得稅, 勞保費, 健保費, 事假1, 事假2, 事假單位, 病假1, 病假2, 病假單位, 遲到扣款1, "
            "遲到扣款2, 遲到扣款3, 曠職1, 曠職2, 曠職單位, 特休, 特休單位, 借支, 其他加項, "
            "其他減項, 加項合計, 減項合計, 實發金額) "
            "SELECT 發 || 員, 發, 員, '月薪', '30', 30 - 扣日, 薪, 獎, '500', '2', '時', '300', "
            "'1', '時', '200', '300', '700', '400', 扣日, 扣日 * 1000, '天', '0', '0', '天', 遲, "
            "遲 * 5, '分', '0', '0', '天', '0', '天', '0', '0', '0', 薪 + 獎 + 1000, "
            "1400 + 扣日 * 1000 + 遲 * 5, 薪 + 獎 + 1000 - (1400 + 扣日 * 1000 + 遲 * 5) "
            "FROM (SELECT 員, 薪, 發, CASE WHEN j % 5 = 0 THEN 1 ELSE 0 END AS 扣日, "
            "CASE WHEN j % 3 = 0 THEN 10 ELSE 0 END AS 遲, "
            "CASE WHEN j % 5 = 0 OR j % 3 = 0 THEN 0 ELSE 1000 END AS 獎 FROM (" + 員月 + "))");
}

}  // namespace

void 產生十年資料(const QString& 檔案, const QString& 密碼, const 十年資料規模& k) {
    if (QFile::exists(檔案)) throw std::runtime_error("the file exists");
    (void)資料模型::準備資料庫(檔案, 密碼);
    資料庫連線 cn(連線設定::組成(檔案, 密碼));
    交易 t(cn);
    const std::initializer_list<std::pair<const char*, QString>> 規模值 = {
        {"產品", 數(k.產品)}, {"客戶", 數(k.客戶)}, {"廠商", 數(k.廠商)}};
    auto 執行 = [&](const QString& sql) { cn.執行(填(sql, 規模值)); };

    執行(序列(k.產品) +
         "INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 建議售價, 庫存數量, 安全存量, 單位) "
         "SELECT printf('P%05d', i + 1), '產品' || (i + 1), '60', '100', '1000', '0', '個' "
         "FROM n");
    執行(序列(k.客戶) +
         "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 通訊地址, 送貨地址1) "
         "SELECT printf('C%05d', i + 1), '客戶' || (i + 1), '地址' || i, '送貨' || i FROM n");
    執行(序列(20) +
         "INSERT INTO 業務資料 (業務員代號, 業務員名稱) SELECT printf('E%02d', i + 1), "
         "'業務' || (i + 1) FROM n");
    執行(序列(k.廠商) +
         "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) SELECT printf('V%04d', i + 1), "
         "'廠商' || (i + 1) FROM n");

    // Sales slips: 1 to 12 lines (6.5 on average), the busy customer every
    // tenth slip, billed in their own month, by 20 salespeople in turn; every slip but the newest 10% received in full, except one
    // slip in 10,000 whose received amount is left wrong.
    cn.執行(QStringLiteral("CREATE TEMP TABLE 銷 AS ") + 序列(k.銷貨單) +
            填("SELECT i, {欄}, CASE WHEN i % 10 = 0 THEN 'C00001' "
               "ELSE printf('C%05d', i % {客戶} + 1) END AS 客, 1 + (i * 7) % 12 AS 行, "
               "i * 10 < 9 * {n} AS 收 FROM n",
               {{"欄", 單據欄(k.銷貨單, 0)}, {"客戶", 數(k.客戶)}, {"n", 數(k.銷貨單)}}));
    執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 請款年月, 單別, 客戶代號, 稅率別, 業務員代號, "
         "合計, 稅額, 總計, 應收合計, 應收稅額, 應收總計, 已收金額, 付訂, 請款, 回簽) "
         "SELECT 號, 日, substr(日, 1, 5), '銷貨', 客, '外稅', printf('E%02d', i % 20 + 1), 行 * 200, 行 * 10, 行 * 210, 行 * 200, 行 * 10, "
         "行 * 210, CASE WHEN i % 10000 = 5 THEN '1' WHEN 收 THEN 行 * 210 ELSE '0' END, '0', "
         "'N', '0' FROM 銷");
    執行("WITH RECURSIVE m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < 12) "
         "INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, "
         "BOM扣庫存, 銷貨單號, 應收數量, 應收小計) "
         "SELECT j, CASE WHEN j = 1 AND s.i % 5 = 0 THEN 'P00001' "
         "ELSE printf('P%05d', (s.i * 13 + j * 7) % {產品} + 1) END, '', '2', '個', "
         "CAST(90 + (s.i + j) % 20 AS TEXT), '200', 60, 120, '1', s.號, '2', '200' "
         "FROM 銷 s JOIN m ON m.j <= s.行");
    執行("INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 應收金額, 本次沖帳, 折讓金額) "
         "SELECT 'R' || 號, 1, 號, 行 * 210, 行 * 210, '0' FROM 銷 WHERE 收");
    執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) SELECT 傳票, 日, '銷貨' || 號 FROM 銷");
    執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
         "貸方金額, ID, NO) "
         "SELECT '1201', '應收帳款', 行 * 210, '4101', '銷貨收入', 行 * 200, 傳票, 1 FROM 銷 "
         "UNION ALL SELECT NULL, NULL, NULL, '2301', '銷項稅額', 行 * 10, 傳票, 2 FROM 銷");
    執行("INSERT INTO 記錄_銷貨 (銷貨單號, 序, 人員, 時間) "
         "SELECT 號, 1, '產生', 日 || '-09:00:00' FROM 銷");

    // Purchase slips: 1 to 8 lines, paid except the newest 10%.
    cn.執行(QStringLiteral("CREATE TEMP TABLE 進 AS ") + 序列(k.進貨單) +
            填("SELECT i, {欄}, printf('V%04d', i % {廠商} + 1) AS 廠, 1 + (i * 5) % 8 AS 行, "
               "i * 10 < 9 * {n} AS 付 FROM n",
               {{"欄", 單據欄(k.進貨單, 5000)}, {"廠商", 數(k.廠商)}, {"n", 數(k.進貨單)}}));
    執行("UPDATE 進 SET 號 = 'B' || substr(號, 2)");
    執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 帳款確認, 稅率別, 合計, 稅額, 總計, "
         "已付金額) SELECT 號, 廠, 日, 日, '外稅', 行 * 120, 行 * 6, 行 * 126, "
         "CASE WHEN 付 THEN 行 * 126 ELSE '0' END FROM 進");
    執行("WITH RECURSIVE m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < 8) "
         "INSERT INTO 進貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, "
         "進貨單號) SELECT j, printf('P%05d', (s.i * 11 + j * 3) % {產品} + 1), '', '2', '個', "
         "'60', '120', '60', '120', s.號 FROM 進 s JOIN m ON m.j <= s.行");
    執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 應付金額, 本次沖帳, 折讓金額) "
         "SELECT 'F' || 號, 1, 號, 行 * 126, 行 * 126, '0' FROM 進 WHERE 付");
    執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) SELECT 傳票, 日, '進' || 號 FROM 進");
    執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
         "貸方金額, ID, NO) "
         "SELECT '5101', '進貨', 行 * 120, '2101', '應付帳款', 行 * 126, 傳票, 1 FROM 進 "
         "UNION ALL SELECT '1301', '進項稅額', 行 * 6, NULL, NULL, NULL, 傳票, 2 FROM 進");
    執行("INSERT INTO 記錄_進貨 (進貨單號, 序, 人員, 時間) "
         "SELECT 號, 1, '產生', 日 || '-09:00:00' FROM 進");
    執行("DROP TABLE 銷");
    執行("DROP TABLE 進");
    產生薪資資料(cn, k);
    // No ANALYZE: a firm's file has no statistics, so the plans are those it gets.
    t.認可();
}
