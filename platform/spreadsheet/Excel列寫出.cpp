// The row writer: a row composed straight into the sheet's file in the bytes
// the writer's own calls give it, and the rows of a sheet written out up to a
// row, through it or through the writer's calls (see Excel活頁簿.h for the
// map of the kit's files).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/spreadsheet/Excel寫入器.h"

using namespace Excel寫出;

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

