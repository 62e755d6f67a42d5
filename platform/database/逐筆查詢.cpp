#include "platform/database/逐筆查詢.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/database/資料庫.h"
#include "platform/database/資料庫內部.h"

using namespace 資料庫內部;

namespace {

// A row's columns as the read-ahead thread copies them, one after another:
// a type byte, then an int64 or a double (8 bytes), or a length (4 bytes)
// and the bytes of a text or a blob; a NULL is its type byte alone.
enum 欄型 : char { 型空, 型整數, 型浮點, 型文字, 型位元 };

// Three batches: one read by the caller, two filled ahead. The first is
// short so the first rows come soon; each later one twice the last, up to
// k批列數上限 rows, and a batch ends once it holds k批位元組 bytes.
constexpr int k批數 = 3;
constexpr std::size_t k首批列數 = 64;
constexpr std::size_t k批列數上限 = 1024;
constexpr std::size_t k批位元組 = std::size_t(1) << 20;

struct 批 {
    std::vector<char> 資料;
    std::vector<std::size_t> 列起;  // where each row begins in 資料
    std::exception_ptr 錯誤;        // the step after the last row failed
    bool 完 = false;                // no row follows these
};

void 附加(std::vector<char>& v, const void* p, std::size_t n) {
    const std::size_t 在 = v.size();
    v.resize(在 + n);
    if (n) memcpy(v.data() + 在, p, n);
}

// Copies the statement's current row as 讀欄 reads its columns.
void 抄列(sqlite3_stmt* st, int 欄數, 批& b) {
    b.列起.push_back(b.資料.size());
    std::vector<char>& v = b.資料;
    for (int c = 0; c < 欄數; ++c) {
        switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 x = sqlite3_column_int64(st, c);
                v.push_back(型整數);
                附加(v, &x, 8);
                break;
            }
            case SQLITE_FLOAT: {
                const double x = sqlite3_column_double(st, c);
                v.push_back(型浮點);
                附加(v, &x, 8);
                break;
            }
            case SQLITE_NULL:
                v.push_back(型空);
                break;
            case SQLITE_BLOB: {
                // A blob of no bytes is a null pointer, read as a null QByteArray.
                const void* p = sqlite3_column_blob(st, c);
                const qint32 n = sqlite3_column_bytes(st, c);
                v.push_back(型位元);
                附加(v, &n, 4);
                附加(v, p, std::size_t(n));
                break;
            }
            default: {
                const unsigned char* p = sqlite3_column_text(st, c);
                const qint32 n = sqlite3_column_bytes(st, c);
                v.push_back(型文字);
                附加(v, &n, 4);
                附加(v, p, std::size_t(n));
            }
        }
    }
}

qint32 長度(const char* p) {
    qint32 n;
    memcpy(&n, p + 1, 4);
    return n;
}

// The bytes a copied column takes.
std::size_t 欄長(const char* p) {
    switch (*p) {
        case 型空:
            return 1;
        case 型整數:
        case 型浮點:
            return 9;
        default:
            return 5 + std::size_t(長度(p));
    }
}

QVariant 解碼(const char* p) {
    switch (*p) {
        case 型整數: {
            qint64 x;
            memcpy(&x, p + 1, 8);
            return QVariant(static_cast<qlonglong>(x));
        }
        case 型浮點: {
            double x;
            memcpy(&x, p + 1, 8);
            return QVariant(x);
        }
        case 型空:
            return QVariant();
        case 型位元: {
            const qint32 n = 長度(p);
            return QVariant(n ? QByteArray(p + 5, n) : QByteArray());
        }
        default:
            return QVariant(QString::fromUtf8(p + 5, 長度(p)));
    }
}

}  // namespace

// The thread that steps the statement ahead of the caller. It calls only
// sqlite3_step and sqlite3_column_* on this statement, each step with the
// row's copy and the reading of an error under the handle's mutex, so that
// the caller's statements on the same handle between them neither mix in
// nor change the error read. Batches go back and forth and are used again;
// their bytes are made and dropped by the thread alone (the caller's
// values are made from them on the caller's thread).
class 逐筆查詢::預讀器 {
  public:
    預讀器(sqlite3* db, sqlite3_stmt* st, int 欄數) : db_(db), st_(st), 欄數_(欄數) {
        for (批& b : 批_) 空_.push_back(&b);
        緒_ = std::thread([this] { 跑(); });
    }
    ~預讀器() {
        {
            std::lock_guard<std::mutex> l(鎖_);
            停止_ = true;
        }
        有空_.notify_all();
        緒_.join();
    }
    預讀器(const 預讀器&) = delete;
    預讀器& operator=(const 預讀器&) = delete;

    // The next row's columns, nullptr after the last; a step that failed
    // throws its error after the rows before it.
    const char* 下一列() {
        for (;;) {
            if (目前_ && ++列號_ < 目前_->列起.size())
                return 目前_->資料.data() + 目前_->列起[列號_];
            if (目前_ && 目前_->錯誤) std::rethrow_exception(目前_->錯誤);
            if (目前_ && 目前_->完) return nullptr;
            std::unique_lock<std::mutex> l(鎖_);
            if (目前_) {
                空_.push_back(目前_);
                有空_.notify_one();
            }
            有滿_.wait(l, [this] { return !滿_.empty(); });
            目前_ = 滿_.front();
            滿_.erase(滿_.begin());
            列號_ = std::size_t(-1);
        }
    }

  private:
    void 跑() {
        sqlite3_mutex* m = sqlite3_db_mutex(db_);
        std::size_t 上限 = k首批列數;
        for (;;) {
            批* b;
            {
                std::unique_lock<std::mutex> l(鎖_);
                有空_.wait(l, [this] { return 停止_ || !空_.empty(); });
                if (停止_) return;
                b = 空_.front();
                空_.erase(空_.begin());
            }
            b->資料.clear();
            b->列起.clear();
            b->錯誤 = nullptr;
            b->完 = false;
            while (b->列起.size() < 上限 && b->資料.size() < k批位元組) {
                if (停止_.load(std::memory_order_relaxed)) return;
                sqlite3_mutex_enter(m);
                const int rc = sqlite3_step(st_);
                if (rc == SQLITE_ROW) {
                    抄列(st_, 欄數_, *b);
                    sqlite3_mutex_leave(m);
                    continue;
                }
                if (rc != SQLITE_DONE) {
                    try {
                        拋出(db_, rc);
                    } catch (...) {
                        b->錯誤 = std::current_exception();
                    }
                }
                sqlite3_mutex_leave(m);
                b->完 = true;
                break;
            }
            上限 = std::min(上限 * 2, k批列數上限);
            const bool 完 = b->完;
            {
                std::lock_guard<std::mutex> l(鎖_);
                滿_.push_back(b);
            }
            有滿_.notify_one();
            if (完) return;
        }
    }

    sqlite3* db_;
    sqlite3_stmt* st_;
    const int 欄數_;
    批 批_[k批數];
    std::mutex 鎖_;
    std::condition_variable 有空_, 有滿_;
    std::vector<批*> 空_, 滿_;        // under 鎖_; 滿_ in the order filled
    std::atomic<bool> 停止_ = false;  // set under 鎖_, for the waits
    // The caller's side: its batch and row.
    批* 目前_ = nullptr;
    std::size_t 列號_ = 0;
    std::thread 緒_;  // last: started when the rest is made
};

逐筆查詢::逐筆查詢(資料庫連線& cn, const QString& sql, const QVariantList& 參數, 陳述重用 重用,
                   逐筆預讀 預讀)
    : cn_(cn) {
    sqlite3* db = cn_.原生();
    // Another thread may step the statement only where the engine holds the
    // handle's mutex around every call (its serialized mode).
    要預讀_ = 預讀 == 逐筆預讀::是 && sqlite3_threadsafe() == 1 && sqlite3_db_mutex(db);
    if (重用 == 陳述重用::快取) {
        借用_ = std::make_unique<借用陳述>(db, &cn_.快取(), sql, &cn_.有效_);
        st_ = 借用_->st();
        if (!st_) 拋出其他(QStringLiteral("沒有 SQL 陳述式: ") + sql);
        繫結(db, st_, 參數);  // a failure gives the statement back cleared
    } else {
        const QByteArray u = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, u.constData(), u.size(), &st_, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st_);
            st_ = nullptr;
            拋出(db, rc);
        }
        if (!st_) 拋出其他(QStringLiteral("沒有 SQL 陳述式: ") + sql);
        try {
            繫結(db, st_, 參數);
        } catch (...) {
            sqlite3_finalize(st_);
            st_ = nullptr;
            throw;
        }
    }
    讀欄名();
}

void 逐筆查詢::讀欄名() {
    欄位_.clear();
    索引_.clear();
    近名_ = {};
    const int n = sqlite3_column_count(st_);
    for (int i = 0; i < n; ++i) {
        欄位_ << QString::fromUtf8(sqlite3_column_name(st_, i));
        // The first column of a name wins, as 資料集 finds it.
        if (!索引_.contains(欄位_.last().toLower())) 索引_.insert(欄位_.last().toLower(), i);
    }
}

逐筆查詢::~逐筆查詢() {
    預讀_.reset();  // the thread stopped and joined before the statement ends
    if (!借用_) sqlite3_finalize(st_);
}

int 逐筆查詢::欄位索引(const QString& 名稱) const {
    const QChar* 址 = 名稱.constData();
    for (const 近名& n : 近名_)
        if (n.址 == 址 && n.名 == 名稱) return n.號;
    // The names are kept in lower case: a name asked as it is kept (most
    // are: no letters with a case) is found without making its lower case.
    const auto it = 索引_.constFind(名稱);
    const int 號 = it != 索引_.cend() ? *it : 索引_.value(名稱.toLower(), -1);
    // A text of its own is kept shared: held here, its characters stay as
    // they are (a change to the caller's makes the caller a copy). A text
    // over characters it does not own (a literal, raw data) is copied.
    近名_[近名下個_] = {址, 名稱.data_ptr().isMutable() ? 名稱 : QString(址, 名稱.size()), 號};
    近名下個_ = (近名下個_ + 1) % int(近名_.size());
    return 號;
}

bool 逐筆查詢::下一筆() {
    有列_ = false;
    if (結束_ || !st_) {
        列_.clear();
        return false;
    }
    if (預讀_) return 預讀下一筆();
    if (要預讀_ && 已讀首筆_) {
        // The first row was stepped here (a kept statement's columns read
        // after it); the thread takes the statement from now on.
        預讀_ = std::make_unique<預讀器>(cn_.原生(), st_, int(欄位_.size()));
        return 預讀下一筆();
    }
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_DONE) {
        結束_ = true;
        列_.clear();
        return false;
    }
    if (rc != SQLITE_ROW) {
        結束_ = true;
        列_.clear();
        if (借用_) 借用_->作廢();
        拋出(cn_.原生(), rc);
    }
    // A kept statement the engine prepared again at this first step (the
    // schema changed meanwhile) has its columns as they are now.
    if (借用_ && !已讀首筆_) 讀欄名();
    已讀首筆_ = true;
    開始新列();
    return true;
}

void 逐筆查詢::開始新列() {
    const int n = 欄位_.size();
    列_.resize(n);
    已讀_.fill(false, n);
    全讀_ = false;
    有列_ = true;
}

bool 逐筆查詢::預讀下一筆() {
    const char* p;
    try {
        p = 預讀_->下一列();
    } catch (...) {
        結束_ = true;
        列_.clear();
        預讀_.reset();
        if (借用_) 借用_->作廢();
        throw;
    }
    if (!p) {
        結束_ = true;
        列_.clear();
        預讀_.reset();
        return false;
    }
    const int n = 欄位_.size();
    欄址_.resize(n);
    for (int c = 0; c < n; ++c) {
        欄址_[c] = p;
        p += 欄長(p);
    }
    開始新列();
    return true;
}

QVariant 逐筆查詢::讀(int 欄) const {
    if (!預讀_) return 讀欄(st_, 欄);
    const char* p = 欄址_[欄];
    if (*p != 型文字) return 解碼(p);
    if (前文字_.size() != static_cast<size_t>(欄位_.size())) {
        前文字_.assign(欄位_.size(), std::string());
        前文字值_ = QVector<QVariant>(欄位_.size());
    }
    const std::size_t n = std::size_t(長度(p));
    std::string& 前 = 前文字_[欄];
    QVariant& 值 = 前文字值_[欄];
    if (值.isValid() && 前.size() == n && memcmp(前.data(), p + 5, n) == 0) return 值;
    前.assign(p + 5, n);
    值 = 解碼(p);
    return 值;
}

QVariant 逐筆查詢::值(int 欄) const {
    if (!有列_ || 欄 < 0 || 欄 >= 列_.size()) return {};
    if (!已讀_[欄]) {
        列_[欄] = 讀(欄);
        已讀_[欄] = true;
    }
    return 列_[欄];
}

const QVector<QVariant>& 逐筆查詢::列() const {
    if (有列_ && !全讀_) {
        for (int i = 0; i < 列_.size(); ++i)
            if (!已讀_[i]) {
                列_[i] = 讀(i);
                已讀_[i] = true;
            }
        全讀_ = true;
    }
    return 列_;
}

double 資料庫::數值(const QVariant& 值) {
    switch (值.typeId()) {
        case QMetaType::LongLong:
            // Its digits read back are the nearest double, as the cast gives.
            return static_cast<double>(值.toLongLong());
        case QMetaType::Double: {
            // The shortest text of a double reads back as that double; the
            // text of an infinity or "nan" reads as 0, and -0 is written "0".
            const double d = 值.toDouble();
            return std::isfinite(d) && d != 0 ? d : 0.0;
        }
        default:
            return 值.isNull() ? 0.0 : val(值.toString());
    }
}
