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
//
// A sheet written out row by row can instead have its rows deflated as they
// are written (預壓資料): the writer's temporary file for the rows is a
// stdio stream of ours whose bytes go through the same pieces and workers
// into an unnamed file of the workbook's folder, each piece ended by a sync
// flush. At the save the writer copies nothing from it, so the sheet's part
// comes here as the sheet without its rows; the close deflates the part up
// to "<sheetData>", copies the stored pieces after it, and deflates the rest:
// one stream, its CRC combined from the three. The rows' XML is then
// neither copied from file to file nor deflated while the save waits.

#include "platform/spreadsheet/xlsx部件壓縮.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter/third_party/zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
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
std::atomic<bool> g預壓{true};
std::atomic<int> g暫存寫入失敗{0};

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
    bool 收尾 = false;  // ends the stream (else a sync flush ends it)
    位元組們 出;
    uLong crc = 0;
    bool 完成 = false, 失敗 = false;

    void 壓縮(壓縮器& z) {
        失敗 = !z.壓縮(前.get(), *資料, 收尾, 出);
        crc = crc32(crc32(0, Z_NULL, 0), 資料->data(), static_cast<uInt>(資料->size()));
    }
};

// Counts a write down to the one a test asked to fail: true for that one.
bool 消耗失敗(std::atomic<int>& 計數) {
    int 剩 = 計數.load();
    while (剩 > 0 && !計數.compare_exchange_weak(剩, 剩 - 1)) {
    }
    return 剩 == 1;
}

int 寫入zip(zipFile 檔, const unsigned char* p, std::size_t n) {
    if (消耗失敗(g寫入失敗)) return ZIP_ERRNO;
    static const auto 原 = minizip的<decltype(&zipWriteInFileInZip)>("zipWriteInFileInZip");
    if (!原) return ZIP_INTERNALERROR;
    return 原(檔, p, static_cast<unsigned>(n));
}

// Bytes deflated into one raw deflate stream, piece by piece: a full piece
// goes to the workers, and the pieces done are handed to 寫出_ in order on
// the thread that writes the bytes. Only that thread touches it, apart from
// the queue.
class 壓縮管線 {
  public:
    using 寫出函式 = std::function<int(const 位元組們&)>;  // a zip code

    壓縮管線(寫出函式 寫, int 執行緒上限) : 寫出_(std::move(寫)), 執行緒上限_(執行緒上限) {
        新區塊();
    }
    ~壓縮管線() { 停止(); }
    壓縮管線(const 壓縮管線&) = delete;
    壓縮管線& operator=(const 壓縮管線&) = delete;

    int 寫入(const unsigned char* p, std::size_t n) {
        if (錯誤_ != ZIP_OK) return 錯誤_;
        if (!目前_) return 失敗(ZIP_INTERNALERROR);  // written after its end
        while (n > 0) {
            // A full piece goes out only once a byte follows it: the last
            // piece is the one the end finds, never an empty one.
            if (目前_->size() == xlsx部件壓縮::區塊位元組 && 送出(false, false) != ZIP_OK)
                return 錯誤_;
            const std::size_t k = std::min(n, xlsx部件壓縮::區塊位元組 - 目前_->size());
            目前_->insert(目前_->end(), p, p + k);
            原大小_ += k;
            p += k;
            n -= k;
        }
        return ZIP_OK;
    }

    // The rest deflated and handed out, every worker joined. 收尾 ends the
    // stream; without it the last piece ends on a sync flush (the stream
    // goes on in bytes deflated elsewhere) and no piece is made of nothing.
    int 結束(bool 收尾) {
        if (錯誤_ == ZIP_OK && 目前_ && (收尾 || !目前_->empty())) 送出(true, 收尾);
        if (錯誤_ == ZIP_OK) 寫出完成的(0);
        停止();
        目前_.reset();
        前_.reset();
        return 錯誤_;
    }

    // Ends it on a failure: workers joined, pieces freed, the error kept for
    // the calls that follow.
    int 失敗(int 錯誤) {
        錯誤_ = 錯誤;
        停止();
        目前_.reset();
        前_.reset();
        return 錯誤_;
    }

    int 錯誤() const { return 錯誤_; }
    std::uint64_t 原大小() const { return 原大小_; }
    uLong crc() const { return crc_; }

  private:
    // The pieces' buffers, kept for the pieces that follow once written
    // (a new one costs its pages' faults on the writing thread). A piece
    // can be let go on a worker, or after the pipeline.
    struct 塊池 {
        std::mutex 鎖;
        std::vector<std::unique_ptr<位元組們>> 空;
    };

    void 新區塊() {
        std::unique_ptr<位元組們> b;
        {
            std::lock_guard 鎖(池_->鎖);
            if (!池_->空.empty()) {
                b = std::move(池_->空.back());
                池_->空.pop_back();
            }
        }
        if (!b) {
            b = std::make_unique<位元組們>();
            b->reserve(xlsx部件壓縮::區塊位元組);
        }
        b->clear();
        目前_ = std::shared_ptr<位元組們>(b.release(), [池 = 池_](位元組們* p) {
            std::unique_ptr<位元組們> 塊(p);
            std::lock_guard 鎖(池->鎖);
            if (池->空.size() < 每執行緒區塊數 * 最多執行緒 + 2) 池->空.push_back(std::move(塊));
        });
    }

    int 送出(bool 末塊, bool 收尾) {
        auto 塊 = std::make_shared<區塊>();
        塊->資料 = 目前_;
        塊->前 = 前_;
        塊->收尾 = 收尾;
        前_ = 目前_;
        if (末塊)
            目前_.reset();
        else
            新區塊();
        // A stream's only piece, and every piece when there is one thread,
        // is deflated right here.
        if (工人_.empty() && (末塊 || 執行緒上限_ <= 1 || !開始工人())) {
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

    // Hands out the pieces done at the head of the queue, waiting for the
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
        if (const int r = 寫出_(塊.出); r != ZIP_OK) return 失敗(r);
        crc_ = crc32_combine(crc_, 塊.crc, static_cast<z_off_t>(塊.資料->size()));
        return ZIP_OK;
    }

    bool 開始工人() {
        try {
            for (int i = 0; i < 執行緒上限_; ++i) 工人_.emplace_back([this] { 工作(); });
        } catch (...) {
            // As many as the system gave; none: the writing thread does it.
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

    寫出函式 寫出_;
    const int 執行緒上限_;
    std::shared_ptr<塊池> 池_ = std::make_shared<塊池>();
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

// A new unnamed file in 資料夾 for reading and writing, gone with its last
// close (or with the process); nullptr when the folder takes none.
FILE* 無名暫存檔(const char* 資料夾) {
    int fd = open(資料夾, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A file system without unnamed files: a named one, unlinked at once.
        std::string 名 = std::string(資料夾) + "/.tallyforge-XXXXXX";
        fd = mkostemp(名.data(), O_CLOEXEC);
        if (fd < 0) return nullptr;
        unlink(名.c_str());
    }
    FILE* f = fdopen(fd, "w+b");
    if (!f) close(fd);
    return f;
}

}  // namespace

// A sheet's rows deflated as they are written, into a temporary file of the
// workbook's folder; the save copies those bytes into the sheet's part.
class xlsx部件壓縮::預壓資料 {
  public:
    explicit 預壓資料(FILE* 暫存)
        : 暫存_(暫存),
          管線_([this](const 位元組們& 出) { return 存入(出); }, std::min(執行緒數(), 4)) {}
    ~預壓資料() {
        管線_.失敗(ZIP_INTERNALERROR);
        if (暫存_) fclose(暫存_);
    }
    預壓資料(const 預壓資料&) = delete;
    預壓資料& operator=(const 預壓資料&) = delete;

    int 寫入(const unsigned char* p, std::size_t n) {
        if (已結束_) return 管線_.失敗(ZIP_INTERNALERROR);
        return 管線_.寫入(p, n);
    }

    // The rows' end: the last piece deflated and stored.
    void 結束() {
        if (已結束_) return;
        已結束_ = true;
        if (管線_.結束(false) == ZIP_OK && fflush(暫存_) != 0) 管線_.失敗(ZIP_ERRNO);
    }

    bool 已結束() const { return 已結束_; }
    bool 已關閉() const { return 已關閉_; }
    int 錯誤() const { return 管線_.錯誤(); }
    std::uint64_t 原大小() const { return 管線_.原大小(); }
    uLong crc() const { return 管線_.crc(); }

    // The deflated rows into the zip's open entry, from the start.
    int 抄入(zipFile 檔) {
        if (fseek(暫存_, 0, SEEK_SET) != 0) return ZIP_ERRNO;
        位元組們 緩衝(std::size_t{1} << 20);
        std::uint64_t 已抄 = 0;
        for (;;) {
            const std::size_t n = fread(緩衝.data(), 1, 緩衝.size(), 暫存_);
            if (n == 0) break;
            if (const int r = 寫入zip(檔, 緩衝.data(), n); r != ZIP_OK) return r;
            已抄 += n;
        }
        return ferror(暫存_) || 已抄 != 已存_ ? ZIP_ERRNO : ZIP_OK;
    }

    // The stdio stream the writer takes for the sheet's rows: what is written
    // is deflated here; a read finds nothing (the rows never come back
    // through it), a seek goes nowhere, the close ends the rows.
    struct 餅乾 {
        std::shared_ptr<預壓資料> 資料;
    };

    static ssize_t 寫(void* c, const char* p, size_t n) {
        auto* 餅 = static_cast<餅乾*>(c);
        if (餅->資料->寫入(reinterpret_cast<const unsigned char*>(p), n) != ZIP_OK) {
            errno = EIO;
            return 0;
        }
        return static_cast<ssize_t>(n);
    }
    static ssize_t 讀(void*, char*, size_t) { return 0; }
    static int 移(void*, off64_t* 位置, int) {
        *位置 = 0;
        return 0;
    }
    static int 關(void* c) {
        auto* 餅 = static_cast<餅乾*>(c);
        餅->資料->結束();
        餅->資料->已關閉_ = true;
        delete 餅;
        return 0;
    }

  private:
    int 存入(const 位元組們& 出) {
        if (消耗失敗(g暫存寫入失敗)) return ZIP_ERRNO;
        if (fwrite(出.data(), 1, 出.size(), 暫存_) != 出.size()) return ZIP_ERRNO;
        已存_ += 出.size();
        return ZIP_OK;
    }

    FILE* 暫存_;
    壓縮管線 管線_;
    std::uint64_t 已存_ = 0;
    bool 已結束_ = false;
    bool 已關閉_ = false;  // its stream closed
};

namespace {

using xlsx部件壓縮::預壓資料;

// The saves on this thread: the parts whose rows were deflated beforehand.
thread_local std::vector<std::pair<std::string, std::shared_ptr<預壓資料>>>* t預壓登記 = nullptr;

std::shared_ptr<預壓資料> 取出預壓(const char* 名稱) {
    if (!t預壓登記 || !名稱) return nullptr;
    for (auto& [名, 資料] : *t預壓登記)
        if (資料 && 名 == 名稱) return std::move(資料);
    return nullptr;
}

// The sheet's rows go between these two tags, which the writer writes next
// to each other when the rows went to a file of their own.
constexpr char 表資料標籤[] = "<sheetData></sheetData>";
constexpr std::size_t 表資料開頭長 = sizeof "<sheetData>" - 1;

// A deflated part being written: through the pipeline into the zip; or,
// when its rows were deflated beforehand, the writer's bytes kept (the
// sheet without its rows) and the whole put together at the close.
class 部件 {
  public:
    部件(zipFile 檔, std::shared_ptr<預壓資料> 預壓)
        : 檔_(檔), 預壓_(std::move(預壓)), 管線_(寫入條目(), 預壓_ ? 1 : 執行緒數()) {}

    int 寫入(const unsigned char* p, std::size_t n) {
        if (!預壓_) return 管線_.寫入(p, n);
        if (管線_.錯誤() != ZIP_OK) return 管線_.錯誤();
        外框_.insert(外框_.end(), p, p + n);
        return ZIP_OK;
    }

    int 關閉() {
        if (預壓_ && 預壓_->原大小() > 0) return 接上預壓();
        if (預壓_ && !外框_.empty() && 管線_.寫入(外框_.data(), 外框_.size()) != ZIP_OK)
            return 管線_.錯誤();
        if (管線_.結束(true) != ZIP_OK) return 管線_.錯誤();
        return 關閉條目(管線_.原大小(), 管線_.crc());
    }

    int 失敗(int 錯誤) { return 管線_.失敗(錯誤); }

  private:
    // The sheet up to its rows' opening tag, the rows as deflated before,
    // the rest of the sheet: one deflate stream, its CRC and size combined.
    int 接上預壓() {
        預壓資料& 列 = *預壓_;
        if (列.錯誤() != ZIP_OK) return 失敗(列.錯誤());
        const auto 起 = std::search(外框_.begin(), 外框_.end(), std::begin(表資料標籤),
                                    std::end(表資料標籤) - 1);
        if (!列.已結束() || 起 == 外框_.end()) return 失敗(ZIP_INTERNALERROR);
        const std::size_t 頭長 = static_cast<std::size_t>(起 - 外框_.begin()) + 表資料開頭長;
        if (管線_.寫入(外框_.data(), 頭長) != ZIP_OK || 管線_.結束(false) != ZIP_OK)
            return 管線_.錯誤();
        if (const int r = 列.抄入(檔_); r != ZIP_OK) return 失敗(r);
        壓縮管線 尾(寫入條目(), 1);
        if (尾.寫入(外框_.data() + 頭長, 外框_.size() - 頭長) != ZIP_OK || 尾.結束(true) != ZIP_OK)
            return 失敗(尾.錯誤());
        uLong crc = crc32_combine(管線_.crc(), 列.crc(), static_cast<z_off_t>(列.原大小()));
        crc = crc32_combine(crc, 尾.crc(), static_cast<z_off_t>(尾.原大小()));
        return 關閉條目(管線_.原大小() + 列.原大小() + 尾.原大小(), crc);
    }

    // Deflated bytes into this part's entry.
    壓縮管線::寫出函式 寫入條目() {
        return [this](const 位元組們& 出) { return 寫入zip(檔_, 出.data(), 出.size()); };
    }

    int 關閉條目(std::uint64_t 原大小, uLong crc) {
        static const auto 原 =
            minizip的<decltype(&zipCloseFileInZipRaw64)>("zipCloseFileInZipRaw64");
        return 原 ? 原(檔_, 原大小, crc) : ZIP_INTERNALERROR;
    }

    zipFile 檔_;
    std::shared_ptr<預壓資料> 預壓_;
    位元組們 外框_;  // the sheet's bytes without its rows
    壓縮管線 管線_;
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
void 設定預壓(bool 開) { g預壓 = 開; }
void 設定暫存寫入失敗(int 第幾次) { g暫存寫入失敗 = std::max(第幾次, 0); }

預壓檔 開啟預壓(const char* 資料夾) {
    if (!g預壓 || !g並行 || !資料夾) return {};
    FILE* 暫存 = 無名暫存檔(資料夾);
    if (!暫存) return {};
    預壓檔 結果;
    try {
        結果.資料 = std::make_shared<預壓資料>(暫存);
    } catch (...) {
        fclose(暫存);
        return {};
    }
    auto* 餅 = new (std::nothrow) 預壓資料::餅乾{結果.資料};
    if (!餅) return {};
    結果.檔 = fopencookie(餅, "w+", {預壓資料::讀, 預壓資料::寫, 預壓資料::移, 預壓資料::關});
    if (!結果.檔) {
        delete 餅;
        return {};
    }
    return 結果;
}

bool 已關閉(const 預壓資料& 資料) { return 資料.已關閉(); }

預壓登記::預壓登記(std::vector<std::pair<std::string, std::shared_ptr<預壓資料>>> 們)
    : 們_(std::move(們)), 前_(t預壓登記) {
    t預壓登記 = &們_;
}

預壓登記::~預壓登記() { t預壓登記 = 前_; }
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
    // A sheet whose rows were deflated beforehand is put together here
    // whatever the switches say now: minizip never saw its rows.
    std::shared_ptr<預壓資料> 預壓 = 取出預壓(filename);
    const bool 可接 = method == Z_DEFLATED && !raw && !password && level == 壓縮等級;
    if (預壓 && !可接) return ZIP_INTERNALERROR;
    const bool 接手 = 可接 && (g並行 || 預壓);
    // The level still goes to minizip in raw mode: it tells the entry's
    // flag bits.
    const int r =
        原(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
           size_extrafield_global, comment, method, level, 接手 ? 1 : raw, windowBits, memLevel,
           strategy, password, crcForCrypting, versionMadeBy, flagBase, zip64);
    if (r != ZIP_OK || !接手) return r;
    try {
        auto p = std::make_unique<部件>(file, std::move(預壓));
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
