/*
 * Runs the bound query when opened, keeps its result set, and hands the rows out one by one
 * through 位置_; a separate function copies a result set into a print array.
 */
#include "platform/reporting/報表查詢來源.h"

查詢資料來源::查詢資料來源(QString 連線字串, QString sql, QVariantList 參數)
    : 連線字串_(std::move(連線字串)), sql_(std::move(sql)), 參數_(std::move(參數)) {}

bool 查詢資料來源::開啟(QString* 錯誤) {
    位置_ = 0;
    try {
        資料庫連線 cn(連線字串_);
        結果_ = cn.查詢(sql_, 參數_);
        return true;
    } catch (const 資料庫錯誤& e) {
        // Rows of an earlier opening must not be read after a failure.
        結果_ = 資料集();
        if (錯誤) *錯誤 = e.訊息();
        return false;
    } catch (const std::exception& e) {
        結果_ = 資料集();
        if (錯誤) *錯誤 = QString::fromUtf8(e.what());
        return false;
    }
}

bool 查詢資料來源::讀取下一筆(QVector<QVariant>* 列) {
    if (位置_ >= 結果_.RecordCount()) return false;
    *列 = 結果_.列(位置_++);
    return true;
}

列印陣列 轉為列印陣列(const 資料集& 結果) {
    列印陣列 陣列 = 列印陣列::由列建立(結果.全部列(), 結果.欄位名稱());
    return 陣列;
}
