// Registers the SMS gateway client as an installer does: loads the given
// library and calls its DllRegisterServer, which writes the registration file
// beside it. The library must lie in the program folder, where the program
// looks for that file.
//
//   corvane-register [-u] <path of libCorvane.so> <program folder>
//
// -u unregisters instead.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "smsclient/IDrusilSMS.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool unregister = argc > 1 && std::strcmp(argv[1], "-u") == 0;
    int first = unregister ? 2 : 1;
    if (argc - first != 2) {
        std::fprintf(stderr, "用法：corvane-register [-u] <元件程式庫> <程式資料夾>\n");
        return 2;
    }
    std::error_code ec;
    const fs::path library = fs::absolute(argv[first], ec).lexically_normal();
    const fs::path folder = fs::weakly_canonical(argv[first + 1], ec);
    if (ec || !fs::is_directory(folder)) {
        std::fprintf(stderr, "找不到程式資料夾：%s\n", argv[first + 1]);
        return 1;
    }
    if (fs::weakly_canonical(library.parent_path(), ec) != folder) {
        std::fprintf(stderr, "元件程式庫不在程式資料夾中：%s\n", library.c_str());
        return 1;
    }
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "無法載入元件程式庫：%s\n", dlerror());
        return 1;
    }
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto call = reinterpret_cast<corvane::DllRegisterServerFunc>(dlsym(handle, entry));
    if (!call) {
        std::fprintf(stderr, "元件程式庫沒有 %s：%s\n", entry, library.c_str());
        dlclose(handle);
        return 1;
    }
    corvane::HRESULT hr = call();
    dlclose(handle);
    if (hr != corvane::S_OK) {
        std::fprintf(stderr, "%s 失敗（0x%08X）：%s\n", entry, static_cast<unsigned>(hr),
                     library.c_str());
        return 1;
    }
    return 0;
}
