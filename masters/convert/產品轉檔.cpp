/*
 * Two importers turn product rows from an old dBase table or an old database into records for
 * 產品資料. Each opens its source as a stream, returns early with the filled-in result if opening or
 * checking fails, then builds the run settings and hands them to 轉檔::執行. The 準備 callback is where
 * a row becomes a record: it pulls the next row from the source and sets the target columns one by
 * one. It shares the source and its header with the enclosing function by reference, so the run
 * has to finish before that function returns.
 */
#include "masters/convert/產品轉檔.h"

#include <algorithm>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace 產品轉檔 {

轉檔::轉檔結果 匯入產品DBF資料(const 客戶轉檔::轉檔設定& 設定) {
    轉檔::轉檔結果 r;
    舊檔::逐列來源 來源;
    // In the order of CODE; without the field, it is named missing.
    const auto 開啟 = [](const QString& p) { return 轉檔::依鍵開啟DBF(p, QStringLiteral("CODE")); };
    if (!轉檔::讀取來源(設定.來源路徑, 開啟, 路徑錯誤, 來源, r)) return r;
    const 舊檔::讀取結果& 檔 = 來源.表頭;
    // CODE always; the other fields only when there is a record to read.
    const QStringList 欄位 = {QStringLiteral("CODE"),  QStringLiteral("DESC"),  QStringLiteral("DATE"),
                              QStringLiteral("PRIC1"), QStringLiteral("PRIC2"), QStringLiteral("SQTY"),
                              QStringLiteral("UNIT"),  QStringLiteral("REM")};
    if (!轉檔::檢查欄位(檔, 檔.總列數 == 0 ? 欄位.mid(0, 1) : 欄位, 格式錯誤, r)) return r;
    const int 代號欄 = 檔.欄位索引(QStringLiteral("CODE"));
    // For a table without records only CODE was checked, so the index of DESC may be -1 here.
    if (!轉檔::決定編碼(來源, 設定.來源路徑, 代號欄, 檔.欄位索引(QStringLiteral("DESC")), 設定.問編碼, r))
        return r;
    // The count excludes records marked deleted, because 開啟DBF leaves them out of its reading
    // order.
    轉檔::執行設定 s =
        轉檔::執行設定之(設定.目標路徑, 設定.密碼, QStringLiteral("產品資料"),
                         QStringLiteral("產品代號"), 路徑錯誤, int(檔.總列數), 設定.進度);
    s.附註 = 檔.附註;
    s.準備 = [&](資料庫連線&, int) {
        const 舊檔::讀取列 列 = 轉檔::下一筆來源(來源);
        auto 值 = [&](const char* f) { return 列.值.value(檔.欄位索引(QString::fromUtf8(f))); };
        // The first trim keeps leading blanks from using up the width, the second drops a blank
        // the cut leaves at the end: "  ABC DE" at width 4 becomes "ABC DE", "ABC " and then
        // "ABC".
        auto 文 = [&](const char* f, int 寬) { return 截取字串(值(f).toString().trimmed(), 寬).trimmed(); };
        // Numbers are read whole and never cut to a buffer width.
        auto 數 = [&](const char* f) { return 資料庫::數字文字(資料庫::val(值(f).toString())); };
        轉檔::暫存記錄 x;
        x.清單項 = 轉檔::清單名稱(列, 代號欄, 代號欄, 文("CODE", 15));
        // Values that could not be decoded are null and would pass for empty fields, so a refused
        // record carries only its list name and the reason.
        if (!列.拒絕原因.isEmpty()) {
            x.原因 = 列.拒絕原因;
            return x;
        }
        x.設(QStringLiteral("產品代號"), x.清單項);
        x.設(QStringLiteral("產品名稱"), 文("DESC", 50));
        // A field of type D arrives as a QDate, or null when blank or all zeros; other types
        // arrive as text.
        x.設(QStringLiteral("建檔日期"), 轉檔::DBF日期(值("DATE"), &x.原因));
        x.設(QStringLiteral("成本價格"), 數("PRIC1"));
        x.設(QStringLiteral("建議售價"), 數("PRIC2"));
        x.設(QStringLiteral("庫存數量"), QStringLiteral("0"));
        x.設(QStringLiteral("安全存量"), 數("SQTY"));
        x.設(QStringLiteral("單位"), 文("UNIT", 4));
        x.設(QStringLiteral("備註"), 文("REM", 100));
        x.設(QStringLiteral("BOM"), QStringLiteral("N"));
        for (const char* c : {"儲位", "備註2", "備註3", "備註4", "備註5", "備註6"})
            x.設(QString::fromUtf8(c), QString());
        return x;
    };
    return 轉檔::執行(s);
}

轉檔::轉檔結果 匯入產品MDB資料(const 客戶轉檔::轉檔設定& 設定) {
    轉檔::轉檔結果 r;
    舊檔::逐列來源 來源;
    if (!轉檔::讀取舊資料庫來源(設定.來源路徑, 設定.密碼, QStringLiteral("產品資料"),
                                QStringLiteral("產品代號"), 路徑錯誤, 格式錯誤, 設定.目標路徑,
                                {.繼續 = 設定.繼續}, 來源, r))
        return r;
    const 舊檔::讀取結果& 檔 = 來源.表頭;
    // Without 產品代號 the source is refused before the run; another column
    // the rows must have ends the run at the first row, nothing written.
    const QStringList 必要 = {"產品名稱", "建檔日期", "成本價格", "建議售價",
                              "安全存量", "單位",     "備註"};
    轉檔::執行設定 s =
        轉檔::執行設定之(設定.目標路徑, 設定.密碼, QStringLiteral("產品資料"),
                         QStringLiteral("產品代號"), 路徑錯誤, int(檔.總列數), 設定.進度);
    s.準備 = [&](資料庫連線&, int) {
        轉檔::讀取必要欄位(檔, 必要);
        const 舊檔::讀取列 列 = 轉檔::下一筆來源(來源);
        // A tolerated column the older table lacks reads as empty.
        auto 原 = [&](const char* f) { return 轉檔::舊資料庫值(檔, 列, QString::fromUtf8(f)); };
        auto 文 = [&](const char* f, int 寬) { return 截取字串(原(f).trimmed(), 寬).trimmed(); };
        auto 數 = [&](const char* f) { return 資料庫::數字文字(資料庫::val(原(f))); };
        轉檔::暫存記錄 x;
        x.清單項 = 文("產品代號", 15);
        // The key as read, neither trimmed nor cut here: an 18-letter code keeps all 18 letters in
        // 原鍵, while 清單項 holds 15.
        x.原鍵 = 原("產品代號");
        x.設(QStringLiteral("產品代號"), x.清單項);
        x.設(QStringLiteral("產品名稱"), 文("產品名稱", 50));
        x.設(QStringLiteral("建檔日期"), 文("建檔日期", 7));
        x.設(QStringLiteral("成本價格"), 數("成本價格"));
        x.設(QStringLiteral("建議售價"), 數("建議售價"));
        x.設(QStringLiteral("庫存數量"), QStringLiteral("0"));
        x.設(QStringLiteral("安全存量"), 數("安全存量"));
        x.設(QStringLiteral("單位"), 文("單位", 4));
        x.設(QStringLiteral("儲位"), 文("儲位", 20));
        x.設(QStringLiteral("備註"), 文("備註", 100));
        for (const char* c : {"備註2", "備註3", "備註4", "備註5", "備註6"})
            x.設(QString::fromUtf8(c), 文(c, 100));
        // Passed on whole, with no trim and no width limit.
        x.設(QStringLiteral("產品說明"), 原("產品說明"));
        x.設(QStringLiteral("停用日期"), 文("停用日期", 7));
        x.設(QStringLiteral("BOM"), QStringLiteral("N"));
        // Set last, so a refused row still carries its list name, original key and columns.
        if (!列.拒絕原因.isEmpty()) x.原因 = 列.拒絕原因;
        return x;
    };
    return 轉檔::執行(s);
}

}  // namespace 產品轉檔
