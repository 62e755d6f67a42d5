// The sheet model: a cell format and its layers, the page set-up, and a
// sheet's cells, formats, column widths and row heights as they are held
// (see Excel活頁簿.h for the map of the kit's files).
#include <QHash>
#include <algorithm>

#include "platform/spreadsheet/Excel寫入器.h"

using namespace Excel寫出;

namespace {

// A set upper field wins even when it holds false or 0, and an unset one lets the lower show
// through, so a layer can switch bold off but can never return a field to unset.
template <typename T>
void 疊(std::optional<T>& 下, const std::optional<T>& 上) {
    if (上) 下 = 上;
}

// An unset field reads as a bare hyphen while strings go in quotes, so a font named "-" still
// differs from no font. Doubles keep 12 significant digits; bools, ints and enums share the cast
// to int.
template <typename T>
QString 鍵值(const std::optional<T>& v) {
    if (!v) return QStringLiteral("-");
    if constexpr (std::is_same_v<T, QString>)
        return QLatin1Char('"') + *v + QLatin1Char('"');
    else if constexpr (std::is_same_v<T, QColor>)
        return v->name(QColor::HexArgb);
    else if constexpr (std::is_same_v<T, double>)
        return QString::number(*v, 'g', 12);
    else
        return QString::number(static_cast<int>(*v));
}

}  // namespace

// This format is the lower layer and stays unchanged, so calls chain from the bottom up. A field
// missing from this list would keep its lower value whatever the upper layer says.
儲存格格式 儲存格格式::疊加(const 儲存格格式& 上) const {
    儲存格格式 結果 = *this;
    疊(結果.字型名稱, 上.字型名稱);
    疊(結果.字型大小, 上.字型大小);
    疊(結果.粗體, 上.粗體);
    疊(結果.斜體, 上.斜體);
    疊(結果.底線, 上.底線);
    疊(結果.字色, 上.字色);
    疊(結果.水平, 上.水平);
    疊(結果.垂直, 上.垂直);
    疊(結果.自動換行, 上.自動換行);
    疊(結果.縮小字型, 上.縮小字型);
    疊(結果.縮排, 上.縮排);
    疊(結果.文字方向, 上.文字方向);
    疊(結果.左框, 上.左框);
    疊(結果.右框, 上.右框);
    疊(結果.上框, 上.上框);
    疊(結果.下框, 上.下框);
    疊(結果.框線色, 上.框線色);
    疊(結果.背景色, 上.背景色);
    疊(結果.數字格式, 上.數字格式);
    return 結果;
}

QString 儲存格格式::鍵() const {
    return QStringList{鍵值(字型名稱), 鍵值(字型大小), 鍵值(粗體),   鍵值(斜體),     鍵值(底線),
                       鍵值(字色),     鍵值(水平),     鍵值(垂直),   鍵值(自動換行), 鍵值(縮小字型),
                       鍵值(縮排),     鍵值(文字方向), 鍵值(左框),   鍵值(右框),     鍵值(上框),
                       鍵值(下框),     鍵值(框線色),   鍵值(背景色), 鍵值(數字格式)}
        .join(QLatin1Char('|'));
}

namespace {

// Colours hash by their 8-bit rgba value, so colours that differ only in finer detail share a
// hash; that costs a collision, and equality still tells them apart.
template <typename T>
size_t 雜湊(const std::optional<T>& v) {
    if (!v) return 0x5bd1e995u;
    if constexpr (std::is_same_v<T, QColor>)
        return ::qHash(v->rgba()) + 1;
    else if constexpr (std::is_enum_v<T>)
        return ::qHash(static_cast<int>(*v)) + 1;
    else
        return ::qHash(*v) + 1;
}

}  // namespace

// Each step mixes in the seed so far, which makes the order count: bold alone and italic alone
// give the same set of field hashes but in different places.
size_t qHash(const 儲存格格式& f, size_t 種子) noexcept {
    for (const size_t h :
         {雜湊(f.字型名稱), 雜湊(f.字型大小), 雜湊(f.粗體), 雜湊(f.斜體), 雜湊(f.底線),
          雜湊(f.字色), 雜湊(f.水平), 雜湊(f.垂直), 雜湊(f.自動換行), 雜湊(f.縮小字型),
          雜湊(f.縮排), 雜湊(f.文字方向), 雜湊(f.左框), 雜湊(f.右框), 雜湊(f.上框), 雜湊(f.下框),
          雜湊(f.框線色), 雜湊(f.背景色), 雜湊(f.數字格式)})
        種子 ^= h + 0x9e3779b9u + (種子 << 6) + (種子 >> 2);
    return 種子;
}

// The margins are held in inches: 2.54 cm is stored as 1.0.
void Excel版面設定::設定邊界公分(double 左, double 右, double 上, double 下) {
    左邊界 = 左 / 2.54;
    右邊界 = 右 / 2.54;
    上邊界 = 上 / 2.54;
    下邊界 = 下 / 2.54;
}

// ---- Sheet ----

bool Excel工作表::在表內(int 列, int 欄) {
    // A bad column is refused before the row is looked at, so only a row past the limit in a valid
    // column, such as row 1048577 in column 1, raises the flag.
    if (列 < 1 || 欄 < 1 || 欄 > 最大欄) return false;
    if (列 <= 最大列) return true;
    超出最大列_ = true;
    return false;
}

// Finds or creates a cell without checking the sheet's limits, which is left to the caller. The
// reference holds only until another cell is added to the row, since that can move the row's
// cells.
Excel工作表::儲存格& Excel工作表::取得儲存格(int 列, int 欄) {
    // A row already written out yields a scratch cell, emptied at each such call, so callers can
    // assign without a test and the value goes nowhere.
    if (!可改(列, 欄)) return 丟棄格_ = {};
    // This can send out rows higher up, so it comes before the row is looked up.
    推進(列);
    if (!手邊列_ || 手邊列號_ != 列) {
        auto it = 儲存格_.lower_bound(列);
        if (it == 儲存格_.end() || it->first != 列) it = 儲存格_.emplace_hint(it, 列, 列儲存格{});
        手邊列號_ = 列;
        手邊列_ = &it->second;
    }
    列儲存格& 格們 = *手邊列_;
    // A row's cells stay in ascending column order without duplicates, which the binary searches
    // rely on. Filling from left to right just appends.
    if (格們.empty() || 格們.back().first < 欄) {
        ++格數_;
        return 格們.emplace_back(欄, 儲存格{}).second;
    }
    // With columns 1, 3 and 7 held, column 5 lands on 7 and is inserted before it.
    auto it = std::lower_bound(格們.begin(), 格們.end(), 欄,
                               [](const std::pair<int, 儲存格>& a, int b) { return a.first < b; });
    if (it == 格們.end() || it->first != 欄) {
        ++格數_;
        it = 格們.insert(it, {欄, 儲存格{}});
    }
    return it->second;
}

const Excel工作表::儲存格* Excel工作表::找格(int 列, int 欄) const {
    const auto r = 儲存格_.find(列);
    if (r == 儲存格_.end()) return nullptr;
    const 列儲存格& 格們 = r->second;
    const auto it =
        std::lower_bound(格們.begin(), 格們.end(), 欄,
                         [](const std::pair<int, 儲存格>& a, int b) { return a.first < b; });
    return it != 格們.end() && it->first == 欄 ? &it->second : nullptr;
}

Excel工作表::儲存格 Excel工作表::儲存格於(int 列, int 欄) const {
    const 儲存格* 格 = 找格(列, 欄);
    return 格 ? *格 : 儲存格{};
}

// 已寫出列_ is the first row that may still change. Touching an earlier one marks the whole workbook
// as failed, so even a refused write has an effect. A sheet without a workbook can always change.
bool Excel工作表::可改(int 列, int 欄) {
    if (列 >= 已寫出列_ || !簿_) return true;
    簿_->串流失敗(QStringLiteral("工作表「%1」的 %2%3 在第 %3 列已寫入檔案之後才改，活頁簿不完整"
                                 "（一張工作表只保留最後 %4 列可改）")
                      .arg(名稱_, 欄名(qMax(1, 欄)))
                      .arg(列)
                      .arg(簿_->保留列數()));
    return false;
}

// Only a new furthest row does anything here. With 80 rows kept the batch is 11: from 已寫出列_ 1,
// nothing goes out until row 92, which calls 寫出至(12).
void Excel工作表::推進(int 列) {
    if (!簿_ || 列 <= 最遠列_) return;
    最遠列_ = 列;
    const int 保留 = 簿_->保留列數();
    // Zero or less keeps every row in memory.
    if (保留 <= 0) return;
    // Rows go out in batches, so a sheet pays for the writer's call per row
    // only once the band is full.
    const int 批次 = 保留 / 8 + 1;
    if (最遠列_ - 已寫出列_ < 保留 + 批次) return;
    if (!簿_->串流_ && !簿_->開始串流(簿_->預定路徑_, false)) return;
    寫出至(最遠列_ - 保留);
}

// The number is the format's index in 格式表_, which cells hold in place of the format. Entries are
// only appended, so numbers handed out stay valid.
quint32 Excel工作表::登記格式(const 儲存格格式& 格式) {
    if (auto it = 格式索引_.constFind(格式); it != 格式索引_.cend()) return *it;
    const auto 號 = static_cast<quint32>(格式表_.size());
    格式表_.push_back(格式);
    格式索引_.insert(格式, 號);
    return 號;
}

// Looks through the few most recently used layers by comparison first, and hashes the format only
// when none of them matches.
quint32 Excel工作表::找上層(const 儲存格格式& 上層) {
    int i = 0;
    while (i < 近層個數_ && !(上層表_[近層_[i]] == 上層)) ++i;
    quint32 層;
    if (i < 近層個數_) {
        層 = 近層_[i];
    } else if (auto it = 上層索引_.constFind(上層); it != 上層索引_.cend()) {
        層 = *it;
    } else {
        層 = static_cast<quint32>(上層表_.size());
        上層表_.push_back(上層);
        上層索引_.insert(上層, 層);
    }
    // To the front; the oldest falls off a full list.
    if (i == 近層個數_) {
        if (近層個數_ < 近層數) ++近層個數_;
        i = 近層個數_ - 1;
    }
    // Finding layer 2 in the list 4, 7, 2 turns it into 2, 4, 7.
    for (; i > 0; --i) 近層_[i] = 近層_[i - 1];
    近層_[0] = 層;
    return 層;
}

// In the rectangles x is the column and y the row. Every cell of r comes to be held, but only
// those inside 對象 take the layer; an invalid 對象 means all of them.
void Excel工作表::疊格式(const QRect& r, const 儲存格格式& 上層, const QRect& 對象) {
    if (!r.isValid()) return;
    const quint32 層 = 找上層(上層);
    // Layer and old format number make one key: layer 2 over format 5 is 0x200000005. Each such
    // pair is layered once and its result number reused.
    const quint64 鍵首 = quint64(層) << 32;
    // A range's cells mostly hold one format: the last result is kept.
    quint32 前號 = 0, 後號 = 0;
    bool 有前 = false;
    const bool 全部 = !對象.isValid();
    for (int 列 = r.top(); 列 <= r.bottom(); ++列)
        for (int 欄 = r.left(); 欄 <= r.right(); ++欄) {
            儲存格& 格 = 取得儲存格(列, 欄);
            if (!全部 && !對象.contains(欄, 列)) continue;
            if (!有前 || 格.格式號 != 前號) {
                前號 = 格.格式號;
                auto it = 疊加結果_.find(鍵首 | 前號);
                if (it == 疊加結果_.end())
                    it = 疊加結果_.insert(鍵首 | 前號, 登記格式(格式表_[前號].疊加(上層表_[層])));
                後號 = *it;
                有前 = true;
            }
            格.格式號 = 後號;
        }
}

Excel工作表::列格式 Excel工作表::列格式號(int 列) const {
    列格式 結果;
    if (const auto r = 儲存格_.find(列); r != 儲存格_.end()) {
        結果.reserve(r->second.size());
        for (const auto& [欄, 格] : r->second) 結果.emplace_back(欄, 格.格式號);
    }
    return 結果;
}

// Gives an empty row its cells in one go. False means the row already holds cells and nothing was
// changed; true also covers a row that was refused. The columns must ascend and lie within the
// sheet, as only the first is checked, and the numbers must come from this sheet's 格式表_.
bool Excel工作表::套用列格式(int 列, const 列格式& 格式) {
    if (格式.empty() || !在表內(列, 格式.front().first)) return true;
    if (!可改(列, 格式.front().first)) return true;
    // Lines mostly come after every row held: the row goes at the end.
    auto it = 儲存格_.end();
    if (!儲存格_.empty() && 儲存格_.rbegin()->first >= 列) {
        // The last row held is at or after this one, so the search cannot reach the end.
        it = 儲存格_.lower_bound(列);
        if (it->first == 列 && !it->second.empty()) return false;
    }
    // Rows written out are all above this one: the place found stays.
    推進(列);
    if (it == 儲存格_.end() || it->first != 列) it = 儲存格_.emplace_hint(it, 列, 列儲存格{});
    // Later writes to this row then find it without a search.
    手邊列號_ = 列;
    手邊列_ = &it->second;
    列儲存格& 格們 = it->second;
    格們.reserve(格式.size());
    for (const auto& [欄, 號] : 格式) 格們.emplace_back(欄, 儲存格{QVariant(), 號});
    格數_ += static_cast<qsizetype>(格式.size());
    return true;
}

void Excel工作表::寫入文字(int 列, int 欄, const QString& 文字) {
    if (!在表內(列, 欄)) return;
    取得儲存格(列, 欄).值 = 文字;
}

void Excel工作表::寫入數字(int 列, int 欄, double 數值) {
    if (!在表內(列, 欄)) return;
    取得儲存格(列, 欄).值 = 數值;
}

// An invalid or null value clears the cell. Numbers all become double, so integers beyond 2^53 may
// lose their last digits; bools, dates and times keep their type, and the rest is stored as text.
void Excel工作表::寫入值(int 列, int 欄, const QVariant& 值) {
    if (!值.isValid() || 值.isNull()) return 清除(列, 欄);
    switch (值.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return 寫入數字(列, 欄, 值.toDouble());
        case QMetaType::Bool:
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            if (!在表內(列, 欄)) return;
            取得儲存格(列, 欄).值 = 值;
            return;
        default:
            return 寫入文字(列, 欄, 值.toString());
    }
}

void Excel工作表::清除(int 列, int 欄) {
    if (!可改(列, 欄)) return;
    // Only the value goes: the cell keeps its format, and one not held is not created.
    if (儲存格* 格 = const_cast<儲存格*>(找格(列, 欄))) 格->值 = QVariant();
}

// Where the address covers a range, only its top-left cell is written.
void Excel工作表::寫入文字(const QString& 位址, const QString& 文字) {
    const QRect r = 表內區域(位址);
    if (r.isValid()) 寫入文字(r.top(), r.left(), 文字);
}

void Excel工作表::寫入數字(const QString& 位址, double 數值) {
    const QRect r = 表內區域(位址);
    if (r.isValid()) 寫入數字(r.top(), r.left(), 數值);
}

void Excel工作表::寫入值(const QString& 位址, const QVariant& 值) {
    const QRect r = 表內區域(位址);
    if (r.isValid()) 寫入值(r.top(), r.left(), 值);
}

QVariant Excel工作表::值(int 列, int 欄) const {
    const 儲存格* 格 = 找格(列, 欄);
    return 格 ? 格->值 : QVariant();
}

儲存格格式 Excel工作表::格式(int 列, int 欄) const {
    const 儲存格* 格 = 找格(列, 欄);
    // A cell not held counts as format number 0, so entry 0 of 格式表_ has to exist.
    return 寫出格式(欄, 格 ? 格->格式號 : 0);
}

// Layers run from sheet default to column to cell, the later winning field by field: an italic
// column with a bold cell gives both.
儲存格格式 Excel工作表::寫出格式(int 欄, quint32 號) const {
    if (const auto c = 欄格式_.constFind(欄); c != 欄格式_.cend())
        return 預設格式_.疊加(*c).疊加(格式表_[號]);
    return 預設格式_.疊加(格式表_[號]);
}

bool Excel工作表::設定欄格式(int 欄, const 儲存格格式& 格式) {
    if (欄 < 1 || 欄 > 最大欄) return false;
    if (已寫出列_ > 1) {
        if (簿_)
            簿_->串流失敗(
                QStringLiteral("工作表「%1」的 %2 欄在列已寫入檔案之後才設定格式，活頁簿不完整"
                               "（欄的格式須在寫出第一列之前設定）")
                    .arg(名稱_, 欄名(欄)));
        return false;
    }
    // Replaces the column's earlier format whole instead of layering over it.
    欄格式_[欄] = 格式;
    return true;
}

bool Excel工作表::設定欄格式(const QString& 欄, const 儲存格格式& 格式) {
    return 設定欄格式(欄號(欄), 格式);
}

void Excel工作表::設定欄寬(int 欄, double 寬) {
    if (欄 >= 1 && 欄 <= 最大欄) 欄寬_[欄] = 寬;
}

void Excel工作表::設定欄寬(const QString& 欄, double 寬) { 設定欄寬(欄號(欄), 寬); }

void Excel工作表::設定列高(int 列, double 點數) {
    // Column 1 merely stands in here so that the row gets checked.
    if (!在表內(列, 1) || !可改(列, 1)) return;
    // A height alone counts as reaching the row, and so can send earlier rows out.
    推進(列);
    列高_[列] = 點數;
}

// Drops the heights given to single rows so far; those set afterwards apply again.
void Excel工作表::設定預設列高(double 點數) {
    if (已寫出列_ > 1) {
        簿_->串流失敗(
            QStringLiteral("工作表「%1」在列已寫入檔案之後才設定列高，活頁簿不完整").arg(名稱_));
        return;
    }
    預設列高_ = 點數;
    列高_.clear();  // as Cells.RowHeight: every row
}

