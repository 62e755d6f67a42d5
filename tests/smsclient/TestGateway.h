#pragma once
// A loopback SMS gateway for tests: listens on 127.0.0.1 on a free port,
// reads whole 266-byte requests however TCP splits them, answers each with
// the next scripted answer and records what every connection sent.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "smsclient/GatewayRecords.h"

namespace gateway {

using Bytes = std::vector<unsigned char>;
using std::chrono::milliseconds;

// One scripted answer to one request.
struct Answer {
    enum class Kind { Reply, Close, Silent, AtClose };
    Kind kind = Kind::Reply;
    std::vector<Bytes> pieces;  // written one after another
    milliseconds pause{0};      // between the pieces

    // A full 244-byte reply record: status, sender number at 4 and text at
    // 84 (raw bytes, cut to their fields; NUL only where room is left). The
    // three unread bytes after the status are not zero, as a gateway may
    // leave them.
    static Answer Record(unsigned char status, std::string_view text = {},
                         std::string_view sender = {});
    // Exactly these bytes.
    static Answer Raw(Bytes bytes);
    // The bytes in two pieces, cut at `at`, with a pause between them.
    static Answer Split(const Answer& whole, std::size_t at, milliseconds pause);
    // Closes the connection without a reply.
    static Answer Close();
    // Never answers; keeps reading until the client closes.
    static Answer Silent();
    // As a plain HTTP server that reads up to a line end: answers nothing
    // until the client shuts down its side, then writes the bytes and closes.
    static Answer AtClose(Bytes bytes);
};

struct Connection {
    std::vector<corvane::RequestRecord> requests;
    std::size_t trailingBytes = 0;  // an incomplete request left at the close
    bool closedByClient = false;    // the client shut down or closed its side
};

class TestGateway {
  public:
    TestGateway();
    ~TestGateway();
    TestGateway(const TestGateway&) = delete;
    TestGateway& operator=(const TestGateway&) = delete;

    unsigned short port() const { return port_; }
    std::string portText() const { return std::to_string(port_); }

    // Appends answers; when the script is used up, every request gets a full
    // record with status 0 and no text.
    void Script(std::initializer_list<Answer> answers);

    std::vector<Connection> connections() const;
    // Waits until the recorded connections satisfy the condition.
    bool WaitFor(const std::function<bool(const std::vector<Connection>&)>& condition,
                 milliseconds timeout = milliseconds(2000)) const;
    // Waits until connection `index` has been closed by the client.
    bool WaitClosed(std::size_t index, milliseconds timeout = milliseconds(2000)) const;

  private:
    void Serve();
    void ServeConnection(int fd);
    Answer NextAnswer();
    void Changed();

    int listener_ = -1;
    unsigned short port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Answer> script_;
    std::vector<Connection> connections_;
    bool stop_ = false;
    std::thread thread_;
};

// A port on 127.0.0.1 that is taken but where nothing listens: a connection
// to it is refused.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string portText() const { return std::to_string(port_); }

  private:
    int fd_ = -1;
    unsigned short port_ = 0;
};

// A port on 127.0.0.1 whose listener never accepts and whose queue of
// waiting connections is already full: a further connection is neither
// accepted nor refused, so connecting to it runs into the connect time-out.
class UnansweringPort {
  public:
    UnansweringPort();
    ~UnansweringPort();
    UnansweringPort(const UnansweringPort&) = delete;
    UnansweringPort& operator=(const UnansweringPort&) = delete;
    std::string portText() const { return std::to_string(port_); }

  private:
    int listener_ = -1;
    int queued_ = -1;
    unsigned short port_ = 0;
};

}  // namespace gateway
