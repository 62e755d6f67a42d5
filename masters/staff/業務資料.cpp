#include "masters/staff/業務資料.h"

#include "masters/staff/代號流水號.h"
#include "masters/staff/主檔語法.h"
#include "platform/database/資料庫.h"
#include "platform/forms/查詢條件.h"

namespace 業務資料 {

namespace {

QString 欄位清單() { return 欄位().join(QStringLiteral(", ")); }

QVariantList 值清單(const 業務員& m) {
    return {m.業務員代號.trimmed(), m.業務員名稱.trimmed(), m.到職日期.trimmed(),
            m.身份證字號.trimmed(), m.出生日期.trimmed(),   m.離職日期.trimmed(),
            m.聯絡人.trimmed(),     m.電話1.trimmed(),      m.電話2.trimmed(),
            m.行動電話.trimmed(),   m.加保日期.trimmed(),   m.退保日期.trimmed(),
            m.通訊地址.trimmed(),   m.戶籍地址.trimmed(),   m.EMAIL.trimmed(),
            m.備註.trimmed(),       m.司機.trimmed()};
}

// The status filter of the list and the rosters.
void 加入狀態(查詢條件& w, int 狀態) {
    if (狀態 == 1)
        w.加入(QStringLiteral("(離職日期 = '' Or 離職日期 Is Null)"));
    else if (狀態 == 2)
        w.加入(QStringLiteral("離職日期 <> ''"));
}

語法 名冊語法(const QString& 資料表, const QString& 代號欄, const QString& 參數1,
              const QString& 參數2, int 選項) {
    查詢條件 w;
    主檔語法::加入列印範圍(w, 代號欄, 參數1, 參數2, true);
    加入狀態(w, 選項);
    return 主檔語法::全欄依代號(資料表, 代號欄, w);
}

}  // namespace

const QStringList& 欄位() {
    static const QStringList r = {
        QStringLiteral("業務員代號"), QStringLiteral("業務員名稱"), QStringLiteral("到職日期"),
        QStringLiteral("身份證字號"), QStringLiteral("出生日期"),   QStringLiteral("離職日期"),
        QStringLiteral("聯絡人"),     QStringLiteral("電話1"),      QStringLiteral("電話2"),
        QStringLiteral("行動電話"),   QStringLiteral("加保日期"),   QStringLiteral("退保日期"),
        QStringLiteral("通訊地址"),   QStringLiteral("戶籍地址"),   QStringLiteral("EMAIL"),
        QStringLiteral("備註"),       QStringLiteral("司機")};
    return r;
}

const QVector<使用處>& 使用處清單() {
    static const QVector<使用處> r = {
        {QStringLiteral("銷貨資料"), QStringLiteral("業務員代號"), {},
         QStringLiteral("『銷貨作業系統-業務』")},
        {QStringLiteral("銷貨資料"), QStringLiteral("司機代號"), QStringLiteral("司機"),
         QStringLiteral("『銷貨作業系統-司機』")},
        {QStringLiteral("報價作業"), QStringLiteral("業務員代號"), QStringLiteral("業務員名稱"),
         QStringLiteral("『報價作業系統』")},
        {QStringLiteral("進貨資料"), QStringLiteral("申購人員代號"), QStringLiteral("申購人員"),
         QStringLiteral("『進貨作業系統-申購人員』")},
        {QStringLiteral("進貨資料"), QStringLiteral("採購人員代號"), QStringLiteral("採購人員"),
         QStringLiteral("『進貨作業系統-採購人員』")},
        {QStringLiteral("客戶資料"), QStringLiteral("業務員代號"), QStringLiteral("業務員名稱"),
         QStringLiteral("『客戶管理系統』")},
        {QStringLiteral("產品調價記錄"), QStringLiteral("調價人員代號"), QStringLiteral("調價人員"),
         QStringLiteral("『產品詢價記錄』")},
        {QStringLiteral("廠商詢價記錄"), QStringLiteral("調價人員代號"), QStringLiteral("調價人員"),
         QStringLiteral("『廠商詢價記錄』")},
        {QStringLiteral("財產目錄資料"), QStringLiteral("業務員代號"), QStringLiteral("業務員名稱"),
         QStringLiteral("『財產目錄作業』")},
    };
    return r;
}

QStringList 所有代號(const QString& 連線字串) {
    return 主檔語法::代號清單(連線字串, QStringLiteral("業務資料"), QStringLiteral("業務員代號"));
}

std::optional<業務員> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 欄位清單() +
                          QStringLiteral(" FROM 業務資料 WHERE 業務員代號 = ?"),
                      {代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    QStringList v;
    for (int i = 0; i < 欄位().size(); ++i) v.append(rs.文字(i).trimmed());
    return 業務員{v[0], v[1], v[2],  v[3],  v[4],  v[5],  v[6],  v[7], v[8],
                  v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16]};
}

QString 下一代號(const QString& 連線字串) { return 代號流水號::下一代號(所有代號(連線字串)); }

void 新增(const QString& 連線字串, const 業務員& 資料) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("INSERT INTO 業務資料 (") + 欄位清單() +
                QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            值清單(資料));
    t.認可();
}

void 更新(const QString& 連線字串, const QString& 原代號, const 業務員& 資料) {
    const QString 舊 = 原代號.trimmed();
    const QString 新代號 = 資料.業務員代號.trimmed();
    const QString 新名稱 = 資料.業務員名稱.trimmed();
    資料庫連線 cn(連線字串);
    交易 t(cn);
    for (const 使用處& p : 使用處清單()) {
        if (p.名稱欄.isEmpty())
            cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(p.資料表, p.代號欄),
                    {新代號, 舊});
        else
            cn.執行(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %2 = ?")
                        .arg(p.資料表, p.代號欄, p.名稱欄),
                    {新代號, 新名稱, 舊});
    }
    QStringList 設定;
    for (const QString& f : 欄位()) 設定.append(f + QStringLiteral(" = ?"));
    QVariantList 參數 = 值清單(資料);
    參數.append(舊);
    const int n = cn.執行(QStringLiteral("UPDATE 業務資料 SET ") + 設定.join(QStringLiteral(", ")) +
                              QStringLiteral(" WHERE 業務員代號 = ?"),
                          參數);
    if (n == 0)
        throw 資料庫錯誤(錯誤種類::其他, 0,
                         QStringLiteral("找不到員工代號「%1」的資料, 可能已被刪除!").arg(舊));
    t.認可();
}

QString 刪除(const QString& 連線字串, const QString& 代號) {
    const QString c = 代號.trimmed();
    資料庫連線 cn(連線字串);
    交易 t(cn);
    for (const 使用處& p : 使用處清單()) {
        const QVariant 有 = cn.單值(
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(p.資料表, p.代號欄), {c});
        if (有.isValid()) {
            t.認可();
            return p.名稱;
        }
    }
    cn.執行(QStringLiteral("DELETE FROM 業務資料 WHERE 業務員代號 = ?"), {c});
    t.認可();
    return {};
}

語法 查詢語法(int 條件, const QString& 文字, int 狀態) {
    static const char* const 欄[] = {"業務員代號", "業務員名稱", "電話1", "行動電話",
                                     "身份證字號"};
    查詢條件 w;
    const QString t = 文字.trimmed();
    const int i = 條件 >= 0 && 條件 < 5 ? 條件 : 0;
    if (i == 1)
        w.包含(QString::fromUtf8(欄[i]), t);
    else
        w.開頭為(QString::fromUtf8(欄[i]), t);
    // 狀態 0 in the panel is "在職", the rosters' 選項 1.
    加入狀態(w, 狀態 == 0 ? 1 : 狀態 == 1 ? 2 : 0);
    return {QStringLiteral("SELECT 業務員代號 AS 員工代號, 業務員名稱 AS 員工姓名, 電話1 AS 電話一, "
                           "行動電話, 身份證字號 AS 身份字號, 出生日期, "
                           "CASE WHEN 司機 = '1' THEN 'V' ELSE '' END AS 司機, "
                           "業務員代號 AS H業務員代號 FROM 業務資料") +
                w.子句() + QStringLiteral(" ORDER BY 業務員代號"),
            w.參數()};
}

QVector<int> 查詢欄寬() { return {1200, 1300, 2000, 2000, 1600, 1200, 600, 0}; }

語法 列印語法(const QString& 參數1, const QString& 參數2, int 選項) {
    return 名冊語法(QStringLiteral("業務資料"), QStringLiteral("業務員代號"), 參數1, 參數2, 選項);
}

語法 員工列印語法(const QString& 參數1, const QString& 參數2, int 選項) {
    return 名冊語法(QStringLiteral("員工資料"), QStringLiteral("員工代號"), 參數1, 參數2, 選項);
}

}  // namespace 業務資料
