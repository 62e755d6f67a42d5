#include "purchases/進貨清單.h"

#include "platform/records/查詢條件.h"

namespace 進貨清單 {

QVector<int> 欄寬() { return {1100, 900, 1100, 1600, 3200, 800, 800, 800, 1000, 1850, 0}; }

bool 隱藏價格(const QString& 細部) { return 細部.size() >= 12 && 細部[11] == QLatin1Char('1'); }

資料集 查詢(資料庫連線& cn, const 條件& c) {
    const QString 價格 = c.隱藏價格 ? QStringLiteral("'' AS 單價, '' AS 小計")
                                     : QStringLiteral("進貨明細.單價 AS 單價, 進貨明細.小計 AS 小計");
    const QString 選取 =
        QStringLiteral(
            "SELECT 進貨資料.進貨單號 AS 採購單號, 進貨資料.異動日期 AS 日期, "
            "廠商資料.廠商簡稱 AS 廠商, 進貨明細.產品代號 AS 產品代號, "
            "進貨明細.產品名稱 AS 產品名稱, 進貨明細.數量 AS 數量, ") +
        價格 +
        QStringLiteral(
            ", 進貨資料.帳款確認 AS 入庫確認, 進貨明細.備註 AS 備註, "
            "進貨資料.進貨單號 AS H進貨單號 "
            "FROM 廠商資料 INNER JOIN 進貨資料 ON 廠商資料.廠商代號 = 進貨資料.廠商代號 "
            "LEFT JOIN 進貨明細 ON 進貨資料.進貨單號 = 進貨明細.進貨單號 "
            "LEFT JOIN 產品資料 ON 進貨明細.產品代號 = 產品資料.產品代號");
    查詢條件 w;
    const QString 日期 = c.選項 == 入庫確認 ? QStringLiteral("進貨資料.帳款確認")
                                             : QStringLiteral("進貨資料.異動日期");
    switch (c.選項) {
        case 廠商名稱:
        case 入庫確認:
            w.任一包含({QStringLiteral("進貨資料.廠商代號"), QStringLiteral("廠商資料.廠商簡稱")},
                       c.文字0);
            break;
        case 聯絡電話:
            w.包含(QStringLiteral("進貨資料.聯絡電話"), c.文字0);
            break;
        case 產品代號:
            w.包含(QStringLiteral("進貨明細.產品代號"), c.文字0);
            break;
        case 產品名稱:
            w.包含(QStringLiteral("進貨明細.產品名稱"), c.文字0);
            break;
        default:
            w.包含(QStringLiteral("進貨資料.進貨單號"), c.文字0);
            break;
    }
    w.介於(日期, c.起, c.迄);
    if ((c.選項 == 廠商名稱 || c.選項 == 入庫確認) && !c.文字1.isEmpty())
        w.任一包含({QStringLiteral("進貨明細.產品代號"), QStringLiteral("進貨明細.產品名稱")},
                   c.文字1);
    if (c.未到貨) w.加入(QStringLiteral("coalesce(進貨資料.帳款確認, '') = ''"));
    if (c.成本異常)
        w.加入(QStringLiteral("產品資料.成本價格 IS NOT NULL AND trim(產品資料.成本價格) <> '' "
                              "AND val(進貨明細.單價) > val(產品資料.成本價格)"));
    QString 次序;
    switch (c.排序) {
        case 依日期:
            次序 = QStringLiteral(
                "進貨資料.異動日期 DESC, 進貨資料.進貨單號 DESC, 進貨明細.序");
            break;
        case 依廠商:
            次序 = QStringLiteral(
                "進貨資料.廠商代號, 進貨資料.異動日期 DESC, 進貨資料.進貨單號 DESC, 進貨明細.序");
            break;
        default:
            次序 = QStringLiteral("進貨資料.進貨單號 DESC, 進貨明細.序");
            break;
    }
    return cn.查詢(選取 + w.子句() + QStringLiteral(" ORDER BY ") + 次序, w.參數());
}

QString 速查(資料庫連線& cn, const QString& 單號, const QString& 廠商) {
    const QString N = 單號.trimmed(), C = 廠商.trimmed();
    if (N.isEmpty() && C.isEmpty()) return {};
    if (C.isEmpty())
        return cn.單值(QStringLiteral("SELECT 進貨單號 FROM 進貨資料 WHERE 進貨單號 = ?"), {N})
            .toString()
            .trimmed();
    查詢條件 w;
    if (!N.isEmpty()) w.等於(QStringLiteral("進貨資料.進貨單號"), N);
    if (!C.isEmpty())
        w.加入(QStringLiteral("(進貨資料.廠商代號 = ? OR 廠商資料.廠商簡稱 = ?)"), {C, C});
    return cn
        .單值(QStringLiteral("SELECT 進貨資料.進貨單號 FROM 廠商資料 INNER JOIN 進貨資料 ON "
                             "廠商資料.廠商代號 = 進貨資料.廠商代號") +
                  w.子句() +
                  QStringLiteral(" ORDER BY 進貨資料.異動日期 DESC, 進貨資料.進貨單號 DESC"),
              w.參數())
        .toString()
        .trimmed();
}

}  // namespace 進貨清單
