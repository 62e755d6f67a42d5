#include "masters/customers/客戶資料.h"

#include <stdexcept>

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "platform/system/系統.h"

namespace 客戶資料 {

namespace {

const QString 不修剪欄 = QStringLiteral("經驗傳承");

QString 文字值(const 記錄& r, const QString& 欄) { return r.value(欄).toString(); }

// A total as plain decimal text ("0" for none).
QString 合計文字(const QVariant& v) { return 資料庫::數字文字(v.isNull() ? 0.0 : v.toDouble()); }

}  // namespace

const QStringList& 欄位() {
    static const QStringList 欄 = [] {
        QStringList r;
        for (const char* c :
             {"客戶代號",   "建檔日期",   "停用日期", "客戶簡稱", "客戶全銜", "收款方式",
              "負責人",     "聯絡人",     "發票稅率", "稅率別",   "月結發票", "不開發票",
              "電話1",      "電話2",      "結帳日",   "行動電話", "傳真號碼", "統一編號",
              "業務員代號", "業務員名稱", "等級",     "郵遞區號", "通訊地址", "送貨地址1",
              "送貨地址2",  "送貨地址3",  "EMAIL",    "備註",     "銷貨備註", "經驗傳承",
              "隨貨附發票", "客戶產品"})
            r << QString::fromUtf8(c);
        return r;
    }();
    return 欄;
}

const 資料表定義& 資料表() {
    static const 資料表定義 d = [] {
        資料表定義 d;
        d.表 = QStringLiteral("客戶資料");
        d.鍵欄 = QStringLiteral("客戶代號");
        d.欄位 = 欄位();
        d.欄位.removeAll(QStringLiteral("客戶產品"));
        d.不修剪 = {不修剪欄};
        d.更新須有原列 = true;
        for (const char* 表 :
             {"銷貨資料", "報價作業", "客戶產品成本價", "發票列印作業", "收款銷帳資料", "客戶明細",
              "客戶銀行", "客戶發票明細", "客戶產品資料"})
            d.改名連動.append({QString::fromUtf8(表), d.鍵欄});
        for (const char* 表 : {"客戶發票登錄", "票據代收明細", "應收票據兌現明細"})
            d.改名連動.append({QString::fromUtf8(表),
                               d.鍵欄,
                               {{QStringLiteral("客戶簡稱"), QStringLiteral("客戶簡稱")}},
                               false});
        d.使用中 = {{QStringLiteral("報價作業"), d.鍵欄, QStringLiteral("『報價作業系統』")},
                    {QStringLiteral("銷貨資料"), d.鍵欄, QStringLiteral("『銷貨作業系統』")},
                    {QStringLiteral("收款銷帳資料"), d.鍵欄, QStringLiteral("『收款銷帳作業』")},
                    {QStringLiteral("發票列印作業"), d.鍵欄, QStringLiteral("『發票列印作業』")},
                    {QStringLiteral("客戶發票登錄"), d.鍵欄, QStringLiteral("『客戶發票登錄』")}};
        for (const char* 表 :
             {"客戶明細", "客戶銀行", "客戶發票明細", "客戶產品資料", "客戶產品成本價"})
            d.連帶刪除表.append({QString::fromUtf8(表), d.鍵欄});
        return d;
    }();
    return d;
}

std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    // The record by its key as stored ('V02 ' of a converted file is itself).
    const std::optional<QString> 存 =
        存放代號(cn, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"), 代號);
    if (!存) return std::nullopt;
    const QString 鍵 = *存;
    {
        資料集 rs = cn.查詢(QStringLiteral("SELECT ") + 欄位().join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM 客戶資料 WHERE 客戶代號 = ?"),
                            {鍵});
        if (rs.空的()) return std::nullopt;
        顯示內容 r;
        for (const QString& 欄 : 欄位())
            r.資料.insert(欄, 欄 == 不修剪欄 ? rs.文字(欄) : rs.文字(欄).trimmed());
        auto 有 = [&](const char* 表) {
            return cn.單值(QStringLiteral("SELECT count(*) FROM %1 WHERE 客戶代號 = ?")
                               .arg(QString::fromUtf8(表)),
                           {鍵})
                       .toInt() > 0;
        };
        r.有明細 = 有("客戶明細");
        r.有銀行 = 有("客戶銀行");
        r.有發票明細 = 有("客戶發票明細");
        r.最後交貨 = cn.單值(QStringLiteral("SELECT 異動日期 FROM 銷貨資料 WHERE 客戶代號 = ? "
                                            "ORDER BY 異動日期 DESC, 銷貨單號 DESC LIMIT 1"),
                             {鍵})
                         .toString()
                         .trimmed();
        r.未收金額 = 合計文字(cn.單值(
            QStringLiteral("SELECT sum(未收金額) FROM 銷貨未銷明細 WHERE 客戶代號 = ?"), {鍵}));
        r.未兌金額 = 合計文字(
            cn.單值(QStringLiteral("SELECT sum(支票金額) FROM 收款銷帳資料 WHERE 客戶代號 = ? "
                                   "And 支票金額 <> 0 "
                                   "And (已兌現 = 'N' Or 已兌現 = '' Or 已兌現 Is Null)"),
                    {鍵}));
        return r;
    }
}

bool 限本人(const QString& 基本資料細部) {
    return 基本資料細部.size() >= 12 && 基本資料細部.at(11) == u'1';
}

QStringList 所有代號(const QString& 連線字串, bool 限本人, const QString& 業務員代號) {
    資料庫連線 cn(連線字串);
    QString sql = QStringLiteral("SELECT 客戶代號 FROM 客戶資料");
    QVariantList 參數;
    if (限本人) {
        sql += QStringLiteral(" WHERE 業務員代號 = ?");
        參數 << 業務員代號;
    }
    QStringList r;
    for (資料集 rs = cn.查詢(sql + QStringLiteral(" ORDER BY 客戶代號"), 參數); !rs.eof();
         rs.MoveNext())
        r << rs.文字(0);  // as stored: a padded code is a record of its own
    return r;
}

記錄 整理寫入值(const 記錄& 畫面) {
    記錄 r;
    for (const QString& 欄 : 欄位()) {
        if (欄 == QStringLiteral("客戶產品")) continue;
        const QString v = 文字值(畫面, 欄);
        r.insert(欄, 欄 == 不修剪欄 ? v : v.trimmed());
    }
    for (const char* c : {"收款方式", "等級"}) {
        const QString 欄 = QString::fromUtf8(c);
        r[欄] = Big5::截取(文字值(r, 欄), 20);
    }
    r[QStringLiteral("發票稅率")] =
        資料庫::數字文字(資料庫::val(文字值(r, QStringLiteral("發票稅率"))));
    if (文字值(r, QStringLiteral("業務員名稱")).isEmpty())
        r[QStringLiteral("業務員代號")] = QString();
    return r;
}

QString 重複欄位(const QString& 連線字串, const 記錄& 資料) {
    資料庫連線 cn(連線字串);
    const QStringList 欄 = {QStringLiteral("客戶簡稱"), QStringLiteral("電話1"),
                            QStringLiteral("電話2"), QStringLiteral("傳真號碼"),
                            QStringLiteral("統一編號")};
    for (const QString& c : 欄) {
        const QString v = 文字值(資料, c).trimmed();
        if (c != 欄.first() && v.isEmpty()) continue;
        // The column names come from the list above, never from the user.
        if (cn.單值(QStringLiteral("SELECT count(*) FROM 客戶資料 WHERE %1 = ?").arg(c), {v})
                .toInt() > 0)
            return c;
    }
    return {};
}

QString 複製代號(const QString& 輸入) {
    const QString c = 輸入.trimmed().toUpper();
    return c.size() > 10 ? QString() : c;
}

QString 複製(const QString& 連線字串, const 記錄& 資料, const QString& 新代號,
             const QString& 新日期) {
    const QString 代號 = 複製代號(新代號);
    if (代號.isEmpty()) throw std::invalid_argument("copy code");
    記錄 r = 整理寫入值(資料);
    r[QStringLiteral("客戶代號")] = 代號;
    r[QStringLiteral("建檔日期")] = 新日期.trimmed();
    r[QStringLiteral("停用日期")] = QVariant();
    記錄程序::新增(連線字串, 資料表(), r);
    return 代號;
}

bool 可刪除(bool 管理者, const QString& 基本資料細部) {
    if (管理者) return true;
    return !(基本資料細部.size() > 8 && 基本資料細部.at(8) == u'1');
}

std::optional<業務員> 依業務代號取得業務資料(const QString& 連線字串, const QString& 文字,
                                             bool 限本人, const QString& 本人代號) {
    資料庫連線 cn(連線字串);
    const QString t = 文字.trimmed();
    資料集 rs = 代號名稱查找{QStringLiteral("業務員代號"), QStringLiteral("業務員名稱")}.查一筆(
        cn, QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料"), t,
        限本人 ? QStringLiteral(" And 業務員代號 = ?") : QString(),
        限本人 ? QVariantList{本人代號} : QVariantList{});
    if (rs.空的()) return std::nullopt;
    return 業務員{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}

QString 業務員名稱(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    return cn
        .單值(QStringLiteral("SELECT 業務員名稱 FROM 業務資料 WHERE 業務員代號 = ?"),
              {代號.trimmed()})
        .toString()
        .trimmed();
}

}  // namespace 客戶資料
