/*
 * Describes the table 備忘錄 once, in 資料表(), and lets the generic 記錄程序 read and write it, with two
 * small converters between the struct and the column-keyed record. Only the next code, the list
 * query and the print statement are written out here, because they need their own conditions.
 */
#include "menu/備忘錄資料.h"

#include "core/通用工具.h"
#include "platform/records/查詢條件.h"

namespace 備忘錄資料 {

const 資料表定義& 資料表() {
    static const 資料表定義 d{.表 = "備忘錄",
                              .鍵欄 = "代號",
                              .欄位 = {"代號", "日期", "對象", "摘要"},
                              .修改時刪除再新增 = true};
    return d;
}

namespace {
備忘錄 轉備忘錄(const 記錄& r) {
    return {r.value("代號").toString(), r.value("日期").toString(), r.value("對象").toString(),
            r.value("摘要").toString()};
}
記錄 轉記錄(const 備忘錄& m) {
    return {{"代號", m.代號}, {"日期", m.日期}, {"對象", m.對象}, {"摘要", m.摘要}};
}
}  // namespace

QStringList 所有代號(const QString& 連線字串) { return 記錄程序::所有鍵(連線字串, 資料表()); }

std::optional<備忘錄> 讀取(const QString& 連線字串, const QString& 代號) {
    auto r = 記錄程序::讀取(連線字串, 資料表(), 代號);
    if (!r) return std::nullopt;
    return 轉備忘錄(*r);
}

QString 下一代號(const QString& 連線字串, const QDate& 日期) {
    const QString 前置 = 日期轉民國日期(日期);
    資料庫連線 cn(連線字串);
    // The date prefix is escaped so that only the appended % acts as a wildcard; this narrows the
    // rows to one day before 下一流水號 picks the serial.
    auto rs = cn.查詢(QStringLiteral("SELECT 代號 FROM 備忘錄 WHERE 代號 LIKE ? ESCAPE '\\'"),
                      {轉義LIKE(前置) + QStringLiteral("%")});
    QStringList 代號;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) 代號.append(rs.文字(0));
    return 下一流水號(代號, 前置, 2);
}

void 新增(const QString& 連線字串, const 備忘錄& 資料) {
    記錄程序::新增(連線字串, 資料表(), 轉記錄(資料));
}

void 更新(const QString& 連線字串, const QString& 原代號, const 備忘錄& 資料) {
    記錄程序::更新(連線字串, 資料表(), 原代號, 轉記錄(資料));
}

int 刪除(const QString& 連線字串, const QString& 代號) {
    return 記錄程序::刪除(連線字串, 資料表(), 代號).筆數;
}

查詢定義 查詢() {
    查詢定義 q;
    q.來源 = QStringLiteral("備忘錄");
    // 代號 is selected twice: once as the visible first column and again as H代號 with width 0.
    q.欄 = {{"備忘錄.代號", "代號", 1400},
            {"備忘錄.日期", "日期", 1200},
            {"備忘錄.對象", "對象", 3000},
            {"備忘錄.摘要", "摘要", 4300},
            {"備忘錄.代號", "H代號", 0}};
    q.選項 = {{"代　　號", "代　　號:", 9, {{"備忘錄.代號", 比對::開頭為}}},
              {"對　　象", "對　　象:", 50, {{"備忘錄.對象", 比對::包含}}},
              {"摘　　要", "摘　　要:", 50, {{"備忘錄.摘要", 比對::包含}}}};
    q.區間 = {{.欄 = "備忘錄.日期",
               .起標籤 = "起始日期:",
               .迄標籤 = "結束日期:",
               .起預設 = 六十天前月初,
               .迄預設 = 本月最後一天}};
    q.排序 = QStringLiteral("備忘錄.代號 DESC");
    q.方塊數 = 3;
    q.初始長度 = 10;
    return q;
}

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    const QString 選取 = QStringLiteral("SELECT 代號, 日期, 對象, 摘要 FROM 備忘錄");
    // The two markers are tested before the range, so neither can serve as a lower bound.
    // Otherwise both ends are included and compared as text: equal values in 參數1 and 參數2 select
    // that single code, and a lower bound above the upper one selects nothing.
    if (參數1 == QLatin1String("-8")) return {選取 + QStringLiteral(" WHERE 代號 = ?"), {參數2}};
    if (參數1 == QLatin1String("-9")) return {選取 + QStringLiteral(" ORDER BY 代號"), {}};
    return {選取 + QStringLiteral(" WHERE 代號 >= ? AND 代號 <= ? ORDER BY 代號"), {參數1, 參數2}};
}

}  // namespace 備忘錄資料
