/*
 * Describes the bank table and its query panel to the record kit as constants built on first use,
 * and carries out the save, the ledger account lookup and the roster selection. A save uses one
 * connection and one transaction throughout: it settles the stored key, compares the shown image,
 * checks the name, writes, reads the new image and only then commits.
 */
#include "masters/staff/銀行資料.h"

#include "masters/staff/主檔語法.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "platform/records/記錄影像.h"

namespace 銀行資料 {

namespace {

// Works on the caller's connection, so 寫入 can check the name inside its transaction. 除外代號 is
// trimmed only to see whether it is blank and is then bound as given, because a key stored with
// padding must exclude its own row.
bool 名稱已用(資料庫連線& cn, const QString& 名稱, const QString& 除外代號) {
    QString sql = QStringLiteral("SELECT 1 FROM 銀行資料 WHERE 銀行名稱 = ?");
    QVariantList 參數{名稱.trimmed()};
    if (!除外代號.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND 銀行代號 <> ?");
        參數.append(除外代號);
    }
    return !cn.查詢(sql, 參數).空的();
}

}  // namespace

const 資料表定義& 資料表() {
    static const 資料表定義 d = [] {
        資料表定義 d;
        d.表 = QStringLiteral("銀行資料");
        d.鍵欄 = QStringLiteral("銀行代號");
        d.更新須有原列 = true;
        d.欄位 = QStringList{"銀行代號", "銀行名稱", "帳號", "會計科目代號"};
        return d;
    }();
    return d;
}

const 查詢定義& 查詢() {
    static const 查詢定義 q = [] {
        查詢定義 q;
        q.來源 = QStringLiteral("銀行資料");
        q.欄 = {{"銀行代號", "銀行代號", 1500},
                {"銀行名稱", "銀行名稱", 5000},
                {"帳號", "帳號", 3400},
                {"銀行代號", "H銀行代號", 0}};
        q.選項 = {{"銀行代號", "銀行代號:", 4, {{"銀行代號", 比對::開頭為}}},
                  {"銀行名稱", "銀行名稱:", 50, {{"銀行名稱", 比對::包含}}}};
        q.排序 = QStringLiteral("銀行代號");
        q.方塊數 = 1;
        return q;
    }();
    return q;
}

bool 名稱已用(const QString& 連線字串, const QString& 名稱, const QString& 除外代號) {
    資料庫連線 cn(連線字串);
    return 名稱已用(cn, 名稱, 除外代號);
}

儲存結果 寫入(const QString& 連線字串, bool 新增, const QString& 原代號, const 記錄& 資料,
              const QString& 顯示影像, QString* 新影像) {
    const 資料表定義& d = 資料表();
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const QString 舊 =
        新增 ? QString() : 記錄程序::存放鍵(cn, d, 原代號).value_or(原代號.trimmed());
    if (!新增) 記錄程序::核對影像(cn, d, 舊, 顯示影像);
    // 舊 is empty on an add, so every bank counts; on a change the bank may keep its own name. This
    // return comes before any write.
    if (名稱已用(cn, 資料.value(QStringLiteral("銀行名稱")).toString(), 舊))
        return 儲存結果::名稱重複;
    if (新增) {
        記錄程序::新增(cn, d, 資料);
    } else {
        try {
            記錄程序::更新(cn, d, 舊, 資料);
        } catch (const 資料庫錯誤& e) {
            // Only the missing-row error gets a new text naming the code; a duplicate key and
            // every other error pass on unchanged.
            if (e.種類() == 錯誤種類::重複鍵) throw;
            if (e.訊息() != 記錄程序::原列不存在訊息()) throw;
            throw 資料庫錯誤(
                錯誤種類::其他, 0,
                QStringLiteral("找不到銀行代號「%1」的資料, 可能已被刪除!").arg(原代號.trimmed()));
        }
        if (新影像) *新影像 = 記錄程序::存後影像(cn, d, 舊, 資料);
    }
    t.認可();
    return 儲存結果::完成;
}

std::optional<QStringList> 查詢會計科目(const QString& 連線字串, const QString& 科目代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 會計科目, 科目名稱, 分類代號, 科目分類, 借貸 "
                                     "FROM 會計科目資料 WHERE 會計科目 = ?"),
                      {科目代號});
    if (rs.空的()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < 5; ++i) r.append(rs.文字(i).trimmed());
    return r;
}

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    查詢條件 w;
    主檔語法::加入列印範圍(w, QStringLiteral("銀行代號"), 參數1, 參數2);
    return 主檔語法::全欄依代號(QStringLiteral("銀行資料"), QStringLiteral("銀行代號"), w);
}

}  // namespace 銀行資料
