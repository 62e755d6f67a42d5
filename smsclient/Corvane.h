#pragma once
// The library's four C entry points (the program resolves them by name; see
// the function types in IDrusilSMS.h).

#include "smsclient/Export.h"
#include "smsclient/IDrusilSMS.h"

extern "C" {
// Hands out the class factory of DrusilSMS; classId is its CLSID or one of
// its ProgIDs, iid IClassFactory or IUnknown.
CORVANE_EXPORT corvane::HRESULT DllGetClassObject(const char* classId, const char* iid, void** ppv);
// S_OK when no object, factory reference or server lock remains, else S_FALSE.
CORVANE_EXPORT corvane::HRESULT DllCanUnloadNow();
// Writes the class's ProgIDs with this library's absolute path into the
// registration file beside the library.
CORVANE_EXPORT corvane::HRESULT DllRegisterServer();
// Removes the class's ProgIDs from that file.
CORVANE_EXPORT corvane::HRESULT DllUnregisterServer();
}
