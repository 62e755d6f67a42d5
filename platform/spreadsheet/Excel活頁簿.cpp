#include "platform/spreadsheet/Excel活頁簿.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/spreadsheet/Excel讀取.h"
#include "platform/spreadsheet/匯出檔案.h"

namespace {

constexpr int 最大列 = 1048576;
constexpr int 最大欄 = 16384;

template <typename T>
void 疊(std::optional<T>& 下, const std::optional<T>& 上) {
    if (上) 下 = 上;
}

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

size_t qHash(const 儲存格格式& f, size_t 種子) noexcept {
    for (const size_t h :
         {雜湊(f.字型名稱), 雜湊(f.字型大小), 雜湊(f.粗體), 雜湊(f.斜體), 雜湊(f.底線),
          雜湊(f.字色), 雜湊(f.水平), 雜湊(f.垂直), 雜湊(f.自動換行), 雜湊(f.縮小字型),
          雜湊(f.縮排), 雜湊(f.文字方向), 雜湊(f.左框), 雜湊(f.右框), 雜湊(f.上框), 雜湊(f.下框),
          雜湊(f.框線色), 雜湊(f.背景色), 雜湊(f.數字格式)})
        種子 ^= h + 0x9e3779b9u + (種子 << 6) + (種子 >> 2);
    return 種子;
}

void Excel版面設定::設定邊界公分(double 左, double 右, double 上, double 下) {
    左邊界 = 左 / 2.54;
    右邊界 = 右 / 2.54;
    上邊界 = 上 / 2.54;
    下邊界 = 下 / 2.54;
}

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

// ---- Sheet ----

bool Excel工作表::在表內(int 列, int 欄) {
    if (列 < 1 || 欄 < 1 || 欄 > 最大欄) return false;
    if (列 <= 最大列) return true;
    超出最大列_ = true;
    return false;
}

QRect Excel工作表::表內區域(QRect r) {
    if (!r.isValid() || r.bottom() <= 最大列) return r;
    超出最大列_ = true;
    if (r.top() > 最大列) return {};
    r.setBottom(最大列);
    return r;
}

QRect Excel工作表::表內區域(const QString& 位址) { return 表內區域(解析區域(位址, 位址列上限)); }

Excel工作表::儲存格& Excel工作表::取得儲存格(int 列, int 欄) {
    if (!可改(列, 欄)) return 丟棄格_ = {};
    推進(列);
    if (!手邊列_ || 手邊列號_ != 列) {
        auto it = 儲存格_.lower_bound(列);
        if (it == 儲存格_.end() || it->first != 列) it = 儲存格_.emplace_hint(it, 列, 列儲存格{});
        手邊列號_ = 列;
        手邊列_ = &it->second;
    }
    列儲存格& 格們 = *手邊列_;
    if (格們.empty() || 格們.back().first < 欄) {
        ++格數_;
        return 格們.emplace_back(欄, 儲存格{}).second;
    }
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

bool Excel工作表::可改(int 列, int 欄) {
    if (列 >= 已寫出列_ || !簿_) return true;
    簿_->串流失敗(QStringLiteral("工作表「%1」的 %2%3 在第 %3 列已寫入檔案之後才改，活頁簿不完整"
                                 "（一張工作表只保留最後 %4 列可改）")
                      .arg(名稱_, 欄名(qMax(1, 欄)))
                      .arg(列)
                      .arg(簿_->保留列數()));
    return false;
}

void Excel工作表::推進(int 列) {
    if (!簿_ || 列 <= 最遠列_) return;
    最遠列_ = 列;
    const int 保留 = 簿_->保留列數();
    if (保留 <= 0) return;
    // Rows go out in batches, so a sheet pays for the writer's call per row
    // only once the band is full.
    const int 批次 = 保留 / 8 + 1;
    if (最遠列_ - 已寫出列_ < 保留 + 批次) return;
    if (!簿_->串流_ && !簿_->開始串流(簿_->預定路徑_, false)) return;
    寫出至(最遠列_ - 保留);
}

quint32 Excel工作表::登記格式(const 儲存格格式& 格式) {
    if (auto it = 格式索引_.constFind(格式); it != 格式索引_.cend()) return *it;
    const auto 號 = static_cast<quint32>(格式表_.size());
    格式表_.push_back(格式);
    格式索引_.insert(格式, 號);
    return 號;
}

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
    for (; i > 0; --i) 近層_[i] = 近層_[i - 1];
    近層_[0] = 層;
    return 層;
}

void Excel工作表::疊格式(const QRect& r, const 儲存格格式& 上層, const QRect& 對象) {
    if (!r.isValid()) return;
    const quint32 層 = 找上層(上層);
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

bool Excel工作表::套用列格式(int 列, const 列格式& 格式) {
    if (格式.empty() || !在表內(列, 格式.front().first)) return true;
    if (!可改(列, 格式.front().first)) return true;
    // Lines mostly come after every row held: the row goes at the end.
    auto it = 儲存格_.end();
    if (!儲存格_.empty() && 儲存格_.rbegin()->first >= 列) {
        it = 儲存格_.lower_bound(列);
        if (it->first == 列 && !it->second.empty()) return false;
    }
    // Rows written out are all above this one: the place found stays.
    推進(列);
    if (it == 儲存格_.end() || it->first != 列) it = 儲存格_.emplace_hint(it, 列, 列儲存格{});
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
    if (儲存格* 格 = const_cast<儲存格*>(找格(列, 欄))) 格->值 = QVariant();
}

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
    return 寫出格式(欄, 格 ? 格->格式號 : 0);
}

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
    欄格式_[欄] = 格式;
    return true;
}

bool Excel工作表::設定欄格式(const QString& 欄, const 儲存格格式& 格式) {
    return 設定欄格式(欄號(欄), 格式);
}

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

void Excel工作表::設定欄寬(int 欄, double 寬) {
    if (欄 >= 1 && 欄 <= 最大欄) 欄寬_[欄] = 寬;
}

void Excel工作表::設定欄寬(const QString& 欄, double 寬) { 設定欄寬(欄號(欄), 寬); }

void Excel工作表::設定列高(int 列, double 點數) {
    if (!在表內(列, 1) || !可改(列, 1)) return;
    推進(列);
    列高_[列] = 點數;
}

void Excel工作表::設定預設列高(double 點數) {
    if (已寫出列_ > 1) {
        簿_->串流失敗(
            QStringLiteral("工作表「%1」在列已寫入檔案之後才設定列高，活頁簿不完整").arg(名稱_));
        return;
    }
    預設列高_ = 點數;
    列高_.clear();  // as Cells.RowHeight: every row
}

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

// ---- Workbook ----

namespace {
const Excel匯出期間*& 目前匯出期間() {
    static const Excel匯出期間* 目前 = nullptr;
    return 目前;
}
}  // namespace

Excel匯出期間::Excel匯出期間(const QString& 路徑_, std::function<void(qint64)> 進度_)
    : 路徑(路徑_), 進度(std::move(進度_)), 外層_(目前匯出期間()) {
    目前匯出期間() = this;
}

Excel匯出期間::~Excel匯出期間() { 目前匯出期間() = 外層_; }

const Excel匯出期間* Excel匯出期間::目前() { return 目前匯出期間(); }

Excel活頁簿::Excel活頁簿() {
    工作表_.push_back(std::make_unique<Excel工作表>(QStringLiteral("Sheet1")));
    工作表_.back()->簿_ = this;
    if (const Excel匯出期間* 期間 = Excel匯出期間::目前()) {
        預定路徑_ = 期間->路徑;
        進度_ = 期間->進度;
    }
}

Excel工作表& Excel活頁簿::工作表(int 索引) { return *工作表_.at(qBound(0, 索引, 工作表數() - 1)); }

Excel工作表& Excel活頁簿::新增工作表(const QString& 名稱) {
    QStringList 已用;
    for (const auto& 表 : 工作表_) 已用 << 表->名稱();
    const QString 名 = 名稱.isEmpty() ? QStringLiteral("Sheet%1").arg(工作表數() + 1) : 名稱;
    工作表_.push_back(std::make_unique<Excel工作表>(有效工作表名稱(名, 已用)));
    Excel工作表& 表 = *工作表_.back();
    表.簿_ = this;
    if (串流_) 串流加入(表);
    return 表;
}

QString 有效工作表名稱(const QString& 名稱, const QStringList& 已用名稱) {
    constexpr int 上限 = 31;
    QString 名;
    for (const QChar c : 名稱) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('?') ||
            c == QLatin1Char('*') || c == QLatin1Char(':') || c == QLatin1Char('[') ||
            c == QLatin1Char(']'))
            名 += QLatin1Char('_');
        else if (c.unicode() >= 0x20 && c.unicode() < 0xFFFE)  // no XML character past U+FFFD
            名 += c;
    }
    名 = 名.trimmed();
    while (名.startsWith(QLatin1Char('\''))) 名.remove(0, 1);
    while (名.endsWith(QLatin1Char('\''))) 名.chop(1);
    auto 截 = [](QString s, int 長) {
        if (s.size() <= 長) return s;
        s.truncate(長);
        if (s.back().isHighSurrogate()) s.chop(1);
        return s;
    };
    名 = 截(名, 上限);
    if (名.isEmpty()) 名 = QStringLiteral("Sheet%1").arg(已用名稱.size() + 1);
    auto 已用 = [&](const QString& s) {
        // Excel keeps "History" for itself.
        return s.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0 ||
               已用名稱.contains(s, Qt::CaseInsensitive);
    };
    if (!已用(名)) return 名;
    for (int n = 2;; ++n) {
        const QString 尾 = QStringLiteral(" (%1)").arg(n);
        const QString 候選 = 截(名, 上限 - 尾.size()) + 尾;
        if (!已用(候選)) return 候選;
    }
}

namespace {

// The library's values, in the order of the enumerations.
constexpr uint8_t 框線對照[] = {LXW_BORDER_NONE,   LXW_BORDER_THIN,   LXW_BORDER_MEDIUM,
                                LXW_BORDER_THICK,  LXW_BORDER_DASHED, LXW_BORDER_DOTTED,
                                LXW_BORDER_DOUBLE, LXW_BORDER_HAIR};
constexpr uint8_t 水平對照[] = {LXW_ALIGN_NONE,          LXW_ALIGN_LEFT,       LXW_ALIGN_CENTER,
                                LXW_ALIGN_RIGHT,         LXW_ALIGN_FILL,       LXW_ALIGN_JUSTIFY,
                                LXW_ALIGN_CENTER_ACROSS, LXW_ALIGN_DISTRIBUTED};
constexpr uint8_t 垂直對照[] = {LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_CENTER,
                                LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_JUSTIFY,
                                LXW_ALIGN_VERTICAL_DISTRIBUTED};

uint8_t 框線值(Excel框線 樣式) { return 框線對照[static_cast<int>(樣式)]; }
uint8_t 水平值(Excel水平 對齊) { return 水平對照[static_cast<int>(對齊)]; }
uint8_t 垂直值(Excel垂直 對齊) { return 垂直對照[static_cast<int>(對齊)]; }

lxw_color_t 色值(const QColor& c) { return static_cast<lxw_color_t>(c.rgb() & 0xFFFFFF); }

// f with what the writer is not told left out (a false flag, general
// alignment, no indent or turn, a missing border): two formats equal here
// are one format of the writer.
儲存格格式 寫入者所見(儲存格格式 f) {
    for (std::optional<bool>* 旗 : {&f.粗體, &f.斜體, &f.底線, &f.自動換行, &f.縮小字型})
        if (!旗->value_or(true)) 旗->reset();
    if (f.水平 == Excel水平::一般) f.水平.reset();
    if (f.縮排.value_or(1) <= 0) f.縮排.reset();
    if (f.文字方向 == 0) f.文字方向.reset();
    for (std::optional<Excel框線>* 框 : {&f.左框, &f.右框, &f.上框, &f.下框})
        if (*框 == Excel框線::無) 框->reset();
    return f;
}

// The libxlsxwriter formats of one save, one per distinct cell format. The
// writer numbers a format at its first use and keeps the number on that
// format only: a second format equal to it is hashed whole again at every
// cell it is written with (a merge's blank cells, row after row). So equal
// formats share one writer format, and a format the writer is told nothing
// of is the workbook's own default format (numbered 0 from the start).
class 格式表 {
  public:
    explicit 格式表(lxw_workbook* 簿) : 簿_(簿) {}

    lxw_format* 取得(const 儲存格格式& 原) {
        if (auto it = 表_.constFind(原); it != 表_.constEnd()) return *it;
        const 儲存格格式 f = 寫入者所見(原);
        lxw_format* x = 所見表_.value(f);
        if (!x) x = f == 儲存格格式{} ? STAILQ_FIRST(簿_->formats) : 新格式(f);
        所見表_.insert(f, x);
        表_.insert(原, x);
        return x;
    }

  private:
    lxw_format* 新格式(const 儲存格格式& f) {
        lxw_format* x = workbook_add_format(簿_);
        if (f.字型名稱) format_set_font_name(x, f.字型名稱->toUtf8().constData());
        if (f.字型大小) format_set_font_size(x, *f.字型大小);
        if (f.粗體.value_or(false)) format_set_bold(x);
        if (f.斜體.value_or(false)) format_set_italic(x);
        if (f.底線.value_or(false)) format_set_underline(x, LXW_UNDERLINE_SINGLE);
        if (f.字色) format_set_font_color(x, 色值(*f.字色));
        if (f.水平 && *f.水平 != Excel水平::一般) format_set_align(x, 水平值(*f.水平));
        if (f.垂直) format_set_align(x, 垂直值(*f.垂直));
        if (f.自動換行.value_or(false)) format_set_text_wrap(x);
        if (f.縮小字型.value_or(false)) format_set_shrink(x);
        if (f.縮排.value_or(0) > 0) format_set_indent(x, static_cast<uint8_t>(*f.縮排));
        if (f.文字方向.value_or(0) != 0) format_set_rotation(x, static_cast<int16_t>(*f.文字方向));
        if (f.左框) format_set_left(x, 框線值(*f.左框));
        if (f.右框) format_set_right(x, 框線值(*f.右框));
        if (f.上框) format_set_top(x, 框線值(*f.上框));
        if (f.下框) format_set_bottom(x, 框線值(*f.下框));
        if (f.框線色) format_set_border_color(x, 色值(*f.框線色));
        if (f.背景色) {
            format_set_pattern(x, LXW_PATTERN_SOLID);
            format_set_bg_color(x, 色值(*f.背景色));
        }
        if (f.數字格式) format_set_num_format(x, f.數字格式->toUtf8().constData());
        return x;
    }

    lxw_workbook* 簿_;
    QHash<儲存格格式, lxw_format*> 表_, 所見表_;
};

// A text that holds "_x0041_" as it stands: its "_" is stored as "_x005F_", or
// Excel would show the character the sequence names ("A").
QString 保留底線(const QString& 文字) {
    if (!文字.contains(QLatin1String("_x"))) return 文字;
    QString 結果;
    for (int i = 0; i < 文字.size(); ++i) {
        if (是Excel跳脫序列(文字, i)) 結果 += QLatin1String("_x005F");
        結果 += 文字[i];
    }
    return 結果;
}

// A text cut to what a cell holds (never between the halves of a character).
QString 截至上限(const QString& 文字) {
    if (文字.size() <= Excel儲存格字數上限) return 文字;
    QString t = 文字.left(Excel儲存格字數上限);
    if (t.back().isHighSurrogate()) t.chop(1);
    return t;
}

// Excel's days run from 1 January 1900 to 31 December 9999.
bool Excel可存日期(const QDateTime& t) {
    return t.isValid() && t.date().year() >= 1900 && t.date().year() <= 9999;
}

lxw_datetime 日期值(const QDateTime& t) {
    return {t.date().year(),
            static_cast<uint8_t>(t.date().month()),
            static_cast<uint8_t>(t.date().day()),
            static_cast<uint8_t>(t.time().hour()),
            static_cast<uint8_t>(t.time().minute()),
            t.time().second() + t.time().msec() / 1000.0};
}

// Texts whose stored form is longer than the library takes (a text near the
// limit with literal "_xHHHH_" runs, each stored with "_x005F" more): written
// as a token, which the shared strings then get replaced with.
struct 長文字 {
    QString 記號;
    QString 儲存形式;
};

int 字元數(const QString& 文字) {
    int n = 0;
    for (int i = 0; i < 文字.size(); ++i)
        if (!文字[i].isLowSurrogate()) ++n;
    return n;
}

// Characters a text cell cannot pass to the writer as they stand: U+0000
// would end the writer's C string there, and U+FFFE and U+FFFF are no XML
// characters at all (no reader opens a file holding them). The writer escapes
// the other control characters itself.
bool 寫入器不能帶(char16_t c) { return c == 0 || c == 0xFFFE || c == 0xFFFF; }

QString 跳脫碼(char16_t c) {
    return QStringLiteral("_x%1_").arg(
        QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// The text as the writer is given it: a literal "_xHHHH_" with its "_"
// escaped, and what it cannot pass as "_xHHHH_"; 全部控制字元: every control
// character too (but tab and line feed), for a text the writer does not
// escape itself.
QString 跳脫形式(const QString& 文字, bool 全部控制字元 = false) {
    const QString t = 保留底線(文字);
    QString 結果;
    結果.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (寫入器不能帶(u) || (全部控制字元 && u < 0x20 && u != u'\t' && u != u'\n'))
            結果 += 跳脫碼(u);
        else
            結果 += c;
    }
    return 結果;
}

// The text as a workbook stores it: characters XML cannot carry as "_xHHHH_",
// a literal "_xHHHH_" with its "_" escaped, and XML's own escapes.
QString 儲存形式(const QString& 文字) {
    const QString t = 跳脫形式(文字, true);
    QString 結果;
    結果.reserve(t.size());
    for (const QChar c : t) {
        if (c == QLatin1Char('&'))
            結果 += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            結果 += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            結果 += QLatin1String("&gt;");
        else
            結果 += c;
    }
    return 結果;
}

// Whether a text goes to its cell as it stands: within a cell's limit, no
// "_x" (a literal "_xHHHH_" must be escaped) and nothing the writer cannot
// pass. Most texts are; one look at each character tells.
bool 原樣可寫(const QString& 文字) {
    if (文字.size() > Excel儲存格字數上限) return false;
    const char16_t* p = reinterpret_cast<const char16_t*>(文字.utf16());
    const qsizetype n = 文字.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if ((c == u'_' && i + 1 < n && p[i + 1] == u'x') || 寫入器不能帶(c)) return false;
    }
    return true;
}

// A row written out has no shared table to patch: a text whose form for the
// writer is over the writer's limit (which counts the form, not the text) is
// written as a short stand-in, and the cell the writer holds for the row then
// takes the text's escaped form in its place (the writer frees it with the
// row, and escapes XML's own characters as it writes the cell).
lxw_error 寫入長行內文字(lxw_worksheet* ws, lxw_row_t 列, lxw_col_t 欄, const QString& 文字,
                         lxw_format* f) {
    static constexpr char 替身[] = "-";
    if (const lxw_error e = worksheet_write_string(ws, 列, 欄, 替身, f); e != LXW_NO_ERROR)
        return e;
    lxw_cell* 格 = ws->optimize && ws->array ? ws->array[欄] : nullptr;
    if (!格 || 格->row_num != 列 || 格->type != INLINE_STRING_CELL || !格->u.string ||
        strcmp(格->u.string, 替身) != 0)
        return LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED;
    const QByteArray 存 = 跳脫形式(文字, true).toUtf8();
    char* 複本 = static_cast<char*>(malloc(static_cast<size_t>(存.size()) + 1));
    if (!複本) return LXW_ERROR_MEMORY_MALLOC_FAILED;
    memcpy(複本, 存.constData(), static_cast<size_t>(存.size()) + 1);
    free(格->u.string);
    格->u.string = 複本;
    return LXW_NO_ERROR;
}

// Puts the long texts in place of their tokens in the saved workbook.
bool 換入長文字(const QByteArray& 檔名, const QVector<長文字>& 長文字們, QString* 原因) {
    int 錯誤碼 = 0;
    zip_t* z = zip_open(檔名.constData(), 0, &錯誤碼);
    if (!z) return *原因 = QStringLiteral("zip %1").arg(錯誤碼), false;
    const char* 部件 = "xl/sharedStrings.xml";
    zip_stat_t 資訊;
    zip_stat_init(&資訊);
    zip_file_t* f = nullptr;
    QByteArray 內容;
    if (zip_stat(z, 部件, 0, &資訊) == 0 && (f = zip_fopen(z, 部件, 0))) {
        內容.resize(static_cast<qsizetype>(資訊.size));
        const zip_int64_t n = zip_fread(f, 內容.data(), 資訊.size);
        zip_fclose(f);
        if (n != static_cast<zip_int64_t>(資訊.size)) 內容.clear();
    }
    bool 成功 = !內容.isEmpty();
    for (const 長文字& 長 : 長文字們) {
        const QByteArray 舊 = "<t>" + 長.記號.toUtf8() + "</t>";
        const int 位置 = 內容.indexOf(舊);
        if (位置 < 0) {
            成功 = false;
            break;
        }
        內容.replace(位置, 舊.size(), "<t xml:space=\"preserve\">" + 長.儲存形式.toUtf8() + "</t>");
    }
    if (成功) {
        void* 複本 = malloc(static_cast<size_t>(內容.size()));
        memcpy(複本, 內容.constData(), static_cast<size_t>(內容.size()));
        zip_source_t* 來源 = zip_source_buffer(z, 複本, static_cast<zip_uint64_t>(內容.size()), 1);
        成功 = 來源 && zip_file_add(z, 部件, 來源, ZIP_FL_OVERWRITE) >= 0;
        if (!成功 && 來源) zip_source_free(來源);
    }
    if (!成功) {
        zip_discard(z);
        return *原因 = QStringLiteral("sharedStrings"), false;
    }
    if (zip_close(z) != 0) {
        *原因 = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        return false;
    }
    return true;
}

// The text as UTF-8 (what toUtf8 gives), NUL-ended, in a buffer the next
// call reuses: the writer copies a cell's text, so a long sheet needs no
// array of its own for each of its texts.
const char* UTF8字串(const QString& 文字) {
    thread_local QByteArray 緩衝;
    const qsizetype n = 文字.size();
    if (緩衝.size() < n * 3 + 1) 緩衝.resize(n * 3 + 1);
    const char16_t* p = reinterpret_cast<const char16_t*>(文字.utf16());
    auto* o = reinterpret_cast<unsigned char*>(緩衝.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            *o++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c < 0xE000) {
            // Surrogates (paired or not) as Qt encodes them.
            緩衝 = 文字.toUtf8();
            return 緩衝.constData();
        } else {
            *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
    *o = 0;
    return 緩衝.constData();
}

bool 是日時(int 型別) {
    return 型別 == QMetaType::QTime || 型別 == QMetaType::QDate || 型別 == QMetaType::QDateTime;
}

// How a time of day or a date goes to its cell: a time as the fraction of a
// day, a date from Excel's first day as its day and time, each under the
// cell's format f, or under f with a time or date format added when the
// cell's own has no number format; a date before Excel's first day as its
// text under f; an invalid one as a blank cell.
struct 日時寫法 {
    enum 種類 : quint8 { 為空白, 為數字, 為日期, 為文字 } 種 = 為空白;
    double 數 = 0;
    lxw_datetime 日{};
    lxw_format* 格式 = nullptr;
    QString 文字;
};

日時寫法 日時之(格式表& 格式們, const Excel工作表& 表, const Excel工作表::儲存格& 格,
                lxw_format* f) {
    const auto 格式 = [&] { return 表.預設格式().疊加(表.本身格式(格)); };
    const QVariant& v = 格.值;
    日時寫法 w;
    w.格式 = f;
    if (v.typeId() == QMetaType::QTime) {
        const QTime 時 = v.toTime();
        if (!時.isValid()) return w;
        if (!格式().數字格式) {
            儲存格格式 帶格式 = 格式();
            帶格式.數字格式 = 時.second() == 0 && 時.msec() == 0 ? QStringLiteral("h:mm")
                                                                 : QStringLiteral("h:mm:ss");
            w.格式 = 格式們.取得(帶格式);
        }
        w.種 = 日時寫法::為數字;
        w.數 = 時.msecsSinceStartOfDay() / 86400000.0;
        return w;
    }
    const QDateTime t =
        v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    if (!Excel可存日期(t)) {
        // Before Excel's first day: the date as text, as Excel keeps it.
        w.文字 = t.isValid() ? t.toString(QStringLiteral("yyyy/M/d")) : QString();
        if (!w.文字.isEmpty()) w.種 = 日時寫法::為文字;
        return w;
    }
    if (!格式().數字格式) {
        儲存格格式 帶格式 = 格式();
        const QTime 時 = t.time();
        帶格式.數字格式 = 時 == QTime(0, 0)                    ? QStringLiteral("yyyy/m/d")
                          : 時.second() == 0 && 時.msec() == 0 ? QStringLiteral("yyyy/m/d h:mm")
                                                               : QStringLiteral("yyyy/m/d h:mm:ss");
        w.格式 = 格式們.取得(帶格式);
    }
    w.種 = 日時寫法::為日期;
    w.日 = 日期值(t);
    return w;
}

// One cell, with the workbook's format f of its own. A text is cut only where
// what Excel shows is over a cell's limit (and named among the cut cells).
// 長文字們 null: the texts go into the cells themselves (rows written out).
lxw_error 寫入一格(lxw_worksheet* ws, 格式表& 格式們, const Excel工作表& 表, int 列號, int 欄號,
                   const Excel工作表::儲存格& 格, lxw_format* f, QStringList* 截斷,
                   QVector<長文字>* 長文字們) {
    const lxw_row_t 列 = 列號 - 1;
    const lxw_col_t 欄 = 欄號 - 1;
    const QVariant& v = 格.值;
    const int 型別 = v.typeId();
    // A cell holds no "not a number" or infinity (Excel would call the file
    // damaged): such a quotient by zero is left blank.
    if (型別 == QMetaType::Double && std::isfinite(v.toDouble()))
        return worksheet_write_number(ws, 列, 欄, v.toDouble(), f);
    if (型別 == QMetaType::QString && !static_cast<const QString*>(v.constData())->isEmpty()) {
        const QString& 全文 = *static_cast<const QString*>(v.constData());
        // Most texts are short and hold no "_x": written as they stand.
        if (原樣可寫(全文)) return worksheet_write_string(ws, 列, 欄, UTF8字串(全文), f);
        // The limit is on the text Excel shows, not on its escaped form.
        const QString 文字 = 截至上限(全文);
        if (文字.size() < 全文.size())
            *截斷 << QStringLiteral("%1!%2%3").arg(表.名稱(), 欄名(欄號)).arg(列號);
        const QString 存 = 跳脫形式(文字);
        if (字元數(存) <= Excel儲存格字數上限)
            return worksheet_write_string(ws, 列, 欄, 存.toUtf8().constData(), f);
        if (!長文字們) return 寫入長行內文字(ws, 列, 欄, 文字, f);
        const QString 記號 =
            QStringLiteral("TF-%1-%2")
                .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                .arg(長文字們->size());
        長文字們->push_back({記號, 儲存形式(文字)});
        return worksheet_write_string(ws, 列, 欄, 記號.toUtf8().constData(), f);
    }
    if (型別 == QMetaType::Bool) return worksheet_write_boolean(ws, 列, 欄, v.toBool(), f);
    if (是日時(型別)) {
        日時寫法 w = 日時之(格式們, 表, 格, f);
        switch (w.種) {
            case 日時寫法::為數字:
                return worksheet_write_number(ws, 列, 欄, w.數, w.格式);
            case 日時寫法::為日期:
                return worksheet_write_datetime(ws, 列, 欄, &w.日, w.格式);
            case 日時寫法::為文字:
                return worksheet_write_string(ws, 列, 欄, w.文字.toUtf8().constData(), w.格式);
            case 日時寫法::為空白:
                break;
        }
    }
    return worksheet_write_blank(ws, 列, 欄, f);
}

bool 寫入成功(lxw_error e) { return e == LXW_NO_ERROR || e == LXW_ERROR_NULL_PARAMETER_IGNORED; }

// Column widths and formats, page set-up, page breaks and the header and
// footer margins.
lxw_error 寫入版面(lxw_worksheet* ws, 格式表& 格式們, const Excel工作表& 表) {
    QSet<int> 欄們;
    for (auto it = 表.欄寬().cbegin(); it != 表.欄寬().cend(); ++it) 欄們.insert(it.key());
    for (auto it = 表.欄格式().cbegin(); it != 表.欄格式().cend(); ++it) 欄們.insert(it.key());
    QList<int> 依序(欄們.cbegin(), 欄們.cend());
    std::sort(依序.begin(), 依序.end());
    for (const int 欄 : 依序) {
        const auto 格 = 表.欄格式().constFind(欄);
        worksheet_set_column(
            ws, 欄 - 1, 欄 - 1, 表.欄寬().value(欄, LXW_DEF_COL_WIDTH),
            格 == 表.欄格式().cend() ? nullptr : 格式們.取得(表.預設格式().疊加(*格)));
    }
    const Excel版面設定& 版 = 表.版面();
    worksheet_set_paper(ws, static_cast<uint8_t>(版.紙張));
    if (版.橫向)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    worksheet_set_margins(ws, 版.左邊界, 版.右邊界, 版.上邊界, 版.下邊界);
    if (版.縮放 != 100)
        worksheet_set_print_scale(ws, static_cast<uint16_t>(qBound(10, 版.縮放, 400)));
    // The writer takes the 0-based index of the row below each break, ended by 0
    // (a break above the first row means nothing); it keeps its own copy.
    std::vector<lxw_row_t> 分頁;
    for (int r : 版.分頁列)
        if (r > 1 && r <= 最大列) 分頁.push_back(static_cast<lxw_row_t>(r - 1));
    std::sort(分頁.begin(), 分頁.end());
    分頁.erase(std::unique(分頁.begin(), 分頁.end()), 分頁.end());
    if (!分頁.empty()) {
        分頁.push_back(0);
        if (const lxw_error e = worksheet_set_h_pagebreaks(ws, 分頁.data()); e != LXW_NO_ERROR)
            return e;
    }
    lxw_header_footer_options 頁首選項{};
    頁首選項.margin = 版.頁首邊界;
    worksheet_set_header_opt(ws, "", &頁首選項);
    lxw_header_footer_options 頁尾選項{};
    頁尾選項.margin = 版.頁尾邊界;
    worksheet_set_footer_opt(ws, "", &頁尾選項);
    return LXW_NO_ERROR;
}

lxw_error 寫入工作表(lxw_workbook* 簿, 格式表& 格式們, const Excel工作表& 表, QStringList* 截斷,
                     QVector<長文字>* 長文字們) {
    lxw_worksheet* ws = workbook_add_worksheet(簿, 表.名稱().toUtf8().constData());
    if (!ws) return LXW_ERROR_PARAMETER_VALIDATION;
    const 儲存格格式& 預設 = 表.預設格式();
    if (表.預設列高()) worksheet_set_default_row(ws, *表.預設列高(), LXW_FALSE);
    for (auto it = 表.列高().cbegin(); it != 表.列高().cend(); ++it)
        worksheet_set_row(ws, it.key() - 1, it.value(), nullptr);
    for (const QRect& r : 表.合併範圍()) {
        const lxw_error e =
            worksheet_merge_range(ws, r.top() - 1, r.left() - 1, r.bottom() - 1, r.right() - 1, "",
                                  格式們.取得(表.格式(r.top(), r.left())));
        if (e != LXW_NO_ERROR) return e;
    }
    // The workbook's format of each of the sheet's own, found once (in a
    // column with a format of its own, once for that column).
    QVector<lxw_format*> 本表格式(表.格式數(), nullptr);
    QVector<bool> 已找(表.格式數(), false);
    QHash<quint64, lxw_format*> 欄本表格式;
    for (const auto& [列, 格們] : 表.列們())
        for (const auto& [欄, 格] : 格們) {
            const quint32 號 = 格.格式號;
            lxw_format* f = nullptr;
            if (表.欄格式().contains(欄)) {
                const quint64 鍵 = (quint64(欄) << 32) | 號;
                auto c = 欄本表格式.find(鍵);
                if (c == 欄本表格式.end())
                    c = 欄本表格式.insert(鍵, 格式們.取得(表.寫出格式(欄, 號)));
                f = *c;
            } else {
                if (!已找[號]) {
                    本表格式[號] = 格式們.取得(預設.疊加(表.本身格式(格)));
                    已找[號] = true;
                }
                f = 本表格式[號];
            }
            const lxw_error e = 寫入一格(ws, 格式們, 表, 列, 欄, 格, f, 截斷, 長文字們);
            if (!寫入成功(e)) return e;
        }
    return 寫入版面(ws, 格式們, 表);
}

QString 暫存檔名(const QString& 目標) {
    const QFileInfo 資訊(目標);
    return 資訊.absolutePath() + QStringLiteral("/.~") + 資訊.completeBaseName() +
           QStringLiteral("-%1.xlsx")
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Moves a finished file over the target; across file systems through a copy
// beside the target, renamed over it only when complete.
bool 移到目標(const QString& 來源, const QString& 目標, QString* 原因) {
    namespace fs = std::filesystem;
    const fs::path 源(QFile::encodeName(來源).toStdString());
    const fs::path 標(QFile::encodeName(QFileInfo(目標).absoluteFilePath()).toStdString());
    std::error_code 錯;
    fs::rename(源, 標, 錯);
    if (!錯) return true;
    if (錯 != std::errc::cross_device_link) {
        *原因 = QString::fromLocal8Bit(錯.message().c_str());
        return false;
    }
    const QString 旁 = 暫存檔名(QFileInfo(目標).absoluteFilePath());
    const fs::path 旁路(QFile::encodeName(旁).toStdString());
    錯.clear();
    fs::copy_file(源, 旁路, 錯);
    if (!錯) fs::rename(旁路, 標, 錯);
    if (錯) {
        *原因 = QString::fromLocal8Bit(錯.message().c_str());
        QFile::remove(旁);
        return false;
    }
    QFile::remove(來源);
    return true;
}

}  // namespace

// ---- Rows written out as a sheet grows ----

struct Excel活頁簿::串流狀態 {
    lxw_workbook* 簿 = nullptr;
    std::unique_ptr<格式表> 格式們;
    QString 暫存;           // the workbook file being written
    QByteArray 暫存資料夾;  // the writer's own temporary files
    QString 錯誤;           // the first reason the workbook cannot be complete
    qint64 已寫出 = 0;
    bool 已結束 = false;  // closed (saved, or given up)
    // The whole workbook is written at its save and its rows stay held.
    bool 留列 = false;
};

// Gives up a workbook being written: the writer's free leaves each sheet's
// temporary file open (its space held until the program ends), so they are
// closed first.
static void 放棄活頁簿(lxw_workbook* 簿, const std::vector<std::unique_ptr<Excel工作表>>& 工作表們,
                       const std::function<lxw_worksheet*(const Excel工作表&)>& 串流表) {
    for (const auto& 表 : 工作表們)
        if (lxw_worksheet* ws = 串流表(*表); ws && ws->optimize_tmpfile) {
            fclose(ws->optimize_tmpfile);
            ws->optimize_tmpfile = nullptr;
            ws->file = nullptr;
        }
    lxw_workbook_free(簿);
}

Excel活頁簿::~Excel活頁簿() {
    if (串流_ && 串流_->簿 && !串流_->已結束)
        放棄活頁簿(串流_->簿, 工作表_, [](const Excel工作表& t) { return t.串流表_; });
}

QString Excel活頁簿::寫入錯誤() const { return 串流_ ? 串流_->錯誤 : QString(); }

void Excel活頁簿::串流失敗(const QString& 原因) {
    if (!串流_) 串流_ = std::make_unique<串流狀態>();
    if (串流_->錯誤.isEmpty()) 串流_->錯誤 = 原因;
}

bool Excel活頁簿::開始串流(const QString& 目標, bool 留列) {
    串流_ = std::make_unique<串流狀態>();
    串流狀態& s = *串流_;
    s.留列 = 留列;
    const QFileInfo 預定(目標);
    const bool 有預定 = !目標.trimmed().isEmpty() && QFileInfo(預定.absolutePath()).isDir();
    const QString 資料夾 = 有預定 ? 預定.absolutePath() : QDir::tempPath();
    s.暫存 =
        暫存檔名(QDir(資料夾).filePath(有預定 ? 預定.fileName() : QStringLiteral("活頁簿.xlsx")));
    s.暫存資料夾 = QFile::encodeName(資料夾);
    lxw_workbook_options 選項{};
    選項.constant_memory = LXW_TRUE;
    選項.tmpdir = s.暫存資料夾.data();
    s.簿 = workbook_new_opt(QFile::encodeName(s.暫存).constData(), &選項);
    if (!s.簿) {
        串流失敗(QStringLiteral("無法建立活頁簿"));
        return false;
    }
    s.格式們 = std::make_unique<格式表>(s.簿);
    for (const auto& 表 : 工作表_) 串流加入(*表);
    return true;
}

void Excel活頁簿::串流加入(Excel工作表& 表) {
    if (!串流_->簿 || 串流_->已結束) return;
    表.串流表_ = workbook_add_worksheet(串流_->簿, 表.名稱().toUtf8().constData());
    if (!表.串流表_) return 串流失敗(QStringLiteral("無法加入工作表「%1」").arg(表.名稱()));
    // The rows are deflated as they go out, beside the filling, when the
    // folder takes the deflated rows' temporary file; else (and for a
    // workbook written whole at its save, whose filling is over) they go to
    // the writer's own.
    if (xlsx部件壓縮::預壓檔 預 =
            串流_->留列 ? xlsx部件壓縮::預壓檔{} : xlsx部件壓縮::開啟預壓(串流_->暫存資料夾.constData());
        預.檔) {
        if (表.串流表_->optimize_tmpfile) fclose(表.串流表_->optimize_tmpfile);
        表.串流表_->optimize_tmpfile = 預.檔;
        表.串流表_->file = 預.檔;
        表.預壓_ = std::move(預);
    }
    // The rows go to the sheet's file in large writes (the stream's own
    // buffer is a page): its buffer lives with the sheet, which outlives the
    // file.
    if (FILE* f = 表.串流表_->file) {
        表.檔案緩衝_.resize(1 << 18);
        setvbuf(f, 表.檔案緩衝_.data(), _IOFBF, 表.檔案緩衝_.size());
    }
}

namespace {

// A cell 寫入一格 writes as a blank cell of its format: no value, an empty
// text, a number that is no number.
bool 寫成空白(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::QString:
            return static_cast<const QString*>(v.constData())->isEmpty();
        case QMetaType::Double:
            return !std::isfinite(*static_cast<const double*>(v.constData()));
        default:
            return false;
    }
}

char* 加字(char* p, std::string_view 字) {
    memcpy(p, 字.data(), 字.size());
    return p + 字.size();
}

char* 加數字(char* p, unsigned 值) { return std::to_chars(p, p + 10, 值).ptr; }

// A number as the writer prints it ("%.16G"): a whole number below 10^16 as
// its digits, any other through to_chars at 16 significant digits, which
// gives printf's text, the exponent's letter upper-cased. (The writer's
// printf follows the locale's decimal mark; this never does.)
char* 加數值(char* p, double v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e16) {
        if (v == 0) {
            if (std::signbit(v)) *p++ = '-';
            *p++ = '0';
            return p;
        }
        return std::to_chars(p, p + 20, static_cast<long long>(v)).ptr;
    }
    char* const 尾 = std::to_chars(p, p + 32, v, std::chars_format::general, 16).ptr;
    for (char* c = p; c < 尾; ++c)
        if (*c == 'e') {
            *c = 'E';
            break;
        }
    return 尾;
}

// "B5": the column's letters and the row's digits.
char* 加格位址(char* p, int 欄, std::string_view 列字) {
    if (欄 > 26 * 27) *p++ = static_cast<char>('A' + (欄 - 26 * 27 - 1) / (26 * 26));
    if (欄 > 26) *p++ = static_cast<char>('A' + ((欄 - 27) / 26) % 26);
    *p++ = static_cast<char>('A' + (欄 - 1) % 26);
    return 加字(p, 列字);
}

// What the writer keeps a text as, in its bytes: UTF-8 (a text holding
// surrogates as Qt encodes it), each control character but tab and line
// feed as "_xHHHH_" (as its inline strings store them) and XML's &, < and >
// escaped. Room for the worst case is made first.
void 加文字(std::string& 緩衝, size_t& 位, const QString& 文字) {
    const qsizetype n = 文字.size();
    緩衝.resize(std::max(緩衝.size(), 位 + static_cast<size_t>(n) * 7 + 16));
    auto* o = reinterpret_cast<unsigned char*>(緩衝.data() + 位);
    const auto 加位元組 = [&o](unsigned char c) {
        if (c < 0x20 && c != '\t' && c != '\n') {
            static constexpr char 十六[] = "0123456789ABCDEF";
            memcpy(o, "_x00", 4);
            o[4] = static_cast<unsigned char>(十六[c >> 4]);
            o[5] = static_cast<unsigned char>(十六[c & 0xF]);
            o[6] = '_';
            o += 7;
        } else if (c == '&') {
            memcpy(o, "&amp;", 5);
            o += 5;
        } else if (c == '<') {
            memcpy(o, "&lt;", 4);
            o += 4;
        } else if (c == '>') {
            memcpy(o, "&gt;", 4);
            o += 4;
        } else {
            *o++ = c;
        }
    };
    const char16_t* p = reinterpret_cast<const char16_t*>(文字.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            加位元組(static_cast<unsigned char>(c));
        } else if (c < 0x800) {
            *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c < 0xE000) {
            // Surrogates (paired or not) as Qt encodes them: the whole text again.
            o = reinterpret_cast<unsigned char*>(緩衝.data() + 位);
            for (const char b : 文字.toUtf8()) 加位元組(static_cast<unsigned char>(b));
            break;
        } else {
            *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
    位 = static_cast<size_t>(reinterpret_cast<char*>(o) - 緩衝.data());
}

// A text whose first or last character the writer's check for blanks at
// the ends (in the text as stored) finds: such a text is kept with
// xml:space="preserve".
bool 端有空白(const QString& 文字) {
    const auto 空白 = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    };
    return 空白(文字.front()) || 空白(文字.back());
}

// A row (in column order) written straight to the sheet's file in the bytes
// the writer's own calls give it: through the writer each cell costs an
// allocated cell, a copied text and a formatted print with allocated
// attributes at the row's end, most of a long export's time. The writer's
// pending row goes first; its dimensions and the row it is at move as its
// own writes would move them (a height as worksheet_set_row does, before
// the row's cells), and each format takes its number from the writer as the
// writer takes it, in column order. What the cells are follows 寫入一格;
// texts are cut at a cell's limit as there, and no text is too long here.
void 寫出列(lxw_worksheet* ws, 格式表& 格式們, const Excel工作表& 表, int 列,
            std::optional<double> 列高, const std::vector<Excel工作表::列格>& 格們,
            std::string& 緩衝, QStringList* 截斷) {
    lxw_worksheet_write_single_row(ws);
    const auto 列號 = static_cast<lxw_row_t>(列 - 1);
    // The writer's row: a height is set on it as worksheet_set_row sets it
    // (0 hides the row at the default height), and the row says the height
    // it holds once any row was given one (its flag stays), else the
    // sheet's default; written, the row goes back to the writer's default.
    lxw_row* 寫入器列 = ws->optimize_row;
    if (列高) {
        const lxw_col_t 首欄 = ws->dim_colmin != LXW_COL_MAX ? ws->dim_colmin : 0;
        ws->dim_colmin = std::min(ws->dim_colmin, 首欄);
        ws->dim_colmax = std::max(ws->dim_colmax, 首欄);
        寫入器列->hidden = *列高 == 0;
        寫入器列->height = 寫入器列->hidden ? ws->default_row_height : *列高;
        寫入器列->height_changed = LXW_TRUE;
    }
    const double 高 = 寫入器列->height_changed ? 寫入器列->height : ws->default_row_height;
    const bool 隱藏 = 寫入器列->hidden;
    寫入器列->height = LXW_DEF_ROW_HEIGHT;
    寫入器列->hidden = LXW_FALSE;
    ws->dim_rowmin = std::min(ws->dim_rowmin, 列號);
    ws->dim_rowmax = std::max(ws->dim_rowmax, 列號);
    ws->optimize_row->row_num = 列號;
    char 列字[10];
    const std::string_view 列文字(
        列字, static_cast<size_t>(加數字(列字, static_cast<unsigned>(列)) - 列字));
    // Room for a row's opening, or a cell but its text: at most
    // <c r="XFD1048576" s="4294967295" t="inlineStr"><is><t xml:space="preserve">,
    // or a number's 24 characters. Room for the whole row but its texts is
    // made at once, and again after each text for the rest.
    constexpr size_t 一段 = 160;
    size_t 位 = 0;
    const auto 留 = [&](size_t n) {
        if (緩衝.size() < 位 + n) 緩衝.resize(std::max(緩衝.size() * 2, 位 + n));
        return 緩衝.data() + 位;
    };
    const auto 到 = [&](char* p) { 位 = static_cast<size_t>(p - 緩衝.data()); };
    char* p = 加字(留(一段 * (格們.size() + 2)), "<row r=\"");
    p = 加字(p, 列文字);
    p = 加字(p, "\"");
    const bool 標高 = 高 != LXW_DEF_ROW_HEIGHT;
    if (標高) {
        p = 加字(p, " ht=\"");
        p = 加數值(p, 高);
        p = 加字(p, "\"");
    }
    if (隱藏) p = 加字(p, " hidden=\"1\"");
    if (標高) p = 加字(p, " customHeight=\"1\"");
    p = 加字(p, 格們.empty() ? "/>" : ">");
    for (size_t k = 0; k < 格們.size(); ++k) {
        const Excel工作表::列格& c = 格們[k];
        const auto 欄號 = static_cast<lxw_col_t>(c.欄 - 1);
        ws->dim_colmin = std::min(ws->dim_colmin, 欄號);
        ws->dim_colmax = std::max(ws->dim_colmax, 欄號);
        enum { 空白, 數字, 布林, 文字 } 種 = 空白;
        double 數 = 0;
        lxw_format* f = c.格式;
        QString 日期文字;
        const QString* t = nullptr;
        if (c.格) {
            const QVariant& v = c.格->值;
            const int 型別 = v.typeId();
            if (型別 == QMetaType::Double) {
                數 = *static_cast<const double*>(v.constData());
                if (std::isfinite(數)) 種 = 數字;
            } else if (型別 == QMetaType::QString) {
                const QString& 全文 = *static_cast<const QString*>(v.constData());
                if (!全文.isEmpty()) {
                    種 = 文字;
                    t = &全文;
                    if (!原樣可寫(全文)) {
                        // The limit is on the text Excel shows, not on its escaped form.
                        const QString 截 = 截至上限(全文);
                        if (截.size() < 全文.size())
                            *截斷 << QStringLiteral("%1!%2%3").arg(表.名稱(), 欄名(c.欄)).arg(列);
                        日期文字 = 跳脫形式(截, true);
                        t = &日期文字;
                    }
                }
            } else if (型別 == QMetaType::Bool) {
                種 = 布林;
                數 = *static_cast<const bool*>(v.constData()) ? 1 : 0;
            } else if (是日時(型別)) {
                日時寫法 w = 日時之(格式們, 表, *c.格, f);
                f = w.格式;
                if (w.種 == 日時寫法::為數字) {
                    種 = 數字;
                    數 = w.數;
                } else if (w.種 == 日時寫法::為日期) {
                    種 = 數字;
                    數 = lxw_datetime_to_excel_datetime(&w.日);
                } else if (w.種 == 日時寫法::為文字) {
                    種 = 文字;
                    日期文字 = std::move(w.文字);
                    t = &日期文字;
                }
            }
        }
        p = 加字(p, "<c r=\"");
        p = 加格位址(p, c.欄, 列文字);
        p = 加字(p, "\"");
        if (const int32_t 樣式 = lxw_format_get_xf_index(f); 樣式 > 0) {
            p = 加字(p, " s=\"");
            p = 加數字(p, static_cast<unsigned>(樣式));
            p = 加字(p, "\"");
        }
        switch (種) {
            case 空白:
                p = 加字(p, "/>");
                break;
            case 數字:
                p = 加字(p, "><v>");
                p = 加數值(p, 數);
                p = 加字(p, "</v></c>");
                break;
            case 布林:
                p = 加字(p, 數 != 0 ? " t=\"b\"><v>1</v></c>" : " t=\"b\"><v>0</v></c>");
                break;
            case 文字:
                p = 加字(p, 端有空白(*t) ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                                         : " t=\"inlineStr\"><is><t>");
                到(p);
                加文字(緩衝, 位, *t);
                p = 加字(留(一段 * (格們.size() - k + 1)), "</t></is></c>");
                break;
        }
    }
    if (!格們.empty()) p = 加字(p, "</row>");
    到(p);
    fwrite(緩衝.data(), 1, 位, ws->file);
}
}  // namespace

void Excel工作表::寫出至(int 末列) {
    if (末列 < 已寫出列_) return;
    Excel活頁簿::串流狀態& s = *簿_->串流_;
    // Saved whole: the rows are written from where they are held and stay.
    const bool 留列 = s.留列;
    lxw_worksheet* ws = s.已結束 ? nullptr : 串流表_;
    auto 失敗 = [&](lxw_error e) {
        if (!寫入成功(e))
            簿_->串流失敗(
                QStringLiteral("工作表「%1」：%2").arg(名稱_, QString::fromUtf8(lxw_strerror(e))));
    };
    if (ws) {
        // The sheet's own settings go with its first rows and stay.
        if (已寫出列_ == 1) {
            寫出預設_ = 預設格式_;
            if (預設列高_) worksheet_set_default_row(ws, *預設列高_, LXW_FALSE);
        } else if (!(預設格式_ == 寫出預設_)) {
            簿_->串流失敗(QStringLiteral("工作表「%1」在列已寫入檔案之後才改預設格式，活頁簿不完整")
                              .arg(名稱_));
        }
        if (串流格式_.size() < 格式表_.size()) 串流格式_.resize(格式表_.size(), nullptr);
    }
    格式表& 格式們 = *s.格式們;
    const bool 有欄格式 = !欄格式_.isEmpty();
    auto 本表格式 = [&](int 欄, quint32 號) {
        if (有欄格式 && 欄格式_.contains(欄)) {
            void*& f = 欄串流格式_[(quint64(欄) << 32) | 號];
            if (!f) f = 格式們.取得(寫出格式(欄, 號));
            return static_cast<lxw_format*>(f);
        }
        if (!串流格式_[號]) 串流格式_[號] = 格式們.取得(預設格式_.疊加(格式表_[號]));
        return static_cast<lxw_format*>(串流格式_[號]);
    };
    // A row at the sheet's default height says no height: a row of blank
    // cells alone is then written at once, never left with the writer.
    const bool 可寫空白列 = ws && !預設列高_;
    const bool 經寫入器 = 簿_->列經寫入器_;
    // The last row this batch gives the writer anything for (cells, a
    // height, a merge's blank cells): unless it holds blank cells alone, it
    // goes through the writer's own calls and stays with the writer, pending,
    // as the writer keeps each row until the next one, so the formats later
    // rows and other sheets bring take their numbers in the order they
    // always did. The rows before it are composed here.
    int 末有內容列 = 0;
    if (ws) {
        if (auto c = 儲存格_.upper_bound(末列); c != 儲存格_.begin())
            末有內容列 = std::prev(c)->first;
        if (auto h = 列高_.upperBound(末列); h != 列高_.begin())
            末有內容列 = qMax(末有內容列, std::prev(h).key());
        for (int 列 = qMin(末列, 已寫出列_ + static_cast<int>(列合併_.size()) - 1);
             列 > 末有內容列 && 列 >= 已寫出列_; --列) {
            const 列合併表& 們 = 列合併_[static_cast<size_t>(列 - 已寫出列_)];
            if (std::any_of(們.cbegin(), 們.cend(), [&](int i) { return 合併(i).isValid(); })) {
                末有內容列 = 列;
                break;
            }
        }
    }
    列合併表 合併們;
    auto 下一列格 = 儲存格_.begin();
    for (int 列 = 已寫出列_; 列 <= 末列; ++列) {
        std::optional<double> 高;
        if (const auto h = 列高_.constFind(列); h != 列高_.cend()) {
            高 = *h;
            if (!留列) 列高_.erase(h);
        }
        // The merges over this row: the front of the rows' lists (rows go
        // out in order, and so the first row held is this one or later).
        合併們.clear();
        if (留列) {
            if (const auto 第 = static_cast<size_t>(列 - 已寫出列_); 第 < 列合併_.size())
                合併們 = 列合併_[第];
        } else if (!列合併_.empty()) {
            合併們 = std::move(列合併_.front());
            列合併_.pop_front();
        }
        const auto it = 下一列格;
        列儲存格* 格們 = it != 儲存格_.end() && it->first == 列 ? &it->second : nullptr;
        if (格們) ++下一列格;
        // Merges that begin here: kept for the writer's list (see 交出合併;
        // its own padding would move it past rows not yet written); each
        // cell of a merge without one of its own gets the top-left cell's
        // format.
        for (const int i : 合併們) {
            const QRect& r = 合併(i);
            if (!r.isValid() || r.top() != 列 || !ws) continue;
            quint32 左上號 = 0;
            if (格們) {
                const auto 左上 = std::lower_bound(
                    格們->cbegin(), 格們->cend(), r.left(),
                    [](const std::pair<int, 儲存格>& a, int b) { return a.first < b; });
                if (左上 != 格們->cend() && 左上->first == r.left()) 左上號 = 左上->second.格式號;
            }
            合併填入格式_[i - 合併基底_] = 本表格式(r.left(), 左上號);
            已寫出合併_.push_back(
                {static_cast<quint32>(r.top() - 1), static_cast<quint32>(r.bottom() - 1),
                 static_cast<quint16>(r.left() - 1), static_cast<quint16>(r.right() - 1)});
        }
        // The row's cells by column, then the blank cells of its merges.
        列格們_.clear();
        bool 只有空白 = 可寫空白列 && !高;
        if (ws && 格們)
            for (const auto& [欄, 格] : *格們) {
                列格們_.push_back({欄, &格, 本表格式(欄, 格.格式號)});
                只有空白 = 只有空白 && 寫成空白(格.值);
            }
        const size_t 格數 = 列格們_.size();
        for (const int i : 合併們) {
            const QRect& r = 合併(i);
            const auto 格式 =
                static_cast<lxw_format*>(r.isValid() ? 合併填入格式_[i - 合併基底_] : nullptr);
            if (!ws || !格式) continue;
            for (int 欄 = r.left(); 欄 <= r.right(); ++欄) {
                const auto 止 = 列格們_.cbegin() + static_cast<std::ptrdiff_t>(格數);
                const auto 有 = std::lower_bound(列格們_.cbegin(), 止, 欄,
                                                 [](const 列格& a, int b) { return a.欄 < b; });
                if (有 == 止 || 有->欄 != 欄) 列格們_.push_back({欄, nullptr, 格式});
            }
        }
        const auto 依欄 = [](const 列格& a, const 列格& b) { return a.欄 < b.欄; };
        if (列格們_.size() > 格數 && !std::is_sorted(列格們_.cbegin(), 列格們_.cend(), 依欄))
            std::sort(列格們_.begin(), 列格們_.end(), 依欄);
        if (ws && (高 || !列格們_.empty())) {
            if (只有空白 && !經寫入器) {
                寫出列(ws, 格式們, *this, 列, std::nullopt, 列格們_, 列緩衝_, &簿_->截斷_);
            } else if (只有空白 || 經寫入器 || 列 == 末有內容列) {
                if (高) 失敗(worksheet_set_row(ws, 列 - 1, *高, nullptr));
                for (const 列格& c : 列格們_)
                    失敗(c.格 ? 寫入一格(ws, 格式們, *this, 列, c.欄, *c.格, c.格式, &簿_->截斷_,
                                         nullptr)
                              : worksheet_write_blank(ws, 列 - 1, c.欄 - 1, c.格式));
                // Blank cells alone were always written at once.
                if (只有空白) lxw_worksheet_write_single_row(ws);
            } else {
                寫出列(ws, 格式們, *this, 列, 高, 列格們_, 列緩衝_, &簿_->截斷_);
            }
        }
        if (格們 && !留列) {
            格數_ -= static_cast<qsizetype>(格們->size());
            if (手邊列_ == 格們) 手邊列_ = nullptr;
            儲存格_.erase(it);
        }
        ++s.已寫出;
    }
    if (留列) return;
    已寫出列_ = 末列 + 1;
    // Merges wholly written out leave the front of the list.
    int 前 = 0;
    while (前 < 合併_.size() && (!合併_[前].isValid() || 合併_[前].bottom() < 已寫出列_)) ++前;
    if (前 > 0 && (前 >= 1024 || 前 == 合併_.size())) {
        for (int k = 0; k < 前; ++k)
            if (!合併_[k].isValid()) --已取代_;
        合併_.remove(0, 前);
        合併填入格式_.remove(0, 前);
        合併基底_ += 前;
        有效合併過期_ = true;
    }
    if (簿_->進度_) 簿_->進度_(s.已寫出);
}

// The merges of the rows written out, in the order they began, into the
// writer's list at the save, as its worksheet_merge_range would have put them
// (the range kept, the sheet's dimensions reaching its last cell): that call
// pads the range with cells of its own and checks it against the rows
// written, which a sheet written out in order has no use for. Kept until the
// save in a quarter of the writer's own memory for them.
void Excel工作表::交出合併() {
    lxw_worksheet* ws = 串流表_;
    if (!ws || !簿_->串流_ || 簿_->串流_->已結束) return;
    for (const 已寫出合併& m : 已寫出合併_) {
        auto* 範圍 = static_cast<lxw_merged_range*>(calloc(1, sizeof(lxw_merged_range)));
        if (!範圍)
            return 簿_->串流失敗(QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
        範圍->first_row = m.首列;
        範圍->last_row = m.末列;
        範圍->first_col = m.首欄;
        範圍->last_col = m.末欄;
        STAILQ_INSERT_TAIL(ws->merged_ranges, 範圍, list_pointers);
        ++ws->merged_range_count;
        ws->dim_rowmin = std::min(ws->dim_rowmin, m.末列);
        ws->dim_rowmax = std::max(ws->dim_rowmax, m.末列);
        ws->dim_colmin = std::min(ws->dim_colmin, m.末欄);
        ws->dim_colmax = std::max(ws->dim_colmax, m.末欄);
    }
    已寫出合併_ = {};
}

void Excel工作表::放下串流() {
    串流表_ = nullptr;
    串流格式_.clear();
    欄串流格式_.clear();
    合併填入格式_.fill(nullptr);
    已寫出合併_ = {};
    預壓_ = {};
    檔案緩衝_ = {};
}

bool Excel活頁簿::整份逐列儲存(const QString& 路徑, QString* 錯誤) {
    截斷_.clear();
    bool 成功 = 開始串流(路徑, true);
    if (成功) {
        成功 = 儲存串流(路徑, 錯誤);
    } else if (錯誤) {
        *錯誤 = 串流_->錯誤;
    }
    // Left as before the save: a workbook that has written no rows out.
    for (const auto& 表 : 工作表_) 表->放下串流();
    串流_.reset();
    return 成功;
}

bool Excel活頁簿::儲存串流(const QString& 路徑, QString* 錯誤) const {
    auto 失敗 = [&](const QString& 原因) {
        if (錯誤) *錯誤 = 原因;
        return false;
    };
    串流狀態& s = *串流_;
    if (s.已結束)
        return 失敗(s.錯誤.isEmpty() ? QStringLiteral("活頁簿已寫入檔案，無法再儲存一次") : s.錯誤);
    // The rest of every sheet, then its layout.
    for (const auto& 表 : 工作表_) {
        if (!表->串流表_) continue;
        int 末 = 表->最遠列_;
        if (!表->儲存格_.empty()) 末 = qMax(末, 表->儲存格_.rbegin()->first);
        if (!表->列高_.isEmpty()) 末 = qMax(末, 表->列高_.lastKey());
        表->寫出至(末);
        表->交出合併();
        if (表->已寫出列_ == 1 && 表->預設列高_)
            worksheet_set_default_row(表->串流表_, *表->預設列高_, LXW_FALSE);
        if (const lxw_error e = 寫入版面(表->串流表_, *s.格式們, *表); e != LXW_NO_ERROR)
            const_cast<Excel活頁簿*>(this)->串流失敗(QString::fromUtf8(lxw_strerror(e)));
    }
    s.已結束 = true;
    lxw_workbook* 簿 = s.簿;
    s.簿 = nullptr;
    if (!s.錯誤.isEmpty()) {
        放棄活頁簿(簿, 工作表_, [](const Excel工作表& t) { return t.串流表_; });
        return 失敗(匯出檔案::寫入錯誤(路徑, s.錯誤));
    }
    // The sheets whose rows were deflated as they went out, by the names the
    // writer gives their parts (the worksheets numbered in order).
    std::vector<std::pair<std::string, std::shared_ptr<xlsx部件壓縮::預壓資料>>> 預壓們;
    int 號 = 0;
    for (const auto& 表 : 工作表_) {
        if (!表->串流表_) continue;
        ++號;
        if (表->預壓_.資料)
            預壓們.emplace_back("xl/worksheets/sheet" + std::to_string(號) + ".xml",
                                表->預壓_.資料);
    }
    lxw_error 結果;
    {
        const xlsx部件壓縮::預壓登記 登記(std::move(預壓們));
        結果 = workbook_close(簿);
    }
    // A sheet the writer wrote no rows of left its file open.
    for (const auto& 表 : 工作表_) {
        if (表->預壓_.資料 && !xlsx部件壓縮::已關閉(*表->預壓_.資料)) fclose(表->預壓_.檔);
        表->預壓_ = {};
    }
    if (const lxw_error e = 結果; e != LXW_NO_ERROR) {
        QFile::remove(s.暫存);
        s.錯誤 = QString::fromUtf8(lxw_strerror(e));
        return 失敗(匯出檔案::寫入錯誤(路徑, s.錯誤));
    }
    QString 原因;
    if (!移到目標(s.暫存, 路徑, &原因)) {
        QFile::remove(s.暫存);
        s.錯誤 = 原因;
        return 失敗(匯出檔案::寫入錯誤(路徑, 原因));
    }
    return true;
}

bool Excel活頁簿::儲存(const QString& 路徑, QString* 錯誤) const {
    auto 失敗 = [&](const QString& 原因) {
        if (錯誤) *錯誤 = 原因;
        return false;
    };
    const QFileInfo 目標(路徑);
    if (路徑.trimmed().isEmpty()) return 失敗(QStringLiteral("沒有指定檔名"));
    if (const QString 不可 = 匯出檔案::資料夾錯誤(路徑); !不可.isEmpty()) return 失敗(不可);
    if (串流_) return 儲存串流(路徑, 錯誤);
    if (!整份經寫入器_) return const_cast<Excel活頁簿*>(this)->整份逐列儲存(路徑, 錯誤);

    const QString 暫存 = 暫存檔名(目標.absoluteFilePath());
    const QByteArray 暫存位元組 = QFile::encodeName(暫存);
    const QByteArray 暫存資料夾 = QFile::encodeName(目標.absolutePath());
    lxw_workbook_options 選項{};
    選項.tmpdir = const_cast<char*>(暫存資料夾.constData());
    lxw_workbook* 簿 = workbook_new_opt(暫存位元組.constData(), &選項);
    if (!簿) return 失敗(QStringLiteral("無法建立活頁簿"));
    格式表 格式們(簿);
    lxw_error e = LXW_NO_ERROR;
    截斷_.clear();
    QVector<長文字> 長文字們;
    for (const auto& 表 : 工作表_) {
        e = 寫入工作表(簿, 格式們, *表, &截斷_, &長文字們);
        if (e != LXW_NO_ERROR) break;
    }
    const lxw_error 關閉 = workbook_close(簿);
    if (e == LXW_NO_ERROR) e = 關閉;
    if (e != LXW_NO_ERROR) {
        QFile::remove(暫存);
        return 失敗(匯出檔案::寫入錯誤(路徑, QString::fromUtf8(lxw_strerror(e))));
    }
    QString 原因;
    if (!長文字們.isEmpty() && !換入長文字(暫存位元組, 長文字們, &原因)) {
        QFile::remove(暫存);
        return 失敗(匯出檔案::寫入錯誤(路徑, 原因));
    }
    std::error_code 錯;
    std::filesystem::rename(
        std::filesystem::path(暫存位元組.toStdString()),
        std::filesystem::path(QFile::encodeName(目標.absoluteFilePath()).toStdString()), 錯);
    if (錯) {
        QFile::remove(暫存);
        return 失敗(匯出檔案::寫入錯誤(路徑, QString::fromLocal8Bit(錯.message().c_str())));
    }
    return true;
}

QString Excel活頁簿::截斷提醒() const {
    QStringList 段落;
    if (!截斷_.isEmpty()) {
        constexpr int 列出 = 20;
        QString 名單 = 截斷_.mid(0, 列出).join(QStringLiteral("、"));
        if (截斷_.size() > 列出) 名單 += QStringLiteral(" 等 %1 格").arg(截斷_.size());
        段落 << QStringLiteral("下列儲存格的文字超過 Excel 一格可容納的 32,767 個字元，已截斷：%1")
                    .arg(名單);
    }
    for (const auto& 表 : 工作表_)
        if (表->超出最大列())
            段落 << QStringLiteral(
                        "工作表「%1」超過 Excel 可容納的 1,048,576 列，"
                        "第 1,048,577 列以後未寫入。")
                        .arg(表->名稱());
    return 段落.join(QLatin1Char('\n'));
}

namespace {

std::function<void(const QString&)>& 匯出提醒處理() {
    static std::function<void(const QString&)> 處理;
    return 處理;
}

}  // namespace

void 設定匯出提醒(std::function<void(const QString&)> 處理) { 匯出提醒處理() = std::move(處理); }

bool Excel活頁簿::匯出(const QString& 路徑, QString* 錯誤) const {
    if (!儲存(路徑, 錯誤)) return false;
    if (匯出提醒處理())
        if (const QString 提醒 = 截斷提醒(); !提醒.isEmpty()) 匯出提醒處理()(提醒);
    開啟匯出檔案(路徑);
    return true;
}

QString 建議Excel檔名(const QString& 檔名) {
    const QString t = 檔名.trimmed();
    if (t.isEmpty()) return t;
    if (t.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) return t;
    if (t.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)) return t + QLatin1Char('x');
    const QFileInfo 資訊(t);
    if (資訊.suffix().isEmpty()) return t + QStringLiteral(".xlsx");
    return t;
}

namespace {

std::function<void(const QString&)>& 開啟處理() {
    static std::function<void(const QString&)> 處理;
    return 處理;
}

bool& 已停用開啟() {
    static bool 停用 = false;
    return 停用;
}

}  // namespace

void 設定匯出後開啟(std::function<void(const QString&)> 處理) {
    開啟處理() = std::move(處理);
    已停用開啟() = false;
}

void 停用匯出後開啟() { 已停用開啟() = true; }

void 開啟匯出檔案(const QString& 路徑) {
    if (已停用開啟()) return;
    if (開啟處理()) return 開啟處理()(路徑);
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(路徑).absoluteFilePath()));
}
