// The sales slip save through its service: new, return, changed and copied
// slips with their stock, customer prices, voucher, addresses and change log;
// refusals and rollbacks.

#include "銷貨測試資料.h"

namespace {

TEST_F(銷貨測試, 新銷貨單寫入全部過帳) {
    auto h = 表頭();
    h.送貨地址 = "  新莊四路 ";
    const auto r = 存新單(h, {列("1", "P", 3, 100), 列("2", "", 1, 0), 列("3", "Q", 2, 350)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, "114050001");
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料"), "1");
    EXPECT_EQ(
        值("SELECT 已收金額 || '/' || 付訂 || '/' || 應收總計 || '/' || 送貨地址 FROM 銷貨資料"),
        "0/0/1050/新莊四路");
    // Every row written, flags decided and handed back.
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨明細 WHERE 銷貨單號 = '114050001'"), "3");
    EXPECT_EQ(r.明細[0].BOM扣庫存, "1");
    EXPECT_EQ(
        值("SELECT 應收數量 || '/' || 應收小計 || '/' || BOM扣庫存 FROM 銷貨明細 WHERE 序 = 1"),
        "3/300/1");
    EXPECT_EQ(庫存(cn, "P"), "2");
    EXPECT_EQ(庫存(cn, "Q"), "98");
    // Customer price: lines with a code and a price only.
    EXPECT_EQ(值("SELECT group_concat(產品代號 || '=' || 成本價格) FROM "
                 "(SELECT * FROM 客戶產品成本價 ORDER BY 產品代號)"),
              "P=100,Q=350");
    // The voucher.
    EXPECT_EQ(r.傳票ID, "11405200001");
    EXPECT_EQ(值("SELECT DATE || '/' || 單號 FROM 轉帳傳票作業"), "1140520/銷貨114050001");
    EXPECT_EQ(值("SELECT 借方代號 || 借方科目 || 借方金額 || 貸方代號 || 貸方科目 || 貸方金額 || "
                 "'/' || 說明 "
                 "FROM 轉帳傳票作業明細 WHERE NO = 1"),
              "1201應收帳款10504101銷貨收入1000/114050001 , 甲公司");
    // The new address, under the customer's next serial; the change log.
    EXPECT_EQ(值("SELECT 序 || 地址 || 聯絡人 || 電話 FROM 客戶明細 WHERE 客戶代號 = 'C1'"),
              "1新莊四路陳先生02-1234");
    EXPECT_EQ(值("SELECT 序 || 人員 || 時間 FROM 記錄_銷貨"), "1王小明1140520-09:05:07");
}

TEST_F(銷貨測試, 退貨單應收為負並回補庫存) {
    const auto r = 存新單(表頭("退貨", 300, 15), {列("1", "P", 3, 100)});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(
        值("SELECT 合計 || '/' || 應收合計 || '/' || 應收稅額 || '/' || 應收總計 FROM 銷貨資料"),
        "300/-300/-15/-315");
    EXPECT_EQ(值("SELECT 數量 || '/' || 應收數量 || '/' || 應收小計 FROM 銷貨明細"), "3/-3/-300");
    EXPECT_EQ(庫存(cn, "P"), "8");
    EXPECT_EQ(值("SELECT 成本價格 FROM 客戶產品成本價"), "100");
}

// Voucher lines by kind and tax; none under 設定8 or a total of 0.
TEST_F(銷貨測試, 傳票分錄表) {
    const struct {
        const char* 單別;
        double 合計, 稅額;
        bool 設定8;
        const char* 分錄;  // per line: debit code amount | credit code amount
    } 例[] = {
        {"銷貨", 1000, 50, false, "1201 1050|4101 1000;|2301 50"},
        {"退貨", 1000, 50, false, "4102 1000|1201 1050;2301 50|"},
        {"銷貨", 1000, 0, false, "1201 1000|4101 1000"},
        {"退貨", 500, 0, false, "4102 500|1201 500"},
        {"銷貨", 1000, 50, true, ""},
        {"銷貨", 0, 0, false, ""},
    };
    for (const auto& e : 例) {
        環境.不產生傳票 = e.設定8;
        const auto r = 存新單(表頭(e.單別, e.合計, e.稅額), {列("1", "Q", 1, e.合計)});
        ASSERT_TRUE(r.成功);
        const QString 分錄 =
            值("SELECT group_concat(x, ';') FROM (SELECT trim(coalesce(借方代號, '') || ' ' || "
               "coalesce(借方金額, '')) || '|' || trim(coalesce(貸方代號, '') || ' ' || "
               "coalesce(貸方金額, '')) "
               "AS x FROM 轉帳傳票作業明細 d JOIN 轉帳傳票作業 h ON h.ID = d.ID WHERE h.單號 = ? "
               "ORDER BY NO)",
               {QString::fromUtf8(e.單別) + r.單號});
        EXPECT_EQ(分錄, QString::fromUtf8(e.分錄)) << e.單別 << e.合計 << e.稅額;
        // The empty side of a tax line has no description either.
        EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業明細 WHERE (借方代號 IS NULL AND 說明 IS "
                     "NOT NULL) "
                     "OR (貸方代號 IS NULL AND 貸方說明 IS NOT NULL)"),
                  "0");
    }
}

TEST_F(銷貨測試, 元件扣庫存看得到前面的明細) {
    環境.元件扣庫存 = true;
    // P stock 5: line 1 takes 3 of the product (2 left); line 2 of 3 goes to
    // the components (A 10 − 6, B 10 − 3); line 3 of 3: A short, so the
    // product again (−1).
    const auto r = 存新單(表頭(), {列("1", "P", 3, 10), 列("2", "P", 3, 10), 列("3", "P", 3, 10)});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(
        值("SELECT group_concat(BOM扣庫存, '') FROM (SELECT BOM扣庫存 FROM 銷貨明細 ORDER BY 序)"),
        "121");
    EXPECT_EQ(r.明細[1].BOM扣庫存, "2");
    EXPECT_EQ(庫存(cn, "P"), "-1");
    EXPECT_EQ(庫存(cn, "A"), "4");
    EXPECT_EQ(庫存(cn, "B"), "7");
}

TEST_F(銷貨測試, 修改單號時改連結並先還原庫存) {
    環境.元件扣庫存 = true;
    auto h = 表頭();
    h.報價單號 = "Q01";
    auto r = 存新單(h, {列("1", "P", 3, 10), 列("2", "P", 3, 10)});  // P 5→2, then A 10→4, B 10→7
    ASSERT_TRUE(r.成功);
    const QString 舊號 = r.單號;
    const QString 傳票ID = r.傳票ID;
    加銷帳表頭(cn, true, "R1", 舊號);
    cn.執行(
        "INSERT INTO 收款銷帳明細 (銷貨單號, 發票號碼, 序, 銷帳單號) VALUES (?, 'OLD', 1, 'R1')",
        {舊號});
    cn.執行("INSERT INTO 報價作業 (報價單號, 銷貨單號) VALUES ('Q01', ?)", {舊號});
    cn.執行("INSERT INTO 發票列印作業 (發票號碼, 銷貨單號) VALUES ('AB12345678', ?)", {舊號});
    cn.執行("INSERT INTO 出庫作業 (單號, 銷貨單號) VALUES ('O1', ?)", {舊號});
    cn.執行("INSERT INTO 出庫明細 (單號, 序) VALUES ('O1', 1)");
    const QString 影像 = 銷貨資料::影像(cn, 舊號);
    // 設定11 switched off meanwhile: the undo still restores what moved.
    環境.元件扣庫存 = false;
    h.銷貨單號 = "114059000";
    h.單別 = "退貨";
    h.發票號碼 = "CD87654321";
    r = 存修改(舊號, h, {列("1", "P", 1, 10)}, 影像);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料"), "1");
    EXPECT_EQ(值("SELECT 銷貨單號 || 單別 || 已收金額 FROM 銷貨資料"), "114059000退貨0");
    const struct {
        const char* 表;
        const char* 筆數;
    } 連結[] = {
        {"記錄_銷貨", "2"}, {"收款銷帳明細", "1"}, {"報價作業", "1"}, {"發票列印作業", "1"}};
    for (const auto& e : 連結)
        EXPECT_EQ(值(QString("SELECT count(*) FROM %1 WHERE 銷貨單號 = '114059000'")
                         .arg(QString::fromUtf8(e.表))),
                  QString::fromUtf8(e.筆數))
            << e.表;
    EXPECT_EQ(值("SELECT 發票號碼 FROM 收款銷帳明細"), "CD87654321");
    EXPECT_EQ(值("SELECT count(*) FROM 出庫作業") + 值("SELECT count(*) FROM 出庫明細"), "00");
    // Undo: P +3 (5), A +6, B +3 (10, 10); the return of 1 then adds 1 to P.
    EXPECT_EQ(庫存(cn, "P"), "6");
    EXPECT_EQ(庫存(cn, "A"), "10");
    EXPECT_EQ(庫存(cn, "B"), "10");
    // The voucher keeps its ID under the new reference.
    EXPECT_EQ(值("SELECT ID || 單號 FROM 轉帳傳票作業"), 傳票ID + "退貨114059000");
    EXPECT_EQ(值("SELECT max(序) FROM 記錄_銷貨 WHERE 銷貨單號 = '114059000'"), "2");
}

TEST_F(銷貨測試, 他處異動過的單據拒絕修改) {
    auto r = 存新單(表頭(), {列("1", "P", 3, 10)});
    ASSERT_TRUE(r.成功);
    const QString 影像 = 銷貨資料::影像(cn, r.單號);
    cn.執行("UPDATE 銷貨資料 SET 發票號碼 = 'XY00000001'");  // invoiced elsewhere
    auto h = 表頭();
    h.銷貨單號 = r.單號;
    const auto r2 = 存修改(r.單號, h, {列("1", "P", 1, 10)}, 影像);
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, 銷貨資料::異動訊息);
    EXPECT_EQ(r2.標題, "更新錯誤");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料"), "XY00000001");
    EXPECT_EQ(庫存(cn, "P"), "2");
    EXPECT_EQ(值("SELECT 數量 FROM 銷貨明細"), "3");
    // Taken again after the change, the image lets the save through.
    EXPECT_TRUE(存修改(r.單號, h, {列("1", "P", 1, 10)}, 銷貨資料::影像(cn, r.單號)).成功);
    EXPECT_EQ(庫存(cn, "P"), "4");
}

// A settled flag shown on a slip whose total changed is stored only while
// the received amount still reaches the new total; on a slip nothing was
// received for, a total that stands keeps the flag as shown.
TEST_F(銷貨測試, 改總計後請款依已收金額) {
    const struct {
        const char* 名;
        const char* 單別;
        const char* 已收;
        const char* 顯示請款;
        const char* 新單別;
        double 新合計, 新稅額;
        const char* 請款;
    } 例[] = {
        {"收足後加大", "銷貨", "210", "Y", "銷貨", 300, 15, "N"},
        {"部分收款加大", "銷貨", "105", "Y", "銷貨", 300, 15, "N"},
        {"總計不變照所示", "銷貨", "0", "Y", "銷貨", 200, 10, "Y"},
        {"退貨收足後加大", "退貨", "-210", "Y", "退貨", 300, 15, "N"},
        {"所示為N", "銷貨", "210", "N", "銷貨", 300, 15, "N"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        auto r = 存新單(表頭(e.單別, 200, 10), {列("1", "Q", 2, 100)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        cn.執行("UPDATE 銷貨資料 SET 已收金額 = ?, 請款 = ? WHERE 銷貨單號 = ?",
                {e.已收, e.顯示請款, r.單號});
        const QString 影像 = 銷貨資料::影像(cn, r.單號);
        auto h = 表頭(e.新單別, e.新合計, e.新稅額);
        h.銷貨單號 = r.單號;
        h.請款 = e.顯示請款;
        const auto r2 = 存修改(r.單號, h, {列("1", "Q", 1, e.新合計)}, 影像);
        ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
        EXPECT_EQ(值("SELECT 請款 || '/' || 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = ?", {r.單號}),
                  QString("%1/%2").arg(e.請款, e.已收));
    }
}

// A slip that receipts write off keeps the flag the write-offs give it from
// its received amount and its receivable total, whatever flag the screen
// shows and whether its total changed; a slip nobody wrote
// off keeps the flag shown. The receipt lines are stored as the write-off
// stores them, each with its amount.
TEST_F(銷貨測試, 有收款的單據請款依銷帳規則) {
    const struct {
        const char* 名;
        const char* 單別;
        QVector<double> 沖帳;  // the receipt lines' 本次沖帳 (their sum is 已收金額)
        const char* 顯示請款;
        const char* 新單別;
        double 新合計, 新稅額;
        const char* 新單號;  // "" keeps the number
        const char* 請款;
    } 例[] = {
        {"收足總計不變所示N", "銷貨", {210}, "N", "銷貨", 200, 10, "", "Y"},
        {"分兩次收足所示N", "銷貨", {105, 105}, "N", "銷貨", 200, 10, "", "Y"},
        {"減至已收所示N", "銷貨", {105}, "N", "銷貨", 100, 5, "", "Y"},
        {"沖回為零所示Y", "銷貨", {105, -105}, "Y", "銷貨", 200, 10, "", "N"},
        {"部分收款所示Y", "銷貨", {105}, "Y", "銷貨", 200, 10, "", "N"},
        {"退貨收足所示N", "退貨", {-210}, "N", "退貨", 200, 10, "", "Y"},
        {"未收款照所示Y", "銷貨", {}, "Y", "銷貨", 200, 10, "", "Y"},
        {"未收款照所示N", "銷貨", {}, "N", "銷貨", 100, 5, "", "N"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        const QString 單號 = 存有收款單(e.單別, e.沖帳, nullptr, e.顯示請款);
        const QString 已收 = 值("SELECT 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = ?", {單號});
        const QString 影像 = 銷貨資料::影像(cn, 單號);
        auto h = 表頭(e.新單別, e.新合計, e.新稅額);
        const QString 號 = *e.新單號 ? QString(e.新單號) : 單號;
        h.銷貨單號 = 號;
        h.請款 = e.顯示請款;
        const auto r2 = 存修改(單號, h, {列("1", "Q", 1, e.新合計)}, 影像);
        ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
        EXPECT_EQ(值("SELECT 請款 || '/' || 已收金額 FROM 銷貨資料 WHERE 銷貨單號 = ?", {號}),
                  QString("%1/%2").arg(e.請款, 已收));
    }
}

// A changed slip that receipts write off keeps its kind and its number, and
// its receivable total may not fall below the received amount (past it on
// its side of zero, or to the other side of zero from it, unless it was
// there already): such a save is refused inside the transaction and leaves
// the slip, its stock and its voucher as stored. A received amount alone
// (no lines) and lines that add up to 0 both count as receipts.
TEST_F(銷貨測試, 有收款的單據不可改單別單號或減過已收) {
    const struct {
        const char* 名;
        const char* 單別;
        QVector<double> 沖帳;  // the receipt lines' 本次沖帳
        const char* 表頭已收;  // the stored 已收金額; nullptr: the lines' sum
        const char* 新單別;
        double 新合計, 新稅額;
        const char* 新單號;  // "" keeps the number
        const QString* 訊息;  // nullptr: saved
    } 例[] = {
        {"銷貨改退貨", "銷貨", {210}, nullptr, "退貨", 200, 10, "", &銷貨資料::單別收款訊息},
        {"退貨改銷貨", "退貨", {-210}, nullptr, "銷貨", 200, 10, "", &銷貨資料::單別收款訊息},
        {"沖回為零仍不可改單別", "銷貨", {105, -105}, nullptr, "退貨", 200, 10, "",
         &銷貨資料::單別收款訊息},
        {"只有表頭已收不可改單別", "銷貨", {}, "210", "退貨", 200, 10, "",
         &銷貨資料::單別收款訊息},
        {"改單號", "銷貨", {210}, nullptr, "銷貨", 200, 10, "114059001",
         &銷貨資料::單號收款訊息},
        {"減至已收以下", "銷貨", {210}, nullptr, "銷貨", 100, 5, "", &銷貨資料::總計收款訊息},
        {"只有表頭已收減至以下", "銷貨", {}, "210", "銷貨", 100, 5, "",
         &銷貨資料::總計收款訊息},
        {"減至零", "銷貨", {105}, nullptr, "銷貨", 0, 0, "", &銷貨資料::總計收款訊息},
        {"退貨減至已收以下", "退貨", {-210}, nullptr, "退貨", 100, 5, "",
         &銷貨資料::總計收款訊息},
        {"總計改為負", "銷貨", {105}, nullptr, "銷貨", -100, -5, "", &銷貨資料::總計收款訊息},
        {"退貨應收改為正", "退貨", {-105}, nullptr, "退貨", -100, -5, "",
         &銷貨資料::總計收款訊息},
        {"已收本已異號照存", "銷貨", {-50}, nullptr, "銷貨", 100, 5, "", nullptr},
        {"減至恰等於已收", "銷貨", {100, 5}, nullptr, "銷貨", 100, 5, "", nullptr},
        {"退貨減至恰等於已收", "退貨", {-105}, nullptr, "退貨", 100, 5, "", nullptr},
        {"加大總計", "銷貨", {210}, nullptr, "銷貨", 300, 15, "", nullptr},
        {"未收款可改單別", "銷貨", {}, nullptr, "退貨", 100, 5, "", nullptr},
        {"未收款可改單號", "銷貨", {}, nullptr, "銷貨", 100, 5, "114059002", nullptr},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        const QString 單號 = 存有收款單(e.單別, e.沖帳, e.表頭已收);
        const QString 影像 = 銷貨資料::影像(cn, 單號);
        const QString 庫存前 = 庫存(cn, "Q");
        const QString 傳票前 = 傳票們();
        auto h = 表頭(e.新單別, e.新合計, e.新稅額);
        h.銷貨單號 = *e.新單號 ? QString(e.新單號) : 單號;
        const auto r2 = 存修改(單號, h, {列("1", "Q", 1, e.新合計)}, 影像);
        if (!e.訊息) {
            EXPECT_TRUE(r2.成功) << r2.訊息.toStdString();
            continue;
        }
        應拒絕修改(r2, *e.訊息, 傳票前);
        EXPECT_EQ(銷貨資料::影像(cn, 單號), 影像);
        EXPECT_EQ(庫存(cn, "Q"), 庫存前);
        EXPECT_EQ(值("SELECT count(*) FROM 收款銷帳明細 WHERE 銷貨單號 = ?", {單號}),
                  QString::number(e.沖帳.size()));
    }
}

// A slip that receipts write off keeps the customer, tax kind and billing
// month they were written off under: a change of any is refused inside the
// transaction, the slip and its receipt lines left as stored. A slip without
// receipts takes each change; a billing month stored with 4 digits is the
// same month padded to 5.
TEST_F(銷貨測試, 有收款的單據不可改客戶稅率別請款年月) {
    const struct {
        const char* 名;
        bool 收款;
        const char* 客戶代號;
        const char* 稅率別;
        const char* 存請款年月;  // stored before the change
        const char* 新請款年月;
        const QString* 訊息;  // nullptr: saved
    } 例[] = {
        {"改客戶", true, "C2", "外稅", "11406", "11406", &銷貨資料::客戶收款訊息},
        {"改稅率別", true, "C1", "內稅", "11406", "11406", &銷貨資料::稅率別收款訊息},
        {"改請款年月", true, "C1", "外稅", "11406", "11407", &銷貨資料::請款年月收款訊息},
        {"清除請款年月", true, "C1", "外稅", "11406", "", &銷貨資料::請款年月收款訊息},
        {"不變照存", true, "C1", "外稅", "11406", "11406", nullptr},
        {"四碼年月補零相同", true, "C1", "外稅", "9912", "09912", nullptr},
        {"未收款可改客戶", false, "C2", "外稅", "11406", "11406", nullptr},
        {"未收款可改稅率別", false, "C1", "內稅", "11406", "11406", nullptr},
        {"未收款可改請款年月", false, "C1", "外稅", "11406", "11407", nullptr},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.名);
        const QString 單號 = 存有收款單("銷貨", e.收款 ? QVector<double>{105} : QVector<double>{});
        cn.執行("UPDATE 銷貨資料 SET 請款年月 = ? WHERE 銷貨單號 = ?", {e.存請款年月, 單號});
        const QString 影像 = 銷貨資料::影像(cn, 單號);
        const QString 傳票前 = 傳票們();
        auto h = 表頭("銷貨", 200, 10);
        h.銷貨單號 = 單號;
        h.客戶代號 = e.客戶代號;
        h.稅率別 = e.稅率別;
        h.請款年月 = e.新請款年月;
        const auto r2 = 存修改(單號, h, {列("1", "Q", 2, 100)}, 影像);
        if (!e.訊息) {
            ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
            EXPECT_EQ(值("SELECT 客戶代號 || '/' || 稅率別 FROM 銷貨資料 WHERE 銷貨單號 = ?", {單號}),
                      QString("%1/%2").arg(e.客戶代號, e.稅率別));
            continue;
        }
        應拒絕修改(r2, *e.訊息, 傳票前);
        EXPECT_EQ(銷貨資料::影像(cn, 單號), 影像);
        EXPECT_EQ(值("SELECT count(*) FROM 收款銷帳明細 WHERE 銷貨單號 = ?", {單號}), "1");
    }
}

// The stock-out slips made for a sales slip go when it is changed or
// deleted, and the goods they took out come back with them: the stock is
// again what the stored slips move. Another slip's stock-out slip stays.
TEST_F(銷貨測試, 連結出庫單隨修改與刪除取回庫存) {
    for (const bool 刪除 : {false, true}) {
        SCOPED_TRACE(刪除 ? "刪除" : "修改");
        cn.執行("DELETE FROM 出庫作業");
        cn.執行("DELETE FROM 出庫明細");
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '100' WHERE 產品代號 = 'Q'");
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '10' WHERE 產品代號 = 'A'");
        const auto r = 存新單(表頭(), {列("1", "Q", 2, 100)});  // Q 100 → 98
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        // Stock-out slips as their save left them: Q 3 and A 1.5 out for this
        // slip, A 2 out for another one.
        cn.執行("INSERT INTO 出庫作業 (單號, 銷貨單號) VALUES ('O1', ?), ('O2', 'OTHER')",
                {r.單號});
        cn.執行(
            "INSERT INTO 出庫明細 (單號, 序, 產品代號, 數量) VALUES ('O1', 1, 'Q', '3'), "
            "('O1', 2, 'A', '1.5'), ('O1', 3, 'GONE', '1'), ('O2', 1, 'A', '2')");
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '95' WHERE 產品代號 = 'Q'");
        cn.執行("UPDATE 產品資料 SET 庫存數量 = '6.5' WHERE 產品代號 = 'A'");
        const QString 影像 = 銷貨資料::影像(cn, r.單號);
        if (刪除) {
            const auto d = 銷貨資料::刪除(環境, r.單號, 影像);
            ASSERT_TRUE(d.成功) << d.訊息.toStdString();
            EXPECT_EQ(庫存(cn, "Q"), "100");
        } else {
            auto h = 表頭();
            h.銷貨單號 = r.單號;
            const auto c = 存修改(r.單號, h, {列("1", "Q", 4, 100)}, 影像);
            ASSERT_TRUE(c.成功) << c.訊息.toStdString();
            EXPECT_EQ(庫存(cn, "Q"), "96");
        }
        EXPECT_EQ(庫存(cn, "A"), "8");
        EXPECT_EQ(值("SELECT group_concat(單號) FROM 出庫作業"), "O2");
        EXPECT_EQ(值("SELECT group_concat(單號 || 產品代號 || 數量) FROM 出庫明細"), "O2A2");
    }
}

TEST_F(銷貨測試, 複製成新單) {
    auto h = 表頭();
    h.發票號碼 = "AB00000001";
    h.報價單號 = "Q9";
    h.審單 = "V";
    h.回簽 = "1";
    h.回簽日期 = "1140521";
    h.請款 = "Y";
    auto r = 存新單(h, {列("2", "Q", 1, 1000), 列("5", "Q", 1, 0), 列("9", "Q", 1, 0)});
    ASSERT_TRUE(r.成功);
    const QString 原號 = r.單號;
    銷貨儲存要求 q;
    q.種類 = 銷貨儲存種類::複製;
    q.表頭 = h;
    q.表頭.銷貨單號 = "";  // drawn from today's prefix
    q.表頭.異動日期 = "1140601";
    q.明細 = {列("2", "Q", 1, 1000), 列("5", "Q", 1, 0), 列("9", "Q", 1, 0)};
    環境.時刻 = QDateTime(QDate(2025, 6, 1), QTime(8, 0));
    const auto c = 銷貨資料::儲存(環境, q, "更新錯誤");
    ASSERT_TRUE(c.成功) << c.訊息.toStdString();
    EXPECT_EQ(c.單號, "114060001");
    EXPECT_EQ(值("SELECT 發票號碼 || '|' || 請款 || 報價單號 || 審單 || 回簽 || 回簽日期 || '|' || "
                 "已收金額 || 付訂 "
                 "FROM 銷貨資料 WHERE 銷貨單號 = ?",
                 {c.單號}),
              "|N0|00");
    EXPECT_EQ(
        值("SELECT group_concat(序) FROM (SELECT 序 FROM 銷貨明細 WHERE 銷貨單號 = ? ORDER BY 序)",
           {c.單號}),
        "1,2,3");
    EXPECT_EQ(c.傳票ID, "11406010001");
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業"), "2");
    EXPECT_EQ(值("SELECT 序 FROM 記錄_銷貨 WHERE 銷貨單號 = ?", {c.單號}), "1");
    EXPECT_EQ(值("SELECT 發票號碼 FROM 銷貨資料 WHERE 銷貨單號 = ?", {原號}), "AB00000001");
}

// A number typed with a tail that is not digits leaves the month's
// numbering going: every new slip after it draws the next serial.
TEST_F(銷貨測試, 手打非數字尾碼的單號之後新單照常編號) {
    auto h = 表頭();
    h.銷貨單號 = "11405A-01";
    ASSERT_TRUE(存新單(h, {列("1", "Q", 1, 1000)}).成功);
    for (const char* 應得 : {"114050001", "114050002", "114050003"}) {
        const auto r = 存新單(表頭(), {列("1", "Q", 1, 1000)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(r.單號, 應得);
    }
}

// A copy is billed by its own date and its customer's closing day, worked
// out by the save whatever month the caller handed: after the closing day
// it is the next month's, on it and without one the date's own.
TEST_F(銷貨測試, 複製的請款年月依新日期與客戶結帳日) {
    cn.執行("UPDATE 客戶資料 SET 結帳日 = '25' WHERE 客戶代號 = 'C1'");
    const struct {
        const char* 客戶;
        const char* 日期;
        const char* 交來;
        const char* 請款年月;
    } 例[] = {
        {"C1", "1140626", "11405", "11407"}, {"C1", "1140625", "", "11406"},
        {"C1", "1141231", "11406", "11501"}, {"C2", "1140629", "11407", "11406"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.日期);
        銷貨儲存要求 q;
        q.種類 = 銷貨儲存種類::複製;
        q.表頭 = 表頭();
        q.表頭.客戶代號 = e.客戶;
        q.表頭.異動日期 = e.日期;
        q.表頭.請款年月 = e.交來;
        q.明細 = {列("1", "Q", 1, 1000)};
        const auto c = 銷貨資料::儲存(環境, q, "儲存錯誤");
        ASSERT_TRUE(c.成功) << c.訊息.toStdString();
        EXPECT_EQ(值("SELECT 請款年月 FROM 銷貨資料 WHERE 銷貨單號 = ?", {c.單號}), e.請款年月);
    }
}

// A caller that hands the save figures or keys no clerk could have saved,
// new or changed: refused inside the save with nothing written, the box
// named. A stored slip of 2 Q at 100 (200 + 10) stands throughout.
TEST_F(銷貨測試, 不符的總計與不存在的客戶整筆拒絕) {
    const auto 原 = 存新單(表頭("銷貨", 200, 10), {列("1", "Q", 2, 100)});
    ASSERT_TRUE(原.成功);
    const struct {
        const char* 情形;
        bool 修改;
        double 合計, 稅額, 總計;
        const char* 客戶;
        QString 訊息, 焦點;
    } 表[] = {
        {"總計多於合計加稅額", false, 1000, 50, 1100, "C1", 總計不符訊息, "txt總計"},
        {"總計少於合計加稅額", false, 1000, 50, 1000, "C1", 總計不符訊息, "txt總計"},
        {"退貨的總計不符", false, 300, 15, 300, "C1", 總計不符訊息, "txt總計"},
        {"差在第四位小數", false, 100, 5, 105.0001, "C1", 總計不符訊息, "txt總計"},
        {"修改成不符的總計", true, 1000, 50, 1100, "C1", 總計不符訊息, "txt總計"},
        {"客戶不存在", false, 1000, 50, 1050, "C9", 客戶不存在訊息.arg("C9"), "txt客戶代號"},
        {"修改成不存在的客戶", true, 1000, 50, 1050, "C9", 客戶不存在訊息.arg("C9"), "txt客戶代號"},
    };
    const QString 傳票前 = 傳票們();
    const QString 影像前 = 銷貨資料::影像(cn, 原.單號);
    const QString 庫存前 = 庫存(cn, "Q");
    for (const auto& c : 表) {
        SCOPED_TRACE(c.情形);
        auto h = 表頭(QString(c.情形).startsWith("退貨") ? "退貨" : "銷貨", c.合計, c.稅額);
        h.總計 = c.總計;
        h.客戶代號 = c.客戶;
        if (c.修改) h.銷貨單號 = 原.單號;
        const auto r = c.修改 ? 存修改(原.單號, h, {列("1", "Q", 5, 200)}, 影像前)
                              : 存新單(h, {列("1", "Q", 5, 200)});
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(r.標題, "錯誤");
        EXPECT_EQ(r.焦點, c.焦點);
        EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料"), "1");
        EXPECT_EQ(銷貨資料::影像(cn, 原.單號), 影像前);
        EXPECT_EQ(傳票們(), 傳票前);
        EXPECT_EQ(庫存(cn, "Q"), 庫存前);
    }
    // A change or delete that carries no image of what was shown is a
    // screen that showed nothing: refused like a stale one.
    auto h = 表頭("銷貨", 200, 10);
    h.銷貨單號 = 原.單號;
    const auto r = 存修改(原.單號, h, {列("1", "Q", 5, 200)}, QString());
    EXPECT_EQ(r.訊息, 銷貨資料::異動訊息);
    EXPECT_EQ(銷貨資料::刪除(環境, 原.單號, QString()).訊息, 銷貨資料::異動訊息);
    EXPECT_EQ(銷貨資料::影像(cn, 原.單號), 影像前);
    EXPECT_EQ(庫存(cn, "Q"), 庫存前);
}

// With amounts typed (no 設定4) too, the totals, the receivable, the
// voucher and the invoice follow the tax kind: a kind outside the three is
// refused on a new slip and on a change of a stored one, nothing written.
TEST_F(銷貨測試, 未知稅率別在未固定金額時也不存) {
    環境.固定金額 = false;
    const auto 原 = 存新單(表頭("銷貨", 200, 10), {列("1", "Q", 2, 100)});
    ASSERT_TRUE(原.成功) << 原.訊息.toStdString();
    for (const bool 修改 : {false, true})
        for (const char* 別 : {"XX", "免稅", "", "外 稅", " 內稅 "}) {
            SCOPED_TRACE(std::string(別) + (修改 ? " change" : " new"));
            auto h = 表頭("銷貨", 200, 10);
            h.稅率別 = 別;
            if (修改) h.銷貨單號 = 原.單號;
            const QString 前 = 值("SELECT count(*) FROM 銷貨資料") + "/" + 傳票們() + "/" +
                               庫存(cn, "Q") + "/" + 銷貨資料::影像(cn, 原.單號);
            const auto r = 修改 ? 存修改(原.單號, h, {列("1", "Q", 3, 100)})
                                : 存新單(h, {列("1", "Q", 3, 100)});
            if (QString(別).trimmed() == "內稅") {
                EXPECT_TRUE(r.成功) << r.訊息.toStdString();
                continue;
            }
            EXPECT_FALSE(r.成功);
            EXPECT_EQ(r.訊息, 稅率別訊息);
            EXPECT_EQ(r.標題, "錯誤");
            EXPECT_EQ(r.焦點, "cbo稅率別");
            EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料") + "/" + 傳票們() + "/" + 庫存(cn, "Q") +
                          "/" + 銷貨資料::影像(cn, 原.單號),
                      前);
        }
}

// The kind decides the receivable's sign, the stock's direction and the
// voucher, and the reports take any kind but 退貨 as a sale: a blank or
// other kind from a direct caller is refused, new or changed, nothing
// written; 銷貨 and 退貨 with blanks around are saved.
TEST_F(銷貨測試, 單別只可為銷貨或退貨) {
    const auto 原 = 存新單(表頭("銷貨", 200, 10), {列("1", "Q", 2, 100)});
    ASSERT_TRUE(原.成功) << 原.訊息.toStdString();
    const struct {
        const char* 別;
        const char* 應收;  // 應收總計 stored; nullptr: refused
    } 例[] = {{"", nullptr},          {"  ", nullptr},      {"銷", nullptr},
              {"銷 貨", nullptr},     {"折讓", nullptr},    {" 銷貨 ", "315"},
              {"退貨 ", "-315"}};
    for (const bool 修改 : {false, true})
        for (const auto& e : 例) {
            SCOPED_TRACE(std::string("'") + e.別 + (修改 ? "' change" : "' new"));
            auto h = 表頭(e.別, 300, 15);
            if (修改) h.銷貨單號 = 原.單號;
            const QString 前 = 值("SELECT count(*) FROM 銷貨資料") + "/" + 傳票們() + "/" +
                               庫存(cn, "Q") + "/" + 銷貨資料::影像(cn, 原.單號);
            const auto r = 修改 ? 存修改(原.單號, h, {列("1", "Q", 3, 100)})
                                : 存新單(h, {列("1", "Q", 3, 100)});
            if (e.應收) {
                ASSERT_TRUE(r.成功) << r.訊息.toStdString();
                EXPECT_EQ(值("SELECT 單別 || '/' || 應收總計 FROM 銷貨資料 WHERE 銷貨單號 = ?",
                             {r.單號}),
                          QString(e.別).trimmed() + "/" + e.應收);
                if (!修改) {
                    ASSERT_TRUE(銷貨資料::刪除(環境, r.單號, 銷貨資料::影像(cn, r.單號)).成功);
                } else {
                    auto 回 = 表頭("銷貨", 200, 10);
                    回.銷貨單號 = 原.單號;
                    ASSERT_TRUE(存修改(原.單號, 回, {列("1", "Q", 2, 100)}).成功);
                }
                continue;
            }
            EXPECT_FALSE(r.成功);
            EXPECT_EQ(r.訊息, 銷貨資料::單別訊息);
            EXPECT_EQ(r.標題, "錯誤");
            EXPECT_EQ(r.焦點, "cbo單別");
            EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料") + "/" + 傳票們() + "/" + 庫存(cn, "Q") +
                          "/" + 銷貨資料::影像(cn, 原.單號),
                      前);
        }
    // A stored slip of an older file keeps no kind that tells neither: saved
    // with the blank it has, or with a tab the readers do not take for a
    // blank, it is refused; the clerk says which it is.
    cn.執行("UPDATE 銷貨資料 SET 單別 = '' WHERE 銷貨單號 = ?", {原.單號});
    auto h = 表頭("", 200, 10);
    h.銷貨單號 = 原.單號;
    for (const char* 別 : {"", "折讓", "銷貨\t"}) {
        h.單別 = 別;
        const auto 留 = 存修改(原.單號, h, {列("1", "Q", 2, 100)});
        EXPECT_FALSE(留.成功) << 別;
        EXPECT_EQ(留.訊息, 銷貨資料::單別訊息);
    }
    h.單別 = "銷貨";
    EXPECT_TRUE(存修改(原.單號, h, {列("1", "Q", 2, 100)}).成功);
    EXPECT_EQ(值("SELECT 單別 || '/' || 應收總計 FROM 銷貨資料 WHERE 銷貨單號 = ?", {原.單號}),
              "銷貨/210");
}

// Nothing in the sales slip's save locks a slip by its invoice (only its
// receipts do): a slip with a valid invoice is changed like any other, its
// total may fall below the invoice's, and the invoice keeps naming it.
TEST_F(銷貨測試, 有有效發票的銷貨單可修改且可低於發票金額) {
    const auto r = 存新單(表頭("銷貨", 200, 10), {列("1", "Q", 2, 100)});
    ASSERT_TRUE(r.成功);
    cn.執行(
        "INSERT INTO 發票列印作業 (發票號碼, 客戶代號, 作廢, 合計, 稅額, 總計, 銷貨單號) "
        "VALUES ('AB00000001', 'C1', 'N', 200, 10, 210, ?)",
        {r.單號});
    cn.執行("UPDATE 銷貨資料 SET 發票號碼 = 'AB00000001'");
    auto h = 表頭("銷貨", 100, 5);
    h.銷貨單號 = r.單號;
    h.發票號碼 = "AB00000001";
    const auto r2 = 存修改(r.單號, h, {列("1", "Q", 1, 100)}, 銷貨資料::影像(cn, r.單號));
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    EXPECT_EQ(值("SELECT 總計 || '/' || 發票號碼 FROM 銷貨資料"), "105/AB00000001");
    EXPECT_EQ(值("SELECT 銷貨單號 || '/' || (總計 = 210) FROM 發票列印作業"), r.單號 + "/1");
}

// Amounts that may not be typed (設定4): whatever the caller hands, each
// line's amount is its quantity times its price and the totals follow the
// lines at the customer's rate, the voucher with them.
TEST_F(銷貨測試, 固定金額時明細與合計由服務計算) {
    cn.執行("UPDATE 客戶資料 SET 發票稅率 = '5' WHERE 客戶代號 = 'C1'");
    環境.固定金額 = true;
    // A kind outside the three would keep the totals handed (9 + 1 = 10):
    // refused, nothing stored.
    const struct {
        const char* 稅率別;
        const char* 合計稅額總計;  // nullptr: refused
    } 表[] = {{"外稅", "333/17/350"}, {"內稅", "317/16/333"}, {"零稅", "333/0/333"},
              {"免稅", nullptr},      {"", nullptr},            {"外 稅", nullptr}};
    for (const auto& c : 表) {
        SCOPED_TRACE(c.稅率別);
        auto h = 表頭("銷貨", 9, 1);  // handed: 9 + 1 = 10
        h.稅率別 = c.稅率別;
        auto 一 = 列("1", "Q", 3, 100.4);
        一.小計 = "999";  // typed, not 3 × 100.4
        auto 二 = 列("2", "P", 1, 31.6);
        一.成本 = 二.成本 = "0";
        const QString 前 = 值("SELECT count(*) FROM 銷貨資料") + 值("SELECT count(*) FROM 轉帳傳票作業");
        const auto r = 存新單(h, {一, 二});
        if (!c.合計稅額總計) {
            EXPECT_FALSE(r.成功);
            EXPECT_EQ(r.訊息, 稅率別訊息);
            EXPECT_EQ(r.焦點, "cbo稅率別");
            EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料") + 值("SELECT count(*) FROM 轉帳傳票作業"), 前);
            continue;
        }
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(值("SELECT 合計 || '/' || 稅額 || '/' || 總計 FROM 銷貨資料 WHERE 銷貨單號 = ?",
                     {r.單號}),
                  c.合計稅額總計);
        EXPECT_EQ(值("SELECT group_concat(小計 || ':' || 成本) FROM 銷貨明細 WHERE 銷貨單號 = ?",
                     {r.單號}),
                  "301:5.0,32:2.0");  // cost stored as a number
        EXPECT_EQ(值("SELECT 成本 FROM 銷貨資料 WHERE 銷貨單號 = ?", {r.單號}), "7");
    }
}

// Money is stored to the places the books keep, once, as it is written: the
// slip, its lines and its voucher hold the same rounded figures, and the
// voucher balances exactly.
TEST_F(銷貨測試, 金額以帳冊位數寫入) {
    auto h = 表頭("銷貨", 99.99895, 5);
    h.總計 = 104.99895;
    auto l = 列("1", "Q", 1, 0);
    l.單價 = l.小計 = "99.99895";
    l.成本價格 = "1.234567";
    l.成本 = "1.234567";
    const auto r = 存新單(h, {l});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 合計 || '/' || 稅額 || '/' || 總計 || '/' || 應收總計 FROM 銷貨資料"),
              "99.999/5/104.999/104.999");
    EXPECT_EQ(值("SELECT 單價 || '/' || 小計 || '/' || 成本價格 || '/' || 成本 || '/' || 應收小計 "
                 "FROM 銷貨明細"),
              "99.999/99.999/1.2346/1.2346/99.999");
    EXPECT_EQ(
        值("SELECT group_concat(coalesce(借方金額, '') || ':' || coalesce(貸方金額, ''), ' ') "
           "FROM 轉帳傳票作業明細"),
        "104.999:99.999 :5");
    EXPECT_EQ(r.明細[0].小計, "99.999");
}

TEST_F(銷貨測試, 重複單號或序號整筆復原) {
    ASSERT_TRUE(存新單(表頭(), {列("1", "Q", 1, 100)}).成功);
    const QString 庫存前 = 庫存(cn, "Q");
    auto h = 表頭();
    h.銷貨單號 = "114050001";  // typed, already taken
    auto r = 存新單(h, {列("1", "Q", 5, 100)});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 銷貨資料::重複訊息);
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_TRUE(r.單號.isEmpty());
    // Two lines under one 序: the second fails after stock, price and header moved.
    r = 存新單(表頭(), {列("1", "Q", 5, 777), 列("1", "Q", 5, 777)});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 銷貨資料::重複訊息);
    EXPECT_EQ(庫存(cn, "Q"), 庫存前);
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料"), "1");
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業"), "1");
    EXPECT_EQ(值("SELECT 成本價格 FROM 客戶產品成本價 WHERE 產品代號 = 'Q'"), "100");
    // The next save draws the next number.
    EXPECT_EQ(存新單(表頭(), {}).單號, "114050002");
}

TEST_F(銷貨測試, 送貨地址只比對本客戶) {
    cn.執行(
        "INSERT INTO 客戶明細 (客戶代號, 序, 地址) VALUES ('C1', 1, '舊址'), ('C1', 3, '另址')");
    const struct {
        const char* 地址;
        bool 新增;
    } 例[] = {{"台北市一路", false}, {"板橋二路", false},
              {"舊址", false},       {"新竹三路", true},  // C2's mailing address is not C1's
              {"", false},           {"新竹三路", false}};
    for (const auto& e : 例) {
        auto h = 表頭();
        h.送貨地址 = QString::fromUtf8(e.地址);
        const int 前 = 值("SELECT count(*) FROM 客戶明細").toInt();
        ASSERT_TRUE(存新單(h, {}).成功);
        EXPECT_EQ(值("SELECT count(*) FROM 客戶明細").toInt() - 前, e.新增 ? 1 : 0) << e.地址;
    }
    // After the deleted serial 2 the new row takes max + 1.
    EXPECT_EQ(值("SELECT 序 FROM 客戶明細 WHERE 地址 = '新竹三路'"), "4");
}

TEST(銷貨合計, 稅別) {
    const struct {
        const char* 稅率別;
        QStringList 小計;
        double 合計, 稅額, 總計;
    } 例[] = {
        {"內稅", {"52"}, 50, 2, 52},        {"外稅", {"52"}, 52, 3, 55},
        {"零稅", {"52"}, 52, 0, 52},        {"外稅", {"100", "", "1000"}, 1100, 55, 1155},
        {"內稅", {"1050"}, 1000, 50, 1050},
    };
    for (const auto& e : 例) {
        QVector<銷貨明細列> 明細;
        for (const auto& s : e.小計) 明細.append({"", "", "", "", "", "", s, "", "2", "", ""});
        const auto t = 銷貨資料::計算合計(明細, QString::fromUtf8(e.稅率別), 5);
        EXPECT_EQ(t.合計, e.合計) << e.稅率別;
        EXPECT_EQ(t.稅額, e.稅額) << e.稅率別;
        EXPECT_EQ(t.總計, e.總計) << e.稅率別;
        EXPECT_EQ(t.成本, 2 * e.小計.size());
    }
}

// A kind other than the three (an older slip's "" or "免稅") leaves the
// three boxes as they are; the cost still counts.
TEST(銷貨合計, 其他稅率別不動) {
    const QVector<銷貨明細列> 明細{{"1", "P1", "", "1", "", "100", "100", "", "60", "", ""}};
    for (const char* 別 : {"", "免稅", "外 稅"}) {
        const auto t = 銷貨資料::計算合計(明細, QString::fromUtf8(別), 5);
        EXPECT_FALSE(t.有效) << 別;
        EXPECT_EQ(t.成本, 60) << 別;
    }
    for (const char* 別 : {"外稅", " 內稅 ", "零稅"})
        EXPECT_TRUE(銷貨資料::計算合計(明細, QString::fromUtf8(別), 5).有效) << 別;
}

// The lines' amounts counted again: the cost always, the amount only under
// 設定4 (else it stays as typed), halves rounded away from zero; the totals
// follow the amounts as counted.
TEST(銷貨合計, 重算明細金額) {
    const QVector<銷貨明細列> 原{{"1", "P1", "", "2.5", "", "10.1", "7", "3.3", "", "", ""},
                                {"2", "P2", "", "", "", "100", "", "60", "99", "", ""},
                                {"3", "P3", "", "-1.5", "", "3", "-5", "1", "", "", ""}};
    QVector<銷貨明細列> 明細 = 原;
    auto t = 銷貨資料::重算合計(明細, QStringLiteral("外稅"), 5, false);
    EXPECT_EQ(明細[0].成本, "8");  // 8.25
    EXPECT_EQ(明細[1].成本, "0");  // no quantity
    EXPECT_EQ(明細[2].成本, "-2");  // -1.5
    for (int i = 0; i < 3; ++i) EXPECT_EQ(明細[i].小計, 原[i].小計) << i;
    EXPECT_EQ(t.合計, 2);
    EXPECT_EQ(t.成本, 6);
    明細 = 原;
    t = 銷貨資料::重算合計(明細, QStringLiteral("外稅"), 5, true);
    EXPECT_EQ(明細[0].小計, "25");  // 25.25
    EXPECT_EQ(明細[1].小計, "0");
    EXPECT_EQ(明細[2].小計, "-5");  // -4.5
    EXPECT_EQ(t.合計, 20);
    EXPECT_EQ(t.稅額, 1);
    EXPECT_EQ(t.總計, 21);
}

TEST(銷貨權限, 權限字串位置) {
    using A = 銷貨資料::銷貨動作;
    const struct {
        bool 管理者;
        const char* 細部;
        A 動作;
        const char* 訊息;
    } 例[] = {
        {false, "00000000001", A::複製, "您的權限僅可以查詢！"},
        {false, "00000000101", A::儲存修改, "您的權限僅可以查詢！"},
        {false, "000000001", A::儲存修改, "您的權限不可以修改資料！"},
        {false, "000000001", A::儲存新增, ""},
        {false, "000000001", A::複製, ""},
        {false, "000000001", A::刪除, "您的權限不可以刪除！"},
        {false, "00000000", A::儲存修改, ""},
        {true, "11111111111", A::刪除, ""},
    };
    for (const auto& e : 例)
        EXPECT_EQ(銷貨資料::權限訊息(e.管理者, QString::fromUtf8(e.細部), e.動作),
                  QString::fromUtf8(e.訊息))
            << e.細部;
}

}  // namespace

namespace {

// The grid's stock warnings: below zero unless the components cover the
// line (the save's own check), below the safety stock unless so covered.
TEST_F(銷貨測試, 庫存警告) {
    cn.執行("UPDATE 產品資料 SET 安全存量 = '5' WHERE 產品代號 = 'Q'");
    cn.執行("UPDATE 產品資料 SET BOM = 'Y' WHERE 產品代號 = 'P'");
    const struct {
        const char* 產品;
        double 數量;
        QStringList 訊息;
    } 例[] = {
        {"Q", 95, {}},
        {"Q", 96, {"本次出貨後庫存數已低於安全存量: 5"}},
        {"Q", 101, {"本次出貨後庫存數已低於 0 !", "本次出貨後庫存數已低於安全存量: 5"}},
        {"P", 5, {}},
        {"P", 8, {"本次出貨後庫存數已低於 0 !"}},  // A needs 16 of 10
        {"無此", 1, {}},
    };
    for (const auto& e : 例)
        EXPECT_EQ(銷貨查詢::庫存警告(cn, QString::fromUtf8(e.產品), e.數量), e.訊息)
            << e.產品 << e.數量;
    // P short by itself (5 − 6) but A (10 − 12) short too: warned; 4 is covered by A and B.
    cn.執行("UPDATE 產品資料 SET 庫存數量 = '3' WHERE 產品代號 = 'P'");
    EXPECT_TRUE(銷貨查詢::庫存警告(cn, "P", 4).isEmpty());
    // Flagged BOM "Y" with no component rows: no component is short, so no
    // warning; a component with no product row needs nothing of a line of 0.
    加產品(cn, "R", "0");
    加產品(cn, "S", "-1");
    加元件(cn, "S", 1, "無此", 1);
    cn.執行("UPDATE 產品資料 SET BOM = 'Y' WHERE 產品代號 IN ('R', 'S')");
    EXPECT_TRUE(銷貨查詢::庫存警告(cn, "R", 2).isEmpty());
    EXPECT_TRUE(銷貨查詢::庫存警告(cn, "S", 0).isEmpty());
    EXPECT_EQ(銷貨查詢::庫存警告(cn, "S", 1), QStringList{"本次出貨後庫存數已低於 0 !"});
}

}  // namespace

namespace {

// A save's refusal by its kind: a copy and a new slip as 複製 and 儲存新增,
// a change as 儲存修改.
TEST(銷貨權限, 儲存種類) {
    using K = 單據儲存種類;
    const struct {
        const char* 細部;
        K 種類;
        const char* 訊息;
    } 例[] = {
        {"000000001", K::修改, "您的權限不可以修改資料！"},
        {"000000001", K::新增, ""},
        {"000000001", K::複製, ""},
        {"00000000001", K::複製, "您的權限僅可以查詢！"},
        {"00000000001", K::新增, "您的權限僅可以查詢！"},
        {"", K::修改, ""},
    };
    for (const auto& e : 例)
        EXPECT_EQ(銷貨資料::權限訊息(false, QString::fromUtf8(e.細部), e.種類),
                  QString::fromUtf8(e.訊息))
            << e.細部;
    EXPECT_TRUE(銷貨資料::權限訊息(true, "00000000101", K::修改).isEmpty());
}

// A delete's refusal: the rights first, then a slip with receipts (a
// negative amount of a return too); none for a slip without.
TEST(銷貨權限, 刪除拒絕) {
    EXPECT_EQ(銷貨資料::刪除拒絕(false, "000000001", 100), QString("您的權限不可以刪除！"));
    EXPECT_EQ(銷貨資料::刪除拒絕(false, "", 100), 銷貨資料::收款訊息);
    EXPECT_EQ(銷貨資料::刪除拒絕(false, "", -50), 銷貨資料::收款訊息);
    EXPECT_EQ(銷貨資料::刪除拒絕(true, "000000001", 100), 銷貨資料::收款訊息);
    EXPECT_TRUE(銷貨資料::刪除拒絕(false, "", 0).isEmpty());
    EXPECT_TRUE(銷貨資料::刪除拒絕(true, "11111111111", 0).isEmpty());
}

}  // namespace
