/*
 * Reads, lists, deletes and saves user accounts, which are split over two tables: 使用者資料 holds the
 * login and one right per module, 使用者資料明細 the check marks and detail strings behind those rights.
 * Everything per module is built by walking 全部模組() in order, so columns, values and the lists in
 * 帳號 and 儲存內容 match by index. Saving derives the rights through 模組權限 first and then writes both
 * tables in one transaction.
 */
#include "menu/使用者帳號.h"

#include "core/使用者權限.h"
#include "platform/database/資料庫.h"

namespace 使用者帳號 {

QVector<QVector<QVariant>> 取得所有使用者資料(const QString& 連線字串) {
    QStringList 欄{QStringLiteral("管理者"), QStringLiteral("使用者"), QStringLiteral("密碼")};
    for (const 模組定義& m : 全部模組()) 欄 << m.權限欄();
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT %1 FROM 使用者資料 ORDER BY 管理者 DESC, 使用者")
                          .arg(欄.join(QStringLiteral(", "))));
    return rs.全部列();
}

QStringList 清單儲存格(const QVector<QVariant>& 列) {
    // A cell beyond the end of a short row reads as empty, so the result keeps its full number of
    // cells.
    auto 欄 = [&列](int i) { return i < 列.size() ? 列.at(i).toString().trimmed() : QString(); };
    QStringList r;
    const QString 管理者 = 欄(0);
    r << (管理者 == QLatin1String("Y")   ? QStringLiteral("V")
          : 管理者 == QLatin1String("N") ? QString()
                                         : 管理者);
    r << 欄(1);
    for (int i = 0; i < 全部模組().size(); ++i) {
        // The query puts 管理者, 使用者 and 密碼 at 0 to 2, so the right of module i is at 3 + i; the
        // password is never put into the list.
        const QString v = 欄(3 + i);
        r << (v == QLatin1String("1")   ? QStringLiteral("Y")
              : v == QLatin1String("2") ? QStringLiteral("*")
                                        : QString());
    }
    return r;
}

void 刪除使用者(const QString& 連線字串, const QString& 使用者) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 使用者資料 WHERE 使用者 = ?"), {使用者});
    cn.執行(QStringLiteral("DELETE FROM 使用者資料明細 WHERE 使用者 = ?"), {使用者});
    t.認可();
}

QStringList 取得所有業務名稱(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    auto rs =
        cn.查詢(QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料 ORDER BY 業務員代號"));
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r << rs.文字(1).trimmed();
    return r;
}

void 讀取使用者(const QString& 連線字串, const QString& 使用者, 帳號& a) {
    // Cleared before the connection opens, so a failure can't leave the previous account's values
    // in the caller's object.
    a = 帳號{};
    資料庫連線 cn(連線字串);
    auto rs =
        cn.查詢(QStringLiteral("SELECT 管理者, 使用者 FROM 使用者資料 WHERE 使用者 = ?"), {使用者});
    if (!rs.空的()) {
        a.有帳號 = true;
        a.管理者 = rs.文字(0);
        a.使用者 = rs.文字(1);
    }
    auto d = cn.查詢(QStringLiteral("SELECT * FROM 使用者資料明細 WHERE 使用者 = ?"), {使用者});
    if (d.空的()) return;
    // Gathered in locals and handed over only when all modules are read: if a column read throws,
    // 有明細 stays false and both lists stay empty.
    QVector<bool> 核取;
    QStringList 細部;
    for (const 模組定義& m : 全部模組()) {
        核取 << (d.文字(m.名稱) == QLatin1String("1"));
        細部 << d.文字(m.細部欄());
    }
    a.有明細 = true;
    a.模組核取 = 核取;
    a.細部 = 細部;
}

QStringList 模組權限(const 儲存內容& 內容) {
    QStringList r;
    const auto& 模組 = 全部模組();
    for (int i = 0; i < 模組.size(); ++i)
        r << (內容.管理者本人 ? QStringLiteral("1")
                              : 計算模組權限(模組[i].名稱, 內容.細部.value(i)));
    return r;
}

void 儲存使用者(const QString& 連線字串, const 儲存內容& 內容) {
    const auto& 模組 = 全部模組();
    const QString 名稱 = 內容.使用者.trimmed();
    // When this is false the column 密碼 is left out of the UPDATE altogether, so the stored hash is
    // untouched. A new account gets a password even if 保留密碼 is set.
    const bool 寫密碼 = 內容.新增 || !內容.保留密碼;
    // Hashing takes a noticeable moment: before the write lock is taken.
    const QString 密碼 = 寫密碼 ? 密碼雜湊::雜湊(內容.密碼.trimmed()) : QString();
    const QStringList 權限 = 模組權限(內容);

    QStringList 明細欄{QStringLiteral("使用者")};
    QVariantList 明細值{名稱};
    for (int i = 0; i < 模組.size(); ++i) {
        明細欄 << 模組[i].名稱 << 模組[i].細部欄();
        明細值 << (內容.模組核取.value(i) ? QStringLiteral("1") : QStringLiteral("0"))
               << 內容.細部.value(i);
    }
    QStringList 帳號欄{QStringLiteral("管理者"), QStringLiteral("使用者")};
    QVariantList 帳號值{內容.新增 ? QStringLiteral("N") : 內容.管理者.trimmed(), 名稱};
    if (寫密碼) {
        帳號欄 << QStringLiteral("密碼");
        帳號值 << 密碼;
    }
    for (int i = 0; i < 模組.size(); ++i) {
        帳號欄 << 模組[i].權限欄();
        帳號值 << 權限.at(i);
    }

    auto 插入 = [](const QString& 表, const QStringList& 欄) {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(表, 欄.join(QStringLiteral(", ")),
                 QStringList(欄.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    };
    // The old name must follow the column values as the last parameter: for 管理者 and 使用者 the text
    // is "SET 管理者 = ?, 使用者 = ? WHERE 使用者 = ?", three values for two columns.
    auto 更新 = [](const QString& 表, const QStringList& 欄) {
        return QStringLiteral("UPDATE %1 SET %2 = ? WHERE 使用者 = ?")
            .arg(表, 欄.join(QStringLiteral(" = ?, ")));
    };

    資料庫連線 cn(連線字串);
    交易 t(cn);
    if (內容.新增) {
        cn.執行(插入(QStringLiteral("使用者資料明細"), 明細欄), 明細值);
        cn.執行(插入(QStringLiteral("使用者資料"), 帳號欄), 帳號值);
    } else {
        const QString 原名稱 = 內容.原使用者名稱.trimmed();
        // No row updated means the account has no detail row under the old name, so one is
        // inserted.
        if (cn.執行(更新(QStringLiteral("使用者資料明細"), 明細欄),
                    明細值 + QVariantList{原名稱}) == 0)
            cn.執行(插入(QStringLiteral("使用者資料明細"), 明細欄), 明細值);
        // A missing account row is an error, unlike a missing detail row. The throw comes before
        // 認可, so the detail row written just above doesn't stay either.
        if (cn.執行(更新(QStringLiteral("使用者資料"), 帳號欄), 帳號值 + QVariantList{原名稱}) == 0)
            throw 資料庫錯誤(錯誤種類::其他, 0,
                             QStringLiteral("找不到使用者「%1」的資料, 無法更新!").arg(原名稱));
    }
    t.認可();
}

}  // namespace 使用者帳號
