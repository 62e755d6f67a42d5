#include "quotations/報價輸入規則.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "quotations/報價清單.h"

namespace 報價輸入規則 {

namespace {
QString 數(double v) { return 資料庫::數字文字(v); }
double val(const QString& s) { return 資料庫::val(s); }
}  // namespace

bool 讀取顯示(資料庫連線& cn, const QString& 單號, 報價顯示* d) {
    if (!報價資料::讀取(cn, 單號, &d->單)) return false;
    銷貨客戶 c;
    d->客戶 = 銷貨查詢::客戶依代號(cn, d->單.表頭.客戶代號, &c) ? std::optional(c) : std::nullopt;
    d->影像 = 報價資料::影像(cn, 單號);
    return true;
}

std::optional<客戶填入> 客戶(資料庫連線& cn, const QString& 代號) {
    客戶填入 r;
    if (代號.isEmpty() || !銷貨查詢::客戶(cn, 代號, false, {}, &r.客戶)) return std::nullopt;
    r.行動電話 = 報價資料::客戶行動電話(cn, r.客戶.客戶代號);
    return r;
}

客戶表頭 表頭(const 客戶填入& r) {
    const 銷貨客戶& c = r.客戶;
    return {c.客戶代號.trimmed(), c.客戶簡稱.trimmed(), c.聯絡電話.trimmed(), c.傳真號碼.trimmed(),
            r.行動電話,           c.聯絡人.trimmed(),   c.業務員代號.trimmed(), c.業務員名稱.trimmed(),
            c.稅率別.trimmed(),   c.結帳日.trimmed(),   c.發票稅率};
}

QString 客戶代號(資料庫連線& cn, const QString& 鍵) {
    銷貨客戶 c;
    return !鍵.isEmpty() && 銷貨查詢::客戶(cn, 鍵, false, {}, &c) ? c.客戶代號.trimmed() : QString();
}

std::optional<產品列> 產品(資料庫連線& cn, const QString& 代號) {
    銷貨產品 p;
    if (!銷貨查詢::產品(cn, 代號, false, &p)) return std::nullopt;
    return 產品列{p.產品代號.trimmed(), p.產品名稱.trimmed(), p.單位.trimmed(), 數(p.建議售價), 數(p.成本價格)};
}

報價明細列 明細列(const 產品列& p) {
    報價明細列 l;
    l.代號 = p.代號;
    l.內容 = p.名稱;
    l.單位 = p.單位;
    l.單價 = p.單價;
    l.成本價格 = p.成本價格;
    return l;
}

產品列 挑選產品(const QVector<QVariant>& 列) {
    return {列.value(1).toString().trimmed(), 列.value(2).toString().trimmed(), 列.value(7).toString().trimmed(),
            數(val(列.value(4).toString())), 數(val(列.value(3).toString()))};
}

double 庫存數量(資料庫連線& cn, const QString& 代號) {
    銷貨產品 p;
    return !代號.isEmpty() && 銷貨查詢::產品(cn, 代號, true, &p) ? p.庫存數量 : 0;
}

QString 金額(const QString& 數量, const QString& 單價) { return 數(四捨五入(val(數量) * val(單價), 0)); }

QString 預設備註(資料庫連線& cn) { return cn.單值(QStringLiteral("SELECT 備註 FROM 備註預設值")).toString(); }

std::optional<QString> 業務員名稱(資料庫連線& cn, const QString& 代號, const QString& 限制) {
    QString 碼, 名;
    if (!銷貨查詢::業務(cn, 代號.trimmed(), 限制, &碼, &名) || 碼 != 代號.trimmed()) return std::nullopt;
    return 名;
}

std::pair<QString, QString> 業務員(資料庫連線& cn, const QString& 鍵, const QString& 限制) {
    std::pair<QString, QString> r;
    銷貨查詢::業務(cn, 鍵, 限制, &r.first, &r.second);
    return r;
}

bool 隱藏成本(const QString& 銷貨作業細部, bool 管理者) {
    return 銷貨作業細部.size() >= 12 && 銷貨作業細部[11] == QLatin1Char('1') && !管理者;
}

QString 本人業務員(const QString& 銷貨作業細部, const QString& 業務員代號) {
    return 銷貨作業細部.size() >= 8 && 銷貨作業細部[7] == QLatin1Char('1') ? 業務員代號 : QString();
}

成交步驟 成交按鈕(const QString& 銷貨單號, const QString& 進貨單號, const QString& 成交) {
    if (!銷貨單號.trimmed().isEmpty() || !進貨單號.trimmed().isEmpty()) return {.提示 = 報價資料::已轉單訊息};
    const bool 是 = 成交 != QLatin1String("Y");
    return {.詢問 = 是 ? QStringLiteral("確定此筆報價單已成交?") : QStringLiteral("確定此筆報價單取消成交?"),
            .成交 = 是};
}

轉單步驟 轉單按鈕(bool 管理者, const QString& 細部, bool 銷貨, const QString& 已轉單號) {
    if (!報價資料::可轉單(管理者, 細部, 銷貨)) return {.拒絕 = 報價資料::權限不足};
    if (已轉單號.trimmed().isEmpty()) return {};
    return {.詢問 = QStringLiteral("此筆報價單已執行過轉單!確定再次執行轉單?")};
}

QString 列印功能(bool 預覽, const QString& 單號, const QString& 種類) {
    if (!單號.isEmpty()) return QStringLiteral("預覽");
    if (!種類.isEmpty()) return QStringLiteral("轉Excel檔");
    return 預覽 ? QStringLiteral("預覽列印") : QStringLiteral("列印");
}

QString 主檔代號(資料庫連線& cn, bool 客戶, const QString& 代號) {
    銷貨客戶 c;
    銷貨產品 p;
    if (客戶) return 銷貨查詢::客戶(cn, 代號, true, {}, &c) ? c.客戶代號 : QString();
    return 銷貨查詢::產品(cn, 代號, true, &p) ? p.產品代號 : QString();
}

主檔視窗 主檔(bool 客戶) {
    if (客戶)
        return {QStringLiteral("frm客戶管理系統"), QStringLiteral("客戶管理系統"),
                QStringLiteral("依客戶代號取得客戶資料錯誤")};
    return {QStringLiteral("frm產品基本資料"), QStringLiteral("產品基本資料"),
            QStringLiteral("依產品代號取得產品資料錯誤")};
}

單據查詢定義 清單定義() {
    單據查詢定義 q = 報價清單::定義();
    q.起預設 = 六十天前月初;
    q.迄預設 = [] { return 本月最後一天(); };
    return q;
}

}  // namespace 報價輸入規則
