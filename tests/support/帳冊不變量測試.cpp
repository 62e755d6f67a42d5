// The invariant check of the books reads what each kind of drift looks
// like: a sound file of a firm that used every form, written through the
// services the forms call, raises no alarm; a table of damaged copies of it,
// each reported with the row it concerns.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <functional>

#include "accounting/cash/現金傳票.h"
#include "accounting/轉帳傳票.h"
#include "cheques/collection/票據代收.h"
#include "cheques/票據兌現.h"
#include "invoices/發票資料.h"
#include "payroll/payslip/發薪資料庫.h"
#include "purchases/進貨資料.h"
#include "receivables/銷帳作業.h"
#include "sales/銷貨資料.h"
#include "stock/庫存調整.h"
#include "support/帳冊不變量.h"
#include "support/暫存資料庫.h"
#include "transfer/maintenance/歷史資料刪除.h"

namespace {

const QString 今日 = QStringLiteral("1140520");

// A sale of 3 P1 (2 + 1) at 100 with tax 15, 100 of it received (90 written
// off, 10 allowed) in cash, and a receipt of no money whose allowances on it
// cancel out (+36, −36), which has no voucher; a received purchase slip of
// 2 P4 at 100 with tax 10, 200 of it paid: each with its voucher, as stored
// rows. Beside them a purchase of an older file not yet received, of a tax
// kind the services no longer take (免稅), whose header adds up.
void 寫入基本帳(資料庫連線& cn) {
    cn.執行腳本(
        "INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P1', '7'), ('P2', '10'), "
        "('P3', '20'), ('P4', '2');"
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 統一編號, 發票稅率) VALUES "
        "('C1', '甲公司', '甲公司', '12345678', '5');"
        "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '乙廠');"
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 稅率別, 合計, 稅額, 總計, "
        "應收合計, 應收稅額, 應收總計, 已收金額, 請款) VALUES ('S1', '1140520', '銷貨', 'C1', "
        "'外稅', '300', '15', '315', '300', '15', '315', '100', 'N');"
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 小計, 應收數量, 應收小計, BOM扣庫存) "
        "VALUES ('S1', 1, 'P1', '2', '200', '2', '200', '1'), "
        "('S1', 2, 'P1', '1', '100', '1', '100', '1');"
        "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T1', '1140520', '銷貨S1');"
        "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, 貸方金額, "
        "貸方單號) VALUES ('T1', 1, '1201', '315', '銷貨S1', '4101', '300', '銷貨S1'), "
        "('T1', 2, NULL, NULL, NULL, '2301', '15', '銷貨S1');"
        "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 現金, 支票金額, 合計, 收款未銷) "
        "VALUES ('R1', 'C1', '1140520', '100', '0', '100', '10');"
        "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) VALUES "
        "('R1', 1, 'S1', '90', '10');"
        "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T2', '1140520', '收R1');"
        "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, 貸方金額, "
        "貸方單號) VALUES ('T2', 1, '1101', '100', '收R1', '1201', '110', '收R1'), "
        "('T2', 2, '4102', '10', '收R1', NULL, '0', NULL);"
        "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 現金, 支票金額, 合計, 收款未銷) "
        "VALUES ('R2', 'C1', '1140520', '0', '0', '0', '0');"
        "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) VALUES "
        "('R2', 1, 'S1', '0', '36'), ('R2', 2, 'S1', '0', '-36');"
        "INSERT INTO 進貨資料 (進貨單號, 異動日期, 廠商代號, 稅率別, 合計, 稅額, 總計, 已付金額, "
        "帳款確認, 請款年月) VALUES ('Q1', '1140518', 'V1', '外稅', '200', '10', '210', '200', "
        "'1140520', '11405'), ('Q2', '1140519', 'V1', '免稅', '100', '0', '100', '0', '', '');"
        "INSERT INTO 進貨明細 (進貨單號, 序, 產品代號, 數量, 小計) VALUES "
        "('Q1', 1, 'P4', '2', '200'), ('Q2', 1, 'P4', '1', '100');"
        "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T3', '1140520', '進Q1');"
        "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, 貸方金額, "
        "貸方單號) VALUES ('T3', 1, '5201', '200', '進Q1', '2201', '210', '進Q1'), "
        "('T3', 2, '1301', '10', '進Q1', NULL, NULL, NULL);"
        "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 現金, 支票金額, 合計, 付款未銷) "
        "VALUES ('F1', 'V1', '1140520', '200', '0', '200', '0');"
        "INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) VALUES "
        "('F1', 1, 'Q1', '200', '0');"
        "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T4', '1140520', '付F1');"
        "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, 貸方金額, "
        "貸方單號) VALUES ('T4', 1, '2201', '200', '付F1', '1101', '200', '付F1');");
}

// The rest of the firm, each through the service its form calls.
class 全功能帳 {
  public:
    explicit 全功能帳(const QString& 連線字串) : 字串(連線字串) {
        環境.連線字串 = 字串;
        環境.使用者 = QStringLiteral("王小明");
        環境.時刻 = QDateTime(QDate(2025, 5, 20), QTime(9, 5, 7));
        // the expense accounts the vouchers post on, beyond the new file's chart
        資料庫連線 cn(字串);
        for (const QString& 代號 : {QStringLiteral("6101"), QStringLiteral("6102")})
            cn.執行(QStringLiteral(
                        "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                        "SELECT ?, '費用', '61', '營業費用', '借方' WHERE NOT EXISTS "
                        "(SELECT 1 FROM 會計科目資料 WHERE 會計科目 = ?)"),
                    {代號, 代號});
        // the employee paid and the bank the cheques are collected and cashed at
        cn.執行(QStringLiteral("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('E01', '甲')"));
        cn.執行(QStringLiteral(
            "INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號) VALUES ('01', '台銀', '123')"));
    }

    const QString 字串;
    單據作業環境 環境;
    QString 訊息;  // what the first refused save said

    static 銷貨明細列 銷貨列(int 序, const QString& 代號, double 數量, double 單價) {
        return {QString::number(序),
                代號,
                代號 + QStringLiteral("名"),
                QString::number(數量),
                QStringLiteral("個"),
                QString::number(單價),
                QString::number(數量 * 單價),
                QStringLiteral("60"),
                QString::number(數量 * 60),
                QString(),
                QString()};
    }

    // A sale (or a return) of 外稅 5% on its lines, dated 日期; the slip's
    // number.
    QString 銷貨(const QVector<銷貨明細列>& 明細, const QString& 單別 = QStringLiteral("銷貨"),
                 const QString& 日期 = 今日) {
        銷貨儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭.異動日期 = 日期;
        q.表頭.單別 = 單別;
        q.表頭.客戶代號 = QStringLiteral("C1");
        q.表頭.稅率別 = QStringLiteral("外稅");
        q.表頭.請款 = QStringLiteral("N");
        q.表頭.回簽 = QStringLiteral("0");
        q.明細 = 明細;
        const auto 合 = 銷貨資料::計算合計(明細, q.表頭.稅率別, 5);
        q.表頭.合計 = 合.合計;
        q.表頭.稅額 = 合.稅額;
        q.表頭.總計 = 合.總計;
        q.表頭.成本 = 合.成本;
        const auto r = 銷貨資料::儲存(環境, q, QStringLiteral("儲存錯誤"));
        return 成功(r.成功, r.訊息) ? r.單號 : QString();
    }

    // The stored slip saved again as the form shows it, with 明細 for its
    // lines when given (the header's amounts as stored).
    bool 改銷貨(const QString& 號, const QVector<銷貨明細列>& 明細 = {}) {
        資料庫連線 cn(字串);
        銷貨單 單;
        if (!銷貨資料::讀取(cn, 號, &單)) return 成功(false, QStringLiteral("no slip ") + 號);
        銷貨儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 號;
        q.顯示影像 = 銷貨資料::影像(單);
        q.表頭 = 單.表頭;
        q.明細 = 明細.isEmpty() ? 單.明細 : 明細;
        const auto r = 銷貨資料::儲存(環境, q, QStringLiteral("更新錯誤"));
        return 成功(r.成功, r.訊息);
    }

    // A received purchase of 3 P2 at 100, 外稅 5%.
    QString 進貨() {
        進貨儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭.異動日期 = 今日;
        q.表頭.帳款確認 = 今日;
        q.表頭.廠商代號 = QStringLiteral("V1");
        q.表頭.稅率別 = QStringLiteral("外稅");
        q.明細 = {{QStringLiteral("1"), QStringLiteral("P2"), QStringLiteral("P2名"),
                   QStringLiteral("3"), QStringLiteral("個"), QStringLiteral("100"),
                   QStringLiteral("300"), QStringLiteral("60"), QStringLiteral("180"), QString()}};
        q.表頭.合計 = 300;
        q.表頭.稅額 = 15;
        q.表頭.總計 = 315;
        q.表頭.成本 = 180;
        const auto r = 進貨資料::儲存(環境, q, QStringLiteral("儲存錯誤"));
        return 成功(r.成功, r.訊息) ? r.單號 : QString();
    }

    // A stock-out slip of one P2 that the sales slip 銷貨單號 made (the link
    // is what an older program's sales entry wrote; no form writes it now).
    void 連結出庫(const QString& 銷貨單號) {
        庫存調整::儲存要求 q;
        q.新單據 = {QStringLiteral("114050001"),
                    今日,
                    QStringLiteral("隨銷貨出庫"),
                    QString(),
                    {{QStringLiteral("P2"), QStringLiteral("P2名"), QStringLiteral("1")}}};
        const auto r = 庫存調整::儲存(字串, 庫存調整::種類::出庫, q);
        if (!成功(r.成功了(), r.訊息)) return;
        資料庫連線 cn(字串);
        cn.執行(QStringLiteral("UPDATE 出庫作業 SET 銷貨單號 = ? WHERE 單號 = ?"),
                {銷貨單號, r.單號});
    }

    // An invoice of the slip as the entry form saves it: its lines, the
    // totals at 5% on top.
    bool 發票(const QString& 銷貨單號, const QVector<發票明細列>& 明細, bool 作廢) {
        資料庫連線 cn(字串);
        發票資料::儲存要求 q;
        q.表頭.發票號碼 = 發票資料::下一發票號碼(cn, 發票資料::期別(環境.時刻));
        q.提議號碼 = q.表頭.發票號碼;
        q.表頭.建檔日期 = 發票資料::建檔日期(環境.時刻);
        q.表頭.建檔時間 = 發票資料::建檔時間(環境.時刻);
        q.表頭.發票月份 = 發票資料::期別(環境.時刻);
        q.表頭.客戶代號 = QStringLiteral("C1");
        q.表頭.統一編號 = QStringLiteral("12345678");
        q.表頭.作廢 = 作廢 ? QStringLiteral("Y") : QStringLiteral("N");
        q.表頭.銷貨單號 = 銷貨單號;
        q.銷貨影像 = 發票資料::銷貨影像(cn, 銷貨單號);
        const auto 額 = 發票資料::計算金額(明細, q.表頭.課稅別, false);
        q.表頭.合計 = 額.合計;
        q.表頭.稅額 = 額.稅額;
        q.表頭.總計 = 額.總計;
        q.明細 = 明細;
        const auto r = 發票資料::儲存(發票環境值(), q);
        return 成功(r.成功, r.訊息);
    }
    bool 分張(const QString& 銷貨單號) {
        const auto r = 發票資料::分張開立(發票環境值(), 銷貨單號);
        return 成功(r.成功, r.訊息);
    }
    bool 發票本() {
        const 發票資料::期別列 本{發票資料::期別(環境.時刻), QStringLiteral("AB00000001")};
        發票資料::儲存期別(發票環境值(), {}, {本});
        return true;
    }

    // A receipt (payment) of one cheque, no slip written off.
    QString 收支票(銷帳::種類 k, const QString& 對象, double 金額, const QString& 到期日) {
        const auto& s = 銷帳::設定(k);
        銷帳::儲存要求 q;
        q.表頭.insert(s.單號欄, QString());
        q.表頭.insert(s.對象欄, 對象);
        q.表頭.insert(s.日期欄, 今日);
        q.表頭.insert(s.現金欄, QStringLiteral("0"));
        q.表頭.insert(s.票據欄, QString::number(金額));
        q.表頭.insert(QStringLiteral("支票號碼"), QStringLiteral("AA") + QString::number(金額));
        q.表頭.insert(QStringLiteral("到期日"), 到期日);
        q.使用者 = 環境.使用者;
        const auto r = 銷帳::儲存(字串, s, q);
        return 成功(r.成功, r.訊息) ? r.單號 : QString();
    }

    // A receipt (payment) of 對象 dated 日期 bringing 現金 and a cheque of 票據
    // due 到期日, writing 沖[slip] off each slip named there, its row as the
    // form lists it. The service's result.
    銷帳::結果 沖帳(銷帳::種類 k, const QString& 對象, const QString& 日期, double 現金,
                    const QHash<QString, double>& 沖, double 票據 = 0,
                    const QString& 到期日 = QString()) {
        const auto& s = 銷帳::設定(k);
        銷帳::儲存要求 q;
        {
            資料庫連線 cn(字串);
            for (QStringList 列 : 銷帳::未銷明細(cn, s, 對象, {}))
                if (沖.contains(列[s.單據位])) {
                    列[s.沖帳位] = 資料庫::數字文字(沖.value(列[s.單據位]));
                    q.明細 << 列;
                }
        }
        q.表頭.insert(s.單號欄, QString());
        q.表頭.insert(s.對象欄, 對象);
        q.表頭.insert(s.日期欄, 日期);
        q.表頭.insert(s.現金欄, 資料庫::數字文字(現金));
        q.表頭.insert(s.票據欄, 資料庫::數字文字(票據));
        if (票據 != 0) {
            q.表頭.insert(QStringLiteral("支票號碼"), QStringLiteral("CK") + 日期);
            q.表頭.insert(QStringLiteral("到期日"), 到期日);
        }
        q.使用者 = 環境.使用者;
        return 銷帳::儲存(字串, s, q);
    }

    bool 代收(const QString& 銷帳單號) {
        std::optional<代收明細列> l;
        {
            資料庫連線 cn(字串);
            l = 票據代收::未代收票據(cn, 銷帳單號, 票據代收::銷帳);
        }
        if (!l) return 成功(false, QStringLiteral("no cheque to collect"));
        l->代收 = QStringLiteral("V");
        代收儲存要求 q;
        q.表頭 = {QString(),
                  QStringLiteral("1140521"),
                  QStringLiteral("01"),
                  QStringLiteral("台銀"),
                  QStringLiteral("123"),
                  QString()};
        q.明細 = {*l};
        const auto r = 票據代收::儲存(環境, q, QDate(2025, 5, 21));
        return 成功(r.成功, r.訊息);
    }

    bool 兌現(const QString& 銷帳單號) {
        const auto& s = 票據兌現::單據設定(票據兌現種類::應收);
        std::optional<票據兌現::未兌現支票> c;
        {
            資料庫連線 cn(字串);
            c = 票據兌現::讀取未兌現(cn, s, 銷帳單號);
        }
        if (!c) return 成功(false, QStringLiteral("no cheque to cash"));
        兌現明細列 l = c->列;
        l.兌現日 = QStringLiteral("1140526");
        l.修改 = true;
        兌現儲存要求 q;
        q.表頭 = {QString(), QStringLiteral("1140526"), QStringLiteral("01"),
                  QStringLiteral("台銀"), QStringLiteral("123")};
        q.明細 = {l};
        const auto r = 票據兌現::儲存(s, 環境, q, QDate(2025, 5, 26));
        return 成功(r.成功, r.訊息);
    }

    bool 整批兌現(const QString& 到期日) {
        const auto r = 票據兌現::整批兌現(字串, 到期日);
        return 成功(r.成功, r.訊息);
    }

    bool 現金支出() {
        現金傳票儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭.異動日期 = 今日;
        q.明細 = {{QStringLiteral("6101"), QStringLiteral("文具"), QStringLiteral("150"), QString(),
                   QString(), QStringLiteral("紙")},
                  {QStringLiteral("6102"), QStringLiteral("郵電"), QStringLiteral("30.5"),
                   QString(), QString(), QString()}};
        q.表頭.合計 = 現金傳票::合計(q.明細);
        const auto r = 現金傳票::儲存(環境, 現金傳票種類::支出, q);
        return 成功(r.成功, r.訊息);
    }

    bool 轉帳傳票() {
        轉帳傳票儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭.日期 = 今日;
        傳票分錄 e;
        e.借方代號 = QStringLiteral("6101");
        e.借方金額 = QStringLiteral("300");
        e.貸方代號 = QStringLiteral("1101");
        e.貸方金額 = QStringLiteral("300");
        q.明細 = {e};
        const auto r = 轉帳傳票::儲存(環境, q);
        return 成功(r.成功, r.訊息);
    }

    // A pay slip as the form totals it: base pay and overtime, insurance
    // and an advance taken off.
    bool 發薪() {
        發薪計算::薪資單 p;
        p.設定(QStringLiteral("薪資單號"), QStringLiteral("1140520E01"));
        p.設定(QStringLiteral("薪資月份"), 今日);
        p.設定(QStringLiteral("員工代號"), QStringLiteral("E01"));
        p.設定(QStringLiteral("本薪"), QStringLiteral("30000"));
        p.設定(QStringLiteral("加班費1元"), QStringLiteral("1250.4"));
        p.設定(QStringLiteral("勞保費"), QStringLiteral("600"));
        p.設定(QStringLiteral("借支"), QStringLiteral("2000"));
        p.計算合計();
        發薪資料庫::儲存(字串, true, {}, {}, 發薪資料庫::儲存形式(p.全部(), {}));
        return true;
    }

  private:
    發票環境 發票環境值() const { return {字串, 環境.時刻, QStringLiteral("test")}; }
    bool 成功(bool 成, const QString& 說) {
        if (!成 && 訊息.isEmpty()) 訊息 = 說.isEmpty() ? QStringLiteral("refused") : 說;
        return 成;
    }
};

// The sound file: the stored rows above and a firm's day through the
// services. Stock from 期初: P2 10 − 2 sold − 1 out by the linked slip + 3
// bought; P3 20 − 5 sold over two invoices − 3 on a slip of three lines
// invoiced once, which also sells a P1.
QString 寫入全功能帳(const QString& 連線字串) {
    {
        資料庫連線 cn(連線字串);
        寫入基本帳(cn);
    }
    全功能帳 帳(連線字串);
    const QString 一單 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 2, 100)});
    帳.連結出庫(一單);
    帳.進貨();
    QVector<銷貨明細列> 五列;
    for (int i = 1; i <= 5; ++i) 五列 << 全功能帳::銷貨列(i, QStringLiteral("P3"), 1, 100);
    const QString 分張單 = 帳.銷貨(五列);
    帳.發票本();
    帳.發票(一單, {{QStringLiteral("P2"), QStringLiteral("P2名"), 2, 100, 200}}, false);
    帳.分張(分張單);
    帳.發票(分張單, {{QString(), QStringLiteral("打錯"), 1, 900, 900}}, true);
    const QString 三列單 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P1"), 1, 100),
                                    全功能帳::銷貨列(2, QStringLiteral("P3"), 2, 100),
                                    全功能帳::銷貨列(3, QStringLiteral("P3"), 1, 80)});
    帳.發票(三列單,
            {{QStringLiteral("P1"), QStringLiteral("P1名"), 1, 100, 100},
             {QStringLiteral("P3"), QStringLiteral("P3名"), 2, 100, 200},
             {QStringLiteral("P3"), QStringLiteral("P3名"), 1, 80, 80}},
            false);
    const QString 收到 =
        帳.收支票(銷帳::種類::收款, QStringLiteral("C1"), 50, QStringLiteral("1140901"));
    const QString 代收 =
        帳.收支票(銷帳::種類::收款, QStringLiteral("C1"), 60, QStringLiteral("1140901"));
    const QString 兌現 =
        帳.收支票(銷帳::種類::收款, QStringLiteral("C1"), 70, QStringLiteral("1140525"));
    帳.代收(代收);
    帳.兌現(兌現);
    帳.收支票(銷帳::種類::付款, QStringLiteral("V1"), 105, QStringLiteral("1140525"));
    帳.整批兌現(QStringLiteral("1140531"));
    帳.現金支出();
    帳.轉帳傳票();
    帳.發薪();
    if (收到.isEmpty() && 帳.訊息.isEmpty()) return QStringLiteral("no receipt");
    return 帳.訊息;
}

const QHash<QString, double> 期初{{"P1", 10}, {"P2", 10}, {"P3", 20}};

TEST(帳冊不變量, 用過每種表單的帳不報任何偏差) {
    暫存資料庫 db;
    ASSERT_EQ(寫入全功能帳(db.連線字串()), QString());
    資料庫連線 cn(db.連線字串());
    // Every kind is there, as the services wrote it.
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 發票列印作業 WHERE 作廢 = 'N'").toInt(), 4);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 發票列印作業 WHERE 作廢 = 'Y'").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 收款銷帳資料 WHERE 代收單號 <> ''").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 收款銷帳資料 WHERE 兌現單號 <> ''").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 付款銷帳資料 WHERE 已兌現 = 'Y'").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 LIKE '收票兌%'").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 LIKE '付兌%'").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 出庫作業 WHERE 銷貨單號 <> ''").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 現金支出資料").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 發薪資料").toInt(), 1);
    EXPECT_EQ(cn.單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'P2'").toString(), "10");
    EXPECT_EQ(帳冊不變量::檢查(db.連線字串(), 期初), QStringList());
}

namespace {
// A rule of the check over one file (its connection string).
using 規則 = std::function<QStringList(const QString&)>;

// What 檢 says of a fresh copy of 樣本 (its pool emptied) after the script
// 破壞.
QStringList 破壞後檢查(const 暫存資料庫& 樣本, const char* 破壞, const 規則& 檢) {
    暫存資料庫 db;
    資料庫::清空連線池(db.連線字串());
    if (!QFile::remove(db.檔案()) || !QFile::copy(樣本.檔案(), db.檔案()))
        return {QStringLiteral("copy of the sound file failed")};
    {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(QString::fromUtf8(破壞));
    }
    return 檢(db.連線字串());
}
QStringList 破壞後檢查(const 暫存資料庫& 樣本, const char* 破壞, const QHash<QString, double>& 初) {
    return 破壞後檢查(樣本, 破壞, [&](const QString& 字串) { return 帳冊不變量::檢查(字串, 初); });
}

// A damage and the violation, word for word, that the check must report of
// it; each in turn on a fresh copy of the sound file, which must report none.
struct 破壞例 {
    const char* 說明;
    const char* 破壞;
    QString 指出;
};
void 逐例破壞(const 暫存資料庫& 樣本, const 規則& 檢, const QVector<破壞例>& 例表) {
    ASSERT_EQ(檢(樣本.連線字串()), QStringList());
    資料庫::清空連線池(樣本.連線字串());
    for (const auto& e : 例表) {
        const QStringList v = 破壞後檢查(樣本, e.破壞, 檢);
        EXPECT_TRUE(v.contains(e.指出)) << e.說明 << ": " << v.join('\n').toStdString();
    }
}
void 逐例破壞(const 暫存資料庫& 樣本, const QHash<QString, double>& 初,
              const QVector<破壞例>& 例表) {
    逐例破壞(
        樣本, [&](const QString& 字串) { return 帳冊不變量::檢查(字串, 初); }, 例表);
}
}  // namespace

// Each damage in turn on a fresh copy of the sound file.
TEST(帳冊不變量, 每種偏差都被指出) {
    const struct {
        const char* 說明;
        const char* 破壞;
        const char* 指出;
    } 例表[] = {
        {"stock off its moves", "UPDATE 產品資料 SET 庫存數量 = '9' WHERE 產品代號 = 'P1'",
         "產品 P1"},
        {"a sales line lost", "DELETE FROM 銷貨明細 WHERE 銷貨單號 = 'S1' AND 序 = 2", "產品 P1"},
        {"an account's month off its voucher lines",
         "UPDATE 科目月計 SET 借方 = 借方 + 10000 WHERE rowid = (SELECT min(rowid) FROM 科目月計)",
         "科目 "},
        {"a line of a stock slip linked to a sales slip lost",
         "DELETE FROM 出庫明細 WHERE 單號 IN (SELECT 單號 FROM 出庫作業 WHERE "
         "trim(coalesce(銷貨單號, '')) <> '')",
         "產品 P2: 庫存 10.00, 明細應為 11.00"},
        {"a purchase no longer received still holding its goods",
         "UPDATE 進貨資料 SET 帳款確認 = '' WHERE 進貨單號 <> 'Q1'",
         "產品 P2: 庫存 10.00, 明細應為 7.00"},
        {"received amount off its receipt lines",
         "UPDATE 銷貨資料 SET 已收金額 = '0' WHERE 銷貨單號 = 'S1'", "銷貨資料 S1: 已收金額"},
        {"settled flag wrong", "UPDATE 銷貨資料 SET 請款 = 'Y' WHERE 銷貨單號 = 'S1'",
         "請款 為 'Y'"},
        {"voucher out of balance", "UPDATE 轉帳傳票作業明細 SET 借方金額 = '1' WHERE ID = 'T1'",
         "借方"},
        {"voucher missing", "DELETE FROM 轉帳傳票作業 WHERE 單號 = '銷貨S1'", "傳票 0 張"},
        {"voucher orphaned",
         "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T9', '1140520', '銷貨S9')",
         "沒有它的單據"},
        {"line without header", "INSERT INTO 銷貨明細 (銷貨單號, 序) VALUES ('S9', 1)", "沒有表頭"},
        {"number twice with a space", "INSERT INTO 銷貨資料 (銷貨單號) VALUES ('S1 ')",
         "編號 S1 重複"},
        {"paid amount off its payment lines",
         "UPDATE 進貨資料 SET 已付金額 = '0' WHERE 進貨單號 = 'Q1'", "進貨資料 Q1: 已付金額"},
        {"payment voucher deleted", "DELETE FROM 轉帳傳票作業 WHERE 單號 = '付F1'",
         "付款銷帳資料 F1: 傳票 0 張"},
        {"payment voucher twice",
         "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T8', '1140520', '付F1');"
         "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES ('T8', 1, '200', '200')",
         "付款銷帳資料 F1: 傳票 2 張"},
        {"a voucher of nothing for a receipt whose allowances cancel out",
         "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T7', '1140520', '收R2');"
         "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 貸方代號, 貸方金額) VALUES "
         "('T7', 1, '4102', '0', '1201', '0')",
         "傳票參考 收R2: 沒有它的單據"},
        {"a receipt's allowance no longer cancelled out, without its voucher",
         "UPDATE 收款銷帳明細 SET 折讓金額 = '-30' WHERE 銷帳單號 = 'R2' AND 序 = 2;"
         "UPDATE 銷貨資料 SET 已收金額 = '106' WHERE 銷貨單號 = 'S1'",
         "收款銷帳資料 R2: 傳票 0 張"},
        {"payment voucher orphaned",
         "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T9', '1140520', '付F9')",
         "傳票參考 付F9: 沒有它的單據"},
        {"slip total off its lines",
         "UPDATE 銷貨明細 SET 小計 = '150' WHERE 銷貨單號 = 'S1' AND 序 = 2",
         "銷貨資料 S1: 合計 300.00, 應為 350.00"},
        {"receivable total with the wrong sign",
         "UPDATE 銷貨資料 SET 應收總計 = '-315' WHERE 銷貨單號 = 'S1'",
         "應收總計 -315.00, 應為 315.00"},
        {"a line's receivable amount not signed by its slip's kind",
         "UPDATE 銷貨明細 SET 應收小計 = '-100' WHERE 銷貨單號 = 'S1' AND 序 = 2",
         "銷貨明細 S1-2: 應收小計 -100.00, 應為 100.00 (銷貨)"},
        {"receipt cash off its total", "UPDATE 收款銷帳資料 SET 現金 = '90' WHERE 銷帳單號 = 'R1'",
         "收款銷帳資料 R1: 合計 100.00, 現金 + 支票金額 90.00"},
        {"receipt unapplied amount off its lines",
         "UPDATE 收款銷帳資料 SET 收款未銷 = '0' WHERE 銷帳單號 = 'R1'",
         "收款銷帳資料 R1: 收款未銷"},
        {"voucher grown on both sides",
         "UPDATE 轉帳傳票作業明細 SET 借方金額 = '415', 貸方金額 = '400' WHERE ID = 'T1' AND NO = "
         "1",
         "傳票 銷貨S1 的 借 1201 為 415.00, 單據應為 315.00"},
        {"voucher account changed",
         "UPDATE 轉帳傳票作業明細 SET 貸方代號 = '1101' WHERE ID = 'T2' AND NO = 1",
         "傳票 收R1 的 貸 1101"},
        {"voucher line naming another slip",
         "UPDATE 轉帳傳票作業明細 SET 借方單號 = '銷貨S2' WHERE ID = 'T1' AND NO = 1",
         "傳票 銷貨S1 的一行指向 銷貨S2"},
        {"purchase voucher off its slip",
         "UPDATE 進貨資料 SET 稅額 = '20', 總計 = '220' WHERE 進貨單號 = 'Q1'",
         "傳票 進Q1 的 借 1301"},
        {"received beyond the total",
         "UPDATE 銷貨資料 SET 已收金額 = '400' WHERE 銷貨單號 = 'S1';"
         "UPDATE 收款銷帳明細 SET 本次沖帳 = '390' WHERE 銷帳單號 = 'R1'",
         "已收金額 400.00 超過 應收總計 315.00"},
        {"paid beyond the total",
         "UPDATE 進貨資料 SET 已付金額 = '300' WHERE 進貨單號 = 'Q1';"
         "UPDATE 付款銷帳明細 SET 本次沖帳 = '300' WHERE 付款單號 = 'F1'",
         "已付金額 300.00 超過 總計 210.00"},
        {"invoice amounts not adding up",
         "UPDATE 發票列印作業 SET 總計 = 總計 + 1 WHERE 發票號碼 = 'AB00000001'",
         "發票 AB00000001: 合計 200.00 + 稅額 10.00, 總計 211.00"},
        {"an invoice naming a slip that is gone",
         "UPDATE 發票列印作業 SET 銷貨單號 = 'S9' WHERE 發票號碼 = 'AB00000001'",
         "發票 AB00000001: 銷貨單號 S9 不存在"},
        {"a void invoice made valid beside the split",
         "UPDATE 發票列印作業 SET 作廢 = 'N' WHERE 作廢 = 'Y'", "一次分張最多 2 張"},
        {"a collected cheque's stamp lost", "UPDATE 收款銷帳資料 SET 代收單號 = ''",
         "的代收單號為 ''"},
        {"a cashed cheque un-stamped on its receipt",
         "UPDATE 收款銷帳資料 SET 兌現單號 = '', 兌現日期 = '', 已兌現 = 'N' "
         "WHERE trim(coalesce(兌現單號, '')) <> ''",
         "應收票據兌現明細"},
        {"a cashing voucher off the cheque's amount",
         "UPDATE 轉帳傳票作業明細 SET 借方金額 = '80', 貸方金額 = '80' WHERE ID IN "
         "(SELECT ID FROM 轉帳傳票作業 WHERE 單號 LIKE '收票兌%')",
         "的 借 1102 為 80.00, 單據應為 70.00"},
        {"a batch cashing's voucher deleted", "DELETE FROM 轉帳傳票作業 WHERE 單號 LIKE '付兌%'",
         "整批兌現: 傳票 0 張"},
        {"a cash voucher's total off its lines", "UPDATE 現金支出資料 SET 合計 = '150'",
         "現金支出資料"},
        {"a typed voucher without its date",
         "UPDATE 轉帳傳票作業 SET DATE = '' WHERE trim(coalesce(單號, '')) = ''", "沒有日期"},
        {"a pay slip's net pay off its items", "UPDATE 發薪資料 SET 實發金額 = '29000'",
         "發薪資料 1140520E01: 實發金額 29000.00, 各項應為 28650.00"},
        {"a slip no receipt names marked billed",
         "UPDATE 銷貨資料 SET 請款 = 'Y' WHERE 銷貨單號 NOT IN (SELECT 銷貨單號 FROM 收款銷帳明細)",
         "請款 為 'Y', 沒有收款銷帳明細沖它"},
        {"a second valid invoice copied on a slip of three lines",
         "INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 統一編號, "
         "課稅別, 作廢, 內稅, 合計, 稅額, 總計, 銷貨單號, 列印) SELECT 'AB00000099', 建檔日期, "
         "建檔時間, 發票月份, 客戶代號, 統一編號, 課稅別, 作廢, 內稅, 合計, 稅額, 總計, 銷貨單號, "
         "'N' FROM 發票列印作業 WHERE 發票號碼 = (SELECT 發票號碼 FROM 發票明細 GROUP BY "
         "發票號碼 HAVING count(*) = 3);"
         "INSERT INTO 發票明細 (品名代號, 發票品名, 數量, 單價, 金額, 序, 發票號碼) SELECT "
         "品名代號, 發票品名, 數量, 單價, 金額, 序, 'AB00000099' FROM 發票明細 WHERE 發票號碼 = "
         "(SELECT 發票號碼 FROM 發票明細 GROUP BY 發票號碼 HAVING count(*) = 3)",
         "AB00000099 的明細相同"},
        {"a second valid invoice of two of a three-line slip's lines",
         "INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 統一編號, "
         "課稅別, 作廢, 內稅, 合計, 稅額, 總計, 銷貨單號, 列印) SELECT 'AB00000099', 建檔日期, "
         "建檔時間, 發票月份, 客戶代號, 統一編號, 課稅別, 作廢, 內稅, 300, 15, 315, 銷貨單號, "
         "'N' FROM 發票列印作業 WHERE 發票號碼 = (SELECT 發票號碼 FROM 發票明細 GROUP BY "
         "發票號碼 HAVING count(*) = 3);"
         "INSERT INTO 發票明細 (品名代號, 發票品名, 數量, 單價, 金額, 序, 發票號碼) SELECT "
         "品名代號, 發票品名, 數量, 單價, 金額, 序, 'AB00000099' FROM 發票明細 WHERE 序 <= 2 AND "
         "發票號碼 = (SELECT 發票號碼 FROM 發票明細 GROUP BY 發票號碼 HAVING count(*) = 3)",
         "AB00000099 不是 4 列"},
        {"a split's full invoice copied",
         "INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 統一編號, "
         "課稅別, 作廢, 內稅, 合計, 稅額, 總計, 銷貨單號, 列印) SELECT 'AB00000099', 建檔日期, "
         "建檔時間, 發票月份, 客戶代號, 統一編號, 課稅別, 作廢, 內稅, 合計, 稅額, 總計, 銷貨單號, "
         "'N' FROM 發票列印作業 WHERE 發票號碼 = (SELECT 發票號碼 FROM 發票明細 GROUP BY "
         "發票號碼 HAVING count(*) = 4);"
         "INSERT INTO 發票明細 (品名代號, 發票品名, 數量, 單價, 金額, 序, 發票號碼) SELECT "
         "品名代號, 發票品名, 數量, 單價, 金額, 序, 'AB00000099' FROM 發票明細 WHERE 發票號碼 = "
         "(SELECT 發票號碼 FROM 發票明細 GROUP BY 發票號碼 HAVING count(*) = 4)",
         "AB00000099 的明細相同"},
        {"a receipt's customer changed under its lines",
         "UPDATE 收款銷帳資料 SET 客戶代號 = 'C2' WHERE 銷帳單號 = 'R1'",
         "收款銷帳資料 R1 (客戶代號 C2): 沖 銷貨資料 S1 的 100.00, 它的客戶代號為 C1"},
        {"a received slip's customer changed",
         "UPDATE 銷貨資料 SET 客戶代號 = 'C2' WHERE 銷貨單號 = 'S1'",
         "收款銷帳資料 R1 (客戶代號 C1): 沖 銷貨資料 S1 的 100.00, 它的客戶代號為 C2"},
        {"a paid slip's vendor changed",
         "UPDATE 進貨資料 SET 廠商代號 = 'V2' WHERE 進貨單號 = 'Q1'",
         "付款銷帳資料 F1 (廠商代號 V1): 沖 進貨資料 Q1 的 200.00, 它的廠商代號為 V2"},
        {"a typed voucher's line on an account the chart lacks",
         "UPDATE 轉帳傳票作業明細 SET 借方代號 = '6199' WHERE ID IN (SELECT ID FROM 轉帳傳票作業 "
         "WHERE trim(coalesce(單號, '')) = '')",
         "借方科目 6199 不在會計科目資料"},
        {"a typed voucher's side with an amount and no account",
         "UPDATE 轉帳傳票作業明細 SET 借方代號 = NULL WHERE ID IN (SELECT ID FROM 轉帳傳票作業 "
         "WHERE trim(coalesce(單號, '')) = '')",
         "序 1: 借方 300.00 沒有科目"},
        {"a typed voucher's line on the profit of the period",
         "UPDATE 轉帳傳票作業明細 SET 貸方代號 = '3213' WHERE ID IN (SELECT ID FROM 轉帳傳票作業 "
         "WHERE trim(coalesce(單號, '')) = '')",
         "貸方科目 3213 (本期損益)"},
        {"a cash line on an account the chart lacks",
         "UPDATE 現金支出明細 SET 會計科目 = '6199' WHERE 序 = 2",
         "會計科目 6199 不在會計科目資料"},
        {"a cash line with no account", "UPDATE 現金支出明細 SET 會計科目 = '' WHERE 序 = 2",
         "-2: 沒有會計科目"},
        {"a cash line on cash", "UPDATE 現金支出明細 SET 會計科目 = '1101' WHERE 序 = 1",
         "會計科目為現金科目 1101"},
        {"a cash line on the profit of the period",
         "UPDATE 現金支出明細 SET 會計科目 = '3213' WHERE 序 = 1", "會計科目 3213 (本期損益)"},
        {"a sales slip's voucher dated in another month",
         "UPDATE 轉帳傳票作業 SET DATE = '1140620' WHERE ID = 'T1'",
         "銷貨資料 S1: 傳票 銷貨S1 的日期 1140620, 單據日期 1140520"},
        {"a receipt's voucher dated in another year",
         "UPDATE 轉帳傳票作業 SET DATE = '1130520' WHERE 單號 = '收R1'",
         "收款銷帳資料 R1: 傳票 收R1 的日期 1130520, 單據日期 1140520"},
        {"a purchase voucher dated on the slip's day, not its receipt's",
         "UPDATE 轉帳傳票作業 SET DATE = '1140518' WHERE 單號 = '進Q1'",
         "進貨資料 Q1: 傳票 進Q1 的日期 1140518, 單據日期 1140520"},
        {"a cashing voucher dated away from its cashing",
         "UPDATE 轉帳傳票作業 SET DATE = '1140601' WHERE 單號 LIKE '收票兌%'",
         "的日期 1140601, 單據日期 1140526"},
        {"a second pay slip for the employee and pay date under another number",
         "CREATE TEMP TABLE 複本 AS SELECT * FROM 發薪資料;"
         "UPDATE 複本 SET 薪資單號 = '1140520E01A';"
         "INSERT INTO 發薪資料 SELECT * FROM 複本",
         "發薪資料: 員工 E01 薪資月份 1140520 有 2 張薪資單 (1140520E01"},
        {"a sales slip of a kind neither 銷貨 nor 退貨",
         "UPDATE 銷貨資料 SET 單別 = '退回' WHERE 銷貨單號 = 'S1'",
         "銷貨資料 S1: 單別 '退回' 不是銷貨或退貨"},
        {"a sales slip of a blank kind", "UPDATE 銷貨資料 SET 單別 = NULL WHERE 銷貨單號 = 'S1'",
         "銷貨資料 S1: 單別 '' 不是銷貨或退貨"},
        {"a sales slip of a customer not on record",
         "UPDATE 銷貨資料 SET 客戶代號 = 'C9' WHERE 銷貨單號 = 'S1'",
         "銷貨資料 S1: 客戶代號 'C9' 不在客戶資料"},
        {"a purchase slip of a vendor not on record",
         "UPDATE 進貨資料 SET 廠商代號 = 'V9' WHERE 進貨單號 = 'Q1'",
         "進貨資料 Q1: 廠商代號 'V9' 不在廠商資料"},
        {"a receipt of a customer not on record",
         "UPDATE 收款銷帳資料 SET 客戶代號 = 'C9' WHERE 銷帳單號 = 'R2'",
         "收款銷帳資料 R2: 客戶代號 'C9' 不在客戶資料"},
        {"a payment of a vendor not on record",
         "UPDATE 付款銷帳資料 SET 廠商代號 = '' WHERE 付款單號 = 'F1'",
         "付款銷帳資料 F1: 廠商代號 '' 不在廠商資料"},
        {"a pay slip of an employee not on record", "UPDATE 發薪資料 SET 員工代號 = 'E09'",
         "發薪資料 1140520E01: 員工代號 'E09' 不在員工資料"},
        {"another customer's receipt writing 100 off a slip and taking it back on a second line",
         "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C2', '丙公司');"
         "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 現金, 支票金額, 合計, 收款未銷) "
         "VALUES ('R9', 'C2', '1140520', '0', '0', '0', '0');"
         "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) VALUES "
         "('R9', 1, 'S1', '100', '0'), ('R9', 2, 'S1', '-100', '0')",
         "收款銷帳資料 R9 (客戶代號 C2): 沖 銷貨資料 S1 的 0.00, 它的客戶代號為 C1 (各行相抵, "
         "金額絕對值合計 200.00)"},
        {"another vendor's payment writing 50 off a slip and allowing it back on the line",
         "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V2', '丁廠');"
         "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 現金, 支票金額, 合計, 付款未銷) "
         "VALUES ('F9', 'V2', '1140520', '0', '0', '0', '-50');"
         "INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) VALUES "
         "('F9', 1, 'Q1', '50', '-50')",
         "付款銷帳資料 F9 (廠商代號 V2): 沖 進貨資料 Q1 的 0.00, 它的廠商代號為 V1 (各行相抵"},
        {"a line flagged to move components of a product that has none",
         "UPDATE 銷貨明細 SET BOM扣庫存 = '2' WHERE 銷貨單號 = 'S1' AND 序 = 2;"
         "UPDATE 產品資料 SET 庫存數量 = 庫存數量 + 1 WHERE 產品代號 = 'P1'",
         "銷貨明細 S1-2: 產品 P1 以元件扣庫存 (BOM扣庫存 2), 但它沒有元件"},
        {"a paid purchase slip made unreceived with its voucher",
         "UPDATE 進貨資料 SET 帳款確認 = '' WHERE 進貨單號 = 'Q1';"
         "DELETE FROM 轉帳傳票作業明細 WHERE ID = 'T3'; DELETE FROM 轉帳傳票作業 WHERE ID = 'T3'",
         "進貨資料 Q1: 帳款確認 空白 (未入庫), 但付款沖了它 (已付金額 200.00)"},
        {"a cash side on a padded code that the cash book's view leaves out",
         "DROP VIEW 現金帳;"
         "CREATE VIEW 現金帳 AS "
         "SELECT h.異動日期 AS 日期, '1.現收' AS 類別, h.傳票單號 AS 傳票單號, d.序 AS 序, "
         "trim(coalesce(d.會計科目, '')) AS 會計科目, coalesce(d.科目名稱, '') AS 科目名稱, "
         "coalesce(d.說明, '') AS 說明, 0.0 AS 借方金額, val(d.金額) + 0.0 AS 貸方金額 "
         "FROM 現金收入資料 h JOIN 現金收入明細 d ON d.傳票單號 = h.傳票單號 "
         "UNION ALL SELECT h.異動日期, '2.現支', h.傳票單號, d.序, trim(coalesce(d.會計科目, '')), "
         "coalesce(d.科目名稱, ''), coalesce(d.說明, ''), val(d.金額) + 0.0, 0.0 "
         "FROM 現金支出資料 h JOIN 現金支出明細 d ON d.傳票單號 = h.傳票單號 "
         "UNION ALL SELECT h.DATE, '3.轉帳', h.ID, d.NO, trim(coalesce(d.貸方代號, '')), "
         "coalesce(d.貸方科目, ''), coalesce(d.說明, ''), 0.0, val(d.借方金額) + 0.0 "
         "FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID WHERE d.借方代號 = '1101' "
         "UNION ALL SELECT h.DATE, '3.轉帳', h.ID, d.NO, trim(coalesce(d.借方代號, '')), "
         "coalesce(d.借方科目, ''), coalesce(d.貸方說明, ''), val(d.貸方金額) + 0.0, 0.0 "
         "FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID WHERE d.貸方代號 = '1101';"
         "UPDATE 轉帳傳票作業明細 SET 貸方代號 = '1101 ' WHERE ID IN (SELECT ID FROM 轉帳傳票作業 "
         "WHERE trim(coalesce(單號, '')) = '')",
         "現金帳: 各列餘額"},
        {"a pay slip's employee code padded", "UPDATE 發薪資料 SET 員工代號 = 'E01 '",
         "發薪資料 1140520E01: 員工代號 'E01 ' 不在員工資料 (主檔代號為 'E01'"},
        {"a sales slip's customer code padded",
         "UPDATE 銷貨資料 SET 客戶代號 = 'C1 ' WHERE 銷貨單號 = 'S1'",
         "銷貨資料 S1: 客戶代號 'C1 ' 不在客戶資料 (主檔代號為 'C1'"},
        {"an invoice's customer code padded",
         "UPDATE 發票列印作業 SET 客戶代號 = 'C1 ' WHERE 發票號碼 = 'AB00000001'",
         "發票列印作業 AB00000001: 客戶代號 'C1 ' 不在客戶資料"},
        {"a payment's vendor code with a leading blank",
         "UPDATE 付款銷帳資料 SET 廠商代號 = ' V1' WHERE 付款單號 = 'F1'",
         "付款銷帳資料 F1: 廠商代號 ' V1' 不在廠商資料"},
        {"two customers' write-off lines netting to 0 on a slip number no slip holds",
         "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C2', '丙公司');"
         "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 現金, 支票金額, 合計, 收款未銷) "
         "VALUES ('R8', 'C1', '1140520', '100', '0', '100', '0'), "
         "('R9', 'C2', '1140520', '0', '0', '0', '100');"
         "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) VALUES "
         "('R8', 1, 'S9', '100', '0'), ('R9', 1, 'S9', '-100', '0')",
         "收款銷帳明細: 銷帳明細沖 0.00 於不存在的 S9 (各行相抵, 金額絕對值合計 200.00)"},
        {"a payment line netting to 0 with its allowance on a slip number no slip holds",
         "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 現金, 支票金額, 合計, 付款未銷) "
         "VALUES ('F9', 'V1', '1140520', '0', '0', '0', '-50');"
         "INSERT INTO 付款銷帳明細 (付款單號, 序, 進貨單號, 本次沖帳, 折讓金額) VALUES "
         "('F9', 1, 'Q9', '50', '-50')",
         "付款銷帳明細: 銷帳明細沖 0.00 於不存在的 Q9 (各行相抵, 金額絕對值合計 100.00)"},
        {"a typed voucher dated on no day",
         "UPDATE 轉帳傳票作業 SET DATE = '1151332' WHERE trim(coalesce(單號, '')) = ''",
         ": DATE '1151332' 不是日期"},
        {"a receipt's voucher dated in six digits",
         "UPDATE 轉帳傳票作業 SET DATE = '140520' WHERE ID = 'T2'",
         "轉帳傳票作業 T2: DATE '140520' 不是日期"},
        {"a cash voucher without its date", "UPDATE 現金支出資料 SET 異動日期 = ''",
         ": 異動日期 空白, 沒有日期"},
        {"a sales slip dated on no day",
         "UPDATE 銷貨資料 SET 異動日期 = '1151332' WHERE 銷貨單號 = 'S1'",
         "銷貨資料 S1: 異動日期 '1151332' 不是日期"},
        {"a purchase slip received on no day",
         "UPDATE 進貨資料 SET 帳款確認 = '1140231' WHERE 進貨單號 = 'Q1'",
         "進貨資料 Q1: 帳款確認 '1140231' 不是日期"},
        {"a receipt without its date", "UPDATE 收款銷帳資料 SET 日期 = NULL WHERE 銷帳單號 = 'R2'",
         "收款銷帳資料 R2: 日期 空白, 沒有日期"},
        {"a collected cheque due on no day",
         "UPDATE 收款銷帳資料 SET 到期日 = '1151332' WHERE trim(coalesce(代收單號, '')) <> ''",
         ": 到期日 '1151332' 不是日期"},
        {"a cashing slip dated on no day", "UPDATE 應收票據兌現資料 SET 日期 = '1151332'",
         ": 日期 '1151332' 不是日期"},
        {"a pay slip of no pay date", "UPDATE 發薪資料 SET 薪資月份 = '1151332'",
         "發薪資料 1140520E01: 薪資月份 '1151332' 不是日期"},
        {"a sales slip of no tax kind off its lines",
         "UPDATE 銷貨資料 SET 稅率別 = '', 合計 = '290', 應收合計 = '290', 總計 = '305', "
         "應收總計 = '305' WHERE 銷貨單號 = 'S1'",
         "銷貨資料 S1: 稅率別 '' 不是外稅、內稅或零稅, 合計 290.00 稅額 15.00 總計 305.00 "
         "與明細小計 300.00 不符"},
        {"an older purchase slip of an unknown tax kind off its lines",
         "UPDATE 進貨資料 SET 合計 = '90' WHERE 進貨單號 = 'Q2'",
         "進貨資料 Q2: 稅率別 '免稅' 不是外稅、內稅或零稅"},
        {"an older purchase slip of no tax kind whose tax is not in its total",
         "UPDATE 進貨資料 SET 稅率別 = NULL, 稅額 = '5' WHERE 進貨單號 = 'Q2'",
         "進貨資料 Q2: 稅率別 '' 不是外稅、內稅或零稅"},
    };
    暫存資料庫 樣本;
    ASSERT_EQ(寫入全功能帳(樣本.連線字串()), QString());
    ASSERT_EQ(帳冊不變量::檢查(樣本.連線字串(), 期初), QStringList());
    資料庫::清空連線池(樣本.連線字串());
    for (const auto& e : 例表) {
        const QStringList v = 破壞後檢查(樣本, e.破壞, 期初);
        EXPECT_FALSE(v.isEmpty()) << e.說明;
        EXPECT_TRUE(v.join('\n').contains(QString::fromUtf8(e.指出)))
            << e.說明 << ": " << v.join('\n').toStdString();
    }
}

// A received purchase without its payable month is on no list of what is
// owed; a slip naming a quotation that is not on record (a padded number
// names the quotation all the same). Each damage in turn; the sound file,
// with slips made from a quotation, reports nothing.
TEST(帳冊不變量, 進貨請款年月與報價單號) {
    暫存資料庫 樣本;
    ASSERT_EQ(寫入全功能帳(樣本.連線字串()), QString());
    {
        資料庫連線 cn(樣本.連線字串());
        cn.執行腳本(
            "INSERT INTO 報價作業 (報價單號, 報價日期) VALUES ('QT1', '1140501');"
            "UPDATE 銷貨資料 SET 報價單號 = 'QT1' WHERE 銷貨單號 = 'S1';"
            "UPDATE 進貨資料 SET 報價單號 = 'QT1 ' WHERE 進貨單號 = 'Q1'");
        ASSERT_EQ(cn.單值("SELECT trim(請款年月) FROM 進貨資料 WHERE 進貨單號 = 'Q1'").toString(),
                  "11405");
    }
    逐例破壞(樣本, 期初, {
        {"a received purchase without its month",
         "UPDATE 進貨資料 SET 請款年月 = NULL WHERE 進貨單號 = 'Q1'",
         "進貨資料 Q1: 已入帳 (帳款確認 1140520) 但沒有請款年月, 不在任何應付清單"},
        {"a received purchase with a blank month",
         "UPDATE 進貨資料 SET 請款年月 = '  ' WHERE 進貨單號 = 'Q1'",
         "進貨資料 Q1: 已入帳 (帳款確認 1140520) 但沒有請款年月, 不在任何應付清單"},
        {"a sale from a quotation not on record",
         "UPDATE 銷貨資料 SET 報價單號 = 'QT9' WHERE 銷貨單號 = 'S1'",
         "銷貨資料 S1: 報價單號 QT9 不在報價作業"},
        {"a purchase whose quotation was deleted", "DELETE FROM 報價作業",
         "進貨資料 Q1: 報價單號 QT1 不在報價作業"},
    });
}

// A sale of a product whose components leave stock (設定11, the product
// short): the product master then edits the bill of materials, as it may
// at any time (another usage, a component replaced). The line moved what its
// save kept of the components; the books stand, and a component's stock is
// held to those movements exactly.
TEST(帳冊不變量, 銷貨後修改產品明細不報元件庫存) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
        cn.執行腳本(
            "INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('K', '0'), ('A', '10'), "
            "('B', '10'), ('C', '10');"
            "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 使用量) VALUES ('K', 1, 'A', 2), "
            "('K', 2, 'B', 1)");
    }
    全功能帳 帳(db.連線字串());
    帳.環境.元件扣庫存 = true;
    const QString 號 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("K"), 3, 100)});
    ASSERT_EQ(帳.訊息, QString());
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}, {"K", 0},
                                    {"A", 10},  {"B", 10},  {"C", 10}};
    {
        資料庫連線 cn(db.連線字串());
        ASSERT_EQ(cn.單值("SELECT BOM扣庫存 FROM 銷貨明細 WHERE 銷貨單號 = ?", {號}).toString(),
                  "2");
        ASSERT_EQ(cn.單值("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = 'A'").toString(), "4");
    }
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    {
        資料庫連線 cn(db.連線字串());
        cn.執行腳本(
            "UPDATE 產品明細 SET 使用量 = 3 WHERE 子產品代號 = 'A';"
            "UPDATE 產品明細 SET 子產品代號 = 'C' WHERE 子產品代號 = 'B'");
    }
    QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    {
        資料庫連線 cn(db.連線字串());
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '11' WHERE 產品代號 = 'B'");
    }
    v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_EQ(v, QStringList({"產品 B: 庫存 11.00, 明細應為 7.00"}));
}

// The sound file with a kit: K of A × 2 and B × 1 (C and D beside them, 10
// each), three K sold under 設定11 while K has no stock, so the line moved its
// components. Returns the slip's number, "" when the sale failed.
namespace {
QString 寫入元件帳(const QString& 連線字串) {
    {
        資料庫連線 cn(連線字串);
        寫入基本帳(cn);
        cn.執行腳本(
            "INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('K', '0'), ('A', '10'), "
            "('B', '10'), ('C', '10'), ('D', '10');"
            "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 使用量) VALUES ('K', 1, 'A', 2), "
            "('K', 2, 'B', 1)");
    }
    全功能帳 帳(連線字串);
    帳.環境.元件扣庫存 = true;
    const QString 號 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("K"), 3, 100)});
    return 帳.訊息.isEmpty() ? 號 : QString();
}
}  // namespace

// Every product's stock is held to its movements exactly on a file with a
// line that moved its components, its list edited since: each damage in
// turn on a fresh copy.
TEST(帳冊不變量, 有元件扣庫存的帳每個產品的庫存仍須相符) {
    暫存資料庫 樣本;
    ASSERT_FALSE(寫入元件帳(樣本.連線字串()).isEmpty());
    {
        資料庫連線 cn(樣本.連線字串());
        cn.執行腳本("UPDATE 產品明細 SET 使用量 = 3 WHERE 子產品代號 = 'A';"
                    "UPDATE 產品明細 SET 子產品代號 = 'C' WHERE 子產品代號 = 'B'");
    }
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}, {"P3", 20}, {"K", 0},
                                    {"A", 10},  {"B", 10},  {"C", 10},  {"D", 10}};
    ASSERT_EQ(帳冊不變量::檢查(樣本.連線字串(), 初), QStringList());
    資料庫::清空連線池(樣本.連線字串());
    const struct {
        const char* 說明;
        const char* 破壞;
        const char* 指出;
    } 例表[] = {
        {"a component +1 with no slip", "UPDATE 產品資料 SET 庫存數量 = '8' WHERE 產品代號 = 'B'",
         "產品 B: 庫存 8.00, 明細應為 7.00"},
        {"a product no list names, lowered",
         "UPDATE 產品資料 SET 庫存數量 = '9' WHERE 產品代號 = 'D'",
         "產品 D: 庫存 9.00, 明細應為 10.00"},
        {"a kept movement lost", "DELETE FROM 銷貨明細元件 WHERE 子產品代號 = 'B'",
         "產品 B: 庫存 7.00, 明細應為 10.00"},
        {"a kept movement whose line is gone",
         "UPDATE 銷貨明細元件 SET 序 = 9 WHERE 子產品代號 = 'A'", "銷貨明細元件 "},
        {"a component taken twice", "UPDATE 銷貨明細元件 SET 異動數量 = '-4' WHERE 子產品代號 = 'A'",
         "產品 A: 庫存 4.00, 明細應為 6.00"},
    };
    for (const auto& e : 例表) {
        const QStringList v = 破壞後檢查(樣本, e.破壞, 初);
        EXPECT_TRUE(v.join('\n').contains(QString::fromUtf8(e.指出)))
            << e.說明 << ": " << v.join('\n').toStdString();
    }
}

// Every kept movement is held to its line, each damage with the component's
// stock moved to match it (so the stock alone shows nothing): a movement
// turned round or lowered, the line's quantity doubled at half its price,
// the line's product changed, and a movement kept before its 使用量 was,
// turned round. The sound file reports nothing.
TEST(帳冊不變量, 元件異動須合其銷貨明細) {
    暫存資料庫 樣本;
    const QString 號 = 寫入元件帳(樣本.連線字串());
    ASSERT_FALSE(號.isEmpty());
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}, {"P3", 20}, {"K", 0},
                                    {"A", 10},  {"B", 10},  {"C", 10},  {"D", 10}};
    {
        資料庫連線 cn(樣本.連線字串());
        ASSERT_EQ(cn.單值("SELECT group_concat(子產品代號 || ':' || 產品代號 || ':' || 異動數量 || "
                          "':' || 使用量, ' ') FROM 銷貨明細元件")
                      .toString(),
                  "A:K:-6:2 B:K:-3:1");
    }
    const QString 行 = "銷貨明細元件 " + 號 + "-1: 元件 ";
    逐例破壞(樣本, 初, {
        {"a movement turned round",
         "UPDATE 銷貨明細元件 SET 異動數量 = '6' WHERE 子產品代號 = 'A';"
         "UPDATE 產品資料 SET 庫存數量 = '16' WHERE 產品代號 = 'A'",
         行 + "A 的異動 6, 應為 -6 (銷貨 數量 3 × 使用量 2)"},
        {"a movement lowered",
         "UPDATE 銷貨明細元件 SET 異動數量 = '-4' WHERE 子產品代號 = 'A';"
         "UPDATE 產品資料 SET 庫存數量 = '6' WHERE 產品代號 = 'A'",
         行 + "A 的異動 -4, 應為 -6 (銷貨 數量 3 × 使用量 2)"},
        {"the line doubled at half its price",
         "UPDATE 銷貨明細 SET 數量 = '6', 單價 = '50'",
         行 + "B 的異動 -3, 應為 -6 (銷貨 數量 6 × 使用量 1)"},
        {"the line's product changed", "UPDATE 銷貨明細 SET 產品代號 = 'P1'",
         行 + "A 記為產品 'K' 的元件, 它的銷貨明細是產品 P1"},
        {"an older movement turned round",
         "UPDATE 銷貨明細元件 SET 使用量 = NULL, 異動數量 = '3' WHERE 子產品代號 = 'B';"
         "UPDATE 產品資料 SET 庫存數量 = '13' WHERE 產品代號 = 'B'",
         行 + "B 的異動 3 與 銷貨 數量 3 的方向相反"},
    });
}

// Changing a sales slip deletes the stock-out slips it made: their goods go
// back into stock with them (as the purchase slip takes a stock-in slip's
// goods back out), so the stock still matches what the stored slips moved.
TEST(帳冊不變量, 銷貨單修改後連結出庫單的庫存仍相符) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 號 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 2, 100)});
    帳.連結出庫(號);
    ASSERT_EQ(帳.訊息, QString());
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    ASSERT_TRUE(帳.改銷貨(號)) << 帳.訊息.toStdString();
    const QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
}

// A slip of five lines split over two invoices and then changed to two
// lines of the same amount (the sales save keeps a slip's invoices): the
// invoices still carry the five lines they were issued with, one split, and
// the books stand. A second invoice of one line on a slip of one line is
// two issues and is reported.
TEST(帳冊不變量, 分張後改少明細的銷貨單不報發票張數) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    QVector<銷貨明細列> 五列;
    for (int i = 1; i <= 5; ++i) 五列 << 全功能帳::銷貨列(i, QStringLiteral("P3"), 1, 100);
    const QString 號 = 帳.銷貨(五列);
    帳.發票本();
    ASSERT_TRUE(帳.分張(號)) << 帳.訊息.toStdString();
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}, {"P3", 20}};
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    ASSERT_TRUE(帳.改銷貨(號, {全功能帳::銷貨列(1, QStringLiteral("P3"), 3, 100),
                               全功能帳::銷貨列(2, QStringLiteral("P3"), 2, 100)}))
        << 帳.訊息.toStdString();
    {
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(
            cn.單值("SELECT count(*) FROM 發票列印作業 WHERE 作廢 = 'N' AND 銷貨單號 = ?", {號})
                .toInt(),
            2);
    }
    QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    // Two issues on a slip of one line: the second invoice's one line is no
    // split of anything.
    const QString 一列 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P3"), 1, 100)});
    ASSERT_TRUE(帳.分張(一列)) << 帳.訊息.toStdString();
    {
        資料庫連線 cn(db.連線字串());
        const QString 原 =
            cn.單值("SELECT 發票號碼 FROM 發票列印作業 WHERE 銷貨單號 = ?", {一列}).toString();
        cn.執行腳本(
            QStringLiteral(
                "INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, "
                "統一編號, 課稅別, 作廢, 內稅, 合計, 稅額, 總計, 銷貨單號) SELECT "
                "'AB00000099', 建檔日期, 建檔時間, 發票月份, 客戶代號, 統一編號, 課稅別, "
                "作廢, 內稅, 0, 0, 0, 銷貨單號 FROM 發票列印作業 WHERE 發票號碼 = '%1'")
                .arg(原));
    }
    v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.join('\n').contains(QStringLiteral("共 2 張, 一次分張最多 1 張")))
        << v.join('\n').toStdString();
}

// A slip of eight equal lines split over two invoices: the two carry the
// same four lines, each issued once from the slip's own repeated lines, and
// the books stand. The same lines invoiced again on a third valid invoice
// are issued twice and are reported.
TEST(帳冊不變量, 八列相同的銷貨單分張後兩張明細相同不報) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    QVector<銷貨明細列> 八列;
    for (int i = 1; i <= 8; ++i) 八列 << 全功能帳::銷貨列(i, QStringLiteral("P3"), 1, 100);
    const QString 號 = 帳.銷貨(八列);
    帳.發票本();
    ASSERT_TRUE(帳.分張(號)) << 帳.訊息.toStdString();
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}, {"P3", 20}};
    QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    {
        資料庫連線 cn(db.連線字串());
        ASSERT_EQ(cn.單值("SELECT count(*) FROM 發票列印作業 WHERE 銷貨單號 = ?", {號}).toInt(), 2);
        cn.執行腳本(QStringLiteral(
            "INSERT INTO 發票列印作業 (發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 統一編號, "
            "課稅別, 作廢, 內稅, 合計, 稅額, 總計, 銷貨單號, 列印) SELECT 'AB00000099', 建檔日期, "
            "建檔時間, 發票月份, 客戶代號, 統一編號, 課稅別, 作廢, 內稅, 合計, 稅額, 總計, "
            "銷貨單號, "
            "'N' FROM 發票列印作業 WHERE 發票號碼 = 'AB00000001';"
            "INSERT INTO 發票明細 (品名代號, 發票品名, 數量, 單價, 金額, 序, 發票號碼) SELECT "
            "品名代號, 發票品名, 數量, 單價, 金額, 序, 'AB00000099' FROM 發票明細 WHERE 發票號碼 = "
            "'AB00000001'"));
    }
    v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(
        v.join('\n').contains(QStringLiteral("AB00000001, AB00000002, AB00000099 的明細相同")))
        << v.join('\n').toStdString();
}

// A cashing slip's line re-dated after its voucher was approved: the
// cashing service leaves an approved voucher as it was, dated as written,
// and the books stand. The same re-dating on a voucher not approved is the
// voucher dated away from its cashing and is reported.
TEST(帳冊不變量, 傳票已審後兌現日改變不報傳票日期) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 收 =
        帳.收支票(銷帳::種類::收款, QStringLiteral("C1"), 70, QStringLiteral("1140525"));
    ASSERT_TRUE(帳.兌現(收)) << 帳.訊息.toStdString();
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    const auto& s = 票據兌現::單據設定(票據兌現種類::應收);
    auto 改兌現日 = [&](const QString& 日) {
        資料庫連線 cn(db.連線字串());
        const QString 號 =
            cn.單值(QStringLiteral("SELECT 兌現單號 FROM 應收票據兌現資料")).toString();
        const auto d = 票據兌現::讀取(cn, s, 號);
        ASSERT_TRUE(d);
        兌現儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 號;
        q.顯示影像 = 票據兌現::影像(*d);
        q.表頭 = d->表頭;
        q.明細 = d->明細;
        ASSERT_EQ(q.明細.size(), 1);
        q.明細[0].兌現日 = 日;
        q.明細[0].修改 = true;
        const auto r = 票據兌現::儲存(s, 帳.環境, q, QDate(2025, 5, 26));
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    };
    {
        資料庫連線 cn(db.連線字串());
        cn.執行(QStringLiteral("UPDATE 轉帳傳票作業 SET 審單 = 'V' WHERE 單號 LIKE '收票兌%'"));
    }
    改兌現日(QStringLiteral("1140527"));
    {
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(cn.單值("SELECT DATE FROM 轉帳傳票作業 WHERE 單號 LIKE '收票兌%'").toString(),
                  "1140526");
        EXPECT_EQ(cn.單值("SELECT 兌現日期 FROM 收款銷帳資料 WHERE 銷帳單號 = ?", {收}).toString(),
                  "1140527");
    }
    QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    {
        資料庫連線 cn(db.連線字串());
        cn.執行(QStringLiteral("UPDATE 轉帳傳票作業 SET 審單 = NULL WHERE 單號 LIKE '收票兌%'"));
    }
    v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.join('\n').contains(QStringLiteral("的日期 1140526, 單據日期 1140527")))
        << v.join('\n').toStdString();
}

// An invoice keeps its link only to a slip that is there: the sales entry
// moves it with a renumbered slip and empties it when it deletes one (a
// void invoice too), so neither leaves an invoice naming a slip that is
// gone; the check agrees.
TEST(帳冊不變量, 開過發票的銷貨單改號或刪除後發票不指向不存在的單) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 改號 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 1, 100)});
    const QString 刪 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 1, 100)});
    帳.發票本();
    for (const QString& 號 : {改號, 刪}) {
        ASSERT_TRUE(
            帳.發票(號, {{QStringLiteral("P2"), QStringLiteral("P2名"), 1, 100, 100}}, true))
            << 帳.訊息.toStdString();
        ASSERT_TRUE(帳.分張(號)) << 帳.訊息.toStdString();
    }
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    {
        資料庫連線 cn(db.連線字串());
        銷貨單 單;
        ASSERT_TRUE(銷貨資料::讀取(cn, 改號, &單));
        銷貨儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 改號;
        q.顯示影像 = 銷貨資料::影像(單);
        q.表頭 = 單.表頭;
        q.表頭.銷貨單號 = QStringLiteral("R0000001");
        q.明細 = 單.明細;
        const auto r = 銷貨資料::儲存(帳.環境, q, QStringLiteral("更新錯誤"));
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        const auto d = 銷貨資料::刪除(帳.環境, 刪, 銷貨資料::影像(cn, 刪));
        ASSERT_TRUE(d.成功) << d.訊息.toStdString();
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 發票列印作業 WHERE 銷貨單號 = 'R0000001'").toInt(),
                  2);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 發票列印作業 WHERE 銷貨單號 IN (?, ?)", {改號, 刪})
                      .toInt(),
                  0);
    }
    const QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
}

// The sales entry takes a change of an invoiced slip that lowers it below
// its invoice (the invoice stays as issued, to be voided and issued again):
// the check agrees and reports nothing of the invoice's amount.
TEST(帳冊不變量, 開過發票的銷貨單改低金額後不報發票金額) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 號 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 3, 100)});
    帳.發票本();
    ASSERT_TRUE(帳.分張(號)) << 帳.訊息.toStdString();
    {
        資料庫連線 cn(db.連線字串());
        銷貨單 單;
        ASSERT_TRUE(銷貨資料::讀取(cn, 號, &單));
        銷貨儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 號;
        q.顯示影像 = 銷貨資料::影像(單);
        q.表頭 = 單.表頭;
        q.明細 = {全功能帳::銷貨列(1, QStringLiteral("P2"), 1, 100)};
        const auto 合 = 銷貨資料::計算合計(q.明細, q.表頭.稅率別, 5);
        q.表頭.合計 = 合.合計;
        q.表頭.稅額 = 合.稅額;
        q.表頭.總計 = 合.總計;
        q.表頭.成本 = 合.成本;
        const auto r = 銷貨資料::儲存(帳.環境, q, QStringLiteral("更新錯誤"));
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(cn.單值("SELECT 合計 FROM 發票列印作業 WHERE 銷貨單號 = ? AND 作廢 = 'N'", {號})
                      .toString(),
                  "300");
    }
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    const QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
}

// A collection slip of an older or converted file keeps a line, unstamped,
// naming a deleted receipt's number (the save now refuses it). A new receipt
// of the same day takes the next number, not that one, so the line names no
// receipt that never held its cheque and the books stand.
TEST(帳冊不變量, 代收單留下已刪收款的明細後新收款不沿用其單號) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 收 =
        帳.收支票(銷帳::種類::收款, QStringLiteral("C1"), 50, QStringLiteral("1140901"));
    ASSERT_FALSE(收.isEmpty()) << 帳.訊息.toStdString();
    std::optional<代收明細列> l;
    {
        資料庫連線 cn(db.連線字串());
        l = 票據代收::未代收票據(cn, 收, 票據代收::銷帳);
    }
    ASSERT_TRUE(l);
    const auto& 收款 = 銷帳::設定(銷帳::種類::收款);
    std::optional<銷帳::銷帳單> 原;
    {
        資料庫連線 cn(db.連線字串());
        原 = 銷帳::讀取(cn, 收款, 收);
    }
    ASSERT_TRUE(原);
    const auto d = 銷帳::刪除(db.連線字串(), 收款, 收, *原);
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    {
        資料庫連線 cn(db.連線字串());
        cn.執行(
            "INSERT INTO 票據代收資料 (代收單號, 代收日期, 銀行代號, 銀行名稱, 帳號, 會計科目代號) "
            "VALUES ('1140521001', '1140521', '01', '台銀', '123', '1102')");
        cn.執行(
            "INSERT INTO 票據代收明細 (代收單號, 序, 銷帳單號, 客戶代號, 客戶簡稱, 票面銀行, "
            "支票金額, 支票號碼, 到期日, 入帳銀行, 種類) "
            "VALUES ('1140521001', 1, ?, ?, ?, ?, ?, ?, ?, '台銀', ?)",
            {l->銷帳單號, l->客戶代號, l->客戶簡稱, l->票面銀行, l->支票金額, l->支票號碼,
             l->到期日, l->種類});
    }
    const QString 新收 =
        帳.收支票(銷帳::種類::收款, QStringLiteral("C1"), 60, QStringLiteral("1140901"));
    ASSERT_FALSE(新收.isEmpty()) << 帳.訊息.toStdString();
    EXPECT_NE(新收, 收);
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    const QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
}

// A purchase slip whose paid amount is back at 0 (one payment wrote 100 off,
// a later one took it back) is still named by the payments' lines: deleting
// it with them would leave their headers' unapplied amounts and their
// vouchers off what they hold, so the delete is refused and the books stand.
TEST(帳冊不變量, 刪除已付為零的進貨單後付款單仍相符) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 號 = 帳.進貨();
    ASSERT_EQ(帳.訊息, QString());
    for (const double 額 : {100.0, -100.0}) {
        const auto r = 帳.沖帳(銷帳::種類::付款, QStringLiteral("V1"), 今日, 額, {{號, 額}});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    }
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    {
        資料庫連線 cn(db.連線字串());
        const auto r = 進貨資料::刪除(帳.環境, 號, 進貨資料::戳記(cn, 號));
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 進貨資料::付款訊息);
    }
    const QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
}

// The history deletion of a month takes its vouchers and the records no
// kept write-off names, and keeps a receipt of the month that writes off a
// later slip, with its voucher: the books stand. A file whose earlier run
// took the kept receipt's voucher with the month stands too, by the
// deletion's stamp; without the stamp the same file is a receipt without its
// voucher; a later slip's voucher lost is reported whatever the stamp.
TEST(帳冊不變量, 歷史資料刪除後保留的收款不報傳票) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    cn.執行腳本(
        "INSERT INTO 產品資料 (產品代號, 庫存數量) VALUES ('P1', '9');"
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲公司');"
        "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 稅率別, 合計, 稅額, 總計, "
        "應收合計, 應收稅額, 應收總計, 已收金額, 請款) VALUES ('S2', '1140610', '銷貨', 'C1', "
        "'外稅', '100', '5', '105', '100', '5', '105', '105', 'Y');"
        "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 小計, 應收數量, 應收小計, BOM扣庫存) "
        "VALUES ('S2', 1, 'P1', '1', '100', '1', '100', '1');"
        "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T1', '1140610', '銷貨S2');"
        "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, 貸方金額, "
        "貸方單號) VALUES ('T1', 1, '1201', '105', '銷貨S2', '4101', '100', '銷貨S2'), "
        "('T1', 2, NULL, NULL, NULL, '2301', '5', '銷貨S2');"
        "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 現金, 支票金額, 合計, 收款未銷) "
        "VALUES ('R3', 'C1', '1140520', '105', '0', '105', '0');"
        "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) VALUES "
        "('R3', 1, 'S2', '105', '0');"
        "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('T2', '1140520', '收R3');"
        "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方金額, 借方單號, 貸方代號, 貸方金額, "
        "貸方單號) VALUES ('T2', 1, '1101', '105', '收R3', '1201', '105', '收R3');");
    const QHash<QString, double> 初{{"P1", 10}};
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    {
        交易 t(cn);
        維護::刪除歷史資料(cn, QStringLiteral("11405"));
        t.認可();
    }
    ASSERT_EQ(cn.單值("SELECT count(*) FROM 收款銷帳資料 WHERE 銷帳單號 = 'R3'").toInt(), 1);
    ASSERT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = '收R3'").toInt(), 1);
    QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    cn.執行腳本("DELETE FROM 轉帳傳票作業明細 WHERE ID = 'T2'; DELETE FROM 轉帳傳票作業 WHERE ID = 'T2'");
    v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    cn.執行("UPDATE 系統資料 SET 刪除時間 = NULL");
    v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_EQ(v, QStringList({"收款銷帳資料 R3: 傳票 0 張 (參考 收R3)"}));
    {
        交易 t(cn);
        維護::刪除歷史資料(cn, QStringLiteral("11405"));
        t.認可();
    }
    cn.執行("DELETE FROM 轉帳傳票作業 WHERE 單號 = '銷貨S2'");
    v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.join('\n').contains(QStringLiteral("銷貨資料 S2: 傳票 0 張")))
        << v.join('\n').toStdString();
}

// The damages that a check comparing codes trimmed, reading a kind by its
// text and leaving write-offs, invoice periods and days alone let pass:
// a sale and a receipt moved onto a padded twin of their customer (one
// customer's money settling another record's slip), a receipt and a payment
// writing off 1,000 with 400 of money, an invoice's period emptied and its
// day made "abc"; beside them padded codes and numbers, and a voucher line
// on an account that two of the chart's codes trim to. Each in turn on a
// fresh copy of the sound file, which reports none.
TEST(帳冊不變量, 舊檔代號與沖帳金額與發票期別) {
    暫存資料庫 樣本;
    ASSERT_EQ(寫入全功能帳(樣本.連線字串()), QString());
    const char* 分身 = "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1 ', '甲公司舊檔');";
    const QString 銷貨分身 =
        QStringLiteral("%1UPDATE 銷貨資料 SET 客戶代號 = 'C1 ' WHERE 銷貨單號 = 'S1'").arg(分身);
    const QString 收款分身 =
        QStringLiteral("%1UPDATE 收款銷帳資料 SET 客戶代號 = 'C1 ' WHERE 銷帳單號 = 'R1'")
            .arg(分身);
    const QByteArray 銷 = 銷貨分身.toUtf8(), 收 = 收款分身.toUtf8();
    const char* 收款超額 =
        "UPDATE 收款銷帳資料 SET 現金 = '400', 合計 = '400', 收款未銷 = '-590' WHERE 銷帳單號 = "
        "'R1';"
        "UPDATE 收款銷帳明細 SET 本次沖帳 = '990' WHERE 銷帳單號 = 'R1';"
        "UPDATE 銷貨資料 SET 已收金額 = '1000' WHERE 銷貨單號 = 'S1'";
    const char* 付款超額 =
        "UPDATE 付款銷帳資料 SET 現金 = '400', 合計 = '400', 付款未銷 = '-600' WHERE 付款單號 = "
        "'F1';"
        "UPDATE 付款銷帳明細 SET 本次沖帳 = '1000' WHERE 付款單號 = 'F1';"
        "UPDATE 進貨資料 SET 已付金額 = '1000' WHERE 進貨單號 = 'Q1'";
    逐例破壞(樣本, 期初,
             {
                 {"a sale moved onto a padded twin customer", 銷.constData(),
                  "銷貨資料 S1: 客戶代號 'C1 ' 去空白後對到 2 筆客戶資料 ('C1', 'C1 ')"},
                 {"a sale moved onto a padded twin customer: its receipt is another record's",
                  銷.constData(),
                  "收款銷帳資料 R1 (客戶代號 C1): 沖 銷貨資料 S1 的 100.00, 它的客戶代號為 C1 "},
                 {"a sale moved onto a padded twin customer: the twin", 銷.constData(),
                  "客戶資料: 客戶代號 'C1 ' 前後有空白 (去空白後與 'C1' 同碼)"},
                 {"a receipt moved onto a padded twin customer", 收.constData(),
                  "收款銷帳資料 R1 (客戶代號 C1 ): 沖 銷貨資料 S1 的 100.00, 它的客戶代號為 C1"},
                 {"a receipt moved onto a padded twin customer: its code", 收.constData(),
                  "收款銷帳資料 R1: 客戶代號 'C1 ' 去空白後對到 2 筆客戶資料 ('C1', 'C1 ')"},
                 {"a receipt writing off 1,000 with 400 of money", 收款超額,
                  "收款銷帳資料 R1: 本次沖帳 990.00 與折讓 10.00 共 1000.00, "
                  "超過現金 400.00、支票金額 0.00 與折讓的合計 410.00"},
                 {"a receipt writing off 1,000 with 400 of money: its unapplied amount", 收款超額,
                  "收款銷帳資料 R1: 收款未銷 -590.00 小於 0"},
                 {"a payment writing off 1,000 with 400 of money", 付款超額,
                  "付款銷帳資料 F1: 本次沖帳 1000.00 與折讓 0.00 共 1000.00, "
                  "超過現金 400.00、支票金額 0.00 與折讓的合計 400.00"},
                 {"a payment writing off 1,000 with 400 of money: its unapplied amount", 付款超額,
                  "付款銷帳資料 F1: 付款未銷 -600.00 小於 0"},
                 {"an invoice's period emptied",
                  "UPDATE 發票列印作業 SET 發票月份 = '' WHERE 發票號碼 = 'AB00000001'",
                  "發票 AB00000001: 發票月份 空白"},
                 {"an invoice's period gone",
                  "UPDATE 發票列印作業 SET 發票月份 = NULL WHERE 發票號碼 = 'AB00000001'",
                  "發票 AB00000001: 發票月份 空白"},
                 {"an invoice's day made abc",
                  "UPDATE 發票列印作業 SET 建檔日期 = 'abc' WHERE 發票號碼 = 'AB00000001'",
                  "發票 AB00000001: 建檔日期 'abc' 不是 yyy-MM-dd 的日期"},
                 {"an invoice's day undashed",
                  "UPDATE 發票列印作業 SET 建檔日期 = '1140520' WHERE 發票號碼 = 'AB00000001'",
                  "發票 AB00000001: 建檔日期 '1140520' 不是 yyy-MM-dd 的日期"},
                 {"an invoice made on no day",
                  "UPDATE 發票列印作業 SET 建檔日期 = '114-02-30' WHERE 發票號碼 = 'AB00000001'",
                  "發票 AB00000001: 建檔日期 '114-02-30' 不是 yyy-MM-dd 的日期"},
                 {"a vendor's own code padded",
                  "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES (' V7', '戊廠')",
                  "廠商資料: 廠商代號 ' V7' 前後有空白"},
                 {"an employee's own code padded",
                  "INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('E07 ', '乙')",
                  "員工資料: 員工代號 'E07 ' 前後有空白"},
                 {"an account's own code padded",
                  "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES "
                  "('6109 ', '雜費', '61', '營業費用', '借方')",
                  "會計科目資料: 會計科目 '6109 ' 前後有空白"},
                 {"a receipt's number padded",
                  "UPDATE 收款銷帳資料 SET 銷帳單號 = 'R2 ' WHERE 銷帳單號 = 'R2';"
                  "UPDATE 收款銷帳明細 SET 銷帳單號 = 'R2 ' WHERE 銷帳單號 = 'R2'",
                  "收款銷帳資料: 編號 'R2 ' 前後有空白"},
                 {"a voucher line on an account two of the chart's codes trim to",
                  "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES "
                  "('1201 ', '應收帳款舊檔', '12', '流動資產', '借方')",
                  "轉帳傳票作業明細 T1-1: 借方代號 '1201' 去空白後對到 2 筆會計科目資料 ('1201', "
                  "'1201 ')"},
                 {"a voucher line on a padded account",
                  "UPDATE 轉帳傳票作業明細 SET 借方代號 = '1201 ' WHERE ID = 'T1' AND NO = 1",
                  "傳票 T1 (銷貨S1) 序 1: 借方科目 1201  不在會計科目資料 (科目代號為 '1201', "
                  "只差空白)"},
             });
}

// A sales slip whose kind tells nothing ('', NULL, 退回 of an older file) is
// read as its stored signs read, as the program reads it: its stock, its
// receivable and its voucher stand, and the kind alone is reported, once.
// The voucher is found under the older program's reference (the kind's text
// and the number) as under the kind the rule reads. The voucher builder
// handed the stored header reads the kind the same way; handed the kind text
// alone, it would book a blank-kind sale as a return.
TEST(帳冊不變量, 單別不明的銷貨單依存檔符號讀取只報單別一次) {
    暫存資料庫 樣本;
    {
        資料庫連線 cn(樣本.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(樣本.連線字串());
    const QString 售 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 2, 100)});
    const QString 退 =
        帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 1, 100)}, QStringLiteral("退貨"));
    ASSERT_EQ(帳.訊息, QString());
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    ASSERT_EQ(帳冊不變量::檢查(樣本.連線字串(), 初), QStringList());
    資料庫::清空連線池(樣本.連線字串());
    const struct {
        const char* 說明;
        QString 單號;
        const char* 存單別;  // as stored ("" for the NULL case too)
        QVariant 單別;
        bool 舊參考;  // the voucher under the older program's reference
    } 例[] = {
        {"S1, a sale, of kind ''", QStringLiteral("S1"), "銷貨", QString(""), false},
        {"a sale of kind NULL", 售, "銷貨", QVariant(), false},
        {"a sale of kind '' under the older reference", 售, "銷貨", QString(""), true},
        {"a return of kind ''", 退, "退貨", QString(""), false},
        {"a return of kind 退回 under the older reference", 退, "退貨", QStringLiteral("退回"),
         true},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.說明);
        const QString 原參考 = QString::fromUtf8(e.存單別) + e.單號;
        const QString 新參考 = e.單別.toString() + e.單號;
        QString 腳本 =
            QStringLiteral("UPDATE 銷貨資料 SET 單別 = %1 WHERE 銷貨單號 = '%2';")
                .arg(e.單別.isNull() ? QStringLiteral("NULL")
                                     : QLatin1Char('\'') + e.單別.toString() + QLatin1Char('\''),
                     e.單號);
        if (e.舊參考)
            腳本 += QStringLiteral(
                        "UPDATE 轉帳傳票作業 SET 單號 = '%2' WHERE 單號 = '%1';"
                        "UPDATE 轉帳傳票作業明細 SET 借方單號 = '%2' WHERE 借方單號 = '%1';"
                        "UPDATE 轉帳傳票作業明細 SET 貸方單號 = '%2' WHERE 貸方單號 = '%1';")
                        .arg(原參考, 新參考);
        const QByteArray b = 腳本.toUtf8();
        EXPECT_EQ(破壞後檢查(樣本, b.constData(), 初),
                  QStringList{QStringLiteral("銷貨資料 %1: 單別 '%2' 不是銷貨或退貨")
                                  .arg(e.單號, e.單別.toString())});
    }
    // The builder on the stored headers made blank: the sale stays a sale,
    // the return a return; by the kind's text alone both were returns.
    資料庫連線 cn(樣本.連線字串());
    cn.執行(QStringLiteral("UPDATE 銷貨資料 SET 單別 = '' WHERE 銷貨單號 IN (?, ?)"), {售, 退});
    auto 借方 = [](const QVector<傳票分錄>& 分錄) { return 分錄.value(0).借方代號; };
    銷貨單 單;
    ASSERT_TRUE(銷貨資料::讀取(cn, 售, &單));
    EXPECT_EQ(借方(銷貨資料::自動傳票分錄(cn, 售, 單.表頭, {})), QStringLiteral("1201"));
    EXPECT_EQ(借方(銷貨資料::自動傳票分錄(售, 單.表頭, {})), QStringLiteral("4102"));
    ASSERT_TRUE(銷貨資料::讀取(cn, 退, &單));
    EXPECT_EQ(借方(銷貨資料::自動傳票分錄(cn, 退, 單.表頭, {})), QStringLiteral("4102"));
}

// What a receipt or payment writes off comes out of the money it brings, by
// the write-off service's rule: a receipt of no money writing a sale and a
// return off against each other needs none, and the books stand; one
// writing off more than its cash is refused by the service, and the same
// stored by hand is reported.
TEST(帳冊不變量, 沖帳不超過收付的錢而相抵的沖帳不需錢) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 售 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 1, 100)});
    const QString 退 =
        帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 1, 100)}, QStringLiteral("退貨"));
    ASSERT_EQ(帳.訊息, QString());
    const auto 相抵 =
        帳.沖帳(銷帳::種類::收款, QStringLiteral("C1"), 今日, 0, {{售, 105}, {退, -105}});
    ASSERT_TRUE(相抵.成功) << 相抵.訊息.toStdString();
    const auto 超額 = 帳.沖帳(銷帳::種類::收款, QStringLiteral("C1"), 今日, 40, {{"S1", 100}});
    EXPECT_FALSE(超額.成功);
    EXPECT_TRUE(超額.訊息.contains(QStringLiteral("超過現金"))) << 超額.訊息.toStdString();
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    EXPECT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    EXPECT_EQ(帳冊不變量::檢查帳款科目(db.連線字串()), QStringList());
    {
        資料庫連線 cn(db.連線字串());
        cn.執行(QStringLiteral("UPDATE 收款銷帳明細 SET 本次沖帳 = '100' WHERE 銷帳單號 = ? AND "
                               "銷貨單號 = ?"),
                {相抵.單號, 退});
        cn.執行(QStringLiteral("UPDATE 銷貨資料 SET 已收金額 = '100' WHERE 銷貨單號 = ?"), {退});
        cn.執行(QStringLiteral("UPDATE 收款銷帳資料 SET 收款未銷 = '-205' WHERE 銷帳單號 = ?"),
                {相抵.單號});
    }
    const QStringList v = 帳冊不變量::檢查(db.連線字串(), 初);
    EXPECT_TRUE(v.contains(QStringLiteral("收款銷帳資料 %1: 本次沖帳 205.00 與折讓 0.00 共 205.00, "
                                          "超過現金 0.00、支票金額 0.00 與折讓的合計 0.00")
                               .arg(相抵.單號)))
        << v.join('\n').toStdString();
    EXPECT_TRUE(
        v.contains(QStringLiteral("收款銷帳資料 %1: 收款未銷 -205.00 小於 0").arg(相抵.單號)))
        << v.join('\n').toStdString();
}

// The receivable, payable and notes accounts equal the lists that show what
// they hold, on the sound file (slips open and part paid, receipts with
// money unapplied, cheques held, collected and cashed, a payment's cheque
// cashed by the batch). Each damage in turn on a fresh copy of it.
TEST(帳冊不變量, 帳款與票據科目等於未結清單與未兌現票據) {
    暫存資料庫 樣本;
    ASSERT_EQ(寫入全功能帳(樣本.連線字串()), QString());
    const 規則 檢 = 帳冊不變量::檢查帳款科目;
    逐例破壞(
        樣本, 檢,
        {
            {"a sale's voucher lost",
             "DELETE FROM 轉帳傳票作業 WHERE 單號 = '銷貨S1';"
             "DELETE FROM 轉帳傳票作業明細 WHERE ID = 'T1'",
             "1201 應收帳款: 總帳餘額 844.00, 未收帳款 1349.00 減收款未銷 190.00 為 1159.00"},
            {"a slip written off with no receipt line",
             "UPDATE 銷貨資料 SET 已收金額 = '315' WHERE 銷貨單號 = 'S1'",
             "1201 應收帳款: 總帳餘額 1159.00, 未收帳款 1134.00 減收款未銷 190.00 為 944.00"},
            {"a receipt's unapplied money gone", "UPDATE 收款銷帳資料 SET 收款未銷 = '0'",
             "1201 應收帳款: 總帳餘額 1159.00, 未收帳款 1349.00 減收款未銷 0.00 為 1349.00"},
            {"a payment's voucher lost",
             "DELETE FROM 轉帳傳票作業明細 WHERE ID = 'T4'; DELETE FROM 轉帳傳票作業 WHERE ID = "
             "'T4'",
             "2201 應付帳款: 總帳餘額 420.00, 未付帳款 325.00 減付款未銷 105.00 為 220.00"},
            {"a held cheque stamped cashed without its cashing",
             "UPDATE 收款銷帳資料 SET 已兌現 = 'Y', 兌現日期 = '1140526' WHERE val(支票金額) = 50",
             "1202 應收票據: 總帳餘額 110.00, 未兌現收款支票 60.00"},
            {"a cashed payment cheque un-stamped",
             "UPDATE 付款銷帳資料 SET 已兌現 = 'N', 兌現日期 = '' WHERE val(支票金額) <> 0",
             "2203 應付票據: 總帳餘額 0.00, 未兌現付款支票 105.00"},
            {"a typed voucher on the receivables",
             "UPDATE 轉帳傳票作業明細 SET 貸方代號 = '1201' WHERE ID IN (SELECT ID FROM "
             "轉帳傳票作業 "
             "WHERE trim(coalesce(單號, '')) = '')",
             "1201 應收帳款: 總帳餘額 859.00, 未收帳款 1349.00 減收款未銷 190.00 為 1159.00"},
        });
}

// The history deletion of April on a firm of April and May: the April sale
// paid in full by an April receipt goes, its vouchers carried onto the
// opening voucher; May's slips open and part paid, its receipts with money
// unapplied and a cheque held, its purchase part paid stay. The accounts
// still equal the lists and the registers, and the books stand.
TEST(帳冊不變量, 歷史資料刪除後帳款與票據科目仍等於清單) {
    暫存資料庫 db;
    {
        資料庫連線 cn(db.連線字串());
        寫入基本帳(cn);
    }
    全功能帳 帳(db.連線字串());
    const QString 四月 = QStringLiteral("1140410");
    const QString 舊單 =
        帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 2, 100)}, QStringLiteral("銷貨"), 四月);
    const auto 舊收 = 帳.沖帳(銷帳::種類::收款, QStringLiteral("C1"), 四月, 210, {{舊單, 210}});
    ASSERT_TRUE(舊收.成功) << 舊收.訊息.toStdString();
    const QString 新單 = 帳.銷貨({全功能帳::銷貨列(1, QStringLiteral("P2"), 1, 100)});
    const auto 新收 = 帳.沖帳(銷帳::種類::收款, QStringLiteral("C1"), 今日, 50, {{新單, 30}}, 80,
                              QStringLiteral("1140901"));
    ASSERT_TRUE(新收.成功) << 新收.訊息.toStdString();
    ASSERT_EQ(帳.訊息, QString());
    const QHash<QString, double> 初{{"P1", 10}, {"P2", 10}};
    ASSERT_EQ(帳冊不變量::檢查(db.連線字串(), 初), QStringList());
    ASSERT_EQ(帳冊不變量::檢查帳款科目(db.連線字串()), QStringList());
    {
        資料庫連線 cn(db.連線字串());
        交易 t(cn);
        維護::刪除歷史資料(cn, QStringLiteral("11404"));
        t.認可();
        ASSERT_EQ(cn.單值("SELECT count(*) FROM 銷貨資料 WHERE 銷貨單號 = ?", {舊單}).toInt(), 0);
        ASSERT_EQ(
            cn.單值("SELECT count(*) FROM 收款銷帳資料 WHERE 銷帳單號 = ?", {舊收.單號}).toInt(),
            0);
        ASSERT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = '期初'").toInt(), 1);
    }
    // The deleted sale took its two P2 with it.
    const QHash<QString, double> 之後{{"P1", 10}, {"P2", 8}};
    QStringList v = 帳冊不變量::檢查(db.連線字串(), 之後);
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
    v = 帳冊不變量::檢查帳款科目(db.連線字串());
    EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
}

}  // namespace
