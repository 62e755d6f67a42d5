#include "purchases/進貨資料.h"

#include <cmath>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/代號修剪.h"
#include "slips/傳票過帳.h"
#include "slips/單據日期.h"
#include "slips/單據移動.h"
#include "slips/單據編號.h"
#include "slips/單據記錄.h"
#include "slips/庫存過帳.h"

const QVector<QString 進貨明細列::*>& 進貨明細欄() {
    using L = 進貨明細列;
    static const QVector<QString L::*> 欄{&L::序,  &L::產品代號, &L::產品名稱, &L::數量, &L::單位,
                                         &L::單價, &L::小計,     &L::成本價格, &L::成本, &L::備註};
    return 欄;
}

namespace 進貨資料 {

namespace {

const 單號規則 規則{QStringLiteral("進貨資料"), QStringLiteral("進貨單號"), 用完訊息, 0, 9};

QString 數(double v) { return 資料庫::數字文字(v); }
double val(const QString& s) { return 資料庫::val(s); }
QString 參考(const QString& 單號) { return QStringLiteral("進") + 單號; }

const QString 表頭欄位 = QStringLiteral(
    "進貨單號, 廠商代號, 異動日期, 聯絡電話, 傳真號碼, 申購人員代號, 申購人員, 採購人員代號, "
    "採購人員, 發票號碼, 帳款確認, 稅率別, 備註, 成本, 合計, 稅額, 總計, 報價單號, 請款年月");

// An empty text of a column the copy leaves without value is stored as null.
QVariant 值或無(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// The 19 header values in 表頭欄位's order.
QVariantList 表頭值(const 進貨表頭& h) {
    return {h.進貨單號, h.廠商代號,         h.異動日期,         h.聯絡電話,
            h.傳真號碼, h.申購人員代號,     h.申購人員,         h.採購人員代號,
            h.採購人員, 值或無(h.發票號碼), 值或無(h.帳款確認), h.稅率別,
            h.備註,     數(h.成本),         數(h.合計),         數(h.稅額),
            數(h.總計), 值或無(h.報價單號), h.請款年月};
}

void 修剪(進貨表頭& h) {
    代號修剪::修剪({&h.進貨單號, &h.廠商代號, &h.異動日期, &h.聯絡電話, &h.傳真號碼,
                    &h.申購人員代號, &h.申購人員, &h.採購人員代號, &h.採購人員, &h.發票號碼,
                    &h.帳款確認, &h.稅率別, &h.備註, &h.報價單號, &h.請款年月});
}

bool 已入庫(const 進貨表頭& h) { return !h.帳款確認.trimmed().isEmpty(); }

// Whether payments write the stored slip off: a paid amount, or a line of
// its vendor's payments with an amount naming it (also when the lines add up
// to 0).
bool 有付款(資料庫連線& cn, const 進貨單& 舊, const QString& 單號) {
    return 四捨五入(val(舊.已付金額), 4) != 0 ||
           單據記錄::有銷帳(cn, 單據記錄::付款沖帳(), 單號, 舊.表頭.廠商代號);
}

// A changed slip that payments write off stays a payable: received on the
// same date (clearing 帳款確認 takes the payable away under them, another
// date moves its voucher and payable month), the same vendor's (the
// payments are that vendor's) under the same tax kind, with a total its paid
// amount does not lie past. It stays in the payable month it was paid in:
// the vendor's closing day changed since does not move it away from the
// payments that name that month.
void 檢查付款(資料庫連線& cn, const 進貨單& 舊, const QString& 單號, 進貨表頭& 新) {
    if (!有付款(cn, 舊, 單號)) return;
    if (!已入庫(新)) throw 單據失敗(確認付款訊息);
    if (新.帳款確認.trimmed() != 舊.表頭.帳款確認.trimmed()) throw 單據失敗(確認日期付款訊息);
    if (新.廠商代號.trimmed() != 舊.表頭.廠商代號.trimmed()) throw 單據失敗(廠商付款訊息);
    if (新.稅率別.trimmed() != 舊.表頭.稅率別.trimmed()) throw 單據失敗(稅率別付款訊息);
    if (總計低於已額(舊.表頭.總計, 新.總計, val(舊.已付金額))) throw 單據失敗(總計付款訊息);
    if (const QString 月 = 舊.表頭.請款年月.trimmed(); !月.isEmpty()) 新.請款年月 = 月;
}

// The dates the form checks, again whoever the caller: a slip numbered by,
// or received (its goods, voucher and payable month) on, a date that is no
// date is wrong in every list. A copy's price records take 原異動日期.
void 檢查日期欄(進貨表頭& h, QString* 焦點) {
    const QString 日期錯誤 = QStringLiteral("「採購日期」日期輸入錯誤!");
    檢查單據日期({{&h.異動日期, QStringLiteral("txt異動日期"), 日期錯誤,
                   QStringLiteral("「廠商」、「採購日期」欄位不可為空白!"), QStringLiteral("txt廠商代號")},
                  {&h.帳款確認, QStringLiteral("txt帳款確認"), QStringLiteral("「入帳確認」日期輸入錯誤!")},
                  {&h.原異動日期, QStringLiteral("txt異動日期"), 日期錯誤}},
                 焦點);
}

// The stored slip, refused when it is gone or saved or paid since it was shown.
進貨單 讀取未變(資料庫連線& cn, const QString& 單號, const QString& 顯示戳記) {
    進貨單 舊;
    if (!讀取(cn, 單號, &舊) || 戳記(cn, 單號) != 顯示戳記) throw 單據失敗(異動訊息);
    return 舊;
}

void 寫入明細(資料庫連線& cn, const QString& 單號, const 進貨表頭& h, const QString& 簡稱,
              const QVector<進貨明細列>& 明細, bool 記價) {
    // A copy's price records keep the date of the slip copied.
    const QString& 調價日期 = h.原異動日期.isEmpty() ? h.異動日期 : h.原異動日期;
    for (const auto& 列 : 明細) {
        const QString 代號 = 列.產品代號.trimmed();
        const double 數量 = val(列.數量);
        const double 單價 = 傳票過帳::入帳金額(val(列.單價));
        cn.執行(QStringLiteral(
                    "INSERT INTO 進貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                    "成本價格, 成本, 備註, 進貨單號) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {val(列.序), 代號, 列.產品名稱.trimmed(), 數(數量), 列.單位.trimmed(), 數(單價),
                 數(傳票過帳::入帳金額(val(列.小計))), 數(傳票過帳::入帳金額(val(列.成本價格))),
                 數(傳票過帳::入帳金額(val(列.成本))), 列.備註.trimmed(), 單號});
        if (記價) 記錄價格(cn, h.廠商代號, 簡稱, 調價日期, 代號, 數量, 單價);
    }
}

bool 總計相符(const 進貨表頭& h) { return ::總計相符(h.合計, h.稅額, h.總計); }

// Amounts that may not be typed (設定4): every line's amount is its quantity
// times its price and the totals follow the lines under the tax kind at the
// vendor's rate, as the form works them out before it saves, whatever the
// caller handed (the caller refuses a kind outside the three first).
void 依明細計算(資料庫連線& cn, 進貨表頭& h, QVector<進貨明細列>& 明細) {
    const double 發票稅率 = val(
        cn.單值(QStringLiteral("SELECT 發票稅率 FROM 廠商資料 WHERE 廠商代號 = ?"), {h.廠商代號})
            .toString());
    const 合計金額 t = 重算合計(明細, h.稅率別, 發票稅率, true);
    h.成本 = t.成本;
    if (t.有效) {
        h.合計 = t.合計;
        h.稅額 = t.稅額;
        h.總計 = t.總計;
    }
    for (double* d : {&h.成本, &h.合計, &h.稅額, &h.總計}) *d = 傳票過帳::入帳金額(*d);
}

}  // namespace

void 移動庫存(資料庫連線& cn, const 進貨表頭& h, const QVector<進貨明細列>& 明細, double 方向) {
    if (h.帳款確認.trimmed().isEmpty()) return;
    for (const auto& 列 : 明細)
        庫存過帳::調整產品(cn, 列.產品代號.trimmed(),
                           方向 * val(列.數量));
}

void 記錄價格(資料庫連線& cn, const QString& 廠商代號, const QString& 簡稱, const QString& 日期,
              const QString& 代號, double 數量, double 單價) {
    if (代號.isEmpty()) return;
    if (單價 != 0)
        cn.執行(QStringLiteral("UPDATE 產品資料 SET 成本價格 = ? WHERE 產品代號 = ?"),
                {數(單價), 代號});
    const QVariantList 值{廠商代號, 簡稱, 日期, 數(數量), 數(單價), 代號};
    if (cn.執行(QStringLiteral(
                    "UPDATE 產品調價記錄 SET 廠商代號 = ?, 廠商簡稱 = ?, 調價日期 = ?, 數量 = ?, "
                    "單價 = ?, 產品代號 = ? WHERE 產品代號 = ? AND 廠商代號 = ?"),
                值 + QVariantList{代號, 廠商代號}) == 0)
        cn.執行(QStringLiteral(
                    "INSERT INTO 產品調價記錄 (廠商代號, 廠商簡稱, 調價日期, 數量, 單價, 產品代號) "
                    "VALUES (?, ?, ?, ?, ?, ?)"),
                值);
}

QString 傳票參考(const QString& 單號) { return 參考(單號); }

QVector<傳票分錄> 自動傳票分錄(const QString& 單號, const 進貨表頭& h, const QString& 簡稱) {
    const QString 參 = 參考(單號);
    const QString 說明 = 單號 + QStringLiteral(" , ") + 簡稱;
    auto 借方 = [&](const char16_t* 代號, const char16_t* 科目, double 金額) {
        傳票分錄 e;
        e.借方代號 = QString::fromUtf16(代號);
        e.借方科目 = QString::fromUtf16(科目);
        e.借方金額 = 數(金額);
        e.借方單號 = 參;
        e.說明 = 說明;
        return e;
    };
    傳票分錄 一 = 借方(u"5201", u"進貨", h.合計);
    一.貸方代號 = QStringLiteral("2201");
    一.貸方科目 = QStringLiteral("應付帳款");
    一.貸方金額 = 數(h.總計);
    一.貸方單號 = 參;
    一.貸方說明 = 說明;
    QVector<傳票分錄> 分錄{一};
    if (h.稅額 != 0) 分錄.append(借方(u"1301", u"進項稅額", h.稅額));
    return 分錄;
}

void 寫入傳票(資料庫連線& cn, const QString& ID, const QString& 單號, const 進貨表頭& h,
              const QString& 簡稱) {
    傳票過帳::寫入(cn, ID, h.帳款確認, 參考(單號), 自動傳票分錄(單號, h, 簡稱));
}

bool 讀取(資料庫連線& cn, const QString& 單號, 進貨單* 單) {
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 表頭欄位 +
                          QStringLiteral(", 已付金額 FROM 進貨資料 WHERE 進貨單號 = ?"),
                      {單號});
    if (rs.空的()) return false;
    進貨表頭& h = 單->表頭;
    int c = 0;
    for (QString* s :
         {&h.進貨單號, &h.廠商代號, &h.異動日期, &h.聯絡電話, &h.傳真號碼, &h.申購人員代號,
          &h.申購人員, &h.採購人員代號, &h.採購人員, &h.發票號碼, &h.帳款確認, &h.稅率別, &h.備註})
        *s = rs.文字(c++);
    for (double* d : {&h.成本, &h.合計, &h.稅額, &h.總計}) *d = val(rs.文字(c++));
    h.報價單號 = rs.文字(c++);
    h.請款年月 = rs.文字(c++);
    單->已付金額 = rs.文字(c++);
    auto 明 =
        cn.查詢(QStringLiteral(
                    "SELECT 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, 成本, 備註 "
                    "FROM 進貨明細 WHERE 進貨單號 = ? ORDER BY 序"),
                {單號});
    單->明細.clear();
    for (; !明.eof(); 明.MoveNext()) {
        進貨明細列 列;
        int i = 0;
        for (QString 進貨明細列::*m : 進貨明細欄()) 列.*m = 明.文字(i++);
        單->明細.append(列);
    }
    return true;
}

QString 請款年月(資料庫連線& cn, const QString& 廠商代號, const QString& 帳款確認) {
    const QString 日期 = 帳款確認.trimmed();
    if (日期.isEmpty()) return {};
    auto rs = cn.查詢(QStringLiteral("SELECT 結帳日 FROM 廠商資料 WHERE 廠商代號 = ?"),
                      {廠商代號.trimmed()});
    if (rs.空的()) return {};
    return 取得請款年月(rs.文字(0).trimmed(), 日期);
}

QString 戳記(資料庫連線& cn, const QString& 單號) {
    進貨單 單;
    if (!讀取(cn, 單號, &單)) return {};
    const int 記錄數 =
        cn.單值(QStringLiteral("SELECT count(*) FROM 記錄_進貨 WHERE 進貨單號 = ?"), {單號})
            .toInt();
    QStringList 部分{QString::number(記錄數), 數(val(單.已付金額))};
    for (const QVariant& v : 表頭值(單.表頭)) 部分 << v.toString();
    for (const auto& 列 : 單.明細) {
        QStringList 格;
        for (QString 進貨明細列::*m : 進貨明細欄()) 格 << 列.*m;
        部分 << 格.join(QChar(0x1F));
    }
    return 部分.join(QChar(0x1E));
}

進貨儲存結果 儲存(const 進貨作業環境& 環境, 進貨儲存要求 要求, const QString& 錯誤標題) {
    進貨儲存結果 結果;
    修剪(要求.表頭);
    for (double* d : {&要求.表頭.成本, &要求.表頭.合計, &要求.表頭.稅額, &要求.表頭.總計})
        *d = 傳票過帳::入帳金額(*d);
    const bool 複製 = 要求.種類 == 進貨儲存種類::複製;
    const bool 修改 = 要求.種類 == 進貨儲存種類::修改;
    // The totals, the payable and the voucher follow the tax kind: a kind
    // outside the three has no rule for any of them, whatever the setting.
    if (!稅率別有效(要求.表頭.稅率別)) {
        結果.訊息 = 稅率別訊息;
        結果.標題 = QStringLiteral("錯誤");
        結果.焦點 = QStringLiteral("cbo稅率別");
        return 結果;
    }
    // With amounts that may not be typed the handed totals are not used.
    if (!環境.固定金額 && !總計相符(要求.表頭)) {
        結果.訊息 = 總計訊息;
        結果.標題 = QStringLiteral("錯誤");
        結果.焦點 = QStringLiteral("txt總計");
        return 結果;
    }
    QString 單號, 傳票ID;
    auto 工作 = [&](資料庫連線& cn) {
        進貨表頭 h = 要求.表頭;
        QVector<進貨明細列> 明細 = 要求.明細;
        if (複製) {
            h.發票號碼.clear();
            h.帳款確認.clear();
            h.報價單號.clear();
            for (int i = 0; i < 明細.size(); ++i) 明細[i].序 = QString::number(i + 1);
        }
        if (要求.交易前工作) 要求.交易前工作(cn, h);
        if (!複製) h.原異動日期.clear();
        檢查日期欄(h, &結果.焦點);
        // The vendor is on record as the slip was shown (another station may
        // have deleted it since).
        if (cn.單值(QStringLiteral("SELECT 1 FROM 廠商資料 WHERE 廠商代號 = ?"), {h.廠商代號})
                .isNull()) {
            結果.焦點 = QStringLiteral("txt廠商代號");
            throw 單據失敗(廠商不存在訊息.arg(h.廠商代號), QStringLiteral("錯誤"));
        }
        // The payable month follows the receipt date and the vendor whoever
        // the caller: a received slip without one would be posted to 2201 and
        // left off the open payables list.
        h.請款年月 = 請款年月(cn, h.廠商代號, h.帳款確認);
        if (環境.固定金額) 依明細計算(cn, h, 明細);
        if (!總計相符(h)) {
            結果.焦點 = QStringLiteral("txt總計");
            throw 單據失敗(總計訊息, QStringLiteral("錯誤"));
        }
        單號 = h.進貨單號;
        QString 原傳票ID;
        if (修改) {
            const QString& 舊號 = 要求.目前單號;
            const 進貨單 舊 = 讀取未變(cn, 舊號, 要求.顯示影像);
            檢查付款(cn, 舊, 舊號, h);
            if (單號.isEmpty()) throw 單據失敗(QStringLiteral("「採購單號」欄位不可為空白!"));
            代號修剪::檢查未用(cn, QStringLiteral("進貨資料"), QStringLiteral("進貨單號"), 單號,
                               舊號);
            單據記錄::改連結(cn, QStringLiteral("入庫作業"), QStringLiteral("進貨單號"), 舊號,
                             單號);
            原傳票ID = 傳票過帳::讀取ID(cn, 參考(舊號));
            for (const char16_t* 表 : {u"記錄_進貨", u"報價作業"})
                單據記錄::改連結(cn, QString::fromUtf16(表), QStringLiteral("進貨單號"), 舊號,
                                 單號);
            // The slip's own payment lines follow it; another vendor's line
            // on the number is no line of this slip.
            cn.執行(QStringLiteral("UPDATE 付款銷帳明細 SET 進貨單號 = ? WHERE 進貨單號 = ? AND ") +
                        單據記錄::本方條件(單據記錄::付款沖帳(), QStringLiteral("付款銷帳明細")),
                    {單號, 舊號, 舊.表頭.廠商代號});
            cn.執行(QStringLiteral("DELETE FROM 進貨明細 WHERE 進貨單號 = ?"), {舊號});
            移動庫存(cn, 舊.表頭, 舊.明細, -1);
            QStringList 設 = 表頭欄位.split(QStringLiteral(", "));
            for (QString& s : 設) s += QStringLiteral(" = ?");
            cn.執行(QStringLiteral("UPDATE 進貨資料 SET ") + 設.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE 進貨單號 = ?"),
                    表頭值(h) + QVariantList{舊號});
            傳票過帳::刪除(cn, 參考(舊號));
        } else {
            if (單號.isEmpty()) {
                const QString 前 =
                    單據編號::前置(h.異動日期, !複製, 環境.依日編號, 環境.時刻.date());
                單號 = 單據編號::下一單號(cn, 規則, 前, 環境.依日編號);
            }
            代號修剪::檢查未用(cn, QStringLiteral("進貨資料"), QStringLiteral("進貨單號"), 單號);
            h.進貨單號 = 單號;
            cn.執行(QStringLiteral("INSERT INTO 進貨資料 (") + 表頭欄位 +
                        QStringLiteral(", 已付金額) VALUES (?") +
                        QStringLiteral(", ?").repeated(19) + QStringLiteral(")"),
                    表頭值(h) + QVariantList{QStringLiteral("0")});
        }
        const QString 簡稱 =
            cn.單值(QStringLiteral("SELECT 廠商簡稱 FROM 廠商資料 WHERE 廠商代號 = ?"),
                    {h.廠商代號})
                .toString()
                .trimmed();
        寫入明細(cn, 單號, h, 簡稱, 明細, !修改);
        傳票ID.clear();
        if (!複製) {
            移動庫存(cn, h, 明細, 1);
            if (!環境.不產生傳票 && h.總計 != 0 && 已入庫(h)) {
                傳票ID = 原傳票ID.isEmpty() ? 單據編號::下一傳票ID(cn, h.帳款確認) : 原傳票ID;
                寫入傳票(cn, 傳票ID, 單號, h, 簡稱);
            }
        }
        單據記錄::附加(cn, QStringLiteral("記錄_進貨"), QStringLiteral("進貨單號"), 單號,
                       環境.使用者, 環境.時刻);
    };
    static_cast<單據交易::結果&>(結果) = 單據交易::執行(環境.連線字串, {重複訊息, 錯誤標題}, 工作);
    if (結果.成功) {
        結果.單號 = 單號;
        結果.傳票ID = 傳票ID;
    }
    return 結果;
}

單據交易::結果 刪除(const 進貨作業環境& 環境, const QString& 單號, const QString& 顯示戳記) {
    return 單據交易::執行(
        環境.連線字串, {重複訊息, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
            const 進貨單 舊 = 讀取未變(cn, 單號, 顯示戳記);
            // A slip that payments write off stays while their lines name it,
            // whatever they add up to: removing the lines would leave those
            // payments' unapplied amounts and vouchers off what they hold.
            // Lines without an amount go.
            if (有付款(cn, 舊, 單號)) throw 單據失敗(付款訊息, QStringLiteral("警告"));
            for (const char16_t* 表 : {u"進貨資料", u"進貨明細", u"記錄_進貨"})
                cn.執行(
                    QStringLiteral("DELETE FROM %1 WHERE 進貨單號 = ?").arg(QString::fromUtf16(表)),
                    {單號});
            // Another vendor's payment line on the number stays with its payment.
            cn.執行(QStringLiteral("DELETE FROM 付款銷帳明細 WHERE 進貨單號 = ? AND ") +
                        單據記錄::本方條件(單據記錄::付款沖帳(), QStringLiteral("付款銷帳明細")),
                    {單號, 舊.表頭.廠商代號});
            移動庫存(cn, 舊.表頭, 舊.明細, -1);
            const QString 報價 = 舊.表頭.報價單號.trimmed();
            if (!報價.isEmpty()) {
                const QVariant 其他 =
                    cn.單值(QStringLiteral("SELECT trim(進貨單號) FROM 進貨資料 WHERE 報價單號 = ? "
                                           "ORDER BY 異動日期 DESC, 進貨單號 DESC LIMIT 1"),
                            {報價});
                cn.執行(QStringLiteral("UPDATE 報價作業 SET 進貨單號 = ? WHERE 報價單號 = ?"),
                        {其他, 報價});
            }
            庫存過帳::刪除連結調整單(cn, 庫存過帳::調整單::入庫, 單號);
            傳票過帳::刪除(cn, 參考(單號));
        });
}

int 附加記錄(資料庫連線& cn, const QString& 單號, const 進貨作業環境& 環境) {
    return 單據記錄::附加(cn, QStringLiteral("記錄_進貨"), QStringLiteral("進貨單號"), 單號,
                          環境.使用者, 環境.時刻);
}

bool 可刪除(bool 管理者, const QString& 細部) {
    return 管理者 || 細部.size() < 8 || 細部[7] != QLatin1Char('1');
}

QString 前置(const QString& 單據日期, bool 依單據日期, bool 依日編號, const QDate& 今天) {
    return 單據編號::前置(單據日期, 依單據日期, 依日編號, 今天);
}

QString 下一單號(資料庫連線& cn, const QString& 前置, bool 依日編號) {
    return 單據編號::下一單號(cn, 規則, 前置, 依日編號);
}

QString 最新單號(資料庫連線& cn) {
    return cn
        .單值(QStringLiteral(
            "SELECT 進貨單號 FROM 進貨資料 ORDER BY 異動日期 DESC, 進貨單號 DESC LIMIT 1"))
        .toString()
        .trimmed();
}

int 移動(資料庫連線& cn, const QString& 方向, const QString& 日期, QString* 單號) {
    const bool 首末 = 方向 == QStringLiteral("第一筆") || 方向 == QStringLiteral("最末筆");
    const bool 向前 = 方向 == QStringLiteral("上一筆") || 方向 == QStringLiteral("最末筆");
    if (!首末 && 方向 != QStringLiteral("上一筆") && 方向 != QStringLiteral("下一筆")) return 0;
    單據移動::順序 o{QStringLiteral("進貨資料"), QStringLiteral("進貨單號"),
                     QStringLiteral("異動日期"), QStringLiteral("trim(進貨單號)")};
    o.無日期同空白 = true;
    using D = 單據移動::方向;
    const D d = 首末 ? (向前 ? D::最末筆 : D::第一筆) : (向前 ? D::上一筆 : D::下一筆);
    const QVariant 目標 = 單據移動::移動(cn, o, d, 日期, *單號);
    if (目標.isNull()) return 首末 ? 0 : 1;
    *單號 = 目標.toString();
    return 0;
}

double 整數金額(double 值) {
    // Products of decimal prices land a hair off the half (2 × 10.25).
    return 四捨五入(值, 0);
}

合計金額 重算合計(QVector<進貨明細列>& 明細, const QString& 稅率別, double 稅率, bool 重算小計) {
    合計金額 r;
    double S = 0;
    for (auto& 列 : 明細) {
        if (重算小計) 列.小計 = 數(整數金額(val(列.數量) * val(列.單價)));
        S += val(列.小計);
        r.成本 += val(列.成本);
    }
    r.成本 = 整數金額(r.成本);
    const QString 別 = 稅率別.trimmed();
    if (別 == QStringLiteral("外稅")) {
        r.合計 = S;
        r.稅額 = 整數金額(S * 稅率 / 100);
        r.總計 = r.合計 + r.稅額;
    } else if (別 == QStringLiteral("內稅")) {
        r.總計 = S;
        r.合計 = 整數金額(S / (1 + 稅率 / 100));
        r.稅額 = S - r.合計;
    } else if (別 == QStringLiteral("零稅")) {
        r.合計 = S;
        r.總計 = S;
    } else {
        r.有效 = false;
    }
    return r;
}

double 建議單價(資料庫連線& cn, const QString& 廠商代號, const QString& 產品代號) {
    // -1 stands for "no price found": an agreed cost of -1 goes on to the
    // history, and only a price of 0 or more found there is proposed.
    double 單價 = -1;
    const double 廠商價 = val(
        cn.單值(
              QStringLiteral("SELECT 成本價 FROM 廠商產品資料 WHERE 廠商代號 = ? AND 產品代號 = ?"),
              {廠商代號, 產品代號})
            .toString());
    if (廠商價 != 0) 單價 = 廠商價;
    if (單價 == -1) {
        auto rs = cn.查詢(
            QStringLiteral(
                "SELECT d.單價 FROM 進貨明細 d JOIN 進貨資料 h ON h.進貨單號 = d.進貨單號 "
                "WHERE h.廠商代號 = ? AND d.產品代號 = ? AND val(d.單價) <> 0 "
                "ORDER BY coalesce(h.異動日期, '') DESC, h.進貨單號 DESC, d.序 DESC LIMIT 1"),
            {廠商代號, 產品代號});
        if (!rs.空的()) 單價 = val(rs.文字(0));
    }
    if (單價 >= 0) return 單價;
    return val(
        cn.單值(QStringLiteral("SELECT 成本價格 FROM 產品資料 WHERE 產品代號 = ?"), {產品代號})
            .toString());
}

std::optional<QString> 特別注意(資料庫連線& cn, const QString& 廠商代號) {
    auto rs =
        cn.查詢(QStringLiteral("SELECT 特別注意 FROM 廠商資料 WHERE 廠商代號 = ?"), {廠商代號});
    if (rs.空的()) return std::nullopt;
    return rs.文字(0);
}

bool 儲存特別注意(資料庫連線& cn, const QString& 廠商代號, const QString& 特別注意) {
    return cn.執行(QStringLiteral("UPDATE 廠商資料 SET 特別注意 = ? WHERE 廠商代號 = ?"),
                   {特別注意.trimmed(), 廠商代號.trimmed()}) > 0;
}

}  // namespace 進貨資料
