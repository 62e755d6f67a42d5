// The voucher layouts through the page model, on print rows written and read
// back by the voucher service: whole pages per voucher, "********" on a
// voucher's pages but its last, page numbers within each voucher, credit rows
// indented, the date spelled out, the title of a cash voucher by its own rows.

#include <gtest/gtest.h>

#include <QApplication>

#include "accounting/rpt傳票_xp.h"
#include "accounting/轉帳傳票.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表查詢來源.h"
#include "support/暫存資料庫.h"

namespace {

class 傳票版面測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        環境.連線字串 = 庫.連線字串();
        環境.時刻 = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        g().g傳票標題 = "轉帳傳票";
        g().g點陣印表機 = false;
        // the receivable account the vouchers debit, beyond the new file's chart
        資料庫連線 cn(庫.連線字串());
        cn.執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
            "VALUES ('1131', '應收帳款', '11', '流動資產', '借方')");
    }
    void 新增(const QString& ID, const QString& 日期, int 借行數, const QString& 借名 = "應收帳款") {
        轉帳傳票儲存要求 q;
        q.表頭 = {ID, 日期, {}, false};
        for (int i = 0; i < 借行數; ++i) {
            傳票分錄 e;
            e.借方代號 = "1131";
            e.借方科目 = 借名;
            e.借方金額 = "1000";
            e.貸方金額 = "0";
            q.明細 << e;
        }
        傳票分錄 c;
        c.借方金額 = "0";
        c.貸方代號 = "4101";
        c.貸方科目 = "銷貨收入";
        c.貸方金額 = QString::number(1000 * 借行數);
        q.明細 << c;
        ASSERT_TRUE(轉帳傳票::儲存(環境, q).成功);
    }
    // The texts of a control page by page (one list per page).
    QVector<QStringList> 頁(傳票版面& v, const QStringList& 號, int N, const QString& 控制項) {
        資料庫連線 cn(庫.連線字串());
        轉帳傳票::寫入列印列(cn, "站", 號, N);
        v.載入();
        v.取得欲列印陣列資料(轉為列印陣列(轉帳傳票::讀取列印列(cn, "站")));
        報表文件& d = v.執行();
        QVector<QStringList> r;
        for (int i = 0; i < d.頁數(); ++i) {
            QStringList t;
            for (const auto* x : d.頁(i).尋找(控制項)) t << d.解析文字(*x);
            r << t;
        }
        return r;
    }
    暫存資料庫 庫;
    單據作業環境 環境;
};

TEST_F(傳票版面測試, 跨頁傳票前頁印星號末頁印合計) {
    新增("V1", "0940503", 15);  // 15 debit rows + 1 credit row = 16: two pages of 8
    rpt傳票_xp v;
    const auto 合計 = 頁(v, {"V1"}, 8, "fld借方合計");
    ASSERT_EQ(合計.size(), 2);
    EXPECT_EQ(合計[0], QStringList{"********"});
    EXPECT_EQ(合計[1], QStringList{"15,000"});
    rpt傳票_xp v2;
    EXPECT_EQ(頁(v2, {"V1"}, 8, "fld頁次"), (QVector<QStringList>{{"1"}, {"2"}}));
    rpt傳票_xp v3;
    EXPECT_EQ(頁(v3, {"V1"}, 8, "fld傳票日期").value(1), QStringList{"94 年 05 月 03 日"});
}

TEST_F(傳票版面測試, 兩張傳票各自從第一頁起且貸方縮排) {
    新增("V1", "1130503", 2);
    新增("V2", "1130504", 1);
    rpt傳票1_xp v;
    EXPECT_EQ(頁(v, {"V1", "V2"}, 12, "fld頁次"), (QVector<QStringList>{{"1"}, {"1"}}));
    rpt傳票1_xp v2;
    const auto 科目 = 頁(v2, {"V1", "V2"}, 12, "fld會計科目");
    ASSERT_EQ(科目.size(), 2);
    EXPECT_EQ(科目[0].mid(0, 3), (QStringList{"1131", "1131", "　4101"}));
    rpt傳票1_xp v3;
    EXPECT_EQ(頁(v3, {"V1", "V2"}, 12, "fld公司名稱").value(1).value(0).endsWith("－轉帳傳票"), true);
}

TEST_F(傳票版面測試, 現金傳票以自己的列定標題) {
    新增("V1", "1130503", 1, "現金");  // cash debited: a receipt
    新增("V2", "1130504", 1);
    rpt傳票_xp v;
    EXPECT_EQ(頁(v, {"V1", "V2"}, 8, "lbl抬頭"), (QVector<QStringList>{{"現金收入"}, {"轉帳傳票"}}));
}

TEST_F(傳票版面測試, 日期文字) {
    EXPECT_EQ(傳票版面::日期文字("0940503"), "94 年 05 月 03 日");
    EXPECT_EQ(傳票版面::日期文字("1130101"), "113 年 01 月 01 日");
    EXPECT_EQ(傳票版面::日期文字(""), "");
}

}  // namespace
