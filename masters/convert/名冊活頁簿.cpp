/*
 * Builds roster workbooks from two halves: a 名冊宣告 says which query column goes to which sheet
 * column, and a 語法 made from the session's print parameters says which rows. 填入名冊 joins them on
 * the blocks laid out by 分頁工作表. Values are fetched by 欄位 name, so a declaration must name columns
 * its query returns.
 */
#include "masters/convert/名冊活頁簿.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/客戶查詢.h"
#include "masters/customers/客戶資料.h"
#include "masters/staff/業務資料.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/spreadsheet/Excel活頁簿.h"

namespace 名冊活頁簿 {

namespace {

const QString 地址標題 = QStringLiteral("通　訊　地　址");

名冊欄 欄之(const char* 欄位, const char* 字母, double 寬, const QString& 標題 = {}) {
    const QString f = QString::fromUtf8(欄位);
    return 名冊欄{f, {QString::fromUtf8(字母), 寬, 標題.isEmpty() ? f : 標題}};
}

}  // namespace

名冊宣告 員工名冊() {
    return {QStringLiteral("員工名冊資料表"), 41, false,
            {欄之("業務員代號", "A", 8, QStringLiteral("員工代號")),
             欄之("業務員名稱", "B", 8, QStringLiteral("員工姓名")),
             欄之("身份證字號", "C", 13, QStringLiteral("身份證號")),
             欄之("電話1", "D", 13, QStringLiteral("聯絡電話")), 欄之("行動電話", "E", 13),
             欄之("通訊地址", "F", 35, 地址標題)}};
}

名冊宣告 客戶名冊(const QString& 名稱選擇) {
    const QString 電話 = QStringLiteral("聯絡電話");
    名冊宣告 d{QStringLiteral("客戶名冊資料表"), 28, true};
    // All three layouts fill A to H. Showing both names costs a column, so the last layout has no
    // 行動電話.
    if (名稱選擇 == QStringLiteral("客戶全銜"))
        d.欄 = {欄之("客戶代號", "A", 8),     欄之("客戶全銜", "B", 28), 欄之("電話1", "C", 13, 電話),
                欄之("傳真號碼", "D", 13),    欄之("行動電話", "E", 13), 欄之("統一編號", "F", 8),
                欄之("聯絡人", "G", 13),      欄之("通訊地址", "H", 38, 地址標題)};
    else if (名稱選擇 == QStringLiteral("客戶簡稱"))
        d.欄 = {欄之("客戶代號", "A", 10),    欄之("客戶簡稱", "B", 18), 欄之("電話1", "C", 15, 電話),
                欄之("傳真號碼", "D", 15),    欄之("行動電話", "E", 15), 欄之("統一編號", "F", 8),
                欄之("聯絡人", "G", 15),      欄之("通訊地址", "H", 38, 地址標題)};
    else
        d.欄 = {欄之("客戶代號", "A", 10),    欄之("客戶簡稱", "B", 12), 欄之("客戶全銜", "C", 21),
                欄之("電話1", "D", 15, 電話), 欄之("傳真號碼", "E", 15), 欄之("統一編號", "F", 8),
                欄之("聯絡人", "G", 15),      欄之("通訊地址", "H", 38, 地址標題)};
    return d;
}

語法 員工名冊語法(const 工作階段& s) {
    return 業務資料::列印語法(s.g列印參數1, s.g列印參數2, s.g列印選項);
}

// The session slots are numbered, not named: 5 is the customer, 6 the salesman, 1 the grade and 2
// the address. Whoever fills them must keep to this mapping.
語法 客戶名冊語法(const 工作階段& s) {
    客戶查詢::名冊條件 c;
    c.客戶 = s.g列印參數5;
    c.業務 = s.g列印參數6;
    c.等級 = s.g列印參數1;
    c.地址 = s.g列印參數2;
    c.停用不印 = s.g列印選項 == 1;
    c.限本人 = 客戶資料::限本人(s.g基本資料細部);
    c.業務員代號 = s.g業務員代號;
    return 客戶查詢::名冊語法(c);
}

int 填入名冊(資料庫連線& cn, const 語法& 選擇, const 名冊宣告& 宣告, const QString& 公司名稱,
             Excel活頁簿& 簿) {
    逐筆查詢 q(cn, 選擇.sql, 選擇.參數);
    // This call already stands on the first row, which is why the loop below tests at its end;
    // testing first would lose that row.
    if (!q.下一筆()) return 0;
    分頁工作表宣告 d;
    d.頁列數 = 宣告.頁列數;
    d.表頭列數 = 4;
    for (const 名冊欄& c : 宣告.欄) d.欄 << c.欄;
    d.公司名稱 = 公司名稱;
    d.標題 = 宣告.標題;
    // The page number sits in the last declared column, so 宣告.欄 must not be empty.
    d.頁次欄 = 宣告.欄.last().欄.欄;
    d.字型大小 = 10;
    d.橫向 = 宣告.橫向;
    分頁工作表 頁(簿.工作表(), d);
    auto& 表 = 簿.工作表();
    // The third heading row: the print date over A:B, left-aligned.
    int 已補 = 0;
    auto 補表頭 = [&] {
        已補 = 頁.頁次();
        // Row 3 of the current block: with 41 rows a block, page 2 gives 41 * 1 + 3 = 44.
        const QString r = QString::number(宣告.頁列數 * (已補 - 1) + 3);
        合併靠左(表.範圍(QStringLiteral("A") + r + QStringLiteral(":B") + r));
        表.寫入文字(QStringLiteral("A") + r, QStringLiteral("印表日期：") + 今日日期斜線());
    };
    補表頭();
    int 筆數 = 0;
    do {
        const int r = 頁.新行();
        // 新行 may have begun another block; a changed 頁次 shows it, and the new block gets its print
        // date once.
        if (頁.頁次() != 已補) 補表頭();
        ++筆數;
        for (const 名冊欄& c : 宣告.欄) {
            const QVariant v = q.值(c.欄位);
            const QString t = v.isNull() ? QString() : v.toString().trimmed();
            if (!t.isEmpty()) 頁.文字(r, c.欄.欄, t);
        }
    } while (q.下一筆());
    const QString t = QString::number(頁.合計列());
    合併靠左(表.範圍(QStringLiteral("A") + t + QStringLiteral(":B") + t));
    表.寫入文字(QStringLiteral("A") + t, QStringLiteral("合　　計：%1 件").arg(筆數));
    頁.完成();
    // A block is taller than the printed page: a break before each block and
    // a 95 % scale keep every block on a page of its own.
    auto& 版 = 表.版面();
    版.縮放 = 95;
    // Each break names the first row of a block: 28 rows and three blocks give 29 and 57.
    for (int k = 2; k <= 頁.頁次(); ++k) 版.分頁列 << 宣告.頁列數 * (k - 1) + 1;
    return 筆數;
}

QString 員工名冊檔名(const QString& 今日) {
    return QStringLiteral("員工名冊資料表-") + 今日 + QStringLiteral(".xlsx");
}

QString 客戶名冊檔名(const QString& 今日) {
    return QStringLiteral("客戶名冊資料表-") + 今日 + QStringLiteral(".xlsx");
}

}  // namespace 名冊活頁簿
