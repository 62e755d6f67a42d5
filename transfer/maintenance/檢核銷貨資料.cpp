/*
 * Repairs known gaps in the firm's data through a fixed series of SQL updates in one transaction.
 * 檢核銷貨資料 runs the steps in order, with the start-up corrections as one of them. The steps defined
 * here first check that their tables or columns exist, so a database lacking them skips the step
 * instead of failing. Most updates touch only empty values, so figures already entered stay.
 */
#include "transfer/maintenance/檢核銷貨資料.h"

#include <QStringList>

#include "core/通用工具.h"
#include "menu/啟動資料校正.h"
#include "platform/database/資料庫.h"

namespace 維護 {

namespace {

// False when the table or one of the columns is missing. Names are compared case-sensitively with
// those that table_info lists.
bool 有欄位(資料庫連線& cn, const QString& 表, const QStringList& 欄) {
    if (!cn.資料表存在(表)) return false;
    QStringList 現有;
    for (auto rs = cn.查詢(QStringLiteral("PRAGMA table_info(\"%1\")").arg(表)); !rs.eof();
         rs.MoveNext())
        現有 << rs.文字(QStringLiteral("name"));
    for (const QString& c : 欄)
        if (!現有.contains(c)) return false;
    return true;
}

// The %1 takes a column name. trim strips blanks only, so a value of blanks counts as empty.
const QString 空白條件 = QStringLiteral("(%1 IS NULL OR trim(%1) = '')");

void 公司簡稱(資料庫連線& cn) {
    if (!有欄位(cn, QStringLiteral("公司基本資料"),
                {QStringLiteral("公司簡稱"), QStringLiteral("公司名稱")}))
        return;
    // "left" is quoted because LEFT is an SQL keyword; it is called here as a function on the
    // connection.
    cn.執行(QStringLiteral("UPDATE 公司基本資料 SET 公司簡稱 = \"left\"(公司名稱, 4) WHERE ") +
            空白條件.arg(QStringLiteral("公司簡稱")));
}

void 產品明細孤兒(資料庫連線& cn) {
    if (!cn.資料表存在(QStringLiteral("產品明細")) || !cn.資料表存在(QStringLiteral("產品資料")))
        return;
    cn.執行(產品明細孤兒刪除語句());
}

// 欄 of 表 filled from the same column of the row's customer where empty; a
// null first becomes empty.
void 由客戶補上(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 客戶欄) {
    if (!有欄位(cn, 表, {欄, QStringLiteral("客戶代號")}) ||
        !有欄位(cn, QStringLiteral("客戶資料"), {客戶欄}))
        return;
    // Nulls go first because trim(NULL) = '' is not true, so the next update would pass them over.
    // There, coalesce keeps the column empty when the customer is missing or has no value.
    cn.執行(QStringLiteral("UPDATE %1 SET %2 = '' WHERE %2 IS NULL").arg(表, 欄));
    cn.執行(QStringLiteral("UPDATE %1 SET %2 = coalesce((SELECT trim(c.%3) FROM 客戶資料 c "
                           "WHERE c.客戶代號 = %1.客戶代號), '') WHERE trim(%2) = ''")
                .arg(表, 欄, 客戶欄));
}

void 報價稅率別(資料庫連線& cn) {
    if (!有欄位(cn, QStringLiteral("報價作業"), {QStringLiteral("稅率別")})) return;
    cn.執行(QStringLiteral("UPDATE 報價作業 SET 稅率別 = '外稅' WHERE ") +
            空白條件.arg(QStringLiteral("稅率別")));
}

void 員工假別單位與特休(資料庫連線& cn) {
    const QString 表 = QStringLiteral("員工資料");
    for (const QString& 欄 :
         {QStringLiteral("事假單位"), QStringLiteral("病假單位"), QStringLiteral("曠職單位")})
        if (有欄位(cn, 表, {欄}))
            cn.執行(QStringLiteral("UPDATE 員工資料 SET %1 = '天' WHERE ").arg(欄) +
                    空白條件.arg(欄));
    // An employee with a 員工特休 row of whatever year is left out, so a second run adds nothing. With
    // 7 days granted and 2.5 taken, the new row has 4.5 left.
    if (!有欄位(
            cn, 表,
            {QStringLiteral("員工代號"), QStringLiteral("特休天數"), QStringLiteral("已休天數")}) ||
        !cn.資料表存在(QStringLiteral("員工特休")))
        return;
    // The older single figures become the current year's row, the days left
    // worked out as the leave records do.
    cn.執行(
        QStringLiteral("INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) "
                       "SELECT e.員工代號, ?, trim(e.特休天數), trim(coalesce(e.已休天數, '0')), "
                       "cstr(round(val(e.特休天數) - val(e.已休天數), 3)) FROM 員工資料 e "
                       "WHERE val(e.特休天數) <> 0 AND NOT EXISTS "
                       "(SELECT 1 FROM 員工特休 s WHERE s.員工代號 = e.員工代號)"),
        {今日民國日期().left(3)});
}

}  // namespace

// A row with a null 產品代號 equals no product, so it is deleted too.
QString 產品明細孤兒刪除語句() {
    return QStringLiteral(
        "DELETE FROM 產品明細 WHERE NOT EXISTS "
        "(SELECT 1 FROM 產品資料 p WHERE p.產品代號 = 產品明細.產品代號)");
}

void 檢核銷貨資料(資料庫連線& cn, QString& 公司名稱) {
    // Spans all the steps; 認可 is reached only when none of them threw.
    交易 t(cn);
    公司簡稱(cn);
    主選單::執行啟動校正(cn, 公司名稱);
    產品明細孤兒(cn);
    由客戶補上(cn, QStringLiteral("發票列印作業"), QStringLiteral("統一編號"),
               QStringLiteral("統一編號"));
    報價稅率別(cn);
    由客戶補上(cn, QStringLiteral("報價作業"), QStringLiteral("行動電話"),
               QStringLiteral("行動電話"));
    員工假別單位與特休(cn);
    t.認可();
}

}  // namespace 維護
