#include "masters/staff/片語資料.h"

#include "masters/staff/代號流水號.h"
#include "masters/staff/主檔語法.h"
#include "platform/database/資料庫.h"
#include "platform/forms/查詢條件.h"

namespace 片語資料 {

namespace {

void 插入(資料庫連線& cn, const 片語& p) {
    cn.執行(QStringLiteral("INSERT INTO 片語資料 (代號, 類別, 內容, 備註) VALUES (?, ?, ?, ?)"),
            {p.代號.trimmed(), p.類別.trimmed(), p.內容.trimmed(), p.備註.trimmed()});
}

}  // namespace

const QStringList& 類別清單() {
    static const QStringList r = {QStringLiteral("A-單位"),     QStringLiteral("B-收款方式"),
                                  QStringLiteral("C-客戶等級"), QStringLiteral("D-發票品名"),
                                  QStringLiteral("E-扣款備註"), QStringLiteral("F-儲位"),
                                  QStringLiteral("G-罐頭簡訊")};
    return r;
}

QStringList 所有代號(const QString& 連線字串) {
    return 主檔語法::代號清單(連線字串, QStringLiteral("片語資料"), QStringLiteral("代號"));
}

std::optional<片語> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 代號, 類別, 內容, 備註 FROM 片語資料 WHERE 代號 = ?"),
                      {代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 片語{rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                rs.文字(3).trimmed()};
}

QString 下一代號(const QString& 連線字串, const QString& 類別) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 代號 FROM 片語資料 WHERE 類別 = ?"), {類別.trimmed()});
    QStringList 代號們;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) 代號們.append(rs.文字(0));
    return 代號流水號::下一片語代號(類別, 代號們);
}

void 新增(const QString& 連線字串, const 片語& 資料) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    插入(cn, 資料);
    t.認可();
}

void 取代(const QString& 連線字串, const QString& 原代號, const 片語& 資料) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 片語資料 WHERE 代號 = ?"), {原代號.trimmed()});
    插入(cn, 資料);
    t.認可();
}

int 刪除(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const int n = cn.執行(QStringLiteral("DELETE FROM 片語資料 WHERE 代號 = ?"), {代號.trimmed()});
    t.認可();
    return n;
}

語法 查詢語法(int 條件, const QString& 文字) {
    static const char* const 欄[] = {"類別", "代號", "內容"};
    查詢條件 w;
    w.包含(QString::fromUtf8(欄[條件 >= 0 && 條件 < 3 ? 條件 : 0]), 文字.trimmed());
    return {QStringLiteral("SELECT 類別, 代號, 內容, 備註, 代號 AS H代號 FROM 片語資料") +
                w.子句() + QStringLiteral(" ORDER BY 代號"),
            w.參數()};
}

QVector<int> 查詢欄寬() { return {1500, 1300, 3800, 3300, 0}; }

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    查詢條件 w;
    主檔語法::加入列印範圍(w, QStringLiteral("代號"), 參數1, 參數2);
    return 主檔語法::全欄依代號(QStringLiteral("片語資料"), QStringLiteral("代號"), w);
}

}  // namespace 片語資料
