#include "receivables/銷帳作業.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "core/通用工具.h"
#include "platform/formats/十進位.h"
#include "platform/database/可更新列.h"
#include "platform/database/資料庫.h"
#include "platform/records/代號修剪.h"
#include "platform/records/代號名稱查找.h"
#include "platform/system/系統.h"
#include "slips/單據交易.h"
#include "slips/單據作業.h"
#include "slips/單據日期.h"
#include "slips/單據編號.h"
#include "slips/單據記錄.h"

namespace 銷帳 {

const QString 已被異動訊息 = QStringLiteral("此筆銷帳資料已被其他使用者異動, 請先還原再修改!");
const QString 已不存在訊息 = QStringLiteral("此筆銷帳資料已不存在, 可能已被其他使用者刪除!");

namespace {

QString 名(const QString& 識別) { return 可更新列::引用名稱(識別); }

}  // namespace

const 銷帳設定& 設定(種類 k) {
    static const 銷帳設定 收款 = [] {
        銷帳設定 s;
        s.表頭表 = QStringLiteral("收款銷帳資料");
        s.明細表 = QStringLiteral("收款銷帳明細");
        s.記錄表 = QStringLiteral("記錄_收款");
        s.單號欄 = QStringLiteral("銷帳單號");
        s.對象欄 = QStringLiteral("客戶代號");
        s.對象表 = QStringLiteral("客戶資料");
        s.對象簡稱欄 = QStringLiteral("客戶簡稱");
        s.對象限啟用 = true;
        s.未銷檢視 = QStringLiteral("銷貨未銷明細");
        s.未銷月份欄 = QStringLiteral("請款年月");
        s.未銷欄 = {QStringLiteral("請款年月"), QStringLiteral("銷貨單號"), QStringLiteral("應收金額"),
                    QStringLiteral("已收金額"), QStringLiteral("未收金額"), QString(), QString(),
                    QStringLiteral("發票號碼")};
        s.單據表 = QStringLiteral("銷貨資料");
        s.單據欄 = QStringLiteral("銷貨單號");
        s.應額欄 = QStringLiteral("應收總計");
        s.已額欄 = QStringLiteral("已收金額");
        s.請款欄 = QStringLiteral("請款");
        s.現金欄 = QStringLiteral("現金");
        s.票據欄 = QStringLiteral("支票金額");
        s.合計欄 = QStringLiteral("合計");
        s.未銷欄名 = QStringLiteral("收款未銷");
        s.總未欄 = QStringLiteral("總未收款");
        s.日期欄 = QStringLiteral("日期");
        s.票面銀行欄 = QStringLiteral("票面銀行");
        s.帳號欄 = QStringLiteral("發票人帳號");
        s.數字欄 = {QStringLiteral("支票金額"), QStringLiteral("現金"), QStringLiteral("合計"),
                    QStringLiteral("收款未銷"), QStringLiteral("總未收款")};
        s.文字欄 = {QStringLiteral("日期"),     QStringLiteral("支票號碼"),   QStringLiteral("到期日"),
                    QStringLiteral("入帳銀行"), QStringLiteral("票面銀行"),   QStringLiteral("發票人帳號"),
                    QStringLiteral("外埠"),     QStringLiteral("匯款"),       QStringLiteral("請款年月"),
                    QStringLiteral("備註"),     QStringLiteral("已兌現"),     QStringLiteral("會計科目代號")};
        s.鎖定欄 = {QStringLiteral("代收日期"), QStringLiteral("兌現日期")};
        s.鎖定訊息 = {QStringLiteral("此筆資料已代收，故無法「修改」或「刪除」!"),
                      QStringLiteral("此筆資料已兌現，故無法「修改」或「刪除」!")};
        s.保留欄 = {QStringLiteral("代收單號"), QStringLiteral("代收日期"), QStringLiteral("兌現單號"),
                    QStringLiteral("兌現日期")};
        s.明細欄 = {QStringLiteral("請款年月"), QStringLiteral("銷貨單號"),   QStringLiteral("應收金額"),
                    QStringLiteral("已收金額"), QStringLiteral("未收金額"),   QStringLiteral("本次沖帳"),
                    QStringLiteral("折讓金額"), QStringLiteral("發票號碼"),   QStringLiteral("備註"),
                    QStringLiteral("原資料"),   QStringLiteral("原本次沖帳"), QStringLiteral("原折讓金額"),
                    QStringLiteral("序"),       QStringLiteral("銷帳單號")};
        s.金額位 = {2, 3, 4, 5, 6, 10, 11};
        s.連結表 = {QStringLiteral("票據代收明細"), QStringLiteral("應收票據兌現明細")};
        s.連結名稱 = {QStringLiteral("『票據代收作業』"), QStringLiteral("『應收票據兌現』")};
        s.傳票字 = QStringLiteral("收");
        s.刪除傳票字 = {QStringLiteral("收"), QStringLiteral("收兌")};
        s.分錄 = &收款分錄;
        s.銀行表 = QStringLiteral("客戶銀行");
        s.單號重複訊息 = QStringLiteral("銷帳單號重複!");
        s.單號用完訊息 = QStringLiteral("銷帳單號已用完, 無法新增!");
        s.超額訊息 = QStringLiteral("銷貨單號 %1 的沖帳與折讓超過未收金額!");
        s.反向訊息 = QStringLiteral("銷貨單號 %1 的沖帳與折讓會使已收金額%2零!");
        s.不存在訊息 = QStringLiteral("銷貨單號 %1 已不存在!");
        s.單據異動訊息 = QStringLiteral("銷貨單號 %1 已被其他使用者異動, 請重新查詢!");
        s.他方訊息 = QStringLiteral("銷貨單號 %1 不是此客戶的單據!");
        s.重列訊息 = QStringLiteral("銷貨單號 %1 在明細中重複!");
        s.異動訊息 = 已被異動訊息;
        s.未顯示訊息 = QStringLiteral("此筆銷帳資料未經顯示, 無法更新, 請先還原再修改!");
        s.單號空白訊息 = QStringLiteral("「銷帳單號」欄位不可為空白!");
        s.對象空白訊息 = QStringLiteral("「客戶」、「日期」欄位不可為空白!");
        s.對象錯誤訊息 = QStringLiteral("「客戶」輸入錯誤!");
        s.單號框 = QStringLiteral("txt銷帳單號");
        s.對象框 = QStringLiteral("txt客戶代號");
        s.已刪除訊息 = 已不存在訊息;
        s.核對單行數 = 24;
        return s;
    }();
    // Payments to vendors against their received purchase slips: any vendor
    // can be paid, no settled flag, no cheque links, no bank rows; the amount
    // due is the open-items view's (0 for a slip not received yet).
    static const 銷帳設定 付款 = [] {
        銷帳設定 s;
        s.表頭表 = QStringLiteral("付款銷帳資料");
        s.明細表 = QStringLiteral("付款銷帳明細");
        s.記錄表 = QStringLiteral("記錄_付款");
        s.單號欄 = QStringLiteral("付款單號");
        s.對象欄 = QStringLiteral("廠商代號");
        s.對象表 = QStringLiteral("廠商資料");
        s.對象簡稱欄 = QStringLiteral("廠商簡稱");
        s.對象限啟用 = false;
        s.未銷檢視 = QStringLiteral("進貨未付明細");
        s.未銷月份欄 = QStringLiteral("付款年月");
        s.未銷欄 = {QStringLiteral("付款年月"), QStringLiteral("進貨單號"), QStringLiteral("應付金額"),
                    QStringLiteral("已付金額"), QStringLiteral("未付金額")};
        s.單據表 = QStringLiteral("進貨資料");
        s.單據欄 = QStringLiteral("進貨單號");
        s.應額表 = QStringLiteral("進貨未付明細");
        s.應額欄 = QStringLiteral("應付金額");
        s.已額欄 = QStringLiteral("已付金額");
        s.現金欄 = QStringLiteral("現金");
        s.票據欄 = QStringLiteral("支票金額");
        s.合計欄 = QStringLiteral("合計");
        s.未銷欄名 = QStringLiteral("付款未銷");
        s.總未欄 = QStringLiteral("總未付款");
        s.日期欄 = QStringLiteral("日期");
        s.數字欄 = {QStringLiteral("支票金額"), QStringLiteral("現金"), QStringLiteral("合計"),
                    QStringLiteral("付款未銷"), QStringLiteral("總未付款")};
        s.文字欄 = {QStringLiteral("日期"),     QStringLiteral("支票號碼"), QStringLiteral("到期日"),
                    QStringLiteral("付款銀行"), QStringLiteral("匯款"),     QStringLiteral("請款年月"),
                    QStringLiteral("備註"),     QStringLiteral("已兌現"),   QStringLiteral("會計科目代號")};
        s.鎖定欄 = {QStringLiteral("兌現日期")};
        s.鎖定訊息 = {QStringLiteral("此筆資料已兌現，故無法「修改」或「刪除」!")};
        s.保留欄 = {QStringLiteral("兌現單號"), QStringLiteral("兌現日期")};
        s.明細欄 = {QStringLiteral("請款年月"),   QStringLiteral("進貨單號"),   QStringLiteral("應付金額"),
                    QStringLiteral("已付金額"),   QStringLiteral("未付金額"),   QStringLiteral("本次沖帳"),
                    QStringLiteral("折讓金額"),   QStringLiteral("備註"),       QStringLiteral("原資料"),
                    QStringLiteral("原本次沖帳"), QStringLiteral("原折讓金額"), QStringLiteral("序"),
                    QStringLiteral("付款單號")};
        s.原資料位 = 8;
        s.原沖帳位 = 9;
        s.原折讓位 = 10;
        s.序位 = 11;
        s.單號位 = 12;
        s.金額位 = {2, 3, 4, 5, 6, 9, 10};
        s.傳票字 = QStringLiteral("付");
        s.刪除傳票字 = {QStringLiteral("付"), QStringLiteral("付兌")};
        s.分錄 = &付款分錄;
        s.單號重複訊息 = QStringLiteral("付款單號重複!");
        s.單號用完訊息 = QStringLiteral("付款單號已用完, 無法新增!");
        s.超額訊息 = QStringLiteral("採購單號 %1 的沖帳與折讓超過未付金額!");
        s.反向訊息 = QStringLiteral("採購單號 %1 的沖帳與折讓會使已付金額%2零!");
        s.不存在訊息 = QStringLiteral("採購單號 %1 已不存在!");
        s.單據異動訊息 = QStringLiteral("採購單號 %1 已被其他使用者異動, 請重新查詢!");
        s.他方訊息 = QStringLiteral("採購單號 %1 不是此廠商的單據!");
        s.重列訊息 = QStringLiteral("採購單號 %1 在明細中重複!");
        s.異動訊息 = QStringLiteral("此筆付款資料已被其他使用者異動, 請先還原再修改!");
        s.未顯示訊息 = QStringLiteral("此筆付款資料未經顯示, 無法更新, 請先還原再修改!");
        s.單號空白訊息 = QStringLiteral("「付款單號」欄位不可為空白!");
        s.對象空白訊息 = QStringLiteral("「廠商」、「日期」欄位不可為空白!");
        s.對象錯誤訊息 = QStringLiteral("「廠商」輸入錯誤!");
        s.單號框 = QStringLiteral("txt付款單號");
        s.對象框 = QStringLiteral("txt廠商代號");
        s.已刪除訊息 = QStringLiteral("此筆付款資料已不存在, 可能已被其他使用者刪除!");
        s.核對單行數 = 25;
        return s;
    }();
    return k == 種類::收款 ? 收款 : 付款;
}

double 銷帳單::數值(const QString& 欄) const { return 表頭.value(欄).toDouble(); }

// ---- Numbers ------------------------------------------------------------------------

QString 單號前置(const QString& 日期) {
    const QString d = 日期.trimmed();
    return d.isEmpty() ? 單據編號::民國日期(系統時鐘::今天()) : d;
}

QString 下一單號(資料庫連線& cn, const 銷帳設定& s, const QString& 前置) {
    // Every number is the prefix and three digits, so the highest text is
    // the highest number.
    QString 號 = 單據編號::下一單號(cn, {s.表頭表, s.單號欄, s.單號用完訊息, 3}, 前置, true);
    for (const auto& t : s.連結表)
        號 = std::max(號, 單據編號::下一單號(cn, {t, s.單號欄, s.單號用完訊息, 3}, 前置, true));
    return 號;
}

// ---- Reading ------------------------------------------------------------------------

namespace {

// The stored header and lines, without the partner's row.
std::optional<銷帳單> 讀取原樣(資料庫連線& cn, const 銷帳設定& s, const QString& 單號) {
    資料集 h = cn.查詢(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(名(s.表頭表), 名(s.單號欄)),
                       {單號});
    if (h.空的()) return std::nullopt;
    銷帳單 r;
    for (int i = 0; i < h.欄位數(); ++i) {
        const QString 欄 = h.欄位名稱()[i];
        if (s.數字欄.contains(欄))
            r.表頭.insert(欄, 資料庫::val(h.文字(i)));
        else
            r.表頭.insert(欄, h.文字(i).trimmed());
    }
    QStringList 欄們;
    for (const auto& c : s.明細欄) 欄們 << 名(c);
    資料集 d = cn.查詢(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                           .arg(欄們.join(QStringLiteral(", ")), 名(s.明細表), 名(s.單號欄),
                                名(s.明細欄.value(s.序位))),
                       {單號});
    for (const auto& 列 : d.全部列()) {
        QStringList 格;
        for (const auto& v : 列) 格 << v.toString().trimmed();
        r.明細 << 格;
    }
    return r;
}

// A number in use: a write-off's, or one its cheque lines still name.
bool 單號存在(資料庫連線& cn, const 銷帳設定& s, const QString& 單號) {
    // Its trimmed form, as it is or padded.
    for (const auto& t : QStringList{s.表頭表} + s.連結表)
        if (代號修剪::已用(cn, 名(t), 名(s.單號欄), 單號)) return true;
    return false;
}

QString 單一(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    return cn.單值(sql, 參數).toString().trimmed();
}

}  // namespace

std::optional<銷帳單> 讀取(資料庫連線& cn, const 銷帳設定& s, const QString& 單號) {
    const QString 號 = 單號.trimmed();
    資料集 c = cn.查詢(
        QStringLiteral("SELECT p.%1 FROM %2 h JOIN %3 p ON p.%4 = trim(h.%4) WHERE h.%5 = ?")
            .arg(名(s.對象簡稱欄), 名(s.表頭表), 名(s.對象表), 名(s.對象欄), 名(s.單號欄)),
        {號});
    if (c.空的()) return std::nullopt;
    auto r = 讀取原樣(cn, s, 號);
    if (!r) return std::nullopt;
    r->對象簡稱 = c.文字(0).trimmed();
    r->傳票ID = 傳票過帳::讀取ID(cn, s.傳票字 + 號);
    return r;
}

bool 已存(資料庫連線& cn, const 銷帳設定& s, const QString& 單號) {
    return cn.單值(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(名(s.表頭表), 名(s.單號欄)),
                   {單號.trimmed()})
        .isValid();
}

QString 最高單號(資料庫連線& cn, const 銷帳設定& s) {
    return 單一(cn, QStringLiteral("SELECT %2 FROM %1 ORDER BY %2 DESC LIMIT 1").arg(名(s.表頭表), 名(s.單號欄)));
}

QString 最低單號(資料庫連線& cn, const 銷帳設定& s) {
    return 單一(cn, QStringLiteral("SELECT %2 FROM %1 ORDER BY %2 LIMIT 1").arg(名(s.表頭表), 名(s.單號欄)));
}

QString 下一筆(資料庫連線& cn, const 銷帳設定& s, const QString& 單號) {
    return 單一(cn,
                QStringLiteral("SELECT %2 FROM %1 WHERE %2 > ? ORDER BY %2 LIMIT 1").arg(名(s.表頭表), 名(s.單號欄)),
                {單號});
}

QString 上一筆(資料庫連線& cn, const 銷帳設定& s, const QString& 單號) {
    return 單一(cn,
                QStringLiteral("SELECT %2 FROM %1 WHERE %2 < ? ORDER BY %2 DESC LIMIT 1")
                    .arg(名(s.表頭表), 名(s.單號欄)),
                {單號});
}

QString 鄰近單號(資料庫連線& cn, const 銷帳設定& s, const QString& 方向, const QString& 從) {
    if (方向 == QStringLiteral("第一筆")) return 最低單號(cn, s);
    if (方向 == QStringLiteral("上一筆")) return 上一筆(cn, s, 從);
    if (方向 == QStringLiteral("下一筆")) return 下一筆(cn, s, 從);
    return 最高單號(cn, s);
}

QVector<QStringList> 未銷明細(資料庫連線& cn, const 銷帳設定& s, const QString& 對象,
                            const QString& 月份) {
    QStringList 選;
    for (const auto& c : s.未銷欄) 選 << (c.isEmpty() ? QStringLiteral("''") : 名(c));
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 <> 0")
                      .arg(選.join(QStringLiteral(", ")), 名(s.未銷檢視), 名(s.對象欄),
                           名(s.未銷欄.value(s.未額位)));
    QVariantList 參數{對象.trimmed()};
    if (!月份.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(名(s.未銷月份欄));
        參數 << 月份.trimmed();
    }
    sql += QStringLiteral(" ORDER BY %1, %2").arg(名(s.未銷月份欄), 名(s.未銷欄.value(s.單據位)));
    QVector<QStringList> 列們;
    資料集 rs = cn.查詢(sql, 參數);
    for (const auto& 列 : rs.全部列()) {
        QStringList 格;
        for (int i = 0; i < 列.size(); ++i) {
            const QVariant& v = 列[i];
            const bool 數 = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong;
            格 << (數 ? 資料庫::數字文字(v.toDouble()) : v.toString().trimmed());
        }
        while (格.size() < s.明細欄.size()) 格 << QString();
        列們 << 格;
    }
    return 列們;
}

std::optional<QPair<QString, QString>> 查對象(資料庫連線& cn, const 銷帳設定& s,
                                             const QString& 文字) {
    const 資料集 rs = 代號名稱查找{名(s.對象欄), 名(s.對象簡稱欄)}.查一筆(
        cn, QStringLiteral("SELECT %1, %2 FROM %3").arg(名(s.對象欄), 名(s.對象簡稱欄), 名(s.對象表)), 文字,
        s.對象限啟用 ? QStringLiteral(" AND (停用日期 IS NULL OR 停用日期 = '')") : QString());
    if (rs.空的()) return std::nullopt;
    return QPair<QString, QString>{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}

bool 清除已收金額(const QString& 連線字串, const 銷帳設定& s) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    if (cn.單值(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(名(s.表頭表))).isValid()) {
        t.認可();
        return false;
    }
    cn.執行(QStringLiteral("UPDATE %1 SET %2 = '0'").arg(名(s.單據表), 名(s.已額欄)));
    t.認可();
    return true;
}

// ---- Entry --------------------------------------------------------------------------

QVector<std::optional<double>> 整批銷帳(double 合計, const QVector<double>& 未收) {
    QVector<std::optional<double>> r(未收.size());
    double 餘 = 合計;
    for (int i = 0; i < 未收.size(); ++i) {
        if (餘 == 0) continue;
        const double x = 未收[i] <= 餘 ? 未收[i] : 餘;
        r[i] = x;
        餘 -= x;
    }
    return r;
}

合計值 計算合計(const 銷帳設定& s, double 現金, double 票據, const QVector<QStringList>& 明細) {
    合計值 m;
    m.合計 = 現金 + 票據;
    for (const auto& 列 : 明細) {
        const double 未 = 資料庫::val(列.value(s.未額位));
        const double 沖 = 資料庫::val(列.value(s.沖帳位));
        const double 折 = 資料庫::val(列.value(s.折讓位));
        m.未收 += 未;
        m.沖帳 += 沖;
        m.折讓 += 折;
        m.總未收款 += 未 - 沖 - 折;
    }
    m.收款未銷 = m.合計 - m.沖帳;
    for (double* v : {&m.合計, &m.收款未銷, &m.總未收款, &m.沖帳, &m.折讓, &m.未收}) *v = 四捨五入(*v, 4);
    return m;
}

QVector<傳票分錄> 收款分錄(const 傳票金額& m) {
    const QString 帳款代號 = QStringLiteral("1201"), 帳款科目 = QStringLiteral("應收帳款");
    struct 借方 {
        QString 代號, 科目;
        double 金額;
    };
    QVector<借方> 借;
    if (m.現金 != 0) 借.append({QStringLiteral("1101"), QStringLiteral("現金"), m.現金});
    if (m.票據 != 0) 借.append({QStringLiteral("1202"), QStringLiteral("應收票據"), m.票據});
    if (m.折讓 != 0) 借.append({QStringLiteral("4102"), QStringLiteral("銷貨退回折讓"), m.折讓});
    QVector<傳票分錄> r;
    const double 貸 = m.現金 + m.票據 + m.折讓;
    for (int i = 0; i < 借.size(); ++i) {
        傳票分錄 e;
        e.借方代號 = 借[i].代號;
        e.借方科目 = 借[i].科目;
        e.借方金額 = 傳票過帳::金額文字(借[i].金額);
        e.借方單號 = m.參考;
        e.說明 = m.說明;
        if (i == 0) {
            e.貸方代號 = 帳款代號;
            e.貸方科目 = 帳款科目;
            e.貸方金額 = 傳票過帳::金額文字(貸);
            e.貸方單號 = m.參考;
            e.貸方說明 = m.說明;
        } else {
            e.貸方金額 = QStringLiteral("0");
        }
        r << e;
    }
    return r;
}

QVector<傳票分錄> 付款分錄(const 傳票金額& m) {
    struct 貸方 {
        QString 代號, 科目;
        double 金額;
    };
    QVector<貸方> 貸;
    if (m.現金 != 0) 貸.append({QStringLiteral("1101"), QStringLiteral("現金"), m.現金});
    if (m.票據 != 0) 貸.append({QStringLiteral("2203"), QStringLiteral("應付票據"), m.票據});
    if (m.折讓 != 0) 貸.append({QStringLiteral("5202"), QStringLiteral("進貨退出折讓"), m.折讓});
    QVector<傳票分錄> r;
    for (int i = 0; i < 貸.size(); ++i) {
        傳票分錄 e;
        e.貸方代號 = 貸[i].代號;
        e.貸方科目 = 貸[i].科目;
        e.貸方金額 = 傳票過帳::金額文字(貸[i].金額);
        e.貸方單號 = m.參考;
        e.貸方說明 = m.說明;
        if (i == 0) {
            e.借方代號 = QStringLiteral("2201");
            e.借方科目 = QStringLiteral("應付帳款");
            e.借方金額 = 傳票過帳::金額文字(m.現金 + m.票據 + m.折讓);
            e.借方單號 = m.參考;
            e.說明 = m.說明;
        } else {
            e.借方金額 = QStringLiteral("0");
        }
        r << e;
    }
    return r;
}

// ---- Save and delete ----------------------------------------------------------------

namespace {

// How far a written-off total stands past the slip's total, away from zero.
double 超出(double 總計, double 已額) {
    if (總計 > 0) return std::max(0.0, 已額 - 總計);
    if (總計 < 0) return std::max(0.0, 總計 - 已額);
    return std::fabs(已額);
}

// Amounts equal to the fourth decimal, through the one rounding.
bool 相等(double a, double b) { return 四捨五入(a - b, 4) == 0; }

// Σ(本次沖帳 + 折讓金額) of lines by slip (trimmed number).
QMap<QString, double> 各單金額(const 銷帳設定& s, const QVector<QStringList>& 明細) {
    QMap<QString, double> m;
    for (const auto& 列 : 明細) {
        const double 額 = 資料庫::val(列.value(s.沖帳位)) + 資料庫::val(列.value(s.折讓位));
        if (額 == 0) continue;
        m[列.value(s.單據位).trimmed()] += 額;
    }
    return m;
}

// A slip as the write-offs see it inside the transaction: its total (應額),
// its partner, and what it has received. The received amount is what its
// own partner's write-off lines hold (codes compared trimmed, as older files
// pad them) when any line names the slip, as the start-up corrections set
// it; another partner's line on the number (a write-off that an older
// history deletion kept when it deleted the slip that first had it) counts
// nothing. A slip no line names keeps its stored amount.
struct 單據現況 {
    double 總計 = 0, 已額 = 0;
    QString 對象;
};

std::optional<單據現況> 讀取單據(資料庫連線& cn, const 銷帳設定& s, const QString& 單) {
    const QString 應額表 = s.應額表.isEmpty() ? s.單據表 : s.應額表;
    const 資料集 rs = cn.查詢(
        QStringLiteral(
            "SELECT (SELECT a.%1 FROM %5 a WHERE a.%4 = t.%4), t.%2, t.%6, "
            "EXISTS (SELECT 1 FROM %7 w WHERE trim(w.%4) = t.%4), "
            "(SELECT total(val(w.本次沖帳) + val(w.折讓金額)) FROM %7 w JOIN %8 h ON h.%9 = w.%9 "
            "WHERE trim(w.%4) = t.%4 AND trim(coalesce(h.%6, '')) = trim(coalesce(t.%6, ''))) "
            "FROM %3 t WHERE t.%4 = ?")
            .arg(名(s.應額欄), 名(s.已額欄), 名(s.單據表), 名(s.單據欄), 名(應額表), 名(s.對象欄),
                 名(s.明細表), 名(s.表頭表), 名(s.單號欄)),
        {單});
    if (rs.空的()) return std::nullopt;
    單據現況 r;
    r.總計 = 資料庫::val(rs.文字(0));
    r.已額 = rs.值(3).toInt() != 0 ? 資料庫::val(資料庫::數字文字(rs.值(4).toDouble()))
                                   : 資料庫::val(rs.文字(1));
    r.對象 = rs.文字(2).trimmed();
    return r;
}

// Takes the old amounts back from the slips and applies the new ones, on the
// slips of 對象 (the write-off's partner) alone: a line of 對象 on another
// partner's slip never counted for that slip and moves nothing there. A save
// (檢查 true) refuses what would carry a slip further past its total or
// further across zero (below it; above it on a return), a new or changed
// amount on a slip that is gone or another partner's. Runs before the old
// lines leave the file: the received amount it starts from counts them.
void 過帳單據(資料庫連線& cn, const 銷帳設定& s, const QMap<QString, double>& 舊,
              const QMap<QString, double>& 新, bool 檢查, const QString& 對象) {
    QStringList 單們 = 舊.keys();
    for (const auto& k : 新.keys())
        if (!單們.contains(k)) 單們 << k;
    單們.sort();
    for (const auto& 單 : 單們) {
        const double o = 舊.value(單), n = 新.value(單);
        if (相等(o, n)) continue;
        const auto 現 = 讀取單據(cn, s, 單);
        if (!現) {
            if (檢查 && n != 0) throw 單據失敗(s.不存在訊息.arg(單));
            continue;
        }
        // A new or changed amount only on the partner's own slips.
        if (現->對象 != 對象.trimmed()) {
            if (檢查 && n != 0) throw 單據失敗(s.他方訊息.arg(單));
            continue;
        }
        const double 總計 = 現->總計;
        const double 之前 = 現->已額;
        const double 之後 = 資料庫::val(資料庫::數字文字(之前 - o + n));
        if (檢查) {
            // Measured on the slip's side of zero: a return's amounts are negative.
            const double 號 = 總計 < 0 ? -1 : 1;
            if (四捨五入(號 * 之後, 4) < 0 && 四捨五入(號 * (之後 - 之前), 4) < 0)
                throw 單據失敗(
                    s.反向訊息.arg(單, 號 > 0 ? QStringLiteral("小於") : QStringLiteral("大於")));
            if (四捨五入(超出(總計, 之後) - 超出(總計, 之前), 4) > 0)
                throw 單據失敗(s.超額訊息.arg(單));
        }
        if (s.請款欄.isEmpty()) {
            cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(名(s.單據表), 名(s.已額欄), 名(s.單據欄)),
                    {資料庫::數字文字(之後), 單});
        } else {
            cn.執行(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                        .arg(名(s.單據表), 名(s.已額欄), 名(s.請款欄), 名(s.單據欄)),
                    {資料庫::數字文字(之後),
                     已結清(總計, 之後) ? QStringLiteral("Y") : QStringLiteral("N"), 單});
        }
    }
}

// The grid rows with their amount figures (應額, 已額, 未額) as the file
// holds them, not as the caller typed them: a row of a stored line keeps
// what that line holds; any other row takes its slip's total and received
// amount now, and what is open of them; a row on a slip that is missing or
// another partner's counts nothing open. A new row with an amount whose
// slip total (應額) is not the one the partner's slip holds now is refused
// (單據異動訊息). Amounts are rounded to the books' four places.
QVector<QStringList> 依檔案的列(資料庫連線& cn, const 銷帳設定& s, const QString& 對象,
                                const QVector<QStringList>& 要求列,
                                const QVector<QStringList>& 舊明細) {
    QVector<QStringList> out;
    QSet<QString> 已列;
    for (const QStringList& 原 : 要求列) {
        QStringList 格 = 原;
        while (格.size() < s.明細欄.size()) 格 << QString();
        for (auto& c : 格) c = c.trimmed();
        const QString 單 = 格[s.單據位];
        // A slip is one row: twice, its open amount would count twice.
        if (!單.isEmpty() && 已列.contains(單)) throw 單據失敗(s.重列訊息.arg(單));
        已列.insert(單);
        const auto 舊 = std::find_if(舊明細.cbegin(), 舊明細.cend(),
                                     [&](const QStringList& l) { return l.value(s.單據位) == 單; });
        if (舊 != 舊明細.cend()) {
            for (int i : {s.應額位, s.已額位, s.未額位}) 格[i] = 舊->value(i);
        } else {
            auto 現 = 讀取單據(cn, s, 單);
            if (現 && 現->對象 != 對象) 現.reset();
            const double 應 = !現 ? 0 : 四捨五入(現->總計, 4);
            const double 已 = !現 ? 0 : 四捨五入(現->已額, 4);
            // A row written off is the slip the screen listed: the slip's
            // total as shown is the one stored under its number now (a
            // number freed and taken by another slip, or the slip changed,
            // is not). What other write-offs took meanwhile is the overrun
            // checks' to weigh.
            const bool 有額 = 資料庫::val(格[s.沖帳位]) != 0 || 資料庫::val(格[s.折讓位]) != 0;
            if (有額 && 現 && 四捨五入(資料庫::val(格[s.應額位]), 4) != 應)
                throw 單據失敗(s.單據異動訊息.arg(單));
            格[s.應額位] = 資料庫::數字文字(應);
            格[s.已額位] = 資料庫::數字文字(已);
            格[s.未額位] = 資料庫::數字文字(四捨五入(應 - 已, 4));
        }
        for (int i : s.金額位) 格[i] = 資料庫::數字文字(四捨五入(資料庫::val(格[i]), 4));
        out << 格;
    }
    return out;
}

void 檢查鎖定(const 銷帳設定& s, const 銷帳單& 存) {
    for (int i = 0; i < s.鎖定欄.size(); ++i)
        if (!存.文字(s.鎖定欄[i]).isEmpty())
            throw 單據失敗(s.鎖定訊息.value(i), QStringLiteral("警告"));
}

// Runs 工作, turning a duplicate key into its own text (the number's own
// duplicate is checked before and has its own message).
template <typename F>
void 重複鍵為錯誤(F&& 工作) {
    try {
        工作();
    } catch (const 資料庫錯誤& e) {
        if (e.種類() == 錯誤種類::重複鍵) throw 單據失敗(e.訊息());
        throw;
    }
}

}  // namespace

結果 儲存(const QString& 連線字串, const 銷帳設定& s, const 儲存要求& 要求) {
    const QString 標題 = 要求.新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
    QString 單號 = 要求.表頭.value(s.單號欄).toString().trimmed();
    const QString 舊 = 要求.目前單號.trimmed();
    QString 日期 = 要求.表頭.value(s.日期欄).toString().trimmed();
    QString 到期日 = 要求.表頭.value(QStringLiteral("到期日")).toString();
    const double 現金 = 四捨五入(資料庫::val(要求.表頭.value(s.現金欄).toString()), 4);
    const double 票據 = 四捨五入(資料庫::val(要求.表頭.value(s.票據欄).toString()), 4);
    const QString 對象 = 要求.表頭.value(s.對象欄).toString().trimmed();

    auto r = 單據交易::執行(連線字串, {s.單號重複訊息, 標題}, [&](資料庫連線& cn) {
        QVector<QStringList> 舊明細;
        // The partner must be in the file as the screen named it, the date
        // given; a saved write-off keeps its partner.
        if (日期.isEmpty() || 對象.isEmpty() ||
            cn.查詢(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(名(s.對象表), 名(s.對象欄)), {對象})
                .空的())
            throw 單據失敗(s.對象空白訊息);
        // The form's date checks, again for any caller: a write-off is
        // numbered, booked and listed by its date, taken (a 6-digit one
        // padded) as every slip's service takes it.
        QString 焦點;
        檢查單據日期({{&日期, s.日期欄, QStringLiteral("「日期」日期輸入錯誤!")},
                      {&到期日, QStringLiteral("到期日"), QStringLiteral("「到期日」日期輸入錯誤!")}},
                     &焦點);
        const QString 科目 = 要求.表頭.value(QStringLiteral("會計科目代號")).toString().trimmed();
        if (!科目.isEmpty() &&
            cn.查詢(QStringLiteral("SELECT 1 FROM 會計科目資料 WHERE 會計科目 = ?"), {科目}).空的())
            throw 單據失敗(QStringLiteral("「會計科目」%1 資料不存在!").arg(科目));
        if (要求.新增) {
            if (單號.isEmpty()) 單號 = 下一單號(cn, s, 單號前置(日期));
            if (單號存在(cn, s, 單號)) throw 單據失敗(s.單號重複訊息);
        } else {
            if (!要求.原單) throw 單據失敗(s.未顯示訊息);
            auto 存 = 讀取原樣(cn, s, 舊);
            if (!存) throw 單據失敗(s.已刪除訊息);
            檢查鎖定(s, *存);
            if (存->表頭 != 要求.原單->表頭 || 存->明細 != 要求.原單->明細)
                throw 單據失敗(s.異動訊息);
            if (單號.isEmpty()) throw 單據失敗(s.單號空白訊息);
            if (單號 != 舊 && 單號存在(cn, s, 單號)) throw 單據失敗(s.單號重複訊息);
            if (存->文字(s.對象欄) != 對象) throw 單據失敗(s.異動訊息);
            舊明細 = 存->明細;
        }
        const QVector<QStringList> 列們 = 依檔案的列(cn, s, 對象, 要求.明細, 舊明細);
        // The lines written: grid rows with an amount, 序 = the row.
        QVector<QStringList> 新明細;
        for (int r = 0; r < 列們.size(); ++r) {
            QStringList 格 = 列們[r];
            if (資料庫::val(格[s.沖帳位]) == 0 && 資料庫::val(格[s.折讓位]) == 0) continue;
            格[s.原資料位] = QStringLiteral("Y");
            格[s.原沖帳位] = 格[s.沖帳位];
            格[s.原折讓位] = 格[s.折讓位];
            格[s.序位] = QString::number(r + 1);
            新明細 << 格;
        }
        const 合計值 合 = 計算合計(s, 現金, 票據, 列們);
        過帳單據(cn, s, 各單金額(s, 舊明細), 各單金額(s, 新明細), true, 對象);
        // What the lines write off comes out of the money the write-off brings
        // (the voucher posts cash, cheque and allowance; the slips take the
        // lines): more would settle slips with money never received. Lines
        // that net to nothing, a return against a sale, need none.
        if (四捨五入(合.沖帳 + 合.折讓, 4) > 四捨五入(合.合計 + 合.折讓, 4))
            throw 單據失敗(QStringLiteral("本次沖帳與折讓共 %1, 超過現金 %2、支票 %3 與折讓 %4 的合計 %5!")
                               .arg(資料庫::數字文字(四捨五入(合.沖帳 + 合.折讓, 4)), 資料庫::數字文字(現金),
                                    資料庫::數字文字(票據), 資料庫::數字文字(合.折讓),
                                    資料庫::數字文字(四捨五入(合.合計 + 合.折讓, 4))));

        重複鍵為錯誤([&] {
            QString 前傳票ID;
            QMap<QString, QVariant> 值;
            for (const auto& c : s.文字欄) 值.insert(c, 要求.表頭.value(c).toString().trimmed());
            for (const auto& c : s.數字欄)
                值.insert(c, 四捨五入(資料庫::val(要求.表頭.value(c).toString()), 4));
            值[s.日期欄] = 日期;
            if (值.contains(QStringLiteral("到期日"))) 值[QStringLiteral("到期日")] = 到期日;
            值[s.合計欄] = 合.合計;
            值[s.未銷欄名] = 合.收款未銷;
            值[s.總未欄] = 合.總未收款;
            值[s.對象欄] = 對象;
            QStringList 欄們, 標記;
            QVariantList 參數;
            for (auto it = 值.cbegin(); it != 值.cend(); ++it) {
                欄們 << 名(it.key());
                參數 << it.value();
            }
            if (要求.新增) {
                欄們 << 名(s.單號欄);
                參數 << 單號;
                for (int i = 0; i < 欄們.size(); ++i) 標記 << QStringLiteral("?");
                cn.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(名(s.表頭表), 欄們.join(QStringLiteral(", ")), 標記.join(QStringLiteral(", "))),
                        參數);
            } else {
                if (單號 != 舊) {
                    for (const auto& t : s.連結表) 單據記錄::改連結(cn, t, s.單號欄, 舊, 單號);
                    單據記錄::改連結(cn, s.記錄表, s.單號欄, 舊, 單號);
                }
                前傳票ID = 傳票過帳::讀取ID(cn, s.傳票字 + 舊);
                cn.執行(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(名(s.明細表), 名(s.單號欄)), {舊});
                QStringList 設;
                for (const auto& c : 欄們) 設 << c + QStringLiteral(" = ?");
                設 << 名(s.單號欄) + QStringLiteral(" = ?");
                參數 << 單號 << 舊;
                cn.執行(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(名(s.表頭表), 設.join(QStringLiteral(", ")), 名(s.單號欄)),
                        參數);
            }
            QStringList 明細名, 明細標;
            for (const auto& c : s.明細欄) {
                明細名 << 名(c);
                明細標 << QStringLiteral("?");
            }
            const QString 插明細 = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(名(s.明細表), 明細名.join(QStringLiteral(", ")),
                                            明細標.join(QStringLiteral(", ")));
            for (QStringList 格 : 新明細) {
                格[s.單號位] = 單號;
                QVariantList p;
                for (int i = 0; i < 格.size(); ++i)
                    p << (i == s.序位 ? QVariant(格[i].toInt()) : QVariant(格[i]));
                cn.執行(插明細, p);
            }

            // The partner's bank and account of the cheque, once per pair.
            if (!s.銀行表.isEmpty()) {
                const QString 銀行 = 要求.表頭.value(s.票面銀行欄).toString().trimmed();
                const QString 帳號 = 要求.表頭.value(s.帳號欄).toString().trimmed();
                const QString 對象 = 值[s.對象欄].toString();
                if (!銀行.isEmpty() || !帳號.isEmpty()) {
                    const bool 有 =
                        cn.單值(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND 銀行名稱 = ? AND 帳號 = ?")
                                    .arg(名(s.銀行表), 名(s.對象欄)),
                                {對象, 銀行, 帳號})
                            .isValid();
                    if (!有) {
                        const int 序 = 單據記錄::下一序(cn, s.銀行表, s.對象欄, 對象);
                        cn.執行(QStringLiteral("INSERT INTO %1 (%2, 序, 銀行名稱, 帳號) VALUES (?, ?, ?, ?)")
                                    .arg(名(s.銀行表), 名(s.對象欄)),
                                {對象, 序, 銀行, 帳號});
                    }
                }
            }

            // The voucher: the old one goes with its lines, by its reference;
            // a new receipt has none yet.
            if (!要求.新增) 傳票過帳::刪除(cn, s.傳票字 + 舊);
            if (!要求.不產生傳票 && (合.合計 != 0 || 合.折讓 != 0)) {
                const QString ID = 前傳票ID.isEmpty() ? 單據編號::下一傳票ID(cn, 日期) : 前傳票ID;
                QString 簡稱 = cn.單值(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                           .arg(名(s.對象簡稱欄), 名(s.對象表), 名(s.對象欄)),
                                       {值[s.對象欄]})
                                   .toString()
                                   .trimmed();
                傳票金額 m{現金, 票據, 合.折讓, s.傳票字 + 單號, 簡稱 + QStringLiteral(",") + 單號};
                傳票過帳::寫入(cn, ID, 日期, m.參考, s.分錄(m));
            }
            單據記錄::附加(cn, s.記錄表, s.單號欄, 單號, 要求.使用者, 系統時鐘::現在());
        });
    });
    結果 out{r, 單號};
    if (r.成功) {
        out.訊息 = 要求.新增 ? QStringLiteral("資料儲存完畢!") : QStringLiteral("資料更新完畢!");
        out.標題 = 要求.新增 ? QStringLiteral("資料儲存") : QStringLiteral("資料更新");
    }
    return out;
}

namespace {

結果 刪除銷帳(const QString& 連線字串, const 銷帳設定& s, const QString& 單號, const 銷帳單& 原單) {
    const QString 號 = 單號.trimmed();
    auto r = 單據交易::執行(連線字串, {s.單號重複訊息, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
        auto 存 = 讀取原樣(cn, s, 號);
        if (!存) throw 單據失敗(s.已刪除訊息);
        檢查鎖定(s, *存);
        if (存->表頭 != 原單.表頭 || 存->明細 != 原單.明細) throw 單據失敗(s.異動訊息);
        for (int i = 0; i < s.連結表.size(); ++i) {
            if (cn.單值(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(名(s.連結表[i]), 名(s.單號欄)),
                        {號})
                    .isValid())
                throw 單據失敗(s.連結名稱.value(i) + QStringLiteral("中包含此筆相關資料, 故無法刪除資料!"),
                               QStringLiteral("警告"));
        }
        // Checked as a save is: taking a write-off away may carry a slip past
        // its total or across zero when a later write-off corrected it.
        過帳單據(cn, s, 各單金額(s, 存->明細), {}, true, 存->文字(s.對象欄));
        for (const auto& t : {s.表頭表, s.明細表, s.記錄表})
            cn.執行(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(名(t), 名(s.單號欄)), {號});
        for (const auto& 字 : s.刪除傳票字) 傳票過帳::刪除(cn, 字 + 號);
    });
    結果 out{r, 號};
    if (r.成功) {
        out.訊息 = QStringLiteral("資料刪除完畢!");
        out.標題 = QStringLiteral("資料刪除");
    }
    return out;
}

}  // namespace

結果 刪除(const QString& 連線字串, const 銷帳設定& s, const QString& 單號, const 銷帳單& 原單) {
    return 刪除銷帳(連線字串, s, 單號, 原單);
}

}  // namespace 銷帳
