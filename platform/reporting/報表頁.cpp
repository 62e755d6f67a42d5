/*
 * Finds draw items on a page by control name, and saves and loads pages through a QDataStream. The
 * stream carries no field tags, so reading depends on position alone: each operator>> must take
 * the same fields in the same order and width as its operator<<. A page is its number and paper
 * settings, then an item count, then the items in drawing order. Enums travel as one byte and the
 * page's integers as qint32.
 */
#include "platform/reporting/報表頁.h"

// The pointers lead into 項目 itself, so they hold only while the page lives and its list is not
// changed.
QVector<const 繪製項*> 報表頁::尋找(const QString& 名稱) const {
    QVector<const 繪製項*> 結果;
    for (const 繪製項& 項 : 項目)
        if (項.名稱 == 名稱) 結果.push_back(&項);
    return 結果;
}

// Items of the same name but another kind, such as a box, are passed over.
QString 報表頁::文字(const QString& 名稱) const {
    for (const 繪製項& 項 : 項目)
        if (項.名稱 == 名稱 && 項.類 == 繪製項::種類::文字) return 項.內容;
    return QString();
}

QStringList 報表頁::全部文字() const {
    QStringList 結果;
    for (const 繪製項& 項 : 項目)
        if (項.類 == 繪製項::種類::文字) 結果 << 項.內容;
    return 結果;
}

namespace {

void 寫字型(QDataStream& s, const 報表字型& f) {
    s << f.名稱 << f.大小 << f.粗體 << f.斜體 << f.底線 << f.刪除線;
}

void 讀字型(QDataStream& s, 報表字型& f) {
    s >> f.名稱 >> f.大小 >> f.粗體 >> f.斜體 >> f.底線 >> f.刪除線;
}

template <typename E>
void 寫列舉(QDataStream& s, E e) {
    s << static_cast<quint8>(e);
}

template <typename E>
void 讀列舉(QDataStream& s, E& e) {
    quint8 v = 0;
    s >> v;
    e = static_cast<E>(v);
}

}  // namespace

QDataStream& operator<<(QDataStream& s, const 繪製項& 項) {
    寫列舉(s, 項.類);
    s << 項.名稱 << 項.區域 << 項.線段 << 項.內容;
    寫字型(s, 項.字型);
    s << 項.前景色 << 項.背景色;
    寫列舉(s, 項.對齊);
    寫列舉(s, 項.垂直);
    s << 項.換行 << 項.直書 << 項.基線字級;
    寫列舉(s, 項.佔位種類);
    s << 項.佔位鍵 << 項.佔位格式 << 項.框線邊 << 項.線寬 << 項.線色;
    寫列舉(s, 項.線樣式);
    寫列舉(s, 項.形狀);
    s << 項.圓角 << 項.填滿色 << 項.圖片鍵;
    寫列舉(s, 項.尺寸);
    s << 項.裁切;
    return s;
}

QDataStream& operator>>(QDataStream& s, 繪製項& 項) {
    讀列舉(s, 項.類);
    s >> 項.名稱 >> 項.區域 >> 項.線段 >> 項.內容;
    讀字型(s, 項.字型);
    s >> 項.前景色 >> 項.背景色;
    讀列舉(s, 項.對齊);
    讀列舉(s, 項.垂直);
    s >> 項.換行 >> 項.直書 >> 項.基線字級;
    讀列舉(s, 項.佔位種類);
    s >> 項.佔位鍵 >> 項.佔位格式 >> 項.框線邊 >> 項.線寬 >> 項.線色;
    讀列舉(s, 項.線樣式);
    讀列舉(s, 項.形狀);
    s >> 項.圓角 >> 項.填滿色 >> 項.圖片鍵;
    讀列舉(s, 項.尺寸);
    s >> 項.裁切;
    return s;
}

QDataStream& operator<<(QDataStream& s, const 報表頁& 頁) {
    const 頁面設定& d = 頁.設定;
    s << qint32(頁.頁碼) << qint32(d.紙張) << qint32(d.紙寬) << qint32(d.紙高);
    寫列舉(s, d.方向);
    s << qint32(d.上邊界) << qint32(d.下邊界) << qint32(d.左邊界) << qint32(d.右邊界)
      << qint32(d.位移X) << qint32(d.位移Y);
    s << qint32(頁.項目.size());
    for (const 繪製項& 項 : 頁.項目) s << 項;
    return s;
}

QDataStream& operator>>(QDataStream& s, 報表頁& 頁) {
    頁面設定& d = 頁.設定;
    qint32 頁碼, 紙張, 紙寬, 紙高, 上, 下, 左, 右, x, y, 數目;
    s >> 頁碼 >> 紙張 >> 紙寬 >> 紙高;
    讀列舉(s, d.方向);
    s >> 上 >> 下 >> 左 >> 右 >> x >> y >> 數目;
    頁.頁碼 = 頁碼;
    d.紙張 = 紙張;
    d.紙寬 = 紙寬;
    d.紙高 = 紙高;
    d.設定邊界(上, 下, 左, 右);
    d.位移X = x;
    d.位移Y = y;
    // Emptied before the count is checked, so a failed header or a negative count leaves a page
    // without items, not the old ones.
    頁.項目.clear();
    if (數目 < 0 || s.status() != QDataStream::Ok) return s;
    頁.項目.reserve(數目);
    for (qint32 i = 0; i < 數目 && s.status() == QDataStream::Ok; ++i) {
        繪製項 項;
        s >> 項;
        頁.項目.push_back(std::move(項));
    }
    return s;
}
