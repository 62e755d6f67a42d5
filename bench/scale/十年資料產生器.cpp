#include "十年資料產生器.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "reports/common/排行月計.h"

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
// voucher ID (as 日, 號, 傳票, 月, 序). 首碼 sets the serial's range in the
// ID, so two kinds never share one.
QString 單據欄(int 筆, int 首碼) {
    const QString 月 = 填("(i * 120 / {n})", {{"n", 數(筆)}});
    const QString 首 = 填("(({月} * {n} + 119) / 120)", {{"月", 月}, {"n", 數(筆)}});
    const QString 序 = 填("(i - {首} + 1)", {{"首", 首}});
    const QString 日 = 填("printf('%03d%02d%02d', 105 + {月} / 12, {月} % 12 + 1, "
                         "1 + ({序} - 1) * 28 / ({n} / 120 + 1))",
                         {{"月", 月}, {"序", 序}, {"n", 數(筆)}});
    return 填("{日} AS 日, printf('%03d%02d%04d', 105 + {月} / 12, {月} % 12 + 1, {序}) AS 號, "
             "{日} || printf('%04d', {首碼} + {序}) AS 傳票, {月} AS 月, {序} AS 序",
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

// ---- Names ----------------------------------------------------------------------
// A name of its own for every index: the index times a number prime to the
// product of the lists' sizes, read as digits in the mixed radix of the
// lists, picks one word of each ("_" is no word). Neighbouring codes get
// unrelated names, and no two indexes below the product share one (past it
// the round is added as a number).
QString 組名(qint64 i, qint64 乘數, std::initializer_list<const char16_t*> 詞表) {
    QVector<QStringList> 表;
    qint64 總 = 1;
    for (const char16_t* 詞 : 詞表) {
        表 << QString::fromUtf16(詞).split(QLatin1Char(' '));
        總 *= 表.last().size();
    }
    qint64 k = (i % 總) * 乘數 % 總;
    QString 名;
    for (const QStringList& 詞 : 表) {
        const QString& w = 詞[int(k % 詞.size())];
        k /= 詞.size();
        if (w != QStringLiteral("_")) 名 += w;
    }
    if (i >= 總) 名 += QString::number(i / 總 + 1);
    return 名;
}

// A product: brand, make, item and size, 4 to 16 characters.
QString 產品名(qint64 i) {
    return 組名(i, 7919,
                {u"大同 聲寶 東元 三洋 歌林 普騰 國際 象印 虎牌 膳魔師 百樂 雄獅 三菱 斑馬 利百代 "
                 u"白金 得力 統一 味全 光泉 義美 黑松 泰山 金蘭 萬家香 桂格 舒潔 五月花 春風 南僑",
                 u"_ 特級 加大 迷你 環保 經典 豪華型 不鏽鋼 強化玻璃 抗菌 輕量 防水 家庭號 業務用 "
                 u"超細 耐熱",
                 u"保溫杯 電鍋 原子筆 鋼筆 筆記本 資料夾 計算機 延長線 電風扇 吹風機 衛生紙 洗碗精 "
                 u"醬油 沙拉油 咖啡豆 茶葉 礦泉水 餅乾 泡麵 燕麥片 螺絲起子 捲尺 膠帶 剪刀 釘書機 "
                 u"便條紙 墨水匣 碳粉匣 滑鼠 鍵盤 隨身碟 電池 燈泡 插座 水壺 便當盒 砧板 菜刀 拖把 "
                 u"垃圾袋",
                 u"_ 500ml 1公升 1.5公升 12入 24入裝 大 中 小 黑色 藍色 紅色 白色 0.5mm 6尺 A4 3號 "
                 u"10吋 16吋 2公斤 600g 3入組 兩用 加厚 _"});
}

// A firm's full name: place, trade name, trade and kind, 7 to 13 characters.
// The short name is the first three (6 or 7), every third one with the kind.
struct 商號 {
    QString 簡稱, 全銜;
};
商號 商號名(qint64 i, qint64 乘數, const char16_t* 行業) {
    const char16_t* 地 = u"台北 新北 桃園 新竹 台中 彰化 嘉義 台南 高雄 屏東 宜蘭 花蓮 基隆 苗栗 雲林 南投";
    const char16_t* 字號 =
        u"永豐 大興 協和 信義 振興 金龍 順發 福記 宏達 建成 富貴 長春 成功 和平 新光 德昌 泰和 "
        u"益民 聯合 東興 正大 華南 萬通 勝利 合興 源昌 瑞豐 隆昌 錦華 寶島 國泰 仁愛 三友 志成 "
        u"長榮 美華 裕隆 榮興 慶豐 九如";
    const QStringList 類 = QString::fromUtf16(u"行 商行 社 企業社 有限公司 股份有限公司").split(u' ');
    const QString 基 = 組名(i, 乘數, {地, 字號, 行業});
    const QString 種 = 類[int((i * 31 + i / 7) % 類.size())];
    return {i % 3 == 0 ? 基 + 種 : 基, 基 + 種};
}
商號 客戶名(qint64 i) {
    return 商號名(i, 7919, u"五金 文具 電器 食品 百貨 貿易 實業 機械 建材 塑膠 印刷 藥局 超市 書局 企業");
}
商號 廠商名(qint64 i) {
    return 商號名(i, 104729, u"製造 工業 化工 紙業 食品 電子 金屬 塑膠 紡織 貿易 實業 包裝 印刷 機電 五金");
}

QString 人名(qint64 i) {
    return 組名(i, 7919,
                {u"陳 林 黃 張 李 王 吳 劉 蔡 楊 許 鄭 謝 郭 洪 曾 邱 廖 賴 周 徐 蘇 葉 莊",
                 u"志明 淑芬 俊傑 美玲 家豪 雅婷 建宏 怡君 冠宇 佩珊 宗翰 惠如 承恩 詩涵 哲瑋 "
                 u"欣怡 文雄 秀英 國華 麗華 信宏 思穎 柏翰 鈺婷 明輝 玉蘭 政宏 心怡 子軒 雅雯"});
}

// ---- Write-offs -----------------------------------------------------------------
// How far a slip is written off (狀 over its temporary table's 月, 序 and i):
// 0 open, 1 in full, 2 half, 3 in full less a small allowance (10 to 99, as
// a firm rounds its amount down). The newest two months are not collected
// yet; of the rest about one slip in 40 stays open, two are half paid and
// one settled less an allowance, and every year has at least one of each
// (its first slip of March settled less an allowance, of June half paid, of
// September left open), whatever the size.
const char* const 收狀 =
    "CASE WHEN 月 >= 118 THEN 0 WHEN 序 = 1 AND 月 % 12 = 8 THEN 0 "
    "WHEN 序 = 1 AND 月 % 12 = 5 THEN 2 WHEN 序 = 1 AND 月 % 12 = 2 THEN 3 "
    "ELSE CASE (i * 17 + 月 * 5) % 40 WHEN 7 THEN 0 WHEN 19 THEN 2 WHEN 31 THEN 2 "
    "WHEN 23 THEN 3 ELSE 1 END END";

// The slips of one side as a temporary table {溫}: the columns of 單據欄 and
// of 選 (which names the partner's index as 方序 and the lines as 行),
// the amount due 應 (行 times {每行}), how they are written off (狀, 沖 and
// 折) and the write-off that takes them: one per partner and month, dated
// in the next month on a day of the partner's (1 to 28), numbered that date
// and the partner's serial of that day (銷號, 銷日).
void 建立單據表(資料庫連線& cn, const QString& 溫, int 筆, int 首碼, const QString& 選,
                int 每行) {
    const QString 應 = 填("(行 * {每})", {{"每", 數(每行)}});
    cn.執行(填("CREATE TEMP TABLE {溫} AS ", {{"溫", 溫}}) + 序列(筆) +
            填("SELECT b.*, {應} AS 應, CASE 狀 WHEN 3 THEN 10 + {應} % 90 ELSE 0 END AS 折, "
               "CASE 狀 WHEN 1 THEN {應} WHEN 2 THEN {應} / 2 WHEN 3 THEN {應} - 10 - {應} % 90 "
               "ELSE 0 END AS 沖, "
               "printf('%03d%02d%02d', 105 + (月 + 1) / 12, (月 + 1) % 12 + 1, 1 + 方序 % 28) "
               "AS 銷日, 方序 / 28 + 1 AS 銷序 "
               "FROM (SELECT a.*, {狀} AS 狀 FROM (SELECT i, {欄}, {選} FROM n) a) b",
               {{"應", 應}, {"狀", QString::fromUtf8(收狀)}, {"欄", 單據欄(筆, 首碼)}, {"選", 選}}));
    cn.執行(填("CREATE INDEX {溫}_銷 ON {溫} (方序, 月, i)", {{"溫", 溫}}));
}

// Voucher lines as the posting services write them: 選 (the lines' columns
// in the order below, as SELECT lists over v, united) over the vouchers v.
void 寫入傳票明細(資料庫連線& cn, const QString& v, const QString& 選) {
    cn.執行(QStringLiteral("WITH v AS (") + v +
            ") INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 借方單號, 說明, 貸方代號, "
            "貸方科目, 貸方金額, 貸方單號, 貸方說明, ID, NO) SELECT " +
            選);
}

// A slip's voucher from its side's temporary table {溫}: 一 and 二 its two
// lines' columns over 行 (the slip's lines), 參 and 說; 字 the reference's
// prefix, the partner's short name from {對象表}.
void 寫入單據傳票(資料庫連線& cn, const QString& 溫, const QString& 字, const QString& 對象表,
                  const QString& 對象欄, const QString& 簡稱欄, const QString& 一, const QString& 二) {
    寫入傳票明細(cn,
                 填("SELECT 傳票, 行, '{字}' || 號 AS 參, 號 || ' , ' || c.{簡稱} AS 說 FROM {溫} s "
                    "JOIN {對象表} c ON c.{對象欄} = s.方",
                    {{"字", 字}, {"簡稱", 簡稱欄}, {"溫", 溫}, {"對象表", 對象表}, {"對象欄", 對象欄}}),
                 一 + ", 傳票, 1 FROM v UNION ALL SELECT " + 二 + ", 傳票, 2 FROM v");
}

// The write-offs of one side from its temporary table: the headers (cash
// only, each the sum of its lines, nothing left unapplied), the lines in
// slip order, a change-log row and the voucher of each, as the write-off
// service writes them (numbered from {首碼} on the write-off's date).
struct 銷帳側 {
    const char *溫, *表頭表, *明細表, *記錄表, *單號欄, *對象欄, *單據欄, *應額欄, *已額欄, *未額欄,
        *未銷欄, *總未欄, *對象表, *簡稱欄, *字;
    int 首碼;
    // The voucher's first line and its allowance line (where 折 is not 0),
    // both over the write-off's 現 (cash), 折 (allowances), 參 (reference)
    // and 說 (description).
    const char *第一行, *折讓行;
};

void 寫入銷帳(資料庫連線& cn, const 銷帳側& s) {
    const std::initializer_list<std::pair<const char*, QString>> 名 = {
        {"溫", s.溫},       {"表頭表", s.表頭表}, {"明細表", s.明細表}, {"記錄表", s.記錄表},
        {"單號欄", s.單號欄}, {"對象欄", s.對象欄}, {"單據欄", s.單據欄}, {"應額欄", s.應額欄},
        {"已額欄", s.已額欄}, {"未額欄", s.未額欄}, {"未銷欄", s.未銷欄}, {"總未欄", s.總未欄},
        {"對象表", s.對象表}, {"簡稱欄", s.簡稱欄}, {"字", s.字},       {"首碼", 數(s.首碼)}};
    auto 執行 = [&](const char* sql) {
        QString t = QString::fromUtf8(sql);
        // twice: a place's value may name another place
        cn.執行(填(填(t, 名), 名));
    };
    執行("INSERT INTO {明細表} (請款年月, {單據欄}, {應額欄}, {已額欄}, {未額欄}, 本次沖帳, "
         "折讓金額, 備註, 序, {單號欄}) "
         "SELECT substr(日, 1, 5), 號, 應, '0', 應, 沖, 折, '', "
         "(SELECT count(*) FROM {溫} t WHERE t.方序 = s.方序 AND t.月 = s.月 AND t.狀 <> 0 "
         "AND t.i <= s.i), 銷日 || printf('%03d', 銷序) FROM {溫} s WHERE 狀 <> 0");
    執行("CREATE TEMP TABLE {溫}銷 AS SELECT 銷日 || printf('%03d', 銷序) AS 號, 銷日 AS 日, "
         "銷序 AS 序, 方 AS 方, substr(min(日), 1, 5) AS 月份, sum(沖) AS 現, sum(折) AS 折, "
         "sum(應 - 沖 - 折) AS 未 FROM {溫} WHERE 狀 <> 0 GROUP BY 方序, 月");
    執行("INSERT INTO {表頭表} ({單號欄}, {對象欄}, 日期, 現金, 支票金額, 合計, 請款年月, "
         "{未銷欄}, {總未欄}, 備註, 已兌現) "
         "SELECT 號, 方, 日, 現, 0, 現, 月份, 0, 未, '', '' FROM {溫}銷");
    執行("INSERT INTO {記錄表} ({單號欄}, 序, 人員, 時間) "
         "SELECT 號, 1, '產生', 日 || '-10:00:00' FROM {溫}銷");
    執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) "
         "SELECT 日 || printf('%04d', {首碼} + 序), 日, '{字}' || 號 FROM {溫}銷");
    寫入傳票明細(cn,
                 填(填("SELECT 日 || printf('%04d', {首碼} + 序) AS ID, 現, 折, '{字}' || 號 AS 參, "
                       "號 || ' , ' || c.{簡稱欄} AS 說 FROM {溫}銷 x JOIN {對象表} c ON c.{對象欄} = x.方",
                       名),
                    名),
                 QString::fromUtf8(s.第一行) + ", ID, 1 FROM v UNION ALL SELECT " + s.折讓行 +
                     ", ID, 2 FROM v WHERE 折 <> 0");
    執行("DROP TABLE {溫}銷");
}

// Cash against the receivables (payables), the allowances on a line of their own.
const 銷帳側 收款側{"銷", "收款銷帳資料", "收款銷帳明細", "記錄_收款", "銷帳單號", "客戶代號", "銷貨單號",
                    "應收金額", "已收金額", "未收金額", "收款未銷", "總未收款", "客戶資料", "客戶簡稱",
                    "收", 7000, "'1101', '現金', 現, 參, 說, '1201', '應收帳款', 現 + 折, 參, 說",
                    "'4102', '銷貨退回折讓', 折, 參, 說, '', '', '0', '', ''"};
const 銷帳側 付款側{"進", "付款銷帳資料", "付款銷帳明細", "記錄_付款", "付款單號", "廠商代號", "進貨單號",
                    "應付金額", "已付金額", "未付金額", "付款未銷", "總未付款", "廠商資料", "廠商簡稱",
                    "付", 9000, "'2201', '應付帳款', 現 + 折, 參, 說, '1101', '現金', 現, 參, 說",
                    "'', '', '0', '', '', '5202', '進貨退出折讓', 折, 參, 說"};

}  // namespace

double 十年資料規模::期初庫存(const QString& 產品代號) const {
    // the popular product starts with enough for every slip's first line
    return 產品代號 == QStringLiteral("P00001") ? 1000 + 2.0 * 銷貨單 : 1000;
}

void 產生十年資料(const QString& 檔案, const QString& 密碼, const 十年資料規模& k) {
    if (QFile::exists(檔案)) throw std::runtime_error("the file exists");
    (void)資料模型::準備資料庫(檔案, 密碼);
    資料庫連線 cn(連線設定::組成(檔案, 密碼));
    交易 t(cn);
    const std::initializer_list<std::pair<const char*, QString>> 規模值 = {
        {"產品", 數(k.產品)}, {"客戶", 數(k.客戶)}, {"廠商", 數(k.廠商)}, {"銷貨單", 數(k.銷貨單)}};
    auto 執行 = [&](const QString& sql) { cn.執行(填(sql, 規模值)); };

    // The masters, one row at a time under their generated names.
    for (int i = 0; i < k.產品; ++i) {
        const QString 代號 = QStringLiteral("P%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        cn.執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 建議售價, "
                               "庫存數量, 安全存量, 單位) VALUES (?, ?, '60', '100', ?, '0', '個')"),
                {代號, 產品名(i), 資料庫::數字文字(k.期初庫存(代號))});
    }
    for (int i = 0; i < k.客戶; ++i) {
        const 商號 名 = 客戶名(i);
        cn.執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 通訊地址, "
                               "送貨地址1) VALUES (?, ?, ?, ?, ?)"),
                {QStringLiteral("C%1").arg(i + 1, 5, 10, QLatin1Char('0')), 名.簡稱, 名.全銜,
                 QStringLiteral("地址%1").arg(i), QStringLiteral("送貨%1").arg(i)});
    }
    for (int i = 0; i < 20; ++i)
        cn.執行(QStringLiteral("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES (?, ?)"),
                {QStringLiteral("E%1").arg(i + 1, 2, 10, QLatin1Char('0')), 人名(i)});
    for (int i = 0; i < k.廠商; ++i) {
        const 商號 名 = 廠商名(i);
        cn.執行(QStringLiteral("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜) VALUES (?, ?, ?)"),
                {QStringLiteral("V%1").arg(i + 1, 4, 10, QLatin1Char('0')), 名.簡稱, 名.全銜});
    }

    // Sales slips: 1 to 12 lines (6.5 on average), the busy customer every
    // tenth slip, billed in their own month, by 20 salespeople in turn; each
    // line carries its product's name, as the sales entry stores it. Written
    // off as 收狀 says; with 留錯已收, one slip in 10,000 keeps a wrong
    // received amount.
    // The rankings' monthly sums follow every slip and line inserted, a row
    // at a time; the bulk insert goes without those triggers and the sums are
    // refilled from the lines after it, as the maintenance step refills them.
    QStringList 排行觸發名, 排行觸發;
    for (auto rs = cn.查詢(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' "
                                         "AND tbl_name IN ('銷貨資料', '銷貨明細') "
                                         "AND name LIKE '%排行月計%'"));
         !rs.eof(); rs.MoveNext()) {
        排行觸發名 << rs.文字(0);
        排行觸發 << rs.文字(1);
    }
    for (const QString& 名 : 排行觸發名) cn.執行(QStringLiteral("DROP TRIGGER \"%1\"").arg(名));
    const QString 客序 = 填("CASE WHEN i % 10 = 0 THEN 0 ELSE i % {客戶} END", 規模值);
    建立單據表(cn, QStringLiteral("銷"), k.銷貨單, 0,
               客序 + " AS 方序, printf('C%05d', " + 客序 + " + 1) AS 方, 1 + (i * 7) % 12 AS 行",
               210);
    執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 請款年月, 單別, 客戶代號, 稅率別, 業務員代號, "
         "合計, 稅額, 總計, 應收合計, 應收稅額, 應收總計, 已收金額, 付訂, 請款, 回簽) "
         "SELECT 號, 日, substr(日, 1, 5), '銷貨', 方, '外稅', printf('E%02d', i % 20 + 1), "
         "行 * 200, 行 * 10, 應, 行 * 200, 行 * 10, 應, " +
         QString::fromUtf8(k.留錯已收 ? "CASE WHEN i % 10000 = 5 THEN '1' ELSE 沖 + 折 END, '0', "
                                        "CASE WHEN i % 10000 = 5 THEN 'N' "
                                      : "沖 + 折, '0', CASE ") +
         "WHEN 狀 IN (1, 3) THEN 'Y' ELSE 'N' END, '0' FROM 銷");
    執行("WITH RECURSIVE m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < 12) "
         "INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, "
         "BOM扣庫存, 銷貨單號, 應收數量, 應收小計) "
         "SELECT j, 代, (SELECT p.產品名稱 FROM 產品資料 p WHERE p.產品代號 = x.代), '2', '個', "
         "CAST(90 + (i + j) % 20 AS TEXT), '200', 60, 120, '1', 號, '2', '200' "
         "FROM (SELECT m.j, s.i, s.號, CASE WHEN m.j = 1 AND s.i % 5 = 0 THEN 'P00001' "
         "ELSE printf('P%05d', (s.i * 13 + m.j * 7) % {產品} + 1) END AS 代 "
         "FROM 銷 s JOIN m ON m.j <= s.行) x");
    執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) SELECT 傳票, 日, '銷貨' || 號 FROM 銷");
    // The sales service's entries: the receivable against the sales on the
    // first line, the tax on the second.
    寫入單據傳票(cn, QStringLiteral("銷"), QStringLiteral("銷貨"), QStringLiteral("客戶資料"),
                 QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱"),
                 QStringLiteral("'1201', '應收帳款', 行 * 210, 參, 說, '4101', '銷貨收入', 行 * 200, 參, 說"),
                 QStringLiteral("'', '', '', '', '', '2301', '銷項稅額', 行 * 10, 參, 說"));
    執行("INSERT INTO 記錄_銷貨 (銷貨單號, 序, 人員, 時間) "
         "SELECT 號, 1, '產生', 日 || '-09:00:00' FROM 銷");
    寫入銷帳(cn, 收款側);
    for (const QString& sql : 排行觸發) cn.執行(sql);
    排行月計::重建(cn);

    // Purchase slips: 1 to 8 lines, received on their date and paid as 收狀
    // says, a month to pay in each.
    建立單據表(cn, QStringLiteral("進"), k.進貨單, 5000,
               填("i % {廠商} AS 方序, printf('V%04d', i % {廠商} + 1) AS 方, 1 + (i * 5) % 8 AS 行",
                  規模值),
               126);
    執行("UPDATE 進 SET 號 = 'B' || substr(號, 2)");
    執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 帳款確認, 請款年月, 稅率別, 合計, "
         "稅額, 總計, 已付金額) SELECT 號, 方, 日, 日, substr(日, 1, 5), '外稅', 行 * 120, 行 * 6, "
         "應, 沖 + 折 FROM 進");
    執行("WITH RECURSIVE m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < 8) "
         "INSERT INTO 進貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, "
         "進貨單號) SELECT j, 代, (SELECT p.產品名稱 FROM 產品資料 p WHERE p.產品代號 = x.代), "
         "'2', '個', '60', '120', '60', '120', 號 "
         "FROM (SELECT m.j, s.號, printf('P%05d', (s.i * 11 + m.j * 3) % {產品} + 1) AS 代 "
         "FROM 進 s JOIN m ON m.j <= s.行) x");
    執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) SELECT 傳票, 日, '進' || 號 FROM 進");
    // The purchase service's entries: purchases against the payable, the tax
    // on a line of its own.
    寫入單據傳票(cn, QStringLiteral("進"), QStringLiteral("進"), QStringLiteral("廠商資料"),
                 QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱"),
                 QStringLiteral("'5201', '進貨', 行 * 120, 參, 說, '2201', '應付帳款', 行 * 126, 參, 說"),
                 QStringLiteral("'1301', '進項稅額', 行 * 6, 參, 說, '', '', '', '', ''"));
    執行("INSERT INTO 記錄_進貨 (進貨單號, 序, 人員, 時間) "
         "SELECT 號, 1, '產生', 日 || '-09:00:00' FROM 進");
    寫入銷帳(cn, 付款側);

    // Every product's stock: its opening less what the sales lines took,
    // plus what the purchases brought.
    執行("CREATE TEMP TABLE 動 (代 TEXT PRIMARY KEY, 量 REAL)");
    執行("INSERT INTO 動 SELECT 代, total(量) FROM (SELECT 產品代號 AS 代, -CAST(數量 AS REAL) AS 量 "
         "FROM 銷貨明細 UNION ALL SELECT 產品代號, CAST(數量 AS REAL) FROM 進貨明細) GROUP BY 代");
    執行("UPDATE 產品資料 SET 庫存數量 = CAST(CAST(庫存數量 AS REAL) + (SELECT 量 FROM 動 "
         "WHERE 代 = 產品資料.產品代號) AS INTEGER) WHERE 產品代號 IN (SELECT 代 FROM 動)");
    執行("DROP TABLE 動");
    執行("DROP TABLE 銷");
    執行("DROP TABLE 進");
    產生薪資資料(cn, k);
    // No ANALYZE: a firm's file has no statistics, so the plans are those it gets.
    t.認可();
}
