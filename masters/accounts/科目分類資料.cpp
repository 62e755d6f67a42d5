/*
 * Describes the class table once, in a static definition built on first use, and passes it to the
 * shared record procedures for each read and write. The check sits inside that definition as a
 * callback, which turns the record back into a class and applies the same 儲存檢查 that callers can
 * run beforehand.
 */
#include "masters/accounts/科目分類資料.h"


namespace 科目分類資料 {

namespace {
// The keys must be spelled as the columns in 資料表, since the check looks the values up by those
// names.
記錄 轉記錄(const 科目分類& a) { return {{"分類代號", a.分類代號}, {"分類說明", a.分類說明}}; }
}  // namespace

const 資料表定義& 資料表() {
    static const 資料表定義 d{.表 = "科目分類資料",
                              .鍵欄 = "分類代號",
                              .欄位 = {"分類代號", "分類說明"},
                              .修改時刪除再新增 = true,
                              .更新須有原列 = true,
                              .儲存檢查 = [](const 記錄& r) {
                                  return 儲存檢查({r.value("分類代號").toString(),
                                                   r.value("分類說明").toString()});
                              }};
    return d;
}

QStringList 所有代號(const QString& 連線字串) { return 記錄程序::所有鍵(連線字串, 資料表()); }

std::optional<科目分類> 讀取(const QString& 連線字串, const QString& 代號) {
    auto r = 記錄程序::讀取(連線字串, 資料表(), 代號);
    if (!r) return std::nullopt;
    return 科目分類{r->value("分類代號").toString(), r->value("分類說明").toString()};
}

QString 儲存檢查(const 科目分類& 資料) {
    // Blanks alone count as empty; the texts themselves are not altered here.
    if (資料.分類代號.trimmed().isEmpty() || 資料.分類說明.trimmed().isEmpty())
        return QStringLiteral("所有欄位皆不可為空白!");
    return {};
}

void 新增(const QString& 連線字串, const 科目分類& 資料) {
    記錄程序::新增(連線字串, 資料表(), 轉記錄(資料));
}

void 更新(const QString& 連線字串, const QString& 原代號, const 科目分類& 資料,
          const QString& 顯示影像) {
    記錄程序::更新(連線字串, 資料表(), 原代號, 轉記錄(資料), 顯示影像);
}

// Only the row count of the result is handed back.
int 刪除(const QString& 連線字串, const QString& 代號, const QString& 顯示影像) {
    return 記錄程序::刪除(連線字串, 資料表(), 代號, 顯示影像).筆數;
}

查詢定義 查詢() {
    查詢定義 q;
    q.來源 = QStringLiteral("科目分類資料");
    q.欄 = {{"分類代號", "分類代號", 1500},
            {"分類說明", "分類說明", 4000},
            {"分類代號", "H分類代號", 0}};
    q.選項 = {{"分類代號", "分類代號:", 10, {{"分類代號", 比對::開頭為}}},
              {"分類說明", "分類說明:", 20, {{"分類說明", 比對::開頭為}}}};
    q.排序 = QStringLiteral("分類代號");
    q.方塊數 = 1;
    q.轉大寫 = true;
    return q;
}

}  // namespace 科目分類資料
