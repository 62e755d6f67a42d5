/*
 * Turns the saved choices of a billing run into its query and its layout, and keeps those choices
 * in a one-row table. 讀取選項 supplies the row that 套用選項 lays over given options; 查詢語法 and 版面名稱 work
 * from such options, and 儲存選項 goes the other way through 選項記錄. Column names and codes are spelled
 * out on both sides and have to change together. The statement switches and the default remark are
 * read separately, on a connection the caller passes in.
 */
#include "statements/請款明細.h"

#include "platform/database/資料庫.h"
#include "statements/廠商應付明細.h"

namespace 請款明細 {

namespace {

// A missing row reads as empty text, so 讀取系統開關 needs no check of its own.
QString 文字(const std::optional<記錄>& 列, const char* 欄) {
    return 列 ? 列->value(QString::fromUtf8(欄)).toString().trimmed() : QString();
}

QString 勾(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

const 單列定義& 選項資料表() {
    static const 單列定義 d{.表 = QStringLiteral("請款單設定"),
                            .欄位 = {QStringLiteral("選擇報表"), QStringLiteral("紙張大小"),
                                     QStringLiteral("列印欄位"), QStringLiteral("設定1"),
                                     QStringLiteral("設定2"), QStringLiteral("設定3"),
                                     QStringLiteral("設定4"), QStringLiteral("設定5")}};
    return d;
}

選項 套用選項(const std::optional<記錄>& 列, 選項 o) {
    if (!列) return o;
    const QString 種 = 文字(列, "選擇報表");
    o.種類 = 種 == u"1"   ? 報表種類::表1
             : 種 == u"2" ? 報表種類::表2
             : 種 == u"3" ? 報表種類::月結總表
                          : 報表種類::表3;
    o.A4 = 文字(列, "紙張大小") == u"1";
    const QString 欄 = 文字(列, "列印欄位");
    o.欄位 = 欄 == u"1"   ? 列印欄位::備註
             : 欄 == u"2" ? 列印欄位::發票號碼
             : 欄 == u"3" ? 列印欄位::皆不印
                          : 列印欄位::皆印;
    // Boxes and names pair by position. Only "1" writes, so a stored "0" cannot clear a box
    // already true in o: to restore the row exactly, start from a 選項 with the boxes false.
    bool* 方塊[] = {&o.不印產品代號, &o.金額, &o.請款, &o.統編, &o.間距縮小};
    const char* 欄名[] = {"設定1", "設定2", "設定3", "設定4", "設定5"};
    for (int i = 0; i < 5; ++i)
        if (文字(列, 欄名[i]) == u"1") *方塊[i] = true;
    return o;
}

記錄 選項記錄(const 選項& o) {
    記錄 r;
    // The enum's number is the stored code, so renumbering the enum would change what saved rows
    // mean.
    r.insert(QStringLiteral("選擇報表"), QString::number(int(o.種類)));
    r.insert(QStringLiteral("紙張大小"), o.A4 ? QStringLiteral("1") : QStringLiteral("2"));
    r.insert(QStringLiteral("列印欄位"), QString::number(int(o.欄位)));
    r.insert(QStringLiteral("設定1"), 勾(o.不印產品代號));
    r.insert(QStringLiteral("設定2"), 勾(o.金額));
    r.insert(QStringLiteral("設定3"), 勾(o.請款));
    r.insert(QStringLiteral("設定4"), 勾(o.統編));
    r.insert(QStringLiteral("設定5"), 勾(o.間距縮小));
    return r;
}

std::optional<記錄> 讀取選項(const QString& 連線字串) { return 讀取單列(連線字串, 選項資料表()); }

void 儲存選項(const QString& 連線字串, const 選項& o) {
    儲存單列(連線字串, 選項資料表(), 選項記錄(o));
}

const 單列定義& 系統設定資料表() {
    static const 單列定義 d{.表 = QStringLiteral("系統設定"),
                            .欄位 = {QStringLiteral("設定1"), QStringLiteral("設定2"),
                                     QStringLiteral("設定3"), QStringLiteral("設定4")}};
    return d;
}

系統開關 讀取系統開關(資料庫連線& cn) {
    const auto 列 = 讀取單列(cn, 系統設定資料表());
    // Filled by position: all four fields are texts, so reordering 系統開關 would swap switches
    // without a compile error.
    return {文字(列, "設定1"), 文字(列, "設定2"), 文字(列, "設定3"), 文字(列, "設定4")};
}

bool 隱藏統編(bool 列印前期未收, bool 列印本期已收) { return 列印前期未收 || 列印本期已收; }

bool 隱藏統編(const 系統開關& s) {
    return 隱藏統編(s.列印前期未收 == u"1", s.列印本期已收 == u"1");
}

語法 查詢語法(const 選項& o, const QString& 年月起, const QString& 年月末, const QString& 客戶起,
              const QString& 客戶末) {
    const bool 表2 = o.種類 == 報表種類::表2;
    // The billing months bound the run: a range of customers reads them
    // through the month index, its customer condition a filter (unary "+":
    // the customer index would read every month of every customer); one
    // customer reads its months through its own index.
    const bool 一位 = !客戶起.isEmpty() && 客戶起 == 客戶末;
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE 請款年月 BETWEEN ? AND ? AND %2")
                      .arg(表2 ? QStringLiteral("請款明細1") : QStringLiteral("請款明細"),
                           一位 ? QStringLiteral("客戶代號 = ?")
                                : QStringLiteral("+客戶代號 BETWEEN ? AND ?"));
    if (o.金額) sql += 表2 ? QStringLiteral(" AND val(合計) <> 0") : QStringLiteral(" AND val(小計) <> 0");
    // The parentheses matter: AND binds tighter than OR, so without them rows with a blank 請款
    // would pass for every customer and month.
    if (!o.請款) sql += QStringLiteral(" AND (請款 = 'N' OR 請款 = '' OR 請款 IS NULL)");
    sql += QStringLiteral(" ORDER BY 客戶代號, 請款年月, 異動日期, 銷貨單號");
    if (!表2) sql += QStringLiteral(", 序");
    // Values follow the placeholders in order: the two months, then one customer for "=" (three
    // values) or both ends for BETWEEN (four).
    QVariantList 參數 = {年月起, 年月末, 客戶起};
    if (!一位) 參數 << 客戶末;
    return {sql, 參數};
}

namespace {

// The family's layouts, each under its full name. A 表1 member is found by
// its extra columns ('1' one of remark and invoice number, '2' none, '3'
// both), its compact rows and the product code left out; the other kinds
// have one layout each.
struct 版面列 {
    報表種類 種類;
    char 欄族;
    bool 縮小, 不印代號;
    const char* 名稱;
};
// 表1 needs twelve rows, 3 column groups by 2 spacings by 2 code choices; a combination without a
// row makes 版面名稱 return an empty name.
constexpr 版面列 版面表[] = {
    {報表種類::表1, '1', false, false, "rpt請款明細表1_xp"},
    {報表種類::表1, '1', false, true, "rpt請款明細表1_1_xp"},
    {報表種類::表1, '1', true, false, "rpt請款明細表小1_xp"},
    {報表種類::表1, '1', true, true, "rpt請款明細表小1_1_xp"},
    {報表種類::表1, '2', false, false, "rpt請款明細表2_xp"},
    {報表種類::表1, '2', false, true, "rpt請款明細表2_1_xp"},
    {報表種類::表1, '2', true, false, "rpt請款明細表小2_xp"},
    {報表種類::表1, '2', true, true, "rpt請款明細表小2_1_xp"},
    {報表種類::表1, '3', false, false, "rpt請款明細表3_xp"},
    {報表種類::表1, '3', false, true, "rpt請款明細表3_1_xp"},
    {報表種類::表1, '3', true, false, "rpt請款明細表小3_xp"},
    {報表種類::表1, '3', true, true, "rpt請款明細表小3_1_xp"},
    {報表種類::表2, 0, false, false, "rpt請款明細表4_xp"},
    {報表種類::月結總表, 0, false, false, "rpt請款單_xp"},
    {報表種類::表3, 0, false, false, "rpt請款明細表5_xp"},
};

}  // namespace

QString 版面名稱(const 選項& o) {
    const bool 表1 = o.種類 == 報表種類::表1;
    const char 欄族 = !表1                         ? 0
                      : o.欄位 == 列印欄位::皆不印 ? '2'
                      : o.欄位 == 列印欄位::皆印   ? '3'
                                                   : '1';
    // Spacing and product code are compared for 表1 only, so a ticked box does not keep another
    // kind from its single layout. 表1 with 皆印, compact rows and the code printed looks for '3',
    // true, false and gets rpt請款明細表小3_xp.
    for (const 版面列& l : 版面表)
        if (l.種類 == o.種類 && l.欄族 == 欄族 &&
            (!表1 || (l.縮小 == o.間距縮小 && l.不印代號 == o.不印產品代號)))
            return QString::fromUtf8(l.名稱);
    return {};
}

QStringList 全部版面名稱() {
    QStringList r;
    for (const 版面列& l : 版面表) r << QString::fromUtf8(l.名稱);
    return r;
}

// Only ordinary blanks at the ends are cut on this path, so line breaks in the remark survive.
QString 讀取備註預設(資料庫連線& cn) { return 備註預設::讀取(cn, QStringLiteral("請款備註預設")); }

}  // namespace 請款明細
