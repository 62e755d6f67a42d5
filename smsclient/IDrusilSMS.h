#pragma once
// The binary contract between the SMS gateway client library (libCorvane.so)
// and the program that creates its object by ProgID. Header only: the program
// includes it and loads the library at run time; it never links against it.
//
// The shape follows an in-process component (platform/components/元件介面.h):
// the interface derives from IUnknown, the library hands out a class factory
// through the C entry point DllGetClassObject, and the factory creates the
// object.
//
// Texts crossing the interface are UTF-8; a null pointer counts as an empty
// text. The client converts them to the gateway's code page (Big5, CP950) and
// converts the gateway's texts back.

#include <cstdint>
#include <string>

#include "platform/components/元件介面.h"

namespace corvane {

// The component contract: result codes, IUnknown, IClassFactory, the entry points.
using namespace 元件;

// The server and its one class.
inline constexpr const char* kProgID = "Corvane.DrusilSMS";
inline constexpr const char* kVersionedProgID = "Corvane.DrusilSMS.1";
inline constexpr const char* kClassName = "DrusilSMS Class";
inline constexpr const char* CLSID_DrusilSMS = "{7066B6A4-5CBF-49C7-A6A8-210E2B6DAD99}";
inline constexpr const char* IID_IDrusilSMS = "{E6995926-9CF7-4271-9795-CA45439D77B4}";
inline constexpr const char* LIBID_CorvaneLib = "{E8AD38C0-F656-45B1-97AB-3BBA49C1CD8C}";
inline constexpr const char* APPID_Corvane = "{92C8F0A2-14D2-4041-9A8D-52A6E71439FC}";
inline constexpr const char* kVersion = "1.0.0.1";

// Client statuses below 0 (0 to 255 are the gateway's status byte).
inline constexpr short kStatusConnect = -1;      // not connected within the connect time-out
inline constexpr short kStatusHostName = -2;     // host name could not be resolved
inline constexpr short kStatusSocket = -3;       // socket could not be created or set up
inline constexpr short kStatusTransfer = -4;     // request not sent or reply not received
inline constexpr short kStatusRequestSize = -5;  // request does not fit the record; not sent
// The reply is not a gateway record (another service answers on the port);
// the connection is closed and Get_Message holds the bytes that came, as
// readable text (EscapeBytes of GatewayRecords.h: \r, \n, \xHH ...).
inline constexpr short kStatusForeignReply = -6;

// The SMS gateway client: one connection, one log-in, blocking calls. Every
// call but the two getters first empties both kept texts.
struct IDrusilSMS : IUnknown {
    static constexpr const char* kIID = IID_IDrusilSMS;

    // Connects to ServerName:ServerPort (leading digits of ServerPort) and
    // logs in; returns a client status or the log-in reply's status
    // (0 logged in). A previous connection of the object is closed first.
    virtual short StartCon(const char* ServerName, const char* ServerPort, const char* UserID,
                           const char* Passwd) = 0;
    virtual short SendMsg(const char* MobileNum, const char* SMSMessage) = 0;
    virtual short SendMsg_Reserve(const char* MobileNum, const char* SMSMessage,
                                  const char* Reserve_Time) = 0;
    virtual short SendMsg_Expire(const char* MobileNum, const char* SMSMessage,
                                 const char* Expire_Time) = 0;
    virtual short SendMsg_Reserve_Expire(const char* MobileNum, const char* SMSMessage,
                                         const char* Reserve_Time, const char* Expire_Time) = 0;
    virtual short SendMsg_WapPush(const char* MobileNum, const char* WapTitle,
                                  const char* WapURL) = 0;
    virtual short QueryMsg(const char* MessageID) = 0;
    virtual short QueryMsg_WapPush(const char* MessageID) = 0;
    virtual short RecvMsg() = 0;
    // The reply text of the last exchange, or the text of the last failure.
    virtual std::string Get_Message() = 0;
    // The sender number of the last successful RecvMsg.
    virtual std::string Get_Send_MSISDN() = 0;
    // Shuts down the sending direction and closes the connection.
    virtual void EndCon() = 0;

  protected:
    ~IDrusilSMS() = default;
};

}  // namespace corvane
