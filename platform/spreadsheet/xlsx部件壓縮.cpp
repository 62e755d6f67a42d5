// The deflate of the workbooks' parts. libxlsxwriter hands each part to
// minizip at zlib's default level (6), offers no setting for it, and
// minizip deflates it on the saving thread: a long sheet's XML (hundreds of
// megabytes) then takes about as long to deflate as its statement takes to
// read. So the writer's calls to minizip are answered here first (this
// library comes before minizip in the process's symbol search: only
// libxlsxwriter, which this library loads, needs minizip):
//  - every part is deflated at level 1, a third of the default's time for a
//    file about 30% larger;
//  - a deflated part is opened in minizip's raw mode and deflated here, cut
//    into pieces that worker threads deflate at once, pigz-style: each piece
//    a raw deflate primed with the last 32 KiB before it as its dictionary,
//    ended by a sync flush (the last by the stream's end), so the pieces
//    written one after the other in order are ONE standard deflate stream
//    that any zip reader inflates. The CRC-32s of the pieces are combined and
//    the entry closed with the part's size and CRC.
// A part no longer than one piece is deflated in one go on the saving
// thread. At most two pieces per worker are in flight (a sheet of any
// length costs some twenty megabytes at most), and every worker
// is joined before the entry's close returns (or as soon as it fails). A
// failure (deflate, write, memory) comes back as minizip's error code from
// the call it happened in, so libxlsxwriter fails the save.

#include "platform/spreadsheet/xlsx部件壓縮.h"

#include <dlfcn.h>
#include <xlsxwriter/third_party/zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

constexpr int 壓縮等級 = Z_BEST_SPEED;
constexpr std::size_t 字典位元組 = 32768;  // deflate's window
constexpr int 最多執行緒 = 8;
constexpr int 每執行緒區塊數 = 2;  // pieces in flight per worker

std::atomic<bool> g並行{true};
std::atomic<int> g執行緒數{0};
std::atomic<int> g寫入失敗{0};

// minizip's own function of that name (only its type is taken here, so
// nothing links against minizip itself).
template <typename F>
F minizip的(const char* 名稱) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, 名稱));
}

int 執行緒數() {
    const int 設定 = g執行緒數.load();
    if (設定 > 0) return 設定;
    const int 核心 = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(核心, 1, 最多執行緒);
}

using 位元組們 = std::vector<unsigned char>;

// One raw deflate stream at the fastest level, reused piece after piece.
class 壓縮器 {
  public:
    壓縮器() {
        好_ = deflateInit2(&流_, 壓縮等級, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~壓縮器() {
        if (好_) deflateEnd(&流_);
    }
    壓縮器(const 壓縮器&) = delete;
    壓縮器& operator=(const 壓縮器&) = delete;

    // Deflates 資料 (at most a piece) into 出, primed with the end of 前 (the
    // piece before, if any); the last piece ends the stream, any other ends
    // on a byte boundary by a sync flush. False on zlib's error.
    bool 壓縮(const 位元組們* 前, const 位元組們& 資料, bool 最後, 位元組們& 出) {
        if (!好_ || deflateReset(&流_) != Z_OK) return false;
        if (前 && !前->empty()) {
            const std::size_t n = std::min(前->size(), 字典位元組);
            if (deflateSetDictionary(&流_, 前->data() + 前->size() - n, static_cast<uInt>(n)) !=
                Z_OK)
                return false;
        }
        // Room for what sheet XML usually comes to, grown when it does not
        // fit, then cut to what it came to.
        出.resize(資料.size() / 4 + 64);
        流_.next_in = const_cast<Bytef*>(資料.data());
        流_.avail_in = static_cast<uInt>(資料.size());
        std::size_t 已寫 = 0;
        for (;;) {
            流_.next_out = 出.data() + 已寫;
            流_.avail_out = static_cast<uInt>(出.size() - 已寫);
            const int r = deflate(&流_, 最後 ? Z_FINISH : Z_SYNC_FLUSH);
            已寫 = 出.size() - 流_.avail_out;
            if (r == Z_STREAM_END) break;
            if (r != Z_OK) return false;
            if (!最後 && 流_.avail_in == 0 && 流_.avail_out > 0) break;
            if (流_.avail_out == 0) 出.resize(出.size() * 2);
        }
        出.resize(已寫);
        出.shrink_to_fit();
        return true;
    }

  private:
    z_stream 流_{};
    bool 好_ = false;
};

struct 區塊 {
    std::shared_ptr<const 位元組們> 資料, 前;
    bool 最後 = false;
    位元組們 出;
    uLong crc = 0;
    bool 完成 = false, 失敗 = false;

    void 壓縮(壓縮器& z) {
        失敗 = !z.壓縮(前.get(), *資料, 最後, 出);
        crc = crc32(crc32(0, Z_NULL, 0), 資料->data(), static_cast<uInt>(資料->size()));
    }
};

int 寫入zip(zipFile 檔, const 位元組們& 出) {
    int 剩 = g寫入失敗.load();
    while (剩 > 0 && !g寫入失敗.compare_exchange_weak(剩, 剩 - 1)) {
    }
    if (剩 == 1) return ZIP_ERRNO;
    static const auto 原 = minizip的<decltype(&zipWriteInFileInZip)>("zipWriteInFileInZip");
    if (!原) return ZIP_INTERNALERROR;
    return 原(檔, 出.data(), static_cast<unsigned>(出.size()));
}

// A deflated part being written: filled by the writer piece by piece,
// deflated by its workers, written into the zip in order on the saving
// thread. Only the thread saving the zip touches it, apart from the queue.
class 部件 {
  public:
    explicit 部件(zipFile 檔) : 檔_(檔), 執行緒上限_(執行緒數()) { 新區塊(); }
    ~部件() { 停止(); }
    部件(const 部件&) = delete;
    部件& operator=(const 部件&) = delete;

    int 寫入(const unsigned char* p, std::size_t n) {
        if (錯誤_ != ZIP_OK) return 錯誤_;
        while (n > 0) {
            // A full piece goes out only once a byte follows it: the last
            // piece is the one the close finds, never an empty one.
            if (目前_->size() == xlsx部件壓縮::區塊位元組 && 送出(false) != ZIP_OK) return 錯誤_;
            const std::size_t k = std::min(n, xlsx部件壓縮::區塊位元組 - 目前_->size());
            目前_->insert(目前_->end(), p, p + k);
            原大小_ += k;
            p += k;
            n -= k;
        }
        return ZIP_OK;
    }

    int 關閉() {
        if (錯誤_ == ZIP_OK && 送出(true) == ZIP_OK) 寫出完成的(0);
        停止();
        if (錯誤_ != ZIP_OK) return 錯誤_;
        static const auto 原 =
            minizip的<decltype(&zipCloseFileInZipRaw64)>("zipCloseFileInZipRaw64");
        return 原 ? 原(檔_, 原大小_, crc_) : ZIP_INTERNALERROR;
    }

    // Ends the part on a failure: workers joined, pieces freed, the error
    // kept for the calls that follow.
    int 失敗(int 錯誤) {
        錯誤_ = 錯誤;
        停止();
        目前_.reset();
        前_.reset();
        return 錯誤_;
    }

  private:
    void 新區塊() {
        auto b = std::make_shared<位元組們>();
        b->reserve(xlsx部件壓縮::區塊位元組);
        目前_ = std::move(b);
    }

    int 送出(bool 最後) {
        auto 塊 = std::make_shared<區塊>();
        塊->資料 = 目前_;
        塊->前 = 前_;
        塊->最後 = 最後;
        前_ = 目前_;
        if (!最後) 新區塊();
        // The part's only piece, and every piece when there is one thread,
        // is deflated right here.
        if (工人_.empty() && (最後 || 執行緒上限_ <= 1 || !開始工人())) {
            if (!本地_) 本地_ = std::make_unique<壓縮器>();
            塊->壓縮(*本地_);
            return 寫出(*塊);
        }
        {
            std::lock_guard 鎖(鎖_);
            待做_.push_back(塊);
            待寫_.push_back(塊);
        }
        有工作_.notify_one();
        return 寫出完成的(每執行緒區塊數 * 工人_.size());
    }

    // Writes the pieces done at the head of the queue, waiting for the
    // oldest while more than 保留 are in flight.
    int 寫出完成的(std::size_t 保留) {
        for (;;) {
            std::shared_ptr<區塊> 塊;
            {
                std::unique_lock 鎖(鎖_);
                if (待寫_.empty()) return ZIP_OK;
                if (待寫_.size() > 保留)
                    有完成_.wait(鎖, [&] { return 待寫_.front()->完成; });
                else if (!待寫_.front()->完成)
                    return ZIP_OK;
                塊 = std::move(待寫_.front());
                待寫_.pop_front();
            }
            if (寫出(*塊) != ZIP_OK) return 錯誤_;
        }
    }

    int 寫出(const 區塊& 塊) {
        if (塊.失敗) return 失敗(ZIP_INTERNALERROR);
        if (const int r = 寫入zip(檔_, 塊.出); r != ZIP_OK) return 失敗(r);
        crc_ = crc32_combine(crc_, 塊.crc, static_cast<z_off_t>(塊.資料->size()));
        return ZIP_OK;
    }

    bool 開始工人() {
        try {
            for (int i = 0; i < 執行緒上限_; ++i) 工人_.emplace_back([this] { 工作(); });
        } catch (...) {
            // As many as the system gave; none: the saving thread does it.
        }
        return !工人_.empty();
    }

    void 工作() {
        壓縮器 z;
        std::unique_lock 鎖(鎖_);
        for (;;) {
            有工作_.wait(鎖, [&] { return 停止_ || !待做_.empty(); });
            if (停止_) return;
            std::shared_ptr<區塊> 塊 = std::move(待做_.front());
            待做_.pop_front();
            鎖.unlock();
            try {
                塊->壓縮(z);
            } catch (...) {
                塊->失敗 = true;
            }
            鎖.lock();
            塊->完成 = true;
            有完成_.notify_all();
        }
    }

    void 停止() {
        {
            std::lock_guard 鎖(鎖_);
            停止_ = true;
            待做_.clear();
            待寫_.clear();
        }
        有工作_.notify_all();
        for (std::thread& t : 工人_) t.join();
        工人_.clear();
    }

    zipFile 檔_;
    const int 執行緒上限_;
    std::shared_ptr<位元組們> 目前_;
    std::shared_ptr<const 位元組們> 前_;
    std::uint64_t 原大小_ = 0;
    uLong crc_ = crc32(0, Z_NULL, 0);
    int 錯誤_ = ZIP_OK;
    std::unique_ptr<壓縮器> 本地_;

    std::mutex 鎖_;
    std::condition_variable 有工作_, 有完成_;
    std::deque<std::shared_ptr<區塊>> 待做_, 待寫_;
    std::vector<std::thread> 工人_;
    bool 停止_ = false;
};

// The parts being written, by zip: several workbooks may be saved at once.
std::mutex g部件鎖;
std::unordered_map<zipFile, std::unique_ptr<部件>> g部件們;

部件* 找部件(zipFile 檔) {
    std::lock_guard 鎖(g部件鎖);
    const auto it = g部件們.find(檔);
    return it == g部件們.end() ? nullptr : it->second.get();
}

std::unique_ptr<部件> 取出部件(zipFile 檔) {
    std::lock_guard 鎖(g部件鎖);
    const auto it = g部件們.find(檔);
    if (it == g部件們.end()) return nullptr;
    std::unique_ptr<部件> p = std::move(it->second);
    g部件們.erase(it);
    return p;
}

}  // namespace

namespace xlsx部件壓縮 {
void 設定並行(bool 開) { g並行 = 開; }
void 設定執行緒數(int 數) { g執行緒數 = std::max(數, 0); }
void 設定寫入失敗(int 第幾次) { g寫入失敗 = std::max(第幾次, 0); }
}  // namespace xlsx部件壓縮

extern "C" {

int zipOpenNewFileInZip4_64(zipFile file, const char* filename, const zip_fileinfo* zipfi,
                            const void* extrafield_local, uInt size_extrafield_local,
                            const void* extrafield_global, uInt size_extrafield_global,
                            const char* comment, int method, int level, int raw, int windowBits,
                            int memLevel, int strategy, const char* password, uLong crcForCrypting,
                            uLong versionMadeBy, uLong flagBase, int zip64) {
    static const auto 原 = minizip的<decltype(&zipOpenNewFileInZip4_64)>("zipOpenNewFileInZip4_64");
    if (!原) return ZIP_INTERNALERROR;
    取出部件(file);  // what a failed part left on this zip
    if (level == Z_DEFAULT_COMPRESSION) level = 壓縮等級;
    // The level still goes to minizip in raw mode: it tells the entry's
    // flag bits.
    const bool 接手 = g並行 && method == Z_DEFLATED && !raw && !password && level == 壓縮等級;
    const int r =
        原(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
           size_extrafield_global, comment, method, level, 接手 ? 1 : raw, windowBits, memLevel,
           strategy, password, crcForCrypting, versionMadeBy, flagBase, zip64);
    if (r != ZIP_OK || !接手) return r;
    try {
        auto p = std::make_unique<部件>(file);
        std::lock_guard 鎖(g部件鎖);
        g部件們[file] = std::move(p);
    } catch (...) {
        return ZIP_INTERNALERROR;
    }
    return ZIP_OK;
}

int zipWriteInFileInZip(zipFile file, const void* buf, unsigned len) {
    部件* p = 找部件(file);
    if (!p) {
        static const auto 原 = minizip的<decltype(&zipWriteInFileInZip)>("zipWriteInFileInZip");
        return 原 ? 原(file, buf, len) : ZIP_INTERNALERROR;
    }
    try {
        return p->寫入(static_cast<const unsigned char*>(buf), len);
    } catch (...) {
        return p->失敗(ZIP_INTERNALERROR);
    }
}

int zipCloseFileInZip(zipFile file) {
    const std::unique_ptr<部件> p = 取出部件(file);
    if (!p) {
        static const auto 原 = minizip的<decltype(&zipCloseFileInZip)>("zipCloseFileInZip");
        return 原 ? 原(file) : ZIP_INTERNALERROR;
    }
    try {
        return p->關閉();
    } catch (...) {
        return p->失敗(ZIP_INTERNALERROR);
    }
}

int zipClose(zipFile file, const char* global_comment) {
    取出部件(file);
    static const auto 原 = minizip的<decltype(&zipClose)>("zipClose");
    return 原 ? 原(file, global_comment) : ZIP_INTERNALERROR;
}
}
