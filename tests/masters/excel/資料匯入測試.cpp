/*
 * Runs the Excel import of vendors, customers, products and salespeople from file to table. Rows
 * go into a workbook, the file is imported into a fresh database, and the stored fields are
 * compared along with the list of refused or changed values. Reading a cell as text, forming codes
 * and parsing numbers are also tested on their own. Data normally starts in row 2, so the first
 * row given is listed as row 2. The clock is fixed at 5 March 2024, so a date replaced by today is
 * stored as 1130305.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/spreadsheet/Excel讀取.h"
#include "platform/spreadsheet/測試檔案.h"
#include "匯入測試環境.h"

using namespace 資料匯入;

namespace {

// An invalid QVariant, which the workbook helper skips: the cell is not written at all, unlike a
// cell holding an empty text.
const QVariant 空;
QVariant 文(const char* s) { return QString::fromUtf8(s); }

// A vendor row: code, short name, full name, then columns D onwards.
試算列 廠商列(const QVariant& 代號, const QVariant& 簡稱, const QVariant& 全銜, 試算列 其餘 = {}) {
    試算列 r{代號, 簡稱, 全銜};
    r += 其餘;
    return r;
}

// The same date cell in column 3 reads differently by the flag: in a date column it is the ROC
// date in seven digits, 2001 - 1911 = 90 giving "0900518", elsewhere "2001/5/18". Text keeps its
// zeros and blanks here, so trimming is left to the import, and a column past the data reads as
// empty.
TEST(儲存格文字, 數字日期與文字) {
    匯入測試庫 庫;
    const QString p = 庫.活頁簿({{6.0, 8.5, QDate(2001, 5, 18), 文("0006"), 文(" 甲 ")}});
    const Excel讀取結果 讀 = 讀取Excel檔(p);
    ASSERT_TRUE(讀.成功);
    const auto& 表 = *讀.第一個工作表();
    struct 例 {
        int 欄;
        bool 日期欄;
        const char* 文字;
    } 例表[] = {{1, false, "6"},         {2, false, "8.5"},  {3, true, "0900518"},
                {3, false, "2001/5/18"}, {4, false, "0006"}, {5, false, " 甲 "},
                {9, false, ""}};
    for (const auto& e : 例表)
        EXPECT_EQ(儲存格文字(表, 2, e.欄, e.日期欄), QString::fromUtf8(e.文字)) << e.欄;
}

// A workbook whose first sheet is a dialog sheet: the import reads the
// empty sheet after it, writes nothing, and says so by both names rather
// than a success of 0 rows.
TEST(廠商匯入, 讀到空工作表時說明) {
    匯入測試庫 庫;
    QTemporaryDir 目錄;
    const QString p = 目錄.filePath(QStringLiteral("對話.xlsx"));
    const QByteArray 關聯 = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // The package is put together by hand so that its first sheet can be a dialog sheet. The
    // relationship type behind rId1 marks it as one. That sheet does hold a row with V1, so a
    // reader that took it for data would not find the import empty.
    ASSERT_TRUE(寫入壓縮檔(
        p, {{"[Content_Types].xml",
             R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
            {"xl/workbook.xml",
             R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r=")" +
                 關聯 +
                 R"("><sheets><sheet name="廠商" sheetId="1" r:id="rId1"/><sheet name="Sheet2" sheetId="2" r:id="rId2"/></sheets></workbook>)"},
            {"xl/_rels/workbook.xml.rels",
             R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type=")" +
                 關聯 + R"(dialogsheet" Target="dialogsheets/sheet1.xml"/><Relationship Id="rId2" Type=")" +
                 關聯 + R"(worksheet" Target="worksheets/sheet2.xml"/></Relationships>)"},
            {"xl/dialogsheets/sheet1.xml",
             R"(<dialogsheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="2"><c r="A2" t="inlineStr"><is><t>V1</t></is></c></row></sheetData></dialogsheet>)"},
            {"xl/worksheets/sheet2.xml",
             R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)"}}));
    const 匯入結果 r = 庫.匯入(匯入種類::廠商, p);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_EQ(r.筆數, 0);
    EXPECT_EQ(r.工作表, "Sheet2");
    EXPECT_EQ(r.略過工作表, QStringList({"廠商"}));
    EXPECT_EQ(未匯入說明(r), "工作表「Sheet2」中沒有可匯入的資料，沒有匯入任何資料!\n"
                             "（前面的工作表「廠商」不是資料工作表或已隱藏，沒有讀取）");
    // A result built by hand, with no file behind it: because the list has an entry, the message
    // says the rows were not imported, where the empty sheet above was said to hold no data.
    匯入結果 略過;
    略過.工作表 = "廠商";
    略過.清單 = {{2, "A", "", "代號空白"}};
    EXPECT_EQ(未匯入說明(略過), "工作表「廠商」的資料列都未匯入，沒有匯入任何資料!");
}

TEST(廠商匯入, 逐欄規則與略過清單) {
    匯入測試庫 庫;
    庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V0099', '舊')");
    // 17 cells cover columns D to T, so index 0 is D, 7 is K, 14 is R and 15 is S. The tests below
    // that build vendor rows use the same offsets.
    試算列 全(17);  // D..T
    全[0] = 文("王大明");
    全[14] = 文("1120305");
    全[15] = 空;
    // Of the seven rows, 3, 4 and 6 are refused for a stored code, a missing full name and a
    // repeated code. Rows 2, 5, 7 and 8 are stored, which makes 4; a changed value is listed but
    // does not cost the row its import.
    const QString p = 庫.活頁簿({
        廠商列(空, 空, 文("ABCDEFG有限公司"), 全),    // 2: new code V0100
        廠商列(文("V0099"), 文("甲"), 文("甲公司")),  // 3: stored
        廠商列(文("X1"), 文("乙"), 空),               // 4: no full name
        廠商列(文("X2"), 文("丙"), 文("丙公司\r\n第二行"),
               {空, 空, 空, 空, 空, 空, 空, 文("abc"), 空, 空, 文("台北\n市"), 空, 空, 空,
                QDate(2001, 5, 18), 文("5日")}),   // 5
        廠商列(文("X2"), 文("丁"), 文("丁公司")),  // 6: twice in the sheet
        廠商列(文("X3"), 文("戊"), 文("戊公司"),
               {空, 空, 空, 空, 空, 空, 空, 文("5%"), 空, 空, 空, 空, 空, 空, 文("1130230")}),  // 7
        廠商列(6.0, 空, 文(" 己 "),
               {空, 空, 空, 空, 空, 空, 空, 空, 空, 空, 空, 空, 空, 空, 文("900518")}),  // 8
    });
    const 匯入結果 r = 庫.匯入(匯入種類::廠商, p);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_EQ(r.筆數, 4);
    // Row 5's full name keeps its first line and its rate "abc" is no number:
    // both listed, as every value the import changes.
    EXPECT_EQ(清單文字(r), QStringList({"3:A:代號已存在", "4:C:名稱空白", "5:C:只存入第一行",
                                        "5:K:不是數字, 改為 0", "6:A:代號與第 5 列重複",
                                        "7:R:日期無效, 改為今日"}));
    auto 值 = [&](const char* 鍵, const char* 欄位) {
        return 庫.欄("廠商資料", QString::fromUtf8(欄位), "廠商代號", QString::fromUtf8(鍵));
    };
    EXPECT_EQ(值("V0099", "廠商簡稱"), "舊");  // the stored vendor untouched
    // An empty short name is taken from the first four characters of the full name: "ABCDEFG有限公司"
    // gives "ABCD".
    EXPECT_EQ(值("V0100", "廠商簡稱"), "ABCD");
    EXPECT_EQ(值("V0100", "負責人"), "王大明");
    EXPECT_EQ(值("V0100", "建檔日期"), "1120305");
    // The cells for the next fields were empty: the closing day becomes 31 and the tax kind 外稅,
    // while a field without a default stays NULL.
    EXPECT_EQ(值("V0100", "結帳日"), "31");
    EXPECT_EQ(值("V0100", "稅率別"), "外稅");
    EXPECT_EQ(值("V0100", "停用日期"), "<null>");
    EXPECT_EQ(值("V0100", "廠商產品"), "<null>");
    EXPECT_EQ(值("X2", "廠商全銜"), "丙公司");     // CR: the first line
    EXPECT_EQ(值("X2", "送貨地址2"), "台北\n市");  // LF alone stays
    // Unreadable and empty are different cases for the rate: "abc" becomes 0, whereas the empty
    // cell of code 6 below becomes 5.
    EXPECT_EQ(值("X2", "發票稅率"), "0");          // letters
    EXPECT_EQ(值("X2", "建檔日期"), "0900518");    // a date cell: the ROC date of its day
    EXPECT_EQ(值("X2", "結帳日"), "5日");
    EXPECT_EQ(值("X3", "發票稅率"), "5");        // the text 5%
    EXPECT_EQ(值("X3", "建檔日期"), "1130305");  // 30 February: today
    EXPECT_EQ(值("6", "廠商全銜"), "己");        // the number 0006, a trimmed name
    EXPECT_EQ(值("6", "廠商簡稱"), "己");
    // The cell held six digits, "900518"; the stored form is padded to seven.
    EXPECT_EQ(值("6", "建檔日期"), "0900518");
    EXPECT_EQ(值("6", "發票稅率"), "5");  // empty: 5
}

TEST(廠商匯入, 日期儲存格為民國日期且百分比儲存格取顯示數字) {
    匯入測試庫 庫;
    Excel活頁簿 簿;
    auto& 表 = 簿.工作表();
    表.寫入文字(2, 3, QStringLiteral("甲公司"));
    // The cell holds 0.05 but shows 5%. The rate is taken from what is shown, so 5 is stored;
    // reading the raw number would give a rate a hundred times too small.
    表.寫入數字(2, 11, 0.05);
    表.範圍(QStringLiteral("K2")).數字格式(QStringLiteral("0%"));
    表.寫入值(2, 18, QDate(2001, 5, 18));
    表.寫入文字(2, 20, QString(30, u'付'));
    const QString p = 庫.目錄.filePath("百分比.xlsx");
    ASSERT_TRUE(簿.儲存(p));
    const 匯入結果 r = 庫.匯入(匯入種類::廠商, p);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_EQ(庫.欄("廠商資料", "發票稅率", "廠商代號", "A001"), "5");
    EXPECT_EQ(庫.欄("廠商資料", "建檔日期", "廠商代號", "A001"), "0900518");
    EXPECT_EQ(庫.欄("廠商資料", "付款方式", "廠商代號", "A001"), QString(15, u'付'));
    // The cut is a change: listed with what was stored.
    ASSERT_EQ(清單文字(r), QStringList({"2:T:超過 15 字, 只存入前 15 字"}));
    EXPECT_EQ(r.清單[0].存入, QString(15, u'付'));
}

TEST(代號產生, 依數字遞增並記得本次已用) {
    // The next code comes from the highest stored one, compared by number: "10" counts above "9",
    // though as text it sorts below. Carrying may widen the code, A999 to A1000. "0004-0001" is
    // nine characters long and leads to 5 padded to nine digits. Without any digit the same code
    // comes back, so a caller must check that the result is unused.
    struct 例 {
        QStringList 已存;
        QStringList 產生;  // the codes formed for three empty-code rows
    } 例表[] = {
        {{}, {"A001", "A002", "A003"}},
        {{"A999"}, {"A1000", "A1001", "A1002"}},
        {{"9", "10"}, {"11", "12", "13"}},
        {{"0004-0001"}, {"000000005", "000000006", "000000007"}},
        {{"P0099", "P0007"}, {"P0100", "P0101", "P0102"}},
        {{"ABC"}, {"ABC", "ABC", "ABC"}},  // no digit: none can be formed
    };
    for (const auto& e : 例表) {
        代號產生器 g(e.已存);
        QStringList 得;
        for (int i = 0; i < 3; ++i) {
            const QString c = g.下一個();
            得 << c;
            // The code has to be reported as taken before the next one is asked for. After A999
            // the first answer is A1000, and only with A1000 taken is A1001 the next.
            g.佔用(c);
        }
        EXPECT_EQ(得, e.產生) << e.已存.join(',').toStdString();
    }
    // A code taken from the sheet in between counts.
    代號產生器 g({"A001"});
    g.佔用("A005");
    EXPECT_EQ(g.下一個(), "A006");
    g.佔用("B001");  // a new highest prefix
    EXPECT_EQ(g.下一個(), "B002");
}

TEST(產品匯入, 空白代號列取得新代號且無法產生時列出) {
    // The same stored codes as in the generator test, now through the import. For "ABC" the
    // generator can only repeat the stored code, so both rows are listed and none is written.
    struct 例 {
        QStringList 已存;
        QStringList 新代號;
        QStringList 清單;
    } 例表[] = {
        {{}, {"A001", "A002"}, {}},
        {{"A999"}, {"A1000", "A1001"}, {}},
        {{"9", "10"}, {"11", "12"}, {}},
        {{"0004-0001"}, {"000000005", "000000006"}, {}},
        {{"ABC"}, {}, {"2:A:無法產生代號", "3:A:無法產生代號"}},
    };
    for (const auto& e : 例表) {
        匯入測試庫 庫;
        for (const QString& c : e.已存)
            庫.執行("INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES (?, '舊')", {c});
        const QString p = 庫.活頁簿({{空, 文("一")}, {空, 文("二")}});
        const 匯入結果 r = 庫.匯入(匯入種類::產品, p);
        ASSERT_TRUE(r.成功);
        EXPECT_EQ(清單文字(r), e.清單) << e.已存.join(',').toStdString();
        QStringList 得;
        for (const QString& c : e.新代號) 得 << 庫.欄("產品資料", "產品名稱", "產品代號", c);
        EXPECT_EQ(得.size(), e.新代號.size());
        // 欄 returns "<null>" when no row has the code, so its absence shows that each expected
        // code was stored with a name.
        EXPECT_FALSE(得.contains("<null>")) << e.已存.join(',').toStdString();
        EXPECT_EQ(r.筆數, e.新代號.size());
    }
}

// A code formed for an empty cell never comes out wider than the column and
// the code cell hold (customers and vendors 10, products 15): the row is
// listed, nothing wider is stored.
TEST(匯入代號, 產生的代號不超過欄寬) {
    // C999999999 already has 10 characters and its successor C1000000000 would have 11, so both
    // rows are refused. Starting from C999999998, row 2 still gets C999999999 and only row 3 is
    // refused. 筆數 counts the seeded row too, hence 1 and 2.
    const struct {
        匯入種類 種類;
        const char* 表;
        const char* 鍵;
        const char* 名稱欄;
        const char* 最高;
        QStringList 清單;
        int 筆數;
    } 例表[] = {
        {匯入種類::客戶, "客戶資料", "客戶代號", "客戶全銜", "C999999999",
         {"2:A:無法產生代號(超過 10 個字元)", "3:A:無法產生代號(超過 10 個字元)"}, 1},
        {匯入種類::客戶, "客戶資料", "客戶代號", "客戶全銜", "C999999998",
         {"3:A:無法產生代號(超過 10 個字元)"}, 2},
        {匯入種類::廠商, "廠商資料", "廠商代號", "廠商全銜", "V999999999",
         {"2:A:無法產生代號(超過 10 個字元)", "3:A:無法產生代號(超過 10 個字元)"}, 1},
        {匯入種類::產品, "產品資料", "產品代號", "產品名稱", "P99999999999999",
         {"2:A:無法產生代號(超過 15 個字元)", "3:A:無法產生代號(超過 15 個字元)"}, 1},
    };
    for (const auto& e : 例表) {
        匯入測試庫 庫;
        庫.執行(QString("INSERT INTO %1 (%2, %3) VALUES (?, '舊')").arg(e.表, e.鍵, e.名稱欄), {QString(e.最高)});
        // Products have their name in column B, customers and vendors their full name in C, so the
        // two need rows of different shape.
        const QString p = e.種類 == 匯入種類::產品 ? 庫.活頁簿({{空, 文("一")}, {空, 文("二")}})
                                                 : 庫.活頁簿({{空, 文("甲"), 文("甲公司")}, {空, 文("乙"), 文("乙公司")}});
        const 匯入結果 r = 庫.匯入(e.種類, p);
        ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
        EXPECT_EQ(清單文字(r), e.清單) << e.最高;
        EXPECT_EQ(庫.單值(QString("SELECT count(*) FROM %1").arg(e.表)).toInt(), e.筆數) << e.最高;
        // The longest code stored is as long as the seeded one, which proves that no wider code
        // got into the table.
        EXPECT_EQ(庫.單值(QString("SELECT max(length(%1)) FROM %2").arg(e.鍵, e.表)).toInt(),
                  QString(e.最高).size())
            << e.最高;
    }
}

TEST(產品匯入, 數字欄與多行名稱) {
    匯入測試庫 庫;
    // The columns are code, name, cost, price, unit, stock, safety stock, creation date and
    // remark. A product name keeps both its lines, while the vendor import keeps only the first.
    // The safety stock is stored as text, so "100 pcs" stays whole, whereas "12.5kg" in the price
    // column is reduced to 12.5.
    const QString p = 庫.活頁簿({
        {文("P-1"), 文("甲\r\n乙"), 8.5, 文("12.5kg"), 文("個個個個個個"), 空, 文("100 pcs"),
         文("1130230"), 文("備")},
        {文("P-2"), QString(60, u'名'), 文("abc"), 空, 空, 10.0, 空, 空},
    });
    const 匯入結果 r = 庫.匯入(匯入種類::產品, p);
    ASSERT_TRUE(r.成功);
    auto 值 = [&](const char* 鍵, const char* 欄位) {
        return 庫.欄("產品資料", QString::fromUtf8(欄位), "產品代號", QString::fromUtf8(鍵));
    };
    EXPECT_EQ(值("P-1", "產品名稱"), "甲\r\n乙");
    EXPECT_EQ(值("P-1", "成本價格"), "8.5");
    EXPECT_EQ(值("P-1", "建議售價"), "12.5");
    EXPECT_EQ(值("P-1", "單位"), "個個個個");
    EXPECT_EQ(值("P-1", "庫存數量"), "0");
    EXPECT_EQ(值("P-1", "安全存量"), "100 pcs");
    EXPECT_EQ(值("P-1", "建檔日期"), "1130305");
    EXPECT_EQ(值("P-1", "BOM"), "N");
    EXPECT_EQ(值("P-1", "產品說明"), "<null>");
    EXPECT_EQ(值("P-2", "產品名稱"), QString(50, u'名'));
    EXPECT_EQ(值("P-2", "成本價格"), "0");
    EXPECT_EQ(值("P-2", "庫存數量"), "10");
    // An empty safety stock or creation date is stored as an empty text. Only a date that is given
    // but invalid, as for P-1, is replaced by today.
    EXPECT_EQ(值("P-2", "安全存量"), "");
    EXPECT_EQ(值("P-2", "建檔日期"), "");
}

TEST(產品匯入, 第五百列寫入失敗時整個檔案不寫入) {
    匯入測試庫 庫;
    庫.執行(
        "CREATE TRIGGER 拒絕 BEFORE INSERT ON 產品資料 WHEN NEW.產品名稱 = '壞' "
        "BEGIN SELECT RAISE(ABORT, '拒絕寫入'); END");
    QVector<試算列> 列們;
    // i is also the sheet row, because the helper starts in row 2, so the failing name lands in
    // the row the error must quote.
    for (int i = 2; i <= 600; ++i)
        列們.append({空, i == 500 ? 文("壞") : QVariant(QString::number(i))});
    const 匯入結果 r = 庫.匯入(匯入種類::產品, 庫.活頁簿(列們));
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.錯誤.contains("第 500 列")) << r.錯誤.toStdString();
    EXPECT_TRUE(r.錯誤.contains("拒絕寫入"));
    // The 498 good rows before the failing one must be gone as well: the whole file is one unit,
    // and a partial import would make a second attempt meet codes already stored.
    EXPECT_EQ(庫.筆數("產品資料"), 0);
}

TEST(廠商匯入, 上方空白列不影響讀到最後一列) {
    匯入測試庫 庫;
    QVector<試算列> 列們;
    // Five rows are filled but the last of them is row 9, so a row count taken as the last row
    // number would lose data. All codes are empty, so the fifth company gets A005.
    for (int i = 0; i < 5; ++i) 列們.append({空, 空, QVariant(QStringLiteral("公司%1").arg(i))});
    const QString p = 庫.活頁簿(列們, 5, false);  // rows 1-4 empty, data on 5-9
    const 匯入結果 r = 庫.匯入(匯入種類::廠商, p);
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.筆數, 5);
    EXPECT_EQ(庫.欄("廠商資料", "廠商全銜", "廠商代號", "A005"), "公司4");
}

TEST(客戶匯入, 業務員依名稱查代號與限本人客戶) {
    // Each name belongs to two salespeople, and the lower code wins: S1 for 王小明, S0 for 李四.
    // Unlimited, an unknown name is listed but the customer is stored. Limited to S1, C2 and C3
    // are refused, and C4, whose cell is empty, is given to S1 without being listed.
    struct 例 {
        bool 限本人;
        QStringList 清單;
        QStringList 業務;  // 業務員代號/業務員名稱 of C1..C4
    } 例表[] = {
        // 李四 twice: the first by code. An unknown name leaves both empty.
        {false, {"4:K:查無此業務員"}, {"S1/王小明", "S0/李四", "/", "/"}},
        // Limited: the own salesperson on every row; another's row is skipped.
        {true,
         {"3:K:不可匯入其他業務員的客戶", "4:K:不可匯入其他業務員的客戶"},
         {"S1/王小明", "<null>", "<null>", "S1/王小明"}},
    };
    for (const auto& e : 例表) {
        匯入測試庫 庫;
        庫.執行(
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES "
            "('S1', '王小明'), ('S0', '李四'), ('S2', '王小明'), ('S3', '李四')");
        auto 列 = [](const char* 代號, const QVariant& 業務) {
            return 試算列{文(代號), 空, 文("客戶"), 空, 空, 空, 空, 空, 空, 空, 業務};
        };
        const QString p = 庫.活頁簿(
            {列("C1", 文(" 王小明 ")), 列("C2", 文("李四")), 列("C3", 文("無名氏")), 列("C4", 空)});
        const 匯入結果 r = 庫.匯入(匯入種類::客戶, p, e.限本人, "S1");
        ASSERT_TRUE(r.成功);
        EXPECT_EQ(清單文字(r), e.清單) << e.限本人;
        QStringList 得;
        for (const char* c : {"C1", "C2", "C3", "C4"}) {
            const QString 代號 = 庫.欄("客戶資料", "業務員代號", "客戶代號", c);
            // "<null>" alone stands for a customer that was not stored; a stored one without a
            // salesperson has two empty fields and shows as "/".
            得 << (代號 == "<null>" ? 代號
                                    : 代號 + "/" + 庫.欄("客戶資料", "業務員名稱", "客戶代號", c));
        }
        EXPECT_EQ(得, e.業務) << e.限本人;
        EXPECT_EQ(庫.欄("客戶資料", "月結發票", "客戶代號", "C1"), "0");
        EXPECT_EQ(庫.欄("客戶資料", "等級", "客戶代號", "C1"), "<null>");
    }
}

// No code is formed for a salesperson, so a row without one is skipped, unlike vendors and
// products. An invalid date becomes empty here and not today, and the row is still stored:
// "1130230", "ABC1234" and "12345" are each listed for S9.
TEST(業務匯入, 無代號略過且無效日期改為空白) {
    匯入測試庫 庫;
    const QString p = 庫.活頁簿({
        {空, 文("無代號"), 文("A1")},
        {文(" S9 "), 文("王"), 空, 文("900518"), 空, 空, 空, 空, 文("1130230"), 文("ABC1234"),
         QDate(2001, 5, 18), 文("12345")},
    });
    const 匯入結果 r = 庫.匯入(匯入種類::業務, p);
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(清單文字(r), QStringList({"2:A:代號空白", "3:I:日期無效, 改為空白",
                                        "3:J:日期無效, 改為空白", "3:L:日期無效, 改為空白"}));
    auto 值 = [&](const char* 欄位) {
        return 庫.欄("業務資料", QString::fromUtf8(欄位), "業務員代號", "S9");
    };
    EXPECT_EQ(值("出生日期"), "0900518");
    EXPECT_EQ(值("到職日期"), "");
    EXPECT_EQ(值("加保日期"), "0900518");
    EXPECT_EQ(值("司機"), "0");
    EXPECT_EQ(庫.筆數("業務資料"), 1);
}

TEST(匯入檔案, 無法讀取的檔案不寫入且舊式xls可讀) {
    匯入測試庫 庫;
    // The name ends in .xlsx but the content is plain text, so the import has to fail on what it
    // reads and return an error text.
    const QString 壞 = 庫.目錄.filePath("壞.xlsx");
    ASSERT_TRUE(寫檔(壞, "not a workbook"));
    const 匯入結果 r = 庫.匯入(匯入種類::廠商, 壞);
    EXPECT_FALSE(r.成功);
    EXPECT_FALSE(r.錯誤.isEmpty());
    EXPECT_EQ(庫.筆數("廠商資料"), 0);

    // The converter setting is cleared first, so the .xls below has to be readable without a
    // converter program.
    設定xls轉換程式(QString());
    const QString xls = 庫.目錄.filePath("舊.xls");
    ASSERT_TRUE(
        測試xls::寫入(xls, "Sheet1",
                      {{QStringLiteral("廠商代號")},
                       {QStringLiteral("V1"), QStringLiteral("甲"), QStringLiteral("甲公司")}}));
    const 匯入結果 r2 = 庫.匯入(匯入種類::廠商, xls);
    ASSERT_TRUE(r2.成功) << r2.錯誤.toStdString();
    EXPECT_EQ(r2.筆數, 1);
    EXPECT_EQ(庫.欄("廠商資料", "廠商全銜", "廠商代號", "V1"), "甲公司");
}

}  // namespace

namespace {

// A damaged .xls (two bytes changed: a formula record's type made DIMENSIONS)
// is refused whole, and nothing is written. A sound file keeps a leading
// full-width blank, and a time-only cell in a date column is listed as the
// cell shows it.
TEST(匯入檔案, 損壞的xls不寫入且清單照儲存格顯示) {
    匯入測試庫 庫;
    QByteArray 串流 = 測試xls::工作簿串流(
        QStringLiteral("Sheet1"),
        {{QStringLiteral("代號")},
         {QStringLiteral("V1"), QStringLiteral("甲"), QVariant::fromValue(測試xls::公式{2.0})}});
    // A record starts with its type and its length, low byte first. These four bytes are type 6
    // with length 25, which finds the formula record; replacing the first two by 00 02 makes the
    // type 0x0200 and leaves the length as it was. The assertion stops the test if the record is
    // not found, since -1 is no usable index.
    const qsizetype 公式 = 串流.indexOf(QByteArray::fromHex("06001900"));
    ASSERT_GT(公式, 0);
    串流[公式] = 0x00;
    串流[公式 + 1] = 0x02;
    const QString 壞 = 庫.目錄.filePath("壞.xls");
    ASSERT_TRUE(寫檔(壞, 測試xls::複合檔(串流)));
    const QString 轉換程式 = xls轉換程式();
    設定xls轉換程式(QString());
    const 匯入結果 r = 庫.匯入(匯入種類::廠商, 壞);
    // The converter setting outlives the import call, so the earlier value is put back before the
    // checks.
    設定xls轉換程式(轉換程式);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.錯誤.contains(QStringLiteral("檔案已損壞或不完整"))) << r.錯誤.toStdString();
    EXPECT_EQ(庫.筆數("廠商資料"), 0);

    Excel活頁簿 簿;
    auto& 表 = 簿.工作表();
    表.寫入文字(2, 1, QStringLiteral("V2"));
    表.寫入文字(2, 3, QStringLiteral("\u3000全形空白開頭 "));
    // 6 x 60 + 34 = 394 minutes out of the 1440 in a day. The number has no day part, so the cell
    // holds a time and no date.
    表.寫入數字(2, 18, 394.0 / 1440);  // 06:34
    表.範圍(QStringLiteral("R2")).數字格式(QStringLiteral("hh:mm"));
    const QString p = 庫.目錄.filePath("時間.xlsx");
    ASSERT_TRUE(簿.儲存(p));
    const 匯入結果 好 = 庫.匯入(匯入種類::廠商, p);
    ASSERT_TRUE(好.成功) << 好.錯誤.toStdString();
    EXPECT_EQ(庫.欄("廠商資料", "廠商全銜", "廠商代號", "V2"),
              QStringLiteral("\u3000全形空白開頭"));
    // The full-width blank counts as a character: the blank and three more make the four of the
    // short name. Only the ordinary blank at the end of the full name was trimmed.
    EXPECT_EQ(庫.欄("廠商資料", "廠商簡稱", "廠商代號", "V2"), QStringLiteral("\u3000全形空"));
    ASSERT_EQ(好.清單.size(), 1);
    EXPECT_EQ(好.清單[0].欄, QStringLiteral("R"));
    EXPECT_EQ(好.清單[0].值, QStringLiteral("06:34"));
}

}  // namespace

namespace {

// Numbers with thousands separators are read as numbers; every value the
// import changes or cannot read is listed with its row, column, what the
// cell showed and what was stored; a value outside its field's range
// refuses its row, and the row is listed.
TEST(匯入數字, 千分位與無法讀取及超出範圍的值一一列出) {
    匯入測試庫 庫;
    // "12,00" is read as 12 because the comma is not followed by three digits, and "-5x" as -5:
    // the number at the start is kept and the change is listed. P3 has 13 digits before the point,
    // more than the 10 allowed, so its row is refused and two rows remain.
    const QString 產品 = 庫.活頁簿({
        {文("P1"), 文("甲"), 文("十二"), 文("1,200"), 空, 文("-5x")},
        {文("P2"), 文("乙"), 文("1,234.5"), 文("12,00"), 文("個個個個個個"), 文("1,000,000")},
        {文("P3"), 文("丙"), 1234567890123.0},
    });
    const 匯入結果 r = 庫.匯入(匯入種類::產品, 產品);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_EQ(r.筆數, 2);
    const struct {
        const char* 代號;
        const char* 欄位;
        const char* 值;
    } 存[] = {
        {"P1", "成本價格", "0"},       {"P1", "建議售價", "1200"},   {"P1", "庫存數量", "-5"},
        {"P2", "成本價格", "1234.5"},  {"P2", "建議售價", "12"},     {"P2", "單位", "個個個個"},
        {"P2", "庫存數量", "1000000"}, {"P3", "產品名稱", "<null>"},
    };
    for (const auto& e : 存)
        EXPECT_EQ(庫.欄("產品資料", QString::fromUtf8(e.欄位), "產品代號", e.代號),
                  QString::fromUtf8(e.值))
            << e.代號 << e.欄位;
    const struct {
        int 列;
        const char* 欄;
        const char* 值;  // as the cell shows it ("": not compared)
        const char* 存入;
        const char* 原因;
        bool 略過;
    } 清單[] = {
        {2, "C", "十二", "0", "不是數字, 改為 0", false},
        {2, "F", "-5x", "-5", "不是數字, 改為 -5", false},
        {3, "D", "12,00", "12", "不是數字, 改為 12", false},
        {3, "E", "個個個個個個", "個個個個", "超過 4 字, 只存入前 4 字", false},
        {4, "C", "", "", "數字超過 10 位, 此列未匯入", true},
    };
    // The sizes must agree before the loop indexes r.清單 by the position of the expected entry.
    ASSERT_EQ(r.清單.size(), std::size(清單)) << 清單文字(r).join('|').toStdString();
    for (size_t i = 0; i < std::size(清單); ++i) {
        const auto& e = 清單[i];
        const 清單項目& 得 = r.清單[int(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(得.列, e.列);
        EXPECT_EQ(得.欄, QString::fromUtf8(e.欄));
        if (*e.值) {
            EXPECT_EQ(得.值, QString::fromUtf8(e.值));
        }
        EXPECT_EQ(得.存入, QString::fromUtf8(e.存入));
        EXPECT_EQ(得.原因, QString::fromUtf8(e.原因));
        EXPECT_EQ(得.略過, e.略過);
    }

    // Vendors: the tax rate (K) and the closing day (S).
    const auto 列 = [](const char* 代號, const QVariant& 稅率, const QVariant& 結帳日) {
        試算列 其餘(17);
        其餘[7] = 稅率;
        其餘[15] = 結帳日;
        return 廠商列(文(代號), 空, 文("公司"), 其餘);
    };
    // Only V1 and V5 are stored. V2, V4 and V6 fail on the closing day, V3 on a rate above 100. V6
    // also has the odd rate "1,5", yet only the closing day is listed for it: a refused row
    // reports the reason for its refusal.
    const QString 廠商 = 庫.活頁簿({列("V1", 文("abc"), 空), 列("V2", 文("5%"), 文("99")),
                                    列("V3", 文("150"), 文("5")), 列("V4", 文("7"), 文("0")),
                                    列("V5", 空, 文("5日")), 列("V6", 文("1,5"), 文("三十"))});
    const 匯入結果 v = 庫.匯入(匯入種類::廠商, 廠商);
    ASSERT_TRUE(v.成功) << v.錯誤.toStdString();
    EXPECT_EQ(v.筆數, 2);
    EXPECT_EQ(清單文字(v),
              QStringList({"2:K:不是數字, 改為 0", "3:S:結帳日不是 1 到 31 的日子, 此列未匯入",
                           "4:K:稅率超出 0 到 100, 此列未匯入",
                           "5:S:結帳日不是 1 到 31 的日子, 此列未匯入",
                           "7:S:結帳日不是 1 到 31 的日子, 此列未匯入"}));
    EXPECT_EQ(v.清單[1].值, "99");
    EXPECT_EQ(庫.欄("廠商資料", "發票稅率", "廠商代號", "V1"), "0");
    EXPECT_EQ(庫.欄("廠商資料", "結帳日", "廠商代號", "V1"), "31");
    // The text is kept as typed because it fits the field and begins with a valid day.
    EXPECT_EQ(庫.欄("廠商資料", "結帳日", "廠商代號", "V5"), "5日");
    EXPECT_EQ(庫.欄("廠商資料", "發票稅率", "廠商代號", "V5"), "5");
    for (const char* c : {"V2", "V3", "V4", "V6"})
        EXPECT_EQ(庫.欄("廠商資料", "廠商全銜", "廠商代號", c), "<null>") << c;
}

// What the products table holds after an import: code, field, value.
struct 產品值 {
    const char* 代號;
    const char* 欄位;
    const char* 值;
};
// Looks up each field by product code; a product that was not stored shows up as "<null>" and not
// as an empty text.
void 核對產品(匯入測試庫& 庫, std::initializer_list<產品值> 存) {
    for (const auto& e : 存)
        EXPECT_EQ(庫.欄("產品資料", QString::fromUtf8(e.欄位), "產品代號", e.代號),
                  QString::fromUtf8(e.值))
            << e.代號 << e.欄位;
}

// Numbers as clerks type them: full-width digits, sign, separator and
// point, and full-width blanks around the number, read as the number; a
// text keeps its full-width blanks. Nothing of it is listed: the number is
// the one typed.
TEST(匯入數字, 全形數字與全形空白照數字讀) {
    匯入測試庫 庫;
    // Full-width and ordinary characters give the same number: "１，２００．５" is stored as 1200.5 and
    // "－５" as -5. The blanks around 茶 stay because a name is text, while those around 1200 go.
    const QString 產品 = 庫.活頁簿({
        {文("P1"), 文("　茶　"), 文("１２００"), 文("　1200　"), 空, 文("－５")},
        {文("P2"), 文("乙"), 文("１，２００．５"), 文("＋７"), 空, 文("\u3000１２\u3000")},
    });
    const 匯入結果 r = 庫.匯入(匯入種類::產品, 產品);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_EQ(r.筆數, 2);
    EXPECT_TRUE(r.清單.isEmpty()) << 清單文字(r).join('|').toStdString();
    核對產品(庫, {{"P1", "成本價格", "1200"},
                  {"P1", "建議售價", "1200"},
                  {"P1", "庫存數量", "-5"},
                  {"P1", "產品名稱", "　茶　"},
                  {"P2", "成本價格", "1200.5"},
                  {"P2", "建議售價", "7"},
                  {"P2", "庫存數量", "12"}});

    // Vendors: the tax rate (K), the creation date (R) and the closing day (S).
    const auto 列 = [](const char* 代號, const char* 稅率, const char* 結帳日,
                       const char* 建檔 = "") {
        // The rate, the date and the closing day all take full-width digits, and "５％" is read as 5
        // just like "5%". An omitted date is written as an empty text.
        試算列 其餘(17);
        其餘[7] = 文(稅率);
        其餘[14] = 文(建檔);
        其餘[15] = 文(結帳日);
        return 廠商列(文(代號), 空, 文("公司"), 其餘);
    };
    const QString 廠商 = 庫.活頁簿({列("V1", "５", "３１", "１１３０３０５"),
                                    列("V2", "５％", "　５　", "　1120101　"),
                                    列("V3", "　１０　", "２５")});
    const 匯入結果 v = 庫.匯入(匯入種類::廠商, 廠商);
    ASSERT_TRUE(v.成功) << v.錯誤.toStdString();
    EXPECT_EQ(v.筆數, 3);
    EXPECT_TRUE(v.清單.isEmpty()) << 清單文字(v).join('|').toStdString();
    const struct {
        const char* 代號;
        const char* 稅率;
        const char* 結帳日;
    } 廠[] = {{"V1", "5", "31"}, {"V2", "5", "5"}, {"V3", "10", "25"}};
    for (const auto& e : 廠) {
        EXPECT_EQ(庫.欄("廠商資料", "發票稅率", "廠商代號", e.代號), e.稅率) << e.代號;
        EXPECT_EQ(庫.欄("廠商資料", "結帳日", "廠商代號", e.代號), e.結帳日) << e.代號;
    }
    EXPECT_EQ(庫.欄("廠商資料", "建檔日期", "廠商代號", "V1"), "1130305");
    EXPECT_EQ(庫.欄("廠商資料", "建檔日期", "廠商代號", "V2"), "1120101");
}

// A value wider than its field is cut as reading it says, and the list says
// what was kept: a number loses the decimals past the width (a whole part
// that does not fit still refuses its row, as above); a closing day keeps
// the day it begins with, not its first two characters.
TEST(匯入數字, 比欄寬的值截短並說明存入什麼) {
    匯入測試庫 庫;
    // The width of 10 counts the sign and the point: "3.33333333" and "-2.7182818" both have 10
    // characters. In P2 the text after the number gives the listed reason, though the number is
    // cut to the same width.
    const QString 產品 = 庫.活頁簿({
        {文("P1"), 文("甲"), 10.0 / 3, 文("-2.718281828459"), 空, 文("1234567.891")},
        {文("P2"), 文("乙"), 文("3.14159265358kg")},
    });
    const 匯入結果 r = 庫.匯入(匯入種類::產品, 產品);
    ASSERT_TRUE(r.成功) << r.錯誤.toStdString();
    EXPECT_EQ(r.筆數, 2);
    EXPECT_EQ(清單文字(r), QStringList({"2:C:超過 10 位, 只存入 3.33333333",
                                        "2:D:超過 10 位, 只存入 -2.7182818",
                                        "2:F:超過 10 位, 只存入 1234567.89",
                                        "3:C:不是數字, 改為 3.14159265"}));
    核對產品(庫, {{"P1", "成本價格", "3.33333333"},
                  {"P1", "建議售價", "-2.7182818"},
                  {"P1", "庫存數量", "1234567.89"},
                  {"P2", "成本價格", "3.14159265"}});
    EXPECT_EQ(r.清單[0].存入, "3.33333333");

    // The field holds two characters. "3abc" must give 3 and not "3a", and "031" gives 31 and not
    // "03". "5日" fits and stays as it is, but "３１日" has three characters and is reduced to its
    // day.
    const struct {
        const char* 代號;
        const char* 結帳日;
        const char* 存入;
        const char* 原因;  // "": not listed
    } 日[] = {
        {"V1", "31abc", "31", "不是數字, 只存入 31"},
        {"V2", "3abc", "3", "不是數字, 只存入 3"},
        {"V3", "031", "31", "超過 2 字, 只存入 31"},
        {"V4", "5日", "5日", ""},
        {"V5", "３１日", "31", "不是數字, 只存入 31"},
    };
    QVector<試算列> 列們;
    for (const auto& e : 日) {
        試算列 其餘(17);
        其餘[15] = 文(e.結帳日);
        列們 << 廠商列(文(e.代號), 空, 文("公司"), 其餘);
    }
    const 匯入結果 v = 庫.匯入(匯入種類::廠商, 庫.活頁簿(列們));
    ASSERT_TRUE(v.成功) << v.錯誤.toStdString();
    EXPECT_EQ(v.筆數, int(std::size(日)));
    QStringList 預期;
    for (int i = 0; i < int(std::size(日)); ++i) {
        const auto& e = 日[i];
        EXPECT_EQ(庫.欄("廠商資料", "結帳日", "廠商代號", e.代號), QString::fromUtf8(e.存入))
            << e.代號;
        // Row 1 is the heading, so entry i is in sheet row i + 2. An empty reason adds nothing,
        // which also checks that V4 is not listed.
        if (*e.原因) 預期 << QStringLiteral("%1:S:%2").arg(i + 2).arg(QString::fromUtf8(e.原因));
    }
    EXPECT_EQ(清單文字(v), 預期);
}

TEST(匯入數字, 整段才是數字) {
    // Separators count only if the whole text is a well-formed number: "1,200" is 1200, but
    // "1,200元" stops at the comma and gives 1. An exponent is accepted and "inf" is not. A leading
    // blank does not change the value but makes the text incomplete. The last number is beyond the
    // range of a signed 64-bit integer, so it cannot be read through one.
    const struct {
        const char* 文字;
        double 值;
        bool 完整;
    } 例表[] = {
        {"1,200", 1200, true},
        {"-12,345.5", -12345.5, true},
        {"1200", 1200, true},
        {".5", 0.5, true},
        {"1e3", 1000, true},
        {"12,00", 12, false},
        {"1,2", 1, false},
        {"-5x", -5, false},
        {"十二", 0, false},
        {"inf", 0, false},
        {"1,200元", 1, false},
        {"", 0, false},
        {"5.", 5, true},
        {"-0.25", -0.25, true},
        {"+7", 7, true},
        {"-", 0, false},
        {".", 0, false},
        {"-.5", -0.5, true},
        {"1.2.3", 1.2, false},
        {" 12", 12, false},
        {"123456789012345", 123456789012345.0, true},
        {"1234567890123456.5", 1234567890123456.5, true},
        {"12345678901234567890", 12345678901234567890.0, true},
    };
    for (const auto& e : 例表) {
        // The flag starts as the opposite of the expected answer, so a call that failed to set it
        // would fail the check.
        bool 完整 = !e.完整;
        EXPECT_DOUBLE_EQ(數字值(QString::fromUtf8(e.文字), &完整), e.值) << e.文字;
        EXPECT_EQ(完整, e.完整) << e.文字;
    }
}

}  // namespace
