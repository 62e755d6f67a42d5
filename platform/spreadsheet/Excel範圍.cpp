// Addresses, ranges and merges: A1 addresses, the part of an address a sheet
// holds, a sheet's ranges and selection, its merges, the range operations
// and the alignment helpers (see Excel活頁簿.h for the map of the kit's files).
#include <QVarLengthArray>

#include "platform/spreadsheet/Excel寫入器.h"

using namespace Excel寫出;

// ---- A1 addresses ----

QString 欄名(int 欄) {
    QString 名;
    while (欄 > 0) {
        const int 餘 = (欄 - 1) % 26;
        名.prepend(QChar('A' + 餘));
        欄 = (欄 - 1) / 26;
    }
    return 名;
}

int 欄號(const QString& 名) {
    // Read in place: the exports name a column a cell, a sheet's millions of times.
    const QStringView t = QStringView(名).trimmed();
    if (t.isEmpty() || t.size() > 3) return 0;
    int 號 = 0;
    for (const QChar c : t) {
        char16_t u = c.unicode();
        if (u >= 0x80) {
            // A letter whose capital is Latin ("ı" → "I") reads as that capital.
            const QString 大寫 = 名.trimmed().toUpper();
            for (const QChar k : 大寫)
                if (k.unicode() >= 0x80) return 0;
            return 欄號(大寫);
        }
        if (u >= u'a' && u <= u'z') u -= u'a' - u'A';
        if (u < u'A' || u > u'Z') return 0;
        號 = 號 * 26 + (u - u'A' + 1);
    }
    return 號 <= 最大欄 ? 號 : 0;
}

namespace {

// One end of a range: column and/or row (0 when missing): "$A$1", "B3",
// "C", "12" (an optional "$" before each part, up to three letters, up to
// seven digits). Read by hand: an export names a few ranges a cell, so this
// runs millions of times over a long sheet.
bool 解析端點(QStringView 文字, int* 欄, int* 列, int 列上限) {
    文字 = 文字.trimmed();
    qsizetype i = 0;
    const qsizetype n = 文字.size();
    auto 是 = [&](char16_t c) { return i < n && 文字[i].unicode() == c; };
    if (是(u'$')) ++i;
    int 欄值 = 0, 字母 = 0;
    for (; i < n && 字母 < 3; ++i, ++字母) {
        char16_t c = 文字[i].unicode();
        if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
        if (c < u'A' || c > u'Z') break;
        欄值 = 欄值 * 26 + (c - u'A' + 1);
    }
    if (是(u'$')) ++i;
    qint64 列值 = 0;
    int 位數 = 0;
    for (; i < n && 位數 < 7 && 文字[i].unicode() >= u'0' && 文字[i].unicode() <= u'9'; ++i, ++位數)
        列值 = 列值 * 10 + (文字[i].unicode() - u'0');
    if (i != n || (字母 == 0 && 位數 == 0)) return false;
    if (字母 > 0 && 欄值 > 最大欄) return false;
    if (位數 > 0 && (列值 < 1 || 列值 > 列上限)) return false;
    *欄 = 欄值;
    *列 = static_cast<int>(列值);
    return true;
}

// The address's rectangle, rows up to 列上限 (whole columns reach the
// sheet's last row).
QRect 解析區域(const QString& 位址, int 列上限) {
    const qsizetype 冒號 = 位址.indexOf(QLatin1Char(':'));
    if (冒號 >= 0 && 位址.indexOf(QLatin1Char(':'), 冒號 + 1) >= 0) return {};
    const QStringView 全(位址);
    int 欄1, 列1, 欄2, 列2;
    if (!解析端點(冒號 < 0 ? 全 : 全.left(冒號), &欄1, &列1, 列上限)) return {};
    if (冒號 >= 0) {
        if (!解析端點(全.mid(冒號 + 1), &欄2, &列2, 列上限)) return {};
    } else {
        欄2 = 欄1;
        列2 = 列1;
    }
    // Both ends must be of one kind: cells, whole columns or whole rows.
    if ((欄1 == 0) != (欄2 == 0) || (列1 == 0) != (列2 == 0)) return {};
    if (欄1 == 0) {
        欄1 = 1;
        欄2 = 最大欄;
    }
    if (列1 == 0) {
        列1 = 1;
        列2 = 最大列;
    }
    return QRect(QPoint(qMin(欄1, 欄2), qMin(列1, 列2)), QPoint(qMax(欄1, 欄2), qMax(列1, 列2)));
}

// Rows as far as an address can name them (seven digits): a row past the
// sheet's last one is told apart from an address that names nothing.
constexpr int 位址列上限 = 9999999;

}  // namespace

QRect 解析位址(const QString& 位址) { return 解析區域(位址, 最大列); }

// ---- The part of an address a sheet holds ----

QRect Excel工作表::表內區域(QRect r) {
    if (!r.isValid() || r.bottom() <= 最大列) return r;
    超出最大列_ = true;
    if (r.top() > 最大列) return {};
    r.setBottom(最大列);
    return r;
}

QRect Excel工作表::表內區域(const QString& 位址) { return 表內區域(解析區域(位址, 位址列上限)); }

// ---- A sheet's ranges and selection ----

Excel範圍 Excel工作表::範圍(const QString& 位址) {
    QRect r = 表內區域(位址);
    if (!r.isValid()) return {this, QRect()};
    // Whole rows or columns: the part of them that is in use (the cells are
    // scanned only then: a plain address is answered at once).
    const bool 整欄 = r.bottom() == 最大列 && r.top() == 1,
               整列 = r.right() == 最大欄 && r.left() == 1;
    if (!整欄 && !整列) return {this, r};
    int 末列 = 1, 末欄 = 1;
    for (const auto& [列, 格們] : 儲存格_) {
        if (格們.empty()) continue;
        末列 = qMax(末列, 列);
        末欄 = qMax(末欄, 格們.back().first);
    }
    // Rows already written out are part of the sheet (and refused when changed).
    末列 = qMax(末列, 已寫出列_ - 1);
    if (整欄) r.setBottom(qMax(末列, 1));
    if (整列) r.setRight(qMax(末欄, 1));
    return {this, r};
}

Excel範圍 Excel工作表::範圍(int 首列, int 首欄, int 末列, int 末欄) {
    if (qMin(首列, 末列) < 1 || qMin(首欄, 末欄) < 1 || qMax(首欄, 末欄) > 最大欄)
        return {this, QRect()};
    return {this, 表內區域(QRect(QPoint(qMin(首欄, 末欄), qMin(首列, 末列)),
                                 QPoint(qMax(首欄, 末欄), qMax(首列, 末列))))};
}

Excel範圍 Excel工作表::選取(const QString& 位址) {
    選取_ = 範圍(位址);
    const QRect r = 選取_.區域();
    if (r.isValid() && r.width() == 1 && r.height() == 1)
        if (const 列合併表* 們 = 列的合併(r.top()))
            for (const int i : *們)
                if (合併(i).isValid() && 合併(i).contains(r.topLeft()))
                    選取_ = Excel範圍(this, 合併(i));
    return 選取_;
}

// ---- Merges ----

const Excel工作表::列合併表* Excel工作表::列的合併(int 列) const {
    const qsizetype 位 = 列 - 已寫出列_;
    return 位 >= 0 && 位 < static_cast<qsizetype>(列合併_.size()) ? &列合併_[位] : nullptr;
}

Excel工作表::列合併表* Excel工作表::列的合併(int 列) {
    return const_cast<列合併表*>(std::as_const(*this).列的合併(列));
}

void Excel工作表::加入合併(const QRect& 區域) {
    if (!可改(區域.top(), 區域.left())) return;
    // The merges it overlaps, found in the lists of its own rows.
    QVarLengthArray<int, 4> 重疊;
    for (int 列 = 區域.top(); 列 <= 區域.bottom(); ++列)
        if (const 列合併表* 們 = 列的合併(列))
            for (const int i : *們)
                if (合併(i).isValid() && 合併(i).intersects(區域) && !重疊.contains(i))
                    重疊.push_back(i);
    // A merge begun in the file stays.
    for (const int i : 重疊)
        if (合併(i).top() < 已寫出列_ && !可改(合併(i).top(), 合併(i).left())) return;
    // A new merge replaces the merges it overlaps, as Excel does; a replaced
    // merge leaves the lists of all its rows.
    for (const int i : 重疊) {
        const QRect 舊 = 合併(i);
        改合併(i) = QRect();
        ++已取代_;
        有效合併過期_ = true;
        for (int 列 = 舊.top(); 列 <= 舊.bottom(); ++列)
            if (列合併表* 們 = 列的合併(列)) 們->removeAll(i);
    }
    if (區域.width() > 1 || 區域.height() > 1) {
        const int i = 合併基底_ + static_cast<int>(合併_.size());
        合併_.push_back(區域);
        合併填入格式_.push_back(nullptr);
        // Rows from the first one held: the list reaches the merge's last row.
        const auto 末位 = static_cast<size_t>(區域.bottom() - 已寫出列_);
        if (列合併_.size() <= 末位) 列合併_.resize(末位 + 1);
        for (int 列 = 區域.top(); 列 <= 區域.bottom(); ++列)
            列合併_[static_cast<size_t>(列 - 已寫出列_)].push_back(i);
        有效合併過期_ = true;
    }
    // Its other rows count as touched when they are written: a tall merge
    // does not push rows above it out.
    推進(區域.top());
}

const QVector<QRect>& Excel工作表::合併範圍() const {
    if (已取代_ == 0) return 合併_;
    if (有效合併過期_) {
        有效合併_.clear();
        有效合併_.reserve(合併_.size() - 已取代_);
        for (const QRect& r : 合併_)
            if (r.isValid()) 有效合併_.push_back(r);
        有效合併過期_ = false;
    }
    return 有效合併_;
}

// ---- Ranges ----

namespace {

儲存格格式 只有(auto 設定) {
    儲存格格式 f;
    設定(f);
    return f;
}

void 疊(Excel工作表* 表, const QRect& r, const 儲存格格式& 上層, const QRect& 對象 = QRect()) {
    if (表) 表->疊格式(r, 上層, 對象);
}

}  // namespace

Excel範圍& Excel範圍::合併() {
    if (有效()) 表_->加入合併(區域_);
    return *this;
}

Excel範圍& Excel範圍::水平對齊(Excel水平 對齊) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.水平 = 對齊; }));
    return *this;
}

Excel範圍& Excel範圍::垂直對齊(Excel垂直 對齊) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.垂直 = 對齊; }));
    return *this;
}

Excel範圍& Excel範圍::自動換行(bool 開) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.自動換行 = 開; }));
    return *this;
}

Excel範圍& Excel範圍::縮小字型(bool 開) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.縮小字型 = 開; }));
    return *this;
}

Excel範圍& Excel範圍::縮排(int 層) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.縮排 = 層; }));
    return *this;
}

Excel範圍& Excel範圍::文字方向(int 角度) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.文字方向 = 角度; }));
    return *this;
}

Excel範圍& Excel範圍::字型(const QString& 名稱, double 大小, bool 粗) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) {
           if (!名稱.isEmpty()) f.字型名稱 = 名稱;
           if (大小 > 0) f.字型大小 = 大小;
           f.粗體 = 粗;
       }));
    return *this;
}

Excel範圍& Excel範圍::粗體(bool 開) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.粗體 = 開; }));
    return *this;
}

Excel範圍& Excel範圍::字色(const QColor& 色) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.字色 = 色; }));
    return *this;
}

Excel範圍& Excel範圍::背景色(const QColor& 色) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.背景色 = 色; }));
    return *this;
}

Excel範圍& Excel範圍::數字格式(const QString& 格式) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.數字格式 = 格式; }));
    return *this;
}

Excel範圍& Excel範圍::邊框(Excel邊 邊, Excel框線 樣式) {
    if (!有效()) return *this;
    // The edge's own cells: one column or one row of the range (every cell
    // of the range is touched, as by any range op).
    QRect 邊緣 = 區域_;
    儲存格格式 f;
    switch (邊) {
        case Excel邊::左:
            邊緣.setRight(區域_.left());
            f.左框 = 樣式;
            break;
        case Excel邊::右:
            邊緣.setLeft(區域_.right());
            f.右框 = 樣式;
            break;
        case Excel邊::上:
            邊緣.setBottom(區域_.top());
            f.上框 = 樣式;
            break;
        case Excel邊::下:
            邊緣.setTop(區域_.bottom());
            f.下框 = 樣式;
            break;
    }
    疊(表_, 區域_, f, 邊緣);
    return *this;
}

Excel範圍& Excel範圍::格線(Excel框線 樣式) {
    疊(表_, 區域_, 只有([&](儲存格格式& f) { f.左框 = f.右框 = f.上框 = f.下框 = 樣式; }));
    return *this;
}

Excel範圍& Excel範圍::格式(const 儲存格格式& 格式) {
    疊(表_, 區域_, 格式);
    return *this;
}

namespace {

// Merges with the given horizontal alignment, centred vertically, and wrapping,
// orientation, indent and shrinking off, as the exports' merge procedures set it:
// the settings laid as one layer, which leaves the cells as the six ops one
// after the other would.
void 合併並對齊(Excel範圍 範圍, Excel水平 水平) {
    儲存格格式 f;
    f.水平 = 水平;
    f.垂直 = Excel垂直::置中;
    f.自動換行 = false;
    f.文字方向 = 0;
    f.縮排 = 0;
    f.縮小字型 = false;
    範圍.格式(f).合併();
}

}  // namespace

void 合併置中(Excel範圍 範圍) { 合併並對齊(範圍, Excel水平::置中); }

void 合併置中(Excel工作表& 表) { 合併置中(表.選取範圍()); }

namespace {

// Both alignments laid as one layer: the cells end as the two ops one
// after the other leave them.
void 對齊(Excel範圍 範圍, Excel水平 水平, Excel垂直 垂直) {
    儲存格格式 f;
    f.水平 = 水平;
    f.垂直 = 垂直;
    範圍.格式(f);
}

}  // namespace

void 置中(Excel範圍 範圍) { 對齊(範圍, Excel水平::置中, Excel垂直::置中); }

void 置中(Excel工作表& 表) { 置中(表.選取範圍()); }

void 合併靠左(Excel範圍 範圍) { 合併並對齊(範圍, Excel水平::靠左); }

void 合併靠右(Excel範圍 範圍) { 合併並對齊(範圍, Excel水平::靠右); }

void 靠右(Excel範圍 範圍) { 對齊(範圍, Excel水平::靠右, Excel垂直::置中); }

void 寫入顯示數字(Excel工作表& 表, int 列, int 欄, const QString& 顯示, const QString& 前綴) {
    if (顯示.isEmpty()) return;
    const QString 純 = QString(顯示).remove(QLatin1Char(','));
    bool ok = false;
    const double 值 = 純.toDouble(&ok);
    if (!ok) {
        表.寫入文字(列, 欄, 前綴 + 顯示);
        return;
    }
    const int 點 = 顯示.indexOf(QLatin1Char('.'));
    const int 位 = 點 < 0 ? 0 : 顯示.size() - 點 - 1;
    QString 格式 = 位 == 0 ? QStringLiteral("#,##0")
                           : QStringLiteral("#,##0.") + QString(位, QLatin1Char('0'));
    if (!前綴.isEmpty()) 格式 = QLatin1Char('"') + 前綴 + QLatin1Char('"') + 格式;
    表.寫入數字(列, 欄, 值);
    表.範圍(列, 欄, 列, 欄).數字格式(格式);
}
