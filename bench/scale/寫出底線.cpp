/*
 * Copies a workbook's sheets into a second one and adds up only the time spent in libxlsxwriter. 寫
 * opens the zip and loads what every sheet shares: sheet names, format count and shared strings.
 * 寫工作表 then goes through each sheet twice, first for its merges, then for its cells, which collect
 * in 批_ until 寫出 passes them to the writer. Parsing stays outside 計時, so any new writer call has
 * to go inside it to be counted. Rows must reach the writer in ascending order, because
 * constant-memory mode cannot return to a row it has left.
 */
#include "bench/scale/寫出底線.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// One part of the zip read as XML, a chunk at a time.
class 部件讀取 {
  public:
    // The archive stays the caller's and must outlive this reader. A part that cannot be opened
    // leaves f_ null, and 下一個 then answers Invalid at its first call.
    部件讀取(zip_t* z, const QString& 名) : f_(zip_fopen(z, 名.toUtf8().constData(), 0)) {}
    ~部件讀取() {
        if (f_) zip_fclose(f_);
    }
    // f_ has one owner; a copy would close the same handle a second time.
    部件讀取(const 部件讀取&) = delete;
    部件讀取& operator=(const 部件讀取&) = delete;
    bool 有() const { return f_ != nullptr; }

    // The next token; EndDocument at the end, Invalid on a damaged part.
    QXmlStreamReader::TokenType 下一個() {
        for (;;) {
            const auto t = x.readNext();
            // Running out of input is no failure here: the parser keeps its state, gets the next
            // 64 KB and resumes in the middle of a token if need be. The first call takes this
            // path too, as the parser starts with no data.
            if (x.error() != QXmlStreamReader::PrematureEndOfDocumentError) return t;
            char 塊[1 << 16];
            const zip_int64_t n = f_ ? zip_fread(f_, 塊, sizeof 塊) : -1;
            if (n <= 0) return QXmlStreamReader::Invalid;
            x.addData(QByteArray(塊, static_cast<qsizetype>(n)));
        }
    }
    QXmlStreamReader x;

  private:
    zip_file_t* f_;
};

bool 是(const QXmlStreamReader& x, QLatin1StringView 名) { return x.name() == 名; }

// "AB12" -> column 27 (0-based 27), row 11 (0-based).
bool 位址(QStringView r, lxw_row_t* 列, lxw_col_t* 欄) {
    int c = 0, i = 0;
    // Base 26 without a zero digit: for "AB", A gives 1 and B gives 1 * 26 + 2 = 28, stored as 27
    // after the final subtraction.
    for (; i < r.size() && r[i] >= u'A' && r[i] <= u'Z'; ++i)
        c = c * 26 + (r[i].unicode() - 'A' + 1);
    bool ok = false;
    const int n = r.mid(i).toInt(&ok);
    // Refuses a reference with no capital letters in front, no number after them, or row 0,
    // leaving both outputs untouched.
    if (!ok || c == 0 || n < 1) return false;
    *列 = static_cast<lxw_row_t>(n - 1);
    *欄 = static_cast<lxw_col_t>(c - 1);
    return true;
}

struct 範圍 {
    lxw_row_t 首列, 末列;
    lxw_col_t 首欄, 末欄;
};

bool 範圍之(QStringView ref, 範圍* m) {
    const qsizetype k = ref.indexOf(u':');
    // A reference without a colon is one cell, so both corners are read from the same text.
    if (k < 0) return 位址(ref, &m->首列, &m->首欄) && 位址(ref, &m->末列, &m->末欄);
    return 位址(ref.left(k), &m->首列, &m->首欄) && 位址(ref.mid(k + 1), &m->末列, &m->末欄);
}

// The cells of a few thousand rows, read ahead of the clock.
struct 批次 {
    struct 格 {
        lxw_row_t 列;
        lxw_col_t 欄;
        char 型;  // 'n' number, 's' text, 'b' boolean, ' ' blank
        quint32 格式;
        double 數;
        // An offset and not a pointer, because 字們 may move its buffer as later texts are appended.
        qsizetype 字;  // the text's offset in 字們 (NUL-ended)
    };
    std::vector<格> 格們;
    // Zero-based row and height, in file order; a row without a height of its own has no entry.
    std::vector<std::pair<lxw_row_t, double>> 列高們;
    QByteArray 字們;
    int 列數 = 0;
    void 清() {
        格們.clear();
        列高們.clear();
        字們.clear();
        列數 = 0;
    }
};

QStringList 工作表名稱(zip_t* z) {
    QStringList 名;
    部件讀取 p(z, QStringLiteral("xl/workbook.xml"));
    if (!p.有()) return 名;
    for (auto t = p.下一個(); t != QXmlStreamReader::EndDocument && t != QXmlStreamReader::Invalid;
         t = p.下一個())
        if (t == QXmlStreamReader::StartElement && 是(p.x, QLatin1StringView("sheet")))
            名 << p.x.attributes().value(QLatin1StringView("name")).toString();
    return 名;
}

int 格式數(zip_t* z) {
    部件讀取 p(z, QStringLiteral("xl/styles.xml"));
    if (!p.有()) return 1;
    for (auto t = p.下一個(); t != QXmlStreamReader::EndDocument && t != QXmlStreamReader::Invalid;
         t = p.下一個())
        if (t == QXmlStreamReader::StartElement && 是(p.x, QLatin1StringView("cellXfs")))
            return qMax(1, p.x.attributes().value(QLatin1StringView("count")).toInt());
    return 1;
}

std::vector<QByteArray> 共用字串(zip_t* z) {
    std::vector<QByteArray> 字們;
    部件讀取 p(z, QStringLiteral("xl/sharedStrings.xml"));
    if (!p.有()) return 字們;
    QString 目前;
    bool 在t = false;
    for (auto t = p.下一個(); t != QXmlStreamReader::EndDocument && t != QXmlStreamReader::Invalid;
         t = p.下一個()) {
        if (t == QXmlStreamReader::StartElement) {
            if (是(p.x, QLatin1StringView("si"))) 目前.clear();
            在t = 是(p.x, QLatin1StringView("t"));
        } else if (t == QXmlStreamReader::Characters && 在t) {
            // One si entry may split its text over several t runs; they are joined into one
            // string.
            目前 += p.x.text();
        } else if (t == QXmlStreamReader::EndElement) {
            // Empty entries are stored as well, since cells refer to a string by its position.
            if (是(p.x, QLatin1StringView("si"))) 字們.push_back(目前.toUtf8());
            在t = false;
        }
    }
    return 字們;
}

// The merges of a sheet by their first row (they come after the cells in
// the file, but the writer takes each before its first row's cells).
std::multimap<lxw_row_t, 範圍> 合併們(zip_t* z, const QString& 部件) {
    std::multimap<lxw_row_t, 範圍> m;
    部件讀取 p(z, 部件);
    for (auto t = p.下一個(); t != QXmlStreamReader::EndDocument && t != QXmlStreamReader::Invalid;
         t = p.下一個())
        if (t == QXmlStreamReader::StartElement && 是(p.x, QLatin1StringView("mergeCell"))) {
            // A merge whose reference cannot be parsed is passed over without failing the sheet.
            範圍 r{};
            if (範圍之(p.x.attributes().value(QLatin1StringView("ref")), &r)) m.emplace(r.首列, r);
        }
    return m;
}

class 底線寫出 {
  public:
    // Seconds summed over every timed stretch and never reset, so a second 寫 on the same object
    // would add to the first.
    double 秒 = 0;

    bool 寫(const QString& 來源, const QString& 目標) {
        int 錯誤碼 = 0;
        zip_t* z = zip_open(QFile::encodeName(來源).constData(), ZIP_RDONLY, &錯誤碼);
        if (!z) return false;
        const QStringList 名 = 工作表名稱(z);
        const int 格式們數 = 格式數(z);
        字串_ = 共用字串(z);
        const QByteArray 夾 = QFile::encodeName(QFileInfo(目標).absolutePath());
        計時([&] {
            lxw_workbook_options 選項{};
            選項.constant_memory = LXW_TRUE;
            選項.tmpdir = const_cast<char*>(夾.constData());
            wb_ = workbook_new_opt(QFile::encodeName(目標).constData(), &選項);
            // Slot 0 stays null, which the writer takes as its default format.
            格式_.assign(static_cast<size_t>(格式們數), nullptr);
            // One format per format of the file, each its own (the writer
            // keeps equal formats as one).
            for (int i = 1; i < 格式們數; ++i) {
                格式_[static_cast<size_t>(i)] = workbook_add_format(wb_);
                // The size sets the formats apart: 6.5 for index 1, 7 for index 2, and so on.
                format_set_font_size(格式_[static_cast<size_t>(i)], 6 + i * 0.5);
            }
        });
        bool 成功 = wb_ != nullptr;
        // Names and parts are paired by position, the first name with sheet1.xml; the first sheet
        // that fails ends the loop.
        for (int i = 0; 成功 && i < 名.size(); ++i)
            成功 = 寫工作表(z, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), 名[i]);
        lxw_error e = LXW_NO_ERROR;
        // Runs even after a failed sheet, because closing also frees the workbook. Its time
        // counts, as the package is put together and compressed here.
        if (wb_) 計時([&] { e = workbook_close(wb_); });
        zip_close(z);
        return 成功 && e == LXW_NO_ERROR;
    }

  private:
    // Calls must not nest, or the inner stretch would be counted twice; that is why 列首, which runs
    // inside 寫出's stretch, does no timing itself.
    template <typename F>
    void 計時(F 做) {
        QElapsedTimer t;
        t.start();
        做();
        秒 += t.nsecsElapsed() / 1e9;
    }

    // An index beyond the table falls back to the default format.
    lxw_format* 格式(quint32 號) const { return 號 < 格式_.size() ? 格式_[號] : nullptr; }

    void 寫出(lxw_worksheet* ws) {
        計時([&] {
            size_t 高 = 0;
            // No cell has this row number, so the first cell of a batch always triggers 列首.
            lxw_row_t 前列 = LXW_ROW_MAX;
            for (const 批次::格& g : 批_.格們) {
                if (g.列 != 前列) {
                    列首(ws, g.列, &高);
                    前列 = g.列;
                }
                lxw_format* f = 格式(g.格式);
                switch (g.型) {
                    case 'n':
                        worksheet_write_number(ws, g.列, g.欄, g.數, f);
                        break;
                    case 's':
                        worksheet_write_string(ws, g.列, g.欄, 批_.字們.constData() + g.字, f);
                        break;
                    case 'b':
                        worksheet_write_boolean(ws, g.列, g.欄, g.數 != 0, f);
                        break;
                    default:
                        worksheet_write_blank(ws, g.列, g.欄, f);
                        break;
                }
            }
            // Rows with a height and no cell.
            while (高 < 批_.列高們.size()) {
                worksheet_set_row(ws, 批_.列高們[高].first, 批_.列高們[高].second, nullptr);
                ++高;
            }
        });
        批_.清();
    }

    // A row's height and the merges it begins, before its cells.
    void 列首(lxw_worksheet* ws, lxw_row_t 列, size_t* 高) {
        // Also takes the rows without cells that were skipped: with heights for rows 2, 3 and 4
        // and the next cell in row 4, all three are set now, in order. 高 is shared with 寫出, which
        // sets those left after the last cell.
        while (*高 < 批_.列高們.size() && 批_.列高們[*高].first <= 列) {
            worksheet_set_row(ws, 批_.列高們[*高].first, 批_.列高們[*高].second, nullptr);
            ++*高;
        }
        for (auto [a, b] = 合併_.equal_range(列); a != b; ++a)
            worksheet_merge_range(ws, a->second.首列, a->second.首欄, a->second.末列,
                                  a->second.末欄, "", nullptr);
    }

    bool 寫工作表(zip_t* z, const QString& 部件, const QString& 名) {
        // Needs a pass of its own, since the merges must be known before the first row is written.
        合併_ = 合併們(z, 部件);
        lxw_worksheet* ws = nullptr;
        計時([&] { ws = workbook_add_worksheet(wb_, 名.toUtf8().constData()); });
        if (!ws) return false;
        部件讀取 p(z, 部件);
        if (!p.有()) return false;
        批次::格 g{};
        QString 值;
        bool 在值 = false;
        for (auto t = p.下一個(); t != QXmlStreamReader::EndDocument; t = p.下一個()) {
            // Unlike the helpers above, which stop quietly at a damaged part, a sheet cut short
            // fails the whole run.
            if (t == QXmlStreamReader::Invalid) return false;
            const QXmlStreamAttributes a =
                t == QXmlStreamReader::StartElement ? p.x.attributes() : QXmlStreamAttributes();
            if (t == QXmlStreamReader::StartElement) {
                if (是(p.x, QLatin1StringView("c"))) {
                    g = {};
                    if (!位址(a.value(QLatin1StringView("r")), &g.列, &g.欄)) return false;
                    g.格式 = a.value(QLatin1StringView("s")).toUInt();
                    const QStringView 型 = a.value(QLatin1StringView("t"));
                    // A cell without a type attribute is a number.
                    g.型 = 型 == u"inlineStr" || 型 == u"s" || 型 == u"str" ? 's'
                           : 型 == u"b"                                     ? 'b'
                                                                            : 'n';
                    // Capital S marks a value that is still an index into 字串_; it is resolved and
                    // turned into 's' when the cell ends.
                    if (型 == u"s") g.型 = 'S';
                    值.clear();
                    在值 = false;
                    g.字 = -1;
                } else if (是(p.x, QLatin1StringView("v")) || 是(p.x, QLatin1StringView("t"))) {
                    // Only text inside v or t is collected, so a formula's own text stays out of
                    // the value.
                    在值 = true;
                } else if (是(p.x, QLatin1StringView("row"))) {
                    const QStringView ht = a.value(QLatin1StringView("ht"));
                    if (!ht.isEmpty())
                        批_.列高們.emplace_back(a.value(QLatin1StringView("r")).toUInt() - 1,
                                                ht.toDouble());
                } else if (是(p.x, QLatin1StringView("col"))) {
                    const lxw_col_t 首 = a.value(QLatin1StringView("min")).toUShort() - 1;
                    const lxw_col_t 末 = a.value(QLatin1StringView("max")).toUShort() - 1;
                    const double 寬 = a.value(QLatin1StringView("width")).toDouble();
                    // The file stores the width with the writer's padding.
                    計時([&] {
                        // A stored 9.14 is passed as 8.43; a width of 0.71 or less goes through
                        // unchanged, so it never turns negative.
                        worksheet_set_column(ws, 首, 末, 寬 > 0.71 ? 寬 - 0.71 : 寬, nullptr);
                    });
                } else if (是(p.x, QLatin1StringView("sheetFormatPr"))) {
                    if (a.value(QLatin1StringView("customHeight")) == u"1") {
                        const double h = a.value(QLatin1StringView("defaultRowHeight")).toDouble();
                        計時([&] { worksheet_set_default_row(ws, h, LXW_FALSE); });
                    }
                }
            } else if (t == QXmlStreamReader::Characters && 在值) {
                // Appended, because a value can arrive in several pieces and an inline string can
                // have several runs.
                值 += p.x.text();
            } else if (t == QXmlStreamReader::EndElement) {
                if (是(p.x, QLatin1StringView("v")) || 是(p.x, QLatin1StringView("t"))) {
                    在值 = false;
                } else if (是(p.x, QLatin1StringView("c"))) {
                    QByteArray 字;
                    if (g.型 == 'S') {
                        const size_t i = 值.toUInt();
                        // An index past the end of the table gives an empty text.
                        字 = i < 字串_.size() ? 字串_[i] : QByteArray();
                        g.型 = 's';
                    } else if (g.型 == 's') {
                        字 = 值.toUtf8();
                    } else if (值.isEmpty()) {
                        // A number or boolean cell without a value is there only for its format.
                        g.型 = ' ';
                    } else {
                        g.數 = 值.toDouble();
                    }
                    if (g.型 == 's') {
                        // Taken before appending: after a first text "AB" at 0, the next starts at
                        // 3, past the NUL.
                        g.字 = 批_.字們.size();
                        批_.字們 += 字;
                        批_.字們 += '\0';
                    }
                    批_.格們.push_back(g);
                } else if (是(p.x, QLatin1StringView("row"))) {
                    // Batches are cut only at the end of a row. A cut inside one would make the
                    // next batch run 列首 for it again and repeat its merges.
                    if (++批_.列數 >= 4096) 寫出(ws);
                } else if (是(p.x, QLatin1StringView("sheetData"))) {
                    寫出(ws);
                }
            }
        }
        // Normally finds the batch already emptied at the end of sheetData, and then writes
        // nothing.
        寫出(ws);
        return true;
    }

    lxw_workbook* wb_ = nullptr;
    std::vector<lxw_format*> 格式_;
    std::vector<QByteArray> 字串_;
    std::multimap<lxw_row_t, 範圍> 合併_;
    批次 批_;
};

}  // namespace

double 寫出底線秒(const QString& 活頁簿路徑) {
    // The copy is written into a temporary folder that is deleted with its contents on return.
    QTemporaryDir 夾;
    底線寫出 w;
    if (!w.寫(活頁簿路徑, 夾.filePath(QStringLiteral("底線.xlsx")))) return -1;
    return w.秒;
}
