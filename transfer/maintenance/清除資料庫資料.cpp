#include "transfer/maintenance/清除資料庫資料.h"

#include <stdexcept>

#include "accounting/books/科目月計.h"
#include "core/新資料庫.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/排行月計.h"
#include "transfer/maintenance/歷史資料刪除.h"

namespace 維護 {

QStringList 清除保留表(bool 保留片語科目) {
    QStringList 表{QStringLiteral("SYSLOAD"),      QStringLiteral("SYSUSER"),
                   QStringLiteral("系統資料"),     QStringLiteral("系統設定"),
                   QStringLiteral("設定"),         QStringLiteral("科目分類預設值"),
                   QStringLiteral("會計科目預設值"), QStringLiteral("備註預設值"),
                   QStringLiteral("送貨附註說明")};
    if (保留片語科目)
        表 << QStringLiteral("科目分類資料") << QStringLiteral("會計科目資料")
           << QStringLiteral("片語資料") << QStringLiteral("科目資料");
    return 表;
}

namespace {

QString 識別名(const QString& 名) {
    return QLatin1Char('"') + QString(名).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

void 清除使用者(資料庫連線& cn) {
    // A null 管理者 is not "Y" yet compares as unknown: such a user stays.
    cn.執行(QStringLiteral("DELETE FROM 使用者資料 WHERE 管理者 <> 'Y'"));
    cn.執行(QStringLiteral("DELETE FROM 使用者資料明細 WHERE NOT EXISTS (SELECT 1 FROM "
                           "使用者資料 u WHERE u.使用者 = 使用者資料明細.使用者)"));
}

}  // namespace

void 清除全部資料(資料庫連線& cn, bool 保留片語科目) {
    const QStringList 保留 = 清除保留表(保留片語科目);
    const auto rs = cn.查詢(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                           "AND name NOT LIKE 'sqlite%' ORDER BY name"));
    for (const auto& 列 : rs.全部列()) {
        const QString 原名 = 列.value(0).toString();
        const QString 名 = 原名.trimmed();
        if (保留.contains(名)) continue;
        if (名 == QStringLiteral("使用者資料") || 名 == QStringLiteral("使用者資料明細")) {
            清除使用者(cn);
        } else if (名 == QStringLiteral("公司基本資料")) {
            cn.執行(QStringLiteral("UPDATE 公司基本資料 SET 公司名稱 = '', 請款名稱 = '', "
                                   "公司地址 = '', 電話 = '', 傳真 = '', 統一編號 = '', "
                                   "稅藉編號 = '', 啟用日期 = '', 歷史資料刪除 = ''"));
        } else {
            cn.執行(QStringLiteral("DELETE FROM ") + 識別名(原名));
        }
    }
    // The monthly totals and the rankings' sums were emptied in name order
    // among the voucher and sales tables, whose triggers then took their
    // rows out once more: refilled from what is left.
    科目月計::重建(cn);
    排行月計::重建(cn);
    補入單列設定預設(cn);
}

void 補入單列設定預設(資料庫連線& cn) {
    for (const auto& r : 新資料庫::單列設定預設()) {
        if (!cn.資料表存在(r.表)) continue;
        if (cn.單值(QStringLiteral("SELECT count(*) FROM ") + 識別名(r.表)).toInt() > 0) continue;
        QStringList 欄, 問號;
        QVariantList 值;
        for (const auto& [名, v] : r.欄值) {
            欄 << 識別名(名);
            問號 << QStringLiteral("?");
            值 << v;
        }
        cn.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(識別名(r.表), 欄.join(QStringLiteral(", ")), 問號.join(QStringLiteral(", "))),
                值);
    }
}

void 清除傳票(資料庫連線& cn, const QString& 日期) {
    static const 歷史單據表 傳票們[] = {
        {"轉帳傳票作業", "DATE", "轉帳傳票作業明細", "ID"},
        {"現金收入資料", "異動日期", "現金收入明細", "傳票單號"},
        {"現金支出資料", "異動日期", "現金支出明細", "傳票單號"},
    };
    // Compared as text: only a ROC date of seven digits cuts where it says.
    const QString d = 日期.trimmed();
    bool 數字 = d.size() == 7;
    for (QChar c : d) 數字 = 數字 && c >= u'0' && c <= u'9';
    if (!數字 || 檢查日期(d) == 9)
        throw std::runtime_error(QStringLiteral("「傳票日期」輸入錯誤!").toStdString());
    for (const auto& t : 傳票們) 刪除單據與明細(cn, t, d);
}

QString 產品庫存歸零(資料庫連線& cn) {
    cn.執行(QStringLiteral("UPDATE 產品資料 SET 庫存數量 = '0'"));
    return 維護時間文字();
}

void 儲存產品歸零時間(資料庫連線& cn, const QString& 時間) {
    if (時間.trimmed().isEmpty()) return;
    交易 t(cn);
    if (cn.單值(QStringLiteral("SELECT count(*) FROM 系統資料")).toInt() == 0)
        cn.執行(QStringLiteral("INSERT INTO 系統資料 DEFAULT VALUES"));
    cn.執行(QStringLiteral("UPDATE 系統資料 SET 產品歸零時間 = ? WHERE rowid = "
                           "(SELECT min(rowid) FROM 系統資料)"),
            {時間.trimmed()});
    t.認可();
}

}  // namespace 維護
