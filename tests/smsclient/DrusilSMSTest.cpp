// The SMS gateway client against the loopback gateway: byte-exact requests,
// replies and statuses, failures, time-outs and the connection's life.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TestGateway.h"
#include "smsclient/DrusilSMS.h"

namespace {

using corvane::DrusilSMS;
using corvane::IDrusilSMS;
using corvane::RequestRecord;
using gateway::Answer;
using gateway::Connection;
using gateway::RefusingPort;
using gateway::TestGateway;
using gateway::UnansweringPort;
using std::chrono::milliseconds;

// A literal address, so log-ins that use it depend on no name look-up; the tests of names pass
// "localhost" or an unknown host instead.
constexpr const char* kLocal = "127.0.0.1";

// The pauses and elapsed-time bounds in the tests are chosen against these values: a 150 ms pause
// outlasts rest (50) but not receive (300), and a 600 ms pause outlasts both. Changing a value
// here means checking those tests again.
DrusilSMS::Timeouts Fast() {
    DrusilSMS::Timeouts t;
    t.connect = milliseconds(2000);
    t.send = milliseconds(500);
    t.receive = milliseconds(300);
    t.rest = milliseconds(50);
    return t;
}

// The request record the gateway must get: the given length bytes, the
// parameter bytes from offset 6 and the message bytes from offset 106; every
// other byte 0.
RequestRecord Expected(unsigned char kind, unsigned char coding, unsigned char parameterLength,
                       unsigned char messageLength, const std::string& parameters,
                       const std::string& message = {}) {
    // Value-initialised, so the bytes that no field covers are 0 and the comparison also catches
    // stray bytes after a text.
    RequestRecord r{};
    r[0] = kind;
    r[1] = coding;
    // Counts the NULs that end the parameters: "0912345678|01|" is 10 + 1 + 2 + 1 = 14.
    r[4] = parameterLength;
    // For a plain text this leaves out the closing NUL ("Hello" gives 5), while a WAP push counts
    // the NULs of both its parts ("U|T|" gives 4).
    r[5] = messageLength;
    // Neither copy checks its length: the parameters must stay within 100 bytes (offsets 6 to 105)
    // and the message within 160 (offsets 106 to 265).
    std::copy(parameters.begin(), parameters.end(), r.begin() + 6);
    std::copy(message.begin(), message.end(), r.begin() + 106);
    return r;
}

// Writes "|" as the NUL that ends each text.
std::string Nul(std::string text) {
    // Written directly, "\0" followed by "01" would be read as the single octal escape "\001", and
    // a string built from a plain literal would stop at its first NUL. A text passed here cannot
    // hold a real "|".
    std::replace(text.begin(), text.end(), '|', '\0');
    return text;
}

// Lists only the offsets that differ, since a failed comparison of whole records would bury one
// wrong byte among hundreds.
std::string Differences(const RequestRecord& got, const RequestRecord& want) {
    std::string out;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i]) {
            // The longest line for a request record, "offset 265: got 0xFF, want 0xFF" with its
            // line end and NUL, takes 33 bytes.
            char line[64];
            std::snprintf(line, sizeof line, "offset %zu: got 0x%02X, want 0x%02X\n", i, got[i],
                          want[i]);
            out += line;
        }
    return out;
}

// Each test gets its own gateway and client, so connection indexes start at 0 and no scripted
// answer is left over from another test.
class DrusilSMSTest : public ::testing::Test {
  protected:
    // Needs no script: an unscripted request is expected to get status 0. A scripted answer goes
    // to the next request, so a test that wants it for a later call scripts it after this log-in,
    // or scripts one for the log-in as well.
    short LogIn(IDrusilSMS& client) {
        return client.StartCon(kLocal, gateway_.portText().c_str(), "abc", "xyz");
    }
    // Waits for the connection to end before taking the records, so that the last request is not
    // missed. A time-out is reported with EXPECT, because ASSERT cannot be used in a function that
    // returns a value; the records are returned even then.
    std::vector<Connection> Closed(std::size_t index = 0) {
        EXPECT_TRUE(gateway_.WaitClosed(index)) << "the client did not close connection " << index;
        return gateway_.connections();
    }

    // Declared before the client and therefore destroyed after it: the client closes its
    // connection while the gateway still exists.
    TestGateway gateway_;
    DrusilSMS client_{Fast()};
};

// ---- Request records -------------------------------------------------------

struct RecordCase {
    const char* name;
    // Takes the interface, so each case goes through the virtual calls a user of IDrusilSMS makes.
    std::function<short(IDrusilSMS&)> call;
    RequestRecord expected;
};

// The longest plain text that fits: its bytes take offsets 106 to 264 and leave 265, the last byte
// of the record, for the NUL.
const std::string kText159(159, 'M');

// The first byte is 15 instead of 1 when the number starts with "+", but a WAP push has 13 for
// both forms of number. The two digits after the number tell which times follow: 01 none, 02
// expiry, 03 schedule, 04 both. Text is counted after conversion to Big5, so "測試€a" is 2 + 2 + 2 +
// 1 = 7 bytes.
std::vector<RecordCase> RecordCases() {
    return {
        {"SendMsg", [](IDrusilSMS& c) { return c.SendMsg("0912345678", "Hello"); },
         Expected(1, 1, 14, 5, Nul("0912345678|01|"), Nul("Hello|"))},
        {"SendMsg international", [](IDrusilSMS& c) { return c.SendMsg("+886912345678", "Hi"); },
         Expected(15, 1, 17, 2, Nul("+886912345678|01|"), Nul("Hi|"))},
        {"SendMsg_Reserve",
         [](IDrusilSMS& c) { return c.SendMsg_Reserve("0912345678", "Hi", "250301083000"); },
         Expected(1, 1, 27, 2, Nul("0912345678|03|250301083000|"), Nul("Hi|"))},
        {"SendMsg_Reserve international",
         [](IDrusilSMS& c) { return c.SendMsg_Reserve("+85291234567", "Hi", "250301083000"); },
         Expected(15, 1, 29, 2, Nul("+85291234567|03|250301083000|"), Nul("Hi|"))},
        {"SendMsg_Expire",
         [](IDrusilSMS& c) { return c.SendMsg_Expire("0912345678", "Hi", "250302000000"); },
         Expected(1, 1, 27, 2, Nul("0912345678|02|250302000000|"), Nul("Hi|"))},
        {"SendMsg_Reserve_Expire",
         [](IDrusilSMS& c) {
             // Schedule first, expiry second, in the call as in the record; the parameters come to
             // 11 + 3 + 13 + 13 = 40 bytes.
             return c.SendMsg_Reserve_Expire("0912345678", "Hi", "250301083000", "250302000000");
         },
         Expected(1, 1, 40, 2, Nul("0912345678|04|250301083000|250302000000|"), Nul("Hi|"))},
        {"SendMsg_WapPush one-byte URL and title",
         [](IDrusilSMS& c) { return c.SendMsg_WapPush("0912345678", "T", "U"); },
         Expected(13, 1, 14, 4, Nul("0912345678|01|"), Nul("U|T|"))},
        {"SendMsg_WapPush URL before title",
         [](IDrusilSMS& c) { return c.SendMsg_WapPush("+886912345678", "Title", "http://x/y"); },
         Expected(13, 1, 17, 17, Nul("+886912345678|01|"), Nul("http://x/y|Title|"))},
        {"QueryMsg", [](IDrusilSMS& c) { return c.QueryMsg("MID-42"); },
         Expected(2, 0, 7, 0, Nul("MID-42|"))},
        {"QueryMsg_WapPush", [](IDrusilSMS& c) { return c.QueryMsg_WapPush("W7"); },
         Expected(14, 0, 3, 0, Nul("W7|"))},
        {"RecvMsg", [](IDrusilSMS& c) { return c.RecvMsg(); }, Expected(3, 0, 0, 0, "")},
        {"159-byte text fills the record, NUL at 265",
         [](IDrusilSMS& c) { return c.SendMsg("0912345678", kText159.c_str()); },
         Expected(1, 1, 14, 159, Nul("0912345678|01|"), kText159)},
        {"Big5 text counts bytes", [](IDrusilSMS& c) { return c.SendMsg("0912345678", "測試€a"); },
         Expected(1, 1, 14, 7, Nul("0912345678|01|"),
                  "\xB4\xFA\xB8\xD5\xA3\xE1"
                  "a")},
        {"a character Big5 lacks becomes ?",
         [](IDrusilSMS& c) { return c.SendMsg("0912345678", "x😀y"); },
         Expected(1, 1, 14, 3, Nul("0912345678|01|"), "x?y")},
        {"null texts count as empty", [](IDrusilSMS& c) { return c.SendMsg(nullptr, nullptr); },
         Expected(1, 1, 4, 0, Nul("|01|"))},
    };
}

// Each case has its own connection, so the case index is also the connection index, and the record
// under test is the second one, after the log-in.
TEST_F(DrusilSMSTest, EveryRequestKindIsSentAsItsByteRecord) {
    const auto cases = RecordCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(LogIn(client_), 0);
        EXPECT_EQ(cases[i].call(client_), 0);
        // Without this the connection would stay open and the wait in Closed would fail.
        client_.EndCon();
        const auto connections = Closed(i);
        // Stops the test before requests[1] is read when the call sent nothing.
        ASSERT_EQ(connections[i].requests.size(), 2u);
        EXPECT_EQ(connections[i].requests[1], cases[i].expected)
            << Differences(connections[i].requests[1], cases[i].expected);
    }
}

TEST_F(DrusilSMSTest, LogInRequestCarriesAccountAndPassword) {
    ASSERT_EQ(LogIn(client_), 0);
    client_.EndCon();
    const auto connections = Closed();
    ASSERT_EQ(connections[0].requests.size(), 1u);
    // Kind 0 with both texts in the parameter area: "abc|xyz|" is 4 + 4 = 8 bytes, and the message
    // area stays empty.
    const RequestRecord want = Expected(0, 0, 8, 0, Nul("abc|xyz|"));
    EXPECT_EQ(connections[0].requests[0], want) << Differences(connections[0].requests[0], want);
}

// The loopback gateway itself: a request that TCP delivers in pieces is
// still recorded whole and answered once; a cut-off request is no request.
TEST(TestGatewayHarness, RequestsInPiecesAreRecordedWhole) {
    TestGateway gateway;
    gateway.Script({Answer::Record(7, "first"), Answer::Record(8, "second")});
    // A plain socket takes the client's place, because the test must decide itself where the byte
    // stream is cut.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(gateway.port());
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    RequestRecord first{}, second{};
    // Different fill bytes for the two requests and the tail show at once if a byte is counted to
    // the wrong request.
    first.fill(0x11);
    second.fill(0x22);
    // Two requests of 266 bytes and 10 bytes more, 542 in all.
    std::vector<unsigned char> bytes(2 * corvane::kRequestSize + 10, 0x33);
    std::copy(first.begin(), first.end(), bytes.begin());
    std::copy(second.begin(), second.end(), bytes.begin() + corvane::kRequestSize);
    // A failed ASSERT in here leaves only the lambda, not the test; the test then goes on with the
    // next piece.
    auto sendPiece = [&](std::size_t from, std::size_t to) {
        ASSERT_EQ(send(fd, bytes.data() + from, to - from, MSG_NOSIGNAL),
                  static_cast<ssize_t>(to - from));
        // The pause lets a piece arrive by itself; pieces sent back to back could be joined by TCP
        // and read in one go.
        std::this_thread::sleep_for(milliseconds(30));
    };
    // A single byte first, so the gateway has to keep a partly filled request over several reads.
    sendPiece(0, 1);
    sendPiece(1, 200);
    // This piece crosses the border at 266: it ends the first request and brings the first 100
    // bytes of the second.
    sendPiece(200, 266 + 100);
    // The last piece completes the second request at byte 532 and leaves 10 bytes over.
    sendPiece(266 + 100, bytes.size());

    std::vector<unsigned char> replies(2 * corvane::kReplySize);
    std::size_t got = 0;
    // One recv may return less than was asked for, so the loop goes on until both replies are in;
    // an early close or an error gives n of 0 or less and ends the test.
    while (got < replies.size()) {
        ssize_t n = recv(fd, replies.data() + got, replies.size() - got, 0);
        ASSERT_GT(n, 0);
        got += static_cast<std::size_t>(n);
    }
    // The status is the first byte of a reply, so the second status lies exactly one reply size
    // further on.
    EXPECT_EQ(replies[0], 7);
    EXPECT_EQ(replies[corvane::kReplySize], 8);
    // Must come before WaitClosed, which waits for this end to close.
    close(fd);

    ASSERT_TRUE(gateway.WaitClosed(0));
    const auto connections = gateway.connections();
    ASSERT_EQ(connections[0].requests.size(), 2u);
    EXPECT_EQ(connections[0].requests[0], first);
    EXPECT_EQ(connections[0].requests[1], second);
    // The 10 surplus bytes are counted apart and have not become a third request.
    EXPECT_EQ(connections[0].trailingBytes, 10u);
}

// ---- Statuses and reply texts ---------------------------------------------

TEST_F(DrusilSMSTest, RefusedLogInKeepsStatusTextAndConnection) {
    struct Case {
        unsigned char status;
        const char* text;
    };
    const Case cases[] = {{1, "wrong password"}, {2, "no such account"}, {3, "too many links"}};
    // Every round opens and ends one connection, which keeps i in step with the gateway's
    // connection index.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        gateway_.Script({Answer::Record(cases[i].status, cases[i].text)});
        EXPECT_EQ(LogIn(client_), cases[i].status);
        EXPECT_EQ(client_.Get_Message(), cases[i].text);
        // A refusal is a complete answer, so unlike a transfer failure it leaves the connection
        // open until EndCon.
        EXPECT_TRUE(client_.connected());
        EXPECT_FALSE(gateway_.connections()[i].closedByClient);
        client_.EndCon();
        // EndCon also empties the kept text, so the refusal cannot be read any more after it.
        EXPECT_EQ(client_.Get_Message(), "");
        Closed(i);
    }
}

TEST_F(DrusilSMSTest, EachSendReturnsTheGatewaysStatusAndText) {
    struct Case {
        unsigned char status;
        std::string replyBytes;  // as the gateway sends it (Big5)
        std::string text;        // as the caller gets it
    };
    // In the Big5 case the second byte of 碼 is 0x58, the ASCII letter X; a conversion that went
    // byte by byte would turn it into a letter.
    const Case cases[] = {
        {0, "MID-1001", "MID-1001"},
        {2, "coding", "coding"},
        {6, "\xB8\xB9\xBD\x58\xBF\xF9\xBB\x7E", "號碼錯誤"},
        {8, "expiry", "expiry"},
        {9, "schedule", "schedule"},
        {11, "busy", "busy"},
        {200, "other", "other"},
        {0, "", ""},
    };
    ASSERT_EQ(LogIn(client_), 0);
    // All answers are queued before the first send and used in order, so one request too many or
    // too few would shift every later status.
    for (const Case& c : cases) gateway_.Script({Answer::Record(c.status, c.replyBytes)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Statuses are compared as unsigned bytes: 200 must come back as 200, not as -56.
        EXPECT_EQ(client_.SendMsg("0912345678", "text"), c.status);
        EXPECT_EQ(client_.Get_Message(), c.text);
    }
    EXPECT_TRUE(client_.connected());
}

TEST_F(DrusilSMSTest, ReplyBytesBig5CannotReadBecomeQuestionMarks) {
    struct Case {
        const char* name;
        std::string replyBytes;
        std::string text;
    };
    // What follows the bad byte decides the result. 0x30 cannot be the second byte of a pair, so
    // only 0x81 becomes "?" and the digit is read again; 0x40 can be one, so 0x81 0x40 is dropped
    // as a pair and gives a single "?".
    const Case cases[] = {
        {"lead byte before a digit keeps the digit", "\x81\x30ok", "?0ok"},
        {"lead byte before a line break", "x\xA4\ny", "x?\ny"},
        {"unassigned pair is one mark", "\x81\x40z", "?z"},
        {"lead byte cut by the NUL", "ab\xA4", "ab?"},
        {"good pair after a bad byte", "\xFF\xB4\xFA", "?測"},
    };
    ASSERT_EQ(LogIn(client_), 0);
    for (const Case& c : cases) gateway_.Script({Answer::Record(0, c.replyBytes)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(client_.QueryMsg("1"), 0);
        EXPECT_EQ(client_.Get_Message(), c.text);
    }
}

// A status byte alone is not a reply record: "\0" must never read as
// "sent". The connection ends, so no later request reads what the rest of
// that record may still bring.
TEST_F(DrusilSMSTest, ReplyShorterThanARecordIsNoAnswer) {
    // A well-formed record from which the third case cuts the last byte, so that case differs from
    // a good reply in its length alone.
    const gateway::Bytes record = Answer::Record(0, "whole").pieces.front();
    struct Case {
        const char* name;
        Answer answer;
    };
    // The statuses 0 and 6 are not printable characters, so these stubs count as incomplete
    // replies; short printable ones are reported as another service's reply. In the last case 100
    // bytes arrive and the rest is held back 600 ms, twice the receive time.
    const Case cases[] = {
        {"one NUL byte", Answer::Raw({0})},
        {"one status byte", Answer::Raw({6})},
        {"a record without its last byte", Answer::Raw(gateway::Bytes(record.begin(), record.end() - 1))},
        {"a record whose rest comes after the receive time",
         Answer::Split(Answer::Record(0, "late rest"), 100, milliseconds(600))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in every round, because the case before has closed the connection.
        ASSERT_EQ(LogIn(client_), 0);
        gateway_.Script({c.answer});
        EXPECT_EQ(client_.SendMsg("0912345678", "text"), corvane::kStatusTransfer);
        EXPECT_EQ(client_.Get_Message(), corvane::kTextIncompleteReply);
        EXPECT_FALSE(client_.connected());
        // A second send fails too: the client does not reconnect by itself.
        EXPECT_EQ(client_.SendMsg("0912345678", "text"), corvane::kStatusTransfer);
    }
    // At the log-in too.
    gateway_.Script({Answer::Raw({0})});
    EXPECT_EQ(LogIn(client_), corvane::kStatusTransfer);
    EXPECT_FALSE(client_.connected());
}

// A reply longer than one record (a 300-byte log-in reply) is refused: its
// surplus would be the next request's answer. Whether the surplus comes with
// the record or after a pause, no request reads it as its own.
TEST_F(DrusilSMSTest, ReplyLongerThanARecordIsRefused) {
    gateway::Bytes longer = Answer::Record(0, "log-in text").pieces.front();
    // A reply record has 244 bytes, so 300 leaves 56 zero bytes over.
    longer.resize(300, 0);
    gateway_.Script({Answer::Raw(longer)});
    EXPECT_EQ(LogIn(client_), corvane::kStatusTransfer);
    EXPECT_EQ(client_.Get_Message(), corvane::kTextReplyTooLong);
    EXPECT_FALSE(client_.connected());

    // After a good log-in: a SendMsg answered with a record and 56 bytes
    // more, then a refusal for the next number.
    ASSERT_EQ(LogIn(client_), 0);
    // Status 0 followed by zeros is the dangerous mix: were the surplus left unread, its first
    // byte would look like status 0 for the next request, even for a number the gateway refuses.
    gateway::Bytes accepted = Answer::Record(0).pieces.front();
    accepted.resize(300, 0);
    gateway_.Script({Answer::Raw(accepted)});
    EXPECT_EQ(client_.SendMsg("0912345678", "a"), corvane::kStatusTransfer);
    EXPECT_EQ(client_.Get_Message(), corvane::kTextReplyTooLong);
    // The connection is already closed, so this request fails at once instead of reading the 56
    // bytes as its answer.
    EXPECT_EQ(client_.SendMsg("0900", "a"), corvane::kStatusTransfer);

    // The surplus comes after a pause: the next request is not sent at all.
    ASSERT_EQ(LogIn(client_), 0);
    // Counted after the log-in, so the check at the end sees only what the two sends add.
    const std::size_t before = gateway_.connections().back().requests.size();
    // The 80 ms pause is longer than rest (50 ms), so the first send takes the record as complete
    // and succeeds before the surplus comes.
    gateway_.Script({Answer::Split(Answer::Raw(accepted), corvane::kReplySize, milliseconds(80)),
                     Answer::Record(6, "bad number")});
    EXPECT_EQ(client_.SendMsg("0912345678", "a"), 0);
    // Long enough for the surplus, due after 80 ms, to be waiting at the client before the next
    // request.
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(client_.SendMsg("0900", "a"), corvane::kStatusTransfer);
    EXPECT_EQ(client_.Get_Message(), corvane::kTextReplyTooLong);
    EXPECT_FALSE(client_.connected());
    EXPECT_TRUE(gateway_.WaitClosed(gateway_.connections().size() - 1));
    // Only the first send was added; the second found the surplus and gave up before sending, so
    // the "bad number" answer was not used.
    EXPECT_EQ(gateway_.connections().back().requests.size(), before + 1);
}

// A record that pauses longer than `rest` between its pieces is still read
// whole within the receive time, and the next request gets its own reply.
TEST_F(DrusilSMSTest, RecordPausedLongerThanRestIsReadWhole) {
    ASSERT_EQ(LogIn(client_), 0);
    // The cuts leave the status alone, a piece from the middle, and a record that lacks just its
    // last byte (243 of 244).
    for (std::size_t at : {1u, 100u, 243u}) {
        SCOPED_TRACE(at);
        // 150 ms lies between rest (50) and the receive time (300): the pause must not end the
        // reading, and the record must still arrive in time.
        gateway_.Script({Answer::Split(Answer::Record(6, "refused"), at, milliseconds(150)),
                         Answer::Record(0, "next")});
        EXPECT_EQ(client_.SendMsg("0900", "a"), 6);
        EXPECT_EQ(client_.Get_Message(), "refused");
        EXPECT_EQ(client_.SendMsg("0912345678", "a"), 0);
        EXPECT_EQ(client_.Get_Message(), "next");
    }
}

TEST_F(DrusilSMSTest, FullReplyTextWithoutNulEndsAtTheRecord) {
    // 160 characters fill the text field to its end and leave no room for a NUL, so the field's
    // length has to end the text.
    const std::string text(160, 'x');
    ASSERT_EQ(LogIn(client_), 0);
    gateway_.Script({Answer::Record(0, text)});
    EXPECT_EQ(client_.QueryMsg("1"), 0);
    EXPECT_EQ(client_.Get_Message(), text);
}

TEST_F(DrusilSMSTest, SenderNumberWithoutNulStopsAtItsField) {
    // 80 digits fill the sender field without a NUL. Reading on past the field would add foreign
    // bytes to the number, which the exact comparison would show.
    const std::string sender(80, '9');
    const std::string text = "reply";
    ASSERT_EQ(LogIn(client_), 0);
    gateway_.Script({Answer::Record(0, text, sender)});
    EXPECT_EQ(client_.RecvMsg(), 0);
    EXPECT_EQ(client_.Get_Send_MSISDN(), sender);
    EXPECT_EQ(client_.Get_Message(), text);
}

TEST_F(DrusilSMSTest, SenderNumberIsKeptOnlyForAnAcceptedReceive) {
    ASSERT_EQ(LogIn(client_), 0);
    // The third answer carries a sender number together with status 4, so an empty number
    // afterwards shows that the status decides, not the bytes in the record.
    gateway_.Script({Answer::Record(0, "hello", "0911222333"), Answer::Record(0, "q"),
                     Answer::Record(4, "none", "0911222333")});
    EXPECT_EQ(client_.RecvMsg(), 0);
    EXPECT_EQ(client_.Get_Send_MSISDN(), "0911222333");
    // Every request empties both kept texts first.
    EXPECT_EQ(client_.QueryMsg("1"), 0);
    EXPECT_EQ(client_.Get_Send_MSISDN(), "");
    EXPECT_EQ(client_.RecvMsg(), 4);
    EXPECT_EQ(client_.Get_Send_MSISDN(), "");
    EXPECT_EQ(client_.Get_Message(), "none");
}

TEST_F(DrusilSMSTest, ReplySplitOverSegmentsIsReadWhole) {
    DrusilSMS::Timeouts t = Fast();
    // Rest is raised well above the 30 ms pause, so here the pieces follow each other within rest;
    // RecordPausedLongerThanRestIsReadWhole covers the opposite case.
    t.rest = milliseconds(250);
    client_.setTimeouts(t);
    const std::string text = "split reply text";
    const std::string sender = "0933444555";
    for (std::size_t at : {1u, 10u, 90u, 200u}) {
        SCOPED_TRACE(at);
        ASSERT_EQ(LogIn(client_), 0);
        // The second answer has its own status and text, so bytes left over from the first reply
        // could not pass for it.
        gateway_.Script({Answer::Split(Answer::Record(0, text, sender), at, milliseconds(30)),
                         Answer::Record(9, "second")});
        EXPECT_EQ(client_.RecvMsg(), 0);
        EXPECT_EQ(client_.Get_Message(), text);
        EXPECT_EQ(client_.Get_Send_MSISDN(), sender);
        // No piece of the first reply is taken for the second.
        EXPECT_EQ(client_.SendMsg("0912345678", "x"), 9);
        EXPECT_EQ(client_.Get_Message(), "second");
        client_.EndCon();
    }
}

// ---- Failures --------------------------------------------------------------

// What a web server sends back for a request it cannot read; its Date header
// falls where the gateway's reply text would start.
const std::string kHttpReply =
    "HTTP/1.1 400 Bad Request\r\nServer: nginx\r\nDate: Thu, 26 Nov 2026 11:07:24 GMT\r\n"
    "Content-Type: text/html\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

TEST_F(DrusilSMSTest, ReplyOfAnotherServiceIsReportedWithItsBytes) {
    struct Case {
        const char* name;
        std::string reply;
        std::string readable;
    };
    // The binary literal is split after its zeros because "\x00ab" would be read as one long
    // escape, and its length of 9 is given because the text holds NULs. In the expected text a
    // backslash is doubled, so an escaped byte cannot be confused with the same characters sent as
    // text.
    const Case cases[] = {
        {"web server", kHttpReply,
         "HTTP/1.1 400 Bad Request\\r\\nServer: nginx\\r\\nDate: Thu, 26 Nov 2026 11:07:24 "
         "GMT\\r\\nContent-Type: text/html\\r\\nContent-Length: 0\\r\\nConnection: "
         "close\\r\\n\\r\\n"},
        {"ssh banner", "SSH-2.0-OpenSSH_9.2p1\r\n", "SSH-2.0-OpenSSH_9.2p1\\r\\n"},
        {"binary",
         std::string("\x05\x00\x00\x00"
                     "ab\x01\\\xA4",
                     9),
         "\\x05\\x00\\x00\\x00ab\\x01\\\\\\xA4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted before the log-in, so the log-in itself meets the foreign reply.
        gateway_.Script({Answer::Raw(gateway::Bytes(c.reply.begin(), c.reply.end()))});
        EXPECT_EQ(LogIn(client_), corvane::kStatusForeignReply);
        EXPECT_EQ(client_.Get_Message(), c.readable);
        EXPECT_FALSE(client_.connected());
    }
    // After a good log-in: the request that met the foreign reply fails the
    // same way, and the connection is closed.
    ASSERT_EQ(LogIn(client_), 0);
    gateway_.Script({Answer::Raw(gateway::Bytes(kHttpReply.begin(), kHttpReply.end()))});
    EXPECT_EQ(client_.SendMsg("0912345678", "text"), corvane::kStatusForeignReply);
    // 24 characters of the status line and 4 for the line end, which is kept as the visible
    // characters \r\n.
    EXPECT_EQ(client_.Get_Message().substr(0, 28), "HTTP/1.1 400 Bad Request\\r\\n");
    EXPECT_FALSE(client_.connected());
    EXPECT_TRUE(gateway_.WaitClosed(gateway_.connections().size() - 1));
}

// Replies of services that are not the gateway, however short and whatever
// their first bytes: each is named foreign with its bytes, at the log-in and
// at a later request; a gateway record with a printable status stays the
// gateway's.
TEST_F(DrusilSMSTest, TextRepliesAndAnswersAtTheEndAreForeign) {
    const std::string json =
        R"({"error":"bad_request","message":"expected a JSON body with the fields number and text"})";
    // Keeps the JSON long enough to reach into the place of the reply text; if it were shortened
    // below that, the case would no longer test a text that covers the status and the fields
    // before it.
    ASSERT_GT(json.size(), corvane::kReplyTextOffset);
    const auto bytes = [](const std::string& s) { return gateway::Bytes(s.begin(), s.end()); };
    struct Case {
        const char* name;
        Answer answer;
        std::string readable;
    };
    const Case cases[] = {
        {"two bytes", Answer::Raw(bytes("NO")), "NO"},
        {"a line of JSON", Answer::Raw(bytes(json)), json},
        {"a short JSON", Answer::Raw(bytes(R"({"ok":false})")), R"({"ok":false})"},
        {"a word and its line end", Answer::Raw(bytes("ERROR\n")), "ERROR\\n"},
        {"a web server answering at the end of the request",
         Answer::AtClose(bytes("HTTP/1.0 400 Bad request\r\n\r\n")),
         "HTTP/1.0 400 Bad request\\r\\n\\r\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gateway_.Script({c.answer});
        // Timed so that a reply given only at the end of the request is also reported soon: the
        // bound of 1500 ms is five times the receive time.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(LogIn(client_), corvane::kStatusForeignReply);
        EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1500));
        EXPECT_EQ(client_.Get_Message(), c.readable);
        EXPECT_FALSE(client_.connected());

        // The same answer once more, now to a request on a connection that was accepted.
        ASSERT_EQ(LogIn(client_), 0);
        gateway_.Script({c.answer});
        EXPECT_EQ(client_.SendMsg("0912345678", "text"), corvane::kStatusForeignReply);
        EXPECT_EQ(client_.Get_Message(), c.readable);
        EXPECT_FALSE(client_.connected());
    }
    // A record that comes only once the request has ended is the gateway's,
    // too late: a receive failure, not another service.
    gateway_.Script({Answer::AtClose(Answer::Record(0, "late").pieces.front())});
    EXPECT_EQ(LogIn(client_), corvane::kStatusTransfer);
    EXPECT_EQ(client_.Get_Message(), "Socket Receive Data Error!");
    // The gateway's own record, its status a printable byte and its text
    // plain ASCII: NULs and binary fields make it a record.
    ASSERT_EQ(LogIn(client_), 0);
    // 'N' is 78, a printable status. The two bytes "NO" in the table above count as foreign, but a
    // full record that starts with the same letter must keep its status.
    gateway_.Script({Answer::Record('N', "OK")});
    EXPECT_EQ(client_.SendMsg("0912345678", "text"), 'N');
    EXPECT_EQ(client_.Get_Message(), "OK");
    EXPECT_TRUE(client_.connected());
}

TEST_F(DrusilSMSTest, ConnectionClosedWithoutReplyIsAReceiveFailure) {
    ASSERT_EQ(LogIn(client_), 0);
    gateway_.Script({Answer::Close()});
    // The connection ended without one byte of reply, so there is nothing to show and the fixed
    // receive text is kept.
    EXPECT_EQ(client_.SendMsg("0912345678", "text"), -4);
    EXPECT_EQ(client_.Get_Message(), "Socket Receive Data Error!");
    EXPECT_FALSE(client_.connected());
    // Every later request fails at its send until StartCon is called again.
    EXPECT_EQ(client_.SendMsg("0912345678", "text"), -4);
    EXPECT_EQ(client_.Get_Message(), "Socket Send Data Error!");
    // StartCon works on the same object after a failure; no EndCon is needed in between.
    EXPECT_EQ(LogIn(client_), 0);
    EXPECT_EQ(client_.SendMsg("0912345678", "text"), 0);
}

TEST_F(DrusilSMSTest, LogInClosedWithoutReplyIsAReceiveFailure) {
    gateway_.Script({Answer::Close()});
    EXPECT_EQ(LogIn(client_), -4);
    EXPECT_EQ(client_.Get_Message(), "Socket Receive Data Error!");
    EXPECT_FALSE(client_.connected());
}

TEST_F(DrusilSMSTest, GatewayThatNeverAnswersEndsAtTheReceiveTimeout) {
    ASSERT_EQ(LogIn(client_), 0);
    gateway_.Script({Answer::Silent()});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client_.SendMsg("0912345678", "text"), -4);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(client_.Get_Message(), "Socket Receive Data Error!");
    // The lower bound lies 50 ms under the receive time of 300 ms, and the upper one leaves room
    // for a slow machine.
    EXPECT_GE(elapsed, milliseconds(250));
    EXPECT_LT(elapsed, milliseconds(1500));
    // The failure closes the connection.
    EXPECT_FALSE(client_.connected());
    Closed();
}

TEST_F(DrusilSMSTest, NothingListeningIsAConnectFailure) {
    RefusingPort refusing;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client_.StartCon(kLocal, refusing.portText().c_str(), "abc", "xyz"), -1);
    // A refusal is known at once; the connect time-out is not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1000));
    EXPECT_EQ(client_.Get_Message(), "Socket Connect Error!");
    EXPECT_FALSE(client_.connected());
}

TEST_F(DrusilSMSTest, GatewayThatNeverAcceptsEndsAtTheConnectTimeout) {
    UnansweringPort unanswering;
    DrusilSMS::Timeouts t = Fast();
    // Shorter than the 2000 ms of Fast, so the upper bound below also shows that the new time-out
    // is the one in use.
    t.connect = milliseconds(300);
    client_.setTimeouts(t);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client_.StartCon(kLocal, unanswering.portText().c_str(), "abc", "xyz"), -1);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, milliseconds(250));
    EXPECT_LT(elapsed, milliseconds(2000));
    EXPECT_EQ(client_.Get_Message(), "Socket Connect Error!");
    EXPECT_FALSE(client_.connected());
}

TEST_F(DrusilSMSTest, PortIsTheLeadingDigitsOfTheText) {
    // Reading stops at the "x", so the "1" after it does not become part of the port.
    EXPECT_EQ(client_.StartCon(kLocal, (gateway_.portText() + "x1").c_str(), "abc", "xyz"), 0);
    client_.EndCon();
    EXPECT_EQ(client_.StartCon(kLocal, "", "abc", "xyz"), -1);
    EXPECT_EQ(client_.Get_Message(), "Socket Connect Error!");
    // Larger than any port and than a 32-bit number; it must fail rather than wrap round to some
    // other port.
    EXPECT_EQ(client_.StartCon(kLocal, "99999999999", "abc", "xyz"), -1);
    // Only the first call reached the gateway; neither bad port text led to a connection.
    EXPECT_EQ(gateway_.connections().size(), 1u);
}

TEST_F(DrusilSMSTest, UnknownHostIsANameFailure) {
    // Names under "invalid" are reserved and do not resolve. The gateway's real port is given, so
    // only the name can be the cause of the failure.
    EXPECT_EQ(
        client_.StartCon("no-such-gateway.invalid", gateway_.portText().c_str(), "abc", "xyz"), -2);
    EXPECT_EQ(client_.Get_Message(), "WinSock Get Domain IP Error!");
    EXPECT_FALSE(client_.connected());
}

TEST_F(DrusilSMSTest, HostNameIsResolved) {
    EXPECT_EQ(client_.StartCon("localhost", gateway_.portText().c_str(), "abc", "xyz"), 0);
}

TEST_F(DrusilSMSTest, RequestWithoutConnectionFailsAtItsSend) {
    EXPECT_EQ(client_.SendMsg("0912345678", "text"), -4);
    EXPECT_EQ(client_.Get_Message(), "Socket Send Data Error!");
    EXPECT_EQ(client_.RecvMsg(), -4);
    EXPECT_EQ(client_.Get_Message(), "Socket Send Data Error!");
}

// Run in a child process: lowers the process's limit of open files to none,
// so that the socket cannot be created, tries to connect and reports the
// outcome on standard error. The text conversions are opened first and kept
// open, so that the client's own conversions find them loaded.
[[noreturn]] void StartConWithoutFileDescriptors() {
    iconv_t to = iconv_open("CP950", "UTF-8");
    iconv_t from = iconv_open("UTF-8", "CP950");
    // Built while files can still be opened, so the limit touches StartCon alone.
    DrusilSMS client(Fast());
    // Both the soft and the hard limit are 0, and an ordinary process cannot raise the hard limit
    // again, which is why this runs in a child. Descriptors already open keep working, so standard
    // error can still be written.
    const rlimit none{0, 0};
    if (to == reinterpret_cast<iconv_t>(-1) || from == reinterpret_cast<iconv_t>(-1) ||
        setrlimit(RLIMIT_NOFILE, &none) != 0)
        _exit(2);
    // Nothing has to listen on the port, since the socket itself cannot be created.
    const short status = client.StartCon(kLocal, "8000", "abc", "xyz");
    std::fprintf(stderr, "status %d, text \"%s\", connected %d\n", status,
                 client.Get_Message().c_str(), client.connected() ? 1 : 0);
    // Leaves at once without running destructors; the line is already out, because standard error
    // is not buffered.
    _exit(0);
}

TEST(DrusilSMSDeathTest, SocketThatCannotBeCreatedIsASetUpFailure) {
    // In this style the child starts the test program anew instead of going on from a fork, which
    // matters in a program whose other tests may use threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both must hold: exit code 0 and the line on standard error, which carries the status, the
    // text and the connection state out of the child.
    EXPECT_EXIT(StartConWithoutFileDescriptors(), ::testing::ExitedWithCode(0),
                "status -3, text \"Socket Create Error!\", connected 0");
}

// ---- Records that would not fit -------------------------------------------

TEST_F(DrusilSMSTest, RequestThatDoesNotFitIsRefusedUnsent) {
    std::string big5TooLong, big5Fits = "a";
    // 80 characters of two bytes are 160 bytes, one more than a plain text may have, although the
    // count of characters is far below the limit.
    for (int i = 0; i < 80; ++i) big5TooLong += "測";
    // The letter and 79 characters make 1 + 158 = 159 bytes, the exact limit.
    for (int i = 0; i < 79; ++i) big5Fits += "測";
    // With its NUL and "01|" the shorter number gives 96 + 1 + 3 = 100 bytes, which fills the
    // parameter area; the longer one gives 101.
    const std::string number96(96, '9'), number97(97, '9');
    const std::string url100(100, 'u');
    struct Case {
        const char* name;
        std::function<short(IDrusilSMS&)> call;
        short status;
        const char* text;
    };
    // The cases come in pairs around each limit. A schedule adds its own text and NUL to the
    // parameters, so the number that just fits a plain send is too long there: 96 + 1 + 3 + 5 =
    // 105.
    const Case cases[] = {
        {"160-byte text",
         [](IDrusilSMS& c) { return c.SendMsg("1", std::string(160, 'm').c_str()); }, -5,
         "Message Too Long Error!"},
        {"80 Big5 characters", [&](IDrusilSMS& c) { return c.SendMsg("1", big5TooLong.c_str()); },
         -5, "Message Too Long Error!"},
        {"79 Big5 characters and a letter",
         [&](IDrusilSMS& c) { return c.SendMsg("1", big5Fits.c_str()); }, 0, ""},
        {"parameters of 100 bytes", [&](IDrusilSMS& c) { return c.SendMsg(number96.c_str(), "m"); },
         0, ""},
        {"parameters of 101 bytes", [&](IDrusilSMS& c) { return c.SendMsg(number97.c_str(), "m"); },
         -5, "Parameters Too Long Error!"},
        {"scheduled time beyond the area",
         [&](IDrusilSMS& c) { return c.SendMsg_Reserve(number96.c_str(), "m", "2503"); }, -5,
         "Parameters Too Long Error!"},
        {"message identifier of 100 bytes",
         [](IDrusilSMS& c) { return c.QueryMsg(std::string(100, 'i').c_str()); }, -5,
         "Parameters Too Long Error!"},
        {"WAP push of 160 bytes",
         [&](IDrusilSMS& c) {
             // 100 + 1 + 58 + 1 = 160 bytes: a WAP push may fill the message area, since its NULs
             // are already counted.
             return c.SendMsg_WapPush("1", std::string(58, 't').c_str(), url100.c_str());
         },
         0, ""},
        {"WAP push of 161 bytes",
         [&](IDrusilSMS& c) {
             // One more character in the title makes 161 bytes, past the end of the record.
             return c.SendMsg_WapPush("1", std::string(59, 't').c_str(), url100.c_str());
         },
         -5, "Message Too Long Error!"},
    };
    ASSERT_EQ(LogIn(client_), 0);
    std::size_t sent = 1;  // the log-in
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(client_), c.status);
        EXPECT_EQ(client_.Get_Message(), c.text);
        // Counts the requests expected to reach the gateway; those refused with -5 must leave no
        // trace there.
        if (c.status == 0) ++sent;
        EXPECT_TRUE(client_.connected());
    }
    // Only what fitted went out; the refused requests left the connection usable.
    EXPECT_EQ(client_.SendMsg("1", "after"), 0);
    client_.EndCon();
    const auto connections = Closed();
    EXPECT_EQ(connections[0].requests.size(), sent + 1);
    // A refused request must not have sent even a part of its record, which would shift every
    // request after it.
    EXPECT_EQ(connections[0].trailingBytes, 0u);
}

TEST_F(DrusilSMSTest, LogInThatDoesNotFitIsRefusedBeforeConnecting) {
    const std::string password(97, 'p');  // 4 + 98 bytes
    EXPECT_EQ(client_.StartCon(kLocal, gateway_.portText().c_str(), "abc", password.c_str()), -5);
    EXPECT_EQ(client_.Get_Message(), "Parameters Too Long Error!");
    EXPECT_FALSE(client_.connected());
    // The length is checked before any connection is made, so the gateway has seen nothing.
    EXPECT_TRUE(gateway_.connections().empty());
}

// ---- The connection's life -------------------------------------------------

TEST_F(DrusilSMSTest, EndConShutsDownAfterTheLastRequest) {
    // Scripted before the log-in, so the first answer is for the log-in and the second for the
    // send.
    gateway_.Script({Answer::Record(0), Answer::Record(0, "MID-1")});
    ASSERT_EQ(LogIn(client_), 0);
    ASSERT_EQ(client_.SendMsg("0912345678", "one"), 0);
    EXPECT_EQ(client_.Get_Message(), "MID-1");
    client_.EndCon();
    EXPECT_EQ(client_.Get_Message(), "");
    EXPECT_FALSE(client_.connected());
    const auto connections = Closed();
    EXPECT_EQ(connections[0].requests.size(), 2u);
    EXPECT_EQ(connections[0].trailingBytes, 0u);
    // The object can connect again.
    EXPECT_EQ(LogIn(client_), 0);
}

TEST_F(DrusilSMSTest, StartConAgainClosesThePreviousConnection) {
    ASSERT_EQ(LogIn(client_), 0);
    // No EndCon in between: StartCon itself has to give up the old connection.
    ASSERT_EQ(LogIn(client_), 0);
    EXPECT_TRUE(gateway_.WaitClosed(0));
    EXPECT_EQ(gateway_.connections().size(), 2u);
}

TEST_F(DrusilSMSTest, FailedStartConClosesThePreviousConnection) {
    ASSERT_EQ(LogIn(client_), 0);
    // The old connection is closed even though no new one takes its place, so a later request
    // cannot go to the gateway that was left.
    EXPECT_EQ(client_.StartCon("no-such-gateway.invalid", "1", "abc", "xyz"), -2);
    EXPECT_TRUE(gateway_.WaitClosed(0));
}

TEST_F(DrusilSMSTest, ReleasingTheObjectClosesItsConnection) {
    {
        // The inner block ends the client's life without EndCon, so only the destructor can close
        // the connection.
        DrusilSMS client(Fast());
        ASSERT_EQ(LogIn(client), 0);
    }
    EXPECT_TRUE(gateway_.WaitClosed(0));
}

TEST(DrusilSMSDefaults, TimeoutsAreSixSeconds) {
    // Built without arguments, unlike the fixture's client, so these are the values a caller gets
    // who sets none.
    DrusilSMS client;
    EXPECT_EQ(client.timeouts().connect, milliseconds(6000));
    EXPECT_EQ(client.timeouts().send, milliseconds(6000));
    EXPECT_EQ(client.timeouts().receive, milliseconds(6000));
    EXPECT_EQ(client.Get_Message(), "");
    EXPECT_EQ(client.Get_Send_MSISDN(), "");
}

}  // namespace
