#pragma once
// What the files of the workbook kit share among themselves, not for its
// users (they include Excel活頁簿.h): the sheet's limits, the format table
// of a save and the cell writing through libxlsxwriter (Excel寫入器.cpp),
// and the state of a workbook whose rows go out as it grows (Excel串流.cpp).

#include <xlsxwriter.h>

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "platform/spreadsheet/Excel活頁簿.h"

namespace Excel寫出 {

constexpr int 最大列 = 1048576;
constexpr int 最大欄 = 16384;

// The library's values of the enumerations (Excel寫入器.cpp).
uint8_t 框線值(Excel框線 樣式);
uint8_t 水平值(Excel水平 對齊);
uint8_t 垂直值(Excel垂直 對齊);
lxw_color_t 色值(const QColor& c);
// The format the writer is told (Excel寫入器.cpp).
儲存格格式 寫入者所見(儲存格格式 f);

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

// Texts as they go to a cell (Excel寫入器.cpp).
QString 截至上限(const QString& 文字);
QString 跳脫形式(const QString& 文字, bool 全部控制字元 = false);
bool 原樣可寫(const QString& 文字);

// Texts whose stored form is longer than the library takes (a text near the
// limit with literal "_xHHHH_" runs, each stored with "_x005F" more): written
// as a token, which the shared strings then get replaced with.
struct 長文字 {
    QString 記號;
    QString 儲存形式;
};

bool 換入長文字(const QByteArray& 檔名, const QVector<長文字>& 長文字們, QString* 原因);

bool 是日時(int 型別);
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
                lxw_format* f);

// One cell, a sheet's layout, a whole sheet through the writer's own calls,
// and the temporary file a save writes and moves over its target
// (Excel寫入器.cpp).
lxw_error 寫入一格(lxw_worksheet* ws, 格式表& 格式們, const Excel工作表& 表, int 列號, int 欄號,
                   const Excel工作表::儲存格& 格, lxw_format* f, QStringList* 截斷,
                   QVector<長文字>* 長文字們);
bool 寫入成功(lxw_error e);
lxw_error 寫入版面(lxw_worksheet* ws, 格式表& 格式們, const Excel工作表& 表);
lxw_error 寫入工作表(lxw_workbook* 簿, 格式表& 格式們, const Excel工作表& 表, QStringList* 截斷,
                     QVector<長文字>* 長文字們);
QString 暫存檔名(const QString& 目標);
bool 移到目標(const QString& 來源, const QString& 目標, QString* 原因);

}  // namespace Excel寫出

// ---- Rows written out as a sheet grows (Excel串流.cpp, Excel列寫出.cpp) ----

struct Excel活頁簿::串流狀態 {
    lxw_workbook* 簿 = nullptr;
    std::unique_ptr<Excel寫出::格式表> 格式們;
    QString 暫存;           // the workbook file being written
    QByteArray 暫存資料夾;  // the writer's own temporary files
    QString 錯誤;           // the first reason the workbook cannot be complete
    qint64 已寫出 = 0;
    bool 已結束 = false;  // closed (saved, or given up)
    // The whole workbook is written at its save and its rows stay held.
    bool 留列 = false;
};
