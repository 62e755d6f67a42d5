#include "platform/reporting/報表文件.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/reporting/輸出格式.h"

namespace {

// The spool holds pages in the machine's own layout: it is written and read by
// the same process, so numbers and UTF-16 texts are copied as they lie in memory
// and a page is one write and one read.
class 頁編碼器 {
  public:
    // Writes into 緩衝 from its start; 完成 cuts it to what was written. The
    // bytes go straight into the buffer (its room kept from page to page):
    // a page holds hundreds of items of some thirty fields each.
    explicit 頁編碼器(QByteArray& 緩衝) : 緩衝_(緩衝) {
        擴充(qMax<qsizetype>(緩衝_.capacity(), 4096));
    }
    void 完成() { 緩衝_.truncate(用_); }

    template <typename T>
    void 數(T 值) {
        static_assert(std::is_trivially_copyable_v<T>);
        放(&值, sizeof 值);
    }
    void 字串(const QString& s) {
        數<qint32>(s.isNull() ? -1 : static_cast<qint32>(s.size()));
        放(s.constData(), s.size() * qsizetype(sizeof(QChar)));
    }
    void 位元組(const QByteArray& b) {
        數<qint32>(b.isNull() ? -1 : static_cast<qint32>(b.size()));
        放(b.constData(), b.size());
    }
    void 矩形(const QRect& r) {
        const qint32 v[] = {r.left(), r.top(), r.right(), r.bottom()};
        放(v, sizeof v);
    }

  private:
    void 放(const void* p, qsizetype n) {
        if (n <= 0) return;
        if (n > 容量_ - 用_) 擴充(qMax(容量_ * 2, 用_ + n));
        std::memcpy(起_ + 用_, p, size_t(n));
        用_ += n;
    }
    void 擴充(qsizetype 容量) {
        緩衝_.resize(容量);
        起_ = 緩衝_.data();
        容量_ = 容量;
    }
    QByteArray& 緩衝_;
    char* 起_ = nullptr;
    qsizetype 用_ = 0, 容量_ = 0;
};

class 頁解碼器 {
  public:
    explicit 頁解碼器(const QByteArray& 緩衝)
        : 目前_(緩衝.constData()), 末_(緩衝.constData() + 緩衝.size()) {}
    bool 完好() const { return 完好_; }

    template <typename T>
    T 數() {
        T 值{};
        if (!夠(sizeof 值)) return 值;
        std::memcpy(&值, 目前_, sizeof 值);
        目前_ += sizeof 值;
        return 值;
    }
    QString 字串() {
        const qint32 n = 數<qint32>();
        if (n < 0) return QString();
        if (!夠(qsizetype(n) * qsizetype(sizeof(QChar)))) return QString();
        QString s(reinterpret_cast<const QChar*>(目前_), n);
        目前_ += qsizetype(n) * qsizetype(sizeof(QChar));
        return s;
    }
    QByteArray 位元組() {
        const qint32 n = 數<qint32>();
        if (n < 0) return QByteArray();
        if (!夠(n)) return QByteArray();
        QByteArray b(目前_, n);
        目前_ += n;
        return b;
    }
    QRect 矩形() {
        const qint32 l = 數<qint32>(), t = 數<qint32>(), r = 數<qint32>(), b = 數<qint32>();
        return QRect(QPoint(l, t), QPoint(r, b));
    }

  private:
    bool 夠(qsizetype n) {
        if (完好_ && n <= 末_ - 目前_) return true;
        完好_ = false;
        return false;
    }
    const char* 目前_;
    const char* 末_;
    bool 完好_ = true;
};

void 編碼(頁編碼器& e, const 報表字型& f) {
    e.字串(f.名稱);
    e.數<double>(f.大小);
    e.數<quint8>((f.粗體 ? 1 : 0) | (f.斜體 ? 2 : 0) | (f.底線 ? 4 : 0) | (f.刪除線 ? 8 : 0));
}

void 解碼(頁解碼器& d, 報表字型& f) {
    f.名稱 = d.字串();
    f.大小 = d.數<double>();
    const auto 旗標 = d.數<quint8>();
    f.粗體 = 旗標 & 1;
    f.斜體 = 旗標 & 2;
    f.底線 = 旗標 & 4;
    f.刪除線 = 旗標 & 8;
}

// An item is written as what sets it apart from the item before it on the
// page (the first: from an item as made): a mask of the fields that differ,
// then those fields. A page's items share most of their fields (a band's
// font, colours and rules), so a page takes about a third of the bytes.
//
// Each field: whether two items differ in it, how it is written and read.
struct 項欄位 {
    bool (*異)(const 繪製項&, const 繪製項&);
    void (*寫)(頁編碼器&, const 繪製項&);
    void (*讀)(頁解碼器&, 繪製項&);
};

// Equal as the spool keeps them: a null text is not an empty one.
template <typename T>
bool 同(const T& a, const T& b) {
    return a == b && a.isNull() == b.isNull();
}

// A field of plain bytes (a number, a colour, a kind), a text of the item
// (null and empty kept apart), a rectangle.
template <auto 欄>
constexpr 項欄位 數欄() {
    using T = std::remove_cvref_t<decltype(std::declval<繪製項>().*欄)>;
    return {[](const 繪製項& a, const 繪製項& b) { return a.*欄 != b.*欄; },
            [](頁編碼器& e, const 繪製項& 項) { e.數(項.*欄); },
            [](頁解碼器& d, 繪製項& 項) { 項.*欄 = d.數<T>(); }};
}
template <auto 欄>
constexpr 項欄位 字串欄() {
    return {[](const 繪製項& a, const 繪製項& b) { return !同(a.*欄, b.*欄); },
            [](頁編碼器& e, const 繪製項& 項) { e.字串(項.*欄); },
            [](頁解碼器& d, 繪製項& 項) { 項.*欄 = d.字串(); }};
}
template <auto 欄>
constexpr 項欄位 矩形欄() {
    return {[](const 繪製項& a, const 繪製項& b) { return a.*欄 != b.*欄; },
            [](頁編碼器& e, const 繪製項& 項) { e.矩形(項.*欄); },
            [](頁解碼器& d, 繪製項& 項) { 項.*欄 = d.矩形(); }};
}

const 項欄位 項欄位們[] = {
    數欄<&繪製項::類>(),
    字串欄<&繪製項::名稱>(),
    矩形欄<&繪製項::區域>(),
    {[](const 繪製項& a, const 繪製項& b) { return a.線段 != b.線段; },
     [](頁編碼器& e, const 繪製項& 項) {
         const qint32 v[] = {項.線段.x1(), 項.線段.y1(), 項.線段.x2(), 項.線段.y2()};
         for (qint32 x : v) e.數(x);
     },
     [](頁解碼器& d, 繪製項& 項) {
         const qint32 x1 = d.數<qint32>(), y1 = d.數<qint32>(), x2 = d.數<qint32>(),
                      y2 = d.數<qint32>();
         項.線段 = QLine(x1, y1, x2, y2);
     }},
    字串欄<&繪製項::內容>(),
    {[](const 繪製項& a, const 繪製項& b) {
         return !(a.字型 == b.字型) || a.字型.名稱.isNull() != b.字型.名稱.isNull();
     },
     [](頁編碼器& e, const 繪製項& 項) { 編碼(e, 項.字型); },
     [](頁解碼器& d, 繪製項& 項) { 解碼(d, 項.字型); }},
    數欄<&繪製項::前景色>(),
    數欄<&繪製項::背景色>(),
    數欄<&繪製項::對齊>(),
    數欄<&繪製項::垂直>(),
    {[](const 繪製項& a, const 繪製項& b) { return a.換行 != b.換行 || a.直書 != b.直書; },
     [](頁編碼器& e, const 繪製項& 項) { e.數<quint8>((項.換行 ? 1 : 0) | (項.直書 ? 2 : 0)); },
     [](頁解碼器& d, 繪製項& 項) {
         const auto 旗標 = d.數<quint8>();
         項.換行 = 旗標 & 1;
         項.直書 = 旗標 & 2;
     }},
    數欄<&繪製項::佔位種類>(),
    數欄<&繪製項::佔位鍵>(),
    字串欄<&繪製項::佔位格式>(),
    數欄<&繪製項::框線邊>(),
    數欄<&繪製項::線寬>(),
    數欄<&繪製項::線色>(),
    數欄<&繪製項::線樣式>(),
    數欄<&繪製項::形狀>(),
    數欄<&繪製項::圓角>(),
    數欄<&繪製項::填滿色>(),
    {[](const 繪製項& a, const 繪製項& b) { return !同(a.圖片鍵, b.圖片鍵); },
     [](頁編碼器& e, const 繪製項& 項) { e.位元組(項.圖片鍵); },
     [](頁解碼器& d, 繪製項& 項) { 項.圖片鍵 = d.位元組(); }},
    數欄<&繪製項::尺寸>(),
    矩形欄<&繪製項::裁切>(),
};
static_assert(std::size(項欄位們) <= 32);

void 編碼(頁編碼器& e, const 繪製項& 項, const 繪製項& 前) {
    quint32 m = 0;
    for (size_t i = 0; i < std::size(項欄位們); ++i)
        if (項欄位們[i].異(項, 前)) m |= 1u << i;
    e.數(m);
    for (size_t i = 0; i < std::size(項欄位們); ++i)
        if (m & (1u << i)) 項欄位們[i].寫(e, 項);
}

// 項 holds the item before it (the first: an item as made).
void 解碼(頁解碼器& d, 繪製項& 項) {
    const auto m = d.數<quint32>();
    for (size_t i = 0; i < std::size(項欄位們); ++i)
        if (m & (1u << i)) 項欄位們[i].讀(d, 項);
}

void 編碼(頁編碼器& e, const 報表頁& 頁) {
    // 頁面設定 is a plain aggregate of numbers.
    static_assert(std::is_trivially_copyable_v<頁面設定>);
    e.數<qint32>(頁.頁碼);
    e.數(頁.設定);
    e.數<qint32>(static_cast<qint32>(頁.項目.size()));
    const 繪製項 初;
    const 繪製項* 前 = &初;
    for (const 繪製項& 項 : 頁.項目) {
        編碼(e, 項, *前);
        前 = &項;
    }
}

報表頁 解碼頁(const QByteArray& 資料) {
    頁解碼器 d(資料);
    報表頁 頁;
    頁.頁碼 = d.數<qint32>();
    頁.設定 = d.數<頁面設定>();
    const qint32 數目 = d.數<qint32>();
    if (!d.完好() || 數目 < 0) return 頁;
    頁.項目.reserve(數目);
    繪製項 項;
    for (qint32 i = 0; i < 數目; ++i) {
        解碼(d, 項);
        if (!d.完好()) return 報表頁();
        頁.項目.push_back(項);
    }
    return 頁;
}

}  // namespace

報表文件::報表文件() = default;
報表文件::~報表文件() = default;

void 報表文件::放入快取(int 索引, 報表頁 頁) const {
    for (int i = 0; i < 快取_.size(); ++i) {
        if (快取_[i].first == 索引) {
            快取_.removeAt(i);
            break;
        }
    }
    快取_.prepend({索引, std::move(頁)});
    while (快取_.size() > 快取上限) 快取_.removeLast();
}

void 報表文件::寫入暫存(const 報表頁& 頁) {
    頁編碼器 e(編碼_);
    編碼(e, 頁);
    e.完成();
    // Reading a page moves the file's position; pages are appended at the end.
    if (暫存_->pos() != 暫存尾_) 暫存_->seek(暫存尾_);
    if (暫存_->write(編碼_) != 編碼_.size()) {
        // The spool is full: this page and the ones after it stay in memory (the
        // pages written before it are still read from the spool).
        暫存可寫_ = false;
        位置_.push_back({-1 - 記憶體頁_.size(), 0});
        記憶體頁_.push_back(頁);
        return;
    }
    位置_.push_back({暫存尾_, 編碼_.size()});
    暫存尾_ += 編碼_.size();
}

void 報表文件::加入頁(報表頁 頁) {
    if (!暫存_) {
        暫存_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/tallyforge-report-XXXXXX.pages"));
        if (!暫存_->open()) 錯誤_ = 暫存_->errorString();
    }
    const int 索引 = 頁數();
    if (暫存_->isOpen() && 暫存可寫_) {
        寫入暫存(頁);
    } else {
        // No spool file (no room in the temporary folder): keep the page in memory.
        位置_.push_back({-1 - 記憶體頁_.size(), 0});
        記憶體頁_.push_back(頁);
    }
    放入快取(索引, 頁);
    if (接收_) 接收_(索引, 頁);
}

報表頁 報表文件::頁(int 索引) const {
    if (索引 < 0 || 索引 >= 頁數()) return {};
    for (const auto& 項 : 快取_)
        if (項.first == 索引) return 項.second;
    const 位置 處 = 位置_[索引];
    if (處.起 < 0) return 記憶體頁_.value(-1 - 處.起);
    報表頁 頁;
    if (暫存_ && 暫存_->isOpen() && 暫存_->seek(處.起)) 頁 = 解碼頁(暫存_->read(處.長));
    放入快取(索引, 頁);
    return 頁;
}

QString 報表文件::解析文字(const 繪製項& 項) const {
    switch (項.佔位種類) {
        case 繪製項::佔位::無:
            return 項.內容;
        case 繪製項::佔位::總頁數:
            return 格式化輸出(頁數(), 項.佔位格式);
        case 繪製項::佔位::群組總頁數:
            return 格式化輸出(群組頁數_.value(項.佔位鍵), 項.佔位格式);
    }
    return 項.內容;
}

QString 報表文件::文字(int 索引, const QString& 名稱) const {
    const 報表頁 p = 頁(索引);
    for (const 繪製項& 項 : p.項目)
        if (項.名稱 == 名稱 && 項.類 == 繪製項::種類::文字) return 解析文字(項);
    return QString();
}

QByteArray 報表文件::登記圖片(const QImage& 圖片) {
    if (圖片.isNull()) return {};
    const auto 已知 = 快取鍵_.constFind(圖片.cacheKey());
    if (已知 != 快取鍵_.constEnd()) return *已知;
    QCryptographicHash 雜湊(QCryptographicHash::Sha1);
    const QImage 標準 = 圖片.convertToFormat(QImage::Format_ARGB32);
    雜湊.addData(
        QByteArrayView(reinterpret_cast<const char*>(標準.constBits()), 標準.sizeInBytes()));
    雜湊.addData(QByteArray::number(標準.width()) + 'x' + QByteArray::number(標準.height()));
    const QByteArray 鍵 = 雜湊.result().toHex();
    if (!圖片_.contains(鍵)) 圖片_.insert(鍵, 圖片);
    快取鍵_.insert(圖片.cacheKey(), 鍵);
    return 鍵;
}
