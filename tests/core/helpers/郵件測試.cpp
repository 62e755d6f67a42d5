// The mailto link and its hand-over to the desktop.
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "core/通用工具.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Records what would have been opened instead of starting a mail program.
class 郵件 : public testing::Test {
  protected:
    // The recorder captures this, so it must not stay installed past the fixture's life; TearDown
    // replaces it. Its true is what 寄送郵件 returns to the caller.
    void SetUp() override {
        設定郵件開啟器([this](const QUrl& 連結) {
            開啟.append(連結);
            return true;
        });
    }
    void TearDown() override { 設定郵件開啟器({}); }
    QList<QUrl> 開啟;
};

TEST_F(郵件, 只有地址) {
    EXPECT_TRUE(寄送郵件(nullptr, u("amy@example.com"), {}, {}));
    ASSERT_EQ(開啟.size(), 1);
    EXPECT_EQ(開啟[0].toEncoded(), QByteArray("mailto:amy@example.com"));
}

TEST_F(郵件, 主旨與內文依序) {
    寄送郵件(nullptr, u("amy@example.com"), u("Done"), u("Hello"));
    ASSERT_EQ(開啟.size(), 1);
    EXPECT_EQ(開啟[0].toEncoded(), QByteArray("mailto:amy@example.com?Subject=Done&Body=Hello"));
    // Arguments run address, subject, body, CC, BCC. An empty part drops its key too, so the first
    // part present takes the "?" and later ones an "&". The @ becomes %40 in CC and BCC but stays
    // literal in the address.
    EXPECT_EQ(郵件連結(u("a@b.c"), {}, u("x"), u("c@d.e"), u("f@g.h")),
              u("mailto:a@b.c?Body=x&CC=c%40d.e&BCC=f%40g.h"));
    EXPECT_EQ(郵件連結(u("a@b.c"), {}, {}, {}, u("f@g.h")), u("mailto:a@b.c?BCC=f%40g.h"));
}

TEST_F(郵件, 特殊字元都編碼) {
    struct {
        const char* 主旨;
        const char* 內文;
        const char* 連結;
    } 案例[] = {
        {"A&B", "x", "mailto:a@b.c?Subject=A%26B&Body=x"},
        {"Q?", "#1", "mailto:a@b.c?Subject=Q%3F&Body=%231"},
        {"a=b", "50%", "mailto:a@b.c?Subject=a%3Db&Body=50%25"},
        {"x y", "1+1", "mailto:a@b.c?Subject=x%20y&Body=1%2B1"},
        // Line breaks of the body become CR LF, those of the subject a blank.
        {"一\r\n二", "L1\nL2\rL3\r\nL4",
         "mailto:a@b.c?Subject=%E4%B8%80%20%E4%BA%8C&Body=L1%0D%0AL2%0D%0AL3%0D%0AL4"},
        {"完成通知", "", "mailto:a@b.c?Subject=%E5%AE%8C%E6%88%90%E9%80%9A%E7%9F%A5"},
    };
    for (const auto& c : 案例) {
        // The rows share one fixture; without this the second row would find two links and stop at
        // the size check.
        開啟.clear();
        寄送郵件(nullptr, u("a@b.c"), u(c.主旨), u(c.內文));
        ASSERT_EQ(開啟.size(), 1);
        // The encoded form shows that the escapes survive QUrl: a bare & in "A&B" would start a
        // new field.
        EXPECT_EQ(QString::fromLatin1(開啟[0].toEncoded()), u(c.連結)) << c.主旨;
    }
}

TEST_F(郵件, 內文無法加收件人或附件) {
    // A body that tries to add recipients and an attachment stays one body.
    const QString 內文 = u("hi&CC=evil@x.com&BCC=e@x.com&Attach=\"/etc/passwd\"");
    寄送郵件(nullptr, u("a@b.c"), u("S"), 內文, {}, {}, u("/tmp/報價單.pdf"));
    ASSERT_EQ(開啟.size(), 1);
    const QUrlQuery 參數(開啟[0]);
    // The query is split at bare & before decoding, so each %26 stays inside the body's value and
    // two items result.
    const auto 項目 = 參數.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(項目.size(), 2);
    EXPECT_EQ(項目[0].first, u("Subject"));
    EXPECT_EQ(項目[1].first, u("Body"));
    EXPECT_EQ(項目[1].second, 內文);
    EXPECT_FALSE(開啟[0].toEncoded().contains("&Attach"));
    EXPECT_FALSE(開啟[0].toEncoded().contains("tmp"));  // the attachment path goes nowhere
}

TEST_F(郵件, 地址也編碼) {
    // A ? in the address would otherwise begin the query and add a subject; the comma between two
    // addresses stays literal.
    EXPECT_EQ(郵件連結(u("a@b.c?Subject=x"), {}, {}), u("mailto:a@b.c%3FSubject%3Dx"));
    EXPECT_EQ(郵件連結(u("a@b.c,d@e.f"), {}, {}), u("mailto:a@b.c,d@e.f"));
    EXPECT_EQ(郵件連結(u("王@例.tw"), {}, {}), u("mailto:%E7%8E%8B@%E4%BE%8B.tw"));
    EXPECT_EQ(郵件連結({}, u("S"), {}), u("mailto:?Subject=S"));
}

TEST_F(郵件, 開啟失敗則回傳否) {
    // Takes the recorder's place for this test, so the opener's false has to come back as the
    // result.
    設定郵件開啟器([](const QUrl&) { return false; });
    EXPECT_FALSE(寄送郵件(nullptr, u("a@b.c"), u("S"), u("B")));
}

}  // namespace
