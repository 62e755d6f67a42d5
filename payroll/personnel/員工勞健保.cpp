/*
 * Reads and saves the insurance columns held in an employee's own row, as a list of texts whose
 * positions follow 員工資料::保險欄位(). 讀取 delivers the values that a later 儲存 takes back as 原值, to
 * detect that the row has changed in between.
 */
#include "payroll/personnel/員工勞健保.h"

#include "payroll/personnel/員工資料.h"
#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"

namespace 員工勞健保 {

namespace {

QString 文字(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Positions 0 to 11 are dates, 12 to 23 amounts, and the rest transfer-out dates. The column order
// must keep to this split.
bool 是金額欄(int i) { return i >= 12 && i < 24; }

QStringList 讀列(資料庫連線& cn, const QString& 鍵, bool* 有列) {
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT %1 FROM 員工資料 WHERE 員工代號 = ?")
                                  .arg(員工資料::保險欄位().join(QStringLiteral(", "))),
                              {鍵});
    *有列 = !rs.空的();
    QStringList r;
    // Without a row the result still has one empty text per column; 有列 tells this apart from a row
    // of empty values.
    for (int i = 0; i < 員工資料::保險欄位().size(); ++i) r << (*有列 ? 文字(rs.值(i)) : QString());
    return r;
}

}  // namespace

std::optional<QStringList> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    bool 有列 = false;
    QStringList r = 讀列(cn, 代號.trimmed(), &有列);
    if (!有列) return std::nullopt;
    return r;
}

QVariant 金額值(const QString& 文字) {
    const double v = 資料庫::val(文字);
    if (v == 0) return QVariant(QMetaType::fromType<QString>());
    return 資料庫::數字文字(v);
}

QString 已被異動訊息() {
    return QStringLiteral("此筆員工資料已被其他使用者異動, 請取消後重新開啟!");
}

void 儲存(const QString& 連線字串, const QString& 代號, const QStringList& 原值,
          const QStringList& 值) {
    const QString 鍵 = 代號.trimmed();
    const QStringList& 欄 = 員工資料::保險欄位();
    資料庫連線 cn(連線字串);
    交易 t(cn);
    bool 有列 = false;
    // Read inside the transaction that also writes, so the comparison and the update belong
    // together.
    const QStringList 現存 = 讀列(cn, 鍵, &有列);
    if (!有列) throw 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::原列不存在訊息());
    QStringList 原;
    // Brings 原值 to the form of 讀列, trimmed and of full length; a missing entry counts as "".
    for (int i = 0; i < 欄.size(); ++i) 原 << 原值.value(i).trimmed();
    if (現存 != 原) throw 資料庫錯誤(錯誤種類::其他, 0, 已被異動訊息());
    QStringList 設定;
    QVariantList 參數;
    for (int i = 0; i < 欄.size(); ++i) {
        設定 << 欄[i] + QStringLiteral(" = ?");
        參數 << (是金額欄(i) ? 金額值(值.value(i)) : QVariant(值.value(i).trimmed()));
    }
    參數 << 鍵;
    cn.執行(QStringLiteral("UPDATE 員工資料 SET %1 WHERE 員工代號 = ?")
                .arg(設定.join(QStringLiteral(", "))),
            參數);
    t.認可();
}

bool 有資料(const QStringList& 值) {
    for (int i = 0; i < 值.size(); ++i) {
        // An amount of "0" does not count as data, while a date counts as soon as it is not blank.
        if (是金額欄(i) ? 資料庫::val(值[i]) != 0 : !值[i].trimmed().isEmpty()) return true;
    }
    return false;
}

}  // namespace 員工勞健保
