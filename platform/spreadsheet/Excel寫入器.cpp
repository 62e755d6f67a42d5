// The writer through libxlsxwriter: the library's values, the format table of
// a save, texts and dates as a cell takes them, one cell, a sheet's layout, a
// whole sheet through the writer's own calls, the long texts put in place,
// and the temporary file moved over its target (see Excel活頁簿.h for the map
// of the kit's files).
#include "platform/spreadsheet/Excel寫入器.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/spreadsheet/Excel讀取.h"

namespace Excel寫出 {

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
QString 跳脫形式(const QString& 文字, bool 全部控制字元) {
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

}  // namespace Excel寫出
