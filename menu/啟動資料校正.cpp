#include "menu/啟動資料校正.h"

#include <QStringList>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"

namespace 主選單 {

namespace {

// The SQL of a number written back as plain decimal text: rounded to four
// decimals, no trailing zeros, a whole number without a decimal point
// (12.5, 3, -2).
QString 十進位文字(const QString& 運算式) {
    const QString r = QStringLiteral("round(%1, 4)").arg(運算式);
    return QStringLiteral(
               "CASE WHEN %1 = CAST(%1 AS INTEGER) THEN CAST(CAST(%1 AS INTEGER) AS "
               "TEXT) ELSE CAST(%1 AS TEXT) END")
        .arg(r);
}

// One set-based correction: every row of 表 listed by the saved query 查詢
// gets 欄位 := the query's 來源欄.
int 校正(資料庫連線& cn, const QString& 表, const QString& 鍵, const QString& 欄位,
         const QString& 查詢, const QString& 來源欄) {
    const QString 值 = 十進位文字(QStringLiteral("val(v.") + 來源欄 + QStringLiteral(")"));
    const QString sql = QStringLiteral("UPDATE ") + 表 + QStringLiteral(" SET ") + 欄位 +
                        QStringLiteral(" = (SELECT ") + 值 + QStringLiteral(" FROM ") + 查詢 +
                        QStringLiteral(" v WHERE v.") + 鍵 + QStringLiteral(" = ") + 表 +
                        QStringLiteral(".") + 鍵 + QStringLiteral(") WHERE ") + 鍵 +
                        QStringLiteral(" IN (SELECT ") + 鍵 + QStringLiteral(" FROM ") + 查詢 +
                        QStringLiteral(")");
    return cn.執行(sql);
}

bool 非空白(const 資料集& rs, const QString& 欄) { return !rs.文字(欄).trimmed().isEmpty(); }

}  // namespace

bool 適用庫存校正(const QString& 公司名稱) {
    static const QStringList 前綴{QStringLiteral("Veqamar"), QStringLiteral("Ostrel"),
                                  QStringLiteral("Kelmora")};
    for (const QString& p : 前綴)
        if (公司名稱.startsWith(p, Qt::CaseSensitive)) return true;
    return false;
}

校正結果 執行啟動校正(const QString& 連線字串, QString& 公司名稱) {
    校正結果 r;
    資料庫連線 cn(連線字串);
    交易 t(cn);
    r.銷貨筆數 =
        校正(cn, QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"), QStringLiteral("已收金額"),
             QStringLiteral("銷貨收款金額不符合"), QStringLiteral("銷帳金額"));
    r.進貨筆數 =
        校正(cn, QStringLiteral("進貨資料"), QStringLiteral("進貨單號"), QStringLiteral("已付金額"),
             QStringLiteral("進貨付款金額不符合"), QStringLiteral("銷帳金額"));

    // The company name is loaded as soon as it is read: a failure of the
    // steps after it leaves the name loaded, one before it leaves it as it was.
    資料集 公司 = cn.查詢(QStringLiteral("SELECT 公司名稱 FROM 公司基本資料"));
    if (!公司.空的()) {
        公司.MoveFirst();
        公司名稱 = 公司.文字("公司名稱").trimmed();
    }

    資料集 系統 =
        cn.查詢(QStringLiteral("SELECT 刪除時間, 產品歸零時間, 產品歸零含異動時間 FROM 系統資料"));
    bool 歷史已變更 = false;
    if (!系統.空的()) {
        系統.MoveFirst();
        歷史已變更 = 非空白(系統, QStringLiteral("刪除時間")) ||
                     非空白(系統, QStringLiteral("產品歸零時間")) ||
                     非空白(系統, QStringLiteral("產品歸零含異動時間"));
    }
    bool 有元件 = cn.單值(QStringLiteral("SELECT 1 FROM 產品明細 LIMIT 1")).isValid();

    if (!歷史已變更 && !有元件 && 適用庫存校正(公司名稱)) {
        r.校正庫存 = true;
        r.產品筆數 = 校正(cn, QStringLiteral("產品資料"), QStringLiteral("產品代號"),
                          QStringLiteral("庫存數量"), QStringLiteral("產品庫存數量不符合"),
                          QStringLiteral("正確庫存數量"));
    }
    t.認可();
    return r;
}

bool 檢核銷貨資料(QWidget* 父視窗) {
    try {
        執行啟動校正(g().g連線字串, g().g公司名稱);
        return true;
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("檢核銷貨資料錯誤"),
                 父視窗);
    } catch (const std::exception& e) {
        顯示訊息(QString::fromLocal8Bit(e.what()), 訊息按鈕::確定, 訊息圖示::錯誤,
                 QStringLiteral("檢核銷貨資料錯誤"), 父視窗);
    }
    return false;
}

}  // namespace 主選單
