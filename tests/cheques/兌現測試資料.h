/*
 * Builds a fresh pair of registers for each test case and turns short calls into the slips and
 * save requests the cashing service takes. The test parameter picks the side's settings, and the
 * helpers take their table and column names from those, so one test body serves both sides.
 * Cheques go in first, lines are then built from the register, a request wraps the lines, and the
 * save runs it. The remaining helpers read the database back through the fixture's own connection
 * to check what was written.
 */
#pragma once
// A database made for the test with cheques on both registers, today fixed
// at 2026-03-10 (1150310), and the saves and readings the cashing tests
// repeat. Parametrised by side: the same case runs on issued and received
// cheques.

#include <gtest/gtest.h>

#include <QDateTime>

#include "cheques/票據兌現.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

class 兌現測試 : public ::testing::TestWithParam<票據兌現種類> {
  protected:
    // Must stay declared before the connection: members initialise in declaration order, and the
    // connection's initialiser asks this one for its connection string.
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    單據作業環境 環境;
    const 票據兌現設定& s = 票據兌現::單據設定(GetParam());
    bool 應付() const { return GetParam() == 票據兌現種類::應付; }

    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        環境.連線字串 = db.連線字串();
        環境.使用者 = "王小明";
        環境.時刻 = 系統時鐘::現在();
        cn.執行("INSERT OR REPLACE INTO 會計科目資料 (會計科目, 科目名稱) VALUES "
                "('1102', '銀行存款'), ('1103', '台銀存款')");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大新')");
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '永和')");
        cn.執行("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號) VALUES ('01', '台銀', '123-4')");
        // K1 to K4 carry 1000, 2000, 3000 and 4000, all due on the fixed today.
        for (int i = 1; i <= 4; ++i) 支票(QString("K%1").arg(i), 1000.0 * i, "1150310");
    }
    // The fixed clock outlives the fixture object, so it is released here or later tests would
    // still see 2026-03-10.
    void TearDown() override { 系統時鐘::解除固定(); }

    // A cheque on the side's register, uncashed.
    void 支票(const QString& 單號, double 金額, const QString& 到期日, const QString& 科目 = {}) {
        // Identifiers cannot be bound as parameters, so names are concatenated and only values use
        // placeholders.
        cn.執行("INSERT INTO " + s.登記表 + " (" + s.登記鍵 + ", " + s.對象代號欄 +
                    ", 支票金額, 支票號碼, 到期日, " + s.銀行欄 + ", 會計科目代號) "
                    "VALUES (?, ?, ?, ?, ?, '台銀', ?)",
                {單號, 應付() ? "V1" : "C1", 金額, "NO" + 單號, 到期日, 科目});
    }
    兌現明細列 列(const QString& 單號, const QString& 兌現日, const QString& 序 = {},
                  const QString& 科目 = "1103") {
        const double 金額 = cn.單值("SELECT 支票金額 FROM " + s.登記表 + " WHERE " + s.登記鍵 +
                                        " = ?",
                                    {單號})
                              .toDouble();
        兌現明細列 l;
        l.銀行 = "台銀";
        l.對象代號 = 應付() ? "V1" : "C1";
        l.對象簡稱 = 應付() ? "大新" : "永和";
        if (s.有區域) l.區域 = "本埠";
        l.支票金額 = QString::number(金額);
        l.支票號碼 = "NO" + 單號;
        // Constant, not read from the register: a cheque entered with another due date gives a
        // line that disagrees with its register row.
        l.到期日 = "1150310";
        l.兌現日 = 兌現日;
        l.登記單號 = 單號;
        l.會計科目 = 科目;
        l.序 = 序;
        // A blank cashing date leaves the line unmarked, as a listed but uncashed cheque.
        l.修改 = !兌現日.isEmpty();
        return l;
    }
    兌現儲存要求 新單(QVector<兌現明細列> 明細, const QString& 單號 = {}) {
        兌現儲存要求 q;
        q.表頭 = {單號, "1150301", "01", "台銀", "123-4"};
        q.明細 = std::move(明細);
        return q;
    }
    兌現儲存結果 存(const 兌現儲存要求& q) { return 票據兌現::儲存(s, 環境, q, 系統時鐘::今天()); }
    // A change of the stored slip 單號, as shown now; 新單號 renumbers it.
    兌現儲存要求 修改(const QString& 單號, QVector<兌現明細列> 明細, const QString& 新單號 = {}) {
        auto q = 新單(std::move(明細), 新單號.isEmpty() ? 單號 : 新單號);
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 單號;
        // The image is taken when this is called, so the slip must already be stored; the result
        // is dereferenced unchecked.
        q.顯示影像 = 票據兌現::影像(*票據兌現::讀取(cn, s, 單號));
        return q;
    }
    QString 登記(const QString& 單號, const QString& 欄) {
        return cn.單值("SELECT " + 欄 + " FROM " + s.登記表 + " WHERE " + s.登記鍵 + " = ?", {單號})
            .toString();
    }
    QString 傳票ID(const QString& 單號, int 序) {
        return cn.單值("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?",
                       {票據兌現::傳票參考(s, 單號, QString::number(序))})
            .toString();
    }
    int 傳票數() { return cn.單值("SELECT count(*) FROM 轉帳傳票作業").toInt(); }
    int 分錄數() { return cn.單值("SELECT count(*) FROM 轉帳傳票作業明細").toInt(); }
    // Every voucher line balances and every voucher has its line.
    void 傳票皆平衡() {
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE "
                          "val(借方金額) <> val(貸方金額)")
                      .toInt(),
                  0);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業 h WHERE NOT EXISTS "
                          "(SELECT 1 FROM 轉帳傳票作業明細 d WHERE d.ID = h.ID)")
                      .toInt(),
                  0);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業明細 d WHERE NOT EXISTS "
                          "(SELECT 1 FROM 轉帳傳票作業 h WHERE d.ID = h.ID)")
                      .toInt(),
                  0);
    }
};

// GoogleTest accepts only ASCII letters, digits and underscores in this suffix, and each parameter
// needs a distinct one.
inline std::string 側名(const ::testing::TestParamInfo<票據兌現種類>& i) {
    return i.param == 票據兌現種類::應付 ? "payable" : "receivable";
}
