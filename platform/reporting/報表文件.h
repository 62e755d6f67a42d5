#pragma once
// The pages a run of a layout produced. Finished pages are written to a spool
// file as they are completed and only a few are kept in memory, so a report of
// ten thousand pages needs the memory of a few pages; the pictures are kept once
// each. Texts that depend on the final page count are resolved when read.
// Output that draws while the layout runs takes each page as it is completed
// from a receiver, so the pages it draws are never read back from the spool.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QTemporaryFile>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/reporting/報表頁.h"

class 報表文件 {
  public:
    報表文件();
    ~報表文件();
    報表文件(const 報表文件&) = delete;
    報表文件& operator=(const 報表文件&) = delete;

    int 頁數() const { return static_cast<int>(位置_.size()); }
    bool 已完成() const { return 已完成_; }
    // The page (0-based index), read back from the spool when it is not cached.
    // Placeholder texts are resolved with the counts known so far.
    報表頁 頁(int 索引) const;
    // The printed text of the first item of that name on the page, resolved.
    QString 文字(int 索引, const QString& 名稱) const;

    QString 解析文字(const 繪製項& 項) const;
    QImage 圖片(const QByteArray& 鍵) const { return 圖片_.value(鍵); }

    // How many pages are held in memory now (for the streaming guarantee).
    int 記憶體內頁數() const { return 快取_.size(); }
    static constexpr int 快取上限 = 8;

    // Called with every page as it is completed (its 0-based index and the page),
    // after the page has been kept; an empty receiver ends the handing on.
    using 頁接收 = std::function<void(int 索引, const 報表頁& 頁)>;
    void 設定接收(頁接收 接收) { 接收_ = std::move(接收); }

    // Used by the engine.
    void 加入頁(報表頁 頁);
    QByteArray 登記圖片(const QImage& 圖片);
    void 增加群組頁數(qint32 實例) { ++群組頁數_[實例]; }
    void 完成() { 已完成_ = true; }
    QString 錯誤() const { return 錯誤_; }
    void 設定錯誤(const QString& 錯誤) { 錯誤_ = 錯誤; }

  private:
    struct 位置 {
        qint64 起 = 0;  // offset in the spool; -1 - n: n-th page kept in memory
        qint64 長 = 0;
    };
    void 放入快取(int 索引, 報表頁 頁) const;
    void 寫入暫存(const 報表頁& 頁);

    std::unique_ptr<QTemporaryFile> 暫存_;
    qint64 暫存尾_ = 0;
    bool 暫存可寫_ = true;
    QByteArray 編碼_;  // reused for every page written
    QVector<位置> 位置_;
    QVector<報表頁> 記憶體頁_;
    mutable QList<QPair<int, 報表頁>> 快取_;  // most recently used first
    QHash<QByteArray, QImage> 圖片_;
    QHash<qint64, QByteArray> 快取鍵_;
    QHash<qint32, int> 群組頁數_;
    bool 已完成_ = false;
    QString 錯誤_;
    頁接收 接收_;
};
