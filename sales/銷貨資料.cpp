#include "sales/銷貨資料.h"

#include "core/通用工具.h"
#include "data/銷貨單別.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/代號修剪.h"
#include "sales/銷貨輸入.h"
#include "slips/傳票過帳.h"
#include "slips/單據日期.h"
#include "slips/單據移動.h"
#include "slips/單據編號.h"
#include "slips/單據記錄.h"
#include "slips/庫存過帳.h"

const QVector<QString 銷貨明細列::*>& 銷貨明細欄() {
    using L = 銷貨明細列;
    static const QVector<QString L::*> 欄{&L::序,   &L::產品代號, &L::產品名稱, &L::數量,
                                          &L::單位, &L::單價,     &L::小計,     &L::成本價格,
                                          &L::成本, &L::備註,     &L::BOM扣庫存};
    return 欄;
}

namespace 銷貨資料 {

namespace {

const 單號規則 規則{QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"),
                    QStringLiteral("銷貨單號已用完, 無法新增!"), 0, 9};

QString 數(double v) { return 資料庫::數字文字(v); }
double val(const QString& s) { return 資料庫::val(s); }

const QString 表頭欄位 = QStringLiteral(
    "銷貨單號, 異動日期, 單別, 下單號碼, 客戶代號, 稅率別, 聯絡電話, 傳真號碼, 聯絡人, 送貨地址, "
    "業務員代號, 司機代號, 司機, 備註, 成本, 合計, 稅額, 總計, 應收合計, 應收稅額, 應收總計, "
    "請款年月, 發票號碼, 請款, 報價單號, 審單, 回簽, 回簽日期");

// The 28 header values in 表頭欄位's order.
QVariantList 表頭值(const 銷貨表頭& h) {
    const double 號 = 是銷貨(h.單別) ? 1 : -1;
    return {h.銷貨單號,      h.異動日期,      h.單別,          h.下單號碼, h.客戶代號,   h.稅率別,
            h.聯絡電話,      h.傳真號碼,      h.聯絡人,        h.送貨地址, h.業務員代號, h.司機代號,
            h.司機,          h.備註,          數(h.成本),      數(h.合計), 數(h.稅額),   數(h.總計),
            數(號 * h.合計), 數(號 * h.稅額), 數(號 * h.總計), h.請款年月, h.發票號碼,   h.請款,
            h.報價單號,      h.審單,          h.回簽,          h.回簽日期};
}

void 修剪(銷貨表頭& h) {
    代號修剪::修剪({&h.銷貨單號, &h.異動日期, &h.單別,     &h.下單號碼, &h.客戶代號,   &h.稅率別,
                    &h.聯絡電話, &h.傳真號碼, &h.聯絡人,   &h.送貨地址, &h.業務員代號, &h.司機代號,
                    &h.司機,     &h.備註,     &h.請款年月, &h.發票號碼, &h.請款,       &h.報價單號,
                    &h.審單,     &h.回簽,     &h.回簽日期});
}

QString 參考(const QString& 單別, const QString& 單號) { return 單別.trimmed() + 單號; }

// A stored slip's voucher: under its kind's text and number, as the program
// and the older one wrote it; for a kind that tells nothing and no voucher
// there, under the kind the rule reads (where a rebuild writes it).
QString 存檔參考(資料庫連線& cn, const QString& 單別, const QString& 單號, int 號) {
    const QString 參 = 參考(單別, 單號);
    if (銷貨單別::可辨(單別) || !傳票過帳::讀取ID(cn, 參).isEmpty()) return 參;
    const QString 依規則 = 參考(銷貨單別::文字(號), 單號);
    return 傳票過帳::讀取ID(cn, 依規則).isEmpty() ? 參 : 依規則;
}

// Moves back what the stored lines of the slip 單號 moved: a sale's
// quantities return to stock, a return's leave it again, 號 being the
// stored slip's sign (銷貨單別::存檔號, read before its rows change); the
// flag says what moved, and a line that moved its components takes back
// what its save kept of them.
void 還原庫存(資料庫連線& cn, const QString& 單號, const 銷貨單& 舊, int 號) {
    const double 方向 = 號;
    for (const auto& 列 : 舊.明細)
        庫存過帳::還原銷貨行(cn, {單號, 列.序, 列.產品代號.trimmed(), 列.BOM扣庫存},
                             方向 * val(列.數量));
    庫存過帳::刪除元件異動(cn, 單號);
}

// Stock-out slips made for a sales slip go with their lines, their goods
// put back.
void 刪除出庫(資料庫連線& cn, const QString& 單號) {
    庫存過帳::刪除連結調整單(cn, 庫存過帳::調整單::出庫, 單號);
}

double 應收總計(const 銷貨表頭& h) { return 是銷貨(h.單別) ? h.總計 : -h.總計; }

// Whether receipts write the stored slip off: a received amount, or a line
// of its customer's receipts with an amount naming it (also when the lines
// add up to 0).
bool 有收款(資料庫連線& cn, const 銷貨單& 舊, const QString& 單號) {
    return 四捨五入(val(舊.已收金額), 4) != 0 ||
           單據記錄::有銷帳(cn, 單據記錄::收款沖帳(), 單號, 舊.表頭.客戶代號);
}

// The settled flag a changed slip is stored with. A slip that receipts write
// off (a received amount, or a receipt line with an amount naming it) has
// the flag the write-offs give it, from the received amount it keeps and its
// new receivable total: whatever the screen shows, under a total that
// changed or stands. Any other slip keeps the flag
// as shown.
QString 儲存後請款(資料庫連線& cn, const 銷貨單& 舊, const QString& 目前單號, const 銷貨表頭& 新) {
    if (!有收款(cn, 舊, 目前單號)) return 新.請款;
    return 已結清(應收總計(新), val(舊.已收金額)) ? QStringLiteral("Y") : QStringLiteral("N");
}

QString 請款月份(QString 年月) {
    年月 = 年月.trimmed();
    補零日期字串(年月, 5);
    return 年月;
}

// A changed slip that receipts write off stays what they were written off
// against: its kind (a change flips the receivable's sign under them), its
// number, its customer (the receipts are that customer's), its tax kind and
// billing month, and a receivable total the received amount does not lie past.
void 檢查收款(資料庫連線& cn, const 銷貨單& 舊, int 舊號, const QString& 目前單號,
              const 銷貨表頭& 新) {
    if (!有收款(cn, 舊, 目前單號)) return;
    if (舊號 != (是銷貨(新.單別) ? 1 : -1)) throw 單據失敗(單別收款訊息);
    if (新.銷貨單號.trimmed() != 目前單號.trimmed()) throw 單據失敗(單號收款訊息);
    if (新.客戶代號.trimmed() != 舊.表頭.客戶代號.trimmed()) throw 單據失敗(客戶收款訊息);
    if (新.稅率別.trimmed() != 舊.表頭.稅率別.trimmed()) throw 單據失敗(稅率別收款訊息);
    if (請款月份(新.請款年月) != 請款月份(舊.表頭.請款年月)) throw 單據失敗(請款年月收款訊息);
    if (總計低於已額(舊號 * 舊.表頭.總計, 應收總計(新), val(舊.已收金額)))
        throw 單據失敗(總計收款訊息);
}

// Amounts that may not be typed (設定4): every line's amount is its quantity
// times its price and the totals follow the lines under the tax kind at the
// customer's rate, as the form computes them before it saves (the caller
// refuses a kind outside the three first).
void 依明細計算(資料庫連線& cn, 銷貨表頭& h, QVector<銷貨明細列>& 明細) {
    const double 發票稅率 = val(
        cn.單值(QStringLiteral("SELECT 發票稅率 FROM 客戶資料 WHERE 客戶代號 = ?"), {h.客戶代號})
            .toString());
    const 合計金額 t = 重算合計(明細, h.稅率別, 銷貨輸入::合計稅率(h.稅率別, 發票稅率), true);
    h.成本 = 四捨五入(t.成本, 0);
    if (!t.有效) return;
    h.合計 = t.合計;
    h.稅額 = t.稅額;
    h.總計 = t.總計;
}

// The header's money to the places the books keep, then the checks every
// slip must pass whoever the caller: the total is the amount before tax plus
// the tax (the voucher balances by it), and the customer is on record.
void 檢查表頭(資料庫連線& cn, 銷貨表頭& h, QString* 焦點) {
    for (double* d : {&h.成本, &h.合計, &h.稅額, &h.總計}) *d = 傳票過帳::入帳金額(*d);
    if (!總計相符(h.合計, h.稅額, h.總計)) {
        *焦點 = QStringLiteral("txt總計");
        throw 單據失敗(總計不符訊息, QStringLiteral("錯誤"));
    }
    if (cn.單值(QStringLiteral("SELECT 1 FROM 客戶資料 WHERE 客戶代號 = ?"), {h.客戶代號})
            .isNull()) {
        *焦點 = QStringLiteral("txt客戶代號");
        throw 單據失敗(客戶不存在訊息.arg(h.客戶代號), QStringLiteral("錯誤"));
    }
}

// The dates the form checks, again whoever the caller: a slip numbered,
// booked and billed by a date that is no date is wrong in every list.
void 檢查日期欄(銷貨表頭& h, QString* 焦點) {
    檢查單據日期({{&h.異動日期, QStringLiteral("txt異動日期"), QStringLiteral("「銷貨日期」日期輸入錯誤!"),
                   QStringLiteral("「客戶」、「銷貨日期」欄位不可為空白!"), QStringLiteral("txt客戶代號")},
                  {&h.回簽日期, QStringLiteral("txt回簽日期"), QStringLiteral("「回簽日期」日期輸入錯誤!")},
                  {&h.請款年月, QStringLiteral("txt請款年月"), QStringLiteral("「請款年月」日期輸入錯誤!"),
                   {}, {}, true}},
                 焦點);
}

// The stored slip, refused when it is gone or changed since it was shown.
銷貨單 讀取未變(資料庫連線& cn, const QString& 單號, const QString& 顯示影像) {
    銷貨單 舊;
    if (!讀取(cn, 單號, &舊) || 影像(舊) != 顯示影像) throw 單據失敗(異動訊息);
    return 舊;
}

void 寫入明細(資料庫連線& cn, const QString& 單號, const 銷貨表頭& h, QVector<銷貨明細列>& 明細,
              bool 複製, bool 元件扣庫存) {
    const bool 出貨 = 是銷貨(h.單別);
    const double 號 = 出貨 ? 1 : -1;
    for (int i = 0; i < 明細.size(); ++i) {
        銷貨明細列& 列 = 明細[i];
        const QString 代號 = 列.產品代號.trimmed();
        const double 數量 = val(列.數量);
        const double 單價 = 傳票過帳::入帳金額(val(列.單價));
        const double 小計 = 傳票過帳::入帳金額(val(列.小計));
        const double 成本價格 = 傳票過帳::入帳金額(val(列.成本價格));
        const double 成本 = 傳票過帳::入帳金額(val(列.成本));
        列.單價 = 數(單價);
        列.小計 = 數(小計);
        列.成本價格 = 數(成本價格);
        列.成本 = 數(成本);
        列.BOM扣庫存 = 庫存過帳::決定扣庫存(cn, 代號, 數量, 出貨, 元件扣庫存);
        if (複製) 列.序 = QString::number(i + 1);
        cn.執行(
            QStringLiteral("INSERT INTO 銷貨明細 (序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                           "成本價格, 成本, 備註, BOM扣庫存, 銷貨單號, 應收數量, 應收小計) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {val(列.序), 代號, 列.產品名稱.trimmed(), 數(數量), 列.單位.trimmed(), 數(單價),
             數(小計), 成本價格, 成本, 列.備註.trimmed(), 列.BOM扣庫存, 單號, 數(號 * 數量),
             數(號 * 小計)});
        庫存過帳::過帳銷貨行(cn, {單號, 列.序, 代號, 列.BOM扣庫存}, -號 * 數量);
        if (!代號.isEmpty() && 單價 != 0) {
            if (cn.執行(QStringLiteral("UPDATE 客戶產品成本價 SET 成本價格 = ? "
                                       "WHERE 客戶代號 = ? AND 產品代號 = ?"),
                        {數(單價), h.客戶代號, 代號}) == 0)
                cn.執行(QStringLiteral("INSERT INTO 客戶產品成本價 (客戶代號, 產品代號, 成本價格) "
                                       "VALUES (?, ?, ?)"),
                        {h.客戶代號, 代號, 數(單價)});
        }
    }
}

void 寫入傳票(資料庫連線& cn, const QString& ID, const QString& 單號, const 銷貨表頭& h,
              const QString& 簡稱) {
    傳票過帳::寫入(cn, ID, h.異動日期, 參考(h.單別, 單號), 自動傳票分錄(單號, h, 簡稱));
}

// A delivery address the customer does not have on record becomes a further
// address row of that customer.
void 記錄送貨地址(資料庫連線& cn, const 銷貨表頭& h) {
    if (h.送貨地址.isEmpty() || h.客戶代號.isEmpty()) return;
    const QVariant 已有 = cn.單值(
        QStringLiteral(
            "SELECT 1 FROM 客戶資料 WHERE 客戶代號 = ? AND (通訊地址 = ? OR 送貨地址1 = ? "
            "OR 送貨地址2 = ? OR 送貨地址3 = ?) "
            "UNION ALL SELECT 1 FROM 客戶明細 WHERE 客戶代號 = ? AND 地址 = ? LIMIT 1"),
        {h.客戶代號, h.送貨地址, h.送貨地址, h.送貨地址, h.送貨地址, h.客戶代號, h.送貨地址});
    if (!已有.isNull()) return;
    const int 序 =
        單據記錄::下一序(cn, QStringLiteral("客戶明細"), QStringLiteral("客戶代號"), h.客戶代號);
    cn.執行(QStringLiteral("INSERT INTO 客戶明細 (聯絡人, 地址, 電話, 傳真, 客戶代號, 序) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {h.聯絡人, h.送貨地址, h.聯絡電話, h.傳真號碼, h.客戶代號, 序});
}

}  // namespace

bool 是銷貨(const QString& 單別) { return 銷貨單別::判斷(單別) == 銷貨單別::種類::銷貨; }

bool 單別有效(const QString& 單別) { return 銷貨單別::可辨(單別); }

QString 傳票參考(const QString& 單別, const QString& 單號) { return 參考(單別, 單號); }

namespace {

// The voucher lines of a sale (出貨) or a return.
QVector<傳票分錄> 傳票分錄of(const QString& 單號, const 銷貨表頭& h, const QString& 簡稱,
                             bool 出貨) {
    const QString 參 = 參考(h.單別, 單號);
    const QString 說明 = 單號 + QStringLiteral(" , ") + 簡稱;
    QVector<傳票分錄> 分錄;
    傳票分錄 一;
    auto 借 = [&](傳票分錄& e, const char16_t* 代號, const char16_t* 科目, double 金額) {
        e.借方代號 = QString::fromUtf16(代號);
        e.借方科目 = QString::fromUtf16(科目);
        e.借方金額 = 數(金額);
        e.借方單號 = 參;
        e.說明 = 說明;
    };
    auto 貸 = [&](傳票分錄& e, const char16_t* 代號, const char16_t* 科目, double 金額) {
        e.貸方代號 = QString::fromUtf16(代號);
        e.貸方科目 = QString::fromUtf16(科目);
        e.貸方金額 = 數(金額);
        e.貸方單號 = 參;
        e.貸方說明 = 說明;
    };
    if (出貨) {
        借(一, u"1201", u"應收帳款", h.總計);
        貸(一, u"4101", u"銷貨收入", h.合計);
    } else {
        借(一, u"4102", u"銷貨退回折讓", h.合計);
        貸(一, u"1201", u"應收帳款", h.總計);
    }
    分錄.append(一);
    if (h.稅額 != 0) {
        傳票分錄 二;
        if (出貨)
            貸(二, u"2301", u"銷項稅額", h.稅額);
        else
            借(二, u"2301", u"銷項稅額", h.稅額);
        分錄.append(二);
    }
    return 分錄;
}

}  // namespace

QVector<傳票分錄> 自動傳票分錄(const QString& 單號, const 銷貨表頭& h, const QString& 簡稱) {
    return 傳票分錄of(單號, h, 簡稱, 是銷貨(h.單別));
}

QVector<傳票分錄> 自動傳票分錄(資料庫連線& cn, const QString& 單號, const 銷貨表頭& h,
                               const QString& 簡稱) {
    const QVariant 檢視號 = 單別有效(h.單別) ? QVariant() : QVariant(銷貨單別::存檔號(cn, 單號));
    return 傳票分錄of(單號, h, 簡稱, 銷貨單別::號(h.單別, 檢視號) > 0);
}

bool 讀取(資料庫連線& cn, const QString& 單號, 銷貨單* 單) {
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 表頭欄位 +
                          QStringLiteral(", 已收金額, 付訂 FROM 銷貨資料 WHERE 銷貨單號 = ?"),
                      {單號});
    if (rs.空的()) return false;
    銷貨表頭& h = 單->表頭;
    QString* 文[] = {&h.銷貨單號,   &h.異動日期, &h.單別,     &h.下單號碼, &h.客戶代號,
                     &h.稅率別,     &h.聯絡電話, &h.傳真號碼, &h.聯絡人,   &h.送貨地址,
                     &h.業務員代號, &h.司機代號, &h.司機,     &h.備註};
    int c = 0;
    for (QString* s : 文) *s = rs.文字(c++);
    h.成本 = val(rs.文字(c++));
    h.合計 = val(rs.文字(c++));
    h.稅額 = val(rs.文字(c++));
    h.總計 = val(rs.文字(c++));
    c += 3;
    for (QString* s :
         {&h.請款年月, &h.發票號碼, &h.請款, &h.報價單號, &h.審單, &h.回簽, &h.回簽日期})
        *s = rs.文字(c++);
    單->已收金額 = rs.文字(c++);
    單->付訂 = rs.文字(c++);
    auto 明 = cn.查詢(
        QStringLiteral("SELECT 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本價格, "
                       "成本, 備註, BOM扣庫存 FROM 銷貨明細 WHERE 銷貨單號 = ? ORDER BY 序"),
        {單號});
    單->明細.clear();
    for (; !明.eof(); 明.MoveNext()) {
        銷貨明細列 列;
        int i = 0;
        for (QString 銷貨明細列::*m : 銷貨明細欄()) 列.*m = 明.文字(i++);
        單->明細.append(列);
    }
    return true;
}

QString 請款年月(資料庫連線& cn, const QString& 客戶代號, const QString& 日期) {
    const QString 結帳日 =
        cn.單值(QStringLiteral("SELECT 結帳日 FROM 客戶資料 WHERE 客戶代號 = ?"), {客戶代號.trimmed()})
            .toString()
            .trimmed();
    return 取得請款年月(結帳日, 日期.trimmed());
}

QString 影像(const 銷貨單& 單) {
    QStringList 部分;
    for (const QVariant& v : 表頭值(單.表頭)) 部分.append(v.toString());
    部分 << 單.已收金額 << 單.付訂;
    for (const auto& 列 : 單.明細) {
        QStringList 格;
        for (QString 銷貨明細列::*m : 銷貨明細欄()) 格.append(列.*m);
        部分.append(格.join(QChar(0x1F)));
    }
    return 部分.join(QChar(0x1E));
}

QString 影像(資料庫連線& cn, const QString& 單號) {
    銷貨單 單;
    return 讀取(cn, 單號, &單) ? 影像(單) : QString();
}

銷貨儲存結果 儲存(const 銷貨作業環境& 環境, 銷貨儲存要求 要求, const QString& 錯誤標題) {
    銷貨儲存結果 結果;
    // The kind as handed, blanks read as every reader reads them.
    const bool 單別可辨 = 單別有效(要求.表頭.單別);
    修剪(要求.表頭);
    銷貨表頭& h = 要求.表頭;
    const bool 複製 = 要求.種類 == 銷貨儲存種類::複製;
    QVector<銷貨明細列> 明細 = 要求.明細;
    QString 單號, 傳票ID;
    auto 工作 = [&](資料庫連線& cn) {
        明細 = 要求.明細;
        if (要求.交易前工作) 要求.交易前工作(cn, h);
        檢查日期欄(h, &結果.焦點);
        // The totals, the receivable, the voucher and the invoice all follow
        // the tax kind: a kind outside the three has no rule for any of them.
        if (!稅率別有效(h.稅率別)) {
            結果.焦點 = QStringLiteral("cbo稅率別");
            throw 單據失敗(稅率別訊息, QStringLiteral("錯誤"));
        }
        // The receivable's sign, the stock's direction, the cost's sign and
        // the voucher follow the kind: a slip is saved a sale or a return.
        // A stored slip of an older file whose kind tells neither keeps it
        // only until its next save, which the clerk decides.
        if (!單別可辨) {
            結果.焦點 = QStringLiteral("cbo單別");
            throw 單據失敗(單別訊息, QStringLiteral("錯誤"));
        }
        if (環境.固定金額) 依明細計算(cn, h, 明細);
        檢查表頭(cn, h, &結果.焦點);
        // A copy is billed by its own date, whoever the caller.
        if (複製) h.請款年月 = 請款年月(cn, h.客戶代號, h.異動日期);
        單號 = h.銷貨單號;
        QString 原傳票ID;
        QString 原參考;
        if (複製) {
            h.發票號碼.clear();
            h.請款 = QStringLiteral("N");
            h.報價單號.clear();
            h.審單.clear();
            h.回簽 = QStringLiteral("0");
            h.回簽日期.clear();
        }
        if (要求.種類 == 銷貨儲存種類::修改) {
            const 銷貨單 舊 = 讀取未變(cn, 要求.目前單號, 要求.顯示影像);
            const QString& 目前 = 要求.目前單號;
            const int 舊號 = 銷貨單別::存檔號(cn, 目前);
            檢查收款(cn, 舊, 舊號, 目前, h);
            刪除出庫(cn, 目前);
            原參考 = 存檔參考(cn, 舊.表頭.單別, 目前, 舊號);
            原傳票ID = 傳票過帳::讀取ID(cn, 原參考);
            for (const char16_t* 表 : {u"記錄_銷貨", u"報價作業", u"發票列印作業"})
                單據記錄::改連結(cn, QString::fromUtf16(表), QStringLiteral("銷貨單號"), 目前,
                                 單號);
            // The slip's own receipt lines follow it; another customer's line
            // on the number is no line of this slip.
            cn.執行(QStringLiteral("UPDATE 收款銷帳明細 SET 銷貨單號 = ?, 發票號碼 = ? WHERE "
                                   "銷貨單號 = ? AND ") +
                        單據記錄::本方條件(單據記錄::收款沖帳(), QStringLiteral("收款銷帳明細")),
                    {單號, h.發票號碼, 目前, 舊.表頭.客戶代號});
            cn.執行(QStringLiteral("DELETE FROM 銷貨明細 WHERE 銷貨單號 = ?"), {目前});
            還原庫存(cn, 目前, 舊, 舊號);
            if (單號.isEmpty()) throw 單據失敗(QStringLiteral("「銷貨單號」欄位不可為空白!"));
            代號修剪::檢查未用(cn, QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"), 單號,
                               目前);
            h.請款 = 儲存後請款(cn, 舊, 單號, h);
            h.銷貨單號 = 單號;
            QVariantList 值 = 表頭值(h);
            QStringList 設 = 表頭欄位.split(QStringLiteral(", "));
            for (QString& s : 設) s += QStringLiteral(" = ?");
            值.append(目前);
            cn.執行(QStringLiteral("UPDATE 銷貨資料 SET ") + 設.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE 銷貨單號 = ?"),
                    值);
        } else {
            if (單號.isEmpty()) {
                const QString 前 =
                    單據編號::前置(h.異動日期, !複製, 環境.依日編號, 環境.時刻.date());
                單號 = 單據編號::下一單號(cn, 規則, 前, 環境.依日編號);
            }
            代號修剪::檢查未用(cn, QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"), 單號);
            h.銷貨單號 = 單號;
            QVariantList 值 = 表頭值(h);
            值 << QStringLiteral("0") << QStringLiteral("0");
            cn.執行(QStringLiteral("INSERT INTO 銷貨資料 (") + 表頭欄位 +
                        QStringLiteral(", 已收金額, 付訂) VALUES (?") +
                        QStringLiteral(", ?").repeated(29) + QStringLiteral(")"),
                    值);
        }
        寫入明細(cn, 單號, h, 明細, 複製, 環境.元件扣庫存);
        if (!原參考.isEmpty()) 傳票過帳::刪除(cn, 原參考);
        傳票ID.clear();
        if (!環境.不產生傳票 && h.總計 != 0) {
            傳票ID = (複製 || 原傳票ID.isEmpty()) ? 單據編號::下一傳票ID(cn, h.異動日期) : 原傳票ID;
            const QString 簡稱 =
                cn.單值(QStringLiteral("SELECT 客戶簡稱 FROM 客戶資料 WHERE 客戶代號 = ?"),
                        {h.客戶代號})
                    .toString()
                    .trimmed();
            寫入傳票(cn, 傳票ID, 單號, h, 簡稱);
        }
        記錄送貨地址(cn, h);
        單據記錄::附加(cn, QStringLiteral("記錄_銷貨"), QStringLiteral("銷貨單號"), 單號,
                       環境.使用者, 環境.時刻);
    };
    static_cast<單據交易::結果&>(結果) = 單據交易::執行(環境.連線字串, {重複訊息, 錯誤標題}, 工作);
    if (結果.成功) {
        結果.單號 = 單號;
        結果.傳票ID = 傳票ID;
        結果.明細 = 明細;
        結果.焦點.clear();
    }
    return 結果;
}

單據交易::結果 刪除(const 銷貨作業環境& 環境, const QString& 單號, const QString& 顯示影像) {
    return 單據交易::執行(
        環境.連線字串, {重複訊息, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
            const 銷貨單 舊 = 讀取未變(cn, 單號, 顯示影像);
            const int 號 = 銷貨單別::存檔號(cn, 單號);
            // A slip that receipts write off stays while their lines name it:
            // removing the lines would leave those receipts' unapplied amounts
            // and vouchers off what they hold. Lines without an amount go.
            if (有收款(cn, 舊, 單號)) throw 單據失敗(收款訊息, QStringLiteral("警告"));
            for (const char16_t* 表 : {u"銷貨資料", u"銷貨明細", u"記錄_銷貨", u"送貨明細暫存表"})
                cn.執行(
                    QStringLiteral("DELETE FROM %1 WHERE 銷貨單號 = ?").arg(QString::fromUtf16(表)),
                    {單號});
            // Another customer's receipt line on the number stays with its receipt.
            cn.執行(QStringLiteral("DELETE FROM 收款銷帳明細 WHERE 銷貨單號 = ? AND ") +
                        單據記錄::本方條件(單據記錄::收款沖帳(), QStringLiteral("收款銷帳明細")),
                    {單號, 舊.表頭.客戶代號});
            還原庫存(cn, 單號, 舊, 號);
            const QString 報價 = 舊.表頭.報價單號.trimmed();
            if (!報價.isEmpty()) {
                const QVariant 其他 =
                    cn.單值(QStringLiteral("SELECT trim(銷貨單號) FROM 銷貨資料 WHERE 報價單號 = ? "
                                           "ORDER BY 異動日期 DESC, 銷貨單號 DESC LIMIT 1"),
                            {報價});
                cn.執行(QStringLiteral("UPDATE 報價作業 SET 銷貨單號 = ? WHERE 報價單號 = ?"),
                        {其他.isNull() ? QVariant() : 其他, 報價});
            }
            單據記錄::改連結(cn, QStringLiteral("發票列印作業"), QStringLiteral("銷貨單號"), 單號,
                             QString(""));
            刪除出庫(cn, 單號);
            傳票過帳::刪除(cn, 存檔參考(cn, 舊.表頭.單別, 單號, 號));
        });
}

QString 下一單號(資料庫連線& cn, const QString& 前置, bool 依日編號) {
    return 單據編號::下一單號(cn, 規則, 前置, 依日編號);
}

QString 權限訊息(bool 管理者, const QString& 細部, 銷貨動作 動作) {
    if (管理者) return {};
    auto 位置 = [&](int n) { return 細部.size() > n - 1 && 細部[n - 1] == QLatin1Char('1'); };
    if (位置(11)) return QStringLiteral("您的權限僅可以查詢！");
    if (位置(9)) {
        if (動作 == 銷貨動作::儲存修改) return QStringLiteral("您的權限不可以修改資料！");
        if (動作 == 銷貨動作::刪除) return QStringLiteral("您的權限不可以刪除！");
    }
    return {};
}

QString 權限訊息(bool 管理者, const QString& 細部, 單據儲存種類 種類) {
    const 銷貨動作 動作 = 種類 == 單據儲存種類::複製   ? 銷貨動作::複製
                          : 種類 == 單據儲存種類::新增 ? 銷貨動作::儲存新增
                                                       : 銷貨動作::儲存修改;
    return 權限訊息(管理者, 細部, 動作);
}

QString 刪除拒絕(bool 管理者, const QString& 細部, double 已收金額) {
    const QString 拒絕 = 權限訊息(管理者, 細部, 銷貨動作::刪除);
    if (!拒絕.isEmpty()) return 拒絕;
    return 已收金額 != 0 ? 收款訊息 : QString();
}

QString 最新單號(資料庫連線& cn, const QString& 業務員代號) {
    if (業務員代號.isEmpty())
        return cn
            .單值(QStringLiteral("SELECT 銷貨單號 FROM 銷貨資料 "
                                 "ORDER BY 異動日期 DESC, 銷貨單號 DESC LIMIT 1"))
            .toString();
    return cn
        .單值(QStringLiteral("SELECT 銷貨單號 FROM 銷貨資料 WHERE 業務員代號 = ? "
                             "ORDER BY 異動日期 DESC, 銷貨單號 DESC LIMIT 1"),
              {業務員代號})
        .toString();
}

int 移動(資料庫連線& cn, const QString& 方向, const QString& 業務員代號, QString* 單號) {
    單據移動::順序 o{QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"),
                     QStringLiteral("異動日期")};
    if (!業務員代號.isEmpty()) {
        o.條件 = QStringLiteral("業務員代號 = ?");
        o.條件參數 = {業務員代號};
    }
    const bool 首末 = 方向 == QStringLiteral("第一筆") || 方向 == QStringLiteral("最末筆");
    const bool 向前 = 方向 == QStringLiteral("上一筆") || 方向 == QStringLiteral("最末筆");
    QVariant 目標;
    if (首末) {
        目標 = 單據移動::移動(cn, o, 向前 ? 單據移動::方向::最末筆 : 單據移動::方向::第一筆);
    } else {
        // From the slip shown, by its stored date and number; a slip gone
        // meanwhile is passed by its number alone.
        const QVariant 日期 = cn.單值(QStringLiteral("SELECT coalesce(異動日期, '') FROM 銷貨資料 "
                                                     "WHERE 銷貨單號 = ?"),
                                      {*單號});
        const auto d = 向前 ? 單據移動::方向::上一筆 : 單據移動::方向::下一筆;
        if (日期.isNull()) o.日期欄.clear();
        目標 = 單據移動::移動(cn, o, d, 日期.toString(), *單號);
    }
    if (目標.isNull()) return 首末 ? 0 : 1;
    *單號 = 目標.toString();
    return 0;
}

合計金額 計算合計(const QVector<銷貨明細列>& 明細, const QString& 稅率別, double 稅率) {
    合計金額 r;
    double 小計和 = 0;
    for (const auto& 列 : 明細) {
        小計和 += val(列.小計);
        r.成本 += val(列.成本);
    }
    const QString 別 = 稅率別.trimmed();
    if (別 == QStringLiteral("外稅")) {
        r.合計 = 小計和;
        r.稅額 = 四捨五入(小計和 * 稅率 / 100, 0);
        r.總計 = r.合計 + r.稅額;
    } else if (別 == QStringLiteral("內稅")) {
        r.總計 = 小計和;
        r.合計 = 四捨五入(小計和 / (1 + 稅率 / 100), 0);
        r.稅額 = r.總計 - r.合計;
    } else if (別 == QStringLiteral("零稅")) {
        r.合計 = 小計和;
        r.總計 = 小計和;
    } else {
        r.有效 = false;
    }
    return r;
}

合計金額 重算合計(QVector<銷貨明細列>& 明細, const QString& 稅率別, double 稅率, bool 重算小計) {
    for (銷貨明細列& 列 : 明細) {
        const double 數量 = val(列.數量);
        if (重算小計) 列.小計 = 數(四捨五入(數量 * val(列.單價), 0));
        列.成本 = 數(四捨五入(數量 * val(列.成本價格), 0));
    }
    return 計算合計(明細, 稅率別, 稅率);
}

}  // namespace 銷貨資料
