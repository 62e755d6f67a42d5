#include "masters/vendors/廠商資料.h"

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"

namespace 廠商資料 {

namespace {

const QString 不修剪欄 = QStringLiteral("特別注意");

// The tables whose vendor code follows a rename (only under the code
// release), and those that take code and short name on every update.
const QStringList 改名連動表 = {QStringLiteral("進貨資料"), QStringLiteral("付款銷帳資料"),
                                QStringLiteral("廠商產品資料"), QStringLiteral("廠商詢價記錄")};
const QStringList 簡稱連動表 = {QStringLiteral("廠商發票登錄"), QStringLiteral("應付票據兌現明細"),
                                QStringLiteral("產品調價記錄"), QStringLiteral("財產目錄資料")};

struct 使用中表 {
    const char* 表;
    const char* 功能;
};
const 使用中表 使用中檢查[] = {{"進貨資料", "『採購作業系統』"},
                               {"付款銷帳資料", "『付款銷帳作業』"},
                               {"廠商發票登錄", "『廠商發票登錄』"},
                               {"財產目錄資料", "『財產目錄作業』"}};
const QStringList 連帶刪除表 = {QStringLiteral("廠商資料"), QStringLiteral("產品調價記錄"),
                                QStringLiteral("廠商產品資料"), QStringLiteral("廠商詢價記錄")};

QString 文字值(const 記錄& r, const QString& 欄) { return r.value(欄).toString(); }

bool 是數字(QChar c) { return c >= u'0' && c <= u'9'; }

// The prefix before the first digit and the tail from it; no digit: no tail.
void 分割代號(const QString& 代號, QString* 前綴, QString* 尾碼) {
    int i = 0;
    while (i < 代號.size() && !是數字(代號[i])) ++i;
    *前綴 = 代號.left(i);
    *尾碼 = 代號.mid(i);
}

}  // namespace

const QStringList& 欄位() {
    static const QStringList 欄 = {
        QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱"), QStringLiteral("建檔日期"),
        QStringLiteral("廠商全銜"), QStringLiteral("付款方式"), QStringLiteral("負責人"),
        QStringLiteral("聯絡人"),   QStringLiteral("發票稅率"), QStringLiteral("稅率別"),
        QStringLiteral("電話1"),    QStringLiteral("電話2"),    QStringLiteral("結帳日"),
        QStringLiteral("行動電話"), QStringLiteral("傳真號碼"), QStringLiteral("統一編號"),
        QStringLiteral("郵遞區號"), QStringLiteral("通訊地址"), QStringLiteral("送貨地址1"),
        QStringLiteral("送貨地址2"), QStringLiteral("送貨地址3"), QStringLiteral("EMAIL"),
        QStringLiteral("備註"),     QStringLiteral("廠商產品"), QStringLiteral("停用日期"),
        QStringLiteral("特別注意")};
    return 欄;
}

QStringList 所有代號(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(QStringLiteral("SELECT 廠商代號 FROM 廠商資料 ORDER BY 廠商代號"));
    QStringList r;
    for (; !rs.eof(); rs.MoveNext()) r << rs.文字(0).trimmed();
    return r;
}

QString 最高代號(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    return cn.單值(QStringLiteral("SELECT 廠商代號 FROM 廠商資料 ORDER BY 廠商代號 DESC LIMIT 1"))
        .toString()
        .trimmed();
}

QString 下一代號(const QStringList& 代號) {
    if (代號.isEmpty()) return {};
    QString 最高 = 代號.first();
    for (const QString& c : 代號)
        if (c > 最高) 最高 = c;
    QString 前綴, 尾碼;
    分割代號(最高, &前綴, &尾碼);
    if (尾碼.isEmpty()) return 最高;
    // Among the codes of that prefix, the highest numeric tail.
    double 最大 = -1;
    int 寬度 = 尾碼.size();
    for (const QString& c : 代號) {
        QString p, t;
        分割代號(c, &p, &t);
        if (p != 前綴 || t.isEmpty()) continue;
        const double n = 資料庫::val(t);
        if (n > 最大 || (n == 最大 && t.size() > 寬度)) {
            最大 = n;
            寬度 = t.size();
        }
    }
    const qlonglong 下一 = static_cast<qlonglong>(最大) + 1;
    return 前綴 + QStringLiteral("%1").arg(下一, 寬度, 10, QLatin1Char('0'));
}

QString 取得廠商代號流水號(const QString& 連線字串) { return 下一代號(所有代號(連線字串)); }

std::optional<顯示內容> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    const QString 鍵 = 代號.trimmed();
    資料集 rs = cn.查詢(QStringLiteral("SELECT ") + 欄位().join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM 廠商資料 WHERE 廠商代號 = ?"),
                      {鍵});
    if (rs.空的()) return std::nullopt;
    顯示內容 r;
    for (const QString& 欄 : 欄位())
        r.資料.insert(欄, 欄 == 不修剪欄 ? rs.文字(欄) : rs.文字(欄).trimmed());
    r.最後交易 = cn.單值(QStringLiteral("SELECT 異動日期 FROM 進貨資料 WHERE 廠商代號 = ? "
                                        "ORDER BY 異動日期 DESC, 進貨單號 DESC LIMIT 1"),
                         {鍵})
                    .toString()
                    .trimmed();
    r.有詢價記錄 =
        cn.單值(QStringLiteral("SELECT count(*) FROM 廠商詢價記錄 WHERE 廠商代號 = ?"), {鍵})
            .toInt() > 0;
    return r;
}

移動結果 移動代號(const QStringList& 代號, const QString& 目前代號, 移動 方向) {
    if (代號.isEmpty()) return {0, {}};
    switch (方向) {
        case 移動::第一筆:
            return {0, 代號.first()};
        case 移動::最末筆:
            return {0, 代號.last()};
        case 移動::上一筆: {
            // The last code before the current one in text order.
            for (int i = 代號.size() - 1; i >= 0; --i)
                if (代號[i] < 目前代號) return {0, 代號[i]};
            return {1, {}};
        }
        case 移動::下一筆:
            for (const QString& c : 代號)
                if (c > 目前代號) return {0, c};
            return {1, {}};
    }
    return {1, {}};
}

記錄 整理寫入值(const 記錄& 畫面) {
    記錄 r;
    for (const QString& 欄 : 欄位()) {
        const QString v = 文字值(畫面, 欄);
        r.insert(欄, 欄 == 不修剪欄 ? v : v.trimmed());
    }
    r[QStringLiteral("付款方式")] = Big5::截取(文字值(r, QStringLiteral("付款方式")), 20);
    r[QStringLiteral("發票稅率")] =
        資料庫::數字文字(資料庫::val(文字值(r, QStringLiteral("發票稅率"))));
    return r;
}

QString 重複欄位(const QString& 連線字串, const 記錄& 資料) {
    資料庫連線 cn(連線字串);
    const QStringList 欄 = {QStringLiteral("廠商簡稱"), QStringLiteral("電話1"),
                            QStringLiteral("電話2"), QStringLiteral("傳真號碼"),
                            QStringLiteral("統一編號")};
    for (const QString& c : 欄) {
        const QString v = 文字值(資料, c).trimmed();
        if (c != 欄.first() && v.isEmpty()) continue;
        // The column names come from the list above, never from the user.
        if (cn.單值(QStringLiteral("SELECT count(*) FROM 廠商資料 WHERE %1 = ?").arg(c), {v})
                .toInt() > 0)
            return c;
    }
    return {};
}

namespace {
QVariantList 欄值(const 記錄& r, const QStringList& 欄) {
    QVariantList v;
    for (const QString& c : 欄) v << 文字值(r, c);
    return v;
}
}  // namespace

void 新增(const QString& 連線字串, const 記錄& 資料) {
    記錄 r = 資料;
    r[QStringLiteral("廠商產品")] = QString();
    const QStringList& 欄 = 欄位();
    QStringList 問號;
    for (int i = 0; i < 欄.size(); ++i) 問號 << QStringLiteral("?");
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("INSERT INTO 廠商資料 (%1) VALUES (%2)")
                .arg(欄.join(QStringLiteral(", ")), 問號.join(QStringLiteral(", "))),
            欄值(r, 欄));
    t.認可();
}

void 更新(const QString& 連線字串, const QString& 原代號, bool 代號釋放, const 記錄& 資料) {
    const QString 舊 = 原代號.trimmed();
    const QString 新 = 代號釋放 ? 文字值(資料, QStringLiteral("廠商代號")).trimmed() : 舊;
    const QString 簡稱 = 文字值(資料, QStringLiteral("廠商簡稱")).trimmed();
    記錄 r = 資料;
    r[QStringLiteral("廠商代號")] = 新;
    QStringList 欄 = 欄位();
    欄.removeAll(QStringLiteral("廠商產品"));
    QStringList 設定;
    for (const QString& c : 欄) 設定 << c + QStringLiteral(" = ?");

    資料庫連線 cn(連線字串);
    交易 t(cn);
    if (代號釋放)
        for (const QString& 表 : 改名連動表)
            cn.執行(QStringLiteral("UPDATE %1 SET 廠商代號 = ? WHERE 廠商代號 = ?").arg(表),
                    {新, 舊});
    for (const QString& 表 : 簡稱連動表)
        cn.執行(
            QStringLiteral("UPDATE %1 SET 廠商代號 = ?, 廠商簡稱 = ? WHERE 廠商代號 = ?").arg(表),
            {新, 簡稱, 舊});
    QVariantList 參數 = 欄值(r, 欄);
    參數 << 舊;
    const int 筆數 = cn.執行(QStringLiteral("UPDATE 廠商資料 SET %1 WHERE 廠商代號 = ?")
                                 .arg(設定.join(QStringLiteral(", "))),
                             參數);
    if (筆數 == 0)
        throw 資料庫錯誤(錯誤種類::其他, 0,
                         QStringLiteral("廠商代號「%1」的資料已不存在(可能已被刪除), 無法更新!")
                             .arg(舊));
    t.認可();
}

bool 可刪除(bool 管理者, const QString& 基本資料細部) {
    if (管理者) return true;
    return !(基本資料細部.size() > 9 && 基本資料細部.at(9) == u'1');
}

QString 使用中訊息(const QString& 功能名稱) {
    return 功能名稱 + QStringLiteral("中包含此筆相關資料, 故無法刪除資料!");
}

QString 刪除(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    for (const auto& 檢查 : 使用中檢查) {
        const QString 表 = QString::fromUtf8(檢查.表);
        if (cn.單值(QStringLiteral("SELECT count(*) FROM %1 WHERE 廠商代號 = ?").arg(表), {代號})
                .toInt() > 0) {
            t.認可();
            return QString::fromUtf8(檢查.功能);
        }
    }
    for (const QString& 表 : 連帶刪除表)
        cn.執行(QStringLiteral("DELETE FROM %1 WHERE 廠商代號 = ?").arg(表), {代號});
    t.認可();
    return {};
}

}  // namespace 廠商資料
