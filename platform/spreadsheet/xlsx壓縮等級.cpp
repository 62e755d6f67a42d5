// The deflate level of the workbooks' parts. libxlsxwriter asks minizip for
// zlib's default level (6) and offers no setting for it; a sheet of a
// hundred thousand rows then spends about as long in deflate as its
// statement takes to read, where level 1 takes a third of that for a file
// about 30% larger. So the writer's call to minizip is answered here
// first (this library comes before minizip in the process's symbol search:
// only libxlsxwriter, which this library loads, needs minizip) and passed on
// to minizip's own with the level set. The parts stay standard deflated zip
// entries, whatever reads them.

#include <dlfcn.h>

namespace {
constexpr int 壓縮等級 = 1;       // zlib's Z_BEST_SPEED
constexpr int zlib預設等級 = -1;  // Z_DEFAULT_COMPRESSION
}  // namespace

extern "C" {
struct zip_fileinfo;
// minizip's declaration (zip.h), which is not installed with its library.
int zipOpenNewFileInZip4_64(void* file, const char* filename, const zip_fileinfo* zipfi,
                            const void* extrafield_local, unsigned size_extrafield_local,
                            const void* extrafield_global, unsigned size_extrafield_global,
                            const char* comment, int method, int level, int raw, int windowBits,
                            int memLevel, int strategy, const char* password,
                            unsigned long crcForCrypting, unsigned long versionMadeBy,
                            unsigned long flagBase, int zip64) {
    using 原函式 = decltype(&zipOpenNewFileInZip4_64);
    static const auto 原 = reinterpret_cast<原函式>(dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    if (!原) return -104;  // ZIP_INTERNALERROR
    return 原(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
              size_extrafield_global, comment, method, level == zlib預設等級 ? 壓縮等級 : level,
              raw, windowBits, memLevel, strategy, password, crcForCrypting, versionMadeBy,
              flagBase, zip64);
}
}
