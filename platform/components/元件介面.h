#pragma once
// The binary contract of an in-process component, in place of COM: what a
// component library (such as the SMS gateway client, smsclient/) and the
// program that creates its objects by ProgID (元件.h) both include. Header
// only, plain C++: a component includes it and links nothing of the program.
//
// Every interface derives from IUnknown (reference count and interface
// query); the library hands out a class factory through the C entry point
// DllGetClassObject, and the factory creates the object. Identifiers are GUID
// texts in braces; comparisons ignore case.

#include <cstdint>

namespace 元件 {

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

inline constexpr const char* IID_IUnknown = "{00000000-0000-0000-C000-000000000046}";
inline constexpr const char* IID_IClassFactory = "{00000001-0000-0000-C000-000000000046}";

// Identifiers and ProgIDs compare without regard to case; null matches nothing.
inline bool SameId(const char* a, const char* b) {
    if (!a || !b) return false;
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (; *a && *b; ++a, ++b)
        if (lower(*a) != lower(*b)) return false;
    return *a == *b;
}

// Name of the registration file kept beside the library in the program
// folder: one line per ProgID, "ProgID<TAB>absolute library path".
inline constexpr const char* kRegistrationFileName = "components.reg";

struct IUnknown {
    static constexpr const char* kIID = IID_IUnknown;
    virtual HRESULT QueryInterface(const char* iid, void** ppv) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

  protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    static constexpr const char* kIID = IID_IClassFactory;
    // Creates a new object and returns its interface iid in *ppv (one
    // reference, released by the caller).
    virtual HRESULT CreateInstance(const char* iid, void** ppv) = 0;
    // Keeps the library in memory while locked (DllCanUnloadNow answers S_FALSE).
    virtual HRESULT LockServer(bool lock) = 0;

  protected:
    ~IClassFactory() = default;
};

// The library's C entry points, as the program resolves them. classId is the
// CLSID or one of the class's ProgIDs.
extern "C" {
using DllGetClassObjectFunc = HRESULT (*)(const char* classId, const char* iid, void** ppv);
using DllCanUnloadNowFunc = HRESULT (*)();
using DllRegisterServerFunc = HRESULT (*)();
using DllUnregisterServerFunc = HRESULT (*)();
}

}  // namespace 元件
