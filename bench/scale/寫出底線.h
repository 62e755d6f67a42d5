#pragma once
// The writer's own floor for a saved workbook: the cells of its sheets (their
// values and formats' numbers, the merges, the row heights, the column
// widths and the default row) written again straight through libxlsxwriter
// in its constant-memory mode, one format per format of the file made
// before the first cell, each text at hand as UTF-8, as a writer that did
// nothing but pass the cells on would write them. The cells are read from
// the file a few thousand rows at a time, off the clock: the seconds are the
// writing and the close (the XML and its deflate) only. Negative when the
// file cannot be read or written again.

#include <QString>

double 寫出底線秒(const QString& 活頁簿路徑);
