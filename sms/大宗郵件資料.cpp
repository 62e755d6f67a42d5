#include "sms/大宗郵件資料.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"

namespace 大宗郵件資料 {

namespace {

QString 修剪(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// A decimal string plus a small number, without a width limit.
QString 十進位加(const QString& 數字, qint64 加數) {
    QString s = 數字.isEmpty() ? QStringLiteral("0") : 數字;
    qint64 進位 = 加數;
    for (qsizetype i = s.size() - 1; i >= 0 && 進位 > 0; --i) {
        const qint64 d = s.at(i).digitValue() + 進位;
        s[i] = QChar(u'0' + int(d % 10));
        進位 = d / 10;
    }
    return 進位 > 0 ? QString::number(進位) + s : s;
}

}  // namespace

void 儲存大宗郵件(const QString& 連線字串, const QString& 工作階段, const QVector<郵件列>& 列) {
    資料庫連線 cn(連線字串);
    cn.開始交易();
    try {
        cn.執行(QStringLiteral("DELETE FROM 大宗郵件 WHERE 工作階段 = ?"), {工作階段});
        for (const 郵件列& r : 列)
            cn.執行(QStringLiteral("INSERT INTO 大宗郵件 (序, 客戶代號, 客戶簡稱, 客戶全銜, 聯絡電話, "
                                   "聯絡人, 通訊地址, 工作階段) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {r.序, r.客戶代號, r.客戶簡稱, r.客戶全銜, r.聯絡電話, r.聯絡人, r.通訊地址,
                     工作階段});
        cn.認可();
    } catch (...) {
        if (cn.交易中()) cn.復原();
        throw;
    }
}

QVector<郵件列> 讀取大宗郵件(資料庫連線& cn, const QString& 工作階段, int 報表選擇) {
    const QString 排序 = 報表選擇 == 1 ? QStringLiteral(" ORDER BY 序")
                                        : QStringLiteral(" ORDER BY 通訊地址, 客戶代號, 序");
    資料集 rs = cn.查詢(QStringLiteral("SELECT 序, 客戶代號, 客戶簡稱, 客戶全銜, 聯絡電話, 聯絡人, "
                                       "通訊地址 FROM 大宗郵件 WHERE 工作階段 = ?") +
                            排序,
                        {工作階段});
    QVector<郵件列> 列;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        列.push_back({rs.值(0).toInt(), rs.文字(1), rs.文字(2), rs.文字(3), rs.文字(4), rs.文字(5),
                      rs.文字(6)});
    return 列;
}

QString 掛號號碼(const QString& 起始, int 第幾列) {
    const QString s = 起始.trimmed();
    if (s.isEmpty()) return {};
    qsizetype n = 0;
    while (n < s.size() && s.at(n).isDigit() && s.at(n).unicode() < 128) ++n;
    const QString 和 = 十進位加(s.left(n), qMax(0, 第幾列 - 1));
    return 和.size() >= s.size() ? 和 : QString(s.size() - 和.size(), QLatin1Char('0')) + 和;
}

namespace {

void 範圍(查詢條件& w, const QString& 欄, const QString& 起, const QString& 迄) {
    if (!起.trimmed().isEmpty()) w.加入(欄 + QStringLiteral(" >= ?"), {起.trimmed()});
    if (!迄.trimmed().isEmpty()) w.加入(欄 + QStringLiteral(" <= ?"), {迄.trimmed()});
}

void 讀入(資料庫連線& cn, const QString& sql, const 查詢條件& w, QVector<郵件列>& 列) {
    資料集 rs = cn.查詢(sql + w.子句() + QStringLiteral(" ORDER BY 代號"), w.參數());
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        列.push_back({int(列.size()) + 1, 修剪(rs.值(0)), 修剪(rs.值(1)), 修剪(rs.值(2)),
                      修剪(rs.值(3)), 修剪(rs.值(4)), 修剪(rs.值(5))});
}

QString 地址欄(const QString& 表) {
    return QStringLiteral("CASE WHEN trim(coalesce(%1.郵遞區號, '')) = '' THEN %1.通訊地址 "
                          "ELSE trim(%1.郵遞區號) || ' ' || %1.通訊地址 END")
        .arg(表);
}

}  // namespace

QVector<郵件列> 選取大宗郵件(資料庫連線& cn, const 選取條件& 條件) {
    QVector<郵件列> 列;
    const QString 月 = 條件.請款年月.trimmed();
    if (條件.客戶) {
        查詢條件 w;
        範圍(w, QStringLiteral("c.客戶代號"), 條件.客戶起, 條件.客戶迄);
        const QString 業務 = 條件.業務.trimmed();
        if (!業務.isEmpty()) {
            const QString 樣式 = 轉義LIKE(業務) + QLatin1Char('%');
            w.加入(QStringLiteral("(c.業務員代號 LIKE ? ESCAPE '\\' OR c.業務員名稱 LIKE ? ESCAPE '\\')"),
                   {樣式, 樣式});
        }
        if (!條件.等級.trimmed().isEmpty()) w.開頭為(QStringLiteral("c.等級"), 條件.等級.trimmed());
        if (!月.isEmpty())
            w.加入(QStringLiteral("c.客戶代號 IN (SELECT 客戶代號 FROM 銷貨未銷明細 "
                                  "WHERE 請款年月 = ? AND 未收金額 > 0)"),
                   {月});
        讀入(cn,
             QStringLiteral("SELECT c.客戶代號 AS 代號, c.客戶簡稱, c.客戶全銜, c.電話1, c.聯絡人, ") +
                 地址欄(QStringLiteral("c")) + QStringLiteral(" FROM 客戶資料 c"),
             w, 列);
    }
    if (條件.廠商) {
        查詢條件 w;
        範圍(w, QStringLiteral("v.廠商代號"), 條件.廠商起, 條件.廠商迄);
        if (!月.isEmpty())
            w.加入(QStringLiteral("v.廠商代號 IN (SELECT 廠商代號 FROM 進貨未付明細 "
                                  "WHERE 付款年月 = ? AND 未付金額 > 0)"),
                   {月});
        讀入(cn,
             QStringLiteral("SELECT v.廠商代號 AS 代號, v.廠商簡稱, v.廠商全銜, v.電話1, v.聯絡人, ") +
                 地址欄(QStringLiteral("v")) + QStringLiteral(" FROM 廠商資料 v"),
             w, 列);
    }
    return 列;
}

QVector<郵件列> 讀取名單(資料庫連線& cn, bool 客戶) {
    QVector<郵件列> 列;
    查詢條件 w;
    const QString t = 客戶 ? QStringLiteral("c") : QStringLiteral("v");
    w.加入(QStringLiteral("(%1.停用日期 IS NULL OR trim(%1.停用日期) = '')").arg(t));
    讀入(cn,
         客戶 ? QStringLiteral("SELECT c.客戶代號 AS 代號, c.客戶簡稱, c.客戶全銜, c.電話1, c.聯絡人, ") +
                    地址欄(t) + QStringLiteral(" FROM 客戶資料 c")
              : QStringLiteral("SELECT v.廠商代號 AS 代號, v.廠商簡稱, v.廠商全銜, v.電話1, v.聯絡人, ") +
                    地址欄(t) + QStringLiteral(" FROM 廠商資料 v"),
         w, 列);
    return 列;
}

std::optional<郵件列> 尋找名單(const QVector<郵件列>& 名單, const QString& 文字) {
    const QString k = 文字.trimmed();
    if (k.isEmpty()) return std::nullopt;
    for (const 郵件列& r : 名單)
        if (r.客戶代號 == k || r.客戶簡稱 == k) return r;
    return std::nullopt;
}

單列定義 信封抬頭設定() {
    return {.表 = QStringLiteral("信封抬頭資料"),
            .欄位 = {QStringLiteral("備註1"), QStringLiteral("備註2"), QStringLiteral("備註3"),
                     QStringLiteral("備註4")}};
}

單列定義 邊界設定() {
    return {.表 = QStringLiteral("邊界設定"),
            .欄位 = {QStringLiteral("標籤上邊界"), QStringLiteral("標籤左邊界"),
                     QStringLiteral("印表機種類"), QStringLiteral("直式信封上邊界"),
                     QStringLiteral("直式信封左邊界"), QStringLiteral("橫式信封上邊界"),
                     QStringLiteral("橫式信封左邊界")}};
}

列印值 讀取列印值(資料庫連線& cn, const QString& 種類) {
    列印值 v;
    v.連線字串 = cn.連線字串();
    資料集 公司 = cn.查詢(QStringLiteral("SELECT 公司名稱, 公司地址, 電話 FROM 公司基本資料"));
    // No sender: the print stops (its caller says it under "印表錯誤").
    if (公司.空的())
        throw 資料庫錯誤(錯誤種類::一般錯誤, 0, QStringLiteral("「公司基本資料」沒有資料!"));
    公司.MoveFirst();
    v.公司名稱 = 修剪(公司.值(0));
    v.公司地址 = 修剪(公司.值(1));
    v.公司電話 = 修剪(公司.值(2));
    const bool 信封 = 種類 == 直式信封 || 種類 == 橫式信封;
    const QString 上預設 = 信封 ? QStringLiteral("400") : QStringLiteral("0");
    const QString 左預設 = 信封 ? QStringLiteral("300") : QStringLiteral("0");
    v.上邊界 = 上預設;
    v.左邊界 = 左預設;
    if (const auto 邊界 = 讀取單列(cn, 邊界設定())) {
        const QString 前 = 種類 == 直式信封   ? QStringLiteral("直式信封")
                           : 種類 == 橫式信封 ? QStringLiteral("橫式信封")
                                              : QStringLiteral("標籤");
        // A stored row sets both margins, an empty one as 0: the defaults
        // are for a firm that never set its margins.
        const auto 邊 = [&](const QString& 欄) {
            const QString t = 修剪(邊界->value(前 + 欄));
            return t.isEmpty() ? QStringLiteral("0") : t;
        };
        v.上邊界 = 邊(QStringLiteral("上邊界"));
        v.左邊界 = 邊(QStringLiteral("左邊界"));
        if (!信封) {
            const QString 種 = 修剪(邊界->value(QStringLiteral("印表機種類")));
            if (!種.isEmpty()) v.印表機種類 = 種;
        }
    }
    if (const auto 抬頭 = 讀取單列(cn, 信封抬頭設定()))
        for (int i = 0; i < 4; ++i) v.抬頭[i] = 修剪(抬頭->value(QStringLiteral("備註%1").arg(i + 1)));
    return v;
}

QString 版面名稱(const QString& 種類, const QString& 印表機種類) {
    if (種類 == 郵件明細) return QStringLiteral("rpt大宗郵件明細");
    if (種類 == 直式信封) return QStringLiteral("rpt信封_直式");
    if (種類 == 橫式信封) return QStringLiteral("rpt信封_橫式");
    const QString 紙 = 印表機種類 == QStringLiteral("2")   ? QStringLiteral("xp1")
                       : 印表機種類 == QStringLiteral("3") ? QStringLiteral("A4")
                                                          : QStringLiteral("xp");
    return (種類 == 直式標籤 ? QStringLiteral("rpt標籤_直印") : QStringLiteral("rpt標籤_橫印")) + 紙;
}

}  // namespace 大宗郵件資料
