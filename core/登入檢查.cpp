#include "core/登入檢查.h"

#include "core/使用者權限.h"
#include "core/系統設定.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

namespace {

// Reads the first row of a one-row table; false when it has none.
bool 讀第一列(資料庫連線& cn, const QString& 表, 資料集& rs) {
    rs = cn.查詢(QStringLiteral("SELECT * FROM ") + 表);
    return !rs.空的();
}

void 載入設定與文字(資料庫連線& cn, 工作階段& s) {
    if (auto 值 = 系統設定::讀取(cn)) 系統設定::套用(s, *值);

    資料集 rs;

    s.g送貨附註說明.clear();
    if (讀第一列(cn, QStringLiteral("送貨附註說明"), rs))
        s.g送貨附註說明 = rs.文字(QStringLiteral("第一聯")).trimmed();

    s.g促銷資訊.clear();
    s.g促銷資訊字體大小 = QStringLiteral("1");
    if (讀第一列(cn, QStringLiteral("促銷資訊"), rs)) {
        s.g促銷資訊 = rs.文字(QStringLiteral("促銷資訊")).trimmed();
        const QString 大小 = rs.文字(QStringLiteral("促銷資訊字體大小")).trimmed();
        if (!大小.isEmpty()) s.g促銷資訊字體大小 = 大小;
    }

    載入發薪設定(cn, s);
}

// Stores a plain password that has just matched in the one-way form. The
// login has succeeded either way, so a failure here only leaves the plain
// value for the next login to try again.
void 改存雜湊(資料庫連線& cn, const QString& 使用者, const QString& 原值, const QString& 密碼) {
    try {
        cn.執行(QStringLiteral("UPDATE 使用者資料 SET 密碼 = ? WHERE 使用者 = ? AND "
                               "COALESCE(密碼, '') = ?"),
                {密碼雜湊::雜湊(密碼), 使用者, 原值});
    } catch (const std::exception&) {
    }
}

}  // namespace

void 載入發薪設定(資料庫連線& cn, 工作階段& s) {
    s.g發薪方式 = QStringLiteral("1");
    s.g發薪日期 = QStringLiteral("05");
    s.g員工薪資表預設 = QStringLiteral("0");
    資料集 rs;
    if (讀第一列(cn, QStringLiteral("發薪日期設定"), rs)) {
        s.g發薪方式 = rs.文字(QStringLiteral("發薪方式")).trimmed();
        s.g發薪日期 = rs.文字(QStringLiteral("發薪日期")).trimmed();
        s.g員工薪資表預設 = rs.文字(QStringLiteral("員工薪資表預設")).trimmed();
    }
}

int 檢查使用者密碼(const QString& 使用者, const QString& 密碼, 工作階段& s) {
    s.g業務員代號.clear();
    int 答覆 = 登入_密碼錯誤;
    try {
        資料庫連線 cn(s.g連線字串);

        資料集 rs = cn.查詢(QStringLiteral("SELECT 業務員代號 FROM 業務資料 WHERE 業務員名稱 = ?"),
                            {使用者});
        if (!rs.空的()) s.g業務員代號 = rs.文字(QStringLiteral("業務員代號")).trimmed();

        rs = cn.查詢(QStringLiteral("SELECT * FROM 使用者資料 WHERE 使用者 = ?"), {使用者});
        bool 待改存 = false;
        QString 原密碼;
        if (rs.空的()) {
            答覆 = 登入_無此使用者;
        } else {
            原密碼 = rs.文字(QStringLiteral("密碼"));
            if (密碼雜湊::相符(密碼, 原密碼)) {
                答覆 = 登入_接受;
                待改存 = !密碼雜湊::是雜湊值(原密碼);
                s.g使用者 = 使用者.trimmed();
                s.g管理者 = rs.文字(QStringLiteral("管理者")).trimmed() == QLatin1String("Y")
                                ? s.g使用者
                                : QString();
                for (const 模組定義& m : 全部模組()) s.*m.權限 = rs.文字(m.權限欄()).trimmed();
            }
        }

        rs = cn.查詢(QStringLiteral("SELECT * FROM 使用者資料明細 WHERE 使用者 = ?"), {使用者});
        if (答覆 == 登入_接受) {
            for (const 模組定義& m : 全部模組())
                s.*m.細部 = rs.空的() ? QString() : rs.文字(m.細部欄()).trimmed();
            // An administrator can never be locked out of a module.
            if (s.是管理者()) 套用管理者權限(s);
        }

        載入設定與文字(cn, s);

        if (待改存) 改存雜湊(cn, 使用者, 原密碼, 密碼);
    } catch (const 資料庫錯誤& e) {
        if (e.種類() == 錯誤種類::一般錯誤) return 登入_一般錯誤;
        錯誤訊息(e.訊息(), QStringLiteral("檢查使用者密碼錯誤"));
        return 登入_密碼錯誤;
    }
    return 答覆;
}

登入名單 讀取登入名單(const 工作階段& s) {
    登入名單 r;
    try {
        資料庫連線 cn(s.g連線字串);
        資料集 rs =
            cn.查詢(QStringLiteral("SELECT 使用者 FROM 使用者資料 ORDER BY 管理者 DESC, 使用者"));
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r.使用者 << rs.文字(0).trimmed();
        rs = cn.查詢(QStringLiteral("SELECT \"USER\" FROM SYSLOAD WHERE ID = ? AND COMPUTER = ?"),
                     {s.g電腦使用者, 取得電腦名稱()});
        if (!rs.空的()) {
            r.上次使用者 = rs.文字(0).trimmed();
            r.有上次使用者 = true;
        }
    } catch (const std::exception&) {
        // The list stays as far as it got; the login goes on.
    }
    return r;
}

void 儲存登入記錄(const 工作階段& s) {
    try {
        const QString 時間 = 今日民國日期() + QLatin1Char('-') +
                             系統時鐘::現在().time().toString(QStringLiteral("HH:mm:ss"));
        const QString 電腦 = 取得電腦名稱();
        資料庫連線 cn(s.g連線字串);
        交易 t(cn);
        const int n = cn.執行(QStringLiteral("UPDATE SYSLOAD SET \"USER\" = ?, \"DATE\" = ? "
                                             "WHERE ID = ? AND COMPUTER = ?"),
                              {s.g使用者, 時間, s.g電腦使用者, 電腦});
        if (n == 0)
            cn.執行(QStringLiteral("INSERT INTO SYSLOAD (ID, COMPUTER, \"USER\", \"DATE\") "
                                   "VALUES (?, ?, ?, ?)"),
                    {s.g電腦使用者, 電腦, s.g使用者, 時間});
        t.認可();
    } catch (const std::exception&) {
        // Only the preselection of the next login depends on it.
    }
}
