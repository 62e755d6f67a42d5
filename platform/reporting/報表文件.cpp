#include "platform/reporting/報表文件.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>

#include "platform/reporting/輸出格式.h"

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

void 報表文件::加入頁(報表頁 頁) {
    if (!暫存_) {
        暫存_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/tallyforge-report-XXXXXX.pages"));
        if (!暫存_->open()) 錯誤_ = 暫存_->errorString();
    }
    const int 索引 = 頁數();
    if (暫存_->isOpen()) {
        暫存_->seek(暫存_->size());
        位置_.push_back(暫存_->pos());
        QDataStream 串流(暫存_.get());
        串流.setVersion(QDataStream::Qt_6_0);
        串流 << 頁;
    } else {
        // No spool file (no room in the temporary folder): keep the page in memory.
        位置_.push_back(-1 - 記憶體頁_.size());
        記憶體頁_.push_back(頁);
    }
    放入快取(索引, std::move(頁));
}

報表頁 報表文件::頁(int 索引) const {
    if (索引 < 0 || 索引 >= 頁數()) return {};
    for (const auto& 項 : 快取_)
        if (項.first == 索引) return 項.second;
    if (位置_[索引] < 0) return 記憶體頁_.value(-1 - 位置_[索引]);
    報表頁 頁;
    if (暫存_ && 暫存_->isOpen()) {
        暫存_->seek(位置_[索引]);
        QDataStream 串流(暫存_.get());
        串流.setVersion(QDataStream::Qt_6_0);
        串流 >> 頁;
    }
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
