// The older-database conversion on real files: an older SQLCipher file of
// this system made here in an older layout (no signed receivable columns, no
// module rights with the users, no 帳款確認; "#" slips, duplicate keys,
// missing tables, extra columns) converted into a fresh current database.

#include <sodium.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <iterator>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "masters/convert/Jet測試檔.h"
#include "masters/convert/Jet資料庫.h"
#include "masters/convert/舊資料庫.h"
#include "transfer/maintenance/發薪設定檢查.h"
#include "transfer/maintenance/資料轉檔.h"
#include "維護測試夾具.h"

using namespace 維護;

namespace {

const QDateTime 時刻(QDate(2026, 3, 7), QTime(9, 5, 4));

class 資料轉檔測試 : public 維護測試 {
  protected:
    資料轉檔測試() : 維護測試(時刻, QStringLiteral("PC1")) {
        密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        g().重設();
        g().g使用者 = g().g管理者 = QStringLiteral("amy");
        g().g設定1 = QStringLiteral("9");
        設定.管理者初始密碼 = QStringLiteral("init-pw");
        設定.公司名稱 = QStringLiteral("預設貿易公司");
        設定.公司地址 = QStringLiteral("台北市");
        設定.公司電話 = QStringLiteral("02-1");
        設定.公司傳真 = QStringLiteral("02-2");
        設定.公司統一編號 = QStringLiteral("12345675");
        設定.公司附註 = QStringLiteral("附註");
    }
    ~資料轉檔測試() override {
        密碼雜湊::還原預設強度();
        g().重設();
    }

  public:
    void 舊執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(舊.連線字串());
        cn.執行(sql, 參數);
    }

  protected:
    void 目前執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(db.連線字串());
        cn.執行(sql, 參數);
    }
    轉檔選項 選項() const {
        轉檔選項 o;
        o.來源 = 舊.檔案();
        o.來源密碼 = 舊.密碼();
        o.設定 = 設定;
        return o;
    }
    // Every table's row count: the whole database at a glance.
    QStringList 各表筆數() {
        QStringList r;
        for (const QString& t : 欄("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                   "NOT LIKE 'sqlite_%' ORDER BY name"))
            r << t + "=" + 欄("SELECT count(*) FROM \"" + t + "\"").value(0);
        return r;
    }
    bool 有紀錄(const 轉檔結果& r, const QString& 表, const QString& 鍵, const QString& 原因含) {
        for (const auto& e : r.紀錄)
            if (e.表 == 表 && e.鍵 == 鍵 && e.原因.contains(原因含)) return true;
        return false;
    }

    暫存資料庫 舊{false};
    安裝設定 設定;
};

// An older file of the previous layout.
void 建立舊版(資料轉檔測試& t) {
    for (const char* sql :
         {"CREATE TABLE 使用者資料 (使用者 TEXT, 密碼 TEXT, 管理者 TEXT)",
          "INSERT INTO 使用者資料 VALUES ('amy', 'pw1', 'Y'), ('bob', 'pw2', '')",
          "CREATE TABLE 銷貨資料 (銷貨單號 TEXT, 異動日期 TEXT, 單別 TEXT, 客戶代號 TEXT, 合計 "
          "TEXT, "
          "稅額 TEXT, 總計 TEXT, 已收金額 TEXT, 舊欄 TEXT)",
          "INSERT INTO 銷貨資料 VALUES ('S001', '1150101', '銷貨', 'C1', ' 100 ', '5', '105', "
          "NULL, 'x'), "
          "('S002', '1150102', '退貨', 'C1', '40', '2', '42', '0', 'y'), "
          "('S#03', '1150103', '銷貨', 'C1', '9', '0', '9', '0', 'z')",
          "CREATE TABLE 銷貨明細 (銷貨單號 TEXT, 序 TEXT, 產品代號 TEXT, 數量 TEXT, 小計 TEXT, "
          "備註 TEXT)",
          "INSERT INTO 銷貨明細 VALUES ('S001', '1', 'P1', ' 2 ', '100', NULL), "
          "('S002', '1', 'P1', '1', '40', ''), ('S#03', '1', 'P1', '1', '9', '')",
          "CREATE TABLE 客戶產品資料 (客戶代號 TEXT, 產品代號 TEXT, 售價 TEXT)",
          "INSERT INTO 客戶產品資料 VALUES ('C1', ' P1 ', '50')",
          "CREATE TABLE 產品資料 (產品代號 TEXT, 產品名稱 TEXT, 庫存數量 TEXT, IMAGE BLOB)",
          "INSERT INTO 產品資料 VALUES ('P1', '筆', '3', X'00FF10'), ('P1', '重複', '4', NULL), "
          "('P2', '  紙  ', NULL, NULL)",
          "CREATE TABLE 產品明細 (產品代號 TEXT, 序 TEXT, 子產品代號 TEXT, 使用量 TEXT)",
          "INSERT INTO 產品明細 VALUES ('P1', '1', 'P2', 'abc'), ('P1', '2', 'P2', ''), "
          "('P1', '3', 'P2', '2.5'), ('PX', '1', 'P2', '1')",
          "CREATE TABLE 進貨資料 (進貨單號 TEXT, 廠商代號 TEXT, 異動日期 TEXT, 聯絡電話 TEXT, "
          "傳真號碼 TEXT, "
          "已付金額 TEXT)",
          "INSERT INTO 進貨資料 VALUES ('R001', ' V1 ', '1150105', 'old', 'oldfax', NULL), "
          "('R002', 'V9', '1150106', 'keep', 'keepfax', '0'), ('R#03', 'V1', '1150107', '', '', "
          "'0')",
          "CREATE TABLE 廠商資料 (廠商代號 TEXT, 電話1 TEXT, 傳真號碼 TEXT)",
          "INSERT INTO 廠商資料 VALUES ('V1', ' 02-111 ', '02-222')",
          "CREATE TABLE 備註預設值 (備註 TEXT)",
          "INSERT INTO 備註預設值 VALUES ('  首行空白')",
          "CREATE TABLE 設定 (設定1 TEXT, 設定2 TEXT)",
          "INSERT INTO 設定 VALUES ('2', '1')",
          "CREATE TABLE SYSUSER (ID TEXT)",
          "INSERT INTO SYSUSER VALUES ('OLD\\pc')",
          "CREATE TABLE 會計科目預設值 (會計科目 TEXT, 科目名稱 TEXT)",
          "INSERT INTO 會計科目預設值 VALUES ('9999', '舊')"})
        t.舊執行(QString::fromUtf8(sql));
}

}  // namespace

TEST(轉檔百分比, 四捨五入到整數) {
    struct 例 {
        int k, n;
        const char* 期望;
    };
    for (const 例& e : {例{1, 116, "1 %"}, 例{116, 116, "100 %"}, 例{1, 3, "33 %"},
                        例{2, 3, "67 %"}, 例{0, 0, "0 %"}})
        EXPECT_EQ(百分比(e.k, e.n), QString::fromUtf8(e.期望)) << e.k << "/" << e.n;
}

TEST_F(資料轉檔測試, 舊版資料庫整批轉入) {
    建立舊版(*this);
    目前執行("INSERT INTO SYSUSER (ID) VALUES ('PC1\\amy')");
    目前執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C0', '之前')");
    // An account a cash voucher line still uses refuses its delete until the
    // line is gone; a session's work rows are only emptied.
    目前執行("INSERT OR IGNORE INTO 會計科目資料 (會計科目) VALUES ('1101')");
    目前執行("INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目) VALUES ('V1', 1, '1101')");
    目前執行("INSERT INTO 送貨明細暫存表 (銷貨單號, 序, 工作階段) VALUES ('S9', 1, 'PC1')");
    舊執行("CREATE TABLE 送貨明細暫存表 (銷貨單號 TEXT, 序 TEXT, 工作階段 TEXT)");
    舊執行("INSERT INTO 送貨明細暫存表 VALUES ('S001', '1', 'PC2')");
    const QStringList 科目預設 = 欄("SELECT 會計科目 FROM 會計科目預設值 ORDER BY 會計科目");

    int 最後表序 = 0, 表數 = 0;
    QString 執行中使用者;
    轉檔選項 o = 選項();
    o.進度 = [&](const 轉檔進度& p) {
        最後表序 = p.表序;
        表數 = p.表數;
        執行中使用者 = g().g使用者;
    };
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), o);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_TRUE(r.訊息.isEmpty()) << r.訊息.toStdString();
    EXPECT_GT(表數, 100);
    EXPECT_EQ(最後表序, 表數);
    EXPECT_EQ(執行中使用者, "amy");  // the session follows only after the commit

    // Signed amounts: a plain slip as it is, a return negated; lines by their slip.
    EXPECT_EQ(
        欄("SELECT 應收合計 || '|' || 應收稅額 || '|' || 應收總計 FROM 銷貨資料 ORDER BY 銷貨單號"),
        QStringList({"100|5|105", "-40|-2|-42"}));
    EXPECT_EQ(
        欄("SELECT 應收數量 || '|' || 應收小計 || '|' || 備註 || '|' || BOM扣庫存 FROM 銷貨明細 "
           "ORDER BY 銷貨單號"),
        QStringList({"2|100||1", "-1|-40||1"}));
    // The null fixes of the older layout (a null copied into a text column is
    // already an empty text).
    EXPECT_EQ(
        欄("SELECT 已收金額 || '|' || 付訂 || '|' || 司機代號 || '|' || 報價單號 FROM 銷貨資料 "
           "ORDER BY 銷貨單號"),
        QStringList({"|0||", "0|0||"}));
    // Quantity bands and the line key from the product code.
    EXPECT_EQ(欄("SELECT 數量1 || '|' || 數量2 || '|' || 序 || '|' || 產品代號 FROM 客戶產品資料"),
              QStringList({"1|99999999|P1|P1"}));
    // Texts trimmed, the photo unchanged, the duplicate refused and recorded.
    EXPECT_EQ(欄("SELECT 產品名稱 FROM 產品資料 ORDER BY 產品代號"), QStringList({"筆", "紙"}));
    EXPECT_EQ(欄("SELECT hex(IMAGE) FROM 產品資料 WHERE 產品代號 = 'P1'"), QStringList({"00FF10"}));
    EXPECT_TRUE(有紀錄(r, "產品資料", "P1", "鍵值重複"));
    // Numbers read through val, texts that are none counted; the orphan gone.
    EXPECT_EQ(欄("SELECT 序 || ':' || 使用量 FROM 產品明細 ORDER BY 序"),
              QStringList({"1:0.0", "2:0.0", "3:2.5"}));
    EXPECT_TRUE(有紀錄(r, "產品明細", "", "1 筆非數字"));
    // Purchase slips completed from their vendor and received on their date.
    EXPECT_EQ(
        欄("SELECT 進貨單號 || '|' || 聯絡電話 || '|' || 傳真號碼 || '|' || 帳款確認 FROM 進貨資料 "
           "ORDER BY 進貨單號"),
        QStringList({"R001|02-111|02-222|1150105", "R002|keep|keepfax|1150106"}));
    // "#" slips never get in, and are named.
    EXPECT_EQ(欄("SELECT count(*) FROM 銷貨資料 WHERE 銷貨單號 LIKE '%#%'"), QStringList({"0"}));
    EXPECT_TRUE(有紀錄(r, "進貨資料", "R#03", "#"));
    {
        // The older file is only read: its "#" slips stay there.
        資料庫連線 cn(舊.連線字串());
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨資料 WHERE 銷貨單號 LIKE '%#%'").toInt(), 1);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 使用者資料").toInt(), 2);
    }
    // One-row texts untrimmed; kept tables kept; a table the older file lacks emptied.
    EXPECT_EQ(欄("SELECT 備註 FROM 備註預設值"), QStringList({"  首行空白"}));
    EXPECT_EQ(欄("SELECT ID FROM SYSUSER"), QStringList({"PC1\\amy"}));
    EXPECT_EQ(欄("SELECT 會計科目 FROM 會計科目預設值 ORDER BY 會計科目"), 科目預設);
    EXPECT_EQ(欄("SELECT count(*) FROM 客戶資料"), QStringList({"0"}));
    EXPECT_TRUE(有紀錄(r, "客戶資料", "", "舊資料庫沒有此資料表"));
    EXPECT_EQ(欄("SELECT count(*) FROM 會計科目資料") + 欄("SELECT count(*) FROM 現金支出明細") +
                  欄("SELECT count(*) FROM 送貨明細暫存表"),
              QStringList({"0", "0", "0"}));

    // Users of a layout without module rights: only "admin", hashed, with its rights.
    EXPECT_EQ(
        欄("SELECT 使用者 || '|' || 管理者 || '|' || 銷貨作業權限 || 系統維護權限 FROM 使用者資料"),
        QStringList({"admin|Y|11"}));
    EXPECT_TRUE(密碼雜湊::相符("init-pw", 欄("SELECT 密碼 FROM 使用者資料").value(0)));
    EXPECT_EQ(欄("SELECT 使用者 || '|' || 銷貨作業細部 || '|' || 進貨作業細部 FROM 使用者資料明細"),
              QStringList({"admin|111111100000|111111100"}));
    EXPECT_TRUE(r.重設權限);
    // The company row of a new database; the settings rows where empty.
    EXPECT_EQ(欄("SELECT 公司名稱 || '|' || 請款名稱 || '|' || 統一編號 || '|' || 判斷 || '|' || "
                 "公司簡稱 || '|' || coalesce(稅藉編號, 'null') FROM 公司基本資料"),
              QStringList({"預設貿易公司|預設貿易公司|12345675|0|預設貿易|null"}));
    EXPECT_EQ(欄("SELECT 發薪方式 || 發薪日期 || 員工薪資表預設 FROM 發薪日期設定"),
              QStringList({"1050"}));
    EXPECT_EQ(欄("SELECT count(*) FROM 設定"), QStringList({"1"}));

    // The session after the commit.
    EXPECT_EQ(g().g使用者, "admin");
    EXPECT_EQ(g().g管理者, "admin");
    EXPECT_EQ(g().g設定1, "2");
    EXPECT_EQ(g().g設定2, "1");
    EXPECT_EQ(g().g設定11, "");
    EXPECT_EQ(g().g發薪日期, "05");
    EXPECT_EQ(g().g公司名稱, "預設貿易公司");

    // The backup holds the database as it was and opens with its key.
    ASSERT_EQ(r.備份檔, QDir(程式資料夾.path()).filePath("Tallyforge-轉檔前-1150307-090504.mdb"));
    {
        資料庫連線 cn(連線設定::組成(r.備份檔, db.密碼()));
        EXPECT_EQ(cn.單值("SELECT 客戶簡稱 FROM 客戶資料 WHERE 客戶代號 = 'C0'").toString(),
                  "之前");
    }
    資料庫::清空連線池(連線設定::組成(r.備份檔, db.密碼()));
    // The report beside it, one line per record.
    ASSERT_EQ(r.報告檔, QDir(程式資料夾.path()).filePath("Tallyforge-轉檔報告-1150307-090504.txt"));
    QFile f(r.報告檔);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString 報告 = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(報告.startsWith("來源檔：" + 舊.檔案() + "\r\n資料表\t鍵值\t欄位\t內容\t原因\r\n"));
    EXPECT_TRUE(報告.contains("產品資料\tP1\t\t\t鍵值重複"));
    EXPECT_EQ(報告.count("\r\n"), r.紀錄.size() + 2);
}

TEST_F(資料轉檔測試, 目前格式的簽名欄與帳款確認照舊) {
    // An older file of the current layout keeps its signed figures, users and
    // confirmation dates: no null fixes, no purchase completion.
    for (const char* sql :
         {"CREATE TABLE 銷貨資料 (銷貨單號 TEXT, 單別 TEXT, 合計 TEXT, 應收合計 TEXT)",
          "INSERT INTO 銷貨資料 VALUES ('S1', '退貨', '40', '-40'), ('S2', '退貨', '30', '')",
          "CREATE TABLE 進貨資料 (進貨單號 TEXT, 異動日期 TEXT, 帳款確認 TEXT)",
          "INSERT INTO 進貨資料 VALUES ('R1', '1150101', '')",
          "CREATE TABLE 公司基本資料 (公司名稱 TEXT, 公司簡稱 TEXT)",
          "INSERT INTO 公司基本資料 VALUES ('舊公司名稱很長', '')",
          "CREATE TABLE 使用者資料 (使用者 TEXT, 密碼 TEXT, 管理者 TEXT, 銷貨作業權限 TEXT)",
          "INSERT INTO 使用者資料 VALUES ('boss', 'b', 'Y', '0'), ('bob', 'x', '', '1')"})
        舊執行(QString::fromUtf8(sql));
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), 選項());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(欄("SELECT 應收合計 FROM 銷貨資料 ORDER BY 銷貨單號"), QStringList({"-40", "-30"}));
    EXPECT_EQ(欄("SELECT coalesce(付訂, 'null') FROM 銷貨資料 ORDER BY 銷貨單號"),
              QStringList({"null", "null"}));
    EXPECT_EQ(欄("SELECT 帳款確認 FROM 進貨資料"), QStringList({""}));
    EXPECT_EQ(欄("SELECT 公司名稱 || '|' || 公司簡稱 FROM 公司基本資料"),
              QStringList({"舊公司名稱很長|舊公司名"}));
    EXPECT_FALSE(有紀錄(r, "公司基本資料", "", "安裝預設值"));
    EXPECT_EQ(欄("SELECT 使用者 || 銷貨作業權限 FROM 使用者資料 ORDER BY 使用者"),
              QStringList({"bob1", "boss1"}));
    EXPECT_EQ(g().g使用者, "boss");
}

TEST_F(資料轉檔測試, 使用者與管理者的各種情形) {
    struct 例 {
        const char* 名稱;
        QStringList 使用者;  // 使用者, 密碼, 管理者 for each, "|" between
        QStringList 明細;    // users with a detail-rights row in the older file
        const char* 管理者;
        QStringList 期望管理者;  // users with 管理者 Y afterwards
        bool 重設權限;
    };
    const 例 例們[] = {
        {"唯一管理者，已有明細", {"boss|b|Y", "bob|x|"}, {"bob"}, "boss", {"boss"}, false},
        {"唯一管理者，沒有明細", {"boss|b|Y", "bob|x|"}, {}, "boss", {"boss"}, true},
        {"名稱前後空白", {" boss |b|Y"}, {}, "boss", {"boss"}, true},
        {"兩位管理者與非管理者 admin",
         {"a1|1|Y", "a2|2|Y", "admin|p|"},
         {"a1"},
         "admin",
         {"a1", "a2", "admin"},
         false},
        {"兩位管理者沒有 admin", {"a1|1|Y", "a2|2|Y"}, {}, "admin", {"a1", "a2", "admin"}, true},
        {"管理者名稱空白", {"  |1|Y", "bob|x|"}, {}, "admin", {"", "admin"}, true},
        {"沒有使用者", {}, {}, "admin", {"admin"}, true},
    };
    QStringList 權限欄, 明細欄;
    for (const 模組定義& m : 全部模組()) {
        權限欄 << m.權限欄() + " TEXT";
        明細欄 << m.名稱 + " TEXT" << m.細部欄() + " TEXT";
    }
    舊執行("CREATE TABLE 使用者資料 (使用者 TEXT, 密碼 TEXT, 管理者 TEXT, " + 權限欄.join(", ") +
           ")");
    舊執行("CREATE TABLE 使用者資料明細 (使用者 TEXT, " + 明細欄.join(", ") + ")");
    for (const 例& e : 例們) {
        SCOPED_TRACE(e.名稱);
        舊執行("DELETE FROM 使用者資料");
        舊執行("DELETE FROM 使用者資料明細");
        for (const QString& u : e.使用者) {
            const QStringList f = u.split('|');
            舊執行(
                "INSERT INTO 使用者資料 (使用者, 密碼, 管理者, 銷貨作業權限, 會計權限) "
                "VALUES (?, ?, ?, '0', '2')",
                {f[0], f[1], f[2]});
        }
        for (const QString& u : e.明細)
            舊執行("INSERT INTO 使用者資料明細 (使用者, 銷貨作業細部) VALUES (?, '1')", {u});

        轉檔結果 r;
        {
            資料庫連線 cn(db.連線字串());
            交易 t(cn);
            r = 執行轉檔步驟(cn, 選項());
            t.認可();
        }
        EXPECT_EQ(r.工作階段.使用者, e.管理者);
        EXPECT_EQ(r.工作階段.管理者, e.管理者);
        EXPECT_EQ(r.重設權限, e.重設權限);
        EXPECT_EQ(欄("SELECT 使用者 FROM 使用者資料 WHERE 管理者 = 'Y' ORDER BY 使用者"),
                  e.期望管理者);
        // The settled administrator has every module right; the others keep theirs.
        const QString 名 = e.管理者;
        EXPECT_EQ(
            欄("SELECT 銷貨作業權限 || 會計權限 FROM 使用者資料 WHERE trim(使用者) = '" + 名 + "'"),
            QStringList({"11"}));
        EXPECT_EQ(欄("SELECT count(*) FROM 使用者資料 WHERE trim(使用者) <> '" + 名 +
                     "' AND 銷貨作業權限 || 會計權限 <> '02'"),
                  QStringList({"0"}));
        // Every password only as its hash.
        for (const QString& u : e.使用者) {
            const QStringList f = u.split('|');
            const QString 存 =
                欄("SELECT 密碼 FROM 使用者資料 WHERE 使用者 = '" + f[0].trimmed() + "'").value(0);
            EXPECT_TRUE(密碼雜湊::是雜湊值(存));
            EXPECT_TRUE(密碼雜湊::相符(f[1], 存)) << f[0].toStdString();
        }
        // Detail rights: as copied, or the administrator's row; never an empty name.
        QStringList 明細期望 = e.明細;
        if (e.重設權限) 明細期望 = {名};
        EXPECT_EQ(欄("SELECT 使用者 FROM 使用者資料明細 ORDER BY 使用者"), 明細期望);
        EXPECT_EQ(欄("SELECT count(*) FROM 使用者資料明細 WHERE trim(使用者) = ''"),
                  QStringList({"0"}));
    }
}

TEST_F(資料轉檔測試, 第十個資料表失敗則資料庫不變) {
    建立舊版(*this);
    目前執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C0', '之前')");
    目前執行("INSERT INTO SYSUSER (ID) VALUES ('PC1\\amy')");
    const QStringList 之前 = 各表筆數();
    const QStringList 使用者 = 欄("SELECT 使用者 || 密碼 FROM 使用者資料");
    轉檔選項 o = 選項();
    o.進度 = [](const 轉檔進度& p) {
        if (p.表序 == 10) throw std::runtime_error("第十個資料表無法寫入");
    };
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), o);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "第十個資料表無法寫入\n資料庫未變更。");
    EXPECT_EQ(各表筆數(), 之前);
    EXPECT_EQ(欄("SELECT 使用者 || 密碼 FROM 使用者資料"), 使用者);
    EXPECT_EQ(欄("SELECT 客戶簡稱 FROM 客戶資料"), QStringList({"之前"}));
    // Neither the session nor a report.
    EXPECT_EQ(g().g使用者, "amy");
    EXPECT_EQ(g().g設定1, "9");
    EXPECT_TRUE(r.報告檔.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(r.備份檔));
    EXPECT_EQ(QDir(程式資料夾.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(資料轉檔測試, 來源檔無法轉入時不備份也不變更) {
    const QString 資料夾 = QFileInfo(db.檔案()).absolutePath();
    QFile::link(db.檔案(), 程式資料夾.path() + "/連結.mdb");
    QFile 文字(程式資料夾.path() + "/文字.mdb");
    ASSERT_TRUE(文字.open(QIODevice::WriteOnly));
    文字.write("not a database at all");
    文字.close();
    暫存資料庫 他鑰(true, QStringLiteral("other-key"));
    struct 例 {
        QString 來源;
        QString 期望;
    };
    const 例 例們[] = {
        {db.檔案(), 來源為目前資料庫},
        {資料夾 + "/./Tallyforge.mdb", 來源為目前資料庫},
        {程式資料夾.path() + "/連結.mdb", 來源為目前資料庫},
        {文字.fileName(), 舊檔::舊資料庫損毀},
        {他鑰.檔案(), 舊檔::舊資料庫損毀},
        {程式資料夾.path() + "/沒有.mdb", "無法開啟 " + 程式資料夾.path() + "/沒有.mdb"},
    };
    const QStringList 之前 = 各表筆數();
    for (const 例& e : 例們) {
        SCOPED_TRACE(e.來源.toStdString());
        轉檔選項 o = 選項();
        o.來源 = e.來源;
        const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), o);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, e.期望);
        EXPECT_TRUE(r.備份檔.isEmpty());
    }
    EXPECT_EQ(QDir(程式資料夾.path()).entryList({"Tallyforge-*"}, QDir::Files), QStringList());
    EXPECT_FALSE(QFileInfo::exists(程式資料夾.path() + "/沒有.mdb"));
    EXPECT_EQ(各表筆數(), 之前);
}

// An older Jet file whose 產品資料 fills several of the reader's batches,
// written in descending order (file order is not key order), with a
// duplicate of an early key in the last batch.
QString 寫多批Jet檔(const QString& 資料夾, int 筆數) {
    using namespace Jet測試檔;
    表 t{QStringLiteral("產品資料"),
         {{QStringLiteral("產品代號"), MDB_TEXT}, {QStringLiteral("產品名稱"), MDB_TEXT}},
         {}};
    for (int i = 筆數; i >= 1; --i)
        t.列們 << QVector<QVariant>{QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                                    QStringLiteral("第%1號").arg(i)};
    t.列們 << QVector<QVariant>{QStringLiteral("P0005"), QStringLiteral("重複")};
    const QString 路徑 = 資料夾 + QStringLiteral("/多批.mdb");
    QFile f(路徑);
    if (!f.open(QIODevice::WriteOnly) || f.write(寫Jet4({t})) < 0) return {};
    return 路徑;
}

// Rows arrive as they are read, batch after batch, and go in in the older
// file's order; a refusal in the last batch is recorded against its row.
TEST_F(資料轉檔測試, Jet資料表分批逐列轉入) {
    const int n = 3 * 舊檔::批次列數 + 7;
    QTemporaryDir 來源夾;
    轉檔選項 o = 選項();
    o.來源 = 寫多批Jet檔(來源夾.path(), n);
    o.來源密碼.clear();
    ASSERT_FALSE(o.來源.isEmpty());
    int 列數 = 0, 列序 = 0;
    o.進度 = [&](const 轉檔進度& p) {
        if (p.表 != "產品資料" || p.列序 == 0) return;
        EXPECT_EQ(p.列序, 列序 + 1);
        列序 = p.列序;
        列數 = p.列數;
    };
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), o);
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(列數, n + 1);  // known from the heading, before the first row
    EXPECT_EQ(列序, n + 1);
    const QStringList 代號 = 欄("SELECT 產品代號 FROM 產品資料 ORDER BY rowid");
    ASSERT_EQ(代號.size(), n);
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(代號[i], QStringLiteral("P%1").arg(n - i, 4, 10, QLatin1Char('0'))) << i;
    EXPECT_EQ(欄("SELECT 產品名稱 FROM 產品資料 WHERE 產品代號 = 'P0005'"),
              QStringList({"第5號"}));
    EXPECT_TRUE(有紀錄(r, "產品資料", "P0005", "鍵值重複"));
    EXPECT_TRUE(有紀錄(r, "客戶資料", "", "舊資料庫沒有此資料表"));
}

// A stop in the middle of the batches changes nothing, and the reading child
// is ended and reaped.
TEST_F(資料轉檔測試, Jet資料表讀到一半停止則不變) {
    QTemporaryDir 來源夾;
    轉檔選項 o = 選項();
    o.來源 = 寫多批Jet檔(來源夾.path(), 3 * 舊檔::批次列數);
    o.來源密碼.clear();
    目前執行("INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('P0', '之前')");
    const QStringList 之前 = 各表筆數();
    o.進度 = [](const 轉檔進度& p) {
        if (p.表 == "產品資料" && p.列序 == 舊檔::批次列數 + 2)
            throw std::runtime_error("讀到第二批時停止");
    };
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), o);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "讀到第二批時停止\n資料庫未變更。");
    EXPECT_EQ(各表筆數(), 之前);
    EXPECT_EQ(欄("SELECT 產品名稱 FROM 產品資料"), QStringList({"之前"}));
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// No sort column is needed: an older table without the current one's
// leading (key) column comes over in the older file's own order; a table
// sharing no column at all is recorded and left empty.
TEST_F(資料轉檔測試, 舊資料表不需排序欄) {
    建立舊版(*this);
    舊執行("CREATE TABLE 產品調價記錄 (產品代號 TEXT, 單價 TEXT, 舊欄 TEXT)");
    舊執行("INSERT INTO 產品調價記錄 VALUES ('Z9', '3', 'a'), ('A1', '1', 'b'), ('M5', NULL, 'c')");
    舊執行("CREATE TABLE 片語資料 (甲 TEXT, 乙 TEXT)");
    舊執行("INSERT INTO 片語資料 VALUES ('q', 'r')");
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), 選項());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(欄("SELECT 產品代號 || '|' || 廠商代號 || '|' || 單價 FROM 產品調價記錄 ORDER BY "
                "rowid"),
              QStringList({"Z9||3", "A1||1", "M5||"}));
    EXPECT_EQ(欄("SELECT count(*) FROM 片語資料"), QStringList({"0"}));
    EXPECT_TRUE(有紀錄(r, "片語資料", "", "舊資料表沒有相同的欄位"));
    EXPECT_FALSE(有紀錄(r, "產品調價記錄", "", "舊資料表沒有相同的欄位"));
}

// A pay-day row from an older file is held to the rule of its settings
// form; each value refused is said with what is kept instead.
TEST(發薪設定檢查, 依設定表單規則) {
    struct 例 {
        發薪設定值 原;
        發薪設定值 新;
        QStringList 更正欄;
    } 例表[] = {
        {{"1", "05", "0"}, {"1", "05", "0"}, {}},
        {{" 1 ", "28", "2"}, {"1", "28", "2"}, {}},
        {{"2", "", ""}, {"2", "", ""}, {}},
        {{"2", "31", "-1"}, {"2", "31", "-1"}, {}},  // month end reads no day
        {{"1", "5", "1"}, {"1", "05", "1"}, {"發薪日期"}},
        {{"1", "31", "0"}, {"2", "31", "0"}, {"發薪方式"}},
        {{"1", "29", "0"}, {"2", "29", "0"}, {"發薪方式"}},
        {{"1", "", "0"}, {"1", "05", "0"}, {"發薪日期"}},
        {{"1", "00", "0"}, {"1", "05", "0"}, {"發薪日期"}},
        {{"1", "ab", "0"}, {"1", "05", "0"}, {"發薪日期"}},
        {{"1", "123", "0"}, {"1", "05", "0"}, {"發薪日期"}},
        {{"X", "05", "0"}, {"2", "05", "0"}, {"發薪方式"}},
        {{"", "", ""}, {"2", "", ""}, {"發薪方式"}},
        {{"1", "10", "7"}, {"1", "10", "0"}, {"員工薪資表預設"}},
        {{"3", "99", "A"}, {"2", "99", "0"}, {"發薪方式", "員工薪資表預設"}},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(
            (e.原.發薪方式 + "|" + e.原.發薪日期 + "|" + e.原.員工薪資表預設).toStdString());
        QVector<設定更正> 更正;
        const 發薪設定值 新 = 檢查發薪設定(e.原, &更正);
        EXPECT_EQ(新.發薪方式, e.新.發薪方式);
        EXPECT_EQ(新.發薪日期, e.新.發薪日期);
        EXPECT_EQ(新.員工薪資表預設, e.新.員工薪資表預設);
        QStringList 欄;
        for (const 設定更正& c : 更正) {
            欄 << c.欄;
            EXPECT_FALSE(c.原因.isEmpty());
        }
        EXPECT_EQ(欄, e.更正欄);
    }
}

// Copied from an older file, the pay day 31 under rule "1" would make every
// new attendance slip's pay month a date that does not exist: the run keeps
// month end instead, says so, and the session takes what was kept.
TEST_F(資料轉檔測試, 發薪日期設定依規則轉入) {
    for (const char* sql :
         {"CREATE TABLE 發薪日期設定 (發薪方式 TEXT, 發薪日期 TEXT, 員工薪資表預設 TEXT)",
          "INSERT INTO 發薪日期設定 VALUES ('1', '31', '1'), ('1', '10', '0')"})
        舊執行(QString::fromUtf8(sql));
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), 選項());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(欄("SELECT 發薪方式 || '|' || 發薪日期 || '|' || 員工薪資表預設 FROM 發薪日期設定"),
              QStringList({"2|31|1"}));
    EXPECT_EQ(g().g發薪方式, "2");
    EXPECT_TRUE(有紀錄(r, "發薪日期設定", "", "大於 28 日"));
    EXPECT_TRUE(有紀錄(r, "發薪日期設定", "", "只保留第一筆"));

    舊執行("DELETE FROM 發薪日期設定");
    舊執行("INSERT INTO 發薪日期設定 VALUES ('1', '5', '2')");
    const 轉檔結果 r2 = 資料轉檔(db.連線字串(), 程式資料夾.path(), 選項());
    ASSERT_TRUE(r2.成功) << r2.訊息.toStdString();
    EXPECT_EQ(欄("SELECT 發薪方式 || '|' || 發薪日期 FROM 發薪日期設定"), QStringList({"1|05"}));
    EXPECT_EQ(g().g發薪日期, "05");
    EXPECT_TRUE(有紀錄(r2, "發薪日期設定", "", "補為兩位數"));
}

// The check of the source and the walk read only real tables: an older
// file whose 使用者資料 is a view that never ends converts, the view taken
// for a missing table.
TEST_F(資料轉檔測試, 舊檔的檢視不當資料表) {
    建立舊版(*this);
    舊執行("DROP TABLE 使用者資料");
    舊執行(
        "CREATE VIEW 使用者資料 AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
        "FROM c) SELECT x AS 使用者 FROM c");
    EXPECT_EQ(檢查來源(db.連線字串(), 舊.檔案(), 舊.密碼()), QString());
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), 選項());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_TRUE(有紀錄(r, "使用者資料", "", "舊資料庫沒有此資料表"));
}

// Stopped by the window (取消) while the older file is read: nothing of the
// current database changes.
TEST_F(資料轉檔測試, 讀取取消則資料庫不變) {
    建立舊版(*this);
    {
        資料庫連線 cn(舊.連線字串());
        交易 t(cn);
        for (int i = 0; i < 3000; ++i)
            cn.執行("INSERT INTO 產品資料 VALUES (?, '多', '1', NULL)", {QString("Q%1").arg(i)});
        t.認可();
    }
    const QStringList 之前 = 各表筆數();
    轉檔選項 o = 選項();
    o.讀取限制.繼續 = [] { return false; };
    o.讀取限制.限時毫秒 = -1;
    o.進度 = [](const 轉檔進度&) { QThread::msleep(2); };  // slow enough to be asked
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), o);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.訊息.contains(舊檔::讀取已取消)) << r.訊息.toStdString();
    EXPECT_EQ(各表筆數(), 之前);
}

// An older table holding more rows than the conversion takes ends the run
// before its rows are copied: nothing changes.
TEST_F(資料轉檔測試, 舊資料表筆數超過上限則資料庫不變) {
    建立舊版(*this);
    const QStringList 之前 = 各表筆數();
    轉檔選項 o = 選項();
    o.筆數上限 = 2;
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), o);
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.訊息.contains("筆資料，超過轉檔上限 2 筆")) << r.訊息.toStdString();
    EXPECT_TRUE(r.訊息.endsWith("資料庫未變更。")) << r.訊息.toStdString();
    EXPECT_EQ(各表筆數(), 之前);
}

// A value beyond the reader's bound never reaches the program: its row is
// not taken over and the report names it; the rows around it are.
TEST_F(資料轉檔測試, 超過上限的值整列不轉入) {
    建立舊版(*this);
    舊執行("INSERT INTO 產品資料 VALUES ('P3', ?, '1', NULL), ('P4', '尺', '1', NULL)",
           {QString((4 << 20) + 1, u'x')});
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), 選項());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_TRUE(有紀錄(r, "產品資料", "P3", "資料超過 4 MiB"));
    EXPECT_EQ(欄("SELECT 產品代號 FROM 產品資料 ORDER BY 產品代號"), QStringList({"P1", "P2", "P4"}));
}

// A value holding a tab, a line break or another control character keeps
// its record on one line of five columns: the report's fields never shift.
TEST(資料轉檔報告, 控制字元不會移動欄位) {
    const struct {
        const char* 值;
        const char* 寫出;
    } 案例[] = {
        {"台北市\r\n信義區", "台北市\\r\\n信義區"},
        {"甲\t乙", "甲\\t乙"},
        {"末\n", "末\\n"},
        {"鈴\x07", "鈴\\x07"},
        {"平常, \"引號\"", "平常, \"引號\""},
    };
    QVector<轉檔紀錄> 紀錄;
    for (const auto& c : 案例)
        紀錄.append({QStringLiteral("客戶資料"), QStringLiteral("C1"), QStringLiteral("地址"),
                     QString::fromUtf8(c.值), QStringLiteral("過長")});
    QTemporaryDir 目錄;
    const QString 路徑 = 目錄.filePath(QStringLiteral("報告.txt"));
    寫入轉檔報告(路徑, QStringLiteral("舊.mdb"), 紀錄);
    QFile f(路徑);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList 行 = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(行.size(), std::size(案例) + 3);  // the source, the headings, and the last CR LF
    EXPECT_TRUE(行.last().isEmpty());
    for (size_t i = 0; i < std::size(案例); ++i) {
        const QStringList 欄 = 行[int(i) + 2].split(QLatin1Char('\t'));
        ASSERT_EQ(欄.size(), 5) << i;
        EXPECT_EQ(欄[3], QString::fromUtf8(案例[i].寫出)) << i;
        EXPECT_EQ(欄[4], QStringLiteral("過長")) << i;
        EXPECT_FALSE(行[int(i) + 2].contains(QLatin1Char('\n'))) << i;
    }
}

// An older file whose customers and accounts hold padded twins: each twin
// comes over under a code of its own with its slips and voucher lines, the
// rename is in the run's record and kept to be told at the next start, and
// no code comes over with blanks around it.
TEST_F(資料轉檔測試, 雙胞代號轉入時改號) {
    for (const char* sql :
         {"CREATE TABLE 客戶資料 (客戶代號 TEXT, 客戶簡稱 TEXT)",
          "INSERT INTO 客戶資料 VALUES ('C09', '新C09'), ('C09 ', '舊檔客戶'), (' C10', '單獨')",
          "CREATE TABLE 銷貨資料 (銷貨單號 TEXT, 異動日期 TEXT, 單別 TEXT, 客戶代號 TEXT, 總計 "
          "TEXT)",
          "INSERT INTO 銷貨資料 VALUES ('S1', '1150101', '銷貨', 'C09 ', '2100'), "
          "('S2', '1150101', '銷貨', 'C09', '500'), ('S3', '1150101', '銷貨', ' C10', '300')",
          "CREATE TABLE 會計科目資料 (會計科目 TEXT, 科目名稱 TEXT, 分類代號 TEXT)",
          "INSERT INTO 會計科目資料 VALUES ('1103', '新存款', '11'), ('1103 ', '舊存款', '11')",
          "CREATE TABLE 轉帳傳票作業明細 (ID TEXT, NO TEXT, 借方代號 TEXT, 借方金額 TEXT)",
          "INSERT INTO 轉帳傳票作業明細 VALUES ('T1', '1', '1103 ', '70'), ('T1', '2', '1103', "
          "'5')"})
        舊執行(QString::fromUtf8(sql));
    const 轉檔結果 r = 資料轉檔(db.連線字串(), 程式資料夾.path(), 選項());
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(欄("SELECT 客戶代號 || '|' || 客戶簡稱 FROM 客戶資料 ORDER BY 客戶代號"),
              QStringList({"C09|新C09", "C09A|舊檔客戶", "C10|單獨"}));
    EXPECT_EQ(欄("SELECT 銷貨單號 || '|' || 客戶代號 FROM 銷貨資料 ORDER BY 銷貨單號"),
              QStringList({"S1|C09A", "S2|C09", "S3|C10"}));
    EXPECT_EQ(欄("SELECT 借方代號 || '|' || 借方金額 FROM 轉帳傳票作業明細 ORDER BY NO"),
              QStringList({"11031|70", "1103|5"}));
    EXPECT_TRUE(有紀錄(r, "代號改號記錄", "C09 ", "已改為「C09A」"));
    EXPECT_TRUE(有紀錄(r, "代號改號記錄", "1103 ", "已改為「11031」"));
    EXPECT_EQ(欄("SELECT 訊息 FROM 代號改號記錄 WHERE 已告知 = 0 ORDER BY 序"),
              QStringList({"客戶代號「C09 」與「C09」只差空白, 已改為「C09A」",
                           "會計科目「1103 」與「1103」只差空白, 已改為「11031」"}));
}
