// Every statement layout on the page model, over a small database whose
// values are as long as a firm's get: dates of ROC year 100 ("100/12/01"),
// nine-digit slip numbers, amounts in the millions, long customer, address
// and product names, a long invoice list and company note. Each layout is
// read through the statement selection the dialog uses, printed on A4 and
// on half sheets, with the balance lines and with the tax ID moved down;
// no text may be cut by its box, none may lie over another, no rule may run
// through one, and texts on one line keep a gutter between them.

#include <gtest/gtest.h>

#include <QMap>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "statements/rpt廠商應付明細.h"
#include "statements/rpt請款明細表.h"
#include "statements/廠商應付明細.h"
#include "support/測試庫.h"
#include "support/版面檢查.h"

namespace {

using namespace 請款明細;

// The options that choose each of the fifteen layouts.
QMap<QString, 選項> 各版面選項() {
    QMap<QString, 選項> m;
    for (報表種類 k : {報表種類::表1, 報表種類::表2, 報表種類::月結總表, 報表種類::表3})
        for (列印欄位 f : {列印欄位::備註, 列印欄位::發票號碼, 列印欄位::皆不印, 列印欄位::皆印})
            for (bool 縮小 : {true, false})
                for (bool 代號 : {true, false}) {
                    選項 o;
                    o.種類 = k;
                    o.欄位 = f;
                    o.間距縮小 = 縮小;
                    o.不印產品代號 = !代號;
                    const QString n = 版面名稱(o);
                    if (!n.isEmpty() && !m.contains(n)) m.insert(n, o);
                }
    return m;
}

class 請款頁面 : public ::testing::Test {
  protected:
    void SetUp() override {
        註冊請款明細表版面();
        g().g半張紙.clear();
        系統時鐘::固定(QDateTime(QDate(2011, 12, 31), QTime(10, 0)));
        庫.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 郵遞區號, 通訊地址, 電話1, "
               "傳真號碼, 聯絡人, 統一編號, 收款方式, 稅率別, 發票稅率) VALUES "
               "('CU20110001', '宏達精密', '宏達精密機械工業股份有限公司', '10048', "
               "'台北市中正區重慶南路一段一二二號十樓', '02-2345-6789', '02-2345-6790', "
               "'歐陽美玲', '12345678', '月結六十天期票', '外稅', 5), "
               "('CU20110002', '新光', '新光紡織股份有限公司', '', '新北市板橋區文化路一段一百號', "
               "'02-2960-1234', '02-2960-1235', '林志明', '87654321', '現金', '內稅', 5)");
        // Two months of the first customer (a slip of three lines and a return),
        // one of the second; the earlier month is left open for the balance.
        單據("100120001", "1001201", "10012", "CU20110001", "銷貨", "AB12345678",
             {{"HX11-00001", "不鏽鋼六角承窩螺絲", "1,234.5", "箱", "8,000", "9876000"},
              {"HX11-00002", "鍍鋅平華司墊片組合", "3", "組", "100", "300"},
              {"HX11-00003", "尼龍防鬆螺帽", "1", "個", "55", "55"}});
        單據("100120002", "1001215", "10012", "CU20110001", "退貨", "CD23456789",
             {{"HX11-00009", "高張力彈簧墊圈", "2", "盒", "2,500", "5000"}});
        單據("100110001", "1001101", "10011", "CU20110001", "銷貨", "EF34567890",
             {{"HX11-00004", "碳鋼全牙螺桿", "10", "支", "1,000", "10000"}});
        單據("100120003", "1001231", "10012", "CU20110002", "銷貨", "GH45678901",
             {{"TX11-00100", "精梳棉紗三十支", "1,200", "公斤", "850", "1020000"}});
        庫.執行("UPDATE 銷貨資料 SET 已收金額 = '2000000' WHERE 銷貨單號 = '100120001'");
        庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('CU20110001', "
               "'10012', 'AB12345678, CD23456789, EF34567890, GH45678901')");
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    struct 明細 {
        const char *代號, *品名, *數量, *單位, *單價, *小計;
    };
    // The lines of a sales (銷貨) or purchase (進貨) slip; answers their sum.
    double 加入明細(const QString& 種類, const char* 單號, std::initializer_list<明細> 行) {
        double 合計 = 0;
        int 序 = 0;
        for (const 明細& l : 行) {
            合計 += QString::fromUtf8(l.小計).toDouble();
            庫.執行(QStringLiteral("INSERT INTO %1明細 (%1單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, "
                                   "小計, 備註) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '急件請先送')")
                       .arg(種類),
                   {單號, ++序, l.代號, l.品名, QString::fromUtf8(l.數量).remove(','), l.單位,
                    QString::fromUtf8(l.單價).remove(','), l.小計});
        }
        return 合計;
    }
    void 單據(const char* 單號, const char* 日期, const char* 年月, const char* 客戶, const char* 單別,
              const char* 發票, std::initializer_list<明細> 行) {
        const double 合計 = 加入明細(QStringLiteral("銷貨"), 單號, 行);
        const double 正負 = QString::fromUtf8(單別) == u"退貨" ? -1 : 1;
        const QString 稅 = QString::number(合計 * 0.05, 'f', 0);
        const QString 總 = QString::number(合計 * 1.05, 'f', 0);
        庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 稅額, 總計, 應收合計, "
               "應收稅額, 應收總計, 請款年月, 請款, 發票號碼, 下單號碼, 送貨地址, 備註) VALUES (?, ?, ?, "
               "?, ?, ?, ?, ?, ?, ?, ?, 'N', ?, 'PO11-12345', '台中市西屯區工業區三十八路一號', "
               "'三聯式發票')",
               {單號, 日期, 單別, 客戶, QString::number(合計, 'f', 0), 稅, 總,
                QString::number(正負 * 合計, 'f', 0), QString::number(正負 * 稅.toDouble(), 'f', 0),
                QString::number(正負 * 總.toDouble(), 'f', 0), 年月, 發票});
    }

    // The rows of a run as the dialog reads them.
    請款明細交付 交付(const 選項& o, const QString& 紙張) {
        請款明細交付 x;
        x.選項 = o;
        x.年月起 = QStringLiteral("10011");
        x.年月末 = QStringLiteral("10012");
        x.客戶起 = QString();
        x.客戶末 = QStringLiteral("zzzzzzzzzz");
        資料庫連線 cn(庫.連線字串());
        const 語法 q = 查詢語法(o, x.年月起, x.年月末, x.客戶起, x.客戶末);
        x.列印陣列資料 = 轉為列印陣列(cn.查詢(q.sql, q.參數));
        x.公司名稱 = QStringLiteral("宏碁國際貿易股份有限公司");
        x.公司地址 = QStringLiteral("新北市汐止區新台五路一段八十八號二十樓");
        x.公司電話 = QStringLiteral("02-2696-1234");
        x.公司傳真 = QStringLiteral("02-2696-1235");
        x.系統設定文字 = 公司附註;
        x.備註預設值 = QStringLiteral("請於每月二十五日前付款，逾期恕不另行通知，謝謝惠顧！");
        x.紙張 = 紙張;
        x.連線字串 = 庫.連線字串();
        return x;
    }

    // The gutter between the columns' texts: a price and an amount that touch
    // read as one number.
    static constexpr int 最小間距 = 45;
    static QStringList 各頁問題(const 報表文件& d) {
        QStringList r;
        for (int i = 0; i < d.頁數(); ++i)
            r << 頁面問題(d.頁(i), &d) << 版面檢查::頁面間距問題(d.頁(i), &d, 最小間距);
        return r;
    }

    // A layout printed on the rows the dialog reads, with the balance lines
    // as given (P: the earlier balance, R: this month's receipts).
    std::unique_ptr<報表版面> 印出(const QString& 版面, const 選項& o, const char* 紙, const char* P,
                                 const char* R) {
        請款明細交付 x = 交付(o, QString::fromUtf8(紙));
        x.開關.列印前期未收 = QString::fromUtf8(P);
        x.開關.列印本期已收 = QString::fromUtf8(R);
        auto v = 請款版面(版面)(x);
        v->載入();
        v->取得欲列印陣列資料(x.列印陣列資料);
        v->執行();
        return v;
    }

    測試庫 庫;
    QString 公司附註 = QStringLiteral("匯款請至台灣銀行城中分行");
};

TEST_F(請款頁面, 每個版面文字不重疊不被截且不壓線) {
    const QMap<QString, 選項> 表 = 各版面選項();
    ASSERT_EQ(表.size(), 15);
    struct 情形 {
        const char* 名;
        const char *P, *R;
        bool 統編;
    };
    // The footer's two arrangements: both balance lines (the payment terms
    // one line lower), or none with the tax ID moved down from the heading.
    const 情形 情形們[] = {{"balances", "1", "1", false}, {"tax ID down", "", "", true}};
    for (auto it = 表.cbegin(); it != 表.cend(); ++it)
        for (const char* 紙 : {"A4", "中一刀"})
            for (const 情形& c : 情形們)
                for (列印欄位 f : {列印欄位::備註, 列印欄位::發票號碼}) {
                    選項 o = it.value();
                    if (o.欄位 == 列印欄位::備註 || o.欄位 == 列印欄位::發票號碼) o.欄位 = f;
                    else if (f != 列印欄位::備註) continue;
                    o.統編 = c.統編;
                    const auto v = 印出(it.key(), o, 紙, c.P, c.R);
                    const 報表文件& d = *v->文件();
                    ASSERT_TRUE(d.錯誤().isEmpty()) << d.錯誤().toStdString();
                    ASSERT_GE(d.頁數(), 2);
                    const QStringList 問題 = 各頁問題(d);
                    EXPECT_TRUE(問題.isEmpty())
                        << it.key().toStdString() << " " << 紙 << " " << c.名 << " column "
                        << int(f) << "\n"
                        << 問題.join('\n').toStdString();
                }
}

// A company note longer than its box (an account number after the bank):
// every layout prints it whole, on as many lines as it needs, and nothing
// else is cut or covered for it.
TEST_F(請款頁面, 過長的公司附註換行印出不被截) {
    公司附註 = QStringLiteral("本公司帳號：台灣銀行中山分行 012-345678");
    const QMap<QString, 選項> 表 = 各版面選項();
    const struct {
        const char *名, *P, *R;
        bool 統編;
    } 情形們[] = {{"balances", "1", "1", false}, {"tax ID down", "", "", true}};
    for (auto it = 表.cbegin(); it != 表.cend(); ++it)
        for (const char* 紙 : {"A4", "中一刀"})
            for (const auto& c : 情形們) {
                SCOPED_TRACE(it.key().toStdString() + " " + 紙 + " " + c.名);
                選項 o = it.value();
                o.統編 = c.統編;
                const auto v = 印出(it.key(), o, 紙, c.P, c.R);
                const 報表文件& d = *v->文件();
                ASSERT_TRUE(d.錯誤().isEmpty()) << d.錯誤().toStdString();
                ASSERT_GE(d.頁數(), 1);
                int 印出 = 0;
                for (int i = 0; i < d.頁數(); ++i)
                    for (const 繪製項* 項 : d.頁(i).尋找(QStringLiteral("lbl系統設定"))) {
                        EXPECT_EQ(d.解析文字(*項), 公司附註);
                        ++印出;
                    }
                EXPECT_GE(印出, 1);
                const QStringList 問題 = 各頁問題(d);
                EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
            }
}

// The vendor payable statement on A4: two slips of one vendor's month and a
// second vendor, with the default remark.
TEST_F(請款頁面, 廠商應付明細文字不重疊不被截且不壓線) {
    庫.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 郵遞區號, 通訊地址, 統一編號, 聯絡人, "
           "電話1, 傳真號碼) VALUES ('VN20110001', '永豐', '永豐金屬工業股份有限公司', '33044', "
           "'桃園市桃園區中正路一千二百號八樓之五', '23456789', '司馬中原', '03-3456-7890', "
           "'03-3456-7891'), ('VN20110002', '大同', '大同五金行', '', '台南市東區大學路一號', "
           "'', '王小明', '06-234-5678', '')");
    auto 進貨 = [&](const char* 單號, const char* 廠商, const char* 日期, const char* 發票,
                    std::initializer_list<明細> 行) {
        const double 合計 = 加入明細(QStringLiteral("進貨"), 單號, 行);
        庫.執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 請款年月, 帳款確認, 發票號碼, 合計, "
               "稅額, 總計) VALUES (?, ?, ?, '10012', 'Y', ?, ?, ?, ?)",
               {單號, 廠商, 日期, 發票, QString::number(合計, 'f', 0),
                QString::number(合計 * 0.05, 'f', 0), QString::number(合計 * 1.05, 'f', 0)});
    };
    進貨("100120001", "VN20110001", "1001201", "GH45678901",
         {{"HX11-00001", "不鏽鋼六角承窩螺絲", "1,234.5", "箱", "8,000", "9876000"},
          {"HX11-00002", "鍍鋅平華司墊片組合", "3", "公斤", "100", "300"}});
    進貨("100120002", "VN20110001", "1001231", "AB12345678",
         {{"HX11-00003", "尼龍防鬆螺帽", "12,000", "個", "55.5", "666000"}});
    進貨("100120003", "VN20110002", "1001215", "CD23456789",
         {{"TX11-00100", "碳鋼全牙螺桿", "10", "支", "1,000", "10000"}});
    資料庫連線 cn(庫.連線字串());
    const 語法 q = 廠商應付明細::查詢語法("10012", "10012", "", "zzzzzzzzzz");
    const 列印陣列 列 = 轉為列印陣列(cn.查詢(q.sql, q.參數));
    rpt廠商應付明細 v(QStringLiteral("宏碁國際貿易股份有限公司"),
                      QStringLiteral("請於每月二十五日前付款，逾期恕不另行通知，謝謝惠顧！"));
    v.載入();
    v.取得欲列印陣列資料(列);
    const 報表文件& d = v.執行();
    ASSERT_TRUE(d.錯誤().isEmpty()) << d.錯誤().toStdString();
    ASSERT_EQ(d.頁數(), 2);
    const QStringList 問題 = 各頁問題(d);
    EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
}

// Two customers whose codes differ only by a letter (C09 and the twin an
// older file's "C09 " was renamed to, C09A), or only by blanks where an
// older file keeps both: each statement is its own customer's, by the code
// as stored, with its own total and earlier balance, never the two run
// together on one page.
TEST_F(請款頁面, 兩位客戶各印各的帳單) {
    for (const char* 他 : {"C09A", "C09 "}) {
        SCOPED_TRACE(他);
        庫.執行("DELETE FROM 銷貨資料");
        庫.執行("DELETE FROM 銷貨明細");
        庫.執行("DELETE FROM 客戶發票明細");
        庫.執行("DELETE FROM 客戶資料 WHERE 客戶代號 LIKE 'C09%'");
        庫.執行(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 稅率別, 發票稅率) VALUES "
            "('C09', '新C09', '新客戶', '外稅', 5), (?, '舊檔客戶', '舊客戶', '外稅', 5)",
            {他});
        單據("100120101", "1001205", "10012", "C09", "銷貨", "",
             {{"P1", "甲品", "1", "個", "200", "200"}});
        單據("100120102", "1001206", "10012", 他, "銷貨", "",
             {{"P1", "甲品", "1", "個", "1000", "1000"}});
        單據("100100102", "1001006", "10010", 他, "銷貨", "",
             {{"P1", "甲品", "1", "個", "9999", "9999"}});
        const 選項 o = 各版面選項().first();
        const auto v = 印出(各版面選項().firstKey(), o, "A4", "1", "");
        const 報表文件& d = *v->文件();
        ASSERT_TRUE(d.錯誤().isEmpty()) << d.錯誤().toStdString();
        // Per page: whose statement it is, and the footer's figures.
        QStringList 客戶們, 總計們, 前期們;
        for (int i = 0; i < d.頁數(); ++i) {
            auto 文 = [&](const char* 名) {
                QStringList r;
                for (const 繪製項* x : d.頁(i).尋找(QString::fromUtf8(名))) r << d.解析文字(*x);
                return r.join('|');
            };
            客戶們 << 文("txt客戶");
            總計們 << 文("txt總計");
            前期們 << 文("txt前期未收");
        }
        ASSERT_EQ(客戶們.size(), 2) << 客戶們.join('/').toStdString();
        EXPECT_TRUE(客戶們[0].startsWith("C09　")) << 客戶們[0].toStdString();
        EXPECT_TRUE(客戶們[1].startsWith(QString::fromUtf8(他) + "　")) << 客戶們[1].toStdString();
        EXPECT_EQ(總計們, QStringList({"210", "1,050"}));
        EXPECT_EQ(前期們[0], "0");
        EXPECT_EQ(前期們[1], "10,499");
    }
}

}  // namespace
