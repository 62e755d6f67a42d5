#pragma once
// The SMS gateway's two fixed records: the 266-byte request and the reply of
// at most 244 bytes. Texts are bytes of the gateway's code page (CP950).

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::size_t kRequestSize = 266;
inline constexpr std::size_t kReplySize = 244;

// Request fields.
inline constexpr std::size_t kKindOffset = 0;
inline constexpr std::size_t kCodingOffset = 1;
inline constexpr std::size_t kParameterLengthOffset = 4;
inline constexpr std::size_t kMessageLengthOffset = 5;
inline constexpr std::size_t kParameterOffset = 6;
inline constexpr std::size_t kParameterAreaSize = 100;
inline constexpr std::size_t kMessageOffset = 106;
inline constexpr std::size_t kMessageAreaSize = 160;
inline constexpr std::size_t kMaxTextBytes = kMessageAreaSize - 1;

// Reply fields.
inline constexpr std::size_t kStatusOffset = 0;
inline constexpr std::size_t kSenderOffset = 4;
inline constexpr std::size_t kSenderSize = 80;
inline constexpr std::size_t kReplyTextOffset = 84;
inline constexpr std::size_t kReplyTextSize = 160;

using RequestRecord = std::array<unsigned char, kRequestSize>;
using ReplyRecord = std::array<unsigned char, kReplySize>;

enum RequestKind : unsigned char {
    kLogIn = 0,
    kTextMessage = 1,
    kQueryMessage = 2,
    kReceiveMessage = 3,
    kWapPush = 13,
    kQueryWapPush = 14,
    kInternationalTextMessage = 15,
};

// Send modes of the text-message requests.
inline constexpr std::string_view kSendAtOnce = "01";
inline constexpr std::string_view kSendWithExpiry = "02";
inline constexpr std::string_view kSendScheduled = "03";
inline constexpr std::string_view kSendScheduledWithExpiry = "04";

// Whether a request fits its record. A request that does not fit is left
// cleared and must not be sent.
enum class RecordFit { kFits, kParametersTooLong, kMessageTooLong };

// Each builder clears the record first.
RecordFit BuildLogIn(RequestRecord& record, std::string_view account, std::string_view password);
// Kind 15 when the number begins with "+", else kind 1. Parameters: number,
// mode, then the times in the given order.
RecordFit BuildTextMessage(RequestRecord& record, std::string_view number, std::string_view mode,
                           std::initializer_list<std::string_view> times, std::string_view text);
RecordFit BuildWapPush(RequestRecord& record, std::string_view number, std::string_view url,
                       std::string_view title);
// kind is kQueryMessage or kQueryWapPush.
RecordFit BuildQuery(RequestRecord& record, RequestKind kind, std::string_view messageId);
void BuildReceive(RequestRecord& record);

struct ReplyFields {
    unsigned char status = 0;
    std::string senderNumber;  // at most 80 bytes, up to its first NUL
    std::string text;          // at most 160 bytes, up to its first NUL
};

ReplyFields ReadReply(const ReplyRecord& record);

// Whether a reply of `size` bytes can be the gateway's record: its sender
// field, up to its first NUL, holds no control byte, and it is not a line of
// text: a record holds binary fields and NUL-terminated texts, so two bytes or
// more with no NUL, all printable ASCII (or CR, LF, tab), are another
// service's words. A web server's "HTTP/1.1 400 Bad Request\r\n..." puts its
// line breaks in the sender field; "NO", or a one-line JSON reply, is text
// from its first byte to its last.
bool IsGatewayReply(const ReplyRecord& record, std::size_t size);

// Bytes as one line of readable text: printable ASCII as it is (a backslash
// doubled), CR, LF and tab as \r, \n and \t, every other byte as \xHH.
std::string EscapeBytes(const unsigned char* data, std::size_t size);

}  // namespace corvane
