#include "smsclient/Corvane.h"

#include <dlfcn.h>

#include <filesystem>
#include <new>
#include <string>

#include "smsclient/DrusilSMS.h"
#include "smsclient/Module.h"
#include "smsclient/RegistrationFile.h"

namespace corvane {
namespace {

// The one class factory; its references hold the library like objects do.
class DrusilSMSFactory final : public IClassFactory {
  public:
    HRESULT QueryInterface(const char* iid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (!SameId(iid, IID_IUnknown) && !SameId(iid, IID_IClassFactory)) return E_NOINTERFACE;
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override {
        module::Lock();
        return 2;
    }
    std::uint32_t Release() override {
        module::Unlock();
        return 1;
    }
    HRESULT CreateInstance(const char* iid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        auto* object = new (std::nothrow) DrusilSMS();
        if (!object) return E_OUTOFMEMORY;
        object->AddRef();
        HRESULT hr = object->QueryInterface(iid, ppv);
        object->Release();  // the caller's reference remains, if any
        return hr;
    }
    HRESULT LockServer(bool lock) override {
        lock ? module::Lock() : module::Unlock();
        return S_OK;
    }
};

DrusilSMSFactory factory;

bool IsOurClass(const char* classId) {
    return SameId(classId, CLSID_DrusilSMS) || SameId(classId, kProgID) ||
           SameId(classId, kVersionedProgID);
}

// The absolute path of this library, as the loader found it. The address
// asked about is internal, so it lies in this copy of the library whatever
// else the process has loaded.
std::filesystem::path LibraryPath() {
    Dl_info info{};
    if (!dladdr(static_cast<const void*>(&factory), &info) || !info.dli_fname || !*info.dli_fname)
        return {};
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(info.dli_fname, ec);
    return ec ? std::filesystem::path() : path.lexically_normal();
}

HRESULT Register(bool add) {
    const std::filesystem::path library = LibraryPath();
    if (library.empty()) return SELFREG_E_CLASS;
    const std::string text = library.string();
    // The file is line- and tab-separated: such a path cannot be written.
    if (text.find_first_of("\t\r\n") != std::string::npos) return SELFREG_E_CLASS;
    const std::filesystem::path file = library.parent_path() / kRegistrationFileName;
    return UpdateRegistrationFile(file, {kProgID, kVersionedProgID}, add ? text : std::string())
               ? S_OK
               : SELFREG_E_CLASS;
}

}  // namespace
}  // namespace corvane

using namespace corvane;

HRESULT DllGetClassObject(const char* classId, const char* iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!IsOurClass(classId)) return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(iid, ppv);
}

HRESULT DllCanUnloadNow() { return module::locks.load() == 0 ? S_OK : S_FALSE; }

HRESULT DllRegisterServer() { return Register(true); }

HRESULT DllUnregisterServer() { return Register(false); }
