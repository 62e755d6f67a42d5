#include "transfer/maintenance/系統維護.h"

#include "core/安裝設定.h"
#include "platform/database/資料庫.h"
#include "transfer/maintenance/安全執行.h"

namespace 維護 {

維護時間 讀取維護時間(資料庫連線& cn) {
    維護時間 t;
    const auto rs = cn.查詢(QStringLiteral("SELECT 備份時間, 重整時間, 刪除時間, 產品歸零時間 "
                                           "FROM 系統資料 ORDER BY rowid LIMIT 1"));
    if (rs.空的()) return t;
    t.備份時間 = rs.文字(0).trimmed();
    t.重整時間 = rs.文字(1).trimmed();
    t.刪除時間 = rs.文字(2).trimmed();
    t.產品歸零時間 = rs.文字(3).trimmed();
    return t;
}

QString 備份資料庫(const QString& 連線字串, const QString& 資料夾) {
    const 連線設定 設定 = 連線設定::解析(連線字串);
    const QString 路徑 = 備份路徑(資料夾, {});
    資料庫::壓縮複製(設定.檔案, 設定.密碼, 路徑, 設定.密碼);
    return 路徑;
}

void 載入預設科目(資料庫連線& cn) {
    cn.執行(QStringLiteral("DELETE FROM 會計科目資料"));
    cn.執行(QStringLiteral("DELETE FROM 科目分類資料"));
    cn.執行(QStringLiteral("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                           "SELECT 會計科目, 科目名稱, 分類代號, 科目分類, 借貸 FROM 會計科目預設值"));
    cn.執行(QStringLiteral("INSERT INTO 科目分類資料 (分類代號, 分類說明) "
                           "SELECT 分類代號, 分類說明 FROM 科目分類預設值"));
}

bool 服務密碼相符(const QString& 程式資料夾, const QString& 密碼) {
    try {
        const 安裝設定 設定 = 安裝設定::讀取(安裝設定::檔案路徑(程式資料夾));
        return !設定.服務密碼.isEmpty() && 設定.服務密碼 == 密碼;
    } catch (const 安裝設定錯誤&) {
        return false;
    }
}

}  // namespace 維護
