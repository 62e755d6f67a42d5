// The readings the slip print and the cheque lists bind to: a slip's lines
// with the receipt's drawer account and out-of-town mark, and the second
// cashing date taken from the cashing-slip line that holds the cheque.

#include "代收測試資料.h"

namespace {

// The manual line reuses R1's number on purpose: matching on the number alone would give it R1's
// account and mark too.
TEST_F(代收測試, 代收明細表帶出收款的發票人帳號與外埠而人工明細留空) {
    cn.執行("UPDATE 收款銷帳資料 SET 發票人帳號 = 'AC-1', 外埠 = '1' WHERE 銷帳單號 = 'R1'");
    // Covers a null mark, which must read as blank; R2, left untouched, shows 0.
    cn.執行("UPDATE 收款銷帳資料 SET 外埠 = NULL WHERE 銷帳單號 = 'R3'");
    const auto r = 存(新單(勾({"R1", "R2", "R3"})));
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    // 序 9 sorts this line after the three saved ones, and the amount goes in as text.
    cn.執行("INSERT INTO 票據代收明細 (代收單號, 序, 銷帳單號, 支票金額, 種類) "
            "VALUES (?, 9, 'R1', '50', '人工')",
            {r.單號});
    const auto rs = cn.查詢("SELECT 銷帳單號, 發票人帳號, 外埠, 支票金額, 銀行名稱, 帳號 "
                            "FROM 票據代收明細表 WHERE 代收單號 = ? ORDER BY 序",
                            {r.單號});
    QStringList 列;
    for (const auto& x : rs.全部列())
        列 << QStringList{x[0].toString(), x[1].toString(), x[2].toString(),
                          QString::number(x[3].toDouble()), x[4].toString(), x[5].toString()}
                  .join("|");
    // Rows follow the stored 序, which here runs R3, R2, R1 although the cheques were ticked R1
    // first.
    EXPECT_EQ(列, (QStringList{"R3|||300|台銀|123-4", "R2||0|2500|台銀|123-4",
                               "R1|AC-1|1|1000|台銀|123-4", "R1|||50|台銀|123-4"}));
    // 300 + 2500 + 1000 = 3800; 序 < 9 leaves out the manual 50.
    EXPECT_DOUBLE_EQ(cn.單值("SELECT sum(支票金額) FROM 票據代收明細表 WHERE 代收單號 = ? "
                             "AND 序 < 9",
                             {r.單號})
                         .toDouble(),
                     3800);
}

TEST_F(代收測試, 票據清單的第二兌現日期取自兌現單明細) {
    // Only the cashing line is written, not the receipt, so R2 must show a second date and an
    // empty first one; R3 below is the reverse, and R1 has neither.
    cn.執行("INSERT INTO 應收票據兌現明細 (兌現單號, 序, 銷帳單號, 兌現日) "
            "VALUES ('K1', 1, 'R2', '1150312')");
    cn.執行("UPDATE 收款銷帳資料 SET 兌現日期 = '1150311' WHERE 銷帳單號 = 'R3'");
    QHash<QString, QString> 第二;
    QHash<QString, QString> 第一;
    const auto rs = cn.查詢("SELECT 銷帳單號, coalesce(兌現日期, ''), 兌現日期1 FROM 應收票據明細");
    for (const auto& x : rs.全部列()) {
        第一[x[0].toString()] = x[1].toString();
        第二[x[0].toString()] = x[2].toString();
    }
    EXPECT_EQ(第二["R2"], "1150312");
    EXPECT_EQ(第一["R2"], "");
    EXPECT_EQ(第二["R1"], "");
    EXPECT_EQ(第一["R3"], "1150311");

    cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '大新')");
    cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 支票號碼, 到期日, 付款銀行) "
            "VALUES ('P1', 'V1', '1150301', 500, 'N1', '1150320', '台銀')");
    cn.執行("INSERT INTO 應付票據兌現明細 (兌現單號, 序, 付款單號, 兌現日) "
            "VALUES ('K2', 1, 'P1', '1150321')");
    // SELECT * keeps the view's own column order, so a column added ahead of 付款銀行 would move it
    // off index 7, counted from 0.
    const auto p = cn.查詢("SELECT * FROM 應付票據明細");
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.欄位名稱().at(7), "付款銀行");  // the layout reads it by position
    EXPECT_EQ(p.文字("付款銀行"), "台銀");
    EXPECT_EQ(p.文字("廠商簡稱"), "大新");
    EXPECT_EQ(p.文字("兌現日期1"), "1150321");
}

}  // namespace
