// An older file: its history deletion ran before deletions kept the slips of
// later write-offs, so 甲's receipt (payment) of March still holds a line on
// 甲's January slip, which is gone. A late January slip of 乙 takes the
// number again. The line is 甲's money: it never counts for 乙's slip, not
// in the start-up corrections, not in the write-off services' checks, not
// when 甲's receipt goes, and 乙's slip service neither deletes nor carries
// it. The invariants weigh 乙's slip by 乙's lines and name 甲's line.

#include "menu/啟動資料校正.h"
#include "purchases/進貨資料.h"
#include "receivables/銷帳作業.h"
#include "sales/銷貨資料.h"
#include "slips/單據測試資料.h"
#include "support/帳冊不變量.h"
#include "沖帳測試單據.h"

namespace {

struct 一方 {
    const char* 名;
    銷帳::種類 種類;
    const char *甲, *乙, *明細;
};
const 一方 兩方[] = {
    {"銷貨與收款", 銷帳::種類::收款, "C1", "C2", "銷貨明細"},
    {"進貨與付款", 銷帳::種類::付款, "V1", "V2", "進貨明細"},
};

class 舊檔他方沖帳 : public 沖帳維護測試 {
  protected:
    static bool 收(const 一方& k) { return k.種類 == 銷帳::種類::收款; }
    static const 銷帳::銷帳設定& 設(const 一方& k) { return 銷帳::設定(k.種類); }

    QString 存單(const 一方& k, const QString& 夥伴, const QString& 日期, double 數量) {
        return 存測試單(環境, 收(k), 夥伴, 日期, 數量);
    }

    // What an older deletion left: 甲's slip gone, its write-off kept.
    QString 舊檔(const 一方& k) {
        const auto& s = 設(k);
        const QString 舊單 = 存單(k, k.甲, "1120115", 1);
        const 銷帳::結果 r = 沖帳(k, k.甲, "1120301", 舊單, 105);
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        for (const QString t : {s.單據表, QString::fromUtf8(k.明細)})
            cn.執行(QString("DELETE FROM %1 WHERE %2 = ?").arg(t, s.單據欄), {舊單});
        const QString 參考 = (收(k) ? "銷貨" : "進") + 舊單;
        cn.執行(
            "DELETE FROM 轉帳傳票作業明細 WHERE ID IN (SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?)",
            {參考});
        cn.執行("DELETE FROM 轉帳傳票作業 WHERE 單號 = ?", {參考});
        cn.執行("DELETE FROM 收付款待校正");
        return 舊單;
    }

    // A new write-off of 夥伴 through the service: 額 off 單, the cash 額.
    銷帳::結果 沖帳(const 一方& k, const QString& 夥伴, const QString& 日期, const QString& 單,
                    double 額) {
        const auto& s = 設(k);
        銷帳::儲存要求 q;
        q.表頭 = {
            {s.單號欄, ""},    {s.對象欄, 夥伴}, {"日期", 日期}, {"現金", 資料庫::數字文字(額)},
            {"支票金額", "0"}, {"已兌現", "N"},  {"匯款", "0"}};
        if (收(k)) q.表頭["外埠"] = "0";
        for (QStringList r : 銷帳::未銷明細(cn, s, 夥伴, "")) {
            if (r[s.單據位] == 單) r[s.沖帳位] = 資料庫::數字文字(額);
            q.明細 << r;
        }
        q.使用者 = "王";
        return 銷帳::儲存(db.連線字串(), s, q);
    }

    void 啟動校正() {
        QString 名稱;
        主選單::執行啟動校正(cn, 名稱);
    }

    QString 已沖(const 一方& k, const QString& 單號) {
        const auto& s = 設(k);
        return cn
            .單值(QString("SELECT %1 || '/' || CAST(val(%2) AS INTEGER) FROM %3 WHERE %4 = ?")
                      .arg(s.對象欄, s.已額欄, s.單據表, s.單據欄),
                  {單號})
            .toString();
    }

    // The invariant violations that name 單號.
    QStringList 違反(const QString& 單號) {
        QStringList r;
        for (const QString& v : 帳冊不變量::檢查(db.連線字串(), {{"P1", 100}}))
            if (v.contains(單號)) r << v;
        return r;
    }

    void 清空() {
        for (const char* t : {"銷貨資料", "銷貨明細", "進貨資料", "進貨明細", "收款銷帳資料",
                              "收款銷帳明細", "付款銷帳資料", "付款銷帳明細", "記錄_收款",
                              "記錄_付款", "轉帳傳票作業", "轉帳傳票作業明細", "收付款待校正"})
            cn.執行(QString("DELETE FROM %1").arg(t));
    }
};

// 乙's slip owes its whole total after the start-up, whether or not an older
// program's start-up credited it with 甲's line already; 乙's receipt takes
// all of it; 甲's receipt deleted leaves it as it is.
TEST_F(舊檔他方沖帳, 補登單只計自己的沖帳) {
    for (const auto& k : 兩方) {
        for (const bool 舊程式已校正 : {false, true}) {
            SCOPED_TRACE(std::string(k.名) + (舊程式已校正 ? " 已被舊程式記入" : ""));
            const auto& s = 設(k);
            const QString 舊單 = 舊檔(k);
            const QString 補登 = 存單(k, k.乙, "1120115", 2);
            ASSERT_EQ(補登, 舊單);
            if (舊程式已校正) {
                // What the start-up of the older program set: 甲's 105.
                cn.執行(QString("UPDATE %1 SET %2 = '105' WHERE %3 = ?")
                            .arg(s.單據表, s.已額欄, s.單據欄),
                        {補登});
                cn.執行("DELETE FROM 收付款待校正");
            } else {
                啟動校正();
                EXPECT_EQ(已沖(k, 補登), QString(k.乙) + "/0");
            }
            const QString 甲單 =
                cn.單值(QString("SELECT %1 FROM %2").arg(s.單號欄, s.表頭表)).toString();
            QStringList v = 違反(補登);
            ASSERT_EQ(v.size(), 舊程式已校正 ? 2 : 1) << v.join('\n').toStdString();
            EXPECT_TRUE(v.last().startsWith(s.表頭表 + " " + 甲單)) << v.last().toStdString();

            // 乙's receipt writes off the whole 210, inside its transaction.
            const 銷帳::結果 r = 沖帳(k, k.乙, "1120320", 補登, 210);
            ASSERT_TRUE(r.成功) << r.訊息.toStdString();
            EXPECT_EQ(已沖(k, 補登), QString(k.乙) + "/210");
            if (收(k))
                EXPECT_EQ(
                    cn.單值("SELECT 請款 FROM 銷貨資料 WHERE 銷貨單號 = ?", {補登}).toString(),
                    "Y");
            啟動校正();
            EXPECT_EQ(已沖(k, 補登), QString(k.乙) + "/210");

            // 甲's receipt deleted: 乙's slip keeps what 乙 paid.
            const 銷帳::結果 d = [&] {
                const auto 原 = 銷帳::讀取(cn, s, 甲單);
                EXPECT_TRUE(原.has_value());
                return 銷帳::刪除(db.連線字串(), s, 甲單, 原.value_or(銷帳::銷帳單{}));
            }();
            ASSERT_TRUE(d.成功) << d.訊息.toStdString();
            EXPECT_EQ(已沖(k, 補登), QString(k.乙) + "/210");
            啟動校正();
            EXPECT_EQ(已沖(k, 補登), QString(k.乙) + "/210");
            v = 違反(補登);
            EXPECT_TRUE(v.isEmpty()) << v.join('\n').toStdString();
            清空();
        }
    }
}

// 乙's slip, written off by nobody of 乙, can be deleted; 甲's line stays
// with 甲's receipt. 乙's own receipt line of nothing goes with the slip.
TEST_F(舊檔他方沖帳, 補登單刪除留下他方的沖帳) {
    for (const auto& k : 兩方) {
        SCOPED_TRACE(k.名);
        const auto& s = 設(k);
        舊檔(k);
        const QString 補登 = 存單(k, k.乙, "1120115", 2);
        啟動校正();
        const 單據交易::結果 r = 收(k) ? 銷貨資料::刪除(環境, 補登, 銷貨資料::影像(cn, 補登))
                                       : 進貨資料::刪除(環境, 補登, 進貨資料::戳記(cn, 補登));
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(
            cn.單值(QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(s.明細表, s.單據欄), {補登})
                .toInt(),
            1);
        清空();
    }
}

}  // namespace
