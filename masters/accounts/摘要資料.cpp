/*
 * Hands the shared record procedures one table definition, so that listing, reading, adding,
 * changing and deleting a text differ here only in the procedure called. Texts go in as records
 * keyed by column name, packed by 轉記錄, and come back unpacked by the same names. The list and
 * print queries are only built here; running them is left to the caller.
 */
#include "masters/accounts/摘要資料.h"


namespace 摘要資料 {

namespace {
記錄 轉記錄(const 摘要& a) {
    return {{"代號", a.代號}, {"摘要說明", a.摘要說明}, {"備註", a.備註}};
}
}  // namespace

const 資料表定義& 資料表() {
    static const 資料表定義 d{.表 = "摘要資料",
                              .鍵欄 = "代號",
                              .欄位 = {"代號", "摘要說明", "備註"},
                              .修改時刪除再新增 = true,
                              .更新須有原列 = true,
                              .儲存檢查 = [](const 記錄& r) {
                                  // Filled by position, so the values must stand in the field
                                  // order of 摘要.
                                  return 儲存檢查({r.value("代號").toString(),
                                                   r.value("摘要說明").toString(),
                                                   r.value("備註").toString()});
                              }};
    return d;
}

QStringList 所有代號(const QString& 連線字串) { return 記錄程序::所有鍵(連線字串, 資料表()); }

std::optional<摘要> 讀取(const QString& 連線字串, const QString& 代號) {
    auto r = 記錄程序::讀取(連線字串, 資料表(), 代號);
    // A missing row stays distinct from a stored one whose texts are empty.
    if (!r) return std::nullopt;
    return 摘要{r->value("代號").toString(), r->value("摘要說明").toString(),
                r->value("備註").toString()};
}

QString 下一代號(const QString& 連線字串, int 寬度) {
    const QString 代號 = ::下一代號(所有代號(連線字串));
    return 代號.isEmpty() ? QStringLiteral("00001") : 限寬代號(QStringLiteral("代號"), 代號, 寬度);
}

QString 儲存檢查(const 摘要& 資料) {
    // Trimming serves the test alone: a code of two blanks is refused, while " A1 " passes and is
    // handed on with its blanks.
    if (資料.代號.trimmed().isEmpty() || 資料.摘要說明.trimmed().isEmpty())
        return QStringLiteral("「代號」、「摘要說明」欄位不可為空白!");
    return {};
}

void 新增(const QString& 連線字串, const 摘要& 資料) {
    記錄程序::新增(連線字串, 資料表(), 轉記錄(資料));
}

void 更新(const QString& 連線字串, const QString& 原代號, const 摘要& 資料,
          const QString& 顯示影像) {
    記錄程序::更新(連線字串, 資料表(), 原代號, 轉記錄(資料), 顯示影像);
}

int 刪除(const QString& 連線字串, const QString& 代號, const QString& 顯示影像) {
    return 記錄程序::刪除(連線字串, 資料表(), 代號, 顯示影像).筆數;
}

查詢定義 查詢() {
    查詢定義 q;
    q.來源 = QStringLiteral("摘要資料");
    q.欄 = {{"代號", "代號", 1500},
            {"摘要說明", "摘要說明", 4400},
            {"備註", "備註", 4000},
            {"代號", "H代號", 0}};
    q.選項 = {{"代　　號", "代　　號:", 5, {{"代號", 比對::包含}}, {}, {}, false},
              {"摘要說明", "摘要說明:", 50, {{"摘要說明", 比對::包含}}, {}, {}, false}};
    q.排序 = QStringLiteral("代號");
    q.方塊數 = 1;
    q.轉大寫 = true;
    return q;
}

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    const QString 選取 = QStringLiteral("SELECT 代號, 摘要說明, 備註 FROM 摘要資料");
    // Tested before the range, so "-8" and "-9" can't serve as a first code. A range includes both
    // ends: "A01" and "A03" take those two and what sorts between.
    if (參數1 == QStringLiteral("-8")) return {選取 + QStringLiteral(" WHERE 代號 = ?"), {參數2}};
    if (參數1 == QStringLiteral("-9")) return {選取 + QStringLiteral(" ORDER BY 代號"), {}};
    return {選取 + QStringLiteral(" WHERE 代號 >= ? AND 代號 <= ? ORDER BY 代號"), {參數1, 參數2}};
}

}  // namespace 摘要資料
