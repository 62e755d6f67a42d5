/*
 * Lays payable rows out on the first sheet of a workbook in one pass. A change of vendor or
 * payment month closes the running block with its totals and opens the next, so the rows must
 * arrive grouped by both, as 查詢語法 of 廠商應付明細 orders them. The heading callback, the closing step
 * and the row loop share v and three running sums by reference, which fixes the order: close the
 * old block, replace v, start the new one.
 */
#include "statements/廠商應付明細活頁簿.h"

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表資料來源.h"
#include "platform/spreadsheet/Excel頁區塊.h"
#include "statements/請款活頁簿.h"

namespace 廠商應付明細活頁簿 {

void 產生(Excel活頁簿& 簿, const 列印陣列& 列, const QString& 公司名稱, const QString& 備註,
          const QString& 印表日期) {
    Excel工作表& 表 = 簿.工作表(0);
    static const double 寬[] = {9, 5, 11, 8, 8, 8, 8, 5, 8, 8, 10};
    for (int c = 0; c < 11; ++c) 表.設定欄寬(c + 1, 寬[c]);
    表.設定預設列高(20);
    表.預設格式().垂直 = Excel垂直::置中;
    表.預設格式().字型大小 = 11;

    // A column the rows lack gives empty text here and 0 in 數, so a missing name does not stop the
    // run.
    auto 欄 = [&](const char* 名, int i) {
        const int k = 列.欄名().indexOf(QString::fromUtf8(名));
        return k < 0 ? QString() : 列.文字(k, i);
    };
    auto 數 = [&](const char* 名, int i) {
        const int k = 列.欄名().indexOf(QString::fromUtf8(名));
        return k < 0 ? 0.0 : 資料庫::val(列.值(k, i).toString());
    };
    請款活頁簿::對象表頭 v;
    auto 表頭 = [&](int h, int 頁次) {
        const QString 楷體 = QStringLiteral("標楷體");
        const std::pair<double, QString> 標題[] = {{23, 公司名稱}, {21, QStringLiteral("廠商應付明細")}};
        for (int k = 0; k < 2; ++k) {
            合併置中(表.範圍(h + k, 1, h + k, 11));
            表.設定列高(h + k, 標題[k].first);
            表.範圍(h + k, 1, h + k, 11).字型(楷體, k == 0 ? 20 : 18, true);
            表.寫入文字(h + k, 1, 標題[k].second);
        }
        請款活頁簿::寫入對象列(表, h + 2, v, 頁次, 印表日期);
        const int r = h + 5;
        置中(表.範圍(r, 1, r, 11));
        合併置中(表.範圍(r, 4, r, 6));
        const char* 題[] = {"進貨單號", "日期", "產品代號", "產品名稱", nullptr, nullptr,
                            "數量",     "單位", "單價",     "金額",     "發票號碼"};
        for (int c = 0; c < 11; ++c)
            if (題[c]) 表.寫入文字(r, c + 1, QString::fromUtf8(題[c]));
        表.範圍(r, 1, r, 11).邊框(Excel邊::下, Excel框線::細);
    };
    double 合計 = 0, 稅額 = 0, 總計 = 0;
    Excel區塊排版 排(6, 40, 表頭);
    auto 結束區塊 = [&] {
        // Two rows are requested even without a remark: f takes the totals and f + 1 the remark.
        const int f = 排.表尾(2);
        合併靠左(表.範圍(f, 1, f, 3));
        合併靠左(表.範圍(f, 4, f, 7));
        合併靠右(表.範圍(f, 8, f, 9));
        合併靠左(表.範圍(f, 10, f, 11));
        表.範圍(f, 10, f, 11).字型(QStringLiteral("新細明體"), 12, true).數字格式(QStringLiteral("#,##0"));
        表.寫入文字(f, 1, QStringLiteral("合　　計: ") + 請款活頁簿::整數文字(合計));
        表.寫入文字(f, 4, QStringLiteral("稅　　額: ") + 請款活頁簿::整數文字(稅額));
        表.寫入文字(f, 8, QStringLiteral("總　　計:"));
        表.寫入數字(f, 10, 四捨五入(總計, 0));
        表.範圍(f, 1, f, 11).邊框(Excel邊::上, Excel框線::中).邊框(Excel邊::下, Excel框線::中);
        if (!備註.isEmpty()) {
            合併靠左(表.範圍(f + 1, 1, f + 1, 11));
            表.寫入文字(f + 1, 1, 備註);
        }
        合計 = 稅額 = 總計 = 0;
    };
    QString 區塊鍵, 前單號;
    for (int i = 0; i < 列.列數(); ++i) {
        // The separator keeps the joined codes apart: without it, vendor A1 with month 1 and
        // vendor A with month 11 would share one key.
        const QString 鍵 = 欄("廠商代號", i) + QChar(1) + 欄("請款年月", i);
        if (i == 0 || 鍵 != 區塊鍵) {
            if (i > 0) 結束區塊();
            v = {QStringLiteral("廠商名稱: "),
                 欄("廠商代號", i),
                 欄("廠商全銜", i),
                 (欄("郵遞區號", i) + u' ' + 欄("通訊地址", i)).trimmed(),
                 欄("統一編號", i),
                 欄("聯絡人", i),
                 欄("電話1", i),
                 欄("傳真號碼", i),
                 QStringLiteral("付款年月: "),
                 請款活頁簿::年月文字(欄("請款年月", i))};
            區塊鍵 = 鍵;
            前單號.clear();
            排.新區塊();
        }
        const int r = 排.下一行();
        const QString 單號 = 欄("進貨單號", i);
        // The slip's totals repeat on its lines, so they are added only where the number changes:
        // three lines of a slip of 1000 add 1000, not 3000. The lines of a slip must therefore be
        // adjacent.
        if (單號 != 前單號) {
            合計 += 數("合計", i);
            稅額 += 數("稅額", i);
            總計 += 數("總計", i);
        }
        前單號 = 單號;
        置中(表.範圍(r, 1, r, 2));
        合併靠左(表.範圍(r, 4, r, 6));
        表.寫入文字(r, 1, 單號);
        // The last five characters keep month and day: 113/02/05 becomes 02/05.
        表.寫入文字(r, 2, 格式化輸出(欄("異動日期", i), QStringLiteral("###/##/##")).right(5));
        表.寫入文字(r, 3, 欄("產品代號", i));
        表.寫入文字(r, 4, 欄("產品名稱", i));
        表.寫入數字(r, 7, 數("數量", i));
        表.寫入文字(r, 8, 列.值(列.欄名().indexOf(QStringLiteral("單位")), i).toString());
        表.寫入數字(r, 9, 數("單價", i));
        表.寫入數字(r, 10, 數("小計", i));
        表.寫入文字(r, 11, 列.值(列.欄名().indexOf(QStringLiteral("發票號碼")), i).toString());
        表.範圍(r, 1, r, 11).邊框(Excel邊::下, Excel框線::細);
    }
    // The last block has no later key change to close it; with no rows, no totals are written.
    if (列.列數() > 0) 結束區塊();
    設定頁區塊版面(表);
}

}  // namespace 廠商應付明細活頁簿
