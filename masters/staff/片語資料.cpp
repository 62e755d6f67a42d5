#include "masters/staff/片語資料.h"

#include "masters/staff/主檔語法.h"
#include "masters/staff/代號流水號.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"

namespace 片語資料 {

const QStringList& 類別清單() {
    static const QStringList r = {QStringLiteral("A-單位"),     QStringLiteral("B-收款方式"),
                                  QStringLiteral("C-客戶等級"), QStringLiteral("D-發票品名"),
                                  QStringLiteral("E-扣款備註"), QStringLiteral("F-儲位"),
                                  QStringLiteral("G-罐頭簡訊")};
    return r;
}

const 資料表定義& 資料表() {
    static const 資料表定義 d = [] {
        資料表定義 d;
        d.表 = QStringLiteral("片語資料");
        d.鍵欄 = QStringLiteral("代號");
        d.欄位 = QStringList{"代號", "類別", "內容", "備註"};
        d.修改時刪除再新增 = true;
        d.更新須有原列 = true;
        return d;
    }();
    return d;
}

const 查詢定義& 查詢() {
    static const 查詢定義 q = [] {
        查詢定義 q;
        q.來源 = QStringLiteral("片語資料");
        q.欄 = {{"類別", "類別", 1500},
                {"代號", "代號", 1300},
                {"內容", "內容", 3800},
                {"備註", "備註", 3300},
                {"代號", "H代號", 0}};
        q.選項 = {{"類　　別", "類　　別:", 0, {{"類別", 比對::包含}}},
                  {"代　　號", "代　　號:", 6, {{"代號", 比對::包含}}},
                  {"內　　容", "內　　容:", 20, {{"內容", 比對::包含}}}};
        q.排序 = QStringLiteral("代號");
        q.方塊數 = 1;
        return q;
    }();
    return q;
}

QString 下一代號(const QString& 連線字串, const QString& 類別) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 代號 FROM 片語資料 WHERE 類別 = ?"), {類別.trimmed()});
    QStringList 代號們;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) 代號們.append(rs.文字(0));
    return 代號流水號::下一片語代號(類別, 代號們);
}

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    查詢條件 w;
    主檔語法::加入列印範圍(w, QStringLiteral("代號"), 參數1, 參數2);
    return 主檔語法::全欄依代號(QStringLiteral("片語資料"), QStringLiteral("代號"), w);
}

}  // namespace 片語資料
