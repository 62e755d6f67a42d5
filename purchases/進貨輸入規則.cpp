/*
 * Sits between the slip form and the database: the form hands over plain texts and a connection
 * and gets back values, messages or box names. Look-ups go through 進貨查詢, while slip reading,
 * prices and numbering go through 進貨資料. No state is kept between calls, so each answer reflects
 * the database at that moment.
 */
#include "purchases/進貨輸入規則.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "purchases/進貨清單.h"
#include "slips/傳票過帳.h"

namespace 進貨輸入規則 {

bool 讀取顯示(資料庫連線& cn, const QString& 單號, 進貨顯示* d) {
    // The vendor look-up needs the code just read into the slip, hence the order; on false, d may
    // already be partly filled.
    if (!進貨資料::讀取(cn, 單號, &d->單) || !進貨查詢::廠商依代號(cn, d->單.表頭.廠商代號, &d->廠商))
        return false;
    d->單.表頭.廠商代號 = d->廠商.廠商代號;
    d->傳票ID = 傳票過帳::讀取ID(cn, QStringLiteral("進") + 單號);
    d->戳記 = 進貨資料::戳記(cn, 單號);
    return true;
}

// The lock tests the unrounded amount: 0.4 locks the slip although its label shows 0.
付款狀態 付款顯示(const QString& 已付金額) {
    const double 已付 = 資料庫::val(已付金額);
    const QString 數 = 已付金額.trimmed().isEmpty() ? QString() : 數字格式化(資料庫::數字文字(四捨五入(已付, 0)));
    return {.鎖定 = 已付 != 0, .標籤 = QStringLiteral("已付金額: ") + 數};
}

QString 刪除拒絕(bool 管理者, const QString& 進貨作業細部, bool 付款鎖定) {
    if (!進貨資料::可刪除(管理者, 進貨作業細部)) return 進貨資料::權限訊息;
    return 付款鎖定 ? 進貨資料::付款訊息 : QString();
}

std::optional<double> 發票稅率(資料庫連線& cn, const QString& 廠商代號) {
    進貨廠商 v;
    return 進貨查詢::廠商依代號(cn, 廠商代號, &v) ? std::optional(v.發票稅率) : std::nullopt;
}

QVector<命名檢查> 儲存檢查(const 畫面內容& v) {
    const auto 無人員 = [](const QString& 代號, const QString& 名稱) {
        return !代號.trimmed().isEmpty() && 名稱.trimmed().isEmpty();
    };
    // A staff code fails only when filled without a looked-up name. The vendor test reads the
    // short name, so a code that found no vendor counts as blank.
    return {{無人員(v.申購人員代號, v.申購人員), QStringLiteral("查無此申購人員代號!"), false, "txt申購人員代號"},
            {無人員(v.採購人員代號, v.採購人員), QStringLiteral("查無此採購人員代號!"), false, "txt採購人員代號"},
            {v.修改 && v.進貨單號.trimmed().isEmpty(), QStringLiteral("「採購單號」欄位不可為空白!"), true,
             "txt進貨單號"},
            {v.廠商簡稱.trimmed().isEmpty() || v.異動日期.trimmed().isEmpty(),
             QStringLiteral("「廠商」、「採購日期」欄位不可為空白!"), true, "txt廠商代號"},
            {檢查日期(v.異動日期) == 9, QStringLiteral("「採購日期」日期輸入錯誤!"), false, "txt異動日期"},
            {檢查日期(v.帳款確認) == 9, QStringLiteral("「入帳確認」日期輸入錯誤!"), false, "txt帳款確認"}};
}

std::optional<產品列> 產品提案(資料庫連線& cn, const QString& 廠商代號, const QString& 代號或名稱,
                               bool 含停用) {
    進貨產品 p;
    QString 代號 = 代號或名稱;
    // The first look-up turns a code or name into an active product's code; with 含停用 the typed
    // text goes straight to the second.
    if (!含停用) {
        if (!進貨查詢::產品(cn, 代號或名稱, false, &p)) return std::nullopt;
        代號 = p.產品代號;
    }
    if (!進貨查詢::產品(cn, 代號, true, &p)) return std::nullopt;
    return 產品列{.代號 = p.產品代號, .名稱 = p.產品名稱, .單位 = p.單位,
                  .單價 = 進貨資料::建議單價(cn, 廠商代號.trimmed(), p.產品代號), .成本價格 = p.成本價格};
}

QString 單價警告(資料庫連線& cn, const QString& 產品代號, double 單價) {
    進貨產品 p;
    if (產品代號.trimmed().isEmpty() || !進貨查詢::產品(cn, 產品代號.trimmed(), true, &p)) return {};
    // An equal price passes: at cost 100, 100 is silent and 101 warns.
    if (p.成本價格 == 0 || !(p.成本價格 < 單價)) return {};
    return QStringLiteral("單價 > 成本價：") + 資料庫::數字文字(p.成本價格);
}

std::optional<QString> 產品說明(資料庫連線& cn, const QString& 產品代號) {
    進貨產品 p;
    if (!進貨查詢::產品(cn, 產品代號, true, &p)) return std::nullopt;
    return p.產品說明.trimmed();
}

QString 複製提案(資料庫連線& cn, bool 依日編號, const QDate& 今天) {
    return 進貨資料::下一單號(cn, 進貨資料::前置({}, false, 依日編號, 今天), 依日編號);
}

單據查詢定義 清單定義(bool 隱藏價格) {
    單據查詢定義 q = 進貨清單::定義(隱藏價格);
    // Evaluated when called, not when defined: sixty days before 1130614 is 1130415, which gives
    // 1130401.
    q.起預設 = [] { return 六十天前日期().left(5) + QStringLiteral("01"); };
    q.迄預設 = [] { return 本月最後一天(); };
    return q;
}

QString 廠商代號(資料庫連線& cn, const QString& 鍵) {
    進貨廠商 v;
    return 進貨查詢::廠商(cn, 鍵, false, &v) ? v.廠商代號 : QString();
}

QString 產品視窗範圍(const QString& 廠商產品) {
    return 廠商產品.trimmed() == QLatin1String("V") ? QStringLiteral("-8") : QString();
}

QString 主檔代號(資料庫連線& cn, bool 產品, const QString& 代號) {
    if (代號.isEmpty()) return {};
    if (產品) {
        進貨產品 p;
        return 進貨查詢::產品(cn, 代號, true, &p) ? p.產品代號 : QString();
    }
    進貨廠商 v;
    return 進貨查詢::廠商(cn, 代號, true, &v) ? v.廠商代號 : QString();
}

}  // namespace 進貨輸入規則
