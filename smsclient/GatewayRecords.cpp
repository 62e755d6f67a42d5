#include "smsclient/GatewayRecords.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace corvane {
namespace {

// Up to the first NUL: the texts are C strings on both sides of the wire.
std::string_view UpToNul(std::string_view s) {
    return s.substr(0, std::min(s.find('\0'), s.size()));
}

using Texts = std::span<const std::string_view>;

size_t PackedSize(Texts texts) {
    size_t n = 0;
    for (std::string_view t : texts) n += UpToNul(t).size() + 1;
    return n;
}

// Writes each text and its NUL from offset on; returns the bytes used.
size_t Pack(RequestRecord& record, size_t offset, Texts texts) {
    size_t at = offset;
    for (std::string_view t : texts) {
        t = UpToNul(t);
        std::memcpy(record.data() + at, t.data(), t.size());
        at += t.size() + 1;  // the NUL is already there: the record was cleared
    }
    return at - offset;
}

RecordFit Start(RequestRecord& record, RequestKind kind, unsigned char coding, Texts parameters) {
    record.fill(0);
    if (PackedSize(parameters) > kParameterAreaSize) return RecordFit::kParametersTooLong;
    record[kKindOffset] = kind;
    record[kCodingOffset] = coding;
    record[kParameterLengthOffset] =
        static_cast<unsigned char>(Pack(record, kParameterOffset, parameters));
    return RecordFit::kFits;
}

RecordFit Start(RequestRecord& record, RequestKind kind, unsigned char coding,
                std::initializer_list<std::string_view> parameters) {
    return Start(record, kind, coding, Texts(parameters.begin(), parameters.size()));
}

// Fills the message area; a text-message text counts without its NUL, the
// texts of a WAP push with theirs.
RecordFit Message(RequestRecord& record, Texts texts, bool countNuls) {
    size_t size = PackedSize(texts);
    if (size > kMessageAreaSize) {
        record.fill(0);
        return RecordFit::kMessageTooLong;
    }
    Pack(record, kMessageOffset, texts);
    record[kMessageLengthOffset] = static_cast<unsigned char>(countNuls ? size : size - 1);
    return RecordFit::kFits;
}

}  // namespace

RecordFit BuildLogIn(RequestRecord& record, std::string_view account, std::string_view password) {
    return Start(record, kLogIn, 0, {account, password});
}

RecordFit BuildTextMessage(RequestRecord& record, std::string_view number, std::string_view mode,
                           std::initializer_list<std::string_view> times, std::string_view text) {
    number = UpToNul(number);
    RequestKind kind = number.starts_with('+') ? kInternationalTextMessage : kTextMessage;
    std::string_view parameters[4] = {number, mode};
    size_t count = 2;
    for (std::string_view t : times)
        if (count < std::size(parameters)) parameters[count++] = t;
    RecordFit fit = Start(record, kind, 1, Texts(parameters, count));
    if (fit != RecordFit::kFits) return fit;
    std::string_view message[] = {text};
    return Message(record, message, false);
}

RecordFit BuildWapPush(RequestRecord& record, std::string_view number, std::string_view url,
                       std::string_view title) {
    RecordFit fit = Start(record, kWapPush, 1, {number, kSendAtOnce});
    if (fit != RecordFit::kFits) return fit;
    std::string_view message[] = {url, title};
    return Message(record, message, true);
}

RecordFit BuildQuery(RequestRecord& record, RequestKind kind, std::string_view messageId) {
    return Start(record, kind, 0, {messageId});
}

void BuildReceive(RequestRecord& record) { Start(record, kReceiveMessage, 0, Texts{}); }

ReplyFields ReadReply(const ReplyRecord& record) {
    auto field = [&](size_t offset, size_t width) {
        const char* p = reinterpret_cast<const char*>(record.data() + offset);
        return std::string(p, strnlen(p, width));
    };
    ReplyFields f;
    f.status = record[kStatusOffset];
    f.senderNumber = field(kSenderOffset, kSenderSize);
    f.text = field(kReplyTextOffset, kReplyTextSize);
    return f;
}

bool IsGatewayReply(const ReplyRecord& record, std::size_t size) {
    for (size_t i = kSenderOffset; i < kSenderOffset + kSenderSize; ++i) {
        const unsigned char c = record[i];
        if (c == 0) break;
        if (c < 0x20 || c == 0x7F) return false;
    }
    size = std::min(size, record.size());
    if (size < 2) return true;  // a status alone
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = record[i];
        const bool text = (c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n' || c == '\t';
        if (!text) return true;
    }
    return false;
}

std::string EscapeBytes(const unsigned char* data, std::size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = data[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c >= 0x20 && c < 0x7F) {
                    out += static_cast<char>(c);
                } else {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                }
        }
    }
    return out;
}

}  // namespace corvane
