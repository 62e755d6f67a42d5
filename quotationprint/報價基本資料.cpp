/*
 * Supplies the table declaration, code proposal, price clean-up and queries for the standard
 * quotation items; the functions share no changing state, and 下一代號 reads its keys through the
 * declaration in 資料表.
 */
#include "quotationprint/報價基本資料.h"

#include "platform/database/資料庫.h"

namespace 報價基本資料 {

const 資料表定義& 資料表() {
    static const 資料表定義 d{.表 = QStringLiteral("報價資料"),
                              .鍵欄 = QStringLiteral("代號"),
                              .欄位 = {QStringLiteral("代號"), QStringLiteral("報價內容"),
                                       QStringLiteral("單價"), QStringLiteral("單位"),
                                       QStringLiteral("備註")},
                              .修改時刪除再新增 = true};
    return d;
}

QString 下一代號(const QString& 連線字串, int 寬度) {
    // The leading :: calls the general function; without it the name would mean this one. An empty
    // result means there is no code to follow, and the start code is returned without the width
    // check.
    const QString 代號 = ::下一代號(記錄程序::所有鍵(連線字串, 資料表()));
    return 代號.isEmpty() ? QStringLiteral("0001") : 限寬代號(QStringLiteral("代號"), 代號, 寬度);
}

QString 單價文字(const QString& 輸入) {
    QString t = 輸入.trimmed();
    // The conversion takes the number the text begins with, so a comma left in "1,200" would end
    // it at 1.
    t.remove(QLatin1Char(','));
    return 資料庫::數字文字(資料庫::val(t));
}

bool 單價字元(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('.') || c == QLatin1Char(',');
}

查詢定義 查詢() {
    查詢定義 q;
    q.來源 = QStringLiteral("報價資料");
    q.欄 = {{"代號", "代號", 1300},         {"報價內容", "報價內容", 3800},
            {"單價", "單價", 1400},         {"單位", "單位", 800},
            {"備註", "備註", 2500},         {"代號", "H代號", 0}};
    q.選項 = {{"代　　號", "代　　號:", 4, {{"代號", 比對::開頭為}}, {}, {}, false},
              {"報價內容", "報價內容:", 20, {{"報價內容", 比對::包含}}}};
    q.排序 = QStringLiteral("代號");
    q.方塊數 = 1;
    q.轉大寫 = false;
    return q;
}

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    const QString 選取 = QStringLiteral("SELECT 代號, 報價內容, 單價, 單位, 備註 FROM 報價資料");
    // "-8" and "-9" are tested before the range, so neither can serve as the first code of one.
    if (參數1 == QStringLiteral("-8")) return {選取 + QStringLiteral(" WHERE 代號 = ?"), {參數2}};
    if (參數1 == QStringLiteral("-9")) return {選取 + QStringLiteral(" ORDER BY 代號"), {}};
    return {選取 + QStringLiteral(" WHERE 代號 >= ? AND 代號 <= ? ORDER BY 代號"), {參數1, 參數2}};
}

資料集 所有報價資料(資料庫連線& cn) {
    return cn.查詢(
        QStringLiteral("SELECT 代號, 報價內容, 單價, 單位, 備註 FROM 報價資料 ORDER BY 代號"));
}

}  // namespace 報價基本資料
