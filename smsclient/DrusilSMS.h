#pragma once
// The SMS gateway client: one TCP connection to the gateway, one log-in, and
// one blocking exchange of fixed records per request: exactly one whole
// reply record answers each request, or the connection ends.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "smsclient/Export.h"
#include "smsclient/GatewayRecords.h"
#include "smsclient/IDrusilSMS.h"

struct sockaddr_in;

namespace corvane {

// Kept texts of the client's own failures.
inline constexpr const char* kTextConnect = "Socket Connect Error!";
inline constexpr const char* kTextHostName = "WinSock Get Domain IP Error!";
inline constexpr const char* kTextCreate = "Socket Create Error!";
inline constexpr const char* kTextSendTimeout = "Set send or recv TimeOut Error!";
inline constexpr const char* kTextReceiveTimeout = "Set recv or recv TimeOut Error!";
inline constexpr const char* kTextBlocking = "Set noblock or block Error!";
inline constexpr const char* kTextSend = "Socket Send Data Error!";
inline constexpr const char* kTextReceive = "Socket Receive Data Error!";
inline constexpr const char* kTextParametersTooLong = "Parameters Too Long Error!";
inline constexpr const char* kTextMessageTooLong = "Message Too Long Error!";
// A reply that is not exactly one record: less of it came within the receive
// time, or more bytes than a record.
inline constexpr const char* kTextIncompleteReply = "Socket Receive Incomplete Reply Error!";
inline constexpr const char* kTextReplyTooLong = "Socket Receive Reply Too Long Error!";

class CORVANE_EXPORT DrusilSMS final : public IDrusilSMS {
  public:
    struct Timeouts {
        std::chrono::milliseconds connect{6000};
        std::chrono::milliseconds send{6000};
        std::chrono::milliseconds receive{6000};
        // After a first read that is shorter than the reply record: the
        // pause after which bytes that are plainly not the gateway's are
        // taken as another service's whole answer. The gateway's record is
        // awaited whole within the receive time.
        std::chrono::milliseconds rest{200};
    };

    DrusilSMS();
    explicit DrusilSMS(const Timeouts& timeouts);
    ~DrusilSMS();
    DrusilSMS(const DrusilSMS&) = delete;
    DrusilSMS& operator=(const DrusilSMS&) = delete;

    const Timeouts& timeouts() const { return timeouts_; }
    // Takes effect from the next StartCon.
    void setTimeouts(const Timeouts& timeouts) { timeouts_ = timeouts; }
    bool connected() const { return socket_ >= 0; }

    HRESULT QueryInterface(const char* iid, void** ppv) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    short StartCon(const char* ServerName, const char* ServerPort, const char* UserID,
                   const char* Passwd) override;
    short SendMsg(const char* MobileNum, const char* SMSMessage) override;
    short SendMsg_Reserve(const char* MobileNum, const char* SMSMessage,
                          const char* Reserve_Time) override;
    short SendMsg_Expire(const char* MobileNum, const char* SMSMessage,
                         const char* Expire_Time) override;
    short SendMsg_Reserve_Expire(const char* MobileNum, const char* SMSMessage,
                                 const char* Reserve_Time, const char* Expire_Time) override;
    short SendMsg_WapPush(const char* MobileNum, const char* WapTitle, const char* WapURL) override;
    short QueryMsg(const char* MessageID) override;
    short QueryMsg_WapPush(const char* MessageID) override;
    short RecvMsg() override;
    std::string Get_Message() override;
    std::string Get_Send_MSISDN() override;
    void EndCon() override;

  private:
    void ClearTexts();
    void Close();
    short Fail(short status, const char* text);
    bool Connect(const sockaddr_in& address);
    bool SendRequest();
    // The number of bytes that came (a whole record is kReplySize), 0 when
    // nothing did. late: they came only after nothing had within the receive
    // time and the sending direction was shut down (a service that answers
    // at the end of the request).
    std::size_t ReceiveReply(bool* late);
    // What the host sent although the request could not be sent whole.
    std::size_t ReadWhatCame();
    // Whether bytes wait on the connection, unasked for.
    bool BytesWaiting() const;
    // Sends the built request and reads its reply; refuses a request that
    // did not fit its record without sending anything.
    short Exchange(RecordFit fit, bool keepSender = false);

    std::atomic<std::uint32_t> references_{0};
    RequestRecord request_{};
    ReplyRecord reply_{};
    int socket_ = -1;
    std::string message_;  // UTF-8
    std::string sender_;   // UTF-8
    Timeouts timeouts_;
};

}  // namespace corvane
