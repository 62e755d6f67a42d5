#include "smsclient/DrusilSMS.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "smsclient/Cp950.h"
#include "smsclient/Module.h"

namespace corvane {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// How long a host that has said nothing is given to answer once the request
// has ended.
constexpr milliseconds kLateAnswer{500};

// A text argument in the gateway's code page; null counts as empty.
std::string Arg(const char* text) { return text ? ToCp950(text) : std::string(); }

// The decimal number formed by the leading digits; none, or a number that is
// no port, gives 0, to which no connection can be made.
unsigned short LeadingPort(const std::string& text) {
    unsigned long port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        port = port * 10 + static_cast<unsigned long>(c - '0');
        if (port > 65535) return 0;
    }
    return static_cast<unsigned short>(port);
}

timeval ToTimeval(milliseconds ms) {
    // A zero time-out would mean "wait for ever" to the socket.
    long total = ms.count() > 0 ? static_cast<long>(ms.count()) : 1;
    return timeval{total / 1000, static_cast<suseconds_t>((total % 1000) * 1000)};
}

bool SetNonBlocking(int fd, bool on) {
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0) return false;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(fd, F_SETFL, flags) == 0;
}

// Waits until fd reports one of events, an error or a hang-up; returns the
// reported events, 0 when the time ran out.
short WaitFor(int fd, short events, milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        pollfd p{fd, events, 0};
        int n = poll(&p, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (n > 0) return p.revents;
        if (n == 0 || errno != EINTR) return 0;
    }
}

bool ResolveHost(const std::string& name, in_addr& address) {
    if (inet_pton(AF_INET, name.c_str(), &address) == 1) return true;
    if (name.empty()) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

}  // namespace

DrusilSMS::DrusilSMS() : DrusilSMS(Timeouts{}) {}

DrusilSMS::DrusilSMS(const Timeouts& timeouts) : timeouts_(timeouts) { module::Lock(); }

DrusilSMS::~DrusilSMS() {
    // Releasing the object ends its connection; a caller that forgot EndCon
    // must not leave the socket behind.
    Close();
    module::Unlock();
}

HRESULT DrusilSMS::QueryInterface(const char* iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (SameId(iid, IID_IUnknown) || SameId(iid, IID_IDrusilSMS)) {
        *ppv = static_cast<IDrusilSMS*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

std::uint32_t DrusilSMS::AddRef() { return ++references_; }

std::uint32_t DrusilSMS::Release() {
    std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
}

void DrusilSMS::ClearTexts() {
    message_.clear();
    sender_.clear();
}

void DrusilSMS::Close() {
    if (socket_ < 0) return;
    shutdown(socket_, SHUT_WR);
    close(socket_);
    socket_ = -1;
}

short DrusilSMS::Fail(short status, const char* text) {
    Close();
    message_ = text;
    return status;
}

bool DrusilSMS::Connect(const sockaddr_in& address) {
    if (address.sin_port == 0) return false;
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    if (errno != EINPROGRESS && errno != EINTR) return false;
    if (!(WaitFor(socket_, POLLOUT, timeouts_.connect) & POLLOUT)) return false;
    // Writable also after a refusal: the socket's error tells.
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

short DrusilSMS::StartCon(const char* ServerName, const char* ServerPort, const char* UserID,
                          const char* Passwd) {
    Close();
    ClearTexts();
    const std::string server = Arg(ServerName);
    const unsigned short port = LeadingPort(Arg(ServerPort));
    const RecordFit fit = BuildLogIn(request_, Arg(UserID), Arg(Passwd));
    if (fit != RecordFit::kFits) return Exchange(fit);  // refused before connecting

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (!ResolveHost(server, address.sin_addr)) return Fail(kStatusHostName, kTextHostName);

    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return Fail(kStatusSocket, kTextCreate);
    const timeval sendTimeout = ToTimeval(timeouts_.send);
    if (setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout) != 0)
        return Fail(kStatusSocket, kTextSendTimeout);
    const timeval receiveTimeout = ToTimeval(timeouts_.receive);
    if (setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &receiveTimeout, sizeof receiveTimeout) != 0)
        return Fail(kStatusSocket, kTextReceiveTimeout);
    if (!SetNonBlocking(socket_, true)) return Fail(kStatusSocket, kTextBlocking);
    if (!Connect(address)) return Fail(kStatusConnect, kTextConnect);
    if (!SetNonBlocking(socket_, false)) return Fail(kStatusSocket, kTextBlocking);

    // The log-in request was built above; a refused log-in leaves the
    // connection open for the caller's EndCon.
    return Exchange(RecordFit::kFits);
}

short DrusilSMS::SendMsg(const char* MobileNum, const char* SMSMessage) {
    ClearTexts();
    return Exchange(BuildTextMessage(request_, Arg(MobileNum), kSendAtOnce, {}, Arg(SMSMessage)));
}

short DrusilSMS::SendMsg_Reserve(const char* MobileNum, const char* SMSMessage,
                                 const char* Reserve_Time) {
    ClearTexts();
    return Exchange(BuildTextMessage(request_, Arg(MobileNum), kSendScheduled, {Arg(Reserve_Time)},
                                     Arg(SMSMessage)));
}

short DrusilSMS::SendMsg_Expire(const char* MobileNum, const char* SMSMessage,
                                const char* Expire_Time) {
    ClearTexts();
    return Exchange(BuildTextMessage(request_, Arg(MobileNum), kSendWithExpiry, {Arg(Expire_Time)},
                                     Arg(SMSMessage)));
}

short DrusilSMS::SendMsg_Reserve_Expire(const char* MobileNum, const char* SMSMessage,
                                        const char* Reserve_Time, const char* Expire_Time) {
    ClearTexts();
    return Exchange(BuildTextMessage(request_, Arg(MobileNum), kSendScheduledWithExpiry,
                                     {Arg(Reserve_Time), Arg(Expire_Time)}, Arg(SMSMessage)));
}

short DrusilSMS::SendMsg_WapPush(const char* MobileNum, const char* WapTitle, const char* WapURL) {
    ClearTexts();
    return Exchange(BuildWapPush(request_, Arg(MobileNum), Arg(WapURL), Arg(WapTitle)));
}

short DrusilSMS::QueryMsg(const char* MessageID) {
    ClearTexts();
    return Exchange(BuildQuery(request_, kQueryMessage, Arg(MessageID)));
}

short DrusilSMS::QueryMsg_WapPush(const char* MessageID) {
    ClearTexts();
    return Exchange(BuildQuery(request_, kQueryWapPush, Arg(MessageID)));
}

short DrusilSMS::RecvMsg() {
    ClearTexts();
    BuildReceive(request_);
    return Exchange(RecordFit::kFits, true);
}

std::string DrusilSMS::Get_Message() { return message_; }

std::string DrusilSMS::Get_Send_MSISDN() { return sender_; }

void DrusilSMS::EndCon() {
    ClearTexts();
    Close();
}

bool DrusilSMS::SendRequest() {
    if (socket_ < 0) return false;
    size_t sent = 0;
    while (sent < request_.size()) {
        // MSG_NOSIGNAL: a gateway that went away must not end the program.
        ssize_t n = send(socket_, request_.data() + sent, request_.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::size_t DrusilSMS::ReceiveReply(bool* late) {
    reply_.fill(0);
    *late = false;
    const auto deadline = Clock::now() + timeouts_.receive;
    ssize_t n;
    do {
        n = recv(socket_, reply_.data(), reply_.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // Nothing within the receive time. A service that reads up to a line
        // end or the end of its input (a plain HTTP server) answers only once
        // the request has ended: what it says then names it; the gateway
        // answers every request without that.
        shutdown(socket_, SHUT_WR);
        if (WaitFor(socket_, POLLIN, std::max(timeouts_.rest, kLateAnswer))) {
            n = recv(socket_, reply_.data(), reply_.size(), MSG_DONTWAIT);
            *late = n > 0;
        }
    }
    if (n <= 0) return 0;

    // The record is read whole, however TCP cuts it and however long its
    // pieces pause, within the receive time. Only bytes that are plainly
    // not the gateway's (another service's words) end the wait at a pause
    // of `rest`: nothing more is needed to name them.
    size_t got = static_cast<size_t>(n);
    while (got < reply_.size()) {
        auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        if (!WaitFor(socket_, POLLIN, std::min(timeouts_.rest, left))) {
            if (!IsGatewayReply(reply_, got)) break;
            continue;
        }
        n = recv(socket_, reply_.data() + got, reply_.size() - got, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) break;  // closed or failed before the record was whole
        got += static_cast<size_t>(n);
    }
    return got;
}

bool DrusilSMS::BytesWaiting() const {
    if (socket_ < 0) return false;
    pollfd p{socket_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) return false;
    unsigned char byte;
    return recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

std::size_t DrusilSMS::ReadWhatCame() {
    reply_.fill(0);
    if (socket_ < 0) return 0;
    std::size_t got = 0;
    while (got < reply_.size() && WaitFor(socket_, POLLIN, timeouts_.rest)) {
        const ssize_t n = recv(socket_, reply_.data() + got, reply_.size() - got, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

short DrusilSMS::Exchange(RecordFit fit, bool keepSender) {
    // Nothing that does not fit the record is sent; the connection stays.
    if (fit == RecordFit::kParametersTooLong) {
        message_ = kTextParametersTooLong;
        return kStatusRequestSize;
    }
    if (fit == RecordFit::kMessageTooLong) {
        message_ = kTextMessageTooLong;
        return kStatusRequestSize;
    }
    // Not the gateway: nothing of it is a status or a text. The bytes go back
    // as readable text for the caller's detail line.
    const auto foreign = [this](std::size_t got) {
        return Fail(kStatusForeignReply, EscapeBytes(reply_.data(), got).c_str());
    };
    // Bytes that no request of ours asked for (the rest of an earlier
    // reply, or a host that speaks first): an answer read now could be
    // theirs, so nothing is sent on this connection.
    if (BytesWaiting()) {
        const std::size_t came = ReadWhatCame();
        if (!IsGatewayReply(reply_, came)) return foreign(came);
        return Fail(kStatusTransfer, kTextReplyTooLong);
    }
    if (!SendRequest()) {
        // A host that spoke and closed before taking the request.
        if (const std::size_t came = ReadWhatCame(); came > 0) return foreign(came);
        return Fail(kStatusTransfer, kTextSend);
    }
    bool late = false;
    const std::size_t got = ReceiveReply(&late);
    if (got == 0) return Fail(kStatusTransfer, kTextReceive);
    if (!IsGatewayReply(reply_, got)) return foreign(got);
    // A record that came only after the receive time: too late to be the
    // answer to this request.
    if (late) return Fail(kStatusTransfer, kTextReceive);
    // One whole record answers one request. Less is no answer (a status
    // byte alone says nothing for sure); more would be read as the next
    // request's answer. Either ends the connection.
    if (got < reply_.size()) return Fail(kStatusTransfer, kTextIncompleteReply);
    if (BytesWaiting()) return Fail(kStatusTransfer, kTextReplyTooLong);
    const ReplyFields reply = ReadReply(reply_);
    message_ = FromCp950(reply.text);
    if (keepSender && reply.status == 0) sender_ = FromCp950(reply.senderNumber);
    return reply.status;
}

}  // namespace corvane
