#include "TestGateway.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace gateway {
namespace {

constexpr int kPollMs = 10;

// Binds a TCP socket to 127.0.0.1 on a free port.
int BindLoopback(unsigned short& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("bind");
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool SendAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Answer Answer::Record(unsigned char status, std::string_view text, std::string_view sender) {
    Bytes record(corvane::kReplySize, 0);
    record[0] = status;
    record[1] = record[2] = record[3] = 0x7F;
    std::copy_n(sender.begin(), std::min(sender.size(), corvane::kSenderSize),
                record.begin() + corvane::kSenderOffset);
    std::copy_n(text.begin(), std::min(text.size(), corvane::kReplyTextSize),
                record.begin() + corvane::kReplyTextOffset);
    return Raw(std::move(record));
}

Answer Answer::Raw(Bytes bytes) {
    Answer a;
    a.pieces.push_back(std::move(bytes));
    return a;
}

Answer Answer::Split(const Answer& whole, std::size_t at, milliseconds pause) {
    const Bytes& bytes = whole.pieces.front();
    Answer a;
    a.pieces = {Bytes(bytes.begin(), bytes.begin() + at), Bytes(bytes.begin() + at, bytes.end())};
    a.pause = pause;
    return a;
}

Answer Answer::Close() {
    Answer a;
    a.kind = Kind::Close;
    return a;
}

Answer Answer::Silent() {
    Answer a;
    a.kind = Kind::Silent;
    return a;
}

Answer Answer::AtClose(Bytes bytes) {
    Answer a = Raw(std::move(bytes));
    a.kind = Kind::AtClose;
    return a;
}

TestGateway::TestGateway() {
    listener_ = BindLoopback(port_);
    if (listen(listener_, 8) != 0) {
        close(listener_);
        throw std::runtime_error("listen");
    }
    thread_ = std::thread([this] { Serve(); });
}

TestGateway::~TestGateway() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    thread_.join();
    close(listener_);
}

void TestGateway::Script(std::initializer_list<Answer> answers) {
    std::lock_guard lock(mutex_);
    script_.insert(script_.end(), answers.begin(), answers.end());
}

std::vector<Connection> TestGateway::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

bool TestGateway::WaitFor(const std::function<bool(const std::vector<Connection>&)>& condition,
                          milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return condition(connections_); });
}

bool TestGateway::WaitClosed(std::size_t index, milliseconds timeout) const {
    return WaitFor(
        [index](const std::vector<Connection>& c) {
            return c.size() > index && c[index].closedByClient;
        },
        timeout);
}

Answer TestGateway::NextAnswer() {
    std::lock_guard lock(mutex_);
    if (script_.empty()) return Answer::Record(0);
    Answer a = script_.front();
    script_.pop_front();
    return a;
}

void TestGateway::Changed() { changed_.notify_all(); }

void TestGateway::Serve() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            std::lock_guard lock(mutex_);
            connections_.emplace_back();
        }
        Changed();
        ServeConnection(fd);
        close(fd);
    }
}

void TestGateway::ServeConnection(int fd) {
    Bytes pending;
    bool silent = false;
    const Bytes* atClose = nullptr;
    Answer last;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        unsigned char buffer[512];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (atClose) SendAll(fd, *atClose);
            std::lock_guard lock(mutex_);
            connections_.back().closedByClient = true;
            connections_.back().trailingBytes = pending.size();
            changed_.notify_all();
            return;
        }
        pending.insert(pending.end(), buffer, buffer + n);
        while (pending.size() >= corvane::kRequestSize) {
            corvane::RequestRecord request;
            std::copy_n(pending.begin(), corvane::kRequestSize, request.begin());
            pending.erase(pending.begin(), pending.begin() + corvane::kRequestSize);
            {
                std::lock_guard lock(mutex_);
                connections_.back().requests.push_back(request);
            }
            Changed();
            if (silent) continue;
            Answer answer = NextAnswer();
            if (answer.kind == Answer::Kind::Close) return;
            if (answer.kind == Answer::Kind::Silent || answer.kind == Answer::Kind::AtClose) {
                silent = true;
                last = std::move(answer);
                if (last.kind == Answer::Kind::AtClose) atClose = &last.pieces.front();
                continue;
            }
            for (std::size_t i = 0; i < answer.pieces.size(); ++i) {
                if (i > 0) std::this_thread::sleep_for(answer.pause);
                if (!SendAll(fd, answer.pieces[i])) break;
            }
        }
    }
}

RefusingPort::RefusingPort() { fd_ = BindLoopback(port_); }

RefusingPort::~RefusingPort() { close(fd_); }

UnansweringPort::UnansweringPort() {
    listener_ = BindLoopback(port_);
    // A backlog of 0 holds one waiting connection; further ones are dropped.
    if (listen(listener_, 0) != 0) {
        close(listener_);
        throw std::runtime_error("listen");
    }
    queued_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port_);
    if (queued_ < 0 ||
        connect(queued_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (queued_ >= 0) close(queued_);
        close(listener_);
        throw std::runtime_error("connect");
    }
}

UnansweringPort::~UnansweringPort() {
    close(queued_);
    close(listener_);
}

}  // namespace gateway
