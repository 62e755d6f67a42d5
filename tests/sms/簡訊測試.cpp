// The SMS text rules, the checks before a run and the sending run against the
// loopback gateway with short time-outs: what reaches the gateway, and each
// number's own outcome.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "TestGateway.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "sms/手機簡訊.h"
#include "smsclient/DrusilSMS.h"
#include "support/暫存資料庫.h"

using namespace 手機簡訊;
using gateway::Answer;
using gateway::TestGateway;
using std::chrono::milliseconds;

namespace {

QString 中文(int n) { return QString(n, QChar(0x4E2D)); }  // 中

corvane::DrusilSMS::Timeouts 快速() {
    corvane::DrusilSMS::Timeouts t;
    t.connect = milliseconds(2000);
    t.send = milliseconds(500);
    t.receive = milliseconds(300);
    t.rest = milliseconds(50);
    return t;
}

// The NUL-ended texts of a request's parameter area.
QStringList 參數(const corvane::RequestRecord& r) {
    QStringList out;
    const int 長 = r[corvane::kParameterLengthOffset];
    QByteArray 片;
    for (int i = 0; i < 長; ++i) {
        const char c = static_cast<char>(r[corvane::kParameterOffset + i]);
        if (c == '\0') {
            out << QString::fromLatin1(片);
            片.clear();
        } else
            片 += c;
    }
    return out;
}

QByteArray 內文(const corvane::RequestRecord& r) {
    const int 長 = r[corvane::kMessageLengthOffset];
    return QByteArray(reinterpret_cast<const char*>(r.data()) + corvane::kMessageOffset, 長);
}

struct 閘道夾具 : ::testing::Test {
    TestGateway 閘道;
    corvane::DrusilSMS 用戶端{快速()};

    傳送要求 要求(const QString& 號碼框, const QStringList& 則, const QString& 預約 = {}) {
        傳送要求 q;
        q.主機 = QStringLiteral("127.0.0.1");
        q.埠 = QString::fromStdString(閘道.portText());
        q.帳號 = QStringLiteral(" acct ");
        q.密碼 = QStringLiteral("pw");
        q.號碼框 = 號碼框;
        q.則 = 則;
        q.預約時間 = 預約;
        return q;
    }
    std::vector<corvane::RequestRecord> 請求() {
        閘道.WaitClosed(0);
        const auto c = 閘道.connections();
        return c.empty() ? std::vector<corvane::RequestRecord>{} : c.front().requests;
    }
};

}  // namespace

TEST(簡訊分割, 則長依剩餘文字是否含雙位元組字元) {
    struct 例 {
        const char* 名;
        QString 內容;
        QVector<int> 則長;
    };
    const QVector<例> 例們 = {
        {"70 Chinese", 中文(70), {70}},
        {"71 Chinese", 中文(71), {70, 1}},
        {"159 single-byte", QString(159, QLatin1Char('a')), {159}},
        {"160 single-byte", QString(160, QLatin1Char('a')), {159, 1}},
        {"100 single-byte and one Chinese", QString(100, QLatin1Char('a')) + 中文(1), {70, 31}},
        {"Chinese only in the first part", 中文(1) + QString(300, QLatin1Char('a')),
         {70, 159, 72}},
        {"seven parts", 中文(421), {70, 70, 70, 70, 70, 70, 1}},
        {"empty", QString(), {}},
    };
    for (const 例& e : 例們) {
        const QStringList 則 = 分割簡訊內容(e.內容);
        QVector<int> 長;
        for (const QString& p : 則) 長 << p.size();
        EXPECT_EQ(長, e.則長) << e.名;
        EXPECT_EQ(則.join(QString()), e.內容) << e.名;
        for (const QString& p : 則) EXPECT_LE(Big5::位元組數(p), 159) << e.名;
    }
}

TEST(簡訊分割, 換行以CRLF計數並送出) {
    const QString 內容 = 換行為CRLF(QStringLiteral("<公司>\nab\r\nc"));
    EXPECT_EQ(內容, QStringLiteral("<公司>\r\nab\r\nc"));
    EXPECT_EQ(字元說明(內容, 分割簡訊內容(內容).size()),
              QStringLiteral("輸入 11 個字元，需要 1 則簡訊發送。"));
}

TEST(簡訊號碼, 取出數字保留開頭加號) {
    const QVector<std::pair<QString, QString>> 例們 = {
        {QStringLiteral("0912-345 678"), QStringLiteral("0912345678")},
        {QStringLiteral(" +886 (912) 345-678"), QStringLiteral("+886912345678")},
        {QStringLiteral("02+1234"), QStringLiteral("021234")},
        {QStringLiteral("+ abc"), QString()},
        {QStringLiteral("無"), QString()},
    };
    for (const auto& [入, 出] : 例們) EXPECT_EQ(取出數字(入), 出) << 入.toStdString();
    EXPECT_EQ(拆分號碼(QStringLiteral(" 0911, ,0922 ,")),
              (QStringList{QStringLiteral("0911"), QStringLiteral("0922")}));
    // As an input method types them: full-width digits and separators.
    EXPECT_EQ(拆分號碼(QStringLiteral("０９１１，　０９２２")),
              (QStringList{QStringLiteral("0911"), QStringLiteral("0922")}));
    for (const QString& 空 :
         {QStringLiteral(","), QStringLiteral(" , , "), QStringLiteral("\n,\t,")})
        EXPECT_TRUE(拆分號碼(空).isEmpty()) << 空.toStdString();
}

TEST(簡訊檢查, 傳送前的檢查依序) {
    const QDateTime 現在(QDate(2026, 3, 10), QTime(9, 5, 40));
    const 預約時刻 本分{115, 3, 10, 9, 5};
    struct 例 {
        const char* 名;
        QString 內容, 號碼;
        int 則數;
        std::optional<預約時刻> 預約;
        QString 訊息;  // empty: the run may go
    };
    const auto 格式錯誤 = [](const QString& 號碼) {
        return QStringLiteral("手機號碼「%1」格式錯誤：號碼只能有數字、空白、「-」與括號，"
                              "國際號碼前加一個半形「+」；多個號碼請以半形逗號「,」分隔！")
            .arg(號碼);
    };
    const auto 位數過多 = [](const QString& 號碼) {
        return QStringLiteral("手機號碼「%1」超過 15 位數字，不是一個電話號碼；多個號碼請以半形逗號"
                              "「,」分隔！")
            .arg(號碼);
    };
    const QVector<例> 例們 = {
        {"empty text",
         QStringLiteral("  "),
         QStringLiteral("0911"),
         0,
         {},
         QStringLiteral("請輸入「簡訊內容」！")},
        {"no number",
         QStringLiteral("x"),
         QStringLiteral("  "),
         1,
         {},
         QStringLiteral("請輸入「手機號碼」！")},
        {"a separator alone",
         QStringLiteral("x"),
         QStringLiteral(","),
         1,
         {},
         QStringLiteral("請輸入「手機號碼」！")},
        {"separators and blanks",
         QStringLiteral("x"),
         QStringLiteral(" , , "),
         1,
         {},
         QStringLiteral("請輸入「手機號碼」！")},
        // Signs without a digit are no number: refused before any connection.
        {"dashes", QStringLiteral("x"), QStringLiteral("--"), 1, {}, QStringLiteral("請輸入「手機號碼」！")},
        {"brackets", QStringLiteral("x"), QStringLiteral("()"), 1, {}, QStringLiteral("請輸入「手機號碼」！")},
        {"full-width dashes", QStringLiteral("x"), QStringLiteral("－－, ＋"), 1, {},
         QStringLiteral("請輸入「手機號碼」！")},
        // Only the half-width comma parts numbers: what is not digits (with
        // a leading "+", blanks, "-" and brackets) is named.
        {"an enumeration comma", QStringLiteral("x"), QStringLiteral("0912345678、0922333444"), 1, {},
         格式錯誤(QStringLiteral("0912345678、0922333444"))},
        {"a line break inside", QStringLiteral("x"), QStringLiteral("0911\n0922"), 1, {},
         格式錯誤(QStringLiteral("0911\n0922"))},
        {"a piece of dashes beside a number", QStringLiteral("x"), QStringLiteral("0911,--"), 1, {},
         格式錯誤(QStringLiteral("--"))},
        {"a plus after a digit", QStringLiteral("x"), QStringLiteral("0911+2"), 1, {},
         格式錯誤(QStringLiteral("0911+2"))},
        // More digits than any phone number has: two numbers run together,
        // or one mistyped, named.
        {"two numbers with a blank between", QStringLiteral("x"),
         QStringLiteral("0912345678 0922333444"), 1, {},
         位數過多(QStringLiteral("0912345678 0922333444"))},
        {"a 50-digit number", QStringLiteral("x"), QStringLiteral("0911,") + QString(50, u'9'), 1,
         {}, 位數過多(QString(50, u'9'))},
        {"16 digits in full width", QStringLiteral("x"), QStringLiteral("０９１２３４５６７８９０１２３４"),
         1, {}, 位數過多(QStringLiteral("0912345678901234"))},
        {"15 digits with signs", QStringLiteral("x"), QStringLiteral("+ 86 (139) 1234-567890"), 1,
         {}, QString()},
        {"numbers as written", QStringLiteral("x"),
         QStringLiteral("+ 8613333333333 ,+ 639111111111, 0912-345-678, (02) 2345 6789\n"), 1, {},
         QString()},
        {"seven parts",
         QStringLiteral("x"),
         QStringLiteral("0911"),
         7,
         {},
         QStringLiteral("簡訊內容超過6則，請減少內容!")},
        {"31 February", QStringLiteral("x"), QStringLiteral("0911"), 1, 預約時刻{115, 2, 31, 10, 0},
         QStringLiteral("預約傳送日期錯誤!")},
        {"a minute ago", QStringLiteral("x"), QStringLiteral("0911"), 1, 預約時刻{115, 3, 10, 9, 4},
         QStringLiteral("預約傳送不可為過去時間！")},
        {"last year", QStringLiteral("x"), QStringLiteral("0911"), 1, 預約時刻{114, 12, 31, 23, 59},
         QStringLiteral("預約傳送不可為過去時間！")},
        {"this minute", QStringLiteral("x"), QStringLiteral("0911"), 1, 本分, QString()},
        {"six parts at once", QStringLiteral("x"), QStringLiteral("0911"), 6, {}, QString()},
        // A character Big5 lacks would reach the phone as "?": refused, named.
        {"an emoji",
         QStringLiteral("到貨了\U0001F600"),
         QStringLiteral("0911"),
         1,
         {},
         QStringLiteral("簡訊內容中的「\U0001F600」無法以簡訊傳送，請改用其他字！")},
        {"a simplified form",
         QStringLiteral("谢谢"),
         QStringLiteral("0911"),
         1,
         {},
         QStringLiteral("簡訊內容中的「谢」無法以簡訊傳送，請改用其他字！")},
        {"a question mark", QStringLiteral("到貨了嗎?"), QStringLiteral("0911"), 1, {}, QString()},
    };
    for (const 例& e : 例們) {
        const auto r = 檢查傳送(e.內容, e.號碼, e.則數, e.預約, 現在);
        EXPECT_EQ(r ? r->訊息 : QString(), e.訊息) << e.名;
        if (r) {
            EXPECT_EQ(r->標題, QStringLiteral("警告")) << e.名;
        }
    }
}

TEST(簡訊檢查, 預約時間與主機設定) {
    EXPECT_EQ(預約時間字串({115, 3, 1, 9, 5}), QStringLiteral("260301090500"));
    EXPECT_EQ(預約時間字串({89, 12, 31, 23, 59}), QStringLiteral("001231235900"));
    EXPECT_EQ(預約時間字串({115, 2, 31, 9, 5}), QString());
    const auto a = 解析閘道主機(QStringLiteral("sms.example.com"));
    EXPECT_EQ(a.主機, QStringLiteral("sms.example.com"));
    EXPECT_EQ(a.埠, QStringLiteral("8000"));
    const auto b = 解析閘道主機(QStringLiteral(" 10.0.0.5:9100 "));
    EXPECT_EQ(b.主機, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(b.埠, QStringLiteral("9100"));
}

TEST_F(閘道夾具, 立即傳送每個號碼的每一則) {
    const QStringList 則 = 分割簡訊內容(中文(71));
    const 傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911111111, ,+886922222222,"), 則));
    EXPECT_TRUE(r.成功);
    EXPECT_EQ(r.訊息, QStringLiteral("訊息傳送成功！"));
    EXPECT_EQ(r.標題, QStringLiteral("訊息"));
    const auto q = 請求();
    ASSERT_EQ(q.size(), 5u);  // the log-in, then two parts to each number
    EXPECT_EQ(q[0][0], corvane::kLogIn);
    EXPECT_EQ(參數(q[0]), (QStringList{QStringLiteral("acct"), QStringLiteral("pw")}));
    EXPECT_EQ(q[1][0], corvane::kTextMessage);
    EXPECT_EQ(參數(q[1]), (QStringList{QStringLiteral("0911111111"), QStringLiteral("01")}));
    EXPECT_EQ(內文(q[1]), Big5::編碼(中文(70)));
    EXPECT_EQ(內文(q[2]), Big5::編碼(中文(1)));
    EXPECT_EQ(q[3][0], corvane::kInternationalTextMessage);
    EXPECT_EQ(參數(q[3]).value(0), QStringLiteral("+886922222222"));
    EXPECT_TRUE(閘道.connections().front().closedByClient);
}

TEST_F(閘道夾具, 預約傳送帶時間) {
    const 傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911111111"), {QStringLiteral("Hi")},
                                               預約時間字串({115, 3, 1, 9, 5})));
    EXPECT_TRUE(r.成功);
    const auto q = 請求();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(參數(q[1]), (QStringList{QStringLiteral("0911111111"), QStringLiteral("03"),
                                      QStringLiteral("260301090500")}));
    EXPECT_EQ(內文(q[1]), QByteArray("Hi"));
}

TEST_F(閘道夾具, 登入被拒不送任何訊息) {
    閘道.Script({Answer::Record(1)});
    const 傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911111111"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.已連線);
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, QStringLiteral("密碼錯誤！"));
    EXPECT_EQ(r.標題, QStringLiteral("錯誤"));
    EXPECT_EQ(請求().size(), 1u);
    EXPECT_TRUE(閘道.connections().front().closedByClient);
}

TEST_F(閘道夾具, 不認識的登入狀態顯示閘道文字) {
    閘道.Script({Answer::Record(77, Big5::編碼(QStringLiteral("帳號停用")).toStdString())});
    const 傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_EQ(r.訊息, QStringLiteral("帳號停用"));
}

// The gateway's own text in a well-formed reply is read by the clerk as one
// readable line, the same summary as a foreign host's bytes: 159 bytes of
// English HTML over 24 lines come out without breaks, tabs or tags.
TEST_F(閘道夾具, 閘道文字以摘要顯示) {
    std::string html =
        "<html>\r\n<head>\r\n\t<title>503</title>\r\n</head>\r\n<body>\r\n\t<h1>Service"
        "</h1>\r\n\t<p>\r\n\t\tbusy\r\n\t</p>\r\n";
    while (html.size() < 159) html += "\t\r\n"[html.size() % 3];
    html.resize(159);
    ASSERT_GE(std::count(html.begin(), html.end(), '\n'), 20);
    const QString 摘要 = QStringLiteral("503 Service busy");
    閘道.Script({Answer::Record(77, html)});
    傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.已連線);
    EXPECT_EQ(r.訊息, 摘要);
    閘道.Script({Answer::Record(0), Answer::Record(42, html), Answer::Record(0)});
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911,0922"), {QStringLiteral("Hi")}));
    EXPECT_TRUE(r.已連線);
    EXPECT_EQ(r.訊息, QStringLiteral("0911 [") + 摘要 + QStringLiteral("!]"));
    // Chinese words stay; a long text is cut to 80 characters.
    const QString 長 = QStringLiteral("帳號\r\n停用 ") + QString(140, QLatin1Char('x'));
    閘道.Script({Answer::Record(77, Big5::編碼(長).toStdString())});
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_EQ(r.訊息, (QStringLiteral("帳號 停用 ") + QString(140, QLatin1Char('x'))).left(79) +
                          QChar(0x2026));
}

// Nothing to send: refused before any connection, never reported sent.
TEST_F(閘道夾具, 沒有號碼或內容時不連線) {
    傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral(" , , "), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    EXPECT_FALSE(r.已連線);
    EXPECT_EQ(r.訊息, QStringLiteral("請輸入「手機號碼」！"));
    EXPECT_EQ(r.標題, QStringLiteral("警告"));
    for (const QString& 無號 : {QStringLiteral("--"), QStringLiteral("()"), QStringLiteral("－－")}) {
        r = 傳送簡訊(用戶端, 要求(無號, {QStringLiteral("Hi")}));
        EXPECT_FALSE(r.已連線) << 無號.toStdString();
        EXPECT_EQ(r.訊息, QStringLiteral("請輸入「手機號碼」！"));
    }
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0912345678、0922333444"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.已連線);
    EXPECT_TRUE(r.訊息.startsWith(QStringLiteral("手機號碼「0912345678、0922333444」格式錯誤")))
        << r.訊息.toStdString();
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911,0912345678 0922333444"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.已連線);
    EXPECT_TRUE(r.訊息.startsWith(QStringLiteral("手機號碼「0912345678 0922333444」超過 15 位數字")))
        << r.訊息.toStdString();
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("  ")}));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, QStringLiteral("請輸入「簡訊內容」！"));
    EXPECT_TRUE(閘道.connections().empty());
}

// A status the gateway gives no text for: the box says which, never empty.
TEST_F(閘道夾具, 不認識又沒有文字的狀態說出狀態) {
    閘道.Script({Answer::Record(77)});
    傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.已連線);
    EXPECT_EQ(r.訊息, QStringLiteral("簡訊主機回應狀態 77，沒有說明！"));
    閘道.Script({Answer::Record(0), Answer::Record(42)});
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_TRUE(r.已連線);
    EXPECT_EQ(r.訊息, QStringLiteral("0911 [簡訊主機回應狀態 42!]"));
}

// Every reply that is not the gateway's, however short, at the log-in and
// while sending: named as such with the host and port, its bytes on the
// detail line alone, never shown as the gateway's words.
TEST_F(閘道夾具, 各種不是閘道的回應都說明主機) {
    const auto 位元組 = [](const std::string& s) { return gateway::Bytes(s.begin(), s.end()); };
    const std::string json = R"({"error":"bad_request","message":"expected a JSON body with number and text"})";
    const struct {
        const char* 名稱;
        Answer 回應;
        QString 詳細;
    } 案例[] = {
        {"NO", Answer::Raw(位元組("NO")), QStringLiteral("詳細：NO")},
        {"JSON", Answer::Raw(位元組(json)), QStringLiteral("詳細：") + QString::fromStdString(json)},
        {"HTTP at the end of the request",
         Answer::AtClose(位元組("HTTP/1.0 400 Bad request\r\n\r\n")),
         QStringLiteral("詳細：HTTP/1.0 400 Bad request")},
    };
    const QString 主機行 = QStringLiteral("簡訊主機回應無法辨識：127.0.0.1 埠 %1 ")
                               .arg(QString::fromStdString(閘道.portText()));
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        閘道.Script({c.回應});
        傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
        EXPECT_FALSE(r.已連線);
        QStringList 行 = r.訊息.split(QLatin1Char('\n'));
        ASSERT_EQ(行.size(), 2) << r.訊息.toStdString();
        EXPECT_TRUE(行[0].startsWith(主機行)) << 行[0].toStdString();
        EXPECT_EQ(行[1], c.詳細);

        閘道.Script({Answer::Record(0), c.回應});
        r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
        EXPECT_TRUE(r.已連線);
        行 = r.訊息.split(QLatin1Char('\n'));
        ASSERT_EQ(行.size(), 3) << r.訊息.toStdString();
        EXPECT_EQ(行[0], QStringLiteral("0911 [簡訊主機回應無法辨識!]"));
        EXPECT_TRUE(行[1].startsWith(主機行)) << 行[1].toStdString();
        EXPECT_EQ(行[2], c.詳細);
    }
}

// A web server on the gateway's host and port: its reply is named as not the
// gateway's, with the host, and its bytes stand readable on a detail line.
TEST_F(閘道夾具, 不是閘道的回應說明主機並列出位元組) {
    const std::string http =
        "HTTP/1.1 400 Bad Request\r\nServer: nginx\r\nDate: Thu, 26 Nov 2026 11:07:24 GMT\r\n"
        "Connection: close\r\n\r\n";
    const gateway::Bytes 位元組(http.begin(), http.end());
    const QString 主機行 = QStringLiteral("簡訊主機回應無法辨識：127.0.0.1 埠 %1 ")
                               .arg(QString::fromStdString(閘道.portText()));
    // Readable: the line breaks as blanks, cut to 80 characters.
    const QString 詳細 = QStringLiteral(
        "詳細：HTTP/1.1 400 Bad Request Server: nginx Date: Thu, 26 Nov 2026 11:07:24 GMT Conn…");

    // At the log-in.
    閘道.Script({Answer::Raw(位元組)});
    傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.已連線);
    EXPECT_EQ(r.標題, QStringLiteral("錯誤"));
    QStringList 行 = r.訊息.split(QLatin1Char('\n'));
    ASSERT_EQ(行.size(), 2) << r.訊息.toStdString();
    EXPECT_TRUE(行[0].startsWith(主機行)) << 行[0].toStdString();
    EXPECT_EQ(行[1], 詳細);
    EXPECT_FALSE(r.訊息.contains(QLatin1Char('\r')));

    // While sending: that number fails, nothing more is sent, and the same
    // explanation closes the list.
    閘道.Script({Answer::Record(0), Answer::Record(0), Answer::Raw(位元組)});
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911,0922,0933"), {QStringLiteral("Hi")}));
    EXPECT_TRUE(r.已連線);
    EXPECT_FALSE(r.成功);
    行 = r.訊息.split(QLatin1Char('\n'));
    ASSERT_EQ(行.size(), 4) << r.訊息.toStdString();
    EXPECT_EQ(行[0], QStringLiteral("0922 [簡訊主機回應無法辨識!]"));
    EXPECT_EQ(行[1], QStringLiteral("0933 [Socket 傳送/接收資料錯誤!]"));
    EXPECT_TRUE(行[2].startsWith(主機行));
    EXPECT_EQ(行[3], 詳細);
}

// What a foreign host said, on the detail line: printable text of a readable
// length, never its raw line breaks, markup or bytes.
TEST(簡訊回應, 可讀摘要) {
    const struct {
        QString 收到;  // as the client escaped the bytes
        QString 摘要;
    } 例[] = {
        {"NO", "NO"},
        {"ERROR\\n", "ERROR"},
        {"HTTP/1.1 404 Not Found\\r\\nContent-Type: text/html\\r\\n\\r\\n<html><head><title>404 Not "
         "Found</title></head>\\n<body>\\n<h1>Not Found</h1>\\n</body></html>\\n",
         "HTTP/1.1 404 Not Found Content-Type: text/html 404 Not Found Not Found"},
        {"\\x05\\x00\\x00\\x00ab\\x01\\\\\\xA4", "ab\\"},
        {"\\t  a \\t\\t b  ", "a b"},
        {QString(200, QLatin1Char('x')), QString(79, QLatin1Char('x')) + QChar(0x2026)},
        {"", ""},
    };
    for (const auto& e : 例) EXPECT_EQ(可讀摘要(e.收到), e.摘要) << e.收到.toStdString();
    EXPECT_EQ(可讀摘要("abcdef", 4), QStringLiteral("abc…"));
    // Cut on a character: a character beyond the BMP (two UTF-16 units) is
    // kept whole or left out whole, never half.
    const QString 罕字 = QStringLiteral("\U0002000B");
    EXPECT_EQ(回應摘要(QStringLiteral("ab") + 罕字 + QStringLiteral("cd"), 4), QStringLiteral("ab…"));
    EXPECT_EQ(回應摘要(QStringLiteral("a") + 罕字 + QStringLiteral("cde"), 4), QStringLiteral("a") + 罕字 + QStringLiteral("…"));
    const QString 長 = QString(78, QLatin1Char('x')) + 罕字 + QStringLiteral("yy");
    const QString 短 = 回應摘要(長);
    EXPECT_FALSE(短.at(短.size() - 2).isHighSurrogate()) << 短.toStdString();
    EXPECT_EQ(短, QString(78, QLatin1Char('x')) + QChar(0x2026));
}

// A reply longer than one record, or one record in two pieces a pause
// apart: every number keeps its own answer, and a refused number is never
// reported sent.
TEST_F(閘道夾具, 回應不是一筆紀錄時不錯置號碼) {
    gateway::Bytes 過長 = Answer::Record(0).pieces.front();
    過長.resize(300, 0);
    // A 300-byte log-in reply: no connection, nothing sent.
    閘道.Script({Answer::Raw(過長)});
    傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.已連線);
    EXPECT_EQ(r.訊息, QStringLiteral("Socket 傳送/接收資料錯誤！"));
    // The first number's reply too long: the rest of it is never the next
    // number's answer (once read as "sent"); the connection ends there.
    閘道.Script({Answer::Record(0), Answer::Raw(過長)});
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911,0922"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, QStringLiteral("0911 [Socket 傳送/接收資料錯誤!]\n0922 [Socket 傳送/接收資料錯誤!]"));
    // The first reply paused longer than `rest`, the last refused.
    閘道.Script({Answer::Record(0), Answer::Split(Answer::Record(0), 100, milliseconds(150)),
                 Answer::Record(6)});
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911,0922"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, QStringLiteral("0922 [手機號碼格式錯誤!]"));
    // A lone status byte is no acceptance.
    閘道.Script({Answer::Record(0), Answer::Raw({0})});
    r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, QStringLiteral("0911 [Socket 傳送/接收資料錯誤!]"));
}

// A stop asked for while a number is being sent: that number is sent whole,
// the later ones are not, each listed as stopped.
TEST_F(閘道夾具, 停止後其後號碼不送) {
    int 已送 = 0;
    傳送控制 控制{.已停止 = [&] { return 已送 >= 1; }, .進度 = [&](int 第, int 共) {
                      EXPECT_EQ(共, 3);
                      已送 = 第 + 1;
                  }};
    const 傳送結果 r = 傳送簡訊(用戶端,
                                要求(QStringLiteral("0911,0922,0933"), {QStringLiteral("A"), QStringLiteral("B")}),
                                控制);
    EXPECT_TRUE(r.已停止);
    EXPECT_FALSE(r.成功);
    ASSERT_EQ(r.號碼們.size(), 3);
    EXPECT_TRUE(r.號碼們[0].成功);
    EXPECT_EQ(r.訊息, QStringLiteral("0922 [已停止傳送!]\n0933 [已停止傳送!]"));
    EXPECT_EQ(請求().size(), 3u);  // the log-in and the first number's two parts
}

TEST_F(閘道夾具, 一個號碼的第一則失敗後一則成功仍報失敗) {
    // Log-in, part 1 refused, part 2 accepted: the number's first failure counts.
    閘道.Script({Answer::Record(0), Answer::Record(6), Answer::Record(0)});
    const 傳送結果 r = 傳送簡訊(
        用戶端, 要求(QStringLiteral("0911111111"), {QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_FALSE(r.成功);
    ASSERT_EQ(r.號碼們.size(), 1);
    EXPECT_EQ(r.號碼們[0].失敗則, 0);
    EXPECT_EQ(r.號碼們[0].狀態, 6);
    EXPECT_EQ(r.訊息, QStringLiteral("0911111111 第1則 [手機號碼格式錯誤!]"));
    EXPECT_EQ(r.標題, QStringLiteral("錯誤"));
    EXPECT_EQ(請求().size(), 3u);
}

TEST_F(閘道夾具, 每個失敗的號碼各一行) {
    閘道.Script({Answer::Record(0), Answer::Record(6), Answer::Record(0), Answer::Record(11),
                 Answer::Record(0)});
    const 傳送結果 r = 傳送簡訊(
        用戶端, 要求(QStringLiteral("0911,0922,0933,0944"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    ASSERT_EQ(r.號碼們.size(), 4);
    EXPECT_EQ((QVector<bool>{r.號碼們[0].成功, r.號碼們[1].成功, r.號碼們[2].成功,
                             r.號碼們[3].成功}),
              (QVector<bool>{false, true, false, true}));
    EXPECT_EQ(r.訊息, QStringLiteral("0911 [手機號碼格式錯誤!]\n0933 [系統暫時無法傳送訊息!]"));
}

TEST_F(閘道夾具, 連線中斷後其後號碼全部失敗) {
    // The third number's request gets no reply: the connection is gone.
    閘道.Script({Answer::Record(0), Answer::Record(0), Answer::Record(0), Answer::Close()});
    const 傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911,0922,0933,0944"),
                                               {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    ASSERT_EQ(r.號碼們.size(), 4);
    EXPECT_TRUE(r.號碼們[0].成功);
    EXPECT_TRUE(r.號碼們[1].成功);
    for (int i : {2, 3}) {
        EXPECT_FALSE(r.號碼們[i].成功);
        EXPECT_EQ(r.號碼們[i].狀態, corvane::kStatusTransfer);
    }
    EXPECT_EQ(r.訊息, QStringLiteral("0933 [Socket 傳送/接收資料錯誤!]\n"
                                     "0944 [Socket 傳送/接收資料錯誤!]"));
    EXPECT_EQ(請求().size(), 4u);  // nothing sent after the failure
}

TEST_F(閘道夾具, 閘道沉默) {
    閘道.Script({Answer::Record(0), Answer::Silent()});
    const 傳送結果 r = 傳送簡訊(用戶端, 要求(QStringLiteral("0911,0922"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    ASSERT_EQ(r.號碼們.size(), 2);
    EXPECT_EQ(r.號碼們[0].狀態, corvane::kStatusTransfer);
    EXPECT_EQ(r.號碼們[1].狀態, corvane::kStatusTransfer);
}

TEST_F(閘道夾具, 過長的請求不送出其他號碼照送) {
    // Fifteen digits, the most a number has, spread over 120 characters.
    const QString 長號碼 = QStringLiteral("0912") + QString(105, u' ') + QStringLiteral("12345678901");
    const 傳送結果 r =
        傳送簡訊(用戶端, 要求(長號碼 + QStringLiteral(",0922"), {QStringLiteral("Hi")}));
    EXPECT_FALSE(r.成功);
    ASSERT_EQ(r.號碼們.size(), 2);
    EXPECT_EQ(r.號碼們[0].狀態, corvane::kStatusRequestSize);
    EXPECT_TRUE(r.號碼們[1].成功);
    EXPECT_EQ(r.訊息, 長號碼 + QStringLiteral(" [簡訊內容或號碼過長!]"));
    const auto q = 請求();
    ASSERT_EQ(q.size(), 2u);  // the log-in and the second number
    EXPECT_EQ(參數(q[1]).value(0), QStringLiteral("0922"));
}

TEST(簡訊用戶端, 主機未設定或元件無法建立) {
    傳送要求 q;
    q.號碼框 = QStringLiteral("0911");
    q.則 = {QStringLiteral("Hi")};
    bool 建立過 = false;
    const 用戶端工廠 記下 = [&](QString*) {
        建立過 = true;
        return 元件::指標<corvane::IDrusilSMS>();
    };
    q.主機 = QStringLiteral("  ");
    傳送結果 r = 傳送簡訊(記下, q);
    EXPECT_EQ(r.訊息, QStringLiteral("尚未設定簡訊主機(Tallyforge.ini 的 [SMS] GatewayHost)!"));
    EXPECT_EQ(r.標題, QStringLiteral("錯誤"));
    EXPECT_FALSE(建立過);

    // No component registered in the program folder: the creation's own text.
    QTemporaryDir 資料夾;
    q.主機 = QStringLiteral("127.0.0.1");
    r = 傳送簡訊(程式資料夾用戶端(資料夾.path()), q);
    EXPECT_FALSE(r.已連線);
    EXPECT_EQ(r.標題, QStringLiteral("錯誤"));
    EXPECT_FALSE(r.訊息.isEmpty());
}

TEST(簡訊資料, 帳號取第一列並去空白片語依代號) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(讀取帳號(cn).帳號, QString());
    cn.執行(QStringLiteral("INSERT INTO 手機簡訊設定 (帳號, 密碼) VALUES (?, ?)"),
            {QStringLiteral(" ab12 "), QStringLiteral(" pw ")});
    cn.執行(QStringLiteral("INSERT INTO 手機簡訊設定 (帳號, 密碼) VALUES ('zz', NULL)"));
    const 帳號資料 a = 讀取帳號(cn);
    EXPECT_EQ(a.帳號, QStringLiteral("ab12"));
    EXPECT_EQ(a.密碼, QStringLiteral("pw"));
    for (const auto& [代號, 類別, 內容] :
         {std::tuple{"2", "G-罐頭簡訊", " 第二 "}, std::tuple{"1", "G-罐頭簡訊", "第一"},
          std::tuple{"3", "A-單位", "箱"}})
        cn.執行(QStringLiteral("INSERT INTO 片語資料 (代號, 類別, 內容) VALUES (?, ?, ?)"),
                {QString::fromUtf8(代號), QString::fromUtf8(類別), QString::fromUtf8(內容)});
    EXPECT_EQ(讀取片語(cn, QStringLiteral("G-罐頭簡訊")),
              (QStringList{QStringLiteral("第一"), QStringLiteral("第二")}));
    EXPECT_EQ(公司簡稱(QStringLiteral("  "), QStringLiteral("大同貿易有限公司")),
              QStringLiteral("大同貿易"));
    EXPECT_EQ(公司簡稱(QStringLiteral(" 大同 "), QStringLiteral("x")), QStringLiteral("大同"));
}
