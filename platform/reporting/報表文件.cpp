#include "platform/reporting/報表文件.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <cstring>
#include <type_traits>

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
enum 項欄 : quint32 {
    欄類 = 1u << 0,
    欄名稱 = 1u << 1,
    欄區域 = 1u << 2,
    欄線段 = 1u << 3,
    欄內容 = 1u << 4,
    欄字型 = 1u << 5,
    欄前景色 = 1u << 6,
    欄背景色 = 1u << 7,
    欄對齊 = 1u << 8,
    欄垂直 = 1u << 9,
    欄旗標 = 1u << 10,
    欄佔位種類 = 1u << 11,
    欄佔位鍵 = 1u << 12,
    欄佔位格式 = 1u << 13,
    欄框線邊 = 1u << 14,
    欄線寬 = 1u << 15,
    欄線色 = 1u << 16,
    欄線樣式 = 1u << 17,
    欄形狀 = 1u << 18,
    欄圓角 = 1u << 19,
    欄填滿色 = 1u << 20,
    欄圖片鍵 = 1u << 21,
    欄尺寸 = 1u << 22,
    欄裁切 = 1u << 23,
};

// Equal as the spool keeps them: a null text is not an empty one.
template <typename T>
bool 同(const T& a, const T& b) {
    return a == b && a.isNull() == b.isNull();
}

quint32 異欄(const 繪製項& 項, const 繪製項& 前) {
    quint32 m = 0;
    if (項.類 != 前.類) m |= 欄類;
    if (!同(項.名稱, 前.名稱)) m |= 欄名稱;
    if (項.區域 != 前.區域) m |= 欄區域;
    if (項.線段 != 前.線段) m |= 欄線段;
    if (!同(項.內容, 前.內容)) m |= 欄內容;
    if (!(項.字型 == 前.字型) || 項.字型.名稱.isNull() != 前.字型.名稱.isNull()) m |= 欄字型;
    if (項.前景色 != 前.前景色) m |= 欄前景色;
    if (項.背景色 != 前.背景色) m |= 欄背景色;
    if (項.對齊 != 前.對齊) m |= 欄對齊;
    if (項.垂直 != 前.垂直) m |= 欄垂直;
    if (項.換行 != 前.換行 || 項.直書 != 前.直書) m |= 欄旗標;
    if (項.佔位種類 != 前.佔位種類) m |= 欄佔位種類;
    if (項.佔位鍵 != 前.佔位鍵) m |= 欄佔位鍵;
    if (!同(項.佔位格式, 前.佔位格式)) m |= 欄佔位格式;
    if (項.框線邊 != 前.框線邊) m |= 欄框線邊;
    if (項.線寬 != 前.線寬) m |= 欄線寬;
    if (項.線色 != 前.線色) m |= 欄線色;
    if (項.線樣式 != 前.線樣式) m |= 欄線樣式;
    if (項.形狀 != 前.形狀) m |= 欄形狀;
    if (項.圓角 != 前.圓角) m |= 欄圓角;
    if (項.填滿色 != 前.填滿色) m |= 欄填滿色;
    if (!同(項.圖片鍵, 前.圖片鍵)) m |= 欄圖片鍵;
    if (項.尺寸 != 前.尺寸) m |= 欄尺寸;
    if (項.裁切 != 前.裁切) m |= 欄裁切;
    return m;
}

void 編碼(頁編碼器& e, const 繪製項& 項, const 繪製項& 前) {
    const quint32 m = 異欄(項, 前);
    e.數(m);
    if (m & 欄類) e.數(項.類);
    if (m & 欄名稱) e.字串(項.名稱);
    if (m & 欄區域) e.矩形(項.區域);
    if (m & 欄線段) {
        e.數<qint32>(項.線段.x1());
        e.數<qint32>(項.線段.y1());
        e.數<qint32>(項.線段.x2());
        e.數<qint32>(項.線段.y2());
    }
    if (m & 欄內容) e.字串(項.內容);
    if (m & 欄字型) 編碼(e, 項.字型);
    if (m & 欄前景色) e.數(項.前景色);
    if (m & 欄背景色) e.數(項.背景色);
    if (m & 欄對齊) e.數(項.對齊);
    if (m & 欄垂直) e.數(項.垂直);
    if (m & 欄旗標) e.數<quint8>((項.換行 ? 1 : 0) | (項.直書 ? 2 : 0));
    if (m & 欄佔位種類) e.數(項.佔位種類);
    if (m & 欄佔位鍵) e.數(項.佔位鍵);
    if (m & 欄佔位格式) e.字串(項.佔位格式);
    if (m & 欄框線邊) e.數(項.框線邊);
    if (m & 欄線寬) e.數(項.線寬);
    if (m & 欄線色) e.數(項.線色);
    if (m & 欄線樣式) e.數(項.線樣式);
    if (m & 欄形狀) e.數(項.形狀);
    if (m & 欄圓角) e.數(項.圓角);
    if (m & 欄填滿色) e.數(項.填滿色);
    if (m & 欄圖片鍵) e.位元組(項.圖片鍵);
    if (m & 欄尺寸) e.數(項.尺寸);
    if (m & 欄裁切) e.矩形(項.裁切);
}

// 項 holds the item before it (the first: an item as made).
void 解碼(頁解碼器& d, 繪製項& 項) {
    const auto m = d.數<quint32>();
    if (m & 欄類) 項.類 = d.數<繪製項::種類>();
    if (m & 欄名稱) 項.名稱 = d.字串();
    if (m & 欄區域) 項.區域 = d.矩形();
    if (m & 欄線段) {
        const qint32 x1 = d.數<qint32>(), y1 = d.數<qint32>(), x2 = d.數<qint32>(),
                     y2 = d.數<qint32>();
        項.線段 = QLine(x1, y1, x2, y2);
    }
    if (m & 欄內容) 項.內容 = d.字串();
    if (m & 欄字型) 解碼(d, 項.字型);
    if (m & 欄前景色) 項.前景色 = d.數<quint32>();
    if (m & 欄背景色) 項.背景色 = d.數<quint32>();
    if (m & 欄對齊) 項.對齊 = d.數<水平對齊>();
    if (m & 欄垂直) 項.垂直 = d.數<垂直對齊>();
    if (m & 欄旗標) {
        const auto 旗標 = d.數<quint8>();
        項.換行 = 旗標 & 1;
        項.直書 = 旗標 & 2;
    }
    if (m & 欄佔位種類) 項.佔位種類 = d.數<繪製項::佔位>();
    if (m & 欄佔位鍵) 項.佔位鍵 = d.數<qint32>();
    if (m & 欄佔位格式) 項.佔位格式 = d.字串();
    if (m & 欄框線邊) 項.框線邊 = d.數<quint8>();
    if (m & 欄線寬) 項.線寬 = d.數<qint32>();
    if (m & 欄線色) 項.線色 = d.數<quint32>();
    if (m & 欄線樣式) 項.線樣式 = d.數<線型>();
    if (m & 欄形狀) 項.形狀 = d.數<方框形狀>();
    if (m & 欄圓角) 項.圓角 = d.數<qint32>();
    if (m & 欄填滿色) 項.填滿色 = d.數<quint32>();
    if (m & 欄圖片鍵) 項.圖片鍵 = d.位元組();
    if (m & 欄尺寸) 項.尺寸 = d.數<圖片尺寸>();
    if (m & 欄裁切) 項.裁切 = d.矩形();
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
